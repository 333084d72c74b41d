// The option dialogs over a Hearts table in the real SDL window on an X server: the environment
// dialog, the setup wizard's three pages, and a background and a card back chosen with xdotool
// clicks, after which the table and the next Hearts table show them. Screenshots go to the
// build folder as options_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Card/cardshell.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivplane.h"
#include "shell/backgroundsdialog.h"
#include "shell/card/cardpictures.h"
#include "shell/cardsdialog.h"
#include "shell/environmentdialog.h"
#include "shell/player.h"
#include "shell/setupwizarddialog.h"
#include "shell/shelldialogs.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace optiondialogs_xvfb_tests {

using namespace dravo_test;

// Walks one run of the program through each dialog in turn, so every step starts from the state
// the step before it left. Clicks go from ClickFeature, which finds a control's middle in window
// coordinates, to ClickAt, which turns that into a screen position for xdotool. The shell must
// then be run by RunUntil or Settle, and the outcome is read from the program's own objects. The
// chosen background and card back are kept in locals and compared with the player, the saved file
// and the second table.
const char* kChildMarker = "DRAVO_OPTION_DIALOGS_XVFB_CHILD";
const char* kTitle = "Option dialogs probe";
// The 800x600 window sits in the middle of the 1024x768 screen.
constexpr int kWindowLeft = 112;
// Each offset is half the spare space: (1024 - 800) / 2 = 112 across and (768 - 600) / 2 = 84
// down. Another screen or window size needs new values, or the clicks miss.
constexpr int kWindowTop = 84;

// The qualified call is needed: a plain RunUntil here would find this function first and call
// itself without end.
bool RunUntil(Shell& shell, const std::function<bool()>& done, int ms = 8000) {
    return dravo_test::RunUntil(shell, done, ms);
}

void Settle(Shell& shell) {
    RunUntilQuiet(shell, 300);
}

// Takes window coordinates, so (400, 300) is clicked at (512, 384) on the screen.
void ClickAt(int x, int y) {
    Xdotool({"mousemove", std::to_string(kWindowLeft + x), std::to_string(kWindowTop + y), "click", "1"});
}

// A control of a dialog, clicked in its middle.
void ClickFeature(kivPlane* plane, kivFeature* feature) {
    // A failed ASSERT leaves only this function; the test itself goes on and stops at its next
    // wait.
    ASSERT_NE(feature, nullptr);
    // A control's position counts from its plane's corner: with the plane at 200, the control at
    // 50 and a width of 80, the click lands at 200 + 50 + 40 = 290.
    ClickAt(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
            plane->GetTop() + feature->GetY() + feature->GetHeight() / 2);
}

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/options.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    // The path is built from DRAVO_TOOLS_DIR because the working directory is the temporary home
    // while the test runs.
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

// A visible enabled row of the list other than the selected one; -1 when none.
int OtherVisibleRow(kivListBox* list) {
    // Rows count from the top of the visible part and items from the start of the list: with first
    // visible item 4, row 2 shows item 6.
    for (int row = 0; row < list->GetRowCount(); ++row) {
        const int item = list->GetFirstVisibleItem() + row;
        // The bounds check comes first, so rows past the last item are not asked about. Leaving
        // out the selected item means that a click has to change the selection, which the callers
        // wait for.
        if (item < list->GetNumItems() && item != list->GetSelection() && list->IsItemEnabled(item) &&
            !list->GetRow(row)->IsHidden())
            return row;
    }
    return -1;
}

TEST(OptionDialogsXvfb, DialogsOverAHeartsTableAndTheChosenLookAtTheNextTable) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    // Only the run inside the X server goes past this point.
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif

    TempDir home;
    const std::filesystem::path oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(home.Path());
    CardShellWindow run;
    ASSERT_TRUE(run.Start());
    CardShell* shell = run.GetShell();
    Player* human = SignInTestHuman(*shell, "Sam", "user0.log");
    // The starting look is fixed and saved before the game is entered, so the table opens with
    // known settings.
    human->GetGameSettings()->m_nBackground = 2300107;
    human->GetGameSettings()->m_nCardBack = kDefaultCardBack;
    human->GetGameSettings()->m_nPace = 0;
    ASSERT_TRUE(human->Save());
    ASSERT_TRUE(run.EnterGame(
        0, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, kTitle));
    // %1 is the first window the search found; --sync holds xdotool until that window has the
    // focus.
    Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});

    // The environment dialog.
    OpenHeartsRoom()->OpenEnvironmentDialog();
    auto* environment = dynamic_cast<EnvironmentDialog*>(GetShellDialog(SHELL_DIALOG_ENVIRONMENT));
    ASSERT_NE(environment, nullptr);
    Settle(*shell);
    Screenshot("options_environment_xvfb.tga");
    ClickFeature(environment, environment->GetButton(ED_BUTTON_CANCEL));
    ASSERT_TRUE(RunUntil(*shell, [] { return !IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT); }));

    // The wizard, page by page with Next, then Done.
    OpenHeartsRoom()->OpenSetupWizard(nullptr);
    auto* wizard = dynamic_cast<SetupWizardDialog*>(GetShellDialog(SHELL_DIALOG_SETUP_WIZARD));
    ASSERT_NE(wizard, nullptr);
    const char* pages[] = {"options_wizard1_xvfb.tga", "options_wizard2_xvfb.tga",
                           "options_wizard3_xvfb.tga"};
    for (int page = 0; page < 3; ++page) {
        // For pages 1 and 2 this wait also proves that the Next click of the round before worked.
        ASSERT_TRUE(RunUntil(*shell, [&] { return wizard->GetPage() == page; })) << page;
        Settle(*shell);
        Screenshot(pages[page]);
        if (page < 2) ClickFeature(wizard, wizard->GetButton(WIZARD_BUTTON_NEXT));
    }
    ClickFeature(wizard, wizard->GetButton(WIZARD_BUTTON_DONE));
    ASSERT_TRUE(RunUntil(*shell, [] { return !IsShellDialogOpen(SHELL_DIALOG_SETUP_WIZARD); }));

    // A background: another visible row clicked, then OK.
    OpenHeartsRoom()->OpenBackgroundsDialog();
    auto* backgrounds = dynamic_cast<BackgroundsDialog*>(GetShellDialog(SHELL_DIALOG_BACKGROUNDS));
    ASSERT_NE(backgrounds, nullptr);
    kivListBox* list = backgrounds->GetListBox(BGD_LIST);
    Settle(*shell);
    const int row = OtherVisibleRow(list);
    ASSERT_GE(row, 0);
    // The wait below compares item numbers, so the clicked row is turned into its item first.
    const int item = list->GetFirstVisibleItem() + row;
    ClickFeature(backgrounds, list->GetRow(row));
    ASSERT_TRUE(RunUntil(*shell, [&] { return list->GetSelection() == item; }));
    int32_t background = 0;
    ASSERT_TRUE(backgrounds->GetSelectedNumber(background));
    Settle(*shell);
    Screenshot("options_backgrounds_xvfb.tga");
    ClickFeature(backgrounds, backgrounds->GetButton(BGD_BUTTON_OK));
    ASSERT_TRUE(RunUntil(*shell, [] { return !IsShellDialogOpen(SHELL_DIALOG_BACKGROUNDS); }));
    EXPECT_EQ(human->GetBackground(), background);
    // With -1 only the player's setting is compared, not the room's picture.
    if (background != -1) {
        EXPECT_EQ(OpenHeartsRoom()->GetPicture(), background);
    }

    // A card back: another visible row clicked, then OK.
    OpenHeartsRoom()->OpenCardsDialog();
    auto* cards = dynamic_cast<CardsDialog*>(GetShellDialog(SHELL_DIALOG_CARDS));
    ASSERT_NE(cards, nullptr);
    kivListBox* backs = cards->GetListBox(CD_LIST_BACKS);
    ASSERT_NE(backs, nullptr);
    Settle(*shell);
    const int backRow = OtherVisibleRow(backs);
    ASSERT_GE(backRow, 0);
    const int backItem = backs->GetFirstVisibleItem() + backRow;
    ClickFeature(cards, backs->GetRow(backRow));
    ASSERT_TRUE(RunUntil(*shell, [&] { return backs->GetSelection() == backItem; }));
    // Read before OK is clicked, since the item is reached through the dialog's list.
    const int32_t back = dynamic_cast<CardBacksListText*>(backs->GetItem(backItem))->m_nNumber;
    Settle(*shell);
    Screenshot("options_cards_xvfb.tga");
    ClickFeature(cards, cards->GetButton(CD_BUTTON_OK));
    ASSERT_TRUE(RunUntil(*shell, [] { return !IsShellDialogOpen(SHELL_DIALOG_CARDS); }));
    EXPECT_EQ(human->GetCardBack(), back);
    Settle(*shell);
    Screenshot("options_table_xvfb.tga");

    // The next table: the main menu, then Hearts again, shows the stored choices.
    Player saved;
    // A fresh Player read from the file shows that the choices were written out and not just held
    // by the signed-in player.
    ASSERT_TRUE(saved.Load("user0.log"));
    EXPECT_EQ(saved.GetCardBack(), back);
    EXPECT_EQ(saved.GetBackground(), background);
    shell->GoToRoom(shell->GetFirstRoom(), false);
    // The old room has to be gone first, or the wait for the next table would be met by the old
    // one at once.
    ASSERT_TRUE(RunUntil(*shell, [] { return OpenHeartsRoom() == nullptr; }));
    ASSERT_TRUE(shell->GoToGame(0, -1, false));
    ASSERT_TRUE(RunUntil(*shell, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }));
    if (background != -1) {
        EXPECT_EQ(OpenHeartsRoom()->GetPicture(), background);
    }
    EXPECT_EQ(GetCardPictureChoices().cardBack, back);
    // Screenshot finds the window by this title, which EnterGame was given for the first table but
    // GoToGame is not.
    shell->GetMainPlane()->GetWindow()->SetTitle(kTitle);
    RunUntilQuiet(*shell, 1500);
    Screenshot("options_next_table_xvfb.tga");

    // Stopped while the temporary home is still the working directory, so a file written by
    // relative name on closing stays out of the old one.
    run.Stop();
    std::filesystem::current_path(oldCwd);
}

}  // namespace optiondialogs_xvfb_tests
