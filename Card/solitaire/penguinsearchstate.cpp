/*
 * Plays Penguin without a table: it deals, records and lays out deals again, and answers which
 * cards may move between hands and foundations. The rank of the first foundation card becomes
 * state.baseRank, on which the empty-pile rules depend, so both ways of dealing set it.
 * FindMovableRun holds the rule for moves between hands; ChooseLastMove and IsHandMoveLeft build
 * on it.
 */
#include "Card/solitaire/penguinsearchstate.h"

namespace {

// Ranks wrap: below the ace lies the king.
int RankBelow(int rank) {
    return rank == 1 ? KING : rank - 1;
}

// Whether `upper` may lie on `lower` in a hand: one suit, one rank down, a king on an ace.
bool Follows(CardCode upper, CardCode lower) {
    // A 5 follows a 6 of its suit, and a king follows an ace, as RankBelow(1) is KING.
    return GetSuit(upper) == GetSuit(lower) && RankBelow(GetRank(lower)) == GetRank(upper);
}

}  // namespace

void PenguinSearchState::ReadOptionsAndDeal() {
    if (m_pGame)
        NewDeal(GetRuleFlag(0), GetRuleFlag(1));
    else
        NewDeal(state.fillingRestricted, state.fourthFirst);
}

void PenguinSearchState::NewDeal(bool fillingRestricted, bool fourthFirst) {
    ResetCounts();
    state.fillingRestricted = fillingRestricted;
    state.fourthFirst = fourthFirst;
    Deal();
}

void PenguinSearchState::Deal() {
    ResetStacks();
    SolSearchDeck deck;
    state.foundations[0].Push(deck.Deal());
    state.baseRank = GetRank(state.foundations[0].CardAt(0));
    // Counts the foundations begun. Three cards there and 7 * 7 in the hands make up the 52.
    int homed = 1;
    bool fourthUsed = false;
    for (int h = 0; h < 7; ++h) {
        for (int slot = 0; slot < 7; ++slot) {
            CardCode card = deck.Deal();
            // The other cards of the base rank go home as they turn up, the fourth as chosen.
            while (GetRank(card) == state.baseRank && homed < 3) {
                state.foundations[homed++].Push(card);
                card = deck.Deal();
            }
            // Only the fourth base-rank card gets here, as the loop above sends home the others.
            // Turned up for hand 2, slot 4, it goes to the bottom of hand 0, and the card that lay
            // there takes hand 2, slot 4. If it is the very first hand card, that bottom is still
            // empty and the normal store below places it.
            if (GetRank(card) == state.baseRank && state.fourthFirst && !fourthUsed) {
                fourthUsed = true;
                SolStack& first = state.hands[0];
                if (first.cards[0] != EMPTY_CARD) {
                    const CardCode bottom = first.cards[0];
                    first.cards[0] = card;
                    card = bottom;
                }
            }
            state.hands[h].cards[slot] = card;
        }
    }
    deck.CheckEmpty();
    ClearMoves();
}

void PenguinSearchState::RecordDeal() {
    int n = 0;
    for (int row = 0; row < 7; ++row)
        for (const SolStack& hand : state.hands) state.deal[n++] = hand.CardAt(row);
    for (int f = 0; f < 3; ++f) state.deal[n++] = state.foundations[f].CardAt(0);
    // The loops above always make n 52, so the cards themselves are counted to find empty slots.
    int cards = 0;
    for (int i = 0; i < n; ++i) cards += state.deal[i] != EMPTY_CARD ? 1 : 0;
    if (cards != kSolSearchDealSize) Fail("n == 52", __LINE__);
}

void PenguinSearchState::DealRecorded(const CardCode* deal) {
    ResetStacks();
    int n = 0;
    for (int row = 0; row < 7; ++row)
        for (SolStack& hand : state.hands) hand.cards[row] = deal[n++];
    for (int f = 0; f < 3; ++f) state.foundations[f].Push(deal[n++]);
    // Entries 0 to 48 are the hands, so entry 49 is the first foundation's card.
    state.baseRank = GetRank(deal[49]);
    ClearMoves();
    std::memcpy(state.deal, deal, sizeof(state.deal));
}

bool PenguinSearchState::CanBuildOn(CardCode card, CardCode top) const {
    if (card == EMPTY_CARD) return false;
    // With the restriction and a base rank of 1, only a king may fill an empty hand.
    if (top == EMPTY_CARD) return !state.fillingRestricted || GetRank(card) == RankBelow(state.baseRank);
    return Follows(card, top);
}

bool PenguinSearchState::CanMoveToFoundation(CardCode card, int foundation) {
    if (card == EMPTY_CARD) return false;
    const CardCode top = Foundation(foundation).Top();
    if (top == EMPTY_CARD) return GetRank(card) == state.baseRank;
    // The arguments are swapped because foundations build upwards: the present top must be one
    // rank below the new card, so an ace goes on a king.
    return Follows(top, card);
}

// Returns the lowest card of the part that can move, or EMPTY_CARD. With 7, 6, 5 of hearts on top,
// the 8 of hearts takes the run from the 7. On a restricted empty hand with base rank 6, the 7 is
// refused but the 5 may go alone.
CardCode PenguinSearchState::FindMovableRun(int from, int to) {
    const SolStack& source = Hand(from);
    const CardCode target = Hand(to).Top();
    int topSlot = -1;
    const CardCode top = source.Top(&topSlot);
    if (top == EMPTY_CARD) return EMPTY_CARD;
    // The run of one suit under the top moves whole, from its lowest card; else the top alone.
    CardCode base = top;
    for (int slot = topSlot - 1; slot >= 0 && Follows(base, source.cards[slot]); --slot)
        base = source.cards[slot];
    if (base != top && CanBuildOn(base, target)) return base;
    return CanBuildOn(top, target) ? top : EMPTY_CARD;
}

void PenguinSearchState::ChooseLastMove(SolSearchMove& move) {
    for (int s = kLastHand; s >= kFirstHand; --s) {
        // Flipped before the size test, so each hand visited uses one flip; moving it would change
        // the later random choices.
        const bool ascending = FlipCoin();
        if (Hand(s).Size() <= 1) continue;
        for (int i = 0; i < kHands; ++i) {
            const int d = ascending ? kFirstHand + i : kLastHand - i;
            if (d != s && FindMovableRun(s, d) != EMPTY_CARD) {
                move = {s, d};
                return;
            }
        }
    }
    // Reached when no hand has a move, so the caller must know beforehand that one exists.
    Fail("false", __LINE__);
}

bool PenguinSearchState::IsHandMoveLeft(int from, int to) {
    // As the game ends a deal: a restricted empty hand counts only the source's top card.
    if (state.fillingRestricted && Hand(to).IsEmpty())
        return Hand(from).Size() > 1 && CanBuildOn(Hand(from).Top(), EMPTY_CARD);
    // A hand's single card is not counted, which matches the size test in ChooseLastMove.
    return Hand(from).Size() > 1 && FindMovableRun(from, to) != EMPTY_CARD;
}
