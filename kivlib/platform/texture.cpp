#include "kivlib/platform/texture.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "kivlib/ossvc.h"
#include "kivlib/platform/framebuffer.h"
#include "shell/utils.h"

namespace {

inline int ReadU16(const uint8_t* p) { return p[0] | (p[1] << 8); }
inline int ReadS16(const uint8_t* p) { return int16_t(uint16_t(p[0] | (p[1] << 8))); }

inline uint32_t DirectPixel(const uint8_t* p) {
    return 0xFF000000u | uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}

// True when the records of a row cover width pixels (or end with a count of 0) inside its length.
bool CheckRow(const uint8_t* row, size_t length, int width) {
    size_t off = 0;
    int covered = 0;
    while (covered < width) {
        if (length - off < 3) return false;
        int n = ReadU16(row + off + 1);
        if (n == 0) return true;
        int payload = RecordPayloadSize(row[off], n);
        if (payload < 0 || length - off - 3 < static_cast<size_t>(payload)) return false;
        off += 3 + static_cast<size_t>(payload);
        covered += n;
    }
    return true;
}

uint8_t g_opacityTables[2][256];
int g_tableOpacity[2] = {-1, -1};
int g_tableSlot = 1;
const uint8_t* g_pCurrentTable = g_opacityTables[0];

// Debug colours of the diagnostic blitter, as frame-buffer pixels.
const uint32_t kDiagAlpha = MakeOpaquePixel(248, 39, 242);
const uint32_t kDiagLightenDarken = MakeOpaquePixel(138, 243, 44);
const uint32_t kDiagScreen = MakeOpaquePixel(45, 242, 242);
const uint32_t kDiagAdditive = MakeOpaquePixel(247, 66, 40);
const uint32_t kDiagMultiply = MakeOpaquePixel(238, 243, 44);
const uint32_t kDiagMultiplyAdd = MakeOpaquePixel(48, 43, 244);

enum class Blitter { Opaque, General, Diagnostic };

// Draws m source pixels, each scale times; f(destination pixel, i) gives the new pixel.
template <typename F>
inline uint32_t* Span(uint32_t* d, int m, int scale, F f) {
    if (scale == 1) {
        for (int i = 0; i < m; ++i, ++d) *d = f(*d, i);
    } else {
        for (int i = 0; i < m; ++i) {
            for (int k = 0; k < scale; ++k, ++d) *d = f(*d, i);
        }
    }
    return d;
}

template <Blitter B>
void BlitRow(uint32_t* dest, const uint8_t* rec, int x0, int width, const uint32_t* pal, int b, int scale) {
    // Walk to the record holding x0.
    for (;;) {
        int n = ReadU16(rec + 1);
        if (n == 0) return;
        if (x0 < n) break;
        int payload = RecordPayloadSize(rec[0], n);
        if (payload < 0) return;
        x0 -= n;
        rec += 3 + payload;
    }
    const uint8_t* table = g_pCurrentTable;
    constexpr bool kOpaque = B == Blitter::Opaque;
    constexpr bool kDiag = B == Blitter::Diagnostic;
    const int a = kOpaque ? 255 : b;
    while (width > 0) {
        int kind = rec[0];
        int n = ReadU16(rec + 1);
        if (n == 0) return;
        int payload = RecordPayloadSize(kind, n);
        if (payload < 0) return;
        int m = std::min(n - x0, width);
        const uint8_t* p = rec + 3;
        switch (kind) {
            case REC_TRANSPARENT:
                dest += m * scale;
                break;
            case REC_INDEXED: {
                const uint8_t* idx = p + x0;
                if constexpr (kOpaque) {
                    for (int i = 0; i < m; ++i) dest[i] = pal[idx[i]];
                    dest += m;
                } else {
                    dest = Span(dest, m, scale, [&](uint32_t d, int i) { return BlendAlpha(d, pal[idx[i]], a); });
                }
                break;
            }
            case REC_INDEX_RUN: {
                uint32_t c = pal[p[0]];
                if constexpr (kOpaque) {
                    std::fill(dest, dest + m, c);
                    dest += m;
                } else {
                    dest = Span(dest, m, scale, [&](uint32_t d, int) { return BlendAlpha(d, c, a); });
                }
                break;
            }
            case REC_INDEXED_ALPHA: {
                const uint8_t* pair = p + 2 * x0;
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    uint32_t c = kDiag ? kDiagAlpha : pal[pair[2 * i]];
                    int pa = kOpaque ? pair[2 * i + 1] : table[pair[2 * i + 1]];
                    return BlendAlpha(d, c, pa);
                });
                break;
            }
            case REC_LIGHTEN_DARKEN: {
                const uint8_t* idx = p + x0;
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendLightenDarken(d, kDiag ? kDiagLightenDarken : pal[idx[i]], a);
                });
                break;
            }
            case REC_SCREEN: {
                const uint8_t* idx = p + x0;
                dest = Span(dest, m, scale,
                            [&](uint32_t d, int i) { return BlendScreen(d, kDiag ? kDiagScreen : pal[idx[i]], a); });
                break;
            }
            case REC_ADDITIVE: {
                const uint8_t* idx = p + x0;
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendAdditive(d, kDiag ? kDiagAdditive : pal[idx[i]], a);
                });
                break;
            }
            case REC_MULTIPLY: {
                const uint8_t* idx = p + x0;
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendMultiply(d, kDiag ? kDiagMultiply : pal[idx[i]], a);
                });
                break;
            }
            case REC_MULTIPLY_ADD: {
                const uint8_t* idx = p + x0;
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendMultiplyAdd(d, kDiag ? kDiagMultiplyAdd : pal[idx[i]], a);
                });
                break;
            }
            case REC_DIRECT: {
                const uint8_t* tri = p + 3 * x0;
                if constexpr (kOpaque) {
                    for (int i = 0; i < m; ++i) dest[i] = DirectPixel(tri + 3 * i);
                    dest += m;
                } else {
                    dest = Span(dest, m, scale,
                                [&](uint32_t d, int i) { return BlendAlpha(d, DirectPixel(tri + 3 * i), a); });
                }
                break;
            }
            case REC_DIRECT_RUN: {
                uint32_t c = DirectPixel(p);
                if constexpr (kOpaque) {
                    std::fill(dest, dest + m, c);
                    dest += m;
                } else {
                    dest = Span(dest, m, scale, [&](uint32_t d, int) { return BlendAlpha(d, c, a); });
                }
                break;
            }
            case REC_DIRECT_ALPHA: {
                const uint8_t* quad = p + 4 * x0;
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    uint32_t c = kDiag ? kDiagAlpha : DirectPixel(quad + 4 * i);
                    int pa = kOpaque ? quad[4 * i + 3] : table[quad[4 * i + 3]];
                    return BlendAlpha(d, c, pa);
                });
                break;
            }
            default:
                return;
        }
        width -= n - x0;
        x0 = 0;
        rec += 3 + payload;
    }
}

}  // namespace

int RecordPayloadSize(int kind, int count) {
    switch (kind) {
        case REC_TRANSPARENT:
            return 0;
        case REC_INDEXED:
        case REC_LIGHTEN_DARKEN:
        case REC_SCREEN:
        case REC_ADDITIVE:
        case REC_MULTIPLY:
        case REC_MULTIPLY_ADD:
            return count;
        case REC_INDEXED_ALPHA:
            return 2 * count;
        case REC_INDEX_RUN:
            return 1;
        case REC_DIRECT:
            return 3 * count;
        case REC_DIRECT_ALPHA:
            return 4 * count;
        case REC_DIRECT_RUN:
            return 3;
        default:
            return -1;
    }
}

bool ParseSpriteData(const uint8_t* data, size_t size, std::vector<SpriteLoop>& loops) {
    loops.clear();
    if (!data || size < kSpriteLoopsOffset + 2 || std::memcmp(data, "tex ", 4) != 0) return false;
    size_t pos = kSpriteLoopsOffset;
    int loopCount = ReadS16(data + pos);
    pos += 2;
    if (loopCount < 0) return false;
    std::vector<SpriteLoop> parsed;
    for (int l = 0; l < loopCount; ++l) {
        if (size - pos < 2) return false;
        int celCount = ReadU16(data + pos);
        pos += 2;
        SpriteLoop& loop = parsed.emplace_back();
        for (int c = 0; c < celCount; ++c) {
            if (size - pos < 12) return false;
            SpriteCel& cel = loop.cels.emplace_back();
            cel.width = int16_t(ReadS16(data + pos));
            cel.height = uint16_t(ReadU16(data + pos + 2));
            cel.unused1 = int16_t(ReadS16(data + pos + 4));
            cel.unused2 = int16_t(ReadS16(data + pos + 6));
            cel.originX = int16_t(ReadS16(data + pos + 8));
            cel.originY = int16_t(ReadS16(data + pos + 10));
            pos += 12;
            if (cel.width < 0) return false;
            // Every row takes at least its 2-byte length.
            if ((size - pos) / 2 < cel.height) return false;
            cel.rows.reserve(cel.height);
            for (int r = 0; r < cel.height; ++r) {
                if (size - pos < 2) return false;
                size_t length = static_cast<size_t>(ReadU16(data + pos));
                pos += 2;
                if (size - pos < length || !CheckRow(data + pos, length, cel.width)) return false;
                cel.rows.push_back(data + pos);
                pos += length;
            }
        }
    }
    loops = std::move(parsed);
    return true;
}

void BlitRowOpaque(uint32_t* dest, const uint8_t* row, int x0, int width, const uint32_t* palette, int opacity,
                   int scale) {
    BlitRow<Blitter::Opaque>(dest, row, x0, width, palette, 255, 1);
}

void BlitRowGeneral(uint32_t* dest, const uint8_t* row, int x0, int width, const uint32_t* palette, int opacity,
                    int scale) {
    BlitRow<Blitter::General>(dest, row, x0, width, palette, opacity, std::max(scale, 1));
}

void BlitRowDiagnostic(uint32_t* dest, const uint8_t* row, int x0, int width, const uint32_t* palette,
                       int opacity, int scale) {
    BlitRow<Blitter::Diagnostic>(dest, row, x0, width, palette, opacity, std::max(scale, 1));
}

void SelectOpacityTable(int opacity) {
    for (int slot = 0; slot < 2; ++slot) {
        if (g_tableOpacity[slot] == opacity) {
            g_pCurrentTable = g_opacityTables[slot];
            return;
        }
    }
    g_tableSlot = (g_tableSlot + 1) % 2;
    for (int i = 0; i < 256; ++i) g_opacityTables[g_tableSlot][i] = uint8_t(opacity * i / 255);
    g_tableOpacity[g_tableSlot] = opacity;
    g_pCurrentTable = g_opacityTables[g_tableSlot];
}

const uint8_t* GetOpacityTable() { return g_pCurrentTable; }

int QueryRowPixel(const uint8_t* rec, int x, int& index, int& alpha) {
    index = 0;
    alpha = 0;
    for (;;) {
        int kind = rec[0];
        int n = ReadU16(rec + 1);
        if (n == 0) return REC_TRANSPARENT;
        int payload = RecordPayloadSize(kind, n);
        if (payload < 0) return REC_TRANSPARENT;
        if (x < n) {
            const uint8_t* p = rec + 3;
            switch (kind) {
                case REC_INDEXED:
                case REC_LIGHTEN_DARKEN:
                case REC_SCREEN:
                case REC_ADDITIVE:
                case REC_MULTIPLY:
                case REC_MULTIPLY_ADD:
                    index = p[x];
                    break;
                case REC_INDEX_RUN:
                    index = p[0];
                    break;
                case REC_INDEXED_ALPHA:
                    index = p[2 * x];
                    alpha = p[2 * x + 1];
                    break;
                default:
                    break;
            }
            return kind;
        }
        x -= n;
        rec += 3 + payload;
    }
}

namespace {

class RowEncoder {
public:
    RowEncoder(const uint8_t* pixels, int count, const uint8_t* alpha, int kind, std::vector<uint8_t>& out)
        : m_pixels(pixels), m_count(count), m_alpha(alpha), m_kind(kind), m_out(out) {
        m_direct = kind == TEX_KIND_DIRECT || kind == REC_DIRECT || kind == REC_DIRECT_ALPHA || kind == REC_DIRECT_RUN;
        m_blend = kind == REC_LIGHTEN_DARKEN || kind == REC_SCREEN || kind == REC_ADDITIVE ||
                  kind == REC_MULTIPLY || kind == REC_MULTIPLY_ADD;
        m_bpp = m_direct ? 4 : 1;
        m_colourBytes = m_direct ? 3 : 1;
    }

    void Run() {
        int i = 0;
        while (i < m_count) {
            int a = Alpha(i);
            int j = i + 1;
            if (a == 0) {
                while (j < m_count && Alpha(j) == 0) ++j;
                Emit(REC_TRANSPARENT, i, j - i, Payload::None);
            } else if (a < 255) {
                while (j < m_count && Alpha(j) > 0 && Alpha(j) < 255) ++j;
                Emit(m_direct ? REC_DIRECT_ALPHA : REC_INDEXED_ALPHA, i, j - i, Payload::ColourAlpha);
            } else if (m_blend) {
                while (j < m_count && Alpha(j) == 255) ++j;
                Emit(m_kind, i, j - i, Payload::Colour);
            } else if (RunStarts(i)) {
                while (j < m_count && Alpha(j) == 255 && SameColour(i, j)) ++j;
                Emit(m_direct ? REC_DIRECT_RUN : REC_INDEX_RUN, i, j - i, Payload::Once);
            } else {
                while (j < m_count && Alpha(j) == 255 && !RunStarts(j)) ++j;
                Emit(m_direct ? REC_DIRECT : REC_INDEXED, i, j - i, Payload::Colour);
            }
            i = j;
        }
    }

private:
    enum class Payload { None, Colour, ColourAlpha, Once };

    int Alpha(int i) const {
        if (m_alpha) return m_alpha[i];
        if (m_direct) return 255;
        return m_pixels[i] ? 255 : 0;
    }
    bool SameColour(int i, int j) const {
        return std::memcmp(m_pixels + i * m_bpp, m_pixels + j * m_bpp, m_colourBytes) == 0;
    }
    // Ten opaque pixels of one colour start here.
    bool RunStarts(int i) const {
        if (m_count - i < 10) return false;
        for (int k = i; k < i + 10; ++k) {
            if (Alpha(k) != 255 || !SameColour(i, k)) return false;
        }
        return true;
    }
    void Emit(int kind, int start, int n, Payload payload) {
        // Counts are 16-bit: longer stretches become several records.
        while (n > 0) {
            int part = std::min(n, 0xFFFF);
            m_out.push_back(uint8_t(kind));
            m_out.push_back(uint8_t(part));
            m_out.push_back(uint8_t(part >> 8));
            if (payload == Payload::Once) {
                PushColour(start);
            } else if (payload != Payload::None) {
                for (int k = start; k < start + part; ++k) {
                    PushColour(k);
                    if (payload == Payload::ColourAlpha) m_out.push_back(uint8_t(Alpha(k)));
                }
            }
            start += part;
            n -= part;
        }
    }
    void PushColour(int i) {
        const uint8_t* p = m_pixels + i * m_bpp;
        m_out.insert(m_out.end(), p, p + m_colourBytes);
    }

    const uint8_t* m_pixels;
    int m_count;
    const uint8_t* m_alpha;
    int m_kind;
    std::vector<uint8_t>& m_out;
    bool m_direct = false;
    bool m_blend = false;
    int m_bpp = 1;
    int m_colourBytes = 1;
};

}  // namespace

void EncodeRow(const uint8_t* pixels, int count, const uint8_t* alpha, int kind, std::vector<uint8_t>& out) {
    if (count <= 0) return;
    RowEncoder(pixels, count, alpha, kind, out).Run();
}

void ReencodeTexFiles(const char* folder, int fromKind, int toKind) {
    std::string base = folder ? folder : "";
    std::error_code ec;
    std::filesystem::directory_iterator it(ToHostPath(base.empty() ? "." : base), ec), end;
    std::vector<std::string> names;
    for (; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        std::string name = it->path().filename().string();
        std::string ext = name.size() >= 4 ? name.substr(name.size() - 4) : "";
        for (char& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (ext == ".tex") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string path = base + name;
        DebugLog("%s\n", path.c_str());
        FILE* file = OpenStream(path.c_str(), "rb");
        if (!file) {
            Assert("false", "kivlib/platform/texture", __LINE__);
            continue;
        }
        std::vector<uint8_t> data;
        uint8_t buffer[4096];
        size_t got;
        while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) data.insert(data.end(), buffer, buffer + got);
        CloseStream(file);
        std::vector<SpriteLoop> loops;
        if (!ParseSpriteData(data.data(), data.size(), loops)) continue;
        for (const SpriteLoop& loop : loops) {
            for (const SpriteCel& cel : loop.cels) {
                for (const uint8_t* row : cel.rows) {
                    uint8_t* rec = data.data() + (row - data.data());
                    for (int covered = 0; covered < cel.width;) {
                        int n = ReadU16(rec + 1);
                        if (n == 0) break;
                        int payload = RecordPayloadSize(rec[0], n);
                        if (rec[0] == fromKind) rec[0] = uint8_t(toKind);
                        covered += n;
                        rec += 3 + payload;
                    }
                }
            }
        }
        if (!WriteFileAtomically(path.c_str(), data.data(), data.size())) {
            Assert("false", "kivlib/platform/texture", __LINE__);
        }
    }
}
