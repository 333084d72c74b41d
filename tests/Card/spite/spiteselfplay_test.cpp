// Seeded Spite and Malice games through the real flow: every move legal, 104 cards in the piles,
// the piles within their limits, no hang, and the same seed the same game.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Card/spite/spitemodule.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spiteselfplay.h"
#include "app/cardgames.h"
#include "tests/Card/support/resumesweep.h"

namespace spiteselfplay_tests {

// Plays whole seeded games with SpiteSelfPlay and judges them by the result it returns: finished
// or not, error, winner, scores and transcript. A SelfPlayCase row becomes options in OptionsOf,
// and a fresh player object runs them, so that a game depends on its options and seed alone. That
// repeatability carries the other checks: a game played twice, a game resumed from a save and the
// pinned digest all compare against it. ExpectClean holds the checks shared by the plain runs.
struct SelfPlayCase {
    int centers, mode, target, pace;
    bool human;
};

// Uses EXPECT and not ASSERT, so a failed game doesn't stop the loop over seeds. A caller that
// goes on to use winner as an index must therefore check it again.
void ExpectClean(const SpiteSelfPlayResult& r, int seed) {
    EXPECT_TRUE(r.finished) << "seed " << seed << ": " << r.error;
    EXPECT_TRUE(r.error.empty()) << "seed " << seed << ": " << r.error;
    EXPECT_GT(r.moves, 0);
    EXPECT_GE(r.winner, 0);
}

// Sets the five fields a case varies. The others, such as profile, keep the defaults of
// SpiteSelfPlayOptions.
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
            // Each run gets its own SpiteSelfPlay, so equal transcripts can't come from state left
            // over by the first run.
            const SpiteSelfPlayResult a = SpiteSelfPlay(OptionsOf(c)).PlayGame(seed);
            ExpectClean(a, seed);
            const SpiteSelfPlayResult b = SpiteSelfPlay(OptionsOf(c)).PlayGame(seed);
            EXPECT_EQ(a.transcript, b.transcript);
            // One PlayGame call counts as one match played, in single games too.
            EXPECT_EQ(a.statistics.m_nMatchesPlayed, 1);
        }
}

// Found by fuzzing: a profile whose counters hold their most still plays, and they stay there.
TEST(SpiteSelfPlayTest, ProfileCountersAtTheirMostStayThere) {
    SpiteGameData full;
    // kCounters lists pointers to members, so a counter added to that list is covered here without
    // a change. At INT32_MAX one more count would overflow a signed integer, so counting has to
    // stop there.
    for (int32_t SpiteGameData::*counter : SpiteGameData::kCounters) full.*counter = INT32_MAX;
    std::vector<uint8_t> profile(SPITE_GAME_DATA_SIZE);
    ASSERT_TRUE(full.Write(profile.data(), profile.size()));
    SpiteSelfPlayOptions options;
    // The options take a bare pointer into the vector, so profile must stay alive and keep its
    // size until PlayGame returns.
    options.profile = profile.data();
    const SpiteSelfPlayResult r = SpiteSelfPlay(options).PlayGame(3);
    ExpectClean(r, 3);
    for (int32_t SpiteGameData::*counter : SpiteGameData::kCounters)
        EXPECT_EQ(r.statistics.*counter, INT32_MAX);
}

// A game of each mix saved at every `every`-th step: the room takes each save, and the game
// restored from it plays on to the same moves and the same end.
int SaveAndResume(const SelfPlayCase* cases, size_t count, int32_t seed, int every) {
    int compared = 0;
    for (size_t i = 0; i < count; i++) {
        const SpiteSelfPlayOptions options = OptionsOf(cases[i]);
        SpiteGameData data;
        // The block handed to the comparison carries the same centers, scoring and target as the
        // games that are played.
        data.m_nCenterPiles = options.centerPiles;
        data.m_nScoringMode = options.scoringMode;
        data.m_nMatchTarget = options.matchTarget;
        const std::string where = "case " + std::to_string(i) + " seed " + std::to_string(seed);
        // seed % every varies with the seed: with every at 10, seed 5 gives 5 and seeds 20 to 22
        // give 0, 1 and 2. The lambdas hold options by reference, so they are good only within
        // this pass of the loop.
        compared += dravo_test::CompareResumedSaves<SpiteRoom, SPITE_GAME_DATA_SIZE>(
            SpiteSelfPlay(options).PlayGame(seed), seed % every, every, data,
            [&](int step, int32_t rest) { return SpiteSelfPlay(options).PlayGame(seed, step, rest); },
            [&](const SpiteSelfPlayResult& saved, int32_t rest) {
                // The resumed game gets the same options again, and takes its position from the
                // saved bytes.
                return SpiteSelfPlay(options).ResumeGame(saved.saved, rest);
            },
            [](const SpiteSelfPlayResult& a, const SpiteSelfPlayResult& b, const std::string& at) {
                EXPECT_EQ(b.winner, a.winner) << at;
                for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++)
                    EXPECT_EQ(b.scores[seat], a.scores[seat]) << at << " seat " << seat;
            },
            where);
    }
    return compared;
}

// The rows cover three and four centers, both scorings, a human and a computer South, and paces of
// 0, 2 and 3. The test below takes its rows by position, so their order matters.
constexpr SelfPlayCase kSweepCases[] = {
    {4, SPITE_SINGLE_GAMES, 25, 0, false},
    {3, SPITE_SINGLE_GAMES, 25, 2, true},
    {3, SPITE_MATCH_PLAY, 25, 0, true},
    {4, SPITE_MATCH_PLAY, 50, 3, false},
};

TEST(SpiteSelfPlayTest, GamesOfBothScoringsSavedAtEveryTenthStepRestoreAndPlayOnTheSame) {
    // Starts at the second row and takes two: both with three centers and a human South, one in
    // single games and one in match play.
    dravo_test::ExpectSavesCompared(SaveAndResume(kSweepCases + 1, 2, 5, 10));
}

TEST(SpiteSelfPlayTest, SlowGamesOfEveryMixSavedAtEveryTenthStepRestoreAndPlayOnTheSame) {
    for (int32_t seed = 20; seed < 23; seed++)
        dravo_test::ExpectSavesCompared(SaveAndResume(kSweepCases, std::size(kSweepCases), seed, 10));
}

TEST(SpiteSelfPlayTest, SlowManySeedsAndMatchPlay) {
    const SelfPlayCase cases[] = {
        {4, SPITE_SINGLE_GAMES, 25, 0, false}, {3, SPITE_SINGLE_GAMES, 25, 4, true},
        {4, SPITE_MATCH_PLAY, 25, 3, true},    {3, SPITE_MATCH_PLAY, 50, 0, false},
        {4, SPITE_MATCH_PLAY, 100, 0, true},
    };
    for (const SelfPlayCase& c : cases)
        for (int seed = 1; seed <= 12; seed++) {
            // The played seed is the loop's seed times 7919, while ExpectClean reports the loop's
            // seed. A failure at "seed 3" is repeated with PlayGame(23757).
            const SpiteSelfPlayResult r = SpiteSelfPlay(OptionsOf(c)).PlayGame(seed * 7919);
            ExpectClean(r, seed);
            // ExpectClean doesn't stop on a missing winner, so the test for winner >= 0 keeps a
            // negative index out of scores.
            if (c.mode == SPITE_MATCH_PLAY && r.winner >= 0) {
                // At least the target, not equal to it: a hand worth 18 on top of 24 gives 42 in a
                // match to 25.
                EXPECT_GE(r.scores[r.winner], c.target);
            }
        }
}

// The deal passes after every hand, so the seats take turns to open whoever dealt first.
TEST(SpiteSelfPlayTest, TheFirstMoverAlternatesBetweenHands) {
    // Indexed by seat and gathered over all twelve seeds, as one game can show only one first
    // opener.
    bool opened[2] = {};
    for (int seed = 1; seed <= 12; seed++) {
        // Match play is needed here: single games end with one decided hand and might leave
        // nothing to compare.
        SpiteSelfPlayOptions options = OptionsOf({4, SPITE_MATCH_PLAY, 25, 0, false});
        const SpiteSelfPlayResult r = SpiteSelfPlay(options).PlayGame(seed);
        ExpectClean(r, seed);
        // Stops the test here, since the next line reads the first entry and alternation needs at
        // least two hands.
        ASSERT_GE(r.firstMovers.size(), 2u) << seed;
        opened[r.firstMovers[0]] = true;
        for (size_t hand = 1; hand < r.firstMovers.size(); hand++)
            EXPECT_NE(r.firstMovers[hand], r.firstMovers[hand - 1]) << "seed " << seed << " hand " << hand;
    }
    EXPECT_TRUE(opened[0] && opened[1]) << "both seats dealt the first hand in some game";
}

// The computer player's every choice in seeded games, pinned as one hash of the games'
// transcripts: a faster search must choose the same moves.
TEST(SpiteSelfPlayTest, SlowTheComputersChoicesArePinned) {
    // No row has a human South.
    const SelfPlayCase cases[] = {
        {4, SPITE_SINGLE_GAMES, 25, 0, false},
        {3, SPITE_SINGLE_GAMES, 25, 0, false},
        {4, SPITE_MATCH_PLAY, 25, 0, false},
    };
    uint64_t digest = CardSelfPlayResult::kTranscriptStart;
    for (const SelfPlayCase& c : cases)
        for (int seed = 1; seed <= 40; seed++) {
            const SpiteSelfPlayResult r = SpiteSelfPlay(OptionsOf(c)).PlayGame(seed * 37);
            ExpectClean(r, seed);
            // The multiplication makes the order of the games count, which a plain xor would not.
            // The arithmetic is unsigned, so it wraps in a defined way.
            digest = (digest ^ r.transcript) * 1099511628211ull;
        }
    // The value also depends on the rows, the seeds and their order, so a change to any of these
    // needs a new number even when the player chooses as before.
    EXPECT_EQ(digest, 1605573676565473142ull);
}

TEST(SpiteSelfPlayTest, TheRowOfGame15) {
    const CardGameModule* row = nullptr;
    for (const CardGameModule* game : GetCardGames())
        if (game->nGame == SPITE_GAME_NUMBER) row = game;
    // Compares addresses: the table must point to kSpiteModule itself. The assert also stops a
    // null row from being read below.
    ASSERT_EQ(row, &kSpiteModule);
    EXPECT_EQ(row->nRoomId, 3122000);
    EXPECT_EQ(row->nDataSize, 36);
    ASSERT_NE(row->pfnSelfPlay, nullptr);
    // Seed 11 twice must give one transcript and seed 12 another, which shows that the seed
    // reaches the game through the module's function pointer.
    const CardSelfPlaySummary first = row->pfnSelfPlay(11);
    EXPECT_TRUE(first.finished) << first.error;
    EXPECT_EQ(row->pfnSelfPlay(11).transcript, first.transcript);
    EXPECT_NE(row->pfnSelfPlay(12).transcript, first.transcript);
}

}  // namespace spiteselfplay_tests
