// Cribbage (classic table) in the real SDL window on an X server with xdotool: entered from the
// main menu's wheel, a whole game played by right clicks, drags into the crib tray and onto the
// play area, the tray's OK, the Go button and the count dialogs, saved and restored in the
// pegging; then the table full screen with its settings page. Screenshots in the build folder:
// cribclassic_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/older/cribdialogs.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribroom.h"
#include "Card/cribbage/older/cribtable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdroplist.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace cribclassic_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CRIBCLASSIC_XVFB_CHILD";

Cribbage_Game& Game() {
    return *FindOpenCribGame();
}

bool Idle() {
    kivScript* script = Game().GetRoom().GetScript();
    return script && !script->GetScript() && script->GetTimer() == 0;
}

class CribClassicXvfb : public CardTableWindowTest {
protected:
    void OpenMenu(bool fullScreen) {
        EnterFromWheel(fullScreen, 2029, CRIB_CLASSIC_ROOM_ID,
                       fullScreen ? nullptr : "cribclassic_wheel_xvfb.tga", [&](Player& human) {
                           CribbageGameData options;
                           ASSERT_TRUE(options.Write(human.GetGameData(CRIB_CLASSIC_GAME_NUMBER),
                                                     CRIBBAGE_GAME_DATA_SIZE));
                       });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenCribGame() != nullptr; }, 20000));
    }

    bool MustDiscard() {
        return Game().GetScriptState() == CRIB_STATE_CRIB_SELECTION && Game().IsHumanMayAct() &&
               Game().GetTray()->IsVisible() && Idle();
    }
    bool MustPlay() {
        return Game().GetScriptState() == CRIB_STATE_PEGGING && Game().GetCurrentPlayerIndex() == 0 &&
               Idle() && (Game().IsHumanMayAct() || Game().GetGoButton()->IsEnabled());
    }
    bool StandingsShown() {
        CribStandingsDialog* standings = Game().GetStandingsDialog();
        return standings && standings->IsShown();
    }
    bool HumanActs() {
        return StandingsShown() || Game().GetHandScoreDialog() || MustDiscard() || MustPlay();
    }
    void RightClick(CribCard* card) { ClickAt(card->GetX() + 8, card->GetY() + 40, 3); }
    // The card is pressed, carried to (x, y) in two steps and let go there.
    void Drag(CribCard* card, int x, int y) {
        const int fromX = card->GetX() + 8, fromY = card->GetY() + 40;
        Xdotool(
            {"mousemove", std::to_string(m_nLeft + fromX), std::to_string(m_nTop + fromY), "mousedown", "1"});
        ASSERT_TRUE(Run([&] { return card->IsDragging(); }, 20000));
        for (int step = 1; step <= 2; step++) {
            const int toX = fromX + (x - fromX) * step / 2, toY = fromY + (y - fromY) * step / 2;
            Xdotool({"mousemove", std::to_string(m_nLeft + toX), std::to_string(m_nTop + toY)});
            ASSERT_TRUE(Run([&] { return card->GetX() == toX - 8 && card->GetY() == toY - 40; }, 20000));
        }
        Xdotool({"mouseup", "1"});
        ASSERT_TRUE(Run([&] { return !card->IsDragging(); }, 20000));
    }
    CribCard* FirstPlayable() {
        CribHand* hand = Game().GetPlayer(0)->GetHand();
        for (int i = 0; i < hand->Size(); i++)
            if (Game().GetTrick()->CanPlay(hand->GetCard(i))) return hand->GetCard(i);
        return nullptr;
    }
    // One action of Sam's by the mouse.
    void Act() {
        Cribbage_Game& game = Game();
        if (CribHandScoreDialog* dialog = game.GetHandScoreDialog()) {
            ClickButton(dialog->GetOkButton());
            ASSERT_TRUE(Run([&] { return game.GetHandScoreDialog() != dialog; }));
            return;
        }
        if (MustDiscard()) {
            CribHand* hand = game.GetPlayer(0)->GetHand();
            CribCard* first = hand->GetCard(0);
            CribCard* second = hand->GetCard(hand->Size() - 1);
            if (m_nTrayDrags == 0) {
                Drag(first, 340, 280);
                m_nTrayDrags++;
            } else {
                RightClick(first);
            }
            ASSERT_TRUE(Run([&] { return first->m_bInTray; }));
            RightClick(second);
            ASSERT_TRUE(Run([&] { return game.GetTray()->GetOkButton()->IsEnabled(); }));
            ClickButton(game.GetTray()->GetOkButton());
            ASSERT_TRUE(Run([&] { return game.GetCrib()->Size() == 4; }));
            return;
        }
        if (MustPlay()) {
            const int played = game.GetTrick()->GetPlayedCount();
            CribCard* card = FirstPlayable();
            if (!card) {
                ClickButton(game.GetGoButton());
                m_nGoes++;
                ASSERT_TRUE(Run([&] { return !MustPlay() || game.GetTrick()->GetPlayedCount() != played; }));
                return;
            }
            if (m_nPlayDrags == 0) {
                Drag(card, 420, 350);
                m_nPlayDrags++;
            } else {
                RightClick(card);
            }
            ASSERT_TRUE(Run([&] { return game.GetTrick()->GetPlayedCount() > played; }));
        }
    }

    int m_nTrayDrags = 0;
    int m_nPlayDrags = 0;
    int m_nGoes = 0;
};

TEST_F(CribClassicXvfb, AWholeGameFromTheMainMenuByClicksAndDrags) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
    Screenshot("cribclassic_deal_xvfb.tga");
    bool restored = false, playShot = false, scoreShot = false;
    std::vector<uint8_t> saved(CRIB_SAVE_RECORD_SIZE), again(CRIB_SAVE_RECORD_SIZE);
    for (int actions = 0; actions < 3000 && !StandingsShown(); actions++) {
        ASSERT_TRUE(Run([&] { return HumanActs(); }, 60000)) << "action " << actions;
        if (StandingsShown()) break;
        if (!playShot && MustPlay() && Game().GetTrick()->GetPlayedCount() >= 3) {
            Screenshot("cribclassic_play_xvfb.tga");
            playShot = true;
            // Saved in the pegging; restored after Sam's card, the same record and turn come back.
            RoomCrib& room = Game().GetRoom();
            room.SaveState(saved.data());
            Act();
            if (HasFatalFailure()) return;
            room.RestoreState(saved.data());
            ASSERT_TRUE(Run([&] { return MustPlay(); }, 20000));
            room.SaveState(again.data());
            EXPECT_EQ(again, saved);
            restored = true;
            continue;
        }
        if (!scoreShot && Game().GetHandScoreDialog()) {
            Screenshot("cribclassic_score_xvfb.tga");
            scoreShot = true;
        }
        Act();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(StandingsShown());
    Screenshot("cribclassic_standings_xvfb.tga");
    EXPECT_TRUE(Game().GetPlayer(0)->WonGame() || Game().GetPlayer(1)->WonGame());
    EXPECT_TRUE(restored);
    EXPECT_EQ(m_nTrayDrags, 1);
    EXPECT_EQ(m_nPlayDrags, 1);
}

// On a screen of the table's size the room runs full screen.
TEST_F(CribClassicXvfb, TheTableFullScreen) {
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
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
    Act();
    ASSERT_TRUE(Run([&] { return HumanActs(); }, 30000));
    Screenshot("cribclassic_fullscreen_xvfb.tga");
    RoomCrib& room = Game().GetRoom();
    room.OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    ASSERT_NE(GetSettingsDialog(), nullptr);
    RunUntilQuiet(*m_shell, 30);
    Screenshot("cribclassic_settings_xvfb.tga");
    room.OpenSettingsDialog(SETTINGS_TAB_PLAYERS, false);
    ASSERT_TRUE(Run([] {
        kivDropListButton* list = GetSettingsDialog()->GetDropListButton(65);
        return list && list->IsVisible();
    }));
    RunUntilQuiet(*m_shell, 30);
    Screenshot("cribclassic_players_xvfb.tga");
    room.CloseSettingsDialog();
}

}  // namespace cribclassic_xvfb_tests
