// The tutorial layer and the win celebrations in the real 800x600 SDL window on an X server,
// drawn with the pictures and fonts of the program folder's main archive: a lesson step with its
// topic bar, progress and pointer, and several celebrations caught mid-way. The test runs
// itself again below xvfb-run, reads the window back with xwd (the screenshots, written as
// celebration_*.tga in the build folder) and compares each with the frame buffer. Skips where
// xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/sdl/sdlplatform.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/tutorial.h"
#include "shell/winanimation.h"
#include "tests/support/bytes.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace celebration_xvfb_tests {

using namespace dravo_test;

// Passed to RunCurrentTestBelowXvfb, whose answer tells the parent run from the child that does
// the drawing.
const char* kChildMarker = "DRAVO_CELEBRATION_XVFB_CHILD";
// Serves as the application title and as the title ReadWindow looks for, so both uses must keep
// the same text.
const char* kTitle = "Tutorial and celebrations";

// Opens up the shell's main plane, clock and player list, so the test itself decides when time
// passes.
class StageShell : public Shell {
public:
    StageShell() : Shell(800, 600) {}
    void SetMainPlane(kivPlane* plane) { pMainPlane = plane; }
    void SetGameTime(int32_t t) { m_nGameTime = t; }
    // The slot number is the player count before the push, so the first player gets slot 0. Longer
    // names are cut to the buffer's size less one.
    void AddPlayer(const char* name) {
        auto* player = new Player;
        player->Initialize(GetPlayerSlotCount(), PLAYER_HUMAN);
        std::strncpy(player->m_settings.m_szName, name, sizeof(player->m_settings.m_szName) - 1);
        m_apPlayers.push_back(player);
    }
};

// A table of a game with two lesson topics; the pointer shows the card to play.
class LessonRoom : public Room {
public:
    // Rows of five numbers: the first column groups the seven steps under topics 1 to 3, the
    // second counts them through, and a row of zeros closes the table. It is static because the
    // caller keeps only a pointer.
    const int32_t* GetTutorialTable() override {
        // clang-format off
        static const int32_t table[] = {
            1, 1, TUTORIAL_ACTION_SHOW, 0, 0,
            1, 2, TUTORIAL_ACTION_SHOW, 0, 0,
            1, 3, TUTORIAL_ACTION_SHOW, 0, 0,
            2, 4, TUTORIAL_ACTION_SHOW, 0, 0,
            2, 5, TUTORIAL_ACTION_SHOW, 0, 0,
            3, 6, TUTORIAL_ACTION_SHOW, 0, 0,
            3, 7, TUTORIAL_ACTION_SHOW, 0, 0,
            0, 0, 0, 0, 0,
        };
        // clang-format on
        return table;
    }
    // Any topic other than 1 and 2 gets the last title, which in this table means topic 3.
    const char* GetTutorialTopics(int topic) override {
        return topic == 1 ? "The Deal" : topic == 2 ? "Passing Cards" : "Playing a Trick";
    }
    // Gives the same two pointers for every item; the caller's array must have room for both.
    void GetTutorialPointers(int item, int param, int nextParam, TutorialPointer* pointers) override {
        pointers[0] = {436, 470, 1};
        pointers[1] = {400, 200, 2};
    }
};

class CelebrationXvfb : public testing::Test {
protected:
    // Only the child gets past the first checks. In the parent and after a skip m_shell stays
    // null, which TearDown relies on.
    void SetUp() override {
        m_where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
        if (m_where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
        if (m_where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
        GTEST_SKIP() << "built without the resource archives";
#endif
        m_platform = plat::CreateSdlPlatform();
        m_app = std::make_unique<VApplication>(*m_platform);
        m_app->Init();
        // A fixed seed makes random choices repeat from run to run.
        m_app->GetRandom()->SetSeed(4242);
        // Were SIGCHLD ignored, finished child processes would be reaped at once and their exit
        // status lost to whoever waits for them.
        signal(SIGCHLD, SIG_DFL);
        g_bFullScreenSwitch = false;
        g_sAppTitle = kTitle;
        m_shell = new StageShell;
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("Dravo Card Games.pod");
        ASSERT_TRUE(m_app->m_poResourceManager->ScanArchives());
        // The factory is set just while the main plane is constructed, then reset so that planes
        // made later don't use it.
        SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
        m_main = new kivPlane(false, nullptr, 800, 600);
        SetPlaneWindowFactory(nullptr);
        m_shell->SetMainPlane(m_main);
        m_main->Show();
        m_shell->SetGameTime(1);
        m_shell->AddPlayer("Valentina");
    }
    // GoogleTest calls this after a skip too, hence the guard. Planes go first, then the shell,
    // then the application.
    void TearDown() override {
        if (m_where != XvfbWhere::Child || !m_shell) return;
        // Deletes from the end until the list is empty, which relies on each plane leaving the
        // list as it is destroyed.
        kivList& planes = m_shell->GetPlanes();
        while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
        // The main plane was deleted with the others, so the shell must drop its pointer before
        // its own destructor runs.
        m_shell->SetMainPlane(nullptr);
        delete m_shell;
        ClearArchiveDirectories();
        ClearArchiveNames();
        m_app.reset();
    }
    // A hand of cards on the table.
    void DealCards() {
        // Left edges run from 260 to 540 in steps of 70, and the cels are 0, 9, 18, 27 and 36.
        for (int i = 0; i < 5; ++i) {
            auto* card = new kivView;
            card->SetPlane(m_main);
            card->InitView(3150144, 260 + 70 * i, 430, 100, -1);
            card->SetCel(i * 9 % 52);
            card->Show();
        }
        for (int i = 0; i < 4; ++i) {
            auto* back = new kivView;
            back->SetPlane(m_main);
            back->InitView(3150654, 330 + 18 * i, 150, 100 + i, -1);
            back->Show();
        }
    }
    // One tick of game time for each Doit, so a shot's tick count is also its number of passes
    // through the room.
    void Steps(kivRoom& room, int n) {
        for (int i = 0; i < n; ++i) {
            m_shell->SetGameTime(m_shell->GetGameTime() + 1);
            room.Doit();
        }
    }
    // Reads the window back, saves it as celebration_<name>.tga in the build folder and
    // compares it with the frame buffer.
    void Capture(const std::string& name) {
        VWindow* window = m_main->GetWindow();
        // Pending drawing has to reach the window, and the display needs time to show it, before
        // xwd reads it.
        window->FlushDirtyRects();
        PumpFor(m_platform->GetDisplay(), 300);
        FrameBuffer* fb = window->GetFrameBuffer();
        dravo_test::TempDir folder;
        XwdImage image;
        ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/shot.xwd", image));
        // Saved ahead of the checks, so a picture that fails them can still be looked at.
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / ("celebration_" + name + ".tga"))
                     .string(),
                 image.width, image.height, image.rgb);
        // The loops below index 800 by 600 pixels; a smaller image would be read past its end.
        ASSERT_GE(image.width, 800);
        ASSERT_GE(image.height, 600);
        int wrong = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                // The top byte is masked off, as only the 24 colour bits are compared: 0xFF1E623A
                // counts as 0x1E623A.
                const uint32_t expected = fb->GetPixelRow(y)[x] & 0xFFFFFF;
                // Rows are image.width apart, which may exceed 800. Every mismatch is counted, but
                // only the first five are reported singly.
                if (image.rgb[size_t(y) * size_t(image.width) + size_t(x)] != expected && ++wrong <= 5)
                    ADD_FAILURE() << name << " pixel " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << name;
    }

    XvfbWhere m_where = XvfbWhere::Skip;
    // Declared before m_app so that it is destroyed after it; the application is built on a
    // reference to this platform.
    std::unique_ptr<plat::Platform> m_platform;
    std::unique_ptr<VApplication> m_app;
    StageShell* m_shell = nullptr;
    kivPlane* m_main = nullptr;
};

TEST_F(CelebrationXvfb, TutorialStepAndCelebrationsInTheRealWindow) {
    if (m_where != XvfbWhere::Child) return;
    {
        // The inner block destroys the room before the plane's contents are deleted.
        LessonRoom room;
        room.SetPicture(2300700);
        DealCards();
        ASSERT_TRUE(room.StartTutorial());
        Tutorial* t = room.GetTutorial();
        t->Next();
        t->Next();
        t->Next();
        t->FlashButton(TUTORIAL_NEXT);
        Steps(room, 20);
        EXPECT_EQ(t->GetProgressBar()->GetWidth(), 226);
        EXPECT_TRUE(t->GetPointerPlane(0)->IsShown());
        EXPECT_NE(t->GetPointerProp(0)->GetSprite(), nullptr);
        EXPECT_NE(t->GetTopicBar()->GetSprite(), nullptr);
        Capture("tutorial");
        room.EndTutorial();
    }
    m_main->DeleteContents();

    // Covers all fourteen variants. The ticks must stop short of the scene's end, and the names
    // must differ because they become file names: {10, 330, "podium"} runs 330 ticks and writes
    // celebration_podium.tga.
    struct Shot {
        int variant;
        int ticks;
        const char* name;
    } shots[] = {{2, 60, "trophy"},    {5, 150, "firework"}, {9, 150, "letters"}, {12, 130, "stage"},
                 {0, 40, "banner"},    {1, 110, "wreath"},   {3, 30, "champion"}, {4, 40, "confetti"},
                 {6, 200, "panels"},   {7, 160, "medal"},    {8, 200, "walker"},  {10, 330, "podium"},
                 {11, 140, "sunrise"}, {13, 150, "balloons"}};
    for (const Shot& shot : shots) {
        Room room;
        room.SetPicture(2300700);
        DealCards();
        // No script waits for a cue here, so the caller is null; seat 0 is Valentina.
        room.PlayWinAnimation(nullptr, 0, shot.variant);
        Steps(room, shot.ticks);
        // A scene that had already ended would still match the frame buffer, so the capture alone
        // would not notice.
        ASSERT_TRUE(room.GetWinAnimation()->IsRunning()) << shot.name;
        Capture(shot.name);
        // The scene takes down its own actors first; deleting the plane's contents then clears the
        // dealt cards for the next shot.
        room.StopWinAnimation(true);
        m_main->DeleteContents();
    }
}

}  // namespace celebration_xvfb_tests
