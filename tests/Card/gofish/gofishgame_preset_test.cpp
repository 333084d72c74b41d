// The debugging deal read from the settings file at the end of the deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/card/logicaldeck.h"
#include "tests/Card/gofish/gofishtesttable.h"
#include "tests/support/apptestfixture.h"

namespace gofishgame_preset_tests {

using namespace gofish_test;

// Deals an unshuffled pack under different settings and checks that the preset keys rearrange the
// deal without losing or doubling a card. Deal writes the settings, deals 20 cards and finishes
// the deal, which is where the keys take effect; the tests then compare hands, stock, dealer and
// player to move. Since the pack is never shuffled, each expected hand can be worked out by
// swapping cards in one known deal. This text names the 32 cards from the sevens up, which with
// four hands of five make 52.
const char* const kDrawPile =
    "7C 7D 7H 7S 8C 8D 8H 8S 9C 9D 9H 9S 10C 10D 10H 10S JC JD JH JS QC QD QH QS KC KD KH KS AC AD AH AS";

class GoFishPresetDealTest : public dravo_test::AppSandboxTest {
protected:
    // Deals the unshuffled pack (dealer 0, so seat 1 gets the ace of spades first).
    void Deal(const std::string& settings) {
        WriteSettings(settings);
        // NewGame moves the deal on by one seat, from 3 to 0. Setting it each time lets a test
        // deal repeatedly from the same start.
        t.state.SetDealer(3);
        t.state.NewGame();
        LogicalDeck deck;
        deck.Build(0);
        for (int n = 0; n < 20; n++) t.game.DealCard(deck, n);
        t.game.FinishDeal(deck);
    }
    // Puts a blank before every card but the first, so the result can be compared directly with a
    // settings text.
    std::string StockText() const {
        std::string text;
        for (int i = 0; i < GOFISH_STOCK_SIZE; i++) {
            char name[CARD_TEXT_SIZE] = {};
            const CardCode card = t.state.GetStockCard(i);
            GetCardText(name, GetRank(card), GetSuit(card), false);
            text += (i ? " " : "") + std::string(name);
        }
        return text;
    }
    // Gathers 20 hand cards and the stock, then sorts them so that a card held twice ends up
    // beside its twin. Looking at the front alone for an empty slot relies on EMPTY_CARD sorting
    // below the real cards.
    void ExpectWholePack() {
        std::vector<CardCode> all;
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
            EXPECT_EQ(t.state.GetPlayerHandSize(seat), 5) << seat;
            for (int i = 0; i < 5; i++) all.push_back(t.state.GetHandCard(seat, i));
        }
        for (int i = 0; i < GOFISH_STOCK_SIZE; i++) all.push_back(t.state.GetStockCard(i));
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a card is in two places";
        EXPECT_EQ(all.front() != EMPTY_CARD, true);
        EXPECT_EQ(all.size(), 52u);
    }

    Table t;
};

TEST_F(GoFishPresetDealTest, TheKeysLoadAKnownDeal) {
    Deal(std::string("GoFishSouthHand=2C 2D 2H 2S 3C\nGoFishWestHand=3D 3H 3S 4C 4D\n") +
         "GoFishNorthHand=4H 4S 5C 5D 5H\nGoFishEastHand=5S 6C 6D 6H 6S\nGoFishDrawPile=" + kDrawPile +
         "\nGoFishDealer=2\n");
    EXPECT_EQ(HandText(t.state, 0), "2C 2D 2H 2S 3C");
    EXPECT_EQ(HandText(t.state, 1), "3D 3H 3S 4C 4D");
    EXPECT_EQ(HandText(t.state, 2), "4H 4S 5C 5D 5H");
    EXPECT_EQ(HandText(t.state, 3), "5S 6C 6D 6H 6S");
    EXPECT_EQ(StockText(), kDrawPile);
    EXPECT_EQ(t.state.GetDealer(), 2);
    // The seat after the dealer moves first, so a preset dealer of 2 gives seat 3 the turn.
    EXPECT_EQ(t.state.GetCurrentPlayer(), 3);
    EXPECT_EQ(t.state.GetStockPosition(), 0);
    ExpectWholePack();
    const std::string log = LogText();
    // The log repeats the deal under the same keys, with a blank after each card, the last one
    // included.
    EXPECT_NE(log.find("SUMMARY: HANDS:\nGoFishSouthHand=2C 2D 2H 2S 3C \nGoFishWestHand=3D 3H 3S 4C 4D \n"
                       "GoFishNorthHand=4H 4S 5C 5D 5H \nGoFishEastHand=5S 6C 6D 6H 6S \nGoFishDrawPile=" +
                       std::string(kDrawPile) + " \nGoFishDealer=2\n"),
              std::string::npos)
        << log;
}

TEST_F(GoFishPresetDealTest, NamedCardsComeInAndThePackStaysWhole) {
    struct Case {
        const char* what;
        const char* settings;
        const char* hands[4];
        int dealer;
    };
    // A named card trades places with the card in its slot. With "2C AS", South's JS goes to the
    // stock for 2C, and South's 7S goes to West's first slot for the ace. In the third case KS
    // fills South's slot 2 and sends 3S to North; the second KS, and North's own KS, then change
    // nothing, while 2C still takes North's slot 1.
    const Case cases[] = {
        {"no keys leave the deal alone",
         "",
         {"JS 7S 3S QH 8H", "AS 10S 6S 2S JH", "KS 9S 5S AH 10H", "QS 8S 4S KH 9H"},
         0},
        {"a short hand text keeps the rest of the dealt hand",
         "GoFishSouthHand=2C AS\n",
         {"2C AS 3S QH 8H", "7S 10S 6S 2S JH", "KS 9S 5S AH 10H", "QS 8S 4S KH 9H"},
         0},
        {"tokens that are no card, and a card named twice, leave their slots as dealt",
         "GoFishSouthHand=ZZ 1C KS KS Jo\nGoFishNorthHand=KS 2C\n",
         {"JS 7S KS QH 8H", "AS 10S 6S 2S JH", "3S 2C 5S AH 10H", "QS 8S 4S KH 9H"},
         0},
        {"a dealer that is not a seat is ignored",
         "GoFishDealer=4\n",
         {"JS 7S 3S QH 8H", "AS 10S 6S 2S JH", "KS 9S 5S AH 10H", "QS 8S 4S KH 9H"},
         0},
    };
    for (const Case& c : cases) {
        Deal(c.settings);
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
            EXPECT_EQ(HandText(t.state, seat), c.hands[seat]) << c.what << " seat " << seat;
        EXPECT_EQ(t.state.GetDealer(), c.dealer) << c.what;
        EXPECT_EQ(t.state.GetCurrentPlayer(), 1) << c.what;
        ExpectWholePack();
    }
}

TEST_F(GoFishPresetDealTest, ADrawPileTextPutsItsCardsOnTopOfTheStock) {
    // Both cards were dealt to hands, the ace to seat 1 and the king to seat 2, so each has to be
    // traded out of a hand.
    Deal("GoFishDrawPile=AS KS\n");
    EXPECT_EQ(t.state.GetStockCard(0), CardOf("AS"));
    EXPECT_EQ(t.state.GetStockCard(1), CardOf("KS"));
    EXPECT_EQ(HandText(t.state, 1), "7H 10S 6S 2S JH");  // the ace's place took the stock's first card
    ExpectWholePack();
}

}  // namespace gofishgame_preset_tests
