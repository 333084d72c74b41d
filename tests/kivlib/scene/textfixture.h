// Texts on a headless plane: a hand-made sprite font with known glyph widths for the layout
// tests, and the fonts baked into the program folder's main archive for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kivlib/kivtext.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tsprite.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace textfix {

// Glyph widths of the hand-made font: blank 4, "i" 2, "M" and "W" 10, every other glyph 6;
// 10 pixels high. Each glyph is a solid block of palette index 7 (the blank is clear).
inline int BlockWidth(int glyph) {
    if (glyph == ' ') return 4;
    if (glyph == 'i') return 2;
    if (glyph == 'M' || glyph == 'W') return 10;
    return 6;
}
constexpr int kBlockHeight = 10;
constexpr int kInk = 7;

// Sprite-font cels for glyphs 32 to 222 (cel g - 32).
inline spritefix::Bytes BlockFont() {
    std::vector<spritefix::Cel> cels;
    for (int glyph = 32; glyph <= 222; ++glyph) {
        const int w = BlockWidth(glyph);
        spritefix::Cel cel{w, 0, 0, {}};
        for (int y = 0; y < kBlockHeight; ++y)
            cel.rows.push_back(glyph == ' ' ? spritefix::Rec(1, w) : spritefix::Rec(8, w, {kInk}));
        cels.push_back(cel);
    }
    return spritefix::MakeSprite({cels});
}

// Spans of ink in a row: [left, right) runs of pixels that are not the background.
inline std::vector<std::pair<int, int>> InkSpans(const FrameBuffer& fb, int y, uint32_t background) {
    std::vector<std::pair<int, int>> spans;
    const uint32_t* row = fb.GetPixelRow(y);
    for (int x = 0; x < fb.GetWidth(); ++x) {
        if ((row[x] & 0xFFFFFF) == (background & 0xFFFFFF)) continue;
        if (!spans.empty() && spans.back().second == x)
            ++spans.back().second;
        else
            spans.push_back({x, x + 1});
    }
    return spans;
}

// The inked rectangle of the frame buffer; empty when nothing differs from the background.
inline Rect InkBounds(const FrameBuffer& fb, uint32_t background) {
    Rect r(fb.GetWidth(), fb.GetHeight(), 0, 0);
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (const auto& [left, right] : InkSpans(fb, y, background)) {
            r.left = std::min(r.left, left);
            r.right = std::max(r.right, right);
            r.top = std::min(r.top, y);
            r.bottom = std::max(r.bottom, y + 1);
        }
    return r.IsEmpty() ? Rect() : r;
}

class TextTest : public scenefix::SceneTest {
protected:
    void SetUp() override {
        scenefix::SceneTest::SetUp();
        InstallSpriteResources();
    }
    void TearDown() override {
        scenefix::SceneTest::TearDown();
        ClearArchiveDirectories();
        ClearArchiveNames();
    }
    // The hand-made font as sprite font n of the table (a record with a resource number and
    // a line height of at least 0).
    void AddBlockFont(int font) {
        const spritefix::Bytes data = BlockFont();
        m_resources->AddResource(
            new TSprite(kResTEX, GetFontInfo(font).nResource, data.data(), int(data.size()), m_resources));
    }
    // The main archive of the program folder, with the baked fonts.
    // Call it from SetUp: a build without the resource archives (the engine alone) skips the test.
    void UseBuiltFonts() {
#ifndef DRAVO_ASSETS_BUILT
        GTEST_SKIP() << "built without the resource archives";
#endif
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("Dravo Card Games.pod");
        ASSERT_TRUE(m_resources->ScanArchives()) << "Dravo Card Games.pod missing from " << DRAVO_PROGRAM_DIR;
    }
    // A shown text in the plane.
    kivText* NewText(kivPlane* plane, const char* text, int font, int width, int height, int x, int y,
                     int alignment = ALIGN_LEFT | ALIGN_TOP) {
        auto* t = new kivText();
        t->SetPlane(plane);
        t->Setup(text, font, width, height, x, y, 10, alignment, -1);
        t->Show();
        return t;
    }
    // Redraws the plane and returns its frame buffer.
    FrameBuffer& Render(kivPlane* plane) {
        plane->Redraw();
        plane->GetWindow()->FlushDirtyRects();
        return *plane->GetWindow()->GetFrameBuffer();
    }
};

}  // namespace textfix

namespace textfix {

constexpr uint8_t kPanel[3] = {26, 40, 70};
constexpr uint8_t kPaper[3] = {236, 226, 200};

// Relative luminance of an sRGB colour, and the contrast ratio of two luminances.
inline double Luminance(int red, int green, int blue) {
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}
inline double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One sample of every font number of the table, in columns, each on a backing that suits its
// colour: dark panels for the light fonts, paper for the dark ones. The texts are made on the
// plane and left to it.
inline void AddFontSamples(kivPlane* plane) {
    constexpr int kColumnWidth = 114;
    int x = 0, y = 0;
    for (int font = 0; font < kFontTableSize; ++font) {
        auto* text = new kivText();
        text->SetPlane(plane);
        const std::string sample = std::to_string(font) + " Agy \xA9";
        text->Setup(sample.c_str(), font, kColumnWidth - 2, 14, 0, 0, 10, ALIGN_LEFT | ALIGN_TOP, font);
        const int height = std::max<int>(text->GetLineHeight(), text->GetCharHeight('A')) + 1;
        if (y + height > plane->GetHeight()) {
            y = 0;
            x += kColumnWidth;
        }
        text->SetHeight(height);
        text->SetPosition(x + 1, y);
        bool dark = font == 21 || font == 115 || font == 144;
        if (text->GetFontKind() == FONTKIND_TRUETYPE) {
            const FTFontInfo& info = text->GetTrueTypeInfo();
            const double ink = Luminance(info.nRed, info.nGreen, info.nBlue);
            dark = Contrast(ink, Luminance(kPaper[0], kPaper[1], kPaper[2])) >
                   Contrast(ink, Luminance(kPanel[0], kPanel[1], kPanel[2]));
        }
        const uint8_t* backing = dark ? kPaper : kPanel;
        text->SetBackColor(backing[0], backing[1], backing[2]);
        text->Show();
        y += height;
    }
}

}  // namespace textfix
