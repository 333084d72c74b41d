// La Belle Lucie for the solitaire test kit: the variant's row and its own invariants.
#pragma once

#include <memory>
#include <string>

#include "Card/solitaire/labellelucie/labellelucie.h"
#include "tests/Card/solitaire/builders/builderskit.h"

namespace labelle_test {

constexpr int kType = 22;
constexpr int kTwoRedeals = 1 << 0;
constexpr int kFirstFoundation = 16;

inline LaBelleLucie& AsLaBelle(Solitaire_Game& game) {
    return static_cast<LaBelleLucie&>(game);
}

// Just after a deal or a redeal of r cards the first F = r / 3 (rounded up) fans hold r / F
// cards or one more, the first ones the more, and the other fans none.
inline std::string CheckFans(Solitaire_Game& game) {
    int home = 0;
    for (int h = kFirstFoundation; h < kFirstFoundation + 4; ++h) home += game.GetHand(h)->Size();
    const int r = 52 - home, used = (r + 2) / 3;
    for (int f = 0; f < 16; ++f) {
        const int size = game.GetHand(f)->Size();
        const int expected = f < used ? r / used + (f < r % used ? 1 : 0) : 0;
        if (size != expected) return "fan " + std::to_string(f) + " holds " + std::to_string(size);
    }
    return "";
}

// No fan passes seven cards, the foundations go up in suit from the ace, the button shows while
// redeals remain, and each redeal (or deal) leaves the fans as CheckFans says.
inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new LaBelleLucie(host); };
    auto redeals = std::make_shared<int>(-1);
    variant.check = [redeals](Solitaire_Game& game) -> std::string {
        LaBelleLucie& lucie = AsLaBelle(game);
        for (int f = 0; f < 16; ++f)
            if (game.GetHand(f)->Size() > 7) return "fan " + std::to_string(f) + " past seven cards";
        if (!game.m_bGameOver &&
            lucie.GetReDealButton()->IsVisible() != (lucie.m_nRedeals < lucie.GetRedealLimit()))
            return "the redeal button";
        const bool fresh = game.GetDeck()->m_nMoveCounter == 0 && lucie.m_nRedeals == 0 && *redeals != 0;
        if (lucie.m_nRedeals > *redeals || fresh)
            if (std::string fans = CheckFans(game); !fans.empty()) return fans;
        *redeals = lucie.m_nRedeals;
        return cell_kit::CheckFoundations(game, kFirstFoundation, 4, 1, false);
    };
    return variant;
}

}  // namespace labelle_test
