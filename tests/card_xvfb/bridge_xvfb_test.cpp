// A hand of Bridge played in the real SDL window on an X server with xdotool: calls clicked in
// the bidding box, cards played by clicks and one by a drag onto the table, the score sheet's OK;
// then the table full screen on a screen of its own size. Screenshots are written to the build
// folder as bridge_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include "Card/bridge/bridgegamedata.h"
#include "tests/support/program/bridgewindow.h"

namespace bridge_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_BRIDGE_XVFB_CHILD";

using BridgeXvfb = BridgeWindowTest;

TEST_F(BridgeXvfb, AHandPlayedWithTheBiddingBoxClicksAndADrag) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartBridge(false, 0);
    int calls = 0, plays = 0, hands = 0;
    bool dragged = false, auctionShot = false, auctionShotWithCalls = false, trickShot = false;
    // Until a hand with a contract has been played out and its sheet closed.
    for (int moves = 0; moves < 200 && hands == 0; moves++) {
        ASSERT_TRUE(Run([] { return SouthMustCall() || HumanMustPlay() || SheetShown(); }, 120000))
            << "trick " << State().GetTrickNumber() << " caller " << State().GetCurrentCaller();
        if (SheetShown()) {
            if (!State().Live().passedOut) {
                Screenshot("bridge_score_xvfb.tga");
                hands++;
            }
            ClickButton(Display().GetRubberScoreDialog()->GetOkButton());
            ASSERT_TRUE(Run([] { return !SheetShown(); }));
            continue;
        }
        if (SouthMustCall()) {
            BridgeCallDialog& box = *Display().GetCallDialog();
            // The auction at South's first turn, and again at a later one once two calls stand: a
            // deal whose auction ends after South's first call gives no later turn.
            const bool twoCalls = State().Live().callCount >= 2;
            if (!auctionShot || (twoCalls && !auctionShotWithCalls)) {
                Screenshot("bridge_auction_xvfb.tga");
                auctionShot = true;
                auctionShotWithCalls = twoCalls;
            }
            // One low bid the first time it is allowed, then passes.
            int call = BRIDGE_CALL_PASS;
            if (calls == 0)
                for (int c = BRIDGE_CALL_1C; c <= BridgeBidCode(2, BRIDGE_DENOMINATION_NOTRUMP); c++)
                    if (box.GetCallButton(c)->IsEnabled()) {
                        call = c;
                        break;
                    }
            const int before = State().GetPlayerCallCount(SOUTH);
            ClickButton(box.GetCallButton(call));
            ASSERT_TRUE(Run([&] { return State().GetPlayerCallCount(SOUTH) == before + 1; }));
            EXPECT_EQ(State().GetPlayerCall(SOUTH, before + 1), call);
            calls++;
            continue;
        }
        const int seat = State().GetNextToPlay();
        if (!trickShot && State().Live().playStarted && CardsOnTable() >= 2) {
            Screenshot("bridge_trick_xvfb.tga");
            trickShot = true;
        }
        const CardCode card = FirstLegal(seat);
        BridgeCardDisplay* display = Display().GetPlayer(seat)->FindHandCard(card);
        ASSERT_NE(display, nullptr);
        const int x = display->GetX() + 6, y = display->GetY() + 30;
        if (!dragged) {
            DragTo(display, x, y, 370, 260);
            dragged = true;
        } else {
            ClickAt(x, y, plays % 2 ? 3 : 1);
        }
        ASSERT_TRUE(Run(
            [&] {
                return State().GetPlayerCardPlayed(seat) == card || !State().IsAuctionOver() ||
                       State().GetTrickNumber() > 13 || CardsOnTable() == 0;
            },
            10000));
        plays++;
    }
    EXPECT_GT(calls, 0);
    EXPECT_GT(plays, 0);
    EXPECT_TRUE(dragged);
    EXPECT_TRUE(auctionShot);
    EXPECT_TRUE(trickShot);
    EXPECT_EQ(hands, 1);
}

// East declares: West's dummy stands as a column of upright cards, each lying over the one above
// it, so that every strip in sight is a card's top with its index upright.
TEST_F(BridgeXvfb, AWestDummyShowsEveryCardsIndexUpright) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartBridge(false, 0);
    ASSERT_TRUE(Run([] { return SouthMustCall(); }, 60000));
    Display().GetCallDialog()->Hide();
    State().Live().declarer = EAST;
    State().Live().playStarted = 1;
    Display().Refresh();
    BridgePlayerDisplay* west = Display().GetPlayer(WEST);
    int shown = 0;
    for (int n = 0; n + 1 < BRIDGE_NUM_TRICKS; n++) {
        BridgeCardDisplay* card = west->GetHandCard(n);
        BridgeCardDisplay* next = west->GetHandCard(n + 1);
        ASSERT_TRUE(card->IsVisible() && next->IsVisible());
        EXPECT_EQ(card->m_nVariant, SOUTH) << "upright";
        EXPECT_EQ(next->GetX(), card->GetX());
        // The lower of two neighbours lies over the other.
        BridgeCardDisplay* lower = next->GetY() > card->GetY() ? next : card;
        BridgeCardDisplay* upper = lower == next ? card : next;
        EXPECT_GT(lower->GetPriority(), upper->GetPriority()) << n;
        shown++;
    }
    EXPECT_EQ(shown, BRIDGE_NUM_TRICKS - 1);
    Screenshot("bridge_west_dummy_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(BridgeXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    StartBridge(true, 0);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([] { return SouthMustCall() || HumanMustPlay(); }, 60000));
    Screenshot("bridge_fullscreen_xvfb.tga");
}

}  // namespace bridge_xvfb_tests
