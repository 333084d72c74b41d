/*
 * Tests, edits and searches the melds on the table. A meld is a fixed array packed from the front,
 * with EMPTY_CARD in the slots behind its cards; the searches stop at the first empty slot, so a
 * gap would hide the cards after it. IsSetCards and IsRunCards judge bare card arrays, which lets
 * FindLayOff try a card on a copy without touching the meld. AddCard neither tests nor sorts, so a
 * meld can be invalid until its caller checks it.
 */
#include "Card/rummy500/rummymeld.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Card/cardlogline.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

#define RUMMY_MELD_ASSERT(text) Assert(text, "rummymeld", __LINE__)

namespace rummy_meld {

constexpr int kLowAce = 1;

}  // namespace rummy_meld

bool RummyMeld::IsSetCards(const CardCode* cards) {
    const int n = CountCards(cards);
    if (n < 3 || n > 4) return false;
    for (int i = 1; i < n; i++)
        if (GetRank(cards[i]) != GetRank(cards[0])) return false;
    return true;
}

// The cards may come in any order, since their ranks are marked in a table and the marked stretch
// is then checked for gaps. An ace marks both ends, and a two or a king decides which one counts:
// A-2-3 and Q-K-A pass, K-A-2 fails. With aceAtBothEnds neither end is dropped, so an ace passes
// only with its whole suit.
bool RummyMeld::IsRunCards(const CardCode* cards, bool aceAtBothEnds) {
    using rummy_meld::kLowAce;
    const int n = CountCards(cards);
    if (n == 0) return false;
    bool marked[ACEHIGH + 1] = {};
    for (int i = 0; i < n; i++) {
        if (GetSuit(cards[i]) != GetSuit(cards[0])) return false;
        const int rank = GetRank(cards[i]);
        if (rank < TWO || rank > ACEHIGH || marked[rank]) return false;
        marked[rank] = true;
        if (rank == ACEHIGH) marked[kLowAce] = true;
    }
    int low = kLowAce;
    int high = ACEHIGH;
    if (marked[ACEHIGH] && !aceAtBothEnds) {
        if (marked[TWO])
            high = KING;
        else if (marked[KING])
            low = TWO;
    }
    while (low <= high && !marked[low]) low++;
    while (high >= low && !marked[high]) high--;
    if (high - low + 1 < 3) return false;
    for (int r = low; r <= high; r++)
        if (!marked[r]) return false;
    return true;
}

int RummyMeld::CountCards(const CardCode* cards) {
    int n = 0;
    while (n < RUMMY_MELD_SIZE && cards[n] != EMPTY_CARD) n++;
    return n;
}

void RummyMeld::SortCards(CardCode* cards) {
    CardCode* end = std::remove(cards, cards + RUMMY_MELD_SIZE, EMPTY_CARD);
    // std::remove leaves unspecified values behind the kept cards, so the tail must be blanked
    // before it is read as empty slots.
    std::fill(end, cards + RUMMY_MELD_SIZE, EMPTY_CARD);
    // The arguments are swapped to turn a sorts-after test into the comes-before order that
    // std::sort needs.
    std::sort(cards, end, [](CardCode a, CardCode b) { return CardSortsAfterByRank(b, a); });
}

bool RummyMeld::HasCard(CardCode card) const {
    for (int i = 0; i < RUMMY_MELD_SIZE && m_aCards[i] != EMPTY_CARD; i++)
        if (m_aCards[i] == card) return true;
    return false;
}

bool RummyMeld::HasRank(int rank) const {
    for (int i = 0; i < RUMMY_MELD_SIZE && m_aCards[i] != EMPTY_CARD; i++)
        if (GetRank(m_aCards[i]) == rank) return true;
    return false;
}

void RummyMeld::AddCard(CardCode card) {
    const int n = GetSize();
    if (n >= RUMMY_MELD_SIZE) {
        RUMMY_MELD_ASSERT("false");
        return;
    }
    m_aCards[n] = card;
}

// Shifts the later cards down a slot to keep the meld packed; a card that is not there changes
// nothing.
void RummyMeld::RemoveCard(CardCode card) {
    for (int i = 0; i < RUMMY_MELD_SIZE && m_aCards[i] != EMPTY_CARD; i++) {
        if (m_aCards[i] != card) continue;
        for (int j = i; j + 1 < RUMMY_MELD_SIZE; j++) m_aCards[j] = m_aCards[j + 1];
        m_aCards[RUMMY_MELD_SIZE - 1] = EMPTY_CARD;
        return;
    }
}

void RummyMeld::Clear() {
    std::fill(std::begin(m_aCards), std::end(m_aCards), EMPTY_CARD);
}

void RummyMeld::CopyFrom(const CardCode* cards) {
    std::copy(cards, cards + RUMMY_MELD_SIZE, m_aCards);
}

// Looks at the first two cards only: a valid run cannot hold two of one rank, so this tells sets
// from runs without testing the whole meld.
bool RummyMeld::IsSetShaped() const {
    return m_aCards[0] != EMPTY_CARD && m_aCards[1] != EMPTY_CARD &&
           GetRank(m_aCards[0]) == GetRank(m_aCards[1]);
}

bool RummyMeld::IsSet() const {
    if (IsEmpty()) RUMMY_MELD_ASSERT("!IsEmpty()");
    return IsSetCards(m_aCards);
}

bool RummyMeld::IsRun() const {
    if (IsEmpty()) RUMMY_MELD_ASSERT("!IsEmpty()");
    return IsRunCards(m_aCards, false);
}

int RummyMeld::GetCardValue(CardCode card, bool lowCardsFive) const {
    const int rank = GetRank(card);
    if (rank == ACEHIGH) return HasRank(ACEHIGH) || HasRank(KING) ? 15 : 1;
    if (rank >= JACK) return 10;
    return lowCardsFive ? 5 : rank;
}

void RummyMeld::Log() const {
    if (IsEmpty() || !DebugLogIsOn()) return;
    CardLogLine line;
    line.Add("Meld #").Add(m_nIndex).Add(" = ");
    for (int i = 0; i < RUMMY_MELD_SIZE && m_aCards[i] != EMPTY_CARD; i++) line.Add(" ").AddCard(m_aCards[i]);
    line.Add("\n").Write();
}

RummyMeldSet::RummyMeldSet() {
    // The index matches the array position that FindLayOff returns, and Clear leaves it alone.
    for (int i = 0; i < RUMMY_MAX_MELDS; i++) m_aMelds[i].m_nIndex = i;
}

void RummyMeldSet::ClearAll() {
    for (RummyMeld& meld : m_aMelds) meld.Clear();
}

int RummyMeldSet::CountNonEmpty() const {
    int n = 0;
    for (const RummyMeld& meld : m_aMelds)
        if (!meld.IsEmpty()) n++;
    return n;
}

RummyMeld* RummyMeldSet::FirstEmpty() {
    for (RummyMeld& meld : m_aMelds)
        if (meld.IsEmpty()) return &meld;
    return nullptr;
}

bool RummyMeldSet::HasCard(CardCode card) const {
    for (const RummyMeld& meld : m_aMelds)
        if (meld.HasCard(card)) return true;
    return false;
}

// Gives the lowest meld that takes the card and leaves *meld untouched on false. Only the first
// CountNonEmpty slots are searched, so the melds must fill the array from the front. The seven of
// hearts on 4-5-6 of hearts passes the suit filter and then the run test.
bool RummyMeldSet::FindLayOff(CardCode card, int* meld, bool aceAtBothEnds) const {
    const int count = CountNonEmpty();
    // One slot more than a meld, so that the empty end mark still fits when the added card fills
    // the last place.
    CardCode with[RUMMY_MELD_SIZE + 1];
    for (int i = 0; i < count; i++) {
        const RummyMeld& m = m_aMelds[i];
        if (m.IsEmpty()) continue;
        if (m.HasCard(card)) return false;
        // A set shares the card's rank, a run its suit.
        if (GetRank(m.m_aCards[0]) != GetRank(card) && GetSuit(m.m_aCards[0]) != GetSuit(card)) continue;
        const int n = m.GetSize();
        if (n >= RUMMY_MELD_SIZE) continue;
        std::copy(m.m_aCards, m.m_aCards + n, with);
        with[n] = card;
        with[n + 1] = EMPTY_CARD;
        if (RummyMeld::IsSetCards(with) || RummyMeld::IsRunCards(with, aceAtBothEnds)) {
            *meld = i;
            return true;
        }
    }
    return false;
}

bool RummyMeldSet::FindMeldHolding(CardCode a, CardCode b, CardCode c) const {
    if (a == b || a == c || b == c) {
        RUMMY_MELD_ASSERT("0");
        return false;
    }
    for (const RummyMeld& meld : m_aMelds)
        if (!meld.IsEmpty() && meld.HasCard(a) && meld.HasCard(b) && meld.HasCard(c)) return true;
    return false;
}

// Runs are passed over, so a seven in 6-7-8 of one suit does not count as a set of sevens.
bool RummyMeldSet::HasSetWithRank(int rank) const {
    for (const RummyMeld& meld : m_aMelds) {
        if (meld.IsEmpty() || !meld.IsSetShaped()) continue;
        if (meld.GetSize() < 3) RUMMY_MELD_ASSERT("meld->GetSize() >= 3");
        if (meld.HasRank(rank)) return true;
    }
    return false;
}

void RummyMeldSet::LogAll() const {
    for (const RummyMeld& meld : m_aMelds) meld.Log();
}

#undef RUMMY_MELD_ASSERT
