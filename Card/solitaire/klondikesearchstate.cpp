/*
 * Plays Klondike on plain card arrays for the search: it deals, picks moves partly by coin flip,
 * carries them out and tells when a try is lost or won. Deal and DealRecorded both fill the same
 * position, on which the other methods work. ChooseMove reads the piles through the rule tests and
 * leaves them as they are; ApplyMove changes them and counts the redeals that ChooseMove and
 * IsLost check against the limit. FindMovableCard and IsUsefulHandMove decide column moves for
 * both ChooseMove and IsLost, so the end test and the move choice agree on what counts as a move.
 */
#include "Card/solitaire/klondikesearchstate.h"

void KlondikeSearchState::GetDrawMode(bool flipThree, bool flipOne, bool flipOneOne, bool money, int& numDraw,
                                      int& maxResets) {
    // Money Klondike is searched with the two redeals it plays with, so a found deal can be won
    // in the game dealt.
    if (money) {
        // The flags are tested in order of precedence: money overrides the rest, and flipThree
        // overrides both draw-one flags.
        numDraw = 3, maxResets = 2;
    } else if (flipThree) {
        numDraw = 3, maxResets = -1;
    } else if (flipOneOne && !flipOne) {
        numDraw = 1, maxResets = 1;
    } else {
        // Draw one without a redeal is also the result when no flag is set, or when flipOne and
        // flipOneOne are both set.
        numDraw = 1, maxResets = 0;
    }
}

void KlondikeSearchState::ReadOptionsAndDeal() {
    // Without a game to ask, the options already stored in the position are dealt again.
    int numDraw = state.numDraw, maxResets = state.maxResets;
    if (m_pGame)
        GetDrawMode(GetRuleFlag(0), GetRuleFlag(1), GetRuleFlag(2), GetRuleFlag(3), numDraw, maxResets);
    NewDeal(numDraw, maxResets);
}

void KlondikeSearchState::NewDeal(int numDraw, int maxResets) {
    ResetCounts();
    state.numDraw = numDraw;
    state.maxResets = maxResets;
    Deal();
}

void KlondikeSearchState::ResetStacks() {
    state.stock.Reset(STACK_STOCK, true);
    state.waste.Reset(STACK_WASTE, true);
    ResetPiles(false);
}

void KlondikeSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    // Column p gets p + 1 cards with only the last face up, 28 in all, which leaves 24 for the
    // stock.
    for (int p = 0; p < 7; ++p) {
        for (int slot = 0; slot <= p; ++slot) {
            state.hands[p].cards[slot] = deck.Deal();
            state.hands[p].faceUp[slot] = slot == p ? 1 : 0;
        }
    }
    for (int slot = 0; slot < 24; ++slot) state.stock.cards[slot] = deck.Deal();
    deck.CheckEmpty();
    ClearMoves();
    state.numResets = 0;
}

void KlondikeSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    // The recorded order runs row by row across the columns: entries 0 to 6 are the bottom cards,
    // entry 7 is the second card of column 1, and entry 27 the top of column 6.
    for (int row = 0; row < 7; ++row) {
        for (int p = row; p < 7; ++p) {
            state.hands[p].cards[row] = deal[n++];
            state.hands[p].faceUp[row] = row == p ? 1 : 0;
        }
    }
    // The stock's top is its highest slot, so entry 28 goes to slot 23 and is the first card
    // drawn.
    for (int slot = 23; slot >= 0; --slot) state.stock.cards[slot] = deal[n++];
    ClearMoves();
    state.numResets = 0;
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

void KlondikeSearchState::RecordDeal() {
    // Walks the piles in the same order as DealRecorded, so that a deal recorded here is laid out
    // again card for card. It has to run before any move changes the piles.
    int n = 0;
    for (int row = 0; row < 7; ++row)
        for (int p = row; p < 7; ++p) state.deal[n++] = state.hands[p].CardAt(row);
    for (int slot = 23; slot >= 0; --slot) state.deal[n++] = state.stock.CardAt(slot);
    if (n != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

bool KlondikeSearchState::CanStack(CardCode card, CardCode cover) {
    if (card == EMPTY_CARD) return false;
    // An EMPTY_CARD cover stands for an empty column, which takes a king and nothing else.
    if (GetRank(card) == KING) return cover == EMPTY_CARD;
    return cover != EMPTY_CARD && GetRank(cover) == GetRank(card) + 1 &&
           IsBlackCard(cover) != IsBlackCard(card);
}

bool KlondikeSearchState::CanPlayOnHand(CardCode card, int pile) {
    if (card == EMPTY_CARD) return false;
    const CardCode top = Hand(pile).Top();
    if (top == EMPTY_CARD) return GetRank(card) == KING;
    return CanStack(card, top);
}

bool KlondikeSearchState::CanPlayOnFoundation(CardCode card, int pile) {
    if (card == EMPTY_CARD) return false;
    const CardCode top = Foundation(pile).Top();
    if (top == EMPTY_CARD) return GetRank(card) == 1;
    return GetSuit(card) == GetSuit(top) && GetRank(card) == GetRank(top) + 1;
}

bool KlondikeSearchState::FoundationTakes(CardCode card) {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        if (CanPlayOnFoundation(card, f)) return true;
    return false;
}

CardCode KlondikeSearchState::FindMovableCard(int from, int to) {
    const SolStack& source = Hand(from);
    const CardCode cover = Hand(to).Top();
    // Searches from the top card down and stops at the first face-down one. With 9 8 7 face up and
    // a 10 of the right colour as cover, 7 and 8 fail and the 9 is returned, to move with the
    // cards above it.
    for (int slot = source.Size() - 1; slot >= 0 && source.faceUp[slot]; --slot)
        if (CanStack(source.cards[slot], cover)) return source.cards[slot];
    return EMPTY_CARD;
}

// Keeps the search from shuffling runs to and fro without gain. The caller must already know that
// FindMovableCard finds a card for this pair of piles.
bool KlondikeSearchState::IsUsefulHandMove(int from, int to) {
    const CardCode card = FindMovableCard(from, to);
    if (card == EMPTY_CARD) {
        Fail("false", __LINE__);
        return false;
    }
    const SolStack& source = Hand(from);
    const int slot = source.Find(card);
    if (slot < 0) {
        Fail("false", __LINE__);
        return false;
    }
    // A king at the bottom of its column would only trade one empty column for another.
    if (GetRank(card) == KING && slot == 0) return false;
    // Emptying the pile or turning a card up gains; otherwise only a card freed for a foundation.
    if (slot == 0 || !source.faceUp[slot - 1]) return true;
    return FoundationTakes(source.cards[slot - 1]);
}

void KlondikeSearchState::TurnUpTop(int pile) {
    // The slot starts negative so that a column with no card left to turn is passed over.
    int slot = -1;
    Hand(pile).Top(&slot);
    if (slot >= 0) Hand(pile).faceUp[slot] = 1;
}

// Tries kinds of move in a fixed order and takes the first that fits, while the coin flips vary
// that order from one try to the next. The move stays empty when nothing fits and no redeal is
// left, and ApplyMove ignores such a move.
void KlondikeSearchState::ChooseMove(SolSearchMove& move) {
    move = {};
    const bool stockHasCards = !state.stock.IsEmpty();
    if (stockHasCards && state.waste.IsEmpty() && FlipCoin()) {
        move = {kStock, kWaste};
        return;
    }
    // Half the time the column tops get the first chance at the foundations; otherwise the waste
    // card goes before them and they are tried again in the loop further down.
    if (FlipCoin()) {
        for (int t = kLastHand; t >= kFirstHand; --t) {
            for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
                if (CanPlayOnFoundation(Hand(t).Top(), f)) {
                    move = {t, f};
                    return;
                }
            }
        }
    }
    if (const CardCode card = state.waste.Top(); card != EMPTY_CARD) {
        for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
            if (CanPlayOnFoundation(card, f)) {
                move = {kWaste, f};
                return;
            }
        }
        for (int t = kFirstHand; t <= kLastHand; ++t) {
            if (CanPlayOnHand(card, t)) {
                move = {kWaste, t};
                return;
            }
        }
    }
    for (int s = kLastHand; s >= kFirstHand; --s) {
        for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
            if (CanPlayOnFoundation(Hand(s).Top(), f)) {
                move = {s, f};
                return;
            }
        }
        // The random direction varies which column receives a card that fits on more than one.
        const bool ascending = FlipCoin();
        for (int i = 0; i < 7; ++i) {
            const int d = ascending ? kFirstHand + i : kLastHand - i;
            if (d == s) continue;
            if (FindMovableCard(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) {
                move = {s, d};
                return;
            }
        }
    }
    // Turning the stock or taking the waste back comes last, after the waste and the columns have
    // offered nothing.
    if (stockHasCards) {
        move = {kStock, kWaste};
    } else if (state.maxResets == -1 || state.numResets < state.maxResets) {
        move = {kWaste, kStock};
    }
}

void KlondikeSearchState::ApplyMove(const SolSearchMove& move) {
    if (move.from == 0) return;
    // A move that RecordMove refuses leaves the piles untouched.
    if (!RecordMove(move)) return;
    const int to = move.to;
    const bool toHand = IsHand(to);
    const bool toFoundation = IsFoundation(to);
    if (move.from == kStock) {
        if (to != kWaste) {
            Fail("false", __LINE__);
            return;
        }
        // Cards go over one at a time, so the last one drawn ends on top of the waste. With two
        // cards left, a draw of three moves just those two.
        for (int i = 0; i < state.numDraw && !state.stock.IsEmpty(); ++i) state.waste.Push(state.stock.Pop());
    } else if (move.from == kWaste) {
        if (to == kStock) {
            // The stock takes the waste back in the order of the pass before.
            while (!state.waste.IsEmpty()) state.stock.Push(state.waste.Pop());
            ++state.numResets;
        } else if (toHand) {
            Hand(to).Push(state.waste.Pop());
        } else if (toFoundation) {
            Foundation(to).Push(state.waste.Pop());
        } else {
            Fail("false", __LINE__);
        }
    } else if (IsHand(move.from)) {
        if (toHand) {
            // A move from a column to itself passes EMPTY_CARD as the run. When the run is not
            // moved, the return also skips turning up a card.
            if (!MoveRunBetweenHands(move.from, to,
                                     move.from == to ? EMPTY_CARD : FindMovableCard(move.from, to)))
                return;
        } else if (toFoundation) {
            Foundation(to).Push(Hand(move.from).Pop());
        } else {
            Fail("false", __LINE__);
            return;
        }
        TurnUpTop(move.from);
    } else {
        Fail("false", __LINE__);
    }
}

bool KlondikeSearchState::StockPassHasPlay() {
    const auto hasPlay = [this](CardCode card) {
        if (FoundationTakes(card)) return true;
        for (int t = kFirstHand; t <= kLastHand; ++t)
            if (CanPlayOnHand(card, t)) return true;
        return false;
    };
    const int count = state.stock.Size();
    // Looks at the cards that would come to lie on top of the waste, without moving any. With 8
    // cards and draw three these are slots 5 and 2, and the remainder of 2 adds slot 0.
    for (int k = state.numDraw; k <= count; k += state.numDraw)
        if (hasPlay(state.stock.cards[count - k])) return true;
    return count % state.numDraw != 0 && hasPlay(state.stock.cards[0]);
}

bool KlondikeSearchState::IsLost() {
    // The move list has room for kSolSearchMaxMoves entries, so a try that fills it counts as
    // lost.
    if (state.numMoves >= kSolSearchMaxMoves) return true;
    // Draw three ends a deal as the game does: once the waste has been turned back, a pass of
    // the stock with nothing to play and at most one card on the waste leaves no move.
    const bool drawThree = state.numDraw == 3 && state.maxResets == -1;
    const bool deadPass = drawThree && state.numResets > 0 && state.waste.Size() <= 1 && !StockPassHasPlay();
    // Cards left in the stock mean a move is left, unless the pass is dead; then the waste and the
    // columns are still checked below.
    if (!state.stock.IsEmpty() && !deadPass) return false;
    if (const CardCode card = state.waste.Top(); card != EMPTY_CARD) {
        for (int t = kFirstHand; t <= kLastHand; ++t)
            if (CanPlayOnHand(card, t)) return false;
        if (FoundationTakes(card)) return false;
    }
    for (int s = kFirstHand; s <= kLastHand; ++s) {
        if (FoundationTakes(Hand(s).Top())) return false;
        for (int d = kFirstHand; d <= kLastHand; ++d)
            if (d != s && FindMovableCard(s, d) != EMPTY_CARD && IsUsefulHandMove(s, d)) return false;
    }
    // From here on neither the waste top nor a column has a play. A stock that still holds cards
    // got here as a dead pass, and an empty waste leaves nothing to turn back.
    if (!state.stock.IsEmpty() || state.waste.IsEmpty()) return true;
    // Turning back a single waste card would only bring up the same card again.
    if (drawThree && state.waste.Size() == 1) return true;
    // Unlimited redeals need a cap of their own, or a blocked try could go round without end.
    if (state.numResets > 100) return true;
    return !(state.maxResets == -1 || state.maxResets > state.numResets);
}

bool KlondikeSearchState::IsWon() {
    return AllFoundationsFull(
        {{&state.stock, "state.stock.Size() == 0"}, {&state.waste, "state.waste.Size() == 0"}});
}
