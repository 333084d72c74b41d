// The help dialogs: the legend's pages and its buttons, the Getting Started paragraphs and its
// Play button storing the player's choice, the about box's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace helpdialogs_tests {

class PicturesGame : public dravo_test::StubGame {
public:
    PicturesGame() : StubGame("Pictures") {
        m_nMinPlayers = 1;
        m_nMaxPlayers = 4;
        m_nDataSize = 0;
    }
    const char* const* GetResourceArchives() override { return nullptr; }
    // The pointer goes straight into the vector, so it's good only until m_pictures changes. Tests
    // end the list with a 0 themselves.
    const int* GetTutorialPictures() override { return m_pictures.empty() ? nullptr : m_pictures.data(); }
    std::vector<int> m_pictures;
};

// Stands in for the room that the dialogs tell about closing. The overrides only count and don't
// call the base class, so a dialog on the test's stack is left alone and can be examined after it
// closes.
class CountingRoom : public Room {
public:
    void CloseLegendDialog() override { ++m_nLegendClosed; }
    void CloseAboutDialog() override { ++m_nAboutClosed; }
    void CloseGettingStarted() override { ++m_nGettingStartedClosed; }
    int m_nLegendClosed = 0;
    int m_nAboutClosed = 0;
    int m_nGettingStartedClosed = 0;
};

class DialogShell : public Shell {
public:
    DialogShell() : Shell(800, 600) {}
    // Game 0 is the only one; other numbers give null, in line with GetNumberOfGames.
    RoomInterface* GetRoomInterface(int game) override { return game == 0 ? &m_game : nullptr; }
    int GetNumberOfGames() override { return 1; }
    // Sets the pointer directly, without any of the steps of entering a room, and takes no
    // ownership.
    void SetRoom(Room* room) { m_pCurrentRoom = room; }
    PicturesGame m_game;
};

class HelpDialogsTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_shell = new DialogShell;
        m_shell->SetRoom(&m_room);
    }
    void TearDown() override {
        // The room is a member of the fixture, so it's detached before the shell is deleted; the
        // shell's destructor then finds no current room to deal with.
        m_shell->SetRoom(nullptr);
        delete m_shell;
        AppSandboxTest::TearDown();
    }
    DialogShell* m_shell = nullptr;
    CountingRoom m_room;
};

TEST_F(HelpDialogsTest, LegendPagesThroughTheGamesPictures) {
    // The 0 ends the list and isn't a picture, so there are three pages, numbered 0 to 2.
    m_shell->m_game.m_pictures = {501, 502, 503, 0};
    LegendDialog legend;
    legend.Init(0);
    EXPECT_EQ(legend.GetPictureCount(), 3);
    EXPECT_EQ(legend.GetView(4)->GetView(), 501);
    EXPECT_FALSE(legend.GetButton(2)->IsEnabled()) << "no page back from the first";
    EXPECT_TRUE(legend.GetButton(3)->IsEnabled());
    // Two clicks go from page 0 to page 2, which shows the third picture, 503.
    legend.OnButtonClicked(3);
    legend.OnButtonClicked(3);
    EXPECT_EQ(legend.GetPage(), 2);
    EXPECT_EQ(legend.GetView(4)->GetView(), 503);
    EXPECT_FALSE(legend.GetButton(3)->IsEnabled()) << "no page on from the last";
    // Calling the handler directly bypasses the disabled button, so the handler itself must stop
    // at the last page.
    legend.OnButtonClicked(3);
    EXPECT_EQ(legend.GetPage(), 2);
    legend.OnButtonClicked(2);
    EXPECT_EQ(legend.GetPage(), 1);
    EXPECT_TRUE(legend.GetButton(2)->IsEnabled());
    EXPECT_TRUE(legend.GetButton(3)->IsEnabled());
    legend.OnButtonClicked(1);
    EXPECT_EQ(m_room.m_nLegendClosed, 1);

    // The controls are added once; a second opening starts at the first page.
    const int buttons = legend.GetControlList(kivPlane::kButtons).Size();
    // The legend stood on page 1 before this call, so page 0 afterwards shows that Init resets it.
    legend.Init(0);
    EXPECT_EQ(legend.GetControlList(kivPlane::kButtons).Size(), buttons);
    EXPECT_EQ(legend.GetPage(), 0);
}

TEST_F(HelpDialogsTest, LegendWithOnePictureHasNoPageButtonsAndWithNoneClosesAtOnce) {
    m_shell->m_game.m_pictures = {501, 0};
    LegendDialog one;
    one.Init(0);
    EXPECT_FALSE(one.GetButton(2)->IsVisible());
    EXPECT_FALSE(one.GetButton(3)->IsVisible());
    EXPECT_EQ(m_room.m_nLegendClosed, 0);

    // An empty vector makes GetTutorialPictures return null, not a list holding just a 0. The
    // first legend closed nothing, so the count of 1 below comes from this one.
    m_shell->m_game.m_pictures.clear();
    LegendDialog none;
    none.Init(0);
    EXPECT_EQ(m_room.m_nLegendClosed, 1);
    EXPECT_FALSE(none.IsShown());

    // More than ten pictures: only the first ten are read.
    m_shell->m_game.m_pictures = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
    LegendDialog many;
    many.Init(0);
    // The list holds twelve pictures before its 0, so 10 is the cap and not the list's own end.
    EXPECT_EQ(many.GetPictureCount(), 10);
}

TEST_F(HelpDialogsTest, GettingStartedParagraphsFollowEachOther) {
    GettingStartedDialog dialog(false);
    // The second argument is the paragraph's index and the third its height in lines of 16: two
    // lines make 32, whose sixteenth is the 2 taken off below.
    dialog.AddParagraph("First", 0, 2);
    dialog.AddParagraph("Second", 1, 3);
    dialog.AddParagraph("Third", 2, -4);
    EXPECT_EQ(dialog.GetParagraphTop(0), 63);
    // The next starts where the last ends, less a sixteenth of its height.
    EXPECT_EQ(dialog.GetParagraphTop(1), 63 + 32 - 2);
    // The second paragraph starts at 63 + 32 - 2 = 93. Its three lines make 48, whose sixteenth is
    // 3, so the third starts at 138.
    EXPECT_EQ(dialog.GetParagraphTop(2), 93 + 48 - 3);
    EXPECT_EQ(dialog.GetText(2)->GetHeight(), 16) << "fewer than one line is one line";
}

TEST_F(HelpDialogsTest, GettingStartedOffersPlayersOnlyWhereSeatsCanBeChosen) {
    m_shell->SetCurrentRoomNum(0);
    // Each pass builds a new dialog after the limits are set, so no control state carries over
    // from four seats to one.
    for (int seats : {4, 1}) {
        m_shell->m_game.m_limits.m_nMinPlayers = 1;
        m_shell->m_game.m_limits.m_nMaxPlayers = seats;
        GettingStartedDialog dialog(false);
        dialog.Init();
        // An ASSERT, because the next line dereferences the button.
        ASSERT_NE(dialog.GetButton(3), nullptr);
        EXPECT_EQ(dialog.GetButton(3)->IsEnabled(), seats > 1) << seats << " seats";
        // Button 4 stays enabled in both passes; only button 3 depends on the seats.
        EXPECT_TRUE(dialog.GetButton(4)->IsEnabled());
    }
}

TEST_F(HelpDialogsTest, AboutBoxTextsStandByThePicturesOriginAndAnyButtonClosesIt) {
    AboutDialog about;
    about.Init();
    // The texts are checked relative to this origin and so move with the picture, while the
    // button's x of 86 is fixed.
    const IntPair origin = m_shell->GetAboutPictureOrigin();
    ASSERT_NE(about.GetText(2), nullptr);
    EXPECT_EQ(about.GetText(2)->GetX(), origin.x + 92);
    EXPECT_EQ(about.GetText(4)->GetY(), origin.y + 100);
    EXPECT_EQ(about.GetButton(0)->GetX(), 86);
    about.OnButtonClicked(0);
    EXPECT_EQ(m_room.m_nAboutClosed, 1);
}

}  // namespace helpdialogs_tests
