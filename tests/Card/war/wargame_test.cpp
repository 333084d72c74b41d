// The War turn flow on a stand-in room: the computer seat's pause and play, the game-over
// stages, the statistics of each human seat, the reward triggers, the remarks and the reward
// values of the descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "Card/cardselfplay.h"
#include "Card/war/warroominterface.h"
#include "tests/Card/war/wartesthost.h"

namespace wargame_tests {

using namespace war_test;

class WarGameTest : public ::testing::Test {
protected:
    // The seed fixes the random choices, so each test starts from the same shuffled deal. The
    // state is dealt here and not in its constructor, because the host's settings have to be in
    // place first.
    void SetUp() override {
        SeedSelfPlayRandom(31);
        // A pause of 40 lies well above the longest wait the game cues, so a cue of 15 shows the
        // cap at work and not the pace passed straight through. The other pace kinds get 0.
        host.m_pace = [](int kind) { return kind == WAR_PACE_PAUSE ? 40 : 0; };
        state.Init();
    }
    // Ends the game for `result` with the cards dealt.
    void EndGame(int result) {
        // Writing the result straight into the live record ends the game without playing a card.
        // Nothing resets it, so each further call counts as another finished game.
        state.Live().m_nResult = result;
        game.UpdateStatistics();
    }

    // The order of these members matters: each one takes the addresses of those declared before
    // it, and they are destroyed in reverse, so no pointer outlives its target.
    WarTestHost host;
    WarState state{&host};
    WarAI ai{&state};
    WarGame game{&state, &ai, &host};
};

TEST_F(WarGameTest, TheComputerWaitsThenPlaysAndTheHumanIsWaitedFor) {
    // The computer's turn takes two steps. The first only cues the wait and sets
    // m_bComputerWaited; the second finds the flag set, plays north's card and clears it for the
    // next turn.
    game.Advance();
    ASSERT_EQ(host.m_cues.size(), 1u);
    EXPECT_EQ(host.m_cues[0], 15) << "the wait is at most 15 ticks";
    EXPECT_TRUE(host.m_plays.empty());
    EXPECT_TRUE(state.Live().m_bComputerWaited);
    game.Advance();
    ASSERT_EQ(host.m_plays.size(), 1u);
    EXPECT_EQ(host.m_plays[0].seat, WAR_NORTH);
    EXPECT_FALSE(state.Live().m_bComputerWaited);
    // South's turn: nothing is cued until its click.
    game.Advance();
    EXPECT_EQ(host.m_cues.size(), 1u);
    EXPECT_EQ(host.m_plays.size(), 1u);
    game.PlayHumanCard();
    ASSERT_EQ(host.m_plays.size(), 2u);
    EXPECT_EQ(host.m_plays[1].seat, WAR_SOUTH);
    // The snapshot is the position at the step's start.
    EXPECT_EQ(state.Snapshot().m_aSeats[WAR_SOUTH].m_aBattle[0], EMPTY_CARD);
}

TEST_F(WarGameTest, GameOverStagesRemarkCelebrateAndDealAgain) {
    host.m_bSpeaks = true;
    state.Live().m_nResult = WAR_RESULT_SOUTH;
    game.Advance();
    EXPECT_TRUE(state.Live().m_bGameOverTalked);
    ASSERT_EQ(host.m_lines.size(), 1u);
    EXPECT_EQ(host.m_lines[0].m_nGeneralSituation, 1167) << "a human won";
    EXPECT_EQ(host.m_lines[0].m_nSpeaker, WAR_NORTH);
    EXPECT_TRUE(host.m_cues.empty()) << "the line cues the room script";
    // Each Advance carries out one stage: the remark, then the celebration, then the message with
    // the new deal. The flags in the live record remember how far it has come.
    game.Advance();
    EXPECT_EQ(host.m_wins, std::vector<int>{WAR_SOUTH});
    EXPECT_EQ(host.m_nGameOverShown, 0);
    game.Advance();
    EXPECT_EQ(host.m_nGameOverShown, 1);
    EXPECT_EQ(state.GetResult(), WAR_RESULT_NONE) << "a new deal";
    // The deal in SetUp was the first. Both stage flags must be cleared with the new deal, or the
    // next game over would skip its remark.
    EXPECT_EQ(state.Live().m_nGamesDealt, 2);
    EXPECT_FALSE(state.Live().m_bGameOverTalked);
    EXPECT_FALSE(state.Live().m_bGameOverShown);
    EXPECT_EQ(host.m_cues.back(), 0);

    // A computer win shows no celebration: the message follows the remark's step.
    host.m_lines.clear();
    // With no line spoken there is no speech to cue the room script, so the game has to cue the
    // next step itself, with no delay.
    host.m_bSpeaks = false;
    state.Live().m_nResult = WAR_RESULT_NORTH;
    game.Advance();
    EXPECT_EQ(host.m_lines.at(0).m_nGeneralSituation, 1091);
    EXPECT_EQ(host.m_cues.back(), 0) << "nobody spoke";
    game.Advance();
    EXPECT_EQ(host.m_wins.size(), 1u);
    EXPECT_EQ(host.m_nGameOverShown, 2);
}

TEST_F(WarGameTest, StatisticsCountOncePerGameInEachHumanSeat) {
    host.m_human[1] = true;
    EndGame(WAR_RESULT_NORTH);
    EndGame(WAR_RESULT_TIE);
    EndGame(WAR_RESULT_SOUTH);
    for (int seat = 0; seat < 2; seat++) {
        EXPECT_EQ(host.Block(seat).m_nGamesPlayed, 3) << seat;
        EXPECT_EQ(host.Block(seat).m_nGamesWon, 1) << seat;
        EXPECT_EQ(host.Block(seat).m_nGamesTied, 1) << seat;
    }
    // Both seats are saved after each game, south first. A tie counts as played but not as won.
    EXPECT_EQ(host.m_seatSaves, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    // North wins the next game, yet its block stays at three games because the seat is no longer
    // human.
    host.m_human[1] = false;
    EndGame(WAR_RESULT_NORTH);
    EXPECT_EQ(host.Block(0).m_nGamesPlayed, 4);
    EXPECT_EQ(host.Block(1).m_nGamesPlayed, 3) << "a computer seat keeps no statistics";
}

TEST_F(WarGameTest, RewardTriggers) {
    host.m_bRewards = true;
    struct Case {
        const char* what;
        int margin, ties;
        bool ace;
        std::vector<int> ids;
    };
    // The margins must match exactly: one or nine ranks earn a reward, eight earns none. Only the
    // reward for the exact number of wars is given, so three wars yield 285 without 284. Separate
    // triggers add up: margin 1, five wars and a captured ace give 282, 286 and 287.
    const std::vector<Case> cases = {
        {"by one rank", 1, 1, false, {282}}, {"by nine ranks", 9, 1, false, {283}},
        {"by eight ranks", 8, 1, false, {}}, {"two wars", 3, 2, false, {284}},
        {"three wars", 3, 3, false, {285}},  {"five wars", 1, 5, true, {282, 286, 287}},
    };
    for (const Case& c : cases) {
        host.m_rewards.clear();
        state.Live().m_nMargin = c.margin;
        state.Live().m_nTies = c.ties;
        state.Live().m_bAceCaptured = c.ace;
        game.CheckRewardTriggers(WAR_REWARDS_BATTLE, WAR_SOUTH);
        EXPECT_EQ(host.RewardIds(), c.ids) << c.what;
        // The check uses up the battle's facts, so they can't earn a second reward in a later
        // battle.
        EXPECT_EQ(state.Live().m_nMargin, 0);
        EXPECT_EQ(state.Live().m_nTies, 0);
        EXPECT_FALSE(state.Live().m_bAceCaptured);
    }
    // The computer's battles and a replay earn nothing.
    host.m_rewards.clear();
    // A margin of 1 would earn south 282, so the empty list is due to the seat here and to the
    // blocked saving below. It is set again before the second call in case the first cleared it.
    state.Live().m_nMargin = 1;
    game.CheckRewardTriggers(WAR_REWARDS_BATTLE, WAR_NORTH);
    host.m_bSaveBlocked = true;
    state.Live().m_nMargin = 1;
    game.CheckRewardTriggers(WAR_REWARDS_BATTLE, WAR_SOUTH);
    host.m_bSaveBlocked = false;
    EXPECT_TRUE(host.m_rewards.empty());
    state.Live().m_nResult = WAR_RESULT_SOUTH;
    // No seat is passed at game over; the winner is taken from the result.
    game.CheckRewardTriggers(WAR_REWARDS_GAMEOVER, -1);
    EXPECT_EQ(host.RewardIds(), std::vector<int>{281});
}

TEST_F(WarGameTest, RemarksOnWarsAndBattles) {
    LineRequest line;
    EXPECT_TRUE(ai.ChooseLine(WAR_REMARK_WAR, &line, false, -1, false, false));
    EXPECT_EQ(line.m_nSituation, 4150);
    EXPECT_TRUE(ai.ChooseLine(WAR_REMARK_BATTLE, &line, false, WAR_NORTH, true, false));
    EXPECT_EQ(line.m_nSituation, 4148);
    EXPECT_EQ(line.m_nGeneralSituation, 1063);
    EXPECT_DOUBLE_EQ(line.m_dGeneralChance, 0.1);
    EXPECT_TRUE(ai.ChooseLine(WAR_REMARK_BATTLE, &line, false, WAR_SOUTH, true, false));
    EXPECT_EQ(line.m_nSituation, 4151);
    EXPECT_FALSE(ai.ChooseLine(WAR_REMARK_BATTLE, &line, false, WAR_SOUTH, false, false)) << "not close";
    EXPECT_TRUE(ai.ChooseLine(WAR_REMARK_BATTLE, &line, false, WAR_SOUTH, false, true));
    EXPECT_DOUBLE_EQ(line.m_dImportance, 0.5);
    EXPECT_EQ(line.m_nGeneralSituation, 1046);
    state.Live().m_nResult = WAR_RESULT_TIE;
    EXPECT_TRUE(ai.ChooseLine(WAR_REMARK_GAMEOVER, &line, false, -1, false, false));
    EXPECT_EQ(line.m_nGeneralSituation, 1126);
    // A second human at north says nothing.
    host.m_human[1] = true;
    // The same arguments were accepted at the top of this test, while the computer held north.
    EXPECT_FALSE(ai.ChooseLine(WAR_REMARK_WAR, &line, false, -1, false, false));
}

TEST(WarRewardValue, ScalesByTheWarsToWin) {
    // Each war to win is worth 50, so 6 wars give 300. Zero means playing to the last card, which
    // can't be scaled and has its own value of 750.
    const int expected[][2] = {{3, 150}, {6, 300}, {9, 450}, {0, 750}};
    for (const auto& [wars, value] : expected) EXPECT_EQ(PriceWarReward(281, wars), value) << wars;
    EXPECT_EQ(PriceWarReward(286, 3), 700);
    // 280 and 288 lie just outside the game's reward ids, 281 to 287, and are worth nothing.
    EXPECT_EQ(PriceWarReward(280, 6), 0);
    EXPECT_EQ(PriceWarReward(288, 6), 0);
}

}  // namespace wargame_tests
