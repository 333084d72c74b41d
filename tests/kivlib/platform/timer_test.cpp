#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"

#include <gtest/gtest.h>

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
