// Klondike for the solitaire test kit: the variant's row, its own invariants, deals written
// as the player sees them dealt, and crafted tables.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace klondike_test {

constexpr int kType = 21;
// Option bits of the four game types.
constexpr int kDrawThree = 1 << 0;
constexpr int kDrawOne = 1 << 1;
constexpr int kOneTurn = 1 << 2;
constexpr int kMoney = 1 << 3;
constexpr int kWinnable = 1 << 4;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;

inline Klondike& AsKlondike(Solitaire_Game& game) {
    return static_cast<Klondike&>(game);
}

inline int CardsHome(Solitaire_Game& game) {
    int home = 0;
    for (int f = 7; f <= 10; ++f) home += game.GetHand(f)->Size();
    return home;
}

// The score counts the cards home, and money Klondike pays 5 a card against 52.
inline std::string CheckKlondike(Solitaire_Game& game) {
    Klondike& klondike = AsKlondike(game);
    const int home = CardsHome(game);
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home) + " cards home";
    if (klondike.GetMoney() != 5 * home - 52) return "money " + std::to_string(klondike.GetMoney());
    if (klondike.GetMoneyView()->IsVisible() != (klondike.m_bMoneyKlondike != 0)) return "the money plaque";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Klondike(host); };
    variant.check = &CheckKlondike;
    return variant;
}

// A card as a packed byte: rank in the low four bits, suit (0 spades, 1 clubs, 2 diamonds,
// 3 hearts) above.
inline uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// The deck order that deals `dealt` (the 28 column cards row by row, then the stock in turning
// order; the rest of the pack follows in any order).
inline std::vector<uint8_t> OrderDealing(std::vector<uint8_t> dealt) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(dealt.begin(), dealt.end(), Packed(rank, suit)) == dealt.end())
                dealt.push_back(Packed(rank, suit));
    std::vector<uint8_t> order(52);
    for (int i = 0; i < 52; ++i) order[51 - i] = dealt[i];
    return order;
}

// The column cards row by row from the columns' contents, bottom first.
inline std::vector<uint8_t> RowByRow(const std::vector<std::vector<uint8_t>>& columns) {
    std::vector<uint8_t> dealt;
    for (int row = 0; row < 7; ++row)
        for (int c = row; c < 7; ++c) dealt.push_back(columns[c][row]);
    return dealt;
}

// Empties the table and lays it out anew, as a deal would (nothing recorded): each pile's cards
// bottom first with their faces; the cards left out go to the stock.
struct LaidPile {
    int nPile;
    std::vector<uint8_t> cards;
    int nFaceDown = 0;
};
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
        for (size_t c = 0; c < laid.cards.size(); ++c) {
            SolCard* card = nullptr;
            for (int i = 0; i < deck.Size() && !card; ++i)
                if (deck.GetCard(i)->GetPackedCard() == laid.cards[c]) card = deck.GetCard(i);
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            card->Show();
            if (pile->IsSpread())
                pile->AdvanceFan();
            else
                pile->RelayFanTable();
            static_cast<int>(c) < laid.nFaceDown ? card->ShowBack() : card->ShowFace();
            ++placed;
        }
    }
    game.m_bDealing = false;
    game.m_nScore = 0;
    for (int f = 7; f <= 10; ++f) game.m_nScore += game.GetHand(f)->Size();
    game.GetDeck()->SetDealIndex(51);
    game.GetStock()->SetCount(52 - placed);
    game.GetStock()->Refresh();
}

}  // namespace klondike_test
