// The debugging deal from the settings keys "WarSouthHand" and "WarNorthHand", and the hands it
// writes to the diagnostic log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/carddebugdeal.h"
#include "tests/Card/war/wartesthost.h"
#include "tests/support/apptestfixture.h"

namespace wargame_preset_tests {

using namespace war_test;

std::string Text(const std::vector<CardCode>& cards) {
    std::string text;
    for (CardCode card : cards) text += CardDebugDeal::CardText(card) + " ";
    return text;
}

// Half the deck for a seat, in an order no shuffle keeps: suits `first` and `second`, ranks
// stepping by five.
std::vector<CardCode> HalfDeck(int first, int second) {
    std::vector<CardCode> cards;
    for (int suit : {first, second})
        for (int i = 0; i < 13; i++) cards.push_back(MakeCard(TWO + (i * 5) % 13, suit));
    return cards;
}

class WarPresetDealTest : public dravo_test::AppSandboxTest {
protected:
    WarTestHost host;
    WarState state{&host};
    WarAI ai{&state};
    WarGame game{&state, &ai, &host};
};

TEST_F(WarPresetDealTest, TwentySixTokensDealExactlyThoseCardsAndAreLogged) {
    const std::vector<CardCode> south = HalfDeck(CLUBS, HEARTS), north = HalfDeck(SPADES, DIAMONDS);
    WriteSettings("WarSouthHand=" + Text(south) + "\nWarNorthHand=" + Text(north) + "\n");
    state.Init();
    game.LoadPresetDeal();
    EXPECT_EQ(Pile(state, WAR_SOUTH, WAR_PILE_HAND), south);
    EXPECT_EQ(Pile(state, WAR_NORTH, WAR_PILE_HAND), north);
    EXPECT_EQ(CountInLog("SUMMARY: HANDS:\n"), 1);
    EXPECT_EQ(CountInLog("WarSouthHand=" + Text(south) + "\n"), 1);
    EXPECT_EQ(CountInLog("WarNorthHand=" + Text(north) + "\n"), 1);
}

TEST_F(WarPresetDealTest, AShortHandTakesTheTopAndTheDeckStaysWhole) {
    WriteSettings("WarNorthHand=AS KS QS\n");
    state.Init();
    game.LoadPresetDeal();
    EXPECT_EQ(state.GetPlayerCard(WAR_NORTH, WAR_PILE_HAND, 0), MakeCard(ACEHIGH, SPADES));
    EXPECT_EQ(state.GetPlayerCard(WAR_NORTH, WAR_PILE_HAND, 2), MakeCard(QUEEN, SPADES));
    EXPECT_EQ(state.GetCardCount(WAR_SOUTH, WAR_PILE_HAND), 26);
    EXPECT_EQ(state.GetCardCount(WAR_NORTH, WAR_PILE_HAND), 26);
    std::vector<uint8_t> bytes(WAR_RECORD_SIZE);
    ASSERT_TRUE(state.Live().Write(bytes.data(), bytes.size()));
    EXPECT_TRUE(WarRecord::Accepts(bytes.data(), bytes.size())) << "every card once";
    // Without keys the dealt hands are logged all the same.
    WriteSettings("");
    state.NewGame();
    game.LoadPresetDeal();
    EXPECT_EQ(CountInLog("SUMMARY: HANDS:\n"), 1);
    EXPECT_EQ(CountInLog("WarSouthHand="), 1);
}

}  // namespace wargame_preset_tests
