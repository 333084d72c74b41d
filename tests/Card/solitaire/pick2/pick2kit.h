// Pick 2 for the solitaire test kit: the variant's row with the matches a player can click, its
// own invariants, and deals written as dealt.
#pragma once

#include <string>
#include <vector>

#include "Card/solitaire/pick2/taketwo.h"
#include "Card/solitaire/pick2/taketwohand.h"
#include "tests/Card/solitaire/kit/slotkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace pick2_test {

constexpr int kType = 48;

inline TakeTwo& AsTakeTwo(Solitaire_Game& game) {
    return static_cast<TakeTwo&>(game);
}

constexpr slot_kit::SlotGame kSlotGame = {kTakeTwoLayout, kTakeTwoFlip,    kTakeTwoSlots,
                                          GetTakeTwoSlot, FindTakeTwoSlot, GetTakeTwoCovers};

// The layout card lying in slot s; none when the slot is empty.
inline SolCard* InSlot(Solitaire_Game& game, int s) {
    return slot_kit::InSlot(kSlotGame, game, s);
}

inline bool IsUncovered(Solitaire_Game& game, SolCard* card) {
    return slot_kit::IsUncovered(kSlotGame, game, card);
}

inline std::vector<SolCard*> Clickable(Solitaire_Game& game) {
    return slot_kit::Clickable(kSlotGame, game);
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

inline std::string CheckTakeTwo(Solitaire_Game& game) {
    return slot_kit::CheckSlots(kSlotGame, game);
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
    return slot_kit::OrderDealing(layout, flip, stock);
}

}  // namespace pick2_test
