// The project's look, shared by every picture the asset tools draw: a green baize table, dark
// wood and deep-blue panels with cream text, and one warm gold accent.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace look {

struct Colour {
    uint8_t r, g, b;
    // Cairo takes components from 0 to 1.
    double R() const { return r / 255.0; }
    double G() const { return g / 255.0; }
    double B() const { return b / 255.0; }
};

constexpr Colour kBaize{30, 98, 58};
constexpr Colour kBaizeLight{50, 128, 78};
constexpr Colour kDeepBlue{20, 38, 84};
constexpr Colour kDeepBlueLight{44, 72, 132};
constexpr Colour kWood{78, 48, 28};
constexpr Colour kWoodLight{120, 78, 44};
constexpr Colour kCream{246, 238, 214};
constexpr Colour kGold{226, 180, 74};
constexpr Colour kGoldDark{150, 108, 36};
constexpr Colour kWine{128, 22, 34};
constexpr Colour kWineLight{176, 44, 54};
constexpr Colour kInk{28, 28, 32};

// Text colours of the baked fonts: each fills the top of its letters and shades to the second
// at the baseline.
constexpr Colour kTextCream{248, 240, 214};
constexpr Colour kTextCreamShade{226, 212, 176};
constexpr Colour kTextGold{250, 218, 120};
constexpr Colour kTextGoldShade{222, 166, 58};
constexpr Colour kTextFaded{168, 164, 150};
constexpr Colour kTextFadedShade{146, 142, 130};
constexpr Colour kTextInk{44, 36, 28};
constexpr Colour kTextSky{196, 226, 246};
constexpr Colour kTextSkyShade{128, 190, 232};
constexpr Colour kTextRose{250, 170, 140};
constexpr Colour kTextRoseShade{226, 110, 80};
constexpr Colour kTextLeaf{190, 240, 160};
constexpr Colour kTextLeafShade{120, 200, 100};

// The dark well behind a list's rows, and the bar behind its selected row: the selected row's
// gold text keeps a contrast of 4.5 to 1 on it.
constexpr Colour kListWell{23, 34, 66};
constexpr Colour kListSelection = kWood;

// Relative luminance and the contrast ratio of two colours (1 to 21), as for readable text.
inline double Luminance(const Colour& c) {
    auto channel = [](uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
inline double ContrastRatio(const Colour& a, const Colour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace look
