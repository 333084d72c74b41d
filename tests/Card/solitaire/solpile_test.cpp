// Solitaire cards, decks and piles: the decks of the types, the build rules, the acceptance
// test, picking up, and the piles' normal and undo paths.
#include <gtest/gtest.h>

#include <map>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "kivlib/kivevent.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/support/apptestfixture.h"

namespace solpile_tests {

using sol_test::BareGame;
using sol_test::SolTestHost;
using sol_test::TestPile;
using sol_test::TestVariant;

class SolPileTest : public dravo_test::AppSandboxTest {
protected:
    SolTestHost m_host;
};

TEST_F(SolPileTest, DecksByType) {
    struct Case {
        int type, size, dealIndex;
    };
    for (const Case c : {Case{21, 52, 51}, Case{0, 52, 51}, Case{14, 24, 23}, Case{49, 52, 51},
                         Case{35, 104, 103}, Case{44, 104, 103}, Case{45, 52, 51}}) {
        BareGame game(m_host, c.type);
        Solitaire_Deck& deck = *game.GetDeck();
        EXPECT_EQ(deck.Size(), c.size) << c.type;
        EXPECT_EQ(deck.GetDealIndex(), c.dealIndex) << c.type;
        EXPECT_EQ(deck.m_nMoveCounter, 0);
        std::map<int, int> ranks;
        for (int i = 0; i < deck.Size(); ++i) {
            ranks[deck.GetCard(i)->GetRank()]++;
            EXPECT_EQ(deck.GetCard(i)->GetOwner(), -1);
        }
        if (c.type == 0) {
            EXPECT_EQ(ranks[14], 4);
            EXPECT_EQ(ranks[1], 0);
        }
        if (c.type == 49) {
            // Sum 11 counts jacks as 11: a whole pack.
            EXPECT_EQ(ranks[1], 4);
            EXPECT_EQ(ranks[11], 4);
        }
        if (c.type == 14) {
            // Built suit by suit with the ace last, each card added at the front: the first
            // card dealt (index 23) is spades' nine, and the ace closes each suit.
            EXPECT_EQ(deck.GetCard(23)->GetRank(), 9);
            EXPECT_EQ(deck.GetCard(23)->GetSuit(), 0);
            EXPECT_EQ(deck.GetCard(18)->GetRank(), 1);
            EXPECT_EQ(deck.GetCard(0)->GetRank(), 1);
            EXPECT_EQ(deck.GetCard(0)->GetSuit(), 3);
        }
        EXPECT_EQ(deck.GetCard(deck.Size()), nullptr);
        EXPECT_EQ(deck.GetCard(-1), nullptr);
    }
}

TEST_F(SolPileTest, BuildRulesWithStepAndWrap) {
    BareGame game(m_host, 21);
    SolHand& pile = *game.Add(SOL_TABLEAU);
    SolCard* sevenS = game.Card(7, 0);
    SolCard* sixH = game.Card(6, 3);
    SolCard* sixC = game.Card(6, 1);
    SolCard* eightS = game.Card(8, 0);
    SolCard* eightD = game.Card(8, 2);
    SolCard* sevenC = game.Card(7, 1);
    SolCard* aceS = game.Card(1, 0);
    SolCard* kingH = game.Card(13, 3);
    struct Case {
        int rule;
        SolCard *lower, *upper;
        bool follows;
    };
    const Case cases[] = {
        {0, sevenS, sixH, false},
        {1, sevenS, eightD, true},
        {1, sevenS, sixH, false},
        {2, sevenS, sixH, true},
        {3, sevenS, eightS, true},
        {3, sevenS, sixC, true},
        {4, sevenS, eightS, true},
        {4, sevenS, eightD, false},
        {5, sevenC, sixC, true},
        {5, sevenS, sixH, false},
        {6, sevenS, eightD, true},
        {6, sevenS, eightS, false},
        {7, sevenS, sixH, true},
        {7, sevenS, sixC, false},
        {8, sevenS, sixC, true},
        {8, sevenC, sixC, false},
        {9, sevenS, eightD, true},
        {9, sevenS, sixH, true},
        {9, sevenS, sixC, false},
        {10, aceS, kingH, true},
        {11, sevenS, sixH, false},
        // Without wrap the ends do not meet.
        {2, aceS, kingH, false},
        {1, kingH, aceS, false},
    };
    for (const Case& c : cases) {
        pile.m_nBuildRule = c.rule;
        EXPECT_EQ(pile.FollowsRule(c.lower, c.upper), c.follows)
            << "rule " << c.rule << " " << c.lower->GetRank() << " " << c.upper->GetRank();
    }
    // A missing lower card fails every rule.
    pile.m_nBuildRule = 10;
    EXPECT_FALSE(pile.FollowsRule(nullptr, sixH));

    pile.m_bWrapRanks = true;
    pile.m_nBuildRule = 2;
    EXPECT_TRUE(pile.FollowsRule(aceS, kingH));  // a king on an ace downward
    pile.m_nBuildRule = 1;
    EXPECT_TRUE(pile.FollowsRule(kingH, aceS));  // an ace on a king upward
    pile.m_nRankStep = 2;
    EXPECT_TRUE(pile.FollowsRule(game.Card(12, 2), aceS));
    EXPECT_FALSE(pile.FollowsRule(kingH, aceS));
}

TEST_F(SolPileTest, EmptyRulesAndLocks) {
    BareGame game(m_host, 21);
    SolHand& pile = *game.Add(SOL_TABLEAU);
    SolCard* ace = game.Card(1, 0);
    SolCard* king = game.Card(13, 1);
    SolCard* five = game.Card(5, 2);
    struct Case {
        int rule, base;
        SolCard* card;
        bool takes;
    };
    for (const Case& c :
         {Case{0, 0, ace, false}, Case{1, 0, ace, true}, Case{1, 0, king, false}, Case{2, 0, king, true},
          Case{2, 0, five, false}, Case{3, 0, five, true}, Case{3, 5, five, true}, Case{3, 6, five, false},
          Case{4, 0, king, true}, Case{5, 0, ace, false}}) {
        pile.m_nEmptyRule = c.rule;
        pile.m_nBaseRank = c.base;
        EXPECT_EQ(pile.AcceptsOnEmpty(c.card), c.takes) << c.rule << " " << c.base;
    }
    // Aces Up's high ace counts as an ace.
    BareGame acesUp(m_host, 0);
    SolHand& empty = *acesUp.Add(SOL_FOUNDATION, 4, 1);
    EXPECT_TRUE(empty.AcceptsOnEmpty(acesUp.Card(14, 2)));

    // Locks of the card's own pile: 0 anywhere, 1 to foundations only, 2 never.
    SolHand& source = *game.Add(SOL_TABLEAU);
    SolHand& foundation = *game.Add(SOL_FOUNDATION, 4, 1);
    game.Deal(source, ace);
    for (int lock : {0, 1, 2}) {
        source.m_nLock = lock;
        EXPECT_EQ(pile.IsSourceFree(ace), lock == 0) << lock;
        EXPECT_EQ(foundation.IsSourceFree(ace), lock != 2) << lock;
        EXPECT_EQ(ace->CanPickUp(0, 0), lock != 2) << lock;
        game.m_bMoveUnderWay = false;
        ace->DropCarriedRun();
    }
}

TEST_F(SolPileTest, CanAcceptAsOneTable) {
    BareGame game(m_host, 21);
    SolHand& column = *game.Add(SOL_TABLEAU, 7, 2);
    SolHand& other = *game.Add(SOL_TABLEAU, 7, 2);
    SolHand& foundation = *game.Add(SOL_FOUNDATION, 4, 1, 13, 0, 2);
    SolHand& waste = *game.Add(SOL_WASTE, 10, 4, 24, 0, 0);
    SolHand& full = *game.Add(SOL_TABLEAU, 7, 4, 2);
    game.Deal(column, game.Card(9, 0), false);
    SolCard* eightH = game.Card(8, 3);
    SolCard* sevenS = game.Card(7, 0);
    game.Deal(column, eightH);
    game.Deal(column, sevenS);
    game.Deal(other, game.Card(9, 3));
    SolCard* aceD = game.Card(1, 2);
    game.Deal(other, game.Card(8, 0));
    SolCard* sevenC = game.Card(7, 1);
    game.Deal(other, sevenC);
    game.Deal(full, game.Card(9, 1));

    // A foundation refuses a card below the top and any card carrying a run.
    SolHand& aces = *game.Add(SOL_TABLEAU, 7, 4);
    game.Deal(aces, aceD);
    game.Deal(aces, game.Card(12, 0));
    EXPECT_FALSE(foundation.CanAccept(aceD));
    SolHand& single = *game.Add(SOL_TABLEAU, 7, 4);
    SolCard* aceH = game.Card(1, 3);
    game.Deal(single, aceH);
    EXPECT_TRUE(foundation.CanAccept(aceH));
    aceH->CarriedRun().AddToEnd(game.Card(2, 3));
    EXPECT_FALSE(foundation.CanAccept(aceH));
    aceH->DropCarriedRun();

    // The build rule, a full pile, and the moving count of a card below the top (Klondike
    // moves the whole run with it).
    EXPECT_TRUE(other.CanAccept(game.Card(6, 3)));
    EXPECT_FALSE(other.CanAccept(game.Card(6, 0)));
    SolCard* eightD = game.Card(8, 2);
    EXPECT_TRUE(full.CanAccept(eightD));
    EXPECT_FALSE(full.CanAccept(eightH));  // the eight and the seven on it would make three
    full.m_nMaxCards = 1;
    EXPECT_FALSE(full.CanAccept(eightD));

    // The waste never takes a tableau card.
    EXPECT_FALSE(waste.CanAccept(sevenC));
    EXPECT_TRUE(waste.CanAccept(game.Card(2, 2)));

    // Build rule 0 takes nothing.
    other.m_nBuildRule = 0;
    EXPECT_FALSE(other.CanAccept(game.Card(6, 3)));
}

TEST_F(SolPileTest, MovingCountOfTheListedTypesOnly) {
    for (int type : {21, 3}) {
        BareGame game(m_host, type);
        SolHand& column = *game.Add(SOL_TABLEAU, 7, 2);
        SolHand& target = *game.Add(SOL_TABLEAU, 7, 2, 2);
        SolCard* eightH = game.Card(8, 3);
        game.Deal(column, eightH);
        game.Deal(column, game.Card(7, 0));
        game.Deal(target, game.Card(9, 0));
        EXPECT_EQ(target.CanAccept(eightH), type != 21) << type;
    }
}

TEST_F(SolPileTest, FlowerGardenReserveCardsGoToFoundationsFromAnywhere) {
    BareGame game(m_host, 15);
    SolHand& reserve = *game.Add(SOL_RESERVE, 0, 0, 16, 0, 0);
    SolHand& foundation = *game.Add(SOL_FOUNDATION, 4, 1, 13, 0, 2);
    SolCard* ace = game.Card(1, 0);
    game.Deal(reserve, ace);
    game.Deal(reserve, game.Card(5, 1));
    EXPECT_TRUE(foundation.CanAccept(ace));
    EXPECT_TRUE(ace->CanPickUp(0, 0));
    EXPECT_EQ(ace->GetCarriedRun(), nullptr);  // picked up alone
}

TEST_F(SolPileTest, PickingUpFollowsTheRunRule) {
    BareGame game(m_host, 21);
    SolHand& column = *game.Add(SOL_TABLEAU, 7, 2, 52, 0);
    SolCard* down = game.Card(10, 1);
    SolCard* nineH = game.Card(9, 3);
    SolCard* eightS = game.Card(8, 0);
    game.Deal(column, down, false);
    game.Deal(column, nineH);
    game.Deal(column, eightS);
    auto tryPick = [&](SolCard* card) {
        const bool ok = card->CanPickUp(card->GetX() + 5, card->GetY() + 5);
        game.m_bMoveUnderWay = false;
        const int carried = card->GetCarriedRun() ? card->GetCarriedRun()->Size() : 0;
        card->DropCarriedRun();
        return ok ? carried : -1;
    };
    EXPECT_EQ(tryPick(down), -1);   // face down and not the top
    EXPECT_EQ(tryPick(nineH), -1);  // run rule 0: only the top
    EXPECT_EQ(tryPick(eightS), 0);
    column.m_nRunRule = 2;
    EXPECT_EQ(tryPick(nineH), 1);
    column.m_nRunRule = 1;
    EXPECT_EQ(tryPick(nineH), 1);  // the card below is face down
    column.m_nRunRule = 3;
    EXPECT_EQ(tryPick(nineH), 1);
    column.m_nLock = 2;
    EXPECT_EQ(tryPick(eightS), -1);
    // A face-down top card may be picked up.
    column.m_nLock = 0;
    eightS->ShowBack();
    EXPECT_EQ(tryPick(eightS), 0);
    // While a move is under way the answer is yes at once.
    game.m_bMoveUnderWay = true;
    EXPECT_TRUE(down->CanPickUp(0, 0));
}

TEST_F(SolPileTest, AddAndUndoKeepScoreFacesAndRuns) {
    BareGame game(m_host, 21);
    SolHand& column = *game.Add(SOL_TABLEAU, 7, 2);
    SolHand& target = *game.Add(SOL_TABLEAU, 7, 2);
    SolHand& foundation = *game.Add(SOL_FOUNDATION, 4, 1, 13, 0, 2);
    SolCard* down = game.Card(3, 1);
    SolCard* nineH = game.Card(9, 3);
    SolCard* eightS = game.Card(8, 0);
    game.Deal(column, down, false);
    game.Deal(column, nineH);
    game.Deal(column, eightS);
    game.Deal(target, game.Card(10, 0));
    SolCard* aceC = game.Card(1, 1);
    SolHand& single = *game.Add(SOL_TABLEAU, 7, 4);
    game.Deal(single, aceC);

    // A run moves with its card; the card below turns face up when uncovered.
    ASSERT_TRUE(nineH->CanPickUp(0, 0));
    game.m_bMoveUnderWay = false;
    target.AddCard(nineH);
    column.RemoveCard(nineH);
    EXPECT_EQ(target.Size(), 3);
    EXPECT_EQ(target.GetTopCard(), eightS);
    EXPECT_EQ(eightS->GetPile(), &target);
    EXPECT_EQ(column.Size(), 1);
    EXPECT_TRUE(down->IsFaceUp());
    EXPECT_TRUE(nineH->GetNewestMove().bLayOnFaceDown);
    EXPECT_TRUE(nineH->GetNewestMove().bCarriedRun);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, 1);

    foundation.AddCard(aceC);
    single.RemoveCard(aceC);
    EXPECT_EQ(game.m_nScore, 1);

    // Undo: the foundation move lowers the score, the run comes back and the uncovered card
    // turns face down again.
    game.m_bUndoing = true;
    aceC->UndoMove();
    EXPECT_EQ(game.m_nScore, 0);
    EXPECT_EQ(aceC->GetPile(), &single);
    nineH->UndoMove();
    game.m_bUndoing = false;
    EXPECT_EQ(column.Size(), 3);
    EXPECT_EQ(column.GetTopCard(), eightS);
    EXPECT_EQ(target.Size(), 1);
    EXPECT_FALSE(down->IsFaceUp());
    EXPECT_EQ(eightS->GetPile(), &column);
    EXPECT_EQ(nineH->GetNewestMove().nMove, -1);
}

TEST_F(SolPileTest, AHundredAndFirstPileStaysOutsideTheTable) {
    BareGame game(m_host, 21);
    for (int i = 0; i < kSolMaxPiles; ++i) game.Add(SOL_TABLEAU);
    EXPECT_EQ(game.GetRegisteredPileCount(), kSolMaxPiles);
    EXPECT_EQ(CountAsserts("false"), 0);
    SolHand* extra = game.Add(SOL_TABLEAU);
    EXPECT_FALSE(extra->IsRegistered());
    EXPECT_EQ(game.GetRegisteredPileCount(), kSolMaxPiles);
    EXPECT_EQ(CountAsserts("false"), 1);
    EXPECT_FALSE(game.RegisterPile(game.GetRegisteredPile(3)));
}

TEST_F(SolPileTest, StackedPilesFollowTheJitterPattern) {
    BareGame game(m_host, 21);
    SolHand& foundation = *game.Add(SOL_FOUNDATION, 10, 4, 52, 0, 0);
    for (int rank = 1; rank <= 4; ++rank) foundation.AddCard(game.Card(rank, 0));
    // The base plus the steps (0,0), (-1,-1), (1,0), then x - 2, y - 1.
    EXPECT_EQ(foundation.GetNextX(), foundation.m_nBaseX + 0 - 2);
    EXPECT_EQ(foundation.GetNextY(), foundation.m_nBaseY - 1 - 1);
    ASSERT_NE(foundation.GetStackEdge(4), nullptr);
    EXPECT_TRUE(foundation.GetStackEdge(4)->IsVisible());
}

TEST_F(SolPileTest, MouseDragLeavingThePlaneDrops) {
    BareGame game(m_host, 21);
    SolHand& column = *game.Add(SOL_TABLEAU, 7, 2);
    SolCard* nine = game.Card(9, 3);
    SolCard* eight = game.Card(8, 0);
    game.Deal(column, nine);
    game.Deal(column, eight);
    for (SolCard* card : {nine, eight}) card->SetSize(71, 96);
    kivEvent down;
    down.m_nType = EVENT_MOUSE_DOWN;
    down.m_nX = nine->GetX() + 5;
    down.m_nY = nine->GetY() + 5;
    down.m_nModifiers = MOD_LEFT_BUTTON;
    nine->HandleEvent(down);
    ASSERT_TRUE(nine->IsDragged());
    ASSERT_TRUE(game.m_bMoveUnderWay);
    kivEvent move;
    move.m_nType = EVENT_MOUSE_MOVE;
    move.m_nX = down.m_nX + 40;
    move.m_nY = down.m_nY + 30;
    move.m_nModifiers = MOD_LEFT_BUTTON;
    nine->HandleEvent(move);
    EXPECT_EQ(nine->GetX(), 0 + 40);
    EXPECT_EQ(eight->GetX(), 0 + 40);  // the carried run follows
    move.m_nX = -10;
    nine->HandleEvent(move);
    EXPECT_FALSE(nine->IsDragged());
    EXPECT_FALSE(game.m_bMoveUnderWay);
    EXPECT_EQ(nine->GetX(), 0);  // back where it was picked up
    EXPECT_EQ(column.Size(), 2);
}

}  // namespace solpile_tests
