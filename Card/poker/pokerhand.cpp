/*
 * Stores a hand as one byte per card, suit in the upper four bits and rank in the lower, and
 * builds the choice of a best hand on top of that. Access goes through Cards(), which picks the
 * heap block when there is one and the inline array otherwise, so the pointer, size and capacity
 * have to change together. The best-hand searches try subsets in turn and score them with
 * Evaluate. The one-card valuations scan the bytes directly and return values that compare like
 * low hands.
 */
#include "Card/poker/pokerhand.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Card/poker/combinationenumerator.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Such cards may appear more than once in a hand, so AddCard exempts them from its duplicate
// check.
bool IsPokerBugOrWildByte(uint8_t suitAndRank) {
    const uint8_t rank = suitAndRank & 0x0F;
    return rank == BugRank.ucRank || rank == WildRank.ucRank;
}

PokerCard PokerCardFromByte(uint8_t suitAndRank) {
    PokerCard card;
    card.SetSuitAndRank(suitAndRank);
    return card;
}

// Strict in both directions, so a later hand of equal value does not replace an earlier one.
bool PokerValueBeats(const PokerHandValue& candidate, const PokerHandValue& best, bool bHighValue) {
    return bHighValue ? candidate.GetOrderKey() > best.GetOrderKey()
                      : candidate.GetOrderKey() < best.GetOrderKey();
}

}  // namespace

// ---- The container

PokerHand::PokerHand(const PokerHand& other) {
    CopyFrom(other);
}

// Takes over a heap block as it stands, but inline cards have to be copied because they live
// inside the other object. The source becomes a valid empty hand, and clearing its pointer keeps
// the block from being deleted twice.
PokerHand::PokerHand(PokerHand&& other) noexcept
    : pucHeap(other.pucHeap), shSize(other.shSize), shCapacity(other.shCapacity) {
    if (!pucHeap) std::memcpy(aucInline, other.aucInline, sizeof aucInline);
    other.pucHeap = nullptr;
    other.shSize = 0;
    other.shCapacity = kStoreStep;
}

PokerHand& PokerHand::operator=(const PokerHand& other) {
    // Without this test Release would wipe the cards about to be copied.
    if (this == &other) return *this;
    Release();
    CopyFrom(other);
    return *this;
}

PokerHand& PokerHand::operator=(PokerHand&& other) noexcept {
    if (this == &other) return *this;
    Release();
    pucHeap = other.pucHeap;
    shSize = other.shSize;
    shCapacity = other.shCapacity;
    if (!pucHeap) std::memcpy(aucInline, other.aucInline, sizeof aucInline);
    other.pucHeap = nullptr;
    other.shSize = 0;
    other.shCapacity = kStoreStep;
    return *this;
}

PokerHand::~PokerHand() {
    Release();
}

void PokerHand::Release() {
    shSize = 0;
    delete[] pucHeap;
    pucHeap = nullptr;
    shCapacity = kStoreStep;
}

// The smallest multiple of seven that holds the other hand's cards.
void PokerHand::CopyFrom(const PokerHand& other) {
    // Expects a hand without a heap block, either new or just released, since the pointer may be
    // overwritten below. If the allocation fails, the hand stays empty.
    const int16_t size = other.shSize;
    if (size > kStoreStep) {
        // Nine cards give (9 + 6) / 7 * 7 = 14, and 14 cards stay at 14.
        const int16_t capacity = static_cast<int16_t>((size + kStoreStep - 1) / kStoreStep * kStoreStep);
        pucHeap = new (std::nothrow) uint8_t[static_cast<size_t>(capacity)];
        if (!KIV_ASSERT(pucHeap)) return;
        shCapacity = capacity;
    }
    std::memcpy(Cards(), other.Cards(), static_cast<size_t>(size));
    shSize = size;
}

PokerCard PokerHand::GetCard(int16_t index) const {
    if (!KIV_ASSERT(index >= 0 && index < shSize)) return PokerCard();
    return PokerCardFromByte(Cards()[index]);
}

uint8_t PokerHand::GetSuitAndRank(int16_t index) const {
    if (!KIV_ASSERT(index >= 0 && index < shSize)) return 0xFF;
    return Cards()[index];
}

void PokerHand::AddSuitAndRank(uint8_t suitAndRank) {
    if (shSize == shCapacity) {
        const int16_t capacity = static_cast<int16_t>(shSize + kStoreStep);
        // The cards are copied before the old block is deleted, as Cards() still points at it. If
        // the allocation fails, the new card is dropped and the hand stays unchanged.
        auto* ppcNew = new (std::nothrow) uint8_t[static_cast<size_t>(capacity)];
        if (!KIV_ASSERT(ppcNew)) return;
        std::memcpy(ppcNew, Cards(), static_cast<size_t>(shSize));
        delete[] pucHeap;
        pucHeap = ppcNew;
        shCapacity = capacity;
    }
    Cards()[shSize++] = suitAndRank;
}

// Returns the first match, or the size when there is none, which is why callers compare the result
// with shSize.
int16_t PokerHand::FindSuitAndRank(uint8_t suitAndRank) const {
    const uint8_t* cards = Cards();
    for (int16_t i = 0; i < shSize; ++i)
        if (cards[i] == suitAndRank) return i;
    return shSize;
}

const PokerCard& PokerHand::AddCard(const PokerCard& pcAdd) {
    const uint8_t byte = pcAdd.GetSuitAndRank();
    KIV_ASSERT(!ContainsCard(pcAdd) || IsPokerBugOrWildByte(byte));
    AddSuitAndRank(byte);
    return pcAdd;
}

// Fills the hole with the last card, so positions can change: 4 7 9 K without the 7 becomes 4 K 9.
// Only one copy goes, which matters for repeated bugs and wild cards.
const PokerCard& PokerHand::RemoveCard(const PokerCard& card) {
    const int16_t nIndex = FindSuitAndRank(card.GetSuitAndRank());
    if (!KIV_ASSERT(nIndex < shSize)) return card;
    uint8_t* cards = Cards();
    if (nIndex != shSize - 1) cards[nIndex] = cards[shSize - 1];
    --shSize;
    return card;
}

bool PokerHand::ContainsCard(const PokerCard& card) const {
    return FindSuitAndRank(card.GetSuitAndRank()) < shSize;
}

PokerHand PokerHand::operator+(const PokerHand& rhs) const {
    PokerHand sum(rhs);
    sum += *this;
    return sum;
}

PokerHand& PokerHand::operator+=(const PokerHand& rhs) {
    // A copy first: rhs may be this hand.
    const PokerHand added(rhs);
    const uint8_t* cards = added.Cards();
    for (int16_t i = 0; i < added.shSize; ++i) AddCard(PokerCardFromByte(cards[i]));
    return *this;
}

PokerHand PokerHand::operator-(const PokerHand& rhs) const {
    PokerHand difference(*this);
    difference -= rhs;
    return difference;
}

PokerHand& PokerHand::operator-=(const PokerHand& rhs) {
    // The copy lets a hand be subtracted from itself; the loop would otherwise read a list that
    // shrinks under it. Each card of rhs removes at most one match, and testing first avoids the
    // report RemoveCard makes for a card it cannot find.
    const PokerHand removed(rhs);
    const uint8_t* cards = removed.Cards();
    for (int16_t i = 0; i < removed.shSize; ++i) {
        const PokerCard card = PokerCardFromByte(cards[i]);
        if (ContainsCard(card)) RemoveCard(card);
    }
    return *this;
}

int16_t PokerHand::GetLargestSuitCount() const {
    int16_t counts[4] = {};
    const uint8_t* cards = Cards();
    for (int16_t i = 0; i < shSize; ++i) {
        const uint8_t suit = cards[i] & 0xF0;
        // The counter is the suit's distance from spades divided by 16. Cards outside the range
        // from clubs to spades are skipped, so a hand of nothing else returns 0 and is reported.
        if (suit >= ClubsSuit.ucSuit && suit <= SpadesSuit.ucSuit) ++counts[(SpadesSuit.ucSuit - suit) >> 4];
    }
    const int16_t shReturn = *std::max_element(counts, counts + 4);
    KIV_ASSERT((shSize == 0) || (shReturn > 0));
    return shReturn;
}

// Adds up the values missing between the cards held, once with the ace high and once with it low,
// and takes the smaller sum. A 2 3 5 gives 9 with the ace high and 1 with it low, so 1. Repeated
// ranks count once.
int16_t PokerHand::GetStraightGaps() const {
    bool present[AceHighValue.ucValue + 1] = {};
    const uint8_t* cards = Cards();
    for (int16_t i = 0; i < shSize; ++i) {
        const PokerCardRank rank(cards[i] & 0x0F);
        present[rank.GetAceHighValue().ucValue] = true;
        if (rank == AceRank) present[AceLowValue.ucValue] = true;
    }
    auto gaps = [&present](int from, int to) {
        int total = 0, previous = 0;
        for (int v = from; v <= to; ++v) {
            if (!present[v]) continue;
            if (previous) total += v - previous - 1;
            previous = v;
        }
        return total;
    };
    int16_t result = static_cast<int16_t>(
        std::min(gaps(TwoValue.ucValue, AceHighValue.ucValue), gaps(AceLowValue.ucValue, KingValue.ucValue)));
    // A gapless run with an ace, such as A K Q J, counts as 1, since it can grow at one end only.
    if (result == 0 && present[AceLowValue.ucValue]) result = 1;
    return result;
}

// ---- Best-hand choices

PokerHand PokerHand::GetBestFive(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                 bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                 bool bAllowDogs) const {
    if (shSize <= 5) return *this;
    PokerHand work, best;
    PokerHandValue bestValue = bHighValue ? LowestHighPokerHandValue() : WorstLowPokerHandValue();
    bool found = false;
    const uint8_t* cards = Cards();
    // Seven cards give 21 subsets of five. Clearing work keeps its store, so one hand serves for
    // every subset.
    CombinationEnumerator subsets(shSize, 5);
    while (subsets.Next()) {
        work.Clear();
        for (int32_t i = 0; i < 5; ++i) work.AddSuitAndRank(cards[subsets.GetIndex(i)]);
        const PokerHandValue value =
            work.Evaluate(bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                          bAllowTigers, bAllowDogs);
        // The first subset stands even when nothing beats the starting value.
        if (!found || PokerValueBeats(value, bestValue, bHighValue)) {
            found = true;
            bestValue = value;
            best = work;
        }
    }
    return best;
}

PokerHand PokerHand::GetBestOwnAndWidowHand(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                            bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                                            bool bAllowFourFlush, bool bAllowTigers, bool bAllowDogs) const {
    // Four own cards with five widow cards give 6 pairs times 10 triples, so 60 candidates; two
    // own cards give 10. Other sizes are reported: below two the result is an empty hand,
    // otherwise the search goes on.
    KIV_ASSERT((shSize == 4) || (shSize == 2));
    PokerHand best;
    if (shSize < 2) return best;
    PokerHandValue bestValue = bHighValue ? LowestHighPokerHandValue() : WorstLowPokerHandValue();
    bool found = false;
    auto consider = [&](const PokerHand& candidate) {
        const PokerHandValue value =
            candidate.Evaluate(bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                               bAllowFourFlush, bAllowTigers, bAllowDogs);
        if (!found || PokerValueBeats(value, bestValue, bHighValue)) {
            found = true;
            bestValue = value;
            best = candidate;
        }
    };
    const uint8_t* own = Cards();
    const uint8_t* widow = phWidow.Cards();
    PokerHand work, candidate;
    CombinationEnumerator pairs(shSize, 2);
    while (pairs.Next()) {
        work.Clear();
        work.AddSuitAndRank(own[pairs.GetIndex(0)]);
        work.AddSuitAndRank(own[pairs.GetIndex(1)]);
        if (phWidow.shSize > 3) {
            CombinationEnumerator triples(phWidow.shSize, 3);
            while (triples.Next()) {
                candidate = work;
                for (int32_t i = 0; i < 3; ++i) candidate.AddSuitAndRank(widow[triples.GetIndex(i)]);
                consider(candidate);
            }
        } else {
            // With three widow cards or fewer there is nothing to choose, so the whole widow joins
            // the pair, and the hand scored may have fewer than five cards.
            work += phWidow;
            consider(work);
        }
    }
    return best;
}

PokerHandValue PokerHand::EvaluateOwnAndWidow(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                              bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                                              bool bAllowFourFlush, bool bAllowTigers,
                                              bool bAllowDogs) const {
    // Both calls must get the same switches, or the hand would be chosen by one set of rules and
    // valued by another. The second evaluation is needed because the search returns only the
    // cards.
    return GetBestOwnAndWidowHand(phWidow, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                                  bAllowFourFlush, bAllowTigers, bAllowDogs)
        .Evaluate(bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                  bAllowTigers, bAllowDogs);
}

// ---- Suit-card values

PokerHandValue PokerHand::GetHighSpadeValue() const {
    return GetSuitCardValue(SpadesSuit, true);
}

PokerHandValue PokerHand::GetSuitCardValue(PokerCardSuit suit, bool high) const {
    const uint8_t* cards = Cards();
    // EmptyValue marks that no card of the suit has turned up yet, so the first one found is taken
    // whatever its value.
    uint8_t found = EmptyValue.ucValue;
    for (int16_t shCardIndex = 0; shCardIndex < shSize; ++shCardIndex) {
        const uint8_t cardSuit = cards[shCardIndex] & 0xF0;
        KIV_ASSERT(cardSuit != WildSuit.ucSuit);
        KIV_ASSERT(cardSuit != BugSuit.ucSuit);
        if (cardSuit != suit.ucSuit) continue;
        const PokerCardRank rank(cards[shCardIndex] & 0x0F);
        const uint8_t value = high ? rank.GetAceHighValue().ucValue : rank.GetAceLowValue().ucValue;
        if (found == EmptyValue.ucValue || (high ? value > found : value < found)) found = value;
    }
    if (found == EmptyValue.ucValue) return WorstLowPokerHandValue();
    // The better card gets the smaller value: the ace 1, then down the ranks.
    const uint8_t strength = high ? static_cast<uint8_t>(15 - found) : found;
    return PokerHandValue(NoPair, PokerCardValue(strength));
}

PokerHandValue PokerHand::GetQueenOfSpadesValue() const {
    const uint8_t queen = static_cast<uint8_t>(QueenRank.ucRank + SpadesSuit.ucSuit);
    const uint8_t* cards = Cards();
    for (int16_t shCardIndex = 0; shCardIndex < shSize; ++shCardIndex) {
        const uint8_t cardSuit = cards[shCardIndex] & 0xF0;
        KIV_ASSERT(cardSuit != WildSuit.ucSuit);
        KIV_ASSERT(cardSuit != BugSuit.ucSuit);
        // The same value GetSuitCardValue gives an ace, the best on this scale, so the holder
        // beats a hand without the card, which gets the worst low value.
        if (cards[shCardIndex] == queen) return PokerHandValue(NoPair, AceLowValue);
    }
    return WorstLowPokerHandValue();
}
