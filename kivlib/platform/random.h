// The process-wide additive feedback generator (4.3BSD random(3), default configuration),
// the engine's object around it, and the seeded draws every module makes.
#pragma once

#include <cstdint>

#include "kivlib/platform/object.h"

namespace kivrandom {
void srandom(uint32_t seed);
int32_t random();
// State switching; the program itself never switches states.
char* initstate(uint32_t seed, char* state, int size);
char* setstate(char* state);
// A uniform value in 0 .. limit - 1 (limit above 0): the top k bits of each 31-bit draw,
// 2^k - 1 the smallest not below the limit, until one is below it.
uint32_t uniform(uint32_t limit);
}  // namespace kivrandom

class Random : public Object {
public:
    explicit Random(int32_t seed);
    void SetSeed(int32_t seed);
    int32_t GetSeed() const { return m_nSeed; }
    void Restart();
    int32_t Next();
    // Uniform value in 0 .. limit - 1; 0 (with an assertion) for a limit of 0.
    uint32_t GetRandom(uint32_t limit);
    void SetLocalSeed(int32_t value) { m_nLocal = value; }
    int32_t NextLocal();

private:
    int32_t m_nSeed = 0;
    int32_t m_nLocal = 0;
};

// Draws from the application's generator (the process-wide one before it exists).
// 0 .. limit - 1; 0 for a limit of 0 or below (an assertion for a negative one).
int RandomInt(int limit);
int GetRandomUnchecked(int limit);
// a .. b inclusive, either way round.
int RandomRange(int a, int b);
// a .. b without c; c must lie in the range.
int RandomExcept(int a, int b, int c);
bool ShuffleArray(void* items, int count, int itemSize);
// One of the values before the first -1.
int RandomChoice(int v0, int v1 = -1, int v2 = -1, int v3 = -1, int v4 = -1, int v5 = -1, int v6 = -1,
                 int v7 = -1, int v8 = -1, int v9 = -1);
