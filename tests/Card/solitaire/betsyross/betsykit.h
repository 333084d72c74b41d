// Betsy Ross for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include <string>

#include "Card/solitaire/betsyross/betsy.h"
#include "tests/Card/solitaire/betsyross/stepgamekit.h"

namespace betsy_test {

constexpr int kType = 4;

inline Betsy& AsBetsy(Solitaire_Game& game) {
    return static_cast<Betsy&>(game);
}

// The score counts the cards played home; the turns back stay within two; the key cards lie
// beside the foundations and each start card at a foundation's bottom.
inline std::string CheckBetsy(Solitaire_Game& game) {
    int home = 0;
    for (int f = 1; f <= 4; ++f) {
        SolHand* foundation = game.GetHand(f);
        home += foundation->Size() - 1;
        SolCard* start = foundation->GetCard(0);
        if (!start || start->GetRank() != 2 * f || start->GetSuit() != 4 - f)
            return "foundation " + std::to_string(f) + " lost its start card";
    }
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    if (game.m_nRedeals < 0 || game.m_nRedeals > 2) return "turns back " + std::to_string(game.m_nRedeals);
    for (int step = 1; step <= 4; ++step) {
        SolCard* key = FindDeckCard(*game.GetDeck(), step, step - 1);
        if (key->GetPile() || !key->IsPlaced() || key->GetX() != 599) return "a key card moved";
    }
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Betsy(host); };
    variant.check = &CheckBetsy;
    variant.fixed = [](SolCard* card) { return IsStepKeyCard(card); };
    return variant;
}

// The fixed cards: the key cards, then the start cards.
inline std::vector<uint8_t> FixedCards() {
    using step_test::Packed;
    return {Packed(1, 0), Packed(2, 1), Packed(3, 2), Packed(4, 3),
            Packed(2, 3), Packed(4, 2), Packed(6, 1), Packed(8, 0)};
}

}  // namespace betsy_test
