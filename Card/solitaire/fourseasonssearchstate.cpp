/*
 * Models a game of Four Seasons for the search for winnable deals. A fresh or recorded deal fills
 * the stacks in state, ChooseMove picks one move for the position, ApplyMove records it and
 * carries it out, and IsWon and IsLost judge the result. ChooseMove and IsLost rest on the same
 * move tests, so a change to one must be matched in the other.
 */
#include "Card/solitaire/fourseasonssearchstate.h"

void FourSeasonsSearchState::NewDeal() {
    ResetCounts();
    Deal();
}

void FourSeasonsSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    state.flip.Reset(STACK_FLIP, true);
    ResetPiles(true);
}

void FourSeasonsSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    DealHandsAndBase([&deck] { return deck.Deal(); });
    // Five hand cards and the base card are out by now, so the other 46 go to the stock.
    for (int i = 6; i < kSolSearchDealSize; ++i) state.stock.Push(deck.Deal());
    deck.CheckEmpty();
    ClearMoves();
}

void FourSeasonsSearchState::RecordDeal() {
    int n = RecordHandsAndBase();
    // Slot 45 is the top of the 46-card stock, so the cards are written in the order they will be
    // turned; DealRecorded reads them back in the same order.
    for (int slot = 45; slot >= 0; --slot) state.deal[n++] = state.stock.CardAt(slot);
}

void FourSeasonsSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    DealHandsAndBase([deal, &n] { return deal[n++]; });
    for (int slot = 45; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool FourSeasonsSearchState::CanBuildOn(CardCode card, CardCode top) {
    if (card == EMPTY_CARD) return false;
    if (top == EMPTY_CARD) return true;
    // A queen (12) goes on a king (13), and the second test lets a king go on an ace. Suit plays
    // no part.
    return GetRank(card) + 1 == GetRank(top) || (GetRank(card) == KING && GetRank(top) == 1);
}

bool FourSeasonsSearchState::CanMoveToHand(CardCode card, int hand) {
    return CanBuildOn(card, Hand(hand).Top());
}

bool FourSeasonsSearchState::CanMoveToFoundation(CardCode card, int foundation) {
    return GoesOnWrappingFoundation(card, Foundation(foundation).Top(), state.baseRank);
}

CardCode FourSeasonsSearchState::FindMovableRun(int from, int to) {
    const CardCode card = Hand(from).Top();
    if (card == EMPTY_CARD) return EMPTY_CARD;
    return CanBuildOn(card, Hand(to).Top()) ? card : EMPTY_CARD;
}

// A move between hands is useful only if the card it uncovers can go straight to a foundation.
// Without this limit a card could wander between hands with no gain.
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
    // On a coin toss an empty flip pile is filled before any other move is weighed, so tries of
    // the same deal can take different lines.
    if (FlipCoin() && stock && state.flip.IsEmpty()) {
        move = {kStock, kFlip};
        return;
    }
    const CardCode flipTop = state.flip.Top();
    if (Propose(move, kFlip, FoundationFor(flipTop))) return;
    if (ProposeHandToFoundation(move)) return;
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
    // With the stock empty too, the move stays blank, and ApplyMove ignores a move whose from is
    // 0.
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
            MoveRunBetweenHands(move.from, to, move.from == to ? EMPTY_CARD : FindMovableRun(move.from, to));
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
        // A legal hand move that frees no foundation card does not save the position, because
        // ChooseMove would not pick it.
        for (int d = kFirstHand; d <= kLastHand; ++d)
            if (d != s && FindMovableRun(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) return false;
    }
    return true;
}

bool FourSeasonsSearchState::IsWon() {
    return AllFoundationsFull(
        {{&state.stock, "state.stock.Size() == 0"}, {&state.flip, "state.flip.Size() == 0"}});
}
