/*
 * Exercises the older card classes: single cards, hands, decks, card motion and a rectangle test.
 * Events and settings are fed in directly, and positions, views, priorities and list order are
 * read back. Cards take their face view from rank, suit and variant, decks and hands order them,
 * and a drag or motion raises a card's priority for a while and then restores it. The settings
 * file is shared state: ShowAllHands changes both what ShowBack displays and how far a hand fans
 * out, so it is written before the calls that depend on it. Rejected arguments are observed by
 * counting asserts by their text.
 */
#include "Card/oldcard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/random.h"
#include "shell/card/cardpictures.h"
#include "tests/support/apptestfixture.h"

namespace oldcard_tests {

using dravo_test::AppSandboxTest;

class OldCardTest : public AppSandboxTest {
protected:
    // Builds an unclaimed event at a point. The pressed buttons travel in the modifiers field, so
    // a plain move passes 0.
    static kivEvent Mouse(int type, int x, int y, int buttons) {
        kivEvent e;
        e.m_nType = type;
        e.m_nX = x;
        e.m_nY = y;
        e.m_nModifiers = buttons;
        return e;
    }
    // A shown card at (x, y) that hit tests at card size (the tests load no pictures).
    static void Place(kivFeature& card, int x, int y) {
        card.SetPosition(x, y);
        card.SetSize(kCardWidth, kCardHeight);
        card.Show();
    }
};

// The old numbering runs spades, clubs, diamonds, hearts from 0 to 3. Outside that range the
// conversions still return something: old suit 7 gives spades and the trumps give 4, with one
// assert each, which makes the final count 2.
TEST_F(OldCardTest, SuitNumberingsConvertBothWays) {
    const CardSuit suits[] = {SPADES, CLUBS, DIAMONDS, HEARTS};
    for (int old = 0; old < 4; ++old) {
        EXPECT_EQ(OldSuitToCardSuit(old), suits[old]);
        EXPECT_EQ(CardSuitToOldSuit(suits[old]), old);
    }
    EXPECT_EQ(CountAsserts("false"), 0);
    EXPECT_EQ(OldSuitToCardSuit(7), SPADES);
    EXPECT_EQ(CardSuitToOldSuit(TAROT_TRUMPS), 4);
    EXPECT_EQ(CountAsserts("false"), 2);
}

TEST_F(OldCardTest, PackedCardCarriesRankSuitAndFaceView) {
    DravoCard card;
    card.SetVariant(1);
    // The low four bits are the rank and the bits above them the suit: 0x2C is rank 12, the queen,
    // and suit 2, diamonds in the old numbering.
    card.SetPackedCard(0x2C);
    EXPECT_EQ(card.GetRank(), QUEEN);
    EXPECT_EQ(card.GetSuit(), 2);
    EXPECT_EQ(card.GetPackedCard(), 0x2C);
    // The variant is added to the front picture's number, so variant 1 selects the picture after
    // the plain one.
    EXPECT_EQ(card.GetFaceView(), kPlainCardFrontPicture + 1);
}

TEST_F(OldCardTest, FaceAndBackPicturesAndTheShowAllHandsSwitch) {
    DravoCard card;
    card.SetPackedCard(0x2C);  // queen of diamonds
    card.SetBackView(kDefaultCardBack);
    // The variant is set after the card here, and ShowFace still uses it, so the two setters need
    // no particular order before a face is shown.
    card.SetVariant(3);
    card.ShowFace();
    EXPECT_TRUE(card.IsFaceUp());
    EXPECT_TRUE(card.IsVisible());
    EXPECT_EQ(card.GetView(), kPlainCardFrontPicture + 3);
    EXPECT_EQ(card.GetFaceView(), kPlainCardFrontPicture + 3);
    EXPECT_EQ(card.GetCel(), GetCardSetFrame(MakeCard(QUEEN, DIAMONDS)));

    card.ShowBack();
    EXPECT_FALSE(card.IsFaceUp());
    EXPECT_EQ(card.GetView(), kDefaultCardBack);
    EXPECT_EQ(card.GetCel(), 3);

    // With the switch on, ShowBack turns the card face up: both the flag and the view are those of
    // the face.
    WriteSettings("ShowAllHands=1");
    card.ShowBack();
    EXPECT_TRUE(card.IsFaceUp());
    EXPECT_EQ(card.GetView(), kPlainCardFrontPicture + 3);
    // The switch written through the settings is seen at the next turn.
    pApp->GetSettings()->SetInt("ShowAllHands", 0);
    card.ShowBack();
    EXPECT_FALSE(card.IsFaceUp());
    card.ShowFace();

    // The blank card keeps its picture even when turned face up.
    card.SetView(kBlankCardView);
    card.SetCel(0);
    card.ShowFace();
    EXPECT_TRUE(card.IsFaceUp());
    EXPECT_EQ(card.GetView(), kBlankCardView);
    EXPECT_EQ(card.GetCel(), 0);
}

TEST_F(OldCardTest, DravoCardIsDraggedRaisedAndPutBackToItsPriority) {
    DravoCard card;
    Place(card, 100, 50);
    card.SetPriority(12);

    // A right press on the card is claimed, so nothing beneath would act on it, but it starts no
    // drag.
    kivEvent right = Mouse(EVENT_MOUSE_DOWN, 110, 60, MOD_RIGHT_BUTTON);
    card.HandleEvent(right);
    EXPECT_TRUE(right.m_bClaimed);
    EXPECT_FALSE(card.IsDragging());

    // A press outside the card must stay unclaimed, which leaves it for other features.
    kivEvent miss = Mouse(EVENT_MOUSE_DOWN, 10, 10, MOD_LEFT_BUTTON);
    card.HandleEvent(miss);
    EXPECT_FALSE(miss.m_bClaimed);

    kivEvent down = Mouse(EVENT_MOUSE_DOWN, 110, 60, MOD_LEFT_BUTTON);
    card.HandleEvent(down);
    EXPECT_TRUE(down.m_bClaimed);
    EXPECT_TRUE(card.IsDragging());
    // While dragged, the card has priority 100 to lie above its neighbours. The old value, 12, and
    // the old position are kept on the card so they can be used when the drag ends.
    EXPECT_EQ(card.GetPriority(), 100);
    EXPECT_EQ(card.GetSavedPriority(), 12);
    EXPECT_EQ(card.GetSavedX(), 100);

    // A move far off the card still drags it.
    kivEvent move = Mouse(EVENT_MOUSE_MOVE, 400, 300, 0);
    card.HandleEvent(move);
    EXPECT_EQ(card.GetX(), 390);
    EXPECT_EQ(card.GetY(), 290);

    kivEvent claimed = Mouse(EVENT_MOUSE_UP, 400, 300, MOD_LEFT_BUTTON);
    // An event that something else has claimed is ignored, so this release does not end the drag.
    claimed.m_bClaimed = true;
    card.HandleEvent(claimed);
    EXPECT_TRUE(card.IsDragging());

    kivEvent up = Mouse(EVENT_MOUSE_UP, 420, 310, MOD_LEFT_BUTTON);
    card.HandleEvent(up);
    EXPECT_TRUE(up.m_bClaimed);
    EXPECT_FALSE(card.IsDragging());
    EXPECT_EQ(card.GetPriority(), 12);
    // The release also moves the card before dropping it: (420, 310) less the offset of 10 gives
    // (410, 300).
    EXPECT_EQ(card.GetX(), 410);
    EXPECT_EQ(card.GetY(), 300);
}

// The landing point varies, so the checks give limits instead of a position: x stays from 0 to 579
// and y below 380.
TEST_F(OldCardTest, CardViewRightPressThrowsItOntoTheTable) {
    CardView view;
    Place(view, 20, 20);
    kivEvent right = Mouse(EVENT_MOUSE_DOWN, 25, 25, MOD_RIGHT_BUTTON);
    view.HandleEvent(right);
    EXPECT_TRUE(right.m_bClaimed);
    EXPECT_GE(view.GetX(), 0);
    EXPECT_LT(view.GetX(), 580);
    EXPECT_LT(view.GetY(), 380);
}

TEST_F(OldCardTest, HandAdvancesAlongItsFan) {
    struct Case {
        int direction;
        bool showAll;
        int dx, dy;
    };
    // Direction 0 fans downwards, by 17 normally and by 20 when all hands are shown. Direction 1
    // fans to the right by 20, and direction 2 does not move at all, so its cards would pile up.
    const Case cases[] = {{0, false, 0, 17}, {0, true, 0, 20}, {1, false, 20, 0}, {2, false, 0, 0}};
    for (const Case& c : cases) {
        WriteSettings(c.showAll ? "ShowAllHands=1" : "");
        Hand hand;
        hand.SetDirection(c.direction);
        hand.SetNextX(30);
        hand.SetNextY(40);
        hand.AdvancePosition();
        EXPECT_EQ(hand.GetNextX(), 30 + c.dx) << c.direction;
        EXPECT_EQ(hand.GetNextY(), 40 + c.dy) << c.direction;
        hand.RetreatPosition();
        if (!c.showAll) {
            EXPECT_EQ(hand.GetNextX(), 30);
            EXPECT_EQ(hand.GetNextY(), 40);
        }
    }
    Hand hand;
    DravoCard a, b;
    hand.AddToEnd(&a);
    hand.AddToEnd(&b);
    EXPECT_EQ(hand.GetTopPriority(), 7);
    // The cards are locals declared after the hand, so they are destroyed before it. Emptying the
    // hand first leaves it with no pointers to dead cards.
    hand.RemoveAll();
}

// A pack added from the ace of spades up to the king of hearts, each at the front.
void FillPack(Deck& deck, bool aceHigh) {
    // Since each card goes to the front, the last one added ends at index 0. Suit s and rank r lie
    // at (3 - s) * 13 + 13 - r: the king of hearts at 0, its ace at 12 and the ace of spades at
    // 51.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) deck.AddCard(new Card(), rank, suit, aceHigh);
}

TEST_F(OldCardTest, DeckAddsDealsAndRanksItsAces) {
    Deck deck;
    FillPack(deck, false);
    ASSERT_EQ(deck.Size(), 52);
    auto card = [&](int i) { return static_cast<Card*>(deck.At(i)); };
    EXPECT_EQ(card(0)->GetRank(), 13);
    EXPECT_EQ(card(0)->GetSuit(), 3);
    EXPECT_EQ(card(0)->GetOwner(), -1);
    EXPECT_EQ(card(0)->GetFaceView(), kPlainCardFrontPicture);
    for (int at : {12, 25, 38, 51}) EXPECT_EQ(card(at)->GetRank(), 1) << at;
    // Changing the ace rank rewrites the aces already in the deck, not just those added later.
    deck.SetAceRank(14);
    for (int at : {12, 25, 38, 51}) EXPECT_EQ(card(at)->GetRank(), 14) << at;

    // Dealing returns the card at the index and then steps the index down. From 1 it gives cards 1
    // and 0; after that it returns null but still steps, so the index reaches -2 and then -3.
    // Dealt cards are not removed from the deck.
    deck.SetDealIndex(1);
    EXPECT_EQ(deck.DealCard(), card(1));
    EXPECT_EQ(deck.DealCard(), card(0));
    EXPECT_EQ(deck.DealCard(), nullptr);
    EXPECT_EQ(deck.GetDealIndex(), -2);
    EXPECT_EQ(deck.DealCard(), nullptr);
    EXPECT_EQ(deck.GetDealIndex(), -3);

    Card* high = new Card();
    // With ace high, rank 1 is stored as 14 at once, and the card's value is one less, 13.
    deck.AddCard(high, 1, 2, true);
    EXPECT_EQ(high->GetRank(), 14);
    EXPECT_EQ(high->GetValue(), 13);
    // A rank and suit out of range each raise their own assert, yet the card is still added. That
    // is why the size ends at 54, the 52 of the pack plus these two.
    deck.AddCard(new Card(), 15, 9, false);
    EXPECT_EQ(CountAsserts("newRank >= 1 && newRank <= 14"), 1);
    EXPECT_EQ(CountAsserts("newSuit >= 0 && newSuit <= 3"), 1);
    EXPECT_EQ(deck.Size(), 54);
}

TEST_F(OldCardTest, JokersComeAndGoAtTheFront) {
    Deck deck;
    FillPack(deck, false);
    deck.SetJokerCount(2);
    EXPECT_EQ(deck.Size(), 54);
    EXPECT_EQ(static_cast<Card*>(deck.At(0))->GetRank(), JOKER);
    EXPECT_EQ(static_cast<Card*>(deck.At(1))->GetRank(), JOKER);
    Card* first = static_cast<Card*>(deck.At(0));
    // Asking for the count already present changes nothing, so the same joker object stays in
    // front.
    deck.SetJokerCount(2);
    EXPECT_EQ(deck.At(0), first);
    // Lowering the count removes jokers and leaves the pack alone; at zero the king is in front
    // again.
    deck.SetJokerCount(1);
    EXPECT_EQ(deck.Size(), 53);
    deck.SetJokerCount(0);
    EXPECT_EQ(deck.Size(), 52);
    EXPECT_EQ(deck.GetJokerCount(), 0);
    EXPECT_EQ(static_cast<Card*>(deck.At(0))->GetRank(), 13);
}

// Copies the pointers in list order, so comparisons tell card objects apart, not just ranks and
// suits.
std::vector<kivObject*> Order(const kivList& list) {
    std::vector<kivObject*> out;
    for (int i = 0; i < list.Size(); ++i) out.push_back(list.At(i));
    return out;
}

TEST_F(OldCardTest, ShufflesPermuteTheDeckAndRepeatFromASeed) {
    Deck deck;
    FillPack(deck, false);
    const std::vector<kivObject*> before = Order(deck);
    // Shuffle draws from the application's generator, so seeding that one fixes the order.
    m_app.GetRandom()->SetSeed(99);
    deck.Shuffle();
    const std::vector<kivObject*> once = Order(deck);
    EXPECT_NE(once, before);
    // Sorted copies compare equal only if no card was lost or doubled, whatever the new order is.
    std::vector<kivObject*> a = once, b = before;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);

    Random generator(7);
    deck.SetGenerator(&generator);
    // Only the first ten places may change; from place 10 on the deck must match the order before
    // the call.
    deck.ShuffleWithGenerator(10);
    const std::vector<kivObject*> partial = Order(deck);
    EXPECT_TRUE(std::equal(partial.begin() + 10, partial.end(), once.begin() + 10));

    // Without a generator, or past the deck's end, nothing is swapped.
    deck.SetGenerator(nullptr);
    deck.ShuffleWithGenerator(10);
    deck.SetGenerator(&generator);
    // 60 is more than the 52 cards held, so the call must leave the order alone rather than
    // shuffle what there is.
    deck.ShuffleWithGenerator(60);
    EXPECT_EQ(Order(deck), partial);
}

TEST_F(OldCardTest, DravoDeckGivesFaceAndBackViews) {
    DravoDeck deck;
    auto* card = new DravoCard();
    card->SetVariant(2);
    // Adding the card gives it both views: the face from its variant, here 2, and the default
    // back. The ace becomes 14 because of the last argument.
    deck.AddCard(card, 1, 3, true);
    EXPECT_EQ(card->GetRank(), 14);
    EXPECT_EQ(card->GetSuit(), 3);
    EXPECT_EQ(card->GetFaceView(), kPlainCardFrontPicture + 2);
    EXPECT_EQ(card->GetBackView(), kDefaultCardBack);
    deck.SetDealIndex(0);
    EXPECT_EQ(deck.DealCard(), card);
}

// Stands in for the script that waits on a motion. It notes each SetTimer call and then passes it
// on, so the normal behaviour is kept while the test can count the cues.
class CueRecorder : public kivScript {
public:
    int32_t SetTimer(int32_t ticks) override {
        cues.push_back(ticks);
        return kivScript::SetTimer(ticks);
    }
    std::vector<int32_t> cues;
};

TEST_F(OldCardTest, CardMotionLiftsTheCardAndLandsItBack) {
    CueRecorder caller;
    DravoCard card;
    card.SetPosition(10, 10);
    card.SetPriority(7);
    auto* motion = new CardMotion(&caller);
    // The motion is attached before its target is set, since setting the target is what raises the
    // card to priority 1000 for the flight.
    card.SetMotion(motion);
    motion->SetTarget(200, 120);
    EXPECT_EQ(card.GetPriority(), 1000);
    // Ends the motion at once, without stepping through it. The card lands on the target, gets its
    // priority of 7 back and drops the motion, and the caller is cued through SetTimer(0). The
    // motion pointer is not used after this.
    motion->MoveDone();
    EXPECT_EQ(card.GetMotion(), nullptr);
    EXPECT_EQ(card.GetPriority(), 7);
    EXPECT_EQ(card.GetX(), 200);
    EXPECT_EQ(card.GetY(), 120);
    EXPECT_EQ(caller.cues, std::vector<int32_t>{0});

    auto* quiet = new CardMotion(&caller);
    quiet->SetCueCaller(false);
    card.SetMotion(quiet);
    quiet->SetTarget(0, 0);
    quiet->MoveDone();
    // With cueing off, the count stays at the single cue from the first motion.
    EXPECT_EQ(caller.cues.size(), 1u);
}

// Each rectangle is left, top, right, bottom, and the edges belong to it: 10 against 10 overlaps,
// 10 against 11 does not. In the crossing bars neither rectangle has a corner inside the other, so
// a test of corners alone would miss that case.
TEST_F(OldCardTest, RectanglesOverlap) {
    struct Case {
        int r1[4];
        int r2[4];
        bool overlap;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 0, 10, 10}, {20, 20, 30, 30}, false},
        {{0, 0, 10, 10}, {5, 5, 30, 30},   true},
        {{0, 4, 20, 6},  {9, 0, 11, 20},   true},   // crossing bars
        {{0, 0, 10, 10}, {10, 10, 20, 20}, true},   // touching corners count
        {{0, 0, 100, 100}, {40, 40, 60, 60}, true}, // the second inside the first
        {{40, 40, 60, 60}, {0, 0, 100, 100}, true}, // the first inside the second
        {{0, 0, 10, 10}, {11, 0, 20, 10},  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(RectanglesOverlap(c.r1[0], c.r1[1], c.r1[2], c.r1[3], c.r2[0], c.r2[1], c.r2[2], c.r2[3]),
                  c.overlap)
            << c.r1[0] << "," << c.r1[1] << " / " << c.r2[0] << "," << c.r2[1];
    }
}

}  // namespace oldcard_tests
