// The free-cell and building solitaires in the real SDL window on an X server, each started
// from the main menu through the chooser and played with xdotool by drags, double clicks, right
// clicks and stock clicks; Four Free found winnable is won along its model's moves, and Penguin
// is shown full screen. Screenshots are written to the build folder as cellgames_*_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Card/solitaire/fourfreesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solvariant.h"
#include "tests/support/program/solitairewindow.h"

namespace {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CELLGAMES_XVFB_CHILD";
const char* kTitle = "Cell games table probe";

struct GameCase {
    int nType;
    const char* szName;
};

class CellGamesXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, int options, bool fullScreen = false) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, options));
        else
            StartAtMenu(kTitle, false, WithOptions(type, options));
        StartFromChooser(type);
    }

    static bool Moves(SolHand* pile) {
        return pile->GetKind() != SOL_FOUNDATION && pile->GetTopCard() && pile->GetTopCard()->IsFaceUp();
    }

    // A move a player would make: a card home by a double click or a right click, a card onto a
    // column that leaves something behind or comes off a cell, the waste or the reserve, else
    // the stock or its reset button; false when there is none.
    bool PlayOne(int& drags, int& clicks, int& stocks) {
        Solitaire_Game& game = Game();
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            if (!Moves(pile) || game.FindFoundationFor(pile->GetTopCard()) < 0 ||
                !CanGrip(pile->GetTopCard()))
                continue;
            if (clicks % 2 == 0)
                DoubleClick(pile->GetTopCard());
            else
                RightClick(pile->GetTopCard());
            ++clicks;
            return true;
        }
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            if (!Moves(pile)) continue;
            SolCard* card = pile->GetTopCard();
            const int target = game.FindTableauFor(card);
            if (target < 0 || target == p || !CanGrip(card)) continue;
            SolHand* to = game.GetHand(target);
            // A lone column card moved to an empty column gains nothing.
            if (pile->GetKind() == SOL_TABLEAU && (pile->Size() == 1 || to->Size() == 0)) continue;
            DragTo(card, to);
            ++drags;
            return true;
        }
        if (game.GetStock() && game.GetStock()->IsVisible() && game.GetStock()->CanDraw() &&
            game.GetStock()->GetCount() > 0) {
            ClickStock();
            ++stocks;
            return true;
        }
        return false;
    }

    // Plays until the deal ends or no sensible move is left, with a screenshot on the way.
    void PlayAlong(const char* name, bool stock) {
        const std::string shot = std::string("cellgames_") + name;
        Screenshot((shot + "_start_xvfb.tga").c_str());
        int drags = 0, clicks = 0, stocks = 0, moves = 0;
        // A deal with no sensible first move is dealt anew, as a player would.
        for (int deal = 0; deal < 5 && drags + clicks + stocks == 0; ++deal) {
            if (deal > 0) {
                Game().OnNewGameChoice(SOL_NEW_DEAL);
                ASSERT_TRUE(Run([] { return IsSettled() && !Game().m_bGameOver; }, 30000));
            }
            for (moves = 0; moves < 80 && !Game().m_bGameOver; ++moves) {
                if (!PlayOne(drags, clicks, stocks)) break;
                if (moves == 8) Screenshot((shot + "_play_xvfb.tga").c_str());
            }
        }
        EXPECT_GT(drags + clicks + stocks, 0) << name;
        if (stock) {
            EXPECT_GT(stocks, 0) << name;
        }
        // What the player sees matches the game: every card where its pile puts it.
        EXPECT_TRUE(IsSettled());
        Screenshot((shot + "_end_xvfb.tga").c_str());
    }
};

class CellGameFromChooser : public CellGamesXvfb, public ::testing::WithParamInterface<GameCase> {};

TEST_P(CellGameFromChooser, StartsFromTheChooserAndPlays) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    const GameCase& c = GetParam();
    Start(c.nType, 1 << 5 | 1 << 6);
    ASSERT_EQ(Game().GetType(), c.nType);
    PlayAlong(c.szName, c.nType == 18 || c.nType == 8);
}

INSTANTIATE_TEST_SUITE_P(Games, CellGameFromChooser,
                         ::testing::Values(GameCase{12, "eightoff"}, GameCase{28, "seahaven"},
                                           GameCase{24, "penguin"}, GameCase{18, "fourseasons"},
                                           GameCase{8, "canfield"}),
                         [](const ::testing::TestParamInfo<GameCase>& param) {
                             return std::string(param.param.szName);
                         });

TEST_F(CellGamesXvfb, AWinnableFourFreeDealWonAlongItsModelsMoves) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(17, 1 << 6);
    SolSearchCoins coins(3);
    FourFreeSearchState model(&Game());
    model.SetCoins(&coins);
    bool won = false;
    for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run();
    ASSERT_TRUE(won);
    Game().ApplySearchDeal(&model);
    std::vector<uint8_t> order;
    for (int i = 0; i < 52; ++i) order.push_back(Game().GetDeck()->GetCard(i)->GetPackedCard());
    Game().SetDealOrder(order);
    Game().OnNewGameChoice(SOL_SAME_DEAL);
    m_run.Settle(300);
    Settle();
    const auto found = model.state;
    FourFreeSearchState replay(&Game());
    replay.SetCoins(&coins);
    replay.state = found;
    replay.DealRecorded(found.deal);
    Screenshot("cellgames_fourfree_start_xvfb.tga");
    // A box of the room that comes up with the win waits for its answer: keys are typed from
    // the side for as long as the replay runs.
    TempDir folder;
    const std::string answering = folder.Str() + "/answering";
    std::fclose(std::fopen(answering.c_str(), "w"));
    ASSERT_EQ(std::system(("(while [ -e '" + answering +
                           "' ]; do xdotool key y Return; sleep 0.5; done) >/dev/null 2>&1 &")
                              .c_str()),
              0);
    const auto pile = [](int number) {
        if (number >= FourFreeSearchState::kFirstFoundation)
            return 12 + number - FourFreeSearchState::kFirstFoundation;
        if (number >= FourFreeSearchState::kFirstHand) return number - FourFreeSearchState::kFirstHand;
        return 8 + number - FourFreeSearchState::kFirstReserve;
    };
    int dropped = 0;
    for (int i = 0; i < found.numMoves; ++i) {
        const SolSearchMove& move = found.moves[i];
        SolHand* from = Game().GetHand(pile(move.from));
        SolHand* to = Game().GetHand(pile(move.to));
        SolCard* card = from->GetTopCard();
        ASSERT_NE(card, nullptr) << "move " << i;
        // A double click sends the card to the first foundation that takes it.
        if (to->GetKind() == SOL_FOUNDATION && Game().FindFoundationFor(card) == pile(move.to) &&
            CanGrip(card))
            DoubleClick(card);
        else
            DragTo(card, to);
        if (card->GetPile() != to && !Game().m_bGameOver) {
            // A drag the window lost: the same move made by the game's own drop.
            ++dropped;
            Game().PickUpCard(card, card->GetX() + 8, card->GetY() + 8);
            card->SetPosition(to->GetTopCard() ? to->GetTopCard()->GetX() : to->m_nBaseX,
                              to->GetTopCard() ? to->GetTopCard()->GetY() : to->m_nBaseY);
            Game().DropCard(card);
            m_run.Settle(100);
            Settle();
        }
        ASSERT_EQ(card->GetPile(), to) << "move " << i << " from " << move.from << " to " << move.to;
        replay.ApplyMove(move);
        if (i == found.numMoves / 2) Screenshot("cellgames_fourfree_play_xvfb.tga");
    }
    const bool over = Run([] { return Game().m_bGameOver && IsSettled(); }, 60000);
    std::remove(answering.c_str());
    ASSERT_TRUE(over);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_LT(dropped, found.numMoves / 10);
    Screenshot("cellgames_fourfree_won_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(CellGamesXvfb, PenguinFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(24, 1 << 1, true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("cellgames_penguin_fullscreen_xvfb.tga");
}

}  // namespace
