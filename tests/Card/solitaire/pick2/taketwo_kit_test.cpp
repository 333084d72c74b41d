// Pick 2 played whole by the seeded arcade player: every round's score recounted from the cards
// each click took away, the rounds held to their thresholds, and the same seed the same game.
#include <gtest/gtest.h>

#include "tests/Card/solitaire/arcade/arcadekitfixture.h"
#include "tests/Card/solitaire/pick2/pick2kit.h"

namespace taketwo_kit_tests {

using namespace pick2_test;
using sol_kit::SolKitAction;

constexpr arcade_clicks::ArcadeRounds kRounds = {60, 100, 2, 80000, 120000, true};

std::vector<SolCard*> OnTable(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < game.GetHand(p)->Size(); ++i) cards.push_back(game.GetHand(p)->GetCard(i));
    return cards;
}

// Pairs and sequences, from the cards that left the table.
class TakeTwoRecount : public arcade_clicks::ArcadeRecount {
public:
    void StartRound(Solitaire_Game&) override { m_nPairs = m_nSequences = 0; }
    void BeforeAction(Solitaire_Game& game, const SolKitAction&) override { m_before = OnTable(game); }
    void AfterAction(Solitaire_Game& game, const SolKitAction&) override {
        std::vector<SolCard*> gone;
        for (SolCard* card : m_before)
            if (!card->GetPile() && card->IsPlaced()) gone.push_back(card);
        if (gone.empty()) return;
        ASSERT_EQ(gone.size(), 2u);
        ASSERT_TRUE(Matches(gone[0], gone[1]));
        ++(gone[0]->GetRank() == gone[1]->GetRank() ? m_nPairs : m_nSequences);
    }
    int RoundScore(Solitaire_Game& game) override {
        return 3000 * m_nPairs + 500 * m_nSequences + (game.GetHand(kTakeTwoLayout)->Size() == 0 ? 10000 : 0);
    }

private:
    std::vector<SolCard*> m_before;
    int m_nPairs = 0;
    int m_nSequences = 0;
};

class TakeTwoKitTest : public arcade_clicks::ArcadeKitFixture<TakeTwoRecount> {
protected:
    TakeTwoKitTest() : ArcadeKitFixture(&Variant, kRounds, &OnTable) {}
};

TEST_F(TakeTwoKitTest, WholeGamesAddUpAndFollowTheRounds) {
    PlayWholeGames();
}

TEST_F(TakeTwoKitTest, FiveHundredGamesSlow) {
    PlayFiveHundredGames();
}

}  // namespace taketwo_kit_tests
