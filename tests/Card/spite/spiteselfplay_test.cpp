// Seeded Spite and Malice games through the real flow: every move legal, 104 cards in the piles,
// the piles within their limits, no hang, and the same seed the same game.
#include <gtest/gtest.h>

#include "Card/spite/spitemodule.h"
#include "Card/spite/spiteselfplay.h"
#include "app/cardgames.h"

namespace spiteselfplay_tests {

struct SelfPlayCase {
    int centers, mode, target, pace;
    bool human;
};

void ExpectClean(const SpiteSelfPlayResult& r, int seed) {
    EXPECT_TRUE(r.finished) << "seed " << seed << ": " << r.error;
    EXPECT_TRUE(r.error.empty()) << "seed " << seed << ": " << r.error;
    EXPECT_GT(r.moves, 0);
    EXPECT_GE(r.winner, 0);
}

SpiteSelfPlayOptions OptionsOf(const SelfPlayCase& c) {
    SpiteSelfPlayOptions options;
    options.centerPiles = c.centers;
    options.scoringMode = c.mode;
    options.matchTarget = c.target;
    options.pace = c.pace;
    options.humanSouth = c.human;
    return options;
}

TEST(SpiteSelfPlayTest, SingleGamesAreCleanAndRepeatable) {
    const SelfPlayCase cases[] = {
        {4, SPITE_SINGLE_GAMES, 25, 0, false},
        {3, SPITE_SINGLE_GAMES, 25, 0, true},
    };
    for (const SelfPlayCase& c : cases)
        for (int seed = 1; seed <= 2; seed++) {
            const SpiteSelfPlayResult a = SpiteSelfPlay(OptionsOf(c)).PlayGame(seed);
            ExpectClean(a, seed);
            const SpiteSelfPlayResult b = SpiteSelfPlay(OptionsOf(c)).PlayGame(seed);
            EXPECT_EQ(a.transcript, b.transcript);
            EXPECT_EQ(a.statistics.m_nMatchesPlayed, 1);
        }
}

TEST(SpiteSelfPlayTest, SlowManySeedsAndMatchPlay) {
    const SelfPlayCase cases[] = {
        {4, SPITE_SINGLE_GAMES, 25, 0, false}, {3, SPITE_SINGLE_GAMES, 25, 4, true},
        {4, SPITE_MATCH_PLAY, 25, 3, true},    {3, SPITE_MATCH_PLAY, 50, 0, false},
        {4, SPITE_MATCH_PLAY, 100, 0, true},
    };
    for (const SelfPlayCase& c : cases)
        for (int seed = 1; seed <= 12; seed++) {
            const SpiteSelfPlayResult r = SpiteSelfPlay(OptionsOf(c)).PlayGame(seed * 7919);
            ExpectClean(r, seed);
            if (c.mode == SPITE_MATCH_PLAY && r.winner >= 0) {
                EXPECT_GE(r.scores[r.winner], c.target);
            }
        }
}

TEST(SpiteSelfPlayTest, TheRowOfGame15) {
    const CardGameModule* row = nullptr;
    for (const CardGameModule* game : GetCardGames())
        if (game->nGame == SPITE_GAME_NUMBER) row = game;
    ASSERT_EQ(row, &kSpiteModule);
    EXPECT_EQ(row->nRoomId, 3122000);
    EXPECT_EQ(row->nDataSize, 36);
    ASSERT_NE(row->pfnSelfPlay, nullptr);
    const CardSelfPlaySummary first = row->pfnSelfPlay(11);
    EXPECT_TRUE(first.finished) << first.error;
    EXPECT_EQ(row->pfnSelfPlay(11).transcript, first.transcript);
    EXPECT_NE(row->pfnSelfPlay(12).transcript, first.transcript);
}

}  // namespace spiteselfplay_tests
