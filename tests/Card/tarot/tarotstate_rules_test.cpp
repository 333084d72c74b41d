// The Tarot rules on positions set by hand: seats and the auction, the discard into the chien,
// the poignee, misere, chelem and petit sec, legal plays with the excuse and the overtrump, the
// trick winner and the piles, the claim, what the play shows of the hands, and the replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/tarot/tarotstate.h"
#include "tests/Card/tarot/tarottesttable.h"

namespace tarotstate_rules_tests {

using namespace tarot_test;

// South human, the rest computers; a profile block of its own with the options a test sets.
class RulesHost : public CardGameHost {
public:
    // The state reads its options through GetGameData, so the block needs real defaults. The zeros
    // of its initializer are not that: the default number of hands, for one, is 8.
    RulesHost() { TarotGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    void PlaySound(int sound, int) override { sounds++; }
    bool IsSaveBlocked() override { return saveBlocked; }
    uint8_t block[TAROT_GAME_DATA_SIZE] = {};
    bool saveBlocked = false;
    int sounds = 0;
};

class TarotRulesTest : public ::testing::Test {
protected:
    // Dealer 3 is East, so North is the first to bid and to lead until a test changes the
    // position.
    void SetUp() override { StartHand(m_state, 3); }
    // Hands out the state's own block by reference, so a test can set a position that would take
    // many calls to reach by play. Writes through it go past the checks and side effects of the
    // state's methods.
    TarotStateBlock& Live() { return m_state.Live(); }
    void Bid(int seat, int bid) { m_state.SetBid(seat, bid); }

    // The host is declared before the state because members are built in that order and the state
    // is given the host's address. Destruction runs the other way, so the host outlives the state.
    RulesHost m_host;
    TarotState m_state{&m_host};
};

// Seat numbers go down as play goes round: South, 0, is followed by East, 3, then North, 2, and
// West, 1. The loop over dealers just counts hands; the dealer is read back from the state, and
// the seat after it has to both lead and bid first.
TEST_F(TarotRulesTest, PlayGoesRoundFromTheSeatAfterTheDealer) {
    const int next[] = {3, 0, 1, 2};
    for (int seat = 0; seat < 4; seat++) EXPECT_EQ(TarotState::GetNextSeat(seat), next[seat]);
    for (int dealer = 0; dealer < 4; dealer++) {
        m_state.NewHand();
        Live().m_nTrickNumber = 1;
        EXPECT_EQ(m_state.GetLeader(), TarotState::GetNextSeat(m_state.GetDealer()));
        EXPECT_EQ(m_state.GetNextBidder(), TarotState::GetNextSeat(m_state.GetDealer()));
    }
}

TEST_F(TarotRulesTest, AGardeContreEndsTheAuctionAndFourPassesTakeNothing) {
    // Dealer East: North, West, South, East bid in turn. North a garde, West still to bid,
    // South a garde contre: nobody bids after it.
    Bid(TAROT_NORTH, TAROT_BID_GARDE);
    EXPECT_EQ(m_state.GetNextBidder(), TAROT_WEST);
    Bid(TAROT_SOUTH, TAROT_BID_GARDECONTRE);
    EXPECT_EQ(m_state.GetNextBidder(), -1);
    int seat = -1;
    EXPECT_EQ(m_state.GetHighestBid(&seat), TAROT_BID_GARDECONTRE);
    EXPECT_EQ(seat, TAROT_SOUTH);

    // The new bids overwrite the earlier ones. After four passes the highest bid is 0 and the seat
    // is set to -1, not left at the South of the call before.
    for (int s = 0; s < 4; s++) Bid(s, TAROT_BID_PASS);
    EXPECT_EQ(m_state.GetNextBidder(), -1);
    EXPECT_EQ(m_state.GetHighestBid(&seat), 0);
    EXPECT_EQ(seat, -1);
}

// A trump may be discarded when the cards already in the chien and the plain cards of the hand
// cannot make six. With two in the chien, 4H 5H 6H bring 5, so 5T is allowed; RS, 1E and 21T do
// not count, being barred from the discard themselves. With 7H as a fourth plain card there are 6,
// and 5T is refused.
TEST_F(TarotRulesTest, TheDiscardKeepsBoutsAndRoisAndTrumpsWhilePlainCardsRemain) {
    CardCode chien[TAROT_CHIEN_SIZE] = {};
    CardCode hand[TAROT_HAND_SLOTS] = {};
    SetCards(chien, TAROT_CHIEN_SIZE, "2C 3C");
    struct Case {
        const char* hand;
        const char* card;
        bool allowed;
        int reason;
    } cases[] = {
        {"5T 4H 5H 6H RS 1E 21T", "5T", true, 0},                         // 2 in the chien + 3 plain cards
        {"5T 4H 5H 6H 7H RS", "5T", false, TAROT_REASON_NOTRUMPDISCARD},  // 2 + 4 plain cards
        {"5T 4H 5H 6H 7H RS", "4H", true, 0},
        {"5T 4H RS", "RS", false, TAROT_REASON_NOBOUTKING},
        {"1T 4H", "1T", false, TAROT_REASON_NOBOUTKING},
        {"1E 4H", "1E", false, TAROT_REASON_NOBOUTKING},
        {"21T 4H", "21T", false, TAROT_REASON_NOBOUTKING},
    };
    for (const Case& c : cases) {
        SetCards(hand, TAROT_HAND_SLOTS, c.hand);
        // The reason starts at -1, so the 0 expected for an allowed card proves that CanDiscard
        // writes it on success too.
        int reason = -1;
        EXPECT_EQ(m_state.CanDiscard(CardOf(c.card), chien, hand, &reason, false), c.allowed) << c.hand;
        EXPECT_EQ(reason, c.reason) << c.hand;
    }
    // With the last argument true the rule on trumps is stricter: two cards in the chien and one
    // plain card make 3, short of six, and 5T is refused all the same, while the plain 4H passes.
    SetCards(hand, TAROT_HAND_SLOTS, "5T 4H");
    int reason = 0;
    EXPECT_FALSE(m_state.CanDiscard(CardOf("5T"), chien, hand, &reason, true));
    EXPECT_TRUE(m_state.CanDiscard(CardOf("4H"), chien, hand, &reason, true));
    // Six cards fill the chien, so the 4H that passed a moment ago is refused for want of room.
    SetCards(chien, TAROT_CHIEN_SIZE, "2C 3C 4C 5C 6C 7C");
    EXPECT_FALSE(m_state.CanDiscard(CardOf("4H"), chien, hand, &reason, false));
    EXPECT_EQ(reason, TAROT_REASON_TOOMANYDISCARDS);
}

// The levels need 10, 13 and 15 cards. Nine trumps with the excuse make 10 and level 1, the same
// nine without it level 0, twelve with it 13 and level 2. Level 0 means there is nothing to
// declare.
TEST_F(TarotRulesTest, PoigneeLevelsCountTheExcuseWithTheTrumps) {
    struct Case {
        const char* hand;
        int level;
    } cases[] = {
        {"2T 3T 4T 5T 6T 7T 8T 9T 10T 1E 2H", 1},
        {"2T 3T 4T 5T 6T 7T 8T 9T 10T 2H", 0},
        {"1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 1E", 2},
        {"1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 15T", 3},
    };
    for (const Case& c : cases) {
        SetHand(m_state, TAROT_EAST, c.hand);
        EXPECT_EQ(m_state.GetPoigneeLevel(TAROT_EAST), c.level) << c.hand;
        EXPECT_EQ(m_state.CanDeclarePoignee(TAROT_EAST), c.level > 0) << c.hand;
    }
    EXPECT_EQ(TarotState::GetPoigneeSize(2), 13);
    EXPECT_EQ(TarotState::GetPoigneeSize(3), 15);
}

// At level 1, DeclarePoignee takes ten cards out of the hand and lists them as shown. The second
// hand has eleven trumps, so one can stay back, and it is the petit; the first has exactly ten and
// must show it. In the third, nine trumps fall one short and the excuse fills the place.
TEST_F(TarotRulesTest, APoigneeShowsTheLowTrumpsAboveThePetitThenThePetitThenTheExcuse) {
    struct Case {
        const char* hand;
        const char* shown;
        const char* kept;  // what stays in the hand
    } cases[] = {
        {"1T 3T 5T 7T 9T 11T 13T 15T 17T 21T 2H", "1T 3T 5T 7T 9T 11T 13T 15T 17T 21T", "2H"},
        {"1T 3T 5T 7T 9T 11T 13T 15T 17T 19T 21T 2H", "3T 5T 7T 9T 11T 13T 15T 17T 19T 21T", "1T 2H"},
        {"2T 3T 4T 5T 6T 7T 8T 9T 10T 1E 2H", "2T 3T 4T 5T 6T 7T 8T 9T 10T 1E", "2H"},
    };
    for (const Case& c : cases) {
        SetHand(m_state, TAROT_NORTH, c.hand);
        m_state.DeclarePoignee(TAROT_NORTH, 1);
        CardCode shown[TAROT_POIGNEE_SLOTS];
        SetCards(shown, TAROT_POIGNEE_SLOTS, c.shown);
        // Cards are looked up one at a time because their order in the shown list is not part of
        // the check. The count of 10 that follows rules out extra ones.
        for (int i = 0; i < TAROT_POIGNEE_SLOTS && shown[i] != EMPTY_CARD; i++)
            EXPECT_TRUE(HasCard(m_state.GetPoigneeCards(TAROT_NORTH), TAROT_POIGNEE_SLOTS, shown[i]))
                << c.hand;
        EXPECT_EQ(CountPackedCards(m_state.GetPoigneeCards(TAROT_NORTH), TAROT_POIGNEE_SLOTS), 10) << c.hand;
        CardCode kept[TAROT_HAND_SLOTS];
        SetCards(kept, TAROT_HAND_SLOTS, c.kept);
        EXPECT_EQ(CountPackedCards(m_state.GetHand(TAROT_NORTH), TAROT_HAND_SLOTS),
                  CountPackedCards(kept, TAROT_HAND_SLOTS))
            << c.hand;
        // Back in the hand, listed as shown or not.
        m_state.ReturnPoigneeCards(TAROT_NORTH, true);
        // With true, the ten cards are back in the hand and still listed as shown, so they stand
        // in two arrays at once. The later call with false empties the list.
        EXPECT_EQ(CountPackedCards(m_state.GetHand(TAROT_NORTH), TAROT_HAND_SLOTS),
                  CountPackedCards(kept, TAROT_HAND_SLOTS) + 10);
        EXPECT_EQ(CountPackedCards(m_state.GetPoigneeCards(TAROT_NORTH), TAROT_POIGNEE_SLOTS), 10);
        m_state.ReturnPoigneeCards(TAROT_NORTH, false);
        EXPECT_EQ(CountPackedCards(m_state.GetPoigneeCards(TAROT_NORTH), TAROT_POIGNEE_SLOTS), 0);
    }
}

// The excuse is judged by the number of trumps: at level 1 nine leave a tenth place for it, and
// ten do not. The last case shows that a card is judged without asking whether the hand can fill
// the poignee, as 2T passes from a hand of two trumps.
TEST_F(TarotRulesTest, TheExcuseCompletesOnlyAPoigneeTheTrumpsCannot) {
    Live().m_nPoigneeSeat = TAROT_SOUTH;
    struct Case {
        const char* hand;
        const char* card;
        bool allowed;
        int reason;
    } cases[] = {
        {"2T 3T 4T 5T 6T 7T 8T 9T 10T 1E", "1E", true, 0},
        {"2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 1E", "1E", false, TAROT_REASON_NOEXCUSEPOIGNEE},
        {"2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 1E 2H", "2H", false, TAROT_REASON_NONTRUMPPOIGNEE},
        {"2T 3T", "2T", true, 0},
    };
    for (const Case& c : cases) {
        SetHand(m_state, TAROT_SOUTH, c.hand);
        int reason = -1;
        EXPECT_EQ(m_state.CanShowInPoignee(TAROT_SOUTH, 1, CardOf(c.card), &reason), c.allowed) << c.hand;
        EXPECT_EQ(reason, c.reason) << c.hand;
    }
    // Trumps already shown count with those in the hand; a full poignee takes no more.
    SetHand(m_state, TAROT_SOUTH, "10T 11T 1E");
    // Eight trumps shown and two in the hand make ten, so the excuse is refused although the list
    // itself still has room for two cards.
    SetCards(m_state.GetPoigneeCards(TAROT_SOUTH), TAROT_POIGNEE_SLOTS, "2T 3T 4T 5T 6T 7T 8T 9T");
    int reason = 0;
    EXPECT_FALSE(m_state.CanShowInPoignee(TAROT_SOUTH, 1, CardOf("1E"), &reason));
    EXPECT_EQ(reason, TAROT_REASON_NOEXCUSEPOIGNEE);
    SetCards(m_state.GetPoigneeCards(TAROT_SOUTH), TAROT_POIGNEE_SLOTS, "2T 3T 4T 5T 6T 7T 8T 9T 12T 13T");
    EXPECT_FALSE(m_state.CanShowInPoignee(TAROT_SOUTH, 1, CardOf("10T"), &reason));
    EXPECT_EQ(reason, TAROT_REASON_TOOMANYPOIGNEE);
}

// Either condition is enough. The excuse counts as neither trump nor face card here, since the
// first two hands hold it and qualify, although it does count with the trumps for a poignee.
TEST_F(TarotRulesTest, MisereNeedsTheOptionAndNoTrumpOrNoFaceCard) {
    struct Case {
        const char* hand;
        bool allowed;
    } cases[] = {
        {"2T 5H 9C 1E", true},  // trumps, no face card
        {"RH VS 2C 1E", true},  // faces, no trump
        {"2T VS 2C", false},    // a trump and a face card
    };
    for (const Case& c : cases) {
        SetHand(m_state, TAROT_WEST, c.hand);
        m_state.SetAllowMisere(false);
        EXPECT_FALSE(m_state.CanDeclareMisere(TAROT_WEST)) << c.hand;
        m_state.SetAllowMisere(true);
        EXPECT_EQ(m_state.CanDeclareMisere(TAROT_WEST), c.allowed) << c.hand;
    }
}

// A computer's bid leaves the game unstarted. South's bid starts it, and a pass counts as much as
// a contract.
TEST_F(TarotRulesTest, NothingIsAtStakeUntilTheHumanBidsInTheFirstHand) {
    EXPECT_TRUE(m_state.IsGameUnstarted());
    Bid(TAROT_WEST, TAROT_BID_GARDE);
    EXPECT_TRUE(m_state.IsGameUnstarted());
    Bid(TAROT_SOUTH, TAROT_BID_PASS);
    EXPECT_FALSE(m_state.IsGameUnstarted());
    // Taking South's bid back removes the reason found so far, so the blocked save, and after it
    // hand number 2, are each seen to be enough by themselves.
    Bid(TAROT_SOUTH, TAROT_BID_NONE);
    m_host.saveBlocked = true;
    EXPECT_FALSE(m_state.IsGameUnstarted());
    m_host.saveBlocked = false;
    Live().m_nHandNumber = 2;
    EXPECT_FALSE(m_state.IsGameUnstarted());
}

// Plain cards beside the petit do not matter; another trump or the excuse does. The result is -1
// when no seat is in that position.
TEST_F(TarotRulesTest, ThePetitAloneIsAPetitSecButNotWithTheExcuse) {
    SetHand(m_state, TAROT_NORTH, "1T 2H 3H");
    EXPECT_EQ(m_state.GetPetitSecSeat(), TAROT_NORTH);
    SetHand(m_state, TAROT_NORTH, "1T 1E 3H");
    EXPECT_EQ(m_state.GetPetitSecSeat(), -1);
    SetHand(m_state, TAROT_NORTH, "1T 2T 3H");
    EXPECT_EQ(m_state.GetPetitSecSeat(), -1);
}

TEST_F(TarotRulesTest, OnlyTheTakersChelemMovesTheLead) {
    // West announces with a garde sans and is outbid by East's garde contre; North leads.
    Bid(TAROT_WEST, TAROT_BID_GARDESANS);
    // The announcement raises its event at once, but with no taker named yet the lead stays with
    // North, the seat after the dealer.
    m_state.SetChelem(TAROT_WEST, true);
    EXPECT_EQ(m_state.GetLeader(), TAROT_NORTH);
    EXPECT_EQ(Live().m_nEvent, TAROT_EVENT_CHELEM);
    Bid(TAROT_EAST, TAROT_BID_GARDECONTRE);
    // Naming East as taker also drops West's announcement, so a chelem from a seat that lost the
    // auction does not carry into the play.
    m_state.SetTaker(TAROT_EAST);
    EXPECT_FALSE(m_state.GetChelem(TAROT_WEST));
    EXPECT_EQ(m_state.GetLeader(), TAROT_NORTH);
    // The taker's own announcement, made at the discard, gives it the lead.
    m_state.SetChelem(TAROT_EAST, true);
    EXPECT_EQ(m_state.GetLeader(), TAROT_EAST);
}

// Here the announcement comes before SetTaker, which has to keep it for the seat that won the
// auction and move the lead from North, the seat after the dealer, to West.
TEST_F(TarotRulesTest, ATakerWhoAnnouncedWithItsBidLeads) {
    Bid(TAROT_WEST, TAROT_BID_GARDESANS);
    m_state.SetChelem(TAROT_WEST, true);
    m_state.SetTaker(TAROT_WEST);
    EXPECT_EQ(m_state.GetLeader(), TAROT_WEST);
    EXPECT_TRUE(m_state.GetChelem(TAROT_WEST));
}

// Leader South (dealer West); East plays second.
class TarotPlayTest : public TarotRulesTest {
protected:
    // Replaces the base class's SetUp and does not call it. South is made taker without an
    // auction, so East, North and West are the defenders.
    void SetUp() override {
        StartHand(m_state, TAROT_WEST);
        m_state.SetTaker(TAROT_SOUTH);
    }
    bool Legal(int seat, const char* card, int* reason) {
        return m_state.IsLegalPlay(seat, CardOf(card), reason);
    }
    // The whole hand's answers at once are each card's own.
    void ExpectHandAsCardByCard(int seat, const std::string& position) {
        // GetLegalPlays fills a flag and a reason for the slots of a hand and returns the number
        // of legal cards, while IsLegalPlay answers for one card. Comparing the reasons as well as
        // the flags catches a rule changed in one and not in the other.
        bool legal[TAROT_HAND_SLOTS];
        int reasons[TAROT_HAND_SLOTS];
        const int count = m_state.GetLegalPlays(seat, legal, reasons);
        const CardCode* hand = m_state.GetHand(seat);
        int expected = 0;
        for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++) {
            int reason = -1;
            const bool ok = m_state.IsLegalPlay(seat, hand[i], &reason);
            expected += ok ? 1 : 0;
            EXPECT_EQ(legal[i], ok) << position << ", slot " << i;
            EXPECT_EQ(reasons[i], reason) << position << ", slot " << i;
        }
        // A seat whose turn it is must have some card it may play, or the hand could not go on.
        // This also keeps an empty hand from passing the comparison unnoticed.
        EXPECT_GT(expected, 0) << position;
        EXPECT_EQ(count, expected) << position;
    }
};

TEST_F(TarotPlayTest, ASeatFollowsSuitElseTrumpsAndOvertrumpsWhenItCan) {
    // A trump has to beat the highest trump on the table if the hand can do so. Over 10T a hand
    // with 5T and 12T may not play 5T, but with 5T and 8T neither beats it and 5T is legal. The
    // same holds when trumps are led: 3T is refused on 15T while 19T is in the hand. Without a
    // trump the seat may answer a trump lead with 4C.
    struct Case {
        const char* lead;    // South's card
        const char* second;  // East's card, or empty
        const char* hand;    // North's hand
        const char* card;
        bool legal;
        int reason;
    } cases[] = {
        {"5H", "", "2H 3T 4C", "4C", false, TAROT_REASON_MUSTFOLLOWSUIT},
        {"5H", "", "2H 3T 4C", "3T", false, TAROT_REASON_MUSTFOLLOWSUIT},
        {"5H", "", "3T 4C", "4C", false, TAROT_REASON_MUSTTRUMP},
        {"5H", "10T", "5T 12T 4C", "5T", false, TAROT_REASON_MUSTOVERTRUMP},
        {"5H", "10T", "5T 8T 4C", "5T", true, 0},
        {"5H", "10T", "5T 12T 4C", "12T", true, 0},
        {"15T", "", "3T 19T 4C", "3T", false, TAROT_REASON_MUSTOVERTRUMP},
        {"15T", "", "3T 14T 4C", "3T", true, 0},
        {"15T", "", "2H 4C", "4C", true, 0},
        {"5H", "", "2H 3T", "1E", true, 0},  // the excuse at any time
    };
    for (const Case& c : cases) {
        SetHand(m_state, TAROT_SOUTH, c.lead);
        // An empty second card means that East does not play and North is judged straight after
        // the lead. East still gets a card, 9D, which stays in its hand.
        SetHand(m_state, TAROT_EAST, c.second[0] ? c.second : "9D");
        SetHand(m_state, TAROT_NORTH, c.hand);
        // The last case asks about a card its hand text does not list, so the excuse is added to
        // North's hand before it is judged.
        if (CardOf(c.card) == TAROT_EXCUSE_CARD)
            AddCard(m_state.GetHand(TAROT_NORTH), TAROT_HAND_SLOTS, TAROT_EXCUSE_CARD);
        // The case before left its cards on the table. They have to go before South can be judged
        // as leader and play the next lead.
        m_state.ClearTrick();
        ExpectHandAsCardByCard(TAROT_SOUTH, std::string("the leader with ") + c.lead);
        m_state.PlayCard(TAROT_SOUTH, CardOf(c.lead));
        if (c.second[0]) m_state.PlayCard(TAROT_EAST, CardOf(c.second));
        int reason = -1;
        EXPECT_EQ(Legal(TAROT_NORTH, c.card, &reason), c.legal)
            << c.lead << " " << c.card << " from " << c.hand;
        EXPECT_EQ(reason, c.reason) << c.lead << " " << c.card << " from " << c.hand;
        ExpectHandAsCardByCard(TAROT_NORTH, std::string(c.lead) + " from " + c.hand);
    }
}

// The excuse sets no suit, so East may play a heart or a trump although it holds a diamond. Its 5D
// then becomes the suit to follow, and North, with 2D, may not trump. West's RD wins as the
// highest diamond.
TEST_F(TarotPlayTest, AfterAnExcuseLeadTheNextSeatPlaysFreelyAndSetsTheSuit) {
    SetHand(m_state, TAROT_SOUTH, "1E 2C");
    SetHand(m_state, TAROT_EAST, "5D 3H 9T");
    SetHand(m_state, TAROT_NORTH, "2D 3T");
    SetHand(m_state, TAROT_WEST, "RD 4T");
    m_state.PlayCard(TAROT_SOUTH, TAROT_EXCUSE_CARD);
    int reason = 0;
    EXPECT_TRUE(Legal(TAROT_EAST, "3H", &reason));
    EXPECT_TRUE(Legal(TAROT_EAST, "9T", &reason));
    ExpectHandAsCardByCard(TAROT_EAST, "after the excuse");
    m_state.PlayCard(TAROT_EAST, CardOf("5D"));
    EXPECT_FALSE(Legal(TAROT_NORTH, "3T", &reason));
    EXPECT_EQ(reason, TAROT_REASON_MUSTFOLLOWSUIT);
    ExpectHandAsCardByCard(TAROT_NORTH, "after the excuse and a diamond");
    m_state.PlayCard(TAROT_NORTH, CardOf("2D"));
    m_state.PlayCard(TAROT_WEST, CardOf("RD"));
    EXPECT_EQ(m_state.GetTrickWinner(), TAROT_WEST);
}

TEST_F(TarotPlayTest, TheExcuseGoesBackToItsOwnerForHalfAPointBeforeTheLastTrick) {
    // Trick 7: the taker South leads and wins; West, a defender, plays the excuse.
    Live().m_nTrickNumber = 7;
    SetHand(m_state, TAROT_SOUTH, "RH");
    SetHand(m_state, TAROT_EAST, "DH");
    SetHand(m_state, TAROT_NORTH, "2H");
    SetHand(m_state, TAROT_WEST, "1E");
    // Taking the seat from GetNextPlayer puts the cards down in table order, South, East, North,
    // West, which is the order they are listed in.
    for (const char* card : {"RH", "DH", "2H", "1E"}) m_state.PlayCard(m_state.GetNextPlayer(), CardOf(card));
    // The outputs start as true, so a false afterwards shows that RecordTrick wrote it.
    bool bout = true, trumps = true, trumped = true;
    int points = 0;
    EXPECT_EQ(m_state.RecordTrick(&bout, &trumps, &trumped, &points), TAROT_SOUTH);
    EXPECT_FALSE(bout);
    EXPECT_FALSE(trumps);
    // Points are counted in tenths: 45 for RH, 35 for DH, 5 for 2H, and 5 for the half point that
    // stands in for the excuse, 90 together.
    EXPECT_EQ(points, 5 + 45 + 35 + 5);
    EXPECT_TRUE(HasCard(m_state.GetWon(TAROT_WEST), TAROT_DECK_SIZE, TAROT_EXCUSE_CARD));
    // The excuse went to West's pile, so South's gets three cards out of four, and m_bExcuseOwed
    // is set. In the last trick, where the excuse goes along with the other cards, the flag stays
    // 0.
    EXPECT_EQ(CountPackedCards(m_state.GetWon(TAROT_SOUTH), TAROT_DECK_SIZE), 3);
    EXPECT_EQ(Live().m_bExcuseOwed, 1);
    EXPECT_EQ(m_state.GetLeader(), TAROT_SOUTH);
    EXPECT_EQ(m_state.GetTrickOfCard(TAROT_EXCUSE_CARD), 7);
}

TEST_F(TarotPlayTest, InTheLastTrickTheExcuseGoesToTheWinner) {
    Live().m_nTrickNumber = TAROT_NUM_TRICKS;
    SetHand(m_state, TAROT_SOUTH, "RH");
    SetHand(m_state, TAROT_EAST, "1E");
    SetHand(m_state, TAROT_NORTH, "2H");
    SetHand(m_state, TAROT_WEST, "3H");
    for (const char* card : {"RH", "1E", "2H", "3H"}) m_state.PlayCard(m_state.GetNextPlayer(), CardOf(card));
    bool bout = false;
    // Outputs a caller has no use for may be null. The bout is reported this time because the
    // excuse stays with the trick, unlike in trick 7.
    EXPECT_EQ(m_state.RecordTrick(&bout, nullptr, nullptr, nullptr), TAROT_SOUTH);
    EXPECT_TRUE(bout);
    EXPECT_TRUE(HasCard(m_state.GetWon(TAROT_SOUTH), TAROT_DECK_SIZE, TAROT_EXCUSE_CARD));
    EXPECT_EQ(Live().m_bExcuseOwed, 0);
}

TEST_F(TarotPlayTest, TheExcuseLedIntoTheLastTrickAfterASlamWinsIt) {
    WinTricks(m_state, TAROT_SOUTH, 17);
    // Listed by seat: South the excuse, West 2H, North 5T, East RH. As a rule the excuse cannot
    // win, and North's trump takes the trick. The last argument is the number of tricks won
    // before. Trick 18 and 17 earlier wins are both needed: with 16 wins, or in trick 12, the
    // winner is North.
    const CardCode cards[] = {TAROT_EXCUSE_CARD, CardOf("2H"), CardOf("5T"), CardOf("RH")};
    EXPECT_EQ(m_state.FindTrickWinner(TAROT_NUM_TRICKS, TAROT_SOUTH, cards, 17), TAROT_SOUTH);
    // With a trick lost earlier, the excuse's seat does not win.
    EXPECT_EQ(m_state.FindTrickWinner(TAROT_NUM_TRICKS, TAROT_SOUTH, cards, 16), TAROT_NORTH);
    EXPECT_EQ(m_state.FindTrickWinner(12, TAROT_SOUTH, cards, 17), TAROT_NORTH);
}

// South's 21T and 20T cannot be beaten by the other hands, so the cases turn on the trick, the
// leader and East's pile. Trick 6 is the first that allows a claim, and trick 18 is too late. The
// excuse and the petit must both lie in a won pile; either one missing is enough to refuse.
TEST_F(TarotPlayTest, AClaimWaitsForTrickSixTheLeadAndTheExcuseAndPetitWon) {
    m_state.SetFinishEarly(true);
    SetHand(m_state, TAROT_SOUTH, "21T 20T");
    SetHand(m_state, TAROT_EAST, "2H 3H");
    SetHand(m_state, TAROT_NORTH, "4H 5H");
    SetHand(m_state, TAROT_WEST, "6H 7H");
    SetWon(m_state, TAROT_EAST, "1E 1T");
    // South claims; the leader is South unless the case says otherwise.
    struct Case {
        int trick;
        int leader;
        const char* won;  // East's pile
        bool claim;
    } cases[] = {
        {10, TAROT_SOUTH, "1E 1T", true},  {6, TAROT_SOUTH, "1E 1T", true},  {5, TAROT_SOUTH, "1E 1T", false},
        {18, TAROT_SOUTH, "1E 1T", false}, {10, TAROT_EAST, "1E 1T", false}, {10, TAROT_SOUTH, "1T", false},
        {10, TAROT_SOUTH, "1E", false},
    };
    for (const Case& c : cases) {
        Live().m_nTrickNumber = c.trick;
        Live().m_nLeader = c.leader;
        SetWon(m_state, TAROT_EAST, c.won);
        EXPECT_EQ(m_state.CanClaimTricks(TAROT_SOUTH), c.claim) << c.trick << " " << c.leader << " " << c.won;
    }
    // West's 21T beats both of South's trumps, so 19T and 20T are not sure winners, high as they
    // are.
    SetHand(m_state, TAROT_WEST, "6H 21T");
    SetHand(m_state, TAROT_SOUTH, "19T 20T");
    Live().m_nLeader = TAROT_SOUTH;
    EXPECT_FALSE(m_state.HoldsOnlyWinners(TAROT_SOUTH));
    m_state.SetFinishEarly(false);
    SetHand(m_state, TAROT_WEST, "6H 7H");
    EXPECT_FALSE(m_state.CanClaimTricks(TAROT_SOUTH));
}

TEST_F(TarotPlayTest, AClaimWritesTheRestOfTheHandIntoTheHistory) {
    // Tricks 17 and 18 remain, one for each of the two cards in a hand. Trick numbers count from 1
    // and the history from 0, so the claim fills entries 16 and 17, and the trick number ends at
    // 19, one past the last.
    Live().m_nTrickNumber = 17;
    SetHand(m_state, TAROT_SOUTH, "21T 20T");
    SetHand(m_state, TAROT_EAST, "2H 3H");
    SetHand(m_state, TAROT_NORTH, "4C 5H");
    SetHand(m_state, TAROT_WEST, "6T 7H");
    m_state.ClaimTricks(TAROT_SOUTH);
    EXPECT_EQ(m_state.GetTrickNumber(), 19);
    EXPECT_TRUE(m_state.IsTrickPlayed(TAROT_NUM_TRICKS));
    // Claimed tricks are won like played ones: two tricks of four cards put 8 cards in South's
    // pile.
    EXPECT_EQ(CountPackedCards(m_state.GetWon(TAROT_SOUTH), TAROT_DECK_SIZE), 8);
    EXPECT_EQ(m_state.GetTricksWon(TAROT_SOUTH), 2);
    // Each seat follows the claimant's suit when it can.
    EXPECT_EQ(Live().m_aTricks[16].m_awCards[TAROT_WEST], CardOf("6T"));
    EXPECT_EQ(Live().m_aTricks[17].m_awCards[TAROT_WEST], CardOf("7H"));
}

TEST_F(TarotPlayTest, ThePlayShowsVoidsAndTheHighestTrumpASeatCanHold) {
    // With trick 3 as the current one, the two history entries filled below count as finished
    // tricks.
    Live().m_nTrickNumber = 3;
    // Trick 1: hearts led, East trumps, West plays the excuse. Trick 2: trumps led with the 9,
    // East plays the 4, North the 10, West a heart. Cards by seat: South, West, North, East.
    Live().m_aTricks[0] = {TAROT_SOUTH, {CardOf("5H"), TAROT_EXCUSE_CARD, CardOf("6H"), CardOf("3T")}};
    Live().m_aTricks[1] = {TAROT_SOUTH, {CardOf("9T"), CardOf("7H"), CardOf("10T"), CardOf("4T")}};
    // The excuse may be played at any time, so West's in trick 1 says nothing about hearts. East's
    // trump does, as a seat holding a heart would have had to follow.
    EXPECT_FALSE(m_state.IsKnownVoid(TAROT_WEST, HEARTS));
    EXPECT_TRUE(m_state.IsKnownVoid(TAROT_EAST, HEARTS));
    EXPECT_FALSE(m_state.IsKnownVoid(TAROT_EAST, TAROT_TRUMPS));
    // East put the 4 on a led 9, and a seat that can beat the highest trump on the table must do
    // so, which rules out trumps above 9. The 9 itself has been played, so 8 is the limit. North's
    // 10 came after East's card and plays no part.
    EXPECT_EQ(m_state.GetHighestPossibleTrump(TAROT_EAST), 8);
    // West showed out of trumps in trick 2.
    EXPECT_TRUE(m_state.IsKnownVoid(TAROT_WEST, TAROT_TRUMPS));
    // North did beat the 9, so its play sets no upper limit and the highest trump, 21, remains
    // possible.
    EXPECT_EQ(m_state.GetHighestPossibleTrump(TAROT_NORTH), 21);
}

// The voids of every seat found in one pass are each seat's own, through the tricks done, an
// excuse led on the table, and a poignee shown with the excuse whose trumps are all won.
TEST_F(TarotPlayTest, TheVoidsOfEverySeatAtOnceAreEachSeatsOwn) {
    // GetKnownVoids fills one byte for a seat with one bit for a suit; the shift is done before
    // the mask. The value returned joins the bytes of West, East and South, so a caller can check
    // that some void was found and that the comparison was not between empty answers.
    const auto expectSame = [&](const char* position) {
        uint8_t voids[TAROT_NUM_PLAYERS];
        m_state.GetKnownVoids(voids);
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
            for (int suit = CLUBS; suit <= TAROT_EXCUSE; suit++)
                EXPECT_EQ((voids[seat] >> suit & 1) != 0, m_state.IsKnownVoid(seat, suit))
                    << position << ": seat " << seat << ", suit " << suit;
        return voids[TAROT_WEST] | voids[TAROT_EAST] | voids[TAROT_SOUTH];
    };
    Live().m_nTrickNumber = 3;
    Live().m_aTricks[0] = {TAROT_SOUTH, {CardOf("5H"), TAROT_EXCUSE_CARD, CardOf("6H"), CardOf("3T")}};
    Live().m_aTricks[1] = {TAROT_SOUTH, {CardOf("9T"), CardOf("7H"), CardOf("10T"), CardOf("4T")}};
    EXPECT_NE(expectSame("tricks done"), 0);
    // West leads the excuse, South's club after it sets the suit, East shows out of clubs.
    Live().m_nLeader = TAROT_WEST;
    Live().m_aSeats[TAROT_WEST].m_wCardPlayed = TAROT_EXCUSE_CARD;
    Live().m_aSeats[TAROT_SOUTH].m_wCardPlayed = CardOf("2C");
    Live().m_aSeats[TAROT_EAST].m_wCardPlayed = CardOf("8H");
    expectSame("an excuse led");
    EXPECT_TRUE(m_state.IsKnownVoid(TAROT_EAST, CLUBS));
    // The excuse goes into a poignee when trumps fall short, so showing it tells that South had no
    // trump besides those shown. The one shown here, the petit, already lies in North's pile,
    // which leaves South without trumps. The list is written directly, so it need not hold ten
    // cards.
    Live().m_aSeats[TAROT_SOUTH].m_nPoignee = 1;
    Live().m_aSeats[TAROT_SOUTH].m_awPoignee[0] = TAROT_PETIT;
    Live().m_aSeats[TAROT_SOUTH].m_awPoignee[1] = TAROT_EXCUSE_CARD;
    Live().m_aSeats[TAROT_NORTH].m_awWon[0] = TAROT_PETIT;
    expectSame("a poignee's trumps won");
    EXPECT_TRUE(m_state.IsKnownVoid(TAROT_SOUTH, TAROT_TRUMPS));
}

TEST_F(TarotRulesTest, AReplayRestoresTheDealOrTheTricksBeforeTheOneChosen) {
    // A hand played out by the rules from a dealt position.
    TarotGameData().Write(m_host.block, sizeof m_host.block);
    m_state.NewGame();
    Live().m_nTrickNumber = 1;
    // Deal the deck in order: 18 to each seat, six to the chien.
    for (int i = 0; i < 72; i++) AddCard(m_state.GetHand(i / 18), TAROT_HAND_SLOTS, Live().m_awDeck[i]);
    for (int i = 72; i < 78; i++) AddCard(m_state.GetChien(), TAROT_CHIEN_SIZE, Live().m_awDeck[i]);
    // Asking for the first bidder also makes the hand-start block, so the call has to come after
    // the deal and before HandStart is copied. Made earlier, the block would have no dealt hands
    // to restore.
    const int first = m_state.GetNextBidder();
    ASSERT_NE(first, -1);
    const TarotStateBlock dealt = m_state.HandStart();
    // One seat bids and three pass. With a garde sans the chien stays aside, so no discard is
    // needed and the hands keep their 18 cards.
    for (int n = 0; n < 4; n++) {
        const int seat = m_state.GetNextBidder();
        Bid(seat, seat == first ? TAROT_BID_GARDESANS : TAROT_BID_PASS);
    }
    m_state.SetTaker(first);
    // 0 records that a seat shows no poignee, in place of the -1 the field starts with.
    for (int seat = 0; seat < 4; seat++) m_state.SetPoignee(seat, 0);
    while (m_state.GetTrickNumber() <= TAROT_NUM_TRICKS) {
        const int seat = m_state.GetNextPlayer();
        const CardCode* hand = m_state.GetHand(seat);
        // Plays the first legal card. The scan stops there because hand points into the state that
        // PlayCard has just changed. Progress depends on finding such a card: without one the
        // outer loop would not end.
        for (int i = 0; i < TAROT_HAND_SLOTS; i++) {
            int reason = 0;
            if (m_state.IsLegalPlay(seat, hand[i], &reason)) {
                m_state.PlayCard(seat, hand[i]);
                break;
            }
        }
        if (m_state.IsTrickComplete()) {
            // The order matters: the trick is recorded while its cards are still on the table,
            // then cleared, and the number moves last, because RecordTrick works on the current
            // trick number.
            m_state.RecordTrick(nullptr, nullptr, nullptr, nullptr);
            m_state.ClearTrick();
            Live().m_nTrickNumber++;
        }
    }
    // The replay works in the live block, so the finished hand is copied first, as fields and as
    // bytes, to compare with what EndReplay brings back.
    const TarotStateBlock played = Live();
    std::vector<uint8_t> playedBytes(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(played.Write(playedBytes.data(), playedBytes.size()));

    // Trick 5 is the next to play, so four tricks are done and a hand holds 18 - 4 = 14 cards.
    // With false the auction stands, taker and bids included. History entry 3, which is trick 4,
    // is kept, while entry 4, trick 5 itself, is blank again with a leader of -1.
    m_state.ReplayToTrick(5, false);
    EXPECT_EQ(m_state.GetTrickNumber(), 5);
    EXPECT_EQ(m_state.GetLeader(), played.m_aTricks[4].m_nLeader);
    EXPECT_EQ(m_state.GetTaker(), first);
    for (int seat = 0; seat < 4; seat++) {
        EXPECT_EQ(CountPackedCards(m_state.GetHand(seat), TAROT_HAND_SLOTS), 14) << seat;
        EXPECT_EQ(m_state.GetBid(seat), played.m_aSeats[seat].m_cBid) << seat;
    }
    EXPECT_EQ(Live().m_aTricks[3].m_nLeader, played.m_aTricks[3].m_nLeader);
    EXPECT_EQ(Live().m_aTricks[4].m_nLeader, -1);
    m_state.EndReplay();
    std::vector<uint8_t> back(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(Live().Write(back.data(), back.size()));
    EXPECT_EQ(back, playedBytes);

    // With true, trick 1 means the deal itself: the hands return slot for slot as the hand-start
    // block had them, bids and taker are gone, and the auction opens again with the same seat.
    m_state.ReplayToTrick(1, true);
    for (int seat = 0; seat < 4; seat++) {
        EXPECT_EQ(m_state.GetBid(seat), TAROT_BID_NONE) << seat;
        for (int i = 0; i < TAROT_HAND_SLOTS; i++)
            EXPECT_EQ(m_state.GetHand(seat)[i], dealt.m_aSeats[seat].m_awHand[i]) << seat;
    }
    EXPECT_EQ(m_state.GetTaker(), -1);
    EXPECT_EQ(m_state.GetNextBidder(), first);
}

}  // namespace tarotstate_rules_tests
