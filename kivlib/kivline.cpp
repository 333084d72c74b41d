/*
 * Keeps a line's two ends as given and derives from them the rectangle used for redrawing. Each
 * change of an end recomputes that rectangle and invalidates it; the colour, alpha and mode
 * setters do so only when the value differs. Drawing clips the ends to the dirty area and then
 * picks the plane's horizontal, vertical or sloped call. The stroke reuses the clipping but puts
 * its pattern down pixel by pixel.
 */
#include "kivlib/kivline.h"

#include <algorithm>
#include <cmath>

#include "kivlib/kivplane.h"

// kivLine

kivLine::~kivLine() {
    Invalidate();
}

// The ends go first: InitAt takes the corner that UpdateRect has just worked out from them.
void kivLine::SetEnds(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t priority, int32_t id) {
    SetEndPoints(x1, y1, x2, y2);
    InitAt(m_rect.left, m_rect.top, priority, id);
}

// Between the two calls the rectangle spans the new start and the old end, and that area is
// invalidated too.
void kivLine::SetEndPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    SetStart(x1, y1);
    SetEnd(x2, y2);
}

// Ends (30,5) and (10,25) give position (10,5), width 20 and height 20. The line covers 21 columns
// and rows, so Invalidate and ClipEnds add the missing one.
void kivLine::UpdateRect() {
    kivFeature::SetPosition(std::min(m_nX1, m_nX2), std::min(m_nY1, m_nY2));
    SetWidth(std::max(m_nX1, m_nX2) - std::min(m_nX1, m_nX2));
    SetHeight(std::max(m_nY1, m_nY2) - std::min(m_nY1, m_nY2));
}

void kivLine::SetStart(int32_t x, int32_t y) {
    m_nX1 = x;
    m_nY1 = y;
    UpdateRect();
    Invalidate();
}

void kivLine::SetEnd(int32_t x, int32_t y) {
    m_nX2 = x;
    m_nY2 = y;
    UpdateRect();
    Invalidate();
}

void kivLine::SetColor(int32_t red, int32_t green, int32_t blue) {
    // Narrowed before comparing, so 256 counts as 0 and only the low 8 bits matter.
    const uint8_t rgb[3] = {uint8_t(red), uint8_t(green), uint8_t(blue)};
    if (std::equal(rgb, rgb + 3, m_color)) return;
    std::copy(rgb, rgb + 3, m_color);
    Invalidate();
}

// 0x00102030 gives red 48, green 32 and blue 16; the top byte is dropped, as opacity is set by
// SetAlpha.
void kivLine::SetColorValue(uint32_t colour) {
    SetColor(int32_t(colour & 0xFF), int32_t(colour >> 8 & 0xFF), int32_t(colour >> 16 & 0xFF));
}

void kivLine::SetAlpha(int alpha) {
    if (uint8_t(alpha) == m_nAlpha) return;
    m_nAlpha = uint8_t(alpha);
    Invalidate();
}

void kivLine::SetDrawMode(int32_t mode) {
    if (mode == m_nDrawMode) return;
    m_nDrawMode = mode;
    Invalidate();
}

void kivLine::Show() {
    if (!m_bHidden) return;
    m_bHidden = false;
    if (m_bAdded) Invalidate();
}

void kivLine::Hide() {
    if (m_bHidden) return;
    // Invalidated before the flag changes, while Show clears the flag first: in both, the line
    // counts as visible during the call.
    if (m_bAdded) Invalidate();
    m_bHidden = true;
}

void kivLine::Invalidate() {
    InvalidateRect(Rect(m_rect.left, m_rect.top, m_rect.right + 1, m_rect.bottom + 1));
}

// Red is the low byte and alpha the top one: 255, 0, 0 at alpha 128 gives 0x800000FF.
uint32_t kivLine::ColourWithAlpha() const {
    return uint32_t(m_color[0]) | uint32_t(m_color[1]) << 8 | uint32_t(m_color[2]) << 16 |
           uint32_t(m_nAlpha) << 24;
}

bool kivLine::ClipEnds(const Rect& dirty, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const {
    // The line covers its rectangle with both ends included.
    Rect clip;
    if (!IntersectRects(clip, Rect(m_rect.left, m_rect.top, m_rect.right + 1, m_rect.bottom + 1), dirty))
        return false;
    // The rectangle's right and bottom are exclusive, while the bounds here are the last column
    // and row that may be painted.
    const int32_t left = clip.left;
    const int32_t right = clip.right - 1;
    const int32_t top = clip.top;
    const int32_t bottom = clip.bottom - 1;
    x1 = m_nX1;
    y1 = m_nY1;
    x2 = m_nX2;
    y2 = m_nY2;
    // Lines along an axis are clipped on their own: they have no slope to follow.
    if (y1 == y2) {
        x1 = std::clamp(x1, left, right);
        x2 = std::clamp(x2, left, right);
        return true;
    }
    if (x1 == x2) {
        y1 = std::clamp(y1, top, bottom);
        y2 = std::clamp(y2, top, bottom);
        return true;
    }
    // Both axis cases have returned, so neither this division nor the one by m below has a zero
    // divisor.
    const double m = double(m_nY2 - m_nY1) / double(m_nX2 - m_nX1);
    const double b = m_nY1 - m_nX1 * m;
    // Moves one end along the line to the clip edge. For (0,0) to (100,50) with left 20 and top
    // 15, the start becomes (20,10), then (30,15). If x then falls outside, the line passes the
    // clip's corner and nothing is drawn.
    auto clipEnd = [&](int32_t& x, int32_t& y) {
        if (x < left || x > right) {
            x = x < left ? left : right;
            y = int32_t(x * m + b);
        }
        if (y < top || y > bottom) {
            y = y < top ? top : bottom;
            x = int32_t((y - b) / m);
            if (x < left || x > right) return false;
        }
        return true;
    };
    return clipEnd(x1, y1) && clipEnd(x2, y2);
}

void kivLine::Draw(const Rect& dirty) {
    if (m_bHidden || !m_poPlane) return;
    int32_t x1, y1, x2, y2;
    if (!ClipEnds(dirty, x1, y1, x2, y2)) return;
    // The clipped ends keep the line's direction, so the axis calls sort them. A sloped line whose
    // clipped ends share a row is drawn as a horizontal run, and so is a single point.
    if (y1 == y2)
        m_poPlane->DrawHLine(std::min(x1, x2), std::max(x1, x2), y1, ColourWithAlpha(), m_nDrawMode);
    else if (x1 == x2)
        m_poPlane->DrawVLine(x1, std::min(y1, y2), std::max(y1, y2), ColourWithAlpha(), m_nDrawMode);
    else
        m_poPlane->DrawLine(x1, y1, x2, y2, ColourWithAlpha(), m_nDrawMode);
}

// kivStroke

void kivStroke::SetEndsWithPattern(const int32_t* pattern, int32_t count, int32_t x1, int32_t y1, int32_t x2,
                                   int32_t y2, int32_t priority, int32_t id) {
    SetEnds(x1, y1, x2, y2, priority, id);
    // An empty or null pattern leaves the one already held in place.
    if (count > 0 && pattern) m_pattern.assign(pattern, pattern + count);
}

void kivStroke::Draw(const Rect& dirty) {
    if (m_bHidden || !m_poPlane) return;
    // A single point is neither vertical nor horizontal, so it too is drawn as a plain line in the
    // line's colour.
    if (!IsVertical() && !IsHorizontal()) {
        kivLine::Draw(dirty);
        return;
    }
    int32_t x1, y1, x2, y2;
    if (!ClipEnds(dirty, x1, y1, x2, y2)) return;
    const int32_t count = int32_t(m_pattern.size());
    const int32_t mode = GetDrawMode();
    auto put = [&](int32_t x, int32_t y, int32_t j) {
        // The pattern's width may reach outside the part being redrawn.
        if (x >= dirty.left && x < dirty.right && y >= dirty.top && y < dirty.bottom)
            m_poPlane->PutPixel(x, y, uint32_t(m_pattern[size_t(j)]), mode);
    };
    // The pattern runs across the stroke, centred on it; a stroke drawn backwards paints nothing.
    if (IsVertical()) {
        // At x1 = 50 a pattern of 3 covers columns 49 to 51 and one of 4 covers 48 to 51.
        for (int32_t y = y1; y <= y2; ++y)
            for (int32_t j = 0; j < count; ++j) put(x1 - count / 2 + j, y, j);
    } else {
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t j = 0; j < count; ++j) put(x, y1 - count / 2 + j, j);
    }
}
