// Bristol for the solitaire test kit: the variant's row with its foundation checks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Card/solitaire/bristol/bristol.h"
#include "Card/solitaire/bristol/bristolhand.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace bristol_test {

constexpr int kType = 6;
// These are bits of the options value and can be combined with |.
constexpr int kKingsFill = 1 << 0;
constexpr int kInSuit = 1 << 1;
constexpr int kWinnable = 1 << 2;
constexpr int kShowPlayable = 1 << 5;
constexpr int S = 0, C = 1, D = 2, H = 3;

// The cast is unchecked, so the game must be one that Variant's create made.
inline Bristol& AsBristol(Solitaire_Game& game) {
    return static_cast<Bristol&>(game);
}

// Returns an empty string when all holds, otherwise the first broken rule.
inline std::string CheckBristol(Solitaire_Game& game) {
    const bool inSuit = AsBristol(game).m_bInSuit != 0;
    int home = 0;
    for (int f = kBristolFirstFoundation; f <= kBristolLastFoundation; ++f) {
        SolHand* pile = game.GetHand(f);
        home += pile->Size();
        // Card i must have rank i + 1, and with in-suit on it must match the bottom card's suit.
        // Ace and two of spades under a three of clubs pass only with in-suit off; an empty
        // foundation passes either way.
        for (int i = 0; i < pile->Size(); ++i)
            if (pile->GetCard(i)->GetRank() != i + 1 ||
                (inSuit && pile->GetCard(i)->GetSuit() != pile->GetCard(0)->GetSuit()))
                return "foundation " + std::to_string(f) + " is out of order";
    }
    // Cards leaving a foundation must lower the score again, as it is compared with the current
    // pile sizes.
    if (game.m_nScore != home) return "the score is not the cards home";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Bristol(host); };
    variant.check = &CheckBristol;
    return variant;
}

}  // namespace bristol_test
