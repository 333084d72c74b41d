// Eagle Wing for the solitaire test kit: the variant's row, its own invariants and deals written
// as the player sees them dealt.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/eaglewing/eagle.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace eagle_test {

constexpr int kSeventeen = 1 << 0;
constexpr int kWinnable = 1 << 1;
constexpr int kFlip = 8;
constexpr int kTrunk = 9;
constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;

inline Eagle& AsEagle(Solitaire_Game& game) {
    return static_cast<Eagle&>(game);
}

inline uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// The score counts the cards home; a wing holds three cards at most; the turn count follows
// the turn's flag; the foundations share one base rank.
inline std::string CheckEagle(Solitaire_Game& game) {
    int home = 0;
    for (int f = 10; f <= 13; ++f) home += game.GetHand(f)->Size();
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    for (int w = 0; w < 8; ++w)
        if (game.GetHand(w)->Size() > 3) return "wing " + std::to_string(w) + " holds more than three";
    if (game.m_nRedeals != AsEagle(game).m_bRedealUsed) return "turns " + std::to_string(game.m_nRedeals);
    for (int f = 11; f <= 13; ++f)
        if (game.GetHand(f)->m_nBaseRank != game.GetHand(10)->m_nBaseRank) return "the base ranks differ";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 11;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Eagle(host); };
    variant.check = &CheckEagle;
    return variant;
}

// The deck order that deals `dealt` (the eight wings, the foundation card, the trunk, then the
// stock in turning order); the rest of the pack follows in any order.
inline std::vector<uint8_t> OrderDealing(std::vector<uint8_t> dealt) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(dealt.begin(), dealt.end(), Packed(rank, suit)) == dealt.end())
                dealt.push_back(Packed(rank, suit));
    std::vector<uint8_t> order(52);
    for (int i = 0; i < 52; ++i) order[51 - i] = dealt[i];
    return order;
}

}  // namespace eagle_test
