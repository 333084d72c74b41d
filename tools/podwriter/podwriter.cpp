// Writes a resource archive (ZIP layout) from files named "<number>.<ext>".
//
//   podwriter OUTPUT INPUT...
//
// Each INPUT is a file or a folder whose files (not sub-folders, not hidden files) are taken.
// Members are deflated unless that does not make them smaller; Ogg streams, compressed already,
// are stored without trying. The output is written beside itself and renamed, so it is never half-written.
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kivlib/platform/bytefields.h"

namespace fs = std::filesystem;

namespace {

// One resource on its way into the archive. Its data stays beside the packed bytes because both
// headers record the two sizes, and offset is unknown until the write loop reaches the member, so
// the central directory can only be built after that loop.
struct Member {
    std::string name;
    std::vector<uint8_t> data;
    std::vector<uint8_t> packed;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint32_t offset = 0;
};

// Negative window bits give a raw deflate stream without zlib's header and checksum, which is the
// form a ZIP member must have. On failure out may hold partial bytes; main then overwrites them
// with the plain data.
bool Deflate(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // Room for the worst case lets a single Z_FINISH call complete the stream; anything but
    // Z_STREAM_END counts as failure.
    out.resize(deflateBound(&s, static_cast<uLong>(in.size())));
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return result == Z_STREAM_END;
}

// The archive reader's name rule: a non-zero leading number, a dot and an extension of at
// least three characters. The key is the number and the upper-cased type (four characters).
bool MemberKey(const std::string& name, std::pair<long, std::string>* key) {
    // The last dot counts, so "12.old.tex" has type TEX. strtol stops at the first non-digit and
    // gives 0 when there is no leading number, which the test below rejects.
    size_t dot = name.rfind('.');
    long number = std::strtol(name.c_str(), nullptr, 10);
    if (dot == std::string::npos || number == 0 || name.size() - dot - 1 < 3 || name.size() >= 260 ||
        name.find_first_of("/\\") != std::string::npos)
        return false;
    // Only four characters are kept: "12.texture" gives {12, "TEXT"}, and so does "012.text", so
    // those two names clash.
    std::string type = name.substr(dot + 1, 4);
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    *key = {number, type};
    return true;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& data) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) return false;
    data.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // The count catches a file that shrank after its size was taken, the peek one that grew. An
    // empty file passes, with zero bytes read.
    return in.gcount() == static_cast<std::streamsize>(data.size()) && in.peek() == EOF;
}

// Judged by the stream's first four bytes, whatever the file's extension.
bool IsOgg(const std::vector<uint8_t>& data) {
    return data.size() >= 4 && data[0] == 'O' && data[1] == 'g' && data[2] == 'g' && data[3] == 'S';
}

// Fixed date and time (1980-01-01 00:00) so the same inputs give the same archive.
constexpr uint16_t kDosTime = 0;
// Years count from 1980 in the top bits, then month and day: 0 + 32 + 1 = 33.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// Comes directly before the member's packed bytes. It is 30 bytes plus the name, and needs method,
// crc and both sizes settled beforehand.
void LocalHeader(std::vector<uint8_t>& bytes, const Member& m) {
    GrowingByteWriter out(bytes);
    out.Field(uint32_t{0x04034b50});
    out.Field(uint16_t{20});  // version needed
    out.Field(uint16_t{0});   // flags
    out.Field(m.method);
    out.Field(kDosTime);
    out.Field(kDosDate);
    out.Field(m.crc);
    out.Field(static_cast<uint32_t>(m.packed.size()));
    out.Field(static_cast<uint32_t>(m.data.size()));
    out.Field(static_cast<uint16_t>(m.name.size()));
    out.Field(uint16_t{0});  // extra field
    out.Bytes(m.name.data(), m.name.size());
}

// Repeats the local header's values, which must agree with it, and adds the offset where that
// header starts. It is 46 bytes plus the name.
void CentralHeader(std::vector<uint8_t>& bytes, const Member& m) {
    GrowingByteWriter out(bytes);
    out.Field(uint32_t{0x02014b50});
    out.Field(uint16_t{20});  // made by
    out.Field(uint16_t{20});  // version needed
    out.Field(uint16_t{0});   // flags
    out.Field(m.method);
    out.Field(kDosTime);
    out.Field(kDosDate);
    out.Field(m.crc);
    out.Field(static_cast<uint32_t>(m.packed.size()));
    out.Field(static_cast<uint32_t>(m.data.size()));
    out.Field(static_cast<uint16_t>(m.name.size()));
    out.Pad(8);              // extra and comment lengths, disk number, internal attributes
    out.Field(uint32_t{0});  // external attributes
    out.Field(m.offset);
    out.Bytes(m.name.data(), m.name.size());
}

// The closing 22 bytes, from which a reader finds the directory. The count appears twice: entries
// on this disk and entries in total, equal in a single-file archive.
void EndRecord(std::vector<uint8_t>& bytes, uint16_t count, uint32_t directorySize,
               uint32_t directoryOffset) {
    GrowingByteWriter out(bytes);
    out.Field(uint32_t{0x06054b50});
    out.Pad(4);  // disk numbers
    out.Field(count);
    out.Field(count);
    out.Field(directorySize);
    out.Field(directoryOffset);
    out.Field(uint16_t{0});  // comment length
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: podwriter OUTPUT INPUT...\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        fs::path input = argv[i];
        std::error_code ec;
        if (fs::is_directory(input, ec)) {
            std::vector<fs::path> found;
            for (const auto& entry : fs::directory_iterator(input, ec))
                if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                    found.push_back(entry.path());
            // Directory iteration has no defined order, so sorting keeps the archive reproducible.
            // Arguments themselves keep their command-line order.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(input, ec)) {
            files.push_back(input);
        } else {
            std::fprintf(stderr, "podwriter: %s not found\n", argv[i]);
            return 1;
        }
    }

    std::vector<Member> members;
    // Maps each key to the path that first claimed it, so that a clash can name both files.
    std::map<std::pair<long, std::string>, std::string> seen;
    for (const fs::path& file : files) {
        Member m;
        m.name = file.filename().string();
        std::pair<long, std::string> key;
        if (!MemberKey(m.name, &key)) {
            std::fprintf(stderr, "podwriter: %s is not named <number>.<ext>\n", file.string().c_str());
            return 1;
        }
        auto [it, fresh] = seen.emplace(key, file.string());
        if (!fresh) {
            std::fprintf(stderr, "podwriter: %s and %s name the same resource\n", it->second.c_str(),
                         file.string().c_str());
            return 1;
        }
        if (!ReadFile(file, m.data)) {
            std::fprintf(stderr, "podwriter: cannot read %s\n", file.string().c_str());
            return 1;
        }
        m.crc = static_cast<uint32_t>(crc32(0L, m.data.data(), static_cast<uInt>(m.data.size())));
        // The result must be strictly smaller to be used. An empty file deflates to a couple of
        // bytes and is therefore stored.
        if (!IsOgg(m.data) && Deflate(m.data, m.packed) && m.packed.size() < m.data.size()) {
            m.method = Z_DEFLATED;
        } else {
            m.packed = m.data;
            m.method = 0;
        }
        members.push_back(std::move(m));
    }
    // The end record holds the count in 16 bits.
    if (members.size() > 0xFFFF) {
        std::fprintf(stderr, "podwriter: too many members\n");
        return 1;
    }

    std::vector<uint8_t> out;
    size_t total = 0;
    // Each member costs 30 + 46 header bytes and its name twice; 80 covers the 76 with a little to
    // spare. The 22 added below is the end record.
    for (const Member& m : members) total += m.packed.size() + 2 * m.name.size() + 80;
    out.reserve(total + 22);
    for (Member& m : members) {
        // Must be taken before the header is appended, as the offset points at the header and not
        // at the data.
        m.offset = static_cast<uint32_t>(out.size());
        LocalHeader(out, m);
        out.insert(out.end(), m.packed.begin(), m.packed.end());
    }
    uint32_t directoryOffset = static_cast<uint32_t>(out.size());
    for (const Member& m : members) CentralHeader(out, m);
    uint32_t directorySize = static_cast<uint32_t>(out.size()) - directoryOffset;
    EndRecord(out, static_cast<uint16_t>(members.size()), directorySize, directoryOffset);
    // Checked before anything reaches the disk. Within this limit every offset stored above fits
    // its 32-bit field.
    if (out.size() > 0x7FFFFFFF) {
        std::fprintf(stderr, "podwriter: archive too large\n");
        return 1;
    }

    fs::path output = argv[1];
    // Same folder as the output, so the rename stays within one file system and replaces an older
    // archive in one step.
    fs::path temporary = output;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        // Flushing brings out a delayed write error, such as a full disk, before the stream is
        // tested. The block's end then closes the file ahead of the rename.
        file.flush();
        if (!file) {
            std::fprintf(stderr, "podwriter: cannot write %s\n", temporary.string().c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temporary, output, ec);
    if (ec) {
        std::fprintf(stderr, "podwriter: cannot write %s\n", output.string().c_str());
        return 1;
    }
    return 0;
}
