// What the card shell answers: menu row views, its game descriptors and the rooms they make.
#include <gtest/gtest.h>

#include "Card/cardshell.h"
#include "app/cardgames.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/window.h"
#include "shell/room.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace cardshell_answers_tests {

// Counts its own constructions, so a test can tell that a room change built exactly one room
// through the game's descriptor.
class CountingRoom : public Room {
public:
    CountingRoom() { ++s_nMade; }
    // Shared by all instances and never reset by the class, so a test sets it to zero just before
    // the room change it measures.
    static int s_nMade;
};
int CountingRoom::s_nMade = 0;

// A game descriptor whose values differ from the shell's 800 by 600 rooms, so a resize shows in
// the widths, and whose destructor reports through a flag when the shell lets go of it.
class WideGame : public dravo_test::StubGame {
public:
    explicit WideGame(bool* deleted) : StubGame("Wide"), m_pDeleted(deleted) {
        m_nMinPlayers = 2;
        m_nMaxPlayers = 6;
        m_nDataSize = 12;
        MakeRooms<CountingRoom>();
    }
    ~WideGame() override { *m_pDeleted = true; }
    int* GetScreenSize(int size[2]) override {
        size[0] = 1024;
        size[1] = 768;
        return size;
    }
    // Not owned; the flag must outlive the descriptor, so the test declares it before the shell.
    bool* m_pDeleted;
};

class CardShellAnswersTest : public dravo_test::AppSandboxTest {};

TEST_F(CardShellAnswersTest, MenuRowViewsEndWithZero) {
    CardShell shell(GetCardGames());
    const int32_t dropDown[] = {3300005, 3300006, 3300007, 3300008, 0, 0};
    // Row 0 has four pictures; indexes 4 and 5 are past its end and give 0 instead of repeating a
    // picture.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shell.GetMenuItemView(0, i), dropDown[i]) << i;
    EXPECT_EQ(shell.GetMenuItemView(1, 0), 3300005);
    EXPECT_EQ(shell.GetMenuItemView(1, 1), 3300006);
    EXPECT_EQ(shell.GetMenuItemView(1, 2), 0);
    EXPECT_EQ(shell.GetMenuItemView(1, 7), 0);
    EXPECT_EQ(shell.GetMenuItemView(2, 0), 3100502);
    EXPECT_EQ(shell.GetMenuItemView(3, 0), 0);
    EXPECT_EQ(shell.GetMenuBarOrigin().y, 600 - 45);
    EXPECT_EQ(shell.GetMenuFont(), 31);
    EXPECT_EQ(shell.GetMenuPressedFont(), 69);
    EXPECT_EQ(shell.GetMenuDisabledFont(), 66);
    EXPECT_EQ(shell.GetMainBackground(), 3100400);
    // A running demo changes the main background from 3100400 to 0, so the normal value has to be
    // checked first.
    shell.SetDemoRunning(true);
    EXPECT_EQ(shell.GetMainBackground(), 0);
    EXPECT_EQ(shell.GetDefaultRoomPicture(), 0);
}

TEST_F(CardShellAnswersTest, DescriptorsMakeTheirRoomsAtTheirSizeAndGoAtShutDown) {
    bool deleted = false;
    CardShell shell(GetCardGames());
    // A game of the table without a descriptor is quiet; a number outside it is reported.
    EXPECT_EQ(shell.GetRoomInterface(1), nullptr);
    EXPECT_EQ(CountAsserts("false"), 0);
    EXPECT_EQ(shell.GetRoomInterface(shell.GetNumRoomInterfaces()), nullptr);
    EXPECT_EQ(CountAsserts("false"), 1);

    // The shell takes ownership: the test never deletes the descriptor, and Shutdown does so
    // below.
    shell.SetRoomInterface(1, new WideGame(&deleted));
    ASSERT_NE(shell.GetRoomInterface(1), nullptr);
    EXPECT_EQ(shell.GetMaxPlayers(1), 6);
    EXPECT_EQ(shell.GetMaxPlayersInAnyGame(), 6);
    shell.Init();
    // The six slots match the descriptor's m_nMaxPlayers; it was set before Init ran.
    EXPECT_EQ(shell.GetPlayerSlotCount(), 6);
    CountingRoom::s_nMade = 0;
    shell.NewRoom(1);
    EXPECT_EQ(CountingRoom::s_nMade, 1);
    EXPECT_EQ(shell.GetMainPlane()->GetWidth(), 1024);
    EXPECT_EQ(shell.GetMainPlane()->GetWindow()->GetClientWidth(), 1024);
    // The chooser keeps the size; a game without a descriptor makes no room.
    shell.NewRoom(30);
    EXPECT_NE(shell.GetCurrentRoom(), nullptr);
    EXPECT_EQ(shell.GetMainPlane()->GetWidth(), 1024);
    EXPECT_EQ(shell.CreateRoom(2), nullptr);
    // The shell's own rooms are 800 by 600 again.
    shell.NewRoom(SHELL_ROOM_MAIN_MENU);
    ASSERT_NE(shell.GetCurrentRoom(), nullptr);
    EXPECT_EQ(shell.GetMainPlane()->GetWidth(), 800);
    EXPECT_EQ(shell.GetMainPlane()->GetWindow()->GetClientWidth(), 800);

    shell.Shutdown();
    EXPECT_TRUE(deleted);
    // The entry is null after Shutdown, so a later look-up cannot return the deleted descriptor.
    EXPECT_EQ(shell.GetRoomInterface(1), nullptr);
}

}  // namespace cardshell_answers_tests
