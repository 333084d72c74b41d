// The meld arithmetic of the Gin position: the least-deadwood grouping, lay-offs, the knock test
// and the scoring of a finished hand into hand, game and match totals.
#include <algorithm>

#include "Card/gin/ginstate.h"
#include "kivlib/platform/kivassert.h"

#define GIN_SCORE_ASSERT(text) Assert(text, "ginstatescore", __LINE__)

namespace gin_score {

// Calls visit(start, size) for each group of a grouping, in order, until it answers true. A
// group ends at an empty slot or at the grouping's end.
template <class Visit>
bool ForEachGroup(const CardCode* grouping, Visit visit) {
    // An empty slot where a group should start ends the walk. Each step jumps size + 1, past the
    // cards and the EMPTY_CARD that closes them: for 5S 6S 7S - KD - the groups start at 0 and 4,
    // and slot 6 ends it.
    for (int at = 0; at < GIN_GROUPING_SIZE && grouping[at] != EMPTY_CARD;) {
        const int size = GinState::GroupSize(grouping, at);
        if (visit(at, size)) return true;
        at += size + 1;
    }
    return false;
}

// Writes cards[0..count) and a closing EMPTY_CARD at `at`; the position after them.
int WriteGroup(CardCode* list, int at, const CardCode* cards, int count) {
    for (int i = 0; i < count; i++) list[at++] = cards[i];
    list[at++] = EMPTY_CARD;
    return at;
}

}  // namespace gin_score

int GinState::GroupSize(const CardCode* grouping, int at) {
    int n = 0;
    while (at + n < GIN_GROUPING_SIZE && grouping[at + n] != EMPTY_CARD) n++;
    return n;
}

// The first two cards decide, because the search builds only lone cards, sets and rising runs; a
// lone card is neither set nor run.
bool GinState::IsSetGroup(const CardCode* group, int size) {
    return size >= 2 && GetRank(group[0]) == GetRank(group[1]);
}

bool GinState::IsRunGroup(const CardCode* group, int size) {
    return size >= 2 && GetSuit(group[1]) == GetSuit(group[0]) && GetRank(group[1]) == GetRank(group[0]) + 1;
}

void GinState::FindBestGrouping(int seat, const CardCode* hand, int* deadwood, CardCode* grouping) const {
    const int knocker = m_block.m_nKnocker;
    CardCode knockerGrouping[GIN_GROUPING_SIZE];
    const CardCode* layOff = nullptr;
    // Only the opponent of a seat that has knocked gets lay-offs; any other hand is grouped on its
    // own cards.
    if (IsSeat(knocker) && seat == Opponent(knocker)) {
        int knockerDeadwood = 0;
        GroupCards(Player(knocker).m_aHand, nullptr, &knockerDeadwood, knockerGrouping);
        // Nothing is laid off on a gin.
        if (knockerDeadwood != 0) layOff = knockerGrouping;
    }
    GroupCards(hand, layOff, deadwood, grouping);
}

// Sorts a copy of the hand and lets SearchGroupings try the arrangements. Reading stops at the
// first empty slot, so the hand must have no gaps. An empty hand gives deadwood 0.
void GinState::GroupCards(const CardCode* hand, const CardCode* knocker, int* deadwood, CardCode* grouping) {
    CardCode list[GIN_GROUPING_SIZE] = {};
    for (int i = 0; i < GIN_HAND_SIZE && hand[i] != EMPTY_CARD; i++) list[i] = hand[i];
    // The search takes the first card left as the lowest one, so the list must start in rank order
    // with its empty slots at the end.
    SortCardsByRank(list, GIN_GROUPING_SIZE);
    // -1 stands for nothing found yet, since 0 is a real result.
    int best = -1;
    CardCode bestGrouping[GIN_GROUPING_SIZE] = {};
    SearchGroupings(list, 0, knocker, 0, best, bestGrouping);
    if (deadwood) *deadwood = best;
    if (grouping) std::copy(bestGrouping, bestGrouping + GIN_GROUPING_SIZE, grouping);
}

// Recursive search: list[0..start) holds finished groups with their closers, and the cards from
// start on are still in rank order. The first of them, x, is the lowest, so it can only join a set
// of its rank, begin a run or stay alone. Each choice goes into a fresh copy and is searched on
// from the slot after its closer, so no branch disturbs another.
void GinState::SearchGroupings(CardCode* list, int start, const CardCode* knocker, int placedDeadwood,
                               int& bestDeadwood, CardCode* bestGrouping) {
    using gin_score::WriteGroup;
    // The lone cards placed stay deadwood when nothing is laid off, and only a lower deadwood
    // than the best replaces it.
    if (!knocker && bestDeadwood >= 0 && placedDeadwood >= bestDeadwood) return;
    // Every card is placed here. Lay-offs can be judged only now, since laying off two cards in a
    // row depends on which other cards of the hand are alone.
    if (list[start] == EMPTY_CARD) {
        const int deadwood = CountDeadwood(list, knocker, nullptr);
        // An equal deadwood keeps the arrangement found first.
        if (bestDeadwood < 0 || deadwood < bestDeadwood) {
            bestDeadwood = deadwood;
            std::copy(list, list + start + 1, bestGrouping);
            std::fill(bestGrouping + start + 1, bestGrouping + GIN_GROUPING_SIZE, EMPTY_CARD);
        }
        return;
    }
    CardCode rest[GIN_HAND_SIZE] = {};
    int count = 0;
    for (int at = start; at < GIN_GROUPING_SIZE && list[at] != EMPTY_CARD && count < GIN_HAND_SIZE; at++)
        rest[count++] = list[at];
    const CardCode x = rest[0];

    CardCode same[4];
    CardCode others[GIN_HAND_SIZE];
    int nSame = 0;
    int nOthers = 0;
    for (int i = 0; i < count; i++) {
        if (GetRank(rest[i]) == GetRank(x) && nSame < 4)
            same[nSame++] = rest[i];
        else
            others[nOthers++] = rest[i];
    }
    CardCode work[GIN_GROUPING_SIZE];
    if (nSame >= 3) {
        std::copy(list, list + GIN_GROUPING_SIZE, work);
        // The inner call returns the slot after the set's closer, where the outer one puts the
        // remaining cards.
        WriteGroup(work, WriteGroup(work, start, same, nSame), others, nOthers);
        SearchGroupings(work, start + nSame + 1, knocker, placedDeadwood, bestDeadwood, bestGrouping);
    }
    if (nSame == 4) {
        // A set of three; the card left out is the next to place.
        for (int left = 0; left < 4; left++) {
            CardCode three[3];
            int n = 0;
            for (int i = 0; i < 4; i++)
                if (i != left) three[n++] = same[i];
            std::copy(list, list + GIN_GROUPING_SIZE, work);
            int at = WriteGroup(work, start, three, 3);
            // The left-out card has the lowest rank remaining, so placing it first keeps the
            // order. With 5S 5H 5D 5C 6S 7S, leaving out 5S lets the next level build 5S 6S 7S
            // beside the set, for no deadwood.
            work[at++] = same[left];
            WriteGroup(work, at, others, nOthers);
            SearchGroupings(work, start + 4, knocker, placedDeadwood, bestDeadwood, bestGrouping);
        }
    }

    CardCode run[GIN_HAND_SIZE];
    int nRun = 0;
    nOthers = 0;
    for (int i = 0; i < count; i++) {
        // nRun is also the distance from x, so one pass over the sorted cards collects the
        // unbroken run: after 3S 4S the next rank wanted is 3 + 2 = 5.
        if (i == 0 || (GetSuit(rest[i]) == GetSuit(x) && GetRank(rest[i]) == GetRank(x) + nRun))
            run[nRun++] = rest[i];
        else
            others[nOthers++] = rest[i];
    }
    // Shorter runs are tried too, because an upper card may serve better in a set: with 3S 4S 5S
    // 6S 6H 6D, a run of three frees 6S for the sixes.
    for (int len = nRun; len >= 3; len--) {
        std::copy(list, list + GIN_GROUPING_SIZE, work);
        int at = WriteGroup(work, start, run, len);
        // The rest of the run merged back among the other cards in rank order.
        int r = len;
        int o = 0;
        while (r < nRun || o < nOthers) {
            if (o >= nOthers || (r < nRun && !CardSortsAfterByRank(run[r], others[o])))
                work[at++] = run[r++];
            else
                work[at++] = others[o++];
        }
        work[at] = EMPTY_CARD;
        SearchGroupings(work, start + len + 1, knocker, placedDeadwood, bestDeadwood, bestGrouping);
    }

    std::copy(list, list + GIN_GROUPING_SIZE, work);
    WriteGroup(work, WriteGroup(work, start, rest, 1), rest + 1, count - 1);
    // A lone card raises placedDeadwood by its value, which lets the check at the top cut a branch
    // early. With lay-offs that sum may still fall, so no cut is made then.
    SearchGroupings(work, start + 2, knocker, placedDeadwood + GetCardValue(x), bestDeadwood, bestGrouping);
}

// Each lone card counts on one side only. With a king, a 7 and a 4 alone and the 7 laid off, the
// result is 14 and laidOff is 7.
int GinState::CountDeadwood(const CardCode* grouping, const CardCode* knocker, int* laidOff) {
    int deadwood = 0;
    int laid = 0;
    gin_score::ForEachGroup(grouping, [&](int at, int size) {
        if (size != 1) return false;
        const int value = GetCardValue(grouping[at]);
        if (knocker && CanLayOff(grouping[at], grouping, knocker))
            laid += value;
        else
            deadwood += value;
        return false;
    });
    if (laidOff) *laidOff = laid;
    return deadwood;
}

int GinState::CountDeadwoodCards(const CardCode* grouping, const CardCode* knocker) {
    return CountDeadwoodWithRank(grouping, ANY_RANK, knocker);
}

int GinState::CountDeadwoodWithRank(const CardCode* grouping, int rank, const CardCode* knocker) {
    int n = 0;
    gin_score::ForEachGroup(grouping, [&](int at, int size) {
        const CardCode card = grouping[at];
        if (size == 1 && (rank == ANY_RANK || GetRank(card) == rank) &&
            !(knocker && CanLayOff(card, grouping, knocker)))
            n++;
        return false;
    });
    return n;
}

// Goes by rank and not by counting value, so a king comes before a ten although both count 10.
// EMPTY_CARD means no deadwood is left.
CardCode GinState::GetHighestDeadwoodCard(const CardCode* grouping, const CardCode* knocker) {
    CardCode highest = EMPTY_CARD;
    gin_score::ForEachGroup(grouping, [&](int at, int size) {
        const CardCode card = grouping[at];
        if (size == 1 && !(knocker && CanLayOff(card, grouping, knocker)) &&
            (highest == EMPTY_CARD || GetRank(card) > GetRank(highest)))
            highest = card;
        return false;
    });
    return highest;
}

bool GinState::IsDeadwoodCard(const CardCode* grouping, CardCode card) {
    return gin_score::ForEachGroup(grouping,
                                   [&](int at, int size) { return size == 1 && grouping[at] == card; });
}

bool GinState::IsInRun(const CardCode* grouping, CardCode card, int* groupStart) {
    return gin_score::ForEachGroup(grouping, [&](int at, int size) {
        if (!IsRunGroup(grouping + at, size)) return false;
        for (int i = at; i < at + size; i++) {
            if (grouping[i] != card) continue;
            if (groupStart) *groupStart = at;
            return true;
        }
        return false;
    });
}

bool GinState::IsInSet(const CardCode* grouping, CardCode card, int* groupStart) {
    return gin_score::ForEachGroup(grouping, [&](int at, int size) {
        if (!IsSetGroup(grouping + at, size)) return false;
        for (int i = at; i < at + size; i++) {
            if (grouping[i] != card) continue;
            if (groupStart) *groupStart = at;
            return true;
        }
        return false;
    });
}

// A set of four can lose a card and still be a meld. The end cards of a long run are not reported,
// although they could go too.
bool GinState::IsSpareCard(const CardCode* grouping, CardCode card) {
    int at = 0;
    return IsDeadwoodCard(grouping, card) || (IsInSet(grouping, card, &at) && GroupSize(grouping, at) == 4);
}

// n is a minimum: a group of four also answers a request for three.
bool GinState::FindGroupOfSize(const CardCode* grouping, int n, int* groupStart) {
    return gin_score::ForEachGroup(grouping, [&](int at, int size) {
        if (size < n) return false;
        if (groupStart) *groupStart = at;
        return true;
    });
}

bool GinState::CanLayOff(CardCode card, const CardCode* own, const CardCode* knocker) {
    return gin_score::ForEachGroup(
        knocker, [&](int at, int size) { return size > 1 && FitsMeld(card, own, knocker, at); });
}

// A run takes the next card on either side, or the one beyond it if the card between is alone in
// the own hand. On 5S 6S 7S, 8S fits directly and 9S only together with a lone 8S. Two cards out
// is enough, since three in a row would be a run of their own.
bool GinState::FitsMeld(CardCode card, const CardCode* own, const CardCode* grouping, int at) {
    const CardCode* meld = grouping + at;
    const int size = GroupSize(grouping, at);
    const int rank = GetRank(card);
    if (IsSetGroup(meld, size)) return rank == GetRank(meld[0]);
    const int suit = GetSuit(meld[0]);
    if (GetSuit(card) != suit) return false;
    const int first = GetRank(meld[0]);
    const int last = GetRank(meld[size - 1]);
    if (rank == first - 1 || rank == last + 1) return true;
    // Two cards at once: the one between must be the own hand's deadwood too.
    if (rank == first - 2 && IsDeadwoodCard(own, MakeCard(first - 1, suit))) return true;
    return rank == last + 2 && IsDeadwoodCard(own, MakeCard(last + 1, suit));
}

// Until the up card is turned the limit is -1, which no deadwood can meet, so the answer is false.
bool GinState::CanKnock(int seat, CardCode discard, int* deadwood) const {
    return CanKnockWith(Player(seat).m_aHand, discard, m_block.m_nKnockLimit, deadwood);
}

bool GinState::MayKnock(int seat) const {
    const CardCode* hand = Player(seat).m_aHand;
    for (int i = 0; i < GIN_HAND_SIZE; i++)
        if (hand[i] != EMPTY_CARD && CanKnock(seat, hand[i])) return true;
    return false;
}

// Works on a copy, so trying discards leaves the position alone. EMPTY_CARD as the discard tests
// the hand as it is, and deadwood is filled even when the knock is refused.
bool GinState::CanKnockWith(const CardCode* hand, CardCode discard, int knockLimit, int* deadwood) {
    CardCode kept[GIN_HAND_SIZE];
    CopyCards(kept, hand, GIN_HAND_SIZE);
    if (discard != EMPTY_CARD) RemoveCard(kept, GIN_HAND_SIZE, discard);
    int left = 0;
    GroupCards(kept, nullptr, &left, nullptr);
    if (deadwood) *deadwood = left;
    return left <= knockLimit;
}

// Adds to running totals, so it must run once per hand. Points and bonuses are set only for the
// seat that earns them and are not cleared here, so they must be 0 on entry.
void GinState::ScoreHand() {
    if (!IsHandOver()) {
        GIN_SCORE_ASSERT("false");
        return;
    }
    const int k = m_block.m_nKnocker;
    // A hand that ended without a knock has no winner, and the scores and the dealer stay as they
    // are.
    if (!IsSeat(k)) return;
    const int d = Opponent(k);
    GinPlayerRecord& knocker = Player(k);
    GinPlayerRecord& defender = Player(d);

    CardCode knockerGrouping[GIN_GROUPING_SIZE];
    int dk = 0;
    GroupCards(knocker.m_aHand, nullptr, &dk, knockerGrouping);
    CardCode defenderGrouping[GIN_GROUPING_SIZE];
    int dd = 0;
    GroupCards(defender.m_aHand, dk != 0 ? knockerGrouping : nullptr, &dd, defenderGrouping);
    knocker.m_nDeadwood = dk;
    defender.m_nDeadwood = dd;
    // A gin against a defender with no deadwood takes the else branch with 0 points, so the
    // knocker wins by the gin bonus alone.
    if (dk < dd)
        knocker.m_nHandPoints = dd - dk;
    else
        defender.m_nHandPoints = dk - dd;
    if (dk == 0) {
        knocker.m_nGinBonus = GIN_GIN_BONUS;
    } else {
        int laid = 0;
        CountDeadwood(defenderGrouping, knockerGrouping, &laid);
        defender.m_nLaidOff = laid;
        // A tie goes to the defender: 6 against 6 gives 0 points and the bonus of 25. A gin does
        // not reach this branch and cannot be undercut.
        if (dd <= dk) defender.m_nUndercutBonus = GIN_UNDERCUT_BONUS;
    }

    const int w = defender.m_nUndercutBonus != 0 ? d : k;
    const int l = Opponent(w);
    GinPlayerRecord& winner = Player(w);
    GinPlayerRecord& loser = Player(l);
    m_block.m_nDealer = w;
    const int won = winner.m_nHandPoints + winner.m_nGinBonus + winner.m_nUndercutBonus;
    // Oklahoma: a spade turned up counts the hand double.
    if (GetGinVariant() == GIN_VARIANT_OKLAHOMA && GetSuit(m_block.m_nUpCard) == SPADES)
        winner.m_nSpadeBonus = won;
    winner.m_nHandScore = won + winner.m_nSpadeBonus;
    winner.m_nHandsWon++;
    winner.m_nHandsTotal += winner.m_nHandScore;

    if (!IsGameWon()) return;
    winner.m_nGamesWon = StepSavedCount(winner.m_nGamesWon);
    winner.m_nGameBonus = GIN_GAME_BONUS;
    winner.m_nBoxBonus = GIN_BOX_BONUS * winner.m_nHandsWon;
    loser.m_nBoxBonus = GIN_BOX_BONUS * loser.m_nHandsWon;
    winner.m_nGameTotal = winner.m_nHandsTotal + winner.m_nBoxBonus + winner.m_nGameBonus;
    loser.m_nGameTotal = loser.m_nHandsTotal + loser.m_nBoxBonus;
    // Only the winner's match total moves, by the difference. With 113 to 23 in hand points and 4
    // to 1 in boxes, it is 113 + 100 + 100 against 23 + 25, so 265.
    int diff = winner.m_nGameTotal - loser.m_nGameTotal;
    // A loser who won no hand has a game total of 0, so the winner's whole total counts twice: 250
    // is recorded as the bonus and 500 goes to the match.
    if (loser.m_nHandsWon == 0) {
        winner.m_nShutoutBonus = diff;
        diff *= 2;
    }
    winner.m_nMatchTotal = std::clamp(winner.m_nMatchTotal + diff, -kGinMatchTotalLimit, kGinMatchTotalLimit);
}

#undef GIN_SCORE_ASSERT
