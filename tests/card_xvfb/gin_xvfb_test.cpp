// Gin Rummy in the real SDL window on an X server with xdotool: entered from the main menu's
// wheel by a click, then a whole hand played by clicks and drags (Pass on the up card, draws
// from the stock, a card dragged within the hand, a discard dragged onto the pile, the others
// right-clicked, Knock when the hand allows it), saved and restored in mid-hand, and the sheet
// closed; the tutorial's first hand played by the same clicks; then the table full screen on a
// screen of its own size. Screenshots in the build
// folder: gin_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Card/gin/ginai.h"
#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingamedata.h"
#include "Card/gin/ginpiledisplay.h"
#include "Card/gin/ginplayerdisplay.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstandingsdialog.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "shell/player.h"
#include "shell/tutorial.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace gin_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_GIN_XVFB_CHILD";

CardCode CardOfText(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    return MakeCard(rank == ACEHIGH ? 1 : rank, suit);
}

GinTable& Table() {
    return *FindOpenGinTable();
}
GinState& State() {
    return Table().GetState();
}
GinDisplay& Display() {
    return Table().GetDisplay();
}

bool Idle() {
    GinTable* table = FindOpenGinTable();
    return table && !table->GetRoom().HasActiveScript() && !Display().GetStandings()->IsShown();
}
bool ChoosesUpCard() {
    return Idle() && State().Block().m_bAwaitingUpCardChoice && State().GetCurrentPlayer() == 0;
}
bool Draws() {
    return Idle() && !State().IsHandOver() && State().GetTurnNumber() > 2 &&
           State().GetCurrentPlayer() == 0 && State().CountHand(0) == GIN_DEAL_SIZE;
}
bool Discards() {
    return Idle() && State().Block().m_bAwaitingDiscard && State().CountHand(0) == GIN_HAND_SIZE;
}
bool SheetShown() {
    return FindOpenGinTable() && Display().GetStandings()->IsShown() && !Table().GetRoom().HasActiveScript();
}

class GinXvfb : public CardTableWindowTest {
protected:
    // Signs Sam in, waits for the main menu and turns its wheel to Gin Rummy, then clicks it.
    void OpenMenu(bool fullScreen) {
        EnterFromWheel(fullScreen, 2026, GIN_ROOM_ID, fullScreen ? nullptr : "gin_wheel_xvfb.tga");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenGinTable() != nullptr; }, 20000));
    }
    void ClickPile(GinPileDisplay* pile) {
        CardDisplay* top = pile->GetTopCardDisplay();
        ClickAt(top->GetX() + 30, top->GetY() + 45, 1);
    }
    GinCardDisplay* SouthCard(CardCode card) { return Display().GetPlayer(0)->FindCard(card); }
};

TEST_F(GinXvfb, AHandFromTheMainMenuByClicksAndDragsSavedAndRestored) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    const auto acts = [] { return ChoosesUpCard() || Draws() || Discards() || SheetShown(); };
    ASSERT_TRUE(Run(acts, 30000));
    Screenshot("gin_start_xvfb.tga");
    bool reordered = false, dropped = false, restored = false, knocked = false;
    int turns = 0;
    while (!SheetShown() && turns < 60) {
        ASSERT_TRUE(Run(acts, 30000)) << "turn " << turns;
        if (SheetShown()) break;
        if (ChoosesUpCard()) {
            ClickButton(Display().GetPassButton());
            ASSERT_TRUE(Run([] { return !ChoosesUpCard(); }));
            continue;
        }
        if (Draws()) {
            if (!restored && State().GetTurnNumber() >= 5) {
                // Saved before the draw, drawn, restored: the same bytes and the draw again.
                GinRoom& room = Table().GetRoom();
                std::vector<uint8_t> saved(GIN_STATE_BLOCK_SIZE);
                room.SaveState(saved.data());
                ClickPile(Display().GetStock());
                ASSERT_TRUE(Run(Discards));
                room.RestoreState(saved.data());
                std::vector<uint8_t> again(GIN_STATE_BLOCK_SIZE);
                room.SaveState(again.data());
                EXPECT_EQ(again, saved);
                ASSERT_TRUE(Run(Draws));
                restored = true;
            }
            ClickPile(Display().GetStock());
            ASSERT_TRUE(Run([] { return Discards() || SheetShown(); }));
            continue;
        }
        ASSERT_TRUE(Discards());
        turns++;
        const CardCode* hand = State().Player(0).m_aHand;
        if (!reordered) {
            // The first card dragged just right of the third goes after it.
            GinCardDisplay* first = SouthCard(hand[0]);
            const CardCode moved = hand[0];
            const int toX = Display().GetPlayer(0)->GetCard(2)->GetX() + 10;
            DragTo(first, first->GetX() + 10, first->GetY() + 40, toX + 10, first->GetY() + 40);
            ASSERT_TRUE(Run([&] { return State().Player(0).m_aHand[2] == moved; }, 20000));
            Screenshot("gin_reordered_xvfb.tga");
            reordered = true;
        }
        bool knock = false;
        const CardCode card = Table().GetAI().ChooseDiscard(0, knock);
        if (knock && State().CanKnock(0, card)) {
            ClickButton(Display().GetKnockButton());
            ASSERT_TRUE(Run([] { return State().Block().m_bKnockArmed != 0; }, 20000));
            knocked = true;
        }
        GinCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr);
        if (!dropped) {
            GinPileDisplay* pile = Display().GetDiscards();
            DragTo(display, display->GetX() + 10, display->GetY() + 40, pile->GetX() + 20, pile->GetY() + 40);
            dropped = true;
        } else {
            ClickAt(display->GetX() + 8, display->GetY() + 40, 3);
        }
        ASSERT_TRUE(Run([] { return State().CountHand(0) == GIN_DEAL_SIZE || SheetShown(); }));
        if (knocked) break;
    }
    ASSERT_TRUE(Run(SheetShown, 60000));
    EXPECT_TRUE(reordered && dropped);
    Screenshot("gin_sheet_xvfb.tga");
    const int hand = State().Block().m_nHandNumber;
    ClickButton(Display().GetStandings()->GetOkButton());
    ASSERT_TRUE(Run([&] { return State().Block().m_nHandNumber == hand + 1 && !SheetShown(); }, 30000));
    ASSERT_TRUE(Run(acts, 30000));
    Screenshot("gin_nexthand_xvfb.tga");
}

TEST_F(GinXvfb, TheTutorialsFirstHandByClicks) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    GinRoom& room = Table().GetRoom();
    ASSERT_TRUE(room.StartTutorial());
    Tutorial* tutorial = room.GetTutorial();
    ASSERT_NE(tutorial, nullptr);
    tutorial->GoToTopic(2);
    // The tabs along the bottom, the last one's "Game and Match Scoring" on one line.
    Screenshot("gin_tutorial_tabs_xvfb.tga");
    const auto quiet = [&] { return !room.HasActiveScript() && !m_shell->IsAnyCharacterTalking(); };
    std::vector<int> moves;
    for (int guard = 0; guard < 200 && tutorial->GetCurrentParam() < 29; guard++) {
        ASSERT_TRUE(Run(
            [&] {
                return tutorial->GetCurrentParam() >= 29 ||
                       (quiet() && (Display().GetTutorialStep() != 0 || tutorial->IsFlashing(TUTORIAL_NEXT)));
            },
            30000))
            << "step " << tutorial->GetCurrentParam();
        if (tutorial->GetCurrentParam() >= 29) break;
        const int step = Display().GetTutorialStep();
        if (step == 0) {
            tutorial->Next();
            Run([&] { return !tutorial->IsFlashing(TUTORIAL_NEXT); }, 2000);
            continue;
        }
        const char* discard = step == 13 ? "KC" : step == 18 ? "JD" : step == 23 ? "10D" : nullptr;
        if (step == 9) {
            ClickButton(Display().GetPassButton());
        } else if (step == 11 || step == 16) {
            ClickPile(Display().GetStock());
        } else if (step == 21) {
            ClickPile(Display().GetDiscards());
        } else if (discard) {
            GinCardDisplay* card = SouthCard(CardOfText(discard));
            ASSERT_NE(card, nullptr) << discard;
            ClickAt(card->GetX() + 8, card->GetY() + 40, 3);
        } else {
            FAIL() << "unexpected step " << step;
        }
        moves.push_back(step);
        ASSERT_TRUE(Run([&] { return Display().GetTutorialStep() != step; }, 20000)) << "step " << step;
    }
    EXPECT_EQ(moves, (std::vector<int>{9, 11, 13, 16, 18, 21, 23}));
    // The scored hand's sheet stays up to the lesson's end.
    ASSERT_TRUE(Run([&] { return Display().GetStandings()->IsShown() && !room.HasActiveScript(); }));
    Screenshot("gin_tutorial_sheet_xvfb.tga");
    EXPECT_EQ(State().Player(0).m_nHandScore, 48);
}

// On a screen of the table's size the room runs full screen.
TEST_F(GinXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    OpenMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([] { return ChoosesUpCard() || Draws(); }, 30000));
    Screenshot("gin_fullscreen_xvfb.tga");
}

}  // namespace gin_xvfb_tests
