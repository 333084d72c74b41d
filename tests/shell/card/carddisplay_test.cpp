/*
 * Checks where cards and piles are drawn, which picture they take and how they answer the mouse. A
 * test builds each kivEvent itself and passes it to one card's HandleEvent, so the test picks the
 * target card, not the drawing order. TestCard counts the callbacks that result. The picture
 * source and the drag flag are shared by all cards, so they are reset after each test.
 */
#include "shell/card/carddisplay.h"

#include <gtest/gtest.h>

#include "kivlib/kivevent.h"
#include "tests/support/apptestfixture.h"

namespace carddisplay_tests {

using dravo_test::AppSandboxTest;

class CardDisplayTest : public AppSandboxTest {
protected:
    // The picture source and the drag flag live outside any one card, so a test that changes them
    // could affect the next. A null source brings back the default choices, and the flag is
    // cleared in case a failed ASSERT left a test with a card still held.
    void TearDown() override {
        SetCardPictureChoicesSource(nullptr);
        ClearCardDragging();
        AppSandboxTest::TearDown();
    }
    static kivEvent Mouse(int type, int x, int y, int buttons) {
        kivEvent e;
        e.m_nType = type;
        e.m_nX = x;
        e.m_nY = y;
        e.m_nModifiers = buttons;
        return e;
    }
};

// A game's card: selectable on demand, counting clicks and drops.
class TestCard : public CardDisplay {
public:
    TestCard() : CardDisplay(1, nullptr) {}
    bool IsSelectable() override { return selectable; }
    void OnClick() override { ++clicks; }
    void OnDrop() override { ++drops; }
    // Shown at (x, y), hit-testing at card size (the tests load no pictures).
    void ShowAt(int x, int y) {
        Show();
        SetPosition(x, y);
        SetSize(kCardWidth, kCardHeight);
    }
    bool selectable = true;
    int clicks = 0;
    int drops = 0;
};

TEST_F(CardDisplayTest, JitterOffsetsSumThePattern) {
    // Offset n is the running sum of small steps, so entry 4 at (0, -2) already includes the steps
    // before it.
    const int expected[][2] = {{0, 0}, {0, 0}, {-1, -1}, {0, -1}, {0, -2}};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(StockDisplay::GetStackOffsetX(n), expected[n][0]) << n;
        EXPECT_EQ(StockDisplay::GetStackOffsetY(n), expected[n][1]) << n;
    }
    // A whole cycle drifts by (-1, -3).
    EXPECT_EQ(StockDisplay::GetStackOffsetX(13), -1);
    EXPECT_EQ(StockDisplay::GetStackOffsetY(13), -3);
    EXPECT_EQ(StockDisplay::GetStackOffsetX(26), -2);
    // Each full cycle of 13 adds its drift again: 27 is two cycles and one place, so y is 2 * -3 +
    // 0 = -6.
    EXPECT_EQ(StockDisplay::GetStackOffsetY(27), -6);
}

TEST_F(CardDisplayTest, ShowCardsLaysOutThePileWithEdgesAboveLeft) {
    StockDisplay pile(0, 2);
    pile.SetPosition(100, 100);
    pile.SetPriority(10);
    pile.ShowCards(3, FACE_DOWN_CARD);
    // Card i takes stack offset i + 1 from the pile's position: card 1 uses offset 2, which is
    // (-1, -1), and lands on (99, 99). Each edge sits 2 left of its card and 1 above it.
    const int cards[3][2] = {{100, 100}, {99, 99}, {100, 99}};
    const int edges[3][2] = {{98, 99}, {97, 98}, {98, 98}};
    for (int i = 0; i < 3; ++i) {
        CardDisplay* card = pile.GetCardDisplay(i);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->GetX(), cards[i][0]) << i;
        EXPECT_EQ(card->GetY(), cards[i][1]) << i;
        EXPECT_EQ(card->GetPriority(), 10 + i + 1);
        EXPECT_EQ(card->m_nVariant, 2);
        EXPECT_EQ(card->GetView(), kDefaultCardBack);
        EXPECT_EQ(card->GetCardCel(), 2);
        EXPECT_TRUE(card->IsVisible());
        kivView* edge = pile.GetEdge(i);
        ASSERT_TRUE(edge);
        EXPECT_EQ(edge->GetX(), edges[i][0]) << i;
        EXPECT_EQ(edge->GetY(), edges[i][1]) << i;
        EXPECT_EQ(edge->GetView(), kCardEdgeView);
        EXPECT_EQ(edge->IsVisible(), i > 0);
    }
    EXPECT_TRUE(pile.IsVisible());
    EXPECT_EQ(pile.GetVisibleCount(), 3);
    EXPECT_EQ(pile.GetTopCardX(), 100);
    EXPECT_EQ(pile.GetTopCardY(), 99);
    EXPECT_EQ(pile.GetTopCardDisplay(), pile.GetCardDisplay(2));
    // The next card would be the fourth, so it takes offset 4 and its y is 100 - 2 = 98.
    EXPECT_EQ(pile.GetNextCardX(), 100);
    EXPECT_EQ(pile.GetNextCardY(), 98);

    // Fewer cards hide the rest; none leaves only the pile.
    pile.ShowCards(1, MakeCard(QUEEN, HEARTS));
    EXPECT_FALSE(pile.GetCardDisplay(1)->IsVisible());
    EXPECT_FALSE(pile.GetEdge(2)->IsVisible());
    EXPECT_EQ(pile.GetVisibleCount(), 1);
    pile.ShowCards(0, FACE_DOWN_CARD);
    EXPECT_EQ(pile.GetVisibleCount(), 0);
    EXPECT_FALSE(pile.GetEdge(1)->IsVisible());
    EXPECT_TRUE(pile.IsVisible());
    EXPECT_EQ(pile.GetTopCardX(), 100);
}

TEST_F(CardDisplayTest, ThirteenCardsPutTheNextOneLeftOfThePile) {
    StockDisplay pile(0, 0);
    pile.SetPosition(300, 200);
    pile.ShowCards(13, FACE_DOWN_CARD);
    // Thirteen cards are shown, so the next one takes offset 14: the cycle's drift of -1 plus
    // offset 1, which is 0, gives 299.
    EXPECT_EQ(pile.GetNextCardX(), 299);
    pile.SetPosition(310, 190);
    EXPECT_EQ(pile.GetCardDisplay(1)->GetX(), 309);
    EXPECT_EQ(pile.GetCardDisplay(1)->GetY(), 189);
    EXPECT_EQ(pile.GetEdge(1)->GetX(), 307);
    pile.Hide();
    EXPECT_EQ(pile.GetVisibleCount(), 0);
    EXPECT_FALSE(pile.IsVisible());
    EXPECT_EQ(CountAsserts("false"), 0);
    // Asking an empty pile for its top card raises an assertion but still returns card 0.
    EXPECT_EQ(pile.GetTopCardDisplay(), pile.GetCardDisplay(0));
    EXPECT_EQ(CountAsserts("false"), 1);
    // More cards than a pile holds draw a full pile.
    pile.ShowCards(MAX_DECK_SIZE + 5, FACE_DOWN_CARD);
    EXPECT_EQ(pile.GetVisibleCount(), MAX_DECK_SIZE);
}

TEST_F(CardDisplayTest, ShowPicksTheBackTheFaceOrNothing) {
    TestCard card;
    EXPECT_FALSE(card.IsVisible());
    card.m_nVariant = 1;
    card.Show();
    EXPECT_TRUE(card.IsVisible());
    EXPECT_EQ(card.GetView(), kDefaultCardBack);
    EXPECT_EQ(card.GetCardCel(), 1);

    SetCardPictureChoicesSource([] { return CardPictureChoices{3150650, 3150000, 27300}; });
    card.m_nCard = MakeCard(QUEEN, HEARTS);
    card.m_nVariant = 0;
    card.Show();
    EXPECT_EQ(card.GetView(), 3150000);
    // Frames run clubs, diamonds, hearts, spades, each from the two up to the ace, so the queen of
    // hearts is 2 * 13 + 10 = 36.
    EXPECT_EQ(card.GetCardCel(), 36);
    card.m_bFaceDown = true;
    card.Show();
    EXPECT_EQ(card.GetView(), 3150650);

    // An empty code hides a card that was visible, even with the face-down flag still set.
    card.m_nCard = EMPTY_CARD;
    card.Show();
    EXPECT_FALSE(card.IsVisible());
}

TEST_F(CardDisplayTest, DragFollowsThePointerAndDropsOnRelease) {
    TestCard card;
    card.ShowAt(200, 300);
    card.SetPriority(12);
    // The press grabs the card 10 right of and 20 below its corner, and that offset holds for the
    // whole drag: the move to (410, 120) puts the corner at (400, 100).
    kivEvent down = Mouse(EVENT_MOUSE_DOWN, 210, 320, MOD_LEFT_BUTTON);
    card.HandleEvent(down);
    EXPECT_TRUE(down.m_bClaimed);
    EXPECT_TRUE(IsCardBeingDragged());
    // A held card is raised to priority 500, and the old value is kept so that it can be put back.
    EXPECT_EQ(card.GetPriority(), 500);
    EXPECT_EQ(card.GetSavedPriority(), 12);
    EXPECT_EQ(card.GetStartX(), 200);

    kivEvent move = Mouse(EVENT_MOUSE_MOVE, 410, 120, 0);
    card.HandleEvent(move);
    EXPECT_EQ(card.GetX(), 400);
    EXPECT_EQ(card.GetY(), 100);

    // No right click while a card is held.
    kivEvent right = Mouse(EVENT_MOUSE_DOWN, 410, 120, MOD_RIGHT_BUTTON);
    card.HandleEvent(right);
    EXPECT_EQ(card.clicks, 0);

    // The release moves the card too: the pointer went from (410, 120) to (420, 130) with no move
    // event between.
    kivEvent up = Mouse(EVENT_MOUSE_UP, 420, 130, MOD_LEFT_BUTTON);
    card.HandleEvent(up);
    EXPECT_EQ(card.drops, 1);
    EXPECT_FALSE(IsCardBeingDragged());
    EXPECT_EQ(card.GetX(), 410);
    EXPECT_EQ(card.GetY(), 110);

    // A right press clicks at once, without waiting for a release, and leaves the card unpressed.
    // It works again here because the drop cleared the drag flag.
    kivEvent click = Mouse(EVENT_MOUSE_DOWN, 420, 130, MOD_RIGHT_BUTTON);
    card.HandleEvent(click);
    EXPECT_EQ(card.clicks, 1);
    EXPECT_TRUE(click.m_bClaimed);
    EXPECT_FALSE(card.IsPressed());
}

TEST_F(CardDisplayTest, APressAndReleaseWithoutADragIsTheCardsClick) {
    // (pointer moved to before the release, clicks, drops): a tremble of a few pixels is still
    // a click and the card lies where it was; a longer way is a drag.
    const struct {
        int dx, dy, clicks, drops;
    } cases[] = {{0, 0, 1, 0}, {3, -4, 1, 0}, {5, 0, 0, 1}, {0, 40, 0, 1}};
    // Straight distance cannot be what decides: (3, -4) and (5, 0) are both 5 pixels long, yet the
    // first is a click and the second a drag. The larger of the two axis offsets, 4 against 5,
    // tells them apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        TestCard card;
        card.ShowAt(200, 300);
        card.SetPriority(12);
        kivEvent down = Mouse(EVENT_MOUSE_DOWN, 210, 320, MOD_LEFT_BUTTON);
        card.HandleEvent(down);
        kivEvent move = Mouse(EVENT_MOUSE_MOVE, 210 + c.dx, 320 + c.dy, 0);
        card.HandleEvent(move);
        kivEvent up = Mouse(EVENT_MOUSE_UP, 210 + c.dx, 320 + c.dy, MOD_LEFT_BUTTON);
        card.HandleEvent(up);
        EXPECT_EQ(card.clicks, c.clicks);
        EXPECT_EQ(card.drops, c.drops);
        EXPECT_FALSE(IsCardBeingDragged());
        EXPECT_FALSE(card.IsPressed());
        if (c.clicks) {
            EXPECT_EQ(card.GetX(), 200);
            EXPECT_EQ(card.GetY(), 300);
            EXPECT_EQ(card.GetPriority(), 12);
        }
    }

    // A pointer that strays and comes back has dragged the card.
    TestCard card;
    card.ShowAt(200, 300);
    kivEvent down = Mouse(EVENT_MOUSE_DOWN, 210, 320, MOD_LEFT_BUTTON);
    card.HandleEvent(down);
    kivEvent away = Mouse(EVENT_MOUSE_MOVE, 300, 320, 0);
    card.HandleEvent(away);
    // The pointer ends where it started, so the release position alone cannot decide; the earlier
    // move past the limit has to be remembered.
    kivEvent back = Mouse(EVENT_MOUSE_MOVE, 210, 320, 0);
    card.HandleEvent(back);
    kivEvent up = Mouse(EVENT_MOUSE_UP, 210, 320, MOD_LEFT_BUTTON);
    card.HandleEvent(up);
    EXPECT_EQ(card.clicks, 0);
    EXPECT_EQ(card.drops, 1);
}

TEST_F(CardDisplayTest, ADoubleClickIsOneClickEvenWhenAnotherCardSlidUnderThePointer) {
    // A double click arrives as a click, a second press and release marked double, and a
    // right press and release marked double.
    auto doubleClick = [&](TestCard& first, TestCard& second) {
        const int buttons[] = {MOD_LEFT_BUTTON, MOD_LEFT_BUTTON | MOD_DOUBLE_CLICK,
                               MOD_RIGHT_BUTTON | MOD_DOUBLE_CLICK};
        for (int i = 0; i < 3; ++i) {
            // Only the first press and release go to the first card. The events marked double go
            // to the second, as when a click moved one card away and uncovered another.
            TestCard& card = i == 0 ? first : second;
            kivEvent down = Mouse(EVENT_MOUSE_DOWN, 10, 10, buttons[i]);
            card.HandleEvent(down);
            kivEvent up = Mouse(EVENT_MOUSE_UP, 10, 10, buttons[i]);
            card.HandleEvent(up);
        }
    };
    TestCard card;
    card.ShowAt(0, 0);
    doubleClick(card, card);
    EXPECT_EQ(card.clicks, 1);
    EXPECT_EQ(card.drops, 0);

    TestCard under;
    under.ShowAt(0, 0);
    card.clicks = 0;
    // The card beneath gets only events marked double and counts nothing, so the knowledge that a
    // click was just made is shared between cards, not kept in each one.
    doubleClick(card, under);
    EXPECT_EQ(card.clicks, 1);
    EXPECT_EQ(under.clicks, 0);
    EXPECT_EQ(under.drops, 0);

    // A right click on its own is still the card's click, and so is a double click whose
    // first press dragged the card.
    kivEvent right = Mouse(EVENT_MOUSE_DOWN, 10, 10, MOD_RIGHT_BUTTON);
    under.HandleEvent(right);
    EXPECT_EQ(under.clicks, 1);
    kivEvent drag = Mouse(EVENT_MOUSE_DOWN, 10, 10, MOD_LEFT_BUTTON);
    under.HandleEvent(drag);
    kivEvent move = Mouse(EVENT_MOUSE_MOVE, 40, 40, 0);
    under.HandleEvent(move);
    kivEvent drop = Mouse(EVENT_MOUSE_UP, 40, 40, MOD_LEFT_BUTTON);
    under.HandleEvent(drop);
    EXPECT_EQ(under.drops, 1);
    // The drag moved the card to (30, 30), so the pointer at (35, 35) is still on it. The first
    // press ended in a drop and not a click, so the events marked double count, but only once: 1 +
    // 1 = 2.
    kivEvent secondDown = Mouse(EVENT_MOUSE_DOWN, 35, 35, MOD_LEFT_BUTTON | MOD_DOUBLE_CLICK);
    under.HandleEvent(secondDown);
    kivEvent secondUp = Mouse(EVENT_MOUSE_UP, 35, 35, MOD_LEFT_BUTTON | MOD_DOUBLE_CLICK);
    under.HandleEvent(secondUp);
    kivEvent thirdDown = Mouse(EVENT_MOUSE_DOWN, 35, 35, MOD_RIGHT_BUTTON | MOD_DOUBLE_CLICK);
    under.HandleEvent(thirdDown);
    EXPECT_EQ(under.clicks, 2);
}

TEST_F(CardDisplayTest, UnselectableCardsTakeNoInputAndHidingEndsADrag) {
    TestCard card;
    card.ShowAt(0, 0);
    card.selectable = false;
    kivEvent right = Mouse(EVENT_MOUSE_DOWN, 5, 5, MOD_RIGHT_BUTTON);
    card.HandleEvent(right);
    kivEvent left = Mouse(EVENT_MOUSE_DOWN, 5, 5, MOD_LEFT_BUTTON);
    card.HandleEvent(left);
    EXPECT_EQ(card.clicks, 0);
    EXPECT_FALSE(IsCardBeingDragged());

    // A card hidden while held (its release will never reach it) lets go of the drag flag,
    // so right clicks work again.
    card.selectable = true;
    kivEvent press = Mouse(EVENT_MOUSE_DOWN, 5, 5, MOD_LEFT_BUTTON);
    card.HandleEvent(press);
    ASSERT_TRUE(IsCardBeingDragged());
    card.Hide();
    EXPECT_FALSE(IsCardBeingDragged());
    EXPECT_FALSE(card.IsPressed());

    TestCard other;
    other.ShowAt(100, 0);
    kivEvent otherPress = Mouse(EVENT_MOUSE_DOWN, 105, 5, MOD_LEFT_BUTTON);
    other.HandleEvent(otherPress);
    ASSERT_TRUE(IsCardBeingDragged());
    ClearCardDragging();
    EXPECT_FALSE(IsCardBeingDragged());
}

}  // namespace carddisplay_tests
