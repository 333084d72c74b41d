// The computer characters' figure pictures: which picture each character's figure is, and what
// its cels show. The figure's expression part shows cels 0 to 20 behind the portrait, which is
// the last cel and leaves the eyes and mouth open for them.
#pragma once

#include <cstdint>

// Mouth shapes: the expression cel of a computer character, the mouth and facial-hair cel of a
// face-maker face. Lip-sync cue lists name these.
enum MouthShape {
    MOUTH_REST = 0,  // closed, at rest
    MOUTH_EE = 1,    // i, ɪ, e: spread, a little open
    MOUTH_MBP = 2,   // m, b, p: lips pressed
    MOUTH_FV = 3,    // f, v: lower lip under the teeth
    MOUTH_TH = 4,    // θ, ð: tongue between the teeth
    MOUTH_EH = 5,    // ɛ, æ: open, spread
    MOUTH_AA = 6,    // ɑ, a, aɪ, aʊ: wide open
    MOUTH_SZ = 7,    // s, z, t, d, n: teeth together
    MOUTH_AW = 8,    // ɔ: open, rounded
    MOUTH_OO = 9,    // u, ʊ, w: small and round
    MOUTH_SH = 10,   // ʃ, ʒ, tʃ, dʒ: pushed out
    MOUTH_L = 11,    // l: tongue up
    MOUTH_R = 12,    // r, ɜ: slightly rounded
    MOUTH_OH = 13,   // o, oʊ: round, open
    MOUTH_UH = 14,   // ʌ, ə, k, g, h, ŋ: relaxed, open
    MOUTH_SHAPES = 15,
};

// Blink cels of a computer character (the same numbers close a face-maker face's eyes).
enum BlinkCel {
    BLINK_LOWERED = 15,
    BLINK_HALF = 16,
    BLINK_MOSTLY = 17,
    BLINK_MOSTLY_2 = 18,
    BLINK_CLOSED = 19,
    BLINK_CLOSED_2 = 20,
};

constexpr int FIGURE_EXPRESSION_CELS = 21;
// The portrait: the last cel of the figure picture.
constexpr int FIGURE_PORTRAIT_CEL = 21;
// The figure's box, anchored at its top left.
constexpr int FIGURE_WIDTH = 108;
constexpr int FIGURE_HEIGHT = 84;

struct CharacterFigure {
    int32_t id;
    const char* name;
    // 1: a mirrored picture one above the figure picture faces the other way (right side).
    int32_t kind;
    int32_t base;
    int32_t blinks;
};

constexpr int CHARACTER_FIGURE_COUNT = 33;

// clang-format off
constexpr CharacterFigure kCharacterFigures[CHARACTER_FIGURE_COUNT] = {
    {0,  "BRODY",    1, 2200100, 4},
    {6,  "EDNA",     1, 2200300, 4},
    {2,  "ZIBBO",    0, 2200400, 4},
    {3,  "HOLLIS",   1, 2200500, 4},
    {4,  "JONAH",    1, 2200600, 4},
    {7,  "OSWALD",   0, 2200700, 4},
    {5,  "MORTIMER", 0, 2200800, 4},
    {12, "DUNCAN",   0, 2200900, 4},
    {8,  "WREN",     0, 2201000, 4},
    {9,  "ZENITH",   0, 2201100, 4},
    {11, "BARNACLE", 0, 2201200, 3},
    {10, "TIBBS",    0, 2201300, 3},
    {13, "NAOMI",    0, 2204000, 4},
    {1,  "ELOISE",   0, 2204600, 4},
    {14, "GRETA",    0, 2204100, 4},
    {15, "MILO",     0, 2204200, 4},
    {16, "BEAU",     0, 2204300, 4},
    {17, "PRIYA",    0, 2204400, 4},
    {18, "VINCE",    0, 2204500, 4},
    {19, "CLAIRE",   1, 2205000, 4},
    {20, "FREDDIE",  1, 2205100, 4},
    {21, "SERENA",   1, 2205200, 4},
    {22, "HANK",     1, 2205300, 4},
    {23, "DANA",     1, 2205400, 4},
    {24, "DESMOND",  1, 2205500, 4},
    {25, "FIONA",    1, 2205600, 4},
    {26, "RUPERT",   1, 2205700, 4},
    {27, "LENNY",    1, 2205800, 4},
    {28, "COLETTE",  1, 2205900, 4},
    {29, "TRUFFLE",  1, 2203000, 4},
    {30, "BISCUIT",  0, 2203100, 4},
    {31, "HAZEL",    0, 2203200, 4},
    {32, "GENIE",    0, 2203300, 4},
};
// clang-format on
