#include "kivlib/platform/headless/headlessplatform.h"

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

}  // namespace plat
