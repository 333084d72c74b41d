// The Spades computer player's rules, one table per part: the table model and its skill errors,
// bidding with nil and double nil, card play for the contract and the nil goals, the attack on
// an opponent's nil, and the remarks.
#include <gtest/gtest.h>

#include "Card/spades/ai/spadesai.h"
#include "Card/spades/spadesstate.h"
#include "tests/Card/spades/spadestesttable.h"
#include "tests/support/apptestfixture.h"

namespace spadesai_tests {

using namespace spades_test;

// Seats by mask: which are human, which human faces can talk.
struct SeatsHost : CardGameHost {
    int humans = 1;
    int talking = 0;
    bool IsPlayerHuman(int seat) override { return (humans >> seat & 1) != 0; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4 && !IsPlayerHuman(seat); }
    bool CanCharacterTalk(int seat) override { return IsPlayerAI(seat) || (talking >> seat & 1) != 0; }
    int GetRandomAIPlayer() override { return 1; }
};

class SpadesAITest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_state.SetHost(&m_host);
        m_ai.Init();
    }
    // Trick 1 with the dealer and the four bids; the leader sits left of the dealer.
    void Start(int dealer, int s, int w, int n, int e) {
        const int bids[SPADES_NUM_PLAYERS] = {s, w, n, e};
        StartPlay(m_state, dealer, bids);
    }
    void Table(int seat, const char* card) { m_state.Live().m_aSeats[seat].m_nCardPlayed = CardOf(card); }
    void Scores(int ours, int theirs) {
        m_state.Live().m_anScore[0] = ours;
        m_state.Live().m_anScore[1] = theirs;
    }

    SeatsHost m_host;
    SpadesState m_state;
    SpadesAI m_ai{m_state};
};

// Table model.

TEST_F(SpadesAITest, AComputerWithAHumanPartnerPlaysAtExpertWhateverTheOption) {
    Start(SPADES_SOUTH, 3, 3, 3, 3);
    const struct {
        int seat, option, skill;
    } cases[] = {{SPADES_NORTH, 1, 3}, {SPADES_NORTH, 2, 3}, {SPADES_WEST, 1, 1}, {SPADES_EAST, 2, 2}};
    for (const auto& c : cases) {
        m_ai.SetUp(c.seat, c.option);
        EXPECT_EQ(m_ai.GetSkill(), c.skill) << c.seat << " " << c.option;
    }
}

TEST_F(SpadesAITest, ABeginnersVoidIsACoinFlipFromTheFirstTrickAnIntermediatesIsExactThere) {
    Start(SPADES_SOUTH, 3, 3, 3, 3);
    SetHand(m_state, SPADES_WEST, "2H 3H 4C");
    int beginnerVoid = 0, intermediateVoid = 0;
    for (int i = 0; i < 200; i++) {
        m_ai.SetUp(SPADES_WEST, 1);
        beginnerVoid += m_ai.IsVoid(SPADES_EAST, HEARTS);
        m_ai.SetUp(SPADES_WEST, 2);
        intermediateVoid += m_ai.IsVoid(SPADES_EAST, HEARTS);
    }
    EXPECT_GT(beginnerVoid, 50);
    EXPECT_LT(beginnerVoid, 150);
    EXPECT_EQ(intermediateVoid, 0);
    // Once a seat has shown out, the expert knows it.
    PutTrick(m_state, 1, SPADES_WEST, "5H", "2H", "7H", "2C");
    m_state.Live().m_nTrickNumber = 2;
    m_ai.SetUp(SPADES_WEST, 3);
    EXPECT_TRUE(m_ai.IsVoid(SPADES_EAST, HEARTS));
    EXPECT_FALSE(m_ai.IsVoid(SPADES_NORTH, HEARTS));
}

TEST_F(SpadesAITest, AnUntouchedAceRanksFirstForTheExpertAndNearTheTopForTheBeginner) {
    Start(SPADES_SOUTH, 3, 3, 3, 3);
    SetHand(m_state, SPADES_WEST, "AD 2C");
    m_ai.SetUp(SPADES_WEST, 3);
    EXPECT_EQ(m_ai.GetRankAmongUnplayed(CardOf("AD")), 1);
    bool seen[14] = {};
    for (int i = 0; i < 300; i++) {
        m_ai.SetUp(SPADES_WEST, 1);
        const int rank = m_ai.GetRankAmongUnplayed(CardOf("AD"));
        ASSERT_GE(rank, 1);
        ASSERT_LE(rank, 4);
        seen[rank] = true;
    }
    EXPECT_TRUE(seen[1] && seen[4]);
}

TEST_F(SpadesAITest, AnAcePlayedAtAnyTimeWasTheHighestOfItsSuit) {
    Start(SPADES_SOUTH, 3, 3, 3, 3);
    PutTrick(m_state, 1, SPADES_WEST, "3H", "KH", "QH", "2H");
    PutTrick(m_state, 2, SPADES_WEST, "9H", "AH", "4H", "5H");
    m_state.Live().m_nTrickNumber = 3;
    m_ai.SetUp(SPADES_EAST, 3);
    EXPECT_TRUE(m_ai.WasNthHighestWhenPlayed(1, CardOf("AH")));
    EXPECT_FALSE(m_ai.WasNthHighestWhenPlayed(1, CardOf("KH")));
    EXPECT_TRUE(m_ai.WasNthHighestWhenPlayed(2, CardOf("KH")));
}

TEST_F(SpadesAITest, FindUniqueBestGivesTheIndexOfASingleBestKeyAndMinusOneForATie) {
    const struct {
        int32_t keys[3];
        int best;
    } cases[] = {
        {{5, 5, 5}, -1}, {{1, 9, 3}, 1}, {{7, 2, 7}, -1}, {{SPADES_INVALID_KEY, SPADES_INVALID_KEY, 4}, 2}};
    for (const auto& c : cases) {
        int32_t keys[3] = {c.keys[0], c.keys[1], c.keys[2]};
        EXPECT_EQ(SpadesAI::FindUniqueBest(keys, 0, 2, SPADES_INVALID_KEY, false), c.best);
    }
    int32_t keys[3] = {1, 9, 3};
    SpadesAI::FindUniqueBest(keys, 0, 2, SPADES_INVALID_KEY, true);
    EXPECT_EQ(keys[0], SPADES_INVALID_KEY);
    EXPECT_EQ(keys[1], 9);
}

// Bidding.

TEST_F(SpadesAITest, DoubleNilWaitsForThePartnersBidAndTheOpponentsLead) {
    SetHand(m_state, SPADES_EAST, "AS KS QS JS AH KH QH AD KD QD AC KC QC");
    SetHand(m_state, SPADES_WEST, "AS KS QS JS AH KH QH AD KD QD AC KC QC");
    const struct {
        int dealer, seat;
        int bids[4];
        int ours, theirs;  // North-South and East-West scores
        bool doubleNil;
    } cases[] = {
        // East bids last, partner West bid 4, the opponents bid 9: B = 13 and they lead by 300.
        {SPADES_SOUTH, SPADES_EAST, {5, 4, 4, -1}, 300, 0, true},
        {SPADES_SOUTH, SPADES_EAST, {5, 4, 4, -1}, 100, 0, false},  // a lead of 100 is short of 125
        // West bids second: partner East has not bid, whatever South bid.
        {SPADES_SOUTH, SPADES_WEST, {13, -1, -1, -1}, 300, 0, false},
        // Partner bid nil.
        {SPADES_SOUTH, SPADES_EAST, {6, 0, 7, -1}, 300, 0, false},
    };
    for (const auto& c : cases) {
        Start(c.dealer, c.bids[0], c.bids[1], c.bids[2], c.bids[3]);
        SetHand(m_state, c.seat, "AS KS QS JS AH KH QH AD KD QD AC KC QC");
        Scores(c.ours, c.theirs);
        const int bid = m_ai.ChooseBid(c.seat, 3);
        EXPECT_EQ(bid == SPADES_BID_DOUBLENIL, c.doubleNil) << c.bids[0] << " " << c.ours << " " << bid;
    }
}

TEST_F(SpadesAITest, NilIsBidOnLowHandsOnlyAndNeverWithTheAceOfSpadesOrAfterPartnersNil) {
    const char* const low = "2C 3C 4C 5C 2D 3D 4D 5D 2H 3H 4H 5H 6H";
    const struct {
        const char* hand;
        int partnerBid;
        int ours, theirs;  // East-West (the bidder's side), North-South
        bool nil;
    } cases[] = {
        {low, -1, 0, 0, true},
        {low, -1, 200, 100, true},   // a lead of exactly 100 still bids nil
        {low, -1, 250, 100, false},  // more than 100 ahead: no risk
        {low, 0, 0, 0, false},       // partner bid nil
        {"AS 2C 3C 4C 5C 2D 3D 4D 5D 2H 3H 4H 5H", -1, 0, 300, false},
    };
    for (const auto& c : cases) {
        // West bids first; partner East bids before only in the nil case.
        Start(SPADES_EAST, -1, -1, -1, c.partnerBid);
        if (c.partnerBid < 0) m_state.Live().m_nDealer = SPADES_WEST;
        SetHand(m_state, SPADES_WEST, c.hand);
        m_state.Live().m_anScore[1] = c.ours;
        m_state.Live().m_anScore[0] = c.theirs;
        const int bid = m_ai.ChooseBid(SPADES_WEST, 3);
        EXPECT_EQ(bid == 0, c.nil) << c.hand << " partner " << c.partnerBid << " " << c.ours << " " << bid;
        EXPECT_NE(bid, SPADES_BID_DOUBLENIL);
        EXPECT_GE(bid, 0);
        EXPECT_LE(bid, 13);
    }
}

TEST_F(SpadesAITest, TheBidFromTheEstimateFitsTheTable) {
    // East bids last after three bids of 4.
    Start(SPADES_SOUTH, 4, 4, 4, -1);
    m_ai.SetUp(SPADES_EAST, 3);
    EXPECT_EQ(m_ai.GetBidPosition(), 4);
    const struct {
        int estimate, others, bid;
    } cases[] = {{200, 12, 1}, {0, 12, 1}, {0, 0, 1}, {450, 0, 5}, {424, 0, 4}, {425, 0, 5}, {300, 12, 1}};
    for (const auto& c : cases) {
        const int bid = m_ai.AdjustBid(c.estimate, c.others);
        EXPECT_EQ(bid > 0 ? bid : 1, c.bid) << c.estimate << " " << c.others;
    }
    EXPECT_EQ(SpadesAI::RoundTricks(0), 1);
    EXPECT_EQ(SpadesAI::RoundTricks(175), 2);
    EXPECT_EQ(SpadesAI::RoundTricks(174), 1);
}

TEST_F(SpadesAITest, TheEstimateCountsHonoursAndSpadeLength) {
    Start(SPADES_SOUTH, 3, -1, 3, 3);
    SetHand(m_state, SPADES_WEST, "AS KS 5S 4S AH KH 2D 3D 4C 5C 6C 7C 8C");
    m_ai.SetUp(SPADES_WEST, 3);
    SpadesBidThoughts thoughts;
    const int e = m_ai.EstimateTricks(thoughts, m_state.GetHand(SPADES_WEST));
    EXPECT_EQ(thoughts.GetChanceOf(CardOf("AS")), 100);
    EXPECT_EQ(thoughts.GetChanceOf(CardOf("KS")), 100);
    EXPECT_EQ(thoughts.GetChanceOf(CardOf("AH")), 100);
    EXPECT_EQ(thoughts.GetChanceOf(CardOf("KH")), 100);  // a doubleton with the ace
    EXPECT_EQ(thoughts.GetChanceOf(CardOf("5S")), 0);
    EXPECT_EQ(thoughts.GetSpadeAllowance(), 100);  // four spades and two doubletons: S - 3
    EXPECT_EQ(e, 500);
}

// Card play.

TEST_F(SpadesAITest, ASingleLegalCardIsPlayedWithoutMarking) {
    Start(SPADES_EAST, 3, 3, 3, 3);  // South leads
    Table(SPADES_SOUTH, "5H");
    SetHand(m_state, SPADES_WEST, "9H AS KS 2C 3C");
    EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf("9H"));
    for (int slot = 0; slot < SPADES_HAND_SIZE; slot++) EXPECT_EQ(m_ai.GetMark(slot), 0);
}

TEST_F(SpadesAITest, SureSpadeWinnersBeyondTheTricksNeededLeaveNoCardMarkedToTake) {
    const struct { int bid, sure, marked; } cases[] = {{2, 3, 0}, {3, 3, 0}, {5, 3, 2}};
    for (const auto& c : cases) {
        Start(SPADES_SOUTH, 3, c.bid, 3, 3);
        SetHand(m_state, SPADES_WEST, "AS KS QS 2H 3H 4D 5D 6C 7C 8C 9C 10C JC");
        m_ai.SetUp(SPADES_WEST, 3);
        EXPECT_EQ(m_ai.MarkCards(), c.sure);
        int marked = 0;
        for (int slot = 0; slot < SPADES_HAND_SIZE; slot++) marked += m_ai.GetMark(slot) == 1;
        EXPECT_EQ(marked, c.marked) << c.bid;
    }
    // Ace, queen and jack with the king out: the ace and the jack are sure, the queen unmarked.
    Start(SPADES_SOUTH, 3, 3, 3, 3);
    SetHand(m_state, SPADES_WEST, "AS QS JS 2H");
    m_ai.SetUp(SPADES_WEST, 3);
    EXPECT_EQ(m_ai.MarkCards(), 2);
    EXPECT_EQ(m_ai.GetMark(1), 2);  // JS
    EXPECT_EQ(m_ai.GetMark(2), 0);  // QS
    EXPECT_EQ(m_ai.GetMark(3), 2);  // AS
}

TEST_F(SpadesAITest, ANilBidderHoldingTheTopSpadeLeadsItsLowestSideCardFirst) {
    Start(SPADES_SOUTH, 3, 0, 3, 3);  // West leads
    m_state.Live().m_aSeats[SPADES_WEST].m_bDoubleNil = 1;
    SetHand(m_state, SPADES_WEST, "AS 3S 9C 8C 5D 6D 7D 4H KH QH JH 10H 9H");
    EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf("4H"));
}

TEST_F(SpadesAITest, TheNilBiddersFirstLeadIsTheSingletonItsKeyPrefers) {
    Start(SPADES_SOUTH, 3, 0, 3, 3);
    SetHand(m_state, SPADES_WEST, "4C 2D 5D 8D JD 5H 9H 2S 3S 4S 5S 6S 7S");
    m_ai.SetUp(SPADES_WEST, 3);
    EXPECT_EQ(m_ai.ShortSuitLeadKey(CLUBS), (11 << 20) + CLUBS);
    EXPECT_EQ(m_ai.ShortSuitLeadKey(HEARTS), (6 << 16) + (10 << 12) + HEARTS);
    EXPECT_EQ(m_ai.ShortSuitLeadKey(DIAMONDS), SPADES_INVALID_KEY);
    EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf("4C"));
}

TEST_F(SpadesAITest, ANilBidderFollowsWithItsHighestLosingCard) {
    const struct {
        const char* hand;
        const char* card;
    } cases[] = {
        {"9H 7H 3H 2C", "7H"},  // the 9 would win over the 8
        {"KH QH 2C", "KH"},     // last to play and every heart wins: the highest
        {"3S 8S 2S", "3S"},     // void with only spades: the highest spade that loses to the 4
    };
    for (const auto& c : cases) {
        Start(SPADES_SOUTH, 3, 0, 3, 3);  // West leads; make East lead instead
        m_state.Live().m_nLeader = SPADES_NORTH;
        Table(SPADES_NORTH, "8H");
        Table(SPADES_EAST, "5H");
        Table(SPADES_SOUTH, c.card[1] == 'S' ? "4S" : "6H");
        SetHand(m_state, SPADES_WEST, c.hand);
        EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf(c.card)) << c.hand;
    }
}

TEST_F(SpadesAITest, CoveringANilOvertakesThePartnersWinningQueen) {
    const struct {
        const char* hand;
        const char* card;
    } cases[] = {{"KH 3H 2C 4D", "KH"}, {"AH KH 2C 4D", "AH"}, {"JH 3H 2C 4D", "3H"}};
    for (const auto& c : cases) {
        Start(SPADES_NORTH, 4, 4, 3, 0);  // East, the nil bidder, leads
        Table(SPADES_EAST, "QH");
        Table(SPADES_SOUTH, "5H");
        SetHand(m_state, SPADES_WEST, c.hand);
        EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf(c.card)) << c.hand;
    }
}

TEST_F(SpadesAITest, CoveringANilRuffsASideCardButNeverOverRuffsASpade) {
    // South leads, West is void: partner East still to play, a heart winning: ruff.
    Start(SPADES_EAST, 4, 4, 3, 0);
    Table(SPADES_SOUTH, "8H");
    SetHand(m_state, SPADES_WEST, "9S 2C 3C");
    EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf("9S"));
    // North leads, partner East plays low, South ruffs: no over-ruff.
    Start(SPADES_WEST, 4, 4, 3, 0);
    Table(SPADES_NORTH, "5H");
    Table(SPADES_EAST, "2H");
    Table(SPADES_SOUTH, "4S");
    SetHand(m_state, SPADES_WEST, "9S 2C 3C");
    EXPECT_EQ(GetSuit(m_ai.ChooseCard(SPADES_WEST, 3)), CLUBS);
}

// Setting an opponent's nil.

TEST_F(SpadesAITest, BehindTheNilBiddersNineTheEightIsPlayed) {
    // North bid nil and leads the 9; East and South follow lower; West plays last.
    Start(SPADES_WEST, 4, 3, 0, 3);
    m_state.Live().m_nLeader = SPADES_NORTH;
    Table(SPADES_NORTH, "9D");
    Table(SPADES_EAST, "4D");
    Table(SPADES_SOUTH, "2D");
    SetHand(m_state, SPADES_WEST, "10D 8D 3D 5C 6C 7H");
    EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf("8D"));
    // Below the expert level the goal never comes.
    m_ai.SetUp(SPADES_WEST, 2);
    const int sure = m_ai.MarkCards();
    EXPECT_NE(m_ai.ChooseGoal(sure), SPADES_G_SET_NIL);
    m_ai.SetUp(SPADES_WEST, 3);
    EXPECT_EQ(m_ai.ChooseGoal(m_ai.MarkCards()), SPADES_G_SET_NIL);
}

TEST_F(SpadesAITest, EqualSetNilScoresGoToTheLaterHandSlot) {
    // South bid nil and leads a diamond; West is void in it and discards.
    Start(SPADES_EAST, 0, 3, 4, 3);
    Table(SPADES_SOUTH, "9D");
    SetHand(m_state, SPADES_WEST, "5C 5H 2S 3S");
    m_ai.SetUp(SPADES_WEST, 3);
    ASSERT_EQ(m_ai.ChooseGoal(m_ai.MarkCards()), SPADES_G_SET_NIL);
    EXPECT_EQ(m_ai.ChooseCard(SPADES_WEST, 3), CardOf("5H"));
}

// Remarks.

TEST_F(SpadesAITest, EveryBidIsAnnouncedAndATalkingHumansBidComesFromItsFace) {
    const struct {
        int seat, bid;
        bool doubleNil;
        int talking;
        int situation;  // -1: no remark
    } cases[] = {
        {SPADES_SOUTH, 12, false, 1, 1127}, {SPADES_SOUTH, 12, false, 0, -1},
        {SPADES_WEST, 0, true, 0, 4132},    {SPADES_WEST, 0, false, 0, 4133},
        {SPADES_WEST, 1, false, 0, 1108},   {SPADES_WEST, 9, false, 0, 1116},
        {SPADES_WEST, 10, false, 0, 1123},  {SPADES_WEST, 11, false, 0, 1057},
        {SPADES_WEST, 13, false, 0, 1124},
    };
    for (const auto& c : cases) {
        Start(SPADES_SOUTH, 3, 3, 3, 3);
        m_host.talking = c.talking;
        m_state.Live().m_aSeats[c.seat].m_nBid = static_cast<int8_t>(c.bid);
        m_state.Live().m_aSeats[c.seat].m_bDoubleNil = c.doubleNil ? 1 : 0;
        LineRequest line;
        const bool said = m_ai.ChooseLine(SPADES_EVENT_BID, line, c.seat, false, false);
        EXPECT_EQ(said, c.situation >= 0) << c.bid;
        if (!said) continue;
        EXPECT_EQ(line.m_nSpeaker, c.seat);
        EXPECT_EQ(line.m_nSituation, c.situation);
        EXPECT_EQ(line.m_dGeneralChance, 0.0);
    }
}

TEST_F(SpadesAITest, AContractMadeOnTheThirdTrickIsRemarkedOn) {
    Start(SPADES_SOUTH, 4, 2, 4, 1);
    PutTrick(m_state, 1, SPADES_WEST, "2C", "AC", "3C", "4C");
    PutTrick(m_state, 2, SPADES_WEST, "2D", "5D", "3D", "AD");
    m_state.Live().m_nTrickNumber = 3;
    m_state.Live().m_nLeader = SPADES_EAST;
    Table(SPADES_EAST, "2H");
    Table(SPADES_SOUTH, "3H");
    Table(SPADES_WEST, "AH");
    Table(SPADES_NORTH, "4H");
    for (int i = 0; i < 20; i++) {
        LineRequest line;
        ASSERT_TRUE(m_ai.ChooseLine(SPADES_EVENT_TRICKDONE, line, -1, false, false));
        EXPECT_TRUE(line.m_nSituation == 1135 || line.m_nSituation == 1141 || line.m_nSituation == 1063)
            << line.m_nSituation;
        EXPECT_TRUE(line.m_nSpeaker == SPADES_WEST || line.m_nSpeaker == SPADES_EAST);
    }
}

TEST_F(SpadesAITest, FourHumansHearNoRemark) {
    m_host.humans = 15;
    m_host.talking = 15;
    Start(SPADES_SOUTH, 4, 2, 4, 1);
    m_state.Live().m_aSeats[SPADES_WEST].m_nBid = 12;
    Table(SPADES_EAST, "2H");
    Table(SPADES_SOUTH, "3H");
    Table(SPADES_WEST, "AH");
    Table(SPADES_NORTH, "4H");
    for (int event = SPADES_EVENT_BID; event <= SPADES_EVENT_HANDSCORED; event++) {
        LineRequest line;
        EXPECT_FALSE(m_ai.ChooseLine(event, line, SPADES_WEST, true, true)) << event;
    }
}

}  // namespace spadesai_tests
