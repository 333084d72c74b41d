// Completion tallies: every way the unseen cards can complete the hand to five or seven cards,
// counted by category or by how low the best low is; and the best value one more card gives.
#include "Card/poker/pokerhand.h"
#include "Card/poker/pokersuitbag.h"

namespace pokerhandtally {

// Calls visit(hand) for the hand with every combination of `count` cards (0..3) from the bag
// added; the hand is the same again afterwards.
template <class Visit>
void Complete(PokerHand& hand, const PokerSuitBag& bag, int count, Visit& visit) {
    // Base of the recursion: a count of 0 or less at the outset visits the hand once as it stands,
    // so a hand that needs no more cards still gives one tally.
    if (count <= 0) {
        visit(hand);
        return;
    }
    // Each level draws from its own copy, and the level below gets only what is left. A card
    // already tried here is therefore not offered again further down: a bag of A, B and C with
    // count 2 gives AB, AC and BC, with no pair repeated in the other order. A bag with fewer
    // cards than count gives no visit at all.
    PokerSuitBag rest = bag;
    PokerCard card;
    while (rest.TakeCard(card)) {
        hand.AddCard(card);
        Complete(hand, rest, count - 1, visit);
        // Must come after the recursive call and before the next card is taken, or the hand would
        // grow with each pass.
        hand.RemoveCard(card);
    }
}

// The ten category counters, five of a kind first.
struct CategoryCounters {
    // Borrowed from the caller; all ten must point at real counters, since Clear and Count write
    // through them unchecked. Index i belongs to kCategories[i], so both orders have to change
    // together.
    int16_t* counters[10];

    void Clear() {
        for (int16_t* counter : counters) *counter = 0;
    }
    void Count(const PokerHandValue& value) {
        static constexpr uint8_t kCategories[9] = {
            FiveOfAKind.ucCategory,  StraightFlush.ucCategory, FourOfAKind.ucCategory,
            FullHouse.ucCategory,    Flush.ucCategory,         Straight.ucCategory,
            ThreeOfAKind.ucCategory, TwoPair.ucCategory,       OnePair.ucCategory};
        const uint8_t category = value.GetCategory().ucCategory;
        for (int i = 0; i < 9; ++i)
            if (category == kCategories[i]) {
                ++*counters[i];
                return;
            }
        // Whatever matches none of the nine lands here, so each visited hand is counted exactly
        // once.
        ++*counters[9];
    }
};

void TallyCategories(const PokerHand& receiver, const PokerSuitBag& bag, int count,
                     CategoryCounters& counters) {
    counters.Clear();
    // Complete changes the hand it works on, and the receiver is const, so a copy is used.
    PokerHand hand = receiver;
    auto visit = [&counters](const PokerHand& completed) {
        counters.Count(completed.Evaluate(true, true, true, true, false, false, false));
    };
    Complete(hand, bag, count, visit);
}

}  // namespace pokerhandtally

void PokerHand::TallySevenCardCategories(PokerSuitBag sbUnseen, int16_t* pshFiveOfAKind,
                                         int16_t* pshStraightFlush, int16_t* pshFourOfAKind,
                                         int16_t* pshFullHouse, int16_t* pshFlush, int16_t* pshStraight,
                                         int16_t* pshThreeOfAKind, int16_t* pshTwoPair, int16_t* pshPair,
                                         int16_t* pshHighCard) const {
    pokerhandtally::CategoryCounters counters{{pshFiveOfAKind, pshStraightFlush, pshFourOfAKind, pshFullHouse,
                                               pshFlush, pshStraight, pshThreeOfAKind, pshTwoPair, pshPair,
                                               pshHighCard}};
    // Five cards need two more, six need one, seven none. With 47 unseen cards a five-card hand
    // has 47 * 46 / 2 = 1081 completions.
    const int count = shSize <= 5 ? 2 : shSize == 6 ? 1 : 0;
    pokerhandtally::TallyCategories(*this, sbUnseen, count, counters);
}

void PokerHand::TallyFiveCardCategories(PokerSuitBag sbUnseen, int16_t* pshFiveOfAKind,
                                        int16_t* pshStraightFlush, int16_t* pshFourOfAKind,
                                        int16_t* pshFullHouse, int16_t* pshFlush, int16_t* pshStraight,
                                        int16_t* pshThreeOfAKind, int16_t* pshTwoPair, int16_t* pshPair,
                                        int16_t* pshHighCard) const {
    pokerhandtally::CategoryCounters counters{{pshFiveOfAKind, pshStraightFlush, pshFourOfAKind, pshFullHouse,
                                               pshFlush, pshStraight, pshThreeOfAKind, pshTwoPair, pshPair,
                                               pshHighCard}};
    // Two cards need three more, which from 50 unseen cards makes 19,600 hands, still within an
    // int16_t counter.
    const int count = shSize <= 2 ? 3 : shSize == 3 ? 2 : shSize == 4 ? 1 : 0;
    pokerhandtally::TallyCategories(*this, sbUnseen, count, counters);
}

void PokerHand::TallySevenCardLows(PokerSuitBag sbUnseen, int16_t* pshFiveLow, int16_t* pshSixLow,
                                   int16_t* pshSevenLow, int16_t* pshEightLow, int16_t* pshNineLow,
                                   int16_t* pshTenLow, int16_t* pshJackLow, int16_t* pshQueenLow,
                                   int16_t* pshKingLow, int16_t* pshNoLow) const {
    // By the low's top value, Five to King.
    int16_t* const byTop[9] = {pshFiveLow, pshSixLow,  pshSevenLow, pshEightLow, pshNineLow,
                               pshTenLow,  pshJackLow, pshQueenLow, pshKingLow};
    for (int16_t* counter : byTop) *counter = 0;
    *pshNoLow = 0;
    const int count = shSize <= 5 ? 2 : shSize == 6 ? 1 : 0;
    PokerHand hand = *this;
    auto visit = [&](const PokerHand& completed) {
        const PokerHandValue low = completed.GetKingOrBetterLow(nullptr);
        // A low that holds a pair or anything higher does not qualify and counts as no low.
        if (low.GetCategory() != NoPair) {
            ++*pshNoLow;
            return;
        }
        const int top = low.GetStrength().ucValue;
        // An eight-high low goes to byTop[3], three places above Five. A top outside Five to King
        // is counted nowhere, not even as no low.
        if (top >= FiveValue.ucValue && top <= KingValue.ucValue) ++*byTop[top - FiveValue.ucValue];
    };
    pokerhandtally::Complete(hand, sbUnseen, count, visit);
}

// Keeps a running maximum over each single added card. The bag is passed by value, so emptying it
// leaves the caller's alone. With an empty bag the result is the lowest high value, not the value
// of the present hand.
PokerHandValue PokerHand::GetBestWithOneMoreCard(PokerSuitBag sbUnseen) const {
    PokerHandValue best = LowestHighPokerHandValue();
    PokerHand hand = *this;
    PokerCard card;
    while (sbUnseen.TakeCard(card)) {
        hand.AddCard(card);
        const PokerHandValue value = hand.Evaluate(true, true, true, true, false, false, false);
        hand.RemoveCard(card);
        if (value > best) best = value;
    }
    return best;
}
