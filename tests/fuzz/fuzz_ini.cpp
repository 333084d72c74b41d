// A settings file: sections of key=value lines, read through every typed getter, then one value
// written back and read again.
#include <cstddef>
#include <cstdint>

#include "kivlib/platform/inifile.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    dravo_fuzz::WriteLocalFile("fuzz.ini", data, size);
    IniFile ini("fuzz.ini", "Settings");
    char buffer[128];
    for (const char* key : {"PlayURL", "Sound", "a", "", "RunFullSpeed"}) {
        ini.GetString(key, "x", buffer, sizeof buffer);
        ini.GetInt(key, 1);
        ini.GetBool(key, false);
        ini.GetFloat(key, 0.5f);
        ini.GetLong(key, 2);
    }
    ini.SetString("Sound", "0");
    ini.GetString("Sound", "", buffer, sizeof buffer);
    ini.SetSection("Other");
    ini.GetString("Sound", "", buffer, sizeof buffer);
    return 0;
}
