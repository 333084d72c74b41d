// Rectangle: left, top, right, bottom; right and bottom exclusive.
#pragma once

#include <cstdint>

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    Rect() = default;
    Rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    bool IsEmpty() const { return left >= right || top >= bottom; }
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// out = the bounding rectangle of a and b; an empty side gives the other one.
void UnionRect(Rect& out, const Rect& a, const Rect& b);
// out = the overlap of a and b; all zero and false when they do not overlap.
bool IntersectRects(Rect& out, const Rect& a, const Rect& b);
// Clips a blit: source against its bounds, then destination against its bounds, moving the
// other rectangle's sides by the same amounts. False (both rectangles zeroed) when nothing is left.
bool ClipBlitRects(Rect& dest, const Rect& destBounds, Rect& source, const Rect& sourceBounds);
// The parts of a not covered by b (above, left, right, below); 0 when they do not intersect.
int SubtractRect(const Rect& a, const Rect& b, Rect out[4]);
// Area of the overlap (0 for rectangles that only touch), at most INT_MAX.
int GetIntersectionArea(const Rect& a, const Rect& b);
bool RectsIntersect(const Rect& a, const Rect& b);
// vertices holds count x,y pairs.
bool PointInPolygon(int x, int y, const int* vertices, int count);
