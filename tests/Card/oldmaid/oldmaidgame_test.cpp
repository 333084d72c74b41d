// The turn flow's step over a room stand-in: deal, human and computer turns, game over,
// statistics, voice prompts, reward triggers, the moves the scripts apply and the hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/Card/oldmaid/oldmaidtesttable.h"
#include "tests/support/apptestfixture.h"

namespace oldmaidgame_tests {

using namespace oldmaid_test;

using Rewards = std::vector<std::pair<int, int>>;

// Drives the turn flow one Advance at a time and checks what it left behind. The fixture is itself
// a Table, so a test reaches its state, game and room by name: the state is set up by hand, one
// step runs, and the room keeps what was asked of it in lists of picks, pairs, cues, sounds and
// lines. The room starts no real scripts, so a test that needs a move to happen calls ApplyPick or
// ApplyPairRemoval itself before the next step. Tests that loop over cases build a fresh Table for
// each, so no recorded list runs over into the next case.
class OldMaidGameTest : public dravo_test::AppSandboxTest, public Table {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // Tutorial mode is off unless a test turns it on, which keeps voice prompts out of the
        // sound list. This reaches the fixture's own table alone; a test that builds another Table
        // has to set the mode there too.
        room.SetTutorialMode(false);
    }
    int Count(const std::vector<int>& v, int value) {
        return static_cast<int>(std::count(v.begin(), v.end(), value));
    }
};

TEST_F(OldMaidGameTest, APendingDealStartsTheDealScriptAndTakesTheSnapshot) {
    state.NewGame();
    game.Advance();
    EXPECT_EQ(room.m_nDeals, 1);
    EXPECT_TRUE(room.m_cues.empty());
    // The snapshot belongs to the same game as the live state and is taken while the deal is still
    // pending, as the next check shows.
    EXPECT_EQ(state.Snapshot().m_nGameCount, state.GetGameCount());
    EXPECT_TRUE(state.Snapshot().m_bDealPending);
}

// South has something to do when the hand holds a pair, or when a picking turn still lacks its
// pick and East has cards. With either the step leaves everything as it is; with neither it passes
// the turn to West within the same call. Turn 1 lies in the pair-matching round and turn 5 is a
// picking turn, so the same hand can wait in one and pass in the other.
TEST_F(OldMaidGameTest, AHumanWithNothingToDoEndsTheTurnAtOnce) {
    struct Case {
        const char* name;
        int turn;
        const char* south;
        const char* east;  // the seat South takes from
        bool picked;
        bool waits;
    };
    const Case cases[] = {
        {"pair-matching round without a pair", 1, "Cat1 Dog1", "Cow1 Pig1", false, false},
        {"pair-matching round with a pair", 1, "Cat1 Dog1 Cat2", "Cow1", false, true},
        {"picking turn before the pick", 5, "Cat1", "Cow1 Pig1", false, true},
        {"picking turn after the pick without a pair", 5, "Cat1 Cow1", "Pig1", true, false},
        {"picking turn after the pick with a pair", 5, "Cat1 Cow1 Cat2", "Pig1", true, true},
        {"previous seat empty, no pair", 5, "Cat1 Dog1", "", false, false},
        {"previous seat empty, a pair", 5, "Cat1 Cat2 Troll1", "", false, true},
    };
    for (const Case& c : cases) {
        Table t;
        t.room.SetTutorialMode(false);
        t.SetTurn(OLDMAID_SOUTH, c.turn);
        t.SetHand(OLDMAID_SOUTH, c.south);
        t.SetHand(OLDMAID_EAST, c.east);
        t.SetHand(OLDMAID_NORTH, "Duck1 Duck2");  // no game over
        if (c.picked) t.state.SetPickedThisTurn();
        t.game.Advance();
        // Whether South waits or passes, the step must never start a pick or a pair on the human's
        // behalf.
        EXPECT_TRUE(t.room.m_picks.empty() && t.room.m_pairs.empty()) << c.name;
        if (c.waits) {
            EXPECT_TRUE(t.room.m_cues.empty()) << c.name;
            EXPECT_EQ(t.state.GetCurrentPlayer(), OLDMAID_SOUTH) << c.name;
            EXPECT_FALSE(t.game.IsTurnEnded()) << c.name;
        } else {
            EXPECT_EQ(t.room.m_cues, std::vector<int>{45}) << c.name;
            EXPECT_EQ(t.state.GetCurrentPlayer(), OLDMAID_WEST) << c.name;
            EXPECT_TRUE(t.game.IsTurnEnded()) << c.name;
        }
        EXPECT_TRUE(t.room.m_sounds.empty()) << c.name;
    }
}

TEST_F(OldMaidGameTest, AWaitingHumanHearsAboutAPreviousSeatWithFewCards) {
    SetHand(OLDMAID_SOUTH, "Cat1");
    SetHand(OLDMAID_EAST, "Cow1");
    game.Advance();
    ASSERT_EQ(room.m_lines.size(), 1u);
    EXPECT_EQ(room.m_lines[0].m_nSpeaker, OLDMAID_EAST);
    EXPECT_EQ(room.m_lines[0].m_nSituation, 4100);
    EXPECT_EQ(CountInLog("Player 3 has only one card to choose from\n"), 1);

    SetHand(OLDMAID_EAST, "Cow1 Pig1 Goat1");
    game.Advance();
    // Still one spoken line: with three cards the step writes to the log but says nothing aloud.
    EXPECT_EQ(room.m_lines.size(), 1u);
    EXPECT_EQ(CountInLog("Player 3 has only 3 cards to choose from\n"), 1);
    SetHand(OLDMAID_EAST, "Cow1 Pig1 Goat1 Duck1");
    game.Advance();
    // The plural text matches the three-card message alone, since the earlier one reads "card to
    // choose from". A count of 1 therefore shows that four cards added no message.
    EXPECT_EQ(CountInLog("cards to choose from"), 1);
    EXPECT_EQ(CountAsserts("false"), 0);
    EXPECT_TRUE(room.m_cues.empty());
}

TEST_F(OldMaidGameTest, VoicePromptsPlayOnlyInTutorialModeAndOnceWhileTheRoomIsOpen) {
    room.SetTutorialMode(true);
    SetTurn(OLDMAID_SOUTH, 1);
    SetHand(OLDMAID_SOUTH, "Cat1 Cat2 Dog1");
    SetHand(OLDMAID_EAST, "Cow1 Pig1 Goat1 Duck1");
    game.Advance();
    // The second step meets the same hand and tutorial mode, so only the flag set by the first one
    // can keep the prompt from playing twice.
    game.Advance();
    EXPECT_EQ(room.m_sounds, std::vector<int>{OLDMAID_SOUND_PAIR_HINT});
    EXPECT_EQ(CountInLog("Tell human to remove pairs now.\n"), 1);

    SetTurn(OLDMAID_SOUTH, 5);
    SetHand(OLDMAID_SOUTH, "Dog1");
    game.Advance();
    game.Advance();
    EXPECT_EQ(room.m_sounds, (std::vector<int>{OLDMAID_SOUND_PAIR_HINT, OLDMAID_SOUND_PICK_HINT}));
    EXPECT_EQ(CountInLog("Tell human to choose card from opponent.\n"), 1);

    // A new game keeps the flags: only a new room plays the prompts again.
    state.NewGame();
    // NewGame leaves a deal pending, and a step would then start the deal instead of looking at
    // South's hand. Clearing the flag lets the hands set below be played.
    state.SetDealPending(false);
    SetTurn(OLDMAID_SOUTH, 1);
    SetHand(OLDMAID_SOUTH, "Cat1 Cat2");
    game.Advance();
    SetTurn(OLDMAID_SOUTH, 5);
    SetHand(OLDMAID_SOUTH, "Cat1");
    SetHand(OLDMAID_EAST, "Cow1");
    game.Advance();
    // Both situations came up again in the new game, yet the list still holds just the two prompts
    // from before.
    EXPECT_EQ(room.m_sounds.size(), 2u);

    Table off;
    off.room.SetTutorialMode(false);
    off.SetTurn(OLDMAID_SOUTH, 1);
    off.SetHand(OLDMAID_SOUTH, "Cat1 Cat2");
    off.game.Advance();
    EXPECT_TRUE(off.room.m_sounds.empty());
    // A prompt that was not played is not marked as given either.
    EXPECT_FALSE(off.state.WasPairHintGiven());
}

// A step starts at most one pair and then leaves the rest to the pair script. The loop plays that
// script's part by applying the pair it finds recorded; without that the next step would meet the
// same hand again.
TEST_F(OldMaidGameTest, AComputerLaysDownItsPairsOneStepEachThenPasses) {
    SetTurn(OLDMAID_WEST, 2);
    SetHand(OLDMAID_WEST, "Cat1 Dog1 Cat2 Pig1 Dog2 Pig2 Cow1");
    SetHand(OLDMAID_SOUTH, "Goat1");
    for (int step = 0; step < 3; step++) {
        game.Advance();
        ASSERT_EQ(room.m_pairs.size(), static_cast<size_t>(step + 1));
        EXPECT_TRUE(room.m_cues.empty());
        const auto [first, second] = room.m_pairs.back();
        game.ApplyPairRemoval(first, second);
    }
    // Slots count in the hand as it is at that step, closed up after each pair. The cats leave
    // from 0 and 2; the hand is then Dog1 Pig1 Dog2 Pig2 Cow1, so the dogs are at 0 and 2 as well;
    // that leaves Pig1 Pig2 Cow1 with the pigs at 0 and 1.
    EXPECT_EQ(room.m_pairs, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}, {0, 1}}));
    EXPECT_EQ(HandText(OLDMAID_WEST), "Cow1");
    // The fourth step finds no pair. Turn 2 is still in the pair-matching round, so West passes
    // without picking.
    game.Advance();
    EXPECT_EQ(room.m_pairs.size(), 3u);
    EXPECT_EQ(room.m_cues, std::vector<int>{45});
    EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_NORTH);
    EXPECT_TRUE(room.m_picks.empty());
}

// The computer's choice of slot is not fixed, so the test checks that it lies within West's three
// cards and derives the rest from the card actually taken.
TEST_F(OldMaidGameTest, AComputerPicksFromItsPreviousSeatOrPassesWhenItIsEmpty) {
    SetTurn(OLDMAID_NORTH, 6);
    SetHand(OLDMAID_WEST, "Cat1 Dog1 Cow1");
    SetHand(OLDMAID_NORTH, "Dog2");
    game.Advance();
    ASSERT_EQ(room.m_picks.size(), 1u);
    const auto [display, slot] = room.m_picks[0];
    EXPECT_EQ(display, slot);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 3);
    EXPECT_TRUE(room.m_cues.empty());

    // Read before the move, because afterwards this slot of West's no longer holds the card.
    const CardCode taken = state.GetCard(OLDMAID_WEST, slot);
    game.ApplyPick(slot);
    EXPECT_EQ(state.CountCards(OLDMAID_WEST), 2);
    // A taken card goes behind the cards already held: Dog2 stays in slot 0 and the new one lands
    // in slot 1.
    EXPECT_EQ(state.GetCard(OLDMAID_NORTH, 1), taken);
    EXPECT_TRUE(state.HasPickedThisTurn());
    // After the pick a pair goes down, or the turn passes.
    game.Advance();
    // Rank 3 is the dog. North holds Dog2, so only Dog1 from West's slot 1 makes a pair; after the
    // cat or the cow the turn passes and no pair is recorded.
    EXPECT_EQ(room.m_pairs.size(), GetRank(taken) == 3 ? 1u : 0u);
    EXPECT_EQ(room.m_picks.size(), 1u);

    Table empty;
    empty.SetTurn(OLDMAID_NORTH, 6);
    empty.SetHand(OLDMAID_NORTH, "Dog2");
    empty.SetHand(OLDMAID_SOUTH, "Cat1 Troll1");
    empty.game.Advance();
    EXPECT_TRUE(empty.room.m_picks.empty());
    EXPECT_EQ(empty.room.m_cues, std::vector<int>{45});
    EXPECT_EQ(empty.state.GetCurrentPlayer(), OLDMAID_EAST);
}

// Each refused move must leave the hands alone and raise an assert. The counts add up over the
// whole test, so every expected number includes the refusals before it.
TEST_F(OldMaidGameTest, PickAndPairMovesKeepTheRules) {
    SetTurn(OLDMAID_SOUTH, 5);
    SetHand(OLDMAID_EAST, "Cat1 Troll1 Dog1");
    SetHand(OLDMAID_SOUTH, "Cow1 Cow2");
    // No pair goes down in a picking turn before the pick.
    game.ApplyPairRemoval(0, 1);
    EXPECT_EQ(HandText(OLDMAID_SOUTH), "Cow1 Cow2");
    EXPECT_EQ(CountAsserts("false"), 1);
    // A slot outside the giver's hand moves nothing.
    game.ApplyPick(3);
    EXPECT_EQ(CountAsserts("cardValue != EMPTY_CARD"), 1);

    game.ApplyPick(1);
    EXPECT_EQ(HandText(OLDMAID_EAST), "Cat1 Dog1");
    EXPECT_EQ(HandText(OLDMAID_SOUTH), "Cow1 Cow2 Troll1");
    // Taking the troll also marks South as having held it, which later rules out the reward for
    // never holding it.
    EXPECT_TRUE(state.HasHeldTroll(OLDMAID_SOUTH));
    // One card a turn, and none in the pair-matching round.
    game.ApplyPick(0);
    SetTurn(OLDMAID_SOUTH, 2);
    game.ApplyPick(0);
    EXPECT_EQ(HandText(OLDMAID_EAST), "Cat1 Dog1");
    // One refusal from the early pair plus the two picks just above. The slot outside the hand
    // asserts with another text and is not in this count.
    EXPECT_EQ(CountAsserts("false"), 3);

    // Only a pair of the current hand leaves it, and the selection goes with it.
    SetHand(OLDMAID_SOUTH, "Cow1 Pig1 Cow2");
    // Selects the second cow, so that the last check can show the selection cleared when the pair
    // leaves.
    state.ToggleSelection(2);
    // Refused in turn: two different animals, a true pair with the higher slot first, one slot
    // given twice, a slot past the hand, and a negative slot. The first slot must be lower than
    // the second. Turn 2 is in the pair-matching round, so the missing pick is not what stops
    // them.
    for (auto [first, second] : std::vector<std::pair<int, int>>{{0, 1}, {2, 0}, {0, 0}, {0, 5}, {-1, 2}})
        game.ApplyPairRemoval(first, second);
    EXPECT_EQ(HandText(OLDMAID_SOUTH), "Cow1 Pig1 Cow2");
    EXPECT_EQ(CountAsserts("false"), 8);
    game.ApplyPairRemoval(0, 2);
    EXPECT_EQ(HandText(OLDMAID_SOUTH), "Pig1");
    EXPECT_EQ(state.GetFirstSelected(), -1);
}

// The end of a game takes three steps: the first records and saves the statistics and reports the
// hand done, the second shows the standings, the third starts the next game. The two flags on the
// game decide which step comes next, so they must be cleared with the new game or its own result
// would be skipped.
TEST_F(OldMaidGameTest, GameOverRecordsTheStatisticsOnceThenStandingsThenTheNextGame) {
    struct Case {
        int loser;
        bool westHuman;  // another human profile at the table
        int lost;
    };
    for (const Case& c :
         {Case{OLDMAID_SOUTH, false, 1}, Case{OLDMAID_WEST, true, 0}, Case{OLDMAID_NORTH, false, 0}}) {
        Table t;
        t.room.m_human[OLDMAID_WEST] = c.westHuman;
        t.state.Live().m_nGameCount = 4;
        t.SetHand(c.loser, "Troll1");
        t.game.Advance();
        EXPECT_EQ(t.room.Data().m_nGamesPlayed, 1);
        // Only South's loss counts in this record. West losing as a second human profile leaves it
        // at 0, just as a computer losing does.
        EXPECT_EQ(t.room.Data().m_nGamesLost, c.lost);
        EXPECT_EQ(t.room.m_nSaves, 1);
        EXPECT_EQ(t.room.m_nHandDone, 1);
        EXPECT_TRUE(t.game.IsStatisticsRecorded());
        t.game.Advance();
        EXPECT_EQ(t.room.m_standings, std::vector<bool>{true});
        EXPECT_TRUE(t.room.m_cues.empty());
        EXPECT_EQ(t.room.Data().m_nGamesPlayed, 1);
        t.game.Advance();  // the standings' OK
        EXPECT_EQ(t.room.Data().m_nGamesPlayed, 1);
        EXPECT_EQ(t.room.m_nSaves, 1);
        // The count was set to 4 above, and the next game adds one.
        EXPECT_EQ(t.state.GetGameCount(), 5);
        EXPECT_TRUE(t.state.IsDealPending());
        EXPECT_FALSE(t.game.IsStatisticsRecorded());
        EXPECT_FALSE(t.game.IsStandingsShown());
        EXPECT_EQ(t.room.m_cues, std::vector<int>{45});
    }

    // Without a signed-in player nothing is counted, and the game still ends.
    SetHand(OLDMAID_EAST, "Troll1");
    room.m_bHasBlock = false;
    game.Advance();
    EXPECT_EQ(room.m_nSaves, 0);
    EXPECT_EQ(room.m_nHandDone, 1);
    // Recording outside game over is reported.
    SetHand(OLDMAID_SOUTH, "Cat1");
    game.UpdateStatistics();
    EXPECT_EQ(CountAsserts("oldMaidState->IsGameOver()"), 1);
}

// One call of CheckRewardTriggers with the hands it looks at. Event 0 is the dealt hand, 1 the end
// of the pair turn, 2 a pick and 3 the end of the game. Seat is the player concerned; fromSeat and
// slot name the card taken and are -1 for events without one. The second number of an expected
// entry is the trigger id.
struct RewardCase {
    const char* name;
    int event;
    int turn;
    const char* south;
    const char* east;
    int seat, fromSeat, slot;
    bool southHeldTroll;
    Rewards expected;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RewardCase.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const RewardCase kRewardCases[] = {
    {"four of a kind in the first ten", 0, 1, "Cat1 Dog1 Cat2 Cat3 Pig1 Cat4 Cow1 Goat1 Duck1 Sheep1 Mouse1", "", 0, -1, -1, false, {{0, 125}}},
    {"two fours of a kind", 0, 1, "Cat1 Dog1 Cat2 Cat3 Dog2 Cat4 Dog3 Dog4 Duck1 Sheep1", "", 0, -1, -1, false, {{0, 125}, {0, 125}}},
    {"the fourth card in slot ten", 0, 1, "Cat1 Dog1 Cat2 Cat3 Pig1 Cow1 Goat1 Duck1 Sheep1 Mouse1 Cat4", "", 0, -1, -1, false, {}},
    {"a computer's four of a kind", 0, 1, "", "Cat1 Cat2 Cat3 Cat4", 3, -1, -1, false, {}},
    {"no card left after the pairs", 1, 1, "", "", 0, -1, -1, false, {{0, 124}}},
    {"one card left", 1, 1, "Troll1", "", 0, -1, -1, false, {{0, 124}}},
    {"three cards left", 1, 1, "Cat1 Dog1 Cow1", "", 0, -1, -1, false, {{0, 123}}},
    {"five cards left", 1, 1, "Cat1 Dog1 Cow1 Pig1 Goat1", "", 0, -1, -1, false, {{0, 122}}},
    {"six cards left", 1, 1, "Cat1 Dog1 Cow1 Pig1 Goat1 Duck1", "", 0, -1, -1, false, {}},
    {"the human takes the other card", 2, 5, "Cat1", "Cat2 Troll1", 0, 3, 0, false, {{0, 126}}},
    {"the human takes the troll", 2, 5, "Cat1", "Cat2 Troll1", 0, 3, 1, false, {}},
    {"the troll is taken from the human", 2, 5, "Cat1 Troll1", "Cat2", 1, 0, 1, false, {{0, 127}}},
    {"the other card is taken from the human", 2, 5, "Cat1 Troll1", "Cat2", 1, 0, 0, false, {}},
    {"never held the troll", 3, 9, "", "Troll1", 0, -1, -1, false, {{0, 121}}},
    {"held the troll once", 3, 9, "", "Troll1", 0, -1, -1, true, {}},
    {"a computer never holding it earns nothing", 3, 9, "Troll1", "", 2, -1, -1, false, {}},
};
// clang-format on

class OldMaidRewardTest : public dravo_test::AppSandboxTest,
                          public testing::WithParamInterface<RewardCase> {};

// For a pick the hands are those before the card moves, since slot still points into the giver's
// hand. With "Cat2 Troll1" at East, slot 0 takes the cat and earns 126, while slot 1 takes the
// troll and earns nothing.
TEST_P(OldMaidRewardTest, EarnsExactlyTheListedRewards) {
    const RewardCase& c = GetParam();
    Table t;
    t.room.m_bRewards = true;
    // A pick is checked in the picker's own turn, the other events in South's.
    t.SetTurn(c.event == 2 ? c.seat : OLDMAID_SOUTH, c.turn);
    t.SetHand(OLDMAID_SOUTH, c.south);
    t.SetHand(OLDMAID_EAST, c.east);
    t.state.SetHeldTroll(OLDMAID_SOUTH, c.southHeldTroll);
    t.game.CheckRewardTriggers(c.event, c.seat, c.fromSeat, c.slot);
    EXPECT_EQ(t.room.m_rewards, c.expected);
    EXPECT_EQ(CountAsserts("false"), 0);

    // Nothing at all with rewards off, in the tutorial, or with saving blocked.
    for (int guard = 0; guard < 3; guard++) {
        t.room.m_rewards.clear();
        // Each round sets one obstacle alone: rewards off at 0, the tutorial running at 1, saving
        // blocked at 2. Any of them must be enough by itself.
        t.room.m_bRewards = guard != 0;
        t.room.m_bTutorialRunning = guard == 1;
        t.room.m_bSaveBlocked = guard == 2;
        t.game.CheckRewardTriggers(c.event, c.seat, c.fromSeat, c.slot);
        EXPECT_TRUE(t.room.m_rewards.empty()) << guard;
    }
}

INSTANTIATE_TEST_SUITE_P(Events, OldMaidRewardTest, testing::ValuesIn(kRewardCases));

TEST_F(OldMaidGameTest, TheStepChecksTheDealtHandAndTheEndOfTheHumansPairTurn) {
    room.m_bRewards = true;
    SetTurn(OLDMAID_SOUTH, 1);
    SetHand(OLDMAID_SOUTH, "Cat1 Cat2 Cat3 Cat4 Dog1 Cow1 Pig1 Goat1 Duck1 Sheep1");
    game.Advance();
    EXPECT_EQ(room.m_rewards, (Rewards{{0, 125}}));
    SetHand(OLDMAID_SOUTH, "Dog1");
    SetHand(OLDMAID_NORTH, "Pig2");
    // The single card has no pair, so this step ends South's turn, and ending it is what triggers
    // the check of the cards left. The earlier reward for the dealt hand is not given again.
    game.Advance();
    EXPECT_EQ(room.m_rewards, (Rewards{{0, 125}, {0, 124}}));
    EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_WEST);
}

TEST_F(OldMaidGameTest, PairHintBlinksThePairAndTheSwitchEverySixtyFrames) {
    room.SetTutorialMode(true);
    SetTurn(OLDMAID_SOUTH, 1);
    SetHand(OLDMAID_SOUTH, "Cat1 Dog1 Cat2");
    std::vector<bool> slot0, slot2;
    for (int frame = 1; frame <= 120; frame++) {
        game.ShowPairHint();
        // One call is one frame. Samples at 30, 60, 90 and 120 read off, on, off, on, which makes
        // a full blink sixty frames long; the switch changes its cel at the same rate, four times
        // in all.
        if (frame % 30 == 0) {
            slot0.push_back(room.m_highlights[0][0]);
            slot2.push_back(room.m_highlights[0][2]);
        }
    }
    EXPECT_EQ(slot0, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(slot2, slot0);
    EXPECT_FALSE(room.m_highlights[0][1]);
    EXPECT_EQ(room.m_switchCels, (std::vector<int>{3, 0, 3, 0}));

    // A selected card without a partner has nothing to blink with.
    state.ToggleSelection(1);
    for (int frame = 0; frame < 15; frame++) game.ShowPairHint();
    EXPECT_EQ(CountAsserts("firstCard && secondCard"), 1);

    // Busy, or tutorial mode off: nothing.
    room.m_switchCels.clear();
    game.SetBusy(true);
    for (int frame = 0; frame < 60; frame++) game.ShowPairHint();
    game.SetBusy(false);
    room.SetTutorialMode(false);
    for (int frame = 0; frame < 60; frame++) game.ShowPairHint();
    EXPECT_TRUE(room.m_switchCels.empty());
}

TEST_F(OldMaidGameTest, PickHintRunsALightThroughThePreviousHand) {
    room.SetTutorialMode(true);
    SetTurn(OLDMAID_SOUTH, 5);
    state.SetPickHintGiven();
    SetHand(OLDMAID_SOUTH, "Cat1");
    SetHand(OLDMAID_EAST, "Cow1 Pig1 Goat1");
    std::vector<int> lit;
    for (int frame = 1; frame <= 60; frame++) {
        game.ShowPairHint();
        if (frame % 15 != 0) continue;
        int on = -1;
        for (int slot = 0; slot < 3; slot++)
            if (room.m_highlights[OLDMAID_EAST][slot]) on = on == -1 ? slot : 99;
        lit.push_back(on);
    }
    // The light moves on every 15 frames and starts over after the giver's last card: three cards
    // take 45 frames, so the sample at frame 60 is back at slot 0.
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 0}));

    // With the previous hand empty nothing happens, not even the switch.
    room.m_switchCels.clear();
    SetHand(OLDMAID_EAST, "");
    for (int frame = 0; frame < 60; frame++) game.ShowPairHint();
    EXPECT_TRUE(room.m_switchCels.empty());
}

TEST_F(OldMaidGameTest, TheTutorialPanelGetsTheOldMaidTopics) {
    game.InitTutorialPanel();
    EXPECT_EQ(room.m_title, "SID_OLDMAID_OLDMAID");
    ASSERT_EQ(room.m_topics.size(), 4u);
    EXPECT_STREQ(room.m_topics[0].szCaption, "SID_TUTORIAL_SUMMARY");
    EXPECT_STREQ(room.m_topics[3].szText, "SID_OLDMAID_TUTORIAL_OPTIONS");
    EXPECT_EQ(room.m_topics[2].nWidth, 600);
    EXPECT_EQ(room.m_topics[2].nHeight, -1);
}

}  // namespace oldmaidgame_tests
