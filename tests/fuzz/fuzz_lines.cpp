// A character line's "CDS " cue list, the timing that moves the mouth while the line plays.
#include <cstddef>
#include <cstdint>

#include "shell/character/lipsync.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    static CueList cues;
    if (cues.Assign(data, static_cast<int>(size))) {
        const int total = cues.TotalTicks();
        for (int ticks : {-1, 0, 1, total / 2, total, total + 1}) {
            cues.PairAt(ticks);
            cues.MouthAt(ticks);
        }
        for (int i = 0; i < cues.PairCount() && i < 64; i++) LipSyncStepAt(cues, i, i * 3);
    }
    return 0;
}
