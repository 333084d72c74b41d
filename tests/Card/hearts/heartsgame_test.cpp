/*
 * Steps HeartsGame through passing, claims, the end of a hand and the end of a game, without a
 * timer or a screen. Each call to Advance is one step, and the delay the flow asks for before the
 * next is only recorded by FakeRoom. Flow puts the room, state, computer player and game together
 * between hands; a test sets trick number, leader, cards or scores and then counts steps.
 * HeartsGameTest inherits one Flow, and tests that need a second untouched game make another.
 * Statistics live as bytes in the room's block and are decoded again whenever a test asks for
 * them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsgame.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/hearts/heartstesttable.h"
#include "tests/Card/support/fakecardhost.h"

namespace heartsgame_tests {

using namespace hearts_test;

// The room as the flow sees it: records cues, animations and dialogs, and answers from a script.
class FakeRoom : public HeartsRoomHooks, public card_test::FakeCardHost<HEARTS_GAME_DATA_SIZE> {
public:
    // Boxes are answered with No unless a test says otherwise, so a claim is not accepted by
    // accident. The pace of 12 is easy to tell from a cue of 0, and rewards are switched on so
    // that they can be counted.
    FakeRoom() {
        HeartsGameData defaults;
        defaults.Write(m_block, sizeof m_block);
        m_nBoxAnswer = plat::IDNO;
        m_pace = [](int) { return 12; };
        m_bRewards = true;
    }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void StartDealAnimation() override { m_nDeals++; }
    void StartPassAnimation() override { m_nPassAnimations++; }
    void StartPlayCardAnimation(int seat, CardCode card) override { m_plays.push_back({seat, card}); }
    void StartSweepAnimation(int winner) override { m_sweeps.push_back(winner); }
    bool PlayWinAnimation(int) override { return ++m_nWinAnimations, true; }
    void ShowPassPanel() override { m_nPassPanels++; }
    void ShowStandings(bool) override { m_nStandings++; }
    // For a seat number only the speaker is filled in. That is enough to test how the flow treats
    // the seat, without a position that would make the computer player speak.
    bool ChooseLine(const HeartsState& state, int event, LineRequest* request) override {
        if (m_nRemarkSpeaker == -3) return HeartsRoomHooks::ChooseLine(state, event, request);
        if (m_nRemarkSpeaker == -2) return false;
        request->m_nSpeaker = m_nRemarkSpeaker;
        return true;
    }
    const char* GetPlayerName(int seat) override { return seat == 0 ? "Sam" : "Wes"; }

    // Returns a decoded copy, so changing it has no effect until it is written back to the block.
    HeartsGameData Statistics() {
        HeartsGameData d;
        d.Read(m_block, sizeof m_block);
        return d;
    }

    struct Play {
        int seat;
        CardCode card;
    };
    int m_nRemarkSpeaker = -2;  // -2: no remark, -3: the computer player's choice
    std::vector<int> m_cues, m_sweeps;
    std::vector<Play> m_plays;
    int m_nDeals = 0, m_nPassAnimations = 0, m_nWinAnimations = 0, m_nPassPanels = 0, m_nStandings = 0;
};

// A flow over a stand-in room, between hands: everyone has passed and the table is empty.
struct Flow {
    // The game receives pointers to the room, state and computer player, which are declared before
    // it and so already exist. With no pass direction and everyone marked as passed, the first
    // Advance goes to playing and not to the exchange.
    Flow() : game(&state, &ai, &room) {
        room.SetAI(&ai);
        state.Live().m_nGamesStarted = 1;
        state.Live().m_nHandNumber = 1;
        state.Live().m_nPassDirection = HEARTS_PASS_NONE;
        for (auto& p : state.Live().m_aPlayers) p.m_bPassed = 1;
        state.Live().m_bPassStarted = 1;
    }
    // The old hand is cleared first, so a shorter one leaves empty slots behind it and not old
    // cards.
    void SetHand(int seat, const char* cards) {
        CardCode* hand = state.GetHand(seat);
        ClearCards(hand, HEARTS_HAND_SIZE);
        int i = 0;
        for (CardCode c : Cards(cards)) hand[i++] = c;
    }
    // A finished hand: every trick recorded, trick number 14, with South taking `southPoints`
    // hearts of 26 points (the rest to West).
    void FinishHand(bool southShoots) {
        const char* tricks[13] = {"2C 3C 4C 5C",  "6C 7C 8C 9C",  "10C JC QC KC", "AC 2D 3D 4D",
                                  "5D 6D 7D 8D",  "9D 10D JD QD", "KD AD 2S 3S",  "4S 5S 6S 7S",
                                  "8S 9S 10S JS", "QS KS AS 2H",  "3H 4H 5H 6H",  "7H 8H 9H 10H",
                                  "JH QH KH AH"};
        for (int t = 0; t < 13; t++) {
            HeartsTrick& trick = state.Live().m_aTricks[t];
            // The leader plays the highest card in each of these tricks.
            const auto cards = Cards(tricks[t]);
            const int winner = southShoots || t < 9 ? 0 : 1;
            trick.m_nLeader = winner;
            // The leader gets the last card listed and the others the rest backwards. With West
            // leading "QS KS AS 2H", West has 2H, North AS, East KS and South QS, and the lone
            // heart wins.
            for (int s = 0; s < 4; s++) trick.m_aCards[(winner + s) % 4] = cards[3 - s];
        }
        // A hand has thirteen tricks, so 14 tells the flow that it is over and ready to be scored.
        state.Live().m_nTrickNumber = 14;
    }

    FakeRoom room;
    HeartsState state{&room};
    HeartsAI ai;
    HeartsGame game;
};

class HeartsGameTest : public testing::Test, public Flow {};

// A computer's turn takes two steps, one to ask for the pace and one to act. The human gets the
// panel in a single step with no delay before it.
TEST_F(HeartsGameTest, AComputerWaitsOnePaceBeforeEachPassAndPlayAndTheHumanNever) {
    state.Live().m_nPassDirection = HEARTS_PASS_LEFT;
    state.Live().m_bPassStarted = 0;
    state.Live().m_nTrickNumber = 1;
    state.Live().m_nLeader = 1;
    for (int s = 0; s < 4; s++) state.Live().m_aPlayers[s].m_bPassed = 0;
    SetHand(0, "2C 3C 4C 5D 6D 7D 2S 3S 4S 5S 10H JH QH");
    SetHand(1, "5C 6C 7C 8D 9D 10D 6S 7S 8S 9S 2H 3H 4H");
    SetHand(2, "8C 9C 10C JD QD KD 10S JS QS KS 5H 6H 7H");
    SetHand(3, "JC QC KC AC 2D 3D 4D AD AS 8H 9H KH AH");

    ASSERT_TRUE(game.Advance());
    EXPECT_EQ(room.m_cues, std::vector<int>{12});
    EXPECT_EQ(state.Live().m_aPlayers[1].m_bPassed, 0);
    ASSERT_TRUE(game.Advance());
    EXPECT_EQ(room.m_cues.back(), 0);
    EXPECT_EQ(state.Live().m_aPlayers[1].m_bPassed, 1);
    // Three of thirteen cards have left the hand, so ten remain until the passed cards are handed
    // out.
    EXPECT_EQ(CountPackedCards(state.GetHand(1), HEARTS_HAND_SIZE), 10);
    // West, North and East pass after one pace each; South gets the pass panel at once.
    for (int i = 0; i < 4; i++) game.Advance();
    room.m_cues.clear();
    game.Advance();
    EXPECT_EQ(room.m_nPassPanels, 1);
    EXPECT_TRUE(room.m_cues.empty());
}

// Nine tricks are gone and four cards remain. South's AC, KC and QC beat every club still out and
// AS every spade, so the rest is certain. After a No the second step must neither ask again nor
// move the trick on.
TEST_F(HeartsGameTest, AClaimIsOfferedOnceAHand) {
    state.Live().m_nTrickNumber = 10;
    state.Live().m_nLeader = 0;
    SetHand(0, "AC KC QC AS");
    SetHand(1, "2C 3C 4C 2S");
    SetHand(2, "5C 6C 7C 3S");
    SetHand(3, "8C 9C 10C 4S");
    room.m_nBoxAnswer = plat::IDNO;
    game.Advance();
    game.Advance();
    EXPECT_EQ(static_cast<int>(room.m_boxes.size()), 1);
    EXPECT_EQ(state.GetTrickNumber(), 10);

    // A computer leader with every winner claims after telling the player.
    state.Live().m_bClaimOffered = 0;
    room.m_human[0] = false;
    room.m_cues.clear();
    game.Advance();
    EXPECT_EQ(static_cast<int>(room.m_boxes.size()), 2);
    // A claim goes straight to 14, past the last trick, so the hand is scored without playing the
    // remaining cards.
    EXPECT_EQ(state.GetTrickNumber(), 14);
    EXPECT_EQ(room.m_cues, std::vector<int>{300});
}

TEST_F(HeartsGameTest, TheClaimNoticeSurvivesADamagedTableLine) {
    // Answers the claim key with the format under test and other keys with an empty text, so the
    // box shows nothing but that line and the name.
    struct TableShell : kivShell {
        const char* format = "";
        const char* GetString(const char* key) override {
            return std::string(key) == "SID_CARD_AICLAIMTRICKS_FORMAT" ? format : "";
        }
    } shell;
    // A format is filled in only if it has a single %s and no other conversion. Otherwise it is
    // shown as written with the name after it: passed to printf, %d would misread the string
    // pointer and %n would write to memory.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {{"%s takes the rest.", "Wes takes the rest."},
                 {"%d takes the rest.", "%d takes the rest. Wes"},
                 {"%s%n takes %s", "%s%n takes %s Wes"}};
    for (const auto& c : cases) {
        // A new Flow for each format, since the claim ends the hand and uses up its one offer.
        Flow flow;
        shell.format = c.format;
        flow.room.m_human[0] = false;
        flow.state.Live().m_nTrickNumber = 10;
        flow.state.Live().m_nLeader = 1;
        flow.SetHand(1, "AC KC QC AS");
        flow.SetHand(0, "2C 3C 4C 2S");
        flow.SetHand(2, "5C 6C 7C 3S");
        flow.SetHand(3, "8C 9C 10C 4S");
        flow.game.Advance();
        EXPECT_EQ(flow.room.m_boxes.back(), c.expected) << c.format;
        EXPECT_EQ(flow.state.GetTrickNumber(), 14) << c.format;
    }
}

// West takes 26 points in the hand, so the moon puts 26 on each of the others: South 26, North
// 116, East 26, while West stays at 95. The human shares the lowest score, which counts as a win.
TEST_F(HeartsGameTest, StatisticsAreRecordedOncePerGameAndNotDuringReplay) {
    state.Live().m_aPlayers[1].m_nScore = 95;
    state.Live().m_aPlayers[2].m_nScore = 90;
    FinishHand(false);  // West shoots the moon: North passes 100, South and East win with 26
    // Six steps go past the scoring, standings and win animation into the next game. Counts of 1
    // after all of them show that no later step records the result again.
    for (int i = 0; i < 6; i++) game.Advance();
    HeartsGameData d = room.Statistics();
    EXPECT_EQ(d.m_nGamesPlayed, 1);
    EXPECT_EQ(d.m_nGamesWon, 1);
    EXPECT_EQ(d.m_nLowestWinningScore, 26);
    EXPECT_EQ(room.m_nWinAnimations, 1);
    EXPECT_EQ(room.m_nStandings, 1);
    EXPECT_EQ(state.GetHandNumber(), 1);  // a new game has begun
    EXPECT_EQ(state.GetGamesStarted(), 2);

    // The same end replayed: nothing is recorded, no reward, no win animation.
    Flow replay;
    // Blocked saving is how the room marks a replay, and the flow has to leave the block and the
    // rewards alone while it is set.
    replay.room.m_bSaveBlocked = true;
    replay.state.Live().m_aPlayers[2].m_nScore = 90;
    replay.FinishHand(false);
    for (int i = 0; i < 4; i++) replay.game.Advance();
    EXPECT_EQ(replay.room.Statistics().m_nGamesPlayed, 0);
    EXPECT_TRUE(replay.room.m_rewards.empty());
    EXPECT_EQ(replay.room.m_nWinAnimations, 0);
}

// The first hand gives the others 26 each, far below 100, so the moon is counted and no game is.
// In the second, North's 90 becomes 116, and the game is counted in place of the moon.
TEST_F(HeartsGameTest, AMoonIsCountedUnlessItEndsTheGame) {
    FinishHand(true);
    for (int i = 0; i < 4; i++) game.Advance();
    EXPECT_EQ(room.Statistics().m_nMoonsShot, 1);
    EXPECT_EQ(room.Statistics().m_nGamesPlayed, 0);

    Flow last;
    last.state.Live().m_aPlayers[2].m_nScore = 90;
    last.FinishHand(true);  // the others reach 26 and 116: the game ends
    for (int i = 0; i < 5; i++) last.game.Advance();
    EXPECT_EQ(last.room.Statistics().m_nMoonsShot, 0);
    EXPECT_EQ(last.room.Statistics().m_nGamesPlayed, 1);
}

// The chosen speaker is a human seat, so no line is spoken and no end of speech would ever wake
// the flow. It has to cue itself at 0 ticks instead.
TEST_F(HeartsGameTest, ARemarkWithoutAComputerSpeakerDoesNotStallTheFlow) {
    for (bool& h : room.m_human) h = true;
    room.m_nRemarkSpeaker = 2;  // a human seat
    FinishHand(false);
    // Cleared so that the comparison sees the cue of this one step and nothing earlier.
    room.m_cues.clear();
    game.Advance();
    EXPECT_EQ(static_cast<int>(room.m_lines.size()), 0);
    EXPECT_EQ(room.m_cues, std::vector<int>{0});
}

// The first step is the pace and the second finds nothing to play. It returns false but still cues
// the next step and sets the trick number to 0, the sign that a deal is due. Without that cue the
// game would stop after the message.
TEST_F(HeartsGameTest, ASeatWithNoLegalCardEndsTheHandWithAMessageAndANewDeal) {
    state.Live().m_nTrickNumber = 5;
    state.Live().m_nLeader = 1;  // West has no card left to lead
    state.Live().m_aPlayers[2].m_nScore = 40;
    game.Advance();  // the pace
    room.m_cues.clear();
    EXPECT_FALSE(game.Advance());
    EXPECT_TRUE(room.m_plays.empty());
    EXPECT_EQ(static_cast<int>(room.m_boxes.size()), 1);
    // The flow goes on: the next step deals a fresh hand, and the scores stand.
    EXPECT_EQ(room.m_cues, std::vector<int>{0});
    EXPECT_EQ(state.GetTrickNumber(), 0);
    EXPECT_EQ(state.GetScore(2), 40);
    const int deals = room.m_nDeals;
    EXPECT_TRUE(game.Advance());
    EXPECT_EQ(room.m_nDeals, deals + 1);
}

// Both earlier tricks are all clubs, so hearts are unbroken and leading one is legal only because
// the hand has nothing else. Asking about legality happens more often than playing, so it must not
// pay the reward itself.
TEST_F(HeartsGameTest, LeadingAHeartFromOnlyHeartsEarnsTheRewardOnlyWhenPlayed) {
    state.Live().m_nTrickNumber = 3;
    state.Live().m_nLeader = 0;
    state.Live().m_aTricks[0] = {
        1, {MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(4, CLUBS), MakeCard(5, CLUBS)}};
    state.Live().m_aTricks[1] = {
        1, {MakeCard(6, CLUBS), MakeCard(7, CLUBS), MakeCard(8, CLUBS), MakeCard(9, CLUBS)}};
    SetHand(0, "2H 5H 9H");
    int reason = 0;
    EXPECT_TRUE(state.IsLegalPlay(0, CardOf("5H"), &reason));
    EXPECT_TRUE(room.m_rewards.empty());
    EXPECT_TRUE(game.PlayCard(0, CardOf("5H")));
    ASSERT_EQ(room.m_rewards.size(), 1u);
    EXPECT_EQ(room.m_rewards[0], std::make_pair(0, 109));
}

// Each refusal has its own cause: South could lead 4D instead of a heart, West is not on turn, and
// AS is not held. The players are compared byte by byte, so a partly made move would show.
TEST_F(HeartsGameTest, AnIllegalCardIsRefusedAndChangesNothing) {
    state.Live().m_nTrickNumber = 3;
    state.Live().m_nLeader = 0;
    state.Live().m_aTricks[0] = {
        1, {MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(4, CLUBS), MakeCard(5, CLUBS)}};
    state.Live().m_aTricks[1] = {
        1, {MakeCard(6, CLUBS), MakeCard(7, CLUBS), MakeCard(8, CLUBS), MakeCard(9, CLUBS)}};
    SetHand(0, "4D 2H 9H");
    SetHand(1, "5D 3H");
    const HeartsStateBlock before = state.Live();
    EXPECT_FALSE(game.PlayCard(0, CardOf("2H"))) << "hearts are not broken";
    EXPECT_FALSE(game.PlayCard(1, CardOf("5D"))) << "not West's turn";
    EXPECT_FALSE(game.PlayCard(0, CardOf("AS"))) << "not in the hand";
    EXPECT_EQ(0, std::memcmp(&before.m_aPlayers, &state.Live().m_aPlayers, sizeof before.m_aPlayers));
    EXPECT_TRUE(room.m_rewards.empty());

    EXPECT_TRUE(game.PlayCard(0, CardOf("4D")));
    // This goes to the state directly, without the flow, which shows that the state enforces
    // following suit by itself.
    EXPECT_FALSE(state.PlayCard(1, CardOf("3H"))) << "West must follow diamonds";
    EXPECT_EQ(state.GetPlayerCardPlayed(1), EMPTY_CARD);
    EXPECT_TRUE(state.PlayCard(1, CardOf("5D")));
}

// Adding one to INT32_MAX overflows a signed integer, which is undefined in C++, so the counters
// have to stop at the limit.
TEST_F(HeartsGameTest, CountersAtTheirLargestStayThere) {
    state.Live().m_nTrickNumber = 2;
    state.Live().m_nLeader = 0;
    for (int s = 0; s < 4; s++) state.Live().m_aPlayers[s].m_nCardPlayed = Cards("QS 2S 3S 4S")[s];
    state.Live().m_aPlayers[0].m_nQueensTaken = INT32_MAX;
    // With the remark marked as done, the next step is the sweep; otherwise it would go to
    // choosing a remark. South's queen is the highest spade, so she counts for South.
    state.Live().m_bTrickRemarkDone = 1;
    game.Advance();  // the sweep counts the queen
    EXPECT_EQ(state.GetQueensTaken(0), INT32_MAX);

    HeartsGameData d;
    d.m_nGamesPlayed = INT32_MAX;
    d.m_nGamesWon = INT32_MAX;
    // Written to the block directly, because UpdateStatistics starts from the stored counts and
    // puts the result back there.
    d.Write(room.m_block, sizeof room.m_block);
    state.Live().m_aPlayers[0].m_nScore = 100;
    game.UpdateStatistics(0);
    EXPECT_EQ(room.Statistics().m_nGamesPlayed, INT32_MAX);
}

}  // namespace heartsgame_tests
