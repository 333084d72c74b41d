// Baker's Dozen, Beleaguered Castle, Flower Garden, La Belle Lucie, Eliminator, Aces Up and
// Strategy in the real SDL window on an X server, each started from the chooser and played
// through a deal with xdotool: cards home by double clicks, other moves by drags, the stock by
// clicks and La Belle Lucie's redeals by its button. Screenshots are written to the build
// folder as builders_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "Card/cardtutorial.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solvariant.h"
#include "tests/support/program/solitairewindow.h"

namespace builders_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_BUILDERS_XVFB_CHILD";
const char* kTitle = "Builders table probe";

struct Deal {
    int nType;
    const char* name;
    int nOptions;
};

class BuildersXvfb : public SolitaireWindowTest, public ::testing::WithParamInterface<Deal> {
protected:
    // Whether the card may be picked up now: a top card, or any card of Flower Garden's bouquet.
    static bool Movable(SolCard* card) {
        SolHand* pile = card->GetPile();
        if (!pile || !card->IsFaceUp() || pile->m_nLock > 1) return false;
        return pile->GetTopCard() == card || (Game().GetType() == 15 && pile->GetKind() == SOL_RESERVE);
    }

    // A move a player would make: a card home by a double click, else a move not made before by
    // a drag, else the stock or the redeal button; false when there is none.
    bool PlayOne(int& doubles, int& drags, int& stocks, int& redeals) {
        Solitaire_Game& game = Game();
        for (int pass = 0; pass < 2; ++pass)
            for (int p = 0; p < game.GetPileCount(); ++p) {
                SolHand* pile = game.GetHand(p);
                for (int c = 0; c < pile->Size(); ++c) {
                    SolCard* card = pile->GetCard(c);
                    if (!Movable(card)) continue;
                    if (pass == 0) {
                        // Where a view over the card caught a double click (or none reaches
                        // it), the game's own drop takes it home.
                        if (game.FindFoundationFor(card) < 0) continue;
                        if (!CanGrip(card) || m_missed.count(card)) {
                            DropBy(card, game.GetHand(game.FindFoundationFor(card)));
                            return true;
                        }
                        DoubleClick(card);
                        if (card->GetPile() == pile) m_missed.insert(card);
                        ++doubles;
                        return true;
                    }
                    for (int t = 0; t < game.GetPileCount(); ++t) {
                        SolHand* target = game.GetHand(t);
                        // A column's lone card moved to an empty pile gains nothing.
                        const bool lone =
                            pile->GetKind() == SOL_TABLEAU && pile->Size() == 1 && target->Size() == 0;
                        if (target == pile || lone) continue;
                        if (!target->CanAccept(card) || !m_made.insert({card, t}).second) continue;
                        if (CanGrip(card))
                            DragTo(card, target);
                        else
                            DropBy(card, target);
                        ++drags;
                        return true;
                    }
                }
            }
        // Strategy's stock turns its cards by itself.
        if (game.GetStock() && game.GetStock()->IsVisible() && game.GetStock()->CanDraw() &&
            game.GetType() != 32) {
            ClickStock();
            ++stocks;
            return true;
        }
        if (game.IsRedealButtonShown()) {
            Press(static_cast<SolVariant&>(game).GetReDealButton());
            // A new table: every move may be tried again.
            m_made.clear();
            m_missed.clear();
            ++redeals;
            return true;
        }
        return false;
    }

    // Under the tutorial's portrait: the same move made by the game's own drop.
    void DropBy(SolCard* card, SolHand* target) {
        Game().PickUpCard(card, card->GetX() + 8, card->GetY() + 8);
        SolCard* top = target->GetTopCard();
        card->SetPosition(top ? top->GetX() : target->m_nBaseX, top ? top->GetY() : target->m_nBaseY);
        Game().DropCard(card);
        SettleAfterChange();
    }

    // The deal played until it ends or no new move is left.
    void PlayTheDeal(const std::string& name) {
        int doubles = 0, drags = 0, stocks = 0, redeals = 0, moves = 0;
        for (; moves < 150 && !Game().m_bGameOver; ++moves) {
            if (!PlayOne(doubles, drags, stocks, redeals)) break;
            if (moves == 10) Screenshot(("builders_" + name + "_play_xvfb.tga").c_str());
        }
        EXPECT_GT(doubles + drags, 0) << name;
        if (Game().GetType() == 0) {
            EXPECT_GT(stocks, 0);
        }
        if (Game().GetType() == 22) {
            EXPECT_GT(redeals, 0);
        }
        // These deals always end: no card goes back where it came from. (La Belle Lucie's player
        // may stop while the game still counts a move it does not make.)
        if (Game().GetType() == 0 || Game().GetType() == 13 || Game().GetType() == 32) {
            EXPECT_TRUE(Game().m_bGameOver) << name << " after " << moves << " moves";
        }
        Screenshot(("builders_" + name + "_end_xvfb.tga").c_str());
    }

    std::set<std::pair<SolCard*, int>> m_made;
    std::set<SolCard*> m_missed;
};

TEST_P(BuildersXvfb, ADealStartedFromTheChooserAndPlayedThrough) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    const Deal& deal = GetParam();
    StartAtMenu(kTitle, false, WithOptions(deal.nType, deal.nOptions));
    // A known deal, so the test never meets one without a first move.
    StartFromChooser(deal.nType, 20261225);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Game().GetType(), deal.nType);
    // The tutorial panel over the first piles is closed, as a player would.
    if (CardTutorialDialog* panel = GetCardTutorialDialog(); panel && panel->IsShown()) {
        Press(panel->GetCloseButton());
        EXPECT_TRUE(Run([&] { return !panel->IsShown(); }, 20000));
    }
    Screenshot((std::string("builders_") + deal.name + "_start_xvfb.tga").c_str());
    PlayTheDeal(deal.name);
}

// Show-playable (bit 5) and the rollover help (bit 6) with each game's own option mixed in.
const Deal kDeals[] = {
    {0, "acesup", 1 << 5},      {1, "bakersdozen", 1 << 0 | 1 << 6}, {3, "belcastle", 1 << 5},
    {13, "eliminator", 1 << 1}, {15, "flower", 1 << 5 | 1 << 6},     {22, "labellelucie", 1 << 6},
    {32, "strategy", 1 << 5},
};

INSTANTIATE_TEST_SUITE_P(Builders, BuildersXvfb, ::testing::ValuesIn(kDeals),
                         [](const ::testing::TestParamInfo<Deal>& param) {
                             return std::string(param.param.name);
                         });

class BuildersFullScreenXvfb : public SolitaireWindowTest {};

TEST_F(BuildersFullScreenXvfb, LaBelleLucieFullScreenWithItsRedealButton) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    StartFullScreenAtMenu(kTitle, WithOptions(22, 1 << 6));
    StartFromChooser(22);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    auto& game = static_cast<SolVariant&>(Game());
    ASSERT_TRUE(game.GetReDealButton()->IsVisible());
    Screenshot("builders_labellelucie_fullscreen_xvfb.tga");
    Press(game.GetReDealButton());
    EXPECT_EQ(Game().m_nRedeals, 1);
    Screenshot("builders_labellelucie_redealt_fullscreen_xvfb.tga");
}

TEST_F(BuildersFullScreenXvfb, FlowerGardenFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    StartFullScreenAtMenu(kTitle);
    StartFromChooser(15);
    ASSERT_FALSE(HasFatalFailure());
    Screenshot("builders_flower_fullscreen_xvfb.tga");
}

}  // namespace builders_xvfb_tests
