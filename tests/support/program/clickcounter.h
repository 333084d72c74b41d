// Counts the button releases the program's window has handled, so that a test knows a click it
// sent has arrived.
#pragma once

#include "Card/cardshell.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"

namespace dravo_test {

// Stands between the display and the program's window while a test clicks: counts the button
// releases the window has handled, so that a click is known to have arrived.
class ClickCounter : public plat::WindowMessageSink {
public:
    // Goes in front of the program's window unless it is there already; not in front of anything
    // else (a search's guard puts itself back when it ends).
    void Install(CardShell& shell) {
        m_pShell = &shell;
        plat::Display* display = Display();
        if (!display || display->GetMessageSink() == this) return;
        if (!dynamic_cast<Window*>(display->GetMessageSink())) return;
        display->SetMessageSink(this);
    }
    void Remove() {
        plat::Display* display = Display();
        if (display && display->GetMessageSink() == this) display->SetMessageSink(ProgramWindow());
        m_pShell = nullptr;
    }
    bool IsInstalled() {
        plat::Display* display = Display();
        return display && display->GetMessageSink() == this;
    }
    int GetReleases() const { return m_nReleases; }

    void OnWindowMessage(const plat::WindowMessage& message) override {
        // The window the display would deliver to, looked up each time: it may have been made anew.
        if (plat::WindowMessageSink* window = ProgramWindow()) window->OnWindowMessage(message);
        if (message.kind == plat::WindowMessage::MouseUp) ++m_nReleases;
    }

private:
    static plat::Display* Display() {
        plat::Platform* platform = GetAppPlatform();
        return platform ? &platform->GetDisplay() : nullptr;
    }
    Window* ProgramWindow() {
        kivPlane* plane = m_pShell ? m_pShell->GetMainPlane() : nullptr;
        return plane ? dynamic_cast<Window*>(plane->GetWindow()) : nullptr;
    }

    CardShell* m_pShell = nullptr;
    int m_nReleases = 0;
};

}  // namespace dravo_test
