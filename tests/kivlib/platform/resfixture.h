// Shared set-up of the resource tests: an application whose log goes to DEBUGLOG.TXT, empty
// search lists, and builders of ZIP and ".prf" archives in memory.
#pragma once

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/resman.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"

namespace restest {

// Gives each test a fresh application, log and set of search lists. The lists and the g_b switches
// are globals that outlive a test, so they are reset both before and after; a derived fixture that
// overrides SetUp has to call this one first, since it empties the lists.
class ResTest : public dravo_test::SandboxTest {
protected:
    void SetUp() override {
        dravo_test::SandboxTest::SetUp();
        ResetDebugLogForTests();
        // The settings file has to exist before InitSettings reads it, or the log would not go to
        // the file that NewLog reads.
        m_root.Write("user/Zazoruvo.ini", "[Settings]\r\nDebugStringToFile=1\r\n");
        m_app = new VApplication(dravo_test::Headless());
        m_app->InitSettings("Zazoruvo.ini");
        g_bLookInPrfsOnly = false;
        g_bListPrfsFound = true;
        g_bListResources = false;
        ClearLists();
    }
    // Undoes SetUp in reverse: the application goes while the sandbox still stands, and the base
    // class comes last.
    void TearDown() override {
        ClearLists();
        delete m_app;
        g_bLookInPrfsOnly = false;
        g_bListPrfsFound = true;
        g_bListResources = false;
        ResetDebugLogForTests();
        dravo_test::SandboxTest::TearDown();
    }
    static void ClearLists() {
        ClearArchiveDirectories();
        ClearResourceDirectories();
        ClearArchiveNames();
    }
    // What was logged since the last call.
    std::string NewLog() {
        std::string all = m_root.Read("user/DEBUGLOG.TXT");
        // If the log has become shorter than the mark, it was started anew and all of it counts as
        // fresh. Otherwise a mark of 30 in a log of 50 bytes returns the last 20.
        std::string fresh = m_logMark <= all.size() ? all.substr(m_logMark) : all;
        m_logMark = all.size();
        return fresh;
    }
    // Paths are relative to the sandbox's user folder, where the tests' relative search
    // directories are looked up.
    std::string WriteUser(const std::string& relative, const std::string& bytes) {
        return m_root.Write("user/" + relative, bytes);
    }

    // Owned by the fixture: made in SetUp and deleted in TearDown.
    VApplication* m_app = nullptr;
    size_t m_logMark = 0;
};

inline void Put16(std::string& out, uint32_t v) {
    dravo_test::AppendValue(out, v, 2);
}

inline void Put32(std::string& out, uint32_t v) {
    dravo_test::AppendValue(out, v, 4);
}

// Overwrites four bytes in place, so the offsets recorded in a Zip stay valid afterwards.
inline void Patch32(std::string& bytes, size_t at, uint32_t v) {
    dravo_test::SetValueAt(bytes, at, v, 4);
}

// The negative window size makes zlib leave out its own header and checksum, as ZIP members
// require. deflateBound sizes the buffer for the worst case, so a single call with Z_FINISH
// completes the stream, and the string is then cut to the bytes produced.
inline std::string RawDeflate(const std::string& data) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&s, data.size()), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

struct ZipMember {
    std::string name;
    std::string data;
    bool deflate = false;
};

// A ZIP archive and where its parts are, so tests can damage them.
struct Zip {
    std::string bytes;
    std::vector<size_t> local;    // local header offsets
    std::vector<size_t> central;  // central record offsets
    // Offset of the first central record; with no members it equals the end offset.
    size_t directory = 0;
    size_t end = 0;  // end record offset
};

// Writes local headers with their data, then the central directory, then the end record. Contents
// are packed first because each local header precedes its data yet holds the checksum and both
// sizes. The checksum is taken over the unpacked bytes, also for a deflated member.
inline Zip BuildZip(const std::vector<ZipMember>& members, const std::string& comment = "") {
    Zip zip;
    std::vector<std::string> packed;
    std::vector<uint32_t> crcs;
    for (const ZipMember& m : members) {
        packed.push_back(m.deflate ? RawDeflate(m.data) : m.data);
        crcs.push_back(static_cast<uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(m.data.data()), static_cast<uInt>(m.data.size()))));
    }
    for (size_t i = 0; i < members.size(); ++i) {
        zip.local.push_back(zip.bytes.size());
        std::string& b = zip.bytes;
        Put32(b, 0x04034b50);
        Put16(b, 20);
        Put16(b, 0);
        Put16(b, members[i].deflate ? 8 : 0);
        Put16(b, 0);
        Put16(b, 0x21);
        Put32(b, crcs[i]);
        Put32(b, static_cast<uint32_t>(packed[i].size()));
        Put32(b, static_cast<uint32_t>(members[i].data.size()));
        Put16(b, static_cast<uint32_t>(members[i].name.size()));
        // This length must match the extra bytes appended below. The central record declares no
        // extra field, so a reader that locates the data from central lengths alone lands three
        // bytes early. A stored "1.txt" holding six bytes takes 30 + 5 + 3 + 6 = 44 bytes, and the
        // next local header starts at 44.
        Put16(b, 3);
        b += members[i].name;
        b += "xyz";  // an extra field the reader must skip
        b += packed[i];
    }
    zip.directory = zip.bytes.size();
    for (size_t i = 0; i < members.size(); ++i) {
        zip.central.push_back(zip.bytes.size());
        std::string& b = zip.bytes;
        Put32(b, 0x02014b50);
        Put16(b, 20);
        Put16(b, 20);
        Put16(b, 0);
        Put16(b, members[i].deflate ? 8 : 0);
        Put16(b, 0);
        Put16(b, 0x21);
        Put32(b, crcs[i]);
        Put32(b, static_cast<uint32_t>(packed[i].size()));
        Put32(b, static_cast<uint32_t>(members[i].data.size()));
        Put16(b, static_cast<uint32_t>(members[i].name.size()));
        Put16(b, 0);
        Put16(b, 2);
        Put16(b, 0);
        Put16(b, 0);
        Put32(b, 0);
        // Ties the central record to its local header, counted from the start of the archive.
        Put32(b, static_cast<uint32_t>(zip.local[i]));
        b += members[i].name;
        b += "cc";  // a file comment
    }
    size_t directorySize = zip.bytes.size() - zip.directory;
    zip.end = zip.bytes.size();
    std::string& b = zip.bytes;
    Put32(b, 0x06054b50);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, static_cast<uint32_t>(members.size()));
    Put16(b, static_cast<uint32_t>(members.size()));
    Put32(b, static_cast<uint32_t>(directorySize));
    Put32(b, static_cast<uint32_t>(zip.directory));
    Put16(b, static_cast<uint32_t>(comment.size()));
    b += comment;
    return zip;
}

struct PrfMember {
    // Four characters and the terminator; shorter types are padded with spaces, as in "TXT ". Only
    // the four characters are written, in the same order for either byte order.
    const char type[5];
    int number;
    std::string data;
    std::string name;
};

// A ".prf" archive: header, entry data, then the directory (version 1 or 2, either byte order).
inline std::string BuildPrf(const std::vector<PrfMember>& members, bool bigEndian, int version, bool names) {
    // Put32 writes the low byte first, so a big-endian archive needs the value reversed
    // beforehand: 0x11223344 becomes 0x44332211.
    auto word = [&](std::string& out, uint32_t v) {
        if (bigEndian) v = (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
        Put32(out, v);
    };
    auto half = [&](std::string& out, uint32_t v) {
        if (bigEndian) v = ((v & 0xFF) << 8) | ((v >> 8) & 0xFF);
        Put16(out, v);
    };
    std::string body;
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    for (const PrfMember& m : members) {
        // Offsets count from the start of the file, past the 24-byte header. The length covers the
        // name and its terminator as well when names are stored.
        uint32_t at = static_cast<uint32_t>(24 + body.size());
        if (names) body += m.name + std::string(1, '\0');
        body += m.data;
        spans.push_back({at, static_cast<uint32_t>(24 + body.size()) - at});
    }
    std::string dir;
    if (version == 1) {
        half(dir, static_cast<uint32_t>(members.size()));
        half(dir, names ? 1 : 0);
    } else {
        word(dir, static_cast<uint32_t>(members.size()));
        word(dir, names ? 1 : 0);
    }
    for (size_t i = 0; i < members.size(); ++i) {
        dir.append(members[i].type, 4);
        if (version == 1) {
            half(dir, static_cast<uint32_t>(members[i].number));
            // Fills the 16-bit number up to four bytes, so an entry is 16 bytes in both versions.
            // Zero needs no swapping.
            Put16(dir, 0);
        } else {
            word(dir, static_cast<uint32_t>(members[i].number));
        }
        word(dir, spans[i].first);
        word(dir, spans[i].second);
    }
    std::string out;
    word(out, 1);
    // A length of 4 takes in the literal's terminating zero, which keeps the header at 24 bytes.
    out.append("PRF", 4);
    word(out, static_cast<uint32_t>(version));
    // For one unnamed version 2 member of nine bytes, the directory is 8 + 16 = 24 bytes, so these
    // three words are 48, 24 and 33, the last being where the directory starts.
    word(out, static_cast<uint32_t>(dir.size() + 24));
    word(out, static_cast<uint32_t>(dir.size()));
    word(out, static_cast<uint32_t>(24 + body.size()));
    return out + body + dir;
}

}  // namespace restest
