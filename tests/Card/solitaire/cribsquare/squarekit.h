// The square games for the solitaire test kit: deals written in the order the cards are
// turned, placing the turned card, laying out a finished square, a search for a square of a
// given score, and seeded random play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "Card/solitaire/solsquare.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace square_test {

// A card as a packed byte: rank in the low four bits, suit (0 spades, 1 clubs, 2 diamonds,
// 3 hearts) above.
inline uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// The deck order whose stock turns `turned` first (the rest of the pack follows).
inline std::vector<uint8_t> OrderTurning(std::vector<uint8_t> turned) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (std::find(turned.begin(), turned.end(), Packed(rank, suit)) == turned.end())
                turned.push_back(Packed(rank, suit));
    std::vector<uint8_t> order(52);
    for (int i = 0; i < 52; ++i) order[51 - i] = turned[i];
    return order;
}

inline SolSquare& AsSquare(Solitaire_Game& game) {
    return static_cast<SolSquare&>(game);
}

// Drags the turned card to the pile; false when the pile refuses it.
inline bool PlaceTurned(sol_kit::SolKitTable& table, int pile) {
    SolSquare& square = AsSquare(table.Game());
    SolCard* card = square.GetHand(square.GetTurnUpIndex())->GetTopCard();
    return card && table.Drag(card, square.GetHand(pile));
}

// Deals `cells` in turning order and places each card in its cell (cell i takes cards[i]);
// the card turned after them is `next`.
inline void FillSquare(sol_kit::SolKitTable& table, const std::vector<uint8_t>& cells, uint8_t next) {
    std::vector<uint8_t> turned = cells;
    turned.push_back(next);
    table.Deal(OrderTurning(turned));
    for (size_t i = 0; i < cells.size(); ++i) PlaceTurned(table, static_cast<int>(i));
}

// A seeded local search over `cells` cards plus one more (the starter) for a square whose
// score is `target`; empty when none is found.
inline std::vector<uint8_t> FindSquare(int cells, int target, uint32_t seed,
                                       const std::function<int(const std::vector<uint8_t>&)>& score) {
    std::mt19937 random(seed);
    std::vector<uint8_t> pack;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) pack.push_back(Packed(rank, suit));
    for (int restart = 0; restart < 200; ++restart) {
        std::shuffle(pack.begin(), pack.end(), random);
        int distance = std::abs(score(std::vector<uint8_t>(pack.begin(), pack.begin() + cells + 1)) - target);
        for (int step = 0; step < 4000 && distance > 0; ++step) {
            const size_t a = random() % static_cast<size_t>(cells + 1), b = random() % pack.size();
            std::swap(pack[a], pack[b]);
            const int next =
                std::abs(score(std::vector<uint8_t>(pack.begin(), pack.begin() + cells + 1)) - target);
            if (next <= distance || random() % 20 == 0)
                distance = next;
            else
                std::swap(pack[a], pack[b]);
        }
        if (distance == 0) return std::vector<uint8_t>(pack.begin(), pack.begin() + cells + 1);
    }
    return {};
}

// Random play of the deals of seeds `first` to `last`, each with options(seed), up to
// `actionCap` actions a deal and a save and restore every `saveEvery`: every deal ends won or
// lost with the kit's invariants kept.
inline void PlaySquareSeeds(const sol_kit::SolKitVariant& variant, uint32_t first, uint32_t last,
                            int (*options)(uint32_t), int actionCap, int saveEvery = 97) {
    for (uint32_t seed = first; seed <= last; ++seed) {
        sol_kit::SolKitTable table(variant);
        table.SetOptions(options(seed));
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play(actionCap, saveEvery);
        ASSERT_FALSE(testing::Test::HasFailure()) << seed;
        ASSERT_TRUE(outcome.bWon || outcome.bLost) << seed;
    }
}

}  // namespace square_test
