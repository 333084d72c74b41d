// Seeded Pinochle games of every variation with random legal moves in every seat, through the
// move records and the steps the room script will run: every card follows suit and trumps as
// it must, the pack stays whole, the meld points are the meld lists' sums, every game ends,
// and the same seed plays the same game.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "Card/pinochle/pinochlegame.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochleselfplay.h"
#include "tests/Card/pinochle/pinochletesthooks.h"
#include "tests/Card/support/resumesweep.h"
#include "tests/support/apptestfixture.h"

namespace pinochleselfplay_tests {

using pinochle_test::DriverHooks;

struct GameResult {
    bool finished = false;
    std::string error;
    uint64_t transcript = 1469598103934665603ull;
    int hands = 0;
    int humanActs = 0;
};

void Hash(GameResult& r, int value) {
    r.transcript = (r.transcript ^ static_cast<uint64_t>(value)) * 1099511628211ull;
}

std::string CheckPack(const PinochleGame& game) {
    std::set<const PinochleCard*> seen;
    int placed = 0;
    auto take = [&](const PinochleCard* card) {
        if (card && seen.insert(card).second) ++placed;
    };
    for (int i = 0; i < game.GetNumberOfPlayers(); ++i) {
        const PinochlePlayer* p = game.GetPlayer(i);
        for (int k = 0; k < p->hand->Size(); ++k) take(p->hand->CardAt(k));
        take(p->cardPlayed);
    }
    for (int k = 0; k < game.trickPile->Size(); ++k) take(game.trickPile->CardAt(k));
    take(game.trumpCard);
    for (int k = 0; k <= game.deck->GetDealIndex(); ++k) take(game.deck->CardAt(k));
    for (const PinochleCard* card : seen)
        if (game.deck->IndexOf(card) < 0) return "a card outside the pack";
    return placed == game.GetDeckSize() ? std::string()
                                        : "the pack holds " + std::to_string(placed) + " cards";
}

std::string CheckPlay(const PinochleGame& game) {
    const PinochlePlayer* p = game.GetPlayer(game.currentPlayer);
    const PinochlePlayer* lead = game.GetPlayer(game.leader);
    if (!p || !p->cardPlayed || !lead || !lead->cardPlayed || p == lead) return {};
    if (game.IsTwoHand() && game.trickNumber <= 12) return {};
    const int led = lead->cardPlayed->suit;
    const int suit = p->cardPlayed->suit;
    if (suit != led && p->hand->FindCard(0, led)) return "did not follow suit";
    if (suit != led && suit != game.trumpSuit && p->hand->FindCard(0, game.trumpSuit)) return "did not trump";
    return {};
}

GameResult PlayGame(int type, int32_t seed, bool checkPack, bool humanSouth = false, int aiSkill = 0) {
    DriverHooks hooks(type, seed * 7 + 1);
    hooks.m_bHumanSouth = humanSouth;
    hooks.m_bUseAI = aiSkill > 0;
    if (aiSkill > 0) SetPinochleSkillLevel(hooks.m_block, aiSkill);
    PinochleGame game(&hooks);
    game.SetSeed(seed);
    game.Setup();
    game.NewGame();
    GameResult r;
    PinochleState live;
    int lastTrick = -1;
    for (int step = 0; step < 400000; ++step) {
        if (humanSouth && game.meldBoxMode == 1 && hooks.m_nDialog == pinochle_test::DIALOG_NONE &&
            !game.IsTwoHand() && game.AllPlayersMelded())
            game.CloseMeldBox();
        if (!hooks.m_error.empty()) {
            r.error = hooks.m_error;
            return r;
        }
        if (!game.Step()) {
            if (humanSouth && pinochle_test::ActForHuman(game, hooks)) {
                ++r.humanActs;
                continue;
            }
            if (!hooks.m_bStandingsShown) {
                r.error = "the game waits for nobody";
                return r;
            }
            hooks.m_bStandingsShown = false;
            ++r.hands;
            if (hooks.m_bGameOverShown) {
                r.finished = true;
                for (int i = 0; i < game.GetNumberOfPlayers(); ++i) Hash(r, game.GetPlayer(i)->gameScore);
                if (!game.IsGameOver()) r.error = "the game ended below its limit";
                return r;
            }
            game.CloseStandings();
            continue;
        }
        if (game.GetNextState() == 14) {
            const std::string e = CheckPlay(game);
            if (!e.empty()) {
                r.error = e + " in trick " + std::to_string(game.trickNumber);
                return r;
            }
            Hash(r, PinochleGame::EncodeCard(game.GetPlayer(game.currentPlayer)->cardPlayed));
        }
        if (game.trickNumber != lastTrick) {
            lastTrick = game.trickNumber;
            // Each trick's first position is one a save takes (the self-play checks every step).
            game.GetCurrentState(live);
            if (!live.IsUsable()) {
                r.error = "a position a saved game refuses in trick " + std::to_string(game.trickNumber);
                return r;
            }
            for (int i = 0; i < game.GetNumberOfPlayers(); ++i) {
                const PinochlePlayer* p = game.GetPlayer(i);
                if (p->meldPoints != game.ScoreMeldListForPlayer(p)) {
                    r.error = "meld points differ from the meld list";
                    return r;
                }
            }
            if (checkPack && game.trickNumber > 0 && game.trickNumber <= game.GetTricksPerHand()) {
                r.error = CheckPack(game);
                if (!r.error.empty()) return r;
            }
        }
    }
    r.error = "no end after the step limit";
    return r;
}

// Every seat a computer player at each skill.
void PlayManyWithAI(int type, int games) {
    for (int skill = 1; skill <= 3; ++skill)
        for (int32_t seed = 1; seed <= games; ++seed) {
            const GameResult r = PlayGame(type, seed, seed <= 20, false, skill);
            ASSERT_TRUE(r.finished && r.error.empty())
                << "type " << type << " skill " << skill << " seed " << seed << ": " << r.error;
        }
}

void PlayMany(int type, int games) {
    for (int32_t seed = 1; seed <= games; ++seed) {
        // Every other game has a human in the south, answering through the dialogs' moves.
        const GameResult r = PlayGame(type, seed, seed <= 60, seed % 2 == 0);
        ASSERT_TRUE(r.finished && r.error.empty()) << "type " << type << " seed " << seed << ": " << r.error;
    }
}

// The cards a seat plays in a hand.
int CardsPerSeat(int type) {
    return type == PGT_DOUBLEPACK ? 20 : 12;
}

using PinochleSelfPlayLogTest = dravo_test::AppSandboxTest;

// With the diagnostic log on: no step of a whole game asserts.
TEST_F(PinochleSelfPlayLogTest, TheSameSeedPlaysTheSameGameInEveryVariationWithoutAnAssertion) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        const GameResult a = PlayGame(type, 11, true);
        const GameResult b = PlayGame(type, 11, true);
        ASSERT_TRUE(a.finished) << type << ": " << a.error;
        EXPECT_EQ(a.transcript, b.transcript) << type;
        EXPECT_EQ(a.hands, b.hands) << type;
        const GameResult c = PlayGame(type, 12, false);
        EXPECT_NE(a.transcript, c.transcript) << type;
        const GameResult h = PlayGame(type, 11, true, true);
        EXPECT_TRUE(h.finished && h.error.empty()) << type << " with a human: " << h.error;
        EXPECT_GT(h.humanActs, h.hands * CardsPerSeat(type)) << type;
    }
    // The message boxes' texts are looked up without a shell here; nothing else may assert.
    EXPECT_EQ(CountInLog("Assert: "), CountAsserts("shell")) << [&] {
        std::string t = LogText(), o;
        for (size_t a = t.find("Assert: "); a != std::string::npos; a = t.find("Assert: ", a + 1))
            if (t.compare(a, 13, "Assert: shell") != 0) o += t.substr(a, t.find(10, a) - a) + "\n";
        return o.substr(0, 600);
    }();
}

// With the diagnostic log on: the computer players' games assert nothing, no card of theirs is
// replaced, and the same seed plays the same game.
TEST_F(PinochleSelfPlayLogTest, TheComputerPlayersPlayEveryVariationAndSkillWithoutAnAssertion) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type)
        for (int skill = 1; skill <= 3; ++skill) {
            const GameResult a = PlayGame(type, 5, true, false, skill);
            ASSERT_TRUE(a.finished && a.error.empty()) << type << " skill " << skill << ": " << a.error;
            const GameResult b = PlayGame(type, 5, false, false, skill);
            EXPECT_EQ(a.transcript, b.transcript) << type << " skill " << skill;
            const GameResult h = PlayGame(type, 6, false, true, skill);
            EXPECT_TRUE(h.finished && h.error.empty()) << type << " with a human: " << h.error;
        }
    EXPECT_EQ(CountInLog("Assert: "), CountAsserts("shell")) << [&] {
        std::string t = LogText(), o;
        for (size_t a = t.find("Assert: "); a != std::string::npos; a = t.find("Assert: ", a + 1))
            if (t.compare(a, 13, "Assert: shell") != 0) o += t.substr(a, t.find(10, a) - a) + "\n";
        return o.substr(0, 600);
    }();
}

// The self-play the benchmark runs: computer players only, every seat the table's own.
TEST(PinochleSelfPlayTest, TheTablesComputerPlayersFinishAGameOfEveryVariation) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        PinochleGameData options;
        options.m_nGameType = type;
        options.m_nSkillLevel = 1 + type % 3;
        const PinochleSelfPlayResult a = PinochleSelfPlay(options).PlayGame(21);
        EXPECT_TRUE(a.finished) << type << ": " << a.error;
        EXPECT_GT(a.cardsPlayed, 0) << type;
        EXPECT_EQ(PinochleSelfPlay(options).PlayGame(21).transcript, a.transcript) << type;
    }
}

// Games of every variation and skill saved at every `stride`-th step (from a step of the seed's
// own) and restored through the saved-game reader in a fresh table play on as the saved game
// does: the same moves after the save, drawn from the same generator, every step checked against
// the rules and the saved-game check, and the same final scores.
int SaveAndResume(int type, int games, int32_t firstSeed, int stride, int lastStep = INT_MAX) {
    int compared = 0;
    for (int skill = 1; skill <= 3; ++skill) {
        PinochleGameData options;
        options.m_nGameType = type;
        options.m_nSkillLevel = skill;
        for (int32_t seed = firstSeed; seed < firstSeed + games; ++seed) {
            const PinochleSelfPlayResult whole = PinochleSelfPlay(options).PlayGame(seed);
            EXPECT_TRUE(whole.finished) << whole.error;
            for (int step = seed % stride; step < whole.steps && step <= lastStep; step += stride) {
                const std::string where = " type " + std::to_string(type) + " skill " +
                                          std::to_string(skill) + " seed " + std::to_string(seed) + " step " +
                                          std::to_string(step);
                const PinochleSelfPlayResult a = PinochleSelfPlay(options).PlayGame(seed, step, seed + 500);
                EXPECT_TRUE(a.finished) << a.error << where;
                if (a.saved.size() != PINOCHLE_SAVE_BLOCK_SIZE) {
                    ADD_FAILURE() << "no save" << where;
                    return compared;
                }
                EXPECT_TRUE(
                    (dravo_test::RoomTakesSave<PinochleRoom, PINOCHLE_GAME_DATA_SIZE>(a.saved, options)))
                    << where;
                const PinochleSelfPlayResult b = PinochleSelfPlay(options).ResumeGame(a.saved, seed + 500);
                EXPECT_TRUE(b.finished) << b.error << where;
                EXPECT_EQ(b.restTranscript, a.restTranscript) << where;
                for (int i = 0; i < 4; ++i) EXPECT_EQ(b.scores[i], a.scores[i]) << where << " seat " << i;
                ++compared;
                if (::testing::Test::HasFailure()) return compared;
            }
        }
    }
    return compared;
}

// Games saved at each hand's start, before its shuffle, as the game writes them right after a
// new game and after a hand's standings: the restore deals and plays on as the saved game does.
TEST(PinochleSelfPlayTest, AGameSavedAtAHandsStartDealsAndPlaysOn) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        PinochleGameData options;
        options.m_nGameType = type;
        const PinochleSelfPlayResult whole = PinochleSelfPlay(options).PlayGame(3);
        ASSERT_TRUE(whole.finished) << whole.error;
        ASSERT_EQ(static_cast<int>(whole.handStartSteps.size()), whole.hands) << type;
        for (int step : whole.handStartSteps) {
            const PinochleSelfPlayResult saved = PinochleSelfPlay(options).PlayGame(3, step, 40 + step);
            ASSERT_FALSE(saved.saved.empty());
            EXPECT_EQ(saved.saved[pinochle_state::kTrickNumber], 0) << type << " step " << step;
            const PinochleSelfPlayResult resumed =
                PinochleSelfPlay(options).ResumeGame(saved.saved, 40 + step);
            ASSERT_TRUE(resumed.finished) << resumed.error << " type " << type << " step " << step;
            EXPECT_EQ(resumed.restTranscript, saved.restTranscript) << type << " step " << step;
        }
    }
}

// A game saved at a hand's start with the hand count at its limit plays on to its end, every
// later position one a save takes.
TEST(PinochleSelfPlayTest, AHandCountAtItsLimitStaysThere) {
    const PinochleSelfPlayResult whole = PinochleSelfPlay(PinochleGameData()).PlayGame(3);
    ASSERT_GT(whole.handStartSteps.size(), 1u);
    PinochleSelfPlayResult saved =
        PinochleSelfPlay(PinochleGameData()).PlayGame(3, whole.handStartSteps[1], 5);
    ASSERT_EQ(saved.saved.size(), PINOCHLE_SAVE_BLOCK_SIZE);
    PinochleState live;
    std::memcpy(live.bytes, saved.saved.data(), PINOCHLE_STATE_SIZE);
    live.Put16(pinochle_state::kHandNumber, pinochle_state::kHandLimit);
    std::memcpy(saved.saved.data(), live.bytes, PINOCHLE_STATE_SIZE);
    const PinochleSelfPlayResult resumed = PinochleSelfPlay(PinochleGameData()).ResumeGame(saved.saved, 5);
    EXPECT_TRUE(resumed.finished) << resumed.error;
    EXPECT_GT(resumed.hands, 1);
}

TEST(PinochleSelfPlayTest, AGameSavedAtSomeStepsRestoresAndPlaysOnTheSame) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type)
        EXPECT_GT(SaveAndResume(type, 1, 1, 97), 10) << type;
}

// Two-handed, the first tricks: among them saves right after a card is played, after a trick's
// winner in seat 0 is set and while the winner melds and draws.
TEST(PinochleSelfPlayTest, SavesAtEveryStepOfATwoHandGamesFirstTricksPlayOnTheSame) {
    EXPECT_GT(SaveAndResume(PGT_TWOHANDPINOCHLE, 1, 300, 1, 60), 150);
}

// Saves at every step of a game of each skill, right after a card is played, a trick's winner
// set or a dix exchanged among them.
TEST(PinochleSelfPlayTest, SlowTeamAuctionGamesSavedAtEveryStepPlayOnTheSame) {
    EXPECT_GT(SaveAndResume(PGT_TEAMAUCTION, 1, 300, 1), 1000);
}
TEST(PinochleSelfPlayTest, SlowDoublePackGamesSavedAtEveryStepPlayOnTheSame) {
    EXPECT_GT(SaveAndResume(PGT_DOUBLEPACK, 1, 300, 1), 1000);
}
TEST(PinochleSelfPlayTest, SlowTeamGamesSavedAtEveryStepPlayOnTheSame) {
    EXPECT_GT(SaveAndResume(PGT_TEAMPINOCHLE, 1, 300, 1), 1000);
}
TEST(PinochleSelfPlayTest, SlowFourHandGamesSavedAtEveryStepPlayOnTheSame) {
    EXPECT_GT(SaveAndResume(PGT_FOURHANDPINOCHLE, 1, 300, 1), 1000);
}
TEST(PinochleSelfPlayTest, SlowTwoHandGamesSavedAtEveryStepPlayOnTheSame) {
    EXPECT_GT(SaveAndResume(PGT_TWOHANDPINOCHLE, 1, 300, 1), 1000);
}

// More games of every variation, saved at every tenth step.
TEST(PinochleSelfPlayTest, SlowGamesOfEveryVariationSavedAtEveryTenthStepPlayOnTheSame) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type)
        EXPECT_GT(SaveAndResume(type, 3, 301, 10), 100) << type;
}

// Every seed plays a game of its own: building a table never restarts the generator.
TEST(PinochleSelfPlayTest, FortySeedsPlayFortyDifferentGames) {
    PinochleGameData options;
    options.m_nGameType = PGT_TEAMAUCTION;
    options.m_nSkillLevel = 1;
    std::set<uint64_t> games;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        const PinochleSelfPlayResult r = PinochleSelfPlay(options).PlayGame(seed);
        ASSERT_TRUE(r.finished) << seed << ": " << r.error;
        games.insert(r.transcript);
    }
    EXPECT_EQ(games.size(), 40u);
}

// Two tables built one after the other deal different first hands.
TEST(PinochleSelfPlayTest, ASecondTableDealsAHandOfItsOwn) {
    DriverHooks hooks(PGT_TEAMAUCTION);
    std::string hands[2];
    for (std::string& hand : hands) {
        PinochleGame game(&hooks);
        game.Setup();
        game.NewGame();
        const PinochlePlayer* south = game.GetPlayer(0);
        for (int step = 0; step < 1000 && south->hand->Size() < CardsPerSeat(PGT_TEAMAUCTION); ++step)
            if (!game.Step()) break;
        ASSERT_EQ(south->hand->Size(), CardsPerSeat(PGT_TEAMAUCTION));
        for (int k = 0; k < south->hand->Size(); ++k)
            hand += std::to_string(PinochleGame::EncodeCard(south->hand->CardAt(k))) + " ";
    }
    EXPECT_NE(hands[0], hands[1]);
}

TEST(PinochleSelfPlayTest, SlowComputerPlayersPlayEveryVariationToTheEnd) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) PlayManyWithAI(type, 500);
}

TEST(PinochleSelfPlayTest, SlowTeamAuctionGamesPlayToTheEnd) {
    PlayMany(PGT_TEAMAUCTION, 500);
}
TEST(PinochleSelfPlayTest, SlowDoublePackGamesPlayToTheEnd) {
    PlayMany(PGT_DOUBLEPACK, 500);
}
TEST(PinochleSelfPlayTest, SlowTeamGamesPlayToTheEnd) {
    PlayMany(PGT_TEAMPINOCHLE, 500);
}
TEST(PinochleSelfPlayTest, SlowFourHandGamesPlayToTheEnd) {
    PlayMany(PGT_FOURHANDPINOCHLE, 500);
}
TEST(PinochleSelfPlayTest, SlowTwoHandGamesPlayToTheEnd) {
    PlayMany(PGT_TWOHANDPINOCHLE, 500);
}

}  // namespace pinochleselfplay_tests
