// The restore's dry run: every game's own saves, early and late, play on; through the real
// restore, a saved Euchre game whose fields pass the game's check but that cannot play on is
// refused whole, the table, the profile and the table's generator as they were, and the good
// save of the same game is played on and restored.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Card/canasta/canastamodule.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/cardplayon.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/crazyeights/crazyeightsselfplay.h"
#include "Card/cribbage/cribbagemodule.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "Card/crook/crookmodule.h"
#include "Card/crook/crookselfplay.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchreselfplay.h"
#include "Card/gin/ginmodule.h"
#include "Card/gin/ginselfplay.h"
#include "Card/gofish/gofishmodule.h"
#include "Card/gofish/gofishselfplay.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/hearts/heartsselfplay.h"
#include "Card/memorymatch/memorymodule.h"
#include "Card/memorymatch/memoryselfplay.h"
#include "Card/oldmaid/oldmaidmodule.h"
#include "Card/oldmaid/oldmaidselfplay.h"
#include "Card/pinochle/pinochlemodule.h"
#include "Card/pinochle/pinochleselfplay.h"
#include "Card/pitch/pitchmodule.h"
#include "Card/pitch/pitchselfplay.h"
#include "Card/rummy500/rummymodule.h"
#include "Card/rummy500/rummyselfplay.h"
#include "Card/skat/skatmodule.h"
#include "Card/skat/skatselfplay.h"
#include "Card/spaceflight/spaceflightmodule.h"
#include "Card/spaceflight/spaceflightselfplay.h"
#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesselfplay.h"
#include "Card/spite/spitemodule.h"
#include "Card/spite/spiteselfplay.h"
#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotselfplay.h"
#include "Card/war/warmodule.h"
#include "Card/war/warselfplay.h"
#include "kivlib/platform/random.h"
#include "tests/Card/support/hintrecorder.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/damagedsaverun.h"

namespace cardplayon_tests {

// The Euchre record's next state.
constexpr size_t kNextState = 912;

// The default Euchre options in the byte form that the dry run takes. The block is zeroed before
// Write fills it, so a byte that Write leaves alone has a known value.
std::vector<uint8_t> Options() {
    std::vector<uint8_t> options(EUCHRE_GAME_DATA_SIZE, 0);
    EuchreGameData().Write(options.data(), options.size());
    return options;
}

bool PlaysOn(const std::vector<uint8_t>& saved) {
    const std::vector<uint8_t> options = Options();
    return kEuchreModule.pfnPlayOn(saved, options).finished;
}

// Saves of a seeded game at every tenth step with their next state set back or on: the first
// the game's check takes and its dry run refuses.
std::vector<uint8_t> AcceptedButStuck() {
    // The steps are 10, 20 and so on up to 590, each giving a fresh save of the same seed 11 game.
    // The search stops at the first save that qualifies, so its result depends on how that game
    // happens to be played.
    for (int step = 10; step < 600; step += 10) {
        const std::vector<uint8_t> good = EuchreSelfPlay(EuchreGameData()).PlayGame(11, step, 1).saved;
        // An empty save means that the game ended before this step, so later steps would give
        // nothing either.
        if (good.empty()) break;
        for (int state = EUCHRE_STATE_START_HAND; state <= EUCHRE_STATE_THROWN_IN_STANDINGS; state++) {
            std::vector<uint8_t> damaged = good;
            // Only this one byte changes; the cards and the scores stay those of a real game. That
            // is how a save can satisfy a check of its fields and still have no way forward.
            damaged[kNextState] = static_cast<uint8_t>(state);
            // The order of the tests matters: the state the save already had is skipped, then the
            // game's check must take the bytes, and only then is the dry run tried. A save that
            // the check itself refuses would show nothing about the dry run.
            if (damaged != good && EuchreSavedGame::Accepts(damaged.data(), damaged.size()) &&
                !PlaysOn(damaged))
                return damaged;
        }
    }
    // Empty stands for no such save found, and the caller must test for it before using the
    // result.
    return {};
}

using Bytes = std::vector<uint8_t>;

// Inside this template Options is the type parameter, not the function of that name above, so
// Options() makes a default-constructed settings object. The type needs a default constructor and
// a Write that takes a buffer and its size.
template <class Options>
Bytes Defaults(size_t size) {
    Bytes block(size, 0);
    Options().Write(block.data(), block.size());
    return block;
}

// Memory Match counts its steps in turns, a card or two each.
Bytes MemorySave(int32_t seed, int step, int players) {
    MemorySelfPlayOptions run;
    run.options.players = players;
    run.options.grid = 1;
    run.saveTurn = step / 4;
    return MemorySelfPlay(run).PlayGame(seed).saved;
}

// One row of the table of games: the module whose dry run is tried, the options handed to it, and
// a way to make saves. The module is held by reference, so it must outlive the row.
struct GameSaves {
    const char* name;
    const CardGameModule& module;
    // These must be the options that `save` plays with, because the dry run gets them beside the
    // save.
    Bytes options;
    // The game of `seed` with the default options saved at `step`; empty past its end.
    std::function<Bytes(int32_t seed, int step)> save;
};

// The rows differ in how a self-play is started, since some take the game's options and others a
// setup of their own. The lambdas hide this behind one signature of seed and step, so the test can
// treat the rows alike.
std::vector<GameSaves> Games() {
    return {
        {"Euchre", kEuchreModule, Defaults<EuchreGameData>(EUCHRE_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return EuchreSelfPlay(EuchreGameData()).PlayGame(seed, step, 1).saved;
         }},
        {"Pinochle", kPinochleModule, Defaults<PinochleGameData>(PINOCHLE_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return PinochleSelfPlay(PinochleGameData()).PlayGame(seed, step, 1).saved;
         }},
        {"Skat", kSkatModule, Defaults<SkatGameData>(SKAT_GAME_DATA_SIZE),
         [](int32_t seed, int step) { return SkatSelfPlay(SkatGameData()).PlayGame(seed, step).saved; }},
        {"Spades", kSpadesModule, Defaults<SpadesGameData>(SPADES_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return SpadesSelfPlay(SpadesGameData()).PlayGame(seed, step, 1).saved;
         }},
        {"Tarot", kTarotModule, Defaults<TarotGameData>(TAROT_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return TarotSelfPlay(TarotGameData(), false).PlayGame(seed, step, 1).saved;
         }},
        {"Pitch", kPitchModule, Defaults<PitchGameData>(PITCH_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return PitchSelfPlay(PitchGameData(), false).PlayGame(seed, step, 1).saved;
         }},
        {"Canasta", kCanastaModule, Defaults<CanastaSettings>(CANASTA_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return CanastaSelfPlay(CanastaSettings()).PlayGame(seed, step, 1).saved;
         }},
        {"Rummy 500", kRummyModule, Defaults<RummyGameData>(RUMMY_GAME_DATA_SIZE),
         [](int32_t seed, int step) { return RummySelfPlay(RummyGameData()).PlayGame(seed, step, 1).saved; }},
        {"Gin", kGinModule, Defaults<GinGameData>(GIN_GAME_DATA_SIZE),
         [](int32_t seed, int step) { return GinSelfPlay(GinGameData()).PlayMatch(seed, step, 1).saved; }},
        {"Cribbage", kCribbageModule, Defaults<CribbageGameData>(CRIBBAGE_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             // Both run settings are set to 0 here and not left at whatever the run options start
             // with.
             CribbageSelfPlayOptions run;
             run.humans = 0;
             run.wrongCounts = 0;
             return CribbageSelfPlay(CribbageGameData(), run).PlayGames(seed, step, 1).saved;
         }},
        {"Crook", kCrookModule, Defaults<CrookGameData>(CROOK_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return CrookSelfPlay(CrookSelfPlayOptions()).PlayGame(seed, step, 1).saved;
         }},
        {"War", kWarModule, Defaults<WarGameData>(WAR_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return WarSelfPlay(WarSelfPlayOptions()).PlayGame(seed, step, 1).saved;
         }},
        {"SpaceFlight", kSpaceFlightModule, Defaults<SpaceFlightGameData>(SPACE_FLIGHT_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return SpaceFlightSelfPlay(SpaceFlightSelfPlayOptions()).PlayGame(seed, step, 1).saved;
         }},
        {"Spite and Malice", kSpiteModule, Defaults<SpiteGameData>(SPITE_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return SpiteSelfPlay(SpiteSelfPlayOptions()).PlayGame(seed, step, 1).saved;
         }},
        {"Go Fish", kGoFishModule, Defaults<GoFishGameData>(GOFISH_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return GoFishSelfPlay(GoFishSelfPlayOptions()).PlayGame(seed, step, 1).saved;
         }},
        {"Crazy Eights", kCrazyEightsModule, Defaults<CrazyGameData>(CRAZY_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return CrazySelfPlay(CrazySelfPlaySetup()).PlayGame(seed, step, 1).saved;
         }},
        {"Crazy Eights, three seats", kCrazyEightsModule, Defaults<CrazyGameData>(CRAZY_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             // The options block is the same as in the row above, so the dry run can learn of the
             // three seats only from the save itself.
             CrazySelfPlaySetup setup;
             setup.seats = 3;
             return CrazySelfPlay(setup).PlayGame(seed, step, 1).saved;
         }},
        {"Old Maid", kOldMaidModule, Defaults<OldMaidGameData>(OLDMAID_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return OldMaidSelfPlay(OldMaidSelfPlayOptions()).PlayGame(seed, step, 1).saved;
         }},
        {"Hearts", kHeartsModule, Defaults<HeartsGameData>(HEARTS_GAME_DATA_SIZE),
         [](int32_t seed, int step) {
             return HeartsSelfPlay(HeartsGameData()).PlayGame(seed, step, 1).saved;
         }},
    };
}

// A game's own saves are never refused by its dry run, from the first step to near its end.
TEST(CardPlayOnTest, EachGamesOwnSavesPlayOn) {
    for (const GameSaves& game : Games()) {
        SCOPED_TRACE(game.name);
        // The pointer is called below, so a module without a dry run has to end the test here.
        ASSERT_NE(game.module.pfnPlayOn, nullptr);
        int saves = 0;
        for (int32_t seed = 1; seed <= 2; seed++)
            for (int step : {1, 15, 60, 250}) {
                const Bytes saved = game.save(seed, step);
                // A short game may be over before step 60 or 250. That is no failure, and the
                // count below guards against skipping too much.
                if (saved.empty()) continue;
                saves++;
                const CardSelfPlaySummary run = game.module.pfnPlayOn(saved, game.options);
                EXPECT_TRUE(run.finished) << "seed " << seed << " step " << step << ": " << run.error;
            }
        // Two seeds at four steps give at most eight saves. Two games that both last to step 15
        // already give four, while a self-play that returned only empty saves would otherwise pass
        // without one dry run.
        EXPECT_GE(saves, 4);
    }
}

TEST(CardPlayOnTest, TheDryRunLeavesTheGeneratorAsItWasAndPlaysTheSameWayEachTime) {
    const std::vector<uint8_t> good = EuchreSelfPlay(EuchreGameData()).PlayGame(11, 120, 1).saved;
    ASSERT_FALSE(good.empty());
    const std::vector<uint8_t> options = Options();
    card_test::WatchedGenerator generator(99);
    // The state is copied before the first dry run, so a single draw from this generator would
    // show up as a difference afterwards.
    const std::vector<uint32_t> before = generator.State();
    const CardSelfPlaySummary first = kEuchreModule.pfnPlayOn(good, options);
    EXPECT_TRUE(first.finished) << first.error;
    EXPECT_EQ(generator.State(), before);
    // Equal transcripts mean that the second run made the same moves as the first, so the answer
    // for a given save does not change from one try to the next.
    EXPECT_EQ(kEuchreModule.pfnPlayOn(good, options).transcript, first.transcript);
    // Options that do not read leave the defaults; a block cut short is refused.
    EXPECT_TRUE(kEuchreModule.pfnPlayOn(good, std::span<const uint8_t>()).finished);
    // The length is given one byte short while the data stays whole, so it is the size alone that
    // gets the block refused.
    EXPECT_FALSE(CardPlaysOn(&kEuchreModule, good.data(), static_cast<int>(good.size()) - 1, options.data(),
                             static_cast<int>(options.size())));
    // Compared once more because three further calls came after the first comparison: the repeated
    // run, the run without options and the refused block.
    EXPECT_EQ(generator.State(), before);
}

class CardPlayOnRestoreTest : public dravo_test::CardGameTest {
protected:
    // The test sign-in has to be in place before the base class sets up, and it is removed again
    // before the base class tears down.
    void SetUp() override {
        dravo_test::UseTestSignIn();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        CardGameTest::TearDown();
    }
};

TEST_F(CardPlayOnRestoreTest, ASaveThatPassesTheCheckButCannotPlayOnIsRefusedWhole) {
    // Both saves are made by self-play before anyone signs in, so the search for a stuck save does
    // not touch the room's table.
    const std::vector<uint8_t> stuck = AcceptedButStuck();
    ASSERT_FALSE(stuck.empty()) << "every damaged save tried is refused by the check or plays on";
    const std::vector<uint8_t> good = EuchreSelfPlay(EuchreGameData()).PlayGame(11, 120, 1).saved;
    // The control: an undamaged save of the same seed must pass the dry run, or the refusal below
    // would prove nothing.
    ASSERT_TRUE(PlaysOn(good));

    Player* human = SignIn("Sam", "user0.log");
    ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
    // The room is not taken to be open when GoToGame returns; frames are run until the current
    // room is a game room, and some more after that, before the table is used.
    ASSERT_TRUE(RunUntil([&] { return m_shell->IsGameRoom(m_shell->GetCurrentRoomNum()); }));
    Step(30);
    dravo_test::DamagedSaveRun run(*m_shell, *human, EUCHRE_GAME_NUMBER, EUCHRE_GAME_DATA_SIZE);
    // A fatal failure inside Save would return only from Save. The macro ends this test as well,
    // so the restores never run without the saved state they are compared with.
    ASSERT_NO_FATAL_FAILURE(run.Save());
    {
        // The watched generator lives only in this block, around the refused restore. The good
        // restore below runs after it is gone and is not held to an unchanged state.
        card_test::WatchedGenerator generator(5);
        const std::vector<uint32_t> before = generator.State();
        // The table, the profile's block and the one message (see DamagedSaveRun).
        run.ExpectRefused(stuck);
        EXPECT_EQ(generator.State(), before) << "the dry run drew from the table's generator";
    }
    // The good save goes through the same run after the refusal, which shows that the refused
    // restore left the table able to take another one. The table must then match the save byte for
    // byte.
    EXPECT_TRUE(run.Restore(good, false));
    EXPECT_EQ(run.Table(), good);
}

}  // namespace cardplayon_tests
