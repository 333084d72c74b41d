// A hand of Hearts played in the real SDL window on an X server with xdotool clicks: three
// cards chosen and passed with plain left clicks, a card played to every trick (by a left click
// and a right click in turn), the standings closed. Screenshots of
// the pass, a trick in play and the end of the hand are written to the build folder as
// hearts_pass_xvfb.tga, hearts_trick_xvfb.tga and hearts_hand_end_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstandingsdialog.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace hearts_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_HEARTS_XVFB_CHILD";
const char* kTitle = "Hearts table probe";
// The 800x600 window sits in the middle of the 1024x768 screen.
constexpr int kWindowLeft = 112;
constexpr int kWindowTop = 84;

bool RunUntil(Shell& shell, const std::function<bool()>& done, int ms = 8000) {
    return dravo_test::RunUntil(shell, done, ms);
}

// button 1 left, 3 right (a card's click).
void ClickAt(int x, int y, int button) {
    Xdotool({"mousemove", std::to_string(kWindowLeft + x), std::to_string(kWindowTop + y), "click",
             std::to_string(button)});
}

void Screenshot(const char* name) {
    TempDir folder;
    XwdImage image;
    ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/hearts.xwd", image));
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

bool SouthMustPass() {
    return OpenHeartsState()->GetPlayerToPass() == HEARTS_SOUTH && !OpenHeartsRoom()->HasActiveScript() &&
           OpenHeartsDisplay()->GetPassDisplay()->GetOkButton()->IsVisible();
}

bool SouthMustPlay() {
    const HeartsState& s = *OpenHeartsState();
    return s.GetPlayerToPass() == -1 && s.Live().m_bPassStarted && s.GetPlayerToPlay() == HEARTS_SOUTH &&
           s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 && !OpenHeartsRoom()->HasActiveScript();
}

void ClickSouthCard(CardCode card, int button) {
    HeartsCardDisplay* display = OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH)->FindHandCard(card);
    ASSERT_NE(display, nullptr);
    ClickAt(display->GetX() + 6, display->GetY() + 50, button);
}

void ClickButton(kivButton* button) {
    kivPlane* plane = button->GetPlane();
    ClickAt(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
            plane->GetTop() + button->GetY() + button->GetHeight() / 2, 1);
}

TEST(HeartsXvfb, AHandPlayedWithClicksInTheRealWindow) {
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
    HeartsGameData options;
    ASSERT_TRUE(options.Read(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
    options.m_bAllowFinishEarly = 0;
    ASSERT_TRUE(options.Write(human->GetGameData(0), HEARTS_GAME_DATA_SIZE));
    ASSERT_TRUE(run.EnterGame(
        0, [] { return OpenHeartsRoom() != nullptr && OpenHeartsState() != nullptr; }, kTitle));
    Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});

    // The pass: three cards by clicks, the panel's OK enabled only with the third.
    ASSERT_TRUE(RunUntil(*shell, SouthMustPass, 20000));
    kivButton* ok = OpenHeartsDisplay()->GetPassDisplay()->GetOkButton();
    for (int chosen = 1; chosen <= 3; chosen++) {
        EXPECT_FALSE(ok->IsEnabled());
        // The room lays the hand out again after each choice: the next card is clicked where it rests.
        RunUntilQuiet(*shell, 300);
        const CardCode card = OpenHeartsState()->GetHand(HEARTS_SOUTH)[HEARTS_HAND_SIZE - 1 - chosen];
        ClickSouthCard(card, 1);
        ASSERT_TRUE(
            RunUntil(*shell, [&] { return OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, card); }))
            << "card " << chosen;
    }
    EXPECT_TRUE(RunUntil(*shell, [&] { return ok->IsEnabled(); }));
    RunUntil(
        *shell, [] { return false; }, 300);
    Screenshot("hearts_pass_xvfb.tga");
    ClickButton(ok);
    ASSERT_TRUE(
        RunUntil(*shell, [] { return OpenHeartsState()->Live().m_aPlayers[HEARTS_SOUTH].m_bPassed != 0; }));

    // Every trick: South's first legal card, clicked.
    bool trickShot = false;
    HeartsStandingsDialog* standings = OpenHeartsDisplay()->GetStandings();
    while (!standings->IsShown()) {
        ASSERT_TRUE(RunUntil(
            *shell, [&] { return SouthMustPlay() || standings->IsShown(); }, 30000))
            << "trick " << OpenHeartsState()->GetTrickNumber();
        if (standings->IsShown()) break;
        const int trick = OpenHeartsState()->GetTrickNumber();
        int onTable = 0;
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            onTable += OpenHeartsState()->GetPlayerCardPlayed(seat) != EMPTY_CARD;
        if (!trickShot && trick >= 3 && onTable >= 2) {
            RunUntil(
                *shell, [] { return false; }, 200);
            Screenshot("hearts_trick_xvfb.tga");
            trickShot = true;
        }
        CardCode card = EMPTY_CARD;
        const CardCode* hand = OpenHeartsState()->GetHand(HEARTS_SOUTH);
        for (int i = 0; i < HEARTS_HAND_SIZE && hand[i] != EMPTY_CARD && card == EMPTY_CARD; i++)
            if (OpenHeartsState()->IsLegalPlay(HEARTS_SOUTH, hand[i], nullptr)) card = hand[i];
        ASSERT_NE(card, EMPTY_CARD);
        ClickSouthCard(card, trick % 2 ? 1 : 3);
        ASSERT_TRUE(RunUntil(*shell,
                             [&] {
                                 return OpenHeartsState()->GetPlayerCardPlayed(HEARTS_SOUTH) == card ||
                                        OpenHeartsState()->GetTrickNumber() != trick;
                             }))
            << "trick " << trick;
        // A deal in which South never follows two cards: the trick is shot with South's own card
        // on the table.
        if (!trickShot && trick >= 6 && OpenHeartsState()->GetPlayerCardPlayed(HEARTS_SOUTH) == card) {
            RunUntil(
                *shell, [] { return false; }, 200);
            Screenshot("hearts_trick_xvfb.tga");
            trickShot = true;
        }
    }
    EXPECT_TRUE(trickShot);
    EXPECT_EQ(OpenHeartsState()->GetTrickNumber(), 14);
    RunUntil(
        *shell, [] { return false; }, 300);
    Screenshot("hearts_hand_end_xvfb.tga");
    ClickButton(standings->GetOkButton());
    EXPECT_TRUE(
        RunUntil(*shell, [&] { return !standings->IsShown() && OpenHeartsState()->GetHandNumber() == 2; }));
}

}  // namespace hearts_xvfb_tests
