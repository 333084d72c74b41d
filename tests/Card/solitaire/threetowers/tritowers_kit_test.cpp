// 3 Towers played whole by the seeded arcade player: every round's score recounted from the plays
// and turns it made, the rounds held to their thresholds, and the same seed the same game.
#include <gtest/gtest.h>

#include "tests/Card/solitaire/arcade/arcadekitfixture.h"
#include "tests/Card/solitaire/threetowers/tritowerskit.h"

namespace tritowers_kit_tests {

using namespace tritowers_test;
using sol_kit::SolKitAction;

// Counts the score of 3 Towers a second time, apart from the game, so that whole seeded games can
// be checked against it. The recount notes where a card lay before an action and compares that
// with where it lies afterwards, so a refused click adds nothing. Plays lengthen the open run and
// a stock turn closes it. The round's score then comes from run lengths, cleared tops and turns
// alone, without the game's own figures.
constexpr arcade_clicks::ArcadeRounds kRounds = {60, 100, 2, 50000, 75000, false};

// Runs between stock turns and tower tops cleared, as the player saw them go.
class TowersRecount : public arcade_clicks::ArcadeRecount {
public:
    void StartRound(Solitaire_Game&) override {
        m_runs.clear();
        m_bRunOpen = false;
        m_nTurns = m_nTops = 0;
    }
    void BeforeAction(Solitaire_Game& game, const SolKitAction& action) override {
        m_pFrom = action.pCard ? action.pCard->GetPile() : nullptr;
        // The place has to be read before the action, since a play moves the card to the waste and
        // its tower coordinates are lost.
        m_bFromTop = action.pCard && FindTowerTop(action.pCard->GetX(), action.pCard->GetY()) >= 0;
        m_nStock = game.GetStock()->GetCount();
    }
    void AfterAction(Solitaire_Game& game, const SolKitAction& action) override {
        // A click on a stock that was already empty is no turn: it costs nothing and leaves the
        // run open.
        if (action.eKind == SolKitAction::STOCK && m_nStock > 0) {
            ++m_nTurns;
            m_bRunOpen = false;
        }
        if (action.eKind != SolKitAction::CLICK || m_pFrom != game.GetHand(kTowersPile) ||
            action.pCard->GetPile() != game.GetHand(kTowersWaste))
            return;
        if (m_bRunOpen)
            ++m_runs.back();
        else
            m_runs.push_back(1);
        m_bRunOpen = true;
        m_nTops += m_bFromTop ? 1 : 0;
    }
    int RoundScore(Solitaire_Game&) override {
        int score = 0;
        // A run of 3 gives 100 * 3 * 4 / 2 = 600, its plays being worth 100, 200 and 300.
        for (int length : m_runs) score += 100 * length * (length + 1) / 2;
        // The tops are worth 5000, 10000 and 15000 in the order cleared, so all three give 30000.
        for (int t = 1; t <= m_nTops; ++t) score += 5000 * t;
        return score - 100 * m_nTurns;
    }

private:
    std::vector<int> m_runs;
    bool m_bRunOpen = false;
    int m_nTurns = 0;
    int m_nTops = 0;
    SolHand* m_pFrom = nullptr;
    bool m_bFromTop = false;
    int m_nStock = 0;
};

std::vector<SolCard*> AnyCards(Solitaire_Game& game) {
    std::vector<SolCard*> cards;
    SolHand* towers = game.GetHand(kTowersPile);
    for (int i = 0; i < towers->Size(); ++i) cards.push_back(towers->GetCard(i));
    if (SolCard* top = game.GetHand(kTowersWaste)->GetTopCard()) cards.push_back(top);
    return cards;
}

class TritowersKitTest : public arcade_clicks::ArcadeKitFixture<TowersRecount> {
protected:
    TritowersKitTest() : ArcadeKitFixture(&Variant, kRounds, &AnyCards) {}
};

TEST_F(TritowersKitTest, WholeGamesAddUpAndFollowTheRounds) {
    PlayWholeGames();
}

TEST_F(TritowersKitTest, FiveHundredGamesSlow) {
    PlayFiveHundredGames();
}

}  // namespace tritowers_kit_tests
