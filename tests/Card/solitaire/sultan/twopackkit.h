// The two-pack turn games for the kit (Sultan, Alhambra): cards by rank and suit, a crafted
// table laid out as a deal would lay it, and the seeded random player's runs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace twopack_test {

constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;

inline uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// The deck order that deals `dealt` right after the cards the deal gives the foundations first
// (`first`, which the deal moves from the deck's start to its end); the rest of both packs
// follows in any order.
inline std::vector<uint8_t> OrderDealing(const std::vector<uint8_t>& first,
                                         const std::vector<uint8_t>& dealt) {
    std::vector<uint8_t> pool;
    for (int copy = 0; copy < 2; ++copy)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) pool.push_back(Packed(rank, suit));
    for (const auto* cards : {&first, &dealt})
        for (uint8_t card : *cards) pool.erase(std::find(pool.begin(), pool.end(), card));
    std::vector<uint8_t> order = first;
    order.insert(order.end(), pool.begin(), pool.end());
    for (auto card = dealt.rbegin(); card != dealt.rend(); ++card) order.push_back(*card);
    return order;
}

struct LaidPile {
    int nPile;
    std::vector<uint8_t> cards;  // bottom first, face up
};

// Empties the table and lays it out anew, as a deal would (nothing recorded); the cards left
// out go to the stock, which holds `stock` of them (the rest count as turned before).
inline void LayTable(Solitaire_Game& game, const std::vector<LaidPile>& piles) {
    Solitaire_Deck& deck = *game.GetDeck();
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* pile = game.GetHand(p);
        pile->RemoveAll();
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
    }
    for (int i = 0; i < deck.Size(); ++i) {
        deck.GetCard(i)->ResetState();
        deck.GetCard(i)->Hide();
    }
    int placed = 0, home = 0;
    game.m_bDealing = true;
    for (const LaidPile& laid : piles) {
        SolHand* pile = game.GetHand(laid.nPile);
        for (uint8_t packed : laid.cards) {
            SolCard* card = nullptr;
            for (int i = 0; i < deck.Size() && !card; ++i)
                if (deck.GetCard(i)->GetPackedCard() == packed && !deck.GetCard(i)->IsPlaced())
                    card = deck.GetCard(i);
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            card->Show();
            card->ShowFace();
            if (pile->IsSpread())
                pile->AdvanceFan();
            else
                pile->RelayFanTable();
            ++placed;
            home += pile->GetKind() == SOL_FOUNDATION;
        }
        pile->Relay(-1);
    }
    game.m_bDealing = false;
    game.m_nScore = home;
    deck.SetDealIndex(deck.Size() - 1);
    game.GetStock()->SetCount(deck.Size() - placed);
    game.GetStock()->Refresh();
}

// The seeded random player over `seeds` deals from `first`; with a cap long enough, some deals
// reach their end.
inline void PlaySeeds(const sol_kit::SolKitVariant& variant, uint32_t first, uint32_t seeds, int actionCap,
                      bool someEnd = true) {
    int ended = 0;
    for (uint32_t seed = first; seed < first + seeds; ++seed) {
        sol_kit::SolKitTable table(variant);
        table.SetOptions(seed & 1 ? 1 << kSolOptionShowPlayable : 0);
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play(actionCap);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "seed " << seed;
        ended += outcome.bWon || outcome.bLost;
    }
    if (someEnd) {
        EXPECT_GT(ended, 0);
    }
}

}  // namespace twopack_test
