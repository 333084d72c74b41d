// The War page of the settings dialog: the stored options shown and stored back, and which
// changes ask for a new game.
#include <gtest/gtest.h>

#include "Card/war/warmodule.h"
#include "Card/war/warsettingspage.h"
#include "tests/Card/war/wartesthost.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace warsettingspage_tests {

using namespace war_test;

// Three hooks tie the shell's dialog to War: build fills the page from the state, apply stores the
// choices, and the last decides whether a change needs a new game.
class WarPageTest : public dialogfix::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCardGameData(kWarModule);
        m_room->m_build = [this](SettingsDialog* d) { WarBuildSettingsPage(d, state); };
        m_room->m_apply = [this](SettingsDialog* d) { WarApplySettings(d, state); };
        // The room's game-over answer goes in as the untouched argument, so true there means that
        // no restart is needed.
        m_room->m_needsRestart = [this](SettingsDialog* d) {
            return WarSettingsNeedRestart(d, state, m_room->IsGameOver());
        };
    }
    SettingsDialog* Open() {
        m_room->OpenSettingsDialog(3, false);
        return GetSettingsDialog();
    }

    // Declared before the state, which is given its address: members are built in this order and
    // destroyed in reverse.
    WarTestHost host;
    WarState state{&host};
};

TEST_F(WarPageTest, PageShowsTheStoredOptionsAndStoresTheChoices) {
    host.SetOptions(0, false);
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Zero, the game without a limit of wars, is radio index 3; index 2, chosen below, stores 9.
    EXPECT_EQ(dialog->GetRadioSelection(WAR_OPTION_WARSTOWIN), 3);
    EXPECT_FALSE(dialog->IsCheckBoxChecked(WAR_OPTION_HELICOPTER));
    dialog->SetRadioSelection(WAR_OPTION_WARSTOWIN, 2);
    dialog->CheckCheckBox(WAR_OPTION_HELICOPTER);
    // The wars choice has changed, so the game must be over for the restart hook to answer no and
    // OK to close the dialog directly.
    m_room->m_bGameOver = true;
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    EXPECT_EQ(host.Block(0).m_nWarsToWin, 9);
    EXPECT_EQ(host.Block(0).m_bHelicopter, 1);
    for (const int item : {0, 1, 2, 3}) EXPECT_EQ(WarWarsToWinItem(WarWarsToWinOfItem(item)), item);
    // A value that no radio item gives, such as 5, falls back to item 0.
    EXPECT_EQ(WarWarsToWinItem(5), 0);
}

TEST_F(WarPageTest, WarsToWinRestartOnlyOnceABattleIsDecidedTheHelicopterNever) {
    host.SetOptions(6, false);
    struct Case {
        bool wars, untouched, restarts;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    // Each pass changes one option from the stored 6 and false; only a wars change in a game no
    // longer untouched needs a restart.
    for (const Case& c : cases) {
        SettingsDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        if (c.wars)
            dialog->SetRadioSelection(WAR_OPTION_WARSTOWIN, 0);
        else
            dialog->CheckCheckBox(WAR_OPTION_HELICOPTER);
        EXPECT_EQ(WarSettingsNeedRestart(dialog, state, c.untouched), c.restarts) << c.wars << c.untouched;
        m_room->CloseSettingsDialog();
    }
    // A finished game asks nothing either.
    state.Live().m_nResult = WAR_RESULT_SOUTH;
    SettingsDialog* dialog = Open();
    dialog->SetRadioSelection(WAR_OPTION_WARSTOWIN, 0);
    EXPECT_FALSE(WarSettingsNeedRestart(dialog, state, false));
    m_room->CloseSettingsDialog();
}

}  // namespace warsettingspage_tests
