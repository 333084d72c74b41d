// The Pitch turn flow against a stand-in room: pauses, the all-pass, scoring, the game's end,
// statistics, rewards, the replay and the preset deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/pitch/pitchai.h"
#include "Card/pitch/pitchgame.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/pitch/pitchtesttable.h"
#include "tests/support/apptestfixture.h"

namespace pitchgame_tests {

using namespace pitch_test;

// Plays the room's part for PitchGame without any drawing. An animation hook finishes its work
// inside the call and pushes an entry to cues, meaning that the next step is due; RunToWait
// answers that by calling Advance. ShowBidDialog and ShowStandings push nothing, so the flow
// stands still there until the test bids or advances itself.
class TestHooks : public PitchHooks {
public:
    // Runs after the member initializers, so the default-constructed data replaces the zeroed
    // block and is not cleared again.
    TestHooks() { PitchGameData().Write(block, sizeof block); }

    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == 0 && humanSouth; }
    // The range check comes first, so a seat of -1 or 4 is neither human nor computer. Clearing
    // humanSouth turns seat 0 into a computer seat.
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4 && !IsPlayerHuman(seat); }
    bool CanCharacterTalk(int seat) override { return IsPlayerAI(seat) || (seat == 0 && southTalks); }
    int GetRandomAIPlayer() override { return 1; }
    bool IsSaveBlocked() override { return saveBlocked; }
    void SetSaveBlocked(bool blocked) override { saveBlocked = blocked; }
    // Kind 2 has a value of its own, so a test can tell that pause from the others: 20 is the cue
    // expected before a computer's bid.
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    bool AreRewardsEnabled() override { return true; }
    // Seat and id share one number: id 149 for seat 0 is stored as 149, for seat 1 as 1149.
    // Comparing with a bare id therefore also checks that South got the reward.
    void AwardReward(int seat, int id) override { rewards.push_back(seat * 1000 + id); }
    void SaveCurrentPlayer() override { saves++; }
    bool IsShortGameSet() override { return shortGame; }

    void CueRoomScript(int ticks) override { cues.push_back(ticks); }
    // The deal is finished before this returns, so the cards are already out when NewGame comes
    // back to the test.
    void StartDealAnimation() override {
        deals++;
        game->FinishDeal();
        cues.push_back(0);
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        // The seat goes above bit 16 and the card below it, so one int records who played what.
        plays.push_back(seat << 16 | card);
        game->FinishPlayCard(seat, card);
        cues.push_back(0);
    }
    // Unlike the deal and the play, the sweep calls nothing back on the game; the cued step alone
    // carries the flow on.
    void StartSweepAnimation(int winner) override {
        sweeps.push_back(winner);
        cues.push_back(0);
    }
    void ShowBidDialog(int seat) override { bidDialogs.push_back(seat); }
    void ShowStandings(bool gameOver) override { standings.push_back(gameOver); }
    bool PlayWinAnimation(int) override {
        winAnimations++;
        cues.push_back(0);
        return true;
    }
    bool SayLine(const LineRequest& request, kivScript*, int) override {
        lines.push_back(request.m_nSituation);
        cues.push_back(0);
        return true;
    }

    uint8_t block[PITCH_GAME_DATA_SIZE] = {};
    bool humanSouth = true;
    bool southTalks = false;
    bool saveBlocked = false;
    bool shortGame = false;
    // Not owned. The fixture must set it before NewGame, because the deal and play hooks call
    // through it.
    PitchGame* game = nullptr;
    std::vector<int> cues, plays, sweeps, bidDialogs, lines, rewards;
    std::vector<bool> standings;
    int deals = 0, winAnimations = 0, saves = 0;
};

// Bids set by the test; the computer player's cards and remarks.
class ScriptedPlayer : public PitchPlayer {
public:
    explicit ScriptedPlayer(const PitchState& state) : m_ai(state) {}
    // The skill is ignored. Every entry starts at 0, which is a pass, so a computer seat bids only
    // where a test says so.
    int ChooseBid(int seat, int) override { return bids[seat]; }
    CardCode ChooseCard(int seat, int skill) override { return m_ai.ChooseCard(seat, skill); }
    bool ChooseLine(int event, LineRequest& line, bool& smudge) override {
        return m_ai.ChooseLine(event, line, smudge);
    }
    int bids[4] = {0, 0, 0, 0};

private:
    PitchAI m_ai;
};

class PitchGameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The hooks are built before the game they call back, so the pointer can only be filled in
        // here.
        m_hooks.game = &m_game;
        m_state.Init();
    }
    PitchStateBlock& Live() { return m_state.Live(); }
    // Runs cued steps until the flow waits for the human or the standings, at most n steps.
    void RunToWait(int n = 1000) {
        // An empty cue list means that nothing is due: the flow waits for a bid, a card or the
        // closing of the standings. The limit ends a flow that would cue itself for ever.
        for (int i = 0; i < n && !m_hooks.cues.empty(); i++) {
            // Cleared before the step, so that what is found afterwards was cued by this step.
            // Clearing after Advance would drop the new cue and stop the flow early.
            m_hooks.cues.clear();
            m_game.Advance();
        }
    }
    // South's first legal card.
    CardCode SouthCard() {
        // Empty slots are skipped, since played cards leave gaps in the hand. EMPTY_CARD comes
        // back when no card is legal.
        for (CardCode c : Live().m_aSeat[PITCH_SOUTH].m_awHand) {
            int reason = 0;
            if (c != EMPTY_CARD && m_state.IsLegalPlay(PITCH_SOUTH, c, &reason)) return c;
        }
        return EMPTY_CARD;
    }
    // Plays the hand out, south (human) playing its first legal card.
    void PlayOut() {
        // South has six cards, so a sound hand needs only a few passes; the bound of 100 keeps a
        // stuck flow from hanging the test.
        for (int i = 0; i < 100 && !m_state.IsHandOver(); i++) {
            RunToWait();
            // The state is asked again because RunToWait may just have ended the hand. A cue still
            // pending means its step limit was reached, and then no card is played.
            if (!m_state.IsHandOver() && m_state.GetNextPlayer() == PITCH_SOUTH && m_hooks.cues.empty())
                m_game.PlayCard(PITCH_SOUTH, SouthCard());
        }
    }

    TestHooks m_hooks;
    // The order of these members matters: the state takes the hooks, the player takes the state
    // and the game takes all three, and C++ builds members in the order of declaration.
    PitchState m_state{&m_hooks};
    ScriptedPlayer m_player{m_state};
    PitchGame m_game{&m_state, &m_player, &m_hooks};
};

TEST_F(PitchGameTest, AComputerBidsOnTheSecondStepAfterAPause) {
    m_game.NewGame();
    EXPECT_EQ(m_hooks.deals, 1);
    EXPECT_EQ(m_state.GetTrickNumber(), 1);
    Live().m_cDealer = PITCH_SOUTH;  // west bids first
    m_player.bids[PITCH_WEST] = 2;
    m_hooks.cues.clear();
    m_game.Advance();
    // The first step only sets the turn seat and cues the pause of 20. West's bid is still -1, not
    // yet made, as distinct from 0, a pass.
    EXPECT_EQ(m_hooks.cues, std::vector<int>{20});
    EXPECT_EQ(Live().m_nTurnSeat, PITCH_WEST);
    EXPECT_EQ(m_state.GetBid(PITCH_WEST), -1);
    m_game.Advance();
    EXPECT_EQ(m_state.GetBid(PITCH_WEST), 2);
    EXPECT_EQ(Live().m_nLastEvent, PITCH_EVENT_BID);
    // The next step is the bid's remark.
    m_game.Advance();
    EXPECT_EQ(m_hooks.lines, std::vector<int>{1109});
    EXPECT_EQ(Live().m_nLastEvent, PITCH_EVENT_NONE);
}

TEST_F(PitchGameTest, AllPassGoesToTheThrownInStandingsAndOnAlsoAfterASilentHumansPass) {
    for (bool southTalks : {false, true}) {
        m_hooks.southTalks = southTalks;
        m_hooks.lines.clear();
        m_hooks.standings.clear();
        m_game.NewGame();
        Live().m_cDealer = PITCH_SOUTH;  // south bids last
        Live().m_cLeader = PITCH_WEST;
        // Read before the flow runs, because the deal will have moved on by the time it is
        // compared.
        const int dealer = m_state.GetDealer();
        // West, north and east pass from the script, so the flow stops at South's dialog as the
        // last to bid.
        RunToWait();
        ASSERT_EQ(m_hooks.bidDialogs.back(), PITCH_SOUTH);
        m_game.MakeBid(PITCH_SOUTH, 0);
        RunToWait();
        ASSERT_EQ(m_hooks.standings, std::vector<bool>{false}) << southTalks;
        EXPECT_EQ(m_hooks.lines.back(), 1107) << southTalks;
        EXPECT_EQ(m_hooks.lines.front(), 1084);
        EXPECT_EQ(m_hooks.saves, 0);
        EXPECT_TRUE(m_hooks.rewards.empty());
        for (int seat = 0; seat < 4; seat++) EXPECT_EQ(m_state.GetScore(seat), 0);
        // The player closes the standings: the deal passes on.
        m_game.Advance();
        EXPECT_EQ(m_state.GetHandNumber(), 2);
        EXPECT_EQ(m_state.GetDealer(), PitchState::NextSeat(dealer));
        RunToWait();
        // The count is not reset between the rounds. Each round deals twice, for the new game and
        // for the hand after the standings, which gives 2 and then 4.
        EXPECT_EQ(m_hooks.deals, southTalks ? 4 : 2);
    }
}

TEST_F(PitchGameTest, AHandIsScoredAndCountedThenTheStandingsShowAndTheNextHandIsDealt) {
    m_game.NewGame();
    Live().m_cDealer = PITCH_EAST;
    Live().m_cLeader = PITCH_SOUTH;
    // South holds nothing but hearts and nobody else has one, so any lead makes hearts trump and
    // South takes all six tricks with High, Low, Jack and Game.
    SetHand(m_state, PITCH_SOUTH, "AH KH QH JH 10H 2H");
    SetHand(m_state, PITCH_WEST, "2C 3C 4C 5C 6C 7C");
    SetHand(m_state, PITCH_NORTH, "2D 3D 4D 5D 6D 7D");
    SetHand(m_state, PITCH_EAST, "2S 3S 4S 5S 6S 7S");
    RunToWait();
    m_game.MakeBid(PITCH_SOUTH, PITCH_BID_SMUDGE);
    PlayOut();
    RunToWait();
    EXPECT_EQ(m_state.GetScore(PITCH_SOUTH), 5);
    EXPECT_EQ(m_hooks.standings, std::vector<bool>{false});
    const PitchGameData data = m_state.ReadGameData();
    EXPECT_EQ(data.m_nSmudgesBid, 1);
    EXPECT_EQ(data.m_nSmudgesMade, 1);
    // Five points do not end the game, so the smudge counts at once while the games played stay at
    // 0.
    EXPECT_EQ(data.m_nGamesPlayed, 0);
    // Made smudge: 149; the long suit of the deal is not south's dealt hand here.
    EXPECT_NE(std::find(m_hooks.rewards.begin(), m_hooks.rewards.end(), 149), m_hooks.rewards.end());
    EXPECT_EQ(m_hooks.winAnimations, 0);
    m_game.Advance();
    EXPECT_EQ(m_state.GetHandNumber(), 2);
    EXPECT_EQ(m_state.GetScore(PITCH_SOUTH), 5);
}

TEST_F(PitchGameTest, TheWinAnimationPlaysOnlyForASouthWinOrAShortGame) {
    struct Case {
        int winner;  // the seat on 10 that takes the points; -1 none
        bool shortGame;
        int animations;
        int gamesWon;
    };
    // At 10 a single point ends the game for South or North. In the last case North's hand brings
    // only four points, and the game ends because it is short: the animation plays although South
    // has not won.
    const Case cases[] = {{PITCH_SOUTH, false, 1, 1}, {PITCH_NORTH, false, 0, 0}, {-1, true, 1, 0}};
    for (const Case& c : cases) {
        m_hooks.winAnimations = 0;
        m_hooks.standings.clear();
        // Fresh data for each case, so the games counted below start from zero.
        PitchGameData().Write(m_hooks.block, sizeof m_hooks.block);
        m_game.SetShortGame(c.shortGame);
        m_game.NewGame();
        Live().m_cDealer = PITCH_EAST;
        Live().m_cLeader = PITCH_SOUTH;
        SetHand(m_state, PITCH_SOUTH, "2C 3C 4C 5C 6C 7C");
        SetHand(m_state, PITCH_WEST, "2D 3D 4D 5D 6D 7D");
        SetHand(m_state, PITCH_NORTH, "AH KH QH JH 10H 2H");
        SetHand(m_state, PITCH_EAST, "2S 3S 4S 5S 6S 7S");
        if (c.winner >= 0) Live().m_aSeat[c.winner].m_cScore = 10;
        // South passes; north bids (scripted) 3 and takes everything; or south takes it.
        m_player.bids[PITCH_NORTH] = 3;
        RunToWait();
        m_game.MakeBid(PITCH_SOUTH, c.winner == PITCH_SOUTH ? 2 : 0);
        if (c.winner == PITCH_SOUTH) {
            // The strong hand changes sides after South's bid and before the next step runs. North
            // has not been asked yet, so its scripted 3 can still become a pass.
            SetHand(m_state, PITCH_SOUTH, "AH KH QH JH 10H 2H");
            SetHand(m_state, PITCH_NORTH, "2C 3C 4C 5C 6C 7C");
            m_player.bids[PITCH_NORTH] = 0;
        }
        PlayOut();
        RunToWait();
        EXPECT_EQ(m_hooks.winAnimations, c.animations) << c.winner;
        ASSERT_EQ(m_hooks.standings, std::vector<bool>{true}) << c.winner;
        const PitchGameData data = m_state.ReadGameData();
        EXPECT_EQ(data.m_nGamesPlayed, 1) << c.winner;
        EXPECT_EQ(data.m_nGamesWon, c.gamesWon) << c.winner;
        // After the standings a new game starts with the scores cleared.
        m_game.Advance();
        EXPECT_EQ(m_state.GetHandNumber(), 1);
        for (int seat = 0; seat < 4; seat++) EXPECT_EQ(m_state.GetScore(seat), 0);
    }
}

TEST_F(PitchGameTest, AReplayCountsNothing) {
    m_game.NewGame();
    Live().m_cDealer = PITCH_EAST;
    Live().m_cLeader = PITCH_SOUTH;
    SetHand(m_state, PITCH_SOUTH, "AH KH QH JH 10H 2H");
    SetHand(m_state, PITCH_WEST, "2C 3C 4C 5C 6C 7C");
    SetHand(m_state, PITCH_NORTH, "2D 3D 4D 5D 6D 7D");
    SetHand(m_state, PITCH_EAST, "2S 3S 4S 5S 6S 7S");
    Live().m_aSeat[PITCH_SOUTH].m_cScore = 8;
    // Blocked saving is what marks a replay here. It is set before the first bid, so that the bid
    // is not counted either.
    m_hooks.saveBlocked = true;
    RunToWait();
    m_game.MakeBid(PITCH_SOUTH, PITCH_BID_SMUDGE);
    PlayOut();
    RunToWait();
    // Scoring stops at the winning score: 8 and High, Low and Jack make 11, and the points left
    // over from the smudge are not added.
    EXPECT_EQ(m_state.GetScore(PITCH_SOUTH), 11);
    EXPECT_EQ(m_hooks.winAnimations, 0);
    EXPECT_TRUE(m_hooks.rewards.empty());
    EXPECT_EQ(m_hooks.saves, 0);
    const PitchGameData data = m_state.ReadGameData();
    EXPECT_EQ(data.m_nGamesPlayed, 0);
    EXPECT_EQ(data.m_nSmudgesBid, 0);
    EXPECT_EQ(m_hooks.standings, std::vector<bool>{true});
}

TEST_F(PitchGameTest, RewardsFollowTheBidsAndTheGame) {
    // South wins the game at 11 with every opponent at 0 or below, having bid: 146 made, then 144.
    m_game.NewGame();
    // Drops whatever the random deal earned, since the list is compared as a whole below.
    m_hooks.rewards.clear();
    Live().m_cDealer = PITCH_EAST;
    Live().m_cLeader = PITCH_SOUTH;
    SetHand(m_state, PITCH_SOUTH, "AH KH QH JH 10H 2H");
    SetHand(m_state, PITCH_WEST, "2C 3C 4C 5C 6C 7C");
    SetHand(m_state, PITCH_NORTH, "2D 3D 4D 5D 6D 7D");
    SetHand(m_state, PITCH_EAST, "2S 3S 4S 5S 6S 7S");
    Live().m_aSeat[PITCH_SOUTH].m_cScore = 7;
    // West at -2 and the other two at 0 meet the condition that no opponent is above 0.
    Live().m_aSeat[PITCH_WEST].m_cScore = -2;
    RunToWait();
    m_game.MakeBid(PITCH_SOUTH, 2);
    PlayOut();
    RunToWait();
    EXPECT_EQ(m_state.GetMatchWinner(), PITCH_SOUTH);
    // The game ended at the fourth point: High, Low, Jack, Game.
    EXPECT_EQ(m_hooks.rewards, (std::vector<int>{146, 144}));
    EXPECT_EQ(m_hooks.winAnimations, 1);
}

TEST_F(PitchGameTest, TheDealRewardsALongSuit) {
    m_game.NewGame();
    m_hooks.rewards.clear();
    // Five hearts and an odd club: the reward for a long suit does not need all six cards in it.
    SetHand(m_state, PITCH_SOUTH, "AH KH QH JH 10H 2C");
    m_game.CheckRewardTriggers(PITCH_REWARDS_DEAL);
    EXPECT_EQ(m_hooks.rewards, std::vector<int>{155});
    m_hooks.humanSouth = false;
    m_game.CheckRewardTriggers(PITCH_REWARDS_DEAL);
    // With a computer in South's seat the same hand earns nothing, so the list keeps its one
    // entry.
    EXPECT_EQ(m_hooks.rewards.size(), 1u);
}

TEST_F(PitchGameTest, ThePresetDealReplacesTheNamedSlots) {
    // The settings must be written before NewGame, which applies them while dealing.
    WriteSettings("PitchSouthHand=AS KS QS\nPitchDealer=2\n");
    m_game.NewGame();
    EXPECT_EQ(m_state.GetDealer(), 2);
    EXPECT_EQ(m_state.GetLeader(), 3);
    EXPECT_EQ(m_state.GetHandSize(PITCH_SOUTH), 3);
    for (const char* card : {"AS", "KS", "QS"})
        EXPECT_TRUE(HasCard(m_state.GetHand(PITCH_SOUTH), PITCH_HAND_SIZE, CardOf(card))) << card;
    // Counts the three preset cards in the other hands. A sum of 0 shows that no card was dealt
    // twice.
    int count = 0;
    for (int seat = 1; seat < 4; seat++) {
        EXPECT_EQ(m_state.GetHandSize(seat), 6) << seat;
        for (const char* card : {"AS", "KS", "QS"})
            count += HasCard(m_state.GetHand(seat), PITCH_HAND_SIZE, CardOf(card)) ? 1 : 0;
    }
    EXPECT_EQ(count, 0);
    EXPECT_GT(CountInLog("PitchSouthHand="), 0);
    EXPECT_GT(CountInLog("PitchDealer=2"), 0);
}

TEST_F(PitchGameTest, AnEmptyPresetKeyLeavesTheDealtHand) {
    m_game.NewGame();
    CardCode before[PITCH_HAND_SIZE];
    // A copy is needed, because GetHand is read again after the call and would otherwise be
    // compared with itself.
    CopyCards(before, m_state.GetHand(PITCH_WEST), PITCH_HAND_SIZE);
    m_game.LoadPresetHand("PitchWestHand", PITCH_WEST);
    for (int i = 0; i < PITCH_HAND_SIZE; i++) EXPECT_EQ(m_state.GetHand(PITCH_WEST)[i], before[i]);
}

}  // namespace pitchgame_tests
