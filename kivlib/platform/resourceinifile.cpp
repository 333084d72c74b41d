#include "kivlib/platform/resourceinifile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "kivlib/ossvc.h"
#include "kivlib/platform/resource.h"

namespace {

constexpr size_t kMaxLine = 260;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Lines of up to 260 characters, each followed by its run of line ends. A line that would
// begin with a line end (only possible at the very start) ends the reading.
bool NextLine(std::string_view data, size_t& pos, std::string_view& text) {
    if (pos >= data.size() || IsLineEnd(data[pos])) return false;
    size_t start = pos;
    while (pos < data.size() && !IsLineEnd(data[pos]) && pos - start < kMaxLine) ++pos;
    text = data.substr(start, pos - start);
    size_t endStart = pos;
    while (pos < data.size() && IsLineEnd(data[pos]) && pos - endStart < kMaxLine) ++pos;
    return true;
}

enum class Kind { Other, Comment, Header, Key };

Kind ParseLine(std::string_view text, std::string_view& name, std::string_view& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return Kind::Other;
    if (text.front() == ';') return Kind::Comment;
    if (text.front() == '[') {
        size_t close = text.find(']');
        if (close != std::string_view::npos) {
            name = text.substr(1, close - 1);
            return Kind::Header;
        }
    }
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) return Kind::Other;
    name = text.substr(0, eq);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    value = text.substr(eq + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    return Kind::Key;
}

void CopyBounded(std::string_view text, char* buffer, int size) {
    size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace

ResourceIniFile::ResourceIniFile(int number, ResourceManager* manager, bool mustExist) {
    m_poResource = new Resource(kResINI, number, manager, Resource::kModeMemory);
    if (mustExist && !m_poResource->GetData()) Assert("m_poResource", "kivlib/platform/resourceinifile", 14);
}

ResourceIniFile::~ResourceIniFile() {
    delete m_poResource;
}

bool ResourceIniFile::IsLoaded() const {
    return m_poResource && m_poResource->GetData();
}

void ResourceIniFile::SelectSection(const char* section) {
    if (!EqualNoCase(m_sSection, section ? section : "")) m_bSectionKnown = false;
    VIniFile::Open("", section);
}

bool ResourceIniFile::FindSection(size_t* position) {
    if (m_bSectionKnown && EqualNoCase(m_sKnownSection, m_sSection)) {
        *position = m_nSectionPosition;
        return true;
    }
    std::string_view data(reinterpret_cast<const char*>(m_poResource->GetData()),
                          static_cast<size_t>(m_poResource->GetSize()));
    size_t pos = 0;
    std::string_view text, name, value;
    while (NextLine(data, pos, text)) {
        if (ParseLine(text, name, value) == Kind::Header && EqualNoCase(name, m_sSection)) {
            m_bSectionKnown = true;
            m_sKnownSection = m_sSection;
            m_nSectionPosition = pos;
            *position = pos;
            return true;
        }
    }
    return false;
}

void ResourceIniFile::GetString(const char* key, const char* def, char* buffer, int size) {
    if (m_sSection.empty() || !key || !*key || !buffer || size <= 0) return;
    size_t pos = 0;
    if (IsLoaded() && FindSection(&pos)) {
        std::string_view data(reinterpret_cast<const char*>(m_poResource->GetData()),
                              static_cast<size_t>(m_poResource->GetSize()));
        std::string_view text, name, value;
        while (NextLine(data, pos, text)) {
            m_nCursor = pos;
            Kind kind = ParseLine(text, name, value);
            if (kind == Kind::Header) break;
            if (kind == Kind::Key && EqualNoCase(name, key)) {
                CopyBounded(value, buffer, size);
                return;
            }
        }
    }
    CopyBounded(def ? def : "", buffer, size);
}

void ResourceIniFile::SetString(const char*, const char*) {
    Assert("false", "kivlib/platform/resourceinifile", 58);
}
