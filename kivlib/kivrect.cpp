/*
 * Draws filled and outlined rectangles and diagonals on a plane, and frames made of four thin
 * rectangles. Setters store a value, return early when nothing changes and mark the covered area;
 * the pixels come later, when Draw is called with a dirty part. A move or change of shape marks
 * the area both before and after, so the old picture goes and the new one appears. The frame works
 * through its four edges, handing them position, visibility, priority and colours. Its Init has to
 * run before colours are set, because the edges alone keep them.
 */
#include "kivlib/kivrect.h"

#include <cstdlib>

#include "kivlib/kivplane.h"

namespace {

// Red sits in the lowest byte: 0x00332211 splits into 0x11, 0x22, 0x33. The top byte is dropped,
// so alpha bits in a colour value have no effect.
void SplitColour(uint32_t colour, uint8_t rgb[3]) {
    rgb[0] = uint8_t(colour);
    rgb[1] = uint8_t(colour >> 8);
    rgb[2] = uint8_t(colour >> 16);
}

uint32_t JoinColour(const uint8_t rgb[3]) {
    return uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
}

}  // namespace

// kivRect

kivRect::~kivRect() {
    if (m_bAdded && IsVisible()) RedrawArea();
}

Rect kivRect::GetArea() const {
    if (!m_bLineMode) return m_rect;
    return Rect(m_rect.left - 1, m_rect.top - 1, m_rect.right + 1, m_rect.bottom + 1);
}

void kivRect::RedrawArea() {
    InvalidateRect(GetArea());
}

// Alpha goes into the top byte: {1, 2, 3} with alpha 159 (0x9F) gives 0x9F030201.
uint32_t kivRect::ColourValue(const uint8_t rgb[3]) const {
    return JoinColour(rgb) | uint32_t(m_nAlpha) << 24;
}

void kivRect::SetFillColorValue(uint32_t colour) {
    uint8_t rgb[3];
    SplitColour(colour, rgb);
    SetFillColor(rgb[0], rgb[1], rgb[2]);
}

void kivRect::SetFillColor(uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t rgb[3] = {red, green, blue};
    if (JoinColour(rgb) == JoinColour(m_fillColor)) return;
    // Flag and stored colour change together, the flag being on exactly when the colour is not
    // black. That is why the test above can compare colours alone.
    m_bFill = JoinColour(rgb) != 0;
    SplitColour(JoinColour(rgb), m_fillColor);
    RedrawArea();
}

bool kivRect::GetFillColor(uint32_t& colour) const {
    if (!m_bFill) return false;
    colour = JoinColour(m_fillColor);
    return true;
}

void kivRect::SetBorderColorValue(uint32_t colour) {
    uint8_t rgb[3];
    SplitColour(colour, rgb);
    SetBorderColor(rgb[0], rgb[1], rgb[2]);
}

void kivRect::SetBorderColor(uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t rgb[3] = {red, green, blue};
    // The flag belongs in the test: the stored colour starts as black and outlives RemoveBorder,
    // so comparing colours alone would leave a black or restored border off.
    if (m_bBorder && JoinColour(rgb) == JoinColour(m_borderColor)) return;
    m_bBorder = true;
    SplitColour(JoinColour(rgb), m_borderColor);
    RedrawArea();
}

bool kivRect::GetBorderColor(uint32_t& colour) const {
    if (!m_bBorder) return false;
    colour = JoinColour(m_borderColor);
    return true;
}

void kivRect::SetAlpha(int alpha) {
    // Compared after narrowing to a byte, so 256 counts as 0 and -1 as 255.
    if (uint8_t(alpha) == m_nAlpha) return;
    m_nAlpha = uint8_t(alpha);
    if (m_poPlane && IsVisible()) m_poPlane->AddDirtyRect(GetArea());
}

void kivRect::SetLineMode(bool on) {
    if (on == m_bLineMode) return;
    // The area depends on the mode: a box from 10 to 20 covers 9 to 21 as a line. Marking it on
    // both sides of the change includes the larger one either way.
    RedrawArea();
    m_bLineMode = on;
    RedrawArea();
}

void kivRect::SetLineReversed(bool on) {
    if (on == m_bLineReversed) return;
    RedrawArea();
    m_bLineReversed = on;
    RedrawArea();
}

void kivRect::SetPosition(int32_t x, int32_t y) {
    if (x == m_rect.left && y == m_rect.top) return;
    RedrawArea();
    kivFeature::SetPosition(x, y);
    RedrawArea();
}

void kivRect::SetSize(int32_t width, int32_t height) {
    if (width == GetWidth() && height == GetHeight()) return;
    RedrawArea();
    kivFeature::SetSize(width, height);
    RedrawArea();
}

void kivRect::Show() {
    if (!m_bHidden) return;
    m_bHidden = false;
    if (m_bAdded) RedrawArea();
}

void kivRect::Hide() {
    if (m_bHidden) return;
    // The flag changes first, so that a redraw following from this finds Draw skipping the
    // rectangle.
    m_bHidden = true;
    if (m_bAdded) RedrawArea();
}

void kivRect::Draw(const Rect& dirty) {
    if (m_bHidden || !m_poPlane) return;
    Rect clip;
    if (!IntersectRects(clip, GetArea(), dirty)) return;
    if (m_bLineMode) {
        // The diagonal takes the border colour and ignores the fill; without a border nothing is
        // drawn.
        if (m_bBorder) DrawLine(clip);
        return;
    }
    if (m_bFill) {
        const uint32_t colour = ColourValue(m_fillColor);
        // Right and bottom lie one past the last pixel, while the line calls take the last pixel
        // itself: left 10 and right 20 fill 10 to 19.
        for (int32_t y = clip.top; y < clip.bottom; ++y)
            m_poPlane->DrawHLine(clip.left, clip.right - 1, y, colour, m_nDrawMode);
    }
    if (!m_bBorder) return;
    // Only the edges inside the redrawn part.
    const uint32_t colour = ColourValue(m_borderColor);
    // A side is drawn only where the clip reaches it. With a box from 0 to 100 and a dirty part
    // from 40 to 60, clip.left is 40, so no border line cuts through the middle.
    if (clip.top == m_rect.top)
        m_poPlane->DrawHLine(clip.left, clip.right - 1, clip.top, colour, m_nDrawMode);
    if (clip.bottom == m_rect.bottom)
        m_poPlane->DrawHLine(clip.left, clip.right - 1, clip.bottom - 1, colour, m_nDrawMode);
    if (clip.left == m_rect.left)
        m_poPlane->DrawVLine(clip.left, clip.top, clip.bottom - 1, colour, m_nDrawMode);
    if (clip.right == m_rect.right)
        m_poPlane->DrawVLine(clip.right - 1, clip.top, clip.bottom - 1, colour, m_nDrawMode);
}

void kivRect::DrawLine(const Rect& clip) {
    int32_t x = m_bLineReversed ? m_rect.right : m_rect.left;
    int32_t y = m_rect.top;
    const int32_t endX = m_bLineReversed ? m_rect.left : m_rect.right;
    const int32_t dx = std::abs(endX - x), dy = m_rect.bottom - m_rect.top;
    const int32_t stepX = endX < x ? -1 : 1;
    const bool steep = dy > dx;
    const int32_t longer = steep ? dy : dx, shorter = steep ? dx : dy;
    // The longer axis steps every round, the shorter one when error is zero or more. A box 4 wide
    // and 2 high starts with error 0 and gives (0,0), (1,1), (2,1), (3,2), (4,2), end point
    // included.
    int32_t error = 2 * shorter - longer;
    const uint32_t colour = ColourValue(m_borderColor);
    for (int32_t i = 0; i <= longer; ++i) {
        // Points outside the clip are still stepped through, so a partial redraw lands on the same
        // pixels as a full one.
        if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
            m_poPlane->PutPixel(x, y, colour, m_nDrawMode);
        if (error >= 0) {
            if (steep)
                x += stepX;
            else
                ++y;
            error -= 2 * longer;
        }
        error += 2 * shorter;
        if (steep)
            ++y;
        else
            x += stepX;
    }
}

// FourSidedRect

FourSidedRect::~FourSidedRect() {
    // Each edge clears its own slot as it dies, and deleting a slot that is already null does
    // nothing.
    for (kivRect*& edge : m_apEdges) delete edge;
}

void FourSidedRect::Init() {
    kivFeature::Init();
    for (kivRect*& edge : m_apEdges) {
        // Filled slots are kept, so a second Init replaces just the missing edges. An edge holds a
        // reference to its slot in this array, so the frame must not change address while it has
        // edges.
        if (edge) continue;
        edge = new Edge(edge);
        edge->SetPlane(m_poPlane);
        edge->Init();
        edge->SetPriority(m_nPriority + 2);
    }
}

void FourSidedRect::LayOutEdges() {
    for (kivRect* edge : m_apEdges)
        if (!edge) return;
    // The right and bottom edges lie just outside the box: for 10,20 to 110,70 they are at x 110
    // and y 70.
    const Rect& r = m_rect;
    m_apEdges[0]->SetPosition(r.left, r.top);
    m_apEdges[0]->SetSize(1, r.bottom - r.top);
    m_apEdges[1]->SetPosition(r.left, r.top);
    m_apEdges[1]->SetSize(r.right - r.left, 1);
    m_apEdges[2]->SetPosition(r.right, r.top);
    m_apEdges[2]->SetSize(1, r.bottom - r.top);
    m_apEdges[3]->SetPosition(r.left, r.bottom);
    m_apEdges[3]->SetSize(r.right - r.left, 1);
}

void FourSidedRect::Show() {
    m_bHidden = false;
    // SetSize leaves the edges alone while the frame is not visible, so they are brought up to
    // date before they appear.
    LayOutEdges();
    for (kivRect* edge : m_apEdges)
        if (edge) edge->Show();
}

void FourSidedRect::Hide() {
    m_bHidden = true;
    for (kivRect* edge : m_apEdges)
        if (edge) edge->Hide();
}

void FourSidedRect::SetSize(int32_t width, int32_t height) {
    kivFeature::SetSize(width, height);
    if (IsVisible()) LayOutEdges();
}

void FourSidedRect::SetPosition(int32_t x, int32_t y) {
    // The size is read before the base class moves the box and set again through SetSize, which
    // also brings the edges along.
    const int32_t width = GetWidth(), height = GetHeight();
    kivFeature::SetPosition(x, y);
    SetSize(width, height);
}

void FourSidedRect::SetPriority(int32_t priority) {
    kivFeature::SetPriority(priority);
    for (kivRect* edge : m_apEdges)
        if (edge) edge->SetPriority(priority + 2);
}

void FourSidedRect::SetColors(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
    const uint32_t colours[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        if (m_apEdges[i]) m_apEdges[i]->SetBorderColorValue(colours[i] & 0xFFFFFF);
}
