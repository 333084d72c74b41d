// What a resume sweep asks of each save besides playing on the same: the room's own check takes
// it with the options saved beside it, as File > Restore Game asks before its dry run (which is
// the resume the sweep makes and compares).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dravo_test {

// Room's check on `saved` with `options` written into the game's profile block of OptionsSize bytes.
template <class Room, size_t OptionsSize, class Options>
::testing::AssertionResult RoomTakesSave(const std::vector<uint8_t>& saved, const Options& options) {
    std::vector<uint8_t> block(OptionsSize, 0);
    options.Write(block.data(), block.size());
    if (Room::ChecksSavedGame(saved.data(), static_cast<int>(saved.size()), block.data(),
                              static_cast<int>(block.size())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the room refuses a save of " << saved.size() << " bytes";
}

// The saves of one seeded game (`whole`) at every `every`-th step of its flow from `first`: each
// is taken by Room's check with the profile block `gameData` (OptionsSize bytes) and the game
// resumed from it plays on to the same moves as the game saved, and to the same end by
// `sameEnd(saved, resumed, where)`. play(step, restSeed) is the game saved at that step (no save
// when the flow does not save there), resume(savedGame, restSeed) the game restored from its
// save. Returns the saves compared.
template <class Room, size_t OptionsSize, class Result, class GameData, class Play, class Resume,
          class SameEnd>
int CompareResumedSaves(const Result& whole, int first, int every, const GameData& gameData, Play&& play,
                        Resume&& resume, SameEnd&& sameEnd, const std::string& where) {
    if (!whole.finished) {
        ADD_FAILURE() << whole.error << where;
        return 0;
    }
    int compared = 0;
    for (int step = first; step < whole.flowSteps && !::testing::Test::HasFailure(); step += every) {
        const std::string at = where + " step " + std::to_string(step);
        const int32_t restSeed = 500 + step;
        const Result a = play(step, restSeed);
        if (!a.finished) {
            ADD_FAILURE() << a.error << at;
            break;
        }
        if (a.saved.empty()) continue;
        EXPECT_TRUE((RoomTakesSave<Room, OptionsSize>(a.saved, gameData))) << at;
        const Result b = resume(a, restSeed);
        EXPECT_TRUE(b.finished) << b.error << at;
        EXPECT_EQ(b.restTranscript, a.restTranscript) << at;
        sameEnd(a, b, at);
        compared++;
    }
    return compared;
}

// A sweep that compared no save fails; the count goes in the test's record ("savesCompared").
inline void ExpectSavesCompared(int compared, int atLeast = 1) {
    ::testing::Test::RecordProperty("savesCompared", compared);
    EXPECT_GE(compared, atLeast) << "saves compared";
}

}  // namespace dravo_test
