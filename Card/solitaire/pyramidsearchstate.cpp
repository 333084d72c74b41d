/*
 * Plays Pyramid deals with partly random choices to look for a win. A deal is drawn or laid out
 * from a record, then ChooseMove picks a step of one or two cards and ApplyMove carries it out,
 * while IsWon and IsLost judge the position. The chosen step waits in m_first and m_second between
 * those two calls, because the caller's move carries no slots. Pyramid and reserve cards keep
 * fixed slots, so what covers what follows from slot arithmetic. With all three options on, a
 * running count per rank pair also shows when a win has become impossible.
 */
#include "Card/solitaire/pyramidsearchstate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace pyramidsearch {

constexpr int kRowOf[PyramidSearchState::kSlots] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                                                    4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6};

bool PairsWith(CardCode a, CardCode b) {
    // Empty slots are excluded explicitly. A king finds no partner, since the other card would
    // need rank 0.
    return a != EMPTY_CARD && b != EMPTY_CARD && GetRank(a) + GetRank(b) == 13;
}

// The stock, the flip and the waste take and give cards only at their tops: a card lies in
// slot 0 whenever one lies anywhere.
bool HoldsCards(const SolStack& stack) {
    return stack.cards[0] != EMPTY_CARD;
}

// The lower of the two ranks adding up to 13 that the card's rank belongs to.
int RankPairOf(CardCode card) {
    // Ranks 4 and 9 both give 4. A king would give 0, which is no pair, so callers leave kings
    // out.
    const int rank = GetRank(card);
    return rank < 7 ? rank : 13 - rank;
}

// Two such ranks have eight cards. With s of them in the stock, 8 - s lie in the pyramid, and p
// pairs taken there use up 2p. Each stock card needs one of the remaining 8 - s - 2p, so s + p
// cannot exceed 4.
constexpr int kMostRankPairLoad = 4;

}  // namespace pyramidsearch

using pyramidsearch::HoldsCards;
using pyramidsearch::PairsWith;

void PyramidSearchState::ReadOptionsAndDeal() {
    // With a game attached its current rule flags decide; otherwise the options already stored in
    // the state are used again.
    if (m_pGame)
        NewDeal(GetRuleFlag(1), GetRuleFlag(2), GetRuleFlag(3));
    else
        NewDeal(state.allToWin, state.noReserve, state.noWaste);
}

void PyramidSearchState::NewDeal(bool allToWin, bool noReserve, bool noWaste) {
    ResetCounts();
    // The options must be stored before Deal, which reads them to choose the layout and the stock
    // size.
    state.allToWin = allToWin;
    state.noReserve = noReserve;
    state.noWaste = noWaste;
    Deal();
}

void PyramidSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    state.pyramid.Reset(STACK_PYRAMID, true);
    state.foundation.Reset(STACK_FOUNDATION, true);
    state.flip.Reset(STACK_FLIP, true);
    state.waste.Reset(STACK_WASTE, true);
    state.reserve.Reset(STACK_ROW, true);
    // A step chosen for the previous layout must not be applied to the new one.
    m_first = m_second = {};
}

void PyramidSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    if (!state.noReserve)
        for (int slot = 0; slot < kReserveSlots; ++slot) state.reserve.cards[slot] = deck.Deal();
    for (int slot = 0; slot < kSlots; ++slot) state.pyramid.cards[slot] = deck.Deal();
    // Either way the deal uses 52 cards: 7 + 28 + 17 with the reserve, 28 + 24 without it.
    const int stock = state.noReserve ? 24 : 17;
    for (int slot = 0; slot < stock; ++slot) state.stock.cards[slot] = deck.Deal();
    deck.CheckEmpty();
    ClearWrittenMoves();
    CountStockLoads();
}

void PyramidSearchState::CountStockLoads() {
    std::fill(std::begin(m_aRankPairLoads), std::end(m_aRankPairLoads), 0);
    m_bCannotBeWon = false;
    // The limit holds only with all three options on; otherwise cards from the stock have other
    // ways to leave, or need not leave at all.
    if (!state.allToWin || !state.noReserve || !state.noWaste) return;
    const int stock = state.stock.Size();
    for (int slot = 0; slot < stock; ++slot) {
        const CardCode card = state.stock.cards[slot];
        if (GetRank(card) == KING) continue;
        if (++m_aRankPairLoads[pyramidsearch::RankPairOf(card)] > pyramidsearch::kMostRankPairLoad)
            m_bCannotBeWon = true;
    }
}

void PyramidSearchState::AddPyramidPair(CardCode card) {
    if (!state.allToWin || !state.noReserve || !state.noWaste) return;
    // One pair adds one to the load, and either of its cards leads to the same entry.
    if (++m_aRankPairLoads[pyramidsearch::RankPairOf(card)] > pyramidsearch::kMostRankPairLoad)
        m_bCannotBeWon = true;
}

void PyramidSearchState::ClearWrittenMoves() {
    // m_nMovesWritten keeps the highest count reached, so entries are cleared even if numMoves has
    // since dropped.
    const int written =
        std::min(std::max(m_nMovesWritten, static_cast<int>(state.numMoves)), kSolSearchMaxMoves);
    std::memset(state.moves, 0, sizeof(state.moves[0]) * static_cast<size_t>(written));
    state.numMoves = 0;
    m_nMovesWritten = 0;
}

void PyramidSearchState::RecordDeal() {
    int k = 0;
    if (!state.noReserve)
        for (int slot = 0; slot < kReserveSlots; ++slot) state.deal[k++] = state.reserve.cards[slot];
    for (int slot = 0; slot < kSlots; ++slot) state.deal[k++] = state.pyramid.cards[slot];
    // The stock is recorded from its top down, the order in which its cards would be turned.
    for (int slot = state.stock.Size() - 1; slot >= 0 && k < kSolSearchDealSize; --slot)
        state.deal[k++] = state.stock.cards[slot];
    // Holds only for a fresh deal: once a stock card has been turned, the count falls short of 52.
    if (k != kSolSearchDealSize) Fail("k == 52", __LINE__);
}

void PyramidSearchState::DealRecorded(const CardCode* deal) {
    // The record does not say whether a reserve was dealt, so state.noReserve must match the deal
    // it came from, or the cards land in the wrong piles.
    ResetStacks();
    int k = 0;
    if (!state.noReserve)
        for (int slot = 0; slot < kReserveSlots; ++slot) state.reserve.cards[slot] = deal[k++];
    for (int slot = 0; slot < kSlots; ++slot) state.pyramid.cards[slot] = deal[k++];
    // Mirrors RecordDeal by filling from the top slot down: k is 35 with a reserve, so the first
    // card goes to slot 16; without one it goes to slot 23.
    for (int slot = kSolSearchDealSize - k - 1; slot >= 0; --slot) state.stock.cards[slot] = deal[k++];
    ClearWrittenMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
    CountStockLoads();
}

int PyramidSearchState::RowOf(int slot) {
    return pyramidsearch::kRowOf[slot];
}

bool PyramidSearchState::IsExposed(int slot) const {
    // The bottom row, slots 21 to 27, has nothing below it, and the sums further down would run
    // past the last slot.
    if (slot >= 21) return true;
    const int row = RowOf(slot);
    // Slot 4 lies in row 2, so its covers are slots 7 and 8.
    return state.pyramid.cards[slot + row + 1] == EMPTY_CARD &&
           state.pyramid.cards[slot + row + 2] == EMPTY_CARD;
}

int PyramidSearchState::CountParents(int slot) const {
    if (slot == 0) return 0;
    const int row = RowOf(slot);
    const int first = row * (row + 1) / 2, last = first + row;
    int parents = 0;
    // Slot 7 in row 3 has parents 3 and 4. The first and last slots of a row have one parent each,
    // so edge cards never count two.
    if (slot != first && state.pyramid.cards[slot - row - 1] != EMPTY_CARD) ++parents;
    if (slot != last && state.pyramid.cards[slot - row] != EMPTY_CARD) ++parents;
    // A card still in place keeps its parents covered, so they cannot have left before it; no
    // parent at all means the position is broken.
    if (state.pyramid.cards[slot] != EMPTY_CARD && parents != 1 && parents != 2)
        Fail("numParents == 1 || numParents == 2", __LINE__);
    return parents;
}

CardCode PyramidSearchState::CardOf(const PyramidSearchMove& move) const {
    switch (move.from) {
        case PS_PYRAMID:
            return move.slot >= 0 && move.slot < kSlots ? state.pyramid.cards[move.slot] : EMPTY_CARD;
        case PS_RESERVE:
            return move.slot >= 0 && move.slot < kReserveSlots ? state.reserve.cards[move.slot] : EMPTY_CARD;
        case PS_FLIP:
            return state.flip.Top();
        case PS_WASTE:
            return state.waste.Top();
        default:
            return EMPTY_CARD;
    }
}

bool PyramidSearchState::FindPartner(CardCode card, CardCode wasteTop, CardCode flipTop,
                                     PyramidSearchMove& partner) const {
    // Empty codes never pair, so passing EMPTY_CARD leaves that pile out. On failure partner is
    // untouched, which lets ChooseStep rely on second staying clear.
    if (PairsWith(card, wasteTop)) {
        partner = {PS_WASTE, PS_FOUNDATION, 0};
        return true;
    }
    if (PairsWith(card, flipTop)) {
        partner = {PS_FLIP, PS_FOUNDATION, 0};
        return true;
    }
    for (int slot = 0; slot < kReserveSlots; ++slot) {
        if (PairsWith(card, state.reserve.cards[slot])) {
            partner = {PS_RESERVE, PS_FOUNDATION, slot};
            return true;
        }
    }
    return false;
}

void PyramidSearchState::ChooseStep(PyramidSearchMove& first, PyramidSearchMove& second) {
    // Both stay empty when no step exists; ChooseMove then reports a move from 0, which ApplyMove
    // ignores.
    first = second = {};
    const bool stock = HoldsCards(state.stock);
    // The tops stay as they are while the step is chosen.
    const CardCode wasteTop = state.waste.Top(), flipTop = state.flip.Top();
    // The coin is tossed only when the other conditions hold. Heads fills the flip before any pair
    // is considered.
    if (stock && wasteTop == EMPTY_CARD && !state.noWaste && FlipCoin()) {
        first = {PS_STOCK, PS_FLIP, 0};
        return;
    }
    // The exposed cards, in slot order: some are exposed whenever the pyramid holds cards.
    int exposed[kSlots];
    int count = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (state.pyramid.cards[slot] != EMPTY_CARD && IsExposed(slot)) exposed[count++] = slot;
    if (count > 0) {
        for (int e = 0; e < count; ++e) {
            // A king needs no partner, so the first exposed one leaves before any pair is tried.
            if (GetRank(state.pyramid.cards[exposed[e]]) == KING) {
                first = {PS_PYRAMID, PS_FOUNDATION, exposed[e]};
                return;
            }
        }
        // Heads first tries only cards with both parents still there, then every card.
        const bool heads = FlipCoin();
        for (int pass = heads ? 0 : 1; pass < 2; ++pass) {
            for (int e = 0; e < count; ++e) {
                const int i = exposed[e];
                const CardCode card = state.pyramid.cards[i];
                if (pass == 0 && CountParents(i) != 2) continue;
                first = {PS_PYRAMID, PS_FOUNDATION, i};
                // Starts from 0 rather than e + 1, because the first pass skips cards with fewer
                // than two parents as first card, yet they may still serve as partner.
                for (int f = 0; f < count; ++f) {
                    if (f != e && PairsWith(card, state.pyramid.cards[exposed[f]])) {
                        second = {PS_PYRAMID, PS_FOUNDATION, exposed[f]};
                        return;
                    }
                }
                if (FindPartner(card, wasteTop, flipTop, second)) return;
                // Drops the failed candidate so that it cannot be returned as a step.
                first = {};
            }
        }
    }
    if (wasteTop != EMPTY_CARD) {
        first = {PS_WASTE, PS_FOUNDATION, 0};
        // The pyramid need not be searched again: the last pass tried every exposed card against
        // the waste and the flip. That leaves the flip and the reserve here, and just the reserve
        // for the flip's own turn.
        if (GetRank(wasteTop) == KING || FindPartner(wasteTop, EMPTY_CARD, flipTop, second)) return;
        first = {};
    }
    if (flipTop != EMPTY_CARD) {
        first = {PS_FLIP, PS_FOUNDATION, 0};
        if (GetRank(flipTop) == KING || FindPartner(flipTop, EMPTY_CARD, EMPTY_CARD, second)) return;
        first = {};
    }
    // Turning a card comes before any step made of reserve cards alone, so those wait until the
    // stock is empty.
    if (stock) {
        first = {PS_STOCK, PS_FLIP, 0};
        return;
    }
    for (int j = 0; j < kReserveSlots; ++j) {
        const CardCode card = state.reserve.cards[j];
        if (card == EMPTY_CARD) continue;
        first = {PS_RESERVE, PS_FOUNDATION, j};
        if (GetRank(card) == KING) return;
        for (int k = 0; k < kReserveSlots; ++k) {
            if (k != j && PairsWith(card, state.reserve.cards[k])) {
                second = {PS_RESERVE, PS_FOUNDATION, k};
                return;
            }
        }
        first = {};
    }
}

void PyramidSearchState::ChooseMove(SolSearchMove& move) {
    ChooseStep(m_first, m_second);
    move = {m_first.from, m_first.to};
}

void PyramidSearchState::ApplyMove(const SolSearchMove& move) {
    const PyramidSearchMove first = m_first, second = m_second;
    // Cleared before use, so a step is applied at most once; a move that does not match the kept
    // step is dropped.
    m_first = m_second = {};
    if (move.from == 0 || first.from != move.from) return;
    ApplyStep(first, second);
}

bool PyramidSearchState::Record(const PyramidSearchMove& move) {
    if (state.numMoves >= kSolSearchMaxMoves) return false;
    state.moves[state.numMoves++] = move;
    m_nMovesWritten = std::max(m_nMovesWritten, static_cast<int>(state.numMoves));
    return true;
}

void PyramidSearchState::Remove(const PyramidSearchMove& move, const char* targetText) {
    CardCode card = EMPTY_CARD;
    switch (move.from) {
        case PS_PYRAMID:
            card = state.pyramid.TakeAt(move.slot);
            break;
        case PS_RESERVE:
            card = state.reserve.TakeAt(move.slot);
            break;
        case PS_FLIP:
            card = state.flip.Pop();
            break;
        case PS_WASTE:
            card = state.waste.Pop();
            break;
        default:
            Fail("false", __LINE__);
            return;
    }
    if (move.to != PS_FOUNDATION) Fail(targetText, __LINE__);
    state.foundation.Push(card);
}

void PyramidSearchState::ApplyStep(const PyramidSearchMove& first, const PyramidSearchMove& second) {
    // The move is recorded first, so when the list is full no card moves.
    if (first.from == 0 || !Record(first)) return;
    const bool pair = second.from != 0 && Record(second);
    if (first.from == PS_STOCK) {
        if (first.to != PS_FLIP || second.from != 0) {
            Fail("false", __LINE__);
            return;
        }
        // The old flip card makes way for the new one; with no waste it stays underneath and is
        // out of reach until the cards above it leave.
        if (HoldsCards(state.flip) && !state.noWaste) state.waste.Push(state.flip.Pop());
        state.flip.Push(state.stock.Pop());
        return;
    }
    // Read before Remove empties the place, since the king check and the pair count below still
    // need it.
    const CardCode card1 = CardOf(first);
    Remove(first, "move1->to == PS_FOUNDATION");
    if (second.from == 0) {
        if (GetRank(card1) != KING) Fail("GetRank(card1) == KING || move1->from == PS_STOCK", __LINE__);
    } else if (pair) {
        if (first.from == PS_PYRAMID && second.from == PS_PYRAMID) AddPyramidPair(card1);
        Remove(second, "move2->to == PS_FOUNDATION");
    }
}

bool PyramidSearchState::IsLost() {
    if (state.numMoves >= kMoveLimit) return true;
    // A card can still be turned, so the position is not lost yet.
    if (HoldsCards(state.stock)) return false;
    // By rank: a king, or two ranks adding up to 13, leaves.
    bool ranks[KING + 1] = {};
    const auto leaves = [&ranks](CardCode card) {
        if (card == EMPTY_CARD) return false;
        const int rank = GetRank(card);
        // Seen ranks carry over from pile to pile, so whichever card of a pair comes second finds
        // the first: a 6 marks ranks[6], and a later 7 looks there.
        if (rank == KING || ranks[KING - rank]) return true;
        ranks[rank] = true;
        return false;
    };
    for (int slot = 0; slot < kSlots; ++slot)
        if (state.pyramid.cards[slot] != EMPTY_CARD && IsExposed(slot) && leaves(state.pyramid.cards[slot]))
            return false;
    for (int slot = 0; slot < kReserveSlots; ++slot)
        if (leaves(state.reserve.cards[slot])) return false;
    return !leaves(state.flip.Top()) && !leaves(state.waste.Top());
}

bool PyramidSearchState::IsWon() {
    // Every slot is looked at: a row with holes is not empty.
    for (int slot = 0; slot < kSlots; ++slot)
        if (state.pyramid.cards[slot] != EMPTY_CARD) return false;
    // Without all-to-win, clearing the pyramid is enough, whatever the other piles still hold.
    if (!state.allToWin) return true;
    if (HoldsCards(state.stock) || HoldsCards(state.flip) || HoldsCards(state.waste)) return false;
    for (int slot = 0; slot < kReserveSlots; ++slot)
        if (state.reserve.cards[slot] != EMPTY_CARD) return false;
    return true;
}
