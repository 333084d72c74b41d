// The two-pack solitaires on 104 cards in the real SDL window on an X server, played with xdotool
// from the main menu through the chooser: Aces and Kings, Batsford, Colorado, Forty Thieves,
// Mount Olympus (full screen) and Terrace, each through a whole deal by double clicks, right
// clicks, drags and stock clicks. Screenshots are written to the build folder as
// twodeck_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program/solitairewindow.h"

namespace twodeck_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_TWODECK_XVFB_CHILD";
const char* kTitle = "Two-pack solitaire probe";
constexpr int kShowPlayable = 1 << 5;

class TwoDeckXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, bool fullScreen = false) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, kShowPlayable));
        else
            StartAtMenu(kTitle, false, WithOptions(type, kShowPlayable));
        StartFromChooser(type);
    }

    // A right click on the stock turns it whatever came just before; it waits for the turn.
    void TurnStock() {
        SolStock* stock = Game().GetStock();
        const int before = stock->GetCount();
        // Points of the stock from its foot up that no panel lies over (at the table's top left
        // the tutorial panel covers most of it), each tried in turn.
        kivPlane* plane = m_shell->GetMainPlane();
        for (int dy = 90; dy >= 10; dy -= 10) {
            const int x = stock->GetX() + 36, y = stock->GetY() + dy;
            if (m_shell->FindPlaneAt(x, y, plane->GetWindow()) != plane) continue;
            Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click", "3"});
            if (Run([&] { return stock->GetCount() != before && IsSettled(); }, 3000)) return;
        }
        ADD_FAILURE() << "the stock at " << stock->GetX() << "," << stock->GetY() << " turns nothing";
    }

    // A right click sends the card where a double click would, at once; it waits for the move.
    void RightClickMove(SolCard* card) {
        int x = 0, y = 0;
        ASSERT_TRUE(Grip(card, x, y)) << "the card is out of reach";
        SolHand* before = card->GetPile();
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click", "3"});
        ASSERT_TRUE(Run([&] { return card->GetPile() != before && IsSettled(); }));
    }

    // A simple player's next move: a top card home (a double click now and then, else a right
    // click), the waste's or a reserve's top onto a pile (a drag now and then, else a right click), a card or
    // run that does not lie on a card it builds on onto another pile (so nothing goes round in circles), else
    // the stock; false when there is none.
    bool PlayOne() {
        Solitaire_Game& game = Game();
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            SolCard* top = pile->GetTopCard();
            if (pile->GetKind() == SOL_FOUNDATION || !top || game.FindFoundationFor(top) < 0 || !CanGrip(top))
                continue;
            if (m_nMoves++ % 4 == 0) {
                DoubleClick(top);
                ++m_nDoubles;
            } else {
                RightClickMove(top);
            }
            return true;
        }
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            SolCard* card = pile->GetTopCard();
            if (pile->GetKind() != SOL_FLIP && pile->GetKind() != SOL_RESERVE) continue;
            const int target = card ? game.FindTableauFor(card) : -1;
            if (target < 0 || !CanGrip(card)) continue;
            if (m_nMoves++ % 4 == 0) {
                DragTo(card, game.GetHand(target));
                ++m_nDrags;
            } else {
                RightClickMove(card);
            }
            return true;
        }
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            if (pile->GetKind() != SOL_TABLEAU) continue;
            for (int i = 0; i < pile->Size(); ++i) {
                SolCard* card = pile->GetCard(i);
                SolCard* below = pile->GetCard(i - 1);
                if (!card->IsFaceUp() || (below && pile->FollowsRule(below, card)) || !CanGrip(card))
                    continue;
                if (card != pile->GetTopCard() && (pile->m_nRunRule == 0 || !pile->CanMoveRunFrom(card)))
                    continue;
                const int target = game.FindTableauFor(card);
                if (target < 0 || target == p || (i == 0 && game.GetHand(target)->Size() == 0)) continue;
                DragTo(card, game.GetHand(target));
                ++m_nDrags;
                return true;
            }
        }
        if (game.GetStock()->IsVisible() && game.GetStock()->CanDraw()) {
            TurnStock();
            ++m_nStocks;
            return true;
        }
        return false;
    }

    // Plays the dealt game until it ends or the player has nothing left, with a screenshot on
    // the way.
    void PlayWholeDeal(const std::string& name) {
        int moves = 0;
        for (; moves < 900 && !Game().m_bGameOver && !HasFailure(); ++moves) {
            if (!PlayOne()) break;
            // The shot at a move, or (shot at -1) once the stock is dealt out, columns at their longest.
            const bool spent = m_nShotAt < 0 && Game().GetStock()->GetCount() == 0;
            if (moves == m_nShotAt || (spent && !m_bShot)) {
                Screenshot(("twodeck_" + name + "_xvfb.tga").c_str());
                m_bShot = true;
            }
        }
        EXPECT_FALSE(HasFailure()) << name << " after " << moves << " moves";
        // Ended, or the stock spent with no move the player makes.
        EXPECT_TRUE(Game().m_bGameOver || Game().GetStock()->GetCount() == 0) << name;
        EXPECT_GT(m_nStocks, 0) << name;
        EXPECT_GT(m_nDoubles + m_nDrags, 0) << name;
    }

    int m_nMoves = 0;
    int m_nDoubles = 0;
    int m_nDrags = 0;
    int m_nStocks = 0;
    int m_nShotAt = 30;
    bool m_bShot = false;
};

TEST_F(TwoDeckXvfb, AcesAndKingsPlayedThroughADeal) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(35);
    PlayWholeDeal("acesandkings");
}

TEST_F(TwoDeckXvfb, BatsfordPlayedThroughADeal) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(37);
    PlayWholeDeal("batsford");
}

TEST_F(TwoDeckXvfb, ColoradoPlayedThroughADeal) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(38);
    PlayWholeDeal("colorado");
}

TEST_F(TwoDeckXvfb, FortyThievesPlayedThroughADeal) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(39);
    PlayWholeDeal("fortythieves");
}

TEST_F(TwoDeckXvfb, MountOlympusPlayedThroughADealFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(40, true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    m_nShotAt = -1;
    PlayWholeDeal("mountolympus_fullscreen");
}

TEST_F(TwoDeckXvfb, TerracePlayedThroughADeal) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(44);
    PlayWholeDeal("terrace");
}

}  // namespace twodeck_xvfb_tests
