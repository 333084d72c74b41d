// War in the real SDL window on an X server with xdotool: entered from the main menu's wheel by a
// click, then a whole game of three wars played by clicks on south's pile and the space bar,
// saved and restored in the middle of a war; then the table full screen on a screen of its own
// size. Screenshots in the build folder: war_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is
// missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Card/war/warcarddisplay.h"
#include "Card/war/wardisplay.h"
#include "Card/war/wargamedata.h"
#include "Card/war/warpictures.h"
#include "Card/war/warroom.h"
#include "Card/war/warstate.h"
#include "Card/war/wartable.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "shell/player.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace war_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_WAR_XVFB_CHILD";

WarTable& Table() {
    return *FindOpenWarTable();
}

class WarXvfb : public CardTableWindowTest {
protected:
    // Signs Sam in with three wars to win, waits for the main menu and turns its wheel to War.
    void OpenMenu(bool fullScreen) {
        EnterFromWheel(fullScreen, 2026, WAR_ROOM_ID, fullScreen ? nullptr : "war_wheel_xvfb.tga",
                       [](Player& human) {
                           WarGameData options;
                           options.m_nWarsToWin = 3;
                           ASSERT_TRUE(options.Write(human.GetGameData(WAR_GAME_NUMBER), WAR_GAME_DATA_SIZE));
                       });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenWarTable() != nullptr; }, 20000));
    }

    static bool SouthWaits() {
        WarTable* table = FindOpenWarTable();
        if (!table) return false;
        WarRoom& room = table->GetRoom();
        return !table->GetState().IsGameOver() && table->GetState().GetCurrentPlayer() == WAR_SOUTH &&
               !room.HasActiveScript() && room.GetScript() && room.GetScript()->GetTimer() == 0;
    }
    // South's card, by the space bar or a click on its pile.
    void PlaySouth(bool key) {
        const int held = Table().GetState().GetCardCount(WAR_SOUTH, WAR_PILE_HAND);
        if (key) {
            Xdotool({"key", "space"});
        } else {
            WarStockDisplay* stock = Table().GetDisplay().GetPlayer(WAR_SOUTH)->GetStock();
            ClickAt(stock->GetTopCardX() + 30, stock->GetTopCardY() + 40, 1);
        }
        ASSERT_TRUE(Run([&] {
            return Table().GetState().GetCardCount(WAR_SOUTH, WAR_PILE_HAND) != held ||
                   Table().GetState().IsGameOver();
        }));
    }
};

TEST_F(WarXvfb, AGameOfThreeWarsFromTheMainMenuByClicksAndTheSpaceBar) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 30000));
    Screenshot("war_start_xvfb.tga");
    bool warShot = false, explosionShot = false, helicopterShot = false, restored = false;
    std::vector<uint8_t> saved(WAR_RECORD_SIZE);
    int plays = 0, clicks = 0, keys = 0;
    const auto watch = [&] {
        WarDisplay& display = Table().GetDisplay();
        if (!explosionShot && display.GetExplosion()->IsVisible() &&
            display.GetExplosion()->GetView() == WAR_EXPLOSION_HIT && display.GetExplosion()->GetCel() >= 4) {
            Screenshot("war_explosion_xvfb.tga");
            explosionShot = true;
        }
        if (!helicopterShot && display.GetHelicopter()->IsVisible() &&
            display.GetHelicopter()->GetX() < 500) {
            Screenshot("war_helicopter_xvfb.tga");
            helicopterShot = true;
        }
        return SouthWaits() || Table().GetState().IsGameOver();
    };
    while (plays < 600 && !Table().GetState().IsGameOver()) {
        ASSERT_TRUE(Run(watch, 60000)) << "play " << plays;
        if (Table().GetState().IsGameOver()) break;
        const bool war = Table().GetState().GetCardCount(WAR_SOUTH, WAR_PILE_WAR) > 0;
        if (war && !warShot) {
            Screenshot("war_war_xvfb.tga");
            warShot = true;
            // Saved in the middle of the war, restored once it has been fought.
            Table().GetRoom().SaveState(saved.data());
        }
        const bool key = plays % 3 != 0;
        PlaySouth(key);
        (key ? keys : clicks)++;
        plays++;
        if (warShot && !restored && Table().GetState().GetCardCount(WAR_SOUTH, WAR_PILE_WAR) == 0 &&
            Table().GetState().CountTableCards() == 0) {
            ASSERT_TRUE(Run([] { return SouthWaits() || Table().GetState().IsGameOver(); }, 60000));
            if (Table().GetState().IsGameOver()) break;
            Table().GetRoom().RestoreState(saved.data());
            std::vector<uint8_t> live(WAR_RECORD_SIZE);
            ASSERT_TRUE(Table().GetState().Live().Write(live.data(), live.size()));
            EXPECT_EQ(live, saved);
            EXPECT_GT(Table().GetDisplay().GetPlayer(WAR_SOUTH)->CountVisibleTableCards(), 1);
            Screenshot("war_restored_xvfb.tga");
            restored = true;
        }
    }
    // The game ends on south's card; the table stops there, before the game-over box.
    ASSERT_TRUE(Table().GetState().IsGameOver()) << plays << " plays";
    EXPECT_NE(Table().GetState().GetResult(), WAR_RESULT_NONE);
    EXPECT_TRUE(Table().GetState().GetWarsWon(WAR_SOUTH) >= 3 ||
                Table().GetState().GetWarsWon(WAR_NORTH) >= 3 ||
                Table().GetState().GetCardCount(WAR_SOUTH, WAR_PILE_HAND) == 0 ||
                Table().GetState().GetCardCount(WAR_NORTH, WAR_PILE_HAND) == 0);
    EXPECT_TRUE(restored);
    EXPECT_TRUE(explosionShot);
    EXPECT_TRUE(helicopterShot);
    EXPECT_GT(clicks, 0);
    EXPECT_GT(keys, 0);
}

// On a screen of the table's size the room runs full screen.
TEST_F(WarXvfb, TheTableFullScreen) {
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
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 30000));
    PlaySouth(true);
    ASSERT_TRUE(Run([] { return SouthWaits() || Table().GetState().IsGameOver(); }, 30000));
    Screenshot("war_fullscreen_xvfb.tga");
}

}  // namespace war_xvfb_tests
