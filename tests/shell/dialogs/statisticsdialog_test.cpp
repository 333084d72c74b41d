// The statistics dialog: the profile list (loadable profiles only, sorted by name), the rows a
// game fills, clearing that waits for OK, and profiles that break before OK.
#include "shell/statisticsdialog.h"

#include <gtest/gtest.h>

#include <string>

#include "kivlib/kivdroplist.h"
#include "kivlib/kivtext.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace statisticsdialog_tests {

using dialogfix::DialogTest;
using dravo_test::Headless;

class StatisticsDialogTest : public DialogTest {
protected:
    // Through the File menu's Statistics command.
    StatisticsDialog* Open() {
        m_room->DoMenuCommand(100004, 100001);
        return GetStatisticsDialog();
    }
    std::string Text(StatisticsDialog* dialog, int id) {
        kivText* text = dialog->GetText(id);
        return text ? text->GetText() : "<none>";
    }
    std::vector<std::string> Rows(StatisticsDialog* dialog) {
        std::vector<std::string> rows;
        StatisticsPlayersListBox* list = dialog->GetProfileList();
        for (int i = 0; i < list->GetNumItems(); ++i) rows.push_back(list->GetItemText(i));
        return rows;
    }
    void SignIn(int n) {
        ASSERT_TRUE(m_shell->GetPlayer(0)->Load(("user" + std::to_string(n) + ".log").c_str()));
    }
};

TEST_F(StatisticsDialogTest, ListsLoadableProfilesByNameAndLeavesBrokenOnesAlone) {
    WriteProfile(3, "Zed", 4, 1);
    WriteProfile(42, "Amy", 10, 3);
    WriteProfile(7, "Mia", 0, 0);
    // Too short to be a profile, and one whose player record is unreadable.
    WriteUserFile("user5.log", std::string("\x01\x02", 2));
    std::string broken = ReadUserFile("user7.log");
    dravo_test::SetInt32At(broken, 0, 12);
    WriteUserFile("user7.log", broken);

    StatisticsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Amy", "Zed"}));
    EXPECT_EQ(ReadUserFile("user5.log"), std::string("\x01\x02", 2));
    EXPECT_EQ(ReadUserFile("user7.log"), broken);
    // Nobody signed in: no row chosen, no page, and the game list shows the first game.
    EXPECT_EQ(dialog->GetProfileList()->GetSelection(), -1);
    EXPECT_EQ(Text(dialog, 1), "<none>");
    EXPECT_EQ(dialog->GetShownGame(), 0);
    EXPECT_EQ(dialog->GetDropListButton(STATISTICS_GAME_LIST)->GetSelectedItem(), dialogfix::kGameRoomId);
    EXPECT_TRUE(dialog->GetShownPlayer().IsEmpty());
}

TEST_F(StatisticsDialogTest, TheSignedInPlayersRowShowsTheGamesRows) {
    WriteProfile(0, "Amy", 10, 3);
    WriteProfile(1, "Bob", 7, 7);
    SignIn(0);
    StatisticsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetSelectedProfileFile(), "user0.log");
    EXPECT_EQ(Text(dialog, 1), "Played:");
    EXPECT_EQ(Text(dialog, 2), "10");
    EXPECT_EQ(Text(dialog, 4), "3");
    EXPECT_EQ(dialog->GetText(2)->GetX(), 400);
    EXPECT_EQ(dialog->GetText(3)->GetY(), 120);
    // Another row: its profile's figures replace the page.
    dialog->GetProfileList()->SelectItemByText("Bob", true);
    EXPECT_EQ(Text(dialog, 2), "7");
    EXPECT_EQ(Text(dialog, 4), "7");
    EXPECT_EQ(dialog->GetText(5), nullptr);

    // The wide rows, and a row without a value.
    dialog->AddStatisticTextAt(2, "Longest streak of games won:", "4", 200);
    EXPECT_EQ(dialog->GetText(6)->GetX(), 485);
    EXPECT_EQ(dialog->GetText(6)->GetWidth(), 150);
    EXPECT_EQ(dialog->GetText(5)->GetX(), 260);
    dialog->AddStatisticRealAt(3, "Average:", 2.5, 200);
    EXPECT_EQ(Text(dialog, 8), "2.50");
    dialog->AddStatisticText(4, "Nothing", nullptr);
    EXPECT_EQ(dialog->GetText(9), nullptr);
    EXPECT_EQ(CountInLog("Assert: false\tshell/statisticsdialog"), 1);
}

TEST_F(StatisticsDialogTest, ClearingWaitsForOkAndReachesTheSeatedPlayer) {
    WriteProfile(0, "Amy", 10, 3);
    WriteProfile(1, "Bob", 7, 7);
    SignIn(0);
    const std::string amyBefore = ReadUserFile("user0.log");

    // No to the question marks nothing; Yes shows zeros while the file stays as it is.
    StatisticsDialog* dialog = Open();
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    dialog->OnButtonClicked(STATISTICS_BUTTON_CLEAR);
    EXPECT_EQ(Text(dialog, 2), "10");
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(STATISTICS_BUTTON_CLEAR);
    EXPECT_EQ(Text(dialog, 2), "0");
    EXPECT_EQ(Text(dialog, 4), "0");
    EXPECT_TRUE(dialog->IsShownGameMarked());
    // The mark stays with the row: back on Amy after Bob, still zeros.
    dialog->GetProfileList()->SelectItemByText("Bob", true);
    EXPECT_EQ(Text(dialog, 2), "7");
    dialog->GetProfileList()->SelectItemByText("Amy", true);
    EXPECT_EQ(Text(dialog, 2), "0");
    EXPECT_EQ(ReadUserFile("user0.log"), amyBefore);
    // Cancel forgets the marks.
    dialog->OnButtonClicked(STATISTICS_BUTTON_CANCEL);
    EXPECT_EQ(GetStatisticsDialog(), nullptr);
    EXPECT_EQ(ReadUserFile("user0.log"), amyBefore);

    // OK clears: the seated player's copy and file, and Bob's file, each with only that game.
    dialog = Open();
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(STATISTICS_BUTTON_CLEAR);
    dialog->GetProfileList()->SelectItemByText("Bob", true);
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(STATISTICS_BUTTON_CLEAR);
    dialog->OnButtonClicked(STATISTICS_BUTTON_OK);
    EXPECT_EQ(GetStatisticsDialog(), nullptr);
    EXPECT_EQ(dialogfix::Get32(m_shell->GetPlayer(0)->GetGameData(0), 0), 0);
    for (int n : {0, 1}) {
        Player reread;
        ASSERT_TRUE(reread.Load(("user" + std::to_string(n) + ".log").c_str()));
        EXPECT_EQ(dialogfix::Get32(reread.GetGameData(0), 0), 0) << n;
        EXPECT_EQ(dialogfix::Get32(reread.GetGameData(0), 4), 0) << n;
    }
    EXPECT_STREQ(m_shell->GetPlayer(0)->GetGameSettings()->m_szName, "Amy");
}

TEST_F(StatisticsDialogTest, TheGameShownFirstAndTheGameList) {
    GameDataEntry second;
    second.nGame = 1;
    second.nDataSize = dialogfix::kBlockSize;
    second.pfnInitGameData = dialogfix::InitBlock;
    second.pfnInitStatistics = dialogfix::InitBlock;
    RegisterGameData(second);
    m_shell->m_nGames = 2;
    WriteProfile(0, "Amy", 10, 3);
    const int cribbage = dialogfix::kGameRoomId + 100;

    // In the second game's room: that game, at the list's second place.
    m_shell->Enter(m_room, 1);
    StatisticsDialog* dialog = Open();
    EXPECT_EQ(dialog->GetShownGame(), 1);
    EXPECT_EQ(dialog->GetDropListButton(STATISTICS_GAME_LIST)->GetSelectedItem(), cribbage);
    m_room->CloseStatisticsDialog();
    // Outside a game: the first game that keeps statistics. No profile is shown, so a choice
    // in the game list changes nothing.
    m_shell->Enter(m_room, 1000);
    dialog = Open();
    EXPECT_EQ(dialog->GetShownGame(), 0);
    dialog->OnDropListSelected(cribbage, STATISTICS_GAME_LIST);
    EXPECT_EQ(dialog->GetShownGame(), 0);
    // With a profile shown, the choice shows the other game's page.
    dialog->GetProfileList()->SelectItemByText("Amy", true);
    EXPECT_EQ(m_shell->m_game.m_nFills, 1);
    dialog->OnDropListSelected(cribbage, STATISTICS_GAME_LIST);
    EXPECT_EQ(dialog->GetShownGame(), 1);
    EXPECT_EQ(m_shell->m_second.m_nFills, 1);
}

TEST_F(StatisticsDialogTest, AProfileThatBreaksBeforeOkIsNotRewritten) {
    WriteProfile(2, "Cleo", 5, 2);
    StatisticsDialog* dialog = Open();
    dialog->GetProfileList()->SelectItemByText("Cleo", true);
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    dialog->OnButtonClicked(STATISTICS_BUTTON_CLEAR);
    // The file is cut short while the dialog is open.
    WriteUserFile("user2.log", std::string("\x05", 1));
    dialog->OnButtonClicked(STATISTICS_BUTTON_OK);
    EXPECT_EQ(GetStatisticsDialog(), nullptr);
    EXPECT_EQ(ReadUserFile("user2.log"), std::string("\x05", 1));
}

}  // namespace statisticsdialog_tests
