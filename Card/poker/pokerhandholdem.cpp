// Texas hold'em: the strength class of two own cards and its share of all holdings, the
// opponent holdings and next cards counted against a widow, and three to a straight flush.
#include "Card/poker/pokerhand.h"
#include "Card/poker/pokersuitbag.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhandholdem {

// The counters below score the own hand, the opponent holdings and the next cards through this one
// call, so the values they compare come from the same Evaluate flags.
PokerHandValue EvaluateHigh(const PokerHand& hand) {
    return hand.Evaluate(true, true, true, true, false, false, false);
}

// The two own cards hold no bug and no wild card.
void CheckOrdinary(const PokerHand& hand) {
    KIV_ASSERT(!hand.ContainsCard(PokerCard(BugRank, BugSuit)));
    KIV_ASSERT(!hand.ContainsCard(PokerCard(WildRank, WildSuit)));
}

// The class of two values, high >= low, suited or not.
int16_t StrengthOf(int high, int low, bool suited) {
    // The tests run from the strongest class down and the first match wins, so each later test
    // relies on the earlier ones having failed. King and ten miss this line because 10 < 12, pass
    // the next one and get 5.
    if (high >= 12 && low >= 12) return 6;
    if (high >= 10 && low >= 10) return 5;
    if (high >= 9 && low >= 9) return 4;
    // An ace reaches this line with an 8 or lower beside it, suited or not; with a 9 or better it
    // has already returned.
    if (high == 14) return 4;
    if (suited) {
        if ((low == 8 && high <= 10) || (low == 7 && high == 8) || (low == 6 && high == 7)) return 4;
        if (low == 8 || high == 13) return 3;
        if ((low == 7 && high == 9) || (low == 6 && high == 8) || (low == 5 && high == 6) ||
            (low == 4 && high == 5))
            return 3;
    } else {
        // Pairs are dealt with in this branch, since two cards of one value differ in suit. The
        // limits are tighter than for suited cards: 9-8 still gets 4, but 10-8 drops to 3.
        if ((low == 8 && high <= 9) || (low == 7 && high == 7)) return 4;
        if (low == 8 || high == 13 || (low == 7 && high == 8) || low == high) return 3;
    }
    // The leftovers: suited 3-2 still gets 2, offsuit 10-6 gets 2 through its low card, and
    // offsuit 10-5 gets 1.
    if (suited || high >= 11 || low >= 6) return 2;
    return 1;
}

}  // namespace pokerhandholdem

int16_t PokerHand::GetHoldemStrength() const {
    KIV_ASSERT(shSize == 2);
    if (shSize < 2) return 1;
    const uint8_t a = Cards()[0], b = Cards()[1];
    // The low four bits of a card byte are its rank code and the high four its suit. A first card
    // ranked above the ace fits no class, so it is reported and rated weakest.
    if ((a & 0x0F) > AceRank.ucRank) {
        Assert("0", "PKRHAND", __LINE__);
        return 1;
    }
    // Ace-high values make an ace 14, as StrengthOf expects; the larger value is then passed
    // first, so the order of the cards in the hand has no effect.
    const int va = PokerCardRank(a & 0x0F).GetAceHighValue().ucValue;
    const int vb = PokerCardRank(b & 0x0F).GetAceHighValue().ucValue;
    return pokerhandholdem::StrengthOf(va > vb ? va : vb, va > vb ? vb : va, (a & 0xF0) == (b & 0xF0));
}

double PokerHand::GetHoldemStrengthShare(int16_t shStrength) {
    // The stored shares, in 1,326ths of all holdings.
    static constexpr int kShares[MAXTEXASHOLDEMHANDSTRENGTH] = {312, 420, 166, 238, 124, 66};
    if (!KIV_ASSERT(shStrength > 0) || !KIV_ASSERT(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH)) {
        Assert("0", "PKRHAND", __LINE__);
        return 0.0;
    }
    // Strengths start at 1 and the array at 0: strength 6 reads the last entry, 66 / 1326, or
    // about 0.05.
    return static_cast<double>(kShares[shStrength - 1]) / 1326.0;
}

void PokerHand::CountHoldemOpponentHoldings(PokerHand phWidow, int32_t* plBeatenBy, int32_t* plTiedWith,
                                            int32_t* plBeating, int16_t shStrength) const {
    KIV_ASSERT(shSize == 2);
    KIV_ASSERT(phWidow.shSize >= 3);
    pokerhandholdem::CheckOrdinary(*this);
    KIV_ASSERT(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH);
    *plBeatenBy = *plTiedWith = *plBeating = 0;
    const PokerHandValue own = pokerhandholdem::EvaluateHigh(*this + phWidow);
    PokerSuitBag bag;
    bag.FillDeck();
    bag.RemoveHand(*this);
    bag.RemoveHand(phWidow);
    PokerHand holding = phWidow;
    PokerHand pair;
    PokerCard first, second;
    while (bag.TakeCard(first)) {
        // The copy is made after first has left the bag, so a pair comes up once and not again in
        // reverse. With 47 cards left that makes 47 * 46 / 2 = 1,081 holdings.
        PokerSuitBag rest = bag;
        while (rest.TakeCard(second)) {
            // A strength of zero or less turns the filter off, and every holding is counted.
            if (shStrength > 0) {
                pair.Clear();
                pair.AddCard(first);
                pair.AddCard(second);
                if (pair.GetHoldemStrength() != shStrength) continue;
            }
            holding.AddCard(first);
            holding.AddCard(second);
            const PokerHandValue value = pokerhandholdem::EvaluateHigh(holding);
            // Brings holding back to the bare widow; a card left behind would be scored with the
            // next pair.
            holding.RemoveCard(second);
            holding.RemoveCard(first);
            if (value > own)
                ++*plBeatenBy;
            else if (value == own)
                ++*plTiedWith;
            else
                ++*plBeating;
        }
    }
}

void PokerHand::CountHoldemNextCardImprovements(PokerHand phWidow, int32_t* plMadeStrong,
                                                int32_t* plCategoryUp, int32_t* plBetterSameCategory,
                                                int32_t* plNoBetter) const {
    KIV_ASSERT(shSize == 2);
    KIV_ASSERT((phWidow.shSize == 3) || (phWidow.shSize == 4));
    pokerhandholdem::CheckOrdinary(*this);
    *plMadeStrong = *plCategoryUp = *plBetterSameCategory = *plNoBetter = 0;
    PokerHand hand = *this + phWidow;
    const PokerHandValue now = pokerhandholdem::EvaluateHigh(hand);
    const uint8_t category = now.GetCategory().ucCategory;
    PokerSuitBag bag;
    bag.FillDeck();
    bag.RemoveHand(hand);
    PokerCard card;
    while (bag.TakeCard(card)) {
        hand.AddCard(card);
        const PokerHandValue value = pokerhandholdem::EvaluateHigh(hand);
        // The card has to leave again before the next one is tried, so that each value describes
        // exactly one added card.
        hand.RemoveCard(card);
        const uint8_t next = value.GetCategory().ucCategory;
        if (next > category) {
            // This is a subset of the category count, not a separate outcome: a pair that becomes
            // a flush adds to both. The other three counters together add up to the number of
            // cards tried.
            if (next >= Straight.ucCategory) ++*plMadeStrong;
            ++*plCategoryUp;
        } else if (value > now && next == category) {
            ++*plBetterSameCategory;
        } else {
            ++*plNoBetter;
        }
    }
}

bool PokerHand::HasThreeToStraightFlush(bool bAtLeastThree) const {
    KIV_ASSERT((shSize == 0) || ((shSize >= 3) && (shSize <= 5)));
    static constexpr uint8_t kSuits[4] = {0x40, 0x30, 0x20, 0x10};
    for (uint8_t suit : kSuits) {
        // Indexed by card value, with the ace entered at both its high and its low value so that
        // it can end a run at either side.
        bool held[15] = {};
        int count = 0;
        for (int16_t i = 0; i < shSize; ++i) {
            const uint8_t card = Cards()[i];
            if ((card & 0xF0) != suit || (card & 0x0F) > AceRank.ucRank) continue;
            ++count;
            const PokerCardRank rank(card & 0x0F);
            held[rank.GetAceHighValue().ucValue] = true;
            if (rank == AceRank) held[AceLowValue.ucValue] = true;
        }
        if (count <= 2) continue;
        // Slides a window of five values down from ace-high to five-high. Ace, 2 and 5 of one suit
        // are found in the last window, where the ace counts as low.
        for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
            int inWindow = 0;
            bool tooMany = false;
            for (int v = top; v > top - 5; --v) {
                if (!held[v]) continue;
                // When exactly three are wanted, a fourth card rules out this window but not the
                // suit; the next window down is still tried.
                if (++inWindow == 4 && !bAtLeastThree) {
                    tooMany = true;
                    break;
                }
            }
            if (tooMany) continue;
            if (bAtLeastThree ? inWindow >= 3 : inWindow == 3) return true;
        }
    }
    return false;
}
