// Many draws in a row from the process-wide generator, each made inline: the generator's place is
// read when the run starts and written back when it ends. Nothing else may draw meanwhile.
#pragma once

#include <bit>
#include <cstdint>

namespace kivrandom {

// One step of the additive generator over the state words [state, end): the sum lands at front,
// and front and rear move on, wrapping at end.
inline int32_t AdditiveStep(uint32_t* state, uint32_t* end, uint32_t*& front, uint32_t*& rear) {
    *front += *rear;
    const auto result = static_cast<int32_t>(*front >> 1);
    if (++front >= end) {
        front = state;
        ++rear;
    } else if (++rear >= end) {
        rear = state;
    }
    return result;
}

// uniform(limit) takes a draw's top bits, as many as limit needs (one at least, 31 at most).
inline int UniformShift(uint32_t limit) {
    const int width = std::bit_width(limit);
    return 31 - (width < 1 ? 1 : width > 31 ? 31 : width);
}

// As uniform(limit) on a run's draws, for a limit above 0.
template <class Draws>
uint32_t UniformFrom(Draws& draws, uint32_t limit) {
    const int shift = UniformShift(limit);
    uint32_t v = 0;
    do {
        v = static_cast<uint32_t>(draws.Next()) >> shift;
    } while (v >= limit);
    return v;
}

class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // As random().
    int32_t Next() {
        if (!m_pEnd) return Slow();
        return AdditiveStep(m_pState, m_pEnd, m_pFront, m_pRear);
    }
    // As uniform(limit), for a limit above 0.
    uint32_t Uniform(uint32_t limit) { return UniformFrom(*this, limit); }

private:
    // An unseeded or linear generator: each draw is a call.
    static int32_t Slow();

    uint32_t* m_pState = nullptr;
    uint32_t* m_pFront = nullptr;
    uint32_t* m_pRear = nullptr;
    uint32_t* m_pEnd = nullptr;
};

// Whether blocks are made eight words at a time, where the processor can (AVX2), else four. For
// tests of both: false, and nothing changed, where the processor cannot.
bool SetWideWords(bool wide);
bool WideWords();

// Many draws in a row from the process-wide generator, made a block at a time: the generator's
// next words are worked out into a buffer ahead of the draws, and when the run ends the generator
// is left where the draws taken leave it. The same values in the same order as `Run`; nothing else
// may draw meanwhile.
class BlockRun {
public:
    BlockRun();
    ~BlockRun();
    BlockRun(const BlockRun&) = delete;
    BlockRun& operator=(const BlockRun&) = delete;

    // As random().
    int32_t Next() {
        if (m_nNext >= m_nEnd) return Refill();
        return static_cast<int32_t>(m_aWords[m_nNext++] >> 1);
    }
    // As uniform(limit), for a limit above 0.
    uint32_t Uniform(uint32_t limit) { return UniformFrom(*this, limit); }

    // Words a block: a multiple of the usual separation, 3, and large, so that a fill's set-up is
    // spread thin.
    static constexpr int kBlock = 4095;

    // Whether the words are worked out ahead (not so for an unseeded or linear generator).
    bool Buffered() const { return m_nDegree != 0; }
    // The words of the next draws, not yet taken, as random() would give them before its shift:
    // at least `count` (up to a block) where buffered; `count` is set to how many there are.
    const uint32_t* Ahead(int& count) {
        if (m_nEnd - m_nNext < count) Extend();
        count = m_nEnd - m_nNext;
        return m_aWords + m_nNext;
    }
    // Takes the next `count` words as draws.
    void Skip(int count) { m_nNext += count; }
    // Where buffered: the buffer filled to a block past the words not yet taken, each new word's
    // value (the word >> shift) written at out[n] as it is made, n moving on past the values up to
    // `top`; returns n. `out` has room for a value more than the words made.
    int ExtendPicking(uint32_t* out, int n, int shift, uint32_t top);

private:
    static constexpr int kMaxDegree = 63;

    // The next draw once the buffer is used up: the next block, or a call for an unseeded or
    // linear generator.
    int32_t Refill();
    // The buffer filled to a block past the words not yet taken.
    void Extend();
    // The words not yet taken moved to the front; returns where the new words start.
    int MoveKept();
    template <bool Pick>
    int MakeWords(int i, uint32_t* out, int n, int shift, uint32_t top);

    // The generator's words in the order made; the `m_nDegree` words before `m_nNext` are its
    // state after the draws taken.
    uint32_t m_aWords[kMaxDegree + kBlock];
    int m_nNext = 0;
    int m_nEnd = 0;
    int m_nDegree = 0;  // 0: each draw is a call
    int m_nSeparation = 0;
    int m_nFront = 0;  // the generator's front place when the run started
    int m_nTaken = 0;  // draws taken before the buffer's last refill, modulo the degree
};

// Many draws of one limit in a row, as `BlockRun::Uniform` makes them, picked out of the block's
// words ahead of use: the words out of range are dropped as a block is read, so that a draw is a
// load, and the next kAhead can be looked at before they are taken. The generator is left where the
// draws taken leave it; nothing else may draw meanwhile.
class UniformRun {
public:
    static constexpr int kAhead = 64;  // draws that can be looked at ahead

    explicit UniformRun(uint32_t limit);
    ~UniformRun() { TakeWords(); }
    UniformRun(const UniformRun&) = delete;
    UniformRun& operator=(const UniformRun&) = delete;

    // As uniform(limit) for the run's limit.
    uint32_t Next() {
        if (m_nNext >= m_nCount) Fill();
        return m_aValues[m_nNext++];
    }
    // As uniform(limit) for any limit above 0: another limit draws from the words after the
    // draws taken.
    uint32_t Uniform(uint32_t limit) { return limit == m_nLimit ? Next() : Other(limit); }
    // Whether the next `count` draws (up to kAhead) can be looked at; never for an unseeded or
    // linear generator, whose draws are made one at a time.
    bool Ready(int count) { return m_nNext + count <= m_nCount || FillAhead(count); }
    // After Ready: the draw `ahead` places on, not taken, and taking them.
    uint32_t Peek(int ahead) const { return m_aValues[m_nNext + ahead]; }
    // The same as an array, while no draw is taken.
    const uint32_t* Ahead() const { return m_aValues + m_nNext; }
    void Skip(int count) { m_nNext += count; }
    // The draws read and not taken, all of which can be looked at.
    int Available() const { return m_nCount - m_nNext; }
    // Counts the times the draws read were read again: while it stays, each draw read keeps its
    // place in the array Ahead() points into.
    uint32_t Refills() const { return m_nRefills; }

private:
    // The draws read on, as many as the buffered words give.
    void Fill();
    bool FillAhead(int count);
    // The words up to the last draw taken, from the first word not taken.
    int UsedWords();
    void TakeWords();
    uint32_t Other(uint32_t limit);

    BlockRun m_run;
    uint32_t m_nLimit = 1;
    int m_nShift = 30;
    uint32_t m_nTop = 0;  // the highest value in range
    int m_nNext = 0;
    int m_nCount = 0;
    int m_nRead = 0;  // words read, from the first not taken
    uint32_t m_nRefills = 0;
    // The draws read from those words.
    uint32_t m_aValues[BlockRun::kBlock + kAhead];
};

}  // namespace kivrandom
