/*
 * Supports solitaire games whose foundations build upward by a fixed step, and provides helpers
 * that find, lay out and reorder particular cards. GetStepTarget holds the counting rule, which
 * both SolStepHand::CanAccept and SolStepGame::AnyFoundationTakes reach through
 * StepFoundationTakes. SolStepGame also keeps fixed cards out of pick-ups and automatic moves.
 */
#include "Card/solitaire/solpresetcards.h"

#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solstock.h"

// An empty foundation counts as if its key card, of rank equal to the step, lay there: step 3
// first wants 6, then 9, 12 and, as 15 - 13, 2. A king on top ends the row with 0, which no card's
// rank matches.
int GetStepTarget(const SolHand& foundation, int step) {
    const SolCard* top = foundation.GetTopCard();
    const int rank = top ? top->GetRank() : step;
    if (rank == 13) return 0;
    return rank + step > 13 ? rank + step - 13 : rank + step;
}

bool StepFoundationTakes(const SolHand& foundation, int step, const SolCard* card) {
    return card && card->GetRank() == GetStepTarget(foundation, step);
}

// Suits count from 0 and ranks from 1, so the key cards are rank 1 of suit 0, rank 2 of suit 1 and
// so on.
bool IsStepKeyCard(const SolCard* card) {
    return card && card->GetRank() >= 1 && card->GetRank() <= kSolStepCount &&
           card->GetSuit() == card->GetRank() - 1;
}

SolCard* FindDeckCard(const Solitaire_Deck& deck, int rank, int suit) {
    for (int i = 0; i < deck.Size(); ++i)
        if (SolCard* card = deck.GetCard(i); card->GetRank() == rank && card->GetSuit() == suit) return card;
    return nullptr;
}

void LayFixedCard(SolCard* card, int x, int y) {
    if (!card) return;
    card->SetPlaced(true);
    card->SetPosition(x, y);
    card->SetPriority(1);
    card->ShowFace();
    card->Show();
}

// Only the packed values move; the card objects keep their places. Asking for B in A B C D gives A
// C D B. A card that is not found is skipped, and each entry must name a different card.
void MoveToDeckEnd(Solitaire_Deck& deck, std::span<const SolDeckCard> cards) {
    std::vector<uint8_t> rest, moved;
    std::vector<bool> taken(static_cast<size_t>(deck.Size()), false);
    for (const SolDeckCard& wanted : cards) {
        int copy = 0;
        for (int i = 0; i < deck.Size(); ++i) {
            const SolCard* card = deck.GetCard(i);
            // The copy counter advances only on a rank and suit match, so nCopy 1 passes over the
            // first match and takes the second.
            if (card->GetRank() != wanted.nRank || card->GetSuit() != wanted.nSuit || copy++ != wanted.nCopy)
                continue;
            taken[i] = true;
            moved.push_back(card->GetPackedCard());
            break;
        }
    }
    for (int i = 0; i < deck.Size(); ++i)
        if (!taken[i]) rest.push_back(deck.GetCard(i)->GetPackedCard());
    rest.insert(rest.end(), moved.begin(), moved.end());
    // Written back only after all values have been read, since the same cards are source and
    // destination.
    for (int i = 0; i < deck.Size(); ++i) deck.GetCard(i)->SetPackedCard(rest[i]);
}

bool SolStepHand::CanAccept(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    if (!card || !source || source->GetTopCard() != card) return false;
    if (source->GetKind() == SOL_FOUNDATION) return false;
    if (Size() >= m_nMaxCards) return false;
    // A tableau pile never takes a card from another tableau pile, and with an empty rule of 0 it
    // takes none at all.
    if (GetKind() == SOL_TABLEAU) return m_nEmptyRule != 0 && source->GetKind() != SOL_TABLEAU;
    return GetKind() == SOL_FOUNDATION && StepFoundationTakes(*this, GetStep(), card);
}

void SolStepGame::StartPlay() {
    m_bDealing = false;
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

void SolStepGame::PickUpCard(SolCard* card, int x, int y) {
    if (IsFixedCard(card)) return;
    SolVariant::PickUpCard(card, x, y);
}

void SolStepGame::AutoMoveCard(SolCard* card, int x, int y) {
    if (IsFixedCard(card)) return;
    SolVariant::AutoMoveCard(card, x, y);
}

bool SolStepGame::AnyFoundationTakes(const SolCard* card) {
    // The foundations sit side by side, so the step follows from the index: the first has step 1,
    // the next step 2. A null card ends the loop at once.
    for (int f = m_nFirstFoundation; card && f < m_nFirstFoundation + kSolStepCount; ++f) {
        SolHand* foundation = GetHand(f);
        if (foundation->Size() < 13 && StepFoundationTakes(*foundation, f - m_nFirstFoundation + 1, card))
            return true;
    }
    return false;
}

void SolStepGame::RaiseKeyCards() {
    for (int i = 0; i < GetDeck()->Size(); ++i)
        if (SolCard* card = GetDeck()->GetCard(i); IsStepKeyCard(card)) card->SetPriority(1);
}
