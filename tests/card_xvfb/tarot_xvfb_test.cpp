// Tarot in the real SDL window on an X server with xdotool: entered from the main menu's wheel by
// a click, the deal to South's turn to bid, the game saved there and restored, South's pass from
// the bid dialog, then four computer players through a whole hand to the next deal, the last
// trick reviewed on the way; then the table full screen on a screen of its own size. Screenshots
// in the build folder: tarot_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/demoroom.h"
#include "Card/tarot/tarotbiddialog.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotreviewtricksdialog.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace tarot_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_TAROT_XVFB_CHILD";

TarotTable& Table() {
    return *FindOpenTarotTable();
}
TarotState& State() {
    return Table().GetState();
}

class TarotXvfb : public CardTableWindowTest {
protected:
    void OpenFromMenu(bool fullScreen) {
        EnterFromWheel(fullScreen, 2031, TAROT_ROOM_ID, fullScreen ? nullptr : "tarot_wheel_xvfb.tga");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenTarotTable() != nullptr; }, 20000));
    }
    static bool SouthMustBid() {
        TarotTable* table = FindOpenTarotTable();
        return table && State().GetPhase() == TAROT_PHASE_BIDDING &&
               State().Live().m_nActiveSeat == TAROT_SOUTH && !table->GetRoom().HasActiveScript();
    }
};

TEST_F(TarotXvfb, FromTheMainMenuADealSavedAndRestoredThenFourComputersPlayAHand) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenFromMenu(false);
    ASSERT_TRUE(Run(SouthMustBid, 30000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_deal_xvfb.tga");
    // Saved at South's bid and restored there, the same bytes.
    std::vector<uint8_t> saved(TAROT_SAVED_GAME_SIZE);
    Table().GetRoom().SaveState(saved.data());
    Table().GetRoom().RestoreState(saved.data());
    ASSERT_TRUE(Run(SouthMustBid, 10000));
    std::vector<uint8_t> again(TAROT_SAVED_GAME_SIZE);
    Table().GetRoom().SaveState(again.data());
    EXPECT_EQ(again, saved);
    // South passes from the bid dialog.
    TarotBidDialog* bid = Table().GetDisplay().GetBidDialog();
    ASSERT_TRUE(Run([&] { return bid->IsShown(); }));
    ClickButton(bid->GetOkButton());
    ASSERT_TRUE(Run([] { return State().GetBid(TAROT_SOUTH) == TAROT_BID_PASS; }));

    // Four computers from here on.
    m_shell->SetDemoRunning(true);
    GetDemoState().nextStepTime = 1 << 30;
    Table().GetRoom().CueRoomScript(0);
    ASSERT_TRUE(Run([] { return State().GetTrickNumber() >= 4 && State().IsTrickStarted(); }, 120000))
        << "phase " << State().GetPhase();
    Screenshot("tarot_trick_xvfb.tga");
    // The last trick, from the table's button, with the computers paused.
    m_shell->SetDemoRunning(false);
    ASSERT_TRUE(Run([] { return !Table().GetRoom().HasActiveScript(); }));
    TarotReviewTricksDialog* review = Table().GetDisplay().GetReviewDialog();
    ClickButton(Table().GetDisplay().GetReviewTrickButton());
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    EXPECT_EQ(review->GetShownTrick(), State().GetTrickNumber() - 1);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_lasttrick_xvfb.tga");
    ClickButton(review->GetButton(TRICK_REVIEW_DONE));
    ASSERT_TRUE(Run([&] { return !review->IsShown(); }));
    m_shell->SetDemoRunning(true);
    Table().GetRoom().CueRoomScript(0);
    ASSERT_TRUE(
        Run([] { return State().GetHandNumber() >= 2 && State().GetPhase() == TAROT_PHASE_BIDDING; }, 240000))
        << "phase " << State().GetPhase() << " trick " << State().GetTrickNumber();
    m_shell->SetDemoRunning(false);
}

// On a screen of the table's size the room runs full screen.
TEST_F(TarotXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    OpenFromMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run(SouthMustBid, 30000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_fullscreen_xvfb.tga");
}

}  // namespace tarot_xvfb_tests
