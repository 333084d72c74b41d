// A hand of Bridge played in the real SDL window on an X server with xdotool: calls clicked in
// the bidding box, cards played by clicks and one by a drag onto the table, the score sheet's OK;
// then the table full screen on a screen of its own size. Screenshots are written to the build
// folder as bridge_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Card/bridge/bridgeauctiondialog.h"
#include "Card/bridge/bridgecalldialog.h"
#include "Card/bridge/bridgecarddisplay.h"
#include "Card/bridge/bridgedisplay.h"
#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgeplayerdisplay.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgerubberscoredialog.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/cardshell.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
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

const char* kChildMarker = "DRAVO_BRIDGE_XVFB_CHILD";
const char* kTitle = "Bridge table probe";

BridgeTable& Table() {
    return *FindOpenBridgeTable();
}
BridgeState& State() {
    return Table().GetState();
}
BridgeDisplay& Display() {
    return Table().GetDisplay();
}

class BridgeXvfb : public ::testing::Test {
protected:
    void StartBridge(bool fullScreen, int pace) {
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        ASSERT_TRUE(m_run.EnterGame(
            BRIDGE_GAME_NUMBER, [] { return FindOpenBridgeTable() != nullptr; }, kTitle, 20000));
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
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
        const std::string title = m_shell->GetMainPlane()->GetWindow()->GetTitle();
        auto shown = [&] {
            if (!ReadWindow(title, folder.Str() + "/bridge.xwd", image) || image.width != 800 ||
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
    void ClickButton(kivButton* button) {
        kivPlane* plane = button->GetPlane();
        ClickAt(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
                plane->GetTop() + button->GetY() + button->GetHeight() / 2, 1);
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
            ASSERT_TRUE(Run([&] { return card->GetX() == x - dx && card->GetY() == y - dy; }, 5000));
        }
        Xdotool({"mouseup", "1"});
    }

    static bool SouthMustCall() {
        BridgeState& s = State();
        return !Table().GetRoom().HasActiveScript() && !s.IsAuctionOver() && s.Live().activeSeat == SOUTH &&
               !s.Live().callRemarkPending && Display().GetCallDialog()->IsShown();
    }
    static bool HumanMustPlay() {
        BridgeState& s = State();
        if (Table().GetRoom().HasActiveScript() || !s.IsAuctionOver() || s.IsTrickComplete() ||
            s.IsHandOver())
            return false;
        const int seat = s.GetNextToPlay();
        return seat >= 0 && s.Live().activeSeat == seat && s.IsPlayedByHuman(seat) &&
               s.GetPlayerCardPlayed(seat) == EMPTY_CARD;
    }
    static bool SheetShown() { return Display().GetRubberScoreDialog()->IsShown(); }
    static CardCode FirstLegal(int seat) {
        const CardCode* hand = State().GetHand(seat);
        for (int i = 0; i < BRIDGE_NUM_TRICKS && hand[i] != EMPTY_CARD; i++) {
            bool mustFollow = false;
            if (State().IsLegalPlay(seat, hand[i], &mustFollow)) return hand[i];
        }
        return EMPTY_CARD;
    }
    static int CardsOnTable() {
        int n = 0;
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
            n += State().GetPlayerCardPlayed(seat) != EMPTY_CARD;
        return n;
    }

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
    int m_nLeft = 0, m_nTop = 0;
    int m_nScreenWidth = 1024, m_nScreenHeight = 768;
};

TEST_F(BridgeXvfb, AHandPlayedWithTheBiddingBoxClicksAndADrag) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartBridge(false, 2);
    int calls = 0, plays = 0, hands = 0;
    bool dragged = false, auctionShot = false, trickShot = false;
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
            if (!auctionShot && State().Live().callCount >= 2) {
                Screenshot("bridge_auction_xvfb.tga");
                auctionShot = true;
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

}  // namespace
