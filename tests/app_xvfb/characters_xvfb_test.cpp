// Four computer characters seated at a table in the real SDL window on an X server, drawn from
// the program folder's archives: one of them speaks a line, and its mouth moves along the line's
// cue list while the others keep still. The screenshot taken while it speaks is written as
// characters_xvfb.tga in the build folder. Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/window.h"
#include "shell/character/character.h"
#include "shell/character/characterscript.h"
#include "shell/characterfigures.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/shell/stubgame.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace characters_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CHARACTERS_XVFB_CHILD";
const char* kTitle = "Characters at the table";
constexpr int HEARTS_I_SHOOT_MOON = 4080;

// Four seats round the table: south, west, north, east.
class SeatsRoom : public Room {
public:
    int GetSeatX(int seat) override {
        static const int x[] = {346, 24, 346, 668};
        return x[seat & 3];
    }
    int GetSeatY(int seat) override {
        static const int y[] = {430, 230, 40, 230};
        return y[seat & 3];
    }
};

class SeatsGame : public dravo_test::StubGame {
public:
    SeatsGame() : StubGame("Seats") {
        MakeRooms<SeatsRoom>();
        m_limits = {4, 4, 4, 0, 4, 0, 4};
        m_nDataSize = 0;
    }
};

bool RunUntil(Shell& shell, const std::function<bool()>& done, int ms = 4000) {
    return dravo_test::RunUntil(shell, done, ms);
}

TEST(CharactersXvfb, FourSeatsWithTheirFiguresAndOneSpeaking) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the figures are not built";
#endif

    CardShellWindow run;
    CardShellWindowOptions options;
    options.archives = {"Dravo Card Games.pod", "Hollis.pod", "Eloise.pod", "Jonah.pod", "Oswald.pod"};
    options.games = [](CardShell& shell) { shell.SetRoomInterface(0, new SeatsGame); };
    ASSERT_TRUE(run.Start(options));
    CardShell* shell = run.GetShell();
    shell->SetNewRoom(0);
    g_bWindowHasBeenActive = true;
    ASSERT_TRUE(
        RunUntil(*shell, [&] { return dynamic_cast<SeatsRoom*>(shell->GetCurrentRoom()) != nullptr; }));
    VWindow* window = shell->GetMainPlane()->GetWindow();
    ASSERT_NE(window, nullptr);
    window->SetTitle(kTitle);
    // The table felts come with the card rooms; a plain green table stands in.
    shell->GetMainPlane()->SetBackgroundColor(30, 98, 58);
    shell->GetMainPlane()->Redraw();

    const int ids[] = {HOLLIS, ELOISE, JONAH, OSWALD};
    for (int seat = 0; seat < 4; ++seat) {
        Player* player = shell->GetPlayer(seat);
        player->DeleteCharacter();
        player->Initialize(seat, PLAYER_EMPTY);
        player->CreateCharacter(ids[seat], nullptr, false, false, false);
        ASSERT_NE(player->m_pCharacter, nullptr);
        EXPECT_FALSE(player->m_pCharacter->IsHidden());
    }
    RunUntil(
        *shell, [] { return false; }, 300);

    // Jonah, in the north seat, speaks.
    Character* jonah = shell->GetPlayer(2)->m_pCharacter;
    LineRequest request = Shell::MakeLineRequest(2, HEARTS_I_SHOOT_MOON, -1, 0.0, 1.0);
    shell->SayLine(request, nullptr, 0, false);
    ASSERT_TRUE(RunUntil(*shell, [&] { return jonah->IsTalking(); }));
    std::set<int> mouths;
    std::set<int> otherCels;
    bool shot = false;
    TempDir folder;
    XwdImage image;
    auto start = std::chrono::steady_clock::now();
    while (jonah->IsAboutToTalk() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        shell->Doit();
        const int cel = jonah->GetExpressionPart()->GetCel();
        mouths.insert(cel);
        // Take the picture with the mouth open.
        if (!shot && cel != MOUTH_REST && cel != MOUTH_MBP && mouths.size() >= 4) {
            window->FlushDirtyRects();
            PumpFor(run.GetPlatform().GetDisplay(), 200);
            ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/characters.xwd", image));
            shot = true;
        }
    }
    EXPECT_FALSE(jonah->IsAboutToTalk()) << "the line ends";
    EXPECT_GE(mouths.size(), 4u) << "the mouth moves";
    ASSERT_TRUE(shot);
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / "characters_xvfb.tga").string(),
             image.width, image.height, image.rgb);
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    // Every seat shows its figure: the middle of each figure box is not the table's colour.
    auto pixel = [&](int x, int y) { return image.rgb[size_t(y) * size_t(image.width) + size_t(x)]; };
    const uint32_t table = pixel(400, 300);
    for (int seat = 0; seat < 4; ++seat) {
        Character* figure = shell->GetPlayer(seat)->m_pCharacter;
        int differing = 0;
        for (int y = 0; y < FIGURE_HEIGHT; y += 4)
            for (int x = 0; x < FIGURE_WIDTH; x += 4)
                differing += pixel(figure->GetX() + x, figure->GetY() + y) != table ? 1 : 0;
        EXPECT_GT(differing, 150) << "seat " << seat;
    }
}

}  // namespace characters_xvfb_tests
