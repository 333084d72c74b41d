/*
 * Passes string keys to the global shell; the indexed and platform forms build a key first and
 * share GetString's no-shell fallback.
 */
#include "kivlib/stringlookup.h"

#include <cstring>
#include <string>

#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"

const char* GetString(const char* key) {
    if (!pShell) {
        Assert("shell", "kivlib/stringlookup", __LINE__);
        return "";
    }
    return pShell->GetString(key);
}

const char* GetIndexedString(const char* keyBase, int n) {
    // A null base counts as empty; "SID_A" with 7 gives "SID_A7", without padding.
    std::string key = std::string(keyBase ? keyBase : "") + std::to_string(n);
    return GetString(key.c_str());
}

const char* GetPlatformString(const char* keyBase) {
    std::string key = std::string(keyBase ? keyBase : "") + "_WIN";
    return GetString(key.c_str());
}

int GetStringCopyFor(const char* key, char* buffer, int maxChars) {
    if (!pShell) {
        Assert("shell", "kivlib/stringlookup", __LINE__);
        // Without room for the terminator the buffer stays untouched.
        if (buffer && maxChars > 0) buffer[0] = '\0';
        return 0;
    }
    return pShell->GetStringCopy(key, buffer, maxChars);
}

// Points at the terminating zero; text must not be null.
const char* GetStringEnd(const char* text) {
    return text + std::strlen(text);
}
