// The mouth timing of a spoken line: reading a cue list, the pair showing at a time, and the
// drift correction that keeps the mouth with the sound.
#include "shell/character/lipsync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivlib/platform/resman.h"
#include "tests/support/apptestfixture.h"

namespace lipsync_tests {

// A pair is a mouth cel followed by its length in ticks, so the start of a pair is the sum of the
// lengths before it: pair 2 starts at 4 + 6 = 10.
TEST(LipSync, CueListPairsAndTimes) {
    const uint8_t bytes[] = {MOUTH_REST, 4, MOUTH_AA, 6, MOUTH_MBP, 3, 99};  // an odd last byte is no pair
    CueList cues;
    ASSERT_TRUE(cues.Assign(bytes, sizeof(bytes)));
    ASSERT_EQ(cues.PairCount(), 3);
    EXPECT_EQ(cues.Cel(1), MOUTH_AA);
    EXPECT_EQ(cues.Ticks(1), 6);
    EXPECT_EQ(cues.ScheduledTicks(0), 0);
    EXPECT_EQ(cues.ScheduledTicks(2), 10);
    EXPECT_EQ(cues.TotalTicks(), 13);
    // Each row is a tick and the pair expected there. A pair covers its first tick but not its
    // end: tick 3 is still pair 0 and tick 4 is already pair 1. Ticks below 0 or from the total of
    // 13 on give -1.
    const int pairAt[][2] = {{-1, -1}, {0, 0}, {3, 0}, {4, 1}, {9, 1}, {10, 2}, {12, 2}, {13, -1}, {500, -1}};
    for (const auto& row : pairAt) EXPECT_EQ(cues.PairAt(row[0]), row[1]) << "tick " << row[0];
    EXPECT_EQ(cues.MouthAt(5), MOUTH_AA);
    EXPECT_EQ(cues.MouthAt(12), MOUTH_MBP);
    EXPECT_EQ(cues.MouthAt(13), MOUTH_REST) << "the mouth rests after the line";
}

class CueListResourceTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ClearResourceDirectories();
        AddResourceDirectory("res");
    }
    void TearDown() override {
        ClearResourceDirectories();
        AppSandboxTest::TearDown();
    }
};

TEST_F(CueListResourceTest, LoadsTheCueListResource) {
    // The explicit length 4 keeps the zero byte; a plain C string would end there and lose the
    // second pair. The pairs last 6 and 2 ticks, 8 in all.
    m_root.Write("user/res/3407902.CDS", std::string("\x04\x06\x00\x02", 4));
    m_root.Write("user/res/3407903.CDS", std::string(kMaxCueListBytes + 2, '\x01'));
    CueList cues;
    EXPECT_TRUE(cues.Load(3407902));
    EXPECT_EQ(cues.PairCount(), 2);
    EXPECT_EQ(cues.TotalTicks(), 8);
    // The list still holds two pairs here, so the count of 0 shows that a missing resource empties
    // it.
    EXPECT_TRUE(cues.Load(3407999)) << "a missing list is an empty one";
    EXPECT_EQ(cues.PairCount(), 0);
    EXPECT_FALSE(cues.Load(3407903)) << "too long";
    EXPECT_EQ(cues.PairCount(), 0);
}

TEST(LipSync, CueListsOverTheLimitAreRefused) {
    std::vector<uint8_t> full(kMaxCueListBytes, 2);
    CueList cues;
    EXPECT_TRUE(cues.Assign(full.data(), static_cast<int>(full.size())));
    EXPECT_EQ(cues.PairCount(), 512);
    // One byte over the limit is enough for a refusal, and the refused call also drops the 512
    // pairs held before.
    full.push_back(2);
    EXPECT_FALSE(cues.Assign(full.data(), static_cast<int>(full.size())));
    EXPECT_EQ(cues.PairCount(), 0);
    EXPECT_TRUE(cues.Assign(nullptr, 0));
    EXPECT_EQ(cues.PairCount(), 0);
    // A null pointer is accepted only with length 0. A negative length is refused even with a
    // valid pointer.
    EXPECT_FALSE(cues.Assign(nullptr, 4));
    EXPECT_FALSE(cues.Assign(full.data(), -2));
}

TEST(LipSync, DriftCorrection) {
    // The rows follow duration + (scheduled - elapsed), with the lead capped at 15 and the result
    // held at 0 or more. The next pair follows at once when the uncapped-below sum is under -4: 6
    // + (19 - 30) = -5 skips, while 6 + (20 - 30) = -4 does not.
    const struct {
        const char* what;
        int scheduled, duration, elapsed;
        int expectDuration;
        bool expectNextAtOnce;
    } cases[] = {
        {"in step", 30, 6, 30, 6, false},
        {"mouth 4 ticks ahead waits 4 more", 34, 6, 30, 10, false},
        {"mouth 20 ahead waits at most 15 more", 50, 6, 30, 21, false},
        {"mouth 2 behind shortens the pair", 28, 6, 30, 4, false},
        {"mouth behind by the whole pair shows it for 0", 24, 6, 30, 0, false},
        {"left at -4: no skip yet", 20, 6, 30, 0, false},
        {"left at -5: the next pair follows at once", 19, 6, 30, 0, true},
        {"sound 10 ahead of a 3-tick pair skips", 20, 3, 30, 0, true},
    };
    for (const auto& c : cases) {
        LipSyncStep step = CorrectLipSync(c.scheduled, c.duration, c.elapsed);
        EXPECT_EQ(step.duration, c.expectDuration) << c.what;
        EXPECT_EQ(step.nextAtOnce, c.expectNextAtOnce) << c.what;
    }
}

TEST(LipSync, StepsOfAListCatchUpWithALateSound) {
    const uint8_t bytes[] = {MOUTH_SZ, 3, MOUTH_AA, 3, MOUTH_OO, 3, MOUTH_REST, 10};
    CueList cues;
    ASSERT_TRUE(cues.Assign(bytes, sizeof(bytes)));
    // The sound is already 10 ticks in when the mouth starts: pair 0 (7 behind) is skipped in
    // the same tick, pair 1 (4 behind) shows for no time, pair 3 runs what is left of it.
    int index = 0;
    LipSyncStep step = LipSyncStepAt(cues, index, 10);
    while (step.nextAtOnce && index + 1 < cues.PairCount()) step = LipSyncStepAt(cues, ++index, 10);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(step.duration, 0);
    // Pair 2 starts at 6, so 3 + (6 - 10) = -1 is held at 0 without a skip. Pair 3 starts at 9 and
    // keeps 10 + (9 - 10) = 9 ticks.
    EXPECT_EQ(LipSyncStepAt(cues, 2, 10).duration, 0);
    step = LipSyncStepAt(cues, 3, 10);
    EXPECT_EQ(step.duration, 9);
    EXPECT_FALSE(step.nextAtOnce);
}

// Sixty ticks make a second and fractions are dropped: 16 ms is 0.96 of a tick and gives 0, 17 ms
// is 1.02 and gives 1.
TEST(LipSync, ElapsedMillisecondsInTicks) {
    EXPECT_EQ(ElapsedTicks(0), 0);
    EXPECT_EQ(ElapsedTicks(16), 0);
    EXPECT_EQ(ElapsedTicks(17), 1);
    EXPECT_EQ(ElapsedTicks(1000), 60);
    // Forty days are 3,456,000,000 ms, more than a signed 32-bit int holds. The int64_t operand
    // comes first so that the whole product is computed in 64 bits.
    EXPECT_EQ(ElapsedTicks(int64_t{40} * 24 * 3600 * 1000), 207360000) << "no overflow on long runs";
}

}  // namespace lipsync_tests
