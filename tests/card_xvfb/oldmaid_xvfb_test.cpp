// Old Maid in the real SDL window on an X server with xdotool: in South's picking turn a click
// on the visible strip of each card of the side hand South takes from starts the pick, with the
// tutorial's light running along that hand, in a window and full screen; Esc puts the game's
// result away and the Next Game button deals.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>

#include "Card/oldmaid/oldmaidanimations.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidroom.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/oldmaid/oldmaidtable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivscript.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace oldmaid_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_OLDMAID_XVFB_CHILD";
const char* kTitle = "Old Maid table probe";

class OldMaidXvfb : public CardTableWindowTest {
protected:
    static OldMaidTable& Table() { return *FindOpenOldMaidTable(); }
    static OldMaidState& State() { return Table().GetState(); }
    static OldMaidRoom& Room() { return Table().GetRoom(); }

    // Nothing moves and nothing is scheduled: the flow waits for South's pick.
    static bool SouthPicks() {
        OldMaidRoom& room = Room();
        return !State().IsDealPending() && !State().IsGameOver() &&
               State().GetCurrentPlayer() == OLDMAID_SOUTH && !Table().GetGame().IsBusy() &&
               !room.HasActiveScript() && room.GetScript() && room.GetScript()->GetTimer() == 0 &&
               !State().IsPairMatchingPhase() && !State().HasPickedThisTurn();
    }
    // The pick under way or made.
    static bool Picking() {
        if (State().HasPickedThisTurn()) return true;
        kivScript* script = Room().GetScript();
        return script && dynamic_cast<OldMaidPickCardScript*>(script->GetScript()) != nullptr;
    }
    // South to pick from a giver holding `count` cards without a pair among them.
    void SetUpPick(int count) {
        OldMaidStateBlock& live = State().Live();
        live.m_nTurnCount = 9;
        live.m_nCurrentPlayer = OLDMAID_SOUTH;
        live.m_bPickedThisTurn = 0;
        live.m_nSelected1 = live.m_nSelected2 = -1;
        // The tutorial's light runs along the hand, as a new player sees it.
        live.m_bPickHintGiven = 1;
        const int giver = OldMaidState::PreviousSeat(OLDMAID_SOUTH);
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
            for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) State().SetCard(seat, slot, EMPTY_CARD);
            const int cards = seat == giver ? count : 2;
            for (int slot = 0; slot < cards; slot++)
                State().SetCard(seat, slot,
                                seat == giver ? MakeCard(slot % 10 + 1, 1 + slot / 10)
                                              : MakeCard(5 + 2 * seat + slot, 3));
        }
        Table().GetDisplay().Refresh();
        Room().CueRoomScript(0);
    }
    // Clicks the middle of the strip each card of the giver's hand shows, in a fresh picking turn
    // each, and waits for the pick.
    void ClickEachStrip() {
        ASSERT_TRUE(Run([] { return !State().IsDealPending() && !Room().HasActiveScript(); }, 60000));
        const int giver = OldMaidState::PreviousSeat(OLDMAID_SOUTH);
        constexpr int kCards = 11;  // the most a hand is dealt
        for (int slot = 0; slot < kCards; slot++) {
            SetUpPick(kCards);
            ASSERT_TRUE(Run([] { return SouthPicks(); }, 20000)) << "slot " << slot;
            OldMaidPlayerDisplay* hand = Table().GetDisplay().GetPlayer(giver);
            ASSERT_TRUE(Run([&] {
                for (int i = 0; i < kCards; i++)
                    if (hand->GetCard(i)->IsHighlighted() && i != slot) return true;
                return false;
            })) << "the light runs along the hand";
            OldMaidCardDisplay* card = hand->GetCard(slot);
            ASSERT_TRUE(card->IsVisible());
            const Rect& r = card->GetRect();
            // The part of the card the one above it (the slot before) leaves free.
            int top = r.top, bottom = r.bottom;
            if (slot > 0) {
                const Rect& above = hand->GetCard(slot - 1)->GetRect();
                if (above.top > r.top)
                    bottom = above.top - 1;
                else
                    top = above.bottom + 1;
            }
            const int x = (r.left + r.right) / 2, y = (top + bottom) / 2;
            if (slot == kCards - 1) Screenshot("oldmaid_sidepick_xvfb.tga");
            ClickAt(x, y, 1);
            EXPECT_TRUE(Run([] { return Picking(); }, 3000))
                << "slot " << slot << " clicked at " << x << "," << y << " (card " << r.left << "," << r.top
                << "-" << r.right << "," << r.bottom << ")";
            Run([] { return !Room().HasActiveScript(); }, 20000);
        }
    }
};

// Esc on the game's result leaves the finished table in view; the Next Game button deals on.
TEST_F(OldMaidXvfb, EscPutsTheResultAwayAndTheNextGameButtonDeals) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartTable(
        false, 3, OLDMAID_GAME_NUMBER, [] { return FindOpenOldMaidTable() != nullptr; }, kTitle);
    ASSERT_TRUE(Run([] { return !State().IsDealPending() && !Room().HasActiveScript(); }, 60000));
    // West takes South's last card and pairs it; North is left with the troll.
    OldMaidStateBlock& live = State().Live();
    live.m_nTurnCount = 9;
    live.m_nCurrentPlayer = OLDMAID_WEST;
    live.m_bPickedThisTurn = 0;
    live.m_nSelected1 = live.m_nSelected2 = -1;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
        for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) State().SetCard(seat, slot, EMPTY_CARD);
    State().SetCard(OLDMAID_SOUTH, 0, MakeCard(2, 1));
    State().SetCard(OLDMAID_WEST, 0, MakeCard(2, 2));
    State().SetCard(OLDMAID_NORTH, 0, OldMaidTroll());
    Table().GetDisplay().Refresh();
    Room().CueRoomScript(0);
    OldMaidStandingsDialog* result = Table().GetDisplay().GetStandings();
    ASSERT_TRUE(Run([&] { return result->IsShown(); }, 60000));
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(Run([&] { return !result->IsShown(); }, 5000));
    kivButton* next = Table().GetDisplay().GetNextGameButton();
    ASSERT_TRUE(Run([&] { return next->IsVisible(); }, 5000));
    EXPECT_TRUE(State().IsGameOver()) << "nothing dealt on by itself";
    Screenshot("oldmaid_nextgame_xvfb.tga");
    ClickButton(next);
    ASSERT_TRUE(Run([] { return !State().IsGameOver(); }, 20000));
    EXPECT_FALSE(next->IsVisible());
}

// The window in the middle of a larger screen.
TEST_F(OldMaidXvfb, EachSideCardTakesAClickOnItsVisibleStrip) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartTable(
        false, 3, OLDMAID_GAME_NUMBER, [] { return FindOpenOldMaidTable() != nullptr; }, kTitle);
    ClickEachStrip();
}

// Full screen on a screen of the table's size.
TEST_F(OldMaidXvfb, FullScreenEachSideCardTakesAClickOnItsVisibleStrip) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    StartTable(
        true, 3, OLDMAID_GAME_NUMBER, [] { return FindOpenOldMaidTable() != nullptr; }, kTitle);
    ClickEachStrip();
}

}  // namespace oldmaid_xvfb_tests
