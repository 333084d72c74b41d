// Stud and widow games: the Cincinnati index of up to four cards, straight completions, the
// king-or-better and eights-or-better lows, opponents' lows, and the pass of three cards.
#include <utility>

#include "Card/poker/combinationenumerator.h"
#include "Card/poker/pokerhand.h"
#include "Card/poker/pokersuitbag.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhandstud {

PokerHandValue EvaluateHigh(const PokerHand& hand) {
    return hand.Evaluate(true, true, true, true, false, false, false);
}

PokerHandValue EvaluateLow(const PokerHand& hand) {
    return hand.Evaluate(false, false, true, false, false, false, false);
}

// Per low value 0..13: the hand's cards.
void CountLowValues(const PokerHand& hand, int16_t* counts) {
    // The array needs 15 entries although an ace is counted only at 1, because the whole range up
    // to 14 is cleared.
    for (int v = 0; v <= AceHighValue.ucValue; ++v) counts[v] = 0;
    for (int16_t i = 0; i < hand.GetSize(); ++i)
        ++counts[PokerCardRank(hand.GetSuitAndRank(i) & 0x0F).GetAceLowValue().ucValue];
}

// Per value 0..14: each card at its high value, an ace at 1 as well.
void CountHighValues(const PokerHand& hand, int16_t* counts) {
    for (int v = 0; v <= AceHighValue.ucValue; ++v) counts[v] = 0;
    for (int16_t i = 0; i < hand.GetSize(); ++i) {
        const PokerCardRank rank(hand.GetSuitAndRank(i) & 0x0F);
        ++counts[rank.GetAceHighValue().ucValue];
        if (rank == AceRank) ++counts[AceLowValue.ucValue];
    }
}

// The low of five values given lowest first.
PokerHandValue LowOf(const uint8_t* five) {
    return PokerHandValue(NoPair, PokerCardValue(five[4]), PokerCardValue(five[3]), PokerCardValue(five[2]),
                          PokerCardValue(five[1]), PokerCardValue(five[0]));
}

// The five lowest of the values 1..13 present in counts; false when fewer are present.
bool FiveLowest(const int16_t* counts, uint8_t* five) {
    // Repeated values are taken once: 2 2 3 5 7 9 K gives 2 3 5 7 9. When the result is false,
    // five is only partly filled and must not be read.
    int found = 0;
    for (int v = AceLowValue.ucValue; v <= KingValue.ucValue && found < 5; ++v)
        if (counts[v] > 0) five[found++] = static_cast<uint8_t>(v);
    return found == 5;
}

int DifferentSuits(const PokerHand& hand) {
    bool seen[4] = {};
    int n = 0;
    for (int16_t i = 0; i < hand.GetSize(); ++i) {
        // The suit bits 1 to 4 become indices 0 to 3; anything outside that range is ignored
        // rather than counted as a suit.
        const int suit = (hand.GetSuitAndRank(i) >> 4) - 1;
        if (suit >= 0 && suit < 4 && !seen[suit]) {
            seen[suit] = true;
            ++n;
        }
    }
    return n;
}

int Choose(int n, int r) {
    // Asking for more cards than are left gives 0, which lets CountOpponentLows drop impossible
    // holdings through their weight.
    if (n < r || r < 0) return 0;
    int result = 1;
    // Multiplying before dividing keeps every step a whole number: Choose(4, 2) goes 1, 4, then 4
    // * 3 / 2 = 6.
    for (int i = 0; i < r; ++i) result = result * (n - i) / (i + 1);
    return result;
}

int16_t StraightCompletions(const PokerHand& hand, int32_t* plCount, int16_t* pshSuitCount, int total) {
    *plCount = 0;
    *pshSuitCount = hand.GetLargestSuitCount();
    KIV_ASSERT(!hand.ContainsCard(PokerCard(BugRank, BugSuit)));
    KIV_ASSERT(!hand.ContainsCard(PokerCard(WildRank, WildSuit)));
    int16_t own[15];
    CountHighValues(hand, own);
    // At most four cards are drawn, so a hand of three counted to eight is still completed with
    // four, not five. The result goes out through plCount; the return value is 0 on each path.
    int toCome = total - hand.GetSize();
    if (toCome > 4) toCome = 4;
    if (toCome < 1) return 0;
    // Counts draws whose ranks all differ, each weighted by its unseen cards. For 9 8 7 6 2 2 with
    // one card to come, a ten and a five each complete a straight with 4 cards, so plCount becomes
    // 8.
    CombinationEnumerator sets(13, toCome);
    while (sets.Next()) {
        int16_t drawn[15] = {};
        int32_t weight = 1;
        for (int i = 0; i < toCome; ++i) {
            const int value = sets.GetIndex(i) + 1;
            drawn[value] = 1;
            weight *= 4 - own[value];
        }
        // The draw runs over 1 to 13 with the ace at 1; copying it to 14 lets it also end the
        // highest straight.
        drawn[AceHighValue.ucValue] = drawn[AceLowValue.ucValue];
        for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
            bool straight = true;
            for (int v = top - 4; v <= top && straight; ++v) straight = own[v] > 0 || drawn[v] > 0;
            if (straight) {
                *plCount += weight;
                // One draw can complete several overlapping straights, so leaving at the first
                // keeps its weight from being added twice.
                break;
            }
        }
    }
    return 0;
}

}  // namespace pokerhandstud

// Each hand size has its own unbroken range: 1 for no cards, 2 for one, 3 to 5 for two, 6 to 11
// for three and 12 to 27 for four. Within a size the category comes first, then the suit pattern.
// Anything indexed by these numbers depends on their staying in place.
int16_t PokerHand::GetCincinnatiIndex() const {
    using namespace pokerhandstud;
    KIV_ASSERT(shSize >= 0);
    KIV_ASSERT(shSize <= 4);
    if (shSize == 0) return 1;
    if (shSize == 1) return 2;
    const PokerHandValue value = EvaluateHigh(*this);
    const uint8_t category = value.GetCategory().ucCategory;
    const int largest = GetLargestSuitCount();
    if (shSize == 2) {
        if (category == NoPair.ucCategory) return largest == 2 ? 4 : 3;
        KIV_ASSERT(category == OnePair.ucCategory);
        return 5;
    }
    if (shSize == 3) {
        if (category == NoPair.ucCategory) return largest == 3 ? 8 : largest == 2 ? 7 : 6;
        // The pair's two cards differ in suit, so the third card can match at most one of them and
        // three of a suit cannot occur.
        if (category == OnePair.ucCategory) return largest == 2 ? 10 : 9;
        KIV_ASSERT(category == ThreeOfAKind.ucCategory);
        return 11;
    }
    KIV_ASSERT(shSize == 4);
    const int suits = DifferentSuits(*this);
    if (category == NoPair.ucCategory) {
        if (largest == 4) return 16;
        if (largest == 3) return 15;
        // A largest suit of two leaves two patterns: two suits means 2 + 2, three suits means 2 +
        // 1 + 1.
        if (largest == 2) return suits == 2 ? 14 : 13;
        return 12;
    }
    if (category == OnePair.ucCategory) {
        if (largest == 1) return 17;
        if (largest == 3) return 21;
        if (suits == 2) return 20;
        KIV_ASSERT(suits == 3);
        // Three suits: the pair's cards, then whether the other two share a suit.
        static constexpr int kPairs[5][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}};
        // The last two cards are the default because kPairs leaves that pairing out; if none of
        // the five listed matches, it is the only one left.
        int a = 2, b = 3;
        for (const auto& p : kPairs)
            if ((Cards()[p[0]] & 0x0F) == (Cards()[p[1]] & 0x0F)) {
                a = p[0];
                b = p[1];
                break;
            }
        if (a == 2) KIV_ASSERT((Cards()[2] & 0x0F) == (Cards()[3] & 0x0F));
        int others[2], n = 0;
        for (int i = 0; i < 4; ++i)
            if (i != a && i != b) others[n++] = i;
        // With three suits, one suit appears twice. K of spades, K of hearts and 9 4 of diamonds
        // gives 19; if the 9 is a spade instead, it shares with a king and gives 18.
        return (Cards()[others[0]] & 0xF0) == (Cards()[others[1]] & 0xF0) ? 19 : 18;
    }
    if (category == TwoPair.ucCategory) return suits == 4 ? 22 : suits == 3 ? 23 : 24;
    // A largest suit of one means the fourth card has the suit the three lack; otherwise it shares
    // a suit with one of them.
    if (category == ThreeOfAKind.ucCategory) return largest == 1 ? 25 : 26;
    KIV_ASSERT(category == FourOfAKind.ucCategory);
    return 27;
}

int16_t PokerHand::GetThreeCardIndex() const {
    KIV_ASSERT(shSize >= 0);
    KIV_ASSERT(shSize <= 3);
    // Up to three cards the result stays within 1 to 11.
    return GetCincinnatiIndex();
}

void PokerHand::CountStraightCompletionsToEight(int32_t* plCount, int16_t* pshSuitCount) const {
    *plCount = 0;
    KIV_ASSERT(shSize >= 0);
    // More than seven cards: nothing is to come.
    if (!KIV_ASSERT(shSize <= 7)) {
        *pshSuitCount = GetLargestSuitCount();
        return;
    }
    pokerhandstud::StraightCompletions(*this, plCount, pshSuitCount, 8);
}

void PokerHand::CountStraightCompletionsToSeven(int32_t* plCount, int16_t* pshSuitCount) const {
    *plCount = 0;
    KIV_ASSERT(shSize >= 0);
    if (!KIV_ASSERT(shSize <= 6)) {
        *pshSuitCount = GetLargestSuitCount();
        return;
    }
    pokerhandstud::StraightCompletions(*this, plCount, pshSuitCount, 7);
}

PokerHandValue PokerHand::GetKingOrBetterLow(PokerHandValue* pphvLow) const {
    using namespace pokerhandstud;
    int16_t counts[15];
    CountLowValues(*this, counts);
    uint8_t five[5];
    // Five different values give a low without a pair straight from the counts. With fewer, a pair
    // or worse cannot be avoided, and the general evaluation ranks the hand.
    const PokerHandValue low = FiveLowest(counts, five) ? LowOf(five) : EvaluateLow(*this);
    if (pphvLow) *pphvLow = low;
    return low;
}

PokerHandValue PokerHand::GetEightsOrBetterLowWithWidow(PokerHandValue* pphvLow, PokerHand phWidow) const {
    using namespace pokerhandstud;
    int16_t own[15], widow[15];
    CountLowValues(*this, own);
    CountLowValues(phWidow, widow);
    PokerHandValue low = NoEightsOrBetterLow();
    int k = 0, l = 0, m = 0;
    for (int v = AceLowValue.ucValue; v <= EightValue.ucValue; ++v) {
        k += own[v] > 0;
        l += widow[v] > 0;
        m += (own[v] > 0 || widow[v] > 0);
    }
    // Two own values, three widow values and five different ones together guarantee a split of two
    // own and three widow cards, so the walk below finds its fifth value by eight. Otherwise the
    // no-low mark stands.
    if (k >= 2 && l >= 3 && m >= 5) {
        int ownUsed = 0, widowUsed = 0, flexible = 0, chosen = 0;
        uint8_t five[5];
        // Values held on both sides stay flexible until one side runs out of room. With own A 4
        // and widow 2 3 4 8, A is own, 2 and 3 are widow and 4 is flexible; taking 8 fills the
        // widow's three, which makes the 4 an own card. The low is 8 4 3 2 A.
        for (int v = AceLowValue.ucValue; chosen < 5; ++v) {
            if (!KIV_ASSERT(v <= EightValue.ucValue)) break;
            if (own[v] > 0 && widow[v] > 0) {
                ++flexible;
            } else if (own[v] > 0 && ownUsed < 2) {
                ++ownUsed;
                while (ownUsed + flexible > 2) {
                    --flexible;
                    ++widowUsed;
                }
            } else if (widow[v] > 0 && widowUsed < 3) {
                ++widowUsed;
                while (widowUsed + flexible > 3) {
                    --flexible;
                    ++ownUsed;
                }
            } else {
                continue;
            }
            KIV_ASSERT(widowUsed <= 3);
            KIV_ASSERT(ownUsed <= 2);
            five[chosen++] = static_cast<uint8_t>(v);
        }
        if (chosen == 5) low = LowOf(five);
    }
    if (pphvLow) *pphvLow = low;
    return low;
}

void PokerHand::CountOpponentLows(PokerHandValue phvFirst, PokerHandValue phvSecond, PokerHand phWidow,
                                  PokerHand phOtherWidow, int32_t* plFirstAhead, int32_t* plFirstTied,
                                  int32_t* plFirstBehind, int32_t* plSecondAhead, int32_t* plSecondTied,
                                  int32_t* plSecondBehind) const {
    using namespace pokerhandstud;
    *plFirstAhead = *plFirstTied = *plFirstBehind = 0;
    *plSecondAhead = *plSecondTied = *plSecondBehind = 0;
    KIV_ASSERT(shSize == 4);
    KIV_ASSERT((phWidow.shSize >= 1) && (phWidow.shSize <= 3));
    KIV_ASSERT((phOtherWidow.shSize >= 0) && (phOtherWidow.shSize <= 3));
    const PokerHand* const hands[] = {this, &phWidow, &phOtherWidow};
    for (const PokerHand* hand : hands) {
        KIV_ASSERT(!hand->ContainsCard(PokerCard(BugRank, BugSuit)));
        KIV_ASSERT(!hand->ContainsCard(PokerCard(WildRank, WildSuit)));
    }
    int16_t own[15], widow[15], other[15];
    CountLowValues(*this, own);
    CountLowValues(phWidow, widow);
    CountLowValues(phOtherWidow, other);
    int available[15];
    // Cards in any of the three hands cannot be an opponent's. The other widow matters only here;
    // it takes no part in the opponent's low.
    for (int v = 0; v < 15; ++v) available[v] = 4 - own[v] - widow[v] - other[v];
    const PokerHandValue noLow(NoPair, AceHighValue);
    int w[4];
    // Each index starts at the one before it, so every choice of four values appears once in
    // rising order: 1820 of them instead of every four-card holding. The weights restore the
    // number of real holdings, 148995 when 45 cards are unseen.
    for (w[0] = 1; w[0] <= 13; ++w[0])
        for (w[1] = w[0]; w[1] <= 13; ++w[1])
            for (w[2] = w[1]; w[2] <= 13; ++w[2])
                for (w[3] = w[2]; w[3] <= 13; ++w[3]) {
                    int32_t weight = 1;
                    for (int i = 0; i < 4 && weight > 0; ++i) {
                        // A run of equal values is weighed as a whole at its first member. For 3 3
                        // 7 K with three threes and all sevens and kings unseen, that is 3 * 4 * 4
                        // = 48.
                        if (i > 0 && w[i] == w[i - 1]) continue;
                        int r = 1;
                        while (i + r < 4 && w[i + r] == w[i]) ++r;
                        weight *= Choose(available[w[i]], r);
                    }
                    if (weight == 0) continue;
                    int16_t counts[15];
                    for (int v = 0; v < 15; ++v) counts[v] = widow[v];
                    for (int v : w) ++counts[v];
                    uint8_t five[5];
                    // The low is made from the opponent's four cards and phWidow, with no limit on
                    // how many come from each. Holdings short of five different values share one
                    // mark, so they compare alike.
                    const PokerHandValue low = FiveLowest(counts, five) ? LowOf(five) : noLow;
                    (low < phvFirst    ? *plFirstAhead
                     : low == phvFirst ? *plFirstTied
                                       : *plFirstBehind) += weight;
                    (low < phvSecond    ? *plSecondAhead
                     : low == phvSecond ? *plSecondTied
                                        : *plSecondBehind) += weight;
                }
}

void PokerHand::TallySevenCardLowsFromFullDeck(int16_t* pshFiveLow, int16_t* pshSixLow, int16_t* pshSevenLow,
                                               int16_t* pshEightLow, int16_t* pshNineLow, int16_t* pshTenLow,
                                               int16_t* pshJackLow, int16_t* pshQueenLow, int16_t* pshKingLow,
                                               int16_t* pshNoLow) const {
    PokerSuitBag bag;
    bag.FillDeck();
    // Only this hand's own cards are taken out, so every other card counts as still to come.
    bag.RemoveHand(*this);
    TallySevenCardLows(bag, pshFiveLow, pshSixLow, pshSevenLow, pshEightLow, pshNineLow, pshTenLow,
                       pshJackLow, pshQueenLow, pshKingLow, pshNoLow);
}

void PokerHand::ChooseCardsToPass(int32_t* plPositions, PokerHand& phPassed, PokerHand& phKept) const {
    // Both outputs are cleared before the hand is read, so neither may be this hand itself.
    phPassed.Clear();
    phKept.Clear();
    // Positions of -1 tell the caller that nothing was chosen, which is how they stay for a hand
    // that is not seven cards.
    plPositions[0] = plPositions[1] = plPositions[2] = -1;
    // Any other size: reported, nothing passed.
    if (!KIV_ASSERT(shSize == 7)) return;
    const PokerHandValue low = Evaluate(false, true, true, false, false, false, false);
    // If the low is not of the no-pair category, the first three cards are passed by default.
    int32_t positions[3] = {0, 1, 2};
    if (low.GetCategory() == NoPair) {
        bool marked[7] = {};
        const PokerCardValue kickers[4] = {low.GetKicker1(), low.GetKicker2(), low.GetKicker3(),
                                           low.GetKicker4()};
        for (const PokerCardValue kicker : kickers)
            for (int16_t i = 0; i < 7; ++i)
                if (!marked[i] && PokerCardRank(Cards()[i] & 0x0F).GetAceLowValue() == kicker) {
                    // Marks one card for each kicker, so a second card of the same value stays
                    // unmarked and can be passed. Four marks out of seven cards leave the three to
                    // pass.
                    marked[i] = true;
                    break;
                }
        int16_t shIndex = 0;
        for (int16_t i = 0; i < 7; ++i)
            if (!marked[i] && KIV_ASSERT(shIndex < 3)) positions[shIndex++] = i;
        KIV_ASSERT(shIndex == 3);
    }
    // Descending, so that each removal leaves the later positions in place.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            if (positions[b] > positions[a]) std::swap(positions[a], positions[b]);
    phKept = *this;
    for (int i = 0; i < 3; ++i) {
        plPositions[i] = positions[i];
        // The card is read from this hand, not from phKept, so the positions still refer to the
        // original order while phKept shrinks.
        const PokerCard card = GetCard(static_cast<int16_t>(positions[i]));
        phPassed.AddCard(card);
        phKept.RemoveCard(card);
    }
    KIV_ASSERT(phPassed.shSize == 3);
    KIV_ASSERT(phKept.shSize == 4);
}
