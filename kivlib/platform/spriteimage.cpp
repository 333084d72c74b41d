/*
 * Turns a block of sprite data into loops of cels, then measures, samples and draws them, and
 * separately decodes TGA pictures. Parse must succeed first: it fills the loops, the palette and
 * the table that numbers cels across loops. Draw clips its rectangles, has GetDrawRows expand the
 * cel on first use, and passes the result to BlitRows. The single-pixel queries bypass that cache
 * and look into the encoded row instead. The sprite data stays with the caller and must outlive
 * its use here, since both paths read it after Parse has returned.
 */
#include "kivlib/platform/spriteimage.h"

#include <algorithm>
#include <cstring>

#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/kivassert.h"

namespace {
constexpr const char* kSpriteImageSource = "kivlib/platform/tsprite";

// Rounds up for values of zero or more: 7 over 3 gives 9 / 3 = 3, while 6 over 3 gives 8 / 3 = 2.
// A partly covered source pixel thus still counts as one.
int CeilDiv(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}
}  // namespace

// Leaves the palette arrays alone, so GetPaletteEntry goes on answering with the colours loaded
// last.
void SpriteImage::Clear() {
    m_loops.clear();
    m_firstCel.clear();
    m_drawRows.clear();
    m_pData = nullptr;
}

bool SpriteImage::Parse(const uint8_t* data, size_t size) {
    Clear();
    if (!ParseSpriteData(data, size, m_loops)) return false;
    m_pData = data;
    // Numbers the cels across loops so that one flat vector can hold their draw rows: loops of 3,
    // 2 and 4 cels start at 0, 3 and 5, and m_drawRows gets 9 empty entries.
    size_t cels = 0;
    for (const SpriteLoop& loop : m_loops) {
        m_firstCel.push_back(cels);
        cels += loop.cels.size();
    }
    m_drawRows.resize(cels);
    const uint8_t* rgb = data + kSpriteHeaderSize;
    for (int i = 0; i < 256; ++i) {
        m_palette[i] = MakeOpaquePixel(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
        m_sparePalette[i] = m_palette[i];
    }
    return true;
}

// The range check behind the size and origin getters, Draw and the pixel queries: a negative or
// too large number gives null, which they turn into zeros or no drawing. The pointer holds until
// the next Parse or Clear.
const SpriteCel* SpriteImage::FindCel(int loop, int cel) const {
    if (loop < 0 || loop >= GetLoopCount()) return nullptr;
    const auto& cels = m_loops[static_cast<size_t>(loop)].cels;
    if (cel < 0 || cel >= static_cast<int>(cels.size())) return nullptr;
    return &cels[static_cast<size_t>(cel)];
}

int SpriteImage::GetCelCount(int loop) const {
    if (loop < 0 || loop >= GetLoopCount()) return 0;
    return static_cast<int>(m_loops[static_cast<size_t>(loop)].cels.size());
}

int SpriteImage::GetWidth(int loop, int cel) const {
    const SpriteCel* c = FindCel(loop, cel);
    return c ? c->width : 0;
}

int SpriteImage::GetHeight(int loop, int cel) const {
    const SpriteCel* c = FindCel(loop, cel);
    return c ? c->height : 0;
}

int SpriteImage::GetCelOriginX(int loop, int cel) const {
    const SpriteCel* c = FindCel(loop, cel);
    return c ? c->originX : 0;
}

int SpriteImage::GetCelOriginY(int loop, int cel) const {
    const SpriteCel* c = FindCel(loop, cel);
    return c ? c->originY : 0;
}

// Clips in frame-buffer pixels, then goes back to source pixels for the blit. After clipping, the
// corner of dest is in buffer pixels but its width and height count source pixels, so the area
// covered is the size times the scale.
void SpriteImage::Draw(int loop, int cel, FrameBuffer& frameBuffer, const Rect& destIn, const Rect& sourceIn,
                       int opacity, int scale, bool diagnosticColours) const {
    const SpriteCel* c = FindCel(loop, cel);
    if (!c || frameBuffer.GetBytesPerPixel() != 4) return;
    const int s = std::max(scale, 1);
    const int fbWidth = frameBuffer.GetWidth(), fbHeight = frameBuffer.GetHeight();
    Rect dest = destIn, source = sourceIn;
    Rect celBounds(0, 0, c->width, c->height);
    const Rect keptSource = source;
    if (s > 1) {
        // Only the far edges move, because the corner is already a buffer position: left 100 and
        // width 10 at scale 3 give right 130.
        dest.right = dest.left + dest.Width() * s;
        dest.bottom = dest.top + dest.Height() * s;
        source.right = source.left + source.Width() * s;
        source.bottom = source.top + source.Height() * s;
        celBounds = Rect(0, 0, c->width * s, c->height * s);
    }
    if (!ClipBlitRects(dest, frameBuffer.GetBounds(), source, celBounds)) return;
    if (s > 1) {
        // Back to whole source pixels.
        int destWidth = CeilDiv(dest.Width(), s), destHeight = CeilDiv(dest.Height(), s);
        int sourceWidth = CeilDiv(source.Width(), s), sourceHeight = CeilDiv(source.Height(), s);
        dest.right = dest.left + destWidth;
        dest.bottom = dest.top + destHeight;
        // The distance the clip moved the corner is in scaled pixels and is divided back: a left
        // edge moved from 5 to 12 at scale 3 becomes 5 + 7 / 3 = 7.
        source.left = keptSource.left + (source.left - keptSource.left) / s;
        source.top = keptSource.top + (source.top - keptSource.top) / s;
        source.right = source.left + sourceWidth;
        source.bottom = source.top + sourceHeight;
        int over = dest.top + destHeight * s - fbHeight;
        if (over > 0) {
            dest.bottom -= over;
            source.bottom -= over;
        }
        // Rounding up adds at most s - 1 buffer pixels, less than one scaled column, so giving up
        // one column is enough. At scale 3 a clipped width of 20 became 7 columns, or 21 pixels.
        if (dest.left + destWidth * s > fbWidth) {
            dest.right -= 1;
            source.right -= 1;
        }
    }
    const int celWidth = c->width, celHeight = c->height;
    if (!(dest.top < fbHeight)) Assert("destRect.top < frameBuffer->GetHeight()", kSpriteImageSource, 203);
    if (!(dest.left < fbWidth)) Assert("destRect.left < frameBuffer->GetWidth()", kSpriteImageSource, 204);
    if (!(dest.bottom <= fbHeight))
        Assert("destRect.bottom <= frameBuffer->GetHeight()", kSpriteImageSource, 205);
    if (!(dest.right <= fbWidth))
        Assert("destRect.right <= frameBuffer->GetWidth()", kSpriteImageSource, 206);
    if (!(source.top < celHeight)) Assert("sourceRect.top < GetHeight(loop, cel)", kSpriteImageSource, 207);
    if (!(source.left < celWidth)) Assert("sourceRect.left < GetWidth(loop, cel)", kSpriteImageSource, 208);
    if (!(source.bottom <= celHeight))
        Assert("sourceRect.bottom <= GetHeight(loop, cel)", kSpriteImageSource, 209);
    if (!(source.right <= celWidth))
        Assert("sourceRect.right <= GetWidth(loop, cel)", kSpriteImageSource, 210);
    // The checks above take a scaled row or column as one pixel, so the far edges are tested again
    // with the scale multiplied in.
    if (s > 1) {
        if (dest.left + dest.Width() * s > fbWidth) {
            Assert("false", kSpriteImageSource, 213);
            return;
        }
        if (dest.top + dest.Height() * s > fbHeight) {
            Assert("false", kSpriteImageSource, 215);
            return;
        }
    }
    // Whatever the rectangles say, nothing is read outside the cel or written outside the buffer.
    int width = std::min(dest.Width(), source.Width());
    int rows = std::min(dest.Height(), source.Height());
    if (width <= 0 || rows <= 0 || dest.left < 0 || dest.top < 0 || source.left < 0 || source.top < 0 ||
        dest.left + width * s > fbWidth || dest.top + rows * s > fbHeight || source.left + width > celWidth ||
        source.top + rows > celHeight) {
        return;
    }
    g_nDrawnArea += static_cast<uint32_t>(dest.Width() * dest.Height());

    BlitMode mode;
    // The diagnostic mode wins over the other two. Opaque needs both opacity 255 and scale 1 and
    // selects no opacity table; a full-opacity draw at scale 2 goes through General.
    if (g_bShowColoredAlpha || diagnosticColours) {
        SelectOpacityTable(opacity);
        mode = BlitMode::Diagnostic;
    } else if (opacity == 255 && s == 1) {
        mode = BlitMode::Opaque;
    } else {
        SelectOpacityTable(opacity);
        mode = BlitMode::General;
    }
    BlitRows(mode, frameBuffer.GetPixelRow(dest.top) + dest.left, frameBuffer.GetPitch() / 4,
             GetDrawRows(loop, cel), source.top, rows, source.left, width, opacity, s);
}

// Fills a cache from a const method, without a lock. The cel must exist, as Draw has checked by
// then: the result of FindCel is used without a test for null.
const DrawRows& SpriteImage::GetDrawRows(int loop, int cel) const {
    const SpriteCel& c = *FindCel(loop, cel);
    DrawRows& rows = m_drawRows[m_firstCel[static_cast<size_t>(loop)] + static_cast<size_t>(cel)];
    // A row count that differs from the cel's marks an entry not yet made. The rows are resolved
    // with the current palette, so they must be dropped when it changes; Parse does so by calling
    // Clear first.
    if (rows.firstSpan.size() != c.rows.size()) {
        // Sized first: a whole frame's picture grown by doubling would hold up to twice its pixels.
        size_t spans = 0, colours = 0;
        for (const uint8_t* row : c.rows) CountResolvedRow(row, c.width, spans, colours);
        rows = DrawRows{};
        rows.spans.reserve(spans);
        rows.colours.reserve(colours);
        rows.firstSpan.reserve(c.rows.size());
        rows.firstColour.reserve(c.rows.size());
        for (const uint8_t* row : c.rows) ResolveRow(row, c.width, m_palette, rows);
    }
    return rows;
}

// The outputs are zeroed before the range check, so GetCelPixel can look up palette entry 0 for a
// point outside the cel.
int SpriteImage::QueryPixel(int loop, int cel, int x, int y, int& index, int& alpha, uint32_t* direct) const {
    index = alpha = 0;
    if (direct) *direct = 0;
    const SpriteCel* c = FindCel(loop, cel);
    if (!c || x < 0 || y < 0 || x >= c->width || y >= c->height) return REC_TRANSPARENT;
    return QueryRowPixel(c->rows[static_cast<size_t>(y)], x, index, alpha, direct);
}

void SpriteImage::GetCelPixel(int loop, int cel, int x, int y, uint32_t& colour, int& kind) const {
    int index, alpha;
    uint32_t direct;
    kind = QueryPixel(loop, cel, x, y, index, alpha, &direct);
    int outAlpha = 0;
    switch (kind) {
        case REC_DIRECT:
        case REC_DIRECT_RUN:
        case REC_DIRECT_ALPHA:
            colour = (SwapRedBlue(direct) & 0x00FFFFFFu) | (uint32_t(alpha) << 24);
            return;
        case REC_INDEXED:
        case REC_INDEX_RUN:
        case REC_ADDITIVE:
        case REC_MULTIPLY:
            // Additive and multiply pixels report full alpha here, although IsPixelOpaque does not
            // count them as opaque. Kinds not listed keep alpha 0 but still carry a palette
            // colour.
            outAlpha = 255;
            break;
        case REC_INDEXED_ALPHA:
            outAlpha = alpha;
            break;
        default:
            break;
    }
    colour = (SwapRedBlue(m_palette[index]) & 0x00FFFFFFu) | (uint32_t(outAlpha) << 24);
}

// Plain indexed and direct pixels pass whatever the threshold. Those with alpha must reach it:
// with a threshold of 128, alpha 128 passes and 127 does not.
bool SpriteImage::IsPixelOpaque(int loop, int cel, int x, int y, int threshold) const {
    int index, alpha;
    int kind = QueryPixel(loop, cel, x, y, index, alpha);
    return kind == REC_INDEXED || kind == REC_INDEX_RUN || kind == REC_DIRECT || kind == REC_DIRECT_RUN ||
           ((kind == REC_INDEXED_ALPHA || kind == REC_DIRECT_ALPHA) && alpha >= threshold);
}

bool DecodeTga(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& pixels) {
    width = height = 0;
    pixels.clear();
    if (!data || size < 18) return false;
    int idLength = data[0];
    int type = data[2];
    int w = LoadLE<uint16_t>(data + 12);
    int h = LoadLE<uint16_t>(data + 14);
    int bits = data[16];
    bool topFirst = (data[17] & 0x20) != 0;
    if (type != 2 || data[1] != 0 || (bits != 24 && bits != 32)) return false;
    size_t bpp = static_cast<size_t>(bits / 8);
    size_t need = static_cast<size_t>(w) * static_cast<size_t>(h) * bpp;
    size_t start = 18 + static_cast<size_t>(idLength);
    // Testing size against start first keeps the subtraction from wrapping. A 100 by 50 picture of
    // 24 bits with a 10-byte id needs 28 + 15000 bytes; extra bytes at the end are ignored.
    if (size < start || size - start < need) return false;
    pixels.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Without the top-first bit the rows are stored bottom up, so output row 0 of a 50-row
        // picture is read from stored row 49.
        const uint8_t* src = data + start + static_cast<size_t>(topFirst ? y : h - 1 - y) * w * bpp;
        uint8_t* out = pixels.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x, src += bpp, out += 4) {
            out[0] = src[2];
            out[1] = src[1];
            out[2] = src[0];
            out[3] = bpp == 4 ? src[3] : 255;
        }
    }
    // The size is given out only on success; a refused picture leaves 0 by 0 and no pixels.
    width = w;
    height = h;
    return true;
}

bool ReadTgaFile(FILE* file, int& width, int& height, std::vector<uint8_t>& pixels) {
    width = height = 0;
    pixels.clear();
    if (!file) return false;
    int len = GetFileLength(file);
    // A 4096 by 4096 picture of four bytes a pixel, and its header.
    constexpr int kMaxTgaFile = (64 << 20) + 4096;
    if (len <= 0 || len > kMaxTgaFile) return false;
    std::vector<uint8_t> buf(static_cast<size_t>(len));
    // Reads from the start wherever the file stood on entry, and leaves closing it to the caller.
    std::fseek(file, 0, SEEK_SET);
    if (std::fread(buf.data(), 1, buf.size(), file) != buf.size()) {
        Assert("fread(buf, 1, len, inFile) == len", kSpriteImageSource, __LINE__);
        return false;
    }
    return DecodeTga(buf.data(), buf.size(), width, height, pixels);
}
