// The shell's room change through the frame step, the leaving room and the quit request.
#include <gtest/gtest.h>

#include <vector>

#include "kivlib/kivroom.h"
#include "kivlib/platform/application.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"

namespace shell_roomchange_tests {

using dravo_test::Headless;

// Keeps in m_built the number the shell asked for, not the one it gets: 1000 and 1100 pass
// through, while any other number, such as 5, is recorded as 5 and built as room 1000.
class RecordingShell : public Shell {
public:
    RecordingShell() : Shell(800, 600) {}
    Room* CreateRoom(int room) override {
        m_built.push_back(room);
        return Shell::CreateRoom(room == 1000 || room == 1100 ? room : 1000);
    }
    std::vector<int> m_built;
};

class ShellRoomTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = true;
        g_bConfirmQuit = true;
        m_shell = new RecordingShell;
    }
    void TearDown() override {
        delete m_shell;
        g_bWindowHasBeenActive = false;
        // These flags are globals and outlive the shell, so they are put back here; the quit test
        // ends with g_bConfirmQuit false, which would otherwise carry over into the next test.
        g_bConfirmQuit = true;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // One frame that runs exactly one step.
    void StepOnce() {
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }

    RecordingShell* m_shell = nullptr;
};

TEST_F(ShellRoomTest, RequestIsBuiltAtTheNextStepAndOnlyTheLastOne) {
    // GoToRoom only notes the request, and the second call replaces the first. That is why m_built
    // is still empty before the step and holds 5 alone after it.
    m_shell->GoToRoom(1000, false);
    m_shell->GoToRoom(5, true);
    EXPECT_TRUE(m_shell->m_built.empty());
    StepOnce();
    EXPECT_EQ(m_shell->m_built, std::vector<int>{5});
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 5);
    EXPECT_EQ(m_shell->GetPreviousRoomNum(), -1);
    EXPECT_NE(m_shell->GetCurrentRoom(), nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoom(), KIVroom);
    EXPECT_TRUE(m_shell->GetTutorialStart());

    kivRoom* first = KIVroom;
    m_shell->GoToRoom(1000, false);
    StepOnce();
    EXPECT_EQ(m_shell->GetPreviousRoomNum(), 5);
    EXPECT_NE(KIVroom, nullptr);
    EXPECT_EQ(m_shell->m_built.size(), 2u);
    (void)first;  // deleted by the change; ASan reports any later use
}

TEST_F(ShellRoomTest, LeavingRoomSetsTheQuitFlagAndBuildsNothing) {
    m_shell->GoToRoom(1000, false);
    StepOnce();
    // Asking for the leaving room marks the shell as shutting down at once, but the quit flag
    // follows only in the next step, once the current room is gone.
    m_shell->SetNewRoom(1100);
    EXPECT_TRUE(m_shell->IsShuttingDown());
    EXPECT_FALSE(m_shell->IsQuitting());
    StepOnce();
    EXPECT_TRUE(m_shell->IsQuitting());
    EXPECT_EQ(KIVroom, nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoom(), nullptr);
    EXPECT_EQ(CountAsserts("room"), 0);
}

TEST_F(ShellRoomTest, UnknownRoomIsReported) {
    // The recording shell would turn 4242 into room 1000, so only a plain Shell can show what an
    // unknown number does.
    Shell plain(800, 600);  // replaces the recording shell as pShell for this test
    plain.GoToRoom(4242, false);
    plain.NewRoom(4242);
    EXPECT_EQ(plain.GetCurrentRoom(), nullptr);
    EXPECT_EQ(CountAsserts("room"), 1);
}

TEST_F(ShellRoomTest, QuitRequestFollowsTheConfirmSetting) {
    m_shell->GoToRoom(1000, false);
    StepOnce();
    Headless().m_boxes.Clear();

    // Confirmation on: the question, answered No, changes nothing.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    m_shell->RequestQuit();
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_FALSE(m_shell->IsShuttingDown());

    // "confirmQuit=0": no question, the quit flag at once.
    WriteSettings("confirmQuit=0\n");
    m_shell->RequestQuit();
    // The boxes are counted since Clear, so a total still at 1 means that the second request
    // showed none.
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_TRUE(m_shell->IsQuitting());
    EXPECT_FALSE(g_bConfirmQuit);
}

TEST_F(ShellRoomTest, WindowCloseIsAQuitRequest) {
    WriteSettings("confirmQuit=0\n");
    // The close request waits in the display's queue until a frame step picks it up.
    Headless().m_display.QueueQuitRequest();
    StepOnce();
    EXPECT_TRUE(m_shell->IsQuitting());
}

}  // namespace shell_roomchange_tests
