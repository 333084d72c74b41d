// The hold'em family and the families of the other variations: their blocks by strategy id, the
// accessors by play mood, the play chance and shown-strength estimate, and their seat models.
#include <gtest/gtest.h>

#include "Card/poker/pokerhand.h"
#include "tests/Card/poker/pokerplayertest.h"

namespace pokerfamilies_tests {

// Checks the per-variation parameter families of a player and the tallies its seat model keeps
// about opponents. Each family fills its own index range in one shared parameter array, and the
// accessors combine those entries with the play mood and random draws. Script supplies the draws
// in advance and DrawLimits returns the limits they were asked with, so exact results can be
// expected. Tallies are fed through the Note methods and then read back as estimates or straight
// from the cells. Out-of-range arguments come last in a test, after the check that nothing was
// reported.
class PokerFamiliesTest : public poker_test::PokerPlayerFixture {
protected:
    PokerPlayer player{&table};
};

// Both first and last belong to the family, and all four numbers are indices into the player's
// parameter array.
struct FamilyRange {
    PokerStrategyFamily family;
    int16_t first, last;
    // The entry of the uncontested-win prior weight; of the check discount (-1 none).
    int16_t priorWeight, checkDiscount;
};

// The ranges follow one another without gaps, such as 84 then 85, except that 188 to 341 belong to
// no row. The last range ends at 432.
const FamilyRange kRanges[] = {
    {FAMILY_HOLDEM, 16, 84, 63, 59}, {FAMILY_2, 85, 113, 88, 85},     {FAMILY_3, 114, 143, 117, 114},
    {FAMILY_4, 144, 165, 146, -1},   {FAMILY_5, 166, 187, 168, -1},   {FAMILY_8, 342, 363, 344, -1},
    {FAMILY_9, 364, 386, 367, 364},  {FAMILY_10, 387, 410, 390, 387}, {FAMILY_11, 411, 432, 414, 411},
};

TEST_F(PokerFamiliesTest, EveryStrategyFillsEveryFamilyAndLeavesTheLastEntry) {
    for (int16_t id = 1; id <= 10; ++id) {
        // A new player for every id, so values from an earlier strategy cannot pass for this
        // one's.
        PokerPlayer picked(&table);
        // The scripted draw counts from 0 and strategy ids from 1, so a draw of 0 picks strategy
        // 1.
        Script(picked, {id - 1});
        picked.PickStrategy();
        for (const FamilyRange& range : kRanges) {
            // Zero can be a legitimate entry, so for most families only a range without any
            // nonzero value counts as unfilled.
            bool anySet = false;
            for (int16_t e = range.first; e <= range.last; ++e) anySet |= picked.GetParameter(e) != 0;
            EXPECT_TRUE(anySet) << id << " family " << range.family;
            // Every prior weight stays at least 4 when halved in a tournament.
            EXPECT_GE(picked.GetParameter(range.priorWeight), 8) << id << " family " << range.family;
        }
        // One past the last range: a fill running too far would leave a value here.
        EXPECT_EQ(picked.GetParameter(433), 0);
        // Families 9 to 11 hold 0 only in strategy 6's check discount.
        for (const FamilyRange& range : kRanges) {
            if (range.family < FAMILY_9) continue;
            for (int16_t e = range.first; e <= range.last; ++e)
                EXPECT_EQ(picked.GetParameter(e) == 0, id == 6 && e == range.checkDiscount) << id << " " << e;
        }
    }
    // Compares one strategy entry by entry, which catches values that are shifted or swapped
    // within the range.
    player.SetFamily4Strategy(8);
    const int16_t eight[22] = {80, 100, 22, 9,  3,  25, 8,  20, 35, 20,  10,
                               30, 5,   85, 50, 25, 60, 40, 7,  2,  100, 4};
    for (int16_t i = 0; i < 22; ++i) EXPECT_EQ(player.GetParameter(int16_t(144 + i)), eight[i]) << 144 + i;
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // Ids end at 10, so 11 is reported.
    player.SetFamily9Strategy(11);
    EXPECT_EQ(CountAsserts("(shStrategyID > 0) && (shStrategyID <= 10)"), 1);
}

TEST_F(PokerFamiliesTest, AccessorsFollowThePlayMood) {
    player.Initialize(false);
    player.SetFamily2Strategy(1);
    player.SetFamily4Strategy(1);
    player.SetFamily10Strategy(1);
    // Strategy 6 is chosen for families 9 and 11 because its stored check discount is 0, which the
    // lower bound below is tested with.
    player.SetFamily9Strategy(6);
    player.SetFamily11Strategy(6);
    const struct {
        int16_t mood;
        int16_t offset2, scaled;
    } moods[] = {{0, 85, 4}, {1, 65, 8}, {2, 90, 2}, {3, 100, 1}};
    // Against mood 0, the scaled value 4 becomes 8, 2 and 1 in moods 1, 2 and 3, and the offset 85
    // becomes 65, 90 and 100.
    for (const auto& m : moods) {
        player.SetPlayMood(m.mood);
        EXPECT_EQ(player.GetExtraOffset2Family10(), m.offset2) << m.mood;
        EXPECT_EQ(player.GetExtraScaledFamily4(), m.scaled) << m.mood;
    }
    player.SetPlayMood(1);
    EXPECT_DOUBLE_EQ(player.GetOldBetWeightFamily2(), 50.0 / 800.0);
    EXPECT_DOUBLE_EQ(player.GetCurrentBetWeightFamily2(), 300.0 / 1600.0);
    // The largest draws: never below 0, and the stored 20 less at most 9.
    Script(player, {4, 4, 9});
    // A stored 0 less a draw of 4 would be -4, so both results stop at 0; family 2 gives 20 - 9 =
    // 11.
    EXPECT_EQ(player.GetCheckDiscountFamily9(), 0);
    EXPECT_EQ(player.GetCheckDiscountFamily11(), 0);
    EXPECT_EQ(player.GetCheckDiscountFamily2(), 11);
    // Limits are exclusive: the scripted 4, 4 and 9 are the largest draws possible under 5, 5 and
    // 10.
    EXPECT_EQ(DrawLimits(), (std::vector<int>{5, 5, 10}));
    player.SetPlayMood(0);
    EXPECT_EQ(player.GetExtraValue7Family2(), 20);
    EXPECT_EQ(player.GetRaiseMarginFamily2(3), 35);
    EXPECT_EQ(player.GetActChanceFamily2(1), 50);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // A mood outside 0..3: reported, the other-mood result.
    player.SetPlayMood(7);
    EXPECT_EQ(player.GetExtraScaledFamily4(), 10);
    EXPECT_EQ(player.GetExtraOffset1Family9(), 0);
    // One report for each of the two accessors called in mood 7.
    EXPECT_EQ(CountAsserts("0"), 2);
}

TEST_F(PokerFamiliesTest, UncontestedWinEstimateAndAgeing) {
    player.Initialize(false);
    player.SetFamily2Strategy(1);
    player.SetFamily3Strategy(1);
    // Without any tallies the estimate is the prior alone.
    EXPECT_DOUBLE_EQ(player.GetUncontestedWinRateFamily2(2, 5), 0.06);
    for (int i = 0; i < 12; ++i) player.NoteHandDealtFamily2(2, 5);
    for (int i = 0; i < 6; ++i) player.NoteUncontestedWinFamily2(2, 5);
    for (int i = 0; i < 9; ++i) player.NoteMiddleTallyFamily2(2, 5);
    // The figures agree with a prior of 0.06 that weighs as much as 12 hands: (0.72 + 6) / (12 +
    // 12) = 0.28. The nine middle tallies do not enter.
    EXPECT_NEAR(player.GetUncontestedWinRateFamily2(2, 5), 0.28, 1e-12);
    table.bTournament = true;
    // In a tournament the prior's weight is halved to 6, so the same tallies count for more: (0.36
    // + 6) / (6 + 12) = 0.35333.
    EXPECT_NEAR(player.GetUncontestedWinRateFamily2(2, 5), 0.35333, 1e-5);
    table.bTournament = false;

    for (int i = 0; i < 13; ++i) {
        player.NoteHandDealtFamily3(4, 3);
        player.NoteMiddleTallyFamily3(4, 3);
        player.NoteUncontestedWinFamily3(4, 3);
    }
    // Stops one short of the 80th showdown, which is the one that ages the cell.
    for (int i = 0; i < 79; ++i) player.NoteShowdownFamily3(4, 3);
    // Refers to the live cell in the model, so the counts below change without fetching it again.
    const PokerSeatModel::Cell& cell = player.GetSeatModel()->GetCell(FAMILY_3, 4, 3);
    EXPECT_EQ(cell.ausTally[PokerSeatModel::HANDS_DEALT], 13);
    // The 80th showdown halves the whole cell, rounding down: 13 becomes 6 and 80 becomes 40.
    // Older hands thereby lose weight against newer ones.
    player.NoteShowdownFamily3(4, 3);
    EXPECT_EQ(cell.ausTally[PokerSeatModel::HANDS_DEALT], 6);
    EXPECT_EQ(cell.ausTally[PokerSeatModel::MIDDLE_TALLY], 6);
    EXPECT_EQ(cell.ausTally[PokerSeatModel::UNCONTESTED_WINS], 6);
    EXPECT_EQ(cell.ucShowdowns, 40);
    player.ClearSeatModelFamily3(4);
    EXPECT_EQ(player.GetSeatModel()->GetCell(FAMILY_3, 4, 3).ausTally[PokerSeatModel::HANDS_DEALT], 0);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // Families without the middle tally report it.
    player.NoteMiddleTallyFamily(FAMILY_9, 4, 3);
    EXPECT_EQ(CountAsserts("pokerplayerfamilies::HasMiddleTally(family)"), 1);
}

TEST_F(PokerFamiliesTest, HoldemPlayChanceAndShownStrength) {
    player.Initialize(false);
    player.SetHoldemStrategy(6);
    // Strength 1 at seven players is 0 for strategy 6.
    EXPECT_EQ(player.GetParameter(21), 0);
    player.SetPlayMood(0);
    EXPECT_EQ(player.GetPlayChanceHoldem(1, 7), 0.0);
    player.SetPlayMood(1);
    // Even the largest draws leave the chance at 0 in mood 1, so it does not go negative.
    Script(player, {29, 29});
    EXPECT_EQ(player.GetPlayChanceHoldem(1, 7), 0.0);
    player.SetPlayMood(2);
    Script(player, {29, 29});
    // In mood 2 the draws are added to the stored 0: 29 + 29 = 58 percent.
    EXPECT_DOUBLE_EQ(player.GetPlayChanceHoldem(1, 7), 0.58);
    EXPECT_EQ(DrawLimits(), (std::vector<int>{30, 30}));

    player.SetPlayMood(0);
    // The chances over all strengths must form a distribution, so they have to add up to 1.
    double sum = 0;
    for (int16_t k = 1; k <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH; ++k)
        sum += player.GetShownStrengthChanceHoldem(3, k, 6);
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // Showdowns of strength 6 pull its estimate up from the prior.
    const double prior = player.GetShownStrengthChanceHoldem(3, 6, 6);
    for (int i = 0; i < 40; ++i) player.NoteShowdownHoldem(3, 6, 6);
    EXPECT_GT(player.GetShownStrengthChanceHoldem(3, 6, 6), prior);
    EXPECT_LE(player.GetShownStrengthChanceHoldem(3, 6, 6), 1.0);
    // The neighbouring table sizes count too.
    EXPECT_EQ(player.GetSeatModel()->GetCell(FAMILY_HOLDEM, 3, 5).aucStrength[5], 40);
    EXPECT_EQ(CountInLog("Assert: "), 0);
    // Both arguments are out of range at once, which gives two separate reports and a chance of 0.
    EXPECT_EQ(player.GetPlayChanceHoldem(0, 9), 0.0);
    EXPECT_EQ(CountAsserts("shHandStrength > 0"), 1);
    EXPECT_EQ(CountAsserts("shPlayerCount <= MAX_POKER_PLAYERS"), 1);
}

}  // namespace pokerfamilies_tests
