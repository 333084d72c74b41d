// The small scene in the real SDL window on an X server: the test runs itself again below
// xvfb-run, steps the scene frame by frame, then reads the window back with xwd (the
// screenshot, also written as scene_xvfb.tga in the build folder) and compares it with the
// frame buffer. Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "tests/kivlib/scene/scenefixture.h"

extern char** environ;

namespace {

const char* kChildMarker = "DRAVO_SCENE_XVFB_CHILD";
const char* kTitle = "Scene probe";

bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>* env = nullptr) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (env) {
        for (const auto& e : *env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env ? envp.data() : environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// The window as the X server holds it (32-bit TrueColor xwd images only), as 0xRRGGBB.
bool ReadWindow(const std::string& file, int& width, int& height, std::vector<uint32_t>& rgb) {
    if (RunProgram({"xwd", "-silent", "-name", kTitle, "-out", file}) != 0) return false;
    std::ifstream in(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 100) return false;
    uint32_t field[25];
    for (int i = 0; i < 25; ++i) field[i] = BigEndian32(data, 4 * i);
    const uint32_t headerSize = field[0], w = field[4], h = field[5], byteOrder = field[7];
    const uint32_t bitsPerPixel = field[11], bytesPerLine = field[12], redMask = field[14],
                   ncolors = field[19];
    if (bitsPerPixel != 32 || redMask != 0xFF0000) return false;
    const size_t start = size_t(headerSize) + size_t(ncolors) * 12;
    if (data.size() < start || (data.size() - start) / bytesPerLine < h) return false;
    width = int(w);
    height = int(h);
    rgb.resize(size_t(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            size_t at = start + size_t(y) * bytesPerLine + 4 * size_t(x);
            uint32_t v = byteOrder == 0 ? uint32_t(uint8_t(data[at])) | uint32_t(uint8_t(data[at + 1])) << 8 |
                                              uint32_t(uint8_t(data[at + 2])) << 16
                                        : BigEndian32(data, at);
            rgb[size_t(y) * w + x] = v & 0xFFFFFF;
        }
    return true;
}

void WriteTga(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
    std::vector<uint8_t> out(18, 0);
    out[2] = 2;
    out[12] = uint8_t(width);
    out[13] = uint8_t(width >> 8);
    out[14] = uint8_t(height);
    out[15] = uint8_t(height >> 8);
    out[16] = 32;
    out[17] = 0x20;
    for (uint32_t v : rgb) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
        out.push_back(uint8_t(v >> 16));
        out.push_back(255);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

void Settle(plat::Display& display, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        display.PumpEvents(nullptr);
        display.WaitForEvent(20);
    }
}

class SceneXvfb : public scenefix::SceneTest {};

TEST_F(SceneXvfb, SmallSceneShowsInTheRealWindow) {
    if (!std::getenv(kChildMarker)) {
        if (!OnPath("xvfb-run") || !OnPath("xwd")) GTEST_SKIP() << "xvfb-run or xwd is missing";
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("LSAN_OPTIONS=", 0) == 0) continue;
            env.push_back(entry);
        }
        env.push_back(std::string(kChildMarker) + "=1");
        // The X, D-Bus and driver libraries keep blocks of their own until exit.
        env.push_back("LSAN_OPTIONS=suppressions=" + std::string(DRAVO_SOURCE_DIR) +
                      "/tests/app_xvfb/lsan.supp:print_suppressions=0");
        env.push_back("SDL_AUDIODRIVER=dummy");
        // The software renderer on a plain window surface: no GL driver to leave blocks behind.
        env.push_back("SDL_RENDER_DRIVER=software");
        env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
        char self[4096] = {};
        ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
        int status = RunProgram({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", self,
                                 "--gtest_filter=SceneXvfb.SmallSceneShowsInTheRealWindow"},
                                &env);
        EXPECT_EQ(status, 0) << "the test below xvfb-run failed (see its output above)";
        return;
    }

    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    SetPlatform(platform.get());
    signal(SIGCHLD, SIG_DFL);
    g_bFullScreenSwitch = false;
    g_sAppTitle = kTitle;
    SetPlaneWindowFactory([]() -> VWindow* { return new Window; });

    scenefix::SmallScene scene = BuildSmallScene();
    SetPlaneWindowFactory(nullptr);
    VWindow* window = scene.plane->GetWindow();
    ASSERT_NE(dynamic_cast<Window*>(window), nullptr);
    window->FlushDirtyRects();
    for (int t = 101; t <= 116; ++t) {
        Tick(t);
        scene.plane->Doit();
        window->FlushDirtyRects();
        Settle(platform->GetDisplay(), 20);
    }
    Settle(platform->GetDisplay(), 300);

    dravo_test::TempDir folder;
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    ASSERT_TRUE(ReadWindow(folder.Str() + "/scene.xwd", width, height, rgb));
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / "scene_xvfb.tga").string(), width,
             height, rgb);
    FrameBuffer* fb = window->GetFrameBuffer();
    ASSERT_GE(width, 64);
    ASSERT_GE(height, 48);
    int wrong = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t expected = fb->GetPixelRow(y)[x] & 0xFFFFFF;
            if (rgb[size_t(y) * size_t(width) + size_t(x)] != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
    // The frame buffer holds the golden frame of the headless run.
    EXPECT_EQ(fb->GetPixelRow(21)[31] & 0xFFFFFF, scene.prop->GetSprite()->GetPaletteEntry(90) & 0xFFFFFF);

    // The planes and their window go before the platform.
    kivList& planes = m_shell->GetPlanes();
    while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
    SetPlatform(&dravo_test::Headless());
}

}  // namespace
