// Clock for the solitaire test kit: the variant's row, the card in play and the checks of
// the piles.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/clock/clockhand.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace clock_test {

constexpr int kType = 9;
constexpr int kWinnable = 1 << 0;
constexpr int S = 0, C = 1, D = 2, H = 3;

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Clock(host); };
    return variant;
}

inline Clock& AsClock(Solitaire_Game& game) {
    return static_cast<Clock&>(game);
}

// The deal as dealt: hour cards pass by pass over piles 0..11, then the centre cards, the first
// laid on the current-card pile.
inline std::vector<uint8_t> DealOf(const std::vector<uint8_t>& hours, const std::vector<uint8_t>& centre) {
    std::vector<uint8_t> dealt = hours;
    dealt.insert(dealt.end(), centre.begin(), centre.end());
    return cell_kit::OrderDealing(dealt);
}

// The card in play: the current-card pile's, else the one face-up top of an hour pile.
inline SolCard* CurrentCard(Solitaire_Game& game) {
    if (SolCard* card = game.GetHand(kClockCurrent)->GetTopCard()) return card;
    for (int h = 0; h < kClockHours; ++h)
        if (SolCard* top = game.GetHand(h)->GetTopCard(); top && top->IsFaceUp()) return top;
    return nullptr;
}

// Every placed card lies in one pile or is out of play, hidden; the score counts those out;
// only the current card shows its face among the hour piles and the centre.
inline std::string CheckClock(Solitaire_Game& game) {
    Solitaire_Deck& deck = *game.GetDeck();
    int out = 0;
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        int holders = 0;
        for (int p = 0; p < game.GetPileCount(); ++p)
            holders += game.GetHand(p)->IndexOfCard(card) >= 0 ? 1 : 0;
        if (!card->IsPlaced()) {
            if (holders) return "a stock card lies in a pile";
            continue;
        }
        if (holders == 0) {
            if (card->GetPile() || card->IsVisible()) return "a card out of play still shows";
            ++out;
        } else if (holders != 1 || card->GetPile() != game.GetHand(card->GetOwner())) {
            return "card " + std::to_string(i) + " lies in the wrong place";
        }
    }
    if (game.m_nScore != out) return "the score is not the cards out of play";
    int faces = 0;
    for (int p = 0; p < kClockHours; ++p)
        for (int c = 0; c < game.GetHand(p)->Size(); ++c)
            faces += game.GetHand(p)->GetCard(c)->IsFaceUp() ? 1 : 0;
    faces += game.GetHand(kClockCurrent)->Size();
    if (faces > 1) return "more than one card in play";
    return "";
}

}  // namespace clock_test
