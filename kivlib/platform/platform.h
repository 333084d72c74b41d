// The operating system as the engine sees it: a few small managers behind one object.
// The program builds an SDL platform, the tests a headless one, and hands it to the
// application object; the engine never includes SDL or POSIX headers for these services.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/platform/timer.h"

class kivEvent;

namespace plat {

class Audio;

// Message-box styles and results (the values the engine's callers pass and test).
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Milliseconds since program start, monotonic, 64 bits.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t Milliseconds() = 0;
    // Seconds of calendar time (for seeding and the routine purge).
    virtual int64_t CalendarSeconds() = 0;
    virtual void Sleep(int ms) = 0;
};

// Modal system message boxes; text and caption are Windows-1252.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int Show(const std::string& text, const std::string& caption, unsigned style) = 0;
    // True when these boxes also answer for the rooms' own message boxes (scripted answers).
    virtual bool AnswerForRooms() const { return false; }
};

// Folders and the few file services that are not plain stdio.
class Folders {
public:
    virtual ~Folders() = default;
    // The executable's folder, ending in '/'.
    virtual std::string ProgramFolder() = 0;
    // The per-user application-data folder (the product folder goes below it), ending in '/'.
    virtual std::string AppDataFolder() = 0;
};

// Starting other programs and opening web pages. Both take argument vectors, never a shell line.
class Process {
public:
    virtual ~Process() = default;
    virtual bool Spawn(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workingFolder) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
};

// Keyboard state as of the last event pump. Keys are Windows virtual-key codes.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool IsKeyDown(int virtualKey) = 0;
};

// Virtual-key codes the engine asks about.
enum : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
};

// One running copy per user: a lock on a file, released by Release or when the process dies.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // False when another process (or another holder in this one) has the lock.
    virtual bool Acquire(const std::string& lockFile) = 0;
    virtual void Release() = 0;
};

// What the start-up checks ask of the machine.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Desktop size and bits per pixel; false when no display answers.
    virtual bool GetDesktopMode(int& width, int& height, int& bitsPerPixel) = 0;
    // Total physical memory in bytes; 0 when unknown.
    virtual uint64_t GetPhysicalMemory() = 0;
    // True when the first sound output device only plays synchronously.
    virtual bool HasSynchronousSoundDriver() { return false; }
    // Hands the memory the heap keeps free back to the system: what a room freed as it went
    // stays the program's otherwise.
    virtual void ReleaseFreeMemory() {}
};

// Receives what the display's event pump finds.
class DisplayListener {
public:
    virtual ~DisplayListener() = default;
    // The user closed the window.
    virtual void OnQuitRequested() = 0;
    // The process was told to end (a termination signal): quit without asking.
    virtual void OnTerminateRequested() = 0;
};

// One message of the program's window, already in the engine's terms: the input of the
// window procedure. Coordinates are frame-buffer pixels.
struct WindowMessage {
    enum Kind : int {
        MouseDown,
        MouseUp,
        MouseMove,
        MouseWheel,
        KeyDown,
        KeyUp,
        SysKeyDown,  // a key pressed while Alt is held
        SysKeyUp,
        Char,  // a typed character
        Activate,
        Deactivate,
        Close,
        DropFile,
        Move,           // the window moved on the desktop
        Size,           // sizeKind: how the window was sized
        DisplayChange,  // bitsPerPixel: the desktop's new depth
    };
    enum SizeKind : int { Restored = 0, Minimized = 1, Maximized = 2 };
    Kind kind = MouseMove;
    int x = 0;
    int y = 0;
    bool right = false;            // mouse buttons: the right button, else the left
    int wheel = 0;                 // +-120 per notch, positive away from the user
    int key = 0;                   // key kinds: virtual-key code; Char: Windows-1252 code
    bool extended = false;         // Char: typed on an extended key (the keypad's Enter)
    bool clickActivation = false;  // Activate: a mouse click activated the window
    std::string path;              // DropFile: the file's path
    int sizeKind = Restored;       // Size
    int bitsPerPixel = 0;          // DisplayChange
};

// The window procedure's side of the display.
class WindowMessageSink {
public:
    virtual ~WindowMessageSink() = default;
    virtual void OnWindowMessage(const WindowMessage& message) = 0;
};

// The program's one window (minimal: open, title, event pump, idle wait).
class Display {
public:
    virtual ~Display() = default;
    virtual bool Open(int width, int height, const std::string& title) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Title in Windows-1252.
    virtual void SetTitle(const std::string& title) {}
    // Takes every waiting event off the queue; listener may be null.
    virtual void PumpEvents(DisplayListener* listener) = 0;
    // Returns when an event is waiting or after ms milliseconds, whichever is first.
    virtual void WaitForEvent(int ms) = 0;

    // Copies a rectangle of a 32-bit image in memory order B,G,R,A to the window; pixels is the
    // rectangle's top-left pixel and pitch the bytes from one row to the next (may be negative).
    // The copy shows at the next Flip.
    virtual void Present(const uint8_t* pixels, int pitch, int x, int y, int width, int height) {}
    // The image Present's rectangles come from, whole, at the window's (0, 0): a display may
    // show it from there instead of keeping a copy. Null before the image goes away.
    virtual void SetPictureSource(const uint8_t* pixels, int pitch, int width, int height) {}
    // Shows everything presented since the last flip.
    virtual void Flip() {}
    // Full screen at the desktop's mode, the picture scaled to fit; false when refused.
    virtual bool SetFullScreen(bool fullScreen) { return !fullScreen; }
    virtual bool IsFullScreen() const { return false; }
    virtual void Minimize() {}
    // True while the window has the keyboard focus: it is the foreground window.
    virtual bool HasFocus() const { return false; }
    // A framed window fills the desktop's work area, the picture scaled to fit like full
    // screen; Restore returns it to the picture's size.
    virtual void Maximize() {}
    virtual void Restore() {}
    virtual bool IsMaximized() const { return false; }
    // The area the picture is shown in, in picture pixels (the display scales and centres
    // the picture itself); false when unknown.
    virtual bool GetClientAreaSize(int& width, int& height) { return false; }
    // The frame around the client area of a framed window; false when unknown.
    virtual bool GetFrameSize(int& left, int& top, int& right, int& bottom) { return false; }
    // Keeps the mouse reporting to the window while a button is held outside it.
    virtual void SetMouseCapture(bool capture) {}

    // The mouse cursor. Screen points are desktop pixels; client points are the picture's
    // pixels, as mouse messages give them, so a scaled full-screen picture maps both ways.
    // False (and the point left alone) when the cursor or the window cannot be reached.
    virtual bool GetCursorScreenPos(int& x, int& y) { return false; }
    virtual void SetCursorScreenPos(int x, int y) {}
    virtual bool ScreenToClient(int& x, int& y) { return false; }
    virtual bool ClientToScreen(int& x, int& y) { return false; }
    virtual void ShowCursor(bool show) {}

    // Window messages found by PumpEvents go to the sink; without one, a close request goes to
    // the pump's listener and everything else is dropped.
    void SetMessageSink(WindowMessageSink* sink) { m_pSink = sink; }
    WindowMessageSink* GetMessageSink() const { return m_pSink; }

protected:
    void Deliver(const WindowMessage& message, DisplayListener* listener) {
        // Input is work for the next frame step.
        stepwake::RequestStepSoon();
        if (m_pSink)
            m_pSink->OnWindowMessage(message);
        else if (message.kind == WindowMessage::Close && listener)
            listener->OnQuitRequested();
    }

    WindowMessageSink* m_pSink = nullptr;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool IsHeadless() const = 0;
    virtual Clock& GetClock() = 0;
    virtual MessageBoxes& GetMessageBoxes() = 0;
    virtual Folders& GetFolders() = 0;
    virtual Process& GetProcess() = 0;
    virtual Keyboard& GetKeyboard() = 0;
    virtual InstanceLock& GetInstanceLock() = 0;
    virtual SystemInfo& GetSystemInfo() = 0;
    virtual Display& GetDisplay() = 0;
    // Sound output; without one the program runs silent.
    virtual Audio& GetAudio();
};

}  // namespace plat
