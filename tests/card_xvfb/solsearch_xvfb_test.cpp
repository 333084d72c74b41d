// The winnable-deal search's dialog in the real SDL window on an X server, over a card table:
// counting the hands checked, then the found message, in a window and full screen. Screenshots
// go to the build folder as solsearch_*_xvfb.tga. Skips where xvfb-run or xwd is missing.
#include <gtest/gtest.h>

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

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/search.xwd", image));
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

// Checks 60 hands, the fortieth photographed while the count is up, and wins on the sixtieth.
class CountingSearch : public SolitaireSearchState {
public:
    explicit CountingSearch(std::string prefix) : m_prefix(std::move(prefix)) {
        for (int i = 0; i < kSolSearchDealSize; ++i) m_deal[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    }
    bool Run() override {
        if (++m_nTries == 40) {
            SolSearchDialog* dialog = SolSearchDialog::GetCurrent();
            EXPECT_NE(dialog, nullptr);
            if (dialog) {
                EXPECT_STREQ(dialog->GetCountText()->GetText(), "40");
            }
            Screenshot((m_prefix + "_counting_xvfb.tga").c_str());
        }
        return m_nTries == 60;
    }
    const CardCode* GetDeal() const override { return m_deal; }

private:
    std::string m_prefix;
    int m_nTries = 0;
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
        Screenshot((m_prefix + "_found_xvfb.tga").c_str());
        CopySearchDealToDeck(state->GetDeal(), *GetDeck());
    }
    int GetSearchDifficulty() override { return 2; }
    std::string m_prefix;
    std::string m_found;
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
        game.NewGame(false);
        EXPECT_FALSE(game.m_bSearchCancelled);
        EXPECT_NE(game.m_found.find("60"), std::string::npos) << game.m_found;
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
