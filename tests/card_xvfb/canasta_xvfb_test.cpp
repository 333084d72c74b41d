// Canasta in the real SDL window on an X server with xdotool: entered from the main menu's wheel
// by a click, a draw saved before and restored after, then the whole hand played as the computer
// player would play it, by clicks and drags (draws and pile takes clicked, melds dragged onto the
// rack, Ask partner pressed when it shows, discards dragged onto the table's centre) to its
// standings, closed for the next hand; then the table full screen on a screen of its own size. Screenshots in
// the build folder: canasta_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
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
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "tests/support/boxwatcher.h"
#include "tests/support/program/tablewindowsteps.h"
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

// No animation runs and no step of the game is cued: a play's follow-up (the pile picked up
// after a meld that makes the take count) starts a tick after the play.
bool Idle() {
    CanastaTable* table = FindOpenCanastaTable();
    if (!table) return false;
    CanastaRoom& room = table->GetRoom();
    return !room.HasActiveScript() && room.GetScript() && room.GetScript()->GetTimer() == 0 &&
           !Display().GetStandings(true)->IsShown();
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

bool Scored() {
    return FindOpenCanastaTable() && Display().GetStandings(true)->IsShown() &&
           !Table().GetRoom().HasActiveScript();
}

class CanastaXvfb : public TableWindowStepsTest {
protected:
    void OpenMenu(bool fullScreen) {
        EnterTable(fullScreen, 2026, CANASTA_ROOM_ID, "canasta_wheel_xvfb.tga",
                   [] { return FindOpenCanastaTable() != nullptr; });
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
            // A play that melds the last card may end the hand.
            const auto joined = [&] {
                return State().CountRow(0, rows[i]) == before + 1 && (Idle() || Scored());
            };
            if (!Run(joined, 30000)) {
                Screenshot("canasta_refused_xvfb.tga");
                int reason = 0;
                const bool legal = State().IsLegalMeld(CANASTA_SOUTH, cards[i], rows[i], reason);
                kivPlane* plane = card->GetPlane();
                ADD_FAILURE() << "play " << i << " of card " << int(cards[i]) << " to row " << rows[i]
                              << ": row " << before << " -> " << State().CountRow(0, rows[i]) << ", legal "
                              << legal << " reason " << reason << ", idle " << Idle() << ", card at "
                              << card->GetX() << "," << card->GetY() << " pressed " << card->IsPressed()
                              << ", meld at " << meld->GetX() << "," << meld->GetY() << " size "
                              << meld->GetWidth() << "x" << meld->GetHeight() << " visible "
                              << meld->IsVisible() << " free " << meld->IsFree() << ", mouse "
                              << (plane ? plane->GetMouseX() : -1) << "," << (plane ? plane->GetMouseY() : -1)
                              << ", box " << (KIVshell->GetModalPlane() != nullptr);
                return i;
            }
        }
        return count;
    }
    // The human's turn as the computer player would play it: the pile taken by a click when it
    // would take it, else a draw; the plan's melds dragged onto the rack, Ask partner pressed
    // once when it shows, the discard dragged onto the table's centre.
    void PlayTurn(bool& tookPile, bool& asked) {
        CanastaMeldPlan plan;
        if (State().GetDrawPileCount() == 0) {
            ClickButton(Display().GetEndHandButton());
            ASSERT_TRUE(Run([] { return Scored(); }, 60000));
            return;
        }
        if (Table().GetAI().ShouldTakeDiscardPile(CANASTA_SOUTH, plan, CANASTA_SKILL_EXPERT)) {
            ClickPile(Display().GetDiscards());
            // The top card flies to its row; a take that already counts picks the rest up at
            // once, any other waits for the human's melds.
            const int pile = State().GetDiscardPileCount();
            const auto taken = [] {
                return Melds() && (State().Seat(0).m_bTookPile || State().GetDiscardPileCount() == 0);
            };
            if (!Run(taken, 30000)) {
                Screenshot("canasta_stuck_xvfb.tga");
                FAIL() << "the pile of " << pile << " not taken: pile " << State().GetDiscardPileCount()
                       << " took " << int(State().Seat(0).m_bTookPile) << " script "
                       << Table().GetRoom().HasActiveScript() << " box "
                       << (KIVshell->GetModalPlane() != nullptr);
            }
            DragPlan(plan);
            ASSERT_TRUE(Run([] { return Melds() || Scored(); }, 20000));
            if (!tookPile) Screenshot("canasta_pile_xvfb.tga");
            tookPile = true;
        } else {
            ClickPile(Display().GetStock());
            ASSERT_TRUE(Run([] { return Melds() || Scored(); }, 20000));
        }
        if (!Melds()) return;
        if (!asked && Display().GetAskButton()->IsVisible()) {
            ClickButton(Display().GetAskButton());
            ASSERT_TRUE(Run([] { return State().Seat(0).m_nPartnerAnswer != -1 && Melds(); }, 20000));
            asked = true;
        }
        plan = CanastaMeldPlan();
        const CardCode discard = Table().GetAI().PlanTurn(CANASTA_SOUTH, plan, CANASTA_SKILL_EXPERT);
        DragPlan(plan);
        if (discard == EMPTY_CARD) {
            ASSERT_TRUE(Run([] { return !Melds(); }, 20000));
            return;
        }
        CanastaCardDisplay* card = Display().GetPlayer(CANASTA_SOUTH)->FindCard(discard);
        ASSERT_NE(card, nullptr);
        DragTo(card, card->GetX() + 8, card->GetY() + 15, 450, 230);
        ASSERT_TRUE(Run([] { return !Melds(); }, 20000));
    }
    void ClickPile(CanastaPileDisplay* pile) {
        CardDisplay* top = pile->GetTopCardDisplay();
        ClickAt(top->GetX() + 30, top->GetY() + 45, 1);
    }
};

TEST_F(CanastaXvfb, AHandFromTheMainMenuByClicksAndDragsSavedAndRestored) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Run(Draws, 60000));
    Screenshot("canasta_start_xvfb.tga");
    // Saved before the draw, drawn by a click on the stock, restored: the same bytes and the
    // draw to make again.
    CanastaRoom& room = Table().GetRoom();
    std::vector<uint8_t> saved(CANASTA_POSITION_SIZE);
    room.SaveState(saved.data());
    const int held = State().CountHand(CANASTA_SOUTH);
    ClickPile(Display().GetStock());
    ASSERT_TRUE(Run(Melds, 30000));
    EXPECT_GE(State().CountHand(CANASTA_SOUTH), held + 1);
    Screenshot("canasta_drawn_xvfb.tga");
    room.RestoreState(saved.data());
    std::vector<uint8_t> again(CANASTA_POSITION_SIZE);
    room.SaveState(again.data());
    EXPECT_EQ(again, saved);
    ASSERT_TRUE(Run(Draws, 30000));
    EXPECT_EQ(State().CountHand(CANASTA_SOUTH), held);
    // The hand played to its end by clicks and drags.
    bool tookPile = false, asked = false;
    {
        // North's "may I go out?" box runs a loop of its own: Yes, by the box's hot key.
        BoxWatcher answerYes(BoxWatcher::Boxes::AnyModal, "y");
        for (int turn = 0; turn < 60 && !Scored(); turn++) {
            if (!Run([] { return Draws() || Scored(); }, 60000)) {
                Screenshot("canasta_stuck_xvfb.tga");
                const CanastaPosition& p = State().Live();
                FAIL() << "turn " << turn << " seat " << int(p.m_nCurrentPlayer) << " drawn "
                       << int(State().Seat(p.m_nCurrentPlayer).m_bHasDrawn) << " over "
                       << State().IsHandOver() << " script " << Table().GetRoom().HasActiveScript()
                       << " question " << p.m_nGoOutQuestion << " asked "
                       << int(State().Seat(p.m_nCurrentPlayer).m_bAskedPartner) << " answer "
                       << State().Seat(p.m_nCurrentPlayer).m_nPartnerAnswer << " stock "
                       << State().GetDrawPileCount() << " take "
                       << State().IsPileTakeComplete(p.m_nCurrentPlayer);
            }
            if (Scored()) break;
            PlayTurn(tookPile, asked);
            if (HasFatalFailure()) return;
            if (turn == 0) Screenshot("canasta_turn_xvfb.tga");
        }
    }
    ASSERT_TRUE(Run(Scored, 60000));
    Screenshot("canasta_standings_xvfb.tga");
    const int hand = State().Live().m_nHandNumber;
    CloseStandings(Display().GetStandings(true)->GetOkButton(),
                   [&] { return State().Live().m_nHandNumber != hand && !Scored(); });
}

// On a screen of the table's size the room runs full screen.
TEST_F(CanastaXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    UseTableSizedScreen();
    OpenMenu(true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run(Draws, 60000));
    Screenshot("canasta_fullscreen_xvfb.tga");
}

}  // namespace canasta_xvfb_tests
