// The one-byte card types and their constants, the card's checks, the deck and the card sprite.
#include <gtest/gtest.h>

#include <set>

#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerdeck.h"
#include "shell/card/cardpictures.h"
#include "tests/support/apptestfixture.h"

namespace pokercard_tests {

// Checks that a card is one byte, with the suit in the high nibble and the rank, counted from 0
// for a two, in the low one. Wrong pairings are reported as assertions in the log but stored all
// the same, so the tests check both the report and the resulting byte. Log counts add up within a
// test, which is why a check for zero reports comes before the first deliberate misuse. The deck
// tests then tie each card to its actor, whose face follows the card's byte.
class PokerCardTest : public dravo_test::AppSandboxTest {};

TEST_F(PokerCardTest, RanksGiveTheirValuesAndValuesTheirRanks) {
    struct Case {
        PokerCardRank rank;
        uint8_t high, low;
    };
    // The ace and the bug count 14 high and 1 low, while the wild rank counts 14 high but 13 low;
    // other ranks have the same value both ways.
    const Case cases[] = {{TwoRank, 2, 2},  {KingRank, 13, 13}, {AceRank, 14, 1},
                          {BugRank, 14, 1}, {WildRank, 14, 13}, {SevenRank, 7, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.rank.GetAceHighValue().ucValue, c.high) << int(c.rank.ucRank);
        EXPECT_EQ(c.rank.GetAceLowValue().ucValue, c.low) << int(c.rank.ucRank);
    }
    EXPECT_EQ(AceLowValue.GetRank(), AceRank);
    EXPECT_EQ(AceHighValue.GetRank(), AceRank);
    EXPECT_EQ(TwoValue.GetRank(), TwoRank);
    EXPECT_EQ(KingValue.GetRank(), KingRank);
    // The empty value sorts no higher than the low ace, so a comparison with it needs no separate
    // case.
    EXPECT_TRUE(AceLowValue < TwoValue && AceHighValue > KingValue && EmptyValue <= AceLowValue);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // The result is dropped: the empty value has no rank, and only the report matters.
    EmptyValue.GetRank();
    EXPECT_EQ(CountAsserts("*this != EmptyValue"), 1);
}

TEST_F(PokerCardTest, CardsPairWildAndBugRanksWithTheirSuits) {
    // Suit nibble 5 and rank 13 give 0x5D; the wild card is suit nibble 6 and rank 14, 0x6E. These
    // two ranks pair only with their own suits.
    const PokerCard bug(BugRank, BugSuit);
    EXPECT_EQ(bug.GetSuitAndRank(), 0x5D);
    EXPECT_EQ(PokerCard(WildRank, WildSuit).GetSuitAndRank(), 0x6E);
    EXPECT_EQ(CountInLog("Assert: "), 0);

    const PokerCard badWild(WildRank, ClubsSuit);
    EXPECT_EQ(badWild.GetSuitAndRank(), 0x1E) << "stored all the same";
    EXPECT_EQ(CountAsserts("((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) || "
                           "((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit))"),
              1);
    PokerCard card(QueenRank, HeartsSuit);
    // SetCard checks the pairing as the constructor does. Rank 0 with suit nibble 5 is stored as
    // 0x50.
    card.SetCard(TwoRank, BugSuit);
    EXPECT_EQ(card.GetSuitAndRank(), 0x50);
    EXPECT_EQ(CountAsserts("((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) || "
                           "((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit))"),
              1);
}

TEST_F(PokerCardTest, RankAndSuitChangeTheirOwnNibble) {
    // The queen of hearts is 0x3A. The king changes only the low nibble, giving 0x3B, and spades
    // then change only the high one, giving 0x4B.
    PokerCard card(QueenRank, HeartsSuit);
    card.SetRank(KingRank);
    EXPECT_EQ(card.GetSuitAndRank(), 0x3B);
    card.SetSuit(SpadesSuit);
    EXPECT_EQ(card.GetSuitAndRank(), 0x4B);
    EXPECT_EQ(card.GetRank(), KingRank);
    EXPECT_EQ(card.GetSuit(), SpadesSuit);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // The single-field setters report wild and bug values, since changing one half alone cannot
    // make a valid pair. Both are still stored, leaving suit nibble 5 with rank 14.
    card.SetRank(WildRank);
    card.SetSuit(BugSuit);
    EXPECT_EQ(CountAsserts("pcr.ucRank != WildRank.ucRank"), 1);
    EXPECT_EQ(CountAsserts("pcs.ucSuit != BugSuit.ucSuit"), 1);
    EXPECT_EQ(card.GetSuitAndRank(), 0x5E);

    // A card without a rank and suit fails the nibble checks when read.
    const PokerCard none;
    EXPECT_EQ(none.GetSuitAndRank(), 0xFF);
    none.GetRank();
    EXPECT_EQ(CountAsserts("(ucSuitAndRank & 0x0Fu) != 0x0Fu"), 1);
    // Comparing reads the rank of the card without one, which adds one more report; the other
    // operand, 0x5E, passes the nibble check.
    EXPECT_FALSE(none == card);
    EXPECT_EQ(CountAsserts("(ucSuitAndRank & 0x0Fu) != 0x0Fu"), 2);
}

TEST_F(PokerCardTest, DeckHoldsTheFiftyTwoCardsAceOfSpadesFirst) {
    PokerDeck deck;
    ASSERT_EQ(deck.Size(), 52);
    // A set keeps one copy of equal bytes, so a size of 52 proves that no card is repeated.
    std::set<uint8_t> bytes;
    int perSuit[4] = {};
    for (int i = 0; i < deck.Size(); ++i) {
        const PokerCard* card = deck.GetCard(i);
        bytes.insert(card->GetSuitAndRank());
        // Excludes the bug and wild ranks, which lie above the ace.
        ASSERT_LE(card->GetRank().ucRank, AceRank.ucRank);
        // Suit nibbles run from 1 to 4, so subtracting 1 gives an index into the four counters.
        ++perSuit[(card->GetSuitAndRank() >> 4) - 1];
        ASSERT_NE(card->actor, nullptr);
        EXPECT_EQ(card->actor->pcCard, card);
        EXPECT_FALSE(card->actor->IsVisible());
        EXPECT_FALSE(card->actor->bFaceUp);
    }
    EXPECT_EQ(bytes.size(), 52u);
    for (int n : perSuit) EXPECT_EQ(n, 13);
    // Suits run from spades down to clubs, and each goes from ace to two: index 12 is the two of
    // spades and index 13 the ace of hearts.
    EXPECT_EQ(deck.GetCard(0)->GetSuitAndRank(), 0x4C);
    EXPECT_EQ(deck.GetCard(12)->GetSuitAndRank(), 0x40);
    EXPECT_EQ(deck.GetCard(13)->GetSuitAndRank(), 0x3C);
    EXPECT_EQ(deck.GetCard(51)->GetSuitAndRank(), 0x10);
    EXPECT_TRUE(*deck.GetCard(0) == PokerCard(AceRank, SpadesSuit));
    EXPECT_EQ(deck.FindCard(0x4C), deck.GetCard(0));
    EXPECT_EQ(deck.FindCard(0x5D), nullptr);

    // Dealing moves the index downwards: card 51 is handed out and the index becomes 50.
    deck.SetDealIndex(51);
    EXPECT_EQ(deck.DealCard(), deck.GetCard(51));
    EXPECT_EQ(deck.GetDealIndex(), 50);

    // A copy of a deck card is its byte alone: the deck keeps the only actor.
    const PokerCard copy(*deck.GetCard(0));
    EXPECT_EQ(copy.actor, nullptr);
    EXPECT_TRUE(copy == *deck.GetCard(0));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerCardTest, TheSpriteDrawsTheCardByItsCardCode) {
    PokerDeck deck;
    // The suit constant already sits in the high nibble, so adding the rank gives 0x2C.
    PokerCard* aceOfDiamonds = deck.FindCard(static_cast<uint8_t>(DiamondsSuit.ucSuit + AceRank.ucRank));
    ASSERT_NE(aceOfDiamonds, nullptr);
    PokerCardActor* actor = aceOfDiamonds->actor;
    // The picture code counts the ace as 1, whereas the card's own rank for it is 12.
    EXPECT_EQ(actor->GetFaceCode(), MakeCard(1, DIAMONDS));
    actor->ShowFace();
    EXPECT_TRUE(actor->bFaceUp);
    EXPECT_TRUE(actor->IsVisible());
    EXPECT_EQ(actor->GetView(), GetCardViewNumber(MakeCard(1, DIAMONDS), false, 0));
    actor->ShowBack();
    EXPECT_FALSE(actor->bFaceUp);
    EXPECT_TRUE(actor->IsVisible());
    EXPECT_EQ(actor->GetView(), GetCardPictureChoices().cardBack);

    // Changing a deck card changes its face, whether shown or not.
    PokerCard* twoOfClubs = deck.GetCard(51);
    // The byte goes from 0x10 to 0x1B. The actor's view must follow at once, yet the change must
    // not make a hidden card visible.
    twoOfClubs->SetRank(KingRank);
    EXPECT_EQ(twoOfClubs->actor->GetFaceCode(), MakeCard(KING, CLUBS));
    EXPECT_EQ(twoOfClubs->actor->GetView(), GetCardViewNumber(MakeCard(KING, CLUBS), false, 0));
    EXPECT_FALSE(twoOfClubs->actor->IsVisible());
}

}  // namespace pokercard_tests
