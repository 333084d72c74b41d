// The Spades tutorial and the replay of a hand in the real SDL window on an X server, driven with
// xdotool: the tutorial started from its menu entry, the tricks topic played by clicking the
// cards the pointers show, the jump to the scoring topic with the narrator's mouth moving while
// a line plays, then after the tutorial a hand played out and replayed from the whole-hand
// review. Screenshots in the build folder: spadestutorial_tricks_xvfb.tga,
// spadestutorial_scoring_xvfb.tga, spades_review_xvfb.tga and spades_replay_xvfb.tga. Skips
// where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "Card/cardshell.h"
#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesreviewtricksdialog.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstandingsdialog.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "Card/spades/spadestutorial.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shelldialogs.h"
#include "shell/tutorial.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace spadestutorial_xvfb_tests {

using namespace dravo_test;

// Walks through one long session in which each stage starts from where the last one ended: two
// tutorial topics, Quit, an ordinary hand, its review and a replay. The clicks come from outside
// through xdotool, while the conditions waited for are read from the tutorial, the table and the
// display in the same process. In the tutorial the card to click is found from the pointer's
// position and only afterwards compared with the scripted play. In the ordinary hand the first
// legal card is taken.
const char* kChildMarker = "DRAVO_SPADES_TUTORIAL_XVFB_CHILD";
const char* kTitle = "Spades tutorial probe";
constexpr int kWindowLeft = 112;
constexpr int kWindowTop = 84;
// The tutorial's Quit button's middle, right of Next.
constexpr int kQuitX = 785;
// In window coordinates, like everything passed to ClickAt: 785, 584 becomes 897, 668 on the
// screen.
constexpr int kQuitY = 584;

// Null while no table is open. State and Display dereference it unchecked, so the wait for the
// tutorial tests it before anything else uses them.
SpadesTable* Table() {
    return FindOpenSpadesTable();
}
SpadesState& State() {
    return Table()->GetState();
}
SpadesDisplay& Display() {
    return Table()->GetDisplay();
}

// button 1 left, 3 right (a card's click).
void ClickAt(int x, int y, int button) {
    Xdotool({"mousemove", std::to_string(kWindowLeft + x), std::to_string(kWindowTop + y), "click",
             std::to_string(button)});
}

// Clicks the middle of a feature, adding its plane's origin because the feature's position is
// relative to that plane.
void ClickFeature(kivFeature* feature) {
    kivPlane* plane = feature->GetPlane();
    ClickAt(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
            plane->GetTop() + feature->GetY() + feature->GetHeight() / 2, 1);
}

// South's card whose pointer point the tutorial's first pointer shows; null when none.
SpadesCardDisplay* PointedCard(Tutorial& tutorial) {
    kivProp* pointer = tutorial.GetPointerProp(0);
    if (!pointer || !pointer->IsVisible()) return nullptr;
    SpadesPlayerDisplay* south = Display().GetPlayer(SPADES_SOUTH);
    for (int n = 0; n < SPADES_HAND_SIZE; n++) {
        SpadesCardDisplay* card = south->GetHandCard(n);
        // The pointer's tip is taken as 50, 42 inside its picture and must meet the point 10, 12
        // inside the card. A card at 200, 450 matches a pointer at 160, 420, since both give 210,
        // 462. The match is exact, so a pointer anywhere else yields null and the caller's wait
        // goes on.
        if (card->IsVisible() && card->GetX() + 10 == pointer->GetX() + 50 &&
            card->GetY() + 12 == pointer->GetY() + 42)
            return card;
    }
    return nullptr;
}

// Needs an open table, which it does not test for. A running script counts as not ready, even with
// the bid panel shown.
bool SouthMustBid() {
    return State().GetCurrentPlayer() == SPADES_SOUTH && State().GetBid(SPADES_SOUTH) < 0 &&
           Display().GetBidDisplay()->IsShown() && !Table()->GetRoom().HasActiveScript();
}

// True only while South's place in the current trick is empty and no script is running, so one
// turn gets one click.
bool SouthMustPlay() {
    const SpadesState& s = State();
    return s.IsBiddingOver() && s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 &&
           s.GetCurrentPlayer() == SPADES_SOUTH && s.GetPlayerCardPlayed(SPADES_SOUTH) == EMPTY_CARD &&
           !s.IsTrickComplete() && !Table()->GetRoom().HasActiveScript();
}

TEST(SpadesTutorialXvfb, TheTricksTopicByThePointersTheScoringTopicAndAReplay) {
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
    SpadesGameData options;
    ASSERT_TRUE(options.Read(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE));
    // Turned off so that the hand played after the tutorial runs through all its tricks and has a
    // second one to review.
    options.m_bFinishEarly = 0;
    ASSERT_TRUE(options.Write(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE));

    // The tutorial's entry of the Tutorials menu, from the main menu's Games menu on the menu bar.
    g_bWindowHasBeenActive = true;
    // The current room may still be null at first, so it is tested before its menu button is asked
    // for.
    ASSERT_TRUE(run.RunUntil(
        [&] { return shell->GetCurrentRoom() && shell->GetCurrentRoom()->GetMenuButton(MENU_GAMES_MAIN); },
        10000));
    ASSERT_TRUE(run.PickMenuItem(MENU_GAMES_MAIN, 3104001, MENU_TUTORIALS, MENU_TUTORIALS));
    ASSERT_TRUE(run.RunUntil([] { return Table() && Table()->GetRoom().GetTutorial(); }, 20000));
    // The xdotool search and the screenshots find the window by this title, so it is set before
    // either is used.
    shell->GetMainPlane()->GetWindow()->SetTitle(kTitle);
    RunUntilQuiet(*shell, 300);
    Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});
    // This reference is used only up to the scoring topic; nothing below the click on Quit touches
    // it.
    Tutorial& tutorial = *Table()->GetRoom().GetTutorial();

    // The tricks topic: South's two cards are those the pointer shows.
    ClickFeature(tutorial.GetTopicButton(1));
    // The topic buttons count from 0 and the item ids here run one higher: button 1 leads to item
    // 2, and button 4 below to item 5.
    ASSERT_TRUE(run.RunUntil([&] { return tutorial.GetCurrentItemId() == 2; }, 5000));
    bool shot = false;
    for (int expected : {6, 12}) {
        ASSERT_TRUE(run.RunUntil(
            [&] {
                // The step number alone is not enough: the pointer must already rest on a card,
                // and the script and the speech must have ended, before the click is sent. The
                // long timeout leaves room for the spoken lines.
                return Display().GetTutorialExpectedStep() == expected && PointedCard(tutorial) &&
                       !Table()->GetRoom().HasActiveScript() && !shell->IsAnyCharacterTalking();
            },
            120000))
            << expected;
        if (!shot) {
            RunUntilQuiet(*shell, 300);
            ASSERT_TRUE(run.Screenshot(kTitle, "spadestutorial_tricks_xvfb.tga"));
            shot = true;
        }
        SpadesCardDisplay* card = PointedCard(tutorial);
        ASSERT_NE(card, nullptr);
        // Read before the click, because the card display may change once the card is played.
        const CardCode code = card->m_nCard;
        ClickAt(card->GetX() + 6, card->GetY() + 50, 3);
        ASSERT_TRUE(run.RunUntil([&] { return Display().GetTutorialExpectedStep() != expected; }, 10000));
        // The play is looked up by the step that was waited for, not the current one, which has
        // moved on by now. This proves the pointer showed the card the tutorial expects.
        const SpadesTutorialPlay* play = spadesTutorial.FindPlay(expected);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(code, MakeCard(play->rank, play->suit));
    }
    // Both plays are done by now; the next topic is chosen only once the tutorial has come to rest
    // on a flashing Next.
    ASSERT_TRUE(run.RunUntil(
        [&] { return tutorial.GetCurrentParam() == 14 && tutorial.IsFlashing(TUTORIAL_NEXT); }, 120000));

    // The scoring topic: the standings of the tutorial hand while North speaks, mouth moving.
    ClickFeature(tutorial.GetTopicButton(4));
    ASSERT_TRUE(run.RunUntil([&] { return tutorial.GetCurrentItemId() == 5; }, 5000));
    Character* narrator = shell->GetPlayerCharacter(SPADES_NORTH);
    ASSERT_NE(narrator, nullptr);
    std::set<int> mouth;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            // Samples the picture only during speech, and only when there is an expression part to
            // ask. The set keeps distinct cels, so a still mouth stays at one entry and three
            // entries mean it really moves.
            if (narrator->IsTalking() && narrator->GetExpressionPart())
                mouth.insert(narrator->GetExpressionPart()->GetCel());
            return mouth.size() >= 3;
        },
        20000));
    EXPECT_TRUE(Display().GetStandings()->IsShown());
    RunUntilQuiet(*shell, 300);
    ASSERT_TRUE(run.Screenshot(kTitle, "spadestutorial_scoring_xvfb.tga"));

    // Quit: a game of Spades with its Getting Started.
    ClickAt(kQuitX, kQuitY, 1);
    ASSERT_TRUE(run.RunUntil([&] { return !Table()->GetRoom().IsTutorialRunning(); }, 5000));
    ASSERT_TRUE(run.RunUntil([] { return IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED); }, 5000));
    // The dialog comes up after Quit and is closed here, before the loop below starts clicking on
    // the table.
    ClickFeature(GetShellDialog(SHELL_DIALOG_GETTING_STARTED)->GetButton(0));
    ASSERT_TRUE(run.RunUntil([] { return !IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED); }, 5000));

    // A hand played out, then replayed from its second trick through the whole-hand review.
    SpadesStandingsDialog* standings = Display().GetStandings();
    // One pass handles one decision of South's, either the bid or a single card, then returns to
    // the wait.
    while (!standings->IsShown()) {
        ASSERT_TRUE(
            run.RunUntil([&] { return SouthMustBid() || SouthMustPlay() || standings->IsShown(); }, 30000))
            << "trick " << State().GetTrickNumber();
        if (SouthMustBid()) {
            ClickFeature(Display().GetBidDisplay()->GetShowHandButton());
            // Show hand has to take effect first: the click on 3 works only once that button is
            // enabled.
            ASSERT_TRUE(
                run.RunUntil([&] { return Display().GetBidDisplay()->GetNumberButton(3)->IsEnabled(); }));
            ClickFeature(Display().GetBidDisplay()->GetNumberButton(3));
            ASSERT_TRUE(run.RunUntil([] { return State().GetBid(SPADES_SOUTH) == 3; }));
            continue;
        }
        // Reached without a turn when the standings ended the wait; going back to the loop's
        // condition then leaves the loop.
        if (!SouthMustPlay()) continue;
        const int trick = State().GetTrickNumber();
        CardCode card = EMPTY_CARD;
        // Stops at the first legal card; the empty slots of cards already played are passed over.
        for (int i = 0; i < SPADES_HAND_SIZE && card == EMPTY_CARD; i++) {
            const CardCode c = State().GetHand(SPADES_SOUTH)[i];
            if (c != EMPTY_CARD && State().IsLegalPlay(SPADES_SOUTH, c, nullptr, true)) card = c;
        }
        SpadesCardDisplay* display = Display().GetPlayer(SPADES_SOUTH)->FindHandCard(card);
        ASSERT_NE(display, nullptr);
        ClickAt(display->GetX() + 6, display->GetY() + 50, 3);
        // The trick may be over before the card is seen on the table, so a changed trick number
        // counts as well.
        ASSERT_TRUE(run.RunUntil([&] {
            return State().GetPlayerCardPlayed(SPADES_SOUTH) == card || State().GetTrickNumber() != trick;
        }));
    }
    ClickFeature(standings->GetReviewButton());
    SpadesReviewTricksDialog* review = Display().GetReviewDialog();
    ASSERT_TRUE(run.RunUntil([&] { return review->IsShown(); }, 5000));
    ClickFeature(review->GetButton(TRICK_REVIEW_NEXT));
    // One click on Next is enough to reach trick 2, so the review is expected to open on trick 1.
    ASSERT_TRUE(run.RunUntil([&] { return review->GetShownTrick() == 2; }, 5000));
    RunUntilQuiet(*shell, 300);
    ASSERT_TRUE(run.Screenshot(kTitle, "spades_review_xvfb.tga"));
    ClickFeature(review->GetButton(TRICK_REVIEW_REPLAY));
    // Blocked saving is the sign that the replay is running; the review must also have closed, or
    // it would cover the table in the screenshot.
    ASSERT_TRUE(run.RunUntil([&] { return Table()->GetRoom().IsSaveBlocked() && !review->IsShown(); }, 5000));
    // The replay has to begin at the trick the review was showing, not at the start of the hand.
    EXPECT_EQ(State().GetTrickNumber(), 2);
    EXPECT_TRUE(Display().GetEndReplayButton()->IsVisible());
    RunUntilQuiet(*shell, 300);
    ASSERT_TRUE(run.Screenshot(kTitle, "spades_replay_xvfb.tga"));
}

}  // namespace spadestutorial_xvfb_tests
