// Opening the help file from a full-screen window.
#include <gtest/gtest.h>

#include <memory>

#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/syswindow.h"
#include "shell/appmain.h"
#include "shell/helpfile.h"
#include "tests/shell/apptestfixture.h"

namespace {

using dravo_test::Headless;

class HelpFileTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bFullScreenSwitch = true;
        g_bReenterFullScreen = false;
        m_oldPath = g_sHelpFilePath;
    }
    void TearDown() override {
        m_app.m_poWindow = nullptr;
        m_window.reset();
        g_sHelpFilePath = m_oldPath;
        Headless().m_display.Reset();
        Headless().m_process.m_urls.clear();
        g_bFullScreenSwitch = true;
        g_bReenterFullScreen = false;
        g_bWindowHasBeenActive = false;
        AppSandboxTest::TearDown();
    }
    Window& Make(const std::string& settings) {
        WriteSettings(settings);
        m_window = std::make_unique<Window>();
        m_window->Create(800, 600);
        return *m_window;
    }
    bool SavedFullScreen() { return m_app.GetSettings()->GetBool("FullScreen", true); }

    std::unique_ptr<Window> m_window;
    std::string m_oldPath;
};

TEST_F(HelpFileTest, OpeningHelpLeavesFullScreenUntilTheNextActivation) {
    m_root.Write("user/guide.html", "<p>help</p>");
    g_sHelpFilePath = "guide.html";
    Window& window = Make("FullScreen=1\n");
    m_app.m_poWindow = &window;
    Headless().m_process.m_urls.clear();
    OpenHelpFile();
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_TRUE(g_bReenterFullScreen);
    EXPECT_TRUE(SavedFullScreen());
    ASSERT_EQ(Headless().m_process.m_urls.size(), 1u);
    EXPECT_EQ(Headless().m_process.m_urls[0].rfind("file:///", 0), 0u);
    EXPECT_NE(Headless().m_process.m_urls[0].find("/guide.html"), std::string::npos);

    // No help file: nothing is opened.
    g_sHelpFilePath = "missing.html";
    OpenHelpFile();
    EXPECT_EQ(Headless().m_process.m_urls.size(), 1u);
}

}  // namespace
