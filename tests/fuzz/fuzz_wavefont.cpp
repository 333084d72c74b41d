// The sound and font resources of the archives: the first byte picks a wave file or a
// font-table resource.
#include <cstddef>
#include <cstdint>

#include "kivlib/kivfont.h"
#include "kivlib/platform/wavefile.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    if (data[0] % 2 == 0) {
        WaveData wave;
        const char* reason = nullptr;
        ParseWave(data + 1, size - 1, wave, &reason);
    } else {
        FontResource font;
        ParseFontResource(data + 1, size - 1, font);
    }
    return 0;
}
