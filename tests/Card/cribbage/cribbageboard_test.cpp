// The Cribbage board's geometry (holes, start and games holes), the pegs' drawing order after a
// move, the styles' pegs and colour names, the rear peg after a restore, the hand score's lines
// and dialog size, and the reward prices.
#include <gtest/gtest.h>

#include <string>

#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagedialogs.h"
#include "Card/cribbage/cribbageroominterface.h"

namespace cribbageboard_tests {

using namespace cribbage_board;

TEST(CribbageBoardTest, HolesAndOffBoardPegsLieOnTheGeometry) {
    struct Case {
        int track;
        int hole;
        CribbagePoint at;
    };
    const Case cases[] = {
        {0, 0, {21, 444}},   {0, 1, {21, 434}},   {0, 5, {21, 388}},   {1, 0, {5, 444}},
        {0, 35, {21, 52}},   {1, 35, {5, 52}},    {0, 36, {24, 38}},   {1, 40, {73, -5}},
        {0, 80, {105, 460}}, {1, 80, {121, 460}}, {0, 81, {100, 472}}, {1, 84, {55, 460}},
        {0, 119, {71, 68}},  {1, 119, {55, 68}},  {0, 120, {63, 31}},  {1, 120, {63, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.track) + " hole " + std::to_string(c.hole));
        EXPECT_EQ(Hole(c.track, c.hole), c.at);
    }
    EXPECT_EQ(StartPosition(0, 0), (CribbagePoint{21, 469}));
    EXPECT_EQ(StartPosition(0, 1), (CribbagePoint{21, 481}));
    EXPECT_EQ(StartPosition(1, 0), (CribbagePoint{5, 469}));
    EXPECT_EQ(GamesPosition(0, 0, true), (CribbagePoint{21, 493}));
    EXPECT_EQ(GamesPosition(1, 3, false), (CribbagePoint{5, 493})) << "no match: the games peg stays";
    EXPECT_EQ(GamesPosition(0, 3, true), (CribbagePoint{44, 534}));
    EXPECT_EQ(GamesPosition(1, 1, true), (CribbagePoint{6, 518}));
}

TEST(CribbageBoardTest, PegPrioritiesAfterAMove) {
    struct Case {
        int track, moved, other, movedPriority, otherPriority;
    };
    const Case cases[] = {
        {0, 36, 35, 5, 6},                       // the inner bends are fixed
        {0, 81, 80, 4, 3},  {0, 50, 20, 6, -1},  // moved to the far side, the other not
        {0, 38, 37, 5, 6},                       // both far, the moved one not on the down run yet
        {0, 45, 40, 6, 5},                       // both far, on the down run
        {0, 20, 50, 3, -1},                      // near, the other far
        {0, 20, 10, 3, 4},                       // both near, not on the down run
        {1, 50, 45, 4, 3},                       // outer: holes 37 to 81 are the near side
        {1, 100, 90, 5, 6},                      // outer: both far
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.track) + " moved " + std::to_string(c.moved));
        const PegPriorities p = PriorityAfterMove(c.track, c.moved, c.other);
        EXPECT_EQ(p.moved, c.movedPriority);
        EXPECT_EQ(p.other, c.otherPriority);
    }
}

TEST(CribbageBoardTest, StylesGivePegsTagsAndColourNames) {
    EXPECT_EQ(PegView(0, 0), 3102011);
    EXPECT_EQ(PegView(0, 1), 3102010);
    EXPECT_EQ(PegView(3, 1), 3102018);
    EXPECT_EQ(PegView(4, 0), 3102018) << "ivory in both styles";
    EXPECT_EQ(PegView(2, 7), 3102015) << "any choice but 1 is the first colour";
    EXPECT_EQ(PegView(9, 1), 3102010);
    EXPECT_EQ(TagView(1, 1), 3102023);
    EXPECT_STREQ(FirstColourKey(1), "SID_CRIBBAGE_GRAPHITE");
    EXPECT_STREQ(SecondColourKey(4), "SID_CRIBBAGE_BROWN");
    EXPECT_STREQ(SecondColourKey(-1), "SID_CRIBBAGE_RED");
}

TEST(CribbageBoardTest, TheRearPegMovesNext) {
    const int32_t fresh[3] = {-1, -1, -1};
    const int32_t one[3] = {4, -1, -1};
    const int32_t ahead[3] = {30, 12, -1};
    const int32_t behind[3] = {8, 20, -1};
    EXPECT_EQ(RearPeg(fresh), 0);
    EXPECT_EQ(RearPeg(one), 1);
    EXPECT_EQ(RearPeg(ahead), 1);
    EXPECT_EQ(RearPeg(behind), 0);
}

TEST(CribbageBoardTest, HandScoreLinesAndDialogSize) {
    CribbageScoreLine lines[CRIBBAGE_MAX_SCORE_LINES];
    // Three fives, the jack of the starter's suit and the starter five: 29.
    CribbageCountParts perfect;
    perfect.m_nFifteenPoints = 16;
    perfect.m_nPairPoints = 12;
    perfect.m_nNobsPoints = 1;
    const int n = CribbageBuildScoreLines(perfect, lines);
    ASSERT_EQ(n, 10);
    int total = 0;
    for (int k = 0; k < n; k++) total += lines[k].adds;
    EXPECT_EQ(total, 29);
    EXPECT_STREQ(lines[8].key, "SID_CRIBBAGE_FOURFOR_FORMAT");
    EXPECT_STREQ(lines[9].key, "SID_CRIBBAGE_NOBSFOR_FORMAT");
    EXPECT_EQ(CribbageScoreDialogSize(n), 2);

    CribbageCountParts doubleRun;
    doubleRun.m_nPairPoints = 2;
    doubleRun.m_nRunPoints = 6;
    ASSERT_EQ(CribbageBuildScoreLines(doubleRun, lines), 1);
    EXPECT_STREQ(lines[0].key, "SID_CRIBBAGE_DOUBLERUNFOR_FORMAT");
    EXPECT_EQ(lines[0].adds, 8);
    doubleRun.m_nRunPoints = 8;
    ASSERT_EQ(CribbageBuildScoreLines(doubleRun, lines), 1);
    EXPECT_EQ(lines[0].adds, 10);

    CribbageCountParts mixed;
    mixed.m_nPairPoints = 8;  // three of a kind and a pair
    mixed.m_nFlushPoints = 4;
    ASSERT_EQ(CribbageBuildScoreLines(mixed, lines), 3);
    EXPECT_STREQ(lines[0].key, "SID_CRIBBAGE_THREEFOR_FORMAT");
    EXPECT_STREQ(lines[1].key, "SID_CRIBBAGE_PAIRFOR_FORMAT");
    EXPECT_STREQ(lines[2].key, "SID_CRIBBAGE_FLUSHFOR_FORMAT");
    EXPECT_EQ(CribbageBuildScoreLines(CribbageCountParts(), lines), 0);
    EXPECT_EQ(CribbageScoreDialogSize(4), 0);
    EXPECT_EQ(CribbageScoreDialogSize(5), 1);
    EXPECT_EQ(CribbageScoreDialogSize(7), 1);
    EXPECT_EQ(CribbageScoreDialogSize(8), 2);
}

TEST(CribbageBoardTest, RewardPricesBySkill) {
    EXPECT_EQ(PriceCribbageReward(44, 3), 187);
    EXPECT_EQ(PriceCribbageReward(44, 1), 112);
    EXPECT_EQ(PriceCribbageReward(43, 1), 175);
    EXPECT_EQ(PriceCribbageReward(43, 3), 525);
    EXPECT_EQ(PriceCribbageReward(61, 1), 1000);
    EXPECT_EQ(PriceCribbageReward(1, 2), 0);
}

}  // namespace cribbageboard_tests
