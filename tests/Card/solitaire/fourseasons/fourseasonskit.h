// Four Seasons for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include "Card/solitaire/fourseasons/fourseasons.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace fourseasons_test {

constexpr int kType = 18;
constexpr int kWinnable = 1 << 0;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;
constexpr int kWaste = 5;
constexpr int kFirstFoundation = 6;

inline FourSeasons& AsFourSeasons(Solitaire_Game& game) {
    return static_cast<FourSeasons&>(game);
}

// The foundations go up in suit from the first foundation card's rank with ranks wrapping, and
// no cross pile passes 15 cards.
inline std::string CheckFourSeasons(Solitaire_Game& game) {
    for (int c = 0; c < 5; ++c)
        if (game.GetHand(c)->Size() > 15) return "cross pile " + std::to_string(c) + " past 15 cards";
    SolCard* base = game.GetHand(kFirstFoundation)->GetCard(0);
    if (!base) return "the first foundation is empty";
    return cell_kit::CheckFoundations(game, kFirstFoundation, 4, base->GetRank(), true);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new FourSeasons(host); };
    variant.check = &CheckFourSeasons;
    return variant;
}

}  // namespace fourseasons_test
