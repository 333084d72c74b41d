// Eliminator for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include <string>

#include "Card/solitaire/eliminator/eliminator.h"
#include "tests/Card/solitaire/builders/builderskit.h"

namespace eliminator_test {

constexpr int kType = 13;
constexpr int kAlternate = 1 << 0;
constexpr int kReserve = 1 << 1;
constexpr int kFirstFoundation = 5;

inline Eliminator& AsEliminator(Solitaire_Game& game) {
    return static_cast<Eliminator&>(game);
}

// Each foundation steps by one rank (king and ace neighbours), in alternating colours with the
// option; the reserve holds a card only with its option; the score counts the cards home, and
// 10 more for each empty foundation once all are home.
inline std::string CheckEliminator(Solitaire_Game& game) {
    Eliminator& eliminator = AsEliminator(game);
    int home = 0, empty = 0;
    for (int f = kFirstFoundation; f < kFirstFoundation + 8; ++f) {
        SolHand* pile = game.GetHand(f);
        home += pile->Size();
        empty += pile->Size() == 0;
        for (int i = 1; i < pile->Size(); ++i) {
            SolCard* below = pile->GetCard(i - 1);
            SolCard* card = pile->GetCard(i);
            const int step = (card->GetRank() - below->GetRank() + 13) % 13;
            if (step != 1 && step != 12)
                return "foundation " + std::to_string(f) + " card " + std::to_string(i);
            if (eliminator.m_bAlternateFoundations && card->GetColour() == below->GetColour())
                return "foundation " + std::to_string(f) + " colours at " + std::to_string(i);
        }
    }
    if (game.GetHand(4)->Size() > (eliminator.m_bOneCardReserve ? 1 : 0)) return "the reserve";
    const int expected = home == 52 && game.m_bGameOver ? 52 + 10 * empty : home;
    if (game.m_nScore != expected) return "score " + std::to_string(game.m_nScore);
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Eliminator(host); };
    variant.check = &CheckEliminator;
    return variant;
}

}  // namespace eliminator_test
