// 3 Towers for the solitaire test kit: the variant's row with the plays a player can click, its
// own invariants, and deals written as the player sees them dealt.
#pragma once

#include <string>
#include <vector>

#include "Card/solitaire/threetowers/tritowerhand.h"
#include "Card/solitaire/threetowers/tritowers.h"
#include "tests/Card/solitaire/kit/slotkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace tritowers_test {

constexpr int kType = 45;

inline Tritowers& AsTowers(Solitaire_Game& game) {
    return static_cast<Tritowers&>(game);
}

inline bool InTowers(Solitaire_Game& game, const SolCard* card) {
    return card && game.GetHand(kTowersPile)->IndexOfCard(card) >= 0;
}

// The tower cards a player can play, judged by the dealt covers alone and the ranks.
inline std::vector<std::array<SolCard*, 2>> Plays(Solitaire_Game& game) {
    std::vector<std::array<SolCard*, 2>> plays;
    SolCard* top = game.GetHand(kTowersWaste)->GetTopCard();
    SolHand* towers = game.GetHand(kTowersPile);
    for (int i = 0; top && i < towers->Size(); ++i) {
        SolCard* card = towers->GetCard(i);
        if (InTowers(game, card->m_pDealtLeftCover) || InTowers(game, card->m_pDealtRightCover)) continue;
        const int a = card->GetRank(), b = top->GetRank();
        if (a - b == 1 || b - a == 1 || a * b == 13) plays.push_back({card, nullptr});
    }
    return plays;
}

// The live links are the dealt ones less the cards gone; covered cards lie face down and free
// ones face up.
inline std::string CheckTowers(Solitaire_Game& game) {
    SolHand* towers = game.GetHand(kTowersPile);
    for (int i = 0; i < towers->Size(); ++i) {
        SolCard* card = towers->GetCard(i);
        auto live = [&](SolCard* dealt) { return InTowers(game, dealt) ? dealt : nullptr; };
        if (card->m_pLeftCover != live(card->m_pDealtLeftCover) ||
            card->m_pRightCover != live(card->m_pDealtRightCover))
            return "tower card " + std::to_string(i) + " has live links other than its dealt ones";
        if (card->IsFaceUp() != (!card->m_pLeftCover && !card->m_pRightCover))
            return "tower card " + std::to_string(i) + " shows the wrong face";
    }
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Tritowers(host); };
    variant.check = &CheckTowers;
    variant.bTopsFaceUp = false;
    variant.removals = &Plays;
    return variant;
}

// The deck order dealing the towers by index, the waste's card, then the stock in turning order.
inline std::vector<uint8_t> OrderDealing(const std::vector<uint8_t>& towers, uint8_t waste,
                                         const std::vector<uint8_t>& stock = {}) {
    return slot_kit::OrderDealing(towers, waste, stock);
}

}  // namespace tritowers_test
