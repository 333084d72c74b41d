// Counts the button releases the program's window has handled, so that a test knows a click it
// sent has arrived, and keeps left presses apart where two could pair into a double click.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "Card/cardshell.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/keystate.h"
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

// Keeps a left press apart from the last one where the two could pair into a double click.
class DoubleClickSpacer {
public:
    static uint64_t ProgramMs() { return GetAppPlatform()->GetClock().Milliseconds(); }
    // A left press at this screen point after one within the double-click slop steps the program
    // (run(done, ms), the fixture's own loop) until the double-click time has passed since that one.
    template <class Run>
    void Await(int x, int y, Run run) const {
        if (std::abs(x - m_nLastPressX) > kSlop || std::abs(y - m_nLastPressY) > kSlop) return;
        const uint64_t after = m_nLastPressMs + GetDoubleClickTimeMs();
        run([after] { return ProgramMs() > after; }, static_cast<int>(GetDoubleClickTimeMs()) + 100);
    }
    void Pressed(int x, int y) {
        m_nLastPressX = x, m_nLastPressY = y;
        m_nLastPressMs = ProgramMs();
    }

private:
    static constexpr int kSlop = 5;
    int m_nLastPressX = -1000, m_nLastPressY = -1000;
    uint64_t m_nLastPressMs = 0;
};

}  // namespace dravo_test
