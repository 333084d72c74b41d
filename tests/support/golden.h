// Golden-image comparison for drawing tests: a frame buffer is compared with a small TGA in a
// folder of the source tree. A missing golden is written only when DRAVO_UPDATE_GOLDEN=1;
// otherwise it fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kivlib/platform/framebuffer.h"

namespace golden {

inline std::vector<uint8_t> ToTga(const FrameBuffer& fb) {
    std::vector<uint8_t> out(18, 0);
    out[2] = 2;
    out[12] = uint8_t(fb.GetWidth());
    out[13] = uint8_t(fb.GetWidth() >> 8);
    out[14] = uint8_t(fb.GetHeight());
    out[15] = uint8_t(fb.GetHeight() >> 8);
    out[16] = 32;
    out[17] = 0x20;
    for (int y = 0; y < fb.GetHeight(); ++y) {
        const uint8_t* row = fb.GetRow(y);
        out.insert(out.end(), row, row + fb.GetWidth() * 4);
    }
    return out;
}

// folder is relative to the source tree.
inline void Check(const FrameBuffer& fb, const std::string& name,
                  const std::string& folder = "tests/kivlib/platform/golden") {
    std::string path = std::string(DRAVO_SOURCE_DIR) + "/" + folder + "/" + name + ".tga";
    std::vector<uint8_t> actual = ToTga(fb);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const char* update = std::getenv("DRAVO_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(actual.data()), std::streamsize(actual.size()));
            return;
        }
        ADD_FAILURE() << "missing golden image " << path << " (set DRAVO_UPDATE_GOLDEN=1 to write it)";
        return;
    }
    std::vector<uint8_t> expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(expected.size(), actual.size()) << name;
    for (size_t i = 18; i < actual.size(); ++i) {
        if (expected[i] != actual[i]) {
            size_t pixel = (i - 18) / 4;
            ADD_FAILURE() << name << ": first difference at x " << pixel % size_t(fb.GetWidth()) << ", y "
                          << pixel / size_t(fb.GetWidth()) << ", byte " << (i - 18) % 4;
            return;
        }
    }
}

}  // namespace golden
