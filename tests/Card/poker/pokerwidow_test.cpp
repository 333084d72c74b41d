// The widow in the middle of the table: the five cards dealt into a cross about the holder's card
// place, what a sixth card or another holder reports, and the split of a four-card widow.
#include <gtest/gtest.h>

#include <string>

#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerseatdisplay.h"
#include "tests/Card/poker/pokergametest.h"

namespace pokerwidow_tests {

using poker_test::CardByte;
using poker_test::PokerGameTest;

class PokerWidowTest : public PokerGameTest {
protected:
    // Whether the script was cued since the last look.
    static bool Cued(PokerScript& script) {
        const bool cued = script.GetTimer() == 0;
        script.SetTimer(PokerScript::kWaits);
        return cued;
    }
    PokerPlayer& Widow() { return *game.GetWidow(); }
    // The widow row holds these deck cards, the first given at position 0.
    void SetWidow(const std::string& cards) {
        Widow().hand->RemoveAll();
        for (size_t at = 0; at + 1 < cards.size(); at += 3)
            Widow().hand->AddToEnd(game.GetDeck().FindCard(CardByte(cards.substr(at, 2))));
    }
};

TEST_F(PokerWidowTest, FiveCardsFormTheCrossWithTheMiddleOverAllButTheBottom) {
    SetUpTable(4);
    const PokerSeatDisplay::Point at = PokerSeatDisplay::GetCardsPlace(Widow().nSeatX, Widow().nSeatY);
    struct Place {
        int dx, dy, priority;
    };
    // Top, left, bottom, right, middle.
    const Place expected[] = {{20, -29, 100}, {0, -7, 101}, {20, 15, 104}, {40, -7, 103}, {20, -7, 102}};
    PokerScript cue;
    PokerCard* dealt[5] = {};
    for (int k = 0; k < 5; ++k) {
        game.DealToWidow(&Widow(), &cue);
        EXPECT_TRUE(Cued(cue)) << k;
        dealt[k] = static_cast<PokerCard*>(Widow().hand->At(0));
        EXPECT_EQ(dealt[k], game.GetDeck().GetCard(k)) << k;
    }
    EXPECT_EQ(game.GetDeckCounter(), 5);
    for (int k = 0; k < 5; ++k) {
        PokerCardActor& actor = *dealt[k]->actor;
        EXPECT_EQ(actor.GetX(), at.x + expected[k].dx) << k;
        EXPECT_EQ(actor.GetY(), at.y + expected[k].dy) << k;
        EXPECT_EQ(actor.GetPriority(), expected[k].priority) << k;
        EXPECT_FALSE(actor.bFaceUp) << k;
        EXPECT_TRUE(actor.IsVisible()) << k;
    }
    // The arms reach 22 pixels from the middle each way.
    EXPECT_EQ(dealt[4]->actor->GetY() - dealt[0]->actor->GetY(), 22);
    EXPECT_EQ(dealt[2]->actor->GetY() - dealt[4]->actor->GetY(), 22);
    EXPECT_EQ(CountInLog("Assert:"), 0);

    // A sixth card is reported and still dealt; a clear puts the cards away.
    game.DealToWidow(&Widow(), &cue);
    EXPECT_EQ(CountAsserts("nCurrentHandSize < 5"), 1);
    EXPECT_EQ(Widow().hand->Size(), 6);
    EXPECT_TRUE(Cued(cue));
    game.ClearTable(true);
    EXPECT_EQ(Widow().hand->Size(), 0);
    EXPECT_FALSE(dealt[4]->actor->IsVisible());
}

TEST_F(PokerWidowTest, ASeatDealtAsTheWidowIsReported) {
    SetUpTable(4);
    PokerScript cue;
    game.DealToWidow(game.GetPlayer(1), &cue);
    EXPECT_EQ(CountAsserts("dealToPlayer->GetSeatNumber() == -1"), 1);
    EXPECT_EQ(game.GetPlayer(1)->hand->Size(), 1);
    EXPECT_TRUE(Cued(cue));
    // Nobody to deal to: the script goes on and no card leaves the deck.
    game.DealToWidow(nullptr, &cue);
    EXPECT_TRUE(Cued(cue));
    EXPECT_EQ(game.GetDeckCounter(), 1);
}

TEST_F(PokerWidowTest, TheSplitOfAFourCardWidowNamesTheSuitAndTheHighCard) {
    SetUpTable(4);
    // Positions 0..3; the split after card n names the card at position 4 - n.
    SetWidow("7C 8D 2H AS");
    struct Case {
        int split;
        PokerCardSuit suit;
        bool high;
    };
    for (const Case& c : {Case{1, SpadesSuit, true}, Case{2, HeartsSuit, false}, Case{3, DiamondsSuit, true},
                          Case{4, ClubsSuit, false}}) {
        game.SetSplitPosition(c.split);
        EXPECT_EQ(game.GetSplitPosition(), c.split);
        PokerCardSuit suit = BugSuit;
        EXPECT_TRUE(game.GetSplitSuit(suit)) << c.split;
        EXPECT_EQ(suit.ucSuit, c.suit.ucSuit) << c.split;
        EXPECT_EQ(game.IsSplitCardHigh(), c.high) << c.split;
    }
    // 0 leaves the split alone; 5 is reported and does the same.
    game.SetSplitPosition(0);
    EXPECT_EQ(game.GetSplitPosition(), 4);
    game.SetSplitPosition(5);
    EXPECT_EQ(game.GetSplitPosition(), 4);
    EXPECT_EQ(CountAsserts("nCardIndex <= 4"), 1);
    EXPECT_EQ(CountInLog("Assert:"), 1);

    // Not four cards: reported, and no card to name.
    SetWidow("7C 8D 2H");
    PokerCardSuit suit = BugSuit;
    EXPECT_FALSE(game.GetSplitSuit(suit));
    EXPECT_EQ(suit.ucSuit, BugSuit.ucSuit);
    EXPECT_FALSE(game.IsSplitCardHigh());
    EXPECT_EQ(CountAsserts("theWidow->hand->Size() == 4"), 2);
}

}  // namespace pokerwidow_tests
