// The Pinochle hand flow through the steps the room script will run: the stuck dealer, the
// double pack's marriage rule, the turned-up trump and the dix, and two-hand's trump card and
// last draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/pinochle/pinochlegame.h"
#include "tests/Card/pinochle/pinochletesthooks.h"

namespace pinochleflow_tests {

using pinochle_test::DeckText;
using pinochle_test::DriverHooks;
using pinochle_test::RunUntil;

// A deck text where the dealer of four players is dealt `cards` first (his places are 0, 4,
// 8 ...), the rest of the pack around them.
std::string DealerGets(bool doublePack, const std::vector<std::string>& cards) {
    std::string first;
    for (const std::string& c : cards) first += (first.empty() ? "" : " ") + c;
    const std::string whole = DeckText(doublePack, first.c_str());
    std::vector<std::string> tokens;
    for (size_t at = 0; at < whole.size();) {
        const size_t end = whole.find(' ', at);
        tokens.push_back(whole.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? whole.size() : end + 1;
    }
    std::vector<std::string> rest(tokens.begin() + static_cast<long>(cards.size()), tokens.end());
    std::string text;
    size_t mine = 0;
    size_t other = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = i % 4 == 0 && mine < cards.size() ? cards[mine++] : rest[other++];
        text += (text.empty() ? "" : " ") + t;
    }
    return text;
}

class PinochleFlowTest : public ::testing::Test {
protected:
    void Start(int type, int32_t seed = 3) {
        SetPinochleGameType(hooks.m_block, type);
        game.SetSeed(seed);
        game.Setup();
        game.NewGame();
    }
    // Runs the deal; the game then stands before its first decision.
    void Deal() {
        ASSERT_TRUE(RunUntil(game, [&] { return game.GetNextState() == 7; }));
    }

    DriverHooks hooks{PGT_TEAMAUCTION};
    PinochleGame game{&hooks};
};

TEST_F(PinochleFlowTest, ThreePassesStickTheDealerAtTheNextBidWithoutAskingHim) {
    for (int type : {PGT_TEAMAUCTION, PGT_DOUBLEPACK}) {
        // A double-pack dealer holds a marriage.
        hooks.m_deckText = type == PGT_DOUBLEPACK ? DealerGets(true, {"KH", "QH"}) : std::string();
        hooks.m_bids = {-1, -1, -1, 990};
        Start(type);
        Deal();
        ASSERT_TRUE(RunUntil(game, [&] { return game.trumpChosen; }));
        EXPECT_EQ(hooks.m_bids.size(), 1u) << type;  // the dealer was not asked
        EXPECT_TRUE(game.dealerStuck);
        EXPECT_EQ(game.highBidder, game.dealer);
        EXPECT_EQ(game.highBid, type == PGT_DOUBLEPACK ? 500 : 100);
        EXPECT_STREQ(game.trumpPrompt, "SID_PINOCHLE_PASSDUMP");
        EXPECT_EQ(game.leader, game.dealer);
    }
}

TEST_F(PinochleFlowTest, ADoublePackDealerWithoutAMarriageRedealsWithTheSameDealer) {
    std::vector<std::string> queensAndTens;
    for (const char* suit : {"H", "S", "D", "C"})
        for (int i = 0; i < 4; ++i) queensAndTens.push_back(std::string("Q") + suit);
    for (int i = 0; i < 4; ++i) queensAndTens.push_back("10H");
    hooks.m_deckText = DealerGets(true, queensAndTens);
    hooks.m_bids = {-1, -1, -1};
    Start(PGT_DOUBLEPACK);
    Deal();
    const int dealer = game.dealer;
    ASSERT_EQ(game.GetPlayer(dealer)->hand->FindCard(KING, NOSUIT), nullptr);
    ASSERT_TRUE(RunUntil(game, [&] { return game.trickNumber == 0; }));
    EXPECT_EQ(game.handNumber, 2);
    EXPECT_EQ(hooks.m_nMessages, 1);
    EXPECT_FALSE(game.dealerStuck);
    Deal();
    EXPECT_EQ(game.dealer, dealer);
}

TEST_F(PinochleFlowTest, ATurnedUpNineScoresTheDixForTheDealerAtOnce) {
    for (int type : {PGT_TEAMPINOCHLE, PGT_FOURHANDPINOCHLE}) {
        hooks.m_deckText = DeckText(false, "9H");
        Start(type);
        Deal();
        ASSERT_NE(game.trumpCard, nullptr);
        EXPECT_EQ(game.trumpCard->rank, NINE);
        EXPECT_EQ(game.trumpSuit, HEARTS);
        PinochlePlayer& dealer = *game.GetPlayer(game.dealer);
        EXPECT_EQ(dealer.hand->Size(), 11);
        EXPECT_EQ(dealer.meldPoints, 10) << type;
        EXPECT_TRUE(dealer.hasDix);
        // The dix round: nobody trades for a turned-up nine, and the dealer picks it up.
        ASSERT_TRUE(RunUntil(game, [&] { return game.AllDixChecked() && game.GetNextState() == 7; }));
        EXPECT_EQ(dealer.hand->Size(), 12);
        EXPECT_EQ(game.trumpCard->owner, &dealer);
        EXPECT_EQ(dealer.meldPoints, 10);
    }
}

TEST_F(PinochleFlowTest, AHolderOfTheNineTradesItForTheTurnedUpCard) {
    // Place 0 is turned up; places 2 and 1 go to the two players before the dealer, and the
    // first of them asked trades; then the turned-up card is a nine and nobody else may.
    hooks.m_deckText = DeckText(false, "AH 9H 9H");
    Start(PGT_TEAMPINOCHLE);
    Deal();
    const int trader = (game.dealer + 2) % 4;
    ASSERT_NE(game.GetPlayer(trader)->hand->FindCard(NINE, HEARTS), nullptr);
    ASSERT_TRUE(RunUntil(game, [&] { return game.AllDixChecked() && game.GetNextState() == 7; }));
    EXPECT_EQ(game.GetPlayer(trader)->meldPoints, 10);
    EXPECT_NE(game.GetPlayer(trader)->hand->FindCard(ACEHIGH, HEARTS), nullptr);
    EXPECT_EQ(game.trumpCard->owner, game.GetPlayer(game.dealer));
    EXPECT_EQ(game.trumpCard->rank, NINE);
}

TEST_F(PinochleFlowTest, TwoHandTurnsUpTheTwentyFifthCardAndTheLastDrawSplitsIt) {
    Start(PGT_TWOHANDPINOCHLE);
    Deal();
    ASSERT_NE(game.trumpCard, nullptr);
    EXPECT_EQ(game.trumpCard, game.deck->CardAt(47 - 24));
    EXPECT_EQ(game.trumpCard->owner, nullptr);
    EXPECT_EQ(game.GetStockCount(), 23);
    EXPECT_EQ(game.GetPlayer(0)->hand->Size(), 12);
    EXPECT_EQ(game.GetPlayer(1)->hand->Size(), 12);
    ASSERT_TRUE(RunUntil(game, [&] { return game.GetStockCount() == 0; }));
    PinochleCard* trump = game.trumpCard;
    ASSERT_TRUE(RunUntil(game, [&] { return trump->owner != nullptr; }));
    EXPECT_NE(trump->owner, game.saveWinner);
    ASSERT_TRUE(RunUntil(game, [&] { return game.trickNumber == 13 && game.GetNextState() == 7; }));
    EXPECT_EQ(game.GetPlayer(0)->hand->Size(), 12);
    EXPECT_EQ(game.GetPlayer(1)->hand->Size(), 12);
}

}  // namespace pinochleflow_tests
