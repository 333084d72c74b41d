#include "kivlib/platform/inifile.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/initext.h"
#include "kivlib/platform/paths.h"

namespace {

using initext::CopyBounded;
using initext::EqualNoCase;
using initext::Line;
using initext::LineKind;
using initext::ParseLine;
using Parsed = initext::ParsedLine;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

class LineReader {
public:
    explicit LineReader(const std::string& data) : m_data(data) {}
    bool Next(Line& line) { return initext::NextLine(m_data, m_pos, line); }
    size_t Position() const { return m_pos; }

private:
    std::string_view m_data;
    size_t m_pos = 0;
};

bool ReadAll(FILE* file, std::string& out) {
    out.clear();
    if (std::fseek(file, 0, SEEK_SET) != 0) return false;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, got);
    return !std::ferror(file);
}

}  // namespace

VIniFile::VIniFile() = default;

VIniFile::VIniFile(const char* fileName, const char* section)
    : m_sFileName(fileName ? fileName : ""), m_sSection(section ? section : "") {}

bool VIniFile::Open(const char* fileName, const char* section) {
    m_sFileName = fileName ? fileName : "";
    m_sSection = section ? section : "";
    return true;
}

void VIniFile::SetSection(const char* section) {
    m_sSection = section ? section : "";
}

int VIniFile::GetInt(const char* key, int def) {
    char buffer[31];
    std::string text = std::to_string(def);
    CopyBounded(text.c_str(), buffer, sizeof buffer);
    GetString(key, text.c_str(), buffer, sizeof buffer);
    return std::atoi(buffer);
}

void VIniFile::SetInt(const char* key, int value) {
    SetString(key, std::to_string(value).c_str());
}

bool VIniFile::GetBool(const char* key, bool def) {
    return GetInt(key, def ? 1 : 0) != 0;
}

void VIniFile::SetBool(const char* key, bool value) {
    SetInt(key, value ? 1 : 0);
}

float VIniFile::GetFloat(const char* key, float def) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(def));
    char buffer[64];
    CopyBounded(text, buffer, sizeof buffer);
    GetString(key, text, buffer, sizeof buffer);
    return static_cast<float>(std::atof(buffer));
}

void VIniFile::SetFloat(const char* key, float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    SetString(key, text);
}

long VIniFile::GetLong(const char* key, long def) {
    char buffer[11];
    std::string text = std::to_string(def);
    CopyBounded(text.c_str(), buffer, sizeof buffer);
    GetString(key, text.c_str(), buffer, sizeof buffer);
    return std::atol(buffer);
}

void VIniFile::SetLong(const char* key, long value) {
    SetString(key, std::to_string(value).c_str());
}

int VIniFile::GetWord(const char* key, int def) {
    char buffer[6];
    std::string text = std::to_string(def & 0xFFFF);
    CopyBounded(text.c_str(), buffer, sizeof buffer);
    GetString(key, text.c_str(), buffer, sizeof buffer);
    return std::atoi(buffer);
}

void VIniFile::SetWord(const char* key, int value) {
    SetString(key, std::to_string(value & 0xFFFF).c_str());
}

int VIniFile::GetByte(const char* key, int def) {
    char buffer[6];
    std::string text = std::to_string(def & 0xFF);
    CopyBounded(text.c_str(), buffer, sizeof buffer);
    GetString(key, text.c_str(), buffer, sizeof buffer);
    return std::atoi(buffer);
}

void VIniFile::SetByte(const char* key, int value) {
    SetString(key, std::to_string(static_cast<int8_t>(value & 0xFF)).c_str());
}

IniFile::IniFile(const char* fileName, const char* section) : VIniFile(fileName, section) {
    OpenForReading();
}

IniFile::~IniFile() {
    if (m_pFile) CloseStream(m_pFile);
}

void IniFile::OpenForReading() {
    if (m_pFile) CloseStream(m_pFile);
    m_pFile = nullptr;
    NormalizePath(m_sFileName);
    if (!m_sFileName.empty()) m_pFile = OpenStream(m_sFileName.c_str(), "rb");
}

bool IniFile::Open(const char* fileName, const char* section) {
    // Values still cached belong to the old file.
    FlushChecked();
    VIniFile::Open(fileName, section);
    OpenForReading();
    m_bCacheMode = false;
    return m_pFile != nullptr;
}

void IniFile::SetCacheMode(bool on) {
    FlushChecked();
    m_bCacheMode = on;
}

void IniFile::GetString(const char* key, const char* def, char* buffer, int size) {
    if (m_sSection.empty() || !key || !*key || !buffer || size <= 0) return;
    if (m_pFile) {
        std::string data;
        if (ReadAll(m_pFile, data)) {
            LineReader reader(data);
            Line line;
            bool inSection = false;
            while (reader.Next(line)) {
                std::string_view text(data.data() + line.start, line.textEnd - line.start);
                Parsed parsed = ParseLine(text);
                if (!inSection) {
                    if (parsed.kind == LineKind::Header && EqualNoCase(parsed.name, m_sSection))
                        inSection = true;
                    continue;
                }
                if (parsed.kind == LineKind::Header) break;
                if (parsed.kind == LineKind::Key && EqualNoCase(parsed.name, key)) {
                    CopyBounded(std::string(parsed.value).c_str(), buffer, size);
                    return;
                }
            }
        }
    }
    CopyBounded(def ? def : "", buffer, size);
}

void IniFile::SetString(const char* key, const char* value) {
    SetStringChecked(key, value);
}

bool IniFile::SetStringChecked(const char* key, const char* value) {
    if (m_sSection.empty() || !key || !*key || !value) return false;
    if (m_bCacheMode) {
        m_cache[m_sSection][key] = value;
        return true;
    }
    if (!m_pFile) {
        FILE* created = OpenStream(m_sFileName.c_str(), "wb");
        if (!created) return false;
        if (CloseStream(created) != 0) return false;
        OpenForReading();
        if (!m_pFile) return false;
    }

    std::string source;
    if (!ReadAll(m_pFile, source)) return false;

    // The new file is the old one with the key's line replaced, inserted or appended.
    std::string out;
    out.reserve(source.size() + std::strlen(key) + std::strlen(value) + m_sSection.size() + 8);
    std::string newLine = std::string(key) + "=" + value + "\r\n";
    auto endLine = [&out]() {
        // A last line without a line end must not run into the new text.
        if (!out.empty() && !IsLineEnd(out.back())) out += "\r\n";
    };
    LineReader reader(source);
    Line line;
    bool found = false;
    size_t rest = std::string::npos;
    while (reader.Next(line)) {
        std::string_view text(source.data() + line.start, line.textEnd - line.start);
        Parsed parsed = ParseLine(text);
        out.append(source, line.start, line.end - line.start);
        if (parsed.kind == LineKind::Header && EqualNoCase(parsed.name, m_sSection)) {
            found = true;
            break;
        }
    }
    if (!found) {
        out = source;
        endLine();
        out += "[" + m_sSection + "]\r\n";
        out += newLine;
    } else {
        rest = reader.Position();
        while (reader.Next(line)) {
            std::string_view text(source.data() + line.start, line.textEnd - line.start);
            Parsed parsed = ParseLine(text);
            if (parsed.kind == LineKind::Key && EqualNoCase(parsed.name, key)) {
                rest = line.end;  // the old line and its line end are dropped
                break;
            }
            if (parsed.kind == LineKind::Header) {
                rest = line.start;
                break;
            }
            out.append(source, line.start, line.end - line.start);
            rest = line.end;
        }
        endLine();
        out += newLine;
        out.append(source, rest, std::string::npos);
    }

    // Written beside the settings file, made durable, then renamed over it.
    if (!WriteFileAtomically(m_sFileName.c_str(), out.data(), out.size())) return false;
    OpenForReading();
    return true;
}

bool IniFile::FlushChecked() {
    if (m_cache.empty()) return true;
    auto cache = std::move(m_cache);
    m_cache.clear();
    std::string section = m_sSection;
    bool cacheMode = m_bCacheMode;
    m_bCacheMode = false;
    bool ok = true;
    for (auto& [name, keys] : cache) {
        m_sSection = name;
        for (auto& [key, value] : keys) {
            if (!SetStringChecked(key.c_str(), value.c_str())) {
                // Kept for the next flush rather than lost.
                m_cache[name][key] = value;
                ok = false;
            }
        }
    }
    m_sSection = section;
    m_bCacheMode = cacheMode;
    return ok;
}
