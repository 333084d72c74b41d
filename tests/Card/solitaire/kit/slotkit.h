// Test helpers for the fixed-slot layout games: which card lies in a slot, which cards a click
// may take, the layout's invariants, and deals written as dealt.
#pragma once

#include <string>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace slot_kit {

// A game's layout and flip piles and its slot geometry.
struct SlotGame {
    int nLayout;
    int nFlip;
    int nSlots;
    void (*getSlot)(int s, int& x, int& y);
    int (*findSlot)(int x, int y);
    void (*getCovers)(int s, int& left, int& right);
};

// The layout card lying in slot s; none when the slot is empty.
inline SolCard* InSlot(const SlotGame& slots, Solitaire_Game& game, int s) {
    int x = 0, y = 0;
    slots.getSlot(s, x, y);
    SolHand* layout = game.GetHand(slots.nLayout);
    for (int i = 0; i < layout->Size(); ++i)
        if (layout->GetCard(i)->GetX() == x && layout->GetCard(i)->GetY() == y) return layout->GetCard(i);
    return nullptr;
}

// Whether no card lies in a slot covering the card's own.
inline bool IsUncovered(const SlotGame& slots, Solitaire_Game& game, SolCard* card) {
    const int s = slots.findSlot(card->GetX(), card->GetY());
    int left = -1, right = -1;
    slots.getCovers(s, left, right);
    return (left < 0 || !InSlot(slots, game, left)) && (right < 0 || !InSlot(slots, game, right));
}

// The cards a click may take: uncovered layout cards and the flip pile's card.
inline std::vector<SolCard*> Clickable(const SlotGame& slots, Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    SolHand* layout = game.GetHand(slots.nLayout);
    for (int i = 0; i < layout->Size(); ++i)
        if (IsUncovered(slots, game, layout->GetCard(i))) cards.push_back(layout->GetCard(i));
    if (SolCard* flip = game.GetHand(slots.nFlip)->GetTopCard()) cards.push_back(flip);
    return cards;
}

// Every layout card in a slot of its own, face up, with the live links the slots give it; the
// flip pile holds one card at most.
inline std::string CheckSlots(const SlotGame& slots, Solitaire_Game& game) {
    SolHand* layout = game.GetHand(slots.nLayout);
    std::vector<bool> taken(slots.nSlots, false);
    for (int i = 0; i < layout->Size(); ++i) {
        SolCard* card = layout->GetCard(i);
        const int s = slots.findSlot(card->GetX(), card->GetY());
        if (s < 0 || taken[s]) return "layout card " + std::to_string(i) + " lies in no slot of its own";
        taken[s] = true;
        if (!card->IsFaceUp()) return "layout card " + std::to_string(i) + " lies face down";
        int left = -1, right = -1;
        slots.getCovers(s, left, right);
        if (card->m_pLeftCover != (left >= 0 ? InSlot(slots, game, left) : nullptr) ||
            card->m_pRightCover != (right >= 0 ? InSlot(slots, game, right) : nullptr))
            return "slot " + std::to_string(s) + " has links other than its slots give";
    }
    if (game.GetHand(slots.nFlip)->Size() > 1) return "the flip pile holds more than one card";
    return "";
}

// The deck order dealing the layout in order, the one card turned beside it, then the stock in
// turning order.
inline std::vector<uint8_t> OrderDealing(const std::vector<uint8_t>& layout, uint8_t turned,
                                         const std::vector<uint8_t>& stock) {
    std::vector<uint8_t> dealt = layout;
    dealt.push_back(turned);
    dealt.insert(dealt.end(), stock.begin(), stock.end());
    return cell_kit::OrderDealing(dealt);
}

}  // namespace slot_kit
