// A TrueType face: the bytes are the "TTF " resource of font 80, selected at a point size the
// first byte picks, which builds its glyph sprite. Run with -print_final_stats=1: the slowest
// input's time shows whether a damaged face can still stall the program.
#include <cstddef>
#include <cstdint>

#include "kivlib/kivfont.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 2) return 0;
    constexpr int kFont = 80;
    ResourceManager faces("fuzzed face");
    faces.AddResource(new Resource(kResTTF, GetFontInfo(kFont).nResource, data + 1, int(size - 1), &faces));
    kivText text;
    text.SetResourceManager(&faces);
    text.SetFont(kFont, 11 + data[0] % 32);
    text.SetResourceManager(nullptr);
    return 0;
}
