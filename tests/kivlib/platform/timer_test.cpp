#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/testplatform.h"

TEST(TimerTest, TicksAreSixtyASecond) {
    struct Case {
        uint64_t ms;
        int32_t ticks;
    } cases[] = {{0, 0}, {1, 0}, {16, 0}, {17, 1}, {1000, 60}, {60000, 3600}};
    for (const Case& c : cases) EXPECT_EQ(Timer::TicksFromMilliseconds(c.ms), c.ticks) << c.ms;
}

TEST(TimerTest, TicksDoNotWrapAfterThirtyTwoBitsOfProduct) {
    // 2^32 / 3 ms (about 16.6 days): a 32-bit product would fall back towards 0 here.
    uint64_t ms = (1ull << 32) / 3 + 1000;
    EXPECT_EQ(Timer::TicksFromMilliseconds(ms), static_cast<int32_t>(ms * 3 / 50));
    EXPECT_GT(Timer::TicksFromMilliseconds(ms), Timer::TicksFromMilliseconds(ms - 1000));
}

TEST(TimerTest, MillisecondsToNextTickLandsOnTheNextTick) {
    for (uint64_t ms : {0ull, 1ull, 16ull, 17ull, 33ull, 34ull, 999ull, 123456789ull}) {
        int wait = Timer::MillisecondsToNextTick(ms);
        ASSERT_GE(wait, 1) << ms;
        EXPECT_EQ(Timer::TicksFromMilliseconds(ms + wait), Timer::TicksFromMilliseconds(ms) + 1) << ms;
        EXPECT_EQ(Timer::TicksFromMilliseconds(ms + wait - 1), Timer::TicksFromMilliseconds(ms)) << ms;
    }
}

// A wake at the start of the tick finds the clock at the millisecond, and the tick before starts
// earlier: waking there would find the time not yet come.
TEST(TimerTest, FirstTickFromIsTheEarliestTickStartingAtOrAfterTheMillisecond) {
    EXPECT_EQ(stepwake::FirstTickFrom(0), 0);
    for (uint64_t ms = 1; ms <= 2000; ++ms) {
        const int32_t tick = stepwake::FirstTickFrom(ms);
        ASSERT_GE(tick, 1) << ms;
        EXPECT_GE(uint64_t(Timer::MillisecondsToTick(0, tick)), ms) << ms;
        if (tick > 1) {
            EXPECT_LT(uint64_t(Timer::MillisecondsToTick(0, tick - 1)), ms) << ms;
        }
        EXPECT_EQ(Timer::TicksFromMilliseconds(uint64_t(Timer::MillisecondsToTick(0, tick))), tick) << ms;
    }
    EXPECT_EQ(stepwake::FirstTickFrom(uint64_t{1} << 62), INT32_MAX) << "beyond the tick count";
}

TEST(TimerTest, ReadsThePlatformClock) {
    dravo_test::Headless().m_clock.SetMilliseconds(2000);
    Timer timer(dravo_test::Headless().m_clock);
    EXPECT_EQ(timer.GetMilliseconds(), 2000u);
    EXPECT_EQ(timer.GetTicks(), 120);
}

// A request with room to wait joins the first plain request due by its latest tick; with none
// due by then it comes at its own tick. Each case starts with nothing asked for.
TEST(TimerTest, AStepThatMayWaitJoinsAPlainOneDueByItsLatestTick) {
    struct Joining {
        int32_t tick, slack;
    };
    struct Case {
        const char* what;
        int32_t plain;  // stepwake::kNever for none
        std::vector<Joining> joining;
        int32_t due;
    } cases[] = {
        {"nothing else due", stepwake::kNever, {{100, 5}}, 100},
        {"a plain step within the room", 104, {{100, 5}}, 104},
        {"a plain step at the latest tick", 105, {{100, 5}}, 105},
        {"a plain step beyond the room", 106, {{100, 5}}, 100},
        {"a plain step first", 98, {{100, 5}}, 98},
        {"no room", 104, {{100, 0}}, 100},
        {"one joins, one cannot", 104, {{100, 5}, {101, 2}}, 101},
        {"both join", 104, {{100, 5}, {102, 3}}, 104},
    };
    for (const Case& c : cases) {
        stepwake::ClearDueTick();
        if (c.plain != stepwake::kNever) stepwake::RequestStepAt(c.plain);
        for (const Joining& j : c.joining) stepwake::RequestStepWithin(j.tick, j.slack);
        EXPECT_EQ(stepwake::GetDueTick(), c.due) << c.what;
    }
    // A clear forgets it.
    stepwake::ClearDueTick();
    EXPECT_EQ(stepwake::GetDueTick(), stepwake::kNever);
    // Beyond the requests the loop keeps room for, one comes at its own tick.
    for (int i = 0; i < 16; ++i) stepwake::RequestStepWithin(300, 5);
    stepwake::RequestStepWithin(200, 5);
    stepwake::RequestStepAt(203);
    EXPECT_EQ(stepwake::GetDueTick(), 200);
    stepwake::ClearDueTick();
}
