/*
 * Reads and rewrites settings files as bytes, with typed getters and setters layered over one
 * string getter and one string setter. A read checks whether the file on disk has changed, parses
 * it again if so, and looks the key up in a map of lower-cased names. A write rebuilds the whole
 * text from the copy in memory with one line changed, replaces the file and parses the result, so
 * text, map and stamp stay in step. In cache mode writes gather per section until a flush, and
 * reads do not see them before that.
 */
#include "kivlib/platform/inifile.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>

#include <sys/stat.h>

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

// Folds ASCII letters and leaves other bytes alone, the same rule as EqualNoCase, so the map
// lookup and the line search of a write agree on which names match.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

bool IsControl(char c) {
    // Where char is signed, bytes from 128 up are negative and would pass as below 32; the cast
    // keeps accented and UTF-8 text out of the control range.
    unsigned char u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
}

// Reads at most the limit; a longer file is cut after its last line end within the limit.
bool ReadLimited(FILE* file, std::string& out) {
    out.clear();
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        // The size read so far never passes the limit, so the subtraction cannot wrap. A file of
        // exactly 262144 bytes fills 64 chunks and is kept whole; one byte more leads to the cut.
        if (got > IniFile::kMaxFileSize - out.size()) {
            out.append(chunk, IniFile::kMaxFileSize - out.size());
            size_t lastEnd = out.find_last_of("\r\n");
            // With no line end within the limit there is no whole line to keep, so the text
            // becomes empty.
            out.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
            break;
        }
        out.append(chunk, got);
    }
    // The loop stops on a read error just as at the end of the file; ferror tells the two apart.
    return !std::ferror(file);
}

}  // namespace

VIniFile::VIniFile() {
    NoteChange();
}

VIniFile::VIniFile(const char* fileName, const char* section)
    : m_sFileName(fileName ? fileName : ""), m_sSection(section ? section : "") {
    NoteChange();
}

bool VIniFile::Open(const char* fileName, const char* section) {
    m_sFileName = fileName ? fileName : "";
    m_sSection = section ? section : "";
    NoteChange();
    return true;
}

void VIniFile::SetSection(const char* section) {
    m_sSection = section ? section : "";
    NoteChange();
}

void VIniFile::NoteChange() {
    // One count for every settings object of the process.
    static std::atomic<uint64_t> s_nRevisions{0};
    // The atomic increment gives objects on different threads different numbers. The first one
    // handed out is 1.
    m_nRevision = ++s_nRevisions;
}

int VIniFile::GetInt(const char* key, int def) {
    char buffer[31];
    std::string text = std::to_string(def);
    // Filled beforehand because GetString leaves the buffer untouched when there is no section or
    // key, and atoi would then read uninitialised bytes. The default covers a missing key, not a
    // malformed value: "12abc" reads as 12 and "abc" as 0.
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
    // The default makes the trip through text too, so it is rounded to six decimals: 0.0000001
    // comes back as 0.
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
    // Five digits and the terminator, enough for 65535. The default is reduced to 16 bits, so -1
    // becomes 65535.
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
    // Written as a signed byte: 200 goes out as "-56", and GetByte returns -56 for it.
    SetString(key, std::to_string(static_cast<int8_t>(value & 0xFF)).c_str());
}

IniFile::IniFile(const char* fileName, const char* section) : VIniFile(fileName, section) {
    OpenForReading();
}

namespace {

// IniFile::StatusSeen is private and cannot be named here, so the member functions pass it in as
// the template argument.
template <typename Seen, typename Info>
Seen StatusOf(const Info& info) {
    Seen seen;
    seen.nDevice = info.st_dev;
    seen.nInode = info.st_ino;
    seen.nMode = info.st_mode;
    seen.nSize = info.st_size;
    seen.nModified = info.st_mtim.tv_sec;
    seen.nModifiedNs = info.st_mtim.tv_nsec;
    seen.nChanged = info.st_ctim.tv_sec;
    seen.nChangedNs = info.st_ctim.tv_nsec;
    return seen;
}

}  // namespace

// Builds "device:inode:size:seconds.nanoseconds" from the opened file. A file that does not open
// gives an empty stamp, and two empty stamps compare equal, so a missing file is not parsed again
// at each read.
std::string IniFile::FileStamp() {
    m_sStampPath.clear();
    FILE* file = m_sFileName.empty() ? nullptr : OpenStream(m_sFileName.c_str(), "rb");
    if (!file) return {};
    struct stat info {};
    std::string stamp;
    if (fstat(fileno(file), &info) == 0) {
        stamp = std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" +
                std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
                std::to_string(info.st_mtim.tv_nsec);
        // A name found as written stays the one opened while that file is there: its own
        // status then tells whether anything changed.
        HostEntry entry;
        std::string host = ToHostPath(m_sFileName, &entry);
        std::string written = m_sFileName;
        std::replace(written.begin(), written.end(), '\\', '/');
        struct stat named {};
        if (entry != HostEntry::Missing && entry != HostEntry::Folder && host == written &&
            ::stat(host.c_str(), &named) == 0 && named.st_dev == info.st_dev && named.st_ino == info.st_ino) {
            m_sStampPath = std::move(host);
            // This status comes from the open handle, like the stamp, so a change made between the
            // two status calls shows up at the next quick look.
            m_statusSeen = StatusOf<StatusSeen>(info);
        }
    }
    CloseStream(file);
    return stamp;
}

// Costs one stat and no open. It also compares mode and change time, which the stamp leaves out:
// after a chmod this returns false, FileStamp finds the same stamp and renews the status, and
// nothing is parsed again.
bool IniFile::IsUnchangedSinceStamp() const {
    if (m_sStampPath.empty()) return false;
    struct stat info {};
    return ::stat(m_sStampPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           StatusOf<StatusSeen>(info) == m_statusSeen;
}

void IniFile::OpenForReading() {
    NoteChange();
    m_bOpen = false;
    NormalizePath(m_sFileName);
    std::string text;
    // Taken before the text is read. A change that slips in between then differs from this stamp
    // and causes another read; a stamp taken afterwards would hide it.
    m_sStamp = FileStamp();
    if (!m_sFileName.empty()) {
        if (FILE* file = OpenStream(m_sFileName.c_str(), "rb")) {
            m_bOpen = ReadLimited(file, text);
            CloseStream(file);
        }
    }
    // A file that cannot be read is parsed as empty text, which clears the old values and lets the
    // getters fall back to their defaults.
    Parse(m_bOpen ? std::move(text) : std::string());
}

void IniFile::Parse(std::string text) {
    m_sText = std::move(text);
    m_values.clear();
    std::string_view data(m_sText);
    size_t pos = initext::TextStart(data);
    Line line;
    std::set<std::string> seen;
    // Null before the first header and inside a repeated section, so keys there are skipped. Map
    // nodes do not move, so the pointer survives later insertions.
    std::map<std::string, std::string>* current = nullptr;
    while (initext::NextLine(data, pos, line)) {
        Parsed parsed = ParseLine(line.Text(data));
        if (parsed.kind == LineKind::Header) {
            // Only the first section of a name is read.
            std::string name = Lower(parsed.name);
            current = seen.insert(name).second ? &m_values[name] : nullptr;
        } else if (parsed.kind == LineKind::Key && current) {
            // emplace does not overwrite: with "a=1" followed by "A=2" the value stays 1.
            current->emplace(Lower(parsed.name), std::string(parsed.value));
        }
    }
}

bool IniFile::Open(const char* fileName, const char* section) {
    // Values still cached belong to the old file.
    FlushChecked();
    VIniFile::Open(fileName, section);
    OpenForReading();
    m_bCacheMode = false;
    return m_bOpen;
}

void IniFile::SetCacheMode(bool on) {
    FlushChecked();
    m_bCacheMode = on;
}

// With no section, key or usable buffer it returns without writing to the buffer, so callers set
// it first. A read that finds the file changed also raises the revision.
void IniFile::GetString(const char* key, const char* def, char* buffer, int size) {
    if (m_sSection.empty() || !key || !*key || !buffer || size <= 0) return;
    // Read again only when the file changed on disk since it was read.
    if (!IsUnchangedSinceStamp() && FileStamp() != m_sStamp) OpenForReading();
    auto section = m_values.find(Lower(m_sSection));
    if (section != m_values.end()) {
        auto value = section->second.find(Lower(key));
        if (value != section->second.end()) {
            CopyBounded(value->second, buffer, size);
            return;
        }
    }
    CopyBounded(def ? def : "", buffer, size);
}

void IniFile::SetString(const char* key, const char* value) {
    SetStringChecked(key, value);
}

// Checks the names, cleans the value, then either caches it or rewrites the file. When the write
// fails, text, map and stamp keep their former state.
bool IniFile::SetStringChecked(const char* key, const char* value) {
    if (m_sSection.empty() || !key || !*key || !value) return false;
    NoteChange();
    // A key or section the reader would not find again is refused.
    std::string_view keyText(key);
    // Each test matches a rule of ParseLine: '=' would end the key early, a leading space is
    // trimmed, ';' starts a comment, and '[' makes a header once a ']' follows.
    if (std::any_of(keyText.begin(), keyText.end(), IsControl) ||
        keyText.find('=') != std::string_view::npos || keyText.front() == ' ' || keyText.front() == ';' ||
        keyText.front() == '[' || keyText.size() + 1 >= initext::kMaxLine)
        return false;
    // A ']' would end the name early, and the two brackets count towards the line length, so 258
    // characters still fit.
    if (std::any_of(m_sSection.begin(), m_sSection.end(), IsControl) ||
        m_sSection.find(']') != std::string::npos || m_sSection.size() + 2 > initext::kMaxLine)
        return false;
    std::string cleanValue;
    for (const char* c = value; *c; ++c)
        if (!IsControl(*c)) cleanValue += *c;
    // The line must not pass the reader's line length, or its tail would read as a line.
    cleanValue.resize(std::min(cleanValue.size(), initext::kMaxLine - keyText.size() - 1));

    if (m_bCacheMode) {
        // True here means accepted for the next flush. The destructor does not flush, so Flush,
        // Open or SetCacheMode has to run before the object goes.
        m_cache[m_sSection][key] = cleanValue;
        return true;
    }

    // The new file is the old one with the key's line replaced, inserted or appended.
    const std::string& source = m_sText;
    std::string_view data(source);
    std::string out;
    out.reserve(source.size() + keyText.size() + cleanValue.size() + m_sSection.size() + 8);
    std::string newLine = std::string(key) + "=" + cleanValue + "\r\n";
    auto endLine = [&out]() {
        // A last line without a line end must not run into the new text.
        if (!out.empty() && !IsLineEnd(out.back())) out += "\r\n";
    };
    size_t pos = initext::TextStart(data);
    // Starts at 0 although pos may start after a byte-order mark. Copying from here rather than
    // from line.start carries over the mark and the blank lines NextLine passes over.
    size_t copied = 0;  // source bytes already in out
    Line line;
    bool found = false;
    while (initext::NextLine(data, pos, line)) {
        Parsed parsed = ParseLine(line.Text(data));
        out.append(source, copied, line.end - copied);
        copied = line.end;
        if (parsed.kind == LineKind::Header && EqualNoCase(parsed.name, m_sSection)) {
            found = true;
            break;
        }
    }
    if (!found) {
        // Starts over from the full source, since line ends after the last line may not have been
        // copied. An empty file becomes "[Sound]" and "Volume=7" on two lines.
        out = source;
        endLine();
        out += "[" + m_sSection + "]\r\n";
        out += newLine;
    } else {
        while (initext::NextLine(data, pos, line)) {
            Parsed parsed = ParseLine(line.Text(data));
            if (parsed.kind == LineKind::Key && EqualNoCase(parsed.name, keyText)) {
                // The old line and its line end are dropped; blank lines before it are kept.
                out.append(source, copied, line.start - copied);
                // For "x=1" then "y=2" under "[A]", setting x to 5 copies the header, skips the
                // old x line, adds "x=5" and lets the final append bring "y=2".
                copied = line.end;
                break;
            }
            if (parsed.kind == LineKind::Header) {
                // The new line goes after any blank lines that end the section.
                out.append(source, copied, line.start - copied);
                copied = line.start;
                break;
            }
            out.append(source, copied, line.end - copied);
            copied = line.end;
        }
        endLine();
        out += newLine;
        out.append(source, copied, std::string::npos);
    }

    // Written beside the settings file, made durable, then renamed over it.
    if (!WriteFileAtomically(m_sFileName.c_str(), out.data(), out.size())) return false;
    // The file exists now, even if it did not open before. The fresh stamp spares the next
    // GetString from reading back what was just written.
    m_bOpen = true;
    m_sStamp = FileStamp();
    Parse(std::move(out));
    return true;
}

bool IniFile::FlushChecked() {
    if (m_cache.empty()) return true;
    // Moved out first, because failed entries go back into m_cache while this loop runs.
    auto cache = std::move(m_cache);
    m_cache.clear();
    std::string section = m_sSection;
    bool cacheMode = m_bCacheMode;
    // With the mode left on, SetStringChecked would put the values back in the cache and report
    // success. Each entry is a file replacement of its own, so three cached values mean three
    // writes.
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
