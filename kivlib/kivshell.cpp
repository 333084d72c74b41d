#include "kivlib/kivshell.h"

#include <cstring>

kivShell* pShell = nullptr;

kivShell::kivShell() { pShell = this; }

kivShell::~kivShell() {
    if (pShell == this) pShell = nullptr;
}

const char* kivShell::GetString(const char* key) {
    // Until string tables are loaded a key reads as itself; the copy outlives the caller's buffer.
    if (!key) return "";
    return m_unresolvedKeys.insert(key).first->c_str();
}

int kivShell::GetStringCopy(const char* key, char* buffer, int maxChars) {
    if (!buffer || maxChars <= 0) return 0;
    const char* text = GetString(key);
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(maxChars - 1)) length = static_cast<size_t>(maxChars - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

bool kivShell::ShowRoomMessageBox(const char*, const char*, unsigned, int, int*) { return false; }
