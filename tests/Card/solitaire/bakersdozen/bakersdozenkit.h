// Baker's Dozen for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include <string>

#include "Card/solitaire/bakersdozen/bakersdozen.h"
#include "tests/Card/solitaire/builders/builderskit.h"

namespace bakersdozen_test {

constexpr int kType = 1;
constexpr int kTwoFaceDown = 1 << 0;
constexpr int kFirstFoundation = 13;

inline BakersDozen& AsBakersDozen(Solitaire_Game& game) {
    return static_cast<BakersDozen&>(game);
}

// No column passes 11 cards and the foundations go up in suit from the ace.
inline std::string CheckBakersDozen(Solitaire_Game& game) {
    for (int c = 0; c < 13; ++c)
        if (game.GetHand(c)->Size() > 11) return "column " + std::to_string(c) + " past 11 cards";
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, 1, false);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new BakersDozen(host); };
    variant.check = &CheckBakersDozen;
    return variant;
}

}  // namespace bakersdozen_test
