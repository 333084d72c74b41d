// The SDL platform's process side, without a display: spawned programs are reaped, other
// children can still be waited for (the system message box waits for its helper), and a
// termination signal reaches the program through the event pump.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "kivlib/platform/platform.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/sdl/sdlservices.h"

namespace sdl_process_tests {

// The state letter of a process ('Z' for a zombie), or 0 when it is gone.
char ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
}

class CountingListener : public plat::DisplayListener {
public:
    void OnQuitRequested() override { ++m_nQuits; }
    void OnTerminateRequested() override { ++m_nTerminations; }
    int m_nQuits = 0;
    int m_nTerminations = 0;
};

TEST(SdlProcess, SpawnedProgramsAreReapedAndOtherChildrenStayWaitable) {
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    ASSERT_TRUE(platform->GetProcess().Spawn("/bin/true", {}, ""));
    // A child of our own, as the message box's helper is: its exit status must come back.
    pid_t helper = fork();
    ASSERT_GE(helper, 0);
    if (helper == 0) _exit(7);
    int status = 0;
    ASSERT_EQ(waitpid(helper, &status, 0), helper);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    // Nothing of the spawned program is left behind once it ended.
    int zombies = 0;
    for (int i = 0; i < 100; ++i) {
        zombies = 0;
        std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
        for (pid_t pid; children >> pid;)
            if (ProcessState(pid) == 'Z') ++zombies;
        if (zombies == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(zombies, 0);
}

TEST(SdlProcess, TerminationSignalsReachThePumpAndBoxesAskNothing) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
        CountingListener listener;
        platform->GetDisplay().PumpEvents(&listener);
        EXPECT_EQ(listener.m_nTerminations, 0) << signal;
        ASSERT_EQ(raise(signal), 0);
        EXPECT_TRUE(plat::TerminationRequested()) << signal;
        platform->GetDisplay().PumpEvents(&listener);
        EXPECT_EQ(listener.m_nTerminations, 1) << signal;
        EXPECT_EQ(listener.m_nQuits, 0) << signal;
        // Once the program is ending a box takes its safe answer at once.
        EXPECT_EQ(platform->GetMessageBoxes().Show("Quit?", "Quit", plat::MB_YESNO), plat::IDNO) << signal;
    }
}

}  // namespace sdl_process_tests
