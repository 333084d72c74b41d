#include "kivlib/platform/headless/headlessplatform.h"

#include <set>

namespace plat {

int ScriptedMessageBoxes::Show(const std::string& text, const std::string& caption, unsigned style) {
    m_shown.push_back({text, caption, style});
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

void FixedFolders::SetProgramFolder(const std::string& folder) { m_program = WithSlash(folder); }
void FixedFolders::SetAppDataFolder(const std::string& folder) { m_appData = WithSlash(folder); }

namespace {
std::set<std::string>& HeldLocks() {
    static std::set<std::string> held;
    return held;
}
}  // namespace

bool HeadlessInstanceLock::Acquire(const std::string& lockFile) {
    if (m_held == lockFile) return true;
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

bool HeadlessInstanceLock::IsHeld(const std::string& lockFile) { return HeldLocks().count(lockFile) != 0; }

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
    while (m_nQuitRequests > 0) {
        --m_nQuitRequests;
        if (listener) listener->OnQuitRequested();
    }
}

void HeadlessDisplay::WaitForEvent(int ms) {
    ++m_nWaits;
    if (ms <= 0 || m_nQuitRequests > 0) return;
    m_nWaitedMs += static_cast<uint64_t>(ms);
    m_clock.Advance(static_cast<uint64_t>(ms));
}

void HeadlessDisplay::Reset() {
    m_bOpen = false;
    m_bRefuseOpen = false;
    m_nWidth = m_nHeight = 0;
    m_title.clear();
    m_nPumps = m_nWaits = 0;
    m_nWaitedMs = 0;
    m_nQuitRequests = 0;
    m_onPump = nullptr;
}

}  // namespace plat
