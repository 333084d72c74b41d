// A text panel of 40 lines laid out and drawn every frame (layout is never cached), with the
// baked fonts of the program folder's main archive, against a full-frame copy of 800x600.
#include <benchmark/benchmark.h>

#include <string>

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/bitmap.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/headless/headlessplatform.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/platform/window.h"

namespace {

// The panel and the copy benchmark share this size, so their times are for the same 800x600 =
// 480,000 pixels and can be compared directly.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLines = 40;

class BenchShell : public kivShell {
public:
    BenchShell() : kivShell(kWidth, kHeight) {}
    // Hands the plane to the base class's pMainPlane, which code outside the shell reaches only
    // through this setter.
    void SetMainPlane(kivPlane* plane) { pMainPlane = plane; }
};

// The engine with the built archive and one 800x600 plane.
struct Scene {
    plat::HeadlessPlatform platform;
    VApplication* app = nullptr;
    BenchShell* shell = nullptr;
    kivPlane* plane = nullptr;

    Scene() {
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("Dravo Card Games.pod");
        app = new VApplication(platform);
        InstallSpriteResources();
        app->m_poResourceManager = new ResourceManager();
        shell = new BenchShell();
        plane = new kivPlane(false, nullptr, kWidth, kHeight);
        plane->SetBackgroundColor(26, 40, 70);
        plane->Show();
        shell->SetMainPlane(plane);
    }
};

// Built on the first call and shared by the text benchmarks, so the engine starts once. The
// pointer is never deleted, so no engine teardown runs at exit.
Scene& GetScene() {
    static Scene* scene = new Scene();
    return *scene;
}

// 40 lines of about 70 characters: as separate lines, or as one paragraph that wraps.
std::string PanelText(bool newlines) {
    // Both forms hold the same number of characters, since the 39 separators are one character
    // each; only the line breaking differs.
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        if (i > 0) text += newlines ? "\n" : " ";
        text += "Line " + std::to_string(i + 1) + ": the quick brown fox jumps over the lazy dog, twice.";
    }
    return text;
}

// Setup and the font checks stay outside the timed loop. A failed check does not return: after
// SkipWithError the loop runs zero times, and the cleanup below it still happens.
void DrawPanel(benchmark::State& state, int font, bool newlines) {
    Scene& scene = GetScene();
    auto* text = new kivText();
    text->SetPlane(scene.plane);
    text->SetLineHeight(14);
    // At 14 pixels a line, 40 separate lines take 560 of the 580 pixels of height. The width of
    // 380 instead of 780 is what forces the single paragraph to wrap.
    text->Setup(PanelText(newlines).c_str(), font, newlines ? 780 : 380, 580, 10, 10, 10,
                ALIGN_LEFT | ALIGN_TOP, -1);
    text->Show();
    if (text->GetFontKind() == FONTKIND_NONE) state.SkipWithError("no font: build the assets first");
    if (text->CountWrappedLines() < kLines) state.SkipWithError("the panel has fewer than 40 lines");
    const Rect all(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        text->Draw(all);
        // Makes the compiler treat the drawn pixels as read, so the drawing cannot be optimized
        // away.
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = double(text->CountWrappedLines());
    delete text;
    // Comes after the delete, so areas marked dirty by this panel are not left for the next
    // benchmark.
    scene.plane->GetWindow()->FlushDirtyRects();
}

void BM_TextPanelSpriteFont(benchmark::State& state) {
    DrawPanel(state, 31, true);
}
BENCHMARK(BM_TextPanelSpriteFont)->Unit(benchmark::kMicrosecond);

void BM_TextPanelSpriteFontWrapped(benchmark::State& state) {
    // Same font as the benchmark above, so the gap between the two comes from the wrapping and the
    // narrower panel.
    DrawPanel(state, 31, false);
}
BENCHMARK(BM_TextPanelSpriteFontWrapped)->Unit(benchmark::kMicrosecond);

void BM_TextPanelBitmapFont(benchmark::State& state) {
    DrawPanel(state, 4, true);
}
BENCHMARK(BM_TextPanelBitmapFont)->Unit(benchmark::kMicrosecond);

void BM_TextPanelTrueTypeFont(benchmark::State& state) {
    DrawPanel(state, 80, true);
}
BENCHMARK(BM_TextPanelTrueTypeFont)->Unit(benchmark::kMicrosecond);

void BM_FullFrameCopy(benchmark::State& state) {
    FrameBuffer fb(kWidth, kHeight, 4, false);
    Bitmap picture(kWidth, kHeight);
    picture.FillRect(Rect(0, 0, kWidth, kHeight), 0xFF336699);
    for (auto _ : state) {
        picture.Draw(fb, Rect(0, 0, kWidth, kHeight), Rect(0, 0, kWidth, kHeight));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullFrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

// The standard main prints plain times; the ratio to BM_FullFrameCopy is left to the reader.
BENCHMARK_MAIN();
