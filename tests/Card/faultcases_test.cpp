// Damaged files and inputs that once stopped, froze or hung the program. Each now gets its
// default or a refusal, and nothing else changes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Card/crazyeights/crazyeightsdeal.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishselfplay.h"
#include "Card/gofish/gofishstate.h"
#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsseatview.h"
#include "Card/hearts/heartsstate.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "app/cardgames.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/window.h"
#include "shell/card/logicaldeck.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/Card/gofish/gofishtesttable.h"
#include "tests/Card/oldmaid/oldmaidtesttable.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"

namespace faultcases_tests {

using dravo_test::AppSandboxTest;
using dravo_test::Int32At;
using dravo_test::SetValueAt;

// Fixture for the tests that need files in the sandbox or the card games' data registered; tests
// that work purely on blocks in memory mostly use plain TEST instead.
class FaultCaseTest : public AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The registry outlives a single test, so it is emptied before the card games are
        // registered and holds their list alone, whatever ran earlier.
        ResetGameDataRegistry();
        RegisterCardGameData(GetCardGames());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the registry first, then the sandbox beneath it.
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }
};

// ---- Stored options and counters ----

// A profile with settings a player could have chosen, saved as "user0.log"; its bytes.
std::vector<uint8_t> SaveChosenProfile() {
    Player p;
    p.Initialize(0, PLAYER_HUMAN);
    std::strcpy(p.m_szFileName, "user0.log");
    std::strcpy(p.m_settings.m_szName, "Ada");
    // These values differ from the defaults the cases below expect (pace 6 against 3, attitude 2
    // against 5, music volume 8 against 5), so a load that reset the whole profile would not pass
    // for one that repaired a single field.
    p.m_settings.m_nPace = 6;
    p.m_settings.m_nAttitude = 2;
    p.m_settings.m_nMusicVolume = 8;
    p.m_settings.m_bSounds = 0;
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so cannot stand in
    // a function that returns the bytes. The other helpers here that return something do the same.
    EXPECT_TRUE(p.Save());
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile("user0.log", bytes, 1 << 20));
    return bytes;
}

// Replaces the file whole. The stream is a temporary, so it is flushed and closed when the
// statement ends, and the file can be loaded as soon as this returns.
void WriteBytes(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each case damages one field of a good file, loads it, and compares the whole serialized profile
// with the good file holding the default in that field. A load that fails, leaves the bad value or
// disturbs a neighbouring field shows up.
TEST_F(FaultCaseTest, ADamagedProfileOptionReadsAsItsDefaultAndNothingElseChanges) {
    // Offsets in the file: the record starts after its 4-byte length.
    struct Case {
        const char* what;
        size_t offset;
        int width;
        // Held signed and wide enough for every field. The cast to unsigned keeps the two's
        // complement pattern, so -100 written one byte wide is 0x9C.
        int64_t damaged;
        int64_t fallback;
    };
    // The 4 is the length prefix, so pace at record offset 91 is byte 95 of the file. The seat
    // counts are one byte per game from record offset 93, which puts Go Fish two bytes after
    // Hearts.
    const Case cases[] = {
        {"pace (stopped the game at the first computer turn)", 4 + 91, 1, -100, 3},
        {"pace above the slider", 4 + 91, 1, 11, 3},
        {"attitude", 4 + 92, 1, 77, 5},
        {"music volume", 4 + 632, 4, INT32_MIN, 5},
        {"animations flag", 4 + 88, 1, 9, 1},
        {"Hearts seat count below its fewest", 4 + 93, 1, 3, 4},
        {"Go Fish seat count", 4 + 93 + 2, 1, -1, 4},
        {"getting-started flag", 4 + 640, 1, 2, 1},
    };
    const std::vector<uint8_t> chosen = SaveChosenProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that damage from one never carries into the next.
        std::vector<uint8_t> damaged = chosen;
        SetValueAt(damaged, c.offset, static_cast<uint64_t>(c.damaged), c.width);
        WriteBytes("user0.log", damaged);
        Player q;
        ASSERT_TRUE(q.Load("user0.log"));
        // Built from the good bytes and not the damaged ones. For the pace cases byte 95 becomes 3
        // where the good file has 6, and all the rest must match exactly.
        std::vector<uint8_t> expected = chosen;
        SetValueAt(expected, c.offset, static_cast<uint64_t>(c.fallback), c.width);
        EXPECT_EQ(q.Serialize(), expected);
    }
}

// A game's option block read from a file (profile or saved game) with one field damaged: the
// field reads as its default, every other field as stored.
struct BlockCase {
    const char* what;
    size_t offset;
    int width;
    int64_t damaged;
    int64_t fallback;
};

// Writes the chosen options to a block, damages one field at a time, then reads the block and
// writes it again. Comparing the bytes covers every stored field without naming any. The values in
// `chosen` must themselves be valid, or they would not survive the round trip.
template <class Data>
void CheckOptionBlock(const Data& chosen, size_t size, std::initializer_list<BlockCase> cases) {
    std::vector<uint8_t> stored(size);
    ASSERT_TRUE(chosen.Write(stored.data(), stored.size()));
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> damaged = stored;
        SetValueAt(damaged, c.offset, static_cast<uint64_t>(c.damaged), c.width);
        // A new object per case, so a field that Read failed to set could not keep a value from
        // the case before.
        Data read;
        // The read has to succeed: one bad option costs that option its value, not the whole
        // block. On failure the ASSERT leaves this helper, and the calling test goes on to its
        // next block.
        ASSERT_TRUE(read.Read(damaged.data(), damaged.size()));
        std::vector<uint8_t> again(size);
        ASSERT_TRUE(read.Write(again.data(), again.size()));
        std::vector<uint8_t> expected = stored;
        SetValueAt(expected, c.offset, static_cast<uint64_t>(c.fallback), c.width);
        EXPECT_EQ(again, expected);
    }
}

TEST(FaultCases, ADamagedGameOptionOrCounterReadsAsItsDefault) {
    HeartsGameData hearts;
    // Counters and options are set away from their fallbacks, here skill 3 against 2 and lowest
    // score 41 against 100, so an untouched field can be told from a reset one.
    hearts.m_nSkillLevel = 3;
    hearts.m_nGamesPlayed = 9;
    hearts.m_nGamesWon = 4;
    hearts.m_nMoonsShot = 2;
    hearts.m_nLowestWinningScore = 41;
    CheckOptionBlock(hearts, HEARTS_GAME_DATA_SIZE,
                     {{"skill", 12, 4, 7, 2},
                      {"passing", 4, 4, 9, 1},
                      {"queen breaks hearts", 0, 1, 5, 1},
                      {"games played below zero", 16, 4, -1, 0},
                      {"moons shot", 28, 4, -3, 0},
                      {"lowest winning score", 24, 4, INT32_MIN, 100}});

    CrazyGameData crazy;
    // A valid target of 200, so that 50 and 500, one too low and one too high, must both be seen
    // to fall back to 0 and not to the nearest limit.
    crazy.m_nScoreTarget = 200;
    crazy.m_nSkillLevel = 3;
    crazy.m_nGamesPlayed = 5;
    crazy.m_nGamesWon = 1;
    CheckOptionBlock(crazy, CRAZY_GAME_DATA_SIZE,
                     {{"score target", 8, 4, 50, 0},
                      {"score target past 400", 8, 4, 500, 0},
                      {"skill", 12, 4, 0, 2},
                      {"game type", 0, 4, 3, 0},
                      {"games won below zero", 20, 4, -6, 0}});

    GoFishGameData goFish;
    goFish.m_nSkill = 3;
    goFish.m_nGamesPlayed = 7;
    goFish.m_nGamesWon = 3;
    CheckOptionBlock(goFish, GOFISH_GAME_DATA_SIZE,
                     {{"skill", 0, 4, 9, 1},
                      {"games played below zero", 4, 4, INT32_MIN, 0},
                      {"games won below zero", 8, 4, -7, 0}});

    OldMaidGameData oldMaid;
    // Zero is a valid stored choice and differs from the fallback of 1, so the damaged value 2 has
    // to read as 1 while the counters beside it stay.
    oldMaid.m_nTutorialMode = 0;
    oldMaid.m_nGamesPlayed = 4;
    oldMaid.m_nGamesLost = 1;
    CheckOptionBlock(oldMaid, OLDMAID_GAME_DATA_SIZE,
                     {{"tutorial mode", 0, 4, 2, 1},
                      {"games played below zero", 4, 4, -2, 0},
                      {"games lost below zero", 8, 4, INT32_MIN, 0}});
}

// Adding one to INT32_MAX overflows a signed int, which is undefined in C++. Each game gets a
// block with both counters at the limit, records a game, and must leave both where they were.
TEST_F(FaultCaseTest, ACounterAtItsLargestStaysThereWhenAGameIsRecorded) {
    // Go Fish and Old Maid added a game to the counters read from the profile without a bound.
    gofish_test::Table goFish;
    GoFishGameData fish;
    fish.m_nGamesPlayed = INT32_MAX;
    fish.m_nGamesWon = INT32_MAX;
    // The room's block is where UpdateStatistics finds the counters and leaves the result, so the
    // test writes there before the call and reads there after it.
    fish.Write(goFish.room.m_block, sizeof goFish.room.m_block);
    goFish.game.UpdateStatistics();
    ASSERT_TRUE(fish.Read(goFish.room.m_block, sizeof goFish.room.m_block));
    EXPECT_EQ(fish.m_nGamesPlayed, INT32_MAX);
    EXPECT_EQ(fish.m_nGamesWon, INT32_MAX);

    oldmaid_test::Table oldMaid;
    // South holds the troll and so loses, which brings the lost counter into play as well as the
    // played one.
    oldMaid.SetHand(OLDMAID_SOUTH, "Troll1");
    OldMaidGameData maid;
    maid.m_nGamesPlayed = INT32_MAX;
    maid.m_nGamesLost = INT32_MAX;
    maid.Write(oldMaid.room.m_block, sizeof oldMaid.room.m_block);
    oldMaid.game.UpdateStatistics();
    ASSERT_TRUE(maid.Read(oldMaid.room.m_block, sizeof oldMaid.room.m_block));
    EXPECT_EQ(maid.m_nGamesPlayed, INT32_MAX);
    EXPECT_EQ(maid.m_nGamesLost, INT32_MAX);
}

// ---- Game blocks the rules cannot play ----

// Hearts just dealt, each seat thirteen cards from a shuffled pack, passing to the left.
HeartsStateBlock DealtHearts() {
    HeartsState state;
    state.Init();
    state.NewGame();
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    // A copy of the live block, so the hands dealt below belong to the returned value and do not
    // depend on the local state.
    HeartsStateBlock b = state.Live();
    for (auto& player : b.m_aPlayers) {
        // Four hands of thirteen use up the 52 cards, so each card is held exactly once.
        for (auto& card : player.m_aHand) card = deck.DealCard();
        player.m_bPassed = 0;
    }
    // Trick 0 together with full hands is one of the refused positions below, so a dealt block has
    // to stand at trick 1.
    b.m_nTrickNumber = 1;
    b.m_nPassDirection = HEARTS_PASS_LEFT;
    b.m_bNewGame = 0;
    return b;
}

// A saved game is two state blocks end to end. The same block fills both, so any damage is present
// in each half.
std::vector<uint8_t> HeartsSave(const HeartsStateBlock& live) {
    std::vector<uint8_t> bytes(HEARTS_SAVED_GAME_SIZE);
    EXPECT_TRUE(live.Write(bytes.data(), HEARTS_STATE_BLOCK_SIZE));
    EXPECT_TRUE(live.Write(bytes.data() + HEARTS_STATE_BLOCK_SIZE, HEARTS_STATE_BLOCK_SIZE));
    return bytes;
}

// Restores the save into a state holding another position; true when refused with the state
// unchanged.
bool HeartsRefusesUnchanged(const HeartsStateBlock& live) {
    HeartsState state;
    state.Init();
    // Taken from a state that was initialized but never dealt, so it differs from the save about
    // to be read and even a partly applied load would change these bytes.
    std::vector<uint8_t> before(HEARTS_SAVED_GAME_SIZE);
    state.WriteSavedGame(before.data(), before.size());
    const std::vector<uint8_t> bytes = HeartsSave(live);
    const bool refused = !state.ReadSavedGame(bytes.data(), bytes.size());
    std::vector<uint8_t> after(HEARTS_SAVED_GAME_SIZE);
    state.WriteSavedGame(after.data(), after.size());
    // False has two meanings: the save was accepted, or it was refused after something had been
    // changed.
    return refused && before == after;
}

// Moves one card, the last one held in `from`, to the first empty slot of `to`. From a full hand
// of thirteen, two calls take slots 12 and 11. With no card to move or no free slot, nothing
// changes.
void MoveCard(CardCode* from, int fromSize, CardCode* to, int toSize) {
    for (int i = fromSize - 1; i >= 0; i--)
        if (from[i] != EMPTY_CARD) {
            for (int j = 0; j < toSize; j++)
                if (to[j] == EMPTY_CARD) {
                    to[j] = from[i];
                    from[i] = EMPTY_CARD;
                    return;
                }
        }
}

TEST(FaultCases, AHeartsBlockTheRulesCannotPlayIsRefusedAsDamaged) {
    // The undamaged deal must load. Without this check, a reader that refused everything would
    // pass all the cases below.
    ASSERT_FALSE(HeartsRefusesUnchanged(DealtHearts()));
    // The damages go by seat and slot and not by particular cards, so they work on any shuffle.
    const std::vector<std::pair<const char*, std::function<void(HeartsStateBlock&)>>> cases = {
        {"a card twice",
         [](HeartsStateBlock& b) { b.m_aPlayers[1].m_aHand[4] = b.m_aPlayers[2].m_aHand[7]; }},
        {"a deal over dealt hands", [](HeartsStateBlock& b) { b.m_nTrickNumber = 0; }},
        {"a 2-card hand while passing (froze the computer's pass choice)",
         [](HeartsStateBlock& b) {
             // Leaves seat 1 the cards in slots 0 and 1, fewer than the number it has to pass.
             for (int i = 2; i < HEARTS_HAND_SIZE; i++) b.m_aPlayers[1].m_aHand[i] = EMPTY_CARD;
         }},
        {"a seat left empty in play",
         [](HeartsStateBlock& b) {
             // Passing is marked as over for every seat, so the empty hand is met during play and
             // not while cards are being chosen.
             b.m_bPassStarted = 1;
             for (auto& p : b.m_aPlayers) p.m_bPassed = 1;
             for (auto& card : b.m_aPlayers[3].m_aHand) card = EMPTY_CARD;
         }},
        {"a seat that passed with two cards chosen",
         [](HeartsStateBlock& b) {
             HeartsPlayerRecord& p = b.m_aPlayers[2];
             // Two calls, two cards: the hand drops to eleven and the third pass slot stays empty.
             // No card is lost from the pack, so what is wrong is the count of chosen cards.
             MoveCard(p.m_aHand, HEARTS_HAND_SIZE, p.m_aPassCards, HEARTS_PASS_COUNT);
             MoveCard(p.m_aHand, HEARTS_HAND_SIZE, p.m_aPassCards, HEARTS_PASS_COUNT);
             p.m_bPassed = 1;
         }},
        {"a finished trick with a card missing",
         [](HeartsStateBlock& b) {
             b.m_bPassStarted = 1;
             for (auto& p : b.m_aPlayers) p.m_bPassed = 1;
             // Standing at trick 2 means the first trick is over, yet seats 0 to 2 alone play to
             // it below. Seat 3 keeps thirteen cards and its slot in the trick is empty.
             b.m_nTrickNumber = 2;
             b.m_aTricks[0].m_nLeader = 0;
             for (int seat = 0; seat < 3; seat++)
                 MoveCard(b.m_aPlayers[seat].m_aHand, HEARTS_HAND_SIZE, &b.m_aTricks[0].m_aCards[seat], 1);
         }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        HeartsStateBlock b = DealtHearts();
        damage(b);
        EXPECT_TRUE(HeartsRefusesUnchanged(b));
    }
}

TEST(FaultCases, TheComputerPassesFromAShortHandWithoutHanging) {
    // Such a hand no longer loads; the pass choice still ends on one made in memory.
    HeartsState state;
    state.Init();
    // Assigned straight into the live block, which goes round the checks of ReadSavedGame that
    // would refuse such a hand.
    state.Live() = DealtHearts();
    CardCode* hand = state.Live().m_aPlayers[1].m_aHand;
    for (int i = 2; i < HEARTS_HAND_SIZE; i++) hand[i] = EMPTY_CARD;
    HeartsAI ai;
    for (int skill = 1; skill <= 3; skill++) {
        const HeartsAIPass pass = ai.ChoosePassCards(HeartsSeatView(state, 1), skill);
        // Both cards must go, and either order is accepted because the skill levels may rank them
        // differently. The slot that cannot be filled has to be EMPTY_CARD.
        EXPECT_TRUE((pass.cards[0] == hand[0] && pass.cards[1] == hand[1]) ||
                    (pass.cards[0] == hand[1] && pass.cards[1] == hand[0]));
        EXPECT_EQ(pass.cards[2], EMPTY_CARD);
    }
}

// Crazy Eights after the deal: five cards each, the rest on the draw pile, one up-card.
CrazyStateBlock DealtCrazy() {
    CrazyState state;
    state.Init();
    state.NewGame();
    state.NewHand();
    // The deal works on the state through its pointer, so it comes after the new game and hand are
    // set up and before the block is copied out.
    CrazyDeal(&state).DealAll();
    return state.Live();
}

template <class Block>
std::vector<uint8_t> BlockBytes(const Block& b, size_t size) {
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(b.Write(bytes.data(), bytes.size()));
    return bytes;
}

// Reads the block's bytes over a default block; true when refused with it unchanged.
template <class Block>
bool RefusedUnchanged(const Block& b, size_t size) {
    // Both sides are compared as written bytes, so padding inside the struct cannot make equal
    // blocks look different.
    const std::vector<uint8_t> bytes = BlockBytes(b, size);
    Block target;
    const std::vector<uint8_t> before = BlockBytes(target, size);
    const bool refused = !target.Read(bytes.data(), bytes.size());
    return refused && BlockBytes(target, size) == before;
}

TEST(FaultCases, ACrazyEightsBlockTheRulesCannotPlayIsRefusedAsDamaged) {
    ASSERT_FALSE(RefusedUnchanged(DealtCrazy(), CRAZY_STATE_BLOCK_SIZE));
    const std::vector<std::pair<const char*, std::function<void(CrazyStateBlock&)>>> cases = {
        {"a deal over dealt hands",
         [](CrazyStateBlock& b) {
             // The tops are indexes of the last card, so -1 marks a pile as empty. Both piles now
             // claim to be undealt while the hands hold cards.
             b.m_nDrawTop = -1;
             b.m_nDiscardTop = -1;
         }},
        {"a card missing from the pack", [](CrazyStateBlock& b) { b.m_nDrawTop--; }},
        {"no up-card",
         [](CrazyStateBlock& b) {
             // The up-card goes onto the draw pile before the discard pile is emptied, so the pack
             // stays complete and the missing up-card is the one thing wrong. Index 0 is enough
             // because a fresh deal has a single discard.
             b.m_aDrawPile[++b.m_nDrawTop] = b.m_aDiscardPile[0];
             b.m_nDiscardTop = -1;
         }},
        {"an empty slot in the draw pile", [](CrazyStateBlock& b) { b.m_aDrawPile[3] = EMPTY_CARD; }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        CrazyStateBlock b = DealtCrazy();
        damage(b);
        EXPECT_TRUE(RefusedUnchanged(b, CRAZY_STATE_BLOCK_SIZE));
    }
}

// Go Fish some turns into a game.
GoFishStateBlock PlayedGoFish() {
    GoFishSelfPlay play{GoFishSelfPlayOptions{}};
    play.Begin(5);
    // Step does the work inside the condition, so the body is empty. Play stops after 40 steps, or
    // sooner if Step returns false.
    for (int i = 0; i < 40 && play.Step(); i++) {
    }
    return play.State().Live();
}

TEST_F(FaultCaseTest, AGoFishBlockTheRulesCannotPlayIsRefusedAsDamaged) {
    const GoFishStateBlock played = PlayedGoFish();
    // The damages rely on this position: the deal is over, and a stock position below the size
    // means the last stock slot is still to be drawn. If self-play ever ended up elsewhere, these
    // checks would fail before the cases could mislead.
    ASSERT_NE(played.m_nStage, GOFISH_GS_DEALING);
    ASSERT_LT(played.m_nStockPosition, GOFISH_STOCK_SIZE);
    ASSERT_FALSE(RefusedUnchanged(played, GOFISH_STATE_BLOCK_SIZE));
    // Emptying the last stock slot leaves a hole that would later be drawn. Copying that same slot
    // into seat 0's hand makes a card that is both held and still in the stock.
    const std::vector<std::pair<const char*, std::function<void(GoFishStateBlock&)>>> cases = {
        {"an empty stock slot still to draw",
         [](GoFishStateBlock& b) { b.m_aStock[GOFISH_STOCK_SIZE - 1] = EMPTY_CARD; }},
        {"a card twice",
         [](GoFishStateBlock& b) { b.m_aSeats[0].m_aHand[0] = b.m_aStock[GOFISH_STOCK_SIZE - 1]; }},
        {"a turn counter at the limit", [](GoFishStateBlock& b) { b.m_nTurnCount = INT32_MAX; }},
        {"a game counter below zero", [](GoFishStateBlock& b) { b.m_nGameCount = -1; }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        GoFishStateBlock b = played;
        damage(b);
        EXPECT_TRUE(RefusedUnchanged(b, GOFISH_STATE_BLOCK_SIZE));
    }
}

// Old Maid after the pairs are laid down: each seat a pair's survivors, the troll with West.
OldMaidStateBlock PairedOldMaid() {
    OldMaidStateBlock b;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
        // The loop hands out ranks 1 to 4 in one suit and 5 to 8 in another. The lines after it
        // add the second card of each rank, giving eight ranks held twice plus the troll, 17 cards
        // in all.
        b.m_aSeats[seat].m_aCards[0] = MakeCard(seat + 1, 1);
        b.m_aSeats[seat].m_aCards[1] = MakeCard(seat + 5, 2);
    }
    b.m_aSeats[0].m_aCards[2] = MakeCard(5, 3);
    b.m_aSeats[1].m_aCards[2] = MakeCard(1, 4);
    b.m_aSeats[2].m_aCards[2] = MakeCard(2, 3);
    b.m_aSeats[2].m_aCards[3] = MakeCard(6, 1);
    b.m_aSeats[3].m_aCards[2] = MakeCard(3, 2);
    b.m_aSeats[3].m_aCards[3] = MakeCard(7, 1);
    b.m_aSeats[0].m_aCards[3] = MakeCard(4, 3);
    b.m_aSeats[0].m_aCards[4] = MakeCard(8, 1);
    // Slot 3 of seat 1 is the one the "no troll" case empties, so the two must be changed
    // together.
    b.m_aSeats[1].m_aCards[3] = OldMaidTroll();
    b.m_nTurnCount = 6;
    return b;
}

TEST(FaultCases, AnOldMaidBlockTheRulesCannotPlayIsRefusedAsDamaged) {
    ASSERT_FALSE(RefusedUnchanged(PairedOldMaid(), OLDMAID_STATE_BLOCK_SIZE));
    // Slot 4 of seat 3 is free in the sound position. A third card of rank 1 put there joins those
    // of seats 0 and 1, and three of a rank can never all be paired off.
    const std::vector<std::pair<const char*, std::function<void(OldMaidStateBlock&)>>> cases = {
        {"an unpairable hand (a rank held three times)",
         [](OldMaidStateBlock& b) { b.m_aSeats[3].m_aCards[4] = MakeCard(1, 2); }},
        {"no troll", [](OldMaidStateBlock& b) { b.m_aSeats[1].m_aCards[3] = EMPTY_CARD; }},
        {"a selection of an empty slot",
         [](OldMaidStateBlock& b) {
             b.m_nCurrentPlayer = 1;
             // No hand here has more than five cards, so slot 9 is empty whichever seat is meant.
             b.m_nSelected1 = 9;
         }},
        {"a turn counter at the limit", [](OldMaidStateBlock& b) { b.m_nTurnCount = INT32_MAX; }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        OldMaidStateBlock b = PairedOldMaid();
        damage(b);
        EXPECT_TRUE(RefusedUnchanged(b, OLDMAID_STATE_BLOCK_SIZE));
    }
}

// ---- Files that never end ----

TEST_F(FaultCaseTest, AProfileThatNeverEndsIsRefusedWithoutHanging) {
    const std::vector<uint8_t> chosen = SaveChosenProfile();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a link to an endless device", [] { ASSERT_EQ(symlink("/dev/zero", "user1.log"), 0); }},
        {"a pipe nobody writes to (the open itself blocked)",
         [] { ASSERT_EQ(mkfifo("user1.log", 0600), 0); }},
        {"a huge file",
         [&chosen] {
             // Starts with a complete, good profile and pads it with zeros to 3 MiB, so the length
             // is the only ground for refusing it.
             std::vector<uint8_t> huge = chosen;
             huge.resize(size_t(3) << 20, 0);
             WriteBytes("user1.log", huge);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name must be free, since symlink and mkfifo fail on an existing one, and writing the
        // huge file over a leftover pipe would block. Removing a link deletes the link and not the
        // device it points to.
        std::filesystem::remove("user1.log");
        c.make();
        Player p;
        EXPECT_FALSE(p.Load("user1.log"));
    }
    std::filesystem::remove("user1.log");
    // The profile beside them still loads.
    Player q;
    EXPECT_TRUE(q.Load("user0.log"));
}

TEST_F(FaultCaseTest, OnlyRegularFilesOpen) {
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", "zero.txt"), 0);
    // A directory needs its own check: on Linux fopen can open one for reading, and the failure
    // comes only with the first read.
    std::filesystem::create_directory("folder.txt");
    for (const char* name : {"pipe.txt", "zero.txt", "folder.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(OpenStream(name, "rb"), nullptr);
    }
    WriteBytes("plain.txt", {1, 2, 3});
    // A link is judged by what it leads to: this one reaches a regular file and opens, while the
    // link to the device above is refused.
    ASSERT_EQ(symlink("plain.txt", "link.txt"), 0);
    FILE* file = OpenStream("link.txt", "rb");
    // ASSERT, so a null stream ends the test before it can reach CloseStream.
    ASSERT_NE(file, nullptr);
    CloseStream(file);
}

// ---- Redraw rectangles ----

TEST(FaultCases, ARedrawRectangleIsClippedToTheFrame) {
    VWindow window;
    window.Create(800, 600);
    window.Show();
    // Overlaps the frame in its bottom ten rows only, so clipping leaves 0, 590, 800, 600. The far
    // edges fit in an int, but adding two such values would overflow.
    window.AddDirtyRect(Rect(-50, 590, 2000000000, 2000000000));
    ASSERT_EQ(window.GetDirtyRectCount(), 1);
    const Rect r = window.GetDirtyRect(0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 590);
    EXPECT_EQ(r.right, 800);
    EXPECT_EQ(r.bottom, 600);
    // Emptied so that the count below speaks for the second rectangle alone.
    window.ClearDirtyRects();
    // Starts to the right of 800 and below 600, so nothing remains after clipping and no empty
    // rectangle may be queued.
    window.AddDirtyRect(Rect(900, 700, 1000, 800));
    EXPECT_EQ(window.GetDirtyRectCount(), 0);
}

}  // namespace faultcases_tests
