// The Tarot computer player on set positions: its view of the table and skill, the bid with its
// guaranteed points, the chien discard, the card routines around the excuse, the petit and the
// trump leads, and the remarks.
#include <gtest/gtest.h>

#include <string>

#include "Card/tarot/tarotai.h"
#include "kivlib/platform/random.h"
#include "tests/Card/tarot/tarottesttable.h"
#include "tests/support/apptestfixture.h"

namespace tarotai_tests {

using namespace tarot_test;

// Stands in for the card shell: it serves one profile block and says who sits where. Moving
// `human` changes the seating for later calls, and -1 matches no seat, so all four seats become
// computer players.
class AIHost : public CardGameHost {
public:
    // The block starts zeroed and is filled here with the default Tarot options, so a test gets a
    // block in the saved format without setting an option itself.
    AIHost() { TarotGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == human; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4 && seat != human; }
    int GetRandomAIPlayer() override { return 3; }
    uint8_t block[TAROT_GAME_DATA_SIZE] = {};
    int human = TAROT_SOUTH;
};

// Each test builds a position by hand and then questions the computer player about it. The helpers
// write straight into the live block where that is shorter than playing, so a position need not be
// reachable by legal play, and hands and history may disagree.
class TarotAITest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // Runs after the base fixture's set-up. Tests that try several hands call StartHand again
        // themselves, so that bids and tricks of one case do not reach the next.
        StartHand(m_state, TAROT_EAST);
    }
    TarotStateBlock& Live() { return m_state.Live(); }
    // Jumps from the bidding straight to the play phase: no chien is picked up and nothing is
    // declared. The discard tests use it too, since they need a taker and not the discard phase.
    void Take(int taker, int bid) {
        m_state.SetBid(taker, bid);
        m_state.SetTaker(taker);
        Live().m_nPhase = TAROT_PHASE_PLAY;
    }
    // A completed trick written into the history: the leader and each seat's card by seat.
    void Trick(int leader, const char* south, const char* west, const char* north, const char* east) {
        // Trick numbers count from 1 and the array from 0, so trick 1 goes into entry 0. The cards
        // stand in the order South, West, North, East whoever led, and no card leaves a hand.
        Live().m_aTricks[Live().m_nTrickNumber - 1] = {
            leader, {CardOf(south), CardOf(west), CardOf(north), CardOf(east)}};
        // Moves on to the next trick, so a second call fills the next entry instead of overwriting
        // this one. The leader of the coming trick is not set; Lead does that.
        Live().m_nTrickNumber++;
    }
    void Lead(int seat) { Live().m_nLeader = seat; }
    void Put(int seat, const char* card) { m_state.PlayCard(seat, CardOf(card)); }
    // Turns a card into text so that a failed comparison prints a readable card. EMPTY_CARD gives
    // an empty string, which differs from the text of a real card.
    std::string Text(CardCode card) {
        char text[CARD_TEXT_SIZE] = {};
        if (card != EMPTY_CARD) GetCardText(text, GetRank(card), GetSuit(card), true);
        return text;
    }

    // The order of these three matters: members are built from top to bottom, and the state is
    // given the host's address and the computer player is given the state.
    AIHost m_host;
    TarotState m_state{&m_host};
    TarotAI m_ai{m_state};
};

// Part: the view of the table.

TEST_F(TarotAITest, ADefenderBesideAHumanPlaysExpertAndTheOptionsLevelHoldsBeforeATaker) {
    // The same requested level 1 is tried before and after West takes. SetUp is called again after
    // each change, because the skill and partners read afterwards are those it worked out for that
    // seat.
    SetHand(m_state, TAROT_NORTH, "2S 3S");
    m_ai.SetUp(TAROT_NORTH, 1);
    EXPECT_EQ(m_ai.GetSkill(), 1) << "nobody has taken";
    Take(TAROT_WEST, TAROT_BID_GARDE);
    m_ai.SetUp(TAROT_NORTH, 1);
    EXPECT_EQ(m_ai.GetSkill(), 3) << "South, a human, defends beside North";
    EXPECT_EQ(m_ai.GetPartner1(), TAROT_SOUTH);
    EXPECT_EQ(m_ai.GetPartner2(), TAROT_EAST);
    m_ai.SetUp(TAROT_WEST, 1);
    EXPECT_EQ(m_ai.GetSkill(), 1) << "the taker has no partner";
    // With no human at the table North's partners are both computer players, so the requested
    // level 2 stays 2 instead of rising to 3.
    m_host.human = -1;
    m_ai.SetUp(TAROT_NORTH, 2);
    EXPECT_EQ(m_ai.GetSkill(), 2);
}

// East leads the excuse, which has no plain suit to follow. North, second to play, still sees the
// excuse as led; once North puts down 5H, West must read hearts.
TEST_F(TarotAITest, AnExcuseLedReadsAsItsOwnSuitUntilTheNextSeatPlays) {
    Take(TAROT_SOUTH, TAROT_BID_GARDE);
    SetHand(m_state, TAROT_EAST, "1E 2S");
    SetHand(m_state, TAROT_NORTH, "5H 2C");
    SetHand(m_state, TAROT_WEST, "6H 3C");
    Lead(TAROT_EAST);
    Put(TAROT_EAST, "1E");
    m_ai.SetUp(TAROT_NORTH, 3);
    EXPECT_EQ(m_ai.GetLedSuit(), TAROT_EXCUSE);
    Put(TAROT_NORTH, "5H");
    m_ai.SetUp(TAROT_WEST, 3);
    EXPECT_EQ(m_ai.GetLedSuit(), HEARTS);
}

TEST_F(TarotAITest, ACardAllOthersAreCalledVoidInIsDead) {
    Take(TAROT_SOUTH, TAROT_BID_GARDE);
    SetHand(m_state, TAROT_SOUTH, "3S 4S 5H");
    // West and North showed out of spades; East too in the second row.
    Lead(TAROT_SOUTH);
    // West and North answer a spade with hearts, but East follows with 6S and may still hold the
    // roi, so it counts as live. In the next trick East discards 7H, and nobody else can hold a
    // spade any more.
    Trick(TAROT_SOUTH, "2S", "2H", "3H", "6S");
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_TRUE(m_ai.IsCardLive(CardOf("RS")));
    Trick(TAROT_SOUTH, "7S", "4H", "6H", "7H");
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_FALSE(m_ai.IsCardLive(CardOf("RS")));
    EXPECT_TRUE(m_ai.IsCardLive(CardOf("3S"))) << "held";
}

TEST_F(TarotAITest, AnExpertCallsASeatVoidBeforeItShowsOutOnlyWhenItHoldsEveryLiveCard) {
    Take(TAROT_NORTH, TAROT_BID_GARDE);
    // These are all fourteen clubs plus one heart, so West can be called void in clubs with no
    // trick played. Taking the roi away below leaves one club unseen, and that is enough to drop
    // the conclusion.
    SetHand(m_state, TAROT_SOUTH, "1C 2C 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 2H");
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_TRUE(m_ai.IsVoid(TAROT_WEST, CLUBS));
    EXPECT_FALSE(m_ai.IsVoid(TAROT_WEST, HEARTS));
    SetHand(m_state, TAROT_SOUTH, "1C 2C 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC 2H");
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_FALSE(m_ai.IsVoid(TAROT_WEST, CLUBS)) << "the roi is still out";
}

// Part: bidding, poignee and misere.

TEST_F(TarotAITest, AGardeContreByGuaranteedPointsIsBidBeforeTheEvaluation) {
    SetHand(m_state, TAROT_WEST, "21T 20T 19T 18T 17T 16T 15T 14T 13T 12T 11T 10T 1E RS DS RH RD RC");
    m_ai.SetUp(TAROT_WEST, 3);
    EXPECT_EQ(m_ai.GetGuaranteedPoints(), 63);
    EXPECT_EQ(m_ai.ChooseBid(TAROT_WEST, 3), TAROT_BID_GARDECONTRE);
    const std::string log = LogText();
    // The search for the later headings starts at this position, so it covers what was logged from
    // the first guaranteed points line on, including the ChooseBid call. Finding neither heading
    // shows that the bid was settled before the evaluation ran.
    const size_t at = log.find("Guaranteed Points: 63");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("Bid Evaluation", at), std::string::npos);
    EXPECT_EQ(log.find("Modified", at), std::string::npos);
}

TEST_F(TarotAITest, AnExpertAtOrBelowTheHighestBidPasses) {
    const char* const hands[] = {
        "21T 20T 18T 15T 12T 9T 7T 5T 3T RS DS CS 4H 5H RD 2D 3C 4C",
        "19T 17T 16T 14T 10T 8T 6T 1E RS DS 2S RH 5H 6H 7D 2D 3C 4C",
        "21T 1T 13T 11T 9T 8T 7T 6T 5T 4T 2T RH DH CH RC 2C 3D 4D",
    };
    int checked = 0;
    // Each hand is tried twice: with North already at West's own evaluation, where equal is not
    // enough and West passes, and in a fresh hand, where West bids that evaluation. Hands
    // evaluated below a petite prove nothing here and are skipped.
    for (const char* hand : hands) {
        StartHand(m_state, TAROT_EAST);
        SetHand(m_state, TAROT_WEST, hand);
        m_ai.SetUp(TAROT_WEST, 3);
        const int own = m_ai.EvaluateBid();
        if (own < TAROT_BID_PETITE) continue;
        checked++;
        m_state.SetBid(TAROT_NORTH, own);
        EXPECT_EQ(m_ai.ChooseBid(TAROT_WEST, 3), TAROT_BID_PASS) << hand;
        StartHand(m_state, TAROT_EAST);
        SetHand(m_state, TAROT_WEST, hand);
        EXPECT_EQ(m_ai.ChooseBid(TAROT_WEST, 3), own) << hand;
    }
    // Guards against an empty pass: if the evaluation fell and the loop skipped nearly all hands,
    // the checks above would hardly run.
    EXPECT_GE(checked, 2);
    // A beginner at the petite now and then goes one higher; never at a higher bid.
    int garde = 0;
    // The hand is evaluated again in each run, and only runs that come to a petite go on. The
    // limit below allows some raises to a garde, but fewer than 120 over the 200 runs.
    for (int n = 0; n < 200; n++) {
        StartHand(m_state, TAROT_EAST);
        SetHand(m_state, TAROT_WEST, hands[0]);
        m_ai.SetUp(TAROT_WEST, 1);
        if (m_ai.EvaluateBid() != TAROT_BID_PETITE) continue;
        m_state.SetBid(TAROT_NORTH, TAROT_BID_PETITE);
        const int bid = m_ai.ChooseBid(TAROT_WEST, 1);
        EXPECT_TRUE(bid == TAROT_BID_PASS || bid == TAROT_BID_GARDE) << bid;
        garde += bid == TAROT_BID_GARDE;
    }
    EXPECT_LT(garde, 120);
}

TEST_F(TarotAITest, ThePetitsPenaltyStaysOutOfTheModifiedGuaranteedPoints) {
    // The petit with four more trumps and no short suit: not safe.
    SetHand(m_state, TAROT_WEST, "1T 2T 3T 4T 5T 2S 3S 4S 5S 2H 3H 4H 2D 3D 4D 2C 3C 4C");
    m_ai.SetUp(TAROT_WEST, 3);
    const int gp = m_ai.GetGuaranteedPoints();
    EXPECT_EQ(m_ai.EvaluateBid(), TAROT_BID_PASS);
    // The logged figure must be one above what GetGuaranteedPoints returns, so 5 would be logged
    // as 6. The newline closes the number; without it a 6 would also match the start of 60.
    EXPECT_NE(LogText().find("Modified Guaranteed Points: " + std::to_string(gp + 1) + "\n"),
              std::string::npos)
        << LogText();
}

// The rows sit on both sides of each limit. Without a bout 4150 is still a petite and 4151 a
// garde; with one bout 2950 itself is enough and 2949 is not. With `last` set, 2800 already gives
// a garde.
TEST_F(TarotAITest, AnExpertsGardeNeedsItsThresholdPassedWithoutABoutAndReachedWithOne) {
    struct Case {
        int e, bouts;
        bool last;
        int bid;
    } cases[] = {
        {4150, 0, false, TAROT_BID_PETITE}, {4151, 0, false, TAROT_BID_GARDE},
        {4000, 0, false, TAROT_BID_PASS},   {2950, 1, false, TAROT_BID_GARDE},
        {2949, 1, false, TAROT_BID_PETITE}, {2800, 1, true, TAROT_BID_GARDE},
        {1525, 3, false, TAROT_BID_PETITE}, {1524, 3, false, TAROT_BID_PASS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarotAI::ExpertBidFromEvaluation(c.e, c.bouts, c.last), c.bid) << c.e << " " << c.bouts;
}

// Part: the chien discard.

TEST_F(TarotAITest, SixOrFewerPlainDiscardsGoWithTheLowestTrumpsButThePetit) {
    // The first hand has exactly six plain cards, and they all go. The second has four, so two
    // trumps must make up the chien: 1T is passed over as a bout, and 2T and 3T go.
    struct Case {
        const char* hand;
        const char* discards;
    } cases[] = {
        {"RS RH RD RC 1E 21T 20T 19T 18T 17T 16T 15T 14T 13T 12T 11T 10T 9T 2S 3S 4H 5H 6D 7C",
         "2S 3S 4H 5H 6D 7C"},
        {"RS RH RD RC 1E 1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 21T 2S 3S 4H 5H",
         "2S 3S 4H 5H 3T 2T"},
    };
    for (const Case& c : cases) {
        StartHand(m_state, TAROT_EAST);
        SetHand(m_state, TAROT_WEST, c.hand);
        Take(TAROT_WEST, TAROT_BID_GARDE);
        CardCode out[TAROT_CHIEN_SIZE];
        m_ai.ChooseDiscards(TAROT_WEST, 3, out);
        CardCode expected[TAROT_CHIEN_SIZE];
        SetCards(expected, TAROT_CHIEN_SIZE, c.discards);
        // Compared place by place, so the order counts as well: in the second case 3T must come
        // before 2T.
        for (int i = 0; i < TAROT_CHIEN_SIZE; i++)
            EXPECT_EQ(Text(out[i]), Text(expected[i])) << c.hand << " " << i;
    }
    // FinishDiscards logs this summary, as the next test shows. Its absence means that hands with
    // six or fewer plain cards are settled without that step.
    EXPECT_EQ(LogText().find("SUMMARY: CHIEN"), std::string::npos);
}

TEST_F(TarotAITest, TheDiscardKeepsTheValetAndGivesTheCavalierAboveIt) {
    CardCode pool[TAROT_HAND_SLOTS] = {};
    CardCode keep[TAROT_HAND_SLOTS] = {};
    // The pool holds exactly six cards, so taking it as it stands would discard VS. The exchange
    // has to reach into `keep` for CS and put VS there in its place.
    SetCards(pool, TAROT_HAND_SLOTS, "VS 2H 3H 4H 5H 6H");
    SetCards(keep, TAROT_HAND_SLOTS, "CS 21T RS");
    SetHand(m_state, TAROT_WEST, "VS 2H 3H 4H 5H 6H CS 21T RS");
    m_ai.SetUp(TAROT_WEST, 3);
    CardCode out[TAROT_CHIEN_SIZE];
    m_ai.FinishDiscards(pool, keep, out);
    EXPECT_TRUE(HasCard(out, TAROT_CHIEN_SIZE, CardOf("CS")));
    EXPECT_FALSE(HasCard(out, TAROT_CHIEN_SIZE, CardOf("VS")));
    EXPECT_TRUE(HasCard(keep, TAROT_HAND_SLOTS, CardOf("VS")));
    EXPECT_NE(LogText().find("SUMMARY: CHIEN: "), std::string::npos);
}

TEST_F(TarotAITest, NoRoiTrumpOrExcuseIsDiscardedWhileMoreThanSixPlainCardsRemain) {
    for (int n = 0; n < 300; n++) {
        StartHand(m_state, TAROT_EAST);
        Live().m_nHandNumber = n;
        m_state.ShuffleDeck();
        CardCode* hand = m_state.GetHand(TAROT_WEST);
        for (int i = 0; i < TAROT_HAND_SLOTS; i++) hand[i] = Live().m_awDeck[i];
        TarotState::SortTarotCards(hand, TAROT_HAND_SLOTS);
        Take(TAROT_WEST, TAROT_BID_PETITE);
        int plain = 0;
        for (int i = 0; i < TAROT_HAND_SLOTS; i++) plain += TarotState::IsPlainDiscard(hand[i]) ? 1 : 0;
        CardCode out[TAROT_CHIEN_SIZE];
        m_ai.ChooseDiscards(TAROT_WEST, 1 + n % 3, out);
        int trumps = 0;
        for (CardCode card : out) {
            ASSERT_NE(card, EMPTY_CARD) << n;
            EXPECT_FALSE(TarotState::IsBout(card) || TarotState::IsRoi(card)) << n;
            trumps += GetSuit(card) == TAROT_TRUMPS ? 1 : 0;
        }
        // `plain` was counted before the choice. With nine plain cards no trump may go; with four,
        // exactly two must, since the chien always takes six cards.
        EXPECT_EQ(trumps, plain > TAROT_CHIEN_SIZE ? 0 : TAROT_CHIEN_SIZE - plain) << n;
    }
    EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
}

// Parts: the card choice, the taker's and the defenders' play.

TEST_F(TarotAITest, TheCardRoutinesAroundTheExcuseThePetitAndTheTrumpLeads) {
    struct Case {
        const char* name;
        int taker;
        int me;
        const char* hand;
        int leader;
        const char* table;  // cards put down from the leader in playing order
        int wonBySide;      // tricks of the history all won by the seat's side (0: none played)
        const char* expected;
    } cases[] = {
        {"a single legal card", TAROT_WEST, TAROT_SOUTH, "5H 2S 3S", TAROT_EAST, "RH", 0, "5H"},
        {"the excuse in trick 17", TAROT_WEST, TAROT_SOUTH, "1E 5S", TAROT_SOUTH, "", -16, "1E"},
        {"the excuse kept on a slam", TAROT_SOUTH, TAROT_SOUTH, "1E RS", TAROT_SOUTH, "", 16, "RS"},
        {"a taker's lead after the excuse", TAROT_SOUTH, TAROT_SOUTH, "21T 20T 5T", TAROT_WEST, "1E", 1,
         "21T"},
        {"the top trump with none outside", TAROT_SOUTH, TAROT_SOUTH, "21T 20T 5T", TAROT_SOUTH, "", 1,
         "21T"},
        {"the cheapest winner over the petit", TAROT_SOUTH, TAROT_SOUTH, "8T 10T 15T 21T", TAROT_EAST,
         "7T 1T 9T", 0, "10T"},
        {"the petit dropped on a partner's trick", TAROT_SOUTH, TAROT_NORTH, "1T 3T 5S", TAROT_WEST,
         "5H 8H 21T", 0, "1T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartHand(m_state, TAROT_EAST);
        Take(c.taker, TAROT_BID_GARDE);
        SetHand(m_state, c.me, c.hand);
        // The history: the others showed out of trumps on a trump lead, or lost every trick.
        if (c.wonBySide == 1) {
            // South leads a trump and the three others answer with hearts, which shows them all
            // out of trumps. Trick takes its cards by seat, so this line fits only cases where
            // `me` is South.
            Trick(c.me, "4T", "2H", "3H", "4H");
        } else if (c.wonBySide != 0) {
            // Only the sign of `wonBySide` is used here: above zero the seat itself won the
            // sixteen tricks, below zero the taker did. Either way trick 17 comes next, the last
            // chance to play the excuse before the final trick.
            const int side = c.wonBySide > 0 ? c.me : c.taker;
            WinTricks(m_state, side, 16);
        }
        Lead(c.leader);
        int seat = c.leader;
        for (int i = 0; c.table[0] && i < TAROT_NUM_PLAYERS; i++, seat = TarotState::GetNextSeat(seat)) {
            int rank = 0, suit = 0;
            ParseCardText(c.table, i, &rank, &suit);
            if (rank == 0) break;
            // The card is written straight into the seat's place on the table, because the other
            // seats were given no such cards. An empty table text skips the loop, and a rank of 0
            // marks the end of a shorter one.
            Live().m_aSeats[seat].m_wCardPlayed = MakeCard(rank, suit);
        }
        EXPECT_EQ(Text(m_ai.ChooseCard(c.me, 3)), c.expected);
    }
}

TEST_F(TarotAITest, DefendersKeepTheExcuseFromTheGeneralTestAndATakersPetitNeverLeadsTrumps) {
    Take(TAROT_WEST, TAROT_BID_GARDE);
    SetHand(m_state, TAROT_SOUTH, "1E 5S 6S 7H");
    Lead(TAROT_EAST);
    Put(TAROT_EAST, "2S");
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_FALSE(m_ai.ShouldPlayExcuse());

    StartHand(m_state, TAROT_EAST);
    Take(TAROT_SOUTH, TAROT_BID_GARDE);
    SetHand(m_state, TAROT_SOUTH, "1T 21T 20T 19T 18T 17T 16T 15T 14T 13T 12T 11T 10T 9T 8T 2S");
    Lead(TAROT_SOUTH);
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_EQ(m_ai.ChooseTrumpLead(), EMPTY_CARD);
    // Differs from the hand before only in 2T for 1T, so the change from no lead to 21T comes from
    // the petit alone.
    SetHand(m_state, TAROT_SOUTH, "2T 21T 20T 19T 18T 17T 16T 15T 14T 13T 12T 11T 10T 9T 8T 2S");
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_EQ(Text(m_ai.ChooseTrumpLead()), "21T");
}

TEST_F(TarotAITest, NoDefenderStartsATrumpLeadAgainstAShownPoignee) {
    Take(TAROT_WEST, TAROT_BID_GARDE);
    SetHand(m_state, TAROT_SOUTH, "5T 7T 2S 3S");
    Lead(TAROT_SOUTH);
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_EQ(Text(m_ai.ChooseDefenderTrumpLead()), "5T") << "a short defender leads its trump";
    // Nothing else in the position changes, so the 5T lead found above must disappear because of
    // the taker's poignee.
    m_state.SetPoignee(TAROT_WEST, 1);
    m_ai.SetUp(TAROT_SOUTH, 3);
    EXPECT_EQ(m_ai.ChooseDefenderTrumpLead(), EMPTY_CARD);
}

// Part: remarks.

TEST_F(TarotAITest, RemarksNameTheirSpeakerAndSituationOrNone) {
    LineRequest line;
    // Events 0 and 15 have no remark. ChooseLine answers false and the speaker stays -1, so the
    // request names nobody.
    EXPECT_FALSE(m_ai.ChooseLine(0, line));
    EXPECT_FALSE(m_ai.ChooseLine(15, line));
    EXPECT_EQ(line.m_nSpeaker, -1);

    m_state.SetBid(TAROT_SOUTH, TAROT_BID_GARDE);
    Live().m_nEventSeat = TAROT_SOUTH;
    ASSERT_TRUE(m_ai.ChooseLine(TAROT_EVENT_BID, line));
    EXPECT_EQ(line.m_nSpeaker, TAROT_SOUTH) << "the human's own speaker";
    EXPECT_EQ(line.m_nSituation, 4142);

    SetCards(m_state.GetChien(), TAROT_CHIEN_SIZE, "2S 3S 4H 5H 6D 7C");
    m_state.SetTaker(TAROT_SOUTH);
    LineRequest none;
    EXPECT_FALSE(m_ai.ChooseLine(TAROT_EVENT_CHIEN, none)) << "a poor chien under a human taker";
    // Same chien and same taker, but South is now a computer player, so the remark refused above
    // is made and South speaks it.
    m_host.human = -1;
    ASSERT_TRUE(m_ai.ChooseLine(TAROT_EVENT_CHIEN, line));
    EXPECT_EQ(line.m_nSituation, 1025);
    EXPECT_EQ(line.m_nSpeaker, TAROT_SOUTH);
}

}  // namespace tarotai_tests
