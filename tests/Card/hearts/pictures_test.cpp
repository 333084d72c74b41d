// Every picture the program asks for is in the archives. The screens a player meets are walked
// with the resource listing on: the main menu with its menus and dialogs, the room change into
// Hearts, a pass and some tricks, the table's dialogs, the tutorial's first lessons and the way
// back to the menu. Every picture number the log names is gathered, and each must load.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "shell/roommenus.h"
#include "shell/shelldialogs.h"
#include "shell/tutorial.h"
#include "tests/Card/hearts/heartsroomfixture.h"
#include "tests/support/program/openhearts.h"

namespace pictures_tests {

class PicturesTest : public hearts_test::HeartsRoomTest {
protected:
    void TearDown() override {
        HeartsRoomTest::TearDown();
        g_bListResources = false;
    }

    // Picture numbers the log names: with the listing on, every picture looked up in the files and
    // archives; before it, every one that failed to load.
    std::set<int> PicturesAskedFor() const {
        const std::string log = LogText();
        const std::string start = "Resource ";
        std::set<int> numbers;
        for (size_t at = log.find(start); at != std::string::npos; at = log.find(start, at + 1)) {
            size_t end = at + start.size();
            while (end < log.size() && std::isdigit(static_cast<unsigned char>(log[end]))) end++;
            if (end > at + start.size() && log.compare(end, 5, ".TEX ") == 0)
                numbers.insert(std::stoi(log.substr(at + start.size(), end - at - start.size())));
        }
        return numbers;
    }

    // The menus of the room's bar, each opened and closed again.
    void OpenEveryMenu(std::initializer_list<int32_t> menus) {
        Room* room = m_shell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        for (int32_t menu : menus) {
            room->ShowMenu(menu, 100, 400, 1, nullptr, 0);
            Step(2);
            room->CloseAllMenus();
        }
    }
    // Opens a dialog through its menu command, lets it draw, and closes it.
    void OpenAndClose(int32_t command, ShellDialog kind) {
        m_shell->GetCurrentRoom()->DoMenuCommand(command, -1);
        Step(3);
        CloseShellDialog(kind);
        Step();
    }
};

TEST_F(PicturesTest, EveryPictureTheScreensAskForIsInTheArchives) {
    // The program's start has been logged; from here on every look-up is. The main menu again,
    // through a room change.
    ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
    g_bListResources = true;
    m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
    Step(3);
    OpenEveryMenu({MENU_FILE_MAIN, MENU_GAMES_MAIN, MENU_VIEW_MAIN, MENU_HELP_MAIN});
    Room* menu = m_shell->GetCurrentRoom();
    menu->DoMenuCommand(CMD_ABOUT, -1);
    Step(3);
    menu->CloseAboutDialog();
    OpenAndClose(CMD_ENVIRONMENT, SHELL_DIALOG_ENVIRONMENT);
    OpenAndClose(CMD_SETUP_WIZARD, SHELL_DIALOG_SETUP_WIZARD);

    // Hearts: the room change, a pass, a few tricks and the table's dialogs.
    StartHearts(3);
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    OpenEveryMenu({MENU_FILE_GAME, MENU_GAMES_GAME, MENU_VIEW_GAME, MENU_HELP_GAME});
    OpenAndClose(CMD_CARDS, SHELL_DIALOG_CARDS);
    OpenAndClose(CMD_BACKGROUNDS, SHELL_DIALOG_BACKGROUNDS);
    PassThreeCards();
    for (int plays = 0; plays < 3;) {
        ASSERT_TRUE(RunUntil([&] { return SouthMustPlay(); }));
        PlayLegalCard();
        plays++;
    }
    ASSERT_TRUE(RunUntil(
        [&] { return OpenHeartsState()->GetTrickNumber() >= 3 && !OpenHeartsRoom()->HasActiveScript(); }));

    // The tutorial's first two lessons.
    ASSERT_TRUE(OpenHeartsRoom()->StartTutorial());
    Tutorial* tutorial = OpenHeartsRoom()->GetTutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(RunUntil([&] { return tutorial->IsFlashing(TUTORIAL_NEXT); }, 60000));
    // The trick-taking lesson deals seven cards each and East leads.
    tutorial->GoToTopic(1);
    ASSERT_TRUE(
        RunUntil([&] { return OpenHeartsState()->GetPlayerCardPlayed(HEARTS_EAST) != EMPTY_CARD; }, 60000));
    tutorial->Quit();
    Step(3);

    // Back to the main menu.
    m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
    ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() == SHELL_ROOM_MAIN_MENU; }));
    Step(3);

    const std::set<int> asked = PicturesAskedFor();
    EXPECT_GT(asked.size(), 100u) << "the listing names the pictures looked up";
    g_bListResources = false;
    std::string missing;
    for (int number : asked) {
        Resource* picture = m_app.m_poResourceManager->GetResource(kResTEX, number, Resource::kModeMemory);
        if (picture)
            m_app.m_poResourceManager->ReleaseResource(picture);
        else
            missing += " " + std::to_string(number);
    }
    EXPECT_EQ(missing, "") << "of " << asked.size() << " pictures asked for";
}

}  // namespace pictures_tests
