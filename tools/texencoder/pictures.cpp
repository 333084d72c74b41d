/*
 * Looks up a drawing function by name in a fixed table and runs it; an unknown name returns false
 * and leaves the output picture as it was.
 */
#include "pictures.h"

#include <map>

namespace {

// A colour swatch with a soft shadow: opaque runs, single pixels and partial alpha.
Picture Swatch() {
    Picture p(32, 24);
    p.Fill(2, 2, 32, 24, 0, 0, 0, 96);
    const uint8_t colours[4][3] = {{200, 40, 40}, {40, 160, 60}, {40, 70, 200}, {230, 200, 60}};
    for (int i = 0; i < 4; ++i) p.Fill(i * 7, 0, i * 7 + 7, 20, colours[i][0], colours[i][1], colours[i][2]);
    // The grey ramp stays within a byte: x ends at 27, and 27 * 9 is 243.
    for (int x = 0; x < 28; ++x) p.Set(x, 19, uint8_t(x * 9), uint8_t(x * 9), uint8_t(x * 9));
    return p;
}

using Drawer = Picture (*)();
const std::map<std::string, Drawer>& Drawers() {
    static const std::map<std::string, Drawer> drawers = {
        {"swatch", Swatch},
    };
    return drawers;
}

}  // namespace

bool DrawPicture(const std::string& name, Picture& out) {
    auto it = Drawers().find(name);
    if (it == Drawers().end()) return false;
    out = it->second();
    return true;
}
