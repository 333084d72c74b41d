// Eight Off for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include "Card/solitaire/eightoff/eight.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace eightoff_test {

constexpr int kType = 12;
constexpr int kOnlyKings = 1 << 0;
constexpr int kFourToReserves = 1 << 1;
constexpr int kWinnable = 1 << 2;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;
constexpr int kFirstCell = 8;
constexpr int kFirstFoundation = 16;

inline Eight& AsEight(Solitaire_Game& game) {
    return static_cast<Eight&>(game);
}

// The foundations go up in suit from the ace, no column passes 11 cards, no cell holds two, and
// the columns' empty rule follows the kings-only option.
inline std::string CheckEight(Solitaire_Game& game) {
    const int emptyRule = AsEight(game).m_bOnlyKings ? 2 : 4;
    for (int c = 0; c < 8; ++c) {
        if (game.GetHand(c)->Size() > 11) return "column " + std::to_string(c) + " past 11 cards";
        if (game.GetHand(c)->m_nEmptyRule != emptyRule)
            return "column " + std::to_string(c) + "'s empty rule";
    }
    for (int c = kFirstCell; c < kFirstCell + 8; ++c)
        if (game.GetHand(c)->Size() > 1) return "cell " + std::to_string(c) + " holds two cards";
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, 1, false);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Eight(host); };
    variant.check = &CheckEight;
    return variant;
}

}  // namespace eightoff_test
