// Canasta in the real SDL window on an X server with xdotool: entered from the main menu's wheel
// by a click, the human's draw made by a click on the stock, saved before it and restored after
// it; then the table full screen on a screen of its own size. Screenshots in the build folder:
// canasta_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastapiledisplay.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastandingsdialog.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/kivbutton.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace canasta_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CANASTA_XVFB_CHILD";

CanastaTable& Table() {
    return *FindOpenCanastaTable();
}
CanastaState& State() {
    return Table().GetState();
}
CanastaDisplay& Display() {
    return Table().GetDisplay();
}

bool Idle() {
    CanastaTable* table = FindOpenCanastaTable();
    return table && !table->GetRoom().HasActiveScript() && !Display().GetStandings(true)->IsShown();
}
bool SouthToAct() {
    return Idle() && !State().IsHandOver() && State().GetCurrentPlayer() == CANASTA_SOUTH &&
           State().Live().m_bUpCardSettled && !State().Seat(0).m_bOwesReplacement &&
           State().FindRedThreeHolder() < 0;
}
bool Draws() {
    return SouthToAct() && !State().Seat(0).m_bHasDrawn;
}
bool Melds() {
    return SouthToAct() && State().Seat(0).m_bHasDrawn && !State().IsPileTakeComplete(CANASTA_SOUTH);
}

class CanastaXvfb : public CardTableWindowTest {
protected:
    void OpenMenu(bool fullScreen) {
        EnterFromWheel(fullScreen, 2026, CANASTA_ROOM_ID, fullScreen ? nullptr : "canasta_wheel_xvfb.tga");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenCanastaTable() != nullptr; }, 20000));
    }
    // Each play of the plan dragged onto its meld view; the count of plays.
    int DragPlan(const CanastaMeldPlan& plan) {
        CardCode cards[CANASTA_MAX_CARDS];
        int32_t rows[CANASTA_MAX_CARDS];
        const int count = State().BuildMeldSequence(CANASTA_SOUTH, plan, cards, rows);
        for (int i = 0; i < count; i++) {
            CanastaCardDisplay* card = Display().GetPlayer(CANASTA_SOUTH)->FindCard(cards[i]);
            CanastaMeldDisplay* meld = Display().GetMeld(0, rows[i]);
            if (!card || !meld) {
                ADD_FAILURE() << "play " << i;
                return i;
            }
            const int before = State().CountRow(0, rows[i]);
            DragTo(card, card->GetX() + 8, card->GetY() + 15, meld->GetX() + 20, meld->GetY() + 20);
            if (!Run([&] { return State().CountRow(0, rows[i]) == before + 1 && Idle(); }, 10000)) {
                ADD_FAILURE() << "play " << i << " to row " << rows[i];
                return i;
            }
        }
        return count;
    }
    void ClickPile(CanastaPileDisplay* pile) {
        CardDisplay* top = pile->GetTopCardDisplay();
        ClickAt(top->GetX() + 30, top->GetY() + 45, 1);
    }
};

TEST_F(CanastaXvfb, ADrawFromTheMainMenuSavedAndRestored) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run(Draws, 60000));
    Screenshot("canasta_start_xvfb.tga");
    // Saved before the draw, drawn by a click on the stock, restored: the same bytes and the
    // draw to make again.
    CanastaRoom& room = Table().GetRoom();
    std::vector<uint8_t> saved(CANASTA_POSITION_SIZE);
    room.SaveState(saved.data());
    const int held = State().CountHand(CANASTA_SOUTH);
    ClickPile(Display().GetStock());
    ASSERT_TRUE(Run(Melds, 10000));
    EXPECT_GE(State().CountHand(CANASTA_SOUTH), held + 1);
    Screenshot("canasta_drawn_xvfb.tga");
    room.RestoreState(saved.data());
    std::vector<uint8_t> again(CANASTA_POSITION_SIZE);
    room.SaveState(again.data());
    EXPECT_EQ(again, saved);
    ASSERT_TRUE(Run(Draws, 10000));
    EXPECT_EQ(State().CountHand(CANASTA_SOUTH), held);
    // The turn played by drags: the computer player's melds onto the rack, its discard onto the
    // table's centre.
    ClickPile(Display().GetStock());
    ASSERT_TRUE(Run(Melds, 10000));
    CanastaMeldPlan plan;
    const CardCode discard = Table().GetAI().PlanTurn(CANASTA_SOUTH, plan, CANASTA_SKILL_EXPERT);
    DragPlan(plan);
    ASSERT_NE(discard, EMPTY_CARD);
    CanastaCardDisplay* card = Display().GetPlayer(CANASTA_SOUTH)->FindCard(discard);
    ASSERT_NE(card, nullptr);
    DragTo(card, card->GetX() + 8, card->GetY() + 15, 450, 230);
    ASSERT_TRUE(Run([] { return State().GetCurrentPlayer() != CANASTA_SOUTH; }, 10000));
    Screenshot("canasta_discarded_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(CanastaXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    OpenMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run(Draws, 60000));
    Screenshot("canasta_fullscreen_xvfb.tga");
}

}  // namespace canasta_xvfb_tests
