/*
 * Walks the sizes in the order given, so the caller must sort them largest first.
 */
#include "shell/labelfit.h"

#include "kivlib/kivtext.h"

int32_t FitLabelSize(kivText& label, int32_t font, uint32_t colour, std::span<const int32_t> sizes,
                     const std::function<bool()>& fits) {
    for (int32_t size : sizes) {
        label.SetFont(font, size, colour);
        if (fits()) return size;
    }
    return 0;
}
