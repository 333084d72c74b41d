// The point-scoring solitaires in the real SDL window on an X server, played with xdotool from
// the main menu through the chooser: a deal of Cribbage Square and of Poker Square to the last
// cell by drags and double clicks, a deal of Slide to its end by its row buttons and drops, and
// a whole game of Bowling for two human bowlers. Screenshots are written to the build folder as
// squares_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <utility>

#include "Card/solitaire/bowling/bowling.h"
#include "Card/solitaire/cribsquare/cribsquare.h"
#include "Card/solitaire/pokersquare/pokrsquare.h"
#include "Card/solitaire/slide/slide.h"
#include "tests/support/program/solitairewindow.h"

namespace squares_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SQUARES_XVFB_CHILD";
const char* kTitle = "Point solitaires probe";
constexpr int kBowling = 5;
constexpr int kCribbageSquare = 10;
constexpr int kPokerSquare = 25;
constexpr int kSlide = 30;

class SquaresXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, int options, bool fullScreen = false) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, options));
        else
            StartAtMenu(kTitle, false, WithOptions(type, options));
        StartFromChooser(type);
    }
    // Whether the pointer reaches the pile's place on the table (no panel lies over it).
    bool Reachable(SolHand* pile) {
        kivPlane* plane = m_shell->GetMainPlane();
        for (const auto& [dx, dy] : {std::pair{8, 4}, std::pair{35, 48}, std::pair{60, 80}})
            if (m_shell->FindPlaneAt(pile->m_nBaseX + dx, pile->m_nBaseY + dy, plane->GetWindow()) != plane)
                return false;
        return true;
    }
    // The turned card of a square game into the first empty cell; a double click for the
    // first card (to the discard pile while it takes cards), drags after it.
    void FillSquare(SolSquare& square, const char* midShot) {
        SolHand* turnUp = square.GetHand(square.GetTurnUpIndex());
        int placed = 0;
        for (int guard = 0; guard < 40 && !square.m_bGameOver; ++guard) {
            // The next card is turned, or the game ends, once the last move has finished.
            ASSERT_TRUE(Run([&] { return square.m_bGameOver || turnUp->GetTopCard(); }));
            if (square.m_bGameOver) break;
            SolCard* card = turnUp->GetTopCard();
            if (guard == 0) {
                DoubleClick(card);
                ASSERT_EQ(card->GetPile(), square.GetHand(square.GetDiscardIndex()));
                continue;
            }
            // A cell the tutorial panel covers is filled by a double click once no other is
            // left (the discards take the card first while they can).
            int cell = 0;
            while (cell < square.GetCellCount() &&
                   (square.GetHand(cell)->Size() > 0 || !Reachable(square.GetHand(cell))))
                ++cell;
            if (cell < square.GetCellCount())
                DragTo(card, square.GetHand(cell));
            else
                DoubleClick(card);
            ASSERT_NE(card->GetPile(), turnUp);
            ++placed;
            if (placed == square.GetCellCount() / 2) Screenshot(midShot);
        }
        EXPECT_TRUE(square.m_bGameOver);
        EXPECT_FALSE(square.HasMovesLeft());
        EXPECT_EQ(square.m_nScore, square.GetScore());
    }
};

TEST_F(SquaresXvfb, CribbageSquareWithItsSummaryPlayedToTheStarter) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kCribbageSquare, 1 << 1);
    auto& game = static_cast<CribSquare&>(Game());
    ASSERT_TRUE(game.GetRowText(0)->IsVisible());
    Screenshot("squares_cribbage_start_xvfb.tga");
    FillSquare(game, "squares_cribbage_play_xvfb.tga");
    // The starter is turned and every line's text shown.
    EXPECT_EQ(game.GetHand(16)->Size(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(game.GetColumnText(i)->IsVisible());
    Screenshot("squares_cribbage_end_xvfb.tga");
}

TEST_F(SquaresXvfb, PokerSquareFullScreenPlayedToTheLastCell) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600x24");
    Start(kPokerSquare, 0, true);
    auto& game = static_cast<PokrSquare&>(Game());
    Screenshot("squares_poker_start_xvfb.tga");
    FillSquare(game, "squares_poker_play_xvfb.tga");
    EXPECT_EQ(game.GetHand(25)->Size(), 0);
    Screenshot("squares_poker_end_xvfb.tga");
}

TEST_F(SquaresXvfb, SlidePlayedToItsEndByItsRowButtonsAndDrops) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kSlide, 0);
    auto& game = static_cast<Slide&>(Game());
    Screenshot("squares_slide_start_xvfb.tga");
    int presses = 0, drops = 0, guard = 0;
    for (; guard < 80 && game.HasMovesLeft(); ++guard) {
        SolCard* card = game.GetHand(24)->GetTopCard();
        ASSERT_NE(card, nullptr);
        int cell = 0;
        while (cell < 24 && game.GetHand(cell)->Size() > 0) ++cell;
        if (cell < 24 && guard % 2 == 0) {
            DragTo(card, game.GetHand(cell));
            ++drops;
        } else {
            Press(game.GetSlideButton(guard % 8));
            ASSERT_NE(card->GetPile(), game.GetHand(24));
            ++presses;
        }
        if (guard == 10) Screenshot("squares_slide_play_xvfb.tga");
    }
    ASSERT_FALSE(game.HasMovesLeft()) << "after " << guard << " moves";
    // The game ends once the last card's move has finished.
    EXPECT_TRUE(Run([&] { return game.m_bGameOver && IsSettled(); }));
    EXPECT_GT(presses, 0);
    EXPECT_EQ(game.m_nScore, game.GetScore());
    Screenshot("squares_slide_end_xvfb.tga");
}

class BowlingXvfb : public SquaresXvfb {
protected:
    static Bowling& Game() { return static_cast<Bowling&>(SolitaireWindowTest::Game()); }
    // A second human at seat 1.
    void PrepareHuman(Player*) override {
        Player* second = m_shell->GetPlayer(1);
        second->Initialize(1, PLAYER_HUMAN);
        std::snprintf(second->m_settings.m_szName, sizeof(second->m_settings.m_szName), "%s", "Annabel");
        TurnOffGettingStarted(second);
    }
    // The stock and the ball lie far apart, so presses on them in turn never make a double
    // click: each step waits only for what it does.
    void Point(int x, int y) {
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
    }
    void TurnCard() {
        SolStock* stock = Game().GetStock();
        Point(stock->GetX() + 30, stock->GetY() + 40);
        Xdotool({"click", "1"});
        ASSERT_TRUE(Run([] { return Game().GetHand(Bowling::kBall)->GetTopCard() && IsSettled(); }));
    }
    void Bowl(SolCard* card, SolHand* pile) {
        int x = 0, y = 0;
        ASSERT_TRUE(Grip(card, x, y));
        Point(x, y);
        if (pile->GetKind() == SOL_TABLEAU) {
            Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
        } else {
            Xdotool({"mousedown", "1"});
            ASSERT_TRUE(Run([&] { return card->IsDragged(); }));
            Point(pile->m_nBaseX + x - card->GetX(), pile->m_nBaseY + y - card->GetY());
            Run([&] { return card->GetX() == pile->m_nBaseX; }, 3000);
            Xdotool({"mouseup", "1"});
        }
        ASSERT_TRUE(Run([&] { return card->GetPile() != Game().GetHand(Bowling::kBall) && IsSettled(); }));
    }
};

// Two-card gutters keep the game short: each throw's first card on a pin by a double click,
// the rest dragged to the gutter.
TEST_F(BowlingXvfb, TwoHumanBowlersPlayAWholeGame) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kBowling, 1 << 0);
    Bowling& game = Game();
    ASSERT_EQ(game.m_nBowlerCount, 2);
    EXPECT_EQ(std::string(game.GetBowler(1)->GetScoreSheet()->GetName()->GetText()), "Ann");
    Screenshot("squares_bowling_start_xvfb.tga");
    SolHand* ball = game.GetHand(Bowling::kBall);
    bool shot = false, pinned = false;
    int lastThrow = -1;
    for (int guard = 0; guard < 400 && !game.m_bGameOver; ++guard) {
        if (!ball->GetTopCard()) {
            TurnCard();
            continue;
        }
        SolCard* card = ball->GetTopCard();
        const Bowler& bowler = *game.GetCurrentBowler();
        const int throwKey = game.m_nCurrentBowler * 100 + bowler.m_nFrame * 3 + bowler.m_nThrow;
        if (throwKey != lastThrow) pinned = false;
        lastThrow = throwKey;
        const int pin = game.FindFoundationFor(card);
        if (!pinned && pin >= 0) {
            Bowl(card, game.GetHand(pin));
            pinned = true;
        } else {
            Bowl(card, game.GetHand(game.FindTableauFor(card)));
        }
        if (!shot && game.GetBowler(1)->m_nFrame == 3) {
            Screenshot("squares_bowling_play_xvfb.tga");
            shot = true;
        }
    }
    ASSERT_TRUE(game.m_bGameOver);
    for (int seat : {0, 1}) EXPECT_EQ(game.GetBowler(seat)->m_nFrame, 10);
    EXPECT_EQ(game.m_nScore, game.GetBowler(0)->GetFrameScore(9));
    Screenshot("squares_bowling_end_xvfb.tga");
}

}  // namespace squares_xvfb_tests
