// kivText's fonts: selecting a font number, the glyph sprite of a TrueType font (rendered with
// FreeType and shared through the resource cache), character mapping and metrics.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <vector>

#include "kivlib/kivtext.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/textcodec.h"
#include "kivlib/platform/texture.h"
#include "kivlib/platform/tsprite.h"

namespace {

// Passed to Assert as the source name, next to the line number.
constexpr const char* kTextFontSource = "kivlib/kivtextfont";
// The point size of a TrueType font that names no settings.
constexpr int32_t kPlainPointSize = 11;
// No text is drawn smaller than this, in pixels per em at 800x600.
constexpr int32_t kSmallestPointSize = 11;

// Bitmap fonts hold ten characters above 127, as glyphs 127 to 136.
constexpr int kBitmapExtraCodes[] = {142, 161, 165, 168, 169, 170, 210, 211, 212, 213};

// 26.6 to whole pixels, halves away from zero.
int32_t RoundPixels(FT_Pos value) {
    // Adding 32, half of 64, before the shift rounds to the nearest pixel: 96 (1.5 pixels) gives
    // 128 >> 6 = 2. A negative value is negated first because the shift rounds down: -96 gives -2,
    // the mirror of 96, where adding 32 directly would give -1.
    return value >= 0 ? int32_t((value + 32) >> 6) : -int32_t((-value + 32) >> 6);
}

// A glyph of an undamaged face stays within a few ems of its origin; a damaged face can ask for a
// bitmap of any size, which is refused before it is drawn. Never more than a sheet's cel holds.
constexpr int32_t kGlyphReachEms = 4;
// At four ems this cap takes over above 1024 pixels per em.
constexpr int32_t kMostGlyphReach = 4096;

// How far from its origin, in pixels, a glyph of the face at its set size may reach.
int32_t GlyphReach(FT_Face face) {
    // A size of 20 pixels per em gives a reach of 80. A face without a size gives 0, so a slot
    // with a bitmap or an offset is then refused.
    const int32_t ppem = face->size ? std::max(face->size->metrics.x_ppem, face->size->metrics.y_ppem) : 0;
    return std::min(ppem * kGlyphReachEms, kMostGlyphReach);
}

bool PixelsWithin(FT_Pos value, int32_t limit) {
    return value >= -FT_Pos(limit) && value <= FT_Pos(limit);
}

// The slot's bitmap (laid out when loaded, filled when rendered) and metrics within reach.
bool IsSlotWithin(FT_GlyphSlot slot, int32_t reach) {
    // The advance and the height are 26.6 values, so their limit is scaled by 64 to match; at the
    // cap 4096 * 64 still fits an int32_t. The bitmap fields are whole pixels already.
    return slot->bitmap.width <= unsigned(reach) && slot->bitmap.rows <= unsigned(reach) &&
           PixelsWithin(slot->bitmap_left, reach) && PixelsWithin(slot->bitmap_top, reach) &&
           PixelsWithin(slot->advance.x, reach * 64) && PixelsWithin(slot->metrics.height, reach * 64);
}

// Missing concerns one code, which BuildGlyphSprite leaves out of the measuring and gives an empty
// cel. TooLarge ends the whole build, and the default font is selected instead.
enum class GlyphResult { Missing, Rendered, TooLarge };

// Loads the glyph of a code, measures it and only then renders it.
GlyphResult RenderGlyph(FT_Face face, int code, bool antiAlias, int32_t reach) {
    // Both monochrome flags are needed to lay the glyph out for one-bit output, and they must
    // agree with the render mode passed to FT_Render_Glyph below.
    const FT_Int32 flags = antiAlias ? FT_LOAD_DEFAULT : FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO;
    // FreeType loads glyph 0 for a character the face does not map, and reports no error. Missing
    // therefore means that the load failed, not that the face lacks the character.
    if (FT_Load_Char(face, Cp1252ToUnicode(uint32_t(code)), flags) != 0) return GlyphResult::Missing;
    FT_GlyphSlot slot = face->glyph;
    if (!IsSlotWithin(slot, reach)) return GlyphResult::TooLarge;
    // A glyph from an embedded bitmap strike arrives as pixels; the other formats still have to be
    // rendered.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, antiAlias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return GlyphResult::Missing;
    // Rendering sets the bitmap's final size and offsets, so the slot is checked again before
    // MeasureSlot and the copying loop use those numbers.
    return IsSlotWithin(slot, reach) ? GlyphResult::Rendered : GlyphResult::TooLarge;
}

// Whole pixels relative to the origin on the baseline: top counts upwards, left to the right. The
// all-zero default stands for a glyph that could not be rendered.
struct GlyphMetrics {
    int32_t top = 0, left = 0, width = 0, rows = 0, advance = 0, height = 0;
};

// Has to run before the next RenderGlyph, because a face has a single slot and each load
// overwrites it.
GlyphMetrics MeasureSlot(FT_GlyphSlot slot) {
    GlyphMetrics m;
    m.top = slot->bitmap_top;
    m.left = slot->bitmap_left;
    m.width = int32_t(slot->bitmap.width);
    m.rows = int32_t(slot->bitmap.rows);
    m.advance = RoundPixels(slot->advance.x);
    m.height = RoundPixels(slot->metrics.height);
    return m;
}

// The bearing is 0 or negative, so subtracting it widens the cel by what hangs out to the left.
// The wider of advance and ink is taken, then held to two pixels more than the bitmap: advance 10,
// width 6, left 1, bearing 0 gives max(10, 7) = 10, cut to 8. A glyph without ink, such as a
// space, keeps its full advance.
int32_t CelWidth(const GlyphMetrics& m, int32_t bearing) {
    int32_t width = std::max(m.advance - bearing, m.width - bearing + std::max(m.left, 0));
    if (m.width != 0) width = std::min(width, m.width + 2 - bearing);
    return width;
}

}  // namespace

// Selection.

void kivText::ReleaseFont() {
    // Each pointer is cleared once released, so calling this again does nothing. The font kind is
    // left as it was; SetFont and SetResourceManager reset it themselves.
    if (m_poGlyphSprite && m_poResourceManager) m_poResourceManager->ReleaseResource(m_poGlyphSprite);
    m_poGlyphSprite = nullptr;
    // Face before its bytes before the library.
    if (m_hFTFace) FT_Done_Face(m_hFTFace);
    m_hFTFace = nullptr;
    // FT_New_Memory_Face reads from the caller's buffer for as long as the face lives, so the
    // resource stays held until the face is closed.
    if (m_poFTFontResource && m_poResourceManager) m_poResourceManager->ReleaseResource(m_poFTFontResource);
    m_poFTFontResource = nullptr;
    if (m_hFTLibrary) FT_Done_FreeType(m_hFTLibrary);
    m_hFTLibrary = nullptr;
}

// What the font holds came from the old manager and must go back to it, so the release comes
// before the pointer changes. The kind FONTKIND_NONE makes the next SetFont load again even for
// the same number.
void kivText::SetResourceManager(ResourceManager* manager) {
    if (manager == m_poResourceManager) return;
    ReleaseFont();
    m_nFontKind = FONTKIND_NONE;
    m_poResourceManager = manager;
}

// Selects a font by number, with -1 meaning no change. The old font is released, the kind of the
// record picks the loader, and the line height override and the redraw come last. Size and colour
// matter only to a TrueType font, whose glyphs are rendered for them.
void kivText::SetFont(int32_t nFont, int32_t nPointSize, uint32_t colour) {
    if (nFont == -1) return;
    if (m_nFontKind != FONTKIND_NONE && nFont == m_nFont) {
        if (m_nFontKind != FONTKIND_TRUETYPE) return;
        const FTFontInfo& in = m_rFTFontInfo;
        // The stored size and colour are the resolved ones. A request with size -1, or with a size
        // below the smallest, does not match them and goes through the loading again, where
        // FindCachedGlyphSprite may still find the finished sprite.
        if (nPointSize == in.iPointSize && uint8_t(colour) == in.nRed && uint8_t(colour >> 8) == in.nGreen &&
            uint8_t(colour >> 16) == in.nBlue)
            return;
    }
    m_nFont = nFont;
    m_font = GetFontInfo(nFont);
    ReleaseFont();
    // Clears the size and colour of the previous font; LoadTrueTypeFont fills in the real values.
    m_rFTFontInfo = FTFontInfo{-1, -1, 127, 127, 127, 1, 0};
    m_nFontKind = FONTKIND_NONE;
    if (!m_poResourceManager && pApp) m_poResourceManager = pApp->m_poResourceManager;

    if (IsSpriteFontRecord(m_font)) {
        LoadSpriteFont();
    } else if (IsTrueTypeRecord(m_font)) {
        // A failure has selected the default font instead.
        if (!LoadTrueTypeFont(nFont, nPointSize, colour)) return;
    } else {
        LoadBitmapFont(nFont);
    }
    // Comes after loading because the bitmap and TrueType loaders write m_font.nLineHeight
    // themselves; -1 means no override.
    if (m_nLineHeightOverride != -1) m_font.nLineHeight = int16_t(m_nLineHeightOverride);
    Invalidate();
}

// The kind is set before the picture is fetched, so a font without its picture still counts as
// selected and its glyphs measure 0 by 0.
void kivText::LoadSpriteFont() {
    m_nFontKind = FONTKIND_SPRITE;
    if (!m_poResourceManager) return;
    Resource* resource = m_poResourceManager->GetResource(kResTEX, m_font.nResource, Resource::kModeMemory);
    m_poGlyphSprite = dynamic_cast<TSprite*>(resource);
    // ReleaseFont knows only m_poGlyphSprite, so a resource of another class has to be given back
    // here or it would stay held.
    if (!m_poGlyphSprite && resource) m_poResourceManager->ReleaseResource(resource);
}

// Tries the requested number and then kFallbackFont, takes the metrics and glyph boxes from the
// first that parses, and then holds the sheet that the font names. The font resource itself is
// released inside the loop.
void kivText::LoadBitmapFont(int32_t nFont) {
    m_nFontKind = FONTKIND_BITMAP;
    FontResource font;
    bool parsed = false;
    for (int32_t number : {nFont, int32_t(kFallbackFont)}) {
        if (!m_poResourceManager) break;
        Resource* resource = m_poResourceManager->GetResource(kResFONT, number, Resource::kModeMemory);
        // A missing, empty or damaged "FONT" resource falls back to font 2.
        parsed = resource && resource->GetData() &&
                 ParseFontResource(resource->GetData(), size_t(std::max(resource->GetSize(), 0)), font);
        if (resource) m_poResourceManager->ReleaseResource(resource);
        if (parsed) {
            // Records the number that really loaded. After a fallback, asking for the requested
            // number again is not taken as already selected and tries its resource once more.
            m_nFont = number;
            break;
        }
    }
    // Without a parsed font the kind returns to FONTKIND_NONE: GetCharWidth and GetCharHeight give
    // 0, and the next SetFont does not return early.
    if (!parsed) {
        m_pGlyphBoxes.reset();
        m_font = kivFontInfo{};
        m_nFontKind = FONTKIND_NONE;
        return;
    }
    m_font = kivFontInfo{font.nSheet, font.nExtraWidth, font.nExtraHeight, font.nSpacing, font.nLineHeight};
    // The table is reused from one bitmap font to the next. Only count entries are written, so
    // entries beyond count may still be those of an earlier font.
    if (!m_pGlyphBoxes) m_pGlyphBoxes = std::make_unique<GlyphBoxTable>();
    m_pGlyphBoxes->count = uint16_t(font.boxes.size());
    std::copy(font.boxes.begin(), font.boxes.end(), m_pGlyphBoxes->boxes);
    // A font is parsed only when there is a manager, so the pointer needs no test here.
    Resource* sheet = m_poResourceManager->GetResource(kResTEX, font.nSheet, Resource::kModeMemory);
    m_poGlyphSprite = dynamic_cast<TSprite*>(sheet);
    if (!m_poGlyphSprite && sheet) m_poResourceManager->ReleaseResource(sheet);
}

// Opens the face from the resource's bytes, settles size, colour and smoothing, and then shares a
// cached glyph sprite or builds one. Before each return of false it has called SetFont for the
// default font, so the caller must leave the font state alone after a failure.
bool kivText::LoadTrueTypeFont(int32_t nFont, int32_t nPointSize, uint32_t colour) {
    if (FT_Init_FreeType(&m_hFTLibrary) != 0) {
        m_hFTLibrary = nullptr;
        Assert("m_hFTLibrary", kTextFontSource, __LINE__);
        SetFont(kDefaultFont, -1, kDefaultFontColor);
        return false;
    }
    m_nFontKind = FONTKIND_TRUETYPE;
    if (m_poResourceManager)
        m_poFTFontResource =
            m_poResourceManager->GetResource(kResTTF, m_font.nResource, Resource::kModeMemory);
    if (!m_poFTFontResource || !m_poFTFontResource->GetData() || m_poFTFontResource->GetSize() <= 0) {
        Assert("m_poFTFontResource && m_poFTFontResource->GetData()", kTextFontSource, __LINE__);
        SetFont(kDefaultFont, -1, kDefaultFontColor);
        return false;
    }
    if (FT_New_Memory_Face(m_hFTLibrary, m_poFTFontResource->GetData(),
                           FT_Long(m_poFTFontResource->GetSize()), 0, &m_hFTFace) != 0) {
        // Cleared so that ReleaseFont does not try to close a face that never opened.
        m_hFTFace = nullptr;
        Assert("m_hFTFace", kTextFontSource, __LINE__);
        SetFont(kDefaultFont, -1, kDefaultFontColor);
        return false;
    }
    if (!FT_IS_SCALABLE(m_hFTFace)) Assert("FT_IS_SCALABLE(m_hFTFace)", kTextFontSource, __LINE__);

    // The extra-width field of a TrueType record names its settings.
    const int settingsId = uint16_t(m_font.nExtraWidth);
    FTFontInfo settings{};
    if (settingsId != 0) {
        settings = GetFTFontInfo(settingsId);
        if (settings.iFTInfoID == 0) Assert("rFTFontInfo.iFTInfoID", kTextFontSource, __LINE__);
    }
    // Settings count only if the record names some and they were found with a positive id.
    // Otherwise the size is kPlainPointSize, the colour is the caller's and smoothing is on.
    const bool named = settingsId != 0 && settings.iFTInfoID > 0;
    // The caller's size wins over the settings, and those over the plain size: -1 with settings of
    // 14 gives 14, and -1 without settings gives 11. A request of 8 is taken first and then raised
    // to 11 by the next line.
    int32_t pointSize = nPointSize >= 1 ? nPointSize : named ? settings.iPointSize : kPlainPointSize;
    if (pointSize < kSmallestPointSize) pointSize = kSmallestPointSize;
    // The size is in 26.6 points, so 11 is passed as 704. Zero for the width means the same as the
    // height, and zero for both resolutions means 72 dpi, where a point is one pixel.
    FT_Set_Char_Size(m_hFTFace, 0, FT_F26Dot6(pointSize) * 64, 0, 0);
    // The settings' colour replaces only the default colour; another colour from the caller wins.
    // Red is in the low byte, then green, then blue.
    uint32_t glyphColour = colour;
    if (colour == kDefaultFontColor && named)
        glyphColour =
            uint32_t(settings.nRed) | uint32_t(settings.nGreen) << 8 | uint32_t(settings.nBlue) << 16;
    // SetFont compares later requests with these values and the glyph sprite carries them as an
    // attachment, so they hold the resolved size and colour, not the requested ones.
    m_rFTFontInfo = FTFontInfo{-1,
                               pointSize,
                               uint8_t(glyphColour),
                               uint8_t(glyphColour >> 8),
                               uint8_t(glyphColour >> 16),
                               uint8_t(named ? settings.bAntiAlias : 1),
                               0};
    if (nFont > 255) Assert("fontNumber < 256", kTextFontSource, __LINE__);
    if (pointSize > 63) Assert("m_rFTFontInfo.iPointSize < 64", kTextFontSource, __LINE__);

    // Built from the resolved size and colour, so that texts which asked in different ways but
    // ended at the same values share one sprite.
    const int32_t key = MakeFontKey(nFont, pointSize, glyphColour);
    if (!FindCachedGlyphSprite(key) && !BuildGlyphSprite(key)) {
        // A glyph far larger than the face's size: a damaged face, like one that does not open.
        Assert("m_hFTFace", kTextFontSource, __LINE__);
        SetFont(kDefaultFont, -1, kDefaultFontColor);
        return false;
    }
    return true;
}

// Takes over a sprite already built for the key, provided its pixels and its three attachments are
// present, and restores from them what BuildGlyphSprite would have computed. A result of false
// sends the caller on to build one.
bool kivText::FindCachedGlyphSprite(int32_t key) {
    if (!m_poResourceManager) return false;
    ResourceNode* node = m_poResourceManager->FindByNumber(kResFNTS, key);
    if (!node) return false;
    auto* sprite = dynamic_cast<FontSprite*>(node->m_poResource);
    const auto* bearings =
        sprite ? static_cast<const int8_t*>(sprite->GetAttachment(kFontSpriteBearings)) : nullptr;
    const auto* lineHeight =
        sprite ? static_cast<const uint8_t*>(sprite->GetAttachment(kFontSpriteLineHeight)) : nullptr;
    const auto* info = sprite ? static_cast<const uint8_t*>(sprite->GetAttachment(kFontSpriteInfo)) : nullptr;
    if (!sprite || !sprite->GetData() || !bearings || !lineHeight || !info) {
        // An empty one is dropped so that a fresh one takes its number.
        if (node->m_nRefCount == 0) m_poResourceManager->RemoveResource(node->m_poResource);
        return false;
    }
    // The node was found without going through GetResource, so the hold is counted here by hand;
    // ReleaseFont gives it back with ReleaseResource.
    ++node->m_nRefCount;
    std::memcpy(m_aLeftBearings, bearings, sizeof m_aLeftBearings);
    m_font.nLineHeight = LoadLE<int16_t>(lineHeight);
    m_rFTFontInfo = ReadFTFontInfo(info);
    m_poGlyphSprite = sprite;
    return true;
}

// Renders the 256 codes twice: first to find one height and baseline for the whole font, then to
// fill the cels. Returns false only for a glyph beyond its reach, and both of those returns come
// before the sprite is created, so there is nothing to undo.
bool kivText::BuildGlyphSprite(int32_t key) {
    if (!m_poResourceManager) return true;
    const bool antiAlias = m_rFTFontInfo.bAntiAlias != 0;
    const int32_t reach = GlyphReach(m_hFTFace);
    std::memset(m_aLeftBearings, 0, sizeof m_aLeftBearings);

    // First pass: the extent above and below the baseline, and the bearings.
    int32_t above = 0, below = 0;
    for (int c = 0; c < 256; ++c) {
        const GlyphResult result = RenderGlyph(m_hFTFace, c, antiAlias, reach);
        if (result == GlyphResult::TooLarge) return false;
        if (result == GlyphResult::Missing) continue;
        const GlyphMetrics m = MeasureSlot(m_hFTFace->glyph);
        above = std::max(above, m.top);
        // Rows below the baseline row: a glyph with top 9 and height 12 has 12 - 9 - 1 = 2. Since
        // above and below start at 0, a glyph without ink changes neither.
        below = std::max(below, m.height - m.top - 1);
        // Only a reach to the left of the origin is kept, within what an int8_t holds: left -3
        // gives -3, left 2 gives 0 and left -200 gives -128.
        m_aLeftBearings[c] = int8_t(std::clamp(std::min(m.left, 0), -128, 0));
    }
    // The added 1 is the baseline row: 9 above and 2 below make a cel 12 high, and a line height
    // of 13. As neither part is ever negative, the height is at least 1.
    const int32_t celHeight = above + 1 + below;
    if (celHeight <= 0) Assert("iHeight", kTextFontSource, __LINE__);
    // The reach limits above to 4096 and below to 8191, so the sum of at most 12289 fits an
    // int16_t.
    const int16_t lineHeight = int16_t(celHeight + 1);

    // Second pass: one cel per character code, in the glyph colour with the coverage as alpha.
    TEX tex;
    const uint8_t colour[4] = {m_rFTFontInfo.nRed, m_rFTFontInfo.nGreen, m_rFTFontInfo.nBlue, 255};
    // One colour: exact mapping, no dithering.
    tex.AddColors(colour, 1, 1);
    std::vector<uint8_t> image;
    for (int c = 0; c < 256; ++c) {
        // A missing glyph gets a cel too. Leaving one out would shift the cels after it, and
        // MapCharToGlyph uses the character code itself as the cel number.
        const GlyphResult result = RenderGlyph(m_hFTFace, c, antiAlias, reach);
        if (result == GlyphResult::TooLarge) return false;
        const bool rendered = result == GlyphResult::Rendered;
        const GlyphMetrics m = rendered ? MeasureSlot(m_hFTFace->glyph) : GlyphMetrics{};
        // A missing glyph has all-zero metrics and a bearing of 0, which gives width 0; it ends up
        // as a transparent cel one pixel wide.
        int32_t width = CelWidth(m, m_aLeftBearings[c]);
        if (width < 1) {
            Assert("iWidth > 0", kTextFontSource, __LINE__);
            width = 1;
        }
        const int32_t height = std::max(celHeight, 1);
        // The buffer is reused from code to code, so it is cleared here to keep the last glyph's
        // pixels out of this cel.
        image.assign(size_t(width) * size_t(height) * 4, 0);
        if (m.top > above)
            Assert("m_hFTFace->glyph->bitmap_top <= iHeightAboveBase", kTextFontSource, __LINE__);
        bool ink = false;
        if (rendered) {
            const FT_Bitmap& bitmap = m_hFTFace->glyph->bitmap;
            // Puts the baselines in line: with above at 9, a glyph whose top is 6 starts at row 3.
            // A negative left is not applied here; the ink starts at column 0 and m_aLeftBearings
            // carries the shift.
            const int32_t top = above - m.top, left = std::max(m.left, 0);
            for (int32_t row = 0; row < m.rows; ++row) {
                const int32_t y = top + row;
                // The cel height comes from the glyph metrics and not from the bitmap's row count,
                // so a row outside the cel is skipped rather than written outside the image.
                if (y < 0 || y >= height) continue;
                const uint8_t* source = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
                for (int32_t column = 0; column < m.width; ++column) {
                    const int32_t x = left + column;
                    if (x < 0 || x >= width) continue;
                    // A monochrome bitmap packs eight pixels to a byte, the leftmost in the
                    // highest bit: column 10 is byte 1, bit 7 - 2 = 5, and becomes 255 or 0.
                    // Otherwise a pixel is one byte of coverage.
                    const uint8_t alpha = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                              ? ((source[column >> 3] >> (7 - (column & 7))) & 1 ? 255 : 0)
                                              : source[column];
                    // Only the fourth byte, the alpha, is written here; the colour bytes follow
                    // once it is known whether the cel has ink.
                    image[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] = alpha;
                    ink |= alpha != 0;
                }
            }
        }
        // Every pixel of an inked cel takes the glyph colour, so no row can look like a sheet
        // separator (white and black pixels in turn); an empty cel stays all zero.
        if (ink)
            for (size_t p = 0; p < image.size(); p += 4) std::memcpy(&image[p], colour, 3);
        tex.AddCel(image.data(), width, height, TEX_KIND_DIRECT, false);
    }
    const std::vector<uint8_t> data = tex.ToBytes();
    auto* sprite = new FontSprite(kResFNTS, key, data.data(), int(data.size()), m_poResourceManager);
    // Low byte first, the order FindCachedGlyphSprite reads with LoadLE: 300 is stored as 44, 1.
    uint8_t lineBytes[2] = {uint8_t(lineHeight), uint8_t(uint16_t(lineHeight) >> 8)};
    uint8_t info[kFTFontInfoSize];
    WriteFTFontInfo(m_rFTFontInfo, info);
    // The three attachments are what FindCachedGlyphSprite asks for; it will not share a sprite
    // that lacks one of them.
    sprite->SetAttachment(kFontSpriteBearings, m_aLeftBearings, true, sizeof m_aLeftBearings, true, true);
    sprite->SetAttachment(kFontSpriteLineHeight, lineBytes, true, sizeof lineBytes, true, true);
    sprite->SetAttachment(kFontSpriteInfo, info, true, sizeof info, true, true);
    // Held by this text from the start.
    m_poResourceManager->AddResource(sprite);
    m_poGlyphSprite = sprite;
    m_font.nLineHeight = lineHeight;
    return true;
}

// Mapping and metrics.

int32_t kivText::MapCharToGlyph(int ch) const {
    // The mask turns a negative value from a signed char back into its code: -123 becomes 133. For
    // the bitmap and sprite kinds 0 means that there is no glyph, which is what Ellipsis tests
    // before it uses the single character.
    const int c = ch & 0xFF;
    switch (m_nFontKind) {
        case FONTKIND_BITMAP:
            if (c < 128) return c;
            // The position in the table gives the glyph: 165 is entry 2 and maps to 129.
            for (int i = 0; i < 10; ++i)
                if (kBitmapExtraCodes[i] == c) return 127 + i;
            return 0;
        case FONTKIND_SPRITE:
            if (c < 128) return c;
            // The codes from 128 to 160 have no glyph, and those after them follow on from 127:
            // 161 gives 128 and 255 gives 222.
            return c <= 160 ? 0 : c - 33;
        case FONTKIND_TRUETYPE:
            return c;
        default:
            return c < 128 ? c : 0;
    }
}

// Returns false only when no font is loaded. A glyph without a box or cel still returns true, with
// a size of 0 by 0.
bool kivText::GetGlyphSize(int ch, int32_t& width, int32_t& height) const {
    const int32_t glyph = MapCharToGlyph(ch);
    width = height = 0;
    switch (m_nFontKind) {
        case FONTKIND_BITMAP:
            if (const GlyphBox* box = FindGlyphBox(glyph)) {
                // Both edges of a box belong to the glyph, hence the added 1: left 10 and right 14
                // make 5 pixels.
                width = std::max(int32_t(box->right) - box->left + 1, 0);
                height = std::max(int32_t(box->bottom) - box->top + 1, 0);
            }
            return true;
        case FONTKIND_SPRITE:
        case FONTKIND_TRUETYPE: {
            // The cels of a sprite font start at the space: code 65 is cel 33, and codes below 32
            // share cel 0. In a TrueType sprite the glyph number is the cel.
            const int cel = m_nFontKind == FONTKIND_SPRITE ? std::max(glyph - 32, 0) : glyph;
            if (m_poGlyphSprite && m_poGlyphSprite->GetLoopCount() > 0 &&
                cel < m_poGlyphSprite->GetCelCount(0)) {
                width = m_poGlyphSprite->GetWidth(0, cel);
                height = m_poGlyphSprite->GetHeight(0, cel);
            }
            return true;
        }
        default:
            return false;
    }
}

// The extra width is added even to a glyph that measured 0; without a font the result is 0. The
// next character has no influence.
int32_t kivText::GetCharWidth(int ch, int nextCh) const {
    int32_t width, height;
    return GetGlyphSize(ch, width, height) ? width + GetExtraWidth() : 0;
}

int32_t kivText::GetCharHeight(int ch) const {
    int32_t width, height;
    return GetGlyphSize(ch, width, height) ? height + m_font.nExtraHeight : 0;
}
