// Memory Match in the real SDL window on an X server, played with xdotool: chosen as the main
// menu's wheel chooses it, the one-player choice clicked in the variation dialog, a solo 4 x 4
// game played to its standings by clicks, then saved with a card face up and restored. Then a
// two-player round with the peek. Screenshots go to the build folder as memory_*_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <vector>

#include "Card/memorymatch/memorycard.h"
#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryroom.h"
#include "Card/memorymatch/memoryroominterface.h"
#include "Card/memorymatch/memorystandingsdialog.h"
#include "kivlib/kivbutton.h"
#include "shell/player.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/shell/dialogtitles.h"
#include "tests/support/xvfb.h"

namespace memorymatch_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_MEMORYMATCH_XVFB_CHILD";
const char* kTitle = "Memory Match table probe";

class MemoryXvfb : public CardTableWindowTest {
protected:
    // Signs Sam (and Kim) in, chooses the game as the wheel does and clicks the variation's
    // choice in the dialog.
    void Choose(int players, bool peek) {
        CardShellWindowOptions window;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        MemoryGameData data;
        ASSERT_TRUE(data.Read(human->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE));
        data.m_bPeek = peek ? 1 : 0;
        ASSERT_TRUE(data.Write(human->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE));
        g_bWindowHasBeenActive = true;
        ASSERT_TRUE(Run([this] { return m_shell->GetCurrentRoomNum() == SHELL_ROOM_MAIN_MENU; }));
        if (players == 2) {
            Player* second = m_shell->GetPlayer(1);
            second->Initialize(1, PLAYER_HUMAN);
            std::snprintf(second->m_settings.m_szName, sizeof(second->m_settings.m_szName), "%s", "Kim");
            std::snprintf(second->m_szFileName, sizeof(second->m_szFileName), "%s", "user1.log");
        }
        m_shell->GetMainPlane()->GetWindow()->SetTitle(kTitle);
        Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
        // The wheel's button for the game.
        m_shell->GoToGameOrRoom(MEMORY_GAME_NUMBER);
        ASSERT_TRUE(Run([] { return GetMemoryVariationDialog() && GetMemoryVariationDialog()->IsShown(); }));
        Screenshot("memory_variation_xvfb.tga");
        kivButton* choice = GetMemoryVariationDialog()->GetButton(players - 1);
        ASSERT_NE(choice, nullptr);
        // The choices stand at their cels' offsets in the dialog.
        kivPlane* plane = choice->GetPlane();
        ClickAt(plane->GetLeft() + choice->GetX() + choice->GetCelOffsetX() + choice->GetWidth() / 2,
                plane->GetTop() + choice->GetY() + choice->GetCelOffsetY() + choice->GetHeight() / 2, 1);
        ASSERT_TRUE(Run([] { return FindOpenMemoryGame() != nullptr; }, 20000));
        m_shell->GetMainPlane()->GetWindow()->SetTitle(kTitle);
    }
    static MemoryGame& Game() { return *FindOpenMemoryGame(); }
    static bool WaitsForTurn() {
        MemoryGame* game = FindOpenMemoryGame();
        kivScript* script = game ? game->GetRoom().GetScript() : nullptr;
        return script && script->GetState() == MEMORY_STATE_TURN && !script->GetScript() && !game->IsBusy();
    }
    void ClickCard(int index) {
        MemoryCard* card = Game().GetCard(index);
        ClickAt(card->GetX() + MEMORY_CARD_WIDTH / 2, card->GetY() + MEMORY_CARD_HEIGHT / 2, 1);
    }
    void Turn(int a, int b) {
        ASSERT_TRUE(Run([] { return WaitsForTurn(); }, 30000));
        ClickCard(a);
        ASSERT_TRUE(Run([&] { return Game().GetState().GetTurned(0) == a; }, 20000));
        ClickCard(b);
        ASSERT_TRUE(Run(
            [] {
                return WaitsForTurn() || Game().GetRoom().GetScript()->GetState() >= MEMORY_STATE_END_GAME;
            },
            30000));
    }
};

TEST_F(MemoryXvfb, ASoloGameByClicksThenSavedAndRestored) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Choose(1, true);
    ASSERT_TRUE(Run([] { return WaitsForTurn(); }, 30000));
    Screenshot("memory_solo_start_xvfb.tga");
    const MemoryState& state = Game().GetState();
    // A miss first, then each pair by its partner; a lone wild card is clicked alone.
    int a = 0;
    while (state.IsWild(a)) ++a;
    int b = 0;
    while (b == a || state.GetRank(a) == state.GetRank(b) || state.IsWild(b)) ++b;
    Turn(a, b);
    for (int guard = 0; guard < 20 && !state.IsGameWon(); ++guard) {
        int first = 0;
        while (!state.IsOnTable(first)) ++first;
        if (state.CountOnTable() == 1) {
            ASSERT_TRUE(Run([] { return WaitsForTurn(); }, 30000));
            ClickCard(first);
            ASSERT_TRUE(Run([&] { return !state.IsOnTable(first); }, 30000));
            continue;
        }
        Turn(first, state.FindPartner(first));
        if (guard == 2) Screenshot("memory_solo_play_xvfb.tga");
    }
    ASSERT_TRUE(
        Run([] { return Game().GetStandingsDialog() && Game().GetStandingsDialog()->IsShown(); }, 30000));
    Screenshot("memory_solo_standings_xvfb.tga");
    EXPECT_GT(ExpectDialogTitlesCentred(m_shell->GetPlanes(), "memory standings", true), 0);
    ClickButton(Game().GetStandingsDialog()->GetOkButton());
    ASSERT_TRUE(Run([] { return WaitsForTurn() && Game().GetState().CountOnTable() == 16; }, 30000));

    // Saved with a first card face up, then restored after the turn went on.
    ClickCard(3);
    ASSERT_TRUE(Run([] { return Game().GetCard(3)->IsFaceUp(); }, 20000));
    std::vector<uint8_t> block(MEMORY_SAVE_RECORD_SIZE, 0);
    Game().GetRoom().SaveState(block.data());
    ClickCard(state.FindPartner(3));
    ASSERT_TRUE(Run([] { return WaitsForTurn() && Game().GetState().CountOnTable() == 14; }, 30000));
    Game().GetRoom().RestoreState(block.data());
    ASSERT_TRUE(Run([] { return WaitsForTurn(); }, 30000));
    EXPECT_EQ(state.CountOnTable(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(Game().GetCard(i)->IsFaceUp()) << i;
    Screenshot("memory_solo_restored_xvfb.tga");
}

TEST_F(MemoryXvfb, ATwoPlayerRoundWithThePeek) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Choose(2, true);
    ASSERT_EQ(m_shell->CountOccupiedPlayers(), 2);
    ASSERT_TRUE(Run([] { return Game().GetCard(0)->IsVisible() && Game().GetCard(0)->IsFaceUp(); }, 30000));
    Screenshot("memory_peek_xvfb.tga");
    ASSERT_TRUE(Run([] { return WaitsForTurn(); }, 30000));
    const MemoryState& state = Game().GetState();
    const int first = state.GetCurrentPlayer();
    int a = 0;
    while (state.IsWild(a)) ++a;
    int b = 0;
    while (b == a || state.GetRank(a) == state.GetRank(b) || state.IsWild(b)) ++b;
    Turn(a, b);
    EXPECT_EQ(state.GetCurrentPlayer(), 1 - first);
    // The round is played out by its partners: the table is dealt again for round 2.
    for (int guard = 0; guard < 20 && state.GetRound() == 1; ++guard) {
        int card = 0;
        while (!state.IsOnTable(card)) ++card;
        if (state.CountOnTable() == 1) {
            ASSERT_TRUE(Run([] { return WaitsForTurn(); }, 30000));
            ClickCard(card);
            ASSERT_TRUE(Run([&] { return state.GetRound() == 2 || !state.IsOnTable(card); }, 30000));
            continue;
        }
        Turn(card, state.FindPartner(card));
        if (guard == 1) Screenshot("memory_duo_play_xvfb.tga");
    }
    EXPECT_EQ(state.GetRound(), 2);
    EXPECT_GE(state.GetMatches(0) + state.GetMatches(1), 7);
}

}  // namespace memorymatch_xvfb_tests
