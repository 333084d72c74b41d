// Frame-buffer drawing speed for an 800x600 frame. Each figure is also given as a multiple of
// a plain memcpy of one frame, timed in the same run, with the goal beside it. The blended
// draws run with the widest vector unit the processor has, and again with SSE2 for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kivlib/kivcover.h"
#include "kivlib/platform/bitmap.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/spriteimage.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/texture.h"
#include "ratioreporter.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr size_t kFrameBytes = size_t(kWidth) * kHeight * 4;

// Sprite data of one cel drawn by code: a gradient, with an alpha ramp when asked. A card has
// a dark border, a white face and rounded corners whose edge pixels are half covered.
std::vector<uint8_t> MakeSpriteData(int width, int height, bool alphaRamp, bool card) {
    std::vector<uint8_t> px(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &px[(size_t(y) * width + x) * 4];
            p[0] = uint8_t((x * 255) / width);
            p[1] = uint8_t((y * 255) / height);
            p[2] = uint8_t(128 + (x + y) % 64);
            p[3] = alphaRamp ? uint8_t(1 + (x * 253) / width) : 255;
            if (card) {
                bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                int cx = x < 4 ? 4 - x : (x >= width - 4 ? x - (width - 5) : 0);
                int cy = y < 4 ? 4 - y : (y >= height - 4 ? y - (height - 5) : 0);
                int r2 = cx * cx + cy * cy;
                if (cx > 0 && cy > 0 && r2 > 20)
                    p[3] = 0;
                else if (cx > 0 && cy > 0 && r2 > 12)
                    p[3] = 128;
                if (border) p[0] = p[1] = p[2] = 20;
                if (!border && x > 8 && x < width - 8 && y > 12 && y < height - 12) {
                    p[0] = p[1] = p[2] = 250;  // a white card face
                }
            }
        }
    }
    TEX tex;
    tex.AddColors(px.data(), width, height);
    tex.BuildPalette();
    tex.AddCel(px.data(), width, height, 4, false);
    return tex.ToBytes();
}

void Repeated(benchmark::internal::Benchmark* b) {
    RepeatedRuns(b);
}

// Draws with the SSE2 unit while in scope when asked, else with the widest.
class UnitChoice {
public:
    explicit UnitChoice(bool sse2) {
        if (sse2) SetVectorUnit(VectorUnit::Sse2);
    }
    ~UnitChoice() { SetVectorUnit(GetWidestVectorUnit()); }
};

void ReportPixels(benchmark::State& state, int64_t pixelsPerIteration) {
    state.counters["megapixels"] = benchmark::Counter(
        double(pixelsPerIteration) * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

// The yardstick: one frame copied with memcpy.
void BM_FullFrameMemcpy(benchmark::State& state) {
    FrameBuffer fb(kWidth, kHeight, 4, false);
    std::vector<uint8_t> source(kFrameBytes, 0x5A);
    for (auto _ : state) {
        std::memcpy(fb.GetPixelMemory(), source.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    ReportPixels(state, int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_FullFrameMemcpy)->Apply(Repeated);

void BM_OpaqueFullFrameCopy(benchmark::State& state) {
    FrameBuffer fb(kWidth, kHeight, 4, false);
    Bitmap picture(kWidth, kHeight);
    picture.FillRect(Rect(0, 0, kWidth, kHeight), 0xFF336699);
    for (auto _ : state) {
        picture.Draw(fb, Rect(0, 0, kWidth, kHeight), Rect(0, 0, kWidth, kHeight));
        benchmark::ClobberMemory();
    }
    ReportPixels(state, int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_OpaqueFullFrameCopy)->Apply(Repeated);

template <bool kSse2>
void AlphaBlendedFullFrameSprite(benchmark::State& state) {
    UnitChoice unit(kSse2);
    std::vector<uint8_t> data = MakeSpriteData(kWidth, kHeight, true, false);
    SpriteImage sprite;
    sprite.Parse(data.data(), data.size());
    FrameBuffer fb(kWidth, kHeight, 4, false);
    for (auto _ : state) {
        sprite.Draw(0, 0, fb, Rect(0, 0, kWidth, kHeight), Rect(0, 0, kWidth, kHeight), 255, 1, false);
        benchmark::ClobberMemory();
    }
    ReportPixels(state, int64_t(kWidth) * kHeight);
}
void BM_AlphaBlendedFullFrameSprite(benchmark::State& state) {
    AlphaBlendedFullFrameSprite<false>(state);
}
void BM_AlphaBlendedFullFrameSpriteSse2(benchmark::State& state) {
    AlphaBlendedFullFrameSprite<true>(state);
}
BENCHMARK(BM_AlphaBlendedFullFrameSprite)->Apply(Repeated);
BENCHMARK(BM_AlphaBlendedFullFrameSpriteSse2)->Apply(Repeated);

// A full redraw of a card table: the felt, then 52 cards (71x96) fanned over it. As a plane
// redraws it, the felt is left out under the rows the cards fill opaquely.
template <bool kSse2>
void TableSceneFullRedraw(benchmark::State& state) {
    UnitChoice unit(kSse2);
    std::vector<uint8_t> felt = MakeSpriteData(kWidth, kHeight, false, false);
    std::vector<uint8_t> card = MakeSpriteData(71, 96, false, true);
    SpriteImage background, face;
    background.Parse(felt.data(), felt.size());
    face.Parse(card.data(), card.size());
    const Rect cel(0, 0, 71, 96);
    const Rect frame(0, 0, kWidth, kHeight);
    int64_t pixels = int64_t(kWidth) * kHeight + 52 * 71 * 96;
    // Found once, as a view keeps them for the cel it shows.
    const Rect rows = FindOpaqueRows(card.data(), card.size(), 0, 0);
    std::vector<Rect> covers;
    auto draw = [&](FrameBuffer& fb, bool leaveOut) {
        covers.clear();
        for (int i = 0; leaveOut && i < 52; ++i) {
            int x = 20 + (i % 13) * 55, y = 40 + (i / 13) * 130;
            covers.emplace_back(x + rows.left, y + rows.top, x + rows.right, y + rows.bottom);
        }
        for (const Rect& part : SubtractRects(frame, covers))
            background.Draw(0, 0, fb, part, part, 255, 1, false);
        for (int i = 0; i < 52; ++i) {
            int x = 20 + (i % 13) * 55, y = 40 + (i / 13) * 130;
            face.Draw(0, 0, fb, Rect(x, y, x + 71, y + 96), cel, 255, 1, false);
        }
    };
    FrameBuffer fb(kWidth, kHeight, 4, false), whole(kWidth, kHeight, 4, false);
    draw(fb, true);
    draw(whole, false);
    for (int y = 0; y < kHeight; ++y) {
        if (std::memcmp(fb.GetPixelRow(y), whole.GetPixelRow(y), size_t(kWidth) * 4) != 0) {
            state.SkipWithError("the scene differs from the one drawn with the whole felt");
            return;
        }
    }
    for (auto _ : state) {
        draw(fb, true);
        benchmark::ClobberMemory();
    }
    ReportPixels(state, pixels);
}
void BM_TableSceneFullRedraw(benchmark::State& state) {
    TableSceneFullRedraw<false>(state);
}
void BM_TableSceneFullRedrawSse2(benchmark::State& state) {
    TableSceneFullRedraw<true>(state);
}
BENCHMARK(BM_TableSceneFullRedraw)->Apply(Repeated);
BENCHMARK(BM_TableSceneFullRedrawSse2)->Apply(Repeated);

}  // namespace

int main(int argc, char** argv) {
    return RunFrameRatioBenchmarks(
        argc, argv, {{"BM_TableSceneFullRedraw", 2.0}, {"BM_AlphaBlendedFullFrameSprite", 3.0}});
}
