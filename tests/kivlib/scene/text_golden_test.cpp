// Texts drawn with the baked fonts of the program folder's main archive: a sprite font, a
// bitmap-sheet font and a TrueType font, each left, centred and right aligned and in a wrapped
// paragraph, compared with golden images under tests/kivlib/golden/ (written only when
// DRAVO_UPDATE_GOLDEN=1); and a sample of every font number of the table.
#include <string>
#include <vector>

#include "tests/kivlib/scene/textfixture.h"
#include "tests/support/golden.h"

namespace text_golden_tests {

class TextGolden : public textfix::TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        UseBuiltFonts();
    }
};

TEST_F(TextGolden, ThreeFontsThreeAlignmentsAndAParagraph) {
    for (int font : {31, 4, 90}) {
        auto* plane = new kivPlane(false, nullptr, 240, 118);
        plane->SetBackgroundColor(26, 40, 70);
        plane->Show();
        m_shell->SetMainPlane(plane);
        NewText(plane, "Left", font, 230, 18, 5, 2, ALIGN_LEFT | ALIGN_VCENTER);
        NewText(plane, "Centred", font, 230, 18, 5, 20, ALIGN_HCENTER | ALIGN_VCENTER);
        NewText(plane, "Right", font, 230, 18, 5, 38, ALIGN_RIGHT | ALIGN_VCENTER);
        kivText* paragraph =
            NewText(plane, "A wrapped paragraph: the quick brown fox jumps over the lazy dog.", font, 150, 60,
                    5, 56, ALIGN_LEFT | ALIGN_TOP);
        EXPECT_GE(paragraph->CountWrappedLines(), 2) << font;
        FrameBuffer& fb = Render(plane);
        golden::Check(fb, "text_font" + std::to_string(font), "tests/kivlib/golden");

        // A full redraw gives the same picture as the incremental one.
        std::vector<uint8_t> drawn = golden::ToTga(fb);
        fb.FillRect(0, 0, 239, 117, 0xFF00FF00u, BLEND_OPAQUE);
        EXPECT_TRUE(golden::ToTga(Render(plane)) == drawn) << font;
    }
}

TEST_F(TextGolden, EveryFontNumberOfTheTableDrawsLetters) {
    auto* plane = new kivPlane(false, nullptr, 800, 600);
    plane->SetBackgroundColor(30, 92, 52);
    plane->Show();
    m_shell->SetMainPlane(plane);
    textfix::AddFontSamples(plane);
    FrameBuffer& fb = Render(plane);
    kivList& cast = plane->GetCast();
    int samples = 0;
    for (int i = 0; i < cast.Size(); ++i) {
        auto* text = dynamic_cast<kivText*>(cast.At(i));
        if (!text) continue;
        ++samples;
        const int font = text->GetId();
        const kivFontInfo record = GetFontInfo(font);
        // Sprite fonts are baked, TrueType fonts found; the rest fall back to a baked "FONT".
        if (IsSpriteFontRecord(record)) {
            EXPECT_EQ(text->GetFontKind(), FONTKIND_SPRITE) << font;
            EXPECT_EQ(text->GetGlyphSprite()->GetCelCount(0), 191) << font;
        } else if (IsTrueTypeRecord(record)) {
            EXPECT_EQ(text->GetFontKind(), FONTKIND_TRUETYPE) << font;
        } else {
            EXPECT_EQ(text->GetFontKind(), FONTKIND_BITMAP) << font;
        }
        const int expectedNumber = IsSpriteFontRecord(record) || IsTrueTypeRecord(record) || font == 4 ||
                                           font == 12 || font == 21 || font == 115
                                       ? font
                                       : kFallbackFont;
        EXPECT_EQ(text->GetFontNumber(), expectedNumber) << font;
        uint32_t fill = 0;
        ASSERT_TRUE(text->GetFillColor(fill));
        const uint32_t backing = (fill & 0xFF) << 16 | (fill & 0xFF00) | (fill >> 16 & 0xFF);
        const Rect& r = text->GetRect();
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ink += (fb.GetPixelRow(y)[x] & 0xFFFFFF) != backing;
        EXPECT_GT(ink, 40) << font;
        EXPECT_LE(r.bottom, 600) << font;
        EXPECT_LE(r.right, 800) << font;
    }
    EXPECT_EQ(samples, kFontTableSize);
}

}  // namespace text_golden_tests
