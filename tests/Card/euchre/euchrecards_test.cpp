// The Euchre cards, deck, hands and players: the DEAL message, the deck's order, trump-aware
// sorting both ways, the hand layout, the plaque text and the capped score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Card/euchre/euchretesttable.h"

namespace euchrecards_tests {

using namespace euchre_test;

// Checks the Euchre deck, hands and players below the level of the room, comparing cards as packed
// bytes that CardOf makes from names such as "JD". Tests that need a game build their own
// EuchreTestTable, so options, trump and scores do not carry over between them. Order matters in
// the setup: options go in before StartHand, and trump is set before Resort, since the sort
// depends on both.
TEST(EuchreCardsTest, AFreshDeckListsTheAceOfHeartsFirstAndDealsFromTheNineOfSpades) {
    Euchre_Deck deck;
    ASSERT_EQ(deck.Size(), 24);
    EXPECT_EQ(deck.GetCard(0)->GetPackedCard(), CardOf("AH"));
    EXPECT_EQ(deck.GetCard(23)->GetPackedCard(), CardOf("9S"));
    EXPECT_EQ(deck.GetCard(24), nullptr);
    EXPECT_EQ(deck.GetDealIndex(), 23);
    // Compares pointers: DealCard hands out the deck's own card, not a copy.
    EXPECT_EQ(deck.DealCard(), deck.GetCard(23));
}

TEST(EuchreCardsTest, ADealMessageGivesEachCardItsPayloadAndMovesTheScriptOn) {
    EuchreTestTable table;
    table.game.ResetDeck();
    uint8_t payload[EUCHRE_DECK_SIZE] = {};
    Euchre_Deck fresh;
    // A fresh deck backwards, from the nine of spades at 0 to the ace of hearts at 23. It differs
    // from the fresh order at every index, so a message that changed nothing would fail.
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
        payload[i] = fresh.GetCard(EUCHRE_DECK_SIZE - 1 - i)->GetPackedCard();
    table.game.SendMove(EMOVE_DEAL, payload, EUCHRE_DECK_SIZE);
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
        EXPECT_EQ(table.game.GetDeck().GetCard(i)->GetPackedCard(), payload[i]);
    EXPECT_EQ(table.next, EUCHRE_STATE_DEAL);
    EXPECT_TRUE(table.cued);
    char text[80];
    // After the move's code come the bid, 3 for hearts, and the alone flag.
    const uint8_t trump[3] = {EMOVE_CHOOSETRUMP, 3, 1};
    table.game.DescribeMove(trump, text, sizeof text);
    EXPECT_STREQ(text, "CHOOSETRUMP: theBid = 3, alone = 1.");
}

// Hearts trump: the jack of diamonds is the left bower and sorts after the ace of hearts.
TEST(EuchreCardsTest, AHandSortsTrumpAwareAscendingAndDescending) {
    const std::vector<std::string> cards = {"JD", "AH", "9C", "KS", "10D"};
    // Trump also changes the order of the suits. Without it they run diamonds, clubs, hearts,
    // spades; with hearts trump they run clubs, diamonds, spades, then the trumps. Descending is
    // the exact mirror of ascending.
    const struct {
        int sorting;
        int trump;
        std::vector<std::string> expected;
    } cases[] = {
        {1, 3, {"9C", "10D", "KS", "AH", "JD"}},
        {2, 3, {"JD", "AH", "KS", "10D", "9C"}},
        // Before trump is fixed the jack sorts with the diamonds.
        {1, -1, {"10D", "JD", "9C", "AH", "KS"}},
    };
    for (const auto& c : cases) {
        EuchreTestTable table;
        EuchreGameData options;
        options.m_nCardSorting = static_cast<uint8_t>(c.sorting);
        table.SetOptions(options);
        table.StartHand(EUCHRE_EAST);
        table.GiveHand(EUCHRE_SOUTH, cards);
        table.game.GetTrick().SetTrump(c.trump);
        EuchreHand& hand = table.game.GetPlayer(EUCHRE_SOUTH)->hand;
        // Trump was set straight on the trick after the hand was given, so the hand has to be
        // sorted again to take it into account.
        hand.Resort();
        ASSERT_EQ(hand.Size(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(hand.GetCard(i)->GetPackedCard(), CardOf(c.expected[i]))
                << "sorting " << c.sorting << " trump " << c.trump << " card " << i;
    }
}

TEST(EuchreCardsTest, HandsFanFromTheirBasePoints) {
    for (int n = 0; n < 5; ++n) {
        const EuchrePoint west = Euchre_Game::GetHandCardPosition(EUCHRE_POS_WEST, n, 5, false, true);
        EXPECT_EQ(west.x, 122);
        EXPECT_EQ(west.y, 199 + 15 * n);
        const EuchrePoint south = Euchre_Game::GetHandCardPosition(EUCHRE_POS_SOUTH, n, 5, true, false);
        EXPECT_EQ(south.x, 320 + 20 * n);
        EXPECT_EQ(south.y, 394);
    }
    // A dealt hand lies where the layout puts it.
    EuchreTestTable table;
    table.StartHand(EUCHRE_EAST);
    const EuchreHand& west = table.game.GetPlayer(EUCHRE_WEST)->hand;
    EXPECT_EQ(west.GetCard(0)->GetY(), 199);
    // The fifth card lies four steps of 15 below the first.
    EXPECT_EQ(west.GetCard(4)->GetY(), 199 + 60);
    EXPECT_FALSE(west.GetCard(0)->IsFaceUp());
    EXPECT_TRUE(table.game.GetPlayer(EUCHRE_SOUTH)->hand.GetCard(0)->IsFaceUp());
}

TEST(EuchreCardsTest, PlaqueTextsAreCutAndScoresCapped) {
    EuchreTestTable table;
    table.StartHand(EUCHRE_EAST);
    EuchrePlayer* south = table.game.GetPlayer(EUCHRE_SOUTH);
    south->SetPlaqueText("A plaque text far longer than thirty bytes");
    // Thirty bytes hold 29 characters and the terminator.
    EXPECT_EQ(std::string(south->GetPlaqueText()),
              std::string("A plaque text far longer than thirty bytes").substr(0, 29));
    EXPECT_EQ(table.plaques[EUCHRE_SOUTH], south->GetPlaqueText());
    // Any other bid shows its own plain text, never a string key.
    for (int bid : {-2, 5, 7}) {
        // Needs the current player that StartHand set, as the text goes to that player's plaque.
        table.game.ShowBidText(bid);
        EXPECT_EQ(table.plaques[table.game.currentPlayer->GetIndex()], "Doh!") << bid;
    }
    south->SetScore(9);
    // The cap is applied when the score is read: 9 reads as 5, while the stored score keeps the
    // full 9.
    EXPECT_EQ(south->GetScore(), 5);
    EXPECT_EQ(south->GetStoredScore(), 9);
}

}  // namespace euchrecards_tests
