// Showdown odds against an opponent's one to three unseen hole cards: the high hand alone, or
// the high hand together with a second ranking (the low, the highest spade, the queen of
// spades, or the highest spade in the hole), counted over every holding.
#include "Card/poker/pokerhand.h"
#include "Card/poker/pokersuitbag.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhandholecards {

// Both sides of a showdown go through this call, so their high values are directly comparable.
PokerHandValue EvaluateHigh(const PokerHand& hand) {
    return hand.Evaluate(true, true, true, true, false, false, false);
}

// Calls visit(drawn) for every combination of `count` cards of the bag.
template <class Visit>
void EachHolding(const PokerSuitBag& bag, int count, PokerHand& drawn, Visit& visit) {
    // The recursion ends here with a full holding in drawn. A count of zero from the caller would
    // visit once with no cards, which is why the callers check the range first.
    if (count <= 0) {
        visit(drawn);
        return;
    }
    // Each level works on its own copy, and a card taken stays out of the deeper levels and of the
    // later turns of this loop. A bag of A, B and C taken in that order gives AB, AC and BC for a
    // count of 2, with no reversed repeats. If the bag runs out early, nothing is visited.
    PokerSuitBag rest = bag;
    PokerCard card;
    while (rest.TakeCard(card)) {
        drawn.AddCard(card);
        EachHolding(rest, count - 1, drawn, visit);
        // All levels share drawn, so each one takes back its own card before trying the next.
        drawn.RemoveCard(card);
    }
}

// 0 ahead, 1 tied, 2 behind, seen from the opponent: greater is better for the high hand.
int HighOutcome(const PokerHandValue& opponent, const PokerHandValue& own) {
    return opponent > own ? 0 : opponent == own ? 1 : 2;
}

// Lower is better for the second ranking.
int LowOutcome(const PokerHandValue& opponent, const PokerHandValue& own) {
    // The comparison is turned round from HighOutcome, but 0 still means that the opponent is
    // ahead. Any second ranking handed to CountSplit must therefore give the better hand the
    // smaller value.
    return opponent < own ? 0 : opponent == own ? 1 : 2;
}

// The hand with a wild card standing for the queen of spades.
PokerHand WildAsQueenOfSpades(const PokerHand& hand) {
    const PokerCard wild(WildRank, WildSuit);
    // The substitution is made on a copy, so the caller's hand keeps its wild card and its high
    // value is not affected.
    if (!hand.ContainsCard(wild)) return hand;
    PokerHand copy = hand;
    copy.RemoveCard(wild);
    copy.AddCard(PokerCard(QueenRank, SpadesSuit));
    return copy;
}

// The frame of the split-pot members: second(opponent hand, drawn cards) gives the opponent's
// second value.
template <class Second>
void CountSplit(const PokerHand& receiver, const PokerSuitBag& bag, const PokerHand& showing,
                int16_t shHoleCards, const PokerHandValue& ownSecond, Second second,
                int32_t* const* counters) {
    // Cleared before the range check, so a rejected hole card count leaves nine zeros and not
    // stale numbers.
    for (int i = 0; i < 9; ++i) *counters[i] = 0;
    if (!KIV_ASSERT(shHoleCards >= 1) || !KIV_ASSERT(shHoleCards <= 3)) return;
    const PokerHandValue ownHigh = EvaluateHigh(receiver);
    PokerHand opponent = showing;
    PokerHand drawn;
    auto visit = [&](const PokerHand& cards) {
        const int n = opponent.GetSize();
        // The drawn cards join the showing ones for the evaluation and are removed again below in
        // reverse order; the size check confirms that the opponent's hand is back to its start.
        for (int16_t i = 0; i < cards.GetSize(); ++i) opponent.AddCard(cards.GetCard(i));
        const int high = HighOutcome(EvaluateHigh(opponent), ownHigh);
        // The second ranking gets both the completed hand and the drawn cards alone, because one
        // of the callers ranks just the hole cards.
        const int low = LowOutcome(second(opponent, cards), ownSecond);
        for (int16_t i = cards.GetSize() - 1; i >= 0; --i) opponent.RemoveCard(cards.GetCard(i));
        KIV_ASSERT(opponent.GetSize() == n);
        // The high outcome picks the place within a group of three and the second outcome picks
        // the group. Ahead on both is counter 0, tied high with a losing second is 1 + 3 * 2 = 7,
        // and behind on both is 8.
        ++*counters[high + 3 * low];
    };
    EachHolding(bag, shHoleCards, drawn, visit);
}

}  // namespace pokerhandholecards

void PokerHand::CountHoleCardOutcomes(PokerSuitBag sbUnseen, PokerHand phOpponentShowing, int16_t shHoleCards,
                                      int32_t* plOpponentAhead, int32_t* plOpponentTied,
                                      int32_t* plOpponentBehind) const {
    using namespace pokerhandholecards;
    *plOpponentAhead = *plOpponentTied = *plOpponentBehind = 0;
    // The counters are already zero here, so a bad count returns three zeros.
    if (!KIV_ASSERT(shHoleCards >= 1) || !KIV_ASSERT(shHoleCards <= 3)) return;
    const PokerHandValue own = EvaluateHigh(*this);
    int32_t* const counters[3] = {plOpponentAhead, plOpponentTied, plOpponentBehind};
    PokerHand drawn;
    auto visit = [&](const PokerHand& cards) {
        // The showing hand was passed by value and serves as the work hand; the caller's own hand
        // stays as it was.
        for (int16_t i = 0; i < cards.GetSize(); ++i) phOpponentShowing.AddCard(cards.GetCard(i));
        const int outcome = HighOutcome(EvaluateHigh(phOpponentShowing), own);
        for (int16_t i = cards.GetSize() - 1; i >= 0; --i) phOpponentShowing.RemoveCard(cards.GetCard(i));
        ++*counters[outcome];
    };
    EachHolding(sbUnseen, shHoleCards, drawn, visit);
}

void PokerHand::CountHoleCardOutcomesHighLow(PokerSuitBag sbUnseen, PokerHand phOpponentShowing,
                                             int16_t shHoleCards, int32_t* pl1, int32_t* pl2, int32_t* pl3,
                                             int32_t* pl4, int32_t* pl5, int32_t* pl6, int32_t* pl7,
                                             int32_t* pl8, int32_t* pl9) const {
    int32_t* const counters[9] = {pl1, pl2, pl3, pl4, pl5, pl6, pl7, pl8, pl9};
    // The own low is worked out once, before the counting starts, while the opponent's is worked
    // out anew for every holding.
    pokerhandholecards::CountSplit(
        *this, sbUnseen, phOpponentShowing, shHoleCards, GetKingOrBetterLow(nullptr),
        [](const PokerHand& opponent, const PokerHand&) { return opponent.GetKingOrBetterLow(nullptr); },
        counters);
}

void PokerHand::CountHoleCardOutcomesHighSpade(PokerSuitBag sbUnseen, PokerHand phOpponentShowing,
                                               int16_t shHoleCards, int32_t* pl1, int32_t* pl2, int32_t* pl3,
                                               int32_t* pl4, int32_t* pl5, int32_t* pl6, int32_t* pl7,
                                               int32_t* pl8, int32_t* pl9) const {
    using namespace pokerhandholecards;
    int32_t* const counters[9] = {pl1, pl2, pl3, pl4, pl5, pl6, pl7, pl8, pl9};
    // The wild card is replaced on both sides, so the two spade values rest on the same rule. The
    // high hands are still scored with the wild card in place.
    CountSplit(
        *this, sbUnseen, phOpponentShowing, shHoleCards, WildAsQueenOfSpades(*this).GetHighSpadeValue(),
        [](const PokerHand& opponent, const PokerHand&) {
            return WildAsQueenOfSpades(opponent).GetHighSpadeValue();
        },
        counters);
}

void PokerHand::CountHoleCardOutcomesQueenOfSpades(PokerSuitBag sbUnseen, PokerHand phOpponentShowing,
                                                   int16_t shHoleCards, int32_t* pl1, int32_t* pl2,
                                                   int32_t* pl3, int32_t* pl4, int32_t* pl5, int32_t* pl6,
                                                   int32_t* pl7, int32_t* pl8, int32_t* pl9) const {
    // With the queen of spades absent from the showing cards, the opponent can get that card from
    // the drawn ones alone.
    KIV_ASSERT(!phOpponentShowing.ContainsCard(PokerCard(QueenRank, SpadesSuit)));
    int32_t* const counters[9] = {pl1, pl2, pl3, pl4, pl5, pl6, pl7, pl8, pl9};
    pokerhandholecards::CountSplit(
        *this, sbUnseen, phOpponentShowing, shHoleCards, GetQueenOfSpadesValue(),
        [](const PokerHand& opponent, const PokerHand&) { return opponent.GetQueenOfSpadesValue(); },
        counters);
}

void PokerHand::CountHoleCardOutcomesHoleSpade(PokerSuitBag sbUnseen, PokerHand phOwnHoleCards,
                                               PokerHand phOpponentShowing, int16_t shHoleCards, int32_t* pl1,
                                               int32_t* pl2, int32_t* pl3, int32_t* pl4, int32_t* pl5,
                                               int32_t* pl6, int32_t* pl7, int32_t* pl8, int32_t* pl9) const {
    int32_t* const counters[9] = {pl1, pl2, pl3, pl4, pl5, pl6, pl7, pl8, pl9};
    // Here the second ranking looks at hole cards and nothing else: phOwnHoleCards on one side,
    // the drawn cards on the other. The own high hand still comes from the receiver, so
    // phOwnHoleCards adds nothing to it.
    pokerhandholecards::CountSplit(
        *this, sbUnseen, phOpponentShowing, shHoleCards, phOwnHoleCards.GetHighSpadeValue(),
        [](const PokerHand&, const PokerHand& drawn) { return drawn.GetHighSpadeValue(); }, counters);
}
