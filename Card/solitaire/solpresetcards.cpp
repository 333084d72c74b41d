#include "Card/solitaire/solpresetcards.h"

#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"

int GetStepTarget(const SolHand& foundation, int step) {
    const SolCard* top = foundation.GetTopCard();
    const int rank = top ? top->GetRank() : step;
    if (rank == 13) return 0;
    return rank + step > 13 ? rank + step - 13 : rank + step;
}

bool StepFoundationTakes(const SolHand& foundation, int step, const SolCard* card) {
    return card && card->GetRank() == GetStepTarget(foundation, step);
}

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

void MoveToDeckEnd(Solitaire_Deck& deck, std::span<const SolDeckCard> cards) {
    std::vector<uint8_t> rest, moved;
    std::vector<bool> taken(static_cast<size_t>(deck.Size()), false);
    for (const SolDeckCard& wanted : cards) {
        int copy = 0;
        for (int i = 0; i < deck.Size(); ++i) {
            const SolCard* card = deck.GetCard(i);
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
    for (int i = 0; i < deck.Size(); ++i) deck.GetCard(i)->SetPackedCard(rest[i]);
}
