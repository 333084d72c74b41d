// The poker player: defaults, starting bankrolls, the limit bet size, the strategy pick, the
// tournament mood, the card rows with their sort and hand builders, and the card copies.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "tests/Card/poker/pokerplayertest.h"
#include "tests/Card/poker/pokertesthand.h"

namespace pokerplayer_tests {

using poker_test::CardOf;
using poker_test::TextOf;

class PokerPlayerTest : public poker_test::PokerPlayerFixture {
protected:
    // Puts the written cards into a row in the written order; the cards live in the fixture.
    void FillRow(kivList* row, const std::string& text) {
        std::istringstream in(text);
        for (std::string token; in >> token;) {
            cards.emplace_back(CardOf(token));
            row->AddToEnd(&cards.back());
        }
    }
    std::string RowText(const kivList* row) const {
        PokerHand copy;
        // TextOf takes a hand, so the row is copied card by card. The cast holds because FillRow
        // adds nothing but PokerCard objects.
        for (int i = 0; i < row->Size(); ++i) copy.AddCard(*static_cast<const PokerCard*>(row->At(i)));
        return TextOf(copy);
    }

    // A deque, because adding at the end leaves earlier elements where they are. A vector could
    // move them when it grows and leave the rows with dangling pointers.
    std::deque<PokerCard> cards;
};

TEST_F(PokerPlayerTest, ANewPlayerHasTheDefaults) {
    // Neither SetPlayerType nor Initialize runs in this test, so the rows and the seat model are
    // still null.
    PokerPlayer player(&table);
    EXPECT_EQ(player.GetBankroll(), 5000);
    EXPECT_EQ(player.GetPlayerType(), 2);
    EXPECT_EQ(player.GetPlayerStatus(), PokerPlayer::ACTIVE);
    EXPECT_EQ(player.GetPotPlayerIndex(), -1);
    EXPECT_EQ(player.GetSeatNumber(), 1);
    EXPECT_EQ(player.GetReservedBankroll(), 0);
    EXPECT_EQ(player.GetSideAmount(), 0);
    EXPECT_EQ(player.GetPlayMood(), 0);
    EXPECT_EQ(player.GetHandsDealt(), 0);
    EXPECT_EQ(player.GetLimitBetOrRaiseAggressiveness(), 0);
    EXPECT_EQ(player.nDiscardCount, -1);
    EXPECT_EQ(player.hand, nullptr);
    EXPECT_EQ(player.GetSeatModel(), nullptr);
    EXPECT_EQ(player.GetHand().GetSize(), 0);
    EXPECT_EQ(player.SubtractFromBankroll(6000), -1000) << "nothing is clamped";
    // An amount that was not set comes back as 0 and is also reported in the log, which the next
    // line counts.
    EXPECT_EQ(player.GetDesiredLimitBetOrRaiseChips(), 0);
    EXPECT_EQ(CountAsserts("lDesiredLimitBetOrRaiseChips > 0L"), 1);
}

TEST_F(PokerPlayerTest, AComputerStartsWithABankrollByTheStakes) {
    struct Case {
        int highStake, multiplier, bankroll;
    };
    // The results fit the high stake divided by the multiplier: 2000 at 4 gives 500 and so the
    // same 5000 as 500 at 1, and 80000 at 4 lands on 20000. The pairs 49 and 50, and 19999 and
    // 20000, sit on either side of a step.
    const Case cases[] = {{500, 1, 5000},     {2000, 4, 5000},  {49, 1, 200},       {50, 1, 1000},
                          {199, 1, 1000},     {1000, 1, 25000}, {19999, 1, 100000}, {20000, 1, 500000},
                          {80000, 4, 500000}, {4000, 1, 100000}};
    for (const Case& c : cases) {
        table.nHighStake = c.highStake;
        table.nMultiplier = c.multiplier;
        PokerPlayer player(&table);
        // Type 1 sets the bankroll from the table's stakes, so both table fields must be in place
        // before this call. Type 2 below keeps the 77 chips it had.
        player.SetPlayerType(1);
        EXPECT_EQ(player.GetBankroll(), c.bankroll) << c.highStake << "/" << c.multiplier;
    }
    PokerPlayer human(&table);
    human.SetBankroll(77);
    human.SetPlayerType(2);
    EXPECT_EQ(human.GetBankroll(), 77);
    human.UpdatePlayingStatus();
    EXPECT_EQ(human.GetPlayerStatus(), PokerPlayer::ACTIVE);
    human.SetBankroll(0);
    human.UpdatePlayingStatus();
    EXPECT_EQ(human.GetPlayerStatus(), PokerPlayer::NOTPLAYING) << "cannot afford a chip";
    human.SetBankroll(10);
    human.SetPlayerType(0);
    human.UpdatePlayingStatus();
    EXPECT_EQ(human.GetPlayerStatus(), PokerPlayer::NOTPLAYING) << "an empty seat";
}

TEST_F(PokerPlayerTest, TheLimitBetFollowsTheChancesOfTheAggressiveness) {
    PokerPlayer player(&table);
    player.SetBettingChances(1);
    player.SetLimitBetOrRaiseAggressiveness(4);
    Script(player, {});
    EXPECT_EQ(player.ChooseLimitBetOrRaise(10, 100), 100);
    EXPECT_TRUE(DrawLimits().empty()) << "no draw at aggressiveness 4";

    // Aggressiveness 1 of strategy 1: 2-28-40-20-10; lMedian 40, k 4, k2 6.
    player.SetLimitBetOrRaiseAggressiveness(1);
    struct Case {
        std::vector<int> draws;
        int chips;
    };
    // The chances add up to 2, 30, 70, 90 and 100, and the first draw picks the band. Below 2 is
    // the minimum and from 90 the maximum, with no second draw. From 2 the bet is 10 plus one draw
    // in tens, so {2, 3} gives 40; from 30 it is 20 plus two draws, so {30, 3, 3} gives 80; from
    // 70 it is 50 plus one draw, so {70, 5} gives 100.
    const Case cases[] = {{{1}, 10},        {{95}, 100},      {{2, 3}, 40},   {{29, 0}, 10},
                          {{30, 3, 3}, 80}, {{69, 0, 0}, 20}, {{70, 5}, 100}, {{89, 0}, 50}};
    for (const Case& c : cases) {
        Script(player, c.draws);
        EXPECT_EQ(player.ChooseLimitBetOrRaise(10, 100), c.chips) << c.draws[0];
        // The scripted generator logs each request, so equal counts mean the scripted values were
        // used up and nothing more was drawn.
        EXPECT_EQ(DrawLimits().size(), c.draws.size()) << c.draws[0];
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);

    // One allowed size: that size, with no draw and no report.
    Script(player, {});
    EXPECT_EQ(player.ChooseLimitBetOrRaise(500, 500), 500);
    EXPECT_TRUE(DrawLimits().empty());
    EXPECT_EQ(CountInLog("Assert: "), 0);

    // With a maximum of 100 the median is 40, so a minimum of 39 is just below it and passes,
    // while 40 in the next call is not and gets reported.
    player.ChooseLimitBetOrRaise(39, 100);
    EXPECT_EQ(CountAsserts("lMin < lMedian"), 0);
    EXPECT_EQ(player.ChooseLimitBetOrRaise(40, 100), 40) << "a draw of 0: the minimum";
    EXPECT_EQ(CountAsserts("lMin < lMedian"), 1);
}

TEST_F(PokerPlayerTest, EveryLimitBetOverTheStakeTableStaysWithinItsLimits) {
    // Minimum bet with the maximum before and after the draw, multipliers 1 to 4.
    const std::pair<int, int> limits[] = {{50, 500},   {50, 1000},  {100, 1000}, {100, 2000},
                                          {200, 2000}, {200, 4000}, {500, 500},  {500, 10000}};
    // Script is not called here, so the player keeps its own generator: 10 strategies, 4 levels
    // and 8 limit pairs at 50 bets each make 16000 real draws of a bet.
    PokerPlayer player(&table);
    for (int16_t id = 1; id <= 10; ++id) {
        player.SetBettingChances(id);
        for (int16_t aggressiveness = 1; aggressiveness <= 4; ++aggressiveness) {
            player.SetLimitBetOrRaiseAggressiveness(aggressiveness);
            for (const auto& [lMin, lMax] : limits) {
                for (int i = 0; i < 50; ++i) {
                    const int chips = player.ChooseLimitBetOrRaise(lMin, lMax);
                    ASSERT_GE(chips, lMin) << id << " " << aggressiveness;
                    ASSERT_LE(chips, lMax) << id << " " << aggressiveness;
                }
            }
        }
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPlayerTest, ThePickHandsOneIdToEverySetter) {
    for (int draw = 0; draw < 10; ++draw) {
        PokerPlayer picked(&table);
        Script(picked, {draw});
        picked.PickStrategy();
        EXPECT_EQ(DrawLimits(), std::vector<int>{10}) << "one draw, and no setter draws again";

        PokerPlayer expected(&table);
        // Draws 0 to 9 stand for strategies 1 to 10.
        const int16_t id = int16_t(draw + 1);
        expected.SetBettingChances(id);
        expected.SetHoldemStrategy(id);
        expected.SetFamily2Strategy(id);
        expected.SetFamily3Strategy(id);
        expected.SetFamily4Strategy(id);
        expected.SetFamily5Strategy(id);
        expected.SetDrawStrategy(id);
        expected.SetLowballStrategy(id);
        expected.SetFamily8Strategy(id);
        expected.SetFamily9Strategy(id);
        expected.SetFamily10Strategy(id);
        expected.SetFamily11Strategy(id);
        // Comparing the whole parameter table catches a setter that the pick skipped or gave
        // another id, wherever that changes an entry.
        for (int16_t entry = 0; entry < PokerPlayer::PARAMETER_COUNT; ++entry)
            ASSERT_EQ(picked.GetParameter(entry), expected.GetParameter(entry)) << draw << " " << entry;
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPlayerTest, InitializeMakesRowsASeatModelACharacterAndAStrategy) {
    PokerPlayer player(&table);
    player.SetSeatNumber(3);
    EXPECT_EQ(player.nSeatX, 103);
    EXPECT_EQ(player.nSeatY, 203);
    // Raises the count to 1 first, so that the 0 checked after Initialize proves a reset.
    player.CountHandDealt();
    Script(player, {6});
    player.Initialize(false);
    ASSERT_NE(player.hand, nullptr);
    ASSERT_NE(player.handSecondRow, nullptr);
    ASSERT_NE(player.GetSeatModel(), nullptr);
    EXPECT_EQ(player.GetHandsDealt(), 0);
    EXPECT_EQ(table.nCharacters, 1);
    EXPECT_EQ(table.layouts, (std::vector<std::pair<int, int>>{{103, 203}}));
    EXPECT_EQ(player.GetParameter(188), 3) << "strategy 7's check discount";

    PokerPlayer widow(&table);
    widow.SetSeatNumber(-1);
    widow.SetPlayerType(1);
    // Seat -1 initialized with true gets its rows but no seat model, and the character count stays
    // at the 1 left by the first player.
    widow.Initialize(true);
    EXPECT_NE(widow.hand, nullptr);
    EXPECT_EQ(widow.GetSeatModel(), nullptr);
    EXPECT_EQ(table.nCharacters, 1);
}

TEST_F(PokerPlayerTest, TheTournamentMoodFollowsTheStandingAndTheDraws) {
    PokerPlayer player(&table);
    Script(player, {});
    // Starts from a mood other than 0, so the check shows that the call resets it.
    player.SetPlayMood(2);
    player.ChooseTournamentMood();
    EXPECT_EQ(player.GetPlayMood(), 0);
    EXPECT_TRUE(DrawLimits().empty()) << "no draw outside a tournament";

    table.bTournament = true;
    table.nRounds = 10;
    table.nRoundsPlayed = 9;  // one left: divisor 1
    struct Case {
        int position, behind;
        std::vector<int> draws;
        int16_t mood;
        std::vector<int> limits;
    };
    // With one round left, x is 1 for each 500 of distance: 2000 gives 4, 3000 gives 6 and 1500
    // gives 3. In the last three cases the first two draws add up to 5 and beat x 3, so a second
    // pair from R(3) gets a try. There 1 + 1 is below 3 and leads to a fifth draw, which picks
    // mood 2 or, at 0, mood 0; 2 + 1 is not below 3 and ends at mood 0.
    const Case cases[] = {
        {1, -2000, {2, 1}, 1, {5, 5}},       // x 4 > 3
        {1, -2000, {2, 2}, 0, {5, 5}},       // x 4, not above 4
        {2, 3000, {3, 2, 1}, 3, {7, 5, 3}},  // x 6 > 5, then R(3) not 0
        {2, 3000, {3, 2, 0}, 2, {7, 5, 3}},  // then R(3) 0
        {3, 1500, {3, 2, 1, 1, 2}, 2, {7, 5, 3, 3, 3}},
        {3, 1500, {3, 2, 1, 1, 0}, 0, {7, 5, 3, 3, 3}},
        {3, 1500, {3, 2, 2, 1}, 0, {7, 5, 3, 3}},
    };
    for (const Case& c : cases) {
        table.nStandingPosition = c.position;
        table.nStandingBehind = c.behind;
        Script(player, c.draws);
        player.ChooseTournamentMood();
        EXPECT_EQ(player.GetPlayMood(), c.mood) << c.position << " " << c.draws.size();
        EXPECT_EQ(DrawLimits(), c.limits) << c.position << " " << c.draws.size();
    }
    // Seven rounds left: the divisor is 4 and 3000 behind gives x 1, above two draws of 0.
    table.nRoundsPlayed = 3;
    table.nStandingBehind = 3000;
    // Here 3000 makes 6 steps, and 6 / 4 is cut to 1. The third draw of 0 then picks mood 2 over
    // 3, as in the fourth case above.
    Script(player, {0, 0, 0, 0});
    player.ChooseTournamentMood();
    EXPECT_EQ(player.GetPlayMood(), 2);
}

TEST_F(PokerPlayerTest, SortCardsOrdersByRankThenSuitWithWildCardsLast) {
    struct Case {
        int wildMode;
        std::string row, sorted;
    };
    // Suits break ties in the order clubs, diamonds, hearts, spades, and aces are high. Mode 1
    // moves threes and nines behind the ace, mode 2 only the queen of spades, so the queen of
    // hearts keeps her place.
    const Case cases[] = {{0, "Ks 2d Kc 9h", "2d 9h Kc Ks"},
                          {0, "Ah Qs Tc 3c 3d", "3c 3d Tc Qs Ah"},
                          {1, "3h Ks 9c 2d Ac", "2d Ks Ac 3h 9c"},
                          {2, "Qs Qh 2c Ad 7s", "2c 7s Qh Ad Qs"}};
    for (const Case& c : cases) {
        table.nWildCardMode = c.wildMode;
        PokerPlayer player(&table);
        // Creates the rows, which are null until then; FillRow needs one to add to.
        player.Initialize(true);
        FillRow(player.hand, c.row);
        player.SortCards();
        EXPECT_EQ(RowText(player.hand), c.sorted) << c.row;
    }
}

TEST_F(PokerPlayerTest, TheHandBuildersCopyTheirPositions) {
    PokerPlayer player(&table);
    player.Initialize(true);
    FillRow(player.hand, "2c 3d 4h 5s 6c");
    // Counted from 1, this call takes cards 3 and 5 of the row and the next one takes cards 1, 2
    // and 4.
    EXPECT_EQ(TextOf(player.GetCrissCrossLine(false, 3)), "4h 6c");
    EXPECT_EQ(TextOf(player.GetCrissCrossLine(true, 5)), "2c 3d 5s");
    EXPECT_EQ(TextOf(player.GetHand()), "2c 3d 4h 5s 6c");
    FillRow(player.handSecondRow, "9h");
    // The second row follows the first in one hand: the 3d turns wild in its place, and the 9h
    // becomes the wild sixth card.
    EXPECT_EQ(TextOf(player.GetHandWithWildRanks()), "2c W 4h 5s 6c W");
    EXPECT_EQ(player.GetHand().GetCard(0).actor, nullptr) << "copies carry no sprite";
    EXPECT_EQ(player.hand->Size(), 5) << "the rows stay as they were";

    player.ClearCards();
    EXPECT_EQ(player.hand->Size(), 0);
    EXPECT_EQ(player.handSecondRow->Size(), 0);
    FillRow(player.hand, "Qs Jd 7h");
    // The first two cards of the row are left out.
    EXPECT_EQ(TextOf(player.GetUpCards()), "7h");
    EXPECT_EQ(TextOf(player.GetHandWithWildCard()), "W Jd 7h");
    player.ClearCards();
    FillRow(player.hand, "Ac Kc Qc Jc");
    // The argument counts cards from the end of the row, so 4 covers this whole row.
    EXPECT_EQ(TextOf(player.GetTurnedCards(2)), "Qc Jc");
    EXPECT_EQ(TextOf(player.GetTurnedCards(4)), "Ac Kc Qc Jc");
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPlayerTest, CardCopiesMakeThreesAndNinesOrTheQueenOfSpadesWild) {
    const PokerCard wild(WildRank, WildSuit);
    const PokerCard bug(BugRank, BugSuit);
    for (const char* text : {"3h", "9c"}) EXPECT_EQ(PokerPlayer::ApplyWildRanks(CardOf(text)), wild) << text;
    for (const char* text : {"Ts", "4d", "Qs"})
        EXPECT_EQ(PokerPlayer::ApplyWildRanks(CardOf(text)), CardOf(text));
    EXPECT_EQ(PokerPlayer::ApplyWildCard(CardOf("Qs")), wild);
    // The two wild card rules stay apart: threes and nines are plain cards here, just as the queen
    // of spades is under ApplyWildRanks.
    for (const char* text : {"Qh", "3h", "9c", "3s", "9s"})
        EXPECT_EQ(PokerPlayer::ApplyWildCard(CardOf(text)), CardOf(text)) << text;
    // Cards that are already wild or the bug must pass through each copy function unchanged.
    for (const PokerCard& card : {wild, bug}) {
        EXPECT_EQ(PokerPlayer::CopyCard(card), card);
        EXPECT_EQ(PokerPlayer::ApplyWildRanks(card), card);
        EXPECT_EQ(PokerPlayer::ApplyWildCard(card), card);
    }
    PokerPlayer player(&table);
    player.Initialize(false);
    for (int i = 0; i < 3; ++i) player.CountHandDealt();
    EXPECT_EQ(player.GetHandsDealt(), 3);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

}  // namespace pokerplayer_tests
