// Sum 11 played whole by the seeded arcade player: every round's score recounted from the cards
// each click took away and the stock turns, the rounds held to their thresholds, and the same
// seed the same game.
#include <gtest/gtest.h>

#include "tests/Card/solitaire/arcade/arcadekitfixture.h"
#include "tests/Card/solitaire/sum11/sum11kit.h"

namespace elevenup_kit_tests {

using namespace sum11_test;
using sol_kit::SolKitAction;

constexpr arcade_clicks::ArcadeRounds kRounds = {90, 100, 2, 80000, 120000, false};
constexpr int kRowPoints[6] = {600, 500, 400, 300, 200, 100};

std::vector<SolCard*> OnTable(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < game.GetHand(p)->Size(); ++i) cards.push_back(game.GetHand(p)->GetCard(i));
    return cards;
}

// Sums of 11, the rows the layout's cards left and the stock turns.
class ElevenRecount : public arcade_clicks::ArcadeRecount {
public:
    void StartRound(Solitaire_Game&) override { m_nElevens = m_nRows = m_nTurns = 0; }
    void BeforeAction(Solitaire_Game& game, const SolKitAction&) override {
        m_before.clear();
        for (SolCard* card : OnTable(game))
            m_before.push_back({card, card->GetPile() == game.GetHand(kElevenLayout), card->GetY()});
        m_nStock = game.GetStock()->GetCount();
    }
    void AfterAction(Solitaire_Game& game, const SolKitAction& action) override {
        if (action.eKind == SolKitAction::STOCK && m_nStock > 0) ++m_nTurns;
        int sum = 0, rows = 0;
        bool any = false;
        for (const Seen& seen : m_before) {
            if (seen.card->GetPile() || !seen.card->IsPlaced()) continue;
            any = true;
            sum += seen.card->GetRank();
            if (seen.inLayout) rows += kRowPoints[(seen.y - 185) / 30];
        }
        if (!any) return;
        ASSERT_EQ(sum, 11);
        ++m_nElevens;
        m_nRows += rows;
    }
    int RoundScore(Solitaire_Game& game) override {
        return 1500 * m_nElevens + m_nRows - 200 * m_nTurns +
               (game.GetHand(kElevenLayout)->Size() == 0 ? 10000 : 0);
    }

private:
    struct Seen {
        SolCard* card;
        bool inLayout;
        int y;
    };
    std::vector<Seen> m_before;
    int m_nElevens = 0;
    int m_nRows = 0;
    int m_nTurns = 0;
    int m_nStock = 0;
};

class ElevenUpKitTest : public arcade_clicks::ArcadeKitFixture<ElevenRecount> {
protected:
    ElevenUpKitTest() : ArcadeKitFixture(&Variant, kRounds, &OnTable) {}
};

TEST_F(ElevenUpKitTest, WholeGamesAddUpAndFollowTheRounds) {
    PlayWholeGames();
}

TEST_F(ElevenUpKitTest, FiveHundredGamesSlow) {
    PlayFiveHundredGames();
}

}  // namespace elevenup_kit_tests
