// The winnable-deal search's dialog in the real SDL window on an X server, over a card table:
// counting the hands checked, then the found message, in a window and full screen. Screenshots
// go to the build folder as solsearch_*_xvfb.tga. Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solsearchdialog.h"
#include "Card/solitaire/solsearchstate.h"
#include "kivlib/kivtext.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace solsearch_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SOLSEARCH_XVFB_CHILD";
const char* kTitle = "Winnable deal search probe";

void Save(const XwdImage& image, const char* name) {
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/search.xwd", image));
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
    Save(image, name);
}

// The table before the search, to tell the dialog's face from it.
XwdImage g_table;

// Whether the window shows the dialog: nearly every pixel of its face differs from the table.
bool ShowsTheDialog(const SolSearchDialog& dialog, XwdImage& image) {
    TempDir folder;
    if (!ReadWindow(kTitle, folder.Str() + "/search.xwd", image) || image.width != 800 ||
        image.height != 600 || g_table.rgb.size() != image.rgb.size())
        return false;
    int pixels = 0, changed = 0;
    for (int y = dialog.GetTop(); y < dialog.GetTop() + dialog.GetHeight(); ++y)
        for (int x = dialog.GetLeft(); x < dialog.GetLeft() + dialog.GetWidth(); ++x) {
            const size_t at = static_cast<size_t>(y) * image.width + x;
            ++pixels;
            changed += image.rgb[at] != g_table.rgb[at];
        }
    return pixels > 0 && changed * 10 >= pixels * 9;
}

// Checks hands until the window shows a count (once a frame), photographs it, and wins twenty
// hands later.
class CountingSearch : public SolitaireSearchState {
public:
    explicit CountingSearch(std::string prefix) : m_prefix(std::move(prefix)) {
        for (int i = 0; i < kSolSearchDealSize; ++i) m_deal[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    }
    bool Run() override {
        ++m_nTries;
        // The count goes up once a frame: each new count is looked at until the window shows it.
        if (m_nShotAt == 0) {
            SolSearchDialog* dialog = SolSearchDialog::GetCurrent();
            EXPECT_NE(dialog, nullptr);
            const int shown = dialog ? std::atoi(dialog->GetCountText()->GetText()) : -1;
            if (shown != m_nLastShown) {
                m_nLastShown = shown;
                EXPECT_GT(shown, 0);
                EXPECT_LT(shown, m_nTries);
                XwdImage image;
                if (dialog && ShowsTheDialog(*dialog, image)) {
                    m_nShotAt = m_nTries;
                    Save(image, (m_prefix + "_counting_xvfb.tga").c_str());
                } else if (++m_nFramesLooked == 100) {
                    ADD_FAILURE() << "the window never showed the counting dialog";
                    m_nShotAt = m_nTries;
                }
            }
        }
        return m_nShotAt != 0 && m_nTries == m_nShotAt + 20;
    }
    int GetTries() const { return m_nTries; }
    const CardCode* GetDeal() const override { return m_deal; }

private:
    std::string m_prefix;
    int m_nTries = 0;
    int m_nShotAt = 0;
    int m_nLastShown = 0;
    int m_nFramesLooked = 0;
    CardCode m_deal[kSolSearchDealSize];
};

// The room's side as a table that keeps nothing, with the player's default options.
class ShotHost : public SolitaireHost {
public:
    ShotHost() {
        SolitaireSettings defaults;
        defaults.InitOptions();
        defaults.InitStatistics();
        defaults.Write(m_block, sizeof(m_block));
    }
    uint8_t* GetGameData() override { return m_block; }
    uint8_t m_block[SOLITAIRE_GAME_DATA_SIZE] = {};
};

// Klondike's type with no piles of its own: only the search is looked at.
class ShotVariant : public Solitaire_Game {
public:
    ShotVariant(ShotHost& host, std::string prefix)
        : Solitaire_Game(host, kKlondikeType), m_prefix(std::move(prefix)) {}
    bool WantsWinnableDeal() override { return true; }
    SolitaireSearchState* NewSearchState() override { return new CountingSearch(m_prefix); }
    // The found message is still up while the deal goes into the deck.
    void ApplySearchDeal(SolitaireSearchState* state) override {
        SolSearchDialog* dialog = SolSearchDialog::GetCurrent();
        ASSERT_NE(dialog, nullptr);
        m_found = dialog->GetCountText()->GetText();
        m_nTries = static_cast<CountingSearch*>(state)->GetTries();
        Screenshot((m_prefix + "_found_xvfb.tga").c_str());
        CopySearchDealToDeck(state->GetDeal(), *GetDeck());
    }
    int GetSearchDifficulty() override { return 2; }
    std::string m_prefix;
    std::string m_found;
    int m_nTries = 0;
};

void SearchOverATable(bool fullScreen, const char* prefix) {
    CardShellWindow run;
    CardShellWindowOptions options;
    options.fullScreen = fullScreen;
    ASSERT_TRUE(run.Start(options));
    Player* human = SignInTestHuman(*run.GetShell(), "Sam");
    human->GetGameSettings()->m_nPace = 0;
    ASSERT_TRUE(run.EnterGame(
        0, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, kTitle, 20000));
    EXPECT_EQ(run.GetShell()->GetMainPlane()->GetWindow()->IsFullScreen(), fullScreen);
    {
        ShotHost host;
        ShotVariant game(host, prefix);
        TempDir folder;
        ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/table.xwd", g_table));
        game.NewGame(false);
        EXPECT_FALSE(game.m_bSearchCancelled);
        ASSERT_GT(game.m_nTries, 20);
        EXPECT_NE(game.m_found.find(std::to_string(game.m_nTries)), std::string::npos) << game.m_found;
    }
    RunUntilQuiet(*run.GetShell(), 300);
}

TEST(SolSearchXvfb, TheDialogCountsThenShowsTheFoundMessage) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    SearchOverATable(false, "solsearch");
}

TEST(SolSearchXvfb, FullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run or xwd is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    SearchOverATable(true, "solsearch_fullscreen");
}

}  // namespace solsearch_xvfb_tests
