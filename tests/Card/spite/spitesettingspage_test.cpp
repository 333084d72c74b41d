// The Spite and Malice page of the settings dialog: the stored options shown and stored back,
// the targets only for match play, which changes ask for a new game, and the help's restart note.
#include <gtest/gtest.h>

#include "Card/spite/spitemodule.h"
#include "Card/spite/spitesettingspage.h"
#include "kivlib/kivcheckbox.h"
#include "tests/Card/spite/spitetesthost.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace spitesettingspage_tests {

using namespace spite_test;

// Runs the settings page inside the shell's dialog, with the profile block in SpiteTestHost as its
// store. SetUp hangs the page's build, apply and restart functions on the room's hooks. A test
// then writes options to the host, opens the dialog, changes radio selections and reads either the
// dialog or the block. Options must be set before Open, because the page is filled from the block
// as it is built.
class SpitePageTest : public dialogfix::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCardGameData(kSpiteModule);
        // Block() is read when the hook runs, not in SetUp, so the dialog shows options that a
        // test sets later.
        m_room->m_build = [this](SettingsDialog* d) { SpiteBuildSettingsPage(d, host.Block()); };
        m_room->m_apply = [this](SettingsDialog* d) {
            // The choices are applied on top of the stored block, and the result is written back
            // whole.
            SpiteApplySettingsPage(d, host.Block()).Write(host.m_block, SPITE_GAME_DATA_SIZE);
        };
        m_room->m_needsRestart = [this](SettingsDialog* d) {
            // The last argument says whether a game is in progress; without one no change asks for
            // a restart.
            return SpiteSettingsPageNeedsRestart(d, host.Block(), !m_room->IsGameOver());
        };
    }
    SettingsDialog* Open() {
        m_room->OpenSettingsDialog(3, false);
        return GetSettingsDialog();
    }
    static bool TargetsEnabled(SettingsDialog* dialog) {
        kivRadioButtonGroup* targets = dialog->GetRadioButtonGroup(SPITE_OPTION_TARGET * 100 + 51);
        // Checks the first and the last of the three targets, 25 and 100. A missing group reads as
        // disabled.
        return targets && targets->GetButton(0)->IsEnabled() && targets->GetButton(2)->IsEnabled();
    }

    SpiteTestHost host;
};

TEST_F(SpitePageTest, ShowsTheStoredOptionsAndStoresTheChoices) {
    // Items count from 0 while the stored values don't: match play is item 1, a target of 50 item
    // 1, expert item 2 and three centers item 0.
    host.SetOptions(3, SPITE_MATCH_PLAY, 50, SPITE_EXPERT);
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetRadioSelection(SPITE_OPTION_SCORING), 1);
    EXPECT_EQ(dialog->GetRadioSelection(SPITE_OPTION_TARGET), 1);
    EXPECT_EQ(dialog->GetRadioSelection(SPITE_OPTION_SKILL), 2);
    EXPECT_EQ(dialog->GetRadioSelection(SPITE_OPTION_CENTERS), 0);
    EXPECT_TRUE(TargetsEnabled(dialog));
    dialog->SetRadioSelection(SPITE_OPTION_TARGET, 2);
    dialog->SetRadioSelection(SPITE_OPTION_CENTERS, 1);
    dialog->SetRadioSelection(SPITE_OPTION_SKILL, 0);
    // Centers and target have changed, which would raise the restart question during a game. With
    // the game over, OK stores at once.
    m_room->m_bGameOver = true;
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    const SpiteGameData stored = host.Block();
    EXPECT_EQ(stored.m_nMatchTarget, 100);
    EXPECT_EQ(stored.m_nCenterPiles, 4);
    EXPECT_EQ(stored.m_nSkillLevel, SPITE_BEGINNER);
    // The scoring was not touched, so it must come through the store unchanged.
    EXPECT_EQ(stored.m_nScoringMode, SPITE_MATCH_PLAY);
}

TEST_F(SpitePageTest, SingleGamesDisablesTheTargetsAndMatchPlayEnablesThem) {
    host.SetOptions(4, SPITE_SINGLE_GAMES, 25);
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(TargetsEnabled(dialog));
    dialog->SetRadioSelection(SPITE_OPTION_SCORING, 1);
    // The test calls the page's button handler itself after setting the selection; the targets are
    // checked once it has run.
    SpiteOnSettingsButton(dialog, SPITE_MATCH_PLAY_BUTTON);
    EXPECT_TRUE(TargetsEnabled(dialog));
    dialog->SetRadioSelection(SPITE_OPTION_SCORING, 0);
    SpiteOnSettingsButton(dialog, SPITE_SINGLE_GAMES_BUTTON);
    EXPECT_FALSE(TargetsEnabled(dialog));
    m_room->CloseSettingsDialog();
}

TEST_F(SpitePageTest, OnlyCentersScoringAndTargetRestartAGameInProgress) {
    // The stored items are 1 for four centers, 1 for match play and 0 for a target of 25. The last
    // row picks target item 0 again, so nothing has changed and no restart is due.
    host.SetOptions(4, SPITE_MATCH_PLAY, 25);
    struct Case {
        int option, item;
        bool restarts;
    } cases[] = {
        {SPITE_OPTION_CENTERS, 0, true}, {SPITE_OPTION_SCORING, 0, true}, {SPITE_OPTION_TARGET, 1, true},
        {SPITE_OPTION_SKILL, 2, false},  {SPITE_OPTION_TARGET, 0, false},
    };
    for (const Case& c : cases) {
        // Every row opens a new dialog and closes it without OK, so the stored options stay the
        // same and no choice carries over to the next row.
        SettingsDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        dialog->SetRadioSelection(c.option, c.item);
        EXPECT_EQ(SpiteSettingsPageNeedsRestart(dialog, host.Block(), true), c.restarts)
            << c.option << c.item;
        EXPECT_FALSE(SpiteSettingsPageNeedsRestart(dialog, host.Block(), false)) << "no game, no question";
        m_room->CloseSettingsDialog();
    }
    // In single games the target is not asked about.
    host.SetOptions(4, SPITE_SINGLE_GAMES, 25);
    SettingsDialog* dialog = Open();
    // Item 2 is a target of 100 against the stored 25, a real difference that single games ignore.
    dialog->SetRadioSelection(SPITE_OPTION_TARGET, 2);
    EXPECT_FALSE(SpiteSettingsPageNeedsRestart(dialog, host.Block(), true));
    m_room->CloseSettingsDialog();
}

TEST(SpiteSettingsHelpTest, TheRestartNoteFollowsTheEntryAndTheGame) {
    // Starts at -1, which stands for no entry and never warns. Entry 3, for example, warns during
    // a game but not without one, while entries 0 and 1 warn in both cases.
    for (int entry = -1; entry < SPITE_OPTION_HELP_COUNT; entry++) {
        EXPECT_EQ(SpiteSettingsHelpText::WantsRestartWarning(entry, true), entry >= 0 && entry <= 6) << entry;
        EXPECT_EQ(SpiteSettingsHelpText::WantsRestartWarning(entry, false), entry == 0 || entry == 1)
            << entry;
    }
}

}  // namespace spitesettingspage_tests
