#include "Card/solitaire/fourseasonssearchstate.h"

void FourSeasonsSearchState::NewDeal() {
    ResetCounts();
    Deal();
}

void FourSeasonsSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    state.flip.Reset(STACK_FLIP, true);
    for (SolStack& hand : state.hands) hand.Reset(STACK_HAND, true);
    for (SolStack& foundation : state.foundations) foundation.Reset(STACK_FOUNDATION, true);
}

void FourSeasonsSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    for (SolStack& hand : state.hands) hand.Push(deck.Deal());
    state.foundations[0].Push(deck.Deal());
    state.baseRank = GetRank(state.foundations[0].CardAt(0));
    for (int i = 6; i < kSolSearchDealSize; ++i) state.stock.Push(deck.Deal());
    deck.CheckEmpty();
    ClearMoves();
}

void FourSeasonsSearchState::RecordDeal() {
    int n = 0;
    for (const SolStack& hand : state.hands) state.deal[n++] = hand.CardAt(0);
    state.deal[n++] = state.foundations[0].CardAt(0);
    for (int slot = 45; slot >= 0; --slot) state.deal[n++] = state.stock.CardAt(slot);
}

void FourSeasonsSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    for (SolStack& hand : state.hands) hand.Push(deal[n++]);
    state.foundations[0].Push(deal[n++]);
    state.baseRank = GetRank(deal[5]);
    for (int slot = 45; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool FourSeasonsSearchState::CanBuildOn(CardCode card, CardCode top) {
    if (card == EMPTY_CARD) return false;
    if (top == EMPTY_CARD) return true;
    return GetRank(card) + 1 == GetRank(top) || (GetRank(card) == KING && GetRank(top) == 1);
}

bool FourSeasonsSearchState::CanMoveToHand(CardCode card, int hand) {
    return CanBuildOn(card, Hand(hand).Top());
}

bool FourSeasonsSearchState::CanMoveToFoundation(CardCode card, int foundation) {
    return GoesOnWrappingFoundation(card, Foundation(foundation).Top(), state.baseRank);
}

int FourSeasonsSearchState::FoundationFor(CardCode card) {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        if (CanMoveToFoundation(card, f)) return f;
    return 0;
}

CardCode FourSeasonsSearchState::FindMovableRun(int from, int to) {
    const CardCode card = Hand(from).Top();
    if (card == EMPTY_CARD) return EMPTY_CARD;
    return CanBuildOn(card, Hand(to).Top()) ? card : EMPTY_CARD;
}

bool FourSeasonsSearchState::IsUsefulHandMove(int from, int to) {
    const CardCode card = FindMovableRun(from, to);
    const int slot = card == EMPTY_CARD ? -1 : Hand(from).Find(card);
    if (slot < 0) {
        Fail("false", __LINE__);
        return false;
    }
    // A hand's only card uncovers nothing.
    if (slot == 0) return false;
    return FoundationFor(Hand(from).CardAt(slot - 1)) != 0;
}

void FourSeasonsSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    const bool stock = !state.stock.IsEmpty();
    if (FlipCoin() && stock && state.flip.IsEmpty()) {
        move = {kStock, kFlip};
        return;
    }
    const CardCode flipTop = state.flip.Top();
    if (const int f = FoundationFor(flipTop)) {
        move = {kFlip, f};
        return;
    }
    for (int h = kLastHand; h >= kFirstHand; --h) {
        if (const int f = FoundationFor(Hand(h).Top())) {
            move = {h, f};
            return;
        }
    }
    for (int h = kFirstHand; flipTop != EMPTY_CARD && h <= kLastHand; ++h) {
        if (CanMoveToHand(flipTop, h)) {
            move = {kFlip, h};
            return;
        }
    }
    for (int s = kLastHand; s >= kFirstHand; --s) {
        const bool ascending = FlipCoin();
        for (int i = 0; i < 5; ++i) {
            const int d = ascending ? kFirstHand + i : kLastHand - i;
            if (d != s && FindMovableRun(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) {
                move = {s, d};
                return;
            }
        }
    }
    if (stock) move = {kStock, kFlip};
}

void FourSeasonsSearchState::ApplyMove(const SolSearchMove& move) {
    if (move.from == 0 || !RecordMove(move)) return;
    const int to = move.to;
    if (move.from == kStock) {
        if (to == kFlip)
            state.flip.Push(state.stock.Pop());
        else
            Fail("false", __LINE__);
    } else if (move.from == kFlip) {
        if (IsHand(to))
            Hand(to).Push(state.flip.Pop());
        else if (IsFoundation(to))
            Foundation(to).Push(state.flip.Pop());
    } else if (IsHand(move.from)) {
        if (IsHand(to)) {
            if (move.from == to) {
                Fail("move->from != move->to", __LINE__);
                return;
            }
            const CardCode card = FindMovableRun(move.from, to);
            if (card == EMPTY_CARD) {
                Fail("false", __LINE__);
                return;
            }
            CardCode run[kSolStackSlots];
            Hand(move.from).TakeRun(card, run);
            Hand(to).PutRun(run);
        } else if (IsFoundation(to)) {
            Foundation(to).Push(Hand(move.from).Pop());
        }
    } else {
        Fail("false", __LINE__);
    }
}

bool FourSeasonsSearchState::IsLost() {
    if (state.numMoves >= kMoveLimit) return true;
    if (!state.stock.IsEmpty()) return false;
    const CardCode flipTop = state.flip.Top();
    if (FoundationFor(flipTop)) return false;
    for (int h = kFirstHand; flipTop != EMPTY_CARD && h <= kLastHand; ++h)
        if (CanMoveToHand(flipTop, h)) return false;
    for (int s = kFirstHand; s <= kLastHand; ++s) {
        if (FoundationFor(Hand(s).Top())) return false;
        for (int d = kFirstHand; d <= kLastHand; ++d)
            if (d != s && FindMovableRun(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) return false;
    }
    return true;
}

bool FourSeasonsSearchState::IsWon() {
    for (const SolStack& foundation : state.foundations)
        if (foundation.Size() < 13) return false;
    if (!state.stock.IsEmpty()) Fail("state.stock.Size() == 0", __LINE__);
    if (!state.flip.IsEmpty()) Fail("state.flip.Size() == 0", __LINE__);
    for (const SolStack& hand : state.hands)
        if (!hand.IsEmpty()) Fail("state.hands[i].Size() == 0", __LINE__);
    return true;
}
