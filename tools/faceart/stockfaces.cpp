/*
 * Builds a complete Face from a number by hashing it with an attribute number, then using the
 * result to index a table or place a value in a range. No generator state is carried along, so a
 * face can be made alone and in any order. StockFace settles hair length early because hair style,
 * collar, beard, lashes and earrings depend on it. Changing a table's length or an attribute
 * number can change the faces that existing numbers give.
 */
#include "tools/faceart/stockfaces.h"

#include <cstdint>
#include <iterator>

namespace faceart {

namespace {

// clang-format off
constexpr Colour kSkins[] = {
    {244, 208, 182}, {234, 188, 154}, {222, 172, 134}, {200, 150, 108},
    {176, 124, 86},  {146, 98, 66},   {116, 76, 52},   {92, 60, 42},
};
constexpr Colour kHairs[] = {
    {34, 30, 32},   {70, 44, 28},   {118, 64, 32},  {150, 60, 30},  {226, 190, 108},
    {196, 150, 84}, {90, 62, 40},   {170, 168, 164}, {232, 230, 224}, {178, 72, 40},
};
constexpr Colour kEyes[] = {
    {92, 60, 34}, {60, 100, 160}, {64, 120, 76}, {120, 96, 52}, {100, 110, 120}, {52, 40, 30},
};
constexpr Colour kClothes[] = {
    {60, 80, 140},  {150, 40, 46},  {40, 110, 80},  {200, 150, 50}, {110, 60, 130}, {40, 120, 150},
    {90, 90, 96},   {200, 90, 60},  {30, 50, 90},   {140, 150, 70}, {190, 80, 130}, {226, 222, 210},
};
constexpr Colour kTrims[] = {
    {236, 228, 208}, {40, 40, 44}, {226, 180, 74}, {180, 40, 50}, {250, 250, 250}, {30, 60, 110},
};
constexpr HairStyle kShortHair[] = {
    HairStyle::Short, HairStyle::Crew, HairStyle::Parted, HairStyle::Curly, HairStyle::Quiff,
    HairStyle::Spiky, HairStyle::Bald, HairStyle::Afro, HairStyle::Wavy,
};
constexpr HairStyle kLongHair[] = {
    HairStyle::Long, HairStyle::Bob, HairStyle::Ponytail, HairStyle::Bun, HairStyle::Pigtails,
    HairStyle::Wavy, HairStyle::Curly, HairStyle::Afro,
};
// The list has no entry for going without: StockFace makes a separate draw first and leaves the
// field alone when that fails. The glasses and hat lists work the same way.
constexpr BeardStyle kBeards[] = {
    BeardStyle::Moustache, BeardStyle::Goatee, BeardStyle::Full, BeardStyle::Stubble,
    BeardStyle::Mutton, BeardStyle::Handlebar,
};
constexpr GlassesStyle kGlasses[] = {
    GlassesStyle::Round, GlassesStyle::Square, GlassesStyle::HalfMoon, GlassesStyle::Cat,
};
constexpr HatStyle kHats[] = {
    HatStyle::Beanie, HatStyle::Fedora, HatStyle::Cap, HatStyle::Beret, HatStyle::Bandana,
    HatStyle::Bowler,
};
constexpr Collar kShortCollars[] = {
    Collar::Round, Collar::Vee, Collar::Shirt, Collar::Tie, Collar::Bow, Collar::Turtle,
    Collar::Suspenders, Collar::Jacket, Collar::Bolo,
};
constexpr Collar kLongCollars[] = {
    Collar::Round, Collar::Vee, Collar::Shirt, Collar::Dress, Collar::Scarf, Collar::Turtle,
    Collar::Jacket,
};
constexpr HeadShape kHeads[] = {
    HeadShape::Round, HeadShape::Oval, HeadShape::Long, HeadShape::Square, HeadShape::Wide,
    HeadShape::Heart,
};
// clang-format on

// One well-mixed draw per face and attribute.
uint32_t Draw(int face, int attribute) {
    uint32_t x = static_cast<uint32_t>(face) * 0x9E3779B9u + static_cast<uint32_t>(attribute) * 0x85EBCA6Bu;
    // The callers use only a remainder, so the shifts fold high bits into the low ones. Each shift
    // and odd multiplier can be undone, so different sums never end as the same draw.
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// N is deduced from the array, so the remainder stays a valid index when a table grows.
template <class T, size_t N>
const T& Pick(const T (&list)[N], int face, int attribute) {
    return list[Draw(face, attribute) % N];
}

// Remainders run from 0 to 99: with percent 45, the draws 0 to 44 succeed.
bool Chance(int face, int attribute, int percent) {
    return static_cast<int>(Draw(face, attribute) % 100) < percent;
}

// Dividing by 999 makes both ends reachable: for 0.9 to 1.15, remainder 0 gives 0.9 and 999 gives
// 1.15.
double Between(int face, int attribute, double low, double high) {
    return low + (high - low) * (Draw(face, attribute) % 1000) / 999.0;
}

}  // namespace

// Skin moves 3 entries per face plus 0 or 1, so neighbours sit 2 to 4 entries apart among the 8:
// face 0 takes entry 0 or 1, face 1 entry 3 or 4. Attribute numbers 3 and 20 appear twice, but
// only one of each pair is evaluated.
Face StockFace(int n) {
    Face f;
    // Neighbours in the chooser's strip differ in skin and in the length of the hair.
    f.skin = kSkins[(static_cast<size_t>(n) * 3 + Draw(n, 1) % 2) % std::size(kSkins)];
    // Odd numbers get long hair, but a draw divisible by 3 flips that: face 4 then counts as 5 and
    // is long.
    const bool longHair = (n + static_cast<int>(Draw(n, 2) % 3 == 0)) % 2 == 1;
    f.hairStyle = longHair ? Pick(kLongHair, n, 3) : Pick(kShortHair, n, 3);
    f.hair = Pick(kHairs, n, 4);
    const bool grey = f.hair.r > 160 && f.hair.g > 160;
    f.brow = grey ? Shade(f.hair, -0.1) : Shade(f.hair, -0.25);
    f.beardColour = f.hair;
    f.head = Pick(kHeads, n, 5);
    f.eyes = Pick(kEyes, n, 6);
    f.eyeSize = Between(n, 7, 0.9, 1.15);
    f.eyeGap = Between(n, 8, 0.92, 1.1);
    f.browStyle = static_cast<int>(Draw(n, 9) % 5);
    f.noseStyle = static_cast<int>(Draw(n, 10) % 5);
    f.mouthWidth = Between(n, 11, 0.85, 1.15);
    f.lips = Mix(f.skin, {170, 60, 60}, 0.45);
    // Draws keep no state, so skipping one here leaves the later attributes unchanged.
    if (!longHair && Chance(n, 12, 45)) f.beard = Pick(kBeards, n, 13);
    if (Chance(n, 14, 28)) {
        f.glasses = Pick(kGlasses, n, 15);
        f.glassesColour = Chance(n, 16, 30) ? look::kGold : Colour{40, 40, 44};
    }
    if (Chance(n, 17, 14)) {
        f.hat = Pick(kHats, n, 18);
        f.hatColour = Pick(kClothes, n, 19);
    }
    f.collar = longHair ? Pick(kLongCollars, n, 20) : Pick(kShortCollars, n, 20);
    f.clothes = Pick(kClothes, n, 21);
    f.clothesTrim = Pick(kTrims, n, 22);
    if (longHair) {
        f.lashes = Chance(n, 23, 70);
        f.earrings = Chance(n, 24, 40);
        // Replaces the lip colour set earlier, so it must follow both that line and the lashes
        // draw.
        if (f.lashes) f.lips = Mix(f.skin, {190, 50, 80}, 0.6);
    }
    // Red above 200 admits the first three skins; the fourth has exactly 200 and gets no freckles.
    f.freckles = f.skin.r > 200 && Chance(n, 25, 30);
    f.blush = Chance(n, 26, 20);
    f.wrinkles = grey && Chance(n, 27, 70);
    return f;
}

}  // namespace faceart
