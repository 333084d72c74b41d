// The meld tests and the card values of the rules state.
#include <algorithm>
#include <iterator>

#include "Card/rummy500/rummystate.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

namespace rummy_state_melds {

// The ace's second place, below the two. Marking it beside ACEHIGH lets A-2-3 be tested as three
// neighbouring ranks.
constexpr int kLowAce = 1;

// The cards with `card` appended, in `with` (14 slots); false when the cards fill all 13.
bool AppendCard(const CardCode* cards, CardCode card, CardCode (&with)[RUMMY_MELD_SIZE + 1]) {
    // At most 12 cards get past the size test, so the new card lands in slot 12 at the latest and
    // slot 13 stays EMPTY_CARD as the end mark. On false `with` is left unset and must not be
    // read.
    const int n = RummyMeld::CountCards(cards);
    if (n >= RUMMY_MELD_SIZE) return false;
    std::copy(cards, cards + n, with);
    with[n] = card;
    std::fill(with + n + 1, std::end(with), EMPTY_CARD);
    return true;
}

// Ranks 1 to 14 of `suit` among the cards, up to the first EMPTY_CARD; an ace marks 1 and 14.
void MarkSuitRanks(const CardCode* cards, int capacity, int suit, bool (&marked)[ACEHIGH + 2]) {
    // Marks are only added, so calls for two card lists can share one array; the caller clears it
    // first.
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++) {
        if (GetSuit(cards[i]) != suit) continue;
        const int rank = GetRank(cards[i]);
        if (rank < TWO || rank > ACEHIGH) continue;
        marked[rank] = true;
        if (rank == ACEHIGH) marked[kLowAce] = true;
    }
}

// Ranks off either end answer false, so callers may ask for r - 2 or r + 2 unchecked.
bool Marked(const bool (&marked)[ACEHIGH + 2], int rank) {
    return rank >= kLowAce && rank <= ACEHIGH && marked[rank];
}

}  // namespace rummy_state_melds

bool RummyState::IsRun(const CardCode* cards) const {
    if (cards[0] == EMPTY_CARD) Assert("cardList[0] != EMPTY_CARD", "rummystate", __LINE__);
    return RummyMeld::IsRunCards(cards, IsAceAtBothEnds());
}

// The && matters: when there is no room for the card, `with` holds nothing and IsSet must not see
// it.
bool RummyState::IsSetWith(const CardCode* cards, CardCode card) const {
    CardCode with[RUMMY_MELD_SIZE + 1];
    return rummy_state_melds::AppendCard(cards, card, with) && IsSet(with);
}

bool RummyState::IsRunWith(const CardCode* cards, CardCode card) const {
    CardCode with[RUMMY_MELD_SIZE + 1];
    return rummy_state_melds::AppendCard(cards, card, with) && IsRun(with);
}

bool RummyState::IsMeldWith(const CardCode* cards, CardCode card) const {
    return IsSetWith(cards, card) || IsRunWith(cards, card);
}

// The index is checked before the meld is read. An empty slot takes no card here, as starting a
// meld is a different question.
bool RummyState::CanLayOffOn(int meld, CardCode card) const {
    return meld >= 0 && meld < RUMMY_MAX_MELDS && GetMeldSize(meld) > 0 && IsMeldWith(GetMeld(meld), card);
}

bool RummyState::CanLayOff(CardCode card) const {
    for (int i = 0; i < RUMMY_MAX_MELDS; i++)
        if (CanLayOffOn(i, card)) return true;
    return false;
}

bool RummyState::AreMeldsValid() const {
    const bool aceAtBothEnds = IsAceAtBothEnds();
    // The count serves as the index bound, so the loop reaches each meld only while the used slots
    // come first, without gaps.
    const int n = CountMelds();
    for (int i = 0; i < n; i++) {
        const CardCode* meld = GetMeld(i);
        if (meld[0] != EMPTY_CARD && !IsSet(meld) && !RummyMeld::IsRunCards(meld, aceAtBothEnds))
            return false;
    }
    return true;
}

bool RummyState::IsCardInMelds(CardCode card) const {
    const int n = CountMelds();
    for (int i = 0; i < n; i++)
        if (HasCard(GetMeld(i), RUMMY_MELD_SIZE, card)) return true;
    return false;
}

// Looks for two neighbours that make three ranks in a row with the card: both below, one on each
// side, or both above. A five with the six and seven of its suit passes on the last pair.
bool RummyState::CanFormRun(const CardCode* cards, CardCode card) {
    using namespace rummy_state_melds;
    const int suit = GetSuit(card);
    bool marked[ACEHIGH + 2] = {};
    MarkSuitRanks(cards, RUMMY_FULL_HAND_SIZE, suit, marked);
    const CardCode self[] = {card, EMPTY_CARD};
    MarkSuitRanks(self, 2, suit, marked);
    const int rank = GetRank(card);
    // An ace is tried as 1 and then as 14. As 1 only 2-3 can complete it, as 14 only Q-K, so a run
    // never wraps through K-A-2. For other ranks the second entry is -1 and is skipped.
    for (int r : {rank == ACEHIGH ? kLowAce : rank, rank == ACEHIGH ? ACEHIGH : -1}) {
        if (r < 0) continue;
        const int windows[3][2] = {{r - 2, r - 1}, {r - 1, r + 1}, {r + 1, r + 2}};
        for (const auto& w : windows) {
            if (!Marked(marked, w[0]) || !Marked(marked, w[1])) continue;
            DebugLog("run meld: %d, %d, %d in suit %d\n", std::min(w[0], r), r, std::max(w[1], r), suit);
            return true;
        }
    }
    return false;
}

bool RummyState::CanMeldFromHand(const CardCode* hand, CardCode card) {
    if (!HasCard(hand, RUMMY_FULL_HAND_SIZE, card)) return false;
    // The card is in the hand and counts itself, so 3 means two others of its rank.
    return CountRank(hand, GetRank(card)) >= 3 || CanFormRun(hand, card);
}

bool RummyState::CanAddToNewMeld(const CardCode* hand, CardCode card, const CardCode* meld) const {
    if (!HasCard(hand, RUMMY_FULL_HAND_SIZE, card))
        Assert("HasCard( hand, RUMMY_FULL_HAND_SIZE, card )", "rummystate", __LINE__);
    const int size = RummyMeld::CountCards(meld);
    if (size <= 0) {
        Assert("meldSize > 0", "rummystate", __LINE__);
        return false;
    }
    const int rank = GetRank(card);
    // The hand still holds the card to be added, so more than 1 means another of the rank is left
    // to make three: one seven laid and two in hand will do.
    if (size == 1 && GetRank(meld[0]) == rank) return CountRank(hand, rank) > 1;
    if (size == 2 && GetRank(meld[0]) == rank && GetRank(meld[1]) == rank) return true;
    // Three equal ranks at the front mean the meld is a set already, and then only its own rank
    // may join.
    if (size >= 3 && GetRank(meld[0]) == GetRank(meld[1]) && GetRank(meld[1]) == GetRank(meld[2]))
        return GetRank(meld[0]) == rank;
    if (GetSuit(card) != GetSuit(meld[0])) return false;
    CardCode p[RUMMY_MELD_SIZE + 1];
    if (!rummy_state_melds::AppendCard(meld, card, p)) return false;
    CardCode q[RUMMY_FULL_HAND_SIZE];
    // The card now stands in p, so it is taken out of the copied hand; otherwise it would count
    // twice.
    CopyCards(q, hand, RUMMY_FULL_HAND_SIZE);
    RemoveCard(q, RUMMY_FULL_HAND_SIZE, card);
    return CanCompleteRun(p, q);
}

// Tells whether p, a run still being built, is a run or can become one with cards from q.
bool RummyState::CanCompleteRun(const CardCode* p, const CardCode* q) const {
    using namespace rummy_state_melds;
    if (IsRun(p)) return true;
    if (IsSet(p)) return false;
    const int suit = GetSuit(p[0]);
    // The start values lie outside the ranks, so the first card of the suit replaces both.
    int lo = ACEHIGH + 1;
    int hi = 0;
    int highestBelowAce = 0;
    for (int i = 0; i < RUMMY_MELD_SIZE && p[i] != EMPTY_CARD; i++) {
        if (GetSuit(p[i]) != suit) continue;
        const int rank = GetRank(p[i]);
        lo = std::min(lo, rank);
        hi = std::max(hi, rank);
        if (rank != ACEHIGH) highestBelowAce = std::max(highestBelowAce, rank);
    }
    if (hi == 0) return false;
    bool marked[ACEHIGH + 2] = {};
    MarkSuitRanks(p, RUMMY_MELD_SIZE, suit, marked);
    MarkSuitRanks(q, RUMMY_FULL_HAND_SIZE, suit, marked);
    const auto allMarked = [&](int from, int to) {
        for (int r = from; r <= to; r++)
            if (!Marked(marked, r)) return false;
        return true;
    };
    if (lo == hi) return CanFormRun(q, p[0]);
    // Two neighbours need one more card at either end: 5-6 takes the four or the seven. The ace
    // under 2-3 is asked for as ACEHIGH, the rank its card carries.
    if (hi == lo + 1) {
        if (lo == TWO && hi == 3 && HasCard(q, RUMMY_FULL_HAND_SIZE, MakeCard(ACEHIGH, suit))) return true;
        if (lo - 1 >= TWO && HasCard(q, RUMMY_FULL_HAND_SIZE, MakeCard(lo - 1, suit))) return true;
        return hi + 1 <= ACEHIGH && HasCard(q, RUMMY_FULL_HAND_SIZE, MakeCard(hi + 1, suit));
    }
    if (hi == ACEHIGH) {
        // The ace high above a run to the queen at least, or low below one to the three at least.
        if (allMarked(std::min(lo, static_cast<int>(QUEEN)), ACEHIGH)) return true;
        return !IsAceAtBothEnds() && allMarked(kLowAce, std::max(highestBelowAce, 3));
    }
    // With a gap between the ends, each rank from lo to hi must be in p or q: 5 and 8 need the six
    // and the seven.
    return allMarked(lo, hi);
}

// Cards are written to `out` before the count is judged, so it needs room for all matches. No
// EMPTY_CARD is added after them, and a false answer can leave some cards there.
bool RummyState::CollectRank(const CardCode* cards, int rank, CardCode* out) {
    int n = 0;
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && cards[i] != EMPTY_CARD; i++)
        if (GetRank(cards[i]) == rank) out[n++] = cards[i];
    return n >= 3 && n <= 4;
}

// Counting ends at the first EMPTY_CARD, so the cards must lie without gaps.
int RummyState::CountRank(const CardCode* cards, int rank) {
    int n = 0;
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && cards[i] != EMPTY_CARD; i++)
        if (GetRank(cards[i]) == rank) n++;
    return n;
}

int RummyState::CountSuit(const CardCode* cards, int suit) {
    int n = 0;
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && cards[i] != EMPTY_CARD; i++)
        if (GetSuit(cards[i]) == suit) n++;
    return n;
}

// Walks the 13 ranks as a ring, upwards for positive steps and downwards for negative ones: a king
// stepped by 2 passes the ace and gives TWO.
int RummyState::StepRank(CardCode card, int steps) {
    int rank = GetRank(card);
    for (int i = 0; i < steps; i++) rank = rank == ACEHIGH ? TWO : rank + 1;
    for (int i = 0; i > steps; i--) rank = rank == TWO ? ACEHIGH : rank - 1;
    return rank;
}

int RummyState::CountMelds() const {
    int n = 0;
    for (int i = 0; i < RUMMY_MAX_MELDS; i++)
        if (m_block.m_aMelds[i][0] != EMPTY_CARD) n++;
    return n;
}

int RummyState::FindFreeMeld() const {
    for (int i = 0; i < RUMMY_MAX_MELDS; i++)
        if (m_block.m_aMelds[i][0] == EMPTY_CARD) return i;
    return -1;
}

// The ace is tested first because its rank is also above 10. A seven counts 5 under the low-cards
// rule and 7 otherwise.
int RummyState::GetCardValue(CardCode card) const {
    const int rank = GetRank(card);
    if (rank == ACEHIGH || rank == rummy_state_melds::kLowAce) return 15;
    if (rank >= 10) return 10;
    return IsLowCardsFive() ? 5 : rank;
}

// Only the ace depends on its meld. The king is looked for before the two, so a run with both
// counts the ace high; a set of aces has neither and gives 15 each.
int RummyState::GetMeldCardValueOf(const CardCode* meld, CardCode card) const {
    if (GetRank(card) != ACEHIGH) return GetCardValue(card);
    if (HasCard(meld, RUMMY_MELD_SIZE, KING, ANY_SUIT)) return 15;
    if (HasCard(meld, RUMMY_MELD_SIZE, TWO, ANY_SUIT)) return IsLowCardsFive() ? 5 : 1;
    return 15;
}

int RummyState::GetMeldValue(int meld) const {
    const CardCode* cards = GetMeld(meld);
    // The empty test comes first because IsRun asserts on an empty meld. A valid A-2-3 gives 1 + 2
    // + 3 = 6, or 15 when low cards count five.
    if (cards[0] == EMPTY_CARD || (!IsSet(cards) && !IsRun(cards))) return 0;
    int value = 0;
    for (int i = 0; i < RUMMY_MELD_SIZE && cards[i] != EMPTY_CARD; i++)
        value += GetMeldCardValueOf(cards, cards[i]);
    return value;
}

// Outside a meld the ace is 15 whatever lies beside it: ace, king and seven make 32, or 30 with
// low cards at five.
int RummyState::GetCardsValue(const CardCode* cards) const {
    const bool five = IsLowCardsFive();
    int value = 0;
    for (int i = 0; i < RUMMY_FULL_HAND_SIZE && cards[i] != EMPTY_CARD; i++) {
        const int rank = GetRank(cards[i]);
        value += rank == ACEHIGH ? 15 : rank >= 10 ? 10 : five ? 5 : rank;
    }
    return value;
}

// The value of three cards of the rank; a fourth is not included. Sevens give 21, or 15 with low
// cards at five.
int RummyState::GetSetValue(int rank) const {
    if (rank == ACEHIGH || rank == rummy_state_melds::kLowAce) return 45;
    if (rank >= 10) return 30;
    return IsLowCardsFive() ? 15 : 3 * rank;
}
