// Solitaire from the main menu in the real SDL window on an X server, driven with xdotool: the
// wheel's Solitaire entry opens the chooser, hovering fills the panel, a 21st favourite is
// refused, Escape goes back; the statistics dialog's solitaire page; Klondike (the test variant)
// started from its button, with its options page. Screenshots go to the build folder as
// solchooser_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Card/cardshell.h"
#include "Card/solitaire/solchooserroom.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/window.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SOLCHOOSER_XVFB_CHILD";
const char* kTitle = "Solitaire chooser probe";

// Klondike's type with the framework's defaults: the room and its options page are looked at.
class ProbeKlondike : public Solitaire_Game {
public:
    explicit ProbeKlondike(SolitaireHost& host) : Solitaire_Game(host, kKlondikeType) {}
};

Solitaire_Game* NewKlondike(SolitaireHost& host) {
    return new ProbeKlondike(host);
}

class SolChooserXvfb : public ::testing::Test {
protected:
    void Start(bool fullScreen) {
        SetSolitaireVariant(kKlondikeType, &NewKlondike);
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        // A profile file the statistics dialog lists.
        Player* human = SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = 0;
        // Twenty favourites: the card games of positions 1 to 20.
        uint8_t* block = human->GetGameData(SOLITAIRE_GAME_NUMBER);
        for (int position = 1; position <= 50; ++position)
            block[kSolFavoritesOffset + GetChooserType(position)] = position <= 20 ? 1 : 0;
        SetBlockGamesPlayed(block, 35, 5);
        SetBlockGamesWon(block, 35, 2);
        ASSERT_TRUE(human->Save());
        g_bWindowHasBeenActive = true;
        ASSERT_TRUE(Run([&] { return Menu() != nullptr; }));
        Title();
        Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
    }
    void TearDown() override {
        m_run.Stop();
        SetSolitaireVariant(kKlondikeType, nullptr);
    }
    MainNavigation* Menu() { return dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom()); }
    void Title() { m_shell->GetMainPlane()->GetWindow()->SetTitle(kTitle); }
    bool Run(const std::function<bool()>& done, int ms = 20000) { return RunUntil(*m_shell, done, ms); }
    void MoveTo(int x, int y) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
    }
    void ClickAt(int x, int y) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click", "1"});
    }
    static void Centre(kivButton* button, int& x, int& y) {
        x = button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2;
        y = button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2;
    }
    // The window as the X server shows it, once it equals the frame buffer; the frames after the
    // last event draw first.
    void Screenshot(const char* name) {
        Title();
        m_run.Settle(300);
        TempDir folder;
        XwdImage image;
        const FrameBuffer& fb = *m_shell->GetMainPlane()->GetWindow()->GetFrameBuffer();
        auto shown = [&] {
            if (!ReadWindow(kTitle, folder.Str() + "/sol.xwd", image) || image.width != 800 ||
                image.height != 600)
                return false;
            for (int y = 0; y < 600; y++)
                for (int x = 0; x < 800; x++)
                    if (image.rgb[size_t(y) * 800 + size_t(x)] != (fb.GetPixelRow(y)[x] & 0xFFFFFF))
                        return false;
            return true;
        };
        ASSERT_TRUE(Run(shown, 10000)) << name;
        WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
                 image.height, image.rgb);
    }
    // Turns the wheel with its arrow until Solitaire is in the middle, then clicks it.
    void OpenChooserFromTheMenu() {
        MainNavigation* menu = Menu();
        ASSERT_NE(menu, nullptr);
        for (int turn = 0; turn < 20 && menu->GetMainIndex() != SOLITAIRE_GAME_NUMBER; ++turn) {
            const int before = menu->GetMainIndex();
            int x = 0, y = 0;
            Centre(m_shell->GetMainPlane()->GetButton(NAV_BUTTON_RIGHT), x, y);
            ClickAt(x, y);
            ASSERT_TRUE(Run([&] { return menu->GetMainIndex() != before; }));
            Run([] { return false; }, 400);
        }
        ASSERT_EQ(menu->GetMainIndex(), SOLITAIRE_GAME_NUMBER);
        Screenshot(m_bFull ? "solchooser_fullscreen_menu_xvfb.tga" : "solchooser_menu_xvfb.tga");
        int x = 0, y = 0;
        Centre(menu->GetMainButton(SOLITAIRE_GAME_NUMBER), x, y);
        ClickAt(x, y);
        ASSERT_TRUE(Run([] { return GetSolitaireChooser() != nullptr; }));
    }

    CardShellWindow m_run;
    CardShell* m_shell = nullptr;
    bool m_bFull = false;
    int m_nLeft = 0, m_nTop = 0;
    int m_nScreenWidth = 1024, m_nScreenHeight = 768;
};

TEST_F(SolChooserXvfb, FromTheMainMenuToTheChooserAndKlondike) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Start(false);
    OpenChooserFromTheMenu();
    Room0Sol* chooser = GetSolitaireChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->CountFavorites(), 20);

    // Hovering Klondike fills the panel.
    const int klondike = GetChooserPosition(kKlondikeType);
    int x = 0, y = 0;
    Centre(chooser->GetGameButton(klondike), x, y);
    MoveTo(x, y);
    ASSERT_TRUE(Run([&] { return chooser->GetInfo()->GetShownPosition() == klondike; }));
    Screenshot("solchooser_klondike_xvfb.tga");

    // A 21st favourite is refused with the message, which Return answers.
    kivButton* box = chooser->GetFavoriteBox(klondike);
    ClickAt(box->GetX() + 10, box->GetY() + 10);
    Xdotool({"key", "Return"});
    Run([] { return false; }, 1500);
    EXPECT_EQ(chooser->CountFavorites(), 20);
    EXPECT_FALSE(chooser->IsFavoriteChecked(kKlondikeType));
    // One less, then Klondike fits.
    box = chooser->GetFavoriteBox(1);
    ClickAt(box->GetX() + 10, box->GetY() + 10);
    ASSERT_TRUE(Run([&] { return chooser->CountFavorites() == 19; }));
    box = chooser->GetFavoriteBox(klondike);
    ClickAt(box->GetX() + 10, box->GetY() + 10);
    ASSERT_TRUE(Run([&] { return chooser->IsFavoriteChecked(kKlondikeType); }));
    Screenshot("solchooser_favorites_xvfb.tga");

    // Escape goes back to the main menu with the favourites stored.
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(Run([&] { return Menu() != nullptr; }));
    const uint8_t* block = m_shell->GetCurrentPlayer()->GetGameData(SOLITAIRE_GAME_NUMBER);
    EXPECT_EQ(block[kSolFavoritesOffset + kKlondikeType], 1);
    EXPECT_EQ(block[kSolFavoritesOffset + 35], 0);

    // The statistics dialog's solitaire page.
    Menu()->OpenStatisticsDialog();
    StatisticsDialog* stats = GetStatisticsDialog();
    ASSERT_NE(stats, nullptr);
    // Solitaire chosen in the dialog's game list.
    auto* games = dynamic_cast<kivDropListButton*>(stats->GetDropListButton(STATISTICS_GAME_LIST));
    ASSERT_NE(games, nullptr);
    games->OnMenuItemChosen(SOLITAIRE_ROOM_ID, true);
    ASSERT_NE(stats->GetListBox(1), nullptr);
    Screenshot("solchooser_statistics_xvfb.tga");
    stats->Close();
    Run([] { return GetStatisticsDialog() == nullptr; }, 2000);

    // Klondike from its button, and its options page.
    OpenChooserFromTheMenu();
    chooser = GetSolitaireChooser();
    Centre(chooser->GetGameButton(klondike), x, y);
    ClickAt(x, y);
    ASSERT_TRUE(Run(
        [] {
            RoomSol* room = FindOpenSolitaireRoom();
            return room && room->GetGame() && room->GetScript() &&
                   room->GetScript()->GetState() == SOL_STATE_PLAY;
        },
        30000));
    // The Getting Started dialog may stand over the table: Return closes it.
    Run([] { return false; }, 500);
    FindOpenSolitaireRoom()->OpenSettingsDialog(3, false);
    SettingsDialog* settings = GetSettingsDialog();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetRadioSelection(1), 0);
    Screenshot("solchooser_options_xvfb.tga");
    FindOpenSolitaireRoom()->CloseSettingsDialog();
}

TEST_F(SolChooserXvfb, TheChooserFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    m_bFull = true;
    Start(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    OpenChooserFromTheMenu();
    Room0Sol* chooser = GetSolitaireChooser();
    int x = 0, y = 0;
    Centre(chooser->GetGameButton(46), x, y);
    MoveTo(x, y);
    ASSERT_TRUE(Run([&] { return chooser->GetInfo()->GetShownPosition() == 46; }));
    Screenshot("solchooser_fullscreen_xvfb.tga");
}

}  // namespace
