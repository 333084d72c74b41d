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
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace hearts_dialogs_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_HEARTS_DIALOGS_XVFB_CHILD";
const char* kTitle = "Hearts dialogs probe";

class HeartsDialogsXvfb : public ::testing::Test {
protected:
    // The program's start with the card shell, a signed-in player at pace 0 who never claims,
    // and Hearts from the main menu.
    void StartHearts(bool fullScreen) {
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        HeartsGameData options;
        ASSERT_TRUE(options.Read(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
        options.m_bAllowFinishEarly = 0;
        ASSERT_TRUE(options.Write(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
        ASSERT_TRUE(m_run.EnterGame(
            0, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, kTitle, 20000));
    }
    void TearDown() override { m_run.Stop(); }

    bool Run(const std::function<bool()>& done, int ms = 20000) { return RunUntil(*m_shell, done, ms); }
    void Wait(int ms) {
        Run([] { return false; }, ms);
    }
    void Screenshot(const char* name) {
        Wait(250);
        TempDir folder;
        XwdImage image;
        ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/hearts.xwd", image));
        EXPECT_EQ(image.width, 800);
        EXPECT_EQ(image.height, 600);
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
                 image.height, image.rgb);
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
    static void ActForSouth() {
        HeartsPlayerDisplay* south = OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH);
        if (SouthMustPass()) {
            for (int i = 0; i < 3; i++)
                south->FindHandCard(OpenHeartsState()->GetHand(HEARTS_SOUTH)[0])->OnClick();
            OpenHeartsDisplay()->OnButtonClicked(HEARTS_BUTTON_PASS_OK);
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
                    standings->OnButtonClicked(HEARTS_STANDINGS_OK);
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

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
};

TEST_F(HeartsDialogsXvfb, StandingsReviewAndTheSettingsAndStatisticsDialogs) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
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
    OpenHeartsDisplay()->OnButtonClicked(HEARTS_BUTTON_REVIEW);
    ASSERT_TRUE(review->IsShown());
    EXPECT_FALSE(TabOver(review));
    Screenshot("hearts_last_trick_xvfb.tga");
    review->OnButtonClicked(HEARTS_REVIEW_DONE);
    EXPECT_TRUE(GetCardTutorialDialog()->IsShown()) << "the tab comes back";

    // The end of the hand.
    HeartsStandingsDialog* standings = OpenHeartsDisplay()->GetStandings();
    ASSERT_TRUE(PlayUntil([&] { return standings->IsShown(); }));
    Screenshot("hearts_standings_xvfb.tga");
    standings->OnButtonClicked(HEARTS_STANDINGS_REVIEW);
    for (int t = 1; t < 6; t++) review->OnButtonClicked(HEARTS_REVIEW_NEXT);
    EXPECT_FALSE(TabOver(review));
    EXPECT_FALSE(TabOver(standings)) << "the standings are still up under the review";
    Screenshot("hearts_review_xvfb.tga");
    // The pointer over the replay button brings its help.
    kivButton* replay = review->GetButton(HEARTS_REVIEW_REPLAY);
    kivEvent move;
    move.m_nType = EVENT_MOUSE_MOVE;
    move.m_nX = replay->GetX() + 5;
    move.m_nY = replay->GetY() + 5;
    review->HandleEvent(move);
    ASSERT_TRUE(review->GetReplayHelp()->IsVisible());
    Screenshot("hearts_review_replay_help_xvfb.tga");
    move.m_nX = 5;
    review->HandleEvent(move);
    review->ShowTrick(true);
    Screenshot("hearts_review_pass_xvfb.tga");
    review->ShowTrick(false);
    review->OnButtonClicked(HEARTS_REVIEW_DONE);
    standings->Hide();
    EXPECT_TRUE(GetCardTutorialDialog()->IsShown());

    OpenHeartsRoom()->DoMenuCommand(CMD_GAME_SETTINGS, MENU_VIEW_GAME);
    ASSERT_NE(GetSettingsDialog(), nullptr);
    EXPECT_FALSE(TabOver(GetSettingsDialog()));
    Screenshot("hearts_settings_xvfb.tga");
    OpenHeartsRoom()->CloseSettingsDialog();
    Wait(100);
    EXPECT_TRUE(GetCardTutorialDialog()->IsShown());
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
    OpenHeartsRoom()->DoMenuCommand(CMD_STATISTICS, MENU_FILE_GAME);
    ASSERT_NE(GetStatisticsDialog(), nullptr);
    EXPECT_STREQ(GetStatisticsDialog()->GetText(4)->GetText(), "3 (42.86%)");
    Screenshot("hearts_statistics_xvfb.tga");
    OpenHeartsRoom()->CloseStatisticsDialog();
    Wait(100);
    std::filesystem::current_path(home);
}

// On a screen of the table's size the room runs full screen.
TEST_F(HeartsDialogsXvfb, TheRoomFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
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
