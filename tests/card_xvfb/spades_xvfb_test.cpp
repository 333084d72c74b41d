// A hand of Spades played in the real SDL window on an X server with xdotool clicks: Show hand
// and a bid on the bid panel, a card dragged to the table and the others clicked, the standings
// closed, and the game saved in mid-trick and restored. Screenshots of the bid panel, a trick in
// play and the standings are written to the build folder as spades_bid_xvfb.tga,
// spades_trick_xvfb.tga and spades_standings_xvfb.tga. Skips where xvfb-run, xwd or xdotool is
// missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstandingsdialog.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace spades_xvfb_tests {

using namespace dravo_test;

// Lets xdotool do what a player's hand would do, while the test reads the game's state directly to
// decide what to click and when. The test body alternates between waiting on a condition, such as
// SouthMustBid or SouthMustPlay, and sending one mouse action whose effect it waits for in turn.
// State and Display look the table up again on each call, so they need an open table. Positions
// are handled in window coordinates and become screen coordinates only in X and Y.
const char* kChildMarker = "DRAVO_SPADES_XVFB_CHILD";
const char* kTitle = "Spades table probe";
// The 800x600 window sits in the middle of the 1024x768 screen.
constexpr int kWindowLeft = 112;
// Half of what the window leaves free: (1024 - 800) / 2 = 112 across and (768 - 600) / 2 = 84
// down. A different screen or window size needs new values, or the clicks miss.
constexpr int kWindowTop = 84;

// Adds a default timeout to the support function. The call has to stay qualified, since the plain
// name would find this function again and recurse.
bool RunUntil(Shell& shell, const std::function<bool()>& done, int ms = 8000) {
    return dravo_test::RunUntil(shell, done, ms);
}

// Dereferences the lookup without a null test, so call it only after a table has opened.
SpadesState& State() {
    return FindOpenSpadesTable()->GetState();
}
SpadesDisplay& Display() {
    return FindOpenSpadesTable()->GetDisplay();
}

std::string X(int x) {
    return std::to_string(kWindowLeft + x);
}
std::string Y(int y) {
    return std::to_string(kWindowTop + y);
}

// button 1 left, 3 right (a card's click).
void ClickAt(int x, int y, int button) {
    Xdotool({"mousemove", X(x), Y(y), "click", std::to_string(button)});
}

// A button's position is relative to its plane, so the plane's origin is added before half the
// button's size. With the plane at 0, x 100 and width 60, the click lands at window x 130, which
// is screen x 242.
void ClickButton(kivButton* button) {
    kivPlane* plane = button->GetPlane();
    ClickAt(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
            plane->GetTop() + button->GetY() + button->GetHeight() / 2, 1);
}

// The size check also guards the clicks, whose offsets hold only for an 800x600 window. A failed
// ASSERT leaves just this helper: the test is marked failed but its body goes on.
void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/spades.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

// The table is tested first so that polling is possible before one is open. A negative bid means
// South has not bid yet, and a running script holds the click back until it has ended.
bool SouthMustBid() {
    return FindOpenSpadesTable() && State().GetCurrentPlayer() == SPADES_SOUTH &&
           State().GetBid(SPADES_SOUTH) < 0 && Display().GetBidDisplay()->IsShown() &&
           !FindOpenSpadesTable()->GetRoom().HasActiveScript();
}

// The trick number is held to 1 to 13 because it goes on to 14 after the last trick. The tests for
// South's empty place and an incomplete trick keep a second card from being clicked into the same
// trick.
bool SouthMustPlay() {
    const SpadesState& s = State();
    return s.IsBiddingOver() && s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 &&
           s.GetCurrentPlayer() == SPADES_SOUTH && s.GetPlayerCardPlayed(SPADES_SOUTH) == EMPTY_CARD &&
           !s.IsTrickComplete() && !FindOpenSpadesTable()->GetRoom().HasActiveScript();
}

// Played cards leave EMPTY_CARD in the hand's slots, so the whole hand is scanned and gaps are
// skipped. EMPTY_CARD comes back when nothing is legal, and the caller asserts against it.
CardCode FirstLegalCard() {
    const CardCode* hand = State().GetHand(SPADES_SOUTH);
    for (int i = 0; i < SPADES_HAND_SIZE; i++)
        if (hand[i] != EMPTY_CARD && State().IsLegalPlay(SPADES_SOUTH, hand[i], nullptr, true))
            return hand[i];
    return EMPTY_CARD;
}

// The condition is never true, so the shell keeps running for the full time instead of standing
// still as it would in a plain sleep.
void Pause(Shell& shell, int ms) {
    RunUntil(
        shell, [] { return false; }, ms);
}

TEST(SpadesXvfb, AHandPlayedWithClicksAndADragInTheRealWindow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif

    CardShellWindow run;
    ASSERT_TRUE(run.Start());
    CardShell* shell = run.GetShell();
    Player* human = SignInTestHuman(*shell, "Sam");
    human->GetGameSettings()->m_nPace = 0;
    // No claims: every trick is played out.
    SpadesGameData options;
    // The options are a local copy: a changed field reaches the player's data only through Write.
    ASSERT_TRUE(options.Read(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE));
    options.m_bFinishEarly = 0;
    ASSERT_TRUE(options.Write(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE));
    ASSERT_TRUE(run.EnterGame(
        SPADES_GAME_NUMBER, [] { return FindOpenSpadesTable() != nullptr; }, kTitle));
    // xdotool chains the commands, with %1 standing for the first window the search found. The
    // search goes by title, so it must follow EnterGame, which is given that title.
    Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});

    ASSERT_TRUE(RunUntil(*shell, SouthMustBid, 20000));
    SpadesBidDisplay* bid = Display().GetBidDisplay();
    ClickButton(bid->GetShowHandButton());
    // The number buttons cannot be clicked until Show hand has taken effect, so the test waits for
    // the one it needs.
    ASSERT_TRUE(RunUntil(*shell, [&] { return bid->GetNumberButton(3)->IsEnabled(); }));
    Pause(*shell, 300);
    Screenshot("spades_bid_xvfb.tga");
    ClickButton(bid->GetNumberButton(3));
    ASSERT_TRUE(RunUntil(*shell, [] { return State().GetBid(SPADES_SOUTH) == 3; }));

    bool dragged = false, trickShot = false, saved = false;
    SpadesStandingsDialog* standings = Display().GetStandings();
    while (!standings->IsShown()) {
        ASSERT_TRUE(RunUntil(
            *shell, [&] { return SouthMustPlay() || standings->IsShown(); }, 30000))
            << "trick " << State().GetTrickNumber();
        // The wait also ends when the standings open, and then there is no card left to play.
        if (standings->IsShown()) break;
        const int trick = State().GetTrickNumber();
        int onTable = 0;
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
            onTable += State().GetPlayerCardPlayed(seat) != EMPTY_CARD;
        // South has not played yet, so onTable counts only the other seats' cards, 0 to 3. When
        // South leads trick 3 the count is 0 and the screenshot waits for a later trick.
        if (!trickShot && trick >= 3 && onTable >= 1) {
            Pause(*shell, 200);
            Screenshot("spades_trick_xvfb.tga");
            trickShot = true;
        }
        if (!saved && trick >= 4 && onTable >= 1) {
            // Saved in mid-trick, played on, restored: the same cards lie on the table.
            SpadesRoom& room = FindOpenSpadesTable()->GetRoom();
            std::vector<uint8_t> block(static_cast<size_t>(room.GetSaveStateSize()));
            room.SaveState(block.data());
            const CardCode* hand = State().GetHand(SPADES_SOUTH);
            // A copy, because hand points at the state's own cards and is read again after the
            // restore.
            std::vector<CardCode> before(hand, hand + SPADES_HAND_SIZE);
            room.RestoreState(block.data());
            ASSERT_TRUE(RunUntil(*shell, SouthMustPlay, 10000));
            EXPECT_EQ(std::vector<CardCode>(hand, hand + SPADES_HAND_SIZE), before);
            // The display has to agree with the restored state: a seat shows a played card exactly
            // when the state holds one for it.
            for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
                EXPECT_EQ(Display().GetPlayer(seat)->GetPlayedCard()->IsVisible(),
                          State().GetPlayerCardPlayed(seat) != EMPTY_CARD);
            saved = true;
        }
        const CardCode card = FirstLegalCard();
        ASSERT_NE(card, EMPTY_CARD);
        SpadesCardDisplay* display = Display().GetPlayer(SPADES_SOUTH)->FindHandCard(card);
        ASSERT_NE(display, nullptr);
        const int grabX = display->GetX() + 6, grabY = display->GetY() + 50;
        if (!dragged) {
            Xdotool({"mousemove", X(grabX), Y(grabY)});
            Pause(*shell, 100);
            Xdotool({"mousedown", "1"});
            Pause(*shell, 100);
            // Four even steps to 380, 260. From 100, 500 they are 170, 440, then 240, 380, then
            // 310, 320 and 380, 260. Multiplying before dividing makes the last step land exactly
            // on the target.
            for (int step = 1; step <= 4; ++step) {
                Xdotool(
                    {"mousemove", X(grabX + (380 - grabX) * step / 4), Y(grabY + (260 - grabY) * step / 4)});
                Pause(*shell, 60);
            }
            Xdotool({"mouseup", "1"});
            dragged = true;
        } else {
            ClickAt(grabX, grabY, 3);
        }
        // Either sign counts as played: the trick may finish and the number move on before the
        // card is seen on the table.
        ASSERT_TRUE(RunUntil(*shell,
                             [&] {
                                 return State().GetPlayerCardPlayed(SPADES_SOUTH) == card ||
                                        State().GetTrickNumber() != trick;
                             }))
            << "trick " << trick;
    }
    EXPECT_TRUE(dragged && trickShot && saved);
    // Thirteen tricks played out leave the number one past the last.
    EXPECT_EQ(State().GetTrickNumber(), 14);
    Pause(*shell, 300);
    Screenshot("spades_standings_xvfb.tga");
    ClickButton(standings->GetOkButton());
    EXPECT_TRUE(RunUntil(*shell, [&] { return !standings->IsShown() && State().GetHandNumber() == 2; }));
}

}  // namespace spades_xvfb_tests
