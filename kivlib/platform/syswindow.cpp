/*
 * Keeps the frame buffer, a surface on the platform's display and the saved full-screen choice in
 * step. Create has VWindow make the frame buffer, then drops the surface and opens it again
 * windowed or full screen. CreateWindowed and CreateFullScreen can each fall back on the other;
 * the forced flag and the save argument keep them from going round in circles. The surface is only
 * a flag over a display that stays open through mode switches and is closed by the destructor.
 * OnMoveOrSize places the picture in the client area, and PresentRect adds that offset.
 */
#include "kivlib/platform/syswindow.h"

#include <algorithm>
#include <string>

#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/rect.h"

bool g_bFullScreenSwitch = true;
bool g_bShowOnCreate = true;
bool g_bAcceptDroppedFiles = false;
bool g_bReenterFullScreen = false;
int DesktopColorDepth = 0;

namespace {

VIniFile* Settings() {
    return pApp ? pApp->GetSettings() : nullptr;
}

void SaveFullScreen(bool on) {
    if (VIniFile* settings = Settings()) settings->SetBool("FullScreen", on);
}

}  // namespace

// Only the base keeps the title at this point; OpenSurface hands it to the display when it opens
// one.
Window::Window() {
    VWindow::SetTitle(g_sAppTitle.c_str());
}

Window::~Window() {
    DestroySurface();
    plat::Display* display = GetDisplay();
    // The frame buffer goes with this window.
    if (display && m_bSharesFrameBuffer) display->SetPictureSource(nullptr, 0, 0, 0);
    // Another window may have become the sink since, and a display that was already open when this
    // window first used it is not closed here.
    if (display && display->GetMessageSink() == this) display->SetMessageSink(nullptr);
    if (display && m_bOpenedDisplay) display->Close();
}

plat::Display* Window::GetDisplay() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? &platform->GetDisplay() : nullptr;
}

int Window::GetScreenHeight() {
    plat::Platform* platform = GetAppPlatform();
    int width = 0, height = 0, bits = 0;
    if (!platform || !platform->GetSystemInfo().GetDesktopMode(width, height, bits)) return 0;
    return height;
}

bool Window::OpenSurface() {
    plat::Display* display = GetDisplay();
    if (!display) return false;
    if (!display->IsOpen()) {
        if (!display->Open(GetClientWidth(), GetClientHeight(), GetTitle() ? GetTitle() : "")) return false;
        m_bOpenedDisplay = true;
    }
    display->SetMessageSink(this);
    m_bSurface = true;
    // The display may show the frame buffer's own rows: presenting then copies them once.
    if (FrameBuffer* fb = GetFrameBuffer(); fb && m_rcClient.left == 0 && m_rcClient.top == 0) {
        // No offset is passed with the rows, so they are shared only while the picture starts at
        // the client area's top left corner.
        display->SetPictureSource(fb->GetRow(0), fb->GetPitch(), fb->GetWidth(), fb->GetHeight());
        m_bSharesFrameBuffer = true;
    }
    return true;
}

void Window::Create(int32_t width, int32_t height) {
    // An unchanged size with a live surface returns right after the base call, which leaves the
    // window's mode and the saved settings untouched.
    const bool sameSize =
        GetClientAreaWidth() == width && GetClientAreaHeight() == height && GetFrameBuffer();
    if (!sameSize && m_bSharesFrameBuffer) {
        // The frame buffer is made again: the display keeps a copy of the old one until then.
        if (plat::Display* display = GetDisplay()) display->SetPictureSource(nullptr, 0, 0, 0);
        m_bSharesFrameBuffer = false;
    }
    VWindow::Create(width, height);
    if (sameSize && m_bSurface) return;
    // Read before DestroySurface, which resets m_bFullScreen; otherwise a full-screen window could
    // come back windowed after a change of size.
    const bool wasFullScreen = m_bFullScreen;
    DestroySurface();
    if (VIniFile* settings = Settings())
        g_bFullScreenSwitch = settings->GetBool("FullScreen", g_bFullScreenSwitch);
    const int screenHeight = GetScreenHeight();
    // A picture 768 high is forced to full screen on a 768-line screen but not on a 1080-line one.
    // An unknown height reads 0 and forces nothing.
    if (screenHeight > 0 && screenHeight <= height) {
        m_bForcedFullScreen = true;
        g_bFullScreenSwitch = true;
    }
    if ((g_bFullScreenSwitch || wasFullScreen) && !m_bModeSwitchLocked)
        CreateFullScreen();
    else
        CreateWindowed(true);
    if (!m_bSurface) {
        // Without a window nothing could ever ask the program to end.
        DebugLog("Could not open the main window.\n");
        if (KIVshell) KIVshell->Terminate();
        return;
    }
    ClearRect(m_rcClientArea);
}

// With save true the windowed mode is a lasting choice: it is stored, and a screen too short for
// the picture turns it into full screen. With save false it is temporary: nothing is stored, and
// g_bReenterFullScreen is set so that full screen can return.
void Window::CreateWindowed(bool save) {
    const int screenHeight = GetScreenHeight();
    if (screenHeight > 0 && screenHeight <= GetClientHeight() && save && !m_bModeSwitchLocked) {
        m_bForcedFullScreen = true;
        CreateFullScreen();
        return;
    }
    if (!OpenSurface()) return;
    GetDisplay()->SetFullScreen(false);
    // Must come before Show, which maximises or restores only a window not marked as full screen.
    m_bFullScreen = false;
    Show();
    if (save) SaveFullScreen(false);
    g_bReenterFullScreen = !save;
}

void Window::CreateFullScreen() {
    if (!OpenSurface()) return;
    if (g_bShowOnCreate)
        Show();
    else
        Hide();
    m_bFullScreen = true;
    // A forced window counts as full screen even where the display refuses.
    const bool ok = GetDisplay()->SetFullScreen(true) || m_bForcedFullScreen;
    if (ok) {
        g_bFullScreenSwitch = true;
        g_bWindowHasBeenActive = true;
        SaveFullScreen(true);
    } else {
        // Refused (no window manager grants it): a window for this run, and the saved choice
        // stays for a start where full screen can be had.
        m_bFullScreen = false;
        // The window's own flag is already off, so DestroySurface only drops the surface and does
        // not ask the display to leave full screen. OpenSurface then takes up the display that is
        // still open.
        g_bFullScreenSwitch = false;
        DestroySurface();
        CreateWindowed(false);
        // Undoes what CreateWindowed(false) has just set, so that the refused switch is not asked
        // for again on activation.
        g_bReenterFullScreen = false;
    }
    // Whatever the switch showed, the whole picture goes to the screen again.
    InvalidateAll();
}

// A second call finds no surface and does nothing.
void Window::DestroySurface() {
    if (!m_bSurface) return;
    plat::Display* display = GetDisplay();
    if (m_bFullScreen && display) display->SetFullScreen(false);
    m_bFullScreen = false;
    m_bSurface = false;
}

void Window::Show() {
    plat::Display* display = GetDisplay();
    if (g_bShowOnCreate && display && m_bSurface && !m_bFullScreen) {
        // The main window opens maximised when it was left so, or when the screen is no
        // taller than the picture.
        const int screenHeight = GetScreenHeight();
        VIniFile* settings = Settings();
        const bool maximize = m_bMainWindow && ((settings && settings->GetBool("MaximizeWindow", false)) ||
                                                (screenHeight > 0 && screenHeight <= GetClientHeight()));
        if (maximize)
            display->Maximize();
        else if (display->IsMaximized())
            display->Restore();
    }
    VWindow::Show();
}

int32_t Window::GetOuterWidth() {
    int left = 0, top = 0, right = 0, bottom = 0;
    plat::Display* display = GetDisplay();
    if (m_bFullScreen || !display || !display->GetFrameSize(left, top, right, bottom))
        return GetClientWidth();
    return GetClientWidth() + left + right;
}

int32_t Window::GetOuterHeight() {
    int left = 0, top = 0, right = 0, bottom = 0;
    plat::Display* display = GetDisplay();
    if (m_bFullScreen || !display || !display->GetFrameSize(left, top, right, bottom))
        return GetClientHeight();
    return GetClientHeight() + top + bottom;
}

// A 640 by 480 picture in a 1000 by 600 client area gets left 180 and top 60, so m_rcClient runs
// from (180, 60) to (820, 540). In a smaller area the offsets stop at 0 and the right and bottom
// parts of the picture fall outside.
void Window::OnMoveOrSize() {
    plat::Display* display = GetDisplay();
    int width = 0, height = 0;
    if (!m_bSurface || !display || !display->GetClientAreaSize(width, height)) return;
    const int32_t clientWidth = GetClientWidth();
    const int32_t clientHeight = GetClientHeight();
    m_rcClientArea = Rect(0, 0, width, height);
    const int32_t left = std::max(0, (width - clientWidth) / 2);
    const int32_t top = std::max(0, (height - clientHeight) / 2);
    m_rcClient = Rect(left, top, left + clientWidth, top + clientHeight);
    InvalidateAll();
}

void Window::Hide() {
    VWindow::Hide();
}

void Window::ClearRect(const Rect& rect) {
    // The display starts black and the frame buffer covers all of it: nothing to clear.
    (void)rect;
}

void Window::PresentRect(const Rect& rect) {
    plat::Display* display = GetDisplay();
    FrameBuffer* fb = GetFrameBuffer();
    if (!m_bSurface || !display || !fb) return;
    Rect clip;
    // Cut to the client size and then to the frame buffer, so the pixel address below stays inside
    // the buffer even where the two sizes differ.
    if (!IntersectRects(clip, rect, Rect(0, 0, GetClientWidth(), GetClientHeight()))) return;
    Rect source;
    if (!IntersectRects(source, clip, fb->GetBounds())) return;
    const uint8_t* pixels =
        fb->GetRow(source.top) + static_cast<intptr_t>(source.left) * fb->GetBytesPerPixel();
    // The pixels are addressed without the centring offset and shown with it: at an offset of
    // (180, 60), point (10, 20) lands on (190, 80).
    display->Present(pixels, fb->GetPitch(), source.left + m_rcClient.left, source.top + m_rcClient.top,
                     source.Width(), source.Height());
}

void Window::SetTitle(const char* text) {
    if (!text) return;
    const char* current = GetTitle();
    if (current && std::string(current) == text) return;
    VWindow::SetTitle(text);
    if (m_bSurface)
        if (plat::Display* display = GetDisplay()) display->SetTitle(text);
}

void Window::EnterFullScreen() {
    if (m_bModeSwitchLocked || m_bFullScreen) return;
    DestroySurface();
    CreateFullScreen();
}

// With save true, CreateWindowed may go straight back to full screen on a screen that is too
// short.
void Window::LeaveFullScreen(bool save) {
    if (!m_bFullScreen) return;
    DestroySurface();
    CreateWindowed(save);
    InvalidateAll();
}

void Window::ToggleFullScreen() {
    if (!CanSwitchScreenMode()) {
        // Where the mode may not change, the request minimises the window instead.
        if (plat::Display* display = GetDisplay()) display->Minimize();
        return;
    }
    if (m_bFullScreen)
        LeaveFullScreen(true);
    else
        EnterFullScreen();
}

bool Window::CanSwitchScreenMode() {
    return !m_bForcedFullScreen && !m_bModeSwitchLocked;
}
