// The step-built solitaires (Betsy Ross, Calculation) for the kit: the foundations' chains as
// the rules give them, deals that turn the stock in the chains' order, and a player that plays
// each turned card home, checking that only the foundation whose chain goes on takes it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solpresetcards.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace step_test {

// A card as a packed byte: rank in the low four bits, suit (0 spades, 1 clubs, 2 diamonds,
// 3 hearts) above.
inline uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// The ranks a foundation takes after its first card, 1 ace .. 13 king.
using Chain = std::vector<int>;

// Betsy Ross after its start cards 2, 4, 6, 8.
inline const std::array<Chain, 4> kBetsyChains = {{
    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 13},
    {9, 12, 2, 5, 8, 11, 1, 4, 7, 10, 13},
    {12, 3, 7, 11, 2, 6, 10, 1, 5, 9, 13},
}};
// Calculation from its empty foundations beside the base cards A, 2, 3, 4.
inline const std::array<Chain, 4> kCalculationChains = {{
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 13},
    {6, 9, 12, 2, 5, 8, 11, 1, 4, 7, 10, 13},
    {8, 12, 3, 7, 11, 2, 6, 10, 1, 5, 9, 13},
}};

// The deck order that lays the fixed cards first and turns the chains round by round, one card
// of each foundation's chain in turn, each of a suit not yet used.
inline std::vector<uint8_t> OrderTurningChains(const std::vector<uint8_t>& fixed,
                                               const std::array<Chain, 4>& chains) {
    std::vector<uint8_t> used = fixed, turned;
    for (size_t round = 0; round < chains[0].size(); ++round)
        for (const Chain& chain : chains)
            for (int suit = 0; suit < 4; ++suit)
                if (std::find(used.begin(), used.end(), Packed(chain[round], suit)) == used.end()) {
                    used.push_back(Packed(chain[round], suit));
                    turned.push_back(Packed(chain[round], suit));
                    break;
                }
    std::vector<uint8_t> order(fixed);
    for (auto card = turned.rbegin(); card != turned.rend(); ++card) order.push_back(*card);
    return order;
}

// Turns the stock and plays each turned card from the waste by a double click; before each
// play, the foundations that take the card must be those whose chain goes on with its rank.
inline void PlayChainsHome(sol_kit::SolKitTable& table, const std::array<Chain, 4>& chains,
                           int firstFoundation) {
    Solitaire_Game& game = table.Game();
    std::array<size_t, 4> next{};
    while (game.GetStock()->GetCount() > 0) {
        ASSERT_TRUE(table.ClickStock());
        SolCard* card = game.GetWastePile()->GetTopCard();
        ASSERT_NE(card, nullptr);
        std::vector<SolHand*> expected;
        for (int f = 0; f < 4; ++f)
            if (next[f] < chains[f].size() && chains[f][next[f]] == card->GetRank())
                expected.push_back(game.GetHand(firstFoundation + f));
        std::vector<SolHand*> targets;
        for (SolHand* target : table.Targets(card))
            if (target->GetKind() == SOL_FOUNDATION) targets.push_back(target);
        ASSERT_EQ(targets, expected) << "rank " << card->GetRank();
        table.DoubleClick(card);
        const int f = card->GetPile()->GetId() - firstFoundation;
        ASSERT_TRUE(f >= 0 && f < 4) << "rank " << card->GetRank() << " stayed";
        ++next[f];
        ASSERT_EQ(table.Check(), "");
    }
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(next[f], chains[f].size());
        // A king closes the foundation.
        EXPECT_EQ(GetStepTarget(*game.GetHand(firstFoundation + f), f + 1), 0);
    }
}

}  // namespace step_test
