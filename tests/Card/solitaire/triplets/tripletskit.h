// Triplets for the tests: the kit's row, clicks as the room delivers them.
#pragma once

#include <string>

#include "Card/solitaire/triplets/triplets.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace triplets_test {

constexpr int kType = 33;
constexpr int kThreeSuits = 1 << 0;
constexpr int kShowPlayable = 1 << 5;

inline Triplets& AsTriplets(Solitaire_Game& game) {
    return static_cast<Triplets&>(game);
}

// No fan past three cards, the foundation in whole triplets, the score its count (or the bonus).
inline std::string CheckTriplets(Solitaire_Game& game) {
    for (int f = 0; f < 18; ++f)
        if (game.GetHand(f)->Size() > 3) return "fan " + std::to_string(f) + " past three cards";
    const int home = game.GetHand(Triplets::kFoundation)->Size();
    if (home % 3 != 0) return "the foundation holds " + std::to_string(home);
    if (game.m_nScore != home && game.m_nScore != Triplets::kKingScore) return "the score is off";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Triplets(host); };
    variant.check = &CheckTriplets;
    return variant;
}

inline void Click(sol_kit::SolKitTable& table, SolCard* card) {
    table.Game().PickUpCard(card, card->GetX() + 4, card->GetY() + 4);
    table.Game().DropCard(card);
    table.Settle();
}

}  // namespace triplets_test
