// Flower Garden for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include <string>

#include "Card/solitaire/flowergarden/flower.h"
#include "tests/Card/solitaire/builders/builderskit.h"

namespace flower_test {

constexpr int kType = 15;
constexpr int kSixteen = 1 << 0;
constexpr int kBouquet = 6;
constexpr int kFirstFoundation = 7;

inline Flower& AsFlower(Solitaire_Game& game) {
    return static_cast<Flower&>(game);
}

// No bed passes 14 cards, every card in the bouquet lies on the spot it was dealt to, and the
// foundations go up in suit from the ace.
inline std::string CheckFlower(Solitaire_Game& game) {
    for (int b = 0; b < 6; ++b)
        if (game.GetHand(b)->Size() > 14) return "bed " + std::to_string(b) + " past 14 cards";
    SolHand* bouquet = game.GetHand(kBouquet);
    for (int c = 0; c < bouquet->Size(); ++c) {
        SolCard* card = bouquet->GetCard(c);
        if (card->GetX() != card->GetDealtX() || card->GetY() != card->GetDealtY())
            return "bouquet card " + std::to_string(c) + " off its spot";
    }
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, 1, false);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Flower(host); };
    variant.check = &CheckFlower;
    return variant;
}

}  // namespace flower_test
