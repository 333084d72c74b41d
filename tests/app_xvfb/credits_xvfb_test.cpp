// The credits room in the real program's window on an X server: the card shell with every game
// starts through the main routine, goes to the credits, and after a couple of seconds of
// scrolling the window is read back with xwd (the screenshot, written as credits_xvfb.tga in
// the build folder) and compared with the frame buffer. Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Card/cardshell.h"
#include "app/cardgames.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/window.h"
#include "shell/appmain.h"
#include "shell/creditsroom.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace credits_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CREDITS_XVFB_CHILD";

struct Shot {
    bool taken = false;
    bool read = false;
    int width = 0;
    int height = 0;
    int wrong = 0;
    int creditsY = 0;
    int goldPixels = 0;
};
Shot g_shot;

// The card shell, sent to the credits at its start; it reads its own window back once the
// credits have scrolled a while, then ends the run.
class CreditsShotShell : public CardShell {
public:
    CreditsShotShell() : CardShell(GetCardGames()) {}
    void Init() override {
        CardShell::Init();
        // No window manager activates the window below xvfb.
        g_bWindowHasBeenActive = true;
        GoToRoom(SHELL_ROOM_CREDITS, false);
        m_nStart = GetTicks();
    }
    void Doit() override {
        CardShell::Doit();
        // The shot waits for the credits to have climbed a while, however slow the frames come
        // (a minute at most).
        if (g_shot.taken || (g_nCreditsY > 280 && GetTicks() - m_nStart < 3600)) return;
        g_shot.taken = true;
        g_shot.creditsY = g_nCreditsY;
        VWindow* window = pApp->m_poWindow;
        PresentFrame(*window);
        dravo_test::TempDir folder;
        XwdImage image;
        g_shot.read = ReadWindowUntilItShows(window->GetTitle(), folder.Str() + "/credits.xwd",
                                             *window->GetFrameBuffer(), 800, 600, image) >= 0;
        if (g_shot.read) {
            WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / "credits_xvfb.tga").string(),
                     image.width, image.height, image.rgb);
            g_shot.width = image.width;
            g_shot.height = image.height;
            FrameBuffer* fb = window->GetFrameBuffer();
            for (int y = 0; y < 600 && y < image.height; ++y)
                for (int x = 0; x < 800 && x < image.width; ++x) {
                    const uint32_t seen = image.rgb[size_t(y) * size_t(image.width) + size_t(x)];
                    if (seen != (fb->GetPixelRow(y)[x] & 0xFFFFFF)) ++g_shot.wrong;
                    // The headings' gold: red well above blue.
                    if (((seen >> 16) & 255) > 180 && (seen & 255) < 120) ++g_shot.goldPixels;
                }
        }
        Terminate();
    }

private:
    int32_t m_nStart = 0;
};

Shell* CreateCreditsShotShell() {
    auto* shell = new CreditsShotShell;
    pCardShell = shell;
    return shell;
}

TEST(CreditsXvfb, CreditsScrollInTheRealWindow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;

    dravo_test::TempDir data;
    setenv("XDG_DATA_HOME", data.Str().c_str(), 1);
    // A window of the picture's own size, so the screenshot is the frame buffer.
    data.Write("Dravo Card Games Vol. 2/Zazoruvo.ini", "[Settings]\nFullScreen=0\n");
    std::unique_ptr<plat::Platform> platform = plat::CreateSdlPlatform();
    signal(SIGCHLD, SIG_DFL);
    char program[] = "dravo-cards";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(AppMain(1, argv, *platform, CreateCreditsShotShell), 0);

    ASSERT_TRUE(g_shot.taken);
    ASSERT_TRUE(g_shot.read);
    ASSERT_GE(g_shot.width, 800);
    ASSERT_GE(g_shot.height, 600);
    EXPECT_EQ(g_shot.wrong, 0);
    // The credits left their start at 300 and climb.
    EXPECT_LT(g_shot.creditsY, 300);
    EXPECT_GT(g_shot.creditsY, 200);
    EXPECT_GT(g_shot.goldPixels, 500) << "the gold title and frame show";
}

}  // namespace credits_xvfb_tests
