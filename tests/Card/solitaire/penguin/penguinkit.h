// Penguin for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include "Card/solitaire/penguin/penguin.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace penguin_test {

constexpr int kType = 24;
constexpr int kFillingRestricted = 1 << 0;
constexpr int kFourthFirst = 1 << 1;
constexpr int kWinnable = 1 << 2;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;
constexpr int kFirstCell = 7;
constexpr int kFirstFoundation = 14;

inline Penguin& AsPenguin(Solitaire_Game& game) {
    return static_cast<Penguin&>(game);
}

// The foundations go up in suit from the deal's base rank with ranks wrapping, no column passes
// 18 cards, no cell holds two.
inline std::string CheckPenguin(Solitaire_Game& game) {
    for (int c = 0; c < 7; ++c)
        if (game.GetHand(c)->Size() > 18) return "column " + std::to_string(c) + " past 18 cards";
    for (int c = kFirstCell; c < kFirstCell + 7; ++c)
        if (game.GetHand(c)->Size() > 1) return "cell " + std::to_string(c) + " holds two cards";
    const int base = AsPenguin(game).GetBaseRank();
    if (base != AsPenguin(game).m_nDealBaseRank) return "base rank is not the deal's";
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, base, true);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Penguin(host); };
    variant.check = &CheckPenguin;
    return variant;
}

}  // namespace penguin_test
