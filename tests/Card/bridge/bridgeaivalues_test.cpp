/*
 * Pins down the arithmetic of the small value types the bridge computer players work with, from
 * single ranks, suits and bids up to card sets, hands and redealt trial hands. The tests share no
 * state: each builds its own values, the larger ones from hand texts read by AIHandOf as
 * spades.hearts.diamonds.clubs. Besides normal results, several expectations fix the fallback that
 * a misuse returns once it has been reported, so changing such a fallback breaks a test here. The
 * two redeal tests draw from a Random with a fixed seed, the first checking hard constraints in
 * each round and the second the statistics over many rounds.
 */
#include <gtest/gtest.h>

#include "Card/bridge/ai/bridgeaibid.h"
#include "Card/bridge/ai/bridgeaicall.h"
#include "Card/bridge/ai/bridgeaicard.h"
#include "Card/bridge/ai/bridgeaicardbunch.h"
#include "Card/bridge/ai/bridgeaicontract.h"
#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiseat.h"
#include "Card/bridge/ai/bridgeaitrialhand.h"
#include "kivlib/platform/random.h"
#include "tests/Card/bridge/bridgetesttable.h"

namespace bridgeaivalues_tests {

using namespace bridge_test;

using C = BridgeAICard;
using B = BridgeAIBid;

// Lets a test write a whole set of ranks in one expression, both as the input of a call and as the
// expected result.
BridgeAIRankBunch Ranks(std::initializer_list<BridgeAIRank> ranks) {
    BridgeAIRankBunch bunch;
    for (const BridgeAIRank& r : ranks) bunch.AddRank(r);
    return bunch;
}

// Stepping and comparing follow different rules: stepping is cyclic, so the ace steps up to the
// two, while comparing is not, so the ace stays above the king and the two below the rest.
TEST(BridgeAIValues, WrapAroundsAndOrder) {
    EXPECT_EQ(C::AceRank.GetNextHigher(), C::TwoRank);
    EXPECT_EQ(C::TwoRank.GetNextLower(), C::AceRank);
    EXPECT_EQ(C::AceRank.GetNextLower(), C::KingRank);
    EXPECT_EQ(C::NineRank.GetNextHigher(), C::TenRank);
    EXPECT_EQ(C::SpadesSuit.GetNextHigher(), C::ClubsSuit);
    EXPECT_EQ(C::ClubsSuit.GetNextLower(), C::SpadesSuit);
    EXPECT_EQ(C::HeartsSuit.GetNextHigher(), C::SpadesSuit);
    EXPECT_EQ(B::NotrumpDenomination.GetNextHigher(), B::ClubsDenomination);
    EXPECT_EQ(B::ClubsDenomination.GetNextLower(), B::NotrumpDenomination);
    EXPECT_EQ(B::SevenOddTricks.GetNextHigher(), B::OneOddTrick);
    EXPECT_EQ(B::OneOddTrick.GetNextLower(), B::SevenOddTricks);
    EXPECT_GT(C::AceRank, C::KingRank);
    // Rank numbers grow as the ranks fall, from the ace down to the two, so comparing ranks must
    // reverse the comparison of their numbers.
    for (int v = BRIDGEAI_ACE; v < BRIDGEAI_TWO; v++) EXPECT_LT(C::TwoRank, BridgeAIRank(v));
    EXPECT_GT(B::NotrumpDenomination, B::SpadesDenomination);
    EXPECT_LT(B::ClubsDenomination, B::DiamondsDenomination);
    EXPECT_LT(B::OneOddTrick, B::TwoOddTricks);
    // Counted from the ace as 1, the ten comes fifth: A, K, Q, J, T.
    EXPECT_EQ(C::TenRank.GetValue(), 5);
    // GetNumber counts upwards from clubs at 1 to notrump at 5, against the direction of the enum
    // constants, which run from notrump to clubs.
    EXPECT_EQ(B::ClubsDenomination.GetNumber(), 1);
    EXPECT_EQ(B::NotrumpDenomination.GetNumber(), 5);
    EXPECT_EQ(B::OneOddTrick.GetNumber(), 1);
    EXPECT_EQ(B::SevenOddTricks.GetNumber(), 7);
    EXPECT_EQ(C::HeartsSuit.GetDenomination(), B::HeartsDenomination);
    EXPECT_EQ(B::DiamondsDenomination.GetSuit(), C::DiamondsSuit);
    EXPECT_EQ(B::NotrumpDenomination.GetSuit(), C::ClubsSuit) << "reported, then clubs";
    EXPECT_EQ(BridgeAISuit(3).GetDenomination(), B::NotrumpDenomination);
}

TEST(BridgeAIValues, UnsetCardsReportAndCompareEqual) {
    // Neither card is given a rank or suit. The getters still answer, with the ace of spades, so a
    // caller cannot tell an unset card from that ace by the getters alone.
    const C a, b;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetSuit(), C::SpadesSuit);
    EXPECT_EQ(a.GetRank(), C::AceRank);
    const C queen(C::QueenRank, C::HeartsSuit);
    EXPECT_EQ(queen.m_nSuit, BRIDGEAI_HEARTS);
    EXPECT_EQ(queen.GetRank(), C::QueenRank);
}

TEST(BridgeAIValues, RankBunches) {
    const BridgeAIRankBunch kingSeven = Ranks({C::KingRank, C::SevenRank});
    EXPECT_EQ(kingSeven.GetHighestRank(), C::KingRank);
    EXPECT_EQ(kingSeven.GetLowestRank(), C::SevenRank);
    const BridgeAIRankBunch aceKing = Ranks({C::AceRank, C::KingRank});
    // With ace and king held, the gaps run from the queen down to the two, which gives both ends
    // of the missing ranks.
    EXPECT_EQ(aceKing.GetHighestMissingRank(), C::QueenRank);
    EXPECT_EQ(aceKing.GetLowestMissingRank(), C::TwoRank);
    // Plus is a set union, so adding a bunch to itself does not count ranks twice. Minus is a set
    // difference that ignores ranks not held: K7 minus AK leaves just the 7, although the ace was
    // never there.
    EXPECT_EQ(kingSeven + kingSeven, kingSeven);
    EXPECT_TRUE((kingSeven - kingSeven).IsEmpty());
    EXPECT_EQ(kingSeven - aceKing, Ranks({C::SevenRank}));
    EXPECT_TRUE(BridgeAIRankBunch().GetComplement().IsFull());
    EXPECT_EQ(BridgeAIRankBunch().GetComplement().GetCount(), 13);
    EXPECT_EQ(kingSeven.GetMissingCount(), 11);
    EXPECT_EQ(BridgeAIRankBunch().GetHighestRank(), C::TwoRank) << "reported on an empty bunch";

    // The effective rank is one plus the number of higher ranks not yet played. For the queen with
    // the ace gone, only the king is still above, giving 2; for the two with the three and the ace
    // gone, ten of the twelve higher ranks remain, giving 11.
    struct Effective {
        BridgeAIRank rank;
        BridgeAIRankBunch played;
        int expected;
    };
    const Effective cases[] = {
        {C::AceRank, BridgeAIRankBunch(), 1},   {C::AceRank, Ranks({C::KingRank, C::QueenRank}), 1},
        {C::QueenRank, Ranks({C::AceRank}), 2}, {C::QueenRank, Ranks({C::AceRank, C::KingRank}), 1},
        {C::TwoRank, BridgeAIRankBunch(), 13},  {C::TwoRank, Ranks({C::ThreeRank, C::AceRank}), 11},
    };
    for (const Effective& c : cases)
        EXPECT_EQ(c.rank.GetEffectiveRank(c.played), c.expected) << c.rank.GetValue();
}

TEST(BridgeAIValues, CardBunches) {
    BridgeAICardBunch empty;
    EXPECT_EQ(empty.GetMissingCount(), 52);
    BridgeAICardBunch full;
    full.Fill();
    EXPECT_EQ(full.GetMissingCount(), 0);
    EXPECT_EQ(empty.GetComplement(), full);

    BridgeAICardBunch b;
    b.AddCard(C(C::TwoRank, C::ClubsSuit));
    b.AddCard(C(C::AceRank, C::HeartsSuit));
    // The first card is found by suit before rank, spades leading: here hearts come before clubs,
    // and below the king of spades comes out ahead of the ace of hearts.
    EXPECT_TRUE(b.RemoveFirstCard() == C(C::AceRank, C::HeartsSuit));
    b.Clear();
    b.AddCard(C(C::KingRank, C::SpadesSuit));
    b.AddCard(C(C::AceRank, C::HeartsSuit));
    EXPECT_TRUE(b.RemoveFirstCard() == C(C::KingRank, C::SpadesSuit));
    EXPECT_EQ(b.GetCount(), 1);

    BridgeAICardBunch ranks;
    ranks.AddRanks(C::DiamondsSuit, Ranks({C::AceRank, C::TwoRank}));
    EXPECT_EQ(ranks.GetRanksInSuit(C::DiamondsSuit).GetCount(), 2);
    ranks.AddRanks(BridgeAISuit(99), Ranks({C::AceRank}));
    EXPECT_EQ(ranks.GetCount(), 2) << "no suit: nothing changes";
    // Reading with an invalid suit falls back to clubs, unlike adding, which leaves the bunch
    // alone.
    EXPECT_EQ(ranks.GetRanksInSuit(BridgeAISuit(99)), ranks.GetRanksInSuit(C::ClubsSuit));
    ranks.RemoveRanks(C::DiamondsSuit, Ranks({C::TwoRank}));
    EXPECT_TRUE(ranks.ContainsCard(C(C::AceRank, C::DiamondsSuit)));
    EXPECT_FALSE(ranks.ContainsCard(C(C::TwoRank, C::DiamondsSuit)));
}

TEST(BridgeAIValues, HandsPlayAndTakeBack) {
    BridgeAIHand hand = AIHandOf("AK753.KQ4.862.Q9");
    ASSERT_EQ(hand.CountCards(), 13);
    const C played[] = {C(C::SevenRank, C::SpadesSuit), C(C::QueenRank, C::ClubsSuit),
                        C(C::FourRank, C::HeartsSuit)};
    for (const C& card : played) hand.PlayCard(card);
    // Played cards are numbered from 1 in the order of play, hence the i + 1.
    for (int i = 0; i < 3; i++) EXPECT_TRUE(hand.GetPlayedCard(i + 1) == played[i]);
    // Taking back works on the latest play, so the four of hearts returns to the unplayed cards.
    // Two plays remain: 13 - 2 = 11 cards unplayed, and 5 - 1 = 4 spades without the seven.
    hand.UnplayLastCard();
    EXPECT_TRUE(hand.ContainsUnplayedCard(played[2]));
    EXPECT_TRUE(hand.ContainsPlayedCard(played[1]));
    EXPECT_EQ(hand.CountUnplayedCards(), 11);
    EXPECT_EQ(hand.CountUnplayedCardsInSuit(C::SpadesSuit), 4);
    EXPECT_EQ(hand.CountCardsWithRank(C::KingRank), 2);
    EXPECT_EQ(hand.GetPlayedDistribution().GetSuitSize(C::ClubsSuit), 1);

    // Removing the first unplayed card moves the last one into its slot; order does not matter.
    BridgeAIHand a = AIHandOf("AK.Q..");
    BridgeAIHand b = AIHandOf(".Q..");
    b.AddCard(C(C::KingRank, C::SpadesSuit));
    a.RemoveCard(C(C::AceRank, C::SpadesSuit));
    // The ace of spades held slot 0 of the three cards, so the queen of hearts, the last one, now
    // stands there ahead of the king.
    EXPECT_TRUE(a.m_bcCards[0] == C(C::QueenRank, C::HeartsSuit));
    EXPECT_TRUE(a == b);
    a.RemoveCard(C(C::AceRank, C::SpadesSuit));  // not held: reported, nothing changes
    EXPECT_EQ(a.CountCards(), 2);

    // Counts stay within 0..13 after the reported misuses.
    BridgeAIHand full = AIHandOf("AKQJT98765432...");
    EXPECT_EQ(full.AddCard(C(C::AceRank, C::HeartsSuit)), 13);
    EXPECT_EQ(full.CountCards(), 13);
    BridgeAIHand none;
    // With nothing played there is nothing to take back, and the played count must not drop to -1.
    none.UnplayLastCard();
    EXPECT_EQ(none.CountPlayedCards(), 0);
    EXPECT_EQ(none.CountUnplayedCards(), 0);
}

TEST(BridgeAIValues, Distributions) {
    // The shapes cover both classes and their near misses. Balanced means 4333, 4432 or 5332 with
    // the lengths in any suits, as 2-3-3-5 shows; semi-balanced means 5422 or 6322 and excludes
    // the balanced shapes.
    struct Shape {
        int s, h, d, c;
        bool balanced, semiBalanced;
    };
    const Shape shapes[] = {
        {4, 3, 3, 3, true, false},  {4, 4, 3, 2, true, false},  {5, 3, 3, 2, true, false},
        {2, 3, 3, 5, true, false},  {5, 4, 2, 2, false, true},  {6, 3, 2, 2, false, true},
        {4, 4, 4, 1, false, false}, {7, 2, 2, 2, false, false}, {5, 4, 3, 1, false, false},
    };
    for (const Shape& shape : shapes) {
        const auto d = BridgeAIHandDistribution::FromLengths(shape.s, shape.h, shape.d, shape.c);
        EXPECT_EQ(d.IsBalanced(), shape.balanced) << shape.s << shape.h << shape.d << shape.c;
        EXPECT_EQ(d.IsSemiBalanced(), shape.semiBalanced) << shape.s << shape.h << shape.d << shape.c;
    }
    const auto a = BridgeAIHandDistribution::FromLengths(4, 3, 3, 3);
    const auto b = BridgeAIHandDistribution::FromLengths(3, 4, 3, 3);
    EXPECT_FALSE(a == b) << "the sorted lengths agree but the suits differ";
    EXPECT_TRUE(a == AIHandOf("AKQJ.AKQ.AKQ.AKQ").GetDistribution());
    // The complement takes each length from 13, so 4-3-3-3 becomes 9-10-10-10 and the order of the
    // suits by length turns round: spades, the longest before, are now the shortest.
    const auto complement = a.GetComplement();
    EXPECT_EQ(complement.GetSuitSize(C::SpadesSuit), 9);
    EXPECT_EQ(complement.GetSuitSize(C::HeartsSuit), 10);
    EXPECT_EQ(complement.GetLongestSize(), 10);
    EXPECT_EQ(complement.GetFourthLongestSize(), 9);
    // A hand of 12 cards: reported, and still answered from its lengths.
    EXPECT_TRUE(AIHandOf("AKQ.AKQ.AKQ.AKQ").GetDistribution().IsBalanced());
    EXPECT_EQ((a + b).GetSuitSize(C::SpadesSuit), 7);
    EXPECT_EQ((a - a).GetLongestSize(), 0);
}

TEST(BridgeAIValues, BidsCallsContractsSeats) {
    const B oneNT(B::OneOddTrick, B::NotrumpDenomination);
    const B twoC(B::TwoOddTricks, B::ClubsDenomination);
    const B twoS(B::TwoOddTricks, B::SpadesDenomination);
    const B twoNT(B::TwoOddTricks, B::NotrumpDenomination);
    const B sevenNT(B::SevenOddTricks, B::NotrumpDenomination);
    // The level decides before the denomination, so one notrump ranks below two clubs; at equal
    // levels notrump ranks above spades.
    EXPECT_LT(oneNT, twoC);
    EXPECT_LT(twoS, twoNT);
    EXPECT_LE(twoS, twoS);
    EXPECT_FALSE(twoS < twoS);
    for (int level = 1; level <= 7; level++)
        for (int d = BRIDGEAI_NOTRUMP_DENOMINATION; d <= BRIDGEAI_CLUBS_DENOMINATION; d++) {
            const B bid(BridgeAIOddTricks::FromNumber(level), BridgeAIDenomination(d));
            // The loops reach seven notrump itself, so the comparison has to allow equality.
            EXPECT_LE(bid, sevenNT);
        }
    const BridgeAICall pass(BridgeAICall::Pass);
    // A call that is no bid keeps both bid fields at 0, a value that no level from 1 to 7 uses.
    EXPECT_EQ(pass.m_nBidOddTricks, 0);
    EXPECT_EQ(pass.m_nBidDenomination, 0);
    EXPECT_EQ(pass.GetType(), BridgeAICall::Pass);
    const B threeH(B::ThreeOddTricks, B::HeartsDenomination);
    const BridgeAICall bid(threeH);
    EXPECT_EQ(bid.GetType(), BridgeAICall::Bid);
    EXPECT_EQ(bid.GetBid(), threeH);

    EXPECT_EQ(BridgeAISeat::West.GetNext(), BridgeAISeat::North);
    EXPECT_EQ(BridgeAISeat::North.GetPrevious(), BridgeAISeat::West);
    EXPECT_EQ(BridgeAISeat::East.GetPartner(), BridgeAISeat::West);
    EXPECT_EQ(BridgeAISeat::South.GetSide(), BridgeAISide::NorthSouth);
    EXPECT_EQ(BridgeAISide::EastWest.GetOpponents(), BridgeAISide::NorthSouth);

    BridgeAIContract contract;
    EXPECT_EQ(contract.GetType(), BridgeAIContract::NoContract);
    contract.Set(BridgeAIContract::Doubled, B(B::FourOddTricks, B::SpadesDenomination));
    EXPECT_EQ(contract.GetBid(), B(B::FourOddTricks, B::SpadesDenomination));
    EXPECT_EQ(contract.GetType(), BridgeAIContract::Doubled);
}

TEST(BridgeAIValues, TrialHandsRedealForcedCardsToTheOtherHand) {
    Random random(4711);
    for (int round = 0; round < 200; round++) {
        BridgeAITrialHand a(AIHandOf("AKQ.AKQJ.AK.AKQJ"));
        BridgeAITrialHand b(AIHandOf("JT9.T987.QJT.T98"));
        a.PlayCard(C(C::AceRank, C::SpadesSuit));
        // The voids force part of the deal: the 8 hearts must go to b and the 7 clubs to a. With
        // its played ace, a then holds 8 cards and takes 5 of the 10 remaining spades and
        // diamonds; b takes the other 5 to reach 13.
        a.SetVoid(C::HeartsSuit, true);
        b.SetVoid(C::ClubsSuit, true);
        a.RedealUnplayedCards(b, &random);
        ASSERT_EQ(a.CountCards(), 13);
        ASSERT_EQ(b.CountCards(), 13);
        EXPECT_EQ(a.CountPlayedCards(), 1);
        EXPECT_EQ(a.CountUnplayedCardsInSuit(C::HeartsSuit), 0);
        EXPECT_EQ(b.CountUnplayedCardsInSuit(C::HeartsSuit), 8);
        EXPECT_EQ(b.CountUnplayedCardsInSuit(C::ClubsSuit), 0);
        EXPECT_EQ(a.CountUnplayedCardsInSuit(C::ClubsSuit), 7);
        // The union counts a card held twice only once, so 26 proves that no card was duplicated
        // or lost between the hands.
        BridgeAICardBunch all = a.GetCards() + b.GetCards();
        EXPECT_EQ(all.GetCount(), 26);
    }
}

TEST(BridgeAIValues, TrialHandRedealSplitsFreeCardsEvenly) {
    // Both hands take six free cards: each free card lands in either hand half the time.
    Random random(99);
    const int rounds = 100000;
    int inA[26] = {};
    BridgeAITrialHand start(AIHandOf("AKQJ.AKQ.AKQ.AKQ"));
    BridgeAITrialHand other(AIHandOf("T98.JT9.JT98.JT9"));
    const BridgeAICardBunch free = start.GetCards() + other.GetCards();
    for (int r = 0; r < rounds; r++) {
        // The redeal changes both hands, so each round starts from fresh copies of the same
        // position.
        BridgeAITrialHand a = start;
        BridgeAITrialHand b = other;
        a.RedealUnplayedCards(b, &random);
        BridgeAICardBunch cards = free;
        // RemoveFirstCard empties the copied bunch in a fixed order, so index i stands for the
        // same card in each round.
        for (int i = 0; !cards.IsEmpty(); i++) inA[i] += a.ContainsCard(cards.RemoveFirstCard()) ? 1 : 0;
    }
    // One degree of freedom per card; 15.1 is the 0.01 % point. 26 cards: a false alarm is rare.
    for (int i = 0; i < 26; i++) {
        const double expected = rounds / 2.0;
        // A card missing from A is in B, so both cells deviate equally and one squared term is
        // doubled. With 50000 expected, a deviation of 614 gives about 15.08 and passes, while 615
        // gives about 15.13 and fails.
        const double chi = 2 * (inA[i] - expected) * (inA[i] - expected) / expected;
        EXPECT_LT(chi, 15.1) << "card " << i << " in A " << inA[i];
    }
}

}  // namespace bridgeaivalues_tests
