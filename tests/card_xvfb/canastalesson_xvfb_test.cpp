// The Canasta lesson in the real SDL window on an X server, driven with xdotool as a new player
// would: the main menu's Games menu opened, its Tutorials entry rested on and the Canasta lesson
// clicked, the introduction passed with Next, then every move of South in the playing lesson made
// where the pointers show it (the stock and the pile clicked, plain melds clicked, the discards and
// the wild two dragged) up to the scored hand's standings; then the lesson full screen on a screen
// of its own size. Screenshots in the build folder: canastalesson_*_xvfb.tga. Skips where
// xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastapiledisplay.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastandingsdialog.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "Card/canasta/canastatutorial.h"
#include "kivlib/kivmenu.h"
#include "shell/roommenus.h"
#include "shell/tutorial.h"
#include "tests/support/boxwatcher.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace canastalesson_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CANASTA_LESSON_XVFB_CHILD";
constexpr int kCanastaTutorialCommand = 3115001;
// The tutorial's Next button, in the middle.
constexpr int kNextX = 758;
constexpr int kNextY = 584;

CanastaTable* Table() {
    return FindOpenCanastaTable();
}
CanastaState& State() {
    return Table()->GetState();
}
CanastaDisplay& Display() {
    return Table()->GetDisplay();
}

// A refused move opens a message box that runs a loop of its own: a BoxWatcher closes it with
// its OK key and remembers that one was up.

// Where a pointer's tip is; false when the pointer is hidden.
bool PointerTip(Tutorial& tutorial, int i, int& x, int& y) {
    kivProp* pointer = tutorial.GetPointerProp(i);
    if (!pointer || !pointer->IsVisible()) return false;
    x = pointer->GetX() + 50;
    y = pointer->GetY() + 42;
    return true;
}

// Within a card's size from a pile's place.
bool AtPile(CanastaPileDisplay* pile, int x, int y) {
    return x >= pile->GetX() && x < pile->GetX() + 80 && y >= pile->GetY() && y < pile->GetY() + 110;
}

// South's card the first pointer shows; null when it shows none.
CanastaCardDisplay* PointedCard(Tutorial& tutorial) {
    int x = 0, y = 0;
    if (!PointerTip(tutorial, 0, x, y)) return nullptr;
    const CardCode* hand = State().GetPlayerHand(CANASTA_SOUTH);
    for (int i = 0; i < CANASTA_MAX_CARDS && hand[i] != EMPTY_CARD; i++) {
        CanastaCardDisplay* card = Display().GetPlayer(CANASTA_SOUTH)->FindCard(hand[i]);
        if (!card) continue;
        const CardRoomPoint at = CardRoom::GetCardPointerPosition(card);
        if (at.x == x && at.y == y) return card;
    }
    return nullptr;
}

class CanastaLessonXvfb : public CardTableWindowTest {
protected:
    // Sam signs in at pace 0 without speech; from the main menu the Games menu is opened, its
    // Tutorials entry rested on until its menu opens, and the Canasta lesson clicked.
    void EnterLessonFromMenu(bool fullScreen) {
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        human->GetGameSettings()->m_bSpeech = 0;
        g_bWindowHasBeenActive = true;
        ASSERT_TRUE(Run([&] { return dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom()) != nullptr; }));
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
        RunUntilQuiet(*m_shell, 300);
        kivRoom* menuRoom = m_shell->GetCurrentRoom();
        kivMenuButton* games = menuRoom->GetMenuButton(MENU_GAMES_MAIN);
        ASSERT_NE(games, nullptr);
        ClickButton(games);
        const auto shown = [&](int32_t menuId) {
            kivMenu* menu = menuRoom->GetMenu(menuId);
            return menu && menu->IsShown();
        };
        ASSERT_TRUE(Run([&] { return shown(MENU_GAMES_MAIN); }, 20000));
        kivMenuItem* tutorials = menuRoom->GetMenu(MENU_GAMES_MAIN)->GetItem(MENU_TUTORIALS);
        ASSERT_NE(tutorials, nullptr);
        kivPlane* plane = tutorials->GetPlane();
        Xdotool({"mousemove", std::to_string(m_nLeft + plane->GetLeft() + tutorials->GetX() + 20),
                 std::to_string(m_nTop + plane->GetTop() + tutorials->GetY() + tutorials->GetHeight() / 2)});
        ASSERT_TRUE(Run([&] { return shown(MENU_TUTORIALS); }, 20000));
        kivMenuItem* canasta = menuRoom->GetMenu(MENU_TUTORIALS)->GetItem(kCanastaTutorialCommand);
        ASSERT_NE(canasta, nullptr);
        if (!fullScreen) Screenshot("canastalesson_menu_xvfb.tga");
        ClickButton(canasta);
        ASSERT_TRUE(Run([] { return Table() && Table()->GetRoom().GetTutorial(); }, 20000));
        m_tutorial = Table()->GetRoom().GetTutorial();
    }
    bool Quiet() { return !Table()->GetRoom().HasActiveScript() && !m_shell->IsAnyCharacterTalking(); }
    bool WaitsForNext() {
        const int32_t* item = m_tutorial->GetCurrentItem();
        return Quiet() && Display().GetTutorialState() == 0 && m_tutorial->IsFlashing(TUTORIAL_NEXT) &&
               item && item[TUTORIAL_ACTION] == TUTORIAL_ACTION_WAIT;
    }
    // The lesson waits for South's move of the step with its pointer up.
    bool WaitsForMove(int step) {
        int x = 0, y = 0;
        return Display().GetTutorialState() == step && Quiet() && PointerTip(*m_tutorial, 0, x, y);
    }
    void ClickPile(CanastaPileDisplay* pile) {
        CardDisplay* top = pile->GetTopCardDisplay();
        ASSERT_NE(top, nullptr);
        ClickAt(top->GetX() + 30, top->GetY() + 45, 1);
    }
    // South's move of the step, made on what the pointers show: a pile under the first pointer
    // is clicked; a card under it goes where the second points (a meld view: clicked, or dragged
    // there when wild; the pile: dragged there). Checked against the lesson's row.
    void MakeMove(int step) {
        const CanastaTutorialRow* row = FindCanastaTutorialMove(step);
        ASSERT_NE(row, nullptr);
        const CardCode expected = MakeCard(row->rank, row->suit);
        int x = 0, y = 0;
        ASSERT_TRUE(PointerTip(*m_tutorial, 0, x, y));
        CanastaPileDisplay* stock = Display().GetStock();
        CanastaPileDisplay* discards = Display().GetDiscards();
        CanastaCardDisplay* card = PointedCard(*m_tutorial);
        if (!card) {
            const bool atStock = AtPile(stock, x, y), atDiscards = AtPile(discards, x, y);
            ASSERT_TRUE(atStock || atDiscards) << "the pointer at " << x << "," << y << " shows nothing";
            ASSERT_EQ(atStock,
                      row->type == CANASTA_TUTORIAL_DRAW || row->type == CANASTA_TUTORIAL_DRAW_RED_THREE);
            const int hand = State().CountHand(CANASTA_SOUTH);
            ClickPile(atStock ? stock : discards);
            ASSERT_TRUE(Run([&] { return Display().GetTutorialState() != step; }, 20000));
            ASSERT_TRUE(Run([&] { return State().CountHand(CANASTA_SOUTH) != hand || !atStock; }, 10000));
            return;
        }
        ASSERT_EQ(card->m_nCard, expected) << "the pointer shows another card";
        int tx = 0, ty = 0;
        ASSERT_TRUE(PointerTip(*m_tutorial, 1, tx, ty));
        const int grabX = card->GetX() + 8, grabY = card->GetY() + 15;
        if (AtPile(discards, tx, ty)) {
            ASSERT_EQ(row->type, CANASTA_TUTORIAL_DISCARD);
            DragTo(card, grabX, grabY, discards->GetX() + 35, discards->GetY() + 50);
        } else {
            CanastaMeldDisplay* meld = Display().GetMeld(0, row->row);
            ASSERT_NE(meld, nullptr);
            ASSERT_EQ(tx, meld->GetX() + meld->GetWidth() / 2) << "the arrow shows another meld";
            if (CanastaState::IsWildCard(expected))
                DragTo(card, grabX, grabY, meld->GetX() + 15, meld->GetY() + 20);
            else
                ClickAt(grabX, grabY, 1);
        }
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([&] { return Display().GetTutorialState() != step; }, 20000));
        ASSERT_TRUE(Run(
            [&] {
                return !HasCard(State().GetPlayerHand(CANASTA_SOUTH), CANASTA_MAX_CARDS, expected) || Quiet();
            },
            10000));
    }

    Tutorial* m_tutorial = nullptr;
};

TEST_F(CanastaLessonXvfb, EnteredFromTheMenuItsPlayingLessonIsPlayedWhereThePointersShow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    EnterLessonFromMenu(false);
    if (HasFatalFailure()) return;
    // The introduction's empty table, passed with Next.
    ASSERT_TRUE(Run([&] { return WaitsForNext(); }, 60000));
    EXPECT_EQ(m_tutorial->GetCurrentItemId(), CANASTA_TUTORIAL_INTRO);
    EXPECT_EQ(State().CountHand(CANASTA_SOUTH), 0);
    Screenshot("canastalesson_intro_xvfb.tga");
    ClickAt(kNextX, kNextY, 1);
    ASSERT_TRUE(Run([&] { return m_tutorial->GetCurrentItemId() == CANASTA_TUTORIAL_PLAYING; }, 20000));

    BoxWatcher boxes;
    std::vector<int> made;
    for (int step : {6, 12, 27, 30, 43, 45, 46, 48, 49, 50, 51, 52, 53, 54, 55}) {
        SCOPED_TRACE(step);
        if (!Run([&] { return WaitsForMove(step); }, 60000)) {
            Screenshot("canastalesson_stuck_xvfb.tga");
            FAIL() << "waiting at step " << m_tutorial->GetCurrentParam() << " for "
                   << Display().GetTutorialState() << " script " << Table()->GetRoom().HasActiveScript();
        }
        if (step == 6) Screenshot("canastalesson_draw_xvfb.tga");
        if (step == 53) Screenshot("canastalesson_two_xvfb.tga");
        MakeMove(step);
        if (HasFatalFailure()) return;
        ASSERT_FALSE(boxes.Seen()) << "the lesson refused the move it showed";
        made.push_back(step);
    }
    EXPECT_TRUE(HasCard(State().GetMeldRow(0, 12), CANASTA_ROW_SIZE, MakeCard(2, SPADES)));
    // The hand's end, then its standings in the scoring lesson.
    ASSERT_TRUE(Run([&] { return WaitsForNext(); }, 60000));
    EXPECT_EQ(m_tutorial->GetCurrentParam(), 71);
    Screenshot("canastalesson_handend_xvfb.tga");
    ClickAt(kNextX, kNextY, 1);
    ASSERT_TRUE(Run([&] { return Display().GetStandings(false)->IsShown() && Quiet(); }, 30000));
    EXPECT_EQ(m_tutorial->GetCurrentItemId(), CANASTA_TUTORIAL_SCORING);
    Screenshot("canastalesson_scoring_xvfb.tga");
    EXPECT_FALSE(boxes.Seen());
}

// On a screen of the table's size the lesson runs full screen: entered from the menu, its first
// draw made where the pointer shows.
TEST_F(CanastaLessonXvfb, TheLessonFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    EnterLessonFromMenu(true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([&] { return WaitsForNext(); }, 60000));
    ClickAt(kNextX, kNextY, 1);
    BoxWatcher boxes;
    ASSERT_TRUE(Run([&] { return WaitsForMove(6); }, 60000));
    Screenshot("canastalesson_fullscreen_xvfb.tga");
    MakeMove(6);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Run([&] { return WaitsForMove(12); }, 60000));
    EXPECT_TRUE(HasCard(State().GetPlayerHand(CANASTA_SOUTH), CANASTA_MAX_CARDS, MakeCard(9, SPADES)));
    EXPECT_FALSE(boxes.Seen());
}

}  // namespace canastalesson_xvfb_tests
