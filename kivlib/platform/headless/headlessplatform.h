// The test stand-in: a clock that moves only when told, message boxes answered from a script,
// folders chosen by the test, programs and pages recorded instead of started.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "kivlib/platform/platform.h"

namespace plat {

class FakeClock : public Clock {
public:
    uint64_t Milliseconds() override { return m_nMs; }
    int64_t CalendarSeconds() override { return m_nCalendarBase + static_cast<int64_t>(m_nMs / 1000); }
    // Sleeping advances the fake clock, so code that waits still finishes.
    void Sleep(int ms) override { if (ms > 0) m_nMs += static_cast<uint64_t>(ms); }

    void SetMilliseconds(uint64_t ms) { m_nMs = ms; }
    void Advance(uint64_t ms) { m_nMs += ms; }
    void SetCalendarBase(int64_t seconds) { m_nCalendarBase = seconds; }

private:
    uint64_t m_nMs = 0;
    int64_t m_nCalendarBase = 1000000000;
};

class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style;
    };
    // Answers are used in order; with none left a box answers IDOK, or IDYES for Yes/No styles.
    int Show(const std::string& text, const std::string& caption, unsigned style) override;
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<Shown>& GetShown() const { return m_shown; }
    void Clear() { m_shown.clear(); m_answers.clear(); }

private:
    std::deque<int> m_answers;
    std::vector<Shown> m_shown;
};

class FixedFolders : public Folders {
public:
    std::string ProgramFolder() override { return m_program; }
    std::string AppDataFolder() override { return m_appData; }
    // Both end in '/' (added when missing).
    void SetProgramFolder(const std::string& folder);
    void SetAppDataFolder(const std::string& folder);

private:
    std::string m_program = "./";
    std::string m_appData = "./";
};

class RecordingProcess : public Process {
public:
    struct Spawned {
        std::string program;
        std::vector<std::string> args;
        std::string workingFolder;
    };
    bool Spawn(const std::string& program, const std::vector<std::string>& args,
               const std::string& workingFolder) override {
        m_spawned.push_back({program, args, workingFolder});
        return m_bSucceed;
    }
    bool OpenUrl(const std::string& url) override {
        m_urls.push_back(url);
        return m_bSucceed;
    }
    std::vector<Spawned> m_spawned;
    std::vector<std::string> m_urls;
    bool m_bSucceed = true;
};

class ScriptedKeyboard : public Keyboard {
public:
    bool IsKeyDown(int virtualKey) override {
        return virtualKey >= 0 && virtualKey < 256 && m_down[virtualKey];
    }
    void SetKeyDown(int virtualKey, bool down) {
        if (virtualKey >= 0 && virtualKey < 256) m_down[virtualKey] = down;
    }

private:
    bool m_down[256] = {};
};

class HeadlessPlatform : public Platform {
public:
    bool IsHeadless() const override { return true; }
    Clock& GetClock() override { return m_clock; }
    MessageBoxes& GetMessageBoxes() override { return m_boxes; }
    Folders& GetFolders() override { return m_folders; }
    Process& GetProcess() override { return m_process; }
    Keyboard& GetKeyboard() override { return m_keyboard; }

    FakeClock m_clock;
    ScriptedMessageBoxes m_boxes;
    FixedFolders m_folders;
    RecordingProcess m_process;
    ScriptedKeyboard m_keyboard;
};

}  // namespace plat
