// The debugging deal's keys, texts and dealer, read from the settings file.
#include "Card/carddebugdeal.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/apptestfixture.h"
#include "tests/support/shell/cardtext.h"

namespace carddebugdeal_tests {

class CardDebugDealTest : public dravo_test::AppSandboxTest {};

// A key is the game name, then the seat's name and "Hand" for a hand, or the caller's own word for
// GetKey. Seat 4 is past the last seat and gets an empty key, not a key built from a bad index.
TEST_F(CardDebugDealTest, KeysAreTheGameNameAndTheSeat) {
    const CardDebugDeal deal("Spades");
    EXPECT_EQ(deal.GetHandKey(0), "SpadesSouthHand");
    EXPECT_EQ(deal.GetHandKey(3), "SpadesEastHand");
    EXPECT_EQ(deal.GetHandKey(4), "");
    EXPECT_EQ(deal.GetKey("DrawPile"), "SpadesDrawPile");
}

TEST_F(CardDebugDealTest, TextsAreCutToTheSettingsSize) {
    WriteSettings("TestWestHand=2C 3C 4C\n");
    const CardDebugDeal deal("Test");
    EXPECT_EQ(deal.ReadHand(1), "2C 3C 4C");
    EXPECT_EQ(deal.ReadText("TestWestHand", 6), "2C 3C");  // five characters and the terminator
    // The settings hold no line for South, and a missing key reads as an empty text.
    EXPECT_EQ(deal.ReadHand(0), "");
}

TEST_F(CardDebugDealTest, ACardIsNamedOnceAndOnlyCardsOfThePackCount) {
    CardSet named;
    CardCode cards[5] = {};
    // Each token keeps its own slot: ZZ and 1C name no card and the second AS is already taken, so
    // slots 1, 2 and 4 stay empty and KS is still in slot 3.
    CardDebugDeal::ReadCards("AS ZZ 1C KS AS", cards, 5, &named);
    EXPECT_EQ(dravo_test::CardsText(cards, 5), "AS - - KS -");
    // An earlier text's cards stay taken; tokens past the end are empty.
    CardDebugDeal::ReadCards("KS QH", cards, 3, &named);
    EXPECT_EQ(dravo_test::CardsText(cards, 3), "- QH -");
    EXPECT_EQ(named.Count(), 3);
}

TEST_F(CardDebugDealTest, ADealerThatIsNotASeatKeepsTheCurrentOne) {
    struct Case {
        const char* settings;
        int dealer;
        const char* logged;  // the line that says the value was ignored, if any
    };
    const Case cases[] = {{"", 2, nullptr},
                          {"TestDealer=1\n", 1, nullptr},
                          {"TestDealer=4\n", 2, "TestDealer=4 is not a seat; the dealer stays 2\n"},
                          {"TestDealer=-1\n", 2, "TestDealer=-1 is not a seat; the dealer stays 2\n"}};
    for (const Case& c : cases) {
        WriteSettings(c.settings);
        EXPECT_EQ(CardDebugDeal("Test").ReadDealer(2, 4), c.dealer) << c.settings;
        // The expected count is 1 for both refused values, not 2 on the second, so the check holds
        // only if the count starts afresh for each case.
        EXPECT_EQ(CountInLog("is not a seat"), c.logged ? 1 : 0) << c.settings;
        if (c.logged) {
            EXPECT_EQ(CountInLog(c.logged), 1) << c.settings;
        }
    }
}

}  // namespace carddebugdeal_tests
