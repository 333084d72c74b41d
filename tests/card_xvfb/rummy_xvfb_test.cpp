// Rummy 500 in the real SDL window on an X server with xdotool: entered from the main menu's
// wheel by a click, saved right after the deal and restored, then a whole hand played by clicks
// and drags (stock draws, picks from the discard pile, new melds and lay-offs dragged onto the
// table, a discard dragged onto the pile and the others right-clicked) and the results closed
// with Enter; then the table full screen on a screen of its own size. The human's choices are
// the computer player's, made with the pointer. Screenshots in the build folder:
// rummy_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummydiscardsdisplay.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/rummy500/rummymeldsdisplay.h"
#include "Card/rummy500/rummyplayerdisplay.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystandingsdialog.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummystockdisplay.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/kivview.h"
#include "shell/settingsdialog.h"
#include "tests/support/program/damagedrestore.h"
#include "tests/support/program/tablewindowsteps.h"
#include "tests/support/xvfb.h"

namespace rummy_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_RUMMY_XVFB_CHILD";

RummyTable& Table() {
    return *FindOpenRummyTable();
}
RummyState& State() {
    return Table().GetState();
}
RummyDisplay& Display() {
    return Table().GetDisplay();
}

bool Idle() {
    RummyTable* table = FindOpenRummyTable();
    return table && !table->GetRoom().HasActiveScript() && Display().IsStandingsHidden() &&
           !State().Block().m_bDealing;
}
bool HumansTurn() {
    return Idle() && !State().IsHandOver() && State().GetCurrentPlayer() == 0;
}
bool Draws() {
    return HumansTurn() && !State().Player(0).m_bHasDrawn;
}
bool Melds() {
    return HumansTurn() && State().Player(0).m_bHasDrawn;
}
bool SheetShown() {
    return FindOpenRummyTable() && !Display().IsStandingsHidden() && !Table().GetRoom().HasActiveScript();
}

class RummyXvfb : public DamagedRestoreSteps<TableWindowStepsTest> {
protected:
    void OpenTable(bool fullScreen) {
        EnterTable(fullScreen, 2026, RUMMY_ROOM_ID, "rummy_wheel_xvfb.tga",
                   [] { return FindOpenRummyTable() != nullptr; });
    }
    RummyCardDisplay* HandCard(CardCode card) { return Display().GetPlayer(0)->FindCardDisplay(card); }
    // Grabbed at its left edge, which no other card of the hand covers.
    void DragCard(CardCode card, int toX, int toY) {
        RummyCardDisplay* display = HandCard(card);
        ASSERT_NE(display, nullptr);
        DragTo(display, display->GetX() + 5, display->GetY() + 40, toX, toY);
    }
    void ClickStock() {
        CardDisplay* top = Display().GetStock()->GetTopCardDisplay();
        ClickAt(top->GetX() + 30, top->GetY() + 45, 1);
    }
    // The meld where the card lies; -1 when none.
    static int MeldOf(CardCode card) {
        for (int m = 0; m < RUMMY_MAX_MELDS; m++)
            for (int k = 0; k < RUMMY_MELD_SIZE; k++)
                if (State().GetMeld(m)[k] == card) return m;
        return -1;
    }
    // Lays the computer player's best melds for the human's hand, card by card with the pointer.
    void LayBestMelds() {
        RummyAI& ai = Table().GetAI();
        ai.LoadPosition();
        ai.ResetSearch();
        CardCode hand[RUMMY_FULL_HAND_SIZE];
        CopyCards(hand, State().Player(0).m_aHand, RUMMY_FULL_HAND_SIZE);
        ai.SearchMeldsWithStarter(0, hand, 0, State().Player(0).m_nDiscardStarter);
        const RummyMoveList moves = ai.GetBestMoves();
        std::map<int, int> placed;  // the search's meld number -> the table's
        for (int i = 0; i < moves.m_nNumMoves; i++) {
            const RummyMove& move = moves.m_aMoves[i];
            const auto known = placed.find(move.m_nMeld);
            const int meld = known != placed.end() ? known->second : move.m_nMeld;
            RummyMeldsDisplay& melds = Display().GetMelds();
            if (known == placed.end() && State().GetMeldSize(meld) == 0) {
                kivView* zone = melds.GetNewMeldZone();
                DragCard(move.m_nCard, zone->GetX() + 30, zone->GetY() + 40);
                ASSERT_TRUE(Run([&] { return MeldOf(move.m_nCard) >= 0; }, 20000));
                placed[move.m_nMeld] = MeldOf(move.m_nCard);
                m_bNewMeld = true;
                continue;
            }
            const bool layOff = State().GetMeldSize(meld) >= 3;
            DragCard(move.m_nCard, melds.GetMeldX(meld) + melds.GetMeldWidth(meld) / 2,
                     melds.GetMeldY(meld) + 40);
            ASSERT_TRUE(Run([&] { return MeldOf(move.m_nCard) == meld || !Idle(); }, 20000));
            if (layOff) m_bLaidOff = true;
            if (State().CountHand(0) == 0) return;
        }
    }

    // The computer player's pick for the human: an index of the pile, -1 the stock.
    int ChoosePick() {
        RummyAI& ai = Table().GetAI();
        ai.LoadPosition();
        return ai.ChooseDiscardToTake();
    }
    // A pick below the top card whose best melds lay the card taken; else the usual pick.
    int ChooseDeepPick(int top) {
        RummyAI& ai = Table().GetAI();
        ai.LoadPosition();
        ai.ResetSearch();
        CardCode hand[RUMMY_FULL_HAND_SIZE];
        CopyCards(hand, State().Player(0).m_aHand, RUMMY_FULL_HAND_SIZE);
        const int base = ai.SearchMelds(0, hand, 0);
        for (int i = top - 1; i >= 0; i--) {
            bool meldsStarter = false;
            if (State().CanTakeDiscardAt(i) && ai.RateDiscardTake(i, base, &meldsStarter) >= 0 &&
                meldsStarter)
                return i;
        }
        return ChoosePick();
    }

    // One hand up to its results, the human's choices the computer player's (a deep pick
    // whenever one lays its card).
    void PlayHand(bool& stockDraw, bool& deepPick, bool& dropped, bool& rightClicked) {
        const auto acts = [] { return Draws() || Melds() || SheetShown(); };
        for (int turns = 0; turns < 80 && !SheetShown(); turns++) {
            ASSERT_TRUE(Run(acts, 60000)) << "turn " << turns;
            if (SheetShown()) return;
            if (Draws()) {
                const int top = State().CountDiscards() - 1;
                const int index = deepPick ? ChoosePick() : ChooseDeepPick(top);
                if (index >= 0 && State().CanTakeDiscardAt(index)) {
                    RummyCardDisplay* card = Display().GetDiscards().GetCard(index);
                    ClickAt(card->GetX() + 4, card->GetY() + 40, 1);
                    if (index < top && !deepPick) {
                        ASSERT_TRUE(Run(Melds));
                        Screenshot("rummy_picked_xvfb.tga");
                        deepPick = true;
                    }
                } else if (State().CountStock() > 0) {
                    ClickStock();
                    stockDraw = true;
                } else {
                    ClickButton(Display().GetButton(RUMMY_BUTTON_PASS));
                    ASSERT_TRUE(Run([] { return !Draws(); }));
                    continue;
                }
                ASSERT_TRUE(Run([] { return Melds() || SheetShown(); }));
                continue;
            }
            ASSERT_TRUE(Melds());
            LayBestMelds();
            if (HasFatalFailure() || State().CountHand(0) == 0) return;
            ASSERT_TRUE(Run([] { return Melds() || SheetShown(); }));
            if (SheetShown()) return;
            RummyAI& ai = Table().GetAI();
            ai.LoadPosition();
            const CardCode discard = ai.ChooseDiscard();
            ASSERT_NE(discard, EMPTY_CARD);
            const int before = State().CountHand(0);
            if (!dropped) {
                DragCard(discard, 400, 80);
                dropped = true;
            } else {
                RummyCardDisplay* card = HandCard(discard);
                ASSERT_NE(card, nullptr);
                ClickAt(card->GetX() + 5, card->GetY() + 40, 3);
                rightClicked = true;
            }
            ASSERT_TRUE(Run([&] { return State().CountHand(0) == before - 1 || SheetShown(); }));
            if (m_bNewMeld && m_bLaidOff && !m_bMeldsShot) {
                Screenshot("rummy_melds_xvfb.tga");
                m_bMeldsShot = true;
            }
        }
    }

    bool m_bNewMeld = false;
    bool m_bLaidOff = false;
    bool m_bMeldsShot = false;
};

TEST_F(RummyXvfb, AHandFromTheMainMenuByClicksAndDragsSavedAndRestored) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenTable(false);
    const auto acts = [] { return Draws() || Melds() || SheetShown(); };
    ASSERT_TRUE(Run(acts, 30000));
    Screenshot("rummy_start_xvfb.tga");

    // Saved right after the deal, a card drawn, restored: the same bytes and the draw again.
    ASSERT_TRUE(Draws());
    RummyRoom& room = Table().GetRoom();
    ASSERT_EQ(room.GetSaveStateSize(), 1972);
    std::vector<uint8_t> saved(RUMMY_STATE_BLOCK_SIZE);
    room.SaveState(saved.data());
    ClickStock();
    ASSERT_TRUE(Run(Melds));
    room.RestoreState(saved.data());
    std::vector<uint8_t> again(RUMMY_STATE_BLOCK_SIZE);
    room.SaveState(again.data());
    EXPECT_EQ(again, saved);
    ASSERT_TRUE(Run(Draws));

    bool stockDraw = false, deepPick = false, dropped = false, rightClicked = false;
    // Hands until every move has been made with the pointer; a deal may offer no deep pick.
    for (int hands = 0; hands < 4; hands++) {
        const int hand = State().Block().m_nHandNumber;
        PlayHand(stockDraw, deepPick, dropped, rightClicked);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run(SheetShown, 60000));
        const bool done = stockDraw && deepPick && dropped && rightClicked && m_bNewMeld && m_bLaidOff;
        // Enter closes the results as OK does.
        if (hands == 0) Screenshot("rummy_sheet_xvfb.tga");
        CloseStandings(
            Display().GetStandings()->GetOkButton(),
            [&] { return State().Block().m_nHandNumber != hand && Display().IsStandingsHidden(); },
            hands == 0);
        if (HasFatalFailure()) return;
        if (done) break;
    }
    EXPECT_TRUE(stockDraw && dropped && rightClicked && m_bNewMeld);
    EXPECT_TRUE(deepPick) << "no deep pick";
    EXPECT_TRUE(m_bLaidOff) << "no lay-off";
    ASSERT_TRUE(Run([] { return Draws() || Melds(); }, 30000));
    Screenshot("rummy_nexthand_xvfb.tga");
}

// A save whose seat to play has drawn with a starter it neither holds nor melded: restored
// through File, Restore Game, it is refused (taken in, the seat could never discard and the
// table would wait for ever).
TEST_F(RummyXvfb, ASaveWithAStarterNeitherHeldNorMeldedIsRefusedByTheRestore) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenTable(false);
    // Sam's turn taken up: the table is still.
    ASSERT_TRUE(Run([] { return Draws() && State().Block().m_nActivePlayer == 0; }, 30000));
    ASSERT_NO_FATAL_FAILURE(ExpectDamagedRestoreRefused("Rummy", [](Bytes& block) {
        RummyStateBlock b;
        ASSERT_TRUE(b.Read(block.data(), block.size()));
        RummyPlayerRecord& p = b.m_aPlayers[b.m_nCurrentPlayer];
        p.m_nDiscardStarter = b.m_aStock[0];
        p.m_bHasDrawn = 1;
        ASSERT_TRUE(b.Write(block.data(), block.size()));
    }));
    ASSERT_TRUE(Run(Draws, 30000)) << "Sam's draw goes on";
    ClickStock();
    ASSERT_TRUE(Run(Melds));
}

// On a screen of the table's size the room runs full screen.
TEST_F(RummyXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    UseTableSizedScreen();
    OpenTable(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run(Draws, 30000));
    Screenshot("rummy_fullscreen_xvfb.tga");
    // The game's page of the settings dialog over the table.
    RummyRoom& room = Table().GetRoom();
    room.OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    ASSERT_NE(GetSettingsDialog(), nullptr);
    ASSERT_TRUE(Run([] { return GetSettingsDialog()->IsShown(); }, 20000));
    Screenshot("rummy_settings_xvfb.tga");
    room.CloseSettingsDialog();
}

}  // namespace rummy_xvfb_tests
