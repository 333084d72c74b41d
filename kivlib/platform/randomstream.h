// Many draws in a row from the process-wide generator, each made inline: the generator's place is
// read when the run starts and written back when it ends. Nothing else may draw meanwhile.
#pragma once

#include <bit>
#include <cstdint>

namespace kivrandom {

class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // As random().
    int32_t Next() {
        if (!m_pEnd) return Slow();
        *m_pFront += *m_pRear;
        const auto result = static_cast<int32_t>(*m_pFront >> 1);
        if (++m_pFront >= m_pEnd) {
            m_pFront = m_pState;
            ++m_pRear;
        } else if (++m_pRear >= m_pEnd) {
            m_pRear = m_pState;
        }
        return result;
    }
    // As uniform(limit), for a limit above 0.
    uint32_t Uniform(uint32_t limit) {
        const int width = std::bit_width(limit);
        const int shift = 31 - (width > 31 ? 31 : width);
        uint32_t v = 0;
        do {
            v = static_cast<uint32_t>(Next()) >> shift;
        } while (v >= limit);
        return v;
    }

private:
    // An unseeded or linear generator: each draw is a call.
    static int32_t Slow();

    uint32_t* m_pState = nullptr;
    uint32_t* m_pFront = nullptr;
    uint32_t* m_pRear = nullptr;
    uint32_t* m_pEnd = nullptr;
};

}  // namespace kivrandom
