// A system window on the headless display, for tests of the window and what opens from it.
#pragma once

#include <memory>
#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/syswindow.h"
#include "tests/support/apptestfixture.h"

namespace dravo_test {

// Tests a Window against the headless display: Make saves the settings before it creates the
// window, and the display, the system height and the window globals go back to fixed values on
// both sides of a test, so none inherits another's state.
class WindowSandboxTest : public AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ResetWindowState();
    }
    void TearDown() override {
        // The application lets go of its pointer before the window is destroyed, so nothing can
        // reach a dead window.
        m_app.m_poWindow = nullptr;
        m_window.reset();
        ResetWindowState();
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

private:
    static void ResetWindowState() {
        Headless().m_display.Reset();
        Headless().m_system.m_nHeight = 768;
        g_bFullScreenSwitch = true;
        g_bReenterFullScreen = false;
        g_bWindowHasBeenActive = false;
    }
};

}  // namespace dravo_test
