// Cribbage in the real SDL window on an X server with xdotool: entered from the main menu's wheel
// by a click, then a whole game with muggins played by clicks on cards, the tray's OK, the Go
// button and the dialogs, a drag into the crib tray and typed muggins counts, saved and restored
// in the play; then the table full screen on a screen of its own size. Screenshots in the build
// folder: cribbage_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagedialogs.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagesettingspage.h"
#include "Card/cribbage/cribbagestate.h"
#include "Card/cribbage/cribbagetable.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "tests/support/program/damagedrestore.h"
#include "tests/support/program/tablewindowsteps.h"
#include "tests/support/xvfb.h"

namespace cribbage_xvfb_tests {

using namespace dravo_test;

// RunCurrentTestBelowXvfb gets this marker at the start of each test here and tells it which role
// it has. Skip and Parent end the test at once, so the steps on the table run only in the
// remaining case.
const char* kChildMarker = "DRAVO_CRIBBAGE_XVFB_CHILD";

// The result of the lookup is dereferenced as it comes, so Table, State, Display and Idle may be
// called only once the table is open. OpenMenu hands EnterTable the matching test for that.
CribbageTable& Table() {
    return *FindOpenCribbageTable();
}
CribbageState& State() {
    return Table().GetState();
}
CribbageDisplay& Display() {
    return Table().GetDisplay();
}

// A stage can already be Sam's while a script still runs or its timer still counts. MustDiscard
// and MustPlay therefore ask this too, so that no click is sent into a movement. GetScript is
// tested for null before its timer is read.
bool Idle() {
    CribbageRoom& room = Table().GetRoom();
    return !room.HasActiveScript() && room.GetScript() && room.GetScript()->GetTimer() == 0;
}

class CribbageXvfb : public DamagedRestoreSteps<TableWindowStepsTest> {
protected:
    // Signs Sam in with muggins on, waits for the main menu and turns its wheel to Cribbage.
    void OpenMenu(bool fullScreen) {
        EnterTable(
            fullScreen, 2027, CRIBBAGE_ROOM_ID, "cribbage_wheel_xvfb.tga",
            [] { return FindOpenCribbageTable() != nullptr; },
            [&](Player& human) {
                // The rest of the record keeps its defaults. Muggins has to be on here, because
                // the first test ends by expecting at least one typed count. The ASSERT in this
                // lambda leaves only the lambda.
                CribbageGameData options;
                options.m_bMuggins = 1;
                ASSERT_TRUE(options.Write(human.GetGameData(CRIBBAGE_GAME_NUMBER), CRIBBAGE_GAME_DATA_SIZE));
            });
    }

    // GetPickedCribCards turns true once OK is taken, which makes this false even if the stage is
    // still the discard. The same discard is thus not tried twice.
    bool MustDiscard() {
        return State().GetStage() == CRIBBAGE_STAGE_DISCARD && State().Player(0).m_bChoosingCrib &&
               !State().GetPickedCribCards(0) && Idle() && Display().GetTray()->IsVisible();
    }
    // Sam's turn has two forms: a card to choose, or only the Go button enabled. Act tells them
    // apart by looking for a legal card.
    bool MustPlay() {
        return State().GetStage() == CRIBBAGE_STAGE_PLAY && State().GetCurrentPlayer() == 0 && Idle() &&
               (State().Player(0).m_bChoosingPlay || Display().GetGoButton()->IsEnabled());
    }
    // The standings count as something to act on so that a wait ends when the game is over instead
    // of running into its time limit. Act has no branch for them, so callers look for them first.
    bool HumanActs() {
        CribbageDisplay& display = Display();
        return display.GetStandings()->IsShown() || display.GetHandScoreDialog() ||
               display.GetMugginsDialog() || MustDiscard() || MustPlay();
    }
    // A missing card ends only this method, not the caller. The point, 8 pixels in and 40 down, is
    // also where Act takes hold of a card to drag it.
    void ClickCard(CardCode card) {
        CribbageCardDisplay* display = Display().GetPlayer(0)->FindCard(card);
        ASSERT_NE(display, nullptr);
        ClickAt(display->GetX() + 8, display->GetY() + 40, 1);
    }
    // One action of Sam's by the mouse and the keyboard.
    void Act(bool drag) {
        // Dialogs are handled before the discard and the play. Each branch returns only after the
        // state shows the effect of its input; without that wait the next call could act on the
        // old state and click twice.
        CribbageDisplay& display = Display();
        if (CribbageHandScoreDialog* dialog = display.GetHandScoreDialog()) {
            ClickButton(dialog->GetOkButton());
            // Comparing with the old pointer rather than with null also accepts a next dialog that
            // has already taken this one's place.
            ASSERT_TRUE(Run([&] { return display.GetHandScoreDialog() != dialog; }));
            return;
        }
        if (CribbageMugginsScoreDialog* dialog = display.GetMugginsDialog()) {
            // The count typed is the state's own, for the crib in the crib's counting stage and
            // for Sam's hand otherwise, so Sam claims his full points.
            const bool crib = State().GetStage() == CRIBBAGE_STAGE_COUNTCRIB;
            const int points = crib ? State().CountCrib() : State().CountHandOf(0);
            kivEditBox* entry = dialog->GetEntry();
            // The entry's position is relative to its dialog, so both are added. The click goes
            // first to put the typing into the box.
            ClickAt(dialog->GetLeft() + entry->GetX() + 10, dialog->GetTop() + entry->GetY() + 8, 1);
            Xdotool({"type", std::to_string(points)});
            // The full text must have arrived before OK is pressed. With a count of 12, an early
            // OK could take the entry while it still reads 1.
            ASSERT_TRUE(Run([&] { return std::string(entry->GetText()) == std::to_string(points); }));
            m_nTyped++;
            ClickButton(dialog->GetOkButton());
            ASSERT_TRUE(Run([&] { return display.GetMugginsDialog() != dialog; }));
            return;
        }
        if (MustDiscard()) {
            int index1 = -1, index2 = -1;
            // The computer's own chooser picks the two cards, told whether Sam deals. Both card
            // codes are read before the first click, so the second pick does not depend on how the
            // hand looks after the first card has left it.
            CribbageAI::ChooseCribCards(State().GetHand(0), State().GetDealer() == 0, 2, &index1, &index2);
            const CardCode a = State().GetHand(0)[index1], b = State().GetHand(0)[index2];
            if (drag) {
                CribbageCardDisplay* card = display.GetPlayer(0)->FindCard(a);
                DragTo(card, card->GetX() + 8, card->GetY() + 40, 330, 270);
                m_nDrags++;
            } else {
                ClickCard(a);
            }
            // The first card must be in the selection before the second is clicked, and OK is
            // pressed only once it is enabled.
            ASSERT_TRUE(Run([&] { return HasCard(State().gameState.m_aCribSelection, 2, a); }));
            ClickCard(b);
            ASSERT_TRUE(Run([&] { return display.GetTray()->GetOkButton()->IsEnabled(); }));
            ClickButton(display.GetTray()->GetOkButton());
            ASSERT_TRUE(Run([&] { return State().GetPickedCribCards(0); }));
            return;
        }
        if (MustPlay()) {
            const int played = State().CountPlayedCards();
            const int count = State().gameState.count;
            CardCode card = EMPTY_CARD;
            // The first legal card in hand order is taken. If none is legal, card stays
            // EMPTY_CARD, and that selects the Go button below.
            for (int i = 0; i < CRIBBAGE_DEAL_SIZE && card == EMPTY_CARD; i++)
                if (State().CanPlayCard(State().GetHand(0)[i])) card = State().GetHand(0)[i];
            if (card == EMPTY_CARD) {
                ClickButton(display.GetGoButton());
                m_nGoes++;
                // After a Go the turn may come straight back to Sam, so the end of his turn is not
                // enough as a sign. Say the count was 29 and he leads the next series: MustPlay is
                // true again, but the count is 0 and differs from 29.
                ASSERT_TRUE(Run([&] { return !MustPlay() || State().gameState.count != count; }));
            } else {
                ClickCard(card);
                ASSERT_TRUE(Run([&] { return State().CountPlayedCards() > played; }));
            }
        }
    }

    // The peg points bubble is up and covers none of the played cards.
    bool PegPointsClearOfTheCards() {
        // The return value only says whether the bubble shows. An overlap is recorded as a test
        // failure by the EXPECT inside and does not change the result.
        CribbagePegPointsDisplay* bubble = Display().GetPegPoints();
        if (!bubble || !bubble->IsVisible()) return false;
        const int left = bubble->GetX() + bubble->GetCelOffsetX(),
                  top = bubble->GetY() + bubble->GetCelOffsetY();
        const int right = left + bubble->GetWidth(), bottom = top + bubble->GetHeight();
        for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
            CribbageCardDisplay* card = Display().GetTrick()->GetCard(i);
            if (!card || !card->IsVisible()) continue;
            const int x = card->GetX() + card->GetCelOffsetX(), y = card->GetY() + card->GetCelOffsetY();
            // Two rectangles overlap when each begins before the other ends, in both directions.
            // Touching edges pass: a bubble from 100 to 150 and a card starting at 150 give 150 <
            // 150, which is false.
            EXPECT_FALSE(left < x + card->GetWidth() && x < right && top < y + card->GetHeight() &&
                         y < bottom)
                << "the bubble covers played card " << i;
        }
        // A visible bubble without any width does not count as shown.
        return right > left;
    }
    // Plays on until a pegging play's points show, then takes the picture.
    void ShootPegPoints(const char* name) {
        for (int actions = 0; actions < 200 && !PegPointsClearOfTheCards(); actions++) {
            ASSERT_TRUE(Run([&] { return HumanActs() || Display().GetPegPoints()->IsVisible(); }, 60000));
            // With the bubble up, the loop condition ends the loop. With the standings up nothing
            // more can be played, so the remaining passes run out and the ASSERT after the loop
            // fails.
            if (Display().GetPegPoints()->IsVisible() || Display().GetStandings()->IsShown()) continue;
            Act(false);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Display().GetPegPoints()->IsVisible());
        RunUntilQuiet(*m_shell, 30);
        Screenshot(name);
    }

    // The counters show which kinds of input really took place. m_nDrags also decides, in the
    // first test, whether the next discard is still to be dragged.
    int m_nTyped = 0;
    int m_nDrags = 0;
    int m_nGoes = 0;
};

TEST_F(CribbageXvfb, AGameWithMugginsFromTheMainMenuByClicksADragAndTyping) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
    Screenshot("cribbage_deal_xvfb.tga");
    bool restored = false, playShot = false, scoreShot = false, pegShot = false;
    std::vector<uint8_t> saved(CRIBBAGE_STATE_SIZE);
    // The limit of 3000 actions keeps a game that makes no progress from looping without end; the
    // ASSERT after the loop then fails.
    for (int actions = 0; actions < 3000 && !Display().GetStandings()->IsShown(); actions++) {
        ASSERT_TRUE(Run([&] { return HumanActs(); }, 60000)) << "action " << actions;
        if (Display().GetStandings()->IsShown()) break;
        if (!playShot && MustPlay() && State().CountPlayedCards() >= 3) {
            Screenshot("cribbage_play_xvfb.tga");
            playShot = true;
            // Saved in the play; restored after Sam's card, the same record and turn come back.
            Table().GetRoom().SaveState(saved.data());
            // Sam's action moves the live game away from the saved one, so the restore has
            // something to undo.
            Act(false);
            if (HasFatalFailure()) return;
            Table().GetRoom().RestoreState(saved.data());
            std::vector<uint8_t> live(CRIBBAGE_STATE_SIZE);
            // The record is written out directly after the restore, with no Run in between, so the
            // game cannot move on before the comparison. The wait for MustPlay then shows that the
            // table can be played again.
            ASSERT_TRUE(State().gameState.Write(live.data(), live.size()));
            EXPECT_EQ(live, saved);
            ASSERT_TRUE(Run([&] { return MustPlay(); }, 20000));
            restored = true;
            continue;
        }
        if (!pegShot && PegPointsClearOfTheCards()) {
            Screenshot("cribbage_pegpoints_xvfb.tga");
            pegShot = true;
        }
        if (!scoreShot && Display().GetHandScoreDialog()) {
            Screenshot("cribbage_score_xvfb.tga");
            scoreShot = true;
        }
        // Act looks at the flag only in its discard branch, so a dialog or a play in between does
        // not use it up. After the first drag it is false, which is why exactly one drag is
        // expected at the end.
        Act(m_nDrags == 0);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(Display().GetStandings()->IsShown());
    Screenshot("cribbage_standings_xvfb.tga");
    EXPECT_TRUE(State().IsGameWon());
    EXPECT_TRUE(restored);
    EXPECT_TRUE(pegShot);
    EXPECT_GT(m_nTyped, 0);
    EXPECT_EQ(m_nDrags, 1);
}

// On a screen of the table's size the room runs full screen.
// Sam's discard saved with the computer's crib cards laid but not marked: restored through
// File, Restore Game, it is refused (taken in, the Crib box would be gone and nothing move).
TEST_F(CribbageXvfb, ASaveWithTheComputersCribUnmarkedIsRefusedByTheRestore) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
    // The computer's mark must be set beforehand, or clearing it in the block would damage
    // nothing.
    ASSERT_TRUE(State().GetPickedCribCards(1));
    // An ASSERT inside the helper or the lambda leaves only that function. This wrapper makes the
    // test itself stop as well.
    ASSERT_NO_FATAL_FAILURE(ExpectDamagedRestoreRefused("Cribbage", [](Bytes& block) {
        CribbageGameState g;
        ASSERT_TRUE(g.Read(block.data(), block.size()));
        // Just this mark is cleared; the other fields go back as they were read, with the
        // computer's crib cards still in place.
        g.players[1].m_bPickedCribCards = 0;
        ASSERT_TRUE(g.Write(block.data(), block.size()));
    }));
    // The live game still has the mark, so nothing of the refused block was taken over.
    EXPECT_TRUE(State().GetPickedCribCards(1));
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000)) << "Sam's discard goes on";
}

TEST_F(CribbageXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    // This has to come before OpenMenu, which opens the window.
    UseTableSizedScreen();
    OpenMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
    Act(false);
    ASSERT_TRUE(Run([&] { return MustPlay() || HumanActs(); }, 30000));
    Screenshot("cribbage_fullscreen_xvfb.tga");
    ShootPegPoints("cribbage_fullscreen_pegpoints_xvfb.tga");
    if (HasFatalFailure()) return;
    // The settings page and the seats' peg colours and tracks on the players tab.
    CribbageRoom& room = Table().GetRoom();
    room.OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    ASSERT_NE(GetSettingsDialog(), nullptr);
    RunUntilQuiet(*m_shell, 30);
    Screenshot("cribbage_settings_xvfb.tga");
    // The dialog is still open from the settings tab, and this second call turns it to the players
    // tab. The wait below asks for the list of seat 1, so the picture is taken with that page's
    // controls showing.
    room.OpenSettingsDialog(SETTINGS_TAB_PLAYERS, false);
    ASSERT_TRUE(Run([] {
        kivDropListButton* list = GetSettingsDialog()->GetDropListButton(CRIBBAGE_SEAT_TRACK_LIST + 1);
        return list && list->IsVisible();
    }));
    RunUntilQuiet(*m_shell, 30);
    Screenshot("cribbage_players_xvfb.tga");
    room.CloseSettingsDialog();
}

}  // namespace cribbage_xvfb_tests
