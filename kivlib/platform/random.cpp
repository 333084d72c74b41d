#include "kivlib/platform/random.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/randomstream.h"

namespace kivrandom {
namespace {

constexpr int kMaxTypes = 5;
constexpr int kDegrees[kMaxTypes] = {0, 7, 15, 31, 63};
constexpr int kSeparations[kMaxTypes] = {0, 3, 1, 3, 1};
constexpr int kBreaks[kMaxTypes] = {8, 32, 64, 128, 256};

// The default block: one word of type and rear position, then 31 state words.
uint32_t g_defaultBlock[32] = {3};

int g_type = 3;
int g_degree = 31;
int g_separation = 3;
uint32_t* g_state = &g_defaultBlock[1];
uint32_t* g_front = &g_defaultBlock[1 + 3];
uint32_t* g_rear = &g_defaultBlock[1];
uint32_t* g_end = &g_defaultBlock[1 + 31];
bool g_seeded = false;

int32_t Draw() {
    if (g_type == 0) {
        g_state[0] = (g_state[0] * 1103515245u + 12345u) & 0x7fffffffu;
        return static_cast<int32_t>(g_state[0]);
    }
    return AdditiveStep(g_state, g_end, g_front, g_rear);
}

// Records type and rear position in the word before the state.
void SaveCurrent() {
    if (g_type == 0)
        g_state[-1] = static_cast<uint32_t>(g_type);
    else
        g_state[-1] = static_cast<uint32_t>(kMaxTypes * (g_rear - g_state) + g_type);
}

}  // namespace

void srandom(uint32_t seed) {
    g_seeded = true;
    g_state[0] = seed;
    if (g_type == 0) return;
    for (int i = 1; i < g_degree; ++i) g_state[i] = 1103515245u * g_state[i - 1] + 12345u;
    g_front = &g_state[g_separation];
    g_rear = &g_state[0];
    for (int i = 0; i < 10 * g_degree; ++i) Draw();
}

int32_t random() {
    if (!g_seeded) srandom(1);
    return Draw();
}

char* initstate(uint32_t seed, char* state, int size) {
    char* old = reinterpret_cast<char*>(&g_state[-1]);
    if (size < kBreaks[0]) {
        std::fprintf(stderr, "random: not enough state (%d bytes); ignored.\n", size);
        return nullptr;
    }
    SaveCurrent();
    int type = 4;
    for (int t = 1; t < kMaxTypes; ++t) {
        if (size < kBreaks[t]) {
            type = t - 1;
            break;
        }
    }
    g_type = type;
    g_degree = kDegrees[type];
    g_separation = kSeparations[type];
    uint32_t* block = reinterpret_cast<uint32_t*>(state);
    g_state = &block[1];
    g_end = &g_state[g_degree];
    srandom(seed);
    SaveCurrent();
    return old;
}

char* setstate(char* state) {
    uint32_t* block = reinterpret_cast<uint32_t*>(state);
    char* old = reinterpret_cast<char*>(&g_state[-1]);
    uint32_t word = block[0];
    int type = static_cast<int>(word % kMaxTypes);
    int rear = static_cast<int>(word / kMaxTypes);
    SaveCurrent();
    if (type < 0 || type >= kMaxTypes) {
        std::fprintf(stderr, "random: state info corrupted; not changed.\n");
        return old;
    }
    g_type = type;
    g_degree = kDegrees[type];
    g_separation = kSeparations[type];
    g_state = &block[1];
    if (type != 0) {
        g_rear = &g_state[rear];
        g_front = &g_state[(rear + g_separation) % g_degree];
    }
    g_end = &g_state[g_degree];
    g_seeded = true;
    return old;
}

uint32_t uniform(uint32_t limit) {
    // The value comes from a draw's top bits: the generator's low bits depend only on the
    // seed's low bits, so seeds 128 apart would otherwise deal alike.
    const int shift = UniformShift(limit);
    uint32_t v;
    do {
        v = static_cast<uint32_t>(random()) >> shift;
    } while (v >= limit);
    return v;
}

Run::Run() {
    if (!g_seeded || g_type == 0) return;
    m_pState = g_state;
    m_pFront = g_front;
    m_pRear = g_rear;
    m_pEnd = g_end;
}

Run::~Run() {
    if (!m_pEnd) return;
    g_front = m_pFront;
    g_rear = m_pRear;
}

int32_t Run::Slow() {
    return random();
}

BlockRun::BlockRun() {
    if (!g_seeded || g_type == 0) return;
    const auto degree = static_cast<int>(g_end - g_state);
    m_nDegree = degree;
    m_nFront = static_cast<int>(g_front - g_state);
    m_nSeparation = (m_nFront - static_cast<int>(g_rear - g_state) + degree) % degree;
    // The front holds the oldest word, the one the next draw adds to.
    for (int i = 0; i < degree; ++i) m_aWords[i] = g_state[(m_nFront + i) % degree];
    m_nNext = degree;
    m_nEnd = degree;
}

BlockRun::~BlockRun() {
    const int degree = m_nDegree;
    if (degree == 0 || m_nEnd == degree) return;  // nothing drawn
    const int taken = (m_nTaken + m_nNext - degree) % degree;
    // The word made by the draw k places on from the start sits at front + k.
    const int front = (m_nFront + taken) % degree;
    for (int i = 0; i < degree; ++i) g_state[(front + i) % degree] = m_aWords[m_nNext - degree + i];
    g_front = g_state + front;
    g_rear = g_state + (front - m_nSeparation + degree) % degree;
}

int32_t BlockRun::Refill() {
    if (m_nDegree == 0) return random();
    Extend();
    return static_cast<int32_t>(m_aWords[m_nNext++] >> 1);
}

void BlockRun::Extend() {
    const int degree = m_nDegree;
    if (degree == 0) return;
    // The state before the first word not taken, and the words not yet taken, move to the front.
    const int kept = m_nEnd - m_nNext;
    m_nTaken = (m_nTaken + m_nNext - degree) % degree;
    std::memmove(m_aWords, m_aWords + m_nNext - degree,
                 sizeof(uint32_t) * static_cast<size_t>(degree + kept));
    // Each word adds the one `degree` before it and the one `m_nSeparation` before it; words
    // `m_nSeparation` apart are made together.
    const int separation = m_nSeparation;
    uint32_t* words = m_aWords;
    const int end = degree + kBlock;
    int i = degree + kept;
    if (separation == 3) {
        for (; i + 3 <= end; i += 3) {
            const uint32_t a = words[i - degree] + words[i - 3];
            const uint32_t b = words[i + 1 - degree] + words[i - 2];
            const uint32_t c = words[i + 2 - degree] + words[i - 1];
            words[i] = a;
            words[i + 1] = b;
            words[i + 2] = c;
        }
    }
    for (; i < end; ++i) words[i] = words[i - degree] + words[i - separation];
    m_nNext = degree;
    m_nEnd = end;
}

UniformRun::UniformRun(uint32_t limit) : m_nLimit(limit == 0 ? 1 : limit), m_nShift(UniformShift(m_nLimit)) {}

int UniformRun::UsedWords() {
    if (m_nNext == 0) return 0;
    int available = 0;
    const uint32_t* words = m_run.Ahead(available);
    const uint32_t limit = m_nLimit;
    const int shift = m_nShift + 1;
    // Back over the words of the draws read but not taken, then over the words out of range
    // before them, to the word of the last draw taken.
    int i = m_nRead;
    for (int left = m_nCount - m_nNext; left > 0;) left -= words[--i] >> shift < limit ? 1 : 0;
    while (i > 0 && words[i - 1] >> shift >= limit) i--;
    return i;
}

void UniformRun::TakeWords() {
    m_run.Skip(UsedWords());
    m_nNext = 0;
    m_nCount = 0;
    m_nRead = 0;
}

void UniformRun::Fill() {
    // The words of the draws taken are taken; the draws read but not taken stay, and the words
    // after those read are read on.
    const int used = UsedWords();
    m_run.Skip(used);
    int n = 0;
    for (int i = m_nNext; i < m_nCount; ++i) m_aValues[n++] = m_aValues[i];
    int read = m_nRead - used;
    m_nNext = 0;
    if (!m_run.Buffered()) {
        // One draw at a time, made now.
        m_aValues[0] = m_run.Uniform(m_nLimit);
        m_nCount = 1;
        m_nRead = 0;
        return;
    }
    const uint32_t limit = m_nLimit;
    const int shift = m_nShift + 1;
    for (;;) {
        int count = BlockRun::kBlock / 2;
        const uint32_t* words = m_run.Ahead(count);
        // Every word is written; only those in range are kept.
        for (int i = read; i < count; ++i) {
            const uint32_t v = words[i] >> shift;
            m_aValues[n] = v;
            n += v < limit ? 1 : 0;
        }
        read = count;
        if (n > 0) break;
        m_run.Skip(count);  // none in range
        read = 0;
    }
    m_nCount = n;
    m_nRead = read;
}

bool UniformRun::FillAhead(int count) {
    if (!m_run.Buffered()) return false;
    Fill();
    return m_nNext + count <= m_nCount;
}

uint32_t UniformRun::Other(uint32_t limit) {
    TakeWords();
    return m_run.Uniform(limit);
}

}  // namespace kivrandom

Random::Random(int32_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(int32_t seed) {
    m_nSeed = seed;
    kivrandom::srandom(static_cast<uint32_t>(seed));
}

void Random::Restart() {
    kivrandom::srandom(static_cast<uint32_t>(m_nSeed));
}

int32_t Random::Next() {
    return kivrandom::random();
}

uint32_t Random::GetRandom(uint32_t limit) {
    if (limit == 0) {
        Assert("limit", "kivlib/platform/random", 60);
        return 0;
    }
    return kivrandom::uniform(limit);
}

int32_t Random::NextLocal() {
    int32_t x = m_nLocal;
    x = 16807 * (x % 127773) - 2836 * (x / 127773);
    if (x < 0) x += 2147483647;
    m_nLocal = x;
    return x;
}

int GetRandomUnchecked(int limit) {
    if (limit <= 0) return 0;
    if (pApp && pApp->GetRandom())
        return static_cast<int>(pApp->GetRandom()->GetRandom(static_cast<uint32_t>(limit)));
    return static_cast<int>(kivrandom::uniform(static_cast<uint32_t>(limit)));
}

int RandomInt(int limit) {
    if (limit < 0) Assert("limit >= 0", "kivlib/platform/random", __LINE__);
    return GetRandomUnchecked(limit);
}

int RandomRange(int a, int b) {
    int low = a < b ? a : b;
    int64_t span = std::llabs(static_cast<int64_t>(a) - b) + 1;
    if (span > 0x7fffffff) span = 0x7fffffff;
    return low + GetRandomUnchecked(static_cast<int>(span));
}

int RandomExcept(int a, int b, int c) {
    int low = a < b ? a : b;
    int high = a < b ? b : a;
    if (c < low || c > high) {
        Assert("false", "kivlib/platform/random", __LINE__);
        return 0;
    }
    int value = RandomRange(a, b);
    if (a >= b) return value;
    while (value == c) value = RandomRange(a, b);
    return value;
}

bool ShuffleArray(void* items, int count, int itemSize) {
    if (!items || count <= 0 || itemSize <= 0) return false;
    unsigned char* bytes = static_cast<unsigned char*>(items);
    std::vector<unsigned char> temp(static_cast<size_t>(itemSize));
    for (int i = count - 1; i >= 1; --i) {
        int j = RandomRange(0, i);
        unsigned char* pi = bytes + static_cast<size_t>(i) * itemSize;
        unsigned char* pj = bytes + static_cast<size_t>(j) * itemSize;
        std::memcpy(temp.data(), pi, itemSize);
        std::memcpy(pi, pj, itemSize);
        std::memcpy(pj, temp.data(), itemSize);
    }
    return true;
}

int RandomChoice(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9) {
    const int values[10] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9};
    int i = 0;
    while (i < 10 && values[i] != -1) ++i;
    if (i == 0) {
        Assert("i", "kivlib/platform/random", __LINE__);
        return -1;
    }
    return values[RandomInt(i)];
}
