#include "kivlib/platform/webpage.h"

#include <cstring>

#include "kivlib/platform/application.h"
#include "kivlib/platform/initext.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Characters that stand for themselves in an address (RFC 3986 unreserved and reserved).
bool StandsAsItIs(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr && c != '\0';
}

void AppendEscape(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

bool HasScheme(const std::string& address, const char* scheme) {
    const size_t n = std::strlen(scheme);
    return address.size() > n && initext::EqualNoCase(std::string_view(address).substr(0, n), scheme);
}

bool OpenInBrowser(const std::string& address) {
    plat::Platform* platform = GetAppPlatform();
    if (!platform) return false;
    // The browser would open behind a full-screen window.
    if (pApp && pApp->m_poWindow && pApp->m_poWindow->IsFullScreen())
        pApp->m_poWindow->LeaveFullScreen(false);
    return platform->GetProcess().OpenUrl(address);
}

}  // namespace

std::string EncodeWebAddress(const std::string& address) {
    std::string out;
    out.reserve(address.size());
    for (size_t i = 0; i < address.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (c == '%' && i + 2 < address.size() && IsHexDigit(address[i + 1]) && IsHexDigit(address[i + 2]))
            out += '%';
        else if (StandsAsItIs(c))
            out += static_cast<char>(c);
        else
            AppendEscape(out, c);
    }
    return out;
}

std::string FileAddress(const std::string& hostPath) {
    std::string out = "file://";
    for (unsigned char c : hostPath) {
        // In a path even the address's own separators are plain characters.
        if (c != '/' && (c == '%' || c == '?' || c == '#' || c == '[' || c == ']' || !StandsAsItIs(c)))
            AppendEscape(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

bool IsWebAddress(const char* address) {
    if (!address) return false;
    const std::string url = address;
    if (!HasScheme(url, "http:") && !HasScheme(url, "https:")) return false;
    // Line ends and other control characters have no business in an address.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}

bool ShellOpenFile(const char* address) {
    return IsWebAddress(address) && OpenInBrowser(EncodeWebAddress(address));
}

bool OpenHelpDocument(const std::string& hostPath, int topic) {
    if (hostPath.empty() || hostPath[0] != '/') return false;
    // A topic is a section of the document, named by its number.
    const std::string section = topic > 0 ? "#" + std::to_string(topic) : "";
    return OpenInBrowser(FileAddress(hostPath) + section);
}
