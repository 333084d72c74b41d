// Pyramid for the solitaire test kit: the variant's row with the removals a player can click,
// its own invariants, and deals written as the player sees them dealt.
#pragma once

#include <string>
#include <vector>

#include "Card/solitaire/pyramid/pyramid.h"
#include "Card/solitaire/pyramid/pyramidhand.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace pyramid_test {

constexpr int kType = 26;
constexpr int kCoveredDown = 1 << 0;
constexpr int kAllToWin = 1 << 1;
constexpr int kNoReserve = 1 << 2;
constexpr int kNoWaste = 1 << 3;
constexpr int kWinnable = 1 << 4;
constexpr int kShowPlayable = 1 << 5;

inline Pyramid& AsPyramid(Solitaire_Game& game) {
    return static_cast<Pyramid&>(game);
}

inline bool InPyramid(Solitaire_Game& game, const SolCard* card) {
    return card && game.GetHand(kPyramidPile)->IndexOfCard(card) >= 0;
}

// The cards a player can reach, judged by the dealt covers alone: pyramid cards no dealt cover
// of which is still in the pyramid, and each other pile's top card.
inline std::vector<SolCard*> Reachable(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    SolHand* pyramid = game.GetHand(kPyramidPile);
    for (int i = 0; i < pyramid->Size(); ++i) {
        SolCard* card = pyramid->GetCard(i);
        if (!InPyramid(game, card->m_pDealtLeftCover) && !InPyramid(game, card->m_pDealtRightCover))
            cards.push_back(card);
    }
    for (int p = kPyramidFirstReserve; p <= kPyramidWaste; ++p)
        if (SolCard* top = game.GetHand(p)->GetTopCard()) cards.push_back(top);
    return cards;
}

inline std::vector<std::array<SolCard*, 2>> Removals(Solitaire_Game& game) {
    std::vector<std::array<SolCard*, 2>> removals;
    const std::vector<SolCard*> cards = Reachable(game);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->GetRank() == 13) removals.push_back({cards[i], nullptr});
        for (size_t j = 0; j < cards.size(); ++j)
            if (j != i && cards[i]->GetRank() + cards[j]->GetRank() == 13)
                removals.push_back({cards[i], cards[j]});
    }
    return removals;
}

// The live links are the dealt ones less the cards gone from the pyramid; a card gone from the
// pyramid left with no cover behind; covered cards lie face down with covered-down; the score
// counts the foundation.
inline std::string CheckPyramid(Solitaire_Game& game) {
    Pyramid& pyramid = AsPyramid(game);
    Solitaire_Deck& deck = *game.GetDeck();
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        const bool dealtCovers = card->m_pDealtLeftCover || card->m_pDealtRightCover;
        if (InPyramid(game, card)) {
            auto live = [&](SolCard* dealt) { return InPyramid(game, dealt) ? dealt : nullptr; };
            if (card->m_pLeftCover != live(card->m_pDealtLeftCover) ||
                card->m_pRightCover != live(card->m_pDealtRightCover))
                return "card " + std::to_string(i) + " has live links other than its dealt ones";
            const bool covered = card->m_pLeftCover || card->m_pRightCover;
            if (pyramid.m_bCoveredDown && card->IsFaceUp() == covered)
                return "card " + std::to_string(i) + " shows the wrong face";
            if (!pyramid.m_bCoveredDown && !card->IsFaceUp()) return "a pyramid card lies face down";
        } else if (dealtCovers &&
                   (InPyramid(game, card->m_pDealtLeftCover) || InPyramid(game, card->m_pDealtRightCover))) {
            return "card " + std::to_string(i) + " left the pyramid while covered";
        }
    }
    if (game.m_nScore != game.GetHand(kPyramidFoundation)->Size())
        return "the score is not the foundation's count";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Pyramid(host); };
    variant.check = &CheckPyramid;
    variant.bTopsFaceUp = false;
    variant.removals = &Removals;
    return variant;
}

// The deck order dealing the reserve row (unless empty), the pyramid by index, then the stock in
// turning order; the pack's other cards follow.
inline std::vector<uint8_t> OrderDealing(const std::vector<uint8_t>& reserves,
                                         const std::vector<uint8_t>& pyramid,
                                         const std::vector<uint8_t>& stock = {}) {
    std::vector<uint8_t> dealt = reserves;
    dealt.insert(dealt.end(), pyramid.begin(), pyramid.end());
    dealt.insert(dealt.end(), stock.begin(), stock.end());
    return cell_kit::OrderDealing(dealt);
}

}  // namespace pyramid_test
