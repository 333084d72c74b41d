// A face-maker face file (76 bytes), through the same path the face choice dialog uses.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "shell/face.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    static bool folder = false;
    if (!folder) {
        std::filesystem::create_directories("faces");
        SetFaceFolder((std::filesystem::current_path() / "faces").string() + "/");
        folder = true;
    }
    FaceRecord record;
    DecodeFaceRecord(data, size, record);
    dravo_fuzz::WriteLocalFile("faces/0000001.fac", data, size);
    ReadFaceFile("0000001.fac", record);
    return 0;
}
