// Shared helpers of the free-cell and building solitaires' tests: packed cards, deck orders that
// deal a given sequence, crafted tables, foundation checks and where a free-cell model's piles
// lie on the table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/solvariant.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace cell_kit {

// A card as a packed byte: rank in the low four bits, suit (0 spades, 1 clubs, 2 diamonds,
// 3 hearts) above.
inline uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// The deck order that deals `dealt` first to last (the rest of the pack follows in any order).
inline std::vector<uint8_t> OrderDealing(std::vector<uint8_t> dealt) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(dealt.begin(), dealt.end(), Packed(rank, suit)) == dealt.end())
                dealt.push_back(Packed(rank, suit));
    std::vector<uint8_t> order(52);
    for (int i = 0; i < 52; ++i) order[51 - i] = dealt[i];
    return order;
}

inline std::vector<uint8_t> Cards(Solitaire_Game& game, int pile) {
    std::vector<uint8_t> cards;
    SolHand* hand = game.GetHand(pile);
    for (int c = 0; c < hand->Size(); ++c) cards.push_back(hand->GetCard(c)->GetPackedCard());
    return cards;
}

struct LaidPile {
    int nPile;
    std::vector<uint8_t> cards;
};

// Empties the table and lays it out anew, face up, as a deal would (nothing recorded); the cards
// left out go to the stock when there is one. The score counts the cards on the foundations.
inline void LayTable(Solitaire_Game& game, const std::vector<LaidPile>& piles) {
    Solitaire_Deck& deck = *game.GetDeck();
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* pile = game.GetHand(p);
        pile->RemoveAll();
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
    }
    for (int i = 0; i < deck.Size(); ++i) {
        deck.GetCard(i)->ResetState();
        deck.GetCard(i)->Hide();
    }
    int placed = 0;
    game.m_bDealing = true;
    for (const LaidPile& laid : piles) {
        SolHand* pile = game.GetHand(laid.nPile);
        for (uint8_t packed : laid.cards) {
            SolCard* card = nullptr;
            for (int i = 0; i < deck.Size() && !card; ++i)
                if (deck.GetCard(i)->GetPackedCard() == packed) card = deck.GetCard(i);
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            card->Show();
            if (pile->IsSpread())
                pile->AdvanceFan();
            else
                pile->RelayFanTable();
            card->ShowFace();
            ++placed;
        }
    }
    game.m_bDealing = false;
    game.m_nScore = 0;
    for (int p = 0; p < game.GetPileCount(); ++p)
        if (game.GetHand(p)->GetKind() == SOL_FOUNDATION) game.m_nScore += game.GetHand(p)->Size();
    game.GetDeck()->SetDealIndex(51);
    if (game.GetStock()) {
        game.GetStock()->SetCount(52 - placed);
        game.GetStock()->Refresh();
    }
}

// Every card of the pack not in `used`, in pack order.
inline std::vector<uint8_t> AllBut(const std::vector<uint8_t>& used) {
    std::vector<uint8_t> rest;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(used.begin(), used.end(), Packed(rank, suit)) == used.end())
                rest.push_back(Packed(rank, suit));
    return rest;
}

// Empty when every foundation is one suit going up by one from `baseRank` (wrapping past the
// king when `wraps`), and the score counts the cards on them.
inline std::string CheckFoundations(Solitaire_Game& game, int first, int count, int baseRank, bool wraps) {
    int home = 0;
    for (int f = first; f < first + count; ++f) {
        SolHand* pile = game.GetHand(f);
        home += pile->Size();
        for (int i = 0; i < pile->Size(); ++i) {
            SolCard* card = pile->GetCard(i);
            int rank = baseRank + i;
            if (wraps && rank > 13) rank -= 13;
            if (card->GetRank() != rank || card->GetSuit() != pile->GetCard(0)->GetSuit())
                return "foundation " + std::to_string(f) + " card " + std::to_string(i);
        }
    }
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home) + " cards home";
    return "";
}

// Where a free-cell model's piles lie on the table.
struct CellPiles {
    int nFirstCell;
    int nFirstFoundation;
};

template <class Model>
int TablePile(int number, const CellPiles& piles) {
    if (number >= Model::kFirstFoundation) return piles.nFirstFoundation + number - Model::kFirstFoundation;
    if (number >= Model::kFirstHand) return number - Model::kFirstHand;
    return piles.nFirstCell + number - Model::kFirstReserve;
}

inline bool SameCard(SolCard* card, CardCode code) {
    return card && card->GetRank() == GetRank(code) && card->GetSuit() == CardSuitToOldSuit(GetSuit(code));
}

// The table's columns, cells and foundations as the model holds them.
template <class Model>
bool SameLayout(Solitaire_Game& game, Model& model, const CellPiles& piles) {
    for (int p = Model::kFirstReserve; p <= Model::kLastFoundation; ++p) {
        const SolStack& stack = model.IsHand(p)      ? model.Hand(p)
                                : model.IsReserve(p) ? model.Reserve(p)
                                                     : model.Foundation(p);
        SolHand* hand = game.GetHand(TablePile<Model>(p, piles));
        if (hand->Size() != stack.Size()) return false;
        for (int i = 0; i < hand->Size(); ++i)
            if (!SameCard(hand->GetCard(i), stack.cards[i]) || !hand->GetCard(i)->IsFaceUp()) return false;
    }
    return true;
}

}  // namespace cell_kit
