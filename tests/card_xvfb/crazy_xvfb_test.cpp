// A hand of Very Crazy Eights played in the real SDL window on an X server with xdotool: cards
// played by left and right clicks and one by a drag onto the discard pile, the draw pile clicked,
// a suit named with its button, until the hand ends; then the table full screen on a screen of
// its own size. Screenshots are written to the build folder as crazy_*_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>

#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightsswitches.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "shell/player.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/program/opencrazy.h"
#include "tests/support/xvfb.h"

namespace crazy_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CRAZY_XVFB_CHILD";
const char* kTitle = "Crazy Eights table probe";

class CrazyXvfb : public CardTableWindowTest {
protected:
    void StartCrazy(bool fullScreen, int pace, int type = CRAZY_GAMETYPE_VERYCRAZY) {
        StartTable(
            fullScreen, pace, CRAZY_GAME_NUMBER, [] { return FindOpenCrazyTable() != nullptr; }, kTitle,
            [type](Player& human) {
                CrazyGameData options;
                options.m_nGameType = type;
                options.m_nScoreTarget = 100;
                ASSERT_TRUE(options.Write(human.GetGameData(CRAZY_GAME_NUMBER), CRAZY_GAME_DATA_SIZE));
            });
    }

    static bool HumanToMove() {
        return OpenCrazyState()->GetCurrentPlayer() == 0 &&
               OpenCrazyDisplay()->GetPlayer(0)->GetCard(0)->IsSelectable();
    }
    static bool SuitOwed() {
        return !OpenCrazyRoom()->HasActiveScript() && OpenCrazyState()->GetChosenSuit() == ANY_SUIT &&
               OpenCrazyDisplay()->GetSuitButton(0)->IsVisible();
    }
    static CardCode FirstLegal() {
        const CardCode* hand = OpenCrazyState()->GetHand(0);
        for (int i = 0; i < CRAZY_PILE_SIZE && hand[i] != EMPTY_CARD; i++)
            if (OpenCrazyState()->IsLegalPlay(hand[i])) return hand[i];
        return EMPTY_CARD;
    }

    // One move of the human: the first legal card (by a left or right click, or the given drag),
    // else the draw pile; a suit after an eight.
    void Move(int turn, bool drag) {
        if (SuitOwed()) {
            kivButton* button = OpenCrazyDisplay()->GetSuitButton(turn % 4);
            ClickAt(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                    button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2, 1);
            Run([] { return OpenCrazyState()->GetChosenSuit() != ANY_SUIT; }, 5000);
            return;
        }
        const CardCode card = FirstLegal();
        const int held = OpenCrazyState()->CountCardsInHand(0);
        if (card == EMPTY_CARD) {
            if (!OpenCrazyDisplay()->GetDrawPile()->IsSelectable()) {
                // Nothing left to draw: the turn passes by itself.
                EXPECT_TRUE(OpenCrazyState()->MustCurrentPlayerPass()) << "turn " << turn;
                ASSERT_TRUE(Run([] {
                    return OpenCrazyState()->GetCurrentPlayer() != 0 || OpenCrazyState()->IsHandOver();
                })) << "turn "
                    << turn;
                return;
            }
            // Two draws in a row land 20 pixels apart, so they make no double click.
            CardDisplay* top = OpenCrazyDisplay()->GetDrawPile()->GetTopCardDisplay();
            ClickAt(top->GetX() + (turn % 2 ? 20 : 40), top->GetY() + 40, turn % 2 ? 1 : 3);
        } else {
            CrazyClickableCardDisplay* display = OpenCrazyDisplay()->GetPlayer(0)->FindCard(card);
            ASSERT_NE(display, nullptr);
            // The top strip of a card is never under a card of the row below.
            const int x = display->GetX() + 6, y = display->GetY() + 10;
            if (drag)
                DragTo(display, x, y, 400 + 6, 250 + 10);
            else
                ClickAt(x, y, turn % 2 ? 3 : 1);
        }
        ASSERT_TRUE(Run([&] { return OpenCrazyState()->CountCardsInHand(0) != held; }, 10000))
            << "turn " << turn << " card " << card << " penalty " << OpenCrazyState()->GetPenalty()
            << " suit " << OpenCrazyState()->GetChosenSuit() << " drag " << drag << " pile "
            << OpenCrazyState()->GetDrawPileCount() << " player " << OpenCrazyState()->GetCurrentPlayer()
            << " held " << held << " over " << OpenCrazyState()->IsHandOver();
    }
};

TEST_F(CrazyXvfb, AHandOfVeryCrazyPlayedWithClicksAndADrag) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartCrazy(false, 0);
    ASSERT_TRUE(Run([] { return HumanToMove(); }, 30000));
    Screenshot("crazy_start_xvfb.tga");
    bool dragged = false, suitShot = false;
    int turns = 0;
    for (; turns < 80 && !OpenCrazyState()->IsHandOver(); turns++) {
        if (!Run([] { return HumanToMove() || SuitOwed() || OpenCrazyState()->IsHandOver(); }, 60000)) break;
        if (OpenCrazyState()->IsHandOver()) break;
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
    ASSERT_TRUE(
        Run([] { return OpenCrazyState()->IsHandOver() && !OpenCrazyRoom()->HasActiveScript(); }, 120000));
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
    StartCrazy(false, 0, CRAZY_GAMETYPE_NORMAL);
    // Seat 0 holds nothing to play on the five of hearts; the draw pile's top card is `top`.
    auto arrange = [](const char* top) {
        CrazyStateBlock& b = OpenCrazyState()->Live();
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
        OpenCrazyDisplay()->Refresh(false);
    };
    auto clickDrawPile = [&] {
        CardDisplay* pile = OpenCrazyDisplay()->GetDrawPile()->GetTopCardDisplay();
        ClickAt(pile->GetX() + 30, pile->GetY() + 40, 1);
    };

    ASSERT_TRUE(Run([] { return HumanToMove(); }, 30000));
    arrange("4S");
    const int held = OpenCrazyState()->CountCardsInHand(0);
    clickDrawPile();
    ASSERT_TRUE(Run([&] { return OpenCrazyState()->CountCardsInHand(0) == held + 1; }));
    ASSERT_TRUE(Run([] { return OpenCrazyState()->GetCurrentPlayer() != 0; }));
    EXPECT_EQ(OpenCrazyState()->GetDrawnCard(), EMPTY_CARD);

    ASSERT_TRUE(Run([] { return HumanToMove() || OpenCrazyState()->IsHandOver(); }, 60000));
    ASSERT_FALSE(OpenCrazyState()->IsHandOver());
    arrange("9H");
    clickDrawPile();
    kivButton* play = OpenCrazyDisplay()->GetDrawnCardButton(0);
    ASSERT_TRUE(
        Run([&] { return OpenCrazyState()->GetDrawnCard() == MakeCard(9, HEARTS) && play->IsVisible(); }));
    EXPECT_TRUE(OpenCrazyDisplay()->GetDrawnCardButton(1)->IsVisible());
    Screenshot("crazy_maumau_buttons_xvfb.tga");
    ClickAt(play->GetX() + play->GetCelOffsetX() + play->GetWidth() / 2,
            play->GetY() + play->GetCelOffsetY() + play->GetHeight() / 2, 1);
    ASSERT_TRUE(Run([] { return OpenCrazyState()->GetUpcard() == MakeCard(9, HEARTS); }));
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
    StartCrazy(false, 0, CRAZY_GAMETYPE_NORMAL);
    ASSERT_TRUE(Run([] { return HumanToMove(); }, 30000));
    // Seat 0's first card becomes an eight other than the up-card; the pack stays whole.
    CrazyStateBlock& b = OpenCrazyState()->Live();
    const CardCode eight =
        OpenCrazyState()->GetUpcard() == MakeCard(8, CLUBS) ? MakeCard(8, DIAMONDS) : MakeCard(8, CLUBS);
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
    OpenCrazyDisplay()->Refresh(false);
    Screenshot("crazy_own_design_xvfb.tga");

    CrazyClickableCardDisplay* card = OpenCrazyDisplay()->GetPlayer(0)->FindCard(eight);
    ASSERT_NE(card, nullptr);
    ClickAt(card->GetX() + 6, card->GetY() + 10, 1);
    kivView* panel = OpenCrazyDisplay()->GetChooseSuitPanel();
    ASSERT_TRUE(Run([&] { return !OpenCrazyRoom()->HasActiveScript() && panel->IsVisible(); }));
    Screenshot("crazy_own_panel_xvfb.tga");
    // The fourth well names hearts.
    ClickAt(panel->GetX() + 25 + 3 * 42, panel->GetY() + 25, 1);
    ASSERT_TRUE(Run([] { return OpenCrazyState()->GetChosenSuit() == HEARTS; }));
    kivActor* sign = OpenCrazyDisplay()->GetSuitSign();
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

}  // namespace crazy_xvfb_tests
