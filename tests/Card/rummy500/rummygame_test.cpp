// The Rummy 500 turn flow against a stand-in room: the computer's one thinking pause a turn, the
// refused discards (and the computer's fallback), the end of a hand (level, won, the game's last
// with either winner), statistics, rewards, and a restored turn that goes on from its flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummystate.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/rummy500/rummytesttable.h"
#include "tests/support/apptestfixture.h"

namespace rummygame_tests {

using namespace rummy_test;

// Wires a real state, computer player and game to hooks that record what the game asks for. A test
// sets a position directly, then steps the game with Advance and reads the hooks' lists. Those
// lists keep growing within a test, so a later stage must clear them or allow for the earlier
// entries.
class RummyGameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The hooks are built before the state and the game, so their pointers back can only be
        // set here.
        hooks.state = &state;
        hooks.game = &game;
        state.Init();
    }
    // The hand is over with these hands; the totals and meld points as given.
    void EndedHand(const char* south, const char* north, int total0, int meld0, int total1, int meld1) {
        // No melds lie on the table, so the meld points below are bare numbers that no cards back
        // up.
        SetPosition(state, 0, south, north, "4H", {}, 0);
        RummyPlayerRecord& s = state.Player(0);
        RummyPlayerRecord& n = state.Player(1);
        s.m_nTotal = total0;
        s.m_nMeldPoints = meld0;
        // Derived so that the total is always the previous total plus this hand's meld points: 520
        // with 120 gives 400.
        s.m_nPreviousTotal = total0 - meld0;
        n.m_nTotal = total1;
        n.m_nMeldPoints = meld1;
        n.m_nPreviousTotal = total1 - meld1;
    }

    // Declaration order matters: each member takes the address of, or a reference to, those above
    // it.
    TestHooks hooks;
    RummyState state{&hooks};
    RummyAI ai{state};
    RummyGame game{&state, &ai, &hooks};
};

TEST_F(RummyGameTest, TheComputerPausesOnceAtTheStartOfItsTurn) {
    SetPosition(state, 0, "2H 3S", "2C 7D 9S KH", "4H 8C", {}, 1);
    // The first step only cues the pause; drawing, melding and discarding then take one Advance
    // each.
    game.Advance();
    EXPECT_EQ(hooks.cues, std::vector<int>{20});
    EXPECT_TRUE(hooks.animations.empty());
    game.Advance();
    game.Advance();
    game.Advance();
    ASSERT_EQ(hooks.animations.size(), 3u);
    EXPECT_EQ(hooks.animations[0], "stock 1");
    // The second number is how many cards are laid, here none; the step still runs so that the
    // turn can move on to the discard.
    EXPECT_EQ(hooks.animations[1], "meld 1 0");
    // Only the start is compared, because the card thrown depends on the computer's choice.
    EXPECT_EQ(hooks.animations[2].substr(0, 9), "discard 1");
    EXPECT_EQ(std::count(hooks.cues.begin(), hooks.cues.end(), 20), 1);
    EXPECT_EQ(state.GetCurrentPlayer(), 0);
    // The human's turn waits for the display.
    hooks.animations.clear();
    game.Advance();
    EXPECT_TRUE(hooks.animations.empty());
    EXPECT_EQ(state.Block().m_nActivePlayer, 0);
}

TEST_F(RummyGameTest, AHumanDiscardIsRefusedWhileAMeldIsIncompleteOrTheStarterUnmelded) {
    SetPosition(state, 0, "5C 6C 9H", "2D", "7C 4H", {}, 0);
    // Drawing and melding go straight to the state, so the only animation that could be recorded
    // is that of an accepted discard.
    state.DrawFromStock(0);
    state.MeldCard(0, CardOf("5C"));
    // Two cards are one short of a valid meld, which is what blocks the discard below.
    state.MeldCard(0, CardOf("6C"));
    game.Discard(0, CardOf("9H"), 0, 0);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0], GetString("SID_RUMMY_MESSAGE2"));

    SetPosition(state, 0, "5C 6C 9H", "2D", "7C 4H", {}, 0);
    // The seven lies under the 4H, so both cards come to the hand and the seven becomes the
    // starter that has to be melded.
    state.TakeDiscards(0, CardOf("7C"));
    game.Discard(0, CardOf("9H"), 0, 0);
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[1], GetString("SID_RUMMY_MESSAGE3"));
    EXPECT_TRUE(hooks.animations.empty());
    // The fallback belongs to the computer; a refused human just gets the message and keeps the
    // turn as it stands.
    EXPECT_EQ(game.GetFallbackCount(), 0);
    // Melded, the starter lets the discard go.
    CardCode run[RUMMY_MELD_SIZE];
    SetCards(run, RUMMY_MELD_SIZE, "5C 6C 7C");
    state.AddMeld(run);
    game.Discard(0, CardOf("9H"), 0, 0);
    EXPECT_EQ(hooks.animations, std::vector<std::string>{"discard 0 9H"});
}

TEST_F(RummyGameTest, AComputerThatCannotDiscardTakesItsTurnBackAndDraws) {
    SetPosition(state, 0, "2H 3S", "5C 6C 9H", "7C 4H", {}, 1);
    state.TakeDiscards(1, CardOf("7C"));
    // Marking the melding and the pause as done sends Advance straight to the discard with the
    // starter still unmelded, which is refused.
    state.Player(1).m_bDoneMelding = 1;
    state.Block().m_bThinkPauseDone = 1;
    game.Advance();
    EXPECT_EQ(game.GetFallbackCount(), 1);
    // Both cards are back on the pile, and the same Advance has gone on to draw from the stock.
    EXPECT_EQ(state.CountDiscards(), 2);
    EXPECT_EQ(hooks.animations, std::vector<std::string>{"stock 1"});
    EXPECT_TRUE(state.Player(1).m_bDrewFromStock);
}

TEST_F(RummyGameTest, ALevelHandHasNoRemarkButItsStandings) {
    EndedHand("5C", "5D", 0, 0, 0, 0);
    // Both hands still hold a card, so the pass is set for the hand to count as over.
    state.Player(1).m_bHasPassed = 1;
    game.Advance();
    EXPECT_EQ(hooks.standings, std::vector<bool>{false});
    EXPECT_TRUE(hooks.lines.empty());
    EXPECT_TRUE(hooks.rewards.empty());
    game.Advance();
    // With a pass nobody went out, so each side loses the value of its own cards, here 5, and the
    // result carries over as the next hand's previous total.
    EXPECT_EQ(state.Player(0).m_nTotal, -5);
    EXPECT_EQ(state.Player(1).m_nPreviousTotal, -5);
    EXPECT_EQ(state.Block().m_nHandNumber, 2);
    EXPECT_TRUE(state.Block().m_bDealPending);
}

TEST_F(RummyGameTest, AWonHandIsRemarkedOnAndRewardedByItsMeldPoints) {
    EndedHand("", "KD", 130, 130, 40, 40);
    game.Advance();
    EXPECT_EQ(hooks.rewards, std::vector<int>{166});
    game.Advance();
    EXPECT_EQ(hooks.lines, std::vector<int>{1164});
    game.Advance();
    EXPECT_EQ(hooks.standings, std::vector<bool>{false});
    // The winner's bonus is the king left in the other hand, worth 10; the total becomes 130 + 10
    // = 140 by the step after the standings.
    EXPECT_EQ(state.Block().m_scores.GetBonus(0), 10);
    game.Advance();
    EXPECT_EQ(state.Player(0).m_nTotal, 140);

    hooks.rewards.clear();
    EndedHand("", "KD", 160, 160, 40, 40);
    game.Advance();
    // The higher meld points earn 167 in place of 166, not both.
    EXPECT_EQ(hooks.rewards, std::vector<int>{167});
}

TEST_F(RummyGameTest, TheGamesEndCountsItAndCelebratesOnlyAHumanWinner) {
    EndedHand("", "KD", 520, 120, 300, 40);
    // Read before the game moves on, since the new game passes the deal to the other seat.
    const int dealer = state.GetDealer();
    game.Advance();
    game.Advance();
    EXPECT_EQ(hooks.lines, std::vector<int>{1167});
    game.Advance();
    EXPECT_EQ(hooks.winAnimations, std::vector<int>{0});
    EXPECT_EQ(hooks.rewards, std::vector<int>{165});
    EXPECT_EQ(hooks.Options().m_nGamesPlayed, 1);
    EXPECT_EQ(hooks.Options().m_nGamesWon, 1);
    EXPECT_EQ(hooks.saves, 1);
    game.Advance();
    EXPECT_EQ(hooks.standings, std::vector<bool>{true});
    game.Advance();
    EXPECT_EQ(state.Block().m_nGameNumber, 2);
    EXPECT_EQ(state.Block().m_nHandNumber, 1);
    EXPECT_EQ(state.Player(0).m_nTotal, 0);
    EXPECT_NE(state.GetDealer(), dealer);

    hooks.winAnimations.clear();
    EndedHand("AS", "", 300, 40, 520, 120);
    // Three steps reach the standings here, against four above, as there is no win animation to
    // play.
    for (int i = 0; i < 3; i++) game.Advance();
    EXPECT_TRUE(hooks.winAnimations.empty());
    EXPECT_EQ(hooks.standings.back(), true);
    EXPECT_EQ(hooks.Options().m_nGamesPlayed, 2);
    EXPECT_EQ(hooks.Options().m_nGamesWon, 1);
}

TEST_F(RummyGameTest, TheHumansTurnEarnsItsMeldRewards) {
    SetPosition(state, 0, "AS AH AD 2C 3C 4C 5C 6C 9H", "2D", "7D 4H", {}, 0);
    // The 6C among the computer's discards is also a card of the run laid below.
    SetCards(state.Player(1).m_aDiscarded, RUMMY_FULL_HAND_SIZE, "JS 6C");
    state.DrawFromStock(0);
    CardCode aces[RUMMY_MELD_SIZE];
    SetCards(aces, RUMMY_MELD_SIZE, "AS AH AD");
    state.AddMeld(aces);
    CardCode run[RUMMY_MELD_SIZE];
    SetCards(run, RUMMY_MELD_SIZE, "2C 3C 4C 5C 6C");
    state.AddMeld(run);
    game.Discard(0, CardOf("9H"), 0, 0);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(hooks.rewards, (std::vector<int>{168, 169, 170}));
    // No rewards while saving is blocked.
    hooks.rewards.clear();
    hooks.rewardsOn = false;
    game.CheckRewardTriggers(RUMMY_REWARDS_GAME);
    EXPECT_TRUE(hooks.rewards.empty());
}

TEST_F(RummyGameTest, ARestoredTurnGoesOnFromItsFlags) {
    SetPosition(state, 0, "2H 3S", "7H 8H 9H KD", "4H 8C", {}, 1);
    state.Block().m_bThinkPauseDone = 1;
    state.DrawFromStock(1);
    std::vector<uint8_t> saved(RUMMY_STATE_BLOCK_SIZE);
    ASSERT_TRUE(state.WriteSavedGame(saved.data(), saved.size()));

    // Fresh hooks, computer player and game share nothing with the first set, so whatever the turn
    // needs must come from the saved block.
    TestHooks other;
    RummyState restored(&other);
    RummyAI otherAI(restored);
    RummyGame otherGame(&restored, &otherAI, &other);
    other.state = &restored;
    other.game = &otherGame;
    ASSERT_TRUE(restored.ReadSavedGame(saved.data(), saved.size()));
    otherGame.Advance();
    // Neither a pause nor a second draw comes first: the saved flags lead straight to laying the
    // three hearts.
    EXPECT_EQ(other.animations, std::vector<std::string>{"meld 1 3"});
    EXPECT_TRUE(other.cues.size() >= 1u);
    EXPECT_EQ(restored.CountMelds(), 1);
}

TEST_F(RummyGameTest, ANewGameDealsThirteenEachAndTheTutorialPanelGetsItsTopics) {
    game.InitTutorialPanel();
    EXPECT_EQ(hooks.animations.size(), 0u);
    game.NewGame();
    // The hook standing in for the deal animation also hands out the cards, so the hands are full
    // as soon as NewGame returns.
    EXPECT_EQ(hooks.animations, std::vector<std::string>{"deal"});
    EXPECT_EQ(state.CountHand(0), RUMMY_DEAL_SIZE);
    EXPECT_EQ(state.CountHand(1), RUMMY_DEAL_SIZE);
    EXPECT_TRUE(RummyStateBlock::IsUsable(state.Block()));
    EXPECT_TRUE(state.IsUntouched());
}

}  // namespace rummygame_tests
