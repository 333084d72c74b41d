// Seahaven Towers for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include "Card/solitaire/seahaven/seahaven.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace seahaven_test {

constexpr int kType = 28;
constexpr int kWinnable = 1 << 0;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;
constexpr int kFirstCell = 10;
constexpr int kFirstFoundation = 14;

inline SeaHaven& AsSeaHaven(Solitaire_Game& game) {
    return static_cast<SeaHaven&>(game);
}

// The foundations go up in suit from the ace, no column passes 18 cards, no cell holds two.
inline std::string CheckSeaHaven(Solitaire_Game& game) {
    for (int c = 0; c < 10; ++c)
        if (game.GetHand(c)->Size() > 18) return "column " + std::to_string(c) + " past 18 cards";
    for (int c = kFirstCell; c < kFirstCell + 4; ++c)
        if (game.GetHand(c)->Size() > 1) return "cell " + std::to_string(c) + " holds two cards";
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, 1, false);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new SeaHaven(host); };
    variant.check = &CheckSeaHaven;
    return variant;
}

}  // namespace seahaven_test
