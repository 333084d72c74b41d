// Sum 11 for the solitaire test kit: the variant's row with the cards a player can click, its own
// invariants, a brute-force hint to hold the game's against, and deals written as dealt.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/sum11/elevenup.h"
#include "Card/solitaire/sum11/elevenuphand.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace sum11_test {

constexpr int kType = 49;

inline ElevenUp& AsEleven(Solitaire_Game& game) {
    return static_cast<ElevenUp&>(game);
}

// The layout card lying in slot s; none when the slot is empty.
inline SolCard* InSlot(Solitaire_Game& game, int s) {
    int x = 0, y = 0;
    GetElevenSlot(s, x, y);
    SolHand* layout = game.GetHand(kElevenLayout);
    for (int i = 0; i < layout->Size(); ++i)
        if (layout->GetCard(i)->GetX() == x && layout->GetCard(i)->GetY() == y) return layout->GetCard(i);
    return nullptr;
}

// Whether a card is uncovered by the slots alone: no card lies in a slot covering its own.
inline bool IsUncovered(Solitaire_Game& game, SolCard* card) {
    const int s = FindElevenSlot(card->GetX(), card->GetY());
    int left = -1, right = -1;
    GetElevenCovers(s, left, right);
    return (left < 0 || !InSlot(game, left)) && (right < 0 || !InSlot(game, right));
}

// The cards a click may take: uncovered layout cards and the flip pile's card.
inline std::vector<SolCard*> Clickable(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    SolHand* layout = game.GetHand(kElevenLayout);
    for (int i = 0; i < layout->Size(); ++i)
        if (IsUncovered(game, layout->GetCard(i))) cards.push_back(layout->GetCard(i));
    if (SolCard* flip = game.GetHand(kElevenFlip)->GetTopCard()) cards.push_back(flip);
    return cards;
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

// Every layout card in a slot of its own, face up, with the live links the slots give it; the
// flip pile holds one card at most.
inline std::string CheckEleven(Solitaire_Game& game) {
    SolHand* layout = game.GetHand(kElevenLayout);
    std::vector<bool> taken(kElevenSlots, false);
    for (int i = 0; i < layout->Size(); ++i) {
        SolCard* card = layout->GetCard(i);
        const int s = FindElevenSlot(card->GetX(), card->GetY());
        if (s < 0 || taken[s]) return "layout card " + std::to_string(i) + " lies in no slot of its own";
        taken[s] = true;
        if (!card->IsFaceUp()) return "layout card " + std::to_string(i) + " lies face down";
        int left = -1, right = -1;
        GetElevenCovers(s, left, right);
        if (card->m_pLeftCover != (left >= 0 ? InSlot(game, left) : nullptr) ||
            card->m_pRightCover != (right >= 0 ? InSlot(game, right) : nullptr))
            return "slot " + std::to_string(s) + " has links other than its slots give";
    }
    if (game.GetHand(kElevenFlip)->Size() > 1) return "the flip pile holds more than one card";
    return "";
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
    std::vector<uint8_t> dealt = layout;
    dealt.push_back(flip);
    dealt.insert(dealt.end(), stock.begin(), stock.end());
    return cell_kit::OrderDealing(dealt);
}

}  // namespace sum11_test
