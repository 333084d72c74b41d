#include "kivlib/platform/random.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/avx2.h"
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

namespace {

bool g_narrowWords = false;  // set by a test

#if defined(KIV_HAVE_AVX2)
// Indexed by the bits of eight words out of range: the lanes of those in range, in order, and how
// many there are.
struct WidePick {
    uint8_t lanes[256][8];
    uint8_t count[256];
};

constexpr WidePick MakeWidePick() {
    WidePick pick{};
    for (int bits = 0; bits < 256; ++bits) {
        int n = 0;
        for (int lane = 0; lane < 8; ++lane)
            if ((bits >> lane & 1) == 0) pick.lanes[bits][n++] = static_cast<uint8_t>(lane);
        pick.count[bits] = static_cast<uint8_t>(n);
    }
    return pick;
}

alignas(64) constexpr WidePick kWidePick = MakeWidePick();

KIV_TARGET_AVX2 inline __m256i LoadWords8(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The eight words from `at` (see MakeWideWords), given the two groups before; with Pick, their
// values up to `top` written at `to`, in order, and `to` moved on past them.
template <bool Pick, int Separation>
[[gnu::always_inline]] KIV_TARGET_AVX2 inline __m256i MakeWideGroup(uint32_t* at, int degree, __m256i before,
                                                                    __m256i last, uint32_t*& to,
                                                                    __m128i shift, __m256i top) {
    constexpr int kTerms = (8 + Separation - 1) / Separation;
    __m256i sum;
    if constexpr (Separation == 3) {
        // Nine back: the last word of the group before last, then the first seven of last.
        sum = _mm256_alignr_epi8(last, _mm256_permute2x128_si256(before, last, 0x21), 12);
    } else {
        sum = last;
    }
    for (int term = 0; term < kTerms; ++term)
        sum = _mm256_add_epi32(sum, LoadWords8(at - degree - term * Separation));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), sum);
    if constexpr (Pick) {
        // The values in range moved to the front, all eight written.
        const __m256i value = _mm256_srl_epi32(sum, shift);
        const int bits = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(value, top)));
        const __m256i lanes =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kWidePick.lanes[bits])));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_permutevar8x32_epi32(value, lanes));
        to += kWidePick.count[bits];
    }
    return sum;
}

// Eight words at a time from words[at] while a group fits before end, as BlockRun::MakeWords; `at`
// is moved on past them. The rule unrolled over the words a group makes itself: a word is the sum
// of the one kTerms separations back and of the kTerms words a degree back, each a separation
// apart. That holds where those words were made by the rule, so words[at] lies at least a degree
// and kTerms - 1 separations past the block's start, and two groups past it.
template <bool Pick, int Separation>
KIV_TARGET_AVX2 int MakeWideWords(uint32_t* words, int& at, int end, int degree, uint32_t* out, int n,
                                  int shift, uint32_t top) {
    int i = at;
    uint32_t* to = nullptr;
    if constexpr (Pick) to = out + n;
    const __m128i count = _mm_cvtsi32_si128(shift);
    const __m256i high = _mm256_set1_epi32(static_cast<int32_t>(top));
    __m256i before = LoadWords8(words + i - 16);
    __m256i last = LoadWords8(words + i - 8);
    // Two groups a step, each the one before's last.
    for (; i + 16 <= end; i += 16) {
        const __m256i first =
            MakeWideGroup<Pick, Separation>(words + i, degree, before, last, to, count, high);
        last = MakeWideGroup<Pick, Separation>(words + i + 8, degree, last, first, to, count, high);
        before = first;
    }
    if (i + 8 <= end) {
        MakeWideGroup<Pick, Separation>(words + i, degree, before, last, to, count, high);
        i += 8;
    }
    at = i;
    if constexpr (Pick) n = static_cast<int>(to - out);
    return n;
}

// UniformRun::UsedWords' way back, eight words at a time while they hold fewer draws than are
// left: `i` moved back past them; returns the draws left.
KIV_TARGET_AVX2 int BackOverWideWords(const uint32_t* words, int& i, int left, int shift, uint32_t top) {
    const __m128i count = _mm_cvtsi32_si128(shift);
    const __m256i high = _mm256_set1_epi32(static_cast<int32_t>(top));
    for (; i >= 8; i -= 8) {
        const __m256i value = _mm256_srl_epi32(LoadWords8(words + i - 8), count);
        const int in =
            kWidePick.count[_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(value, high)))];
        if (in >= left) break;
        left -= in;
    }
    return left;
}
#endif

}  // namespace

bool SetWideWords(bool wide) {
    if (wide && !ProcessorHasAvx2()) return false;
    g_narrowWords = !wide;
    return true;
}

bool WideWords() {
    return !g_narrowWords && ProcessorHasAvx2();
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

int BlockRun::MoveKept() {
    // The state before the first word not taken, and the words not yet taken, move to the front.
    const int degree = m_nDegree;
    const int kept = m_nEnd - m_nNext;
    m_nTaken = (m_nTaken + m_nNext - degree) % degree;
    std::memmove(m_aWords, m_aWords + m_nNext - degree,
                 sizeof(uint32_t) * static_cast<size_t>(degree + kept));
    m_nNext = degree;
    m_nEnd = degree + kBlock;
    return degree + kept;
}

void BlockRun::Extend() {
    if (m_nDegree == 0) return;
    const int start = MoveKept();
    MakeWords<false>(start, nullptr, 0, 0, 0);
}

int BlockRun::ExtendPicking(uint32_t* out, int n, int shift, uint32_t top) {
    if (m_nDegree == 0) return n;
    const int start = MoveKept();
    return MakeWords<true>(start, out, n, shift, top);
}

// Each word adds the one `degree` before it and the one `separation` before it. With Pick, each
// word's value (the word >> shift) is written at out[n], and n moves on past those up to `top`.
template <bool Pick>
int BlockRun::MakeWords(int i, uint32_t* out, int n, int shift, uint32_t top) {
    const int degree = m_nDegree;
    const int separation = m_nSeparation;
    uint32_t* words = m_aWords;
    const int end = m_nEnd;
    const auto step = [&] {
        const uint32_t word = words[i - degree] + words[i - separation];
        words[i] = word;
        if constexpr (Pick) {
            const uint32_t value = word >> shift;
            out[n] = value;
            n += value <= top ? 1 : 0;
        }
        ++i;
    };
#if defined(KIV_HAVE_AVX2)
    // Eight words at a time, after the first few one at a time (see MakeWideWords). Degrees are 15
    // and 63 with separation 1, 31 with separation 3; 7 is too few.
    if (degree >= 10 && (separation == 3 || separation == 1) && WideWords()) {
        const int lead = degree + (separation == 3 ? 6 : 7);
        while (i < lead && i < end) step();
        n = separation == 3 ? MakeWideWords<Pick, 3>(words, i, end, degree, out, n, shift, top)
                            : MakeWideWords<Pick, 1>(words, i, end, degree, out, n, shift, top);
    }
#endif
#if defined(__SSE2__)
    // Four words at a time, each group adding the one `degree` before it and then the words
    // `separation` before, some of them in the group itself. Degrees are 7 and 31 with
    // separation 3, 15 and 63 with separation 1.
    if (degree >= 4 && (separation == 3 || separation == 1)) {
        __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i - 4));
        const auto make = [&](int at) {
            __m128i sum = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + at - degree));
            if (separation == 3) {
                // The fourth word adds the first.
                sum = _mm_add_epi32(sum, _mm_srli_si128(last, 4));
                sum = _mm_add_epi32(sum, _mm_slli_si128(sum, 12));
            } else {
                // Each word adds the one before it.
                sum = _mm_add_epi32(sum, _mm_srli_si128(last, 12));
                sum = _mm_add_epi32(sum, _mm_slli_si128(sum, 4));
                sum = _mm_add_epi32(sum, _mm_slli_si128(sum, 8));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(words + at), sum);
            last = sum;
            return sum;
        };
        if constexpr (Pick) {
            // Each pair of values is packed to its values in range, first, and written whole; the
            // next pair is written past those in range. Indexed by the bits of the words out of
            // range, how many of the first pair and of the second are in range.
            static constexpr uint8_t kFirst[16] = {2, 1, 1, 0, 2, 1, 1, 0, 2, 1, 1, 0, 2, 1, 1, 0};
            static constexpr uint8_t kSecond[16] = {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
            const __m128i count = _mm_cvtsi32_si128(shift);
            const __m128i high = _mm_set1_epi32(static_cast<int32_t>(top));
            uint32_t* to = out + n;
            for (; i + 4 <= end; i += 4) {
                const __m128i value = _mm_srl_epi32(make(i), count);
                const __m128i over = _mm_cmpgt_epi32(value, high);
                // Where a pair's first is out of range, its second moves down.
                const __m128i first = _mm_shuffle_epi32(over, _MM_SHUFFLE(2, 2, 0, 0));
                const __m128i packed = _mm_or_si128(_mm_andnot_si128(first, value),
                                                    _mm_and_si128(first, _mm_srli_epi64(value, 32)));
                const int bits = _mm_movemask_ps(_mm_castsi128_ps(over));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(to), packed);
                to += kFirst[bits];
                _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_srli_si128(packed, 8));
                to += kSecond[bits];
            }
            n = static_cast<int>(to - out);
        } else {
            for (; i + 4 <= end; i += 4) make(i);
        }
    }
#endif
    while (i < end) step();
    return n;
}

UniformRun::UniformRun(uint32_t limit)
    : m_nLimit(limit == 0 ? 1 : limit),
      m_nShift(UniformShift(m_nLimit)),
      m_nTop(m_nLimit - 1 < 0x7fffffffu ? m_nLimit - 1 : 0x7fffffffu) {}

int UniformRun::UsedWords() {
    if (m_nNext == 0) return 0;
    int available = 0;
    const uint32_t* words = m_run.Ahead(available);
    const uint32_t top = m_nTop;
    const int shift = m_nShift + 1;
    // Back over the words of the draws read but not taken, then over the words out of range
    // before them, to the word of the last draw taken.
    int i = m_nRead;
    int left = m_nCount - m_nNext;
#if defined(KIV_HAVE_AVX2)
    if (WideWords()) left = BackOverWideWords(words, i, left, shift, top);
#endif
#if defined(__SSE2__)
    // Four words at a time while they hold fewer draws than are left. Indexed by the bits of the
    // words out of range, how many are in range.
    static constexpr uint8_t kInRange[16] = {4, 3, 3, 2, 3, 2, 2, 1, 3, 2, 2, 1, 2, 1, 1, 0};
    const __m128i count = _mm_cvtsi32_si128(shift);
    const __m128i high = _mm_set1_epi32(static_cast<int32_t>(top));
    for (; i >= 4; i -= 4) {
        const __m128i value =
            _mm_srl_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i - 4)), count);
        const int in = kInRange[_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(value, high)))];
        if (in >= left) break;
        left -= in;
    }
#endif
    while (left > 0) left -= words[--i] >> shift <= top ? 1 : 0;
    while (i > 0 && words[i - 1] >> shift > top) i--;
    return i;
}

void UniformRun::TakeWords() {
    m_nRefills++;
    m_run.Skip(UsedWords());
    m_nNext = 0;
    m_nCount = 0;
    m_nRead = 0;
}

void UniformRun::Fill() {
    // The words of the draws taken are taken; the draws read but not taken stay, and the words
    // after those read are read on.
    m_nRefills++;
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
    const int shift = m_nShift + 1;
    const uint32_t top = m_nTop;
    // The words made already but not read (after another limit's draws), then new words, each
    // read as it is made, to half a block read at least.
    int available = 0;
    const uint32_t* words = m_run.Ahead(available);
    for (int i = read; i < available; ++i) {
        const uint32_t v = words[i] >> shift;
        m_aValues[n] = v;
        n += v <= top ? 1 : 0;
    }
    read = available;
    while (read < BlockRun::kBlock / 2 || n == 0) {
        if (read == BlockRun::kBlock) {
            m_run.Skip(read);  // none in range
            read = 0;
        }
        n = m_run.ExtendPicking(m_aValues, n, shift, top);
        read = BlockRun::kBlock;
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
