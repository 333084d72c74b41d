/*
 * Answers section and key lookups by scanning INI text held in memory; no table of keys is built,
 * so each lookup parses lines again. SelectSection names the section, FindSection turns that name
 * into an offset just past its header, and GetString reads on from there until the key or the next
 * header. The offset is remembered, so repeated reads from one section skip the search for it.
 */
#include "kivlib/platform/resourceinifile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "kivlib/platform/initext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/resource.h"

namespace {

using initext::CopyBounded;
using initext::EqualNoCase;
using initext::LineKind;

// The next line's text, or false at the end.
bool NextLine(std::string_view data, size_t& pos, std::string_view& text) {
    initext::Line line;
    if (!initext::NextLine(data, pos, line)) return false;
    text = line.Text(data);
    return true;
}

}  // namespace

ResourceIniFile::ResourceIniFile(int number, ResourceManager* manager, bool mustExist) {
    m_poResource = new Resource(kResINI, number, manager, Resource::kModeMemory);
    // Without mustExist a missing resource is accepted, and lookups then yield their defaults.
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
    // The name is checked as well as the flag, so an offset found for one section is not used for
    // another.
    if (m_bSectionKnown && EqualNoCase(m_sKnownSection, m_sSection)) {
        *position = m_nSectionPosition;
        return true;
    }
    std::string_view data(reinterpret_cast<const char*>(m_poResource->GetData()),
                          static_cast<size_t>(m_poResource->GetSize()));
    size_t pos = initext::TextStart(data);
    std::string_view text;
    while (NextLine(data, pos, text)) {
        initext::ParsedLine parsed = initext::ParseLine(text);
        if (parsed.kind == LineKind::Header && EqualNoCase(parsed.name, m_sSection)) {
            m_bSectionKnown = true;
            m_sKnownSection = m_sSection;
            m_nSectionPosition = pos;
            *position = pos;
            return true;
        }
    }
    // A miss is not remembered: each lookup in an absent section scans the whole text again.
    return false;
}

void ResourceIniFile::GetString(const char* key, const char* def, char* buffer, int size) {
    // These cases leave the buffer untouched; not even the default is copied.
    if (m_sSection.empty() || !key || !*key || !buffer || size <= 0) return;
    size_t pos = 0;
    // IsLoaded has to come first, because FindSection builds its view from GetData without a null
    // check.
    if (IsLoaded() && FindSection(&pos)) {
        std::string_view data(reinterpret_cast<const char*>(m_poResource->GetData()),
                              static_cast<size_t>(m_poResource->GetSize()));
        std::string_view text;
        while (NextLine(data, pos, text)) {
            m_nCursor = pos;
            initext::ParsedLine parsed = initext::ParseLine(text);
            // Only the first section of a given name is searched, and within it the first matching
            // key wins.
            if (parsed.kind == LineKind::Header) break;
            if (parsed.kind == LineKind::Key && EqualNoCase(parsed.name, key)) {
                CopyBounded(parsed.value, buffer, size);
                return;
            }
        }
    }
    CopyBounded(def ? def : "", buffer, size);
}

void ResourceIniFile::SetString(const char*, const char*) {
    Assert("false", "kivlib/platform/resourceinifile", 58);
}
