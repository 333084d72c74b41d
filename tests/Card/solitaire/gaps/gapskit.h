// Gaps for the tests: the kit's row, a crafted table, clicks as the room delivers them and a
// seeded random player that plays by clicks.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/gaps/gaps.h"
#include "Card/solitaire/solbuttons.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace gaps_test {

constexpr int kType = 19;
constexpr int kPlayHigher = 1 << 0;
constexpr int kTwoRedeals = 1 << 1;
constexpr int kShowPlayable = 1 << 5;

inline Gaps& AsGaps(Solitaire_Game& game) {
    return static_cast<Gaps&>(game);
}

// The 2s open the rows, four blank aces, every row thirteen places 50 pixels apart.
inline std::string CheckGaps(Solitaire_Game& game) {
    int gaps = 0;
    for (int r = 0; r < 4; ++r) {
        SolHand* row = game.GetHand(r);
        if (row->Size() != 13) return "row " + std::to_string(r) + " holds " + std::to_string(row->Size());
        if (row->GetCard(0)->GetRank() != 2) return "row " + std::to_string(r) + " opens without its 2";
        for (int p = 0; p < 13; ++p) {
            SolCard* card = row->GetCard(p);
            if (card->GetX() != row->m_nBaseX + 50 * p || card->GetY() != row->m_nBaseY)
                return "row " + std::to_string(r) + " place " + std::to_string(p) + " is out of place";
            if (Gaps::IsGap(card)) {
                ++gaps;
                if (card->GetView() != kBlankCardView) return "an ace shows its face";
            }
        }
    }
    return gaps == 4 ? "" : std::to_string(gaps) + " gaps";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Gaps(host); };
    variant.check = &CheckGaps;
    return variant;
}

// A press and release on the card.
inline void Click(sol_kit::SolKitTable& table, SolCard* card) {
    table.Game().PickUpCard(card, card->GetX() + 4, card->GetY() + 4);
    table.Game().DropCard(card);
    table.Settle();
}

// Lays four rows of thirteen cards and blanks the aces, as a deal would.
inline void LayRows(Solitaire_Game& game, const std::vector<std::vector<uint8_t>>& rows) {
    std::vector<cell_kit::LaidPile> piles;
    for (int r = 0; r < 4; ++r) piles.push_back({r, rows[r]});
    cell_kit::LayTable(game, piles);
    for (int i = 0; i < game.GetDeck()->Size(); ++i) {
        SolCard* card = game.GetDeck()->GetCard(i);
        if (Gaps::IsGap(card)) {
            card->SetFaceView(kBlankCardView);
            card->SetView(kBlankCardView);
        }
    }
}

}  // namespace gaps_test
