// Pick 2 for the solitaire test kit: the variant's row with the matches a player can click, its
// own invariants, and deals written as dealt.
#pragma once

#include <string>
#include <vector>

#include "Card/solitaire/pick2/taketwo.h"
#include "Card/solitaire/pick2/taketwohand.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace pick2_test {

constexpr int kType = 48;

inline TakeTwo& AsTakeTwo(Solitaire_Game& game) {
    return static_cast<TakeTwo&>(game);
}

// The layout card lying in slot s; none when the slot is empty.
inline SolCard* InSlot(Solitaire_Game& game, int s) {
    int x = 0, y = 0;
    GetTakeTwoSlot(s, x, y);
    SolHand* layout = game.GetHand(kTakeTwoLayout);
    for (int i = 0; i < layout->Size(); ++i)
        if (layout->GetCard(i)->GetX() == x && layout->GetCard(i)->GetY() == y) return layout->GetCard(i);
    return nullptr;
}

// Whether no card lies in a slot covering the card's own.
inline bool IsUncovered(Solitaire_Game& game, SolCard* card) {
    const int s = FindTakeTwoSlot(card->GetX(), card->GetY());
    int left = -1, right = -1;
    GetTakeTwoCovers(s, left, right);
    return (left < 0 || !InSlot(game, left)) && (right < 0 || !InSlot(game, right));
}

// The cards a click may take: uncovered layout cards and the flip pile's card.
inline std::vector<SolCard*> Clickable(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    SolHand* layout = game.GetHand(kTakeTwoLayout);
    for (int i = 0; i < layout->Size(); ++i)
        if (IsUncovered(game, layout->GetCard(i))) cards.push_back(layout->GetCard(i));
    if (SolCard* flip = game.GetHand(kTakeTwoFlip)->GetTopCard()) cards.push_back(flip);
    return cards;
}

inline bool Matches(const SolCard* a, const SolCard* b) {
    const int x = a->GetRank(), y = b->GetRank();
    return x == y || x - y == 1 || y - x == 1 || x * y == 13;
}

// Each match of two clickable cards, clicked one after the other.
inline std::vector<std::array<SolCard*, 2>> Matching(Solitaire_Game& game) {
    std::vector<std::array<SolCard*, 2>> clicks;
    const std::vector<SolCard*> cards = Clickable(game);
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (Matches(cards[i], cards[j])) clicks.push_back({cards[i], cards[j]});
    return clicks;
}

// Every layout card in a slot of its own, face up, with the live links the slots give it; the
// flip pile holds one card at most.
inline std::string CheckTakeTwo(Solitaire_Game& game) {
    SolHand* layout = game.GetHand(kTakeTwoLayout);
    std::vector<bool> taken(kTakeTwoSlots, false);
    for (int i = 0; i < layout->Size(); ++i) {
        SolCard* card = layout->GetCard(i);
        const int s = FindTakeTwoSlot(card->GetX(), card->GetY());
        if (s < 0 || taken[s]) return "layout card " + std::to_string(i) + " lies in no slot of its own";
        taken[s] = true;
        if (!card->IsFaceUp()) return "layout card " + std::to_string(i) + " lies face down";
        int left = -1, right = -1;
        GetTakeTwoCovers(s, left, right);
        if (card->m_pLeftCover != (left >= 0 ? InSlot(game, left) : nullptr) ||
            card->m_pRightCover != (right >= 0 ? InSlot(game, right) : nullptr))
            return "slot " + std::to_string(s) + " has links other than its slots give";
    }
    if (game.GetHand(kTakeTwoFlip)->Size() > 1) return "the flip pile holds more than one card";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new TakeTwo(host); };
    variant.check = &CheckTakeTwo;
    variant.removals = &Matching;
    variant.bCardsLeaveTable = true;
    return variant;
}

// The deck order dealing the layout by slot, the flip card, then the stock in turning order.
inline std::vector<uint8_t> OrderDealing(const std::vector<uint8_t>& layout, uint8_t flip,
                                         const std::vector<uint8_t>& stock = {}) {
    std::vector<uint8_t> dealt = layout;
    dealt.push_back(flip);
    dealt.insert(dealt.end(), stock.begin(), stock.end());
    return cell_kit::OrderDealing(dealt);
}

}  // namespace pick2_test
