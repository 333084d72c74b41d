// The solitaire room in the real SDL window on an X server, with the test variant under
// Klondike's type and under an arcade type. xdotool draws from the stock, right-clicks a card
// up, drags a card onto a column, undoes with Ctrl+Z and answers the New Game dialog; the
// table, the result panel, the arcade clock and the standings are photographed as
// solroom_*_xvfb.tga in the build folder, in a window and full screen. Skips where xvfb-run,
// xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solnewgamedialog.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solscoredisplay.h"
#include "Card/solitaire/solstandingsdialog.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "shell/player.h"
#include "tests/support/bytes.h"
#include "tests/support/program/cardshellwindow.h"
#include "tests/support/program/soltestroom.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/testplatform.h"
#include "tests/support/xvfb.h"

namespace solroom_xvfb_tests {

using namespace dravo_test;
using sol_test::Rig;
using sol_test::RiggedVariant;

// Plays the solitaire room through two rigged variants, driving it with real pointer and key
// events and checking the game's own state after each step. Each test first starts itself again
// below Xvfb, and the child process does the playing. There the variants are registered, a shell
// window is started, and the Klondike part runs before the arcade part, which reopens the room in
// the same shell. Nearly every step waits on a state predicate, because input from xdotool arrives
// while the program runs. Window position, title and screenshot prefix are shared by both parts.
const char* kChildMarker = "DRAVO_SOLROOM_XVFB_CHILD";
const char* kTitle = "Solitaire room probe";
constexpr int kArcadeType = 45;

// An arcade round of the test variant: the clock and the score digits from the deal, the
// standings at its end.
class ArcadeVariant : public RiggedVariant {
public:
    explicit ArcadeVariant(SolitaireHost& host) : RiggedVariant(host, kArcadeType) {}
    // The base deal comes first, then the round is raised to at least 1: a round of 0 becomes 1,
    // while a round of 3 stays 3.
    void NewGame(bool noSearch) override {
        RiggedVariant::NewGame(noSearch);
        m_nRound = std::max(m_nRound, 1);
    }
    void StartPlay() override {
        RiggedVariant::StartPlay();
        ShowArcadeClock();
        CreateArcadeDisplays();
        StartArcadeRound();
        StartArcadeClock();
    }
    // Stops the clock before the time bonus is read, so the bonus cannot shrink while it is added.
    // The sum goes into the running total, so a second call would add the bonus and the 250 again.
    // The force argument has no effect here.
    void EndArcadeRound(bool force) override {
        if (SolTimer* clock = GetClock()) clock->SetEnabled(false);
        m_nTotalScore += GetTimeBonus() + 250;
        ShowScoreDigits(m_nTotalScore);
        ShowGameOver(true, false);
    }
};

Solitaire_Game* NewKlondike(SolitaireHost& host) {
    return new RiggedVariant(host);
}
Solitaire_Game* NewArcade(SolitaireHost& host) {
    return new ArcadeVariant(host);
}

RoomSol* OpenRoom() {
    return FindOpenSolitaireRoom();
}
// Dereferences the room and its game unchecked, so it may be called only while a room with a game
// is open.
Solitaire_Game& Game() {
    return *OpenRoom()->GetGame();
}
// Serves as a wait predicate while rooms open and close, so it accepts a missing room, game or
// script. Game() is reached only after the room and its game were found. A deal or a move in
// progress counts as not playing, which lets callers read card positions that have come to rest.
bool IsPlaying() {
    RoomSol* room = OpenRoom();
    kivScript* script = room ? room->GetScript() : nullptr;
    return room && room->GetGame() && script && script->GetState() == SOL_STATE_PLAY && !Game().m_bDealing &&
           !Game().m_bMoveUnderWay;
}

class SolRoomWindow {
public:
    SolRoomWindow(bool fullScreen, std::string prefix) : m_prefix(std::move(prefix)) {
        // Full screen fills an 800x600 screen; the window sits in the middle of 1024x768.
        m_left = fullScreen ? 0 : 112;
        // The offsets are half the spare screen: (1024 - 800) / 2 = 112 across and (768 - 600) / 2
        // = 84 down.
        m_top = fullScreen ? 0 : 84;
        m_table = sol_test::TestSolitaireTable();
        CardShellWindowOptions options;
        options.fullScreen = fullScreen;
        options.table = m_table;
        // The result is kept for Run to assert, since a fatal assertion cannot be used in a
        // constructor.
        m_started = m_run.Start(options);
    }

    void Run() {
        ASSERT_TRUE(m_started);
        Player* human = SignInTestHuman(*m_run.GetShell(), "Sam");
        human->GetGameSettings()->m_nPace = 0;
        PlayKlondike();
        // A fatal assertion leaves only the function it stands in, so the failure has to be asked
        // for here to keep the arcade part from running after a broken first part.
        if (::testing::Test::HasFatalFailure()) return;
        PlayArcade();
    }

private:
    // Reads the player's whole settings block, changes the current type and writes it back, so the
    // other settings survive. Both parts call it before entering the room.
    void SetType(int type) {
        SolitaireSettings settings;
        uint8_t* block = m_run.GetShell()->GetPlayer(0)->GetGameData(SOLITAIRE_GAME_NUMBER);
        ASSERT_TRUE(settings.Read(block, SOLITAIRE_GAME_DATA_SIZE));
        settings.m_nCurrentType = type;
        ASSERT_TRUE(settings.Write(block, SOLITAIRE_GAME_DATA_SIZE));
    }
    // Runs the program until the predicate holds or the time is up. With a predicate that is
    // always false it is a plain pause during which the program goes on handling events.
    bool Wait(const std::function<bool()>& done, int ms = 8000) { return m_run.RunUntil(done, ms); }
    // Takes table coordinates and adds the window's place on the screen: the point 20, 30 becomes
    // 132, 114 in the window and stays 20, 30 full screen.
    void MoveTo(int x, int y) {
        Xdotool({"mousemove", std::to_string(m_left + x), std::to_string(m_top + y)});
    }
    // The pause between moving and clicking lets the program handle the motion before the press.
    // Button 3 is the right button.
    void ClickAt(int x, int y, int button = 1) {
        MoveTo(x, y);
        Wait([] { return false; }, 60);
        Xdotool({"click", std::to_string(button)});
    }
    // Clicks the middle of a feature. A dialog's buttons are placed relative to the dialog, so its
    // left and top must be passed: with a dialog at 200, a button at 50 and a width of 80, the
    // click lands at 200 + 50 + 40 = 290.
    void ClickFeature(kivFeature& feature, int planeLeft = 0, int planeTop = 0) {
        ClickAt(planeLeft + feature.GetX() + feature.GetWidth() / 2,
                planeTop + feature.GetY() + feature.GetHeight() / 2);
    }
    // Finds the window by its title, so the title must be kTitle at this moment. The size checks
    // are not fatal, so a picture of the wrong size is still written for inspection.
    void Screenshot(const std::string& name) {
        Wait([] { return false; }, 300);
        TempDir folder;
        XwdImage image;
        ASSERT_TRUE(ReadWindow(kTitle, folder.Str() + "/room.xwd", image));
        EXPECT_EQ(image.width, 800);
        EXPECT_EQ(image.height, 600);
        WriteTga(
            (std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / (m_prefix + "_" + name + "_xvfb.tga"))
                .string(),
            image.width, image.height, image.rgb);
    }

    void PlayKlondike() {
        SetType(kKlondikeType);
        // Set before the room is entered, because the ace, seven and eight expected below depend
        // on this deal.
        RiggedVariant::s_rig = Rig::Winnable;
        ASSERT_TRUE(m_run.EnterGame(
            SOLITAIRE_GAME_NUMBER, [] { return IsPlaying(); }, kTitle, 20000));
        // A left offset of 0 occurs only full screen, so it doubles as the flag.
        EXPECT_EQ(m_run.GetShell()->GetMainPlane()->GetWindow()->IsFullScreen(), m_left == 0);
        // Keys go to the window that has the focus, so Ctrl+Z below depends on this; %1 is the
        // first window the search found.
        Xdotool({"search", "--name", kTitle, "windowfocus", "--sync", "%1"});
        ASSERT_TRUE(Wait([] { return IsPlaying(); }));
        Screenshot("table");

        // A draw puts the first ace on the waste; a right click sends it up.
        SolStock& stock = *Game().GetStock();
        SolHand& waste = *Game().GetWastePile();
        ClickAt(stock.GetX() + 20, stock.GetY() + 30);
        ASSERT_TRUE(Wait([&] { return waste.Size() == 1 && IsPlaying(); }));
        SolCard* ace = waste.GetTopCard();
        ASSERT_EQ(ace->GetRank(), 1);
        ClickAt(ace->GetX() + 20, ace->GetY() + 20, 3);
        ASSERT_TRUE(Wait([&] { return waste.Size() == 0 && Game().GetHand(7)->Size() == 1 && IsPlaying(); }));

        // The lone seven of the first column dragged onto the eight of the fourth.
        SolHand& from = *Game().GetHand(0);
        SolHand& onto = *Game().GetHand(3);
        SolCard* seven = from.GetTopCard();
        SolCard* eight = onto.GetTopCard();
        ASSERT_EQ(seven->GetRank(), 7);
        ASSERT_EQ(eight->GetRank(), 8);
        MoveTo(seven->GetX() + 30, seven->GetY() + 30);
        Wait([] { return false; }, 60);
        Xdotool({"mousedown", "1"});
        // The pointer moves on only after the room has taken up the press as a move.
        ASSERT_TRUE(Wait([] { return Game().m_bMoveUnderWay; }));
        // The seven is gripped 30 pixels in and 30 down, so ending at 30 and 47 on the eight lines
        // up the columns and leaves the seven 17 pixels lower.
        const int endX = eight->GetX() + 30, endY = eight->GetY() + 47;
        for (int step = 1; step <= 6; ++step) {
            // Each point is worked out from the saved position, not from where the dragged card is
            // now. Going from 100 to 400 gives 150, 200 and so on; multiplying before dividing
            // makes step 6 land exactly on the end.
            MoveTo(seven->GetSavedX() + 30 + (endX - seven->GetSavedX() - 30) * step / 6,
                   seven->GetSavedY() + 30 + (endY - seven->GetSavedY() - 30) * step / 6);
            Wait([] { return false; }, 30);
        }
        Screenshot("drag");
        Xdotool({"mouseup", "1"});
        ASSERT_TRUE(Wait([&] { return from.Size() == 0 && onto.Size() == 5 && IsPlaying(); }));

        // Ctrl+Z takes the drag back.
        ASSERT_TRUE(Wait([] { return OpenRoom()->IsMenuItemEnabled(kSolUndoCommand); }));
        Xdotool({"key", "ctrl+z"});
        ASSERT_TRUE(Wait([&] { return from.Size() == 1 && onto.Size() == 4 && IsPlaying(); }))
            << Game().GetDeck()->m_nMoveCounter;

        // The rollover help names the column under the pointer.
        Game().GetProfile().SetSolitaireOption(kKlondikeType, kSolOptionRolloverHelp, true);
        MoveTo(eight->GetX() + 20, eight->GetY() + 40);
        ASSERT_TRUE(Wait([] { return OpenRoom()->GetHelpText()->IsVisible(); }));
        Screenshot("rollover");

        // The new-game button: the result panel and the New Game dialog.
        ClickFeature(*Game().GetNewGameButton());
        ASSERT_TRUE(Wait([] { return OpenRoom()->GetNewGameDialog() != nullptr; }));
        EXPECT_TRUE(OpenRoom()->GetScoreDisplay()->IsVisible());
        Screenshot("result");
        SolNewGameDialog* dialog = OpenRoom()->GetNewGameDialog();
        kivButton* newDeal = dialog->GetButton(SOL_NEW_DEAL);
        ASSERT_NE(newDeal, nullptr);
        // Counted before the click, so that exactly one further deal proves the button worked. The
        // cast holds because both factories create a RiggedVariant or a class derived from it.
        const size_t deals = static_cast<RiggedVariant&>(Game()).m_deals.size();
        ClickFeature(*newDeal, dialog->GetLeft(), dialog->GetTop());
        ASSERT_TRUE(Wait([&] {
            return OpenRoom()->GetNewGameDialog() == nullptr &&
                   static_cast<RiggedVariant&>(Game()).m_deals.size() == deals + 1 && IsPlaying();
        }));
        EXPECT_FALSE(OpenRoom()->GetScoreDisplay()->IsVisible());
    }

    void PlayArcade() {
        // The room again, now of the arcade type.
        SetType(kArcadeType);
        // Kept only to compare pointers, so that the wait cannot be satisfied by the Klondike
        // room; it must not be dereferenced after the change.
        RoomSol* before = OpenRoom();
        ASSERT_TRUE(m_run.GetShell()->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false));
        ASSERT_TRUE(Wait([&] { return OpenRoom() && OpenRoom() != before && IsPlaying(); }, 20000));
        // The room names the window after its type; the tools find it by the test's title.
        m_run.GetShell()->GetMainPlane()->GetWindow()->SetTitle(kTitle);
        ASSERT_EQ(Game().GetType(), kArcadeType);
        ASSERT_NE(Game().GetClock(), nullptr);
        // The clock counts down.
        ASSERT_TRUE(Wait(
            [] { return Game().m_nSecondsLeft <= Solitaire_Game::GetRoundTime(kArcadeType) - 2; }, 10000));
        Screenshot("arcade");

        // Ends the round directly instead of letting the clock run out. The standings dialog is
        // expected to be open as soon as the call returns.
        Game().EndArcadeRound(true);
        SolArcadeStandingsDialog* dialog = OpenRoom()->GetStandingsDialog();
        ASSERT_NE(dialog, nullptr);
        Screenshot("standings");
        kivButton* ok = dialog->GetButton(SOL_STANDINGS_OK);
        ASSERT_NE(ok, nullptr);
        ClickFeature(*ok, dialog->GetLeft(), dialog->GetTop());
        ASSERT_TRUE(Wait([] { return OpenRoom()->GetStandingsDialog() == nullptr; }));
        ASSERT_TRUE(Wait([] { return IsPlaying(); }, 20000));
    }

    std::string m_prefix;
    int m_left = 0, m_top = 0;
    // Declared before m_run and therefore destroyed after it.
    std::vector<const CardGameModule*> m_table;
    CardShellWindow m_run;
    testing::AssertionResult m_started = testing::AssertionFailure();
};

// Registers both variants before the shell starts. The inner block destroys the window while they
// are still registered, and only then are they and the static rig reset. A fatal failure in Run
// merely returns, so the reset happens then too.
void PlayInTheRoom(bool fullScreen, const char* prefix) {
    SetSolitaireVariant(kKlondikeType, &NewKlondike);
    SetSolitaireVariant(kArcadeType, &NewArcade);
    {
        SolRoomWindow window(fullScreen, prefix);
        window.Run();
    }
    SetSolitaireVariant(kKlondikeType, nullptr);
    SetSolitaireVariant(kArcadeType, nullptr);
    RiggedVariant::s_rig = Rig::Shuffled;
}

TEST(SolRoomXvfb, DrawsMovesUndoesAndShowsTheResultAndTheArcadeStandings) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    // The parent stops here, as the child has done the playing.
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    PlayInTheRoom(false, "solroom");
}

TEST(SolRoomXvfb, FullScreen) {
    // The screen is exactly the table's size, which the zero offsets of the full-screen case rely
    // on.
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    // The separate prefix keeps these pictures from overwriting those of the windowed test.
    PlayInTheRoom(true, "solroom_fullscreen");
}

}  // namespace solroom_xvfb_tests
