// Pitch in the real SDL window on an X server with xdotool: entered from the main menu's wheel by
// a click, a whole hand with a bid from the bid dialog, one card dragged to the table and the
// others clicked, the last trick, the standings, the review of the hand's tricks and its replay, and the game
// saved in the bidding and restored; then the table full screen on a screen of its own size. Screenshots in
// the build folder: pitch_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Card/pitch/pitchbiddialog.h"
#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/pitch/pitchplayerdisplay.h"
#include "Card/pitch/pitchreviewtricksdialog.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchstandingsdialog.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "shell/player.h"
#include "tests/support/program/tablewindowsteps.h"
#include "tests/support/xvfb.h"

namespace pitch_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_PITCH_XVFB_CHILD";

PitchTable& Table() {
    return *FindOpenPitchTable();
}
PitchState& State() {
    return Table().GetState();
}
PitchDisplay& Display() {
    return Table().GetDisplay();
}

class PitchXvfb : public TableWindowStepsTest {
protected:
    // Signs Sam in, waits for the main menu, turns its wheel to Pitch and clicks it.
    void OpenFromMenu(bool fullScreen) {
        EnterTable(fullScreen, 2027, PITCH_ROOM_ID, "pitch_wheel_xvfb.tga",
                   [] { return FindOpenPitchTable() != nullptr; });
    }

    static bool SouthMustBid() {
        PitchTable* table = FindOpenPitchTable();
        return table && State().GetCurrentPlayer() == PITCH_SOUTH && State().GetBid(PITCH_SOUTH) < 0 &&
               Display().GetBidDialog()->IsShown() && !table->GetRoom().HasActiveScript();
    }
    static bool SouthMustPlay() {
        const PitchState& s = State();
        return s.IsBiddingOver() && !s.AllPassed() && s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 6 &&
               s.GetCurrentPlayer() == PITCH_SOUTH && s.GetPlayerCardPlayed(PITCH_SOUTH) == EMPTY_CARD &&
               !s.IsTrickComplete() && !Table().GetRoom().HasActiveScript();
    }
    static CardCode FirstLegalCard() {
        const CardCode* hand = State().GetHand(PITCH_SOUTH);
        for (int i = 0; i < PITCH_HAND_SIZE; i++)
            if (hand[i] != EMPTY_CARD && State().IsLegalPlay(PITCH_SOUTH, hand[i], nullptr)) return hand[i];
        return EMPTY_CARD;
    }
};

TEST_F(PitchXvfb, AHandFromTheMainMenuWithTheBidDialogClicksADragTheStandingsAndTheReview) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenFromMenu(false);
    ASSERT_TRUE(Run(SouthMustBid, 30000));
    Screenshot("pitch_bid_xvfb.tga");
    // Saved in the bidding; restored, the dialog comes back.
    std::vector<uint8_t> saved(PITCH_SAVED_GAME_SIZE);
    Table().GetRoom().SaveState(saved.data());
    Table().GetRoom().RestoreState(saved.data());
    ASSERT_TRUE(Run(SouthMustBid, 10000));
    // The highest bid the dialog offers, so that South plays the hand out.
    PitchBidDialog* dialog = Display().GetBidDialog();
    kivButton* bid = dialog->GetPassButton();
    for (int n = 4; n >= 2 && bid == dialog->GetPassButton(); n--)
        if (dialog->GetBidButton(n)->IsEnabled()) bid = dialog->GetBidButton(n);
    ClickButton(bid);
    ASSERT_TRUE(Run([] { return State().GetBid(PITCH_SOUTH) >= 0; }));

    bool dragged = false, trickShot = false;
    PitchStandingsDialog* standings = Display().GetStandings();
    while (!standings->IsShown()) {
        ASSERT_TRUE(Run([&] { return SouthMustPlay() || standings->IsShown(); }, 30000))
            << "trick " << State().GetTrickNumber();
        if (standings->IsShown()) break;
        const int trick = State().GetTrickNumber();
        if (!trickShot && trick >= 3 && State().IsTrickStarted()) {
            Screenshot("pitch_trick_xvfb.tga");
            // The last trick, from the table's button.
            ClickButton(Display().GetReviewTrickButton());
            PitchReviewTricksDialog* last = Display().GetReviewDialog();
            ASSERT_TRUE(Run([&] { return last->IsShown(); }));
            EXPECT_EQ(last->GetShownTrick(), trick - 1);
            Screenshot("pitch_lasttrick_xvfb.tga");
            ClickButton(last->GetButton(TRICK_REVIEW_DONE));
            ASSERT_TRUE(Run([&] { return !last->IsShown(); }));
            trickShot = true;
        }
        const CardCode card = FirstLegalCard();
        ASSERT_NE(card, EMPTY_CARD);
        PitchCardDisplay* display = Display().GetPlayer(PITCH_SOUTH)->FindHandCard(card);
        ASSERT_NE(display, nullptr);
        const int grabX = display->GetX() + 8, grabY = display->GetY() + 50;
        if (!dragged) {
            DragTo(display, grabX, grabY, 380, 260);
            dragged = true;
        } else {
            ClickAt(grabX, grabY, 3);
        }
        ASSERT_TRUE(Run([&] {
            return State().GetPlayerCardPlayed(PITCH_SOUTH) == card || State().GetTrickNumber() != trick;
        })) << "trick "
            << trick;
    }
    EXPECT_TRUE(dragged);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("pitch_standings_xvfb.tga");
    ClickButton(standings->GetReviewButton());
    PitchReviewTricksDialog* review = Display().GetReviewDialog();
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    ClickButton(review->GetButton(TRICK_REVIEW_NEXT));
    ASSERT_TRUE(Run([&] { return review->GetHandTrick() == 2 || State().AllPassed(); }));
    Screenshot("pitch_review_xvfb.tga");
    if (State().AllPassed()) {
        ClickButton(review->GetButton(TRICK_REVIEW_DONE));
        ASSERT_TRUE(Run([&] { return !review->IsShown(); }));
        CloseStandings(standings->GetOkButton(),
                       [&] { return !standings->IsShown() && State().GetHandNumber() >= 2; });
        return;
    }
    // The hand replayed from trick 2: the bids and the first trick again at once, the end of the
    // replay offered on the table.
    ClickButton(review->GetButton(TRICK_REVIEW_REPLAY));
    ASSERT_TRUE(Run([&] { return !review->IsShown() && Display().GetEndReplayButton()->IsVisible(); }));
    EXPECT_TRUE(Table().GetRoom().IsSaveBlocked());
    EXPECT_GE(State().GetTrickNumber(), 2);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("pitch_replay_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(PitchXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    UseTableSizedScreen();
    OpenFromMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run(SouthMustBid, 30000));
    Screenshot("pitch_fullscreen_xvfb.tga");
}

}  // namespace pitch_xvfb_tests
