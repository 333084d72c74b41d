// Sum 11 for the solitaire test kit: the variant's row with the cards a player can click, its own
// invariants, a brute-force hint to hold the game's against, and deals written as dealt.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/sum11/elevenup.h"
#include "Card/solitaire/sum11/elevenuphand.h"
#include "tests/Card/solitaire/kit/slotkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace sum11_test {

constexpr int kType = 49;

inline ElevenUp& AsEleven(Solitaire_Game& game) {
    return static_cast<ElevenUp&>(game);
}

constexpr slot_kit::SlotGame kSlotGame = {kElevenLayout, kElevenFlip,    kElevenSlots,
                                          GetElevenSlot, FindElevenSlot, GetElevenCovers};

// The layout card lying in slot s; none when the slot is empty.
inline SolCard* InSlot(Solitaire_Game& game, int s) {
    return slot_kit::InSlot(kSlotGame, game, s);
}

// Whether a card is uncovered by the slots alone: no card lies in a slot covering its own.
inline bool IsUncovered(Solitaire_Game& game, SolCard* card) {
    return slot_kit::IsUncovered(kSlotGame, game, card);
}

inline std::vector<SolCard*> Clickable(Solitaire_Game& game) {
    return slot_kit::Clickable(kSlotGame, game);
}

// The clicks a player sees to make: a card that joins or leaves the selection, and two cards that
// finish a sum of 11 with it.
inline std::vector<std::array<SolCard*, 2>> Clicks(Solitaire_Game& game) {
    std::vector<std::array<SolCard*, 2>> clicks;
    const ElevenUp& eleven = AsEleven(game);
    const int sum = eleven.GetSelectionSum();
    auto selected = [&](const SolCard* card) {
        return std::find(eleven.GetSelection().begin(), eleven.GetSelection().end(), card) !=
               eleven.GetSelection().end();
    };
    const std::vector<SolCard*> cards = Clickable(game);
    for (SolCard* card : cards)
        if (selected(card) || sum + card->GetRank() <= 11) clicks.push_back({card, nullptr});
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (!selected(cards[i]) && !selected(cards[j]) &&
                sum + cards[i]->GetRank() + cards[j]->GetRank() == 11)
                clicks.push_back({cards[i], cards[j]});
    return clicks;
}

inline std::string CheckEleven(Solitaire_Game& game) {
    return slot_kit::CheckSlots(kSlotGame, game);
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new ElevenUp(host); };
    variant.check = &CheckEleven;
    variant.removals = &Clicks;
    variant.bCardsLeaveTable = true;
    return variant;
}

// Whether the card can make 11 with the flip card and up to four other uncovered layout cards,
// every choice tried.
inline bool BruteForceHint(Solitaire_Game& game, SolCard* card) {
    SolHand* pile = card->GetPile();
    if (!pile || (pile->GetId() == kElevenLayout && !IsUncovered(game, card))) return false;
    SolCard* flip = game.GetHand(kElevenFlip)->GetTopCard();
    const int flipRank = flip && flip != card ? flip->GetRank() : 0;
    std::vector<int> ranks;
    for (SolCard* other : Clickable(game))
        if (other != card && other != flip) ranks.push_back(other->GetRank());
    for (uint32_t mask = 0; mask < (1u << ranks.size()); ++mask) {
        if (__builtin_popcount(mask) > 4) continue;
        int sum = card->GetRank();
        for (size_t i = 0; i < ranks.size(); ++i)
            if (mask & (1u << i)) sum += ranks[i];
        if (flipRank > 0 && sum + flipRank == 11) return true;
        if (mask != 0 && sum == 11) return true;
    }
    return false;
}

// The deck order dealing the layout by slot, the flip card, then the stock in turning order.
inline std::vector<uint8_t> OrderDealing(const std::vector<uint8_t>& layout, uint8_t flip,
                                         const std::vector<uint8_t>& stock = {}) {
    return slot_kit::OrderDealing(layout, flip, stock);
}

}  // namespace sum11_test
