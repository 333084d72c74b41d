/*
 * Plays Canfield as a bare position for the winnable-deal search: it lays out a deal, proposes one
 * move at a time, applies it, and tells a won or lost position. ChooseMove names two piles and
 * moves no card; ApplyMove records that pair and shifts the cards, finding the run's first card
 * again with FindMovableCard. Deal and DealRecorded lay the cards out through the same steps, so a
 * layout saved by RecordDeal comes back card for card.
 */
#include "Card/solitaire/canfieldsearchstate.h"

void CanfieldSearchState::ReadOptionsAndDeal() {
    if (m_pGame)
        NewDeal(GetRuleFlag(0) ? 13 : 10, GetRuleFlag(1));
    else
        NewDeal(state.reserveSize, state.fullBuilds);
}

void CanfieldSearchState::NewDeal(int reserveSize, bool fullBuilds) {
    ResetCounts();
    state.reserveSize = reserveSize == 13 ? 13 : 10;
    state.fullBuilds = fullBuilds;
    Deal();
}

void CanfieldSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    state.reserve.Reset(STACK_RESERVE, true);
    state.flip.Reset(STACK_FLIP, true);
    ResetPiles(true);
}

void CanfieldSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    DealHandsAndBase([&deck] { return deck.Deal(); });
    for (int i = 0; i < state.reserveSize; ++i) state.reserve.Push(deck.Deal());
    // Four hands and the base card take 5 cards, so the stock gets 34 beside a reserve of 13, or
    // 37 beside one of 10.
    for (int i = state.reserveSize + 5; i < kSolSearchDealSize; ++i) state.stock.Push(deck.Deal());
    deck.CheckEmpty();
    ClearMoves();
}

void CanfieldSearchState::RecordDeal() {
    int n = RecordHandsAndBase();
    for (int i = 0; i < state.reserveSize; ++i) state.deal[n++] = state.reserve.CardAt(i);
    // The stock is written from its top down, in the order it will be drawn. The bound on n keeps
    // an overfull position from running past the array.
    for (int slot = state.stock.Size() - 1; slot >= 0 && n < kSolSearchDealSize; --slot)
        state.deal[n++] = state.stock.CardAt(slot);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

void CanfieldSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    DealHandsAndBase([deal, &n] { return deal[n++]; });
    for (int i = 0; i < state.reserveSize; ++i) state.reserve.Push(deal[n++]);
    const int stockSize = kSolSearchDealSize - n;
    // Mirrors RecordDeal: the first recorded stock card belongs in the highest slot, so the slots
    // are filled directly instead of pushed.
    for (int slot = stockSize - 1; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool CanfieldSearchState::CanStack(CardCode card, CardCode target) {
    if (card == EMPTY_CARD) return false;
    if (target == EMPTY_CARD) return true;
    // The king is the one wrap: a black king (13) goes on a red ace (1), just as a red queen (12)
    // goes on a black king.
    const bool follows =
        GetRank(card) + 1 == GetRank(target) || (GetRank(card) == KING && GetRank(target) == 1);
    return follows && IsBlackCard(card) != IsBlackCard(target);
}

bool CanfieldSearchState::CanPlayOnHand(CardCode card, int hand) {
    return CanStack(card, Hand(hand).Top());
}

bool CanfieldSearchState::CanPlayOnFoundation(CardCode card, int foundation) {
    return GoesOnWrappingFoundation(card, Foundation(foundation).Top(), state.baseRank);
}

int CanfieldSearchState::HandFor(CardCode card) {
    for (int h = kFirstHand; h <= kLastHand; ++h)
        if (CanPlayOnHand(card, h)) return h;
    return 0;
}

// Looks from the top card down for one that fits the target's top. On an empty target the top card
// fits at once, so no longer run is found for it.
CardCode CanfieldSearchState::FindMovableCard(int from, int to) {
    const SolStack& source = Hand(from);
    const CardCode target = Hand(to).Top();
    const int top = source.Size() - 1;
    for (int slot = top; slot >= 0; --slot) {
        // Full builds split a hand only at its top card or its bottom card.
        if (state.fullBuilds && slot != top && slot != 0) continue;
        if (CanStack(source.cards[slot], target)) return source.cards[slot];
    }
    return EMPTY_CARD;
}

// A move counts when it takes the whole hand or bares a card that a foundation accepts. Otherwise
// a red five could wander between two black sixes for nothing.
bool CanfieldSearchState::IsUsefulHandMove(int from, int to) {
    const CardCode card = FindMovableCard(from, to);
    if (card == EMPTY_CARD) {
        Fail("false", __LINE__);
        return false;
    }
    const int slot = Hand(from).Find(card);
    if (slot == 0) return true;
    return FoundationFor(Hand(from).CardAt(slot - 1)) != 0;
}

void CanfieldSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    const bool reserve = !state.reserve.IsEmpty();
    const bool stock = !state.stock.IsEmpty();
    const bool flip = !state.flip.IsEmpty();
    // Filling an empty hand comes first while the reserve has cards, so the HandFor calls below
    // meet empty hands only once the reserve is gone.
    if (reserve) {
        for (int h = kFirstHand; h <= kLastHand; ++h) {
            if (Hand(h).IsEmpty()) {
                move = {kReserve, h};
                return;
            }
        }
    }
    // The coin may put a turn of the stock ahead of waiting plays. When it does not, the same turn
    // is still the last resort at the end.
    if (stock && !flip && FlipCoin()) {
        move = {kStock, kFlip};
        return;
    }
    if (!stock && flip && FlipCoin()) {
        move = {kFlip, kStock};
        return;
    }
    if (reserve && Propose(move, kReserve, FoundationFor(state.reserve.Top()))) return;
    if (flip && Propose(move, kFlip, FoundationFor(state.flip.Top()))) return;
    if (ProposeHandToFoundation(move)) return;
    if (reserve && Propose(move, kReserve, HandFor(state.reserve.Top()))) return;
    if (flip && Propose(move, kFlip, HandFor(state.flip.Top()))) return;
    for (int s = kLastHand; s >= kFirstHand; --s) {
        for (int d = kFirstHand; d <= kLastHand; ++d) {
            if (d != s && FindMovableCard(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) {
                move = {s, d};
                return;
            }
        }
    }
    if (stock) {
        move = {kStock, kFlip};
        return;
    }
    if (!flip) Fail("!state.stock.Size() && state.flip.Size()", __LINE__);
    move = {kFlip, kStock};
}

SolStack* CanfieldSearchState::Source(int pile) {
    if (pile == kReserve) return &state.reserve;
    if (pile == kFlip) return &state.flip;
    if (IsHand(pile)) return &Hand(pile);
    return nullptr;
}

void CanfieldSearchState::ApplyMove(const SolSearchMove& move) {
    if (move.from == 0 || !RecordMove(move)) return;
    const int to = move.to;
    if (move.from == kStock) {
        if (to != kFlip) {
            Fail("false", __LINE__);
            return;
        }
        // The last turn may bring fewer than three: a full stock of 34 makes eleven turns of three
        // and one of a single card.
        for (int i = 0; i < 3 && !state.stock.IsEmpty(); ++i) state.flip.Push(state.stock.Pop());
        return;
    }
    // Popping one pile onto the other reverses the flip, which restores the order in which the
    // cards were drawn.
    if (move.from == kFlip && to == kStock) {
        while (!state.flip.IsEmpty()) state.stock.Push(state.flip.Pop());
        return;
    }
    SolStack* source = Source(move.from);
    if (!source) {
        Fail("false", __LINE__);
        return;
    }
    if (IsHand(move.from) && IsHand(to)) {
        MoveRunBetweenHands(move.from, to, move.from == to ? EMPTY_CARD : FindMovableCard(move.from, to));
    } else if (IsHand(to)) {
        Hand(to).Push(source->Pop());
    } else if (IsFoundation(to)) {
        Foundation(to).Push(source->Pop());
    } else {
        Fail("false", __LINE__);
    }
}

// Reaching the move limit counts as lost even if plays remain. A stock with cards can still be
// turned, so plays are looked for only once it is empty.
bool CanfieldSearchState::IsLost() {
    if (state.numMoves >= kSolSearchMaxMoves) return true;
    if (!state.stock.IsEmpty()) return false;
    for (const SolStack* pile : {&state.flip, &state.reserve}) {
        const CardCode card = pile->Top();
        if (card != EMPTY_CARD && (HandFor(card) || FoundationFor(card))) return false;
    }
    for (int s = kFirstHand; s <= kLastHand; ++s) {
        if (FoundationFor(Hand(s).Top())) return false;
        for (int d = kFirstHand; d <= kLastHand; ++d)
            if (d != s && FindMovableCard(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) return false;
    }
    // Redeals are unlimited: with cards on the flip the position is never lost.
    return state.flip.IsEmpty();
}

bool CanfieldSearchState::IsWon() {
    return AllFoundationsFull({{&state.stock, "state.stock.Size() == 0"},
                               {&state.flip, "state.flip.Size() == 0"},
                               {&state.reserve, "state.reserve.Size() == 0"}});
}
