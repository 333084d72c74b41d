// The Crazy Eights page of the settings dialog: stored options shown and stored back, which
// changes need a new game, and the restart note of the help.
#include <gtest/gtest.h>

#include <string>

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsmodule.h"
#include "Card/crazyeights/crazyeightssettingspage.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "tests/Card/crazyeights/crazytesttable.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace crazysettingspage_tests {

// Wires the Crazy Eights page functions into the room of the dialog test, all working on the state
// of one table. That state is built on m_table.host, so a test puts options into the host, opens
// the dialog and reads the host again after OK.
class CrazyPagesTest : public dialogfix::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCardGameData(kCrazyEightsModule);
        m_room->m_build = [this](SettingsDialog* d) { CrazyBuildSettingsPage(d, &m_table.state); };
        m_room->m_apply = [this](SettingsDialog* d) { CrazyApplySettings(d, &m_table.state); };
        // Whether the game is over is asked at each call and not captured here, so a test can
        // still change it while the dialog is open.
        m_room->m_needsRestart = [this](SettingsDialog* d) {
            return CrazySettingsNeedRestart(d, &m_table.state, m_room->IsGameOver());
        };
    }
    SettingsDialog* Open() {
        m_room->OpenSettingsDialog(3, false);
        return GetSettingsDialog();
    }

    crazy_test::Table m_table;
};

TEST_F(CrazyPagesTest, PageShowsTheStoredOptionsAndStoresTheChoices) {
    CrazyGameData stored = m_table.host.Options();
    stored.m_nGameType = CRAZY_GAMETYPE_VERYCRAZY;
    stored.m_nScoreTarget = 300;
    stored.m_bAutoDraw = 1;
    stored.m_nSkillLevel = 3;
    m_table.host.SetOptions(stored);
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The radio choices count from 0 but map differently: a target of 300 is choice 3, its
    // hundreds, while skill level 3 is choice 2, one less than the level.
    EXPECT_EQ(dialog->GetRadioSelection(CRAZY_OPTION_GAMETYPE), 1);
    EXPECT_EQ(dialog->GetRadioSelection(CRAZY_OPTION_SCORING), 3);
    EXPECT_EQ(dialog->GetRadioSelection(CRAZY_OPTION_DRAW), 1);
    EXPECT_EQ(dialog->GetRadioSelection(CRAZY_OPTION_SKILL), 2);
    EXPECT_FALSE(dialog->IsCheckBoxChecked(CRAZY_OPTION_RESHUFFLE));
    EXPECT_NE(dialog->GetGroupBox(CRAZY_OPTION_GAMEOPTIONS * 100 + 50), nullptr);
    EXPECT_NE(dynamic_cast<CrazySettingsHelpText*>(dialog->GetText(CRAZY_OPTION_HELP * 100 + 51)), nullptr);

    // Each new choice differs from the one just shown, so a value left over from the first half of
    // the test cannot pass for a stored one.
    dialog->SetRadioSelection(CRAZY_OPTION_GAMETYPE, 0);
    dialog->SetRadioSelection(CRAZY_OPTION_SCORING, 4);
    dialog->SetRadioSelection(CRAZY_OPTION_DRAW, 0);
    dialog->SetRadioSelection(CRAZY_OPTION_SKILL, 0);
    dialog->CheckCheckBox(CRAZY_OPTION_RESHUFFLE);
    // With the game over, a changed game type needs no restart, and the OK click is expected to
    // leave no dialog open.
    m_room->m_bGameOver = true;
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    // Options() returns a copy, so the block has to be read again to see what OK stored: choice 4
    // becomes 400 and skill choice 0 becomes level 1.
    stored = m_table.host.Options();
    EXPECT_EQ(stored.m_nGameType, CRAZY_GAMETYPE_NORMAL);
    EXPECT_EQ(stored.m_nScoreTarget, 400);
    EXPECT_EQ(stored.m_bAutoDraw, 0);
    EXPECT_EQ(stored.m_nSkillLevel, 1);
    EXPECT_EQ(stored.m_bReshuffle, 1);
}

// Only an exact 100 among these targets selects a choice. 250 and 401 would give 2 and 4 if the
// page merely divided by 100, and 500 and -100 are whole hundreds outside the choices, so all of
// them must fall back to choice 0.
TEST_F(CrazyPagesTest, AStoredTargetOffTheHundredsShowsNoScoring) {
    for (int target : {0, 100, 250, 401, 500, -100}) {
        CrazyGameData stored = m_table.host.Options();
        stored.m_nScoreTarget = target;
        stored.Write(m_table.host.m_block, sizeof m_table.host.m_block);
        SettingsDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetRadioSelection(CRAZY_OPTION_SCORING), target == 100 ? 1 : 0) << target;
        // The dialog goes before the next pass, so that Open builds the page from the newly
        // written target.
        m_room->CloseSettingsDialog();
    }
}

// Each case opens a new dialog, makes a single change and closes it without an OK click. The game
// type appears twice to show that the same change restarts a game in progress but not a finished
// one.
TEST_F(CrazyPagesTest, TypeScoringAndReshuffleRestartAGameDrawAndSkillDoNot) {
    enum Change { kType, kScoring, kReshuffle, kDraw, kSkill };
    struct Case {
        Change change;
        bool gameOver, restarts;
    } cases[] = {
        {kType, false, true},      {kType, true, false},  {kScoring, false, true},
        {kReshuffle, false, true}, {kDraw, false, false}, {kSkill, false, false},
    };
    for (const Case& c : cases) {
        m_room->m_bGameOver = c.gameOver;
        SettingsDialog* dialog = Open();
        switch (c.change) {
            case kType:
                dialog->SetRadioSelection(CRAZY_OPTION_GAMETYPE, 1);
                break;
            case kScoring:
                dialog->SetRadioSelection(CRAZY_OPTION_SCORING, 2);
                break;
            case kReshuffle:
                dialog->CheckCheckBox(CRAZY_OPTION_RESHUFFLE);
                break;
            case kDraw:
                dialog->SetRadioSelection(CRAZY_OPTION_DRAW, 1);
                break;
            case kSkill:
                dialog->SetRadioSelection(CRAZY_OPTION_SKILL, 2);
                break;
        }
        // The rule is called directly with the case's own flag, so the answer does not pass
        // through the room's callback.
        EXPECT_EQ(CrazySettingsNeedRestart(dialog, &m_table.state, c.gameOver), c.restarts)
            << c.change << c.gameOver;
        m_room->CloseSettingsDialog();
    }
}

TEST_F(CrazyPagesTest, HelpOfTheRestartingControlsCarriesTheNoteDuringAGame) {
    // Starts at -1, below the first help entry, which must carry no note either. The second
    // argument tells whether a game is in progress; without one, no entry gets the note.
    for (int entry = -1; entry < CRAZY_OPTION_HELP_COUNT; entry++) {
        const bool restarting = (entry >= 0 && entry <= 6) || entry == 12;
        EXPECT_EQ(CrazySettingsHelpText::NeedsRestartNote(entry, true), restarting) << entry;
        EXPECT_FALSE(CrazySettingsHelpText::NeedsRestartNote(entry, false)) << entry;
    }
    // Over the Very Crazy item in a game in progress: the help, then the note, in font 65.
    m_room->m_bGameOver = false;
    SettingsDialog* dialog = Open();
    auto* text = dynamic_cast<CrazySettingsHelpText*>(dialog->GetText(CRAZY_OPTION_HELP * 100 + 51));
    ASSERT_NE(text, nullptr);
    kivRadioButton* very = dialog->GetRadioButtonGroup(CRAZY_OPTION_GAMETYPE * 100 + 51)->FindById(153);
    ASSERT_NE(very, nullptr);
    kivEvent move;
    move.m_nType = 3;
    // The event goes straight to the help text, with a point a few pixels inside the label, so the
    // text has to find the item under the mouse by position.
    move.m_nX = very->GetLabel()->GetX() + 4;
    move.m_nY = very->GetLabel()->GetY() + 3;
    text->HandleEvent(move);
    EXPECT_EQ(std::string(text->GetText()), std::string(GetShell()->GetString("SID_CRAZY_ROLLOVER2")) +
                                                GetShell()->GetString("SID_GENERIC_OPTIONWILLRESTART"));
    EXPECT_EQ(text->GetFontNumber(), 65);
    // Over the skill level: no note.
    kivRadioButton* expert = dialog->GetRadioButtonGroup(CRAZY_OPTION_SKILL * 100 + 51)->FindById(454);
    ASSERT_NE(expert, nullptr);
    // The same event and text object are used again with only the position changed, so this also
    // checks that the earlier note is dropped and the font goes back from 65 to 35.
    move.m_nX = expert->GetLabel()->GetX() + 4;
    move.m_nY = expert->GetLabel()->GetY() + 3;
    text->HandleEvent(move);
    EXPECT_EQ(std::string(text->GetText()), GetShell()->GetString("SID_CRAZY_ROLLOVER12"));
    EXPECT_EQ(text->GetFontNumber(), 35);
}

}  // namespace crazysettingspage_tests
