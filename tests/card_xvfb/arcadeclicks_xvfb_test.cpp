// The click-played arcade solitaires in the real SDL window on an X server: a round each of
// 3 Towers, Pick 2 and Sum 11, started from the chooser and played by clicks on the cards and the
// stock (3 Towers until its towers are cleared or nothing is left, the others for a few matches),
// then ended by the round's button; the standings come up and their OK deals round 2. 3 Towers
// plays a few cards full screen. Screenshots go to the build folder as arcadeclicks_*_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <vector>

#include "Card/solitaire/pick2/taketwo.h"
#include "Card/solitaire/solstandingsdialog.h"
#include "Card/solitaire/sum11/elevenup.h"
#include "Card/solitaire/threetowers/tritowers.h"
#include "tests/support/program/solitairewindow.h"

namespace arcadeclicks_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_ARCADECLICKS_XVFB_CHILD";
const char* kTitle = "Arcade clicks probe";
constexpr int kTowers = 45;
constexpr int kPickTwo = 48;
constexpr int kSumEleven = 49;
// The show-playable option, so the screenshots carry the hints.
constexpr int kShowPlayable = 1 << 5;

class ArcadeClicksXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, bool fullScreen) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, kShowPlayable));
        else
            StartAtMenu(kTitle, false, WithOptions(type, kShowPlayable));
        StartFromChooser(type);
    }
    static SolArcadeGame& Arcade() { return static_cast<SolArcadeGame&>(Game()); }
    // A click on a card, and the room back in play after it.
    void ClickCard(SolCard* card) {
        const int moves = Game().GetDeck()->m_nMoveCounter;
        const int total = Game().GetRoundScore();
        Click(card);
        ASSERT_TRUE(Run([&] {
            return card->IsDragged() == false && IsSettled() &&
                   (Game().GetDeck()->m_nMoveCounter != moves || Game().GetRoundScore() != total ||
                    Game().m_bClockStarted);
        }));
    }
    // A stock turn, once the stock's count has changed or the flip card has moved on.
    void TurnStock() {
        SolHand* waste = Game().GetWastePile();
        SolCard* top = waste->GetTopCard();
        const int count = Game().GetStock()->GetCount();
        ClickStock();
        ASSERT_TRUE(Run([&] {
            return IsSettled() && (waste->GetTopCard() != top || Game().GetStock()->GetCount() != count);
        }));
    }
    // Ends the round by its button unless the table did, waits for the standings, shows them and
    // presses their OK: round 2 is dealt.
    void EndRound(const char* standingsShot) {
        if (!Arcade().IsRoundOver()) Press(Game().GetNewGameButton());
        ASSERT_TRUE(Run([] {
            RoomSol* room = FindOpenSolitaireRoom();
            return room->GetStandingsDialog() && !room->GetStandingsDialog()->IsDone();
        }));
        EXPECT_TRUE(Arcade().IsRoundOver());
        Screenshot(standingsShot);
        SolArcadeStandingsDialog* dialog = FindOpenSolitaireRoom()->GetStandingsDialog();
        kivButton* ok = dialog->GetButton(SOL_STANDINGS_OK);
        ASSERT_NE(ok, nullptr);
        const int total = Game().m_nTotalScore;
        ClickAt(dialog->GetLeft() + ok->GetX() + ok->GetWidth() / 2,
                dialog->GetTop() + ok->GetY() + ok->GetHeight() / 2);
        ASSERT_TRUE(
            Run([] { return Game().m_nRound == 2 && !Arcade().IsRoundOver() && IsSettled(); }, 30000));
        EXPECT_EQ(Game().m_nTotalScore, total);
        EXPECT_FALSE(Game().m_bClockStarted);
    }

    // 3 Towers: each hinted tower card clicked, the stock turned when none is left, up to `most`
    // plays.
    void PlayTowers(const char* tableShot, const char* playShot, const char* standingsShot, int most) {
        auto& game = static_cast<Tritowers&>(Game());
        Screenshot(tableShot);
        int plays = 0;
        for (int step = 0; step < 80 && !game.IsRoundOver() && plays < most; ++step) {
            SolCard* play = nullptr;
            SolHand* towers = game.GetHand(0);
            for (int i = towers->Size() - 1; i >= 0 && !play; --i)
                if (game.CanDragCard(towers->GetCard(i)) && CanGrip(towers->GetCard(i)))
                    play = towers->GetCard(i);
            if (play) {
                ClickCard(play);
                ASSERT_EQ(play->GetPile(), game.GetHand(1));
                ++plays;
                if (plays == 4) Screenshot(playShot);
            } else if (game.GetStock()->IsVisible() && game.GetStock()->GetCount() > 0) {
                TurnStock();
            } else {
                break;
            }
        }
        EXPECT_GT(plays, 0);
        EXPECT_TRUE(game.m_bClockStarted);
        EndRound(standingsShot);
    }
};

TEST_F(ArcadeClicksXvfb, ThreeTowersRoundByClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kTowers, false);
    PlayTowers("arcadeclicks_towers_xvfb.tga", "arcadeclicks_towers_play_xvfb.tga",
               "arcadeclicks_towers_standings_xvfb.tga", 28);
}

TEST_F(ArcadeClicksXvfb, ThreeTowersFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(kTowers, true);
    PlayTowers("arcadeclicks_towers_full_xvfb.tga", "arcadeclicks_towers_full_play_xvfb.tga",
               "arcadeclicks_towers_full_standings_xvfb.tga", 4);
}

TEST_F(ArcadeClicksXvfb, PickTwoRoundByClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kPickTwo, false);
    auto& game = static_cast<TakeTwo&>(Game());
    Screenshot("arcadeclicks_pick2_xvfb.tga");
    int matches = 0;
    // Eight matches show the round's play; the button ends it.
    for (int step = 0; step < 60 && !game.IsRoundOver() && matches < 8; ++step) {
        // The first hinted card and a partner for it.
        std::vector<SolCard*> free;
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < game.GetHand(p)->Size(); ++i) {
                SolCard* card = game.GetHand(p)->GetCard(i);
                if (game.CanDragCard(card) && CanGrip(card)) free.push_back(card);
            }
        SolCard* first = nullptr;
        SolCard* second = nullptr;
        for (size_t i = 0; i < free.size() && !second; ++i)
            for (size_t j = i + 1; j < free.size() && !second; ++j) {
                const int a = free[i]->GetRank(), b = free[j]->GetRank();
                if (a == b || a - b == 1 || b - a == 1 || a * b == 13) first = free[i], second = free[j];
            }
        if (!second) {
            if (!game.GetStock()->IsVisible() || game.GetStock()->GetCount() == 0) break;
            TurnStock();
            continue;
        }
        const int before = game.m_nPairs + game.m_nSequences;
        ClickCard(first);
        ASSERT_EQ(game.m_pSelectedCard, first);
        if (matches == 1) Screenshot("arcadeclicks_pick2_selected_xvfb.tga");
        Click(second);
        ASSERT_TRUE(Run([&] { return IsSettled() && game.m_nPairs + game.m_nSequences == before + 1; }));
        ++matches;
    }
    EXPECT_GT(matches, 0);
    EndRound("arcadeclicks_pick2_standings_xvfb.tga");
}

TEST_F(ArcadeClicksXvfb, SumElevenRoundByClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kSumEleven, false);
    auto& game = static_cast<ElevenUp&>(Game());
    Screenshot("arcadeclicks_sum11_xvfb.tga");
    int elevens = 0;
    // Six sums show the round's play; the button ends it.
    for (int step = 0; step < 60 && !game.IsRoundOver() && elevens < 6; ++step) {
        // Cards that make 11 together: a jack alone, or two or three hinted cards.
        std::vector<SolCard*> free;
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < game.GetHand(p)->Size(); ++i) {
                SolCard* card = game.GetHand(p)->GetCard(i);
                const bool open = !card->m_pLeftCover && !card->m_pRightCover;
                if (open && CanGrip(card)) free.push_back(card);
            }
        std::vector<SolCard*> sum;
        for (SolCard* card : free)
            if (card->GetRank() == 11) sum = {card};
        for (size_t i = 0; i < free.size() && sum.empty(); ++i)
            for (size_t j = i + 1; j < free.size() && sum.empty(); ++j) {
                const int two = free[i]->GetRank() + free[j]->GetRank();
                if (two == 11) sum = {free[i], free[j]};
                for (size_t k = j + 1; k < free.size() && sum.empty() && two < 11; ++k)
                    if (two + free[k]->GetRank() == 11) sum = {free[i], free[j], free[k]};
            }
        if (sum.empty()) {
            if (!game.GetStock()->IsVisible() || game.GetStock()->GetCount() == 0 || step > 40) break;
            TurnStock();
            continue;
        }
        const int before = game.m_nElevens;
        for (size_t c = 0; c + 1 < sum.size(); ++c) {
            ClickCard(sum[c]);
            if (elevens == 0 && c == 0) Screenshot("arcadeclicks_sum11_selected_xvfb.tga");
        }
        Click(sum.back());
        ASSERT_TRUE(Run([&] { return IsSettled() && game.m_nElevens == before + 1; }));
        ++elevens;
    }
    EXPECT_GT(elevens + game.m_nStockTurns, 0);
    EndRound("arcadeclicks_sum11_standings_xvfb.tga");
}

}  // namespace arcadeclicks_xvfb_tests
