// A string table text ("TXT " resource of "KEY value" lines), then look-ups in it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kivlib/platform/StringManager.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    const std::string text(reinterpret_cast<const char*>(data), size);
    StringManager table;
    table.LoadStringsFromText(text.c_str(), static_cast<int>(text.size()));
    char buffer[64];
    for (const char* key : {"SID_GENERIC_OK", "", "A", "SID_HEARTS_MUSTFOLLOWSUIT"}) {
        table.FindString(key);
        table.CopyString(key, buffer, sizeof buffer);
        table.GetString(key);
    }
    return 0;
}
