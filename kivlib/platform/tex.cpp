/*
 * Builds sprite data from pictures of red, green, blue, alpha bytes: colours are reduced to one
 * palette of 256, rows are run-length encoded into cels, and Write lays the loops out as bytes.
 * AddCel encodes at once against the palette as it stands, so AddColors for the pictures and then
 * BuildPalette belong before it. AddFrame only collects pictures; BuildLoop later makes the
 * palette and the cels from them together. m_histogram holds colour counts at first and an inverse
 * colour map afterwards, with m_bInverseMap telling which. New cels go to the last loop.
 */
#include "kivlib/platform/tex.h"

#include <algorithm>
#include <cstring>

#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/quantize.h"
#include "kivlib/platform/texture.h"

namespace {

// These kinds store the colour itself in the record instead of a palette index.
bool IsDirectKind(int kind) {
    return kind == TEX_KIND_DIRECT || kind == REC_DIRECT || kind == REC_DIRECT_ALPHA ||
           kind == REC_DIRECT_RUN;
}

const uint8_t* PixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
    return pixels.data() + (size_t(y) * width + x) * 4;
}

// AddCel's separator: white at even positions, black at odd ones, exactly.
bool IsSeparatorRow(const std::vector<uint8_t>& pixels, int width, int y) {
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = PixelAt(pixels, width, x, y);
        int want = x % 2 == 0 ? 255 : 0;
        if (p[0] != want || p[1] != want || p[2] != want) return false;
    }
    // A row of zero width would pass the loop untested, so it is ruled out here.
    return width > 0;
}

// AddFrame's looser separator: light at even positions, dark at odd ones.
bool IsLooseSeparatorRow(const std::vector<uint8_t>& pixels, int width, int y) {
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = PixelAt(pixels, width, x, y);
        // Each channel may be up to 25 away from pure white or black: 240 followed by 10 passes
        // here but fails the exact test.
        bool ok = x % 2 == 0 ? (p[0] >= 230 && p[1] >= 230 && p[2] >= 230)
                             : (p[0] <= 25 && p[1] <= 25 && p[2] <= 25);
        if (!ok) return false;
    }
    return width > 0;
}

// Keeps the low 16 bits and moves the caller's pointer past them, so an origin of -3 is stored as
// 65533. EncodeCel refuses cel sizes and row lengths that would not fit.
void PutU16(uint8_t*& p, int v) {
    StoreLE(p, uint16_t(v));
    p += 2;
}

}  // namespace

TEX::TEX() {
    // The starting palette is a cube of 8 reds, 8 greens and 4 blues, with blue changing fastest.
    // Red 7, green 0, blue 3 is entry 7 * 32 + 3 = 227, with the colour (255, 0, 255).
    for (int i = 0; i < 8; ++i) {
        for (int g = 0; g < 8; ++g) {
            for (int b = 0; b < 4; ++b) {
                uint8_t* e = m_palette + 3 * (i * 32 + g * 4 + b);
                e[0] = uint8_t(i * 36.4285714285714306);
                e[1] = uint8_t(g * 36.4285714285714306);
                e[2] = uint8_t(b * 85);
            }
        }
    }
    // One loop exists from the start, because the adding methods use m_loops.back() without a
    // test.
    m_loops.emplace_back();
}

TEX::~TEX() = default;

void TEX::NewLoop() {
    m_loops.emplace_back();
}

void TEX::AddColors(const uint8_t* pixels, int width, int height) {
    // A missing histogram, or one already turned into the inverse map, starts a new count and
    // forgets the palette. A call without pixels does just this step.
    if (m_histogram.empty() || m_bInverseMap) {
        m_histogram.assign(size_t(kHistogramSize), 0);
        m_bInverseMap = false;
        m_nPaletteCount = 0;
    }
    if (!pixels || width <= 0 || height <= 0) return;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = pixels + 4 * i;
        if (p[3] == 0) continue;
        ++m_histogram[size_t(HistogramCell(p[0], p[1], p[2]))];
        // The first 256 distinct colours are kept exactly, in order of appearance. A count of 256
        // therefore means 256 or more, and BuildPalette takes it as the sign to reduce them.
        if (m_nPaletteCount < 256) {
            bool known = false;
            for (int k = 0; k < m_nPaletteCount && !known; ++k)
                known = std::memcmp(m_palette + 3 * k, p, 3) == 0;
            if (!known) std::memcpy(m_palette + 3 * m_nPaletteCount++, p, 3);
        }
    }
}

void TEX::BuildPalette() {
    // With fewer than 256 colours the exact list already is the palette, and EncodeCel will look
    // colours up in it.
    if (m_nPaletteCount < 256 || m_histogram.empty() || m_bInverseMap) return;
    // MedianCut reads the counts, so it has to run before they are wiped.
    MedianCut(m_histogram, m_palette);
    m_nPaletteCount = 256;
    // The histogram block becomes the inverse colour map.
    std::fill(m_histogram.begin(), m_histogram.end(), 0);
    m_bInverseMap = true;
}

void TEX::PrepareAlpha(Image& image, int kind, bool keepAlpha) {
    const size_t count = size_t(image.width) * size_t(image.height);
    uint8_t* px = image.pixels.data();
    if (keepAlpha) {
        bool anyAlpha = false, anyColour = false;
        for (size_t i = 0; i < count; ++i) {
            anyAlpha |= px[4 * i + 3] != 0;
            anyColour |= (px[4 * i] | px[4 * i + 1] | px[4 * i + 2]) != 0;
        }
        // An image without alpha counts as opaque.
        if (!anyAlpha && anyColour) {
            for (size_t i = 0; i < count; ++i) px[4 * i + 3] = 255;
        }
        return;
    }
    // The key is the grey that leaves the background unchanged, such as black when adding or white
    // when multiplying, and pixels of that colour become clear. The -1 of other kinds matches no
    // byte, so their pixels all become opaque.
    int key = -1;
    if (kind == REC_LIGHTEN_DARKEN) key = 128;
    if (kind == REC_SCREEN || kind == REC_ADDITIVE || kind == REC_MULTIPLY_ADD) key = 0;
    if (kind == REC_MULTIPLY) key = 255;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = px + 4 * i;
        p[3] = (p[0] == key && p[1] == key && p[2] == key) ? 0 : 255;
    }
}

void TEX::Trim(Image& image, int& originX, int& originY) {
    const int w = image.width, h = image.height;
    auto clearRow = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (PixelAt(image.pixels, w, x, y)[3]) return false;
        return true;
    };
    auto clearColumn = [&](int x, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            if (PixelAt(image.pixels, w, x, y)[3]) return false;
        return true;
    };
    // Rows are settled first, so the column scans need only cover the rows between top and bottom.
    int top = 0;
    while (top < h && clearRow(top)) ++top;
    // A picture with nothing visible becomes 0 by 0. Past this point row top holds a visible
    // pixel, which also stops the scans from the other sides.
    if (top == h) {
        image = Image();
        originX = originY = 0;
        return;
    }
    int bottom = h;
    while (bottom > top && clearRow(bottom - 1)) --bottom;
    int left = 0;
    while (left < w && clearColumn(left, top, bottom)) ++left;
    int right = w;
    while (right > left && clearColumn(right - 1, top, bottom)) --right;
    // With visible pixels in columns 3 to 6 and rows 2 to 5, the cut is 4 by 4 and its origin is
    // (3, 2), its former place in the picture.
    Image cut;
    cut.width = right - left;
    cut.height = bottom - top;
    cut.pixels.resize(size_t(cut.width) * cut.height * 4);
    for (int y = 0; y < cut.height; ++y) {
        std::memcpy(cut.pixels.data() + size_t(y) * cut.width * 4, PixelAt(image.pixels, w, left, top + y),
                    size_t(cut.width) * 4);
    }
    image = std::move(cut);
    originX = left;
    originY = top;
}

TEX::Cel TEX::EncodeCel(const Image& image, int kind) {
    Cel cel;
    // An empty picture gives an empty cel, which AddCel and BuildLoop still append, so the
    // numbering of later cels holds.
    if (image.width <= 0 || image.height <= 0) return cel;
    if (image.width > 0x7FFF || image.height > 0xFFFF) {
        Assert("false", "kivlib/platform/tex", __LINE__);
        return cel;
    }
    const int w = image.width, h = image.height;
    const size_t count = size_t(w) * h;
    std::vector<uint8_t> indices(count), alphas(count);
    if (m_nPaletteCount < 256) {
        int last = 0;
        bool haveLast = false;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = image.pixels.data() + 4 * i;
            alphas[i] = p[3];
            if (p[3] == 0) {
                indices[i] = 0;
                continue;
            }
            // The last match is tried first, which spares runs of one colour the search. A colour
            // missing from the palette asserts and takes the last index found, or 0 if there was
            // none.
            if (!(haveLast && std::memcmp(m_palette + 3 * last, p, 3) == 0)) {
                int found = -1;
                for (int k = 0; k < m_nPaletteCount && found < 0; ++k)
                    if (std::memcmp(m_palette + 3 * k, p, 3) == 0) found = k;
                if (found < 0) {
                    Assert("false", "kivlib/platform/tex", 1390);
                } else {
                    last = found;
                    haveLast = true;
                }
            }
            indices[i] = uint8_t(last);
        }
    } else {
        // The palette may be full without BuildPalette having made a map, as after BuildLoop, so a
        // zeroed one is set up here.
        if (!m_bInverseMap) {
            m_histogram.assign(size_t(kHistogramSize), 0);
            m_bInverseMap = true;
        }
        DiffuseImage(image.pixels.data(), w, h, m_palette, m_histogram, indices.data(), alphas.data());
    }
    const bool direct = IsDirectKind(kind);
    std::vector<uint8_t> bgr;
    if (direct) {
        // Direct records hold frame-buffer byte order: blue, green, red.
        bgr.resize(count * 4);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = image.pixels.data() + 4 * i;
            bgr[4 * i] = p[2];
            bgr[4 * i + 1] = p[1];
            bgr[4 * i + 2] = p[0];
            bgr[4 * i + 3] = p[3];
        }
    }
    cel.width = w;
    cel.height = h;
    cel.rows.resize(size_t(h));
    for (int y = 0; y < h; ++y) {
        const size_t at = size_t(y) * w;
        std::vector<uint8_t>& row = cel.rows[size_t(y)];
        // Both forms need the alphas from the pass above, which is why it runs for direct kinds
        // too.
        if (direct) {
            EncodeRow(bgr.data() + at * 4, w, alphas.data() + at, kind, row);
        } else {
            EncodeRow(indices.data() + at, w, alphas.data() + at, kind, row);
        }
        if (row.size() > 0xFFFF) {
            // A row longer than its 16-bit length cannot be stored.
            Assert("false", "kivlib/platform/tex", __LINE__);
            return Cel();
        }
    }
    return cel;
}

void TEX::AddCel(const uint8_t* pixels, int width, int height, int kind, bool trim) {
    if (!pixels || width < 0 || height < 0) return;
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(pixels, pixels + size_t(width) * height * 4);
    PrepareAlpha(image, kind, kind == REC_INDEXED_ALPHA || kind == TEX_KIND_DIRECT);

    // Starts at row 1, so r is the height of the first frame and at least 1; a separator in row 0
    // does not split the picture.
    int r = -1;
    for (int y = 1; y < height && r < 0; ++y)
        if (IsSeparatorRow(image.pixels, width, y)) r = y;
    if (r > 0) {
        // A sheet: r-row frames, each followed by a separator row; a short last block is cut at the end.
        for (int top = 0; top < height; top += r + 1) {
            // With a separator in row 10 of a 32-row sheet, the frames start at rows 0, 11 and 22
            // and have 10 rows each.
            int rows = std::min(r, height - top);
            AddCel(image.pixels.data() + size_t(top) * width * 4, width, rows, kind, trim);
        }
        return;
    }
    int originX = 0, originY = 0;
    if (trim) Trim(image, originX, originY);
    Cel cel = EncodeCel(image, kind);
    cel.originX = originX;
    cel.originY = originY;
    m_loops.back().cels.push_back(std::move(cel));
}

// Replaces the origin that trimming gave the newest cel of the last loop; with no cel there it
// does nothing.
void TEX::SetOrigin(int x, int y) {
    if (m_loops.back().cels.empty()) return;
    m_loops.back().cels.back().originX = x;
    m_loops.back().cels.back().originY = y;
}

void TEX::AddFrame(const uint8_t* pixels, int width, int height, int kind, bool trim, bool keepOffsets) {
    if (!pixels || width < 0 || height < 0) return;
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(pixels, pixels + size_t(width) * height * 4);

    bool sheet = false;
    int blockTop = 0;
    for (int y = 0; y < height; ++y) {
        if (IsLooseSeparatorRow(image.pixels, width, y)) {
            sheet = true;
            // Blocks may differ in height, unlike AddCel's: separators in rows 10 and 25 of 40
            // give frames of 10, 14 and 14 rows. Pieces of a sheet are trimmed and keep their
            // offsets whatever the caller asked for.
            AddFrame(image.pixels.data() + size_t(blockTop) * width * 4, width, y - blockTop, kind, true,
                     true);
            blockTop = y + 1;
        }
    }
    if (sheet) {
        AddFrame(image.pixels.data() + size_t(blockTop) * width * 4, width, height - blockTop, kind, true,
                 true);
        return;
    }
    PrepareAlpha(image, kind, kind == REC_INDEXED_ALPHA);
    int x = 0, y = 0;
    if (trim) Trim(image, x, y);
    Frame frame;
    frame.x = keepOffsets ? x : 0;
    frame.y = keepOffsets ? y : 0;
    frame.width = image.width;
    frame.height = image.height;
    frame.pixels = std::move(image.pixels);
    m_frames.push_back(std::move(frame));
}

void TEX::BuildLoop(int kind) {
    // An empty histogram makes the first AddColors below start a new palette from these frames
    // alone.
    m_histogram.clear();
    m_bInverseMap = false;
    for (const Frame& f : m_frames) AddColors(f.pixels.data(), f.width, f.height);
    // True only when no frames were collected; the call then just resets the count and the palette
    // size.
    if (m_histogram.empty()) AddColors(nullptr, 0, 0);
    BuildPalette();
    Loop& loop = m_loops.back();
    // Cels already in the last loop are replaced, not added to.
    loop.cels.clear();
    for (const Frame& f : m_frames) {
        Image image;
        image.width = f.width;
        image.height = f.height;
        image.pixels = f.pixels;
        Cel cel = EncodeCel(image, kind);
        cel.originX = f.x;
        cel.originY = f.y;
        loop.cels.push_back(std::move(cel));
    }
    m_frames.clear();
    m_histogram.clear();
    m_bInverseMap = false;
}

// Must match Write byte for byte, because ToBytes sizes its buffer from it and Write checks no
// bounds. One loop with one cel of two rows, 5 and 7 bytes long, adds 2 + 12 + 7 + 9 = 30 bytes.
int TEX::GetSize() const {
    size_t size = kSpriteLoopsOffset + 2;
    for (const Loop& loop : m_loops) {
        size += 2;
        for (const Cel& cel : loop.cels) {
            size += 12;
            for (const auto& row : cel.rows) size += 2 + row.size();
        }
    }
    return int(size);
}

void TEX::Write(uint8_t* dest) const {
    uint8_t* p = dest;
    std::memcpy(p, "tex 1001", 8);
    p += 8;
    std::memcpy(p, m_palette, 768);
    p += 768;
    PutU16(p, int(m_loops.size()));
    for (const Loop& loop : m_loops) {
        PutU16(p, int(loop.cels.size()));
        for (const Cel& cel : loop.cels) {
            // Six 16-bit fields make up the 12 bytes GetSize counts for a cel; the third and
            // fourth are written as zero.
            PutU16(p, cel.width);
            PutU16(p, cel.height);
            PutU16(p, 0);
            PutU16(p, 0);
            PutU16(p, cel.originX);
            PutU16(p, cel.originY);
            for (const auto& row : cel.rows) {
                PutU16(p, int(row.size()));
                std::memcpy(p, row.data(), row.size());
                p += row.size();
            }
        }
    }
}

std::vector<uint8_t> TEX::ToBytes() const {
    std::vector<uint8_t> out(static_cast<size_t>(GetSize()));
    Write(out.data());
    return out;
}
