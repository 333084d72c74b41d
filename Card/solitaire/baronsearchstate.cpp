/*
 * Plays Baroness for the deal search, one step at a time on a bare card model. ChooseMove prefers
 * a king, then a pair making thirteen, then a stock deal, and leaves a pair's second half in
 * m_second. ApplyMove must follow it to use up that half; it logs the moves and hands them to
 * CarryOut, which shifts the cards. IsLost and IsWon judge the same state between steps.
 */
#include "Card/solitaire/baronsearchstate.h"

void BaronSearchState::NewDeal() {
    ResetCounts();
    Deal();
}

void BaronSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    for (SolStack& hand : state.hands) hand.Reset(STACK_HAND, true);
    state.foundation.Reset(STACK_FOUNDATION, true);
    m_second = {};
}

void BaronSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    for (int h = 0; h < 5; ++h) state.hands[h].Push(deck.Deal());
    for (int i = 5; i < kSolSearchDealSize; ++i) state.stock.Push(deck.Deal());
    deck.CheckEmpty();
    ClearMoves();
}

void BaronSearchState::RecordDeal() {
    int n = 0;
    for (int h = 0; h < 5; ++h) state.deal[n++] = state.hands[h].CardAt(0);
    // Reads the stock from its top down, so entries 5 to 51 stand in the order the cards will come
    // out. DealRecorded relies on this and puts entry 5 back in slot 46.
    for (int slot = state.stock.Size() - 1; slot >= 0 && n < kSolSearchDealSize; --slot)
        state.deal[n++] = state.stock.CardAt(slot);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

void BaronSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    for (int h = 0; h < 5; ++h) state.hands[h].Push(deal[n++]);
    for (int slot = 46; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool BaronSearchState::FindPair(bool descending, SolSearchMove& first, SolSearchMove& second) {
    for (int a = 0; a < 7; ++a) {
        const int i = descending ? kLastHand - a : kFirstHand + a;
        const CardCode top = Hand(i).Top();
        if (top == EMPTY_CARD) continue;
        for (int b = 0; b < 7; ++b) {
            const int j = descending ? kLastHand - b : kFirstHand + b;
            const CardCode other = Hand(j).Top();
            if (j == i || other == EMPTY_CARD) continue;
            // With a 5 on pile 3 and an 8 on pile 6, the ascending scan yields 3 then 6, the
            // descending one 6 then 3.
            if (GetRank(top) + GetRank(other) == 13) {
                first = {i, kFoundation};
                second = {j, kFoundation};
                return true;
            }
        }
    }
    return false;
}

void BaronSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    m_second = {};
    for (int h = kFirstHand; h <= kLastHand; ++h) {
        if (GetRank(Hand(h).Top()) == KING) {
            move = {h, kFoundation};
            return;
        }
    }
    // A failed search leaves move empty, and both directions find a pair whenever there is one, so
    // the coin only varies which pair is taken.
    if (FlipCoin() && FindPair(true, move, m_second)) return;
    if (FindPair(false, move, m_second)) return;
    if (!state.stock.IsEmpty()) move = {kStock, kFirstHand};
}

void BaronSearchState::ApplyMove(const SolSearchMove& move) {
    // Taken and cleared before the early return, so a refused or empty move cannot leave a partner
    // behind for a later step.
    const SolSearchMove second = m_second;
    m_second = {};
    if (move.from == 0 || !RecordMove(move)) return;
    const bool pair = second.from != 0 && RecordMove(second);
    CarryOut(move, true);
    if (pair) CarryOut(second, false);
}

void BaronSearchState::CarryOut(const SolSearchMove& move, bool first) {
    if (move.from == kStock) {
        if (move.to != kFirstHand) {
            Fail("false", __LINE__);
            return;
        }
        // Nine of these moves bring the 47 stock cards down to 2, and the ninth also deals those
        // two.
        for (int h = 0; h < 5 && !state.stock.IsEmpty(); ++h) state.hands[h].Push(state.stock.Pop());
        // The last two cards start hands 6 and 7.
        if (state.stock.Size() == 2) {
            state.hands[5].Push(state.stock.Pop());
            state.hands[6].Push(state.stock.Pop());
        }
    } else if (move.from >= kFirstHand && move.from <= kLastHand) {
        if (move.to != kFoundation)
            Fail(first ? "move1->to == BARONS_FOUNDATION" : "move2->to == BARONS_FOUNDATION", __LINE__);
        state.foundation.Push(Hand(move.from).Pop());
    } else if (first) {
        Fail("false", __LINE__);
    }
}

bool BaronSearchState::IsLost() {
    for (int h = kFirstHand; h <= kLastHand; ++h)
        if (GetRank(Hand(h).Top()) == KING) return false;
    SolSearchMove first{}, second{};
    if (FindPair(false, first, second)) return false;
    // A cleared table also returns true here, so IsWon is what tells a win from a loss.
    return state.stock.IsEmpty();
}

bool BaronSearchState::IsWon() {
    if (state.foundation.Size() < kSolSearchDealSize) return false;
    if (!state.stock.IsEmpty()) Fail("state.stock.Size() == 0", __LINE__);
    for (const SolStack& hand : state.hands)
        if (!hand.IsEmpty()) Fail("state.hands[i].Size() == 0", __LINE__);
    return true;
}
