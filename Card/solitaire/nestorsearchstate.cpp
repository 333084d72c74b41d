/*
 * Plays Nestor without a table, so that a deal can be tried out move by move. ChooseMove returns
 * one half of a pair and leaves the other in m_second, which the next ApplyMove consumes.
 * RecordDeal and DealRecorded use the same card order, and the state's fourReserves sets the
 * number of rows and reserves for both.
 */
#include "Card/solitaire/nestorsearchstate.h"

namespace nestorsearch {

// Two tops that leave together: both there, of one rank.
bool SameRank(CardCode first, CardCode second) {
    // Without the empty tests two empty piles would count as a pair.
    return first != EMPTY_CARD && second != EMPTY_CARD && GetRank(first) == GetRank(second);
}

}  // namespace nestorsearch

void NestorSearchState::ReadOptionsAndDeal() {
    // With no game attached, the option already in the state is used again.
    NewDeal(m_pGame ? GetRuleFlag(0) : state.fourReserves);
}

void NestorSearchState::NewDeal(bool fourReserves) {
    ResetCounts();
    state.fourReserves = fourReserves;
    Deal();
}

void NestorSearchState::ResetStacks() {
    for (SolStack& hand : state.hands) hand.Reset(STACK_HAND, true);
    state.foundation.Reset(STACK_FOUNDATION, true);
    for (SolStack& reserve : state.reserves) reserve.Reset(STACK_RESERVE, true);
    // A second half chosen on the old deal must not follow a move on the new one.
    m_second = {};
}

void NestorSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    for (int r = 0; r < ReserveCount(); ++r) state.reserves[r].Push(deck.Deal());
    for (SolStack& hand : state.hands)
        for (int i = 0; i < Rows(); ++i) hand.Push(deck.Deal());
    deck.CheckEmpty();
    ClearMoves();
}

void NestorSearchState::RecordDeal() {
    // Columns are listed row by row, so row 2 of the fourth column is entry 2 * 6 + 3 = 15.
    // Reserves start at entry 42 with seven rows and at 48 with eight.
    int n = 0;
    for (int row = 0; row < Rows(); ++row)
        for (const SolStack& hand : state.hands) state.deal[n++] = hand.CardAt(row);
    for (int r = 0; r < ReserveCount(); ++r) state.deal[n++] = state.reserves[r].CardAt(0);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

// The stored option must match the recorded deal: entry 42 is the first reserve with seven rows,
// but a card of the eighth row with eight.
void NestorSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    for (int row = 0; row < Rows(); ++row)
        for (SolStack& hand : state.hands) hand.cards[row] = deal[n++];
    for (int r = 0; r < ReserveCount(); ++r) state.reserves[r].Push(deal[n++]);
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool NestorSearchState::Pairs(int a, int b) {
    const CardCode first = Pile(a).Top(), second = Pile(b).Top();
    return a != b && first != EMPTY_CARD && second != EMPTY_CARD && GetRank(first) == GetRank(second);
}

bool NestorSearchState::UncoversMatch(int hand) {
    int slot = -1;
    Pile(hand).Top(&slot);
    if (slot < 0) {
        Fail("false", __LINE__);
        return false;
    }
    // Slot 0 is the bottom card, so taking it uncovers nothing.
    if (slot == 0) return false;
    const int rank = GetRank(Pile(hand).CardAt(slot - 1));
    for (int p = kFirstHand; p <= kLastReserve; ++p) {
        const CardCode card = Pile(p).Top();
        if (p != hand && card != EMPTY_CARD && GetRank(card) == rank) return true;
    }
    return false;
}

void NestorSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    m_second = {};
    auto take = [&](int a, int b) {
        move = {a, kFoundation};
        m_second = {b, kFoundation};
    };
    // The tops stay as they are while the move is chosen: each is read once.
    CardCode tops[kLastReserve + 1] = {};
    for (int p = kFirstHand; p <= kLastReserve; ++p) tops[p] = Pile(p).Top();
    const auto pairs = [&tops](int a, int b) { return a != b && nestorsearch::SameRank(tops[a], tops[b]); };
    // Pairs of columns come first, since they can uncover two cards at once, while a pair of
    // reserves uncovers none.
    for (int i = kFirstHand; i <= kLastHand; ++i) {
        for (int j = kFirstHand; j <= kLastHand; ++j) {
            if (pairs(i, j)) return take(i, j);
        }
    }
    // On one side of the coin, a column whose next card already has a partner goes first. With a 9
    // over a 5, a 9 in reserve and a 5 on another column, the nines leave and the fives can
    // follow. If nothing fits, the plain order below decides.
    if (FlipCoin()) {
        for (int i = kLastHand; i >= kFirstHand; --i) {
            if (tops[i] == EMPTY_CARD || !UncoversMatch(i)) continue;
            for (int r = kLastReserve; r >= kFirstReserve; --r)
                if (pairs(i, r)) return take(i, r);
        }
    }
    for (int i = kFirstHand; i <= kLastHand; ++i)
        for (int r = kFirstReserve; r <= kLastReserve; ++r)
            if (pairs(i, r)) return take(i, r);
    for (int r = kFirstReserve; r <= kLastReserve; ++r)
        for (int s = kFirstReserve; s <= kLastReserve; ++s)
            if (pairs(r, s)) return take(r, s);
}

void NestorSearchState::ApplyMove(const SolSearchMove& move) {
    // Taken and cleared before any return, so a refused move leaves no second half for a later
    // step.
    const SolSearchMove second = m_second;
    m_second = {};
    // Pile numbers start at 1, so a from of 0 means that no move was chosen. Both halves are
    // recorded before any card moves, and a second half that is not recorded is not carried out.
    if (move.from == 0 || !RecordMove(move)) return;
    const bool pair = second.from != 0 && RecordMove(second);
    CarryOut(move, true);
    if (pair) CarryOut(second, false);
}

void NestorSearchState::CarryOut(const SolSearchMove& move, bool first) {
    if (move.from < kFirstHand || move.from > kLastReserve) {
        Fail("false", __LINE__);
        return;
    }
    if (move.to != kFoundation)
        Fail(first ? "move1->to == NS_FOUNDATION" : "move2->to == NS_FOUNDATION", __LINE__);
    state.foundation.Push(Pile(move.from).Pop());
}

// A cleared table has no pair either, so this is also true of a won deal; only IsWon tells the two
// apart.
bool NestorSearchState::IsLost() {
    CardCode tops[kLastReserve + 1] = {};
    for (int p = kFirstHand; p <= kLastReserve; ++p) tops[p] = Pile(p).Top();
    for (int a = kFirstHand; a <= kLastReserve; ++a)
        for (int b = a + 1; b <= kLastReserve; ++b)
            if (nestorsearch::SameRank(tops[a], tops[b])) return false;
    return true;
}

bool NestorSearchState::IsWon() {
    return state.foundation.Size() == kSolSearchDealSize;
}
