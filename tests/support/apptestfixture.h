// A sandboxed test with an application object: seeded generator, a settings file in the user
// folder, and the diagnostic log written to "DEBUGLOG.TXT" so tests can read assertions back.
#pragma once

#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/random.h"
#include "tests/support/testplatform.h"

namespace dravo_test {

class AppSandboxTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        ResetDebugLogForTests();
        m_app.Init();
        m_app.GetRandom()->SetSeed(12345);
        WriteSettings("");
    }
    void TearDown() override {
        ResetDebugLogForTests();
        m_app.Shutdown();
        SandboxTest::TearDown();
    }

    // Replaces the settings file with the given lines (the debug-log switch is always on).
    void WriteSettings(const std::string& lines) {
        m_root.Write("user/Zazoruvo.ini", "[Settings]\nDebugStringToFile=1\n" + lines);
        m_app.InitSettings("Zazoruvo.ini");
        ResetDebugLogForTests();
    }
    // Settings without the debug-log switch, for a long run that reads nothing back from the log:
    // no line of it is formatted or written.
    void LeaveTheLogOff() {
        m_root.Write("user/Zazoruvo.ini", "[Settings]\n");
        m_app.InitSettings("Zazoruvo.ini");
        ResetDebugLogForTests();
    }
    std::string LogText() const { return m_root.Read("user/DEBUGLOG.TXT"); }
    int CountInLog(const std::string& needle) const {
        std::string log = LogText();
        int n = 0;
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) n++;
        return n;
    }
    int CountAsserts(const std::string& expression) const {
        return CountInLog("Assert: " + expression + "\t");
    }

    VApplication m_app{Headless()};
};

}  // namespace dravo_test
