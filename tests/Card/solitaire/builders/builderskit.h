// Shared helpers of the open-deal, fan and discard solitaires' tests: finding a card, the seeded
// random player over a game's option mixes, and a record's little-endian fields.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace builders_kit {

constexpr int S = 0, C = 1, D = 2, H = 3;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;

inline SolCard* Find(Solitaire_Game& game, uint8_t packed) {
    for (int i = 0; i < game.GetDeck()->Size(); ++i)
        if (game.GetDeck()->GetCard(i)->GetPackedCard() == packed) return game.GetDeck()->GetCard(i);
    return nullptr;
}

inline int32_t At32(const std::vector<uint8_t>& record, size_t offset) {
    return LoadLE<int32_t>(record.data() + offset);
}

// Plays `seeds` deals from `first` for each option mix, the display options mixed in by seed;
// every deal ends won, lost or at the cap with the kit's invariants kept. The cap stays below a
// card's 500-move undo history, so the player can undo a capped deal back to its start.
inline void PlayMixes(const sol_kit::SolKitVariant& variant, std::span<const int> mixes, uint32_t first,
                      uint32_t seeds, int cap = 400) {
    for (int mix : mixes) {
        int ended = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            sol_kit::SolKitTable table(variant);
            table.SetOptions(mix | (seed & 1 ? kShowPlayable : 0) | (seed & 2 ? kRolloverHelp : 0));
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play(cap);
            ASSERT_FALSE(::testing::Test::HasFailure()) << "options " << mix << " seed " << seed;
            ended += outcome.bWon || outcome.bLost || outcome.bCapped;
        }
        EXPECT_EQ(ended, static_cast<int>(seeds)) << "options " << mix;
    }
}

}  // namespace builders_kit
