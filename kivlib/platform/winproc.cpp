// The window procedure: what each message of the display does.
#include "kivlib/kivinput.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/syswindow.h"

using plat::WindowMessage;

namespace {
CaptureLostHandler g_pfnCaptureLost = nullptr;
}  // namespace

void SetCaptureLostHandler(CaptureLostHandler handler) {
    g_pfnCaptureLost = handler;
}

void Window::OnWindowMessage(const WindowMessage& message) {
    switch (message.kind) {
        case WindowMessage::MouseMove:
            // Until the first activation, and while one move is being handed on, moves are dropped.
            if (m_bInMouseMove || (!m_bInputWhileInactive && !g_bWindowHasBeenActive)) return;
            m_bInMouseMove = true;
            PostMouseMoveEvent(message.x, message.y);
            m_bInMouseMove = false;
            break;
        case WindowMessage::MouseDown:
            OnMouseButton(message, true);
            break;
        case WindowMessage::MouseUp:
            OnMouseButton(message, false);
            break;
        case WindowMessage::MouseWheel:
            if (m_bInMouseMove || (!m_bInputWhileInactive && !g_bWindowHasBeenActive)) return;
            PostMouseWheelEvent(this, message.x, message.y, message.wheel);
            break;
        case WindowMessage::KeyDown:
            OnKeyDown(message.key);
            break;
        case WindowMessage::KeyUp:
            PostKeyEvent(this, message.key & 0xFF, false, true);
            break;
        case WindowMessage::Char:
            // Backspace and characters of extended keys other than Enter go by their key code.
            if (message.key == 8 || (message.extended && message.key != 13))
                PostSpecialKeyEvent(this, message.key, false, false);
            else
                PostKeyEvent(this, message.key & 0xFF, false, false);
            break;
        case WindowMessage::SysKeyDown:
            // Alt+Enter: the rooms' full-screen toggle.
            if (message.key == plat::VK_RETURN && IsRoomInteractive() && CanSwitchScreenMode())
                SendMenuCommand(-100);
            break;
        case WindowMessage::SysKeyUp:
            break;
        case WindowMessage::Activate:
            OnActivate(message.clickActivation);
            break;
        case WindowMessage::Deactivate:
            // A button held while the window goes inactive is never released here: the pointer
            // capture is lost.
            if (IsMouseCaptured()) {
                m_bLeftDown = m_bRightDown = false;
                if (plat::Display* display = GetDisplay()) display->SetMouseCapture(false);
                if (g_pfnCaptureLost) g_pfnCaptureLost();
            }
            // Effects stop; music pauses until the window is active again.
            if (pApp && pApp->m_poSoundManager) {
                pApp->m_poSoundManager->Deactivate();
                pApp->m_poSoundManager->PauseAllStreams();
            }
            break;
        case WindowMessage::Close:
            if (pShell) pShell->RequestQuit();
            break;
        case WindowMessage::DropFile:
            if (g_bAcceptDroppedFiles) NotifyFileDropped(message.path.c_str());
            break;
        case WindowMessage::Move:
            OnMoveOrSize();
            break;
        case WindowMessage::Size:
            // The main window remembers whether it was left maximised.
            if (IsVisible() && m_bMainWindow && message.sizeKind != WindowMessage::Minimized)
                if (VIniFile* settings = pApp ? pApp->GetSettings() : nullptr)
                    settings->SetBool("MaximizeWindow", message.sizeKind == WindowMessage::Maximized);
            OnMoveOrSize();
            break;
        case WindowMessage::DisplayChange:
            if (!m_bRedrawOnDisplayChange) break;
            DesktopColorDepth = message.bitsPerPixel;
            InvalidateAll();
            FlushDirtyRects();
            break;
    }
}

void Window::OnKeyDown(int key) {
    if (key >= 0 && key <= 27) {
        PostSpecialKeyEvent(this, key, true, false);
    } else if ((key >= 28 && key <= 40 && key != plat::VK_SPACE) || key == plat::VK_DELETE) {
        // Navigation keys and Delete: a typed key first, then the key going down.
        PostSpecialKeyEvent(this, key, false, false);
        PostSpecialKeyEvent(this, key, true, false);
    } else {
        PostSpecialKeyEvent(this, key, true, false);
    }
}

void Window::OnMouseButton(const WindowMessage& message, bool down) {
    plat::Display* display = GetDisplay();
    if (down) {
        if (m_bSwallowNextClick) {
            // The click that activated the window only moves the pointer.
            m_bSwallowNextClick = false;
            WindowMessage move = message;
            move.kind = WindowMessage::MouseMove;
            OnWindowMessage(move);
            return;
        }
        if (display) display->SetMouseCapture(true);
        (message.right ? m_bRightDown : m_bLeftDown) = true;
    } else {
        const bool otherDown = message.right ? m_bLeftDown : m_bRightDown;
        if (!otherDown && display) display->SetMouseCapture(false);
        (message.right ? m_bRightDown : m_bLeftDown) = false;
    }
    PostMouseButtonEvent(this, message.x, message.y, message.right, down);
}

void Window::OnActivate(bool clickActivation) {
    if (clickActivation && !m_bInputWhileInactive) m_bSwallowNextClick = true;
    if (g_bReenterFullScreen) {
        g_bReenterFullScreen = false;
        EnterFullScreen();
    }
    if (pApp && pApp->m_poSoundManager) {
        pApp->m_poSoundManager->Activate();
        pApp->m_poSoundManager->ResumeAllStreams();
    }
    // The application became active: everything is drawn again.
    InvalidateAll();
    FlushDirtyRects();
    g_bWindowHasBeenActive = true;
}
