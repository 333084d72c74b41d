// The Spades turn flow against a stand-in room: pauses, bids, claims, scoring, statistics,
// rewards, the win animation and the preset deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesplayer.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/spades/spadestesttable.h"
#include "tests/support/apptestfixture.h"

namespace spadesgame_tests {

using namespace spades_test;

// A room that records what the game asks of it and finishes deal and card animations on the spot.
// It never runs the room script: a cue is merely noted, and the test calls Advance itself, so each
// step of the flow can be checked alone.
class TestHooks : public SpadesHooks {
public:
    // The member initializers run before this body, so the default options written here are not
    // wiped by the zeroing of `block`.
    TestHooks() { SpadesGameData().Write(block, sizeof block); }

    uint8_t* GetGameData() override { return block; }
    // A seat outside 0 to 3 is neither human nor computer, and the range test keeps it from
    // indexing the array.
    bool IsPlayerHuman(int seat) override { return seat >= 0 && seat < 4 && human[seat]; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4 && !human[seat]; }
    const char* GetPlayerName(int seat) override { return names[seat]; }
    bool IsSaveBlocked() override { return saveBlocked; }
    void SetSaveBlocked(bool blocked) override { saveBlocked = blocked; }
    // Kind 2 gives the 20 ticks that the tests expect as the pause in `cues`; the other kinds give
    // 2.
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    bool AreRewardsEnabled() override { return true; }
    // Seat and reward share one number: reward 250 is 250 for South, seat 0, and 1250 for West,
    // seat 1.
    void AwardReward(int seat, int id) override { rewards.push_back(seat * 1000 + id); }
    void SaveCurrentPlayer() override { saves++; }

    void CueRoomScript(int ticks) override { cues.push_back(ticks); }
    // The deal is finished inside this call, so NewGame returns with the cards dealt. `game` must
    // be set by then.
    void StartDealAnimation() override {
        deals++;
        game->FinishDeal();
        cues.push_back(0);
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        // The seat goes above the low 16 bits that hold the card, so a test gets it back with a
        // shift by 16.
        plays.push_back(seat << 16 | card);
        game->FinishPlayCard(seat, card);
        cues.push_back(0);
    }
    // Nothing is called back here; the table is cleared on the next Advance.
    void StartSweepAnimation(int winner) override {
        sweeps.push_back(winner);
        cues.push_back(0);
    }
    void ShowBidDisplay(int seat) override { bidPanels.push_back(seat); }
    void ShowStandings(bool gameOver) override { standings.push_back(gameOver); }
    bool PlayWinAnimation(int) override {
        winAnimations++;
        return true;
    }
    // The line is recorded without a cue, so a spoken remark leaves `cues` unchanged.
    bool SayLine(const LineRequest& request, kivScript*, int) override {
        lines.push_back(request.m_nSituation);
        return true;
    }
    int ShowMessageBox(const char* text, const char*, unsigned style) override {
        boxes.push_back(text);
        // Only a yes-or-no box gets the test's answer; other boxes are closed with OK.
        return style == plat::MB_YESNO ? answer : plat::IDOK;
    }

    uint8_t block[SPADES_GAME_DATA_SIZE] = {};
    bool human[4] = {true, false, false, false};
    const char* names[4] = {"Sam", "Wendy", "Nora", "Ed"};
    bool saveBlocked = false;
    int answer = plat::IDYES;
    // Not owned. The deal and play hooks call through it, so it must be set before the first deal
    // and again whenever the hooks are replaced.
    SpadesGame* game = nullptr;
    std::vector<int> cues, plays, sweeps, bidPanels, lines, rewards;
    std::vector<bool> standings;
    std::vector<std::string> boxes;
    int deals = 0, winAnimations = 0, saves = 0;
};

// A player whose bid and card are set by the test and who announces only when told to.
class ScriptedPlayer : public SpadesPlayer {
public:
    explicit ScriptedPlayer(SpadesState& state) : m_random(state, 7) {}
    int ChooseBid(int, int) override { return bid; }
    // The card comes from the random player seeded with 7, so the plays repeat from run to run;
    // the scripted part is the bid.
    CardCode ChooseCard(int seat, int skill) override { return m_random.ChooseCard(seat, skill); }
    bool ChooseLine(int event, LineRequest& line, int seat, bool, bool) override {
        // Bids are the one event that gets a line. After a card or a trick the player stays
        // silent, and the flow has to pause by itself.
        if (event != SPADES_EVENT_BID || !announce) return false;
        line.m_nSpeaker = seat;
        // A bid of 3 gives situation 1110.
        line.m_nSituation = 1107 + bid;
        return true;
    }
    int bid = 3;
    bool announce = true;

private:
    SpadesRandomPlayer m_random;
};

class SpadesGameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The hooks are built before the game they call, so the link back is made here, ahead of
        // the first deal.
        m_hooks.game = &m_game;
        m_state.Init();
    }
    // A new game dealt, with the dealer moved to `dealer`, the flow at the first bid.
    void StartDealt(int dealer) {
        m_game.NewGame();  // deals
        Live().m_nDealer = static_cast<int8_t>(dealer);
        // The leader is derived from the dealer, so both must move together.
        Live().m_nLeader = static_cast<int8_t>(SpadesState::NextSeat(dealer));
        // Drops the cues left by the deal, so that a test sees those of its own steps alone.
        m_hooks.cues.clear();
    }
    // Every seat bid; the flow at the first play.
    void BidAll(int bid) {
        for (int seat = 0; seat < 4; seat++) {
            // The bids are written straight into the state, so no pause, panel or announcement is
            // recorded for them.
            Live().m_aSeats[seat].m_nBid = static_cast<int8_t>(bid);
            Live().m_aSeats[seat].m_bDoubleNil = 0;
        }
    }
    SpadesStateBlock& Live() { return m_state.Live(); }

    // The order of these members matters: the state takes the hooks' address, the player the
    // state, and the game all three. They are built from top to bottom and destroyed in reverse.
    TestHooks m_hooks;
    SpadesState m_state{&m_hooks};
    ScriptedPlayer m_player{m_state};
    SpadesGame m_game{&m_state, &m_player, &m_hooks};
};

TEST_F(SpadesGameTest, AComputerBidsOnTheSecondStepAfterAPauseAndAnnouncesIt) {
    StartDealt(SPADES_WEST);
    EXPECT_EQ(m_hooks.deals, 1);
    // The first step picks the seat and cues the pause; the bid comes with the second.
    m_game.Advance();
    EXPECT_EQ(m_hooks.cues, std::vector<int>{20});
    EXPECT_EQ(m_state.GetBid(SPADES_WEST), -1);
    EXPECT_EQ(Live().m_nSeatToAct, SPADES_WEST);
    m_game.Advance();
    EXPECT_EQ(m_state.GetBid(SPADES_WEST), 3);
    EXPECT_FALSE(m_state.IsDoubleNil(SPADES_WEST));
    EXPECT_EQ(m_hooks.lines, std::vector<int>{1110});
    EXPECT_EQ(m_hooks.cues.size(), 1u);  // the line cues the room script

    // A human's turn shows the bid panel and waits.
    Live().m_aSeats[SPADES_NORTH].m_nBid = 2;
    Live().m_aSeats[SPADES_EAST].m_nBid = 2;
    m_game.Advance();
    EXPECT_EQ(m_hooks.bidPanels, std::vector<int>{SPADES_SOUTH});
    m_game.MakeBid(SPADES_SOUTH, SPADES_BID_DOUBLENIL, true);
    EXPECT_EQ(m_state.GetBid(SPADES_SOUTH), 0);
    EXPECT_TRUE(m_state.IsDoubleNil(SPADES_SOUTH));
    EXPECT_EQ(m_hooks.cues.back(), 0);
}

TEST_F(SpadesGameTest, AComputerBidWithoutAnAnnouncementAssertsAndTheFlowGoesOn) {
    StartDealt(SPADES_WEST);
    m_player.announce = false;
    m_game.Advance();
    m_game.Advance();
    EXPECT_EQ(m_state.GetBid(SPADES_WEST), 3);
    EXPECT_EQ(CountAsserts("false"), 1);
    // With no line to cue the script, the flow cues it itself with 0 ticks. Otherwise the game
    // would stand still after the bid.
    EXPECT_EQ(m_hooks.cues, (std::vector<int>{20, 0}));
}

TEST_F(SpadesGameTest, AComputerPlaysOnTheSecondStepAndTheTrickEndsWithAPauseThenTheSweep) {
    StartDealt(SPADES_SOUTH);  // West leads
    BidAll(3);
    m_game.Advance();
    EXPECT_EQ(m_hooks.cues, std::vector<int>{20});
    EXPECT_TRUE(m_hooks.plays.empty());
    for (int seat : {SPADES_WEST, SPADES_NORTH, SPADES_EAST}) {
        // West's pause was already taken above, so it needs one more step where North and East
        // need two.
        if (seat != SPADES_WEST) m_game.Advance();
        m_game.Advance();
        // West, North and East are seats 1, 2 and 3 and play in that order, so the seat number is
        // also the count of cards played so far.
        ASSERT_EQ(m_hooks.plays.size(), static_cast<size_t>(seat));
        EXPECT_EQ(m_hooks.plays.back() >> 16, seat);
    }
    // South, a human: nothing happens until the card comes.
    const size_t cues = m_hooks.cues.size();
    m_game.Advance();
    EXPECT_EQ(m_hooks.cues.size(), cues);
    EXPECT_EQ(Live().m_nSeatToAct, SPADES_SOUTH);
    CardCode card = EMPTY_CARD;
    // Finds the first card the rules allow, as the hand is random and a fixed card might be
    // refused.
    for (CardCode c : Live().m_aSeats[SPADES_SOUTH].m_aHand) {
        int reason = 0;
        if (card == EMPTY_CARD && m_state.IsLegalPlay(SPADES_SOUTH, c, &reason, true)) card = c;
    }
    m_game.PlayCard(SPADES_SOUTH, card);
    m_game.Advance();  // no remark: a pause
    EXPECT_EQ(m_hooks.cues.back(), 20);
    m_game.Advance();  // the sweep
    ASSERT_EQ(m_hooks.sweeps.size(), 1u);
    // The sweep is given the trick's winner, who must be the next leader.
    EXPECT_EQ(m_state.GetLeader(), m_hooks.sweeps[0]);
    m_game.Advance();  // the table cleared
    EXPECT_EQ(m_state.GetTrickNumber(), 2);
    EXPECT_EQ(m_state.GetPlayerCardPlayed(SPADES_SOUTH), EMPTY_CARD);
    // Both flags belong to one trick; left set, they would make the next trick skip its remark or
    // its sweep.
    EXPECT_FALSE(Live().m_bTrickRemarkDone || Live().m_bTrickSweepStarted);
}

// South leads trick 6 holding every winner, the others hold what is left.
class SpadesClaimFlowTest : public SpadesGameTest {
protected:
    // Sets up trick 6 with eight cards a hand. The five recorded tricks use the 13 clubs and the
    // spades 2 to 8, 20 cards, and the hands below share the other 32. The leader must be South or
    // West: with another seat both would be given the same low hearts.
    void SetUpClaim(int leader) {
        StartDealt(SPADES_EAST);
        BidAll(2);
        // The cards are listed by seat from South on, so the last one is East's, and East takes
        // these five tricks.
        PutTrick(m_state, 1, SPADES_SOUTH, "2C", "3C", "4C", "5C");
        PutTrick(m_state, 2, SPADES_EAST, "6C", "7C", "8C", "9C");
        PutTrick(m_state, 3, SPADES_EAST, "10C", "JC", "QC", "KC");
        PutTrick(m_state, 4, SPADES_EAST, "AC", "2S", "3S", "4S");
        PutTrick(m_state, 5, SPADES_EAST, "5S", "6S", "7S", "8S");
        Live().m_nTrickNumber = 6;
        Live().m_nLeader = static_cast<int8_t>(leader);
        // The six spades are the last ones out, and the two hearts are the highest of their suit,
        // so the holder wins the remaining eight tricks from the lead.
        const char* strong = "AH KH AS KS QS JS 10S 9S";
        SetHand(m_state, SPADES_SOUTH, leader == SPADES_SOUTH ? strong : "2H 3H 4H 5H 6H 7H 8H 9H");
        SetHand(m_state, SPADES_WEST, leader == SPADES_WEST ? strong : "2H 3H 4H 5H 6H 7H 8H 9H");
        SetHand(m_state, SPADES_NORTH, "10H JH QH 2D 3D 4D 5D 6D");
        SetHand(m_state, SPADES_EAST, "7D 8D 9D 10D JD QD KD AD");
    }
};

TEST_F(SpadesClaimFlowTest, AComputerClaimsWithABoxNamingItAndTheHandIsScoredAfterThreeHundredTicks) {
    SetUpClaim(SPADES_WEST);
    m_game.Advance();
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_NE(m_hooks.boxes[0].find("Wendy"), std::string::npos);
    // Trick number 14 stands for a hand that is over: the claim skips from trick 6 past the last
    // one.
    EXPECT_EQ(m_state.GetTrickNumber(), 14);
    EXPECT_EQ(m_hooks.cues, std::vector<int>{300});
    // The claimer is credited with the eight tricks left. With East's five the side has the 13
    // scored below.
    EXPECT_EQ(m_state.GetTricksWon(SPADES_WEST), 8);
    m_game.Advance();
    EXPECT_TRUE(Live().m_bHandScored);
    EXPECT_EQ(Live().m_aanValues[1][5], 40 + 9);  // West-East: 4 bid, 13 taken
}

TEST_F(SpadesClaimFlowTest, AHumanWhoDeclinesIsNotAskedAgainThisHand) {
    SetUpClaim(SPADES_SOUTH);
    m_hooks.answer = plat::IDNO;
    m_game.Advance();
    EXPECT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_state.GetTrickNumber(), 6);
    EXPECT_TRUE(m_hooks.cues.empty());  // South plays on
    // A second step at the same position would ask again if the refusal were not remembered.
    m_game.Advance();
    EXPECT_EQ(m_hooks.boxes.size(), 1u);

    // A new deal ends the refusal, so the same position brings the box up once more.
    SetUpClaim(SPADES_SOUTH);
    m_hooks.boxes.clear();
    m_hooks.answer = plat::IDYES;
    m_game.Advance();
    EXPECT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_state.GetTrickNumber(), 14);
}

// The end of a hand with the scores given before it; every seat bid 1 and took its tricks.
class SpadesEndTest : public SpadesGameTest {
protected:
    // Builds a finished hand without playing it: recorded tricks, empty hands and trick number 14,
    // so that the next Advance scores it. `ns` and `ew` are the scores before this hand.
    void EndHandWith(int ns, int ew, int southBid = 1) {
        StartDealt(SPADES_EAST);
        BidAll(1);
        Live().m_aSeats[SPADES_SOUTH].m_nBid = static_cast<int8_t>(southBid);
        for (int t = 1; t <= 13; t++) {
            // Tricks 1 to 4 go to West, North, East and South in turn, since 4 % 4 is 0, and
            // tricks 5 to 13 to West. That makes one each for South and North and eleven for
            // West-East.
            const int winner = t <= 4 ? t % 4 : SPADES_WEST;  // South takes trick 4 only
            SpadesTrick& trick = Live().m_aTricks[t - 1];
            trick.m_nLeader = winner;
            // The winner holds the 14 and the others 2 to 5 of the same suit, so the cards agree
            // with the recorded winner whatever the suit.
            for (int s = 0; s < 4; s++) trick.m_aCards[s] = MakeCard(s == winner ? 14 : 2 + s, 1 + t % 4);
        }
        for (SpadesSeat& seat : Live().m_aSeats) ClearCards(seat.m_aHand, SPADES_HAND_SIZE);
        Live().m_nTrickNumber = 14;
        m_state.SetTeamScore(SPADES_SOUTH, ns, 0);
        m_state.SetTeamScore(SPADES_WEST, ew, 0);
        m_hooks.cues.clear();
    }
    // Advances until the wanted number of standings has been shown. The limit of 8 steps stops a
    // flow that never gets there, and the caller's checks then fail instead of the test hanging.
    void RunTo(size_t standings) {
        for (int i = 0; i < 8 && m_hooks.standings.size() < standings; i++) m_game.Advance();
    }
};

TEST_F(SpadesEndTest, OnlyANorthSouthWinPlaysTheWinAnimationAndCountsAWin) {
    struct Case {
        int ns, ew;
        int animations, won;
    };
    // North-South take 2 and bid 2 (+20); West-East take 11 of 2 (+20 + 9).
    const Case cases[] = {{490, 100, 1, 1}, {100, 480, 0, 0}, {489, 480, 0, 0}};
    // The final scores are 510 to 129, 120 to 509, and 509 each. The tie ends the game and counts
    // as played, but not as a win.
    for (const Case& c : cases) {
        // Fresh hooks bring a fresh game data block, so the games played and won start from zero
        // in each case. The assignment also empties `game`, which is why it is set again.
        m_hooks = TestHooks();
        m_hooks.game = &m_game;
        EndHandWith(c.ns, c.ew);
        RunTo(1);
        EXPECT_EQ(m_hooks.winAnimations, c.animations) << c.ns;
        ASSERT_EQ(m_hooks.standings.size(), 1u);
        EXPECT_TRUE(m_hooks.standings[0]);
        EXPECT_EQ(m_state.GetGamesPlayed(), 1) << c.ns;
        EXPECT_EQ(m_state.GetGamesWon(), c.won) << c.ns;
    }
}

TEST_F(SpadesEndTest, AfterAFinishedGameTheNextGameBeginsWithHandTwo) {
    EndHandWith(490, 100);
    RunTo(1);
    // The setup has already started a game, so the count is compared with its value here and not
    // with a fixed number.
    const int games = Live().m_nGamesStarted;
    m_game.Advance();
    EXPECT_EQ(Live().m_nGamesStarted, games + 1);
    EXPECT_EQ(m_state.GetHandNumber(), 2);
    EXPECT_EQ(m_state.GetTrickNumber(), 0);
    EXPECT_FALSE(m_state.IsGameUnstarted());
    // Its first hand, beside the finished game's standings, is a position a save takes back, on
    // to its first trick.
    for (int step = 0; step < 3; step++) {
        EXPECT_TRUE(SpadesState::IsSavedPosition(Live(), m_state.HandStart())) << "step " << step;
        m_game.Advance();
    }
    EXPECT_EQ(m_state.GetTrickNumber(), 1);
}

TEST_F(SpadesEndTest, SouthsNilCountsOncePerHandAndNothingCountsDuringAReplay) {
    // With a bid of 0, the one trick that EndHandWith gives South breaks the nil.
    EndHandWith(0, 0, 0);  // South bid nil and took trick 4: set
    RunTo(1);
    EXPECT_EQ(m_state.GetNilBids(), 1);
    EXPECT_EQ(m_state.GetNilBidsMade(), 0);
    // Going on to the next hand must not count the same nil again.
    m_game.Advance();  // next hand
    EXPECT_EQ(m_state.GetNilBids(), 1);

    m_hooks.standings.clear();
    EndHandWith(0, 0, 0);
    Live().m_aSeats[SPADES_SOUTH].m_bDoubleNil = 1;
    // Trick 4 goes to East, so South ends without a trick. The leader and the card change together
    // to keep the record consistent; the ace of spades wins over the cards already there.
    Live().m_aTricks[3].m_nLeader = SPADES_EAST;
    Live().m_aTricks[3].m_aCards[SPADES_EAST] = MakeCard(14, SPADES);
    RunTo(1);
    EXPECT_EQ(m_state.GetDoubleNilBids(), 1);
    EXPECT_EQ(m_state.GetDoubleNilBidsMade(), 1);

    m_hooks.standings.clear();
    m_hooks.rewards.clear();
    EndHandWith(590, 100, 0);  // 500 after the hand
    // Blocked saving marks a replay. The score is high enough to end the game with this hand, so
    // the zeros below show that the replay held the counts back.
    m_hooks.saveBlocked = true;
    RunTo(1);
    EXPECT_EQ(m_state.GetNilBids(), 1);
    EXPECT_EQ(m_state.GetGamesPlayed(), 0);
    EXPECT_EQ(m_hooks.winAnimations, 0);
    EXPECT_TRUE(m_hooks.rewards.empty());
    m_game.Advance();  // a replayed game's end unblocks saving and starts the next game
    EXPECT_FALSE(m_hooks.saveBlocked);
}

TEST_F(SpadesEndTest, AScoredHandGrantsTheHumanSidesRewards) {
    EndHandWith(0, 0, 0);
    // East gains South's trick as well, which gives West-East 12 tricks against a bid of 2.
    Live().m_aTricks[3].m_nLeader = SPADES_EAST;
    Live().m_aTricks[3].m_aCards[SPADES_EAST] = MakeCard(14, SPADES);  // South's nil made
    Live().m_aSeats[SPADES_NORTH].m_bLongSuit = 1;
    m_game.Advance();
    // South's nil to South, the partner's share to North (a computer: none); West-East's ten
    // bags cost them 100; North's long suit goes to a computer.
    EXPECT_EQ(m_hooks.rewards, (std::vector<int>{250, 261}));
}

// A partnership that bid 10 to 13 together and took 10 tricks or more has a trigger for its bid;
// any other combined bid has none. South takes every trick; West and East bid nil.
TEST_F(SpadesEndTest, OnlyACombinedBidOfTenToThirteenEarnsItsBigContractReward) {
    struct Case {
        int south, north;
        int reward;  // 0: none
    };
    // The reward rises by one with each trick bid: 5 + 5 gives 254 and 7 + 6 gives 257. The sums
    // 9, 14, 15 and 16 lie just outside the range or beyond it.
    const Case cases[] = {{5, 4, 0},   {5, 5, 254}, {6, 5, 255}, {6, 6, 256},
                          {7, 6, 257}, {7, 7, 0},   {8, 7, 0},   {13, 3, 0}};
    for (const Case& c : cases) {
        EndHandWith(0, 0);
        Live().m_aSeats[SPADES_SOUTH].m_nBid = static_cast<int8_t>(c.south);
        Live().m_aSeats[SPADES_NORTH].m_nBid = static_cast<int8_t>(c.north);
        Live().m_aSeats[SPADES_WEST].m_nBid = Live().m_aSeats[SPADES_EAST].m_nBid = 0;
        // Long suits and bag penalties have rewards of their own, which would appear beside the
        // one under test.
        for (SpadesSeat& seat : Live().m_aSeats) seat.m_bLongSuit = 0;
        for (auto& penalty : Live().m_abBagPenalty) penalty = 0;
        for (int t = 1; t <= 13; t++) {
            SpadesTrick& trick = Live().m_aTricks[t - 1];
            trick.m_nLeader = SPADES_SOUTH;
            for (int s = 0; s < 4; s++)
                trick.m_aCards[s] = MakeCard(s == SPADES_SOUTH ? 14 : 2 + s, 1 + t % 4);
        }
        // Makes sure that the tricks suffice in each case, so a missing reward can only come from
        // the bid.
        ASSERT_EQ(m_state.GetTeamTricks(SPADES_SOUTH), 13);
        m_hooks.rewards.clear();
        // The check is called directly, without scoring the hand, so the scores play no part.
        // North is a computer, so at most South's reward is recorded.
        m_game.CheckRewardTriggers(SPADES_REWARDS_HAND, SPADES_SOUTH, SPADES_NORTH);
        EXPECT_EQ(m_hooks.rewards, c.reward ? std::vector<int>{c.reward} : std::vector<int>{})
            << c.south << " + " << c.north;
    }
}

TEST_F(SpadesGameTest, AHumanLeadingTheFirstSpadeOfTheHandIsRewarded) {
    StartDealt(SPADES_EAST);
    BidAll(2);
    SetHand(m_state, SPADES_SOUTH, "AS 2H");
    // The card goes straight to the end of its animation, so the turn order and the legality of
    // the lead are not part of this test.
    m_game.FinishPlayCard(SPADES_SOUTH, CardOf("AS"));
    EXPECT_EQ(m_hooks.rewards, std::vector<int>{262});
    EXPECT_EQ(m_state.GetPlayerCardPlayed(SPADES_SOUTH), CardOf("AS"));
}

TEST_F(SpadesGameTest, ThePresetDealSwapsTheNamedCardsInAndEmptyKeysChangeNothing) {
    m_game.NewGame();
    SpadesStateBlock dealt = Live();
    WriteSettings("");
    m_game.LoadPresetDeal();
    // The seats are compared byte for byte, so a changed bid or flag would fail as well as a moved
    // card.
    EXPECT_EQ(std::memcmp(&Live().m_aSeats, &dealt.m_aSeats, sizeof dealt.m_aSeats), 0);

    WriteSettings("SpadesSouthHand=AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S\nSpadesDealer=1\n");
    m_game.LoadPresetDeal();
    EXPECT_EQ(CountCardsOfSuit(m_state.GetHand(SPADES_SOUTH), SPADES_HAND_SIZE, SPADES), 13);
    // The setting holds a seat number, 1 for West, and the leader has to move along to North.
    EXPECT_EQ(m_state.GetDealer(), SPADES_WEST);
    EXPECT_EQ(m_state.GetLeader(), SPADES_NORTH);
    int cards = 0;
    for (int seat = 0; seat < 4; seat++) cards += CountPackedCards(m_state.GetHand(seat), SPADES_HAND_SIZE);
    // The named cards are exchanged with the ones South held, so the four hands must still add up
    // to a full pack.
    EXPECT_EQ(cards, 52);
    EXPECT_GT(CountInLog("SUMMARY: NS SCORE: 0, NS BAGS:0"), 0);
    EXPECT_GT(CountInLog("SpadesDealer=1"), 0);
}

}  // namespace spadesgame_tests
