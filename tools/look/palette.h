// The project's look, shared by every picture the asset tools draw: a green baize table, dark
// wood and deep-blue panels with cream text, and one warm gold accent.
#pragma once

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

}  // namespace look
