// The test stand-in: a clock that moves only when told, message boxes answered from a script,
// folders chosen by the test, programs and pages recorded instead of started.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/platform/headless/headlessaudio.h"
#include "kivlib/platform/platform.h"

namespace plat {

class FakeClock : public Clock {
public:
    uint64_t Milliseconds() override { return m_nMs; }
    int64_t CalendarSeconds() override { return m_nCalendarBase + static_cast<int64_t>(m_nMs / 1000); }
    // Sleeping advances the fake clock, so code that waits still finishes.
    void Sleep(int ms) override {
        if (ms > 0) m_nMs += static_cast<uint64_t>(ms);
    }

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
    // On by default: the scripted answers stand in for the rooms' own boxes too; a test of
    // the rooms' boxes turns it off.
    bool AnswerForRooms() const override { return m_bAnswerForRooms; }
    bool m_bAnswerForRooms = true;
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<Shown>& GetShown() const { return m_shown; }
    void Clear() {
        m_shown.clear();
        m_answers.clear();
        m_onShow = nullptr;
        m_bAnswerForRooms = true;
    }
    // Run while each box waits for its answer.
    std::function<void()> m_onShow;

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

// Locks held by name within this process, so two start-ups in one test conflict.
class HeadlessInstanceLock : public InstanceLock {
public:
    ~HeadlessInstanceLock() override { Release(); }
    bool Acquire(const std::string& lockFile) override;
    void Release() override;
    // Names held by every headless lock of the process.
    static bool IsHeld(const std::string& lockFile);

private:
    std::string m_held;
};

// A machine whose answers the test sets.
class FakeSystemInfo : public SystemInfo {
public:
    bool GetDesktopMode(int& width, int& height, int& bitsPerPixel) override {
        width = m_nWidth;
        height = m_nHeight;
        bitsPerPixel = m_nBitsPerPixel;
        return m_bHasDisplay;
    }
    uint64_t GetPhysicalMemory() override { return m_nMemory; }
    bool HasSynchronousSoundDriver() override { return m_bSyncSound; }
    void ReleaseFreeMemory() override { ++m_nFreeMemoryReleases; }

    int m_nWidth = 1024;
    int m_nHeight = 768;
    int m_nBitsPerPixel = 32;
    bool m_bHasDisplay = true;
    uint64_t m_nMemory = 1024ull * 1024 * 1024;
    bool m_bSyncSound = false;
    // Times the program handed its free memory back.
    int m_nFreeMemoryReleases = 0;
};

// A window that is never shown. Waiting advances the fake clock; a test queues quit
// requests or runs a hook at every pump.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(FakeClock& clock) : m_clock(clock) {}
    bool Open(int width, int height, const std::string& title) override;
    void Close() override { m_bOpen = m_bFocused = false; }
    bool IsOpen() const override { return m_bOpen; }
    void SetTitle(const std::string& title) override { m_title = title; }
    void PumpEvents(DisplayListener* listener) override;
    void WaitForEvent(int ms) override;

    void Present(const uint8_t* pixels, int pitch, int x, int y, int width, int height) override;
    void Flip() override { ++m_nFlips; }
    bool SetFullScreen(bool fullScreen) override;
    bool IsFullScreen() const override { return m_bFullScreen; }
    void Minimize() override { ++m_nMinimizes; }
    // Follows the Activate and Deactivate messages delivered.
    bool HasFocus() const override { return m_bOpen && m_bFocused; }
    void Maximize() override { m_bMaximized = true; }
    void Restore() override { m_bMaximized = false; }
    bool IsMaximized() const override { return m_bMaximized; }
    bool GetClientAreaSize(int& width, int& height) override;
    bool GetFrameSize(int& left, int& top, int& right, int& bottom) override;
    void SetMouseCapture(bool capture) override { m_bCaptured = capture; }
    bool GetCursorScreenPos(int& x, int& y) override {
        x = m_nCursorX;
        y = m_nCursorY;
        return true;
    }
    void SetCursorScreenPos(int x, int y) override {
        m_nCursorX = x;
        m_nCursorY = y;
    }
    // The client area starts at the window's screen position, unscaled.
    bool ScreenToClient(int& x, int& y) override;
    bool ClientToScreen(int& x, int& y) override;
    void ShowCursor(bool show) override { m_bCursorShown = show; }

    void QueueQuitRequest() { ++m_nQuitRequests; }
    // A termination signal as the next pump finds it.
    void QueueTermination() { ++m_nTerminations; }
    // Scripted input: delivered in order at the next pump.
    void QueueMessage(const WindowMessage& message) { m_messages.push_back(message); }
    void Reset();

    bool m_bOpen = false;
    bool m_bRefuseOpen = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_title;
    int m_nPumps = 0;
    int m_nWaits = 0;
    uint64_t m_nWaitedMs = 0;
    int m_nQuitRequests = 0;
    int m_nTerminations = 0;
    // Runs at the start of every pump (pump count so far, starting at 1).
    std::function<void(int)> m_onPump;
    std::deque<WindowMessage> m_messages;

    // What reached the screen: a copy of every presented pixel, 0xAARRGGBB, row by row.
    std::vector<uint32_t> m_screen;
    int m_nPresents = 0;
    int m_nFlips = 0;
    bool m_bFullScreen = false;
    bool m_bRefuseFullScreen = false;
    int m_nMinimizes = 0;
    bool m_bFocused = false;
    bool m_bMaximized = false;
    // The client area the window manager gave; 0 x 0 means the picture's size.
    int m_nClientAreaWidth = 0;
    int m_nClientAreaHeight = 0;
    // Frame widths left, top (caption included), right and bottom.
    int m_frame[4] = {3, 22, 3, 3};
    bool m_bCaptured = false;
    // The cursor on the screen and the window's top-left corner there.
    int m_nCursorX = 0;
    int m_nCursorY = 0;
    int m_nWindowX = 0;
    int m_nWindowY = 0;
    bool m_bCursorShown = true;

private:
    FakeClock& m_clock;
};

class HeadlessPlatform : public Platform {
public:
    bool IsHeadless() const override { return true; }
    Clock& GetClock() override { return m_clock; }
    MessageBoxes& GetMessageBoxes() override { return m_boxes; }
    Folders& GetFolders() override { return m_folders; }
    Process& GetProcess() override { return m_process; }
    Keyboard& GetKeyboard() override { return m_keyboard; }
    InstanceLock& GetInstanceLock() override { return m_lock; }
    SystemInfo& GetSystemInfo() override { return m_system; }
    Display& GetDisplay() override { return m_display; }
    Audio& GetAudio() override { return m_pAudio ? *m_pAudio : m_audio; }
    // Another sound output in place of the clock-speed sink (null: the sink again).
    void UseAudio(Audio* audio) { m_pAudio = audio; }

    FakeClock m_clock;
    ScriptedMessageBoxes m_boxes;
    FixedFolders m_folders;
    RecordingProcess m_process;
    ScriptedKeyboard m_keyboard;
    HeadlessInstanceLock m_lock;
    FakeSystemInfo m_system;
    HeadlessDisplay m_display{m_clock};
    HeadlessAudio m_audio{m_clock};
    Audio* m_pAudio = nullptr;
};

}  // namespace plat
