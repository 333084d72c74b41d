// The program's one system window: shows the frame buffer through the platform's display,
// switches between windowed and full screen, and runs the window procedure that turns the
// display's messages into engine events.
#pragma once

#include <cstdint>

#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"

// Process-wide display switches.
extern bool g_bFullScreenSwitch;    // the program wants full screen ("FullScreen"); on at start
extern bool g_bShowOnCreate;        // a new full-screen window is shown; on at start
extern bool g_bAcceptDroppedFiles;  // the window takes dropped files; off at start
extern bool g_bReenterFullScreen;   // left full screen without saving: re-enter on activation
// Bits per pixel of the desktop: recorded by the start-up checks, updated on display changes.
extern int DesktopColorDepth;

class Window : public VWindow, public plat::WindowMessageSink {
public:
    Window();
    ~Window() override;

    void Create(int32_t width, int32_t height) override;
    void Show() override;
    void Hide() override;
    void ClearRect(const Rect& rect) override;
    void PresentRect(const Rect& rect) override;
    void SetTitle(const char* text) override;
    void EnterFullScreen() override;
    void LeaveFullScreen(bool save) override;
    void ToggleFullScreen() override;
    bool CanSwitchScreenMode() override;
    bool IsFullScreen() override { return m_bFullScreen; }
    void DestroySurface() override;
    // The client size plus the frame and caption of a framed window.
    int32_t GetOuterWidth() override;
    int32_t GetOuterHeight() override;
    // The picture stays its size, centred in the client area, the rest black.
    void OnMoveOrSize();

    void CreateWindowed(bool save);
    void CreateFullScreen();

    // The window procedure.
    void OnWindowMessage(const plat::WindowMessage& message) override;

    bool IsMainWindow() const { return m_bMainWindow; }
    bool IsForcedFullScreen() const { return m_bForcedFullScreen; }
    bool IsMouseCaptured() const { return m_bLeftDown || m_bRightDown; }

private:
    plat::Display* GetDisplay();
    bool OpenSurface();
    // Screen height, or 0 when no display answers.
    int GetScreenHeight();
    void OnKeyDown(int key);
    void OnMouseButton(const plat::WindowMessage& message, bool down);
    void OnActivate(bool clickActivation);

    bool m_bMainWindow = true;
    bool m_bFullScreen = false;
    bool m_bForcedFullScreen = false;
    bool m_bSurface = false;
    bool m_bOpenedDisplay = false;
    // The display was given the frame buffer to show from.
    bool m_bSharesFrameBuffer = false;

    // Window procedure state.
    bool m_bSwallowNextClick = false;
    bool m_bLeftDown = false;
    bool m_bRightDown = false;
    bool m_bInMouseMove = false;
};

// Called when a button held in the window can no longer be released there (the window went
// inactive and lost the pointer capture); null for none.
using CaptureLostHandler = void (*)();
void SetCaptureLostHandler(CaptureLostHandler handler);
