// The click-played solitaires in the real SDL window on an X server: Gaps with both reshuffles and
// Triplets through a whole deal by clicks, and Euchre Solitaire through a whole game to 10 by
// dialog clicks, card drags and double clicks; then Euchre's dialogs full screen. Screenshots go
// to the build folder as clickplayed_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Card/solitaire/euchre/euchredialogs.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/gaps/gaps.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/triplets/triplets.h"
#include "tests/support/program/solitairewindow.h"

namespace clickplayed_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CLICKPLAYED_XVFB_CHILD";
const char* kTitle = "Click-played solitaires probe";
constexpr int kEuchre = 14;
constexpr int kGaps = 19;
constexpr int kTriplets = 33;

class ClickPlayedXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, bool fullScreen, int options = 0) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, options));
        else
            StartAtMenu(kTitle, false, WithOptions(type, options));
        StartFromChooser(type);
    }
    // A press of the button of a dialog on the table.
    void PressIn(kivPlane* dialog, kivButton* button) {
        ClickAt(dialog->GetLeft() + button->GetX() + button->GetWidth() / 2,
                dialog->GetTop() + button->GetY() + button->GetHeight() / 2);
    }
    static EuchreSol& Euchre() { return static_cast<EuchreSol&>(Game()); }
    // North's turn and the trick's pause over: the player has the next choice.
    void WaitForPlayer() {
        ASSERT_TRUE(Run(
            [] {
                RoomSol* room = FindOpenSolitaireRoom();
                kivScript* script = room ? room->GetScript() : nullptr;
                if (!script || script->GetScript() || !IsSettled()) return false;
                EuchreSol& game = Euchre();
                return game.m_bGameOver ||
                       (!game.m_bMoveUnderWay && !game.IsNorthTurn() && !game.IsTrickShown());
            },
            30000));
    }
};

TEST_F(ClickPlayedXvfb, GapsWithBothReshufflesByClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    // Play-higher and two redeals: a gap after a king or a gap stays empty, so a deal ends soon.
    Start(kGaps, false, 1 << 0 | 1 << 1);
    auto& game = static_cast<Gaps&>(Game());
    Screenshot("clickplayed_gaps_xvfb.tga");
    // The fill that leaves the most dead gaps behind: its card's old place follows a king.
    const auto bestFill = [&](SolCard*& from, SolCard*& gap) {
        from = gap = nullptr;
        int best = -1;
        for (int r = 0; r < 4; ++r)
            for (int p = 0; p < 13; ++p) {
                SolCard* place = game.GetHand(r)->GetCard(p);
                if (!Gaps::IsGap(place)) continue;
                for (int i = 0; i < 52; ++i) {
                    SolCard* card = game.GetDeck()->GetCard(i);
                    if (!game.CanFillGap(card, place)) continue;
                    SolHand* row = card->GetPile();
                    SolCard* left = row->GetCard(row->IndexOfCard(card) - 1);
                    const int dead = left && (left->GetRank() == 13 || Gaps::IsGap(left)) ? 1 : 0;
                    if (dead > best) best = dead, from = card, gap = place;
                }
            }
    };
    int moves = 0, phase = 0;
    SolCard* from = nullptr;
    SolCard* gap = nullptr;
    // Every round is played out, however long the deal makes it.
    for (int step = 0; step < 400 && !game.m_bGameOver; ++step) {
        bestFill(from, gap);
        // A few moves each round, then a reshuffle while one is left.
        ReDealButton* redeal = game.GetReDealButton();
        if (redeal->IsVisible() && (!gap || phase >= 3)) {
            Press(redeal);
            phase = 0;
            continue;
        }
        if (!gap) break;
        ASSERT_TRUE(Run([&] { return CanGrip(from) && CanGrip(gap); }, 10000)) << "a fill is out of reach";
        SolHand* row = gap->GetPile();
        const int place = row->IndexOfCard(gap);
        Click(from);
        ASSERT_EQ(game.m_pSelectedCard, from);
        Click(gap);
        ASSERT_EQ(row->GetCard(place), from);
        ++moves, ++phase;
    }
    bestFill(from, gap);
    ASSERT_EQ(gap, nullptr) << "a fill is left after " << moves << " moves";
    EXPECT_EQ(game.m_nRedeals, 2);
    EXPECT_FALSE(game.GetReDealButton()->IsVisible());
    EXPECT_GT(moves, 0);
    Settle();
    // The end is found on a later step under a loaded machine: wait for it.
    EXPECT_TRUE(Run([&] { return game.m_bGameOver; }, 30000));
    Screenshot("clickplayed_gaps_over_xvfb.tga");
}

TEST_F(ClickPlayedXvfb, TripletsThroughADealByClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kTriplets, false);
    auto& game = static_cast<Triplets&>(Game());
    Screenshot("clickplayed_triplets_xvfb.tga");
    int triplets = 0;
    for (int step = 0; step < 20 && !game.m_bGameOver; ++step) {
        std::array<SolCard*, 3> chosen{};
        for (int i = 0; i < 18 && !chosen[0]; ++i)
            for (int j = i + 1; j < 18 && !chosen[0]; ++j)
                for (int k = j + 1; k < 18 && !chosen[0]; ++k) {
                    SolCard* a = game.GetHand(i)->GetTopCard();
                    SolCard* b = game.GetHand(j)->GetTopCard();
                    SolCard* c = game.GetHand(k)->GetTopCard();
                    if (game.IsTriplet(a, b, c)) chosen = {a, b, c};
                }
        ASSERT_NE(chosen[0], nullptr) << "no triplet, yet the deal goes on";
        for (SolCard* card : chosen) {
            // Its bottom right corner: the tutorial's face and buttons lie over the first fan.
            ClickAt(card->GetX() + 50, card->GetY() + 92);
        }
        ASSERT_EQ(chosen[2]->GetPile(), game.GetHand(Triplets::kFoundation));
        if (++triplets == 2) Screenshot("clickplayed_triplets_play_xvfb.tga");
    }
    Settle();
    // The end is found on a later step under a loaded machine: wait for it.
    EXPECT_TRUE(Run([&] { return game.m_bGameOver; }, 30000));
    EXPECT_EQ(game.GetHand(Triplets::kFoundation)->Size(), 3 * triplets);
    Screenshot("clickplayed_triplets_over_xvfb.tga");
}

TEST_F(ClickPlayedXvfb, EuchreThroughAGameToTen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kEuchre, false);
    EuchreSol& game = Euchre();
    bool passShot = false, pickShot = false, standingsShot = false, trickShot = false;
    int drags = 0, doubles = 0, hands = 0;
    for (int step = 0; step < 600 && !game.m_bGameOver; ++step) {
        WaitForPlayer();
        if (game.m_bGameOver) break;
        if (game.m_nTrumpSuit == -1) {
            SolPassTakeOrAloneDialog* pass = game.GetPassDialog();
            ASSERT_TRUE(pass && pass->IsShown());
            if (!passShot) Screenshot("clickplayed_euchre_pass_xvfb.tga");
            passShot = true;
            if (hands % 2 == 0) {
                PressIn(pass, pass->m_pOrderItUpButton);
            } else {
                PressIn(pass, pass->m_pPassButton);
                SolPickTrumpDialog* pick = game.GetPickTrumpDialog();
                ASSERT_TRUE(pick && pick->IsShown());
                if (!pickShot) Screenshot("clickplayed_euchre_pick_xvfb.tga");
                pickShot = true;
                for (SolSuitTrumpButton* button : pick->m_apSuitButtons)
                    if (button->IsEnabled()) {
                        PressIn(pick, button);
                        break;
                    }
            }
            ASSERT_NE(game.m_nTrumpSuit, -1);
            continue;
        }
        if (SolEuchreStandingsDialog* standings = game.GetStandingsDialog();
            standings && standings->IsShown()) {
            if (!standingsShot) Screenshot("clickplayed_euchre_standings_xvfb.tga");
            standingsShot = true;
            Xdotool({"key", "Return"});
            ASSERT_TRUE(Run([&] { return game.m_nTrumpSuit == -1 && !standings->IsShown(); }));
            ++hands;
            continue;
        }
        SolHand* trick = game.GetHand(EuchreSol::kPlayerTrick);
        SolCard* card = nullptr;
        for (int p = 0; p < EuchreSol::kHandPlaces && !card; ++p)
            if (SolCard* held = game.GetHand(p)->GetTopCard();
                held && trick->CanAccept(held) && CanGrip(held))
                card = held;
        ASSERT_NE(card, nullptr) << "no card to play";
        if (step % 2) {
            DragTo(card, trick);
            ++drags;
        } else {
            DoubleClick(card);
            ++doubles;
        }
        // North answers the card: the trick comes up.
        if (!trickShot) Run([&] { return game.IsTrickShown() || game.m_bGameOver; }, 10000);
        if (!trickShot && game.IsTrickShown()) {
            Screenshot("clickplayed_euchre_trick_xvfb.tga");
            trickShot = true;
        }
    }
    WaitForPlayer();
    EXPECT_TRUE(game.m_bGameOver);
    EXPECT_TRUE(game.m_nPlayerPoints >= 10 || game.m_nNorthPoints >= 10);
    EXPECT_GT(drags, 0);
    EXPECT_GT(doubles, 0);
    EXPECT_TRUE(passShot && pickShot && standingsShot);
    Screenshot("clickplayed_euchre_over_xvfb.tga");
}

// On a screen of the table's size the room runs full screen: Euchre's dialogs there.
TEST_F(ClickPlayedXvfb, EuchreDialogsFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(kEuchre, true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    EuchreSol& game = Euchre();
    WaitForPlayer();
    SolPassTakeOrAloneDialog* pass = game.GetPassDialog();
    ASSERT_TRUE(pass && pass->IsShown());
    Screenshot("clickplayed_euchre_fullscreen_xvfb.tga");
    PressIn(pass, pass->m_pPassButton);
    ASSERT_TRUE(game.GetPickTrumpDialog()->IsShown());
    Screenshot("clickplayed_euchre_pick_fullscreen_xvfb.tga");
}

}  // namespace clickplayed_xvfb_tests
