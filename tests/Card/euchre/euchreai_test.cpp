// The computer player's rules from its seat's view: the bid of a worthless holding, the stuck
// dealer's forced suit, the dealer's discard by skill, and the card play cases.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Card/euchre/ai/euchreai.h"
#include "tests/Card/euchre/euchretesttable.h"

namespace euchreai_tests {

using namespace euchre_test;

EuchreSeatView ViewOf(int seat, int dealer, std::initializer_list<const char*> hand, int skill = 2) {
    EuchreSeatView view;
    view.seat = seat;
    view.dealer = dealer;
    view.skill = skill;
    for (const char* card : hand) view.hand[view.handSize++] = CardOf(card);
    return view;
}

TEST(EuchreAIBidTest, AWorthlessHoldingPassesWhateverTheUpCard) {
    EuchreAI ai;
    for (const char* up : {"9H", "JH", "AH"}) {
        EuchreSeatView view = ViewOf(EUCHRE_SOUTH, EUCHRE_NORTH, {"9S", "10S", "9C", "QC", "10D"});
        view.upCard = CardOf(up);
        bool alone = true;
        EXPECT_EQ(ai.ChooseBid(view, &alone), EuchreAI::kPass) << up;
        EXPECT_FALSE(alone);
        EXPECT_EQ(ai.GetLastBidStrength(), 0) << "the partner's up card adds nothing to a zero holding";
        // As dealer the total is the dealer's bonus of 2, never 5 without side aces or kings.
        view.dealer = EUCHRE_SOUTH;
        EXPECT_EQ(ai.ChooseBid(view, &alone), EuchreAI::kPass);
        EXPECT_EQ(ai.GetLastBidStrength(), 2);
    }
    // Both bowers with the ace order up, alone at the expert's threshold.
    EuchreSeatView strong = ViewOf(EUCHRE_SOUTH, EUCHRE_WEST, {"JH", "JD", "AH", "KH", "AS"}, 3);
    strong.upCard = CardOf("9H");
    bool alone = false;
    EXPECT_EQ(ai.ChooseBid(strong, &alone), EUCHRE_BID_ORDERUP);
    EXPECT_TRUE(alone);
    // ... but not alone when the side needs two points or fewer.
    strong.scores[EUCHRE_SOUTH] = 3;
    EXPECT_EQ(ai.ChooseBid(strong, &alone), EUCHRE_BID_ORDERUP);
    EXPECT_FALSE(alone);
}

TEST(EuchreAIBidTest, TheStuckDealersForcedSuitIsNeverTheTurnedDownOne) {
    EuchreAI ai;
    EuchreSeatView view = ViewOf(EUCHRE_EAST, EUCHRE_EAST, {"QS", "KS", "AS", "10S", "9S"});
    view.upCard = CardOf("JS");
    view.bidRound = 2;
    view.stickTheDealer = true;
    bool alone = false;
    EXPECT_EQ(ai.ChooseBid(view, &alone), 1) << "every score is 0: the lowest suit that may be named";
    // Without the rule the same dealer passes.
    view.stickTheDealer = false;
    EXPECT_EQ(ai.ChooseBid(view, &alone), EuchreAI::kPass);
}

TEST(EuchreAIDiscardTest, TheDealerDiscardsBySkillAndTrumps) {
    const struct {
        int skill;
        std::initializer_list<const char*> hand;
        const char* expected;
    } cases[] = {
        {1, {"9H", "KS", "AC", "QC", "AD", "10D"}, "10D"},  // a beginner's lowest side card
        {2, {"9H", "KS", "AC", "QC", "AD", "10D"}, "10D"},
        {3, {"9H", "KS", "AC", "QC", "AD", "10D"}, "KS"},  // one trump: the singleton king
        {3, {"9H", "QS", "AC", "KC", "AD", "10D"}, "QS"},  // a singleton queen or lower
        {3, {"9H", "10H", "QH", "KH", "AH", "JH"}, "9H"},  // six trumps: the lowest
        {1, {"JD", "10H", "QH", "KH", "AH", "JH"}, "10H"},
    };
    for (const auto& c : cases) {
        EuchreAI ai;
        EuchreSeatView view = ViewOf(EUCHRE_EAST, EUCHRE_EAST, c.hand, c.skill);
        view.trump = 3;
        const int index = ai.ChooseDiscard(view);
        ASSERT_GE(index, 0);
        EXPECT_EQ(view.hand[index], CardOf(c.expected)) << "skill " << c.skill << " expected " << c.expected;
    }
}

class EuchreAIPlayTest : public ::testing::Test {
protected:
    // Hearts trump made by south in the first round, west's deal; south to play.
    EuchreSeatView View(std::initializer_list<const char*> hand) {
        EuchreSeatView view = ViewOf(EUCHRE_SOUTH, EUCHRE_WEST, hand, 2);
        view.trump = 3;
        view.declarer = EUCHRE_SOUTH;
        view.upCard = CardOf("9H");
        view.bidRound = 1;
        for (int i = 0; i < 4; ++i) view.firstSeats[i] = (EUCHRE_NORTH + i) % 4;
        return view;
    }
    void Trick(EuchreSeatView& view, std::initializer_list<const char*> cards, int leader, int winner) {
        int seat = leader;
        for (const char* card : cards) {
            view.trick[view.trickCount] = CardOf(card);
            view.trickSeats[view.trickCount++] = seat;
            seat = EuchreNextSeat(seat);
        }
        view.ledSuit = EuchreEffectiveSuit(view.trick[0], view.trump);
        view.winnerSeat = winner;
        view.winningCard = view.trick[(winner - leader + 4) % 4];
        view.suitLeader[view.ledSuit] = leader;
    }
    EuchreAI ai;
};

TEST_F(EuchreAIPlayTest, WithOneCardLeftItIsPlayed) {
    EuchreSeatView view = View({"9C"});
    Trick(view, {"AH"}, EUCHRE_EAST, EUCHRE_EAST);
    EXPECT_EQ(ai.ChoosePlay(view), CardOf("9C"));
    EXPECT_EQ(ai.GetFallbackCount(), 0);
}

TEST_F(EuchreAIPlayTest, FourthWithThePartnerWinningPlaysTheLowestOfTheSuit) {
    EuchreSeatView view = View({"AS", "QS", "9C", "10C", "9D"});
    Trick(view, {"9S", "KS", "10S"}, EUCHRE_WEST, EUCHRE_NORTH);
    EXPECT_EQ(ai.ChoosePlay(view), CardOf("QS"));
    // With someone else winning, the cheapest card that wins.
    view.winnerSeat = EUCHRE_EAST;
    view.trick[2] = CardOf("10S");
    view.trick[1] = CardOf("9S");
    view.trick[0] = CardOf("KS");
    view.winningCard = CardOf("KS");
    view.winnerSeat = EUCHRE_WEST;
    EXPECT_EQ(ai.ChoosePlay(view), CardOf("AS"));
    EXPECT_EQ(ai.GetFallbackCount(), 0);
}

TEST_F(EuchreAIPlayTest, ASuitAccountedForMarksBothOpponentsVoid) {
    // Five spades played and the sixth in hand.
    EuchreSeatView view = View({"9S", "JH", "AC", "KD", "10D"});
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) view.played[view.playedCount++] = CardOf(card);
    for (const char* card : {"9C", "10C", "QC", "KC", "AD", "QD", "QH", "10H", "KH"})
        view.played[view.playedCount++] = CardOf(card);
    EXPECT_FALSE(ai.HasDeducedVoid(EUCHRE_SOUTH, EUCHRE_WEST, 0));
    ai.ChoosePlay(view);
    EXPECT_TRUE(ai.HasDeducedVoid(EUCHRE_SOUTH, EUCHRE_WEST, 0));
    EXPECT_TRUE(ai.HasDeducedVoid(EUCHRE_SOUTH, EUCHRE_EAST, 0));
    EXPECT_FALSE(ai.HasDeducedVoid(EUCHRE_SOUTH, EUCHRE_NORTH, 0));
    EXPECT_FALSE(ai.HasDeducedVoid(EUCHRE_SOUTH, EUCHRE_WEST, 2)) << "diamonds are still out";
    // What south worked out is south's alone.
    EXPECT_FALSE(ai.HasDeducedVoid(EUCHRE_NORTH, EUCHRE_WEST, 0));
    ai.Reset();
    EXPECT_FALSE(ai.HasDeducedVoid(EUCHRE_SOUTH, EUCHRE_WEST, 0));
}

TEST_F(EuchreAIPlayTest, AVoidPlayerWithoutTrumpThrowsAKingWhoseAceItHolds) {
    EuchreSeatView view = View({"KS", "AS", "KC", "AD"});
    view.declarer = EUCHRE_WEST;
    Trick(view, {"QH"}, EUCHRE_EAST, EUCHRE_EAST);
    EXPECT_EQ(ai.ChoosePlay(view), CardOf("KS"));
}

// Leading: the declarer with the two top trumps leads trump and keeps drawing while trumps are
// unseen.
TEST_F(EuchreAIPlayTest, ADeclarerWithTheTopTrumpsDrawsTrumpAgain) {
    EuchreSeatView view = View({"JH", "JD", "AS", "KC", "9D"});
    view.bidRound = 2;
    view.upCard = CardOf("9S");
    EXPECT_EQ(ai.ChoosePlay(view), CardOf("JH"));
    view.played[view.playedCount++] = CardOf("JH");
    view.played[view.playedCount++] = CardOf("9H");
    view.played[view.playedCount++] = CardOf("10C");
    view.played[view.playedCount++] = CardOf("QC");
    view.handSize = 0;
    for (const char* card : {"JD", "AS", "KC", "9D"}) view.hand[view.handSize++] = CardOf(card);
    EXPECT_EQ(ai.ChoosePlay(view), CardOf("JD"));
}

}  // namespace euchreai_tests
