/*
 * Arithmetic on half-open rectangles and a point-in-polygon test, holding no state between calls.
 * IntersectRects is the base: ClipBlitRects runs it once per side of a blit and carries the edge
 * shifts across with FollowClip, and SubtractRect cuts its strips around the overlap it gives.
 * RectsIntersect goes through GetIntersectionArea instead.
 */
#include "kivlib/platform/rect.h"

#include <algorithm>

namespace {

// Moves each edge of r as far as clipping moved the same edge of from.
void FollowClip(Rect& r, const Rect& clipped, const Rect& from) {
    r.left += clipped.left - from.left;
    r.top += clipped.top - from.top;
    r.right += clipped.right - from.right;
    r.bottom += clipped.bottom - from.bottom;
}

}  // namespace

void UnionRect(Rect& out, const Rect& a, const Rect& b) {
    if (a.IsEmpty()) {
        out = b;
    } else if (b.IsEmpty()) {
        out = a;
    } else {
        out = Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom));
    }
}

bool IntersectRects(Rect& out, const Rect& a, const Rect& b) {
    // Built in a local, so out may be the same object as a or b.
    Rect r;
    r.left = std::max(a.left, b.left);
    r.right = std::min(a.right, b.right);
    if (r.left < r.right) {
        r.top = std::max(a.top, b.top);
        r.bottom = std::min(a.bottom, b.bottom);
        if (r.top < r.bottom) {
            out = r;
            return true;
        }
    }
    out = Rect();
    return false;
}

bool ClipBlitRects(Rect& dest, const Rect& destBounds, Rect& source, const Rect& sourceBounds) {
    Rect clipped;
    if (!IntersectRects(clipped, source, sourceBounds)) {
        dest = source = Rect();
        return false;
    }
    FollowClip(dest, clipped, source);
    source = clipped;
    if (!IntersectRects(clipped, dest, destBounds)) {
        dest = source = Rect();
        return false;
    }
    FollowClip(source, clipped, dest);
    dest = clipped;
    // Edges move by pixels, not in proportion, so rectangles of unequal size can turn inside out:
    // a source 10 wide whose destination loses 20 on the left ends with left past right.
    if (source.IsEmpty()) {
        dest = source = Rect();
        return false;
    }
    return true;
}

int SubtractRect(const Rect& a, const Rect& b, Rect out[4]) {
    Rect overlap;
    if (!IntersectRects(overlap, a, b)) return 0;
    int n = 0;
    // The top and bottom strips take the full width and the side ones only the overlap's height,
    // so no two pieces overlap. Taking (4,4,6,6) from (0,0,10,10) gives areas 40, 8, 8 and 40,
    // which is 100 less 4.
    if (a.top < overlap.top) out[n++] = Rect(a.left, a.top, a.right, overlap.top);
    if (a.left < overlap.left) out[n++] = Rect(a.left, overlap.top, overlap.left, overlap.bottom);
    if (overlap.right < a.right) out[n++] = Rect(overlap.right, overlap.top, a.right, overlap.bottom);
    if (overlap.bottom < a.bottom) out[n++] = Rect(a.left, overlap.bottom, a.right, a.bottom);
    return n;
}

bool RectsIntersect(const Rect& a, const Rect& b) {
    return GetIntersectionArea(a, b) > 0;
}

int GetIntersectionArea(const Rect& a, const Rect& b) {
    int64_t left = a.left > b.left ? a.left : b.left;
    int64_t right = a.right < b.right ? a.right : b.right;
    int64_t top = a.top > b.top ? a.top : b.top;
    int64_t bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    if (left >= right || top >= bottom) return 0;
    int64_t area = (right - left) * (bottom - top);
    return area > 0x7fffffff ? 0x7fffffff : static_cast<int>(area);
}

bool PointInPolygon(int x, int y, const int* vertices, int count) {
    if (!vertices || count < 3) return false;
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        double xi = vertices[2 * i], yi = vertices[2 * i + 1];
        double xj = vertices[2 * j], yj = vertices[2 * j + 1];
        // Counts edges crossed to the right of the point. A level edge fails the first test, so
        // the division never sees zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}
