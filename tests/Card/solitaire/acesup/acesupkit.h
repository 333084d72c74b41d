// Aces Up for the solitaire test kit: the variant's row, its own invariants and its pack, whose
// aces rank 14.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/acesup/acesup.h"
#include "tests/Card/solitaire/builders/builderskit.h"

namespace acesup_test {

constexpr int kType = 0;
constexpr int kNoWaste = 1 << 0;
constexpr int kWaste = 4;
constexpr int kFoundation = 5;

inline AcesUp& AsAcesUp(Solitaire_Game& game) {
    return static_cast<AcesUp&>(game);
}

// The deck order that deals `dealt` first to last, the rest of the pack (aces high) after it.
inline std::vector<uint8_t> OrderDealing(std::vector<uint8_t> dealt) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            if (std::find(dealt.begin(), dealt.end(), cell_kit::Packed(rank, suit)) == dealt.end())
                dealt.push_back(cell_kit::Packed(rank, suit));
    std::vector<uint8_t> order(52);
    for (int i = 0; i < 52; ++i) order[51 - i] = dealt[i];
    return order;
}

// The score counts the discards, no ace is ever discarded or in the waste cell, which holds
// nothing with the option and at most five cards without.
inline std::string CheckAcesUp(Solitaire_Game& game) {
    AcesUp& acesUp = AsAcesUp(game);
    for (int p : {kWaste, kFoundation})
        for (int c = 0; c < game.GetHand(p)->Size(); ++c)
            if (game.GetHand(p)->GetCard(c)->GetRank() == 14) return "an ace on pile " + std::to_string(p);
    if (game.GetHand(kWaste)->Size() > (acesUp.m_bNoWastePile ? 0 : 5)) return "the waste cell";
    if (game.m_nScore != game.GetHand(kFoundation)->Size()) return "score " + std::to_string(game.m_nScore);
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new AcesUp(host); };
    variant.check = &CheckAcesUp;
    return variant;
}

}  // namespace acesup_test
