// A "TEX " sprite resource, and the TGA source images a sprite may be made from: parsed, then
// every cel drawn into a frame buffer and read back pixel by pixel at its corners.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/spriteimage.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    static FrameBuffer frame(64, 48, 4, true);
    SpriteImage image;
    if (image.Parse(data, size)) {
        for (int loop = 0; loop < image.GetLoopCount() && loop < 8; loop++) {
            for (int cel = 0; cel < image.GetCelCount(loop) && cel < 8; cel++) {
                const int w = image.GetWidth(loop, cel), h = image.GetHeight(loop, cel);
                for (int scale : {1, 2}) {
                    image.Draw(loop, cel, frame, Rect(-3, -2, 40, 30), Rect(0, 0, w, h), 255, scale, false);
                    image.Draw(loop, cel, frame, Rect(10, 5, 90, 70), Rect(-1, -1, w + 2, h + 2), 128, scale,
                               scale == 2);
                }
                uint32_t colour = 0;
                int kind = 0;
                for (int x : {-1, 0, w - 1, w})
                    for (int y : {-1, 0, h - 1, h}) {
                        image.GetCelPixel(loop, cel, x, y, colour, kind);
                        image.IsPixelOpaque(loop, cel, x, y, 128);
                    }
            }
        }
    }
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    DecodeTga(data, size, width, height, pixels);
    return 0;
}
