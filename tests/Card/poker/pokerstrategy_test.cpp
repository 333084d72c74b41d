// The computer poker player's strategy store: the bet-size chances, the draw-high and lowball
// parameter blocks by strategy id, the accessor kinds by play mood, and the seat-model tallies
// with their cap, ageing and uncontested-win estimate.
#include <gtest/gtest.h>

#include "tests/Card/poker/pokerplayertest.h"

namespace pokerstrategy_tests {

class PokerStrategyTest : public poker_test::PokerPlayerFixture {
protected:
    // A player with a seat model and every family set to one strategy.
    void SetUpPlayer(int16_t id) {
        // Initialize comes first because the tally tests dereference GetSeatModel() straight after
        // this helper. Tests that read parameters alone do without it.
        player.Initialize(false);
        player.SetBettingChances(id);
        player.SetDrawStrategy(id);
        player.SetLowballStrategy(id);
    }

    PokerPlayer player{&table};
};

// No line adds the chances up: the sum holds because each row comes to 100, as in 2 + 28 + 40 + 20
// + 10, so an edited row must still do so.
TEST_F(PokerStrategyTest, TheBetSizeChancesOfEveryIdSumToAHundred) {
    // Minimum-lowish-median-highish-maximum for aggressiveness 1, 2, 3, by id.
    const int16_t chances[10][3][5] = {
        {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
        {{10, 30, 30, 20, 10}, {10, 10, 35, 30, 15}, {2, 18, 25, 35, 20}},
        {{2, 28, 30, 20, 20}, {1, 14, 25, 30, 30}, {1, 9, 25, 30, 35}},
        {{2, 28, 25, 20, 25}, {5, 2, 33, 30, 30}, {5, 1, 29, 30, 35}},
        {{5, 25, 40, 25, 5}, {1, 19, 40, 25, 15}, {1, 14, 30, 35, 20}},
        {{10, 40, 20, 20, 10}, {2, 27, 26, 30, 15}, {1, 22, 30, 26, 21}},
        {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
        {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
        {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
        {{2, 18, 40, 30, 10}, {1, 14, 30, 35, 20}, {1, 14, 25, 30, 30}},
    };
    for (int16_t id = 1; id <= 10; ++id) {
        player.SetBettingChances(id);
        // A band's three aggressiveness values sit side by side, so the band steps by 3 and the
        // aggressiveness by 1, from entry 1. Strategy 2's highish chance at aggressiveness 2 is 1
        // + 3 * 3 + 1 = entry 11, which holds 30.
        for (int a = 0; a < 3; ++a)
            for (int band = 0; band < 5; ++band)
                EXPECT_EQ(player.GetParameter(int16_t(1 + band * 3 + a)), chances[id - 1][a][band]) << id;
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// Samples nine entries from 188 to 247, then looks at 187 and 248 on either side, which must stay
// zero because the setter writes its own block alone.
TEST_F(PokerStrategyTest, TheDrawHighBlockHoldsThePartsValues) {
    struct Spot {
        int16_t entry;
        int16_t values[10];
    };
    const Spot spots[] = {
        {188, {5, 2, 8, 10, 7, 0, 3, 5, 8, 7}},
        {191, {25, 50, 15, 20, 35, 100, 25, 22, 25, 18}},
        {203, {5, 17, 4, 5, 7, 15, 12, 6, 8, 5}},
        {213, {60, 35, 83, 70, 50, 25, 40, 80, 50, 80}},
        {219, {517, 507, 517, 517, 517, 517, 507, 517, 517, 517}},
        {241, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {242, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {245, {85, 65, 105, 55, 75, 45, 85, 100, 85, 85}},
        {247, {50, 30, 70, 70, 40, 20, 55, 60, 65, 60}},
    };
    for (int16_t id = 1; id <= 10; ++id) {
        player.SetDrawStrategy(id);
        for (const Spot& spot : spots) EXPECT_EQ(player.GetParameter(spot.entry), spot.values[id - 1]) << id;
        EXPECT_EQ(player.GetHandWinChanceDraw(27), 1000);
        EXPECT_EQ(player.GetHandWinChanceDraw(31), player.GetParameter(245));
        EXPECT_EQ(player.GetParameter(187), 0) << "family 5 is not written";
        EXPECT_EQ(player.GetParameter(248), 0) << "nor the lowball block";
    }
    // The log is checked before the next call makes a report on purpose. Index 31 was accepted and
    // 32 is refused with a 0, so 31 is the last valid hand index.
    EXPECT_EQ(CountInLog("Assert: "), 0);
    EXPECT_EQ(player.GetHandWinChanceDraw(32), 0);
    EXPECT_EQ(CountAsserts("shHandIndex < PokerHand::DRAWNUMBEROFINDICES"), 1);
}

TEST_F(PokerStrategyTest, TheLowballBlockComputesItsDrawingEntries) {
    // Hand indices 42..68 by strategy id, as the strategy table gives them.
    const int16_t computed[27][10] = {
        {331, 355, 374, 277, 305, 277, 352, 285, 313, 387},
        {331, 355, 374, 277, 305, 277, 352, 285, 313, 387},
        {328, 352, 371, 274, 302, 274, 349, 282, 310, 384},
        {316, 338, 368, 247, 274, 228, 337, 272, 300, 371},
        {240, 221, 301, 162, 210, 152, 299, 229, 265, 329},
        {137, 103, 193, 65, 74, 67, 180, 99, 143, 198},
        {52, 30, 82, 25, 52, 17, 52, 44, 47, 58},
        {11, 6, 12, 5, 11, 3, 11, 10, 10, 13},
        {152, 120, 189, 116, 136, 67, 176, 154, 152, 189},
        {152, 120, 189, 116, 136, 67, 176, 154, 152, 189},
        {152, 120, 189, 116, 136, 67, 176, 154, 152, 189},
        {151, 119, 188, 115, 136, 67, 176, 153, 151, 188},
        {148, 116, 187, 108, 128, 60, 173, 150, 149, 185},
        {121, 84, 163, 79, 106, 44, 159, 133, 136, 170},
        {77, 44, 114, 36, 45, 22, 104, 66, 82, 112},
        {33, 14, 53, 15, 33, 6, 34, 33, 30, 37},
        {8, 3, 9, 3, 8, 1, 8, 8, 7, 9},
        {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
        {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
        {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
        {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
        {79, 59, 103, 56, 71, 42, 92, 80, 87, 92},
        {78, 59, 103, 53, 69, 39, 91, 79, 86, 91},
        {68, 46, 93, 42, 59, 31, 85, 72, 81, 85},
        {46, 26, 69, 22, 29, 17, 60, 40, 52, 60},
        {21, 9, 35, 10, 23, 5, 22, 21, 21, 22},
        {5, 2, 6, 2, 6, 1, 6, 5, 5, 6},
    };
    for (int16_t id = 1; id <= 10; ++id) {
        player.SetLowballStrategy(id);
        // Rows start at index 42 and columns at id 1: index 48 for strategy 3 is row 6, column 2,
        // which holds 82.
        for (int16_t index = 42; index <= 68; ++index)
            EXPECT_EQ(player.GetHandWinChanceLowball(index), computed[index - 42][id - 1])
                << id << " " << index;
        EXPECT_EQ(player.GetHandWinChanceLowball(41), 1000) << "five high";
        EXPECT_EQ(player.GetHandWinChanceLowball(0), 15);
        EXPECT_EQ(player.GetParameter(247), 0) << "the draw-high block is not written";
    }
    // The loop leaves strategy 10 in force, where index 46 gives 329, so strategy 1 has to be set
    // again first.
    player.SetLowballStrategy(1);
    EXPECT_EQ(player.GetHandWinChanceLowball(46), 240) << "11280 / 47";
    EXPECT_EQ(player.GetParameter(270), 6) << "strategy 1's check boost";
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerStrategyTest, IdZeroPicksAnIdAndElevenWritesNothing) {
    // The id is the draw plus one: 4 picks strategy 5 and the 9 below picks strategy 10, so a
    // limit of 10 covers ids 1 to 10.
    Script(player, {4});
    player.SetDrawStrategy(0);
    EXPECT_EQ(DrawLimits(), std::vector<int>{10});
    EXPECT_EQ(player.GetParameter(188), 7) << "strategy 5";
    Script(player, {9});
    player.SetBettingChances(0);
    EXPECT_EQ(player.GetParameter(4), 18) << "strategy 10's lowish chance";

    // A fresh player is needed, since the first one now holds strategy values and the loop below
    // expects zeros.
    PokerPlayer untouched(&table);
    untouched.SetBettingChances(11);
    untouched.SetDrawStrategy(11);
    untouched.SetLowballStrategy(-1);
    untouched.SetFamily9Strategy(11);
    // ASSERT stops at the first entry that was written. The four refused calls share one condition
    // text, so a single count covers ids both above and below the range.
    for (int16_t entry = 0; entry < PokerPlayer::PARAMETER_COUNT; ++entry)
        ASSERT_EQ(untouched.GetParameter(entry), 0) << entry;
    EXPECT_EQ(CountAsserts("(shStrategyID > 0) && (shStrategyID <= 10)"), 4);
}

// Each accessor kind in moods 0 to 3 on strategy 1 (3 for HALFRND and the lowball bluff factor),
// with the draws it makes and the limits it asks for.
TEST_F(PokerStrategyTest, TheAccessorKindsAdjustToTheMood) {
    // Here `draws` is what the random source will hand out and `limits` what the accessor must ask
    // it for. Empty lists mean that it must not draw at all in that mood.
    struct Case {
        const char* kind;
        int16_t id, mood;
        std::vector<int> draws;
        double value;
        std::vector<int> limits;
    };
    // Turns a table label into a call, so one table can mix accessors with different arguments. An
    // unknown label fails the test.
    auto read = [&](const std::string& kind) -> double {
        if (kind == "RND") return player.GetCheckDiscountDraw();
        if (kind == "RND big pot") return player.GetBigPotOpenChanceDraw();
        if (kind == "PCT") return player.GetLooseThresholdDraw();
        if (kind == "DIV") return player.GetOldBetWeightDraw();
        if (kind == "DIV lowball") return player.GetOldBetWeightLowball();
        if (kind == "NOISE3") return player.GetRaiseMarginDraw(3);
        if (kind == "NOISE3 1") return player.GetRaiseMarginLowball(1);
        if (kind == "MAG96") return player.GetActChanceDraw(3);
        if (kind == "MAG96 1") return player.GetActChanceLowball(1);
        if (kind == "GET") return player.GetCallDownChanceDraw();
        if (kind == "HALFRND") return player.GetCheckBoostDraw();
        if (kind == "X2M1") return player.GetBetFearLowball();
        if (kind == "HALFM1") return player.GetBluffFactorDraw();
        if (kind == "SCALE") return player.GetCallRiskUnitDraw();
        if (kind == "BLUFF lowball") return player.GetBluffFactorLowball();
        ADD_FAILURE() << kind;
        return 0;
    };
    // Worked from the mood 0 value: RND subtracts its draw in mood 1 (5 - 3 = 2), strategy 6
    // stopping at 0, and adds it in moods 2 and 3 (5 + 5 = 10). NOISE3 adds two draws in mood 1
    // (40 + 14 + 3 = 57) and subtracts them in moods 2 and 3 (40 - 9 - 9 = 22). DIV divides by
    // 100, 80, 120 or 140. MAG96 fits a base of 90: half is 45, a draw of 1 makes 91, and 90 + 19
    // stops at 96. Halving drops the fraction: 21 gives 10.
    const Case cases[] = {
        {"RND", 1, 0, {}, 5, {}},
        {"RND", 1, 1, {3}, 2, {5}},
        {"RND", 6, 1, {4}, 0, {5}},
        {"RND", 1, 2, {2}, 7, {3}},
        {"RND", 1, 3, {5}, 10, {6}},
        {"RND big pot", 4, 3, {59}, 129, {60}},
        {"PCT", 1, 2, {}, 0.5, {}},
        {"DIV", 1, 0, {}, 0.2, {}},
        {"DIV", 1, 1, {}, 0.25, {}},
        {"DIV", 1, 2, {}, 20 / 120.0, {}},
        {"DIV", 1, 3, {}, 20 / 140.0, {}},
        {"DIV lowball", 1, 0, {}, 0.525, {}},
        {"DIV lowball", 1, 1, {}, 52.5 / 80, {}},
        {"NOISE3", 1, 0, {}, 40, {}},
        {"NOISE3", 1, 1, {14, 3}, 57, {15, 15}},
        {"NOISE3", 1, 2, {4, 2}, 34, {5, 5}},
        {"NOISE3", 1, 3, {9, 9}, 22, {10, 10}},
        {"NOISE3 1", 1, 2, {4, 4}, 1, {5, 5}},
        {"MAG96", 2, 1, {}, 45, {}},
        {"MAG96", 2, 2, {19}, 96, {20}},
        {"MAG96", 2, 3, {1}, 91, {40}},
        {"MAG96 1", 1, 0, {}, 25, {}},
        {"GET", 1, 3, {}, 20, {}},
        {"HALFRND", 3, 0, {}, 6, {}},
        {"HALFRND", 3, 1, {}, 3, {}},
        {"HALFRND", 3, 2, {1}, 7, {2}},
        {"HALFRND", 3, 3, {2}, 8, {3}},
        {"X2M1", 1, 0, {}, 30, {}},
        {"X2M1", 1, 1, {}, 60, {}},
        {"X2M1", 1, 3, {}, 30, {}},
        {"HALFM1", 1, 1, {}, 30, {}},
        {"HALFM1", 1, 2, {}, 60, {}},
        {"SCALE", 1, 0, {}, 5, {}},
        {"SCALE", 1, 1, {}, 10, {}},
        {"SCALE", 1, 2, {}, 2, {}},
        {"SCALE", 1, 3, {}, 1, {}},
        {"BLUFF lowball", 3, 0, {}, 21, {}},
        {"BLUFF lowball", 3, 1, {}, 10, {}},
        {"BLUFF lowball", 3, 3, {}, 21, {}},
    };
    for (const Case& c : cases) {
        player.SetDrawStrategy(c.id);
        player.SetLowballStrategy(c.id);
        player.SetPlayMood(c.mood);
        Script(player, c.draws);
        EXPECT_DOUBLE_EQ(read(c.kind), c.value) << c.kind << " mood " << c.mood;
        EXPECT_EQ(DrawLimits(), c.limits) << c.kind << " mood " << c.mood;
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);

    // A mood outside 0..3 is reported and gives each kind's default.
    player.SetDrawStrategy(1);
    // The default depends on the kind: 100 for the raise margin, 20 for the call risk unit and 0
    // for the other three. The five calls make one report apiece.
    player.SetPlayMood(4);
    EXPECT_EQ(player.GetCheckDiscountDraw(), 0);
    EXPECT_EQ(player.GetOldBetWeightDraw(), 0.0);
    EXPECT_EQ(player.GetRaiseMarginDraw(2), 100);
    EXPECT_EQ(player.GetCallRiskUnitDraw(), 20);
    EXPECT_EQ(player.GetCheckBoostDraw(), 0);
    EXPECT_EQ(CountAsserts("0"), 5);
    player.SetPlayMood(0);
    EXPECT_EQ(player.GetActChanceDraw(4), 75) << "reported, read as magnitude 3";
    EXPECT_EQ(CountAsserts("shMagnitude <= 3"), 1);
}

TEST_F(PokerStrategyTest, TalliesCountAtNeighbouringSizesAndStopAtTheCap) {
    SetUpPlayer(1);
    const PokerSeatModel& model = *player.GetSeatModel();
    auto hands = [&](int16_t seat, int16_t count) {
        return model.GetCell(FAMILY_DRAW, seat, count).ausTally[PokerSeatModel::HANDS_DEALT];
    };
    // A note also counts one size below and one above, cut off at 2 and 8. Size 2 therefore
    // reaches cells 2 and 3, size 8 cells 7 and 8, and size 5 cells 4 to 6. Separate seats keep
    // the three notes from mixing.
    player.NoteHandDealtDraw(3, 2);
    player.NoteHandDealtDraw(4, 8);
    player.NoteHandDealtDraw(5, 5);
    for (int16_t count = 2; count <= 8; ++count) {
        EXPECT_EQ(hands(3, count), count <= 3 ? 1 : 0) << count;
        EXPECT_EQ(hands(4, count), count >= 7 ? 1 : 0) << count;
        EXPECT_EQ(hands(5, count), count >= 4 && count <= 6 ? 1 : 0) << count;
    }
    EXPECT_EQ(model.GetCell(FAMILY_LOWBALL, 5, 5).ausTally[PokerSeatModel::HANDS_DEALT], 0)
        << "the lowball family keeps its own";

    // 12300 calls go 13 past the cap of 12287, and the tally has to hold there. Size 3 receives
    // the same calls as a neighbour of 4, so it stops at the same figure.
    for (int i = 0; i < 12300; ++i) player.NoteUncontestedWinDraw(6, 4);
    EXPECT_EQ(model.GetCell(FAMILY_DRAW, 6, 4).ausTally[PokerSeatModel::UNCONTESTED_WINS], 12287);
    EXPECT_EQ(model.GetCell(FAMILY_DRAW, 6, 3).ausTally[PokerSeatModel::UNCONTESTED_WINS], 12287);

    // The swap works inside the same model, so the reference taken earlier shows it: seat 5's hand
    // is now at seat 6, and seat 6's capped wins are at seat 5.
    player.SwapSeatModels(5, 6);
    EXPECT_EQ(hands(6, 5), 1);
    EXPECT_EQ(model.GetCell(FAMILY_DRAW, 5, 4).ausTally[PokerSeatModel::UNCONTESTED_WINS], 12287);
    player.ClearSeatModelDraw(6);
    EXPECT_EQ(hands(6, 5), 0);
    EXPECT_EQ(CountInLog("Assert: "), 0);

    // Size 8 was accepted above and 9 is refused, so the maximum is 8 and seats run 0 to 7. Each
    // of the three calls breaks one rule.
    player.NoteHandDealtDraw(8, 5);
    player.NoteShowdownDraw(0, 9);
    player.SwapSeatModels(-1, 2);
    EXPECT_EQ(CountAsserts("shSeat < MAX_POKER_PLAYERS") +
                  CountAsserts("shPlayerCount <= MAX_POKER_PLAYERS") + CountAsserts("shSeat1 >= 0"),
              3);
}

TEST_F(PokerStrategyTest, TheEightiethShowdownHalvesACell) {
    SetUpPlayer(1);
    const PokerSeatModel& model = *player.GetSeatModel();
    for (int i = 0; i < 13; ++i) player.NoteHandDealtLowball(2, 5);
    for (int i = 0; i < 7; ++i) player.NoteUncontestedWinLowball(2, 5);
    // This gives cell 4 one showdown more than cell 5. The 79 that follow at size 5 bring cell 4
    // to 80 and cell 5 to 79, so one is halved while its neighbour is not.
    player.NoteShowdownLowball(2, 3);  // cells 2, 3 and 4
    for (int i = 0; i < 79; ++i) player.NoteShowdownLowball(2, 5);
    const PokerSeatModel::Cell& four = model.GetCell(FAMILY_LOWBALL, 2, 4);
    const PokerSeatModel::Cell& five = model.GetCell(FAMILY_LOWBALL, 2, 5);
    EXPECT_EQ(four.ucShowdowns, 40) << "its 80th showdown";
    // Halving drops the remainder: 13 hands become 6 and 7 wins become 3, while the showdown count
    // goes from 80 to 40.
    EXPECT_EQ(four.ausTally[PokerSeatModel::HANDS_DEALT], 6);
    EXPECT_EQ(four.ausTally[PokerSeatModel::UNCONTESTED_WINS], 3);
    EXPECT_EQ(five.ucShowdowns, 79);
    EXPECT_EQ(five.ausTally[PokerSeatModel::HANDS_DEALT], 13);
    // Cell 5 now reaches its own eightieth showdown, while cell 4 carries on from 40 to 41 and
    // keeps its tallies.
    player.NoteShowdownLowball(2, 5);
    EXPECT_EQ(five.ucShowdowns, 40);
    EXPECT_EQ(five.ausTally[PokerSeatModel::HANDS_DEALT], 6);
    EXPECT_EQ(four.ucShowdowns, 41);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerStrategyTest, TheUncontestedWinEstimateBlendsThePriorWithTheSeat) {
    SetUpPlayer(1);  // prior 30, weight 25
    // Wins count for nothing while no hand has been dealt, so the estimate stays at the prior.
    for (int i = 0; i < 9; ++i) player.NoteUncontestedWinDraw(1, 5);
    EXPECT_DOUBLE_EQ(player.GetUncontestedWinRateDraw(1, 5), 0.06) << "no hands dealt: the prior";
    // Removes the nine wins, which would otherwise add to the ten noted below.
    player.ClearSeatModelDraw(1);
    for (int i = 0; i < 25; ++i) player.NoteHandDealtDraw(1, 5);
    for (int i = 0; i < 10; ++i) player.NoteUncontestedWinDraw(1, 5);
    // Wins and hands are divided by the weight, and the prior counts as one more share: (0.06 + 10
    // / 25) / (25 / 25 + 1) = 0.46 / 2 = 0.23.
    EXPECT_DOUBLE_EQ(player.GetUncontestedWinRateDraw(1, 5), 0.23);
    EXPECT_DOUBLE_EQ(player.GetUncontestedWinRateLowball(1, 5), 0.06) << "the lowball tallies are apart";
    // The weight of 25 becomes 12, fraction dropped, so the seat's own record counts for more and
    // the estimate rises to about 0.29.
    table.bTournament = true;
    EXPECT_DOUBLE_EQ(player.GetUncontestedWinRateDraw(1, 5), (0.06 + 10 / 12.0) / (25 / 12.0 + 1))
        << "the weight halves in a tournament";
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

}  // namespace pokerstrategy_tests
