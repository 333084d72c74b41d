// Texts drawn with the baked fonts of the program folder's main archive: a sprite font, a
// bitmap-sheet font and a TrueType font, each left, centred and right aligned and in a wrapped
// paragraph. Compared with golden images under tests/kivlib/golden/ (written only when
// DRAVO_UPDATE_GOLDEN=1).
#include <string>
#include <vector>

#include "tests/kivlib/scene/textfixture.h"
#include "tests/support/golden.h"

namespace {

class TextGolden : public textfix::TextTest {};

TEST_F(TextGolden, ThreeFontsThreeAlignmentsAndAParagraph) {
    UseBuiltFonts();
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

}  // namespace
