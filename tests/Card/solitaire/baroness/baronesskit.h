// Baroness for the solitaire test kit: the variant's row with the removals a player can click
// and its discard checks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/baroness/baronesshand.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace baroness_test {

// Describes the game to the test kit through Variant, which bundles a factory, a list of removals
// and a check of the rules. Removals tells what can be clicked on the current table, and
// CheckBaroness judges the discards that such clicks leave behind. Both read the game's piles and
// change nothing.
constexpr int kType = 2;
constexpr int kWinnable = 1 << 0;
constexpr int kShowPlayable = 1 << 5;
constexpr int S = 0, C = 1, D = 2, H = 3;

inline Baroness& AsBaroness(Solitaire_Game& game) {
    return static_cast<Baroness&>(game);
}

// Only top cards outside the discard pile count. A king is listed with nullptr as its partner, and
// a pair appears twice, as {a, b} and {b, a}, one for each click order.
inline std::vector<std::array<SolCard*, 2>> Removals(Solitaire_Game& game) {
    std::vector<SolCard*> tops;
    for (int p = 0; p <= kBaronessLastExtra; ++p)
        if (p != kBaronessDiscards)
            if (SolCard* top = game.GetHand(p)->GetTopCard()) tops.push_back(top);
    std::vector<std::array<SolCard*, 2>> removals;
    for (SolCard* a : tops) {
        if (a->GetRank() == 13) removals.push_back({a, nullptr});
        for (SolCard* b : tops)
            if (a != b && a->GetRank() + b->GetRank() == 13) removals.push_back({a, b});
    }
    return removals;
}

inline std::string CheckBaroness(Solitaire_Game& game) {
    SolHand* discards = game.GetHand(kBaronessDiscards);
    if (game.m_nScore != discards->Size()) return "the score is not the discard pile's count";
    // The rank waiting for its partner, or 0 when none is. Discards of 13, 12, 1, 6 end with 6
    // open and fail as half a pair.
    int open = 0;
    for (int i = 0; i < discards->Size(); ++i) {
        const int rank = discards->GetCard(i)->GetRank();
        if (rank == 13) continue;
        if (open == 0) {
            open = rank;
        } else {
            if (open + rank != 13) return "a pair not adding up to 13 was discarded";
            open = 0;
        }
    }
    if (open != 0) return "half a pair was discarded";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Baroness(host); };
    variant.check = &CheckBaroness;
    variant.removals = &Removals;
    return variant;
}

}  // namespace baroness_test
