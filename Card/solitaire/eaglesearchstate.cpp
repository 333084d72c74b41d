/*
 * Deals, plays and judges tries at an Eagle Wing deal for the winnable-deal search, all on the
 * shared `state`. ChooseMove picks a move from the piles as they stand, ApplyMove records it and
 * carries it out, and IsLost and IsWon tell whether the try is over. RecordDeal must run on a
 * fresh deal, since it reads the piles themselves. It and DealRecorded walk the piles in the same
 * order, so a recorded deal lays out again card for card.
 */
#include "Card/solitaire/eaglesearchstate.h"

void EagleSearchState::ReadOptionsAndDeal() {
    // Without a game attached the model keeps the trunk option it already holds.
    NewDeal(m_pGame ? GetRuleFlag(0) : state.seventeen);
}

void EagleSearchState::NewDeal(bool seventeen) {
    ResetCounts();
    // Set before Deal, because ReserveSize reads it to split the cards between trunk and stock.
    state.seventeen = seventeen;
    Deal();
}

void EagleSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    state.reserve.Reset(STACK_RESERVE, true);
    state.flip.Reset(STACK_FLIP, true);
    ResetPiles(true);
}

void EagleSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    DealHandsAndBase([&deck] { return deck.Deal(); });
    for (int i = 0; i < ReserveSize(); ++i) state.reserve.Push(deck.Deal());
    // Eight wing cards and the base card come before the trunk, so with 14 trunk cards the stock
    // takes the cards from 23 to 51, 29 in all; with 17 it takes 26.
    for (int i = 9 + ReserveSize(); i < kSolSearchDealSize; ++i) state.stock.Push(deck.Deal());
    deck.CheckEmpty();
    state.numResets = 0;
    ClearMoves();
}

void EagleSearchState::RecordDeal() {
    int n = RecordHandsAndBase();
    for (int i = 0; i < ReserveSize(); ++i) state.deal[n++] = state.reserve.CardAt(i);
    // The stock is recorded from its top down, the order in which it will be turned: slots 28 to 0
    // with a 14-card trunk.
    for (int slot = kSolSearchDealSize - 10 - ReserveSize(); slot >= 0; --slot)
        state.deal[n++] = state.stock.CardAt(slot);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

void EagleSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    DealHandsAndBase([deal, &n] { return deal[n++]; });
    for (int i = 0; i < ReserveSize(); ++i) state.reserve.Push(deal[n++]);
    // The recorded stock starts with its top card, so the slots are filled directly from the top
    // down; pushing the cards would reverse the stock.
    for (int slot = kSolSearchDealSize - 10 - ReserveSize(); slot >= 0; --slot)
        state.stock.cards[slot] = deal[n++];
    state.numResets = 0;
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool EagleSearchState::CanBuildOn(CardCode card, CardCode top) {
    if (card == EMPTY_CARD) return false;
    if (top == EMPTY_CARD) return true;
    if (GetSuit(card) != GetSuit(top)) return false;
    // A five goes on the six of its suit, and a king on the ace, so a wing can run 2, ace, king.
    return GetRank(card) + 1 == GetRank(top) || (GetRank(card) == KING && GetRank(top) == 1);
}

bool EagleSearchState::CanMoveToHand(CardCode card, int hand) {
    const int size = Hand(hand).Size();
    // A wing of exactly three cards is legal but full; only a larger one breaks the model's rule.
    if (size > kHandLimit) Fail("state.hands[hand - ES_HAND1].Size() < 3", __LINE__);
    if (size == 0) return card != EMPTY_CARD;
    if (size >= kHandLimit) return false;
    return CanBuildOn(card, Hand(hand).Top());
}

bool EagleSearchState::CanMoveToFoundation(CardCode card, int foundation) {
    return GoesOnWrappingFoundation(card, Foundation(foundation).Top(), state.baseRank);
}

int EagleSearchState::HandFor(CardCode card) {
    // The lowest-numbered wing that takes the card wins. 0 is no pile number, so it stands for
    // none.
    for (int h = kFirstHand; h <= kLastHand; ++h)
        if (CanMoveToHand(card, h)) return h;
    return 0;
}

CardCode EagleSearchState::FindMovableRun(int from, int to) {
    const int room = kHandLimit - Hand(to).Size();
    if (room <= 0) return EMPTY_CARD;
    const SolStack& source = Hand(from);
    const CardCode target = Hand(to).Top();
    const int top = source.Size() - 1;
    // The cards from the slot to the top must fit the destination's room.
    for (int slot = top; slot >= 0 && top - slot + 1 <= room; --slot)
        if (CanBuildOn(source.cards[slot], target)) return source.cards[slot];
    return EMPTY_CARD;
}

bool EagleSearchState::IsUsefulHandMove(int from, int to) {
    // Callers check first that a run exists; asking about a pair without one is reported as a
    // failure.
    const CardCode card = FindMovableRun(from, to);
    const int slot = card == EMPTY_CARD ? -1 : Hand(from).Find(card);
    if (slot < 0) {
        Fail("false", __LINE__);
        return false;
    }
    // A whole wing moves only onto cards.
    if (slot == 0) return !Hand(to).IsEmpty();
    // Splitting a wing is worth it only if the card this uncovers can go straight to a foundation.
    // Without this test, runs could be shuffled between wings to no gain.
    return FoundationFor(Hand(from).CardAt(slot - 1)) != 0;
}

bool EagleSearchState::FindHandMove(bool ascendingSources, SolSearchMove& move) {
    for (int i = 0; i < 8; ++i) {
        // Sources and destinations are walked in opposite directions. The flag changes which move
        // is found first, not whether one is found, as both orders cover the same pairs.
        const int s = ascendingSources ? kFirstHand + i : kLastHand - i;
        for (int j = 0; j < 8; ++j) {
            const int d = ascendingSources ? kLastHand - j : kFirstHand + j;
            if (d != s && FindMovableRun(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) {
                move = {s, d};
                return true;
            }
        }
    }
    return false;
}

void EagleSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    const bool reserve = !state.reserve.IsEmpty();
    // An empty wing is refilled from the trunk before anything else is considered, as the game
    // does by itself.
    if (reserve) {
        for (int h = kFirstHand; h <= kLastHand; ++h) {
            if (Hand(h).IsEmpty()) {
                move = {kReserve, h};
                return;
            }
        }
    }
    // On a coin flip, the first card is turned before the foundation and wing moves are looked at,
    // so that tries at the same deal can differ.
    if (FlipCoin() && !state.stock.IsEmpty() && state.flip.IsEmpty()) {
        move = {kStock, kFlip};
        return;
    }
    if (Propose(move, kReserve, FoundationFor(state.reserve.Top()))) return;
    if (Propose(move, kFlip, FoundationFor(state.flip.Top()))) return;
    if (ProposeHandToFoundation(move)) return;
    if (reserve && Propose(move, kReserve, HandFor(state.reserve.Top()))) return;
    if (!state.flip.IsEmpty() && Propose(move, kFlip, HandFor(state.flip.Top()))) return;
    // The coin only decides whether the ascending search goes first; the descending one follows
    // whenever no move has been chosen.
    if (FlipCoin() && FindHandMove(true, move)) return;
    if (FindHandMove(false, move)) return;
    if (!state.stock.IsEmpty()) {
        move = {kStock, kFlip};
    } else if (state.numResets == 0) {
        move = {kFlip, kStock};
    }
}

void EagleSearchState::ApplyMove(const SolSearchMove& move) {
    // A move from pile 0 means nothing was chosen, and a move that RecordMove refuses must not
    // touch the piles.
    if (move.from == 0 || !RecordMove(move)) return;
    const int to = move.to;
    if (move.from == kStock) {
        if (to == kFlip)
            state.flip.Push(state.stock.Pop());
        else
            Fail("false", __LINE__);
    } else if (move.from == kReserve || move.from == kFlip) {
        SolStack& source = move.from == kReserve ? state.reserve : state.flip;
        if (move.from == kFlip && to == kStock) {
            // The stock deals the cards again in the order they were turned.
            while (!state.flip.IsEmpty()) state.stock.Push(state.flip.Pop());
            // The count must become 1 here: ChooseMove offers the turn back only while it is 0,
            // and IsLost reads it too.
            if (++state.numResets != 1) Fail("state.numResets == 1", __LINE__);
        } else if (IsHand(to)) {
            Hand(to).Push(source.Pop());
        } else if (IsFoundation(to)) {
            Foundation(to).Push(source.Pop());
        }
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

bool EagleSearchState::IsLost() {
    if (state.numMoves >= kMoveLimit) return true;
    // Cards left in the stock can still be turned, so the try goes on.
    if (!state.stock.IsEmpty()) return false;
    // As the game ends a deal: the trunk's top card counts only for a foundation.
    if (const CardCode card = state.flip.Top(); card != EMPTY_CARD && (HandFor(card) || FoundationFor(card)))
        return false;
    if (FoundationFor(state.reserve.Top())) return false;
    for (int s = kFirstHand; s <= kLastHand; ++s) {
        if (FoundationFor(Hand(s).Top())) return false;
        for (int d = kFirstHand; d <= kLastHand; ++d)
            if (d != s && FindMovableRun(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) return false;
    }
    // With no other move found, the try still lives if the flip pile holds cards and its one turn
    // back is unused.
    return state.flip.IsEmpty() || state.numResets != 0;
}

bool EagleSearchState::IsWon() {
    return AllFoundationsFull({{&state.stock, "state.stock.Size() == 0"},
                               {&state.flip, "state.flip.Size() == 0"},
                               {&state.reserve, "state.reserve.Size() == 0"}});
}
