// Klondike in the real SDL window on an X server, played with xdotool from the main menu
// through the chooser: a draw-one deal by drags, right clicks and stock clicks to its end, a
// money game found winnable played along its model's moves, and the table full screen.
// Screenshots are written to the build folder as klondike_*_xvfb.tga. Skips where xvfb-run,
// xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "kivlib/platform/random.h"
#include "tests/support/program/solitairewindow.h"

namespace {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_KLONDIKE_XVFB_CHILD";
const char* kTitle = "Klondike table probe";
constexpr int kKlondike = 21;

class KlondikeXvfb : public SolitaireWindowTest {
protected:
    static Klondike& Game() { return static_cast<Klondike&>(SolitaireWindowTest::Game()); }
    void Start(bool fullScreen, int options) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(kKlondike, options));
        else
            StartAtMenu(kTitle, false, WithOptions(kKlondike, options));
        StartFromChooser(kKlondike);
    }

    static bool GoesHome(SolCard* card) {
        for (int f = 7; f <= 10; ++f) {
            SolCard* top = Game().GetHand(f)->GetTopCard();
            if (top ? top->GetSuit() == card->GetSuit() && top->GetRank() + 1 == card->GetRank()
                    : card->GetRank() == 1)
                return true;
        }
        return false;
    }

    // A move a player would make: a card home, a card or run that uncovers something onto a
    // column, else the stock; false when there is none.
    bool PlayOne(int& drags, int& rights, int& stocks) {
        Klondike& game = Game();
        std::vector<SolHand*> sources;
        for (int p = 0; p < 7; ++p) sources.push_back(game.GetHand(p));
        sources.push_back(game.GetHand(11));
        for (SolHand* pile : sources) {
            SolCard* top = pile->GetTopCard();
            if (top && game.FindFoundationFor(top) >= 0 && CanGrip(top)) {
                RightClick(top);
                ++rights;
                return true;
            }
        }
        for (SolHand* pile : sources) {
            for (int i = 0; i < pile->Size(); ++i) {
                SolCard* card = pile->GetCard(i);
                if (!card->IsFaceUp() || !CanGrip(card)) continue;
                if (pile->GetKind() == SOL_WASTE && card != pile->GetTopCard()) continue;
                if (pile->GetKind() == SOL_TABLEAU &&
                    ((i == 0 && card->GetRank() == 13) ||
                     (i > 0 && pile->GetCard(i - 1)->IsFaceUp() && !GoesHome(pile->GetCard(i - 1)))))
                    continue;
                if (card != pile->GetTopCard() && !pile->CanMoveRunFrom(card)) continue;
                const int target = game.FindTableauFor(card);
                if (target < 0) continue;
                DragTo(card, game.GetHand(target));
                ++drags;
                return true;
            }
        }
        if (game.GetStock()->IsVisible() && game.GetStock()->CanDraw()) {
            ClickStock();
            ++stocks;
            return true;
        }
        if (game.GetStockResetButton()->IsVisible()) {
            Press(game.GetStockResetButton());
            return true;
        }
        return false;
    }
};

TEST_F(KlondikeXvfb, ADrawOneDealPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(false, 1 << 1 | 1 << 5 | 1 << 6);
    ASSERT_EQ(Game().GetStock()->GetDrawCount(), 1);
    Screenshot("klondike_start_xvfb.tga");
    int drags = 0, rights = 0, stocks = 0, moves = 0;
    for (; moves < 300 && !Game().m_bGameOver; ++moves) {
        if (!PlayOne(drags, rights, stocks)) break;
        if (moves == 12) Screenshot("klondike_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().m_bGameOver) << "after " << moves << " moves";
    EXPECT_GT(drags + rights, 0);
    EXPECT_GT(stocks, 0);
    // Draw one never turns the stock.
    EXPECT_FALSE(Game().GetStockResetButton()->IsVisible());
    Screenshot("klondike_end_xvfb.tga");
}

TEST_F(KlondikeXvfb, AWinnableMoneyGameWonAlongItsModelsMoves) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(false, 1 << 3 | 1 << 6);
    ASSERT_TRUE(Game().GetMoneyView()->IsVisible());
    // The model finds a won money game; the room deals it as the same deal.
    SolSearchCoins coins(5);
    KlondikeSearchState model(&Game());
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
    const KlondikePosition found = model.state;
    KlondikeSearchState replay(&Game());
    replay.SetCoins(&coins);
    replay.state.numDraw = found.numDraw;
    replay.state.maxResets = found.maxResets;
    replay.DealRecorded(found.deal);
    Screenshot("klondike_money_start_xvfb.tga");
    // The claim question comes up in a box of the room once every card lies face up with the
    // stock and waste spent, maybe while the next move is being made; the box waits for its
    // answer, so a Yes is typed from the side for as long as the replay runs.
    TempDir folder;
    const std::string answering = folder.Str() + "/answering";
    std::fclose(std::fopen(answering.c_str(), "w"));
    ASSERT_EQ(std::system(
                  ("(while [ -e '" + answering + "' ]; do xdotool key y; sleep 0.5; done) >/dev/null 2>&1 &")
                      .c_str()),
              0);
    bool resetShot = false;
    for (int i = 0; i < found.numMoves && !Game().m_bGameOver && !Game().m_bClaimOffered; ++i) {
        const SolSearchMove& move = found.moves[i];
        const auto pile = [](int number) {
            if (number == KlondikeSearchState::kWaste) return 11;
            if (number >= KlondikeSearchState::kFirstFoundation)
                return 7 + number - KlondikeSearchState::kFirstFoundation;
            return number - KlondikeSearchState::kFirstHand;
        };
        if (move.from == KlondikeSearchState::kStock) {
            ClickStock();
        } else if (move.to == KlondikeSearchState::kStock) {
            ASSERT_TRUE(Game().GetStockResetButton()->IsVisible()) << "move " << i;
            if (!resetShot) Screenshot("klondike_money_reset_xvfb.tga");
            resetShot = true;
            Press(Game().GetStockResetButton());
        } else {
            SolHand* from = Game().GetHand(pile(move.from));
            SolCard* card = from->GetTopCard();
            if (move.from <= KlondikeSearchState::kLastHand && move.from >= KlondikeSearchState::kFirstHand &&
                move.to <= KlondikeSearchState::kLastHand) {
                const CardCode code = replay.FindMovableCard(move.from, move.to);
                for (int c = 0; c < from->Size(); ++c)
                    if (from->GetCard(c)->GetRank() == GetRank(code) &&
                        from->GetCard(c)->GetSuit() == CardSuitToOldSuit(GetSuit(code)))
                        card = from->GetCard(c);
            }
            ASSERT_NE(card, nullptr);
            SolHand* to = Game().GetHand(pile(move.to));
            if (!CanGrip(card)) {
                // Under the menu bar: the same move made by the game's own drop.
                Game().PickUpCard(card, card->GetX() + 8, card->GetY() + 8);
                card->SetPosition(to->GetTopCard() ? to->GetTopCard()->GetX() : to->m_nBaseX,
                                  to->GetTopCard() ? to->GetTopCard()->GetY() : to->m_nBaseY);
                Game().DropCard(card);
                m_run.Settle(100);
                Settle();
            } else {
                DragTo(card, to);
            }
            // A claim answered on the way finishes the game by itself.
            if (Game().m_bClaimOffered) break;
            ASSERT_EQ(card->GetPile(), to)
                << "move " << i << " from " << move.from << " to " << move.to << " card " << card->GetRank()
                << "/" << card->GetSuit() << " now on pile "
                << (card->GetPile() ? card->GetPile()->GetId() : -1) << " at " << card->GetX() << ","
                << card->GetY() << " target size " << to->Size() << " claim " << Game().m_bClaimOffered;
        }
        replay.ApplyMove(move);
        if (i == found.numMoves / 2) Screenshot("klondike_money_play_xvfb.tga");
    }
    // The claim question came up once every card lay face up, and Yes finished the game.
    ASSERT_TRUE(Run([] { return Game().m_bGameOver && IsSettled(); }, 60000));
    std::remove(answering.c_str());
    EXPECT_TRUE(Game().m_bClaimOffered);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(Game().GetMoney(), 208);
    Screenshot("klondike_money_won_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(KlondikeXvfb, TheTableFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(true, 1 << 3);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("klondike_fullscreen_xvfb.tga");
}

}  // namespace
