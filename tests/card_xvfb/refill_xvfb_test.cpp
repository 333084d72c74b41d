// The stock-turn and refill solitaires in the real SDL window on an X server, played with
// xdotool from the main menu through the chooser: Betsy Ross, Calculation, Eagle Wing, Red and
// Black, Alhambra and Sultan each played through a whole deal by double clicks, drags, stock
// clicks and the reset button; a winnable Eagle Wing deal won along its model's moves with the
// claim answered Yes; and Sultan full screen. Screenshots are written to the build folder as
// refill_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/eaglewing/eagle.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solvariant.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/support/program/solitairewindow.h"

namespace refill_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_REFILL_XVFB_CHILD";
const char* kTitle = "Refill solitaire probe";
constexpr int kEagleWing = 11;
constexpr int kShowPlayable = 1 << 5;

class RefillXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, int options, bool fullScreen = false) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, options));
        else
            StartAtMenu(kTitle, false, WithOptions(type, options));
        StartFromChooser(type);
    }

    static SolVariant& Variant() { return static_cast<SolVariant&>(Game()); }

    // A right click on the stock turns a card whatever came just before it; it waits for the
    // turn.
    void TurnStock() {
        SolStock* stock = Game().GetStock();
        const int before = stock->GetCount();
        Xdotool({"mousemove", std::to_string(m_nLeft + stock->GetX() + 30),
                 std::to_string(m_nTop + stock->GetY() + 40), "click", "3"});
        ASSERT_TRUE(Run([&] { return stock->GetCount() != before && IsSettled(); }));
    }

    // A right click sends the card where a double click would, at once; it waits for the move.
    void RightClickMove(SolCard* card) {
        int x = 0, y = 0;
        ASSERT_TRUE(Grip(card, x, y)) << "the card is out of reach";
        SolHand* before = card->GetPile();
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y), "click", "3"});
        ASSERT_TRUE(Run([&] { return card->GetPile() != before && IsSettled(); }));
    }

    // The card dragged, or moved by the game's own drop where the pointer cannot reach it; then
    // the room has ended the move and checked the table (where a claim comes up) before the next.
    void Move(SolCard* card, SolHand* to) {
        if (CanGrip(card)) {
            DragTo(card, to);
            SettleAfterChange();
            return;
        }
        Game().PickUpCard(card, card->GetX() + 8, card->GetY() + 8);
        card->SetPosition(to->GetTopCard() ? to->GetTopCard()->GetX() : to->m_nBaseX,
                          to->GetTopCard() ? to->GetTopCard()->GetY() : to->m_nBaseY);
        Game().DropCard(card);
        SettleAfterChange();
    }

    // A move a simple player makes: a top card home by a double click (or, mostly, the quicker
    // right click), the turned card or a reserve's top onto the table by a drag (or a right
    // click), else the stock, else the reset button; false when there is none.
    bool PlayOne(int& doubles, int& drags, int& stocks, int& resets) {
        Solitaire_Game& game = Game();
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            SolCard* top = pile->GetTopCard();
            if (pile->GetKind() == SOL_FOUNDATION || !top || game.FindFoundationFor(top) < 0 || !CanGrip(top))
                continue;
            if (m_nMoves++ % 4 == 0) {
                DoubleClick(top);
                ++doubles;
            } else {
                RightClickMove(top);
            }
            return true;
        }
        std::vector<SolCard*> loose = {game.GetWastePile()->GetTopCard()};
        for (int p = 0; p < game.GetPileCount(); ++p)
            if (game.GetHand(p)->GetKind() == SOL_RESERVE) loose.push_back(game.GetHand(p)->GetTopCard());
        for (SolCard* card : loose) {
            const int target = card ? game.FindTableauFor(card) : -1;
            if (target < 0 || !CanGrip(card)) continue;
            if (m_nMoves++ % 4 == 0) {
                DragTo(card, game.GetHand(target));
                ++drags;
            } else {
                RightClickMove(card);
            }
            return true;
        }
        // A card or run that does not lie on a card it builds on, onto another pile: it never
        // comes back, so the player cannot go round in circles (nor moves a bottom card to an
        // empty pile).
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            if (pile->GetKind() != SOL_TABLEAU) continue;
            for (int i = 0; i < pile->Size(); ++i) {
                SolCard* card = pile->GetCard(i);
                SolCard* below = pile->GetCard(i - 1);
                if (!card->IsFaceUp() || (below && pile->FollowsRule(below, card)) || !CanGrip(card))
                    continue;
                if (card != pile->GetTopCard() && (pile->m_nRunRule == 0 || !pile->CanMoveRunFrom(card)))
                    continue;
                const int target = game.FindTableauFor(card);
                // A pile's bottom card does not go round the empty piles.
                if (target < 0 || target == p || (i == 0 && game.GetHand(target)->Size() == 0)) continue;
                DragTo(card, game.GetHand(target));
                ++drags;
                return true;
            }
        }
        if (game.GetStock()->IsVisible() && game.GetStock()->CanDraw()) {
            TurnStock();
            ++stocks;
            return true;
        }
        if (StockResetButton* reset = Variant().GetStockResetButton(); reset && reset->IsVisible()) {
            Press(reset);
            ++resets;
            return true;
        }
        return false;
    }

    // Plays the dealt game to its end, with screenshots at its start, on the way and at its end.
    void PlayWholeDeal(const std::string& name, bool expectReset) {
        Screenshot(("refill_" + name + "_start_xvfb.tga").c_str());
        int doubles = 0, drags = 0, stocks = 0, resets = 0, moves = 0;
        for (; moves < 800 && !Game().m_bGameOver; ++moves) {
            if (!PlayOne(doubles, drags, stocks, resets)) break;
            if (moves == 40) Screenshot(("refill_" + name + "_play_xvfb.tga").c_str());
        }
        EXPECT_TRUE(Game().m_bGameOver) << name << " after " << moves << " moves";
        EXPECT_GT(stocks, 0) << name;
        EXPECT_GT(doubles + drags, 0) << name;
        if (expectReset) {
            EXPECT_GT(resets, 0) << name;
            EXPECT_GE(Game().m_nRedeals, 0);
            EXPECT_LE(Game().m_nRedeals, 2);
        }
        Screenshot(("refill_" + name + "_end_xvfb.tga").c_str());
    }

    // Types Yes into the claim's box from the side for as long as the file exists.
    static std::string AnswerYes(const TempDir& folder) {
        const std::string answering = folder.Str() + "/answering";
        std::fclose(std::fopen(answering.c_str(), "w"));
        EXPECT_EQ(std::system(("(while [ -e '" + answering +
                               "' ]; do xdotool key y; sleep 0.5; done) >/dev/null 2>&1 &")
                                  .c_str()),
                  0);
        return answering;
    }

    int m_nMoves = 0;
};

TEST_F(RefillXvfb, BetsyRossPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(4, kShowPlayable);
    PlayWholeDeal("betsyross", true);
}

TEST_F(RefillXvfb, CalculationPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(7, 0);
    PlayWholeDeal("calculation", false);
}

TEST_F(RefillXvfb, RedAndBlackPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(41, kShowPlayable);
    // The refills may spend the waste with the stock: the turn is not always offered.
    PlayWholeDeal("redandblack", false);
}

TEST_F(RefillXvfb, AlhambraPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(36, 1 << 6);
    PlayWholeDeal("alhambra", true);
}

TEST_F(RefillXvfb, SultanPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(43, 1 << 6);
    PlayWholeDeal("sultan", true);
}

TEST_F(RefillXvfb, EagleWingPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kEagleWing, kShowPlayable);
    TempDir folder;
    const std::string answering = AnswerYes(folder);
    PlayWholeDeal("eaglewing", false);
    std::remove(answering.c_str());
}

TEST_F(RefillXvfb, AWinnableEagleWingDealWonAlongItsModelsMovesWithTheClaim) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kEagleWing, 1 << 0);
    auto& game = static_cast<Eagle&>(Game());
    ASSERT_EQ(game.GetHand(9)->Size(), 17);
    // A fixed deal: in some won deals the last trunk card goes home with the last move, and the
    // claim never comes up.
    ASSERT_NE(pApp->GetRandom(), nullptr);
    pApp->GetRandom()->SetSeed(1);
    // The model finds a won deal with the trunk of 17; the room deals it as the same deal.
    SolSearchCoins coins(3);
    EagleSearchState model(&game);
    model.SetCoins(&coins);
    bool won = false;
    for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run();
    ASSERT_TRUE(won);
    game.ApplySearchDeal(&model);
    std::vector<uint8_t> order;
    for (int i = 0; i < 52; ++i) order.push_back(game.GetDeck()->GetCard(i)->GetPackedCard());
    game.SetDealOrder(order);
    game.OnNewGameChoice(SOL_SAME_DEAL);
    SettleAfterChange();
    const EaglePosition found = model.state;
    EagleSearchState replay(&Game());
    replay.SetCoins(&coins);
    replay.state.seventeen = found.seventeen;
    replay.DealRecorded(found.deal);
    Screenshot("refill_eagle_winnable_start_xvfb.tga");
    TempDir folder;
    const std::string answering = AnswerYes(folder);
    const auto pileOf = [](int number) {
        if (number == EagleSearchState::kFlip) return 8;
        if (number == EagleSearchState::kReserve) return 9;
        if (number >= EagleSearchState::kFirstFoundation)
            return 10 + number - EagleSearchState::kFirstFoundation;
        return number - EagleSearchState::kFirstHand;
    };
    const auto isWing = [](int number) {
        return number >= EagleSearchState::kFirstHand && number <= EagleSearchState::kLastHand;
    };
    for (int i = 0; i < found.numMoves && !Game().m_bGameOver && !Game().m_bClaimOffered; ++i) {
        const SolSearchMove& move = found.moves[i];
        auto& eagle = static_cast<Eagle&>(Game());
        if (move.from == EagleSearchState::kStock) {
            TurnStock();
        } else if (move.to == EagleSearchState::kStock) {
            ASSERT_TRUE(eagle.GetStockResetButton()->IsVisible()) << "move " << i;
            Press(eagle.GetStockResetButton());
        } else if (!(move.from == EagleSearchState::kReserve && isWing(move.to) &&
                     replay.state.hands[move.to - EagleSearchState::kFirstHand].IsEmpty())) {
            // (A trunk card to an empty wing is the refill the game made by itself.)
            SolHand* from = eagle.GetHand(pileOf(move.from));
            SolCard* card = from->GetTopCard();
            if (isWing(move.from) && isWing(move.to)) {
                const CardCode code = replay.FindMovableRun(move.from, move.to);
                for (int c = 0; c < from->Size(); ++c)
                    if (from->GetCard(c)->GetRank() == GetRank(code) &&
                        from->GetCard(c)->GetSuit() == CardSuitToOldSuit(GetSuit(code)))
                        card = from->GetCard(c);
            }
            ASSERT_NE(card, nullptr);
            SolHand* to = eagle.GetHand(pileOf(move.to));
            Move(card, to);
            if (Game().m_bClaimOffered) break;
            ASSERT_EQ(card->GetPile(), to) << "move " << i;
        }
        replay.ApplyMove(move);
        if (i == found.numMoves / 2) Screenshot("refill_eagle_winnable_play_xvfb.tga");
    }
    // The claim came up once every card left lay in the wings, and Yes played them home.
    ASSERT_TRUE(Run([] { return Game().m_bGameOver && IsSettled(); }, 60000));
    std::remove(answering.c_str());
    EXPECT_TRUE(Game().m_bClaimOffered);
    EXPECT_TRUE(Game().IsWon());
    Screenshot("refill_eagle_winnable_won_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(RefillXvfb, SultanFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(43, 0, true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("refill_sultan_fullscreen_xvfb.tga");
    for (int i = 0; i < 30; ++i) TurnStock();
    Screenshot("refill_sultan_fullscreen_play_xvfb.tga");
}

}  // namespace refill_xvfb_tests
