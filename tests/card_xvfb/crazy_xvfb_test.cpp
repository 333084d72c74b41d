// A hand of Very Crazy Eights played in the real SDL window on an X server with xdotool: cards
// played by left and right clicks and one by a drag onto the discard pile, the draw pile clicked,
// a suit named with its button, until the hand ends; then the table full screen on a screen of
// its own size. Screenshots are written to the build folder as crazy_*_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Card/cardshell.h"
#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightsswitches.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/window.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CRAZY_XVFB_CHILD";
const char* kTitle = "Crazy Eights table probe";

class CrazyXvfb : public ::testing::Test {
protected:
    void StartCrazy(bool fullScreen, int pace, int type = CRAZY_GAMETYPE_VERYCRAZY) {
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        CrazyGameData options;
        options.m_nGameType = type;
        options.m_nScoreTarget = 100;
        ASSERT_TRUE(options.Write(human->GetGameData(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE));
        ASSERT_TRUE(m_run.EnterGame(
            CRAZY_GAME_NUMBER, [] { return pCrazyRoom != nullptr && pCrazyState != nullptr; }, kTitle,
            20000));
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        // The window sits in the middle of the screen.
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
    }
    void TearDown() override { m_run.Stop(); }

    bool Run(const std::function<bool()>& done, int ms = 20000) { return RunUntil(*m_shell, done, ms); }
    // The window as the X server shows it, once it equals the frame buffer.
    void Screenshot(const char* name) {
        TempDir folder;
        XwdImage image;
        const FrameBuffer& fb = *m_shell->GetMainPlane()->GetWindow()->GetFrameBuffer();
        // The table titles the window after the game type.
        const std::string title = m_shell->GetMainPlane()->GetWindow()->GetTitle();
        auto shown = [&] {
            if (!ReadWindow(title, folder.Str() + "/crazy.xwd", image) || image.width != 800 ||
                image.height != 600)
                return false;
            for (int y = 0; y < 600; y++)
                for (int x = 0; x < 800; x++)
                    if (image.rgb[size_t(y) * 800 + size_t(x)] != (fb.GetPixelRow(y)[x] & 0xFFFFFF))
                        return false;
            return true;
        };
        ASSERT_TRUE(Run(shown, 10000)) << title << " " << image.width << "x" << image.height;
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
                 image.height, image.rgb);
    }
    // button 1 left, 3 right.
    void ClickAt(int x, int y, int button) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click",
                 std::to_string(button)});
    }
    // Held where it was grabbed, the card follows the pointer in two steps and is let go.
    void DragTo(CardDisplay* card, int grabX, int grabY, int toX, int toY) {
        const int dx = grabX - card->GetX(), dy = grabY - card->GetY();
        Xdotool(
            {"mousemove", std::to_string(m_nLeft + grabX), std::to_string(m_nTop + grabY), "mousedown", "1"});
        ASSERT_TRUE(Run([&] { return card->IsPressed(); }, 5000));
        for (int step = 1; step <= 2; step++) {
            const int x = grabX + (toX - grabX) * step / 2, y = grabY + (toY - grabY) * step / 2;
            Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
            ASSERT_TRUE(Run([&] { return card->GetX() == x - dx && card->GetY() == y - dy; }, 5000))
                << "step " << step << ": card at " << card->GetX() << "," << card->GetY();
        }
        Xdotool({"mouseup", "1"});
    }

    static bool HumanToMove() {
        return pCrazyState->GetCurrentPlayer() == 0 &&
               pCrazyDisplay->GetPlayer(0)->GetCard(0)->IsSelectable();
    }
    static bool SuitOwed() {
        return !pCrazyRoom->HasActiveScript() && pCrazyState->GetChosenSuit() == ANY_SUIT &&
               pCrazyDisplay->GetSuitButton(0)->IsVisible();
    }
    static CardCode FirstLegal() {
        const CardCode* hand = pCrazyState->GetHand(0);
        for (int i = 0; i < CRAZY_PILE_SIZE && hand[i] != EMPTY_CARD; i++)
            if (pCrazyState->IsLegalPlay(hand[i])) return hand[i];
        return EMPTY_CARD;
    }

    // One move of the human: the first legal card (by a left or right click, or the given drag),
    // else the draw pile; a suit after an eight.
    void Move(int turn, bool drag) {
        if (SuitOwed()) {
            kivButton* button = pCrazyDisplay->GetSuitButton(turn % 4);
            ClickAt(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                    button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2, 1);
            Run([] { return pCrazyState->GetChosenSuit() != ANY_SUIT; }, 5000);
            return;
        }
        const CardCode card = FirstLegal();
        const int held = pCrazyState->CountCardsInHand(0);
        if (card == EMPTY_CARD) {
            if (!pCrazyDisplay->GetDrawPile()->IsSelectable()) {
                // Nothing left to draw: the turn passes by itself.
                EXPECT_TRUE(pCrazyState->MustCurrentPlayerPass()) << "turn " << turn;
                ASSERT_TRUE(Run([] {
                    return pCrazyState->GetCurrentPlayer() != 0 || pCrazyState->IsHandOver();
                })) << "turn "
                    << turn;
                return;
            }
            // Two draws in a row land 20 pixels apart, so they make no double click.
            CardDisplay* top = pCrazyDisplay->GetDrawPile()->GetTopCardDisplay();
            ClickAt(top->GetX() + (turn % 2 ? 20 : 40), top->GetY() + 40, turn % 2 ? 1 : 3);
        } else {
            CrazyClickableCardDisplay* display = pCrazyDisplay->GetPlayer(0)->FindCard(card);
            ASSERT_NE(display, nullptr);
            // The top strip of a card is never under a card of the row below.
            const int x = display->GetX() + 6, y = display->GetY() + 10;
            if (drag)
                DragTo(display, x, y, 400 + 6, 250 + 10);
            else
                ClickAt(x, y, turn % 2 ? 3 : 1);
        }
        ASSERT_TRUE(Run([&] { return pCrazyState->CountCardsInHand(0) != held; }, 10000))
            << "turn " << turn << " card " << card << " penalty " << pCrazyState->GetPenalty() << " suit "
            << pCrazyState->GetChosenSuit() << " drag " << drag << " pile " << pCrazyState->GetDrawPileCount()
            << " player " << pCrazyState->GetCurrentPlayer() << " held " << held << " over "
            << pCrazyState->IsHandOver();
    }

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
    int m_nLeft = 0, m_nTop = 0;
    int m_nScreenWidth = 1024, m_nScreenHeight = 768;
};

TEST_F(CrazyXvfb, AHandOfVeryCrazyPlayedWithClicksAndADrag) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartCrazy(false, 2);
    ASSERT_TRUE(Run([] { return HumanToMove(); }, 30000));
    Screenshot("crazy_start_xvfb.tga");
    bool dragged = false, suitShot = false;
    int turns = 0;
    for (; turns < 80 && !pCrazyState->IsHandOver(); turns++) {
        if (!Run([] { return HumanToMove() || SuitOwed() || pCrazyState->IsHandOver(); }, 60000)) break;
        if (pCrazyState->IsHandOver()) break;
        if (SuitOwed() && !suitShot) {
            Screenshot("crazy_suit_xvfb.tga");
            suitShot = true;
        }
        const bool drag = !dragged && !SuitOwed() && FirstLegal() != EMPTY_CARD;
        Move(turns, drag);
        dragged |= drag;
        if (turns == 3) Screenshot("crazy_play_xvfb.tga");
    }
    EXPECT_TRUE(dragged);
    ASSERT_TRUE(Run([] { return pCrazyState->IsHandOver() && !pCrazyRoom->HasActiveScript(); }, 120000));
    Screenshot("crazy_hand_end_xvfb.tga");
}

// The Mau-Mau rule set switched on in this process: a useless draw passes the turn, a playable
// one brings its two buttons, and the play button plays it.
TEST_F(CrazyXvfb, UnderMauMauAUselessDrawAndAPlayableDrawWithItsButtons) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    const CrazySwitchesForTest mauMau({.mauMauRules = true, .ownArtwork = true});
    StartCrazy(false, 2, CRAZY_GAMETYPE_NORMAL);
    // Seat 0 holds nothing to play on the five of hearts; the draw pile's top card is `top`.
    auto arrange = [](const char* top) {
        CrazyStateBlock& b = pCrazyState->Live();
        auto swap = [&](CardCode card, CardCode* slot) {
            auto in = [&](CardCode* at) {
                if (*at != card) return false;
                *at = *slot;
                *slot = card;
                return true;
            };
            for (int i = 0; i <= b.m_nDrawTop; i++)
                if (in(&b.m_aDrawPile[i])) return;
            for (int i = 0; i <= b.m_nDiscardTop; i++)
                if (in(&b.m_aDiscardPile[i])) return;
            for (CrazySeatRecord& seat : b.m_aSeats)
                for (CardCode& at : seat.m_aHand)
                    if (in(&at)) return;
        };
        swap(MakeCard(5, HEARTS), &b.m_aDiscardPile[b.m_nDiscardTop]);
        b.m_nChosenSuit = -1;
        const int clubs[] = {2, 3, 4, 6, 10};
        for (int i = 0; i < 5; i++) swap(MakeCard(clubs[i], CLUBS), &b.m_aSeats[0].m_aHand[i]);
        swap(std::string(top) == "9H" ? MakeCard(9, HEARTS) : MakeCard(4, SPADES),
             &b.m_aDrawPile[b.m_nDrawTop]);
        pCrazyDisplay->Refresh(false);
    };
    auto clickDrawPile = [&] {
        CardDisplay* pile = pCrazyDisplay->GetDrawPile()->GetTopCardDisplay();
        ClickAt(pile->GetX() + 30, pile->GetY() + 40, 1);
    };

    ASSERT_TRUE(Run([] { return HumanToMove(); }, 30000));
    arrange("4S");
    const int held = pCrazyState->CountCardsInHand(0);
    clickDrawPile();
    ASSERT_TRUE(Run([&] { return pCrazyState->CountCardsInHand(0) == held + 1; }));
    ASSERT_TRUE(Run([] { return pCrazyState->GetCurrentPlayer() != 0; }));
    EXPECT_EQ(pCrazyState->GetDrawnCard(), EMPTY_CARD);

    ASSERT_TRUE(Run([] { return HumanToMove() || pCrazyState->IsHandOver(); }, 60000));
    ASSERT_FALSE(pCrazyState->IsHandOver());
    arrange("9H");
    clickDrawPile();
    kivButton* play = pCrazyDisplay->GetDrawnCardButton(0);
    ASSERT_TRUE(Run([&] { return pCrazyState->GetDrawnCard() == MakeCard(9, HEARTS) && play->IsVisible(); }));
    EXPECT_TRUE(pCrazyDisplay->GetDrawnCardButton(1)->IsVisible());
    Screenshot("crazy_maumau_buttons_xvfb.tga");
    ClickAt(play->GetX() + play->GetCelOffsetX() + play->GetWidth() / 2,
            play->GetY() + play->GetCelOffsetY() + play->GetHeight() / 2, 1);
    ASSERT_TRUE(Run([] { return pCrazyState->GetUpcard() == MakeCard(9, HEARTS); }));
    EXPECT_FALSE(play->IsVisible());
}

// In the player's own card design: the player's deck and table, the choose-suit panel after an
// eight, a suit named by a click on its well, and the plain sign of that suit fading in.
TEST_F(CrazyXvfb, InThePlayersOwnDesignAnEightNamesItsSuitOnThePanel) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    const CrazySwitchesForTest design({.mauMauRules = false, .ownArtwork = false});
    StartCrazy(false, 2, CRAZY_GAMETYPE_NORMAL);
    ASSERT_TRUE(Run([] { return HumanToMove(); }, 30000));
    // Seat 0's first card becomes an eight other than the up-card; the pack stays whole.
    CrazyStateBlock& b = pCrazyState->Live();
    const CardCode eight =
        pCrazyState->GetUpcard() == MakeCard(8, CLUBS) ? MakeCard(8, DIAMONDS) : MakeCard(8, CLUBS);
    CardCode& first = b.m_aSeats[0].m_aHand[0];
    auto swapIn = [&](CardCode* at) {
        if (*at != eight) return false;
        *at = first;
        first = eight;
        return true;
    };
    bool found = first == eight;
    for (int i = 0; !found && i <= b.m_nDrawTop; i++) found = swapIn(&b.m_aDrawPile[i]);
    for (int i = 0; !found && i < b.m_nDiscardTop; i++) found = swapIn(&b.m_aDiscardPile[i]);
    // Seat 0's own hand too: the eight may already be one of its later cards.
    for (int seat = 0; !found && seat < CRAZY_NUM_PLAYERS; seat++)
        for (CardCode& at : b.m_aSeats[seat].m_aHand)
            if (!found) found = swapIn(&at);
    ASSERT_TRUE(found) << "the eight is not the up-card";
    pCrazyDisplay->Refresh(false);
    Screenshot("crazy_own_design_xvfb.tga");

    CrazyClickableCardDisplay* card = pCrazyDisplay->GetPlayer(0)->FindCard(eight);
    ASSERT_NE(card, nullptr);
    ClickAt(card->GetX() + 6, card->GetY() + 10, 1);
    kivView* panel = pCrazyDisplay->GetChooseSuitPanel();
    ASSERT_TRUE(Run([&] { return !pCrazyRoom->HasActiveScript() && panel->IsVisible(); }));
    Screenshot("crazy_own_panel_xvfb.tga");
    // The fourth well names hearts.
    ClickAt(panel->GetX() + 25 + 3 * 42, panel->GetY() + 25, 1);
    ASSERT_TRUE(Run([] { return pCrazyState->GetChosenSuit() == HEARTS; }));
    kivActor* sign = pCrazyDisplay->GetSuitSign();
    ASSERT_TRUE(Run([&] { return sign->IsVisible() && sign->GetAlpha() >= 240; }));
    Screenshot("crazy_own_sign_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(CrazyXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    StartCrazy(true, 0);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([] { return HumanToMove(); }, 30000));
    Screenshot("crazy_fullscreen_xvfb.tga");
}

}  // namespace
