// Opening the help file from a full-screen window.
#include <gtest/gtest.h>

#include <memory>

#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/syswindow.h"
#include "shell/appmain.h"
#include "shell/helpfile.h"
#include "tests/support/windowtestfixture.h"

namespace helpfile_tests {

using dravo_test::Headless;

// The help path is a global that the test overwrites, so the fixture saves it and puts it back.
// Recorded URLs are cleared as well, so that none reach another test.
class HelpFileTest : public dravo_test::WindowSandboxTest {
protected:
    void SetUp() override {
        WindowSandboxTest::SetUp();
        m_oldPath = g_sHelpFilePath;
    }
    void TearDown() override {
        g_sHelpFilePath = m_oldPath;
        Headless().m_process.m_urls.clear();
        WindowSandboxTest::TearDown();
    }

    std::string m_oldPath;
};

TEST_F(HelpFileTest, OpeningHelpLeavesFullScreenUntilTheNextActivation) {
    m_root.Write("user/guide.html", "<p>help</p>");
    g_sHelpFilePath = "guide.html";
    Window& window = Make("FullScreen=1\n");
    // OpenHelpFile takes no window, so the application has to point to this one first.
    m_app.m_poWindow = &window;
    Headless().m_process.m_urls.clear();
    OpenHelpFile();
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_TRUE(g_bReenterFullScreen);
    // The window has left full screen, yet the saved setting stays on: the change is temporary.
    EXPECT_TRUE(SavedFullScreen());
    ASSERT_EQ(Headless().m_process.m_urls.size(), 1u);
    // rfind with position 0 matches only at the start, so this tests the prefix.
    EXPECT_EQ(Headless().m_process.m_urls[0].rfind("file:///", 0), 0u);
    EXPECT_NE(Headless().m_process.m_urls[0].find("/guide.html"), std::string::npos);

    // No help file: nothing is opened.
    g_sHelpFilePath = "missing.html";
    OpenHelpFile();
    // The list wasn't cleared in between, so a count still at 1 means the second call added
    // nothing.
    EXPECT_EQ(Headless().m_process.m_urls.size(), 1u);
}

}  // namespace helpfile_tests
