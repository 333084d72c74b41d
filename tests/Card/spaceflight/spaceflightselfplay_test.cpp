// Seeded whole games to 5000 through the real turn flow with two and four seats, the computer
// playing every seat or a stand-in clicking for the human ones.
#include <gtest/gtest.h>

#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightselfplay.h"
#include "tests/Card/support/resumesweep.h"

namespace spaceflightselfplay_tests {

void PlayMany(int players, int games, bool humans) {
    int won[2] = {}, fires = 0, discards = 0;
    for (int seed = 1; seed <= games; seed++) {
        SpaceFlightSelfPlayOptions options;
        options.players = players;
        options.humanSeats[0] = humans;
        options.humanSeats[2] = humans && seed % 2 == 0;
        options.rewards = humans;
        const SpaceFlightSelfPlayResult result = SpaceFlightSelfPlay(options).PlayGame(seed);
        ASSERT_TRUE(result.finished) << players << " seats, seed " << seed << ": " << result.error;
        EXPECT_TRUE(result.gameTotals[0] >= 5000 || result.gameTotals[1] >= 5000) << seed;
        EXPECT_GT(result.hands, 1) << seed;
        fires += result.fires;
        discards += result.discards;
        if (result.gameTotals[0] != result.gameTotals[1])
            won[result.gameTotals[0] > result.gameTotals[1] ? 0 : 1]++;
        EXPECT_EQ(result.statistics.m_nGamesPlayed, humans ? 1 : 0) << seed;
        const SpaceFlightSelfPlayResult again = SpaceFlightSelfPlay(options).PlayGame(seed);
        EXPECT_EQ(again.transcript, result.transcript) << "the same seed, the same game: " << seed;
    }
    // Over a few games every road is taken: Fire! calls and discards.
    EXPECT_GT(fires, 0);
    EXPECT_GT(discards, 0);
    if (games >= 10) {
        EXPECT_GT(won[0], 0);
        EXPECT_GT(won[1], 0);
    }
}

TEST(SpaceFlightSelfPlay, GamesWithTwoAndFourSeatsEnd) {
    PlayMany(2, 12, false);
    PlayMany(4, 12, true);
}

// Four seats with the human team, saved after the won game's end was counted (its reward given
// and the celebration started), and at the steps around it: the restored game plays the same
// rest, and a game whose end is counted is not counted or rewarded again.
TEST(SpaceFlightSelfPlay, ASaveAtTheWonGamesEndPlaysOnAsTheGameSaved) {
    SpaceFlightSelfPlayOptions options;
    options.players = 4;
    options.humanSeats[0] = options.humanSeats[2] = true;
    options.rewards = true;
    int compared = 0, counted = 0;
    for (int step = 1036; step <= 1046; step++) {
        const SpaceFlightSelfPlayResult whole = SpaceFlightSelfPlay(options).PlayGame(5703, step, 77);
        ASSERT_TRUE(whole.finished) << step << ": " << whole.error;
        if (whole.saved.empty()) continue;
        const SpaceFlightSelfPlayResult resumed = SpaceFlightSelfPlay(options).ResumeGame(whole.saved, 77);
        ASSERT_TRUE(resumed.finished) << step << ": " << resumed.error;
        EXPECT_EQ(resumed.restTranscript, whole.restTranscript) << step;
        EXPECT_EQ(resumed.gameTotals[0], whole.gameTotals[0]) << step;
        EXPECT_EQ(resumed.gameTotals[1], whole.gameTotals[1]) << step;
        compared++;
        SpaceFlightRecord record;
        ASSERT_TRUE(record.Read(whole.saved.data(), whole.saved.size()));
        if (record.m_nGameEndHandled) {
            counted++;
            EXPECT_EQ(resumed.rewards, 0) << step;
            EXPECT_EQ(resumed.statistics.m_nGamesPlayed, 0) << step;
        }
    }
    EXPECT_GT(compared, 3);
    EXPECT_GT(counted, 0) << "no save after the game's end was counted";
}

// Games of two and four seats, with and without stand-ins for human seats, saved at every
// `every`-th step: the room takes each save, and the game restored from it plays on to the same
// moves and the same totals.
int SaveAndResume(int32_t seed, int every) {
    int compared = 0;
    for (int players : {2, 4})
        for (bool humans : {false, true}) {
            SpaceFlightSelfPlayOptions options;
            options.players = players;
            options.humanSeats[0] = humans;
            options.humanSeats[2] = humans && players == 4;
            const std::string where = std::to_string(players) + " seats" + (humans ? " humans" : "") +
                                      " seed " + std::to_string(seed);
            compared += dravo_test::CompareResumedSaves<SpaceFlightRoom, SPACE_FLIGHT_GAME_DATA_SIZE>(
                SpaceFlightSelfPlay(options).PlayGame(seed), seed % every, every, SpaceFlightGameData(),
                [&](int step, int32_t rest) {
                    return SpaceFlightSelfPlay(options).PlayGame(seed, step, rest);
                },
                [&](const SpaceFlightSelfPlayResult& saved, int32_t rest) {
                    return SpaceFlightSelfPlay(options).ResumeGame(saved.saved, rest);
                },
                [](const SpaceFlightSelfPlayResult& a, const SpaceFlightSelfPlayResult& b,
                   const std::string& at) {
                    EXPECT_EQ(b.gameTotals[0], a.gameTotals[0]) << at;
                    EXPECT_EQ(b.gameTotals[1], a.gameTotals[1]) << at;
                },
                where);
        }
    return compared;
}

TEST(SpaceFlightSelfPlay, GamesSavedAtEveryTenthStepRestoreAndPlayOnTheSame) {
    dravo_test::ExpectSavesCompared(SaveAndResume(11, 10));
}

TEST(SpaceFlightSelfPlay, SlowManyGamesWithTwoAndFourSeats) {
    for (int players : {2, 4})
        for (bool humans : {false, true}) PlayMany(players, 60, humans);
}

}  // namespace spaceflightselfplay_tests
