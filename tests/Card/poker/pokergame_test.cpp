// The poker table: variations, stakes and the limit multiplier, money text, turn order, the
// move record, the end of a game, the reward check, and the seats sorted by bankroll.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/Card/poker/pokergametest.h"

namespace pokergame_tests {

using poker_test::PokerGameTest;

// Drives a PokerGame through its own calls and checks the state they leave behind. A test first
// seats players with SetUpTable, which runs Setup, SetVariation and NewGame in that order, then
// changes seats, bankrolls or counters directly and calls the rule under test. The room collects
// the messages and rewards the game sends, and CountAsserts reads back reported assertions.
// Googletest builds a new fixture for each test, so table state is shared only within one test
// body.
TEST_F(PokerGameTest, VariationsSetGameRankingAndClass) {
    SetUpTable(4);
    struct Case {
        int code, number, type, highlow, cls;
    };
    for (const Case& c : {Case{12, 0, 0, 0, 1}, Case{6, 0, 0, 1, 0}, Case{13, 0, 0, 1, 1}}) {
        game.SetVariation(c.code);
        EXPECT_EQ(game.GetGameNumber(), c.number) << c.code;
        EXPECT_EQ(game.GetGameType(), c.type) << c.code;
        EXPECT_EQ(game.GetHighlowType(), c.highlow) << c.code;
        EXPECT_EQ(game.GetVariationClass(), c.cls) << c.code;
    }
    // Code 1 is stored and reported with one assertion, but the high-low type and class still read
    // 1 and 1, the values code 13 left in the last pass of the loop.
    game.SetVariation(1);
    EXPECT_EQ(game.GetVariation(), 1);
    EXPECT_EQ(game.GetHighlowType(), 1);
    EXPECT_EQ(game.GetVariationClass(), 1);
    EXPECT_EQ(CountAsserts("0"), 1);
}

TEST_F(PokerGameTest, StakesAtMultiplierFour) {
    SetUpTable(4);
    game.SetLimitMultiplier(4);
    EXPECT_EQ(game.GetAnte(), 500);
    EXPECT_EQ(game.GetMinimumBet(), 500);
    EXPECT_EQ(game.GetMaximumBeforeDraw(), 500);
    EXPECT_EQ(game.GetMaximumAfterDraw(), 10000);
    EXPECT_EQ(game.GetSmallBlind(), 500);
    EXPECT_EQ(game.GetMidStake(), 1000);
    EXPECT_EQ(game.GetHighStake(), 2000);
}

TEST_F(PokerGameTest, TheMultiplierFollowsTheAverageBankrollAndAnnouncesOnlyARise) {
    SetUpTable(2);
    struct Case {
        int human, computer, multiplier;
        // A running total: room.messages is not emptied between cases, so the fall in the last
        // case must leave it at 2.
        size_t messages;
    };
    // Averages 6000, 6001, then 10001 (a rise to 4), then back to 1 (a fall: no notice).
    for (const Case& c :
         {Case{6000, 6000, 1, 0}, Case{6001, 6001, 2, 1}, Case{10001, 10001, 4, 2}, Case{3000, 3000, 1, 2}}) {
        game.GetPlayer(0)->SetBankroll(c.human);
        game.GetPlayer(1)->SetBankroll(c.computer);
        // The average is taken over both seats. The bounds are exclusive: 6000 still gives 1 and
        // 6001 gives 2, while 10001 jumps straight to 4.
        game.AdjustLimitMultiplier();
        EXPECT_EQ(game.GetLimitMultiplier(), c.multiplier) << c.human;
        EXPECT_EQ(room.messages.size(), c.messages) << c.human;
    }
    // Stops the test here if the count is wrong, since the next lines index messages[1].
    ASSERT_EQ(room.messages.size(), 2u);
    EXPECT_NE(room.messages[1].find("$500"), std::string::npos);
    EXPECT_NE(room.messages[1].find("$10,000"), std::string::npos);
    // Nobody can afford a chip: the multiplier stays.
    game.SetLimitMultiplier(3);
    // The 3 set above differs from the 1 left by the last case, so a recalculation on an average
    // of zero would show.
    game.GetPlayer(0)->SetBankroll(0);
    game.GetPlayer(1)->SetBankroll(0);
    game.AdjustLimitMultiplier();
    EXPECT_EQ(game.GetLimitMultiplier(), 3);
}

TEST_F(PokerGameTest, FormatMoney) {
    // 1005 checks that a group after a comma keeps its leading zeros, and 1234567 that more than
    // one comma is placed.
    const std::pair<int, const char*> cases[] = {
        {999, "$999"}, {1000, "$1,000"}, {1005, "$1,005"}, {5, "$5"}, {1234567, "$1,234,567"}};
    for (const auto& [dollars, text] : cases) {
        char buffer[32];
        PokerGame::FormatMoney(dollars, buffer);
        EXPECT_STREQ(buffer, text);
    }
}

TEST_F(PokerGameTest, TurnsWrapAndTheDealerStaysWhenNobodyElsePlays) {
    SetUpTable(2);
    // Seat 7 is the last of the eight seats, so the turn has to wrap to seat 0.
    game.SetCurrentPlayer(7);
    game.AdvanceCurrentPlayer();
    EXPECT_EQ(game.GetCurrentPlayer(), 0);
    // With seat 1 out, the search for the next dealer finds no other player and must end at seat 0
    // again.
    game.GetPlayer(1)->SetPlayerStatus(PokerPlayer::NOTPLAYING);
    game.SetDealer(0);
    game.AdvanceDealer();
    EXPECT_EQ(game.GetDealer(), 0);
}

TEST_F(PokerGameTest, ADiscardMoveRemovesTheMarkedRowPositions) {
    SetUpTable(2);
    game.StartDeal();
    GiveCards(0, "2C 3D 4H 5S 7C");
    game.SetCurrentPlayer(0);
    // One flag per row position, not per card value: positions 0 and 4 are marked, so 2C and 7C
    // leave the hand.
    const uint8_t flags[5] = {1, 0, 0, 0, 1};
    // The call names no seat; the move applies to the current player, which is why seat 0 is made
    // current first.
    game.SendMove(2, flags);
    PokerPlayer& p = *game.GetPlayer(0);
    EXPECT_EQ(p.nDiscardCount, 2);
    ASSERT_EQ(p.hand->Size(), 3);
    // The cards left close up in their old order: 3D moves from position 1 to 0 and 5S from 3 to
    // 2.
    EXPECT_EQ(static_cast<PokerCard*>(p.hand->At(0))->GetSuitAndRank(), poker_test::CardByte("3D"));
    EXPECT_EQ(static_cast<PokerCard*>(p.hand->At(2))->GetSuitAndRank(), poker_test::CardByte("5S"));
    EXPECT_EQ(game.GetDiscardPile().Size(), 2);
    char text[128];
    game.DescribeMove(game.GetLastMove(), text);
    EXPECT_STREQ(text, "DISCARD: card1 = 1, card2 = 0, card3 = 0, card4 = 0, card5 = 1");
    // Byte 6 of the move record carries the suit and rank byte of the deck's card 0.
    EXPECT_EQ(game.GetLastMove().bytes[6], game.GetDeck().GetCard(0)->GetSuitAndRank());
}

TEST_F(PokerGameTest, ABetMoveCarriesChipsAndAction) {
    SetUpTable(2);
    game.StartDeal();
    game.SetCurrentPlayer(1);
    // 70000 does not fit in 16 bits, so a narrower amount field anywhere between the move, the
    // player and the text would show.
    game.SendBetMove(1, 70000, 4);
    EXPECT_EQ(game.GetPlayer(1)->cLastAction, 4);
    EXPECT_EQ(game.GetPlayer(1)->lLastActionAmount, 70000);
    char text[64];
    game.DescribeMove(game.GetLastMove(), text);
    EXPECT_STREQ(text, "RAISE: 70000");
}

TEST_F(PokerGameTest, TheHandLimitEndsTheGameAndATieForTheLeadWins) {
    room.winOption = 1;
    SetUpTable(3);
    const char* text = nullptr;
    bool won = false;
    // One hand short of the limit; the next check, at 25, ends the game.
    game.nHandsPlayed = 24;
    EXPECT_FALSE(game.IsGameOver(&text, &won));
    game.nHandsPlayed = 25;
    EXPECT_TRUE(game.IsGameOver(&text, &won));
    EXPECT_STREQ(text, "SID_POKER_YOUWIN");
    EXPECT_TRUE(won);
    // One seat with more money than the human is enough to turn the shared lead into a loss.
    game.GetPlayer(2)->SetBankroll(5001);
    EXPECT_TRUE(game.IsGameOver(&text, &won));
    EXPECT_STREQ(text, "SID_GENERIC_GAMEOVER");
    EXPECT_FALSE(won);
    // Back under the hand limit, so only the human's empty bankroll can end the game now, and it
    // has its own text.
    game.nHandsPlayed = 3;
    game.GetPlayer(0)->SetBankroll(0);
    EXPECT_TRUE(game.IsGameOver(&text, &won));
    EXPECT_STREQ(text, "SID_POKER_GAMEOVER");
}

TEST_F(PokerGameTest, SeatsSortByBankrollLargestFirst) {
    SetUpTable(1);
    game.GetPlayer(0)->SetBankroll(100);
    // Only seat 0 was set up as a player; giving seats 2 and 5 a type brings them into the sort.
    for (int seat : {2, 5}) {
        game.GetPlayer(seat)->SetPlayerType(1);
        game.GetPlayer(seat)->SetBankroll(300);
    }
    short order[8];
    game.SortSeatsByBankroll(order);
    // Equal bankrolls keep seat order, so 2 comes before 5, and the places left over are filled
    // with -1.
    const short expected[8] = {2, 5, 0, -1, -1, -1, -1, -1};
    EXPECT_EQ(0, std::memcmp(order, expected, sizeof order));
}

TEST_F(PokerGameTest, WellAheadAndWellBehind) {
    SetUpTable(3);
    game.GetPlayer(1)->SetBankroll(0);
    game.GetPlayer(2)->SetBankroll(0);
    EXPECT_TRUE(game.IsWellAhead(game.GetPlayer(0)));
    EXPECT_FALSE(game.IsWellBehind(game.GetPlayer(0)));
    // One rich opponent decides it: seat 1 still has nothing, yet the human now counts as well
    // behind.
    game.GetPlayer(2)->SetBankroll(9000);
    EXPECT_TRUE(game.IsWellBehind(game.GetPlayer(0)));
    EXPECT_FALSE(game.IsWellAhead(nullptr));
}

TEST_F(PokerGameTest, RewardsForTheHumansHeldHandAndAWonGame) {
    SetUpTable(2);
    struct Case {
        PokerHandValue value;
        int reward;
    };
    // An ace-high straight flush earns its own reward, 164 against 163 for a king-high one, and a
    // single pair earns none, even of aces.
    for (const Case& c : {Case{PokerHandValue(StraightFlush, AceHighValue), 164},
                          Case{PokerHandValue(StraightFlush, KingValue), 163},
                          Case{PokerHandValue(FullHouse, TwoValue, ThreeValue), 161},
                          Case{PokerHandValue(TwoPair, NineValue, TwoValue, KingValue), 157},
                          Case{PokerHandValue(OnePair, AceHighValue), 0}}) {
        EXPECT_EQ(PokerGame::RewardForHand(c.value), c.reward);
    }
    PokerRewardEvent won;
    won.kind = 1;
    game.CheckReward(won);
    // Seat 3 is not the human's, so its four of a kind is reported by an assertion and adds
    // nothing to the 156 for the won game.
    PokerRewardEvent other;
    other.seat = 3;
    other.value = PokerHandValue(FourOfAKind, TwoValue);
    game.CheckReward(other);
    EXPECT_EQ(room.rewards, std::vector<int>{156});
    EXPECT_EQ(CountAsserts("event.seat == PokerPlayer::HUMAN_POSITION"), 1);
}

}  // namespace pokergame_tests
