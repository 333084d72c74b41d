/*
 * Holds the four suit lengths of a hand twice, once per suit and once sorted from longest to
 * shortest. The suit fields are the source, and SortSizes rebuilds the sorted ones from them, so
 * the methods that change a single suit or do arithmetic end with it. Reading, comparing, taking
 * the complement and classifying the shape first run CheckSet, which reports fields still at -1.
 * The shape tests also need the lengths to total 13, while partial holdings and complements may
 * have other totals.
 */
#include "Card/bridge/ai/bridgeaihanddistribution.h"

#include <utility>

#include "Card/bridge/ai/bridgeaicard.h"
#include "Card/bridge/ai/bridgeaicheck.h"

// Stores each length under its suit and lets SortSizes derive the order, so FromLengths(3, 5, 2,
// 3) has hearts 5 and the sorted lengths 5, 3, 3, 2. The total is not checked here, because
// GetComplement passes lengths that add up to 39.
BridgeAIHandDistribution BridgeAIHandDistribution::FromLengths(int spades, int hearts, int diamonds,
                                                               int clubs) {
    BridgeAIHandDistribution d;
    d.m_nSpades = spades;
    d.m_nHearts = hearts;
    d.m_nDiamonds = diamonds;
    d.m_nClubs = clubs;
    d.SortSizes();
    return d;
}

// Each field has its own check, so a half-filled object names every gap instead of just the first.
// The flag changes only the reported text, not what is tested.
void BridgeAIHandDistribution::CheckSet(bool rhs) const {
    BRIDGE_CHECK(m_nLongest != -1, rhs ? "bhdRHS.m_nLongest != -1" : "m_nLongest != -1");
    BRIDGE_CHECK(m_nSecondLongest != -1, rhs ? "bhdRHS.m_nSecondLongest != -1" : "m_nSecondLongest != -1");
    BRIDGE_CHECK(m_nThirdLongest != -1, rhs ? "bhdRHS.m_nThirdLongest != -1" : "m_nThirdLongest != -1");
    BRIDGE_CHECK(m_nFourthLongest != -1, rhs ? "bhdRHS.m_nFourthLongest != -1" : "m_nFourthLongest != -1");
    BRIDGE_CHECK(m_nClubs != -1, rhs ? "bhdRHS.m_nClubs != -1" : "m_nClubs != -1");
    BRIDGE_CHECK(m_nDiamonds != -1, rhs ? "bhdRHS.m_nDiamonds != -1" : "m_nDiamonds != -1");
    BRIDGE_CHECK(m_nHearts != -1, rhs ? "bhdRHS.m_nHearts != -1" : "m_nHearts != -1");
    BRIDGE_CHECK(m_nSpades != -1, rhs ? "bhdRHS.m_nSpades != -1" : "m_nSpades != -1");
}

// Adds the sorted fields, so it relies on SortSizes having run since the last change. It holds for
// a full hand only: Clear leaves a total of 0 and Fill one of 52.
void BridgeAIHandDistribution::CheckSum() const {
    BRIDGE_CHECK(m_nLongest + m_nSecondLongest + m_nThirdLongest + m_nFourthLongest == 13,
                 "(GetLongestSize() + GetSecondLongestSize() + GetThirdLongestSize() + "
                 "GetFourthLongestSize()) == 13");
}

// Returns a reference, so one switch serves both reading and writing. Writing through it leaves
// the sorted fields stale until SortSizes runs.
int32_t& BridgeAIHandDistribution::SizeOf(const BridgeAISuit& suit) {
    switch (suit.m_nValue) {
        case BRIDGEAI_SPADES:
            return m_nSpades;
        case BRIDGEAI_HEARTS:
            return m_nHearts;
        case BRIDGEAI_DIAMONDS:
            return m_nDiamonds;
        default:
            return m_nClubs;
    }
}

// Compares suit by suit, not by shape: five spades with 3-3-2 differs from five hearts with 3-3-2,
// although both sort to 5, 3, 3, 2. The sorted fields need no comparison, since SortSizes derives
// them from the suits.
bool BridgeAIHandDistribution::operator==(const BridgeAIHandDistribution& rhs) const {
    CheckSet(false);
    rhs.CheckSet(true);
    return m_nClubs == rhs.m_nClubs && m_nDiamonds == rhs.m_nDiamonds && m_nHearts == rhs.m_nHearts &&
           m_nSpades == rhs.m_nSpades;
}

// Works on a copy through +=, so the limits and the re-sort are the same for both forms and
// neither operand changes.
BridgeAIHandDistribution BridgeAIHandDistribution::operator+(const BridgeAIHandDistribution& bhdAdd) const {
    BridgeAIHandDistribution result = *this;
    return result += bhdAdd;
}

BridgeAIHandDistribution& BridgeAIHandDistribution::operator+=(const BridgeAIHandDistribution& bhdAdd) {
    // A suit has 13 cards, so two separate holdings can't exceed that together; 7 spades plus 7
    // spades would be reported. All four suits are tested before any length changes.
    BRIDGE_CHECK(
        m_nSpades + bhdAdd.m_nSpades <= 13,
        "(GetSuitSize(BridgeAICard::SpadesSuit) + bhdAdd.GetSuitSize(BridgeAICard::SpadesSuit)) <= 13");
    BRIDGE_CHECK(
        m_nHearts + bhdAdd.m_nHearts <= 13,
        "(GetSuitSize(BridgeAICard::HeartsSuit) + bhdAdd.GetSuitSize(BridgeAICard::HeartsSuit)) <= 13");
    BRIDGE_CHECK(m_nDiamonds + bhdAdd.m_nDiamonds <= 13,
                 "(GetSuitSize(BridgeAICard::DiamondsSuit) + bhdAdd.GetSuitSize(BridgeAICard::DiamondsSuit)) "
                 "<= 13");
    BRIDGE_CHECK(
        m_nClubs + bhdAdd.m_nClubs <= 13,
        "(GetSuitSize(BridgeAICard::ClubsSuit) + bhdAdd.GetSuitSize(BridgeAICard::ClubsSuit)) <= 13");
    m_nSpades += bhdAdd.m_nSpades;
    m_nHearts += bhdAdd.m_nHearts;
    m_nDiamonds += bhdAdd.m_nDiamonds;
    m_nClubs += bhdAdd.m_nClubs;
    // The order can change with the sum: spades 5, hearts 3 plus three more hearts makes hearts,
    // now 6, the longest.
    SortSizes();
    return *this;
}

BridgeAIHandDistribution BridgeAIHandDistribution::operator-(
    const BridgeAIHandDistribution& bhdSubtract) const {
    BridgeAIHandDistribution result = *this;
    return result -= bhdSubtract;
}

// Takes a holding out of a larger one, suit by suit. Lengths 4, 4, 3, 2 minus 4, 1, 1, 1 leave 0,
// 3, 2, 1, which sort to 3, 2, 1, 0.
BridgeAIHandDistribution& BridgeAIHandDistribution::operator-=(const BridgeAIHandDistribution& bhdSubtract) {
    // The part removed must fit inside this holding, or a length would fall below zero and could
    // be taken for the unset value -1.
    BRIDGE_CHECK(
        m_nSpades >= bhdSubtract.m_nSpades,
        "GetSuitSize(BridgeAICard::SpadesSuit) >= bhdSubtract.GetSuitSize(BridgeAICard::SpadesSuit)");
    BRIDGE_CHECK(
        m_nHearts >= bhdSubtract.m_nHearts,
        "GetSuitSize(BridgeAICard::HeartsSuit) >= bhdSubtract.GetSuitSize(BridgeAICard::HeartsSuit)");
    BRIDGE_CHECK(m_nDiamonds >= bhdSubtract.m_nDiamonds,
                 "GetSuitSize(BridgeAICard::DiamondsSuit) >= "
                 "bhdSubtract.GetSuitSize(BridgeAICard::DiamondsSuit)");
    BRIDGE_CHECK(m_nClubs >= bhdSubtract.m_nClubs,
                 "GetSuitSize(BridgeAICard::ClubsSuit) >= bhdSubtract.GetSuitSize(BridgeAICard::ClubsSuit)");
    m_nSpades -= bhdSubtract.m_nSpades;
    m_nHearts -= bhdSubtract.m_nHearts;
    m_nDiamonds -= bhdSubtract.m_nDiamonds;
    m_nClubs -= bhdSubtract.m_nClubs;
    SortSizes();
    return *this;
}

// CheckSet comes first because an unset -1 would turn into a believable-looking 14. Lengths 5, 4,
// 3, 1 give 8, 9, 10, 12; as the total is 39, the result is not meant for IsBalanced or
// IsSemiBalanced.
BridgeAIHandDistribution BridgeAIHandDistribution::GetComplement() const {
    CheckSet(false);
    return FromLengths(13 - m_nSpades, 13 - m_nHearts, 13 - m_nDiamonds, 13 - m_nClubs);
}

// Zero counts as a set length, so a cleared object passes CheckSet and can be the starting point
// for adding. With all lengths equal, the sorted fields can be written directly.
void BridgeAIHandDistribution::Clear() {
    m_nLongest = m_nSecondLongest = m_nThirdLongest = m_nFourthLongest = 0;
    m_nClubs = m_nDiamonds = m_nHearts = m_nSpades = 0;
}

// Gives each suit its maximum of 13, an upper bound rather than a real hand. Equal lengths again
// need no sorting.
void BridgeAIHandDistribution::Fill() {
    m_nLongest = m_nSecondLongest = m_nThirdLongest = m_nFourthLongest = 13;
    m_nClubs = m_nDiamonds = m_nHearts = m_nSpades = 13;
}

// Checks all eight fields, not just the one returned, so an object with one missing suit is
// reported by whichever size is asked for.
int BridgeAIHandDistribution::GetLongestSize() const {
    CheckSet(false);
    return m_nLongest;
}

int BridgeAIHandDistribution::GetSecondLongestSize() const {
    CheckSet(false);
    return m_nSecondLongest;
}

int BridgeAIHandDistribution::GetThirdLongestSize() const {
    CheckSet(false);
    return m_nThirdLongest;
}

int BridgeAIHandDistribution::GetFourthLongestSize() const {
    CheckSet(false);
    return m_nFourthLongest;
}

int BridgeAIHandDistribution::GetSuitSize(const BridgeAISuit& suit) const {
    CheckSet(false);
    // The cast only lets a const method use SizeOf; the reference is read at once and nothing is
    // written through it.
    return const_cast<BridgeAIHandDistribution*>(this)->SizeOf(suit);
}

// Takes the size without a range or total check, so suits can be set one after another. Until all
// four are set, the getters report the remaining ones.
void BridgeAIHandDistribution::SetSuitSize(const BridgeAISuit& suit, int size) {
    SizeOf(suit) = size;
    SortSizes();
}

// The three limits leave just the balanced shapes once the total is 13. 5-4-2-2 passes the first
// two and fails on its third suit of 2, while 4-4-3-2 passes all three.
bool BridgeAIHandDistribution::IsBalanced() const {
    CheckSet(false);
    CheckSum();
    if (m_nLongest > 5) return false;
    if (m_nFourthLongest < 2) return false;
    return m_nThirdLongest >= 3;
}

// Excluding balanced hands first leaves those with two doubletons. 7-2-2-2 fails on its longest
// suit and 5-5-2-1 on its shortest.
bool BridgeAIHandDistribution::IsSemiBalanced() const {
    CheckSet(false);
    CheckSum();
    return !IsBalanced() && m_nLongest <= 6 && m_nFourthLongest >= 2;
}

void BridgeAIHandDistribution::SortSizes() {
    // Starts again from the suit fields, so whatever the sorted fields held before has no effect.
    m_nLongest = m_nClubs;
    m_nSecondLongest = m_nDiamonds;
    m_nThirdLongest = m_nHearts;
    m_nFourthLongest = m_nSpades;
    // Sorting through pointers lets the loops treat four named fields as one array. Clubs 2,
    // diamonds 3, hearts 3, spades 5 start as 2, 3, 3, 5; the first pass moves the 5 to the front,
    // and the later ones finish with 5, 3, 3, 2.
    int32_t* sizes[4] = {&m_nLongest, &m_nSecondLongest, &m_nThirdLongest, &m_nFourthLongest};
    for (int i = 0; i < 3; i++)
        for (int j = i + 1; j < 4; j++)
            if (*sizes[j] > *sizes[i]) std::swap(*sizes[i], *sizes[j]);
    BRIDGE_CHECK(m_nLongest >= m_nSecondLongest, "GetLongestSize() >= GetSecondLongestSize()");
    BRIDGE_CHECK(m_nSecondLongest >= m_nThirdLongest, "GetSecondLongestSize() >= GetThirdLongestSize()");
    BRIDGE_CHECK(m_nThirdLongest >= m_nFourthLongest, "GetThirdLongestSize() >= GetFourthLongestSize()");
}
