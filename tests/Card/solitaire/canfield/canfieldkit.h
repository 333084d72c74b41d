// Canfield for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include "Card/solitaire/canfield/canfield.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace canfield_test {

constexpr int kType = 8;
constexpr int kThirteen = 1 << 0;
constexpr int kFullBuilds = 1 << 1;
constexpr int kWinnable = 1 << 2;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;
constexpr int kWaste = Canfield::kWaste;
constexpr int kReserve = Canfield::kReserve;
constexpr int kFirstFoundation = Canfield::kFirstFoundation;

inline Canfield& AsCanfield(Solitaire_Game& game) {
    return static_cast<Canfield&>(game);
}

// The foundations go up in suit from the first foundation card's rank with ranks wrapping, no
// column passes 15 cards, and no column stands empty while the reserve holds cards.
inline std::string CheckCanfield(Solitaire_Game& game) {
    const bool reserveHeld = game.GetHand(kReserve)->Size() > 0;
    for (int c = 0; c < 4; ++c) {
        if (game.GetHand(c)->Size() > 15) return "column " + std::to_string(c) + " past 15 cards";
        if (reserveHeld && game.GetHand(c)->Size() == 0) return "column " + std::to_string(c) + " left empty";
    }
    SolCard* base = game.GetHand(kFirstFoundation)->GetCard(0);
    if (!base) return "the first foundation is empty";
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, base->GetRank(), true);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Canfield(host); };
    variant.check = &CheckCanfield;
    return variant;
}

}  // namespace canfield_test
