/*
 * Plays Bristol on bare card stacks, so that a search can look for deals that can be won. A deal
 * is laid out fresh or from a recorded order, then ChooseMove picks one move by fixed priorities
 * and ApplyMove carries it out. IsLost and IsWon judge the position between moves. The move choice
 * and the loss test share the same helpers, so a change to what counts as a move has to reach
 * both.
 */
#include "Card/solitaire/bristolsearchstate.h"

// Rule flag 1 is in-suit building and flag 0 is kings on empty columns. With no game attached, the
// options already stored in the state are used again.
void BristolSearchState::ReadOptionsAndDeal() {
    if (m_pGame)
        NewDeal(GetRuleFlag(1), GetRuleFlag(0));
    else
        NewDeal(state.inSuit, state.kingsFill);
}

void BristolSearchState::NewDeal(bool inSuit, bool kingsFill) {
    ResetCounts();
    state.inSuit = inSuit;
    state.kingsFill = kingsFill;
    Deal();
}

void BristolSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    for (SolStack& hand : state.hands) hand.Reset(STACK_HAND, true);
    for (SolStack& foundation : state.foundations) foundation.Reset(STACK_FOUNDATION, true);
    for (SolStack& flip : state.flips) flip.Reset(STACK_FLIP, true);
}

// Each column gets its three cards in a row here, while RecordDeal writes the deal row by row
// across the columns.
void BristolSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    for (SolStack& hand : state.hands)
        for (int i = 0; i < 3; ++i) hand.Push(deck.Deal());
    // Eight columns of three use cards 0 to 23, which leaves 28 for the stock.
    for (int i = 24; i < kSolSearchDealSize; ++i) state.stock.Push(deck.Deal());
    deck.CheckEmpty();
    ClearMoves();
}

// Writes the bottom row of all columns first, then the stock from its top down, so the card dealt
// next from the stock stands at index 24. DealRecorded reads the same order back and has to stay
// its inverse.
void BristolSearchState::RecordDeal() {
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (const SolStack& hand : state.hands) state.deal[n++] = hand.CardAt(row);
    for (int slot = state.stock.Size() - 1; slot >= 0 && n < kSolSearchDealSize; --slot)
        state.deal[n++] = state.stock.CardAt(slot);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

void BristolSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (SolStack& hand : state.hands) hand.cards[row] = deal[n++];
    // Slot 27 is the top of the 28-card stock and takes deal[24].
    for (int slot = 27; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool BristolSearchState::CanPlayOnFoundation(CardCode card, int foundation) {
    if (card == EMPTY_CARD) return false;
    const CardCode top = Foundation(foundation).Top();
    if (top == EMPTY_CARD) return GetRank(card) == 1;
    if (state.inSuit && GetSuit(card) != GetSuit(top)) return false;
    return GetRank(card) == GetRank(top) + 1;
}

// With kingsFill a king goes on an empty target and nowhere else. Any other card needs a target
// one rank higher, such as a 6 on a 7, so an empty target refuses it.
bool BristolSearchState::CanStack(CardCode card, CardCode target) const {
    if (card == EMPTY_CARD) return false;
    if (GetRank(card) == KING && state.kingsFill) return target == EMPTY_CARD;
    return target != EMPTY_CARD && GetRank(card) + 1 == GetRank(target);
}

// Without kingsFill an emptied column stays empty, because CanStack refuses the empty target. The
// king test reads the rank without checking for EMPTY_CARD, so callers check that first.
bool BristolSearchState::CanPlayOnHand(CardCode card, int hand) {
    const CardCode top = Hand(hand).Top();
    if (top == EMPTY_CARD && state.kingsFill) return GetRank(card) == KING;
    return CanStack(card, top);
}

// Returns 0 for no foundation, which is no pile's number. An empty card also gives 0, so a
// column's or flip's top can be passed unchecked.
int BristolSearchState::FoundationFor(CardCode card) {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        if (CanPlayOnFoundation(card, f)) return f;
    return 0;
}

int BristolSearchState::HandFor(CardCode card) {
    for (int h = kFirstHand; h <= kLastHand; ++h)
        if (CanPlayOnHand(card, h)) return h;
    return 0;
}

// Counts the ordered cards from the top down. A column of 9, 6, 5, 4 with the 4 on top gives 3, as
// the 9 breaks the order. With inSuit the suits must match too.
int BristolSearchState::RunLength(int hand) {
    int slot = -1;
    CardCode above = Hand(hand).Top(&slot);
    if (above == EMPTY_CARD) {
        Fail("false", __LINE__);
        return 0;
    }
    int length = 1;
    for (--slot; slot >= 0; --slot) {
        const CardCode card = Hand(hand).CardAt(slot);
        if (GetRank(card) != GetRank(above) + 1) break;
        if (state.inSuit && GetSuit(card) != GetSuit(above)) break;
        ++length;
        above = card;
    }
    return length;
}

// Keeps the search from passing a card back and forth between two equal targets. A move counts if
// it uncovers a card that can go home, or if the card did not follow the one below it, such as a 5
// lying on a 9. Otherwise it must join a card of its own suit under inSuit.
bool BristolSearchState::IsUsefulHandMove(int from, int to) {
    int slot = -1;
    const CardCode card = Hand(from).Top(&slot);
    if (card == EMPTY_CARD) {
        Fail("false", __LINE__);
        return false;
    }
    // Moving a column's only card uncovers nothing.
    if (slot == 0) return false;
    const CardCode below = Hand(from).CardAt(slot - 1);
    if (FoundationFor(below)) return true;
    if (GetRank(card) + 1 != GetRank(below)) return true;
    return state.inSuit && GetSuit(card) == GetSuit(Hand(to).Top());
}

void BristolSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    const bool stock = !state.stock.IsEmpty();
    const bool flipsEmpty = state.flips[0].IsEmpty() && state.flips[1].IsEmpty() && state.flips[2].IsEmpty();
    // FlipCoin stands first, so it is called for each choice even when no stock deal is possible.
    if (FlipCoin() && stock && flipsEmpty) {
        move = {kStock, kFirstFlip};
        return;
    }
    // A column that can play home has a run of at least 1, so best stays 0 only when none can.
    // Ties go to the highest pile number.
    int best = 0;
    for (int h = kLastHand; h >= kFirstHand; --h)
        if (FoundationFor(Hand(h).Top())) best = std::max(best, RunLength(h));
    for (int h = kLastHand; best > 0 && h >= kFirstHand; --h) {
        const int f = FoundationFor(Hand(h).Top());
        if (f && RunLength(h) == best) {
            move = {h, f};
            return;
        }
    }
    for (int p = kFirstFlip; p <= kLastFlip; ++p) {
        if (const int f = FoundationFor(Flip(p).Top())) {
            move = {p, f};
            return;
        }
    }
    for (int s = kLastHand; s >= kFirstHand; --s) {
        const CardCode card = Hand(s).Top();
        if (card == EMPTY_CARD) continue;
        for (int d = kFirstHand; d <= kLastHand; ++d) {
            if (d != s && CanPlayOnHand(card, d) && IsUsefulHandMove(s, d)) {
                move = {s, d};
                return;
            }
        }
    }
    for (int p = kFirstFlip; p <= kLastFlip; ++p) {
        const CardCode card = Flip(p).Top();
        if (card == EMPTY_CARD) continue;
        if (const int h = HandFor(card)) {
            move = {p, h};
            return;
        }
    }
    if (stock) move = {kStock, kFirstFlip};
}

void BristolSearchState::ApplyMove(const SolSearchMove& move) {
    // The move is recorded before the piles change. If RecordMove refuses it, they stay as they
    // are.
    if (move.from == 0 || !RecordMove(move)) return;
    const int to = move.to;
    if (move.from == kStock) {
        if (to != kFirstFlip) {
            Fail("false", __LINE__);
            return;
        }
        // The 28 stock cards make nine deals of three and a last one of a single card, so the
        // stock is tested before each flip.
        for (SolStack& flip : state.flips)
            if (!state.stock.IsEmpty()) flip.Push(state.stock.Pop());
        return;
    }
    SolStack* source = IsHand(move.from) ? &Hand(move.from) : IsFlip(move.from) ? &Flip(move.from) : nullptr;
    if (!source) {
        Fail("false", __LINE__);
        return;
    }
    if (IsHand(to)) {
        if (move.from == to) {
            Fail("move->from != move->to", __LINE__);
            return;
        }
        Hand(to).Push(source->Pop());
    } else if (IsFoundation(to)) {
        Foundation(to).Push(source->Pop());
    } else {
        Fail("false", __LINE__);
    }
}

// A won position also returns true here, since nothing is left to move. IsWon tells the two apart.
bool BristolSearchState::IsLost() {
    if (state.numMoves >= kSolSearchMaxMoves) return true;
    if (!state.stock.IsEmpty()) return false;
    for (const SolStack& flip : state.flips) {
        const CardCode card = flip.Top();
        if (card != EMPTY_CARD && (HandFor(card) || FoundationFor(card))) return false;
    }
    for (int s = kFirstHand; s <= kLastHand; ++s) {
        const CardCode card = Hand(s).Top();
        if (card == EMPTY_CARD) continue;
        if (FoundationFor(card)) return false;
        for (int d = kFirstHand; d <= kLastHand; ++d)
            if (d != s && CanPlayOnHand(card, d) && IsUsefulHandMove(s, d)) return false;
    }
    return true;
}

bool BristolSearchState::IsWon() {
    for (const SolStack& foundation : state.foundations)
        if (foundation.Size() < 13) return false;
    // Four full foundations hold all 52 cards, so a card found elsewhere means the position is
    // corrupt.
    if (!state.stock.IsEmpty()) Fail("state.stock.Size() == 0", __LINE__);
    for (const SolStack& flip : state.flips)
        if (!flip.IsEmpty()) Fail("state.flips[i].Size() == 0", __LINE__);
    for (const SolStack& hand : state.hands)
        if (!hand.IsEmpty()) Fail("state.hands[i].Size() == 0", __LINE__);
    return true;
}
