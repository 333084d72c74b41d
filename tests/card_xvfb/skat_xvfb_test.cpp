// Skat in the real SDL window on an X server with xdotool: entered from the main menu's wheel by
// a click, the deal to the human's turn to bid, the game saved there and restored, the human
// bidding from the dialog until the auction is won, the skat taken up and two cards dragged into
// the tray, a Grand chosen in the contract dialog, the hand played out by the computer player,
// the score sheet and the review of the tricks; then the table full screen on a screen of its
// own size. Screenshots in the build folder: skat_*_xvfb.tga. Skips where xvfb-run, xwd or
// xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/demoroom.h"
#include "Card/skat/skatbiddialog.h"
#include "Card/skat/skatcarddisplay.h"
#include "Card/skat/skatcontractdialog.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatplayerdisplay.h"
#include "Card/skat/skatquestiondialog.h"
#include "Card/skat/skatreviewtricksdialog.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatscoredialog.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"
#include "Card/skat/skattray.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "tests/support/program/tablewindowsteps.h"
#include "tests/support/xvfb.h"

namespace skat_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SKAT_XVFB_CHILD";

SkatTable& Table() {
    return *FindOpenSkatTable();
}
SkatState& State() {
    return Table().GetState();
}
SkatDisplay& Display() {
    return Table().GetDisplay();
}

class SkatXvfb : public TableWindowStepsTest {
protected:
    void OpenFromMenu(bool fullScreen) {
        EnterTable(fullScreen, 2049, SKAT_ROOM_ID, "skat_wheel_xvfb.tga",
                   [] { return FindOpenSkatTable() != nullptr; });
    }
    static bool Quiet() { return !Table().GetRoom().IsBusy(); }
    // The bid dialog waits for the human.
    static bool HumanMustBid() {
        SkatTable* table = FindOpenSkatTable();
        if (!table) return false;
        const int stage = State().GetGameStage();
        return stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_NO_BIDS_YET &&
               State().GetCurrentPlayer() == 0 && !State().GetLastEvent() && Quiet() &&
               Display().GetBidDialog() && Display().GetBidDialog()->IsShown();
    }
    static bool AuctionOver() {
        const int stage = State().GetGameStage();
        return stage > SKAT_GS_NO_BIDS_YET || stage == SKAT_GS_DEAL_CARDS;
    }
};

TEST_F(SkatXvfb, FromTheMainMenuAHandIsBidTakenUpDeclaredPlayedAndReviewed) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenFromMenu(false);
    ASSERT_TRUE(Run(HumanMustBid, 60000)) << "stage " << State().GetGameStage();
    RunUntilQuiet(*m_shell, 300);
    Screenshot("skat_bid_xvfb.tga");
    // Saved at the human's bid and restored there, the same bytes.
    std::vector<uint8_t> saved(SKAT_SAVED_GAME_SIZE);
    Table().GetRoom().SaveState(saved.data());
    Table().GetRoom().RestoreState(saved.data());
    ASSERT_TRUE(Run(HumanMustBid, 20000));
    std::vector<uint8_t> again(SKAT_SAVED_GAME_SIZE);
    Table().GetRoom().SaveState(again.data());
    EXPECT_EQ(again, saved);

    // The human bids (or holds) every time until the auction is over.
    for (int turn = 0; turn < 40 && !AuctionOver(); turn++) {
        ASSERT_TRUE(Run([] { return HumanMustBid() || AuctionOver(); }, 60000));
        if (AuctionOver()) break;
        ClickButton(Display().GetBidDialog()->GetButton(SkatBidDialog::kBidButton));
        ASSERT_TRUE(Run([] { return !Display().GetBidDialog()->IsShown() || AuctionOver(); }, 20000));
    }
    ASSERT_TRUE(Run([] { return State().GetGameStage() == SKAT_GS_PICKUP_SKAT && Quiet(); }, 60000))
        << "stage " << State().GetGameStage() << " declarer " << State().GetDeclarer();
    ASSERT_EQ(State().GetDeclarer(), 0);
    SkatPickupSkatDialog* pickup = nullptr;
    ASSERT_TRUE(Run([&] { return (pickup = Display().GetPickupSkatDialog()) && pickup->IsShown(); }));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("skat_pickup_xvfb.tga");
    ClickButton(pickup->GetButton(SkatPickupSkatDialog::kYesButton));
    // The skat flies into the hand; two cards are dragged into the tray.
    ASSERT_TRUE(Run(
        [] {
            return State().GetGameStage() == SKAT_GS_EXCHANGE_SKAT && Quiet() &&
                   Display().GetTray()->IsShown();
        },
        30000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("skat_exchange_xvfb.tga");
    for (int slot = 0; slot < 2; slot++) {
        SkatCardDisplay* card = Display().GetPlayer(0)->GetHandCard(0);
        const TrickPoint to = SkatTray::GetSlotPosition(slot);
        DragTo(card, card->GetX() + 8, card->GetY() + 40, to.x + 8, to.y + 40);
        ASSERT_TRUE(Run([&] { return Display().GetTray()->GetNumberCardsInTray() == slot + 1; }, 20000));
    }
    ClickButton(Display().GetTray()->GetOkButton());
    ASSERT_TRUE(Run([] { return State().GetGameStage() == SKAT_GS_CHOOSE_CONTRACT; }, 20000));
    SkatContractDialog* contract = nullptr;
    ASSERT_TRUE(
        Run([&] { return (contract = Display().GetContractDialog()) && contract->IsShown(); }, 20000));
    kivRadioButton* grand = contract->GetContractGroup()->FindById(5);
    ASSERT_NE(grand, nullptr);
    ClickButton(grand);
    ASSERT_TRUE(Run([] { return State().GetSortOrder() == SKATCT_GRAND; }, 20000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("skat_contract_xvfb.tga");
    ClickButton(contract->GetButton(SkatContractDialog::kOkButton));
    ASSERT_TRUE(Run([] { return State().GetGameStage() == SKAT_GS_PLAYING; }, 20000));

    // The computer player plays every seat to the end of the hand.
    m_shell->SetDemoRunning(true);
    GetDemoState().nextStepTime = 1 << 30;
    Table().GetRoom().CueAdvance(0);
    ASSERT_TRUE(
        Run([] { return State().GetTrickNumber() >= 4 && State().GetPlayedCard(State().GetLeader(0), 0); },
            120000));
    Screenshot("skat_trick_xvfb.tga");
    // The computers stop at the end of the hand, so that the sheet waits for its OK.
    ASSERT_TRUE(Run([] { return State().GetGameStage() >= SKAT_GS_SCORING; }, 120000));
    m_shell->SetDemoRunning(false);
    SkatScoreDialog* sheet = Display().GetScoreDialog();
    ASSERT_TRUE(Run([&] { return sheet->IsShown(); }, 60000))
        << "stage " << State().GetGameStage() << " trick " << State().GetTrickNumber();
    RunUntilQuiet(*m_shell, 300);
    Screenshot("skat_score_xvfb.tga");
    ClickButton(sheet->GetButton(SkatScoreDialog::kReviewButton));
    SkatReviewTricksDialog* review = Display().GetReviewDialog();
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("skat_review_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(SkatXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    UseTableSizedScreen();
    OpenFromMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run(HumanMustBid, 60000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("skat_fullscreen_xvfb.tga");
}

}  // namespace skat_xvfb_tests
