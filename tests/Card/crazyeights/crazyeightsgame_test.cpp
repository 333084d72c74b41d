/*
 * Steps CrazyGame through Advance, PlayCard and ChooseSuit against a recording room and checks
 * what each step did. Flow ties a FakeRoom, a CrazyState, a CrazyAI and the game to a hand already
 * under way; a test edits the live state block, steps the flow, then reads the room's lists and
 * the state's counters. The number of Advance calls matters, since a computer's pause and its move
 * are separate steps. Setting a hand or the discards refills the draw pile, so a test that needs
 * it empty must empty it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/crazyeights/crazyeightsgame.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/crazyeights/crazytesttable.h"
#include "tests/Card/support/fakecardhost.h"

namespace crazyeightsgame_tests {

using namespace crazy_test;

// The room as the flow sees it: records cues, animations, dialogs and profile writes.
class FakeRoom : public CrazyRoomHooks, public card_test::FakeCardHost<CRAZY_GAME_DATA_SIZE> {
public:
    // Each seat starts with a written default block, so Block can decode it. Kind 2 gets a pace of
    // 30 and the others 3, so a recorded cue shows which pace was asked for: 30 is the full pace
    // of kind 2, 15 is half of it.
    FakeRoom() {
        for (auto& block : m_blocks) CrazyGameData().Write(block, sizeof block);
        m_pace = [](int kind) { return kind == 2 ? 30 : 3; };
    }
    // The table's options and seat 0's own statistics share block 0.
    uint8_t* GetGameData() override { return m_blocks[0]; }
    bool IsPlayerEmpty(int seat) override { return seat < 0 || seat >= m_nSeats; }
    // IsPlayerEmpty comes first because it also rejects seats out of range, which keeps m_human
    // from being indexed with them.
    bool IsPlayerHuman(int seat) override { return !IsPlayerEmpty(seat) && m_human[seat]; }
    bool IsPlayerAI(int seat) override { return !IsPlayerEmpty(seat) && !m_human[seat]; }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    // Returns at once; tests count the waits and spend no time in them.
    void WaitForCue() override { m_nWaits++; }
    void StartDealAnimation() override { m_nDeals++; }
    void StartPlayCardAnimation(int seat, CardCode card) override { m_plays.push_back({seat, card}); }
    void StartChooseSuitAnimation(int suit) override { m_suits.push_back(suit); }
    void RefreshDisplay(bool hideHumanHands) override { m_refreshes.push_back(hideHumanHands); }
    void ShowStandings(bool) override { m_nResults++; }
    bool PlayWinAnimation(int winner) override {
        m_wins.push_back(winner);
        return true;
    }
    uint8_t* GetSeatGameData(int seat) override { return m_blocks[seat]; }
    void SaveSeatPlayer(int seat) override { m_saves[seat]++; }
    // Copies the refresh list before the box is recorded, so a test can tell what was drawn before
    // the box opened from what was drawn after it.
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override {
        m_refreshesBeforeBox = m_refreshes;
        return FakeCardHost::ShowMessageBox(text, caption, style);
    }

    // Returns a decoded copy. Changing it leaves the seat's block alone until it is written back
    // with Write.
    CrazyGameData Block(int seat) {
        CrazyGameData d;
        d.Read(m_blocks[seat], sizeof m_blocks[seat]);
        return d;
    }

    struct Play {
        int seat;
        CardCode card;
    };
    uint8_t m_blocks[4][CRAZY_GAME_DATA_SIZE] = {};
    int m_nSeats = 4;
    std::vector<int> m_cues, m_suits, m_wins;
    std::vector<bool> m_refreshes, m_refreshesBeforeBox;
    std::vector<Play> m_plays;
    int m_nWaits = 0, m_nDeals = 0, m_nResults = 0;
    int m_saves[4] = {};
};

// A flow over a stand-in room with a hand under way: seat 0 (human) to play on 5H.
struct Flow {
    // The game keeps working on this object's own state, AI and room, so the fields set here
    // through Live are the ones Advance sees. Init has to run before them, as it prepares the
    // state they are set in.
    Flow() : game(&state, &ai, &room) {
        state.Init();
        CrazyStateBlock& b = state.Live();
        // The blocked-hand test counts on from these two values: the hand number goes from 1 to 2
        // while the games started stay at 1.
        b.m_nGamesStarted = 1;
        b.m_nHandNumber = 1;
        b.m_nDealer = 3;
        b.m_nCurrentSeat = 0;
        SetDiscards("5H");
        SetHand(0, "3C 9H");
        SetHand(1, "4C 6D");
        SetHand(2, "7C 10D");
        SetHand(3, "9C JD");
    }
    // Clears the whole hand first so that a shorter hand leaves no old card behind it. The refill
    // then returns the replaced cards to the draw pile and takes the new ones out.
    void SetHand(int seat, const char* cards) {
        CardCode* hand = state.GetHand(seat);
        ClearCards(hand, CRAZY_PILE_SIZE);
        int i = 0;
        for (CardCode c : Cards(cards)) hand[i++] = c;
        FillDrawPile();
    }
    // The last card named ends on top: "5H 8H" puts 5H at index 0 and 8H at index 1, with
    // m_nDiscardTop at 1.
    void SetDiscards(const char* cards) {
        CrazyStateBlock& b = state.Live();
        b.m_nDiscardTop = -1;
        for (CardCode c : Cards(cards)) b.m_aDiscardPile[++b.m_nDiscardTop] = c;
        FillDrawPile();
    }
    // Rebuilds the draw pile from the cards that are in no hand and not in the discards, so each
    // card stays in one place. The starting layout uses 8 hand cards and 1 discard, which leaves
    // 43 cards and m_nDrawTop at 42. The order is fixed, suit by suit, with no shuffle.
    void FillDrawPile() {
        CrazyStateBlock& b = state.Live();
        b.m_nDrawTop = -1;
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = 1; rank <= KING; rank++) {
                const CardCode c = MakeCard(rank, suit);
                bool used = state.IsInDiscardPile(c);
                // The loop must stop at the first match; otherwise the next seat's search would
                // overwrite the true with false and the card would be in the pack twice.
                for (int s = 0; s < 4 && !used; s++)
                    used = FindCard(state.GetHand(s), CRAZY_PILE_SIZE, c) >= 0;
                if (!used) b.m_aDrawPile[++b.m_nDrawTop] = c;
            }
    }
    // Only the top index is lowered. A later SetHand or SetDiscards fills the pile again.
    void EmptyDrawPile() { state.Live().m_nDrawTop = -1; }
    // Leaving out the target sets it to 0 and does not keep the old one.
    void SetOptions(bool autoDraw, int target = 0) {
        state.SetAutoDraw(autoDraw);
        state.SetScoreTarget(target);
    }

    // The order of these members counts: the state takes the room's address and the game takes the
    // addresses of all three, so they are built before it and destroyed after it.
    FakeRoom room;
    CrazyState state{&room};
    CrazyAI ai;
    CrazyGame game;
};

class CrazyGameTest : public testing::Test, public Flow {};

// The room only records a play and never completes it, so seat 1 stays current from one part to
// the next and the turn first moves on with the pass at the end. Its hand, 4C 6D, matches 5H in
// neither suit nor rank.
TEST_F(CrazyGameTest, AComputerPausesBeforeItsMoveButNotBeforeAPassOrAPenaltyDraw) {
    state.SetCurrentPlayer(1);
    game.Advance();
    EXPECT_EQ(room.m_cues, std::vector<int>{15});  // half the pace
    EXPECT_TRUE(room.m_plays.empty());
    EXPECT_EQ(state.Live().m_nActiveSeat, 1);
    game.Advance();
    ASSERT_EQ(room.m_plays.size(), 1u);
    EXPECT_EQ(room.m_plays[0].seat, 1);
    // The flag separates the pausing call from the moving call; it is cleared with the move so
    // that the next decision starts with a pause again.
    EXPECT_FALSE(state.Live().m_bThinkingPauseTaken);

    // A penalty card is drawn at once.
    room.m_plays.clear();
    room.m_cues.clear();
    // Three cards are owed, yet one Advance starts one draw. EMPTY_CARD in a play stands for
    // drawing a card.
    state.Live().m_nPenalty = 3;
    game.Advance();
    ASSERT_EQ(room.m_plays.size(), 1u);
    EXPECT_EQ(room.m_plays[0].card, EMPTY_CARD);
    EXPECT_TRUE(room.m_cues.empty());

    // Nothing to play or draw: the seat passes at once and the flow pauses one pace.
    state.Live().m_nPenalty = 0;
    room.m_plays.clear();
    EmptyDrawPile();
    game.Advance();
    EXPECT_TRUE(room.m_plays.empty());
    EXPECT_EQ(room.m_cues, std::vector<int>{30});
    EXPECT_EQ(state.Live().m_nPasses, 1);
    EXPECT_EQ(state.GetCurrentPlayer(), 2);
}

TEST_F(CrazyGameTest, AComputerOwingASuitNamesOne) {
    state.SetCurrentPlayer(2);
    SetDiscards("5H 8H");
    // An eight on top with ANY_SUIT means its suit is still to be named. The first Advance takes
    // the pause and the second names the suit. Which suit the AI picks is left open; the room and
    // the state only have to agree.
    state.Live().m_nChosenSuit = ANY_SUIT;
    game.Advance();
    game.Advance();
    ASSERT_EQ(room.m_suits.size(), 1u);
    EXPECT_EQ(state.GetChosenSuit(), room.m_suits[0]);
    EXPECT_EQ(state.GetCurrentPlayer(), 3);
    EXPECT_EQ(state.Live().m_nLastEvent, CRAZY_EVENT_SUITNAMED);
}

TEST_F(CrazyGameTest, HumansWaitUnlessTheDrawIsAutomatic) {
    SetHand(0, "3C 4S");  // nothing legal on 5H
    game.Advance();
    EXPECT_TRUE(room.m_plays.empty());
    EXPECT_TRUE(room.m_cues.empty());
    SetOptions(true);
    game.Advance();
    ASSERT_EQ(room.m_plays.size(), 1u);
    EXPECT_EQ(room.m_plays[0].card, EMPTY_CARD);
    // A legal card in hand: the human chooses, even with automatic draw.
    room.m_plays.clear();
    SetHand(0, "3C 9H");
    game.Advance();
    EXPECT_TRUE(room.m_plays.empty());
    // Penalty cards wait for a click without automatic draw.
    SetOptions(false);
    state.Live().m_nPenalty = 2;
    game.Advance();
    EXPECT_TRUE(room.m_plays.empty());
    // A human who must pass passes, whatever the draw option.
    state.Live().m_nPenalty = 0;
    SetHand(0, "3C 4S");
    // Has to follow SetHand, which has just refilled the draw pile.
    EmptyDrawPile();
    game.Advance();
    EXPECT_EQ(state.Live().m_nPasses, 1);
}

TEST_F(CrazyGameTest, HotSeatPromptOnlyWithSeveralHumans) {
    struct NamesShell : kivShell {
        const char* GetString(const char* key) override {
            return std::string(key) == "SID_CRAZY_LOOKAWAY_FORMAT" ? "Over to %s." : "";
        }
    } shell;
    // One human: never.
    state.SetCurrentPlayer(3);
    state.AdvanceTurn();
    EXPECT_FALSE(state.Live().m_bHotSeatPromptNeeded);
    game.Advance();
    EXPECT_TRUE(room.m_boxes.empty());

    room.m_human[2] = true;
    state.SetCurrentPlayer(1);
    state.AdvanceTurn();  // to seat 2, a second human
    ASSERT_TRUE(state.Live().m_bHotSeatPromptNeeded);
    room.m_refreshes.clear();
    game.Advance();
    ASSERT_EQ(room.m_boxes.size(), 1u);
    EXPECT_EQ(room.m_boxes[0], "Over to Nia.");
    // Every hand hidden behind the box; after it only the current player's own shows.
    EXPECT_EQ(room.m_refreshesBeforeBox, std::vector<bool>{true});
    EXPECT_EQ(room.m_refreshes, (std::vector<bool>{true, false}));
    game.Advance();  // shown once a turn
    EXPECT_EQ(room.m_boxes.size(), 1u);
}

// A spoken remark takes up the whole step: the event is cleared and Advance returns before any
// refresh, and the speaker is the event's seat, not the current one. A silent event costs no step,
// which the single refresh at the end shows.
TEST_F(CrazyGameTest, APendingEventIsSpokenBeforeAnythingElse) {
    state.Live().m_nLastEvent = CRAZY_EVENT_PASS;
    state.Live().m_nEventSeat = 2;
    game.Advance();
    ASSERT_EQ(room.m_lines.size(), 1u);
    EXPECT_EQ(room.m_lines[0].m_nSpeaker, 2);
    EXPECT_EQ(room.m_lines[0].m_nSituation, 1084);
    EXPECT_EQ(room.m_nWaits, 1);
    EXPECT_EQ(state.Live().m_nLastEvent, CRAZY_EVENT_NONE);
    EXPECT_TRUE(room.m_refreshes.empty());
    // An event without a remark is dropped and the step goes on.
    state.Live().m_nLastEvent = CRAZY_EVENT_PLAYABLEAFTERDRAWS;
    state.Live().m_nEventSeat = 0;
    game.Advance();
    EXPECT_EQ(room.m_lines.size(), 1u);
    EXPECT_EQ(state.Live().m_nLastEvent, CRAZY_EVENT_NONE);
    EXPECT_EQ(room.m_refreshes.size(), 1u);
}

TEST_F(CrazyGameTest, PlayCardKeepsTheCountersAndOnlyTheCurrentSeatMoves) {
    CrazySeatRecord& me = state.Live().m_aSeats[0];
    me.m_nPlayedInARow = 3;
    state.Live().m_nTwosInARow = 2;
    // A draw breaks both runs, 3 plays in a row and 2 twos in a row, back to 0.
    game.PlayCard(0, EMPTY_CARD);
    EXPECT_EQ(me.m_nPlayedInARow, 0);
    EXPECT_EQ(state.Live().m_nTwosInARow, 0);
    EXPECT_TRUE(me.m_bHasDrawn);
    EXPECT_EQ(me.m_nLargestHand, 5);  // 2 cards + 1 is not larger
    game.PlayCard(0, CardOf("9H"));
    EXPECT_EQ(me.m_nPlayedInARow, 1);
    // Drawn four and now holding a legal card: event 3.
    state.Live().m_nDrawnThisTurn = 4;
    // The same 9H can be played again because the recorded animation never takes it out of the
    // hand.
    game.PlayCard(0, CardOf("9H"));
    EXPECT_EQ(state.Live().m_nLastEvent, CRAZY_EVENT_PLAYABLEAFTERDRAWS);
    EXPECT_EQ(state.Live().m_nDrawnThisTurn, 0);
    EXPECT_EQ(room.m_plays.size(), 3u);
    // Calls for a seat that is not current are ignored, so the play count stays at 3 and no suit
    // is recorded.
    game.PlayCard(2, CardOf("7C"));  // not seat 2's turn
    game.ChooseSuit(1, HEARTS);
    EXPECT_EQ(room.m_plays.size(), 3u);
    EXPECT_TRUE(room.m_suits.empty());
}

// A game won by a human with two humans at the table: the statistics of both humans once,
// the celebration, then the results, then a new game.
TEST_F(CrazyGameTest, AFinishedGameIsRecordedOncePerHumanSeat) {
    room.m_human[2] = true;
    SetOptions(false, 100);
    SetHand(2, "");
    state.Live().m_aSeats[2].m_nScore = 120;
    // With two humans a prompt is possible; clearing the flag keeps a box out of the first step.
    state.Live().m_bHotSeatPromptNeeded = 0;
    ASSERT_TRUE(state.IsHandOver());
    // Each Advance here is one stage: statistics and celebration, results, new game, deal. The
    // repeated looks at games played make sure that no later stage counts the game again.
    game.Advance();
    EXPECT_EQ(room.m_wins, std::vector<int>{2});
    EXPECT_EQ(room.m_nWaits, 1);
    EXPECT_EQ(room.Block(0).m_nGamesPlayed, 1);
    EXPECT_EQ(room.Block(0).m_nGamesWon, 0);
    EXPECT_EQ(room.Block(2).m_nGamesPlayed, 1);
    EXPECT_EQ(room.Block(2).m_nGamesWon, 1);
    EXPECT_EQ(room.Block(1).m_nGamesPlayed, 0);
    EXPECT_EQ(room.m_saves[0] + room.m_saves[1] + room.m_saves[2] + room.m_saves[3], 2);
    game.Advance();
    EXPECT_EQ(room.m_nResults, 1);
    EXPECT_EQ(room.Block(2).m_nGamesPlayed, 1);
    game.Advance();
    EXPECT_EQ(room.Block(2).m_nGamesPlayed, 1);
    EXPECT_EQ(room.m_cues, std::vector<int>{0});
    EXPECT_EQ(state.Live().m_nGamesStarted, 2);
    EXPECT_TRUE(state.NeedsDeal());
    EXPECT_EQ(state.GetScore(2), 0);
    game.Advance();
    EXPECT_EQ(room.m_nDeals, 1);
}

TEST_F(CrazyGameTest, AComputerWinnerGetsNoCelebrationAndABlockedHandJustDealsAgain) {
    // With a target of 0 one finished hand decides the game, so 12 points are enough. As there is
    // no celebration, statistics and results come in the same Advance.
    SetOptions(false, 0);
    SetHand(3, "");
    state.Live().m_aSeats[3].m_nScore = 12;
    game.Advance();
    EXPECT_TRUE(room.m_wins.empty());
    EXPECT_EQ(room.m_nResults, 1);
    EXPECT_EQ(room.Block(0).m_nGamesPlayed, 1);
    EXPECT_EQ(room.Block(0).m_nGamesWon, 0);

    Flow blocked;
    // Four passes at a table of four block the hand although nobody is out of cards. The results
    // are shown, then the same game goes on with hand 2 and no statistics are written.
    blocked.state.Live().m_nPasses = 4;
    blocked.game.Advance();
    EXPECT_EQ(blocked.room.m_nResults, 1);
    blocked.game.Advance();
    EXPECT_EQ(blocked.room.Block(0).m_nGamesPlayed, 0);
    EXPECT_EQ(blocked.state.Live().m_nHandNumber, 2);
    EXPECT_EQ(blocked.state.Live().m_nGamesStarted, 1);
    EXPECT_TRUE(blocked.state.NeedsDeal());
}

TEST_F(CrazyGameTest, RewardTriggersForHumanSeats) {
    room.m_bRewards = true;
    state.SetGameType(CRAZY_GAMETYPE_VERYCRAZY);
    state.Live().m_aSeats[0].m_nPlayedInARow = 5;
    state.Live().m_nTwosInARow = 2;
    SetHand(0, "2H 9H");
    // Makes the sixth play in a row and the third two in a row. The run of plays then starts again
    // from 0.
    game.PlayCard(0, CardOf("2H"));
    EXPECT_EQ(room.m_rewards, (std::vector<std::pair<int, int>>{{0, 39}, {0, 41}}));
    EXPECT_EQ(state.Live().m_aSeats[0].m_nPlayedInARow, 0);
    room.m_rewards.clear();
    game.CheckRewardTriggers(CRAZY_REWARDS_PLAY, 1);  // a computer seat: nothing
    state.Live().m_aSeats[0].m_nLargestHand = 10;
    SetHand(0, "");
    state.SetScoreTarget(100);
    state.Live().m_aSeats[0].m_nScore = 110;
    game.CheckRewardTriggers(CRAZY_REWARDS_HAND, 0);
    game.CheckRewardTriggers(CRAZY_REWARDS_GAME, 0);
    // The list is compared whole and in order, so a reward for computer seat 1 would fail here
    // too.
    EXPECT_EQ(room.m_rewards, (std::vector<std::pair<int, int>>{{0, 38}, {0, 40}, {0, 36}, {0, 37}}));
}

// The state must look the options up in the block at each query; a copy kept from SetOptions would
// still answer false and 100 after the write.
TEST_F(CrazyGameTest, TheRulesReadAnOptionChangedInTheProfileBlockAtOnce) {
    SetOptions(false, 100);
    ASSERT_FALSE(state.IsAutoDraw());
    ASSERT_EQ(state.GetScoreTarget(), 100);
    // As the settings page writes it: straight into the block, past the state.
    CrazyGameData data = room.Block(0);
    data.m_bAutoDraw = 1;
    data.m_nScoreTarget = 200;
    ASSERT_TRUE(data.Write(room.m_blocks[0], CRAZY_GAME_DATA_SIZE));
    EXPECT_TRUE(state.IsAutoDraw());
    EXPECT_EQ(state.GetScoreTarget(), 200);
    // The other direction: a change made through the state has to land in the block.
    state.SetAutoDraw(false);
    EXPECT_FALSE(state.IsAutoDraw());
    EXPECT_FALSE(room.Block(0).m_bAutoDraw);
}

}  // namespace crazyeightsgame_tests
