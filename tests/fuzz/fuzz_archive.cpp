// A resource archive (".pod" ZIP or ".prf"): the directory, then every entry read whole.
#include <cstdint>
#include <cstdlib>

#include "kivlib/platform/prf.h"
#include "tests/fuzz/fuzzsupport.h"

// Writes the same input under both names in turn and opens each as an archive; results are not
// compared with anything, so a finding is a crash, hang or sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    for (const char* name : {"fuzz.pod", "fuzz.prf"}) {
        dravo_fuzz::WriteLocalFile(name, data, size);
        PRF archive;
        if (!archive.Open(name, "rb")) continue;
        for (int i = 0; i < archive.GetEntryCount() && i < 64; i++) {
            ResourceTypeCode type = 0;
            int number = 0;
            if (!archive.GetEntryId(i, &type, &number)) continue;
            uint8_t* bytes = nullptr;
            int length = 0;
            // After a successful read the buffer belongs to the caller, who must free it.
            if (archive.ReadEntry(type, number, &bytes, &length)) std::free(bytes);
            int offset = 0;
            archive.OpenEntry(type, number, &offset, &length);
        }
    }
    return 0;
}
