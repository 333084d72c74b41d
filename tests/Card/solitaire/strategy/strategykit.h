// Strategy for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include <string>

#include "Card/solitaire/solstock.h"
#include "Card/solitaire/strategy/strategy.h"
#include "tests/Card/solitaire/builders/builderskit.h"

namespace strategy_test {

constexpr int kType = 32;
constexpr int kSixColumns = 1 << 0;
constexpr int kFlip = 8;
constexpr int kFirstFoundation = 9;

inline Strategy& AsStrategy(Solitaire_Game& game) {
    return static_cast<Strategy&>(game);
}

// The flip pile holds a card while the stock does, no column passes 13 cards, columns 6 and 7
// stay empty with six columns, and the foundations go up in suit from their aces.
inline std::string CheckStrategy(Solitaire_Game& game) {
    if (game.GetStock()->GetCount() > 0 && game.GetHand(kFlip)->Size() != 1) return "the flip pile is empty";
    for (int c = 0; c < 8; ++c)
        if (game.GetHand(c)->Size() > 13) return "column " + std::to_string(c) + " past 13 cards";
    if (AsStrategy(game).m_bSixColumns && game.GetHand(6)->Size() + game.GetHand(7)->Size() > 0)
        return "a seventh column in use";
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, 1, false);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Strategy(host); };
    variant.check = &CheckStrategy;
    return variant;
}

}  // namespace strategy_test
