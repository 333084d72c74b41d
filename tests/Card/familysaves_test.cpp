// War, Spite and Malice, Crook, SpaceFlight and Memory Match saved at many points of seeded
// self-play with the option mixes of their long runs: every save is taken back, and the game
// restored from it plays on exactly as the game that went on after the save.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Card/crook/crookselfplay.h"
#include "Card/memorymatch/memoryselfplay.h"
#include "Card/spaceflight/spaceflightselfplay.h"
#include "Card/spite/spiteselfplay.h"
#include "Card/war/warselfplay.h"

namespace familysaves_tests {

// Flow steps the saves are made before; a step past a game's end makes no save.
constexpr int kSaveSteps[] = {1, 6, 35, 120, 400, 1500};

// The game saved before `step` and played on, then restored from that save in a new game and
// played on: both ends clean and alike. Counts the save in `saves` when the game made one.
template <class SelfPlay, class Options>
void ExpectPlaysOnAlike(const Options& options, int32_t seed, int step, const std::string& mix, int& saves) {
    constexpr int32_t kRestSeed = 4242;
    const auto whole = SelfPlay(options).PlayGame(seed, step, kRestSeed);
    SCOPED_TRACE(mix + ", seed " + std::to_string(seed) + ", step " + std::to_string(step));
    ASSERT_TRUE(whole.finished) << whole.error;
    if (whole.saved.empty()) return;
    saves++;
    const auto resumed = SelfPlay(options).ResumeGame(whole.saved, kRestSeed);
    ASSERT_TRUE(resumed.finished) << resumed.error;
    EXPECT_EQ(resumed.restTranscript, whole.restTranscript) << "the restored game played on otherwise";
}

// Every mix makes saves to check: a mix whose games all end before the first save step fails.
template <class SelfPlay, class Options>
void SaveThroughout(const std::vector<std::pair<Options, std::string>>& mixes, int seeds) {
    for (const auto& [options, mix] : mixes) {
        int saves = 0;
        for (int32_t seed = 1; seed <= seeds; seed++)
            for (int step : kSaveSteps) ExpectPlaysOnAlike<SelfPlay>(options, seed * 101, step, mix, saves);
        EXPECT_GT(saves, static_cast<int>(seeds)) << mix << ": too few saves to check";
    }
}

std::vector<std::pair<WarSelfPlayOptions, std::string>> WarMixes() {
    std::vector<std::pair<WarSelfPlayOptions, std::string>> mixes;
    for (int wars : {3, 6, 9, 0}) {
        WarSelfPlayOptions options;
        options.warsToWin = wars;
        options.humanSouth = wars % 2 == 0;
        options.rewards = options.humanSouth;
        mixes.emplace_back(options, "wars " + std::to_string(wars));
    }
    return mixes;
}

std::vector<std::pair<SpiteSelfPlayOptions, std::string>> SpiteMixes() {
    struct Mix {
        int centers, mode, target;
        bool human;
    };
    std::vector<std::pair<SpiteSelfPlayOptions, std::string>> mixes;
    for (Mix m : {Mix{4, SPITE_SINGLE_GAMES, 25, false}, Mix{3, SPITE_SINGLE_GAMES, 25, true},
                  Mix{4, SPITE_MATCH_PLAY, 25, true}, Mix{3, SPITE_MATCH_PLAY, 50, false}}) {
        SpiteSelfPlayOptions options;
        options.centerPiles = m.centers;
        options.scoringMode = m.mode;
        options.matchTarget = m.target;
        options.humanSouth = m.human;
        mixes.emplace_back(options,
                           "centers " + std::to_string(m.centers) + ", mode " + std::to_string(m.mode));
    }
    return mixes;
}

std::vector<std::pair<CrookSelfPlayOptions, std::string>> CrookMixes() {
    std::vector<std::pair<CrookSelfPlayOptions, std::string>> mixes;
    for (int players : {2, 3, 4})
        for (int variation : {CROOK_QUICK_PLAY, CROOK_TOURNAMENT}) {
            CrookSelfPlayOptions options;
            options.players = players;
            options.variation = variation;
            options.humanSouth = (players + variation) % 2 == 1;
            options.rewards = options.humanSouth;
            mixes.emplace_back(options,
                               std::to_string(players) + " seats, variation " + std::to_string(variation));
        }
    return mixes;
}

std::vector<std::pair<SpaceFlightSelfPlayOptions, std::string>> SpaceFlightMixes() {
    std::vector<std::pair<SpaceFlightSelfPlayOptions, std::string>> mixes;
    for (int players : {2, 4})
        for (bool humans : {false, true}) {
            SpaceFlightSelfPlayOptions options;
            options.players = players;
            options.humanSeats[0] = humans;
            options.humanSeats[2] = humans && players == 4;
            options.rewards = humans;
            mixes.emplace_back(options, std::to_string(players) + " seats, humans " + std::to_string(humans));
        }
    return mixes;
}

// Memory Match saved and restored in place every few turns: the same game as without saves.
void MemorySavedThroughout(int seeds) {
    for (int players : {1, 2})
        for (int grid = 0; grid < 3; ++grid)
            for (int pairs = 0; pairs < (players == 2 ? 3 : 1); ++pairs)
                for (bool perfect : {true, false})
                    for (int32_t seed = 1; seed <= seeds; ++seed) {
                        MemorySelfPlayOptions options;
                        options.options.players = players;
                        options.options.grid = grid;
                        options.options.difficulty = (grid + seed) % 4;
                        options.options.pairsToWin = pairs;
                        options.perfectMemory = perfect;
                        const MemorySelfPlayResult plain = MemorySelfPlay(options).PlayGame(seed);
                        options.saveEvery = 1 + seed % 3;
                        const MemorySelfPlayResult saved = MemorySelfPlay(options).PlayGame(seed);
                        SCOPED_TRACE("players " + std::to_string(players) + ", grid " + std::to_string(grid) +
                                     ", pairs " + std::to_string(pairs) + ", seed " + std::to_string(seed));
                        ASSERT_TRUE(plain.finished) << plain.error;
                        ASSERT_TRUE(saved.finished) << saved.error;
                        EXPECT_GE(saved.turns, options.saveEvery) << "no save to check";
                        EXPECT_EQ(saved.transcript, plain.transcript);
                        EXPECT_EQ(saved.turns, plain.turns);
                    }
}

// How a game ended: its result and final scores.
std::vector<int> Ending(const WarSelfPlayResult& r) {
    return {r.result, r.warsWon[0], r.warsWon[1]};
}
std::vector<int> Ending(const SpiteSelfPlayResult& r) {
    return {r.winner, r.scores[0], r.scores[1]};
}
std::vector<int> Ending(const SpaceFlightSelfPlayResult& r) {
    return {r.gameTotals[0], r.gameTotals[1]};
}
std::vector<int> Ending(const CrookSelfPlayResult& r) {
    return std::vector<int>(std::begin(r.scores), std::end(r.scores));
}

// The game of each mix and seed saved before every `stride`-th step of its flow, each save
// restored through the record's reader into a new game: the rest of every restored game (its
// moves and its end) is the rest of the game that went on after the save.
template <class SelfPlay, class Options>
void SaveAtEveryStep(const std::vector<std::pair<Options, std::string>>& mixes, int seeds, int stride) {
    constexpr int32_t kRestSeed = 77;
    for (const auto& [options, mix] : mixes)
        for (int32_t seed = 1; seed <= seeds; seed++) {
            int saves = 0;
            for (int step = 1;; step += stride) {
                // A step a stand-in human takes makes no save: one of the steps after it is the flow's.
                auto whole = SelfPlay(options).PlayGame(seed * 31, step, kRestSeed);
                for (int tries = 0; whole.saved.empty() && tries < 6; tries++)
                    whole = SelfPlay(options).PlayGame(seed * 31, ++step, kRestSeed);
                SCOPED_TRACE(mix + ", seed " + std::to_string(seed * 31) + ", step " + std::to_string(step));
                ASSERT_TRUE(whole.finished) << whole.error;
                if (whole.saved.empty()) break;
                saves++;
                const auto resumed = SelfPlay(options).ResumeGame(whole.saved, kRestSeed);
                ASSERT_TRUE(resumed.finished) << resumed.error;
                ASSERT_EQ(resumed.restTranscript, whole.restTranscript)
                    << "the restored game played on otherwise";
                ASSERT_EQ(Ending(resumed), Ending(whole)) << "the restored game ended otherwise";
            }
            EXPECT_GE(saves, 3) << mix << ", seed " << seed * 31 << ": too few saves to compare";
        }
}

TEST(FamilySaves, SavesAtEveryFiftiethStepPlayOnAsTheGameSaved) {
    SaveAtEveryStep<WarSelfPlay>(WarMixes(), 1, 50);
    SaveAtEveryStep<SpiteSelfPlay>(SpiteMixes(), 1, 50);
    SaveAtEveryStep<SpaceFlightSelfPlay>(SpaceFlightMixes(), 1, 50);
    // Crook's games are short: every tenth step.
    SaveAtEveryStep<CrookSelfPlay>(CrookMixes(), 1, 10);
}

TEST(FamilySaves, SlowSavesAtEveryTenthStepOfMoreSeedsPlayOnAsTheGameSaved) {
    SaveAtEveryStep<WarSelfPlay>(WarMixes(), 3, 10);
    SaveAtEveryStep<SpiteSelfPlay>(SpiteMixes(), 3, 10);
    SaveAtEveryStep<SpaceFlightSelfPlay>(SpaceFlightMixes(), 2, 10);
}

TEST(FamilySaves, EachGameRestoresAndPlaysOnAlike) {
    SaveThroughout<WarSelfPlay>(WarMixes(), 1);
    SaveThroughout<SpiteSelfPlay>(SpiteMixes(), 1);
    SaveThroughout<CrookSelfPlay>(CrookMixes(), 1);
    SaveThroughout<SpaceFlightSelfPlay>(SpaceFlightMixes(), 1);
    MemorySavedThroughout(1);
}

TEST(FamilySaves, SlowManySavesOfEveryMix) {
    SaveThroughout<WarSelfPlay>(WarMixes(), 3);
    SaveThroughout<SpiteSelfPlay>(SpiteMixes(), 3);
    SaveThroughout<CrookSelfPlay>(CrookMixes(), 3);
    SaveThroughout<SpaceFlightSelfPlay>(SpaceFlightMixes(), 3);
    MemorySavedThroughout(6);
}

}  // namespace familysaves_tests
