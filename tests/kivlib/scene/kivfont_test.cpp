// Fonts: the font table, the "FONT" resource and its fallback, the glyph mapping of each kind,
// the Windows-1252 code points, and the glyph sprites of TrueType fonts shared through the
// resource cache.
#include "kivlib/kivfont.h"

#include <string>
#include <vector>

#include "kivlib/kivtext.h"
#include "kivlib/platform/textcodec.h"
#include "tests/kivlib/scene/textfixture.h"

namespace kivfont_tests {

// Follows a font number from the table and the key arithmetic up to glyphs a text can measure and
// draw. The plain tests call the lookup, key, code page and parsing functions directly. Those on
// FontTest first put made-up resources into the manager, then let a text select a font, because
// selecting is when the resources are looked up. TrueTypeTest adds the built faces, and its tests
// read cache nodes and reference counts to see which texts share a sprite.
constexpr uint32_t kBack = 0x00203040;

TEST(FontTable, RowsFollowTheTable) {
    struct Case {
        int font;
        kivFontInfo record;
    };
    // Fonts 0, 30, 176 and -5 expect an all-zero record, so a number without a font yields zeros
    // and not an error. Font 168 has a line height but no resource number, a case the fallback
    // test below relies on.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}},          {23, {2100023, 0, 0, -3, 17}},
        {24, {2100024, 0, 0, -4, 17}}, {28, {2100028, 1, 1, 1, 14}},
        {30, {0, 0, 0, 0, 0}},         {31, {2100031, 0, 0, 0, 14}},
        {79, {2100080, 10, 0, 0, -1}}, {80, {2100080, 0, 0, 0, -1}},
        {81, {2100081, 1, 0, 0, -1}},  {84, {2100081, 4, 0, 2, -1}},
        {89, {2100081, 9, 0, 0, -1}},  {91, {2100090, 91, 0, 0, -1}},
        {97, {2100092, 97, 0, 0, -1}}, {99, {2100080, 99, 0, 0, -1}},
        {103, {2100103, 0, 0, 1, 12}}, {163, {2100163, 0, 0, -12, 15}},
        {168, {0, 0, 0, 0, 14}},       {170, {2100170, 0, 0, -3, 0}},
        {175, {2100175, 0, 0, 0, 19}}, {176, {0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const kivFontInfo r = GetFontInfo(c.font);
        EXPECT_EQ(r.nResource, c.record.nResource) << c.font;
        EXPECT_EQ(r.nExtraWidth, c.record.nExtraWidth) << c.font;
        EXPECT_EQ(r.nExtraHeight, c.record.nExtraHeight) << c.font;
        EXPECT_EQ(r.nSpacing, c.record.nSpacing) << c.font;
        EXPECT_EQ(r.nLineHeight, c.record.nLineHeight) << c.font;
    }
    // Every TrueType record names settings that exist, or none.
    for (const kivFontInfo& record : kivFontTable) {
        // In a TrueType record nExtraWidth holds a settings id: fonts 81 and 84 share face 2100081
        // but name settings 1 and 4. Zero means no settings, so those records are skipped.
        if (IsTrueTypeRecord(record) && record.nExtraWidth != 0) {
            EXPECT_EQ(GetFTFontInfo(record.nExtraWidth).iFTInfoID, record.nExtraWidth);
        }
    }
}

TEST(FontTable, KeysKeepEightBitsOfFontSixOfSizeAndOfEachChannel) {
    // The font sits from bit 24, the size from bit 18, then red, green and blue with six bits
    // each. A channel loses its two lowest bits: 127 >> 2 is 31.
    EXPECT_EQ(MakeFontKey(80, 11, kDefaultFontColor), (80 << 24) | (11 << 18) | (31 << 12) | (31 << 6) | 31);
    // Colours carry blue in the high byte and red in the low one, while the key puts red on top:
    // 0x52 >> 2 = 20, 0xE3 >> 2 = 56, 0xFF >> 2 = 63.
    EXPECT_EQ(MakeFontKey(90, 14, 0xFFE352), (90 << 24) | (14 << 18) | (20 << 12) | (56 << 6) | 63);
    // 70 & 63 is 6, so the two sizes give one key.
    EXPECT_EQ(MakeFontKey(82, 70, 0), MakeFontKey(82, 6, 0));
    // Channels that differ only in their two lowest bits share a key.
    EXPECT_EQ(MakeFontKey(82, 17, 0x646464), MakeFontKey(82, 17, 0x676564));
    // 0x64 >> 2 is 25 and 0x68 >> 2 is 26: the smallest step up from 0x64 that changes the key.
    EXPECT_NE(MakeFontKey(82, 17, 0x646464), MakeFontKey(82, 17, 0x686464));
}

TEST(FontTable, Windows1252CodePoints) {
    struct Case {
        uint32_t code, unicode;
    };
    // Codes from 0x80 to 0x9F need the table, while 'A', 0xA9 and 0xE9 map to themselves. The five
    // codes Windows-1252 leaves undefined come back as the marker 0xFFFE.
    const Case cases[] = {
        {'A', 'A'},     {0x95, 0x2022},  // bullet
        {0x99, 0x2122},                  // trade mark
        {0xA9, 0xA9},                    // copyright
        {0x93, 0x201C}, {0x94, 0x201D}, {0x80, 0x20AC}, {0x9F, 0x0178}, {0xE9, 0xE9},
        {0x81, 0xFFFE}, {0x8D, 0xFFFE}, {0x8F, 0xFFFE}, {0x90, 0xFFFE}, {0x9D, 0xFFFE},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp1252ToUnicode(c.code), c.unicode) << c.code;
    // In UTF-8 the undefined 0x81 becomes EF BF BD, which is U+FFFD, the replacement character,
    // and not the 0xFFFE marker.
    EXPECT_EQ(Cp1252ToUtf8("\x95\x99\xA9\x81"), "\xE2\x80\xA2\xE2\x84\xA2\xC2\xA9\xEF\xBF\xBD");
}

TEST(FontResource, ParsesWhatItWritesAndRefusesDamage) {
    FontResource font;
    font.nSheet = 64002;
    font.nExtraWidth = 1;
    font.nExtraHeight = 2;
    font.nSpacing = -3;
    font.nLineHeight = 15;
    // A box is top, left, bottom, right with both ends included: {0, 5, 9, 12} is 8 wide and 10
    // high.
    font.boxes = {{0, 0, 9, 4}, {0, 5, 9, 12}, {10, 0, 19, 6}};
    const std::vector<uint8_t> bytes = WriteFontResource(font);
    ASSERT_EQ(bytes.size(), kFontHeaderSize + 3 * kGlyphBoxSize);
    FontResource back;
    ASSERT_TRUE(ParseFontResource(bytes.data(), bytes.size(), back));
    // Comparing bytes covers whatever the writer stores. The named fields below are checked as
    // well, the spacing because a negative value must keep its sign.
    EXPECT_EQ(WriteFontResource(back), bytes);
    EXPECT_EQ(back.nSpacing, -3);
    EXPECT_EQ(back.boxes[1].right, 12);

    struct Damage {
        const char* name;
        std::vector<uint8_t> data;
        bool ok;
    };
    std::vector<uint8_t> tooMany = WriteFontResource(FontResource{});
    // Bytes 10 and 11 hold the box count. With both set to 1 it is 0x0101 = 257 in either byte
    // order.
    tooMany[10] = 1;
    tooMany[11] = 1;  // 257 boxes
    // The data gets the full length for 257 boxes, so it can only be refused for the count and not
    // for being short.
    tooMany.resize(kFontHeaderSize + 257 * kGlyphBoxSize);
    std::vector<uint8_t> trailing = bytes;
    trailing.push_back(7);
    const Damage cases[] = {
        {"no data", {}, false},
        {"short header", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 11), false},
        {"a box short", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), false},
        {"more than 256 boxes", tooMany, false},
        {"trailing bytes", trailing, true},
        {"no boxes", WriteFontResource(FontResource{}), true},
    };
    for (const Damage& d : cases) {
        FontResource out;
        EXPECT_EQ(ParseFontResource(d.data.data(), d.data.size(), out), d.ok) << d.name;
    }
    FontResource untouched;
    // A null pointer must be refused even when the length given is not zero.
    EXPECT_FALSE(ParseFontResource(nullptr, 12, untouched));
}

class FontTest : public textfix::TextTest {
protected:
    // The background has the same channels as kBack, the colour the drawing test passes to
    // InkBounds as empty.
    kivPlane* Panel() {
        auto* plane = new kivPlane(false, nullptr, 160, 60);
        plane->SetBackgroundColor(0x20, 0x30, 0x40);
        plane->Show();
        m_shell->SetMainPlane(plane);
        return plane;
    }
    // A "FONT" resource whose glyph g box is 5 wide (glyph 0: 3 wide), on sheet sprite 700.
    void AddBitmapFont(int number, size_t boxes = 137) {
        FontResource font;
        font.nSheet = 700;
        font.nExtraWidth = 1;
        font.nExtraHeight = 2;
        font.nSpacing = 1;
        font.nLineHeight = 13;
        // Glyphs lie 16 to a row in cells of 6 by 10. Glyph 65 is in column 1 of row 4, so its box
        // runs from left 6 to 10 and top 40 to 47, 5 wide and 8 high.
        for (size_t g = 0; g < boxes; ++g) {
            const uint16_t left = uint16_t((g % 16) * 6), top = uint16_t((g / 16) * 10);
            font.boxes.push_back({top, left, uint16_t(top + 7), uint16_t(left + (g == 0 ? 2 : 4))});
        }
        AddRaw(number, WriteFontResource(font));
    }
    // Stores the bytes unchecked, which lets a test plant a resource the parser will refuse.
    void AddRaw(int number, const std::vector<uint8_t>& bytes) {
        m_resources->AddResource(
            new Resource(kResFONT, number, bytes.data(), int(bytes.size()), m_resources));
    }
    // The default 137 glyphs need 9 rows of 16 cells, so a sheet of 96 by 90 holds every box.
    void AddSheet() {
        std::vector<spritefix::Cel> cel(1);
        cel[0].width = 96;
        for (int y = 0; y < 90; ++y) cel[0].rows.push_back(spritefix::Rec(8, 96, {textfix::kInk}));
        AddSprite(700, spritefix::MakeSprite({cel}));
    }
};

TEST_F(FontTest, MissingOrDamagedFontResourcesFallBackToFontTwo) {
    AddSheet();
    AddBitmapFont(2);
    AddBitmapFont(5, 40);
    AddRaw(7, {1, 2, 3});
    kivText text;
    struct Case {
        int select;
        int number;
    };
    // Font 5 loads as itself, 6 has no resource, 7 is shorter than a header and 168 has no
    // resource number in the table. GetFontNumber reports the font actually loaded, not the one
    // asked for. The line height for 168 is font 2's 13, not the 14 of its own table record.
    const Case cases[] = {{5, 5}, {6, 2}, {7, 2}, {2, 2}, {168, 2}};
    for (const Case& c : cases) {
        text.SetFont(c.select);
        EXPECT_EQ(text.GetFontKind(), FONTKIND_BITMAP) << c.select;
        EXPECT_EQ(text.GetFontNumber(), c.number) << c.select;
        EXPECT_EQ(text.GetLineHeight(), 13) << c.select;
        EXPECT_NE(text.GetGlyphSprite(), nullptr) << c.select;
    }
}

TEST_F(FontTest, WithoutFontTwoATextHasNoFontAndDrawsNothing) {
    kivPlane* plane = Panel();
    // This test adds neither font 9 nor font 2, so the fallback fails too. The text must still
    // answer with a width of 0 and leave the panel untouched.
    kivText* text = NewText(plane, "abc", 9, 100, 20, 0, 0);
    EXPECT_EQ(text->GetFontKind(), FONTKIND_NONE);
    EXPECT_FALSE(text->IsDrawable());
    EXPECT_EQ(text->GetCharWidth('a', -1), 0);
    EXPECT_EQ(textfix::InkBounds(Render(plane), kBack), Rect());
}

TEST_F(FontTest, GlyphsOfEachKind) {
    AddSheet();
    AddBitmapFont(2);
    AddBitmapFont(5, 40);
    AddBlockFont(31);
    kivText text;
    struct Case {
        int font;
        int ch;
        int glyph;
        int width;  // box width with the extra width
    };
    // Widths include the extra width of 1: 5 + 1 = 6 for an ordinary bitmap glyph, 3 + 1 = 4 for
    // glyph 0. In font 5, 'A' still maps to 65 and only the box falls back to glyph 0. In font 31,
    // code 255 gives glyph 222, which is cel 190.
    const Case cases[] = {
        // Bitmap: ten codes above 127 have glyphs 127 to 136; others show glyph 0.
        {2, 'A', 'A', 6},
        {2, 142, 127, 6},
        {2, 169, 131, 6},
        {2, 213, 136, 6},
        {2, 233, 0, 4},
        {2, 149, 0, 4},
        {5, 'A', 'A', 4},  // beyond the font's 40 boxes: glyph 0's box
        // Sprite: cel = glyph - 32; 128..160 show the blank; from 161, code - 33.
        {31, 'M', 'M', 10},
        {31, 'i', 'i', 2},
        {31, 150, 0, 4},
        {31, 160, 0, 4},
        {31, 161, 128, 6},
        {31, 255, 222, 6},
        {31, 5, 5, 4},
    };
    for (const Case& c : cases) {
        text.SetFont(c.font);
        EXPECT_EQ(text.MapCharToGlyph(c.ch), c.glyph) << c.font << " " << c.ch;
        EXPECT_EQ(text.GetCharWidth(c.ch, -1), c.width) << c.font << " " << c.ch;
    }
    text.SetFont(2);
    // The box spans top to top + 7, so 8 rows, and the resource adds an extra height of 2.
    EXPECT_EQ(text.GetCharHeight('A'), 8 + 2);
    // The extra width widens the box, not the advance: 5 + spacing 1.
    EXPECT_EQ(text.GetAdvance('A'), 6);
}

class TrueTypeTest : public FontTest {
protected:
    // The test framework calls only this override, so the base set-up has to be called from here,
    // before the fonts are added.
    void SetUp() override {
        FontTest::SetUp();
        UseBuiltFonts();
    }
    // Counts matching nodes instead of stopping at the first, so a second sprite cached under the
    // same key would show. The type is compared too, because a number alone does not identify a
    // resource.
    int Nodes(int32_t key) {
        int count = 0;
        List* cache = m_resources->GetCache();
        for (int i = 0; i < cache->GetCount(); ++i) {
            auto* node = static_cast<ResourceNode*>(cache->At(i));
            if (node->m_type == kResFNTS && node->m_nNumber == key) ++count;
        }
        return count;
    }
};

TEST_F(TrueTypeTest, FontsWithoutSettingsUseElevenPointsInTheDefaultColour) {
    kivText text;
    text.SetFont(80);
    ASSERT_EQ(text.GetFontKind(), FONTKIND_TRUETYPE);
    const FTFontInfo& info = text.GetTrueTypeInfo();
    // Font 80's record names no settings, which shows as id -1 next to the default size and
    // colour.
    EXPECT_EQ(info.iFTInfoID, -1);
    EXPECT_EQ(info.iPointSize, 11);
    EXPECT_EQ(info.nRed, 127);
    EXPECT_EQ(info.nBlue, 127);
    EXPECT_EQ(info.bAntiAlias, 1);
    EXPECT_EQ(info.bKerning, 0);
    TSprite* sprite = text.GetGlyphSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetType(), kResFNTS);
    EXPECT_EQ(sprite->GetNumber(), MakeFontKey(80, 11, kDefaultFontColor));
    // There is one cel for each character code, so the code itself is the cel index in the checks
    // below.
    EXPECT_EQ(sprite->GetCelCount(0), 256);
    // The line height is the cel height plus one.
    EXPECT_EQ(text.GetLineHeight(), sprite->GetHeight(0, 'A') + 1);
    EXPECT_GE(text.GetCharHeight('A'), 11);
    // The settings id in the record is not a width.
    EXPECT_EQ(text.GetCharWidth('A', -1), sprite->GetWidth(0, 'A'));

    text.SetFont(82);
    EXPECT_EQ(text.GetTrueTypeInfo().iPointSize, 17);
    EXPECT_EQ(text.GetTrueTypeInfo().nBlue, 239);
    // No text is smaller than 11 pixels: the 10-point settings and smaller sizes asked for.
    text.SetFont(92);
    EXPECT_EQ(text.GetTrueTypeInfo().iPointSize, 11);
    // An explicit size is raised to the minimum as well: 8 becomes 11.
    text.SetFont(80, 8);
    EXPECT_EQ(text.GetTrueTypeInfo().iPointSize, 11);
}

TEST_F(TrueTypeTest, OneGlyphSpritePerFontSizeAndColour) {
    kivText first, second, other;
    first.SetFont(82);
    second.SetFont(82);
    // 17 and 0xEFAE00 are the size and colour that font 82's own settings give, so this is the key
    // a plain SetFont(82) must end up with.
    const int32_t key = MakeFontKey(82, 17, 0xEFAE00);
    ASSERT_EQ(first.GetGlyphSprite(), second.GetGlyphSprite());
    EXPECT_EQ(Nodes(key), 1);
    // Each text holds one reference to the shared sprite.
    EXPECT_EQ(m_resources->FindByNumber(kResFNTS, key)->m_nRefCount, 2);
    // Selecting what is in force does nothing.
    TSprite* sprite = first.GetGlyphSprite();
    // Spelling out the defaults asks for the font already selected, so the count must stay at 2
    // and not grow with each call.
    first.SetFont(82, 17, 0xEFAE00);
    EXPECT_EQ(first.GetGlyphSprite(), sprite);
    EXPECT_EQ(m_resources->FindByNumber(kResFNTS, key)->m_nRefCount, 2);
    // -1 changes nothing, not even the colour.
    first.SetFont(-1, 30, 0x0000FF);
    EXPECT_EQ(first.GetGlyphSprite(), sprite);
    EXPECT_EQ(first.GetTrueTypeInfo().iPointSize, 17);

    // Another colour: another sprite; a colour two bits away: the same one.
    other.SetFont(82, -1, 0x646464);
    EXPECT_NE(other.GetGlyphSprite(), sprite);
    kivText near;
    near.SetFont(82, -1, 0x676564);
    EXPECT_EQ(near.GetGlyphSprite(), other.GetGlyphSprite());
    EXPECT_EQ(near.GetTrueTypeInfo().nRed, 0x64);  // the settings kept with the sprite

    // Released by every text, the sprite stays cached until a purge.
    first.SetFont(31);
    second.SetFont(31);
    // The node is still found with no references left, and the next SetFont(82) gets the same
    // sprite back.
    EXPECT_EQ(m_resources->FindByNumber(kResFNTS, key)->m_nRefCount, 0);
    kivText again;
    again.SetFont(82);
    EXPECT_EQ(again.GetGlyphSprite(), sprite);
    // The last reference has to go before the purge, which is then expected to remove the node.
    again.SetFont(31);
    m_resources->Purge(0);
    EXPECT_EQ(Nodes(key), 0);
}

TEST_F(TrueTypeTest, SizesAboveSixtyThreeKeepSixBitsInTheKey) {
    kivText text;
    text.SetFont(80, 70);
    EXPECT_EQ(text.GetTrueTypeInfo().iPointSize, 70);
    EXPECT_EQ(text.GetGlyphSprite()->GetNumber(), MakeFontKey(80, 6, kDefaultFontColor));
    // Only the key wraps to 6; the glyphs themselves are drawn at the full 70.
    EXPECT_GT(text.GetCharHeight('A'), 60);
}

TEST_F(TrueTypeTest, AMissingFaceSelectsTheDefaultFont) {
    // No "TTF " resource 2100080 in a manager without the archive.
    ResourceManager empty("none");
    // Declared after the manager, so the text is destroyed before the manager it points to.
    kivText text;
    text.SetResourceManager(&empty);
    EXPECT_EQ(text.GetFontKind(), FONTKIND_NONE);
    text.SetFont(80);
    // A missing face leads to kDefaultFont, a sprite font, and not to font 2 as a missing "FONT"
    // resource does.
    EXPECT_EQ(text.GetFontNumber(), kDefaultFont);
    EXPECT_EQ(text.GetFontKind(), FONTKIND_SPRITE);
}

TEST_F(TrueTypeTest, AFaceWhoseGlyphsFarOutgrowItsSizeIsDamaged) {
    // The face of font 80, once as built and once with a units-per-em of 16 in its "head" table:
    // every glyph then comes out a hundred times its size, as from a damaged file.
    const int number = GetFontInfo(80).nResource;
    Resource* built = m_resources->GetResource(kResTTF, number, Resource::kModeMemory);
    ASSERT_NE(built, nullptr);
    // The bytes are copied before the resource is released, so nothing here depends on its data
    // afterwards.
    const std::vector<uint8_t> intact(built->GetData(), built->GetData() + built->GetSize());
    m_resources->ReleaseResource(built);
    std::vector<uint8_t> damaged = intact;
    // Reads a big-endian number of the given width, the byte order of TrueType files: 04 00 reads
    // as 1024. An offset past the end throws through at() and fails the test.
    const auto be = [&](size_t at, int width) {
        uint32_t value = 0;
        for (int i = 0; i < width; ++i) value = value << 8 | damaged.at(at + size_t(i));
        return value;
    };
    bool patched = false;
    // The table count is the two bytes at offset 4. The directory starts at 12 with 16 bytes a
    // record, so the third record is at 44. Each starts with a four-letter tag and has the table's
    // file offset at byte 8.
    for (uint32_t table = 0; table < be(4, 2); ++table) {
        const size_t record = 12 + 16 * size_t(table);
        if (std::string(damaged.begin() + long(record), damaged.begin() + long(record) + 4) != "head")
            continue;
        // unitsPerEm is the two-byte field at offset 18 of the "head" table.
        const size_t unitsPerEm = be(record + 8, 4) + 18;
        damaged.at(unitsPerEm) = 0;
        damaged.at(unitsPerEm + 1) = 16;
        patched = true;
    }
    // Without this check, a face whose "head" was not found would go on unpatched and the damaged
    // case would test nothing.
    ASSERT_TRUE(patched);

    // The intact face runs first as the control: it shows that a manager holding just this face is
    // enough for font 80, so the fallback in the second round comes from the patch.
    for (const bool isDamaged : {false, true}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "as built");
        const std::vector<uint8_t>& bytes = isDamaged ? damaged : intact;
        ResourceManager only("one face");
        only.AddResource(new Resource(kResTTF, number, bytes.data(), int(bytes.size()), &only));
        kivText text;
        text.SetResourceManager(&only);
        text.SetFont(80);
        // Refused before any glyph is drawn, it selects the default font as a face that does not open.
        EXPECT_EQ(text.GetFontNumber(), isDamaged ? kDefaultFont : 80);
        EXPECT_EQ(text.GetFontKind(), isDamaged ? FONTKIND_SPRITE : FONTKIND_TRUETYPE);
        // The text lets go of the local manager while that manager still exists.
        text.SetResourceManager(nullptr);
    }
}

TEST_F(TrueTypeTest, CodesFollowWindows1252) {
    kivPlane* plane = Panel();
    auto draw = [&](const char* s) {
        kivText* text = NewText(plane, s, 83, 60, 40, 0, 0);
        FrameBuffer& fb = Render(plane);
        std::vector<uint32_t> pixels;
        // The pixels are copied out because the frame buffer is a reference and the next call
        // renders again.
        for (int y = 0; y < 40; ++y) pixels.insert(pixels.end(), fb.GetPixelRow(y), fb.GetPixelRow(y) + 60);
        // Every text is placed at the same spot on one panel, so each must be gone before the next
        // is drawn.
        delete text;
        return pixels;
    };
    const std::vector<uint32_t> blank = draw(" ");
    const std::vector<uint32_t> missing = draw("\x01");
    // The missing-glyph shape must be visible, or matching it would not tell an undefined code
    // from a space.
    EXPECT_NE(missing, blank);
    // The undefined code draws the missing-glyph shape; the bullet, trade mark, copyright and
    // quotation mark draw shapes of their own.
    EXPECT_EQ(draw("\x81"), missing);
    std::vector<std::vector<uint32_t>> seen = {blank, missing};
    for (const char* s : {"\x95", "\x99", "\xA9", "\x93", "\x80"}) {
        const std::vector<uint32_t> shape = draw(s);
        // Each shape is compared with all those before it, so two codes drawing the same glyph
        // would fail too. The cast prints 0x95 as 149 even where char is signed.
        for (const auto& before : seen) EXPECT_NE(shape, before) << int(uint8_t(s[0]));
        seen.push_back(shape);
    }
}

}  // namespace kivfont_tests
