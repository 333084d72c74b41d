// Showing the window when the window manager misses the request: a manager that is starting
// can drop it, and the program must neither wait for ever nor stay hidden once it answers.
// The manager here is the test's own X connection, redirecting the root window's children.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "kivlib/platform/sdl/sdlplatform.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace window_show_tests {

const char* kTitle = "Show probe";

// Answers map requests after ignoring the first `ignored` of them, or when told to.
class ForgetfulWindowManager {
public:
    explicit ForgetfulWindowManager(int ignored) : m_nIgnored(ignored), m_display(XOpenDisplay(nullptr)) {
        if (!m_display) return;
        // Once this is selected on the root window, the server sends other clients' map and
        // configure requests here as events instead of carrying them out.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureRedirectMask);
        // The server has handled the selection when this returns, so a window opened after the
        // constructor is already redirected.
        XSync(m_display, False);
        m_thread = std::thread([this] { Run(); });
    }
    ~ForgetfulWindowManager() {
        // The thread uses the connection until it ends, so it is stopped and joined before the
        // connection is closed.
        m_bStop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_display) XCloseDisplay(m_display);
    }
    bool IsUp() const { return m_display != nullptr; }
    int Requests() const { return m_nRequests; }
    // Maps the last window that asked, as a manager catching up would.
    void MapLate() { m_bMapLate = true; }

private:
    void Run() {
        ::Window asked = 0;
        while (!m_bStop) {
            // Events Xlib has already read no longer wake the poll below, so the queue is emptied
            // first.
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == MapRequest) {
                    asked = event.xmaprequest.window;
                    // With m_nIgnored 1 the first request is dropped (1 > 1 fails) and the second
                    // is mapped (2 > 1).
                    if (++m_nRequests > m_nIgnored) XMapWindow(m_display, asked);
                } else if (event.type == ConfigureRequest) {
                    // Configure requests are redirected too, so they are passed on unchanged;
                    // value_mask tells which fields count.
                    const XConfigureRequestEvent& request = event.xconfigurerequest;
                    XWindowChanges changes{
                        request.x,     request.y,     request.width, request.height, request.border_width,
                        request.above, request.detail};
                    XConfigureWindow(m_display, request.window, static_cast<unsigned>(request.value_mask),
                                     &changes);
                }
            }
            // The exchange clears the flag, so one MapLate call maps the window once.
            if (m_bMapLate.exchange(false) && asked) XMapWindow(m_display, asked);
            XFlush(m_display);
            pollfd wait{ConnectionNumber(m_display), POLLIN, 0};
            // The stop and late-map flags do not wake the poll, so it times out after 20 ms to
            // look at them again.
            poll(&wait, 1, 20);
        }
    }

    const int m_nIgnored;
    ::Display* m_display;
    std::thread m_thread;
    // The test's thread and the manager's thread share these three, hence the atomics; the
    // connection itself is left to the manager's thread while that runs.
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bMapLate{false};
    std::atomic<int> m_nRequests{0};
};

// Asks the server through a separate program, so the answer does not rest on what the display
// believes. A window that is not found gives no match and counts as not shown.
bool WindowShows() {
    const std::string command = std::string("xwininfo -name '") + kTitle + "' 2>/dev/null";
    return dravo_test::CommandOutput(command).find("IsViewable") != std::string::npos;
}

bool WaitForViewable(plat::Display& display) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < end) {
        // The display is pumped between checks so that it can go on handling its events while the
        // manager answers.
        display.PumpEvents(nullptr);
        if (WindowShows()) return true;
        display.WaitForEvent(20);
    }
    return WindowShows();
}

struct ShowCase {
    const char* name;
    int ignored;  // map requests the manager drops
    bool mapsLate;
};

class WindowShowXvfb : public ::testing::TestWithParam<ShowCase> {};

TEST_P(WindowShowXvfb, OpeningReturnsAndTheWindowShowsOnceTheManagerAnswers) {
    auto where = dravo_test::RunCurrentTestBelowXvfb("DRAVO_WINDOW_SHOW_XVFB_CHILD", {"xwininfo"});
    if (where == dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwininfo is missing";
    if (where == dravo_test::XvfbWhere::Parent) return;

    const ShowCase& c = GetParam();
    // Stands before the platform, so it is redirecting before the window first asks to be mapped,
    // and it outlives the platform when the test ends.
    ForgetfulWindowManager manager(c.ignored);
    ASSERT_TRUE(manager.IsUp());
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    // Has to follow the platform's creation, which changes how ended children are reaped; the
    // xwininfo runs below are children of this process.
    signal(SIGCHLD, SIG_DFL);
    plat::Display& display = platform->GetDisplay();
    ASSERT_TRUE(display.Open(800, 600, kTitle));
    // Each dropped request must be followed by another: 0 ignored needs at least 1 request, 1
    // needs 2. For INT_MAX the sum would overflow, so 2 is asked for, which still proves a repeat.
    EXPECT_GE(manager.Requests(), c.ignored == INT_MAX ? 2 : c.ignored + 1);
    if (c.mapsLate) {
        // Open has returned although no request was granted; only now is the manager told to map
        // the window.
        EXPECT_FALSE(WindowShows());
        manager.MapLate();
    }
    EXPECT_TRUE(WaitForViewable(display));
    display.Close();
}

// The last lambda makes the case's name part of the test's name, so names keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Managers, WindowShowXvfb,
                         ::testing::Values(ShowCase{"AnswersAtOnce", 0, false},
                                           ShowCase{"MissesTheFirstRequest", 1, false},
                                           ShowCase{"NeverAnswersTheProgram", INT_MAX, true}),
                         [](const ::testing::TestParamInfo<ShowCase>& param) { return param.param.name; });

}  // namespace window_show_tests
