// Crook in the real SDL window on an X server with xdotool: chosen on the main menu's wheel, the
// variation dialog's Quick Play clicked, then a whole hand against three computers played by
// clicks on south's cards, the table cards and the buttons, saved and restored on the way, to the
// standings. Then the table full screen on a screen of its own size. Screenshots in the build
// folder: crook_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Card/crook/crookai.h"
#include "Card/crook/crookcarddisplay.h"
#include "Card/crook/crookdisplay.h"
#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookroom.h"
#include "Card/crook/crookroominterface.h"
#include "Card/crook/crookstandingsdialog.h"
#include "Card/crook/crookstate.h"
#include "Card/crook/crooktable.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "tests/support/program/crookrecords.h"
#include "tests/support/program/damagedrestore.h"
#include "tests/support/xvfb.h"

namespace crook_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CROOK_XVFB_CHILD";

CrookTable& Table() {
    return *FindOpenCrookTable();
}

class CrookXvfb : public DamagedRestoreSteps<CardTableWindowTest> {
protected:
    // Signs Sam in, turns the main menu's wheel to Crook, clicks it and then Quick Play.
    void Open(bool fullScreen) {
        EnterFromWheel(fullScreen, 2029, CROOK_ROOM_ID, fullScreen ? nullptr : "crook_wheel_xvfb.tga",
                       [](Player& human) {
                           // Four seats: Sam and three computers.
                           human.GetGameSettings()->m_anGamePlayers[CROOK_GAME_NUMBER] = 4;
                       });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return GetCrookVariationDialog() && GetCrookVariationDialog()->IsShown(); }));
        RunUntilQuiet(*m_shell, 200);
        if (!fullScreen) Screenshot("crook_variation_xvfb.tga");
        kivButton* quick = GetCrookVariationDialog()->GetButton(0);
        ASSERT_NE(quick, nullptr);
        kivPlane* plane = quick->GetPlane();
        ClickAt(plane->GetLeft() + quick->GetX() + quick->GetCelOffsetX() + quick->GetWidth() / 2,
                plane->GetTop() + quick->GetY() + quick->GetCelOffsetY() + quick->GetHeight() / 2, 1);
        ASSERT_TRUE(Run([] { return FindOpenCrookTable() != nullptr; }, 20000));
    }

    static bool SouthWaits() {
        CrookTable* table = FindOpenCrookTable();
        if (!table) return false;
        CrookRoom& room = table->GetRoom();
        const CrookState& state = table->GetState();
        return state.GetGameState() == CROOK_GS_PICK_A_CARD && state.GetCurrentPlayer() == 0 &&
               state.CountHandCards(0) > 0 && !room.HasActiveScript() && room.GetScript() &&
               room.GetScript()->GetTimer() == 0;
    }
    static bool StandingsUp() {
        CrookTable* table = FindOpenCrookTable();
        return table && table->GetDisplay().GetStandingsDialog()->IsShown();
    }
    void ClickCard(CrookCardDisplay* card) {
        ASSERT_NE(card, nullptr);
        ClickAt(card->GetX() + 10, card->GetY() + 40, 1);
    }
    // South's turn by clicks, chosen as the computer player would; false when nothing was done.
    void PlaySouth() {
        CrookState& state = Table().GetState();
        CrookDisplay& display = Table().GetDisplay();
        const CrookAIStep step = CrookAI().Play(CrookSeatView::Of(state, 0));
        switch (step.kind) {
            case CROOK_AI_SELECT_HAND:
                ClickCard(display.GetPlayer(0)->GetCard(step.handIndex));
                ASSERT_TRUE(Run([&] { return state.GetSelectedHandIndex() == step.handIndex; }, 20000));
                break;
            case CROOK_AI_SELECT_TABLE:
                for (int i = 0; i < CROOK_DECK_SIZE; i++)
                    if (step.tableSelected[i]) {
                        ClickCard(display.GetTableCard(i));
                        ASSERT_TRUE(Run([&] { return state.IsTableCardSelected(i); }, 20000));
                    }
                break;
            default: {
                const int id = step.kind == CROOK_AI_MATCH   ? CROOK_BUTTON_MATCH
                               : step.kind == CROOK_AI_BUILD ? CROOK_BUTTON_BUILD
                                                             : CROOK_BUTTON_DISCARD;
                ASSERT_TRUE(display.GetButton(id)->IsEnabled()) << id;
                const int turn = state.GetTurn();
                const bool pending = state.IsTakePending();
                ClickButton(display.GetButton(id));
                ASSERT_TRUE(Run(
                    [&] {
                        return state.GetTurn() != turn || state.IsTakePending() != pending ||
                               (step.kind == CROOK_AI_MATCH && state.CountSelectedTableCards() == 0);
                    },
                    5000));
                break;
            }
        }
    }
};

TEST_F(CrookXvfb, AQuickPlayHandAgainstThreeComputersByClicks) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(false);
    ASSERT_EQ(Table().GetState().GetPlayerCount(), 4);
    ASSERT_EQ(Table().GetState().GetVariation(), CROOK_QUICK_PLAY);
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 30000));
    Screenshot("crook_start_xvfb.tga");
    // Match is greyed before a card is picked; a click on it says why.
    kivButton* match = Table().GetDisplay().GetButton(CROOK_BUTTON_MATCH);
    ASSERT_FALSE(match->IsEnabled());
    ClickButton(match);
    ASSERT_TRUE(Run([] { return Table().GetDisplay().GetReasonText()->IsVisible(); }));
    EXPECT_STREQ(Table().GetDisplay().GetReasonText()->GetText(), GetString("SID_CROOK_WHY_PICK_HAND"));
    RunUntilQuiet(*m_shell, 100);
    Screenshot("crook_reason_xvfb.tga");
    int steps = 0;
    bool selectedShot = false, restored = false;
    std::vector<uint8_t> saved(CROOK_RECORD_SIZE);
    while (!StandingsUp() && steps < 400) {
        ASSERT_TRUE(Run([] { return SouthWaits() || StandingsUp(); }, 60000)) << "step " << steps;
        if (StandingsUp()) break;
        CrookState& state = Table().GetState();
        if (!selectedShot && state.GetSelectedHandIndex() >= 0) {
            RunUntilQuiet(*m_shell, 100);
            Screenshot("crook_selected_xvfb.tga");
            selectedShot = true;
        }
        // Saved with south to play after the first refill, restored a turn later.
        if (!restored && state.CountStockCards() < 20 && state.GetSelectedHandIndex() < 0) {
            Table().GetRoom().SaveState(saved.data());
            // South's whole turn, then the save comes back.
            const int turn = state.GetTurn();
            for (int step = 0; step < 8 && state.GetTurn() == turn; step++) {
                ASSERT_TRUE(Run([&] { return SouthWaits() || state.GetTurn() != turn; }, 60000));
                if (state.GetTurn() == turn) PlaySouth();
                if (::testing::Test::HasFatalFailure()) return;
            }
            ASSERT_NE(state.GetTurn(), turn);
            Table().GetRoom().RestoreState(saved.data());
            ASSERT_TRUE(Run([] { return SouthWaits(); }, 30000));
            std::vector<uint8_t> again(CROOK_RECORD_SIZE);
            Table().GetRoom().SaveState(again.data());
            EXPECT_EQ(again, saved);
            restored = true;
            continue;
        }
        PlaySouth();
        if (::testing::Test::HasFatalFailure()) return;
        steps++;
    }
    ASSERT_TRUE(StandingsUp());
    EXPECT_TRUE(restored);
    RunUntilQuiet(*m_shell, 200);
    Screenshot("crook_standings_xvfb.tga");
    CrookGameData data;
    data.Read(m_shell->GetGameSpecificSettings(CROOK_GAME_NUMBER), CROOK_GAME_DATA_SIZE);
    EXPECT_EQ(data.m_nGamesPlayed, 1);
    ClickButton(Table().GetDisplay().GetStandingsDialog()->GetButton(CROOK_STANDINGS_OK));
    ASSERT_TRUE(Run([] { return Table().GetState().GetGameState() == CROOK_GS_PICK_A_CARD; }, 60000));
    EXPECT_EQ(Table().GetState().Live().m_nGamesDealt, 2) << "a new game is dealt";
}

// A game under way saved, then set back to its deal with no seats: restored through File,
// Restore Game, it is refused (taken in, the opponents would vanish and one seat be dealt).
TEST_F(CrookXvfb, ASaveSetBackToADealWithoutSeatsIsRefusedByTheRestore) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(false);
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 30000));
    ASSERT_NO_FATAL_FAILURE(ExpectDamagedRestoreRefused("Crook", [](Bytes& block) {
        CrookRecord r;
        ASSERT_TRUE(r.Read(block.data(), block.size()));
        r = crook_records::AtTheDeal(r);
        r.m_nPlayers = 0;
        ASSERT_TRUE(r.Write(block.data(), block.size()));
    }));
    EXPECT_EQ(Table().GetState().GetPlayerCount(), 4);
    // The game goes on: south still has its turn to play.
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 30000));
    PlaySouth();
}

TEST_F(CrookXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    Open(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 30000));
    PlaySouth();
    RunUntilQuiet(*m_shell, 200);
    Screenshot("crook_fullscreen_xvfb.tga");
}

}  // namespace crook_xvfb_tests
