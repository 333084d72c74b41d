// Beleaguered Castle for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include <string>

#include "Card/solitaire/beleaguered/belcastle.h"
#include "tests/Card/solitaire/builders/builderskit.h"

namespace belcastle_test {

constexpr int kType = 3;
constexpr int kInSuit = 1 << 0;
constexpr int kFirstFoundation = 8;

inline BelCastle& AsBelCastle(Solitaire_Game& game) {
    return static_cast<BelCastle&>(game);
}

// No row passes 13 cards; each foundation goes up by one from its ace, in suit with the option,
// and the score counts the cards on them.
inline std::string CheckBelCastle(Solitaire_Game& game) {
    int home = 0;
    for (int p = 0; p < 12; ++p) {
        SolHand* pile = game.GetHand(p);
        if (pile->Size() > 13) return "pile " + std::to_string(p) + " past 13 cards";
        if (p < kFirstFoundation) continue;
        home += pile->Size();
        for (int i = 0; i < pile->Size(); ++i)
            if (pile->GetCard(i)->GetRank() != i + 1 ||
                (AsBelCastle(game).m_bInSuit && pile->GetCard(i)->GetSuit() != pile->GetCard(0)->GetSuit()))
                return "foundation " + std::to_string(p) + " card " + std::to_string(i);
    }
    if (game.m_nScore != home) return "score " + std::to_string(game.m_nScore);
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new BelCastle(host); };
    variant.check = &CheckBelCastle;
    return variant;
}

}  // namespace belcastle_test
