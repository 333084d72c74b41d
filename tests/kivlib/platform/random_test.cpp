#include "kivlib/platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "kivlib/platform/randomstream.h"

namespace random_tests {

// An independent form of the additive feedback generator: with the linear-congruential fill
// x[0..30] and front three words ahead of rear, the outputs are h[k] >> 1 of the lagged
// sum h[k] = h[k-31] + h[k-3], where h[0..30] is the fill rotated by three; the first 310
// outputs are discarded.
std::vector<int32_t> ReferenceDraws(uint32_t seed, int count) {
    uint32_t fill[31];
    fill[0] = seed;
    for (int i = 1; i < 31; ++i) fill[i] = 1103515245u * fill[i - 1] + 12345u;
    std::vector<uint32_t> h;
    for (int k = 0; k < 31; ++k) h.push_back(fill[(k + 3) % 31]);
    std::vector<int32_t> out;
    for (int k = 31; static_cast<int>(out.size()) < count; ++k) {
        h.push_back(h[k - 31] + h[k - 3]);
        if (k - 31 >= 310) out.push_back(static_cast<int32_t>(h[k] >> 1));
    }
    return out;
}

TEST(RandomGenerator, SeedOneMatchesTheAlgorithmDerivedByHand) {
    // The fill's second word: 1103515245 * 1 + 12345.
    EXPECT_EQ(1103515245u * 1u + 12345u, 1103527590u);
    std::vector<int32_t> expected = ReferenceDraws(1, 400);
    kivrandom::srandom(1);
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(kivrandom::random(), expected[i]) << i;
}

TEST(RandomGenerator, OtherSeedsAndRestart) {
    for (uint32_t seed : {0u, 12345u, 0x7fffffffu, 0xfffffffeu}) {
        std::vector<int32_t> expected = ReferenceDraws(seed, 50);
        Random random(static_cast<int32_t>(seed));
        for (int32_t v : expected) {
            int32_t got = random.Next();
            ASSERT_EQ(got, v) << seed;
            ASSERT_GE(got, 0);
        }
        random.Restart();
        for (int i = 0; i < 10; ++i) ASSERT_EQ(random.Next(), expected[i]);
    }
}

TEST(RandomGenerator, GetRandomTakesTopBitsAndRejects) {
    struct Case {
        uint32_t limit;
        int bits;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {8, 4}, {9, 4}, {52, 6}, {0x7fffffffu, 31}};
    for (const Case& c : cases) {
        std::vector<int32_t> raw = ReferenceDraws(7, 400);
        Random random(7);
        size_t next = 0;
        for (int n = 0; n < 40; ++n) {
            uint32_t expected;
            do {
                expected = static_cast<uint32_t>(raw[next++]) >> (31 - c.bits);
            } while (expected >= c.limit);
            ASSERT_EQ(random.GetRandom(c.limit), expected) << c.limit;
        }
    }
}

// Seeds that differ only above their low bits must still deal differently.
TEST(RandomGenerator, FirstShuffleDiffersForEveryConsecutiveSeed) {
    std::set<std::vector<int>> orders;
    std::set<std::vector<int>> arrayOrders;
    for (int32_t seed = 1000; seed < 1000 + 1024; ++seed) {
        Random random(seed);
        std::vector<int> cards(52);
        for (int i = 0; i < 52; ++i) cards[i] = i;
        for (int i = 51; i >= 1; --i)
            std::swap(cards[i], cards[random.GetRandom(static_cast<uint32_t>(i + 1))]);
        orders.insert(cards);

        kivrandom::srandom(static_cast<uint32_t>(seed));
        for (int i = 0; i < 52; ++i) cards[i] = i;
        ASSERT_TRUE(ShuffleArray(cards.data(), 52, sizeof(int)));
        arrayOrders.insert(cards);
    }
    EXPECT_EQ(orders.size(), 1024u);
    EXPECT_EQ(arrayOrders.size(), 1024u);
    kivrandom::srandom(1);
}

TEST(RandomGenerator, LimitZeroDrawsNothing) {
    std::vector<int32_t> raw = ReferenceDraws(3, 1);
    Random random(3);
    EXPECT_EQ(random.GetRandom(0), 0u);
    EXPECT_EQ(random.Next(), raw[0]);
}

TEST(RandomGenerator, StateSwitching) {
    // Type 0 (a block below 32 bytes) is the plain linear-congruential step.
    uint32_t small[4] = {};
    char* old = kivrandom::initstate(5, reinterpret_cast<char*>(small), sizeof small);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(kivrandom::random(), static_cast<int32_t>((1103515245u * 5u + 12345u) & 0x7fffffffu));
    EXPECT_EQ(kivrandom::initstate(5, reinterpret_cast<char*>(small), 4), nullptr);  // refused
    kivrandom::setstate(old);
    kivrandom::srandom(1);
    EXPECT_EQ(kivrandom::random(), ReferenceDraws(1, 1)[0]);
}

// Draws made inline in a run are the generator's own, whatever the limits, across the state's
// wrap-around; the generator goes on after the run where the run stopped, and a run that draws
// nothing leaves it where it was. The linear generator is drawn through calls.
TEST(RandomGenerator, ARunDrawsWhatTheGeneratorWouldHaveDrawn) {
    const uint32_t limits[] = {1, 2, 3, 10, 11, 52, 1000, 0x7fffffffu, 0x80000000u, 0xffffffffu};
    for (uint32_t seed : {1u, 9u, 0xfffffffeu}) {
        kivrandom::srandom(seed);
        std::vector<uint32_t> expected;
        for (int n = 0; n < 300; ++n) expected.push_back(kivrandom::uniform(limits[n % 10]));
        const int32_t after = kivrandom::random();
        kivrandom::srandom(seed);
        { const kivrandom::Run idle; }
        {
            kivrandom::Run run;
            for (int n = 0; n < 300; ++n)
                ASSERT_EQ(run.Uniform(limits[n % 10]), expected[n]) << seed << " " << n;
        }
        EXPECT_EQ(kivrandom::random(), after) << seed;
    }
    uint32_t small[4] = {};
    char* old = kivrandom::initstate(5, reinterpret_cast<char*>(small), sizeof small);
    const int32_t first = kivrandom::random();
    kivrandom::initstate(5, reinterpret_cast<char*>(small), sizeof small);
    {
        kivrandom::Run run;
        EXPECT_EQ(run.Next(), first);
    }
    kivrandom::setstate(old);
    kivrandom::srandom(1);
}

// Sets whether blocks are made eight words at a time while in scope; Set() is false where the
// processor cannot.
class WordWidth {
public:
    explicit WordWidth(bool wide)
        : m_bBefore(kivrandom::WideWords()), m_bSet(kivrandom::SetWideWords(wide)) {}
    ~WordWidth() { kivrandom::SetWideWords(m_bBefore); }
    WordWidth(const WordWidth&) = delete;
    WordWidth& operator=(const WordWidth&) = delete;
    bool Set() const { return m_bSet; }

private:
    bool m_bBefore;
    bool m_bSet;
};

// A block run's draws are the generator's own over several blocks, whatever the limits and
// whatever the state's size (its degree and separation), with words made eight or four at a time;
// the generator goes on after the run where the run stopped, also when the run stops on a block's
// end or draws nothing. The linear generator is drawn through calls.
TEST(RandomGenerator, ABlockRunDrawsWhatTheGeneratorWouldHaveDrawn) {
    constexpr int kBlock = kivrandom::BlockRun::kBlock;
    const uint32_t limits[] = {1, 2, 3, 10, 11, 52, 1000, 0x7fffffffu, 0x80000000u, 0xffffffffu};
    uint32_t block[64] = {};
    // State sizes of the four additive types (degrees 7, 15, 31 and 63) and of the linear one.
    const int sizes[] = {32, 64, 128, 256, 16};
    char* old = nullptr;
    for (const bool wide : {true, false}) {
        const WordWidth width(wide);
        if (!width.Set()) continue;
        for (const int size : sizes) {
            for (const int count : {0, 1, kBlock, kBlock + 1, 2 * kBlock + 500}) {
                const auto restart = [&] {
                    char* previous = kivrandom::initstate(9, reinterpret_cast<char*>(block), size);
                    if (!old) old = previous;
                };
                restart();
                std::vector<uint32_t> expected;
                for (int n = 0; n < count; ++n) expected.push_back(kivrandom::uniform(limits[n % 10]));
                const int32_t after = kivrandom::random();
                restart();
                {
                    kivrandom::BlockRun run;
                    for (int n = 0; n < count; ++n)
                        ASSERT_EQ(run.Uniform(limits[n % 10]), expected[static_cast<size_t>(n)])
                            << wide << " " << size << " " << count << " " << n;
                }
                EXPECT_EQ(kivrandom::random(), after) << wide << " " << size << " " << count;
            }
        }
    }
    kivrandom::setstate(old);
    kivrandom::srandom(1);
}

// A run of one limit draws what the generator would have drawn, also with draws looked at before
// they are taken, across blocks, and with draws of other limits between; the generator goes on
// where the draws taken leave it, not the draws only looked at, and the draws looked at keep their
// place until the run reads again. The run's limit sets how many words are out of range, from
// none to half. The linear generator draws one at a time and cannot look ahead. Words are made
// eight or four at a time.
TEST(RandomGenerator, AUniformRunDrawsWhatTheGeneratorWouldHaveDrawn) {
    constexpr int kAhead = kivrandom::UniformRun::kAhead;
    constexpr int kBlock = kivrandom::BlockRun::kBlock;
    uint32_t block[64] = {};
    const int sizes[] = {32, 64, 128, 256, 16};
    char* old = nullptr;
    for (const bool wide : {true, false}) {
        const WordWidth width(wide);
        if (!width.Set()) continue;
        for (const uint32_t runLimit : {10u, 1u, 3u, 52u, 0x80000001u}) {
            for (const int size : sizes) {
                for (const int count : {0, 1, 700, 2 * kBlock + 500}) {
                    const auto restart = [&] {
                        char* previous = kivrandom::initstate(9, reinterpret_cast<char*>(block), size);
                        if (!old) old = previous;
                    };
                    // Every seventh draw is of another limit.
                    const auto limit = [&](int n) { return n % 7 == 6 ? (n % 2 ? 52u : 3u) : runLimit; };
                    restart();
                    std::vector<uint32_t> expected;
                    for (int n = 0; n < count; ++n) expected.push_back(kivrandom::uniform(limit(n)));
                    const int32_t after = kivrandom::random();
                    restart();
                    {
                        kivrandom::UniformRun run(runLimit);
                        // The draws last looked at stay where they were while the refill count stays.
                        const uint32_t* lookedAt = nullptr;
                        uint32_t lookedRefills = 0;
                        std::vector<uint32_t> looked;
                        for (int n = 0; n < count;) {
                            if (lookedAt && run.Refills() == lookedRefills) {
                                for (size_t k = 0; k < looked.size(); ++k)
                                    ASSERT_EQ(lookedAt[k], looked[k]) << runLimit << " " << size << " " << n;
                            }
                            if (limit(n) != runLimit) {
                                ASSERT_EQ(run.Uniform(limit(n)), expected[static_cast<size_t>(n)])
                                    << wide << " " << runLimit << " " << size << " " << n;
                                n++;
                            } else if (n % 3 == 0 && run.Ready(kAhead)) {
                                // The draws up to the next of another limit are looked at; some are taken.
                                int same = 0;
                                while (same < kAhead && n + same < count && limit(n + same) == runLimit)
                                    same++;
                                for (int k = 0; k < same; ++k)
                                    ASSERT_EQ(run.Peek(k), expected[static_cast<size_t>(n + k)])
                                        << wide << " " << runLimit << " " << size << " " << n;
                                lookedAt = run.Ahead();
                                lookedRefills = run.Refills();
                                looked.assign(lookedAt, lookedAt + kAhead);
                                const int take = 1 + n % same;
                                run.Skip(take);
                                n += take;
                            } else {
                                ASSERT_EQ(run.Next(), expected[static_cast<size_t>(n)])
                                    << wide << " " << runLimit << " " << size << " " << n;
                                n++;
                            }
                        }
                        EXPECT_EQ(run.Ready(kAhead), size != 16) << runLimit << " " << size << " " << count;
                    }
                    EXPECT_EQ(kivrandom::random(), after)
                        << wide << " " << runLimit << " " << size << " " << count;
                }
            }
        }
    }
    kivrandom::setstate(old);
    kivrandom::srandom(1);
}

TEST(RandomGenerator, LocalParkMillerStep) {
    Random random(1);
    random.SetLocalSeed(1);
    EXPECT_EQ(random.NextLocal(), 16807);
    EXPECT_EQ(random.NextLocal(), 282475249);
    EXPECT_EQ(random.NextLocal(), 1622650073);
}

}  // namespace random_tests
