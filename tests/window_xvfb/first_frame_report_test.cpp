// The start-up benchmark's report of the first frame: the black fill the window shows as it opens
// is not reported; the first frame the program draws is, once, and ends the program.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/sdl/sdlservices.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace first_frame_report_tests {

int CountReports(const std::string& text) {
    int count = 0;
    for (size_t at = text.find("first frame after "); at != std::string::npos;
         at = text.find("first frame after ", at + 1))
        ++count;
    return count;
}

TEST(FirstFrameReportXvfb, TheFirstDrawnFrameIsReportedNotTheOpeningFill) {
    auto where = dravo_test::RunCurrentTestBelowXvfb("DRAVO_FIRST_FRAME_REPORT_XVFB_CHILD", {});
    if (where == dravo_test::XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run is missing";
    if (where == dravo_test::XvfbWhere::Parent) return;

    // The child process below xvfb runs this test alone.
    setenv("DRAVO_FIRST_FRAME_REPORT", "1", 1);
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    signal(SIGCHLD, SIG_DFL);
    plat::Display& display = platform->GetDisplay();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(display.Open(800, 600, "First frame probe"));
    dravo_test::PumpFor(display, 200);
    const bool endedAtTheFill = plat::TerminationRequested();

    std::vector<uint32_t> pixels(800 * 600, 0xFF336699u);
    display.Present(reinterpret_cast<const uint8_t*>(pixels.data()), 800 * 4, 0, 0, 800, 600);
    display.Flip();
    const bool endedAtTheFrame = plat::TerminationRequested();
    display.Present(reinterpret_cast<const uint8_t*>(pixels.data()), 800 * 4, 0, 0, 100, 100);
    display.Flip();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(endedAtTheFill) << "the opening fill is not the program's frame";
    EXPECT_TRUE(endedAtTheFrame);
    EXPECT_EQ(CountReports(said), 1) << said;
    display.Close();
    unsetenv("DRAVO_FIRST_FRAME_REPORT");
}

}  // namespace first_frame_report_tests
