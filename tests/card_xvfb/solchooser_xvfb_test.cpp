// Solitaire from the main menu in the real SDL window on an X server, driven with xdotool: the
// wheel's Solitaire entry opens the chooser, hovering fills the panel, a 21st favourite is
// refused, Escape goes back; the statistics dialog's solitaire page; Klondike (the test variant)
// started from its button, with its options page. Screenshots go to the build folder as
// solchooser_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solchooserroom.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "kivlib/kivdroplist.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/support/program/solitairewindow.h"

namespace solchooser_xvfb_tests {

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

class SolChooserXvfb : public SolitaireWindowTest {
protected:
    void Start(bool fullScreen) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle);
        else
            StartAtMenu(kTitle, false);
        SetSolitaireVariant(kKlondikeType, &NewKlondike);
    }
    // A profile file the statistics dialog lists, and twenty favourites: the card games of
    // positions 1 to 20.
    void PrepareHuman(Player* human) override {
        std::snprintf(human->m_szFileName, sizeof(human->m_szFileName), "%s", "user0.log");
        uint8_t* block = human->GetGameData(SOLITAIRE_GAME_NUMBER);
        for (int position = 1; position <= 50; ++position)
            block[kSolFavoritesOffset + GetChooserType(position)] = position <= 20 ? 1 : 0;
        SetBlockGamesPlayed(block, 35, 5);
        SetBlockGamesWon(block, 35, 2);
        ASSERT_TRUE(human->Save());
    }
    void TearDown() override {
        SolitaireWindowTest::TearDown();
        InstallSolitaireVariants();
    }
    void MoveTo(int x, int y) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
    }
    static void Centre(kivButton* button, int& x, int& y) {
        x = button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2;
        y = button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2;
    }
    void ClickAt(int x, int y) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click", "1"});
    }
};

TEST_F(SolChooserXvfb, FromTheMainMenuToTheChooserAndKlondike) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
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
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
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

}  // namespace solchooser_xvfb_tests
