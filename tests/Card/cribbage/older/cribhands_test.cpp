// The older Cribbage's hands on the table: the three card orders and a card dragged by the
// human, dropped on the play area or elsewhere.
#include <gtest/gtest.h>

#include "kivlib/kivevent.h"
#include "shell/card/cardpictures.h"
#include "tests/Card/cribbage/older/cribstandin.h"
#include "tests/support/apptestfixture.h"

namespace cribhands_tests {

using crib_test::StandInGame;

class CribHandsTest : public dravo_test::AppSandboxTest {
protected:
    static kivEvent Mouse(int type, int x, int y) {
        kivEvent e;
        e.m_nType = type;
        e.m_nX = x;
        e.m_nY = y;
        e.m_nModifiers = MOD_LEFT_BUTTON;
        return e;
    }
    // South holds these ranks, laid out as the option says; the cards sized for hit tests.
    static CribHand* Deal(StandInGame& game, std::initializer_list<int> ranks) {
        CribHand* hand = game.players[0].GetHand();
        int suit = 0;
        for (int rank : ranks) {
            CribCard* card = game.CardOf(rank, suit++ % 4);
            card->SetSize(kCardWidth, kCardHeight);
            card->Show();
            game.Give(0, card);
        }
        hand->Arrange();
        return hand;
    }
    // Presses the card, drags it and lets go at (x, y).
    static void Drag(CribCard* card, int x, int y) {
        kivEvent down = Mouse(EVENT_MOUSE_DOWN, card->GetX() + 5, card->GetY() + 5);
        card->HandleEvent(down);
        kivEvent move = Mouse(EVENT_MOUSE_MOVE, x, y);
        card->HandleEvent(move);
        kivEvent up = Mouse(EVENT_MOUSE_UP, x, y);
        card->HandleEvent(up);
    }
};

TEST_F(CribHandsTest, AscendingDescendingAndThePlayersOwnOrder) {
    StandInGame game;
    CribHand* hand = Deal(game, {9, 3, 7});
    // Ascending: the hand's order, ranks up.
    EXPECT_EQ(hand->GetCard(0)->GetRank(), 3);
    EXPECT_EQ(hand->GetCard(0)->GetX(), 259);
    EXPECT_EQ(hand->GetCard(2)->GetX(), 299);
    // Descending: from the last card, priorities 10 - index.
    game.sorting = 2;
    hand->Arrange();
    EXPECT_EQ(hand->GetCard(2)->GetX(), 259);
    EXPECT_EQ(hand->GetCard(2)->GetPriority(), 8);
    EXPECT_EQ(hand->GetCard(0)->GetX(), 299);
    EXPECT_EQ(hand->GetCard(0)->GetPriority(), 10);
    // No sorting: the order the player left them in, by x; a card left of the hand stays.
    game.sorting = 0;
    hand->GetCard(0)->SetPosition(330, 430);  // the 3
    hand->GetCard(1)->SetPosition(270, 430);  // the 7
    hand->GetCard(2)->SetPosition(100, 430);  // the 9, dragged off to the left
    hand->Arrange();
    EXPECT_EQ(hand->GetCard(1)->GetX(), 259);
    EXPECT_EQ(hand->GetCard(1)->GetPriority(), 5);
    EXPECT_EQ(hand->GetCard(0)->GetX(), 279);
    EXPECT_EQ(hand->GetCard(0)->GetPriority(), 6);
    EXPECT_EQ(hand->GetCard(2)->GetX(), 100);
}

TEST_F(CribHandsTest, ADroppedCardGoesBackUnlessItIsPlayedOrTrayed) {
    StandInGame game;
    CribHand* hand = Deal(game, {4, 8, 13});
    game.current = 0;
    CribCard* four = hand->GetCard(0);
    const int x = four->GetX(), y = four->GetY(), priority = four->GetPriority();
    // Outside the play area: back where it was picked up.
    Drag(four, 150, 150);
    EXPECT_EQ(four->GetX(), x);
    EXPECT_EQ(four->GetY(), y);
    EXPECT_EQ(four->GetPriority(), priority);
    EXPECT_EQ(game.sentPlay, nullptr);
    // On the play area: played.
    Drag(four, 380, 330);
    EXPECT_EQ(game.sentPlay, four);
    // A card that would pass 31 is refused and goes back.
    for (CribCard* card : {game.CardOf(10, 3), game.CardOf(10, 2), game.CardOf(5, 3)}) {
        card->SetOwner(1);
        game.Play(card);
    }
    game.current = 0;
    game.sentPlay = nullptr;
    CribCard* king = hand->GetCard(2);
    const int kingX = king->GetX();
    Drag(king, 380, 330);
    EXPECT_EQ(game.sentPlay, nullptr);
    EXPECT_STREQ(game.message, "SID_CRIBBAGE_ILLEGALPLAY_MESSAGE");
    EXPECT_EQ(king->GetX(), kingX);
    // Choosing the crib: over the tray the card goes in, elsewhere back into the hand.
    game.scriptState = CRIB_STATE_CRIB_SELECTION;
    CribCard* eight = hand->GetCard(1);
    Drag(eight, 150, 150);
    EXPECT_FALSE(eight->m_bInTray);
    EXPECT_EQ(eight->GetY(), 430);
    Drag(eight, 300, 250);
    EXPECT_TRUE(eight->m_bInTray);
    // A right click goes to the game.
    kivEvent right = Mouse(EVENT_MOUSE_DOWN, king->GetX() + 5, king->GetY() + 5);
    right.m_nModifiers = MOD_RIGHT_BUTTON;
    king->HandleEvent(right);
    EXPECT_EQ(game.clicked, king);
}

}  // namespace cribhands_tests
