// The timed arcade solitaires in the real SDL window on an X server, played with xdotool from
// the main menu through the chooser: a whole Fast 21 game, each round a card or three dragged
// onto the columns (and once one discarded by a right click) before the End Round button, with
// the standings between rounds; and a round of Best 21 full screen, played onto one column until it
// busts. Screenshots are written to the build folder as arcade_*_xvfb.tga. Skips where
// xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>

#include "Card/solitaire/best21/fun.h"
#include "Card/solitaire/best21/funhand.h"
#include "Card/solitaire/fast21/zip.h"
#include "Card/solitaire/fast21/ziphand.h"
#include "Card/solitaire/solarcade.h"
#include "Card/solitaire/solstandingsdialog.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "tests/support/program/solitairewindow.h"

namespace arcade_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_ARCADE_XVFB_CHILD";
const char* kTitle = "Arcade solitaire probe";
constexpr int kBest21 = 46;
constexpr int kFast21 = 47;

class ArcadeXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, bool fullScreen) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle);
        else
            StartAtMenu(kTitle, false);
        StartFromChooser(type);
    }

    static SolArcadeGame& Arcade() { return static_cast<SolArcadeGame&>(Game()); }
    static SolArcadeStandingsDialog* Standings() {
        RoomSol* room = FindOpenSolitaireRoom();
        return room ? room->GetStandingsDialog() : nullptr;
    }

    // The flip card dragged onto the column; waits for the next card to be turned.
    void Place(int flip, int column) {
        SolCard* card = Game().GetHand(flip)->GetTopCard();
        ASSERT_NE(card, nullptr);
        DragTo(card, Game().GetHand(column));
        ASSERT_TRUE(Run([&] { return card->GetPile() != Game().GetHand(flip) && IsSettled(); }));
    }

    // The standings after a round: a screenshot when named, then OK deals the next round.
    void CloseStandings(const char* shot) {
        ASSERT_TRUE(Run([] { return Standings() && Standings()->IsShown(); }));
        if (shot) Screenshot(shot);
        SolArcadeStandingsDialog* dialog = Standings();
        kivButton* ok = dialog->GetButton(SOL_STANDINGS_OK);
        ASSERT_NE(ok, nullptr);
        ClickAt(dialog->GetLeft() + ok->GetX() + ok->GetWidth() / 2,
                dialog->GetTop() + ok->GetY() + ok->GetHeight() / 2);
        ASSERT_TRUE(Run([] {
            RoomSol* room = FindOpenSolitaireRoom();
            return !Standings() && IsSettled() && room->GetScript()->GetState() == SOL_STATE_PLAY;
        }));
    }
};

TEST_F(ArcadeXvfb, AWholeFast21GameWithTheStandingsBetweenRounds) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kFast21, false);
    // Quick clicks on the cards stay single clicks while the game is up.
    EXPECT_FALSE(m_shell->IsDoubleClickDetectionOn());
    Screenshot("arcade_fast21_start_xvfb.tga");
    for (int round = 1; round <= 3; ++round) {
        Zip& game = static_cast<Zip&>(Game());
        ASSERT_EQ(game.m_nRound, round);
        EXPECT_FALSE(game.m_bClockStarted);
        // The first round: a double click on the flip card does not discard it; three cards onto
        // columns they fit and a discard by a right click. Later rounds: one card, then the
        // button.
        if (round == 1) {
            DoubleClick(game.GetHand(kZipFlip)->GetTopCard());
            EXPECT_EQ(game.GetHand(kZipDiscard)->Size(), 0);
        }
        for (int play = 0; play < (round == 1 ? 3 : 1); ++play) {
            SolCard* card = game.GetHand(kZipFlip)->GetTopCard();
            int column = 0;
            for (int c = kZipColumns - 1; c >= 0; --c) {
                int count = GetZipCardValue(card);
                for (int i = 0; i < game.GetHand(c)->Size(); ++i)
                    count += GetZipCardValue(game.GetHand(c)->GetCard(i));
                if (count <= 21) column = c;
            }
            Place(kZipFlip, column);
        }
        // The first card on a column started the clock.
        EXPECT_TRUE(game.m_bClockStarted);
        if (round == 1) {
            RightClick(game.GetHand(kZipFlip)->GetTopCard());
            ASSERT_TRUE(Run([&] { return game.GetHand(kZipDiscard)->Size() == 1 && IsSettled(); }));
        }
        if (round == 1) Screenshot("arcade_fast21_play_xvfb.tga");
        const int before = game.m_nTotalScore + game.GetRoundScore();
        ASSERT_GT(game.GetRoundScore(), 0);
        Press(game.GetNewGameButton());
        // The round's score and the time left.
        EXPECT_GT(game.m_nTotalScore, before);
        EXPECT_EQ((game.m_nTotalScore - before) % 10, 0);
        const char* shot = round == 1   ? "arcade_fast21_standings_xvfb.tga"
                           : round == 3 ? "arcade_fast21_gameover_xvfb.tga"
                                        : nullptr;
        if (round == 3) {
            ASSERT_TRUE(Run([] { return Standings() != nullptr; }));
            EXPECT_STREQ(Standings()->GetText(SOL_STANDINGS_TITLE)->GetText(),
                         GetString("SID_GENERIC_GAMEOVER"));
        }
        CloseStandings(shot);
    }
    // The game ended short of the bonus round: a new one begins.
    EXPECT_EQ(Arcade().m_nRound, 1);
    EXPECT_EQ(Arcade().m_nTotalScore, 0);
}

TEST_F(ArcadeXvfb, ARoundOfBest21FullScreenEndsAtTheBust) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(kBest21, true);
    Fun& game = static_cast<Fun&>(Game());
    Screenshot("arcade_best21_start_full_xvfb.tga");
    // A card on each column, then the rest onto the middle one until it busts.
    for (int c = 0; c < kFunColumns; ++c) Place(kFunFlip, c);
    Screenshot("arcade_best21_play_full_xvfb.tga");
    for (int play = 0; play < 12 && !game.IsRoundOver(); ++play) Place(kFunFlip, 2);
    ASSERT_TRUE(game.IsRoundOver());
    EXPECT_EQ(game.GetBlackjackCount(2), 0);
    CloseStandings("arcade_best21_standings_full_xvfb.tga");
    EXPECT_EQ(Arcade().m_nRound, 2);
}

}  // namespace arcade_xvfb_tests
