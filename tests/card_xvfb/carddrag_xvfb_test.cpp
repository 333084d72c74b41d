// A hand dealt into a card room in the real SDL window on an X server: xdotool drags a card,
// which follows the pointer and goes back to its place when dropped off any target. The
// screenshot taken while the card is held is written as card_drag_xvfb.tga in the build folder.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/cardroom.h"
#include "Card/cardshell.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/window.h"
#include "shell/card/carddisplay.h"
#include "shell/roominterface.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/shell/stubgame.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace carddrag_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CARD_XVFB_CHILD";
const char* kTitle = "Card drag probe";
// The 800x600 window sits in the middle of the 1024x768 screen.
constexpr int kWindowLeft = 112;
constexpr int kWindowTop = 84;
constexpr int kHandX = 110;
constexpr int kHandY = 460;
constexpr int kHandStep = 40;

// A card of the human's hand: it may be picked up, and no target takes it.
class HandCard : public CardDisplay {
public:
    HandCard() : CardDisplay(0, nullptr) {}
    bool IsSelectable() override { return true; }
    void OnDrop() override {
        SetPosition(GetStartX(), GetStartY());
        SetPriority(GetSavedPriority());
    }
};

class DealRoom : public CardRoom {
public:
    void Init() override {
        CardRoom::Init();
        const CardCode hand[] = {MakeCard(TWO, CLUBS),      MakeCard(NINE, CLUBS),   MakeCard(KING, CLUBS),
                                 MakeCard(FOUR, DIAMONDS),  MakeCard(TEN, DIAMONDS), MakeCard(QUEEN, HEARTS),
                                 MakeCard(ACEHIGH, HEARTS), MakeCard(THREE, SPADES), MakeCard(SEVEN, SPADES),
                                 MakeCard(JACK, SPADES),    MakeCard(QUEEN, SPADES), MakeCard(KING, SPADES),
                                 MakeCard(ACEHIGH, SPADES)};
        for (size_t i = 0; i < std::size(hand); ++i) {
            auto* card = new HandCard;
            card->m_nCard = hand[i];
            card->SetPriority(100 + int(i));
            card->Show();
            card->SetPosition(kHandX + int(i) * kHandStep, kHandY);
            m_hand.push_back(card);
        }
        // Two computer seats' hands face down, one at the top and one on the left.
        for (int i = 0; i < 13; ++i) {
            auto* top = new HandCard;
            top->m_bFaceDown = true;
            top->SetPriority(100 + i);
            top->Show();
            top->SetPosition(250 + i * 20, 30);
            m_hand.push_back(top);
        }
    }
    HandCard* Card(int i) { return m_hand[size_t(i)]; }

private:
    // The main plane owns the cards.
    std::vector<HandCard*> m_hand;
};

class DealGame : public dravo_test::StubGame {
public:
    DealGame() : StubGame("Deal") {
        MakeRooms<DealRoom>();
        m_nDataSize = 0;
    }
};

bool RunUntil(Shell& shell, const std::function<bool()>& done, int ms = 4000) {
    return dravo_test::RunUntil(shell, done, ms);
}

TEST(CardDragXvfb, HeldCardFollowsThePointerAndGoesBackWhenDroppedOffATarget) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the card art is not built";
#endif

    CardShellWindow run;
    CardShellWindowOptions options;
    options.archives = {"Dravo Card Games.pod"};
    options.games = [](CardShell& shell) { shell.SetRoomInterface(0, new DealGame); };
    ASSERT_TRUE(run.Start(options));
    CardShell* shell = run.GetShell();
    // The frame loop enters the game in place of the main menu.
    shell->SetNewRoom(0);
    g_bWindowHasBeenActive = true;
    ASSERT_TRUE(
        RunUntil(*shell, [&] { return dynamic_cast<DealRoom*>(shell->GetCurrentRoom()) != nullptr; }));
    auto* room = dynamic_cast<DealRoom*>(shell->GetCurrentRoom());
    EXPECT_EQ(GetCurrentCardRoom(), room);
    VWindow* window = shell->GetMainPlane()->GetWindow();
    ASSERT_NE(window, nullptr);
    window->SetTitle(kTitle);
    g_bWindowHasBeenActive = true;
    RunUntil(
        *shell, [] { return false; }, 400);
    Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});
    RunUntil(
        *shell, [] { return false; }, 300);

    HandCard* queen = room->Card(5);
    const int startX = queen->GetX(), startY = queen->GetY();
    ASSERT_EQ(startX, kHandX + 5 * kHandStep);
    // Picked up by its visible strip, 12 pixels in from its left edge.
    const int grabX = startX + 12, grabY = startY + 30;
    Xdotool({"mousemove", std::to_string(kWindowLeft + grabX), std::to_string(kWindowTop + grabY)});
    RunUntil(
        *shell, [] { return false; }, 200);
    Xdotool({"mousedown", "1"});
    ASSERT_TRUE(RunUntil(*shell, [] { return IsCardBeingDragged(); }));

    // The card follows the pointer in a few steps to the middle of the table.
    const int toX = 400, toY = 250;
    for (int step = 1; step <= 4; ++step) {
        const int x = grabX + (toX - grabX) * step / 4, y = grabY + (toY - grabY) * step / 4;
        Xdotool({"mousemove", std::to_string(kWindowLeft + x), std::to_string(kWindowTop + y)});
        EXPECT_TRUE(RunUntil(*shell, [&] { return queen->GetX() == x - 12 && queen->GetY() == y - 30; }))
            << "step " << step << ": card at " << queen->GetX() << "," << queen->GetY();
    }
    RunUntil(
        *shell, [] { return false; }, 300);

    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/card.xwd", image));
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / "card_drag_xvfb.tga").string(),
             image.width, image.height, image.rgb);
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    // The held card's face is white where the table was green; its old place shows the card below.
    auto pixel = [&](int x, int y) { return image.rgb[size_t(y) * size_t(image.width) + size_t(x)]; };
    auto whiteish = [](uint32_t c) {
        return (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200;
    };
    EXPECT_TRUE(whiteish(pixel(toX - 12 + kCardWidth / 2, toY - 30 + 2)));
    EXPECT_FALSE(whiteish(pixel(20, 300)));

    Xdotool({"mouseup", "1"});
    EXPECT_TRUE(RunUntil(*shell, [&] { return !IsCardBeingDragged(); }));
    EXPECT_TRUE(RunUntil(*shell, [&] { return queen->GetX() == startX && queen->GetY() == startY; }))
        << "card at " << queen->GetX() << "," << queen->GetY();
    EXPECT_EQ(queen->GetPriority(), 105);
}

}  // namespace carddrag_xvfb_tests
