// The Hearts pages of the settings and statistics dialogs: stored options shown and stored
// back, which changes need a new game, the restart note of the help, and the won share.
#include <gtest/gtest.h>

#include <string>

#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsmodule.h"
#include "Card/hearts/heartssettingspage.h"
#include "Card/hearts/heartsstatisticspage.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "tests/Card/hearts/heartstesttable.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace heartsdialogpages_tests {

using dravo_test::Headless;

// Drives the Hearts pages of the settings and statistics dialogs through the real dialog classes,
// with a fake room and shell around them. SetUp hooks the Hearts build, apply and restart
// functions to the room, all working on the state in m_table. Settings tests open the dialog,
// change controls and then look at the stored block or the restart answer. The statistics test
// writes player profiles to disk first, because the dialog reads its figures from there. Whether a
// game is over comes from the room, and whether the first deal is still to come from the state.
class HeartsPagesTest : public dialogfix::DialogTest {
protected:
    // The base SetUp runs first, since the lines after it use the shell and room. The callbacks
    // capture this fixture and pass its state on, so they are valid only while the fixture lives.
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCardGameData(kHeartsModule);
        m_shell->m_game.m_fill = HeartsFillStatistics;
        m_shell->m_game.m_zero = HeartsShowZeroStatistics;
        m_room->m_build = [this](SettingsDialog* d) { HeartsBuildSettingsPage(d, &m_table.state); };
        m_room->m_apply = [this](SettingsDialog* d) { HeartsApplySettings(d, &m_table.state); };
        m_room->m_needsRestart = [this](SettingsDialog* d) {
            return HeartsSettingsNeedRestart(d, &m_table.state, m_room->IsGameOver());
        };
    }
    SettingsDialog* Open() {
        m_room->OpenSettingsDialog(3, false);
        return GetSettingsDialog();
    }
    // Decodes the host's block afresh, so a test sees what was really stored and not what the
    // dialog still shows.
    HeartsGameData Stored() {
        HeartsGameData data;
        data.Read(m_table.host.m_block, sizeof m_table.host.m_block);
        return data;
    }
    // Saves a human profile as user<n>.log with the given Hearts counts. The game data is read
    // before it is written back, so the other Hearts fields keep the values a new player has.
    void WriteHeartsProfile(int n, const char* name, int played, int won) {
        Player player;
        player.Initialize(-1, PLAYER_HUMAN);
        std::snprintf(player.m_settings.m_szName, sizeof(player.m_settings.m_szName), "%s", name);
        std::snprintf(player.m_szFileName, sizeof(player.m_szFileName), "user%d.log", n);
        HeartsGameData data;
        // The same slot, 0, is used for reading and writing; the counts would be lost to the
        // statistics page in another one.
        data.Read(player.GetGameData(0), HEARTS_GAME_DATA_SIZE);
        data.m_nGamesPlayed = played;
        data.m_nGamesWon = won;
        data.Write(player.GetGameData(0), HEARTS_GAME_DATA_SIZE);
        ASSERT_TRUE(player.Save());
    }

    hearts_test::Table m_table;
};

TEST_F(HeartsPagesTest, PageShowsTheStoredOptionsAndStoresTheChoices) {
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The defaults: two of clubs, descending, alternate passing, intermediate; finish early and
    // queen breaks on.
    EXPECT_EQ(dialog->GetRadioSelection(4), 0);
    // A radio index is not the stored value. Index 1 here means descending, which is stored as
    // m_bSortAscending 0, and index 1 in group 4 means that the two of clubs does not lead.
    EXPECT_EQ(dialog->GetRadioSelection(1), 1);
    EXPECT_EQ(dialog->GetRadioSelection(2), 0);
    EXPECT_EQ(dialog->GetRadioSelection(3), 1);
    EXPECT_TRUE(dialog->IsCheckBoxChecked(11));
    EXPECT_TRUE(dialog->IsCheckBoxChecked(13));
    EXPECT_FALSE(dialog->IsCheckBoxChecked(14));
    EXPECT_FALSE(dialog->IsCheckBoxChecked(15));
    EXPECT_NE(dialog->GetGroupBox(10050), nullptr);
    EXPECT_NE(dynamic_cast<HeartsSettingsHelpText*>(dialog->GetText(10051)), nullptr);

    dialog->SetRadioSelection(4, 1);
    dialog->SetRadioSelection(1, 0);
    dialog->SetRadioSelection(2, 2);
    dialog->SetRadioSelection(3, 2);
    dialog->CheckCheckBox(14);
    dialog->CheckCheckBox(15);
    // Single boxes are fetched by another number than the one used to ask for their state: the
    // queen option is 13 above and 1350 here.
    dialog->GetCheckBox(1350)->Uncheck();
    m_room->m_bGameOver = true;
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    const HeartsGameData stored = Stored();
    EXPECT_EQ(stored.m_bTwoOfClubsLeads, 0);
    EXPECT_EQ(stored.m_bSortAscending, 1);
    EXPECT_EQ(stored.m_nPassing, HEARTS_PASSING_NEVER);
    // Button 2 of the skill group is stored as level 3, so the index must not be written out as it
    // is.
    EXPECT_EQ(stored.m_nSkillLevel, 3);
    EXPECT_EQ(stored.m_bPointsOnFirstTrick, 1);
    EXPECT_EQ(stored.m_bJackDiamondsIsBonus, 1);
    EXPECT_EQ(stored.m_bQueenBreaksHearts, 0);
    // The one option left alone must come back unchanged, which shows that storing the page does
    // not reset what the player did not touch.
    EXPECT_EQ(stored.m_bAllowFinishEarly, 1);
}

// Three kinds of option are told apart. Passing needs a new game once cards have been dealt, even
// if the game is over. The rules for the queen, the lead and the jack matter while a game is in
// progress. Sorting, skill and finishing early can change in mid-game.
TEST_F(HeartsPagesTest, RestartRules) {
    enum Change { kPassing, kSorting, kSkill, kFinishEarly, kQueen, kLead, kJack };
    struct Case {
        Change change;
        bool beforeFirstDeal, gameOver, restarts;
    } cases[] = {
        {kPassing, true, false, false},  {kPassing, false, false, true}, {kPassing, false, true, true},
        {kSorting, false, false, false}, {kSkill, false, false, false},  {kFinishEarly, false, false, false},
        {kQueen, false, false, true},    {kQueen, false, true, false},   {kLead, false, false, true},
        {kJack, false, false, true},     {kJack, true, true, false},
    };
    for (const Case& c : cases) {
        m_table.state.Live().m_bNewGame = c.beforeFirstDeal ? 1 : 0;
        m_room->m_bGameOver = c.gameOver;
        // Each case opens a new dialog and closes it without OK. The second and third passing
        // cases make the same choice and both expect a restart, which works only if closing stores
        // nothing.
        SettingsDialog* dialog = Open();
        switch (c.change) {
            case kPassing:
                dialog->SetRadioSelection(2, 1);
                break;
            case kSorting:
                dialog->SetRadioSelection(1, 0);
                break;
            case kSkill:
                dialog->SetRadioSelection(3, 2);
                break;
            case kFinishEarly:
                dialog->GetCheckBox(1150)->Uncheck();
                break;
            case kQueen:
                dialog->GetCheckBox(1350)->Uncheck();
                break;
            case kLead:
                dialog->SetRadioSelection(4, 1);
                break;
            case kJack:
                dialog->CheckCheckBox(15);
                break;
        }
        // A failure prints the change and both flags as digits: 611 is the jack, before the first
        // deal, with the game over.
        EXPECT_EQ(HeartsSettingsNeedRestart(dialog, &m_table.state, c.gameOver), c.restarts)
            << c.change << c.beforeFirstDeal << c.gameOver;
        m_room->CloseSettingsDialog();
    }
}

// The note must agree with the restart rules. Entry 0 has it during a game but not after one,
// entry 5 has it even after the game, and entry 4 goes without it before the first deal. Entry -1,
// no item, has none.
TEST_F(HeartsPagesTest, HelpCarriesTheRestartNoteWhereAChangeWouldRestart) {
    struct Case {
        int entry;
        bool beforeFirstDeal, gameOver, note;
    } cases[] = {
        {-1, false, false, false}, {4, true, false, false},  {5, false, true, true},
        {0, false, false, true},   {0, false, true, false},  {9, false, false, true},
        {3, false, false, false},  {7, false, false, false}, {12, false, false, false},
    };
    // One object serves all cases although the flags change under it, so they have to be looked up
    // on each call and not kept from construction.
    HeartsSettingsHelpText help(&m_table.state);
    for (const Case& c : cases) {
        m_table.state.Live().m_bNewGame = c.beforeFirstDeal ? 1 : 0;
        m_room->m_bGameOver = c.gameOver;
        EXPECT_EQ(help.NeedsRestartNote(c.entry), c.note) << c.entry;
    }

    // Over the leading-card item in a game in progress: the help, then the note, in font 65.
    m_table.state.Live().m_bNewGame = 0;
    m_room->m_bGameOver = false;
    SettingsDialog* dialog = Open();
    auto* text = dynamic_cast<HeartsSettingsHelpText*>(dialog->GetText(10051));
    ASSERT_NE(text, nullptr);
    kivRadioButton* left = dialog->GetRadioButtonGroup(451)->FindById(453);
    kivEvent move;
    move.m_nType = 3;
    // The point lies a few pixels inside the label, so the hit falls on the item's text and not on
    // its edge.
    move.m_nX = left->GetLabel()->GetX() + 4;
    move.m_nY = left->GetLabel()->GetY() + 3;
    text->HandleEvent(move);
    // The two strings are joined with nothing between them; any space has to come from the string
    // table.
    EXPECT_EQ(std::string(text->GetText()), std::string(GetShell()->GetString("SID_HEARTS_ROLLOVER2")) +
                                                GetShell()->GetString("SID_GENERIC_OPTIONWILLRESTART"));
    EXPECT_EQ(text->GetFontNumber(), 65);
}

TEST_F(HeartsPagesTest, StatisticsShowTheWonShareAndZerosAfterClear) {
    WriteHeartsProfile(0, "Amy", 3, 1);
    WriteHeartsProfile(1, "Bob", 0, 0);
    // Loading Amy's file into player 0 makes her the profile the dialog opens on.
    ASSERT_TRUE(m_shell->GetPlayer(0)->Load("user0.log"));
    m_room->OpenStatisticsDialog();
    StatisticsDialog* dialog = GetStatisticsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetText(1)->GetText(), GetShell()->GetString("SID_GENERIC_GAMESPLAYED_COLON"));
    EXPECT_STREQ(dialog->GetText(2)->GetText(), "3");
    // The share is 1 won of 3 played, 33.33 percent to two places. With no games there is nothing
    // to divide by, so Bob's text has no percentage.
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "1 (33.33%)");
    EXPECT_EQ(dialog->GetText(4)->GetY(), 120);
    // No games played: the bare count.
    dialog->GetProfileList()->SelectItemByText("Bob", true);
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "0");
    dialog->GetProfileList()->SelectItemByText("Amy", true);
    // Clearing asks for confirmation, so the answer must be queued before the click. Afterwards
    // Amy has no games either and her share disappears too.
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(STATISTICS_BUTTON_CLEAR);
    EXPECT_STREQ(dialog->GetText(2)->GetText(), "0");
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "0");
}

}  // namespace heartsdialogpages_tests
