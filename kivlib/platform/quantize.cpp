/*
 * Reduces pictures to a palette of at most 256 colours. MedianCut splits the histogram's colour
 * space into boxes and averages each into a palette entry; DiffuseImage then maps pixels through
 * InverseMapLookup and spreads each pixel's error to its neighbours. FillBlock fills the lookup
 * map on demand, a block at a time. Histogram and map share one cell layout: red and green in 64
 * steps of 4, blue in 32 steps of 8.
 */
#include "kivlib/platform/quantize.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// lo and hi are inclusive cell numbers. volume is the squared weighted diagonal, 0 for a single
// cell; population counts occupied cells, not pixels.
struct Box {
    int lo[3];
    int hi[3];
    int64_t volume = 0;
    int64_t population = 0;
};

// Cell width times channel weight: 4 * 30, 4 * 59 and 8 * 11, the same units as FillBlock's
// distances.
constexpr int kWeight[3] = {120, 236, 88};

inline int32_t Count(const std::vector<int32_t>& h, int r, int g, int b) {
    return h[size_t(r * 2048 + g * 32 + b)];
}

bool PlaneHasCell(const std::vector<int32_t>& h, const Box& box, int dim, int plane) {
    int lo[3] = {box.lo[0], box.lo[1], box.lo[2]};
    int hi[3] = {box.hi[0], box.hi[1], box.hi[2]};
    lo[dim] = hi[dim] = plane;
    for (int r = lo[0]; r <= hi[0]; ++r)
        for (int g = lo[1]; g <= hi[1]; ++g)
            for (int b = lo[2]; b <= hi[2]; ++b)
                if (Count(h, r, g, b)) return true;
    return false;
}

// Drops empty outer planes, so the end planes in each dimension hold a colour afterwards.
// MedianCut relies on this: a cut between them leaves neither half empty. A box without colours
// shrinks to one cell with volume 0.
void Shrink(const std::vector<int32_t>& h, Box& box) {
    for (int dim = 0; dim < 3; ++dim) {
        if (box.lo[dim] < box.hi[dim]) {
            while (box.lo[dim] < box.hi[dim] && !PlaneHasCell(h, box, dim, box.lo[dim])) ++box.lo[dim];
            while (box.hi[dim] > box.lo[dim] && !PlaneHasCell(h, box, dim, box.hi[dim])) --box.hi[dim];
        }
    }
    box.volume = 0;
    for (int dim = 0; dim < 3; ++dim) {
        int64_t len = int64_t(box.hi[dim] - box.lo[dim]) * kWeight[dim];
        box.volume += len * len;
    }
    box.population = 0;
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b)
                if (Count(h, r, g, b)) ++box.population;
}

void FillBlock(std::vector<int32_t>& map, const uint8_t palette[768], int red, int green, int blue) {
    // Red 100 is cell 25, so its block starts at cell 24 and has centres from 98 to 126.
    int r0 = (red >> 2) & ~7, g0 = (green >> 2) & ~7, b0 = (blue >> 3) & ~3;
    // Centres of the block's corner cells bound each entry's distance to any cell of the block.
    int lo[3] = {4 * r0 + 2, 4 * g0 + 2, 8 * b0 + 4};
    int hi[3] = {4 * (r0 + 7) + 2, 4 * (g0 + 7) + 2, 8 * (b0 + 3) + 4};
    const int w[3] = {30, 59, 11};
    int64_t minDist[256], bestMax = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < 256; ++i) {
        int64_t dmin = 0, dmax = 0;
        for (int ch = 0; ch < 3; ++ch) {
            int v = palette[3 * i + ch];
            int64_t near = v < lo[ch] ? lo[ch] - v : v > hi[ch] ? v - hi[ch] : 0;
            int64_t far = std::max(std::abs(v - lo[ch]), std::abs(v - hi[ch]));
            dmin += (w[ch] * near) * (w[ch] * near);
            dmax += (w[ch] * far) * (w[ch] * far);
        }
        minDist[i] = dmin;
        // The smallest worst-case distance: one entry is at least this near to every cell of the
        // block, so an entry whose nearest approach is farther cannot win. The entry that sets the
        // bound passes it too, so candidates[0] exists.
        bestMax = std::min(bestMax, dmax);
    }
    int candidates[256], count = 0;
    for (int i = 0; i < 256; ++i)
        if (minDist[i] <= bestMax) candidates[count++] = i;
    for (int r = r0; r < r0 + 8; ++r) {
        for (int g = g0; g < g0 + 8; ++g) {
            for (int b = b0; b < b0 + 4; ++b) {
                int cr = 4 * r + 2, cg = 4 * g + 2, cb = 8 * b + 4;
                int best = candidates[0];
                int64_t bestDist = std::numeric_limits<int64_t>::max();
                for (int k = 0; k < count; ++k) {
                    int i = candidates[k];
                    int64_t dr = 30 * (cr - palette[3 * i]), dg = 59 * (cg - palette[3 * i + 1]),
                            db = 11 * (cb - palette[3 * i + 2]);
                    int64_t dist = dr * dr + dg * dg + db * db;
                    if (dist < bestDist) {
                        bestDist = dist;
                        best = i;
                    }
                }
                // Stored one higher, because 0 marks a cell that is not filled yet.
                map[size_t(r * 2048 + g * 32 + b)] = best + 1;
            }
        }
    }
}

}  // namespace

int MedianCut(const std::vector<int32_t>& histogram, uint8_t palette[768]) {
    if (histogram.size() != size_t(kHistogramSize)) return 0;
    std::vector<Box> boxes;
    Box first;
    first.lo[0] = first.lo[1] = first.lo[2] = 0;
    first.hi[0] = kHistRedCells - 1;
    first.hi[1] = kHistGreenCells - 1;
    first.hi[2] = kHistBlueCells - 1;
    Shrink(histogram, first);
    boxes.push_back(first);
    while (boxes.size() < 256) {
        int chosen = -1;
        // Up to 128 boxes, the one with the most occupied cells is split; after that the largest,
        // so wide but sparse colour ranges are divided too.
        if (boxes.size() <= 128) {
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].volume > 0 &&
                    (chosen < 0 || boxes[i].population > boxes[size_t(chosen)].population))
                    chosen = int(i);
            }
        } else {
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].volume > 0 && (chosen < 0 || boxes[i].volume > boxes[size_t(chosen)].volume))
                    chosen = int(i);
            }
        }
        if (chosen < 0) break;
        Box& box = boxes[size_t(chosen)];
        int64_t len[3];
        for (int dim = 0; dim < 3; ++dim) len[dim] = int64_t(box.hi[dim] - box.lo[dim]) * kWeight[dim];
        // Cuts the longest side; ties go to green, then red. A volume above 0 means this side
        // spans at least two cells, so mid stays below hi.
        int dim = (len[2] > len[0] && len[2] > len[1]) ? 2 : (len[1] >= len[0] ? 1 : 0);
        int mid = (box.lo[dim] + box.hi[dim]) / 2;
        Box other = box;
        box.hi[dim] = mid;
        other.lo[dim] = mid + 1;
        Shrink(histogram, box);
        Shrink(histogram, other);
        // push_back may move the vector's storage, so box must not be used after it.
        boxes.push_back(other);
    }
    for (size_t k = 0; k < boxes.size(); ++k) {
        const Box& box = boxes[k];
        int64_t total = 0, sum[3] = {0, 0, 0};
        for (int r = box.lo[0]; r <= box.hi[0]; ++r) {
            for (int g = box.lo[1]; g <= box.hi[1]; ++g) {
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    int64_t n = Count(histogram, r, g, b);
                    if (!n) continue;
                    total += n;
                    sum[0] += n * (4 * r + 2);
                    sum[1] += n * (4 * g + 2);
                    sum[2] += n * (8 * b + 4);
                }
            }
        }
        for (int ch = 0; ch < 3; ++ch) {
            // Half the total is added to round: three pixels at 42 and one at 46 sum to 172, and
            // 174 / 4 gives 43. total is 0 just for an empty histogram, whose single box becomes
            // black.
            palette[3 * k + ch] = total ? uint8_t((sum[ch] + total / 2) / total) : 0;
        }
    }
    // Palette entries from this count on are left untouched, yet FillBlock compares all 256, so
    // they must hold defined values before a lookup.
    return int(boxes.size());
}

int LimitError(int e) {
    int mag = std::abs(e);
    int sign = e < 0 ? -1 : 1;
    // Small errors pass whole, larger ones grow at half the rate up to 32: 20 gives 18 and 47
    // gives 31.
    if (mag < 16) return e;
    if (mag <= 47) return sign * (8 + mag / 2);
    return sign * 32;
}

void SplitError(int e, int& a, int& b, int& c, int& d) {
    a = 7 * e / 16;
    b = 3 * e / 16;
    c = 5 * e / 16;
    // The last share takes what truncation leaves, so the four add up to e: 10 splits into 4, 1, 3
    // and 2.
    d = e - a - b - c;
}

int InverseMapLookup(std::vector<int32_t>& map, const uint8_t palette[768], int red, int green, int blue) {
    if (map.size() != size_t(kHistogramSize)) map.assign(size_t(kHistogramSize), 0);
    size_t cell = size_t(HistogramCell(red, green, blue));
    // Filled cells are not computed again, so a map belongs to one palette and must be cleared
    // when the palette changes.
    if (map[cell] == 0) FillBlock(map, palette, red, green, blue);
    return map[cell] - 1;
}

void DiffuseImage(const uint8_t* pixels, int width, int height, const uint8_t palette[768],
                  std::vector<int32_t>& map, uint8_t* indices, uint8_t* alphas) {
    if (width <= 0 || height <= 0) return;
    // One spare entry beyond each end; position x lives at x + 1.
    std::vector<int> cur[3], next[3];
    for (int ch = 0; ch < 3; ++ch) {
        cur[ch].assign(size_t(width) + 2, 0);
        next[ch].assign(size_t(width) + 2, 0);
    }
    for (int y = 0; y < height; ++y) {
        // Rows alternate in direction, and the shares below are mirrored with dir.
        const int dir = (y % 2 == 0) ? 1 : -1;
        for (int ch = 0; ch < 3; ++ch) std::fill(next[ch].begin(), next[ch].end(), 0);
        for (int step = 0; step < width; ++step) {
            int x = dir > 0 ? step : width - 1 - step;
            size_t at = size_t(y) * width + x;
            const uint8_t* p = pixels + at * 4;
            int v[3];
            for (int ch = 0; ch < 3; ++ch)
                v[ch] = std::clamp(p[ch] + LimitError(cur[ch][size_t(x + 1)]), 0, 255);
            int index = InverseMapLookup(map, palette, v[0], v[1], v[2]);
            indices[at] = p[3] == 0 ? 0 : uint8_t(index);
            alphas[at] = p[3];
            for (int ch = 0; ch < 3; ++ch) {
                int a, b, c, d;
                SplitError(v[ch] - palette[3 * index + ch], a, b, c, d);
                cur[ch][size_t(x + 1 + dir)] += a;
                next[ch][size_t(x + 1 - dir)] += b;
                next[ch][size_t(x + 1)] += c;
                // Assignment is enough: no earlier pixel of this row reaches this entry, and later
                // ones add to it.
                next[ch][size_t(x + 1 + dir)] = d;
            }
        }
        for (int ch = 0; ch < 3; ++ch) std::swap(cur[ch], next[ch]);
    }
}
