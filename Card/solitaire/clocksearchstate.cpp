/*
 * Plays Clock as a bare position for the winnable-deal search. The play is forced: ChooseMove
 * takes the face-up card on a hand, else the flip card, else turns a new centre card, and
 * ApplyMove carries that out. A card reaching its own hand is dropped from the position and turns
 * up that hand's next card, while kings gather on the waste. A win therefore shows as empty piles
 * with four kings left over.
 */
#include "Card/solitaire/clocksearchstate.h"

void ClockSearchState::NewDeal() {
    ResetCounts();
    Deal();
}

void ClockSearchState::ResetStacks() {
    state.waste.Reset(STACK_WASTE, true);
    for (SolStack& hand : state.hands) hand.Reset(STACK_HAND, false);
    state.flip.Reset(STACK_FLIP, true);
    state.stock.Reset(STACK_STOCK, true);
}

void ClockSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    for (int round = 0; round < 4; ++round)
        for (SolStack& hand : state.hands) hand.cards[round] = deck.Deal();
    // All four centre cards start in the stock; the first move turns one onto the flip.
    for (int slot = 0; slot < 4; ++slot) state.stock.cards[slot] = deck.Deal();
    deck.CheckEmpty();
    ClearMoves();
}

void ClockSearchState::RecordDeal() {
    int n = 0;
    for (int depth = 0; depth < 4; ++depth)
        for (const SolStack& hand : state.hands) state.deal[n++] = hand.CardAt(depth);
    // Written from the top slot down, so the first centre card to be turned is entry 48 of the
    // deal. DealRecorded fills the slots in the same order.
    for (int slot = 3; slot >= 0; --slot) state.deal[n++] = state.stock.CardAt(slot);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

void ClockSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    for (int depth = 0; depth < 4; ++depth)
        for (SolStack& hand : state.hands) hand.cards[depth] = deal[n++];
    for (int slot = 3; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool ClockSearchState::MatchesPile(CardCode card, int pile) {
    // Hand numbers run two ahead of the ranks: an ace (1) matches pile 3, a queen (12) pile 14.
    return pile >= kFirstHand && pile <= kLastHand && GetRank(card) == pile - 2;
}

bool ClockSearchState::IsTopFaceUp(int pile) {
    int slot = -1;
    Hand(pile).Top(&slot);
    return slot >= 0 && Hand(pile).faceUp[slot] != 0;
}

void ClockSearchState::TurnUpTop(int pile) {
    int slot = -1;
    Hand(pile).Top(&slot);
    if (slot >= 0) Hand(pile).faceUp[slot] = 1;
}

void ClockSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    for (int pile = kLastHand; pile >= kFirstHand; --pile) {
        if (IsTopFaceUp(pile)) {
            move = {pile, Destination(Hand(pile).Top())};
            return;
        }
    }
    if (const CardCode card = state.flip.Top(); card != EMPTY_CARD) {
        move = {kFlip, Destination(card)};
        return;
    }
    if (!state.stock.IsEmpty()) {
        move = {kCentre, kFlip};
        return;
    }
    // Reached only when no card is left to play, so the position should be tested for an end
    // before a move is asked for.
    Fail("false", __LINE__);
}

void ClockSearchState::ApplyMove(const SolSearchMove& move) {
    if (move.from == 0 || !RecordMove(move)) return;
    const int to = move.to;
    if (move.from == kCentre) {
        if (to == kFlip)
            state.flip.Push(state.stock.Pop());
        else
            Fail("false", __LINE__);
    } else if (move.from == kFlip) {
        if (IsHand(to)) {
            // The card goes under its pile and leaves the position; the pile's next card plays.
            state.flip.Pop();
            TurnUpTop(to);
        } else if (to == kWaste) {
            state.waste.Push(state.flip.Pop());
        } else {
            Fail("false", __LINE__);
        }
    } else if (IsHand(move.from)) {
        if (IsHand(to)) {
            // The pop must come before the turn, because both piles can be the same. A five face
            // up on the fives' hand leaves first, and the card below it is then turned; the other
            // way round, the next card would stay face down.
            Hand(move.from).Pop();
            TurnUpTop(to);
        } else if (to == kWaste) {
            state.waste.Push(Hand(move.from).Pop());
        }
    } else {
        Fail("false", __LINE__);
    }
}

bool ClockSearchState::IsLost() {
    if (state.numMoves >= kSolSearchMaxMoves) return true;
    if (!state.stock.IsEmpty() || !state.flip.IsEmpty()) return false;
    for (int pile = kFirstHand; pile <= kLastHand; ++pile)
        if (IsTopFaceUp(pile)) return false;
    // A won position gets this answer too, as it has nothing left to play; IsWon tells the two
    // apart.
    return true;
}

bool ClockSearchState::IsWon() {
    if (!state.stock.IsEmpty() || !state.flip.IsEmpty()) return false;
    for (const SolStack& hand : state.hands)
        if (!hand.IsEmpty()) return false;
    // With 48 cards dropped from the position, the 4 that remain must be the kings.
    if (state.waste.Size() != 4) Fail("state.waste.Size() == 4", __LINE__);
    return true;
}
