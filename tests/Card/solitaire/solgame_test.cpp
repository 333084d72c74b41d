// The solitaire base: the deal, drag and drop, automatic moves, undo, the end-of-move test, the
// statistics, the stock and the redeal text.
#include "Card/solitaire/solgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivview.h"
#include "shell/card/cardpictures.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/support/apptestfixture.h"

namespace solgame_tests {

using sol_test::BareGame;
using sol_test::NewDeal;
using sol_test::RunDeal;
using sol_test::SolTestHost;
using sol_test::TestVariant;

// Tests the solitaire engine without a room: a test host records the state, ticks, sounds, saves
// and menu changes the game asks for, and the tests read them back. Tables come either from a
// dealt TestVariant or from a BareGame whose piles and cards are laid by hand. The host only notes
// the next state, so a test itself calls what would follow, such as FinishMove after AutoMoveCard
// or CheckGameOver after a drop. Moves, draws and recycles each raise the deck's move counter,
// which undo brings down again.
class SolGameTest : public dravo_test::AppSandboxTest {
protected:
    // The pile's cards as packed bytes with their faces.
    static std::vector<int> Layout(Solitaire_Game& game) {
        // Each pile starts with a negative mark, -1 for pile 0 and -2 for pile 1, and cards are
        // never negative. Two tables are therefore equal only when every card lies in the same
        // pile, place and facing; an empty or null pile still leaves its mark.
        std::vector<int> layout;
        for (int i = 0; i < game.GetPileCount(); ++i) {
            SolHand* pile = game.GetHand(i);
            layout.push_back(-1 - i);
            for (int c = 0; pile && c < pile->Size(); ++c)
                layout.push_back(pile->GetCard(c)->GetPackedCard() * 2 + pile->GetCard(c)->IsFaceUp());
        }
        return layout;
    }
    static kivEvent Mouse(int type, int x, int y, int buttons) {
        kivEvent e;
        e.m_nType = type;
        e.m_nX = x;
        e.m_nY = y;
        e.m_nModifiers = buttons;
        return e;
    }

    // Declared in the base fixture, so it outlives the games in the test bodies that keep a
    // reference to it.
    SolTestHost m_host;
};

TEST_F(SolGameTest, TheDealLaysTheColumnsOutAndStartsPlay) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    for (int i = 0; i < 7; ++i) {
        SolHand* pile = game.GetHand(i);
        ASSERT_EQ(pile->Size(), i + 1);
        for (int c = 0; c <= i; ++c) EXPECT_EQ(pile->GetCard(c)->IsFaceUp(), c == i) << i << " " << c;
        // Pace 0: every card lies where it belongs, nothing flies.
        EXPECT_EQ(pile->GetTopCard()->GetY(), 10 + 17 * i);
        EXPECT_EQ(pile->GetTopCard()->GetMotion(), nullptr);
    }
    EXPECT_FALSE(game.m_bDealing);
    // The deck is dealt from its last card down, so 28 cards dealt from index 51 leave the index
    // at 23, and 24 cards for the stock.
    EXPECT_EQ(game.GetDeck()->GetDealIndex(), 51 - 28);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 0);
    EXPECT_EQ(game.GetStock()->GetCount(), 24);
    EXPECT_TRUE(game.GetStock()->IsVisible());
    EXPECT_EQ(m_host.m_nState, SOL_STATE_PLAY);
    EXPECT_EQ(game.m_nRedeals, 0);
    EXPECT_TRUE(game.IsOverOrUntouched());
    EXPECT_FALSE(game.GetUndoButton()->IsEnabled());
    EXPECT_TRUE(game.GetUndoButton()->IsVisible());
    EXPECT_EQ(m_host.m_title, "SID_SOLITAIRE_KLONDIKE");
    ASSERT_EQ(m_host.m_topics.size(), 4u);
    EXPECT_STREQ(m_host.m_topics[1].szText, "SID_KLONDIKE_TUTORIAL_HOWTOPLAY");
    EXPECT_STREQ(m_host.m_topics[3].szCaption, "SID_TUTORIAL_OPTIONS");
    EXPECT_EQ(m_host.m_topics[0].nWidth, 600);
    EXPECT_EQ(m_host.m_topics[0].nHeight, -1);
}

TEST_F(SolGameTest, WithSoundsOnTheDealStillWaitsFourTicksBetweenCards) {
    TestVariant game(m_host);
    m_host.m_bSoundsOn = true;
    game.NewGame(true);
    SolDealScript script(game);
    // Each Cue runs one state of the script. Dealing goes back and forth between state 1, which
    // lays a card, and state 2, which sets the wait before the next.
    script.Init(nullptr);
    script.Cue();  // state 0
    script.Cue();  // state 1: the first card
    script.Cue();  // state 2: the wait before the next card
    EXPECT_EQ(script.GetState(), 2);
    EXPECT_EQ(script.GetTimer(), GetEngineGameTime() + 4);
    EXPECT_EQ(script.GetNextState(), 1);
    m_host.m_bSoundsOn = false;
    // These two cues lay the next card and reach the wait again, which is now 0 ticks because the
    // sounds are off.
    script.Cue();
    script.Cue();
    EXPECT_EQ(script.GetTimer(), 0);
}

TEST_F(SolGameTest, EveryShuffleStartsTheDealIndexAndMoveCounterOver) {
    for (const auto& [type, index] :
         {std::pair{35, 103}, std::pair{14, 23}, std::pair{21, 51}, std::pair{44, 103}}) {
        BareGame game(m_host, type);
        // Both values are set to something a shuffle never leaves, so the checks prove a reset.
        // The index must point at the deck's last card: 23 for type 14's 24 cards, 51 for one full
        // deck, 103 for two.
        game.GetDeck()->m_nMoveCounter = 9;
        game.GetDeck()->SetDealIndex(4);
        game.ShuffleAndDeal(true);
        EXPECT_EQ(game.GetDeck()->GetDealIndex(), index) << type;
        EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 0) << type;
    }
}

TEST_F(SolGameTest, SameDealRepeatsTheLayout) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    const std::vector<int> first = Layout(game);
    // The flag holds for one deal only: the deal that uses it clears it, so the third deal
    // shuffles anew.
    game.m_bSameDeal = true;
    ASSERT_TRUE(NewDeal(game, m_host));
    EXPECT_EQ(Layout(game), first);
    EXPECT_FALSE(game.m_bSameDeal);
    ASSERT_TRUE(NewDeal(game, m_host));
    EXPECT_NE(Layout(game), first);
}

class SolMoveTest : public SolGameTest {
protected:
    // Two empty foundations at x 0 and 100, a column at 200 holding the ace of spades.
    void SetUp() override {
        SolGameTest::SetUp();
        // Piles stand 100 apart in the order they are added, so the column comes third at x 200.
        // The five is dealt face down under the ace, which lets tests see whether a move turns it
        // up.
        m_game = std::make_unique<BareGame>(m_host, 21);
        m_left = m_game->Add(SOL_FOUNDATION, 4, 1, 13, 0, 2);
        m_right = m_game->Add(SOL_FOUNDATION, 4, 1, 13, 0, 2);
        m_column = m_game->Add(SOL_TABLEAU, 7, 2);
        m_ace = m_game->Card(1, 0);
        m_game->Deal(*m_column, m_game->Card(5, 3), false);
        m_game->Deal(*m_column, m_ace);
    }
    // The game goes before the base fixture takes down the program its buttons and cards live in.
    void TearDown() override {
        m_game.reset();
        SolGameTest::TearDown();
    }
    // Picks the card up, lays it at (x, y) and lets go.
    void DragTo(SolCard* card, int x, int y) {
        // The grab point lies 3 pixels inside the card. Picking up comes first because it gathers
        // the cards lying on this one and turns up the card below.
        m_game->PickUpCard(card, card->GetX() + 3, card->GetY() + 3);
        card->SetPosition(x, y);
        m_game->DropCard(card);
    }

    std::unique_ptr<BareGame> m_game;
    SolHand* m_left = nullptr;
    SolHand* m_right = nullptr;
    SolHand* m_column = nullptr;
    SolCard* m_ace = nullptr;
};

TEST_F(SolMoveTest, EqualOverlapGoesToTheEarlierPile) {
    // The foundations are at 0 and 100 and a card is 70 wide, so at x 50 it covers 50 to 120 and
    // overlaps both by 20. A later pile must overlap by more to win, so the first one added keeps
    // the card.
    DragTo(m_ace, 50, 10);  // 20 pixels over each foundation
    EXPECT_EQ(m_ace->GetPile(), m_left);
    EXPECT_EQ(m_game->m_nScore, 1);
    EXPECT_EQ(m_column->Size(), 1);
    EXPECT_TRUE(m_column->GetTopCard()->IsFaceUp());
    EXPECT_FALSE(m_game->m_bMoveUnderWay);
    // A finished drop does not go on with play directly: it asks the host for the play state in 5
    // ticks.
    EXPECT_EQ(m_host.m_nNextState, SOL_STATE_PLAY);
    EXPECT_EQ(m_host.m_nNextTicks, 5);
}

TEST_F(SolMoveTest, AStrictlyLargerOverlapWins) {
    // One pixel further right the overlaps are 19 and 21, so the second foundation wins.
    DragTo(m_ace, 51, 10);
    EXPECT_EQ(m_ace->GetPile(), m_right);
}

TEST_F(SolMoveTest, ADropOnNoPileOrItsOwnReturnsTheCard) {
    SolCard* under = m_column->GetCard(0);
    // The first point lies over no pile and the second over the ace's own column. Either way the
    // card returns to its place, x 200 and y 27, the second card of a fan that starts at 10 with
    // steps of 17.
    for (const auto& [x, y] : {std::pair{500, 400}, std::pair{205, 30}}) {
        DragTo(m_ace, x, y);
        EXPECT_EQ(m_ace->GetPile(), m_column) << x;
        EXPECT_EQ(m_ace->GetX(), 200) << x;
        EXPECT_EQ(m_ace->GetY(), 27) << x;
        EXPECT_FALSE(m_game->m_bMoveUnderWay);
        // The card the pick-up turned over is hidden again.
        EXPECT_FALSE(under->IsFaceUp()) << x;
        // No move is recorded on the card, so a failed drop leaves nothing to undo.
        EXPECT_EQ(m_ace->GetNewestMove().nMove, -1);
    }
}

TEST_F(SolMoveTest, ARunComesBackWholeFromAFailedDrop) {
    SolHand& other = *m_game->Add(SOL_TABLEAU, 7, 2);
    SolCard* nine = m_game->Card(9, 3);
    SolCard* eight = m_game->Card(8, 0);
    m_game->Deal(other, nine);
    m_game->Deal(other, eight);
    // Only the nine is dragged; the eight on it is carried along. When the drop fails both must
    // return and the link between them must be cleared, or the next drag would start with an old
    // run.
    DragTo(nine, 600, 400);
    EXPECT_EQ(nine->GetX(), 300);
    EXPECT_EQ(eight->GetX(), 300);
    EXPECT_EQ(eight->GetY(), 27);
    EXPECT_EQ(nine->GetCarriedRun(), nullptr);
    EXPECT_EQ(other.Size(), 2);
}

TEST_F(SolMoveTest, ARightClickMidPileWithRunRuleZeroMovesNothing) {
    // The ace would fit an empty foundation, but a king now lies on it and rule 0 lets no card
    // under another move, so nothing becomes pending.
    m_column->m_nRunRule = 0;
    m_game->Deal(*m_column, m_game->Card(13, 2));
    m_game->AutoMoveCard(m_ace, 0, 0);
    EXPECT_FALSE(m_game->m_bMoveUnderWay);
    EXPECT_EQ(m_game->m_pPendingCard, nullptr);
    EXPECT_EQ(m_ace->GetPile(), m_column);
}

TEST_F(SolMoveTest, AnAutomaticMoveFinishesAtOnceAtPaceZero) {
    // An automatic move has two halves: this one picks the target, marks the move as under way and
    // asks for the finishing state, and FinishMove then puts the card on the pile. Between them
    // the ace still belongs to the column.
    m_game->AutoMoveCard(m_ace, 0, 0);
    EXPECT_TRUE(m_game->m_bMoveUnderWay);
    EXPECT_EQ(m_game->m_pPendingPile, m_left);
    EXPECT_EQ(m_host.m_nNextState, SOL_STATE_FINISH_MOVE);
    EXPECT_EQ(m_host.m_nNextTicks, 0);
    EXPECT_EQ(m_host.m_sounds.back(), kSolFoundationSound);
    m_game->FinishMove();
    EXPECT_EQ(m_ace->GetPile(), m_left);
    EXPECT_FALSE(m_game->m_bMoveUnderWay);
    EXPECT_EQ(m_host.m_nNextState, SOL_STATE_PLAY);
    // While a move is under way no second one starts.
    m_game->m_bMoveUnderWay = true;
    SolCard* two = m_game->Card(2, 0);
    m_game->Deal(*m_column, two);
    m_game->AutoMoveCard(two, 0, 0);
    EXPECT_EQ(m_game->m_pPendingCard, nullptr);
}

TEST_F(SolMoveTest, ThePlayableCardsAreFoundAgainWhenTheTableChanges) {
    // Whether the kept answers are CanDragCard's now, for every card of every pile.
    auto kept = [this] {
        const SolPlayableCards& playable = m_game->FindPlayableCards();
        for (int p = 0; p < m_game->GetPileCount(); ++p)
            for (int c = 0; m_game->GetHand(p) && c < m_game->GetHand(p)->Size(); ++c)
                if (SolCard* card = m_game->GetHand(p)->GetCard(c);
                    playable.Has(card) != m_game->CanDragCard(card))
                    return false;
        return true;
    };
    EXPECT_TRUE(m_game->FindPlayableCards().Has(m_ace));
    EXPECT_TRUE(kept());
    // A rule changed with no card moving: no foundation takes an ace.
    m_left->m_nEmptyRule = m_right->m_nEmptyRule = 0;
    EXPECT_FALSE(m_game->FindPlayableCards().Has(m_ace));
    m_left->m_nEmptyRule = m_right->m_nEmptyRule = 1;
    m_ace->ShowBack();
    EXPECT_FALSE(m_game->FindPlayableCards().Has(m_ace));
    m_ace->ShowFace();
    EXPECT_TRUE(m_game->FindPlayableCards().Has(m_ace));
    // The ace home and the five under it turned up: neither goes anywhere.
    DragTo(m_ace, 50, 10);
    ASSERT_EQ(m_ace->GetPile(), m_left);
    EXPECT_FALSE(m_game->FindPlayableCards().Has(m_ace));
    EXPECT_TRUE(kept());
}

TEST_F(SolMoveTest, RunsGoOnlyToTheTableau) {
    // A two of hearts carrying the ace of spades: a foundation on the ace of hearts would take
    // the two alone, but a run is offered only to columns.
    SolHand& column = *m_game->Add(SOL_TABLEAU, 7, 2);
    SolCard* twoH = m_game->Card(2, 3);
    m_game->Deal(column, twoH);
    // The ace of suit 0 already lies in the fixture's column, so the run is made with the ace of
    // suit 1.
    m_game->Deal(column, m_game->Card(1, 1));
    m_game->Deal(*m_right, m_game->Card(1, 3));
    EXPECT_TRUE(m_game->IsRunMove(twoH));
    EXPECT_FALSE(m_game->CanDragCard(twoH));
    m_game->AutoMoveCard(twoH, 0, 0);
    EXPECT_EQ(m_game->m_pPendingCard, nullptr);

    // The three gives the run a column to go to, and the same card becomes draggable at once. Both
    // cards move together and keep their order, so the ace ends on top.
    SolHand& target = *m_game->Add(SOL_TABLEAU, 7, 2);
    m_game->Deal(target, m_game->Card(3, 0));
    EXPECT_TRUE(m_game->CanDragCard(twoH));
    m_game->AutoMoveCard(twoH, twoH->GetX() + 2, twoH->GetY() + 2);
    ASSERT_EQ(m_game->m_pPendingPile, &target);
    m_game->FinishMove();
    EXPECT_EQ(target.Size(), 3);
    EXPECT_EQ(column.Size(), 0);
    EXPECT_EQ(target.GetTopCard()->GetRank(), 1);
}

TEST_F(SolMoveTest, ReservesOnlyInTheListedTypes) {
    // Both types get the same column and the same reserve, and no foundation, so the reserve is
    // the only place for the five. Only type 17 sends it there.
    for (int type : {21, 17}) {
        BareGame game(m_host, type);
        SolHand& column = *game.Add(SOL_TABLEAU, 7, 2);
        SolHand& reserve = *game.Add(SOL_RESERVE, 10, 4, 1, 0, 0);
        SolCard* five = game.Card(5, 0);
        game.Deal(column, five);
        game.AutoMoveCard(five, 0, 0);
        EXPECT_EQ(game.m_pPendingPile, type == 17 ? &reserve : nullptr) << type;
    }
}

class SolStockTest : public SolGameTest {};

TEST_F(SolStockTest, DrawThreeWithTwoLeftMovesTwoAndEndsTheMove) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    SolStock& stock = *game.GetStock();
    // Count and deal index are set together: with the index at 1, cards 1 and 0 are the two left.
    // The draw takes what there is and still counts as one move.
    stock.SetCount(2);
    game.GetDeck()->SetDealIndex(1);
    stock.DrawCards();
    EXPECT_EQ(game.GetWastePile()->Size(), 2);
    EXPECT_EQ(stock.GetCount(), 0);
    EXPECT_EQ(m_host.m_nNextState, SOL_STATE_PLAY);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 1);
}

TEST_F(SolStockTest, DrawOneHidesTheStockAtItsLastCard) {
    TestVariant game(m_host, 1);
    ASSERT_TRUE(NewDeal(game, m_host));
    SolStock& stock = *game.GetStock();
    // The stock holds 24 cards, so 23 single draws leave one and its back must still show; the
    // next draw takes it and hides the stock.
    for (int i = 0; i < 23; ++i) stock.DrawCards();
    EXPECT_TRUE(stock.IsVisible());
    stock.DrawCards();
    EXPECT_FALSE(stock.IsVisible());
    EXPECT_EQ(game.GetWastePile()->Size(), 24);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 24);
}

TEST_F(SolStockTest, ADoubleClickDrawsOnce) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    SolStock& stock = *game.GetStock();
    const int x = stock.GetX() + 10, y = stock.GetY() + 10;
    // The second press carries the double-click flag, as it does when a player clicks twice
    // quickly. It must draw nothing, so the waste holds the 3 cards of one draw and the stock 24 -
    // 3 = 21.
    for (int buttons : {int{MOD_LEFT_BUTTON}, MOD_LEFT_BUTTON | MOD_DOUBLE_CLICK}) {
        kivEvent down = Mouse(EVENT_MOUSE_DOWN, x, y, buttons);
        stock.HandleEvent(down);
        kivEvent up = Mouse(EVENT_MOUSE_UP, x, y, MOD_LEFT_BUTTON);
        stock.HandleEvent(up);
    }
    EXPECT_EQ(game.GetWastePile()->Size(), 3);
    EXPECT_EQ(stock.GetCount(), 21);
    EXPECT_TRUE(m_host.m_bUndoItem);
    EXPECT_TRUE(game.GetUndoButton()->IsEnabled());
}

TEST_F(SolStockTest, RecyclingGivesTheCardsBackInDeckOrder) {
    // A deal that leaves 20 cards in the stock.
    BareGame game(m_host, 21);
    SolHand& table = *game.Add(SOL_TABLEAU, 10, 4, 52);
    game.m_pWaste = game.Add(SOL_WASTE, 10, 4, 24, 0, 0);
    // Dealing 32 of 52 cards uses indexes 51 down to 20, so the stock is cards 19 to 0 and the
    // first one drawn must be card 19. The count set below has to match.
    for (int i = 0; i < 32; ++i) game.Deal(table, static_cast<SolCard*>(game.GetDeck()->DealCard()));
    game.m_nStockCount = 20;
    game.m_nDrawCount = 1;
    game.CreateStock();
    SolStock& stock = *game.GetStock();
    for (int i = 0; i < 20; ++i) stock.DrawCards();
    std::vector<SolCard*> drawn;
    for (int i = 0; i < 20; ++i) drawn.push_back(game.m_pWaste->GetCard(i));
    EXPECT_EQ(drawn.front(), game.GetDeck()->GetCard(19));
    // The recycle counts as one move, although it takes back 20 cards.
    const int moves = game.GetDeck()->m_nMoveCounter;
    stock.RecycleWaste();
    EXPECT_EQ(stock.GetCount(), 20);
    EXPECT_EQ(game.m_pWaste->Size(), 0);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, moves + 1);
    for (int i = 0; i < 20; ++i) stock.DrawCards();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(game.m_pWaste->GetCard(i), drawn[i]) << i;
}

TEST_F(SolStockTest, ADrawAndARecycleAreOneMoveEachAndUndoRestoresThem) {
    TestVariant game(m_host);
    ASSERT_TRUE(NewDeal(game, m_host));
    SolStock& stock = *game.GetStock();
    const std::vector<int> dealt = Layout(game);
    // Eight draws of three empty the stock of 24. With the recycle after them that makes 9 moves,
    // not one for each card.
    for (int i = 0; i < 8; ++i) stock.DrawCards();
    ASSERT_EQ(stock.GetCount(), 0);
    std::vector<SolCard*> waste;
    for (int i = 0; i < 24; ++i) waste.push_back(game.GetWastePile()->GetCard(i));
    stock.RecycleWaste();
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 9);
    EXPECT_EQ(stock.GetCount(), 24);
    game.Undo();  // the recycle
    ASSERT_EQ(game.GetWastePile()->Size(), 24);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(game.GetWastePile()->GetCard(i), waste[i]) << i;
    EXPECT_EQ(stock.GetCount(), 0);
    game.Undo();  // the last draw
    EXPECT_EQ(game.GetWastePile()->Size(), 21);
    EXPECT_EQ(stock.GetCount(), 3);
    // Undoing a draw sets the deal index to the deck's last card, 51 here, not to the card that
    // was drawn.
    EXPECT_EQ(game.GetDeck()->GetDealIndex(), 51);
    for (int i = 21; i < 24; ++i) EXPECT_FALSE(waste[i]->IsFaceUp()) << i;
    // One of the eight draws is already undone, so seven more bring back the dealt table, with the
    // counter at 0 and undo switched off.
    for (int i = 0; i < 7; ++i) game.Undo();
    EXPECT_EQ(Layout(game), dealt);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 0);
    EXPECT_FALSE(m_host.m_bUndoItem);
    EXPECT_FALSE(game.GetUndoButton()->IsEnabled());
}

TEST_F(SolStockTest, UndoingADrawOfATwoDeckGameSetsTheDealIndexTo103) {
    BareGame game(m_host, 39);
    // Stock count and draw size are set before CreateStock, as for the other hand-built stocks
    // here.
    game.m_nStockCount = 10;
    game.m_nDrawCount = 1;
    game.CreateStock();
    game.m_pWaste = game.Add(SOL_WASTE, 10, 4, 104, 0, 0);
    game.GetStock()->DrawCards();
    SolCard* drawn = game.m_pWaste->GetTopCard();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->IsFaceUp());
    game.Undo();
    EXPECT_EQ(game.GetDeck()->GetDealIndex(), 103);
    // The card must belong to no pile and count as not placed, so that it is part of the stock
    // again.
    EXPECT_FALSE(drawn->IsPlaced());
    EXPECT_EQ(drawn->GetPile(), nullptr);
    EXPECT_EQ(game.GetStock()->GetCount(), 10);
}

TEST_F(SolStockTest, ClockAndCribbageSquareNeverDrawAndTerraceWaitsForItsBaseRank) {
    for (int type : {9, 10, 44, 21}) {
        BareGame game(m_host, type);
        game.m_nStockCount = 20;
        game.m_nDrawCount = 1;
        game.CreateStock();
        // Twelve piles, the last of them a foundation: type 44 looks at pile 11's base rank and
        // draws nothing until it is set. Type 21 with the same table can draw, which shows that
        // the type makes the difference.
        for (int i = 0; i < 12; ++i) game.Add(i == 11 ? SOL_FOUNDATION : SOL_TABLEAU);
        EXPECT_EQ(game.GetStock()->CanDraw(), type == 21) << type;
        if (type == 44) {
            game.GetHand(11)->m_nBaseRank = 5;
            EXPECT_TRUE(game.GetStock()->CanDraw());
        }
    }
}

TEST_F(SolStockTest, TheBacksAndEdgesJoinTheStocksPlane) {
    auto* plane = new kivPlane(false, nullptr, 800, 600);
    {
        TestVariant game(m_host);
        ASSERT_TRUE(NewDeal(game, m_host));
        SolStock& stock = *game.GetStock();
        stock.SetPlane(plane);
        stock.Refresh();
        ASSERT_EQ(stock.GetShownImages(), 24);
        int inPlane = 0;
        // An image from NewCardImage is on the stock's plane from the start. It belongs to the
        // caller, so the test deletes it.
        for (kivFeature* feature : {static_cast<kivFeature*>(stock.NewCardImage())}) {
            inPlane += plane->HasFeature(feature);
            delete feature;
        }
        EXPECT_EQ(inPlane, 1);
    }
    delete plane;
}

// Every view of the plane: whether it shows, where, at what priority.
std::vector<std::array<int, 4>> PlaneViews(kivPlane& plane) {
    std::vector<std::array<int, 4>> views;
    kivList& cast = plane.GetCast();
    for (int i = 0; i < cast.Size(); ++i) {
        auto* feature = static_cast<kivFeature*>(cast.At(i));
        views.push_back(
            {feature->IsVisible() ? 1 : 0, feature->GetX(), feature->GetY(), feature->GetPriority()});
    }
    // Sorted, so two layouts compare equal whatever order the views joined the plane in.
    std::sort(views.begin(), views.end());
    return views;
}

TEST_F(SolStockTest, ARedrawAfterAChangeLaysTheBacksAsAFreshLayoutDoes) {
    auto* plane = new kivPlane(false, nullptr, 800, 600);
    {
        TestVariant game(m_host);
        SolStock stock(game);
        stock.Init();
        stock.SetPlane(plane);
        stock.SetPosition(40, 300);
        stock.SetPriority(50);
        struct Step {
            int count, dx, priority;
        };
        // Fewer backs, more, the same, a move and a new priority, each from a whole layout.
        for (const Step step : {Step{9, 0, 0}, Step{24, 0, 0}, Step{24, 0, 0}, Step{1, 0, 0}, Step{17, 7, 0},
                                Step{12, 7, 3}, Step{30, 7, 0}}) {
            // Hiding and refreshing first gives every step the same start, a whole layout. The
            // refresh after the changes is the one being tested; its views are then compared with
            // those of another layout made from nothing.
            stock.Hide();
            stock.Refresh();
            stock.SetCount(step.count);
            stock.SetPosition(40 + step.dx, 300);
            // The priority adds up from step to step, while the position is always counted from
            // 40.
            stock.SetPriority(stock.GetPriority() + step.priority);
            stock.Refresh();
            const std::vector<std::array<int, 4>> redrawn = PlaneViews(*plane);
            stock.Hide();
            stock.Refresh();
            EXPECT_EQ(PlaneViews(*plane), redrawn) << step.count << " " << step.dx << " " << step.priority;
            EXPECT_EQ(stock.GetShownImages(), step.count);
        }
    }
    delete plane;
}

TEST_F(SolStockTest, StockCardImagesNumberTheirCelsBySuitAndRank) {
    struct Case {
        CardCode card;
        bool faceDown;
        int cel;
    };
    const Case cases[] = {
        {FACE_DOWN_CARD, false, 0},         {MakeCard(5, HEARTS), true, 0},
        {MakeCard(1, SPADES), false, 0},    {MakeCard(13, SPADES), false, 12},
        {MakeCard(1, CLUBS), false, 13},    {MakeCard(14, CLUBS), false, 13},
        {MakeCard(2, DIAMONDS), false, 27}, {MakeCard(13, HEARTS), false, 51},
    };
    SolCardDisplay image;
    EXPECT_EQ(image.GetDragPriority(), 1060);
    // The cel is 13 times the suit plus the rank less one: the two of diamonds is 26 + 1 = 27 and
    // the king of hearts 39 + 12 = 51. Rank 14 counts as an ace, so it gives 13 in clubs just as
    // rank 1 does. A back is cel 0, whichever way it is asked for.
    for (const Case& c : cases) {
        image.m_nCard = c.card;
        image.m_bFaceDown = c.faceDown;
        EXPECT_EQ(image.GetCardCel(), c.cel) << c.card << " " << c.faceDown;
        EXPECT_EQ(image.GetCardView(), GetCardViewNumber(c.card, c.faceDown, 0)) << c.card;
    }
}

class SolUndoTest : public SolMoveTest {};

TEST_F(SolUndoTest, UndoAtCounterOneDisablesTheItemAndButton) {
    m_game->PlaceButtons();
    DragTo(m_ace, 0, 10);
    ASSERT_EQ(m_game->GetDeck()->m_nMoveCounter, 1);
    // Undo is switched on by the end-of-move test, not by the drop, so it is called here in place
    // of the play state.
    m_game->CheckGameOver();
    EXPECT_TRUE(m_host.m_bUndoItem);
    EXPECT_TRUE(m_game->GetUndoButton()->IsEnabled());
    m_game->PressUndo();
    EXPECT_EQ(m_ace->GetPile(), m_column);
    EXPECT_EQ(m_game->m_nScore, 0);
    EXPECT_FALSE(m_host.m_bUndoItem);
    EXPECT_FALSE(m_game->GetUndoButton()->IsEnabled());
}

TEST_F(SolUndoTest, CtrlZUndoesWhileTheUndoItemIsEnabled) {
    DragTo(m_ace, 0, 10);
    kivEvent key;
    key.m_nType = EVENT_KEY;
    // 26 is the character Ctrl+Z sends. With the menu item disabled the key is still claimed, so
    // nothing else acts on it, but the ace stays where it is.
    key.m_nKey = 26;
    m_host.m_bUndoItem = false;
    m_ace->HandleEvent(key);
    EXPECT_TRUE(key.m_bClaimed);
    EXPECT_EQ(m_ace->GetPile(), m_left);
    m_host.m_bUndoItem = true;
    kivEvent again = key;
    // The copy was made from a claimed event, so the mark is cleared to have the card handle it
    // again.
    again.m_bClaimed = false;
    m_ace->HandleEvent(again);
    EXPECT_EQ(m_ace->GetPile(), m_column);
}

TEST_F(SolUndoTest, TheFirstUndoWaitsForTheRoomsAnswer) {
    DragTo(m_ace, 0, 10);
    // A refusal leaves the table as it was, and a later press can ask again.
    m_host.m_bConfirmUndo = false;
    m_game->PressUndo();
    EXPECT_EQ(m_ace->GetPile(), m_left);
    m_host.m_bConfirmUndo = true;
    m_game->PressUndo();
    EXPECT_EQ(m_ace->GetPile(), m_column);
}

TEST_F(SolUndoTest, UndoAfterAWinRevertsItsStatisticsAndPlayGoesOn) {
    SolitaireProfile& profile = m_game->GetProfile();
    profile.SetSolitaireGamesPlayed(21, 4);
    profile.SetSolitaireGamesWon(21, 2);
    DragTo(m_ace, 0, 10);
    m_game->m_bWon = true;
    m_game->CheckGameOver();
    EXPECT_TRUE(m_game->m_bGameOver);
    EXPECT_EQ(m_host.m_nNextState, SOL_STATE_WON);
    // From 4 played and 2 won the first call makes 5 and 3; the second finds the outcome recorded
    // and adds nothing.
    m_game->ShowGameOver(false, false);
    m_game->ShowGameOver(false, false);  // once per outcome
    EXPECT_EQ(profile.GetSolitaireGamesPlayed(21), 5);
    EXPECT_EQ(profile.GetSolitaireGamesWon(21), 3);
    EXPECT_TRUE(m_game->m_bWinRecorded);
    const int saves = m_host.m_nSaves;

    m_game->m_bWon = false;
    // Undo reopens the game and takes the win out of the statistics: both counters go back to 4
    // and 2, the profile is saved again and no old values are kept for a later revert.
    m_game->PressUndo();
    EXPECT_FALSE(m_game->m_bGameOver);
    EXPECT_FALSE(m_game->m_bWinRecorded);
    EXPECT_FALSE(m_game->m_bLossRecorded);
    EXPECT_FALSE(m_game->IsResultShown());
    EXPECT_EQ(profile.GetSolitaireGamesPlayed(21), 4);
    EXPECT_EQ(profile.GetSolitaireGamesWon(21), 2);
    EXPECT_GT(m_host.m_nSaves, saves);
    EXPECT_EQ(m_game->m_nPendingPlayed, -1);
}

TEST_F(SolUndoTest, CanfieldIsNotDeclaredOverAgainWithFewerRedeals) {
    BareGame game(m_host, 8);
    game.m_bMovesLeft = false;
    game.m_nStockCount = 0;
    game.CreateStock();
    game.m_nRedeals = 2;
    game.m_bStockTurned = true;
    game.CheckGameOver();
    EXPECT_TRUE(game.m_bGameOver);
    // The check that ends the game notes the number of redeals it saw, here 2. The next one comes
    // with 1 redeal, fewer than the mark, so it does not end the game again and clears both flags
    // instead.
    EXPECT_EQ(game.m_nCanfieldRedealMark, 2);
    game.m_bGameOver = false;
    game.m_nRedeals = 1;
    // Set to a value no state uses, so the check below shows that nothing was asked for.
    m_host.m_nNextState = -1;
    game.CheckGameOver();
    EXPECT_FALSE(game.m_bGameOver);
    EXPECT_EQ(m_host.m_nNextState, -1);
    EXPECT_FALSE(game.m_bCanfieldOverCheck);
    EXPECT_FALSE(game.m_bStockTurned);
}

TEST_F(SolGameTest, StatisticsCountOncePerOutcomeAndKeepAveragesForTheScoringTypes) {
    for (int type : {5, 10, 25, 30}) {
        BareGame game(m_host, type);
        game.GetProfile().SetSolitaireGamesPlayed(type, 2);
        game.GetProfile().SetSolitaireGamesWon(type, 90);
        // For these types the won counter is an average: 2 games at 90 and one of 120 give (180 +
        // 120) / 3 = 100.
        game.UpdateStatistics(type, false, 120);
        EXPECT_EQ(game.GetProfile().GetSolitaireGamesPlayed(type), 3) << type;
        EXPECT_EQ(game.GetProfile().GetSolitaireGamesWon(type), 100) << type;
        // Whatever its name suggests, this call puts back the values from before the update, 2 and
        // 90.
        game.CommitPendingStatistics();
        EXPECT_EQ(game.GetProfile().GetSolitaireGamesPlayed(type), 2) << type;
        EXPECT_EQ(game.GetProfile().GetSolitaireGamesWon(type), 90) << type;
        // Both counters at their limit: the count stays there, the average moves towards the score.
        game.GetProfile().SetSolitaireGamesPlayed(type, 0xFFFF);
        game.GetProfile().SetSolitaireGamesWon(type, 0xFFFF);
        // The average of 65535 games at 65535 and one of 120 rounds down to 65534, while the
        // played counter stays at 65535 and does not wrap to 0.
        game.UpdateStatistics(type, false, 120);
        EXPECT_EQ(game.GetProfile().GetSolitaireGamesPlayed(type), 0xFFFF) << type;
        EXPECT_EQ(game.GetProfile().GetSolitaireGamesWon(type), 65534) << type;
        game.CommitPendingStatistics();
    }
    BareGame game(m_host, 3);
    game.ShowGameOver(false, false);
    // The first call recorded a loss, so this one changes nothing, although its arguments differ:
    // 1 played and 0 won.
    game.ShowGameOver(true, true);
    EXPECT_EQ(game.GetProfile().GetSolitaireGamesPlayed(3), 1);
    EXPECT_EQ(game.GetProfile().GetSolitaireGamesWon(3), 0);
    EXPECT_TRUE(game.m_bLossRecorded);
    EXPECT_TRUE(game.IsResultShown());
    EXPECT_TRUE(game.IsBusy());
}

TEST_F(SolGameTest, KlondikesRedealText) {
    TestVariant game(m_host);
    SolitaireProfile& profile = game.GetProfile();
    profile.SetSolitaireOption(21, kSolOptionRolloverHelp, true);
    game.m_nRedeals = 1;
    struct Case {
        int bits;  // option bits 0..3
        const char* key;
        int value;
    };
    for (const Case& c :
         {Case{0x0, "", -1}, Case{0x1, "", -1}, Case{0x2, "SID_SOLITAIRE_KLONDIKE_REDEALS_FORMAT_INVERSE", 0},
          Case{0x4, "SID_SOLITAIRE_KLONDIKE_REDEALS_FORMAT_INVERSE", 0},
          Case{0x8, "SID_SOLITAIRE_KLONDIKE_REDEALS_FORMAT_INVERSE", 1},
          Case{0x3, "SID_SOLITAIRE_KLONDIKE_REDEALS_FORMAT_INVERSE", 0}}) {
        // Writes all four bits, the clear ones too, so no option is left over from the case
        // before.
        for (int bit = 0; bit < 4; ++bit) profile.SetSolitaireOption(21, bit, (c.bits >> bit) & 1);
        // Cleared before each call, so an empty key and -1 mean that no text was shown for this
        // case. With one redeal used, only bit 3 alone gives the value 1; bit 1 gives 0 with or
        // without bit 0.
        m_host.m_redealKey.clear();
        m_host.m_nRedealValue = -1;
        game.ShowRedealText();
        EXPECT_EQ(m_host.m_redealKey, c.key) << c.bits;
        EXPECT_EQ(m_host.m_nRedealValue, c.value) << c.bits;
    }
    // Without the rollover option the text is hidden.
    profile.SetSolitaireOption(21, kSolOptionRolloverHelp, false);
    // Starts from a text that is not empty, so the check proves that the call removed it.
    m_host.m_redealKey = "shown";
    game.ShowRedealText();
    EXPECT_EQ(m_host.m_redealKey, "");
}

TEST_F(SolGameTest, BlackjackCounts) {
    struct Case {
        int type;
        std::vector<int> ranks;
        int count;
    };
    // One ace counts 11 and the others 1: two aces and a nine make 11 + 1 + 9 = 21, three aces 13.
    // King, queen and five pass 21 with no ace to lower; type 47 reports the 25, type 46 gives 0.
    for (const Case& c : {Case{47, {1, 13}, 21}, Case{47, {1, 1, 9}, 21}, Case{47, {13, 12, 5}, 25},
                          Case{46, {13, 12, 5}, 0}, Case{46, {10, 1}, 21}, Case{47, {1, 1, 1}, 13}}) {
        BareGame game(m_host, c.type);
        SolHand& pile = *game.Add(SOL_TABLEAU, 10, 4);
        // The suit follows the pile's size, so equal ranks are different cards of the deck.
        for (int rank : c.ranks) game.Deal(pile, game.Card(rank, static_cast<int>(pile.Size()) % 4));
        EXPECT_EQ(game.GetBlackjackCount(0), c.count) << c.type << " " << testing::PrintToString(c.ranks);
    }
}

TEST_F(SolGameTest, PlayableCardsAreHighlighted) {
    TestVariant game(m_host);
    // Set before the deal, so the highlights are made as play starts.
    game.GetProfile().SetSolitaireOption(21, kSolOptionShowPlayable, true);
    ASSERT_TRUE(NewDeal(game, m_host));
    int shown = 0, expected = 0;
    for (int i = 0; i < 7; ++i) {
        SolCard* top = game.GetHand(i)->GetTopCard();
        // The deal is random, so the expected number is worked out from CanDragCard and not fixed;
        // it may be 0.
        if (game.CanDragCard(top)) ++expected;
        if (kivView* view = game.GetHighlightOf(top); view && view->IsVisible()) ++shown;
    }
    EXPECT_EQ(shown, expected);
    // The drop targets of a card: the piles that take it, sized over their fan.
    SolCard* card = nullptr;
    for (int i = 0; i < 7 && !card; ++i)
        if (game.FindTableauFor(game.GetHand(i)->GetTopCard()) >= 0) card = game.GetHand(i)->GetTopCard();
    // Some deals have no top card that fits another column, and then there is no marker to check.
    if (card) {
        game.CreateCardMarkers(card);
        const int target = game.FindTableauFor(card);
        ASSERT_TRUE(game.GetDropTarget(target)->IsVisible());
        // Column number target was dealt target + 1 cards, so its fan is 17 * target taller than
        // one card, and the marker adds 8 more. Column 3, for example, gives the card height + 59.
        EXPECT_EQ(game.GetDropTarget(target)->GetHeight(), kCardHeight + 8 + 17 * target);
        game.CreateCardMarkers(nullptr);
        EXPECT_FALSE(game.GetDropTarget(target)->IsVisible());
    }
}

}  // namespace solgame_tests
