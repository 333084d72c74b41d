// Colour quantiser: a histogram of 64 x 64 x 32 cells, a median-cut palette of up to 256
// colours with luminance weights 30, 59 and 11, and Floyd-Steinberg error diffusion through
// an inverse colour map filled block by block.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kHistRedCells = 64;
constexpr int kHistGreenCells = 64;
constexpr int kHistBlueCells = 32;
constexpr int kHistogramSize = kHistRedCells * kHistGreenCells * kHistBlueCells;

inline int HistogramCell(int red, int green, int blue) {
    return (red >> 2) * 2048 + (green >> 2) * 32 + (blue >> 3);
}

// Replaces palette entries 0.. (one per box, at most 256) by a median cut of the histogram.
// Returns the number of boxes; entries past them keep their colours.
int MedianCut(const std::vector<int32_t>& histogram, uint8_t palette[768]);

// The error-diffusion clamp of an accumulated error.
int LimitError(int e);
// Splits an error into the parts for the next pixel (a), behind (b), below (c) and ahead (d).
void SplitError(int e, int& a, int& b, int& c, int& d);

// Nearest palette index of a colour through the inverse map (zeroed before first use; each
// cell holds index + 1 once its 8 x 8 x 4 block is filled).
int InverseMapLookup(std::vector<int32_t>& map, const uint8_t palette[768], int red, int green, int blue);

// Maps red, green, blue, alpha pixels to palette indices and alphas by error diffusion
// (serpentine rows). A pixel with alpha 0 gets index 0.
void DiffuseImage(const uint8_t* pixels, int width, int height, const uint8_t palette[768],
                  std::vector<int32_t>& map, uint8_t* indices, uint8_t* alphas);
