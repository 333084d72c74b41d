// What a game asks a seated character to remark on: the speaker's seat, the game's own
// situation, a general situation with the chance of using it, and how much it matters.
#pragma once

#include <cstdint>

struct LineRequest {
    int32_t m_nSpeaker = -1;
    int32_t m_nSituation = -1;
    int32_t m_nGeneralSituation = -1;
    double m_dGeneralChance = 0.0;
    double m_dImportance = 0.0;
};
