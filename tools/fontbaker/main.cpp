// Build-time tool: bakes the fonts of the engine font table from the DejaVu faces.
//
//   fontbaker OUTPUT_FOLDER FACE_FOLDER
//
// Writes, for the main archive: every sprite font of the table as "<resource>.tex" (cel g - 32
// holds glyph g), the bitmap-sheet fonts the screens name as "<n>.font" with their glyph
// sheet "<sheet>.tex", and the table's TrueType faces as "<resource>.ttf". The folder is
// emptied first, so it holds exactly one build's fonts.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "kivlib/kivfont.h"
#include "kivlib/platform/spriteimage.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/textcodec.h"
#include "kivlib/platform/texture.h"
#include "tools/fontbaker/fontstyles.h"
#include "tools/fontbaker/glyphpainter.h"
#include "tools/look/outputfolder.h"

namespace fs = std::filesystem;

namespace {

// Sprite fonts hold glyphs 32 to 222: codes 32..127, then 161..255 as glyphs 128..222.
constexpr int kFirstSpriteGlyph = 32;
constexpr int kLastSpriteGlyph = 222;
// Bitmap fonts hold glyphs 0 to 136; glyphs 127..136 are these codes.
constexpr int kBitmapGlyphs = 137;
constexpr int kBitmapExtraCodes[] = {142, 161, 165, 168, 169, 170, 210, 211, 212, 213};

// What a character code looks like in a baked font: control codes and DEL are blank.
uint32_t CodePointOf(int code) {
    if (code < 32 || code == 127) return 0xFFFF;
    uint32_t cp = Cp1252ToUnicode(uint32_t(code));
    return cp == 0xFFFE ? 0 : cp;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& data) {
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "fontbaker: cannot write %s\n", temp.c_str());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temp, path, error);
    if (error) {
        std::fprintf(stderr, "fontbaker: cannot write %s\n", path.c_str());
        fs::remove(temp, error);
        return false;
    }
    return true;
}

// Direct-colour cels with alpha; false when the encoder did not make one cel per image.
bool EncodeSprite(const std::vector<GlyphImage>& cels, std::vector<uint8_t>& data) {
    TEX tex;
    for (const GlyphImage& cel : cels) tex.AddColors(cel.pixels.data(), cel.width, cel.height);
    tex.BuildPalette();
    for (const GlyphImage& cel : cels)
        tex.AddCel(cel.pixels.data(), cel.width, cel.height, TEX_KIND_DIRECT, false);
    data = tex.ToBytes();
    SpriteImage check;
    return check.Parse(data.data(), data.size()) && check.GetLoopCount() == 1 &&
           check.GetCelCount(0) == int(cels.size());
}

bool BakeSpriteFont(int font, const kivFontInfo& record, const fs::path& faces, const fs::path& out) {
    const FontStyle* style = FindSpriteFontStyle(font);
    if (!style) {
        std::fprintf(stderr, "fontbaker: font %d has no style\n", font);
        return false;
    }
    GlyphPainter painter;
    if (!painter.Open((faces / style->face).string(), *style, record.nLineHeight)) return false;
    std::vector<GlyphImage> cels;
    for (int glyph = kFirstSpriteGlyph; glyph <= kLastSpriteGlyph; ++glyph) {
        const int code = glyph < 128 ? glyph : glyph + 33;
        cels.push_back(painter.Paint(CodePointOf(code), record.nSpacing));
    }
    std::vector<uint8_t> data;
    if (!EncodeSprite(cels, data)) {
        std::fprintf(stderr, "fontbaker: font %d did not encode as %zu cels\n", font, cels.size());
        return false;
    }
    return WriteFile(out / (std::to_string(record.nResource) + ".tex"), data);
}

bool BakeBitmapFont(const BitmapFontStyle& bitmap, const fs::path& faces, const fs::path& out) {
    GlyphPainter painter;
    if (!painter.Open((faces / bitmap.style.face).string(), bitmap.style, bitmap.lineHeight)) return false;
    std::vector<GlyphImage> glyphs;
    for (int glyph = 0; glyph < kBitmapGlyphs; ++glyph) {
        // Glyph 0 stands for every character the font lacks: the missing-glyph shape.
        const int code = glyph >= 127 ? kBitmapExtraCodes[glyph - 127] : glyph;
        glyphs.push_back(painter.Paint(glyph == 0 ? 0 : CodePointOf(code), bitmap.spacing));
    }
    // One column of glyphs, a transparent row between neighbours: every glyph row then starts
    // at the sheet's left edge, where drawing a row of the sheet begins its walk.
    FontResource font;
    font.nSheet = uint16_t(SheetSprite(bitmap.font));
    font.nSpacing = int16_t(bitmap.spacing);
    font.nLineHeight = int16_t(bitmap.lineHeight);
    const int rowHeight = painter.CelHeight() + 1;
    int sheetWidth = 1, y = 0;
    for (const GlyphImage& g : glyphs) {
        font.boxes.push_back(GlyphBox{uint16_t(y), 0, uint16_t(y + g.height - 1), uint16_t(g.width - 1)});
        sheetWidth = std::max(sheetWidth, g.width);
        y += rowHeight;
    }
    GlyphImage sheet;
    sheet.width = sheetWidth;
    sheet.height = y;
    sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height) * 4, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphImage& g = glyphs[i];
        const GlyphBox& box = font.boxes[i];
        for (int row = 0; row < g.height; ++row)
            std::copy_n(
                &g.pixels[size_t(row) * size_t(g.width) * 4], size_t(g.width) * 4,
                &sheet.pixels[((size_t(box.top) + size_t(row)) * size_t(sheet.width) + box.left) * 4]);
    }
    std::vector<uint8_t> data;
    if (!EncodeSprite({sheet}, data)) {
        std::fprintf(stderr, "fontbaker: the sheet of font %d did not encode as one cel\n", bitmap.font);
        return false;
    }
    return WriteFile(out / (std::to_string(font.nSheet) + ".tex"), data) &&
           WriteFile(out / (std::to_string(bitmap.font) + ".font"), WriteFontResource(font));
}

bool CopyFace(const TrueTypeFace& face, const fs::path& faces, const fs::path& out) {
    std::ifstream in(faces / face.file, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) data.clear();
    if (data.empty()) {
        std::fprintf(stderr, "fontbaker: cannot read %s\n", (faces / face.file).c_str());
        return false;
    }
    return WriteFile(out / (std::to_string(face.resource) + ".ttf"), data);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontbaker OUTPUT_FOLDER FACE_FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1], faces = argv[2];
    if (!look::EmptyOutputFolder(out, {"font", "tex", "ttf"}, "fontbaker")) return 1;

    std::set<int32_t> baked;
    for (int font = 0; font < kFontTableSize; ++font) {
        const kivFontInfo& record = kivFontTable[size_t(font)];
        if (!IsSpriteFontRecord(record) || !baked.insert(record.nResource).second) continue;
        if (!BakeSpriteFont(font, record, faces, out)) return 1;
    }
    int count = 0;
    const BitmapFontStyle* bitmaps = BitmapFontStyles(count);
    for (int i = 0; i < count; ++i)
        if (!BakeBitmapFont(bitmaps[i], faces, out)) return 1;
    const TrueTypeFace* ttf = TrueTypeFaces(count);
    for (int i = 0; i < count; ++i)
        if (!CopyFace(ttf[i], faces, out)) return 1;
    return 0;
}
