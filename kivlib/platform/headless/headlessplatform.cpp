/*
 * Stands in for message boxes, folders, the instance lock and the window without touching the real
 * system. Tests script the input through queues, counters and callbacks, and read back what was
 * recorded. PumpEvents hands scripted events to the listener, WaitForEvent moves the clock instead
 * of sleeping, and Present copies pixels into a screen image in memory.
 */
#include "kivlib/platform/headless/headlessplatform.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <set>

#include "kivlib/platform/bytefields.h"

namespace plat {

int ScriptedMessageBoxes::Show(const std::string& text, const std::string& caption, unsigned style) {
    m_shown.push_back({text, caption, style});
    // The box is up: whatever the test runs here runs inside its wait.
    if (m_onShow) m_onShow();
    // The answer is picked after the callback, so the callback can still queue the one for this
    // box. With none queued, boxes with a Yes button answer Yes and others OK.
    if (!m_answers.empty()) {
        int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    unsigned buttons = style & 0xF;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

namespace {
std::string WithSlash(const std::string& folder) {
    if (folder.empty() || folder.back() != '/') return folder + "/";
    return folder;
}
}  // namespace

void FixedFolders::SetProgramFolder(const std::string& folder) {
    m_program = WithSlash(folder);
}
void FixedFolders::SetAppDataFolder(const std::string& folder) {
    m_appData = WithSlash(folder);
}

namespace {
// One set for the whole process, so separate lock objects compete for a name as separate program
// instances would.
std::set<std::string>& HeldLocks() {
    static std::set<std::string> held;
    return held;
}
}  // namespace

bool HeadlessInstanceLock::Acquire(const std::string& lockFile) {
    if (m_held == lockFile) return true;
    // The new name is taken before the old one is released, so a failed attempt leaves the lock
    // already held in place.
    if (!HeldLocks().insert(lockFile).second) return false;
    Release();
    m_held = lockFile;
    return true;
}

void HeadlessInstanceLock::Release() {
    if (m_held.empty()) return;
    HeldLocks().erase(m_held);
    m_held.clear();
}

bool HeadlessInstanceLock::IsHeld(const std::string& lockFile) {
    return HeldLocks().count(lockFile) != 0;
}

bool HeadlessDisplay::Open(int width, int height, const std::string& title) {
    if (m_bRefuseOpen) return false;
    m_bOpen = true;
    m_nWidth = width;
    m_nHeight = height;
    m_title = title;
    return true;
}

void HeadlessDisplay::PumpEvents(DisplayListener* listener) {
    ++m_nPumps;
    if (m_onPump) m_onPump(m_nPumps);
    for (; m_nTerminations > 0; --m_nTerminations)
        if (listener) listener->OnTerminateRequested();
    while (m_nQuitRequests > 0) {
        // Counted down before the call, so a listener that pumps again from inside it doesn't
        // receive the same request twice. Without a listener the request is dropped.
        --m_nQuitRequests;
        if (listener) listener->OnQuitRequested();
    }
    // A message may queue more (a test's sink); those wait for the next pump.
    for (size_t n = m_messages.size(); n > 0 && !m_messages.empty(); --n) {
        // Copied and removed before delivery, because the handler may add messages or pump again;
        // that is also why the loop checks for an emptied queue.
        WindowMessage message = m_messages.front();
        m_messages.pop_front();
        // The focus flag changes first, so the listener already sees the new state while handling
        // the message.
        if (message.kind == WindowMessage::Activate) m_bFocused = true;
        if (message.kind == WindowMessage::Deactivate) m_bFocused = false;
        Deliver(message, listener);
    }
}

void HeadlessDisplay::WaitForEvent(int ms) {
    ++m_nWaits;
    // Returns at once, with no time passing, when something is already waiting to be pumped.
    if (ms <= 0 || m_nQuitRequests > 0 || m_nTerminations > 0 || !m_messages.empty()) return;
    m_nWaitedMs += static_cast<uint64_t>(ms);
    m_clock.Advance(static_cast<uint64_t>(ms));
}

void HeadlessDisplay::Present(const uint8_t* pixels, int pitch, int x, int y, int width, int height) {
    ++m_nPresents;
    if (!m_bOpen || !pixels || width <= 0 || height <= 0) return;
    // A changed window size starts a fresh, zeroed screen; otherwise earlier contents stay around
    // the rectangle presented.
    if (m_screen.size() != static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight))
        m_screen.assign(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight), 0);
    // The part of each row that lands on the screen.
    const int firstCol = std::max(0, -x);
    // Clips on both sides: 20 columns presented at x = -10 on a 640-wide screen give columns 10 to
    // 19, landing on 0 to 9.
    const int endCol = std::min(width, m_nWidth - x);
    if (firstCol >= endCol) return;
    for (int row = 0; row < height; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= m_nHeight) continue;
        // The signed pitch allows bottom-up images, with pixels pointing at the row to be shown
        // first.
        const uint8_t* src = pixels + static_cast<intptr_t>(row) * pitch + 4 * firstCol;
        uint32_t* dest = &m_screen[static_cast<size_t>(sy) * m_nWidth + x + firstCol];
        // The source bytes are little-endian pixels, so a plain copy is right only where the
        // machine's order matches.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(dest, src, 4 * static_cast<size_t>(endCol - firstCol));
        } else {
            for (int col = firstCol; col < endCol; ++col, src += 4) *dest++ = LoadLE<uint32_t>(src);
        }
    }
}

bool HeadlessDisplay::SetFullScreen(bool fullScreen) {
    // Only entering full screen can be refused; leaving it succeeds.
    if (fullScreen && m_bRefuseFullScreen) return false;
    m_bFullScreen = fullScreen;
    return true;
}

bool HeadlessDisplay::GetClientAreaSize(int& width, int& height) {
    if (!m_bOpen) return false;
    // A size set by the test wins over the one given to Open, separately for width and height.
    width = m_nClientAreaWidth > 0 ? m_nClientAreaWidth : m_nWidth;
    height = m_nClientAreaHeight > 0 ? m_nClientAreaHeight : m_nHeight;
    return true;
}

bool HeadlessDisplay::GetFrameSize(int& left, int& top, int& right, int& bottom) {
    if (!m_bOpen) return false;
    left = m_frame[0];
    top = m_frame[1];
    right = m_frame[2];
    bottom = m_frame[3];
    return true;
}

bool HeadlessDisplay::ScreenToClient(int& x, int& y) {
    if (!m_bOpen) return false;
    x -= m_nWindowX;
    y -= m_nWindowY;
    return true;
}

bool HeadlessDisplay::ClientToScreen(int& x, int& y) {
    if (!m_bOpen) return false;
    x += m_nWindowX;
    y += m_nWindowY;
    return true;
}

// Also drops the pump callback and the sink, so a later pump cannot reach into a finished test.
// The clock is shared and keeps its time.
void HeadlessDisplay::Reset() {
    m_bOpen = false;
    m_bRefuseOpen = false;
    m_nWidth = m_nHeight = 0;
    m_title.clear();
    m_nPumps = m_nWaits = 0;
    m_nWaitedMs = 0;
    m_nQuitRequests = 0;
    m_nTerminations = 0;
    m_onPump = nullptr;
    m_messages.clear();
    m_screen.clear();
    m_nPresents = m_nFlips = m_nMinimizes = 0;
    m_bMaximized = false;
    m_nClientAreaWidth = m_nClientAreaHeight = 0;
    m_bFullScreen = m_bRefuseFullScreen = m_bCaptured = m_bFocused = false;
    m_nCursorX = m_nCursorY = m_nWindowX = m_nWindowY = 0;
    m_bCursorShown = true;
    m_pSink = nullptr;
}

}  // namespace plat
