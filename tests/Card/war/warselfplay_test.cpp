// Seeded whole games through the real turn flow at pace 0, for every wars-to-win option, with
// computer seats and with stand-ins clicking for human seats.
#include <gtest/gtest.h>

#include <string>

#include "Card/war/warmodule.h"
#include "Card/war/warroom.h"
#include "Card/war/warselfplay.h"
#include "Card/war/warstate.h"
#include "tests/Card/support/resumesweep.h"

namespace warselfplay_tests {

void PlayMany(int warsToWin, int games, bool humans) {
    int ties = 0, ended[4] = {};
    for (int seed = 1; seed <= games; seed++) {
        WarSelfPlayOptions options;
        options.warsToWin = warsToWin;
        options.humanSouth = humans;
        options.humanNorth = humans && seed % 2 == 0;
        options.rewards = humans;
        const WarSelfPlayResult result = WarSelfPlay(options).PlayGame(seed);
        ASSERT_TRUE(result.finished) << "wars " << warsToWin << " seed " << seed << ": " << result.error;
        ASSERT_NE(result.result, WAR_RESULT_NONE);
        ended[result.result]++;
        if (warsToWin != 0) {
            EXPECT_LE(result.warsWon[0], warsToWin);
        }
        if (result.result == WAR_RESULT_TIE) ties++;
        for (int seat = 0; seat < 2; seat++) {
            const bool human = seat == 0 ? options.humanSouth : options.humanNorth;
            const WarGameData& stats = result.statistics[seat];
            EXPECT_EQ(stats.m_nGamesPlayed, human ? 1 : 0) << seed << " seat " << seat;
            EXPECT_EQ(result.saves[seat], human ? 1 : 0) << seed << " seat " << seat;
            const bool won = result.result == (seat == 0 ? WAR_RESULT_SOUTH : WAR_RESULT_NORTH);
            EXPECT_EQ(stats.m_nGamesWon, human && won ? 1 : 0) << seed;
            EXPECT_EQ(stats.m_nGamesTied, human && result.result == WAR_RESULT_TIE ? 1 : 0) << seed;
        }
        // The same seed gives the same game.
        const WarSelfPlayResult again = WarSelfPlay(options).PlayGame(seed);
        EXPECT_EQ(again.transcript, result.transcript) << seed;
        EXPECT_EQ(again.plays, result.plays) << seed;
    }
    EXPECT_GT(ended[WAR_RESULT_SOUTH], 0) << warsToWin;
    EXPECT_GT(ended[WAR_RESULT_NORTH], 0) << warsToWin;
    // Ties come only from a position repeated or both hands emptied at once: rare.
    EXPECT_LT(ties, games / 2) << warsToWin;
}

TEST(WarSelfPlay, GamesOfEveryOptionEnd) {
    for (int wars : {3, 6, 9, 0}) PlayMany(wars, 12, wars % 2 == 0);
}

TEST(WarSelfPlay, SlowManyGamesOfEveryOption) {
    for (int wars : {3, 6, 9, 0}) {
        PlayMany(wars, 150, false);
        PlayMany(wars, 150, true);
    }
}

// War is a game of pure chance: north, which opens every battle, wins half the decided games
// under every option, and a game played to the last card hardly ever repeats a position.
TEST(WarSelfPlay, SlowNeitherSeatIsFavoured) {
    constexpr int kGames = 3000;
    for (int wars : {0, 3, 6, 9}) {
        WarSelfPlayOptions options;
        options.warsToWin = wars;
        int ended[4] = {};
        for (int seed = 1; seed <= kGames; seed++) {
            const WarSelfPlayResult result = WarSelfPlay(options).PlayGame(seed);
            ASSERT_TRUE(result.finished) << "wars " << wars << " seed " << seed << ": " << result.error;
            ended[result.result]++;
        }
        const int decided = ended[WAR_RESULT_SOUTH] + ended[WAR_RESULT_NORTH];
        ASSERT_GT(decided, 0);
        const double north = 100.0 * ended[WAR_RESULT_NORTH] / decided;
        const std::string figures = "wars " + std::to_string(wars) + ": south " +
                                    std::to_string(ended[WAR_RESULT_SOUTH]) + ", north " +
                                    std::to_string(ended[WAR_RESULT_NORTH]) + ", ties " +
                                    std::to_string(ended[WAR_RESULT_TIE]);
        RecordProperty("wars" + std::to_string(wars), figures);
        EXPECT_GE(north, 47.0) << figures;
        EXPECT_LE(north, 53.0) << figures;
        if (wars == 0) {
            EXPECT_LT(ended[WAR_RESULT_TIE], kGames / 100) << figures;
        }
    }
}

// A game saved during the computer's pause comes back with a human in that seat: the human's
// play ends the pause, so the game still ends and every step of it could be saved again.
TEST(WarSelfPlay, AGameSavedInTheComputersPausePlaysOnWithHumanSeats) {
    WarSelfPlayOptions computerNorth;
    computerNorth.humanSouth = true;
    WarSelfPlayOptions bothHuman = computerNorth;
    bothHuman.humanNorth = true;
    int paused = 0;
    for (int step = 0; step < 40; step++) {
        const WarSelfPlayResult saved = WarSelfPlay(computerNorth).PlayGame(9, step, 4);
        ASSERT_TRUE(saved.finished) << step << ": " << saved.error;
        // Only a step of the flow saves, not a stand-in's click.
        if (saved.saved.empty()) continue;
        WarRecord record;
        ASSERT_TRUE(record.Read(saved.saved.data(), saved.saved.size())) << step;
        if (!record.m_bComputerWaited) continue;
        paused++;
        for (const WarSelfPlayOptions& options : {bothHuman, computerNorth}) {
            const WarSelfPlayResult resumed = WarSelfPlay(options).ResumeGame(saved.saved, 4);
            EXPECT_TRUE(resumed.finished) << step << ": " << resumed.error;
            EXPECT_NE(resumed.result, WAR_RESULT_NONE) << step;
        }
    }
    EXPECT_GT(paused, 0) << "no save was taken in the computer's pause";
}

// A game of every wars-to-win option, with and without stand-ins for the human seats, saved at
// every `every`-th step: the room takes each save, and the game restored from it plays on to the
// same moves and the same end.
int SaveAndResume(int32_t seed, int every) {
    int compared = 0;
    for (int wars : {3, 6, 9, 0})
        for (bool humans : {false, true}) {
            WarSelfPlayOptions options;
            options.warsToWin = wars;
            options.humanSouth = humans;
            options.humanNorth = humans && wars % 2 == 0;
            WarGameData data;
            data.m_nWarsToWin = wars;
            const std::string where =
                "wars " + std::to_string(wars) + (humans ? " humans" : "") + " seed " + std::to_string(seed);
            compared += dravo_test::CompareResumedSaves<WarRoom, WAR_GAME_DATA_SIZE>(
                WarSelfPlay(options).PlayGame(seed), seed % every, every, data,
                [&](int step, int32_t rest) { return WarSelfPlay(options).PlayGame(seed, step, rest); },
                [&](const WarSelfPlayResult& saved, int32_t rest) {
                    return WarSelfPlay(options).ResumeGame(saved.saved, rest);
                },
                [](const WarSelfPlayResult& a, const WarSelfPlayResult& b, const std::string& at) {
                    EXPECT_EQ(b.result, a.result) << at;
                    EXPECT_EQ(b.warsWon[0], a.warsWon[0]) << at;
                    EXPECT_EQ(b.warsWon[1], a.warsWon[1]) << at;
                },
                where);
        }
    return compared;
}

TEST(WarSelfPlay, AGameSavedAtEveryFifthStepRestoresAndPlaysOnTheSame) {
    dravo_test::ExpectSavesCompared(SaveAndResume(5, 5));
}

TEST(WarSelfPlay, SlowGamesSavedAtEveryStepRestoreAndPlayOnTheSame) {
    for (int32_t seed = 20; seed < 23; seed++) dravo_test::ExpectSavesCompared(SaveAndResume(seed, 1));
}

TEST(WarSelfPlay, TheRowPlaysFromASeed) {
    ASSERT_NE(kWarModule.pfnSelfPlay, nullptr);
    const CardSelfPlaySummary first = kWarModule.pfnSelfPlay(5);
    EXPECT_TRUE(first.finished) << first.error;
    EXPECT_EQ(kWarModule.pfnSelfPlay(5).transcript, first.transcript);
    EXPECT_NE(kWarModule.pfnSelfPlay(6).transcript, first.transcript);
}

}  // namespace warselfplay_tests
