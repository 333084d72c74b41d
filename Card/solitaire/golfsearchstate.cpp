/*
 * Plays Golf on a bare model of the table, without the piles on screen. A deal comes from a fresh
 * deck or from a recorded order; ChooseMove then names a play, ApplyMove carries it out, and IsWon
 * and IsLost judge the result. The options must be stored before any card is laid, because Columns
 * and Rows read them. The rank tests refuse EMPTY_CARD, so an empty column never counts as
 * playable.
 */
#include "Card/solitaire/golfsearchstate.h"

void GolfSearchState::ReadOptionsAndDeal() {
    // Without a game to ask, the options already stored in the state are used again.
    if (m_pGame)
        NewDeal(GetRuleFlag(0), GetRuleFlag(1));
    else
        NewDeal(state.sixColumns, state.noKings);
}

void GolfSearchState::NewDeal(bool sixColumns, bool noKings) {
    ResetCounts();
    state.sixColumns = sixColumns;
    state.noKings = noKings;
    Deal();
}

void GolfSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    for (SolStack& hand : state.hands) hand.Reset(STACK_HAND, true);
    state.foundation.Reset(STACK_FOUNDATION, true);
}

void GolfSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    for (int h = 0; h < Columns(); ++h)
        for (int i = 0; i < Rows(); ++i) state.hands[h].Push(deck.Deal());
    // Seven columns of five take 35 cards and leave 17 for the stock; six of six take 36 and leave
    // 16.
    for (int i = Columns() * Rows(); i < kSolSearchDealSize; ++i) state.stock.Push(deck.Deal());
    deck.CheckEmpty();
    ClearMoves();
}

// Lists the cards row by row across the columns, then the stock from its highest slot down.
// DealRecorded reads the same order, so the two must change together.
void GolfSearchState::RecordDeal() {
    int n = 0;
    for (int row = 0; row < Rows(); ++row)
        for (int h = 0; h < Columns(); ++h) state.deal[n++] = state.hands[h].CardAt(row);
    for (int slot = state.stock.Size() - 1; slot >= 0 && n < kSolSearchDealSize; --slot)
        state.deal[n++] = state.stock.CardAt(slot);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

void GolfSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    for (int row = 0; row < Rows(); ++row)
        for (int h = 0; h < Columns(); ++h) state.hands[h].cards[row] = deal[n++];
    // With 35 cards laid, the first stock card goes to slot 16 and the last to slot 0.
    for (int slot = kSolSearchDealSize - n - 1; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool GolfSearchState::IsAdjacent(CardCode card, CardCode onto) const {
    if (card == EMPTY_CARD || onto == EMPTY_CARD) return false;
    // Only the card underneath matters here: a king may still go on a queen.
    if (state.noKings && GetRank(onto) == KING) return false;
    const int difference = GetRank(card) - GetRank(onto);
    return difference == 1 || difference == -1;
}

bool GolfSearchState::CanPlayOnFoundation(CardCode card) {
    if (card == EMPTY_CARD) return false;
    const CardCode top = state.foundation.Top();
    return top == EMPTY_CARD || IsAdjacent(card, top);
}

// Looks one play ahead: with this column's top on the foundation, the card beneath it or another
// column's top must be adjacent to it. Under no-kings a king never has a follow-up.
bool GolfSearchState::HasFollowUp(int hand) {
    int slot = -1;
    const CardCode card = Hand(hand).Top(&slot);
    if (card == EMPTY_CARD) {
        Fail("false", __LINE__);
        return false;
    }
    if (!CanPlayOnFoundation(card)) return false;
    if (slot > 0 && IsAdjacent(Hand(hand).CardAt(slot - 1), card)) return true;
    for (int h = kLastHand; h >= kFirstHand; --h)
        if (h != hand && IsAdjacent(Hand(h).Top(), card)) return true;
    return false;
}

void GolfSearchState::ChooseMove(SolSearchMove& move) {
    // The empty move stays in place if nothing below finds a play, and ApplyMove ignores it.
    move = {};
    for (int h = kLastHand; h >= kFirstHand; --h) {
        if (!Hand(h).IsEmpty() && CanPlayHand(h) && HasFollowUp(h)) {
            move = {h, kFoundation};
            return;
        }
    }
    // The coin only changes the direction of the search: heads takes the lowest playable column
    // with more than one card, tails the highest, so the same position can be played in different
    // ways.
    if (FlipCoin()) {
        for (int h = kFirstHand; h <= kLastHand; ++h) {
            if (Hand(h).Size() > 1 && CanPlayHand(h)) {
                move = {h, kFoundation};
                return;
            }
        }
    }
    for (int h = kLastHand; h >= kFirstHand; --h) {
        if (Hand(h).Size() > 1 && CanPlayHand(h)) {
            move = {h, kFoundation};
            return;
        }
    }
    // Only columns down to their last card can still be playable here; they are emptied late, just
    // before the stock is turned.
    for (int h = kLastHand; h >= kFirstHand; --h) {
        if (CanPlayHand(h)) {
            move = {h, kFoundation};
            return;
        }
    }
    if (!state.stock.IsEmpty()) move = {kStock, kFoundation};
}

void GolfSearchState::ApplyMove(const SolSearchMove& move) {
    if (move.from == 0 || !RecordMove(move)) return;
    if (move.to != kFoundation) {
        Fail("false", __LINE__);
        return;
    }
    if (move.from == kStock) {
        if (state.stock.IsEmpty()) {
            Fail("state.stock.Size() > 0", __LINE__);
            return;
        }
        state.foundation.Push(state.stock.Pop());
    } else if (move.from >= kFirstHand && move.from <= kLastHand) {
        state.foundation.Push(Hand(move.from).Pop());
    } else {
        Fail("false", __LINE__);
    }
}

bool GolfSearchState::IsLost() {
    // Running out of room for moves counts as a loss, whatever could still be played.
    if (state.numMoves >= kSolSearchMaxMoves) return true;
    if (!state.stock.IsEmpty()) return false;
    for (int h = kFirstHand; h <= kLastHand; ++h)
        if (CanPlayHand(h)) return false;
    return true;
}

bool GolfSearchState::IsWon() {
    if (state.foundation.Size() < kSolSearchDealSize) return false;
    // With all 52 cards on the foundation, a card anywhere else means the model has gone wrong.
    for (const SolStack& hand : state.hands)
        if (!hand.IsEmpty()) Fail("state.hands[i].Size() == 0", __LINE__);
    if (!state.stock.IsEmpty()) Fail("state.stock.Size() == 0", __LINE__);
    return true;
}
