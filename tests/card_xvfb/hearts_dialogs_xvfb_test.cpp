// The Hearts room's dialogs in the real SDL window on an X server: the last-trick review during
// play, the standings after a hand, the whole-hand review with and without the pass, and the
// settings and statistics dialogs from the room's menu; then the room full screen on a screen of
// its own size. Screenshots are written to the build folder as hearts_*_xvfb.tga.
// Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Card/cardshell.h"
#include "Card/cardtutorial.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsreviewtricksdialog.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstandingsdialog.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace hearts_dialogs_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_HEARTS_DIALOGS_XVFB_CHILD";
const char* kTitle = "Hearts dialogs probe";

class HeartsDialogsXvfb : public CardTableWindowTest {
protected:
    // The program's start with the card shell, a signed-in player at pace 0 who never claims,
    // and Hearts from the main menu.
    void StartHearts(bool fullScreen) {
        if (fullScreen) m_nScreenWidth = 800, m_nScreenHeight = 600;
        StartTable(
            fullScreen, 0, 0, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; },
            kTitle,
            [](Player& human) {
                HeartsGameData options;
                ASSERT_TRUE(options.Read(human.GetGameData(0), HEARTS_GAME_DATA_SIZE));
                options.m_bAllowFinishEarly = 0;
                ASSERT_TRUE(options.Write(human.GetGameData(0), HEARTS_GAME_DATA_SIZE));
            });
    }

    // The pointer moved to that point of the plane; waits until the window has had the move.
    void PointAt(kivPlane* plane, int x, int y) {
        Xdotool({"mousemove", std::to_string(m_nLeft + plane->GetLeft() + x),
                 std::to_string(m_nTop + plane->GetTop() + y)});
    }

    static bool SouthMustPass() {
        return OpenHeartsState()->GetPlayerToPass() == HEARTS_SOUTH && !OpenHeartsRoom()->HasActiveScript() &&
               OpenHeartsDisplay()->GetPassDisplay()->GetOkButton()->IsVisible();
    }
    static bool SouthMustPlay() {
        const HeartsState& s = *OpenHeartsState();
        return s.GetPlayerToPass() == -1 && s.Live().m_bPassStarted && s.GetPlayerToPlay() == HEARTS_SOUTH &&
               s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 && !OpenHeartsRoom()->HasActiveScript() &&
               s.Live().m_aPlayers[HEARTS_SOUTH].m_nCardPlayed == EMPTY_CARD;
    }
    // South's part, taken through the card displays: three cards passed, the first legal card.
    void ActForSouth() {
        HeartsPlayerDisplay* south = OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH);
        if (SouthMustPass()) {
            for (int i = 0; i < 3; i++)
                south->FindHandCard(OpenHeartsState()->GetHand(HEARTS_SOUTH)[0])->OnClick();
            kivButton* ok = OpenHeartsDisplay()->GetPassDisplay()->GetOkButton();
            ASSERT_TRUE(Run([&] { return ok->IsVisible() && ok->IsEnabled(); }));
            ClickButton(ok);
            return;
        }
        const CardCode* hand = OpenHeartsState()->GetHand(HEARTS_SOUTH);
        for (int i = 0; i < HEARTS_HAND_SIZE && hand[i] != EMPTY_CARD; i++)
            if (OpenHeartsState()->IsLegalPlay(HEARTS_SOUTH, hand[i], nullptr)) {
                south->FindHandCard(hand[i])->OnClick();
                return;
            }
    }
    // Plays on, hand after hand, until the condition holds; where it never does, says where the
    // hand stood.
    testing::AssertionResult PlayUntil(const std::function<bool()>& done) {
        HeartsStandingsDialog* standings = OpenHeartsDisplay()->GetStandings();
        // A loaded machine plays slowly: a whole hand may take a while.
        const bool held = Run(
            [&] {
                if (done()) return true;
                // The deal decides whether a hand ever shows what the condition waits for.
                if (standings->IsShown() && standings->GetOkButton()->IsVisible())
                    ClickButton(standings->GetOkButton());
                else if (SouthMustPass() || SouthMustPlay())
                    ActForSouth();
                return false;
            },
            90000);
        if (held) return testing::AssertionSuccess();
        const HeartsState& s = *OpenHeartsState();
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << "trick " << s.GetTrickNumber() << ", to pass " << s.GetPlayerToPass() << ", to play "
                << s.GetPlayerToPlay() << ", pass started " << int(s.Live().m_bPassStarted) << ", script "
                << OpenHeartsRoom()->HasActiveScript() << ", standings " << standings->IsShown() << ", modal "
                << (m_shell->GetModalPlane() != nullptr) << ", on the trick:";
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            failure << " " << int(s.GetPlayerCardPlayed(seat));
        return failure;
    }

    // The tutorial's corner tab is drawn over the dialog: shown and overlapping it.
    static bool TabOver(const kivPlane* dialog) {
        const CardTutorialDialog* tab = GetCardTutorialDialog();
        return tab && tab->IsShown() && tab->GetLeft() < dialog->GetLeft() + dialog->GetWidth() &&
               dialog->GetLeft() < tab->GetLeft() + tab->GetWidth() &&
               tab->GetTop() < dialog->GetTop() + dialog->GetHeight() &&
               dialog->GetTop() < tab->GetTop() + tab->GetHeight();
    }
};

TEST_F(HeartsDialogsXvfb, StandingsReviewAndTheSettingsAndStatisticsDialogs) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartHearts(false);

    // During play: the last trick. The tutorial's corner tab is up at the table, steps aside
    // under every dialog that covers it and comes back after.
    ASSERT_NE(GetCardTutorialDialog(), nullptr);
    ASSERT_TRUE(GetCardTutorialDialog()->IsShown());
    ASSERT_TRUE(PlayUntil([] { return SouthMustPlay() && OpenHeartsState()->GetTrickNumber() == 4; }));
    HeartsReviewTricksDialog* review = OpenHeartsDisplay()->GetReviewDialog();
    ASSERT_TRUE(Run([] { return OpenHeartsDisplay()->GetReviewButton()->IsVisible(); }));
    ClickButton(OpenHeartsDisplay()->GetReviewButton());
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    EXPECT_FALSE(TabOver(review));
    Screenshot("hearts_last_trick_xvfb.tga");
    ClickButton(review->GetButton(HEARTS_REVIEW_DONE));
    ASSERT_TRUE(Run([&] { return !review->IsShown(); }));
    EXPECT_TRUE(GetCardTutorialDialog()->IsShown()) << "the tab comes back";

    // The end of the hand.
    HeartsStandingsDialog* standings = OpenHeartsDisplay()->GetStandings();
    ASSERT_TRUE(PlayUntil([&] { return standings->IsShown(); }));
    Screenshot("hearts_standings_xvfb.tga");
    ASSERT_TRUE(Run([&] { return standings->GetButton(HEARTS_STANDINGS_REVIEW)->IsVisible(); }));
    ClickButton(standings->GetButton(HEARTS_STANDINGS_REVIEW));
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    for (int t = 1; t < 6; t++) {
        const int shown = review->GetHandTrick();
        ClickButton(review->GetButton(HEARTS_REVIEW_NEXT));
        ASSERT_TRUE(Run([&] { return review->GetHandTrick() == shown + 1; })) << "click " << t;
    }
    EXPECT_FALSE(TabOver(review));
    EXPECT_FALSE(TabOver(standings)) << "the standings are still up under the review";
    Screenshot("hearts_review_xvfb.tga");
    // The pointer over the replay button brings its help.
    kivButton* replay = review->GetButton(HEARTS_REVIEW_REPLAY);
    PointAt(review, replay->GetX() + 5, replay->GetY() + 5);
    ASSERT_TRUE(Run([&] { return review->GetReplayHelp()->IsVisible(); }));
    Screenshot("hearts_review_replay_help_xvfb.tga");
    PointAt(review, 5, replay->GetY() + 5);
    ASSERT_TRUE(Run([&] { return !review->GetReplayHelp()->IsVisible(); }));
    review->ShowTrick(true);
    Screenshot("hearts_review_pass_xvfb.tga");
    review->ShowTrick(false);
    ClickButton(review->GetButton(HEARTS_REVIEW_DONE));
    ASSERT_TRUE(Run([&] { return !review->IsShown(); }));
    standings->Hide();
    EXPECT_TRUE(GetCardTutorialDialog()->IsShown());

    PickMenuItem(MENU_VIEW_GAME, CMD_GAME_SETTINGS);
    ASSERT_TRUE(Run([] { return GetSettingsDialog() != nullptr; }));
    EXPECT_FALSE(TabOver(GetSettingsDialog()));
    Screenshot("hearts_settings_xvfb.tga");
    OpenHeartsRoom()->CloseSettingsDialog();
    EXPECT_TRUE(Run([] { return GetSettingsDialog() == nullptr && GetCardTutorialDialog()->IsShown(); }));
    // The dialog lists the profiles on disk: the player's, with a few games behind it, in a
    // folder of the test's own.
    TempDir profiles;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(profiles.Path());
    Player* human = m_shell->GetPlayer(0);
    HeartsGameData data;
    ASSERT_TRUE(data.Read(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
    data.m_nGamesPlayed = 7;
    data.m_nGamesWon = 3;
    ASSERT_TRUE(data.Write(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
    std::snprintf(human->m_szFileName, sizeof human->m_szFileName, "user0.log");
    ASSERT_TRUE(human->Save());
    PickMenuItem(MENU_FILE_GAME, CMD_STATISTICS);
    ASSERT_TRUE(Run([] { return GetStatisticsDialog() != nullptr; }));
    EXPECT_STREQ(GetStatisticsDialog()->GetText(4)->GetText(), "3 (42.86%)");
    Screenshot("hearts_statistics_xvfb.tga");
    OpenHeartsRoom()->CloseStatisticsDialog();
    EXPECT_TRUE(Run([] { return GetStatisticsDialog() == nullptr; }));
    std::filesystem::current_path(home);
}

// On a screen of the table's size the room runs full screen.
TEST_F(HeartsDialogsXvfb, TheRoomFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    StartHearts(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(PlayUntil([] {
        int onTable = 0;
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            onTable += OpenHeartsState()->GetPlayerCardPlayed(seat) != EMPTY_CARD;
        return SouthMustPlay() && OpenHeartsState()->GetTrickNumber() >= 3 && onTable >= 2;
    }));
    Screenshot("hearts_fullscreen_xvfb.tga");
}

}  // namespace hearts_dialogs_xvfb_tests
