/*
 * Shows one cel of a picture at an anchor point and runs what changes it over time. kivView holds
 * the sprite, and its setters keep the cel, the anchor and the rectangle in step and invalidate
 * what must be redrawn; Draw then copies the dirty part into the window's frame buffer. kivProp
 * adds membership of a plane and owns a cycle and a script, and kivActor owns a motion; their Doit
 * runs script, cycle and motion in that order. Other functions find the opaque parts of a picture
 * and cut covered rectangles out of an area. Loop and cel numbers are clamped only once the view
 * is added.
 */
#include "kivlib/kivview.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "kivlib/kivcover.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/texture.h"
#include "kivlib/platform/timeddrawing.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/platform/window.h"

namespace {

// A last of -1, as an empty loop gives, still yields 0.
int32_t Clamp(int32_t value, int32_t last) {
    return std::max(0, std::min(value, last));
}

// Plain opaque records: drawn at full opacity and scale 1 as copies or fills of their colours.
bool IsOpaqueCopy(int kind) {
    return kind == REC_INDEXED || kind == REC_DIRECT || kind == REC_INDEX_RUN || kind == REC_DIRECT_RUN;
}

// True when the row's records are all opaque copies and cover the width, inside length bytes.
bool IsOpaqueRow(const uint8_t* row, size_t length, int width) {
    size_t off = 0;
    int covered = 0;
    while (covered < width) {
        // A record is a kind byte, a two-byte count and a payload. Each part is checked against
        // what is left before off moves on, so off never passes length and the unsigned
        // subtraction cannot wrap.
        if (length - off < 3) return false;
        const int kind = row[off];
        const int count = LoadLE<uint16_t>(row + off + 1);
        const int payload = RecordPayloadSize(kind, count);
        if (count == 0 || !IsOpaqueCopy(kind) || payload < 0 || length - off - 3 < size_t(payload))
            return false;
        off += 3 + size_t(payload);
        covered += count;
    }
    return width > 0;
}

}  // namespace

// Returns the parts of area left uncovered, as rectangles that do not overlap. The area is cut
// into horizontal bands, the gaps in each band are collected from left to right, and a gap with
// the same sides as the part above extends that part. Area (0, 0, 10, 10) with cover (2, 2, 5, 5)
// gives (0, 0, 10, 2), (0, 2, 2, 5), (5, 2, 10, 5) and (0, 5, 10, 10).
std::vector<Rect> SubtractRects(const Rect& area, const std::vector<Rect>& covers) {
    if (area.IsEmpty()) return {};
    std::vector<Rect> cut;
    for (const Rect& cover : covers) {
        Rect overlap;
        if (IntersectRects(overlap, cover, area)) cut.push_back(overlap);
    }
    if (cut.empty()) return {area};
    // Bands between consecutive edges: every cut rectangle spans a band wholly or not at all.
    std::vector<int32_t> edges = {area.top, area.bottom};
    for (const Rect& r : cut) {
        edges.push_back(r.top);
        edges.push_back(r.bottom);
    }
    std::sort(edges.begin(), edges.end());
    // Without the duplicates no band has a height of zero.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Rect> out;
    std::vector<std::pair<int32_t, int32_t>> spans;
    std::vector<size_t> above, here;  // parts ending at the band's top, and at its bottom
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int32_t top = edges[e], bottom = edges[e + 1];
        spans.clear();
        for (const Rect& r : cut)
            if (r.top <= top && r.bottom >= bottom) spans.emplace_back(r.left, r.right);
        std::sort(spans.begin(), spans.end());
        here.clear();
        auto add = [&](int32_t left, int32_t right) {
            // Parts are remembered by index because out may move its elements when it grows.
            for (size_t i : above) {
                if (out[i].left == left && out[i].right == right) {
                    out[i].bottom = bottom;
                    here.push_back(i);
                    return;
                }
            }
            here.push_back(out.size());
            out.emplace_back(left, top, right, bottom);
        };
        int32_t x = area.left;
        for (const auto& [left, right] : spans) {
            if (left > x) add(x, left);
            // The maximum keeps a span inside a wider one from moving x back: after 0 to 8, the
            // span 2 to 4 leaves x at 8.
            x = std::max(x, right);
        }
        if (x < area.right) add(x, area.right);
        above.swap(here);
    }
    return out;
}

// Finds the tallest run of neighbouring rows that are opaque over the full width, as a rectangle
// relative to the cel. Data that ends early, or a loop or cel that does not exist, gives an empty
// one.
Rect FindOpaqueRows(const uint8_t* data, size_t size, int loop, int cel) {
    // The layout ParseSpriteData reads, walked up to the cel; every length checked again.
    if (!data || size < kSpriteLoopsOffset + 2 || std::memcmp(data, "tex ", 4) != 0) return Rect();
    size_t pos = kSpriteLoopsOffset;
    const int loops = LoadLE<int16_t>(data + pos);
    pos += 2;
    for (int l = 0; l < loops && l <= loop; ++l) {
        if (size - pos < 2) return Rect();
        const int cels = LoadLE<uint16_t>(data + pos);
        pos += 2;
        for (int c = 0; c < cels; ++c) {
            if (size - pos < 12) return Rect();
            const int width = LoadLE<int16_t>(data + pos);
            const int height = LoadLE<uint16_t>(data + pos + 2);
            pos += 12;
            const bool wanted = l == loop && c == cel;
            int bestTop = 0, bestBottom = 0, run = 0;
            for (int r = 0; r < height; ++r) {
                if (size - pos < 2) return Rect();
                const size_t length = LoadLE<uint16_t>(data + pos);
                pos += 2;
                if (size - pos < length) return Rect();
                if (wanted) {
                    run = IsOpaqueRow(data + pos, length, width) ? run + 1 : 0;
                    // The run ends at row r, so its top is r + 1 - run: opaque rows 3 and 4 give
                    // top 3 and bottom 5. Of two runs of equal height the upper one stays.
                    if (run > bestBottom - bestTop) {
                        bestTop = r + 1 - run;
                        bestBottom = r + 1;
                    }
                }
                pos += length;
            }
            if (wanted) return bestBottom > bestTop ? Rect(0, bestTop, width, bestBottom) : Rect();
        }
    }
    return Rect();
}

// kivView

kivView::kivView() : m_poResourceManager(pApp ? pApp->m_poResourceManager : nullptr) {}

kivView::~kivView() {
    Invalidate();
    ReleaseSprite();
}

void kivView::ReleaseSprite() {
    if (m_poSprite && m_poResourceManager) m_poResourceManager->ReleaseResource(m_poSprite);
    m_poSprite = nullptr;
    // The next sprite may come at the same address with other pictures.
    m_poCoverSprite = nullptr;
}

void kivView::SetDrawsOnlyItsCel(bool only) {
    m_bDrawsOnlyItsCel = only;
    if (!only) m_poCoverSprite = nullptr;
}

bool kivView::GetOpaqueCover(Rect& cover) {
    // As Draw draws: the cel at the rectangle's corner, copied plainly only at full opacity and
    // scale 1 without the diagnostic colours.
    if (!m_bDrawsOnlyItsCel || !m_poSprite || !GetPlane() || !IsVisible() || m_nAlpha != 255 ||
        GetScale() > 1 || g_bShowColoredAlpha)
        return false;
    // Finding the rows means walking the sprite data, so the result is kept until the sprite, loop
    // or cel differs. ReleaseSprite clears the remembered sprite to force a new search.
    if (m_poCoverSprite != m_poSprite || m_nCoverLoop != m_nLoop || m_nCoverCel != m_nCel) {
        m_poCoverSprite = m_poSprite;
        m_nCoverLoop = m_nLoop;
        m_nCoverCel = m_nCel;
        m_rCoverRows = FindOpaqueRows(m_poSprite->GetData(), size_t(std::max(m_poSprite->GetSize(), 0)),
                                      m_nLoop, m_nCel);
    }
    // The rows are relative to the cel, so they are moved to the view's corner and cut to its
    // rectangle.
    const Rect& rect = GetRect();
    const Rect placed(rect.left + m_rCoverRows.left, rect.top + m_rCoverRows.top,
                      rect.left + m_rCoverRows.right, rect.top + m_rCoverRows.bottom);
    return !m_rCoverRows.IsEmpty() && IntersectRects(cover, placed, rect);
}

void kivView::Init() {
    kivFeature::Init();
    LoadView();
}

void kivView::InitView(int32_t view, int32_t x, int32_t y, int32_t priority, int32_t id) {
    SetView(view);
    InitAt(x, y, priority, id);
}

void kivView::InitViewByName(const char* name, int32_t x, int32_t y, int32_t priority, int32_t id) {
    SetViewName(name);
    InitAt(x, y, priority, id);
}

// The number and the name exclude each other: this clears the name, and SetViewName sets the
// number to 0. Before the view is added the choice is only stored, and Init loads it.
void kivView::SetView(int32_t view) {
    m_szViewName[0] = '\0';
    if (view == m_nView) return;
    if (m_bAdded) KIV_ASSERT(view >= 0);
    m_nView = view;
    if (m_bAdded) LoadView();
}

void kivView::SetViewName(const char* name) {
    m_nView = 0;
    if (!name) name = "";
    // Compares only as many characters as the buffer can keep, so a long name that would be stored
    // the same way does not load again.
    if (std::strncmp(name, m_szViewName, sizeof m_szViewName - 1) == 0) return;
    std::strncpy(m_szViewName, name, sizeof m_szViewName - 1);
    m_szViewName[sizeof m_szViewName - 1] = '\0';
    if (m_bAdded) LoadView();
}

bool IsPicturePresent(int32_t picture) {
    ResourceManager* manager = pApp ? pApp->m_poResourceManager : nullptr;
    // Number 0 means no picture, as it does in LoadView.
    if (picture == 0 || !manager) return false;
    QuietResourceMisses quiet;
    Resource* resource = manager->GetResource(kResTEX, picture, Resource::kModeMemory);
    auto* sprite = dynamic_cast<TSprite*>(resource);
    const bool present = sprite && sprite->GetLoopCount() > 0;
    if (resource) manager->ReleaseResource(resource);
    return present;
}

// Lets go of the old sprite first, so a picture that cannot be loaded leaves the view empty rather
// than showing the old one. A number other than 0 is used before the name.
void kivView::LoadView() {
    ReleaseSprite();
    if (m_nView == 0 && m_szViewName[0] == '\0') return;
    if (!m_poResourceManager && pApp) m_poResourceManager = pApp->m_poResourceManager;
    if (!m_poResourceManager) return;
    Resource* resource = m_nView != 0
                             ? m_poResourceManager->GetResource(kResTEX, m_nView, Resource::kModeMemory)
                             : m_poResourceManager->GetNamedResource(kResTEX, m_szViewName);
    auto* sprite = dynamic_cast<TSprite*>(resource);
    if (!sprite || sprite->GetLoopCount() == 0) {
        // Missing or unreadable: the view stays without a sprite.
        if (resource) m_poResourceManager->ReleaseResource(resource);
        return;
    }
    m_poSprite = sprite;
    m_nLastLoop = sprite->GetLoopCount() - 1;
    // The loop is settled before its cels are counted, because each loop has its own number of
    // cels. This is also where values set before the view was added are brought into range.
    m_nLoop = Clamp(m_nLoop, m_nLastLoop);
    m_nLastCel = sprite->GetCelCount(m_nLoop) - 1;
    m_nCel = Clamp(m_nCel, m_nLastCel);
    // SetPosition invalidates only when the anchor moves, but the new cel may change the rectangle
    // with the anchor in place. So the old rectangle is invalidated before the call and the new
    // one after it.
    Invalidate();
    SetPosition(GetX(), GetY());
    Invalidate();
}

int32_t kivView::GetCelOffsetX() const {
    return m_poSprite ? m_poSprite->GetCelOriginX(m_nLoop, m_nCel) : 0;
}

int32_t kivView::GetCelOffsetY() const {
    return m_poSprite ? m_poSprite->GetCelOriginY(m_nLoop, m_nCel) : 0;
}

void kivView::SetPosition(int32_t x, int32_t y) {
    bool moved = x != m_nAnchorX || y != m_nAnchorY;
    // Marks the place being left while m_rect still describes it; the call at the end marks the
    // new place.
    if (moved) Invalidate();
    m_nAnchorX = x;
    m_nAnchorY = y;
    if (m_poSprite) {
        SetSize(m_poSprite->GetWidth(m_nLoop, m_nCel), m_poSprite->GetHeight(m_nLoop, m_nCel));
        // The anchor stays where the caller put it and the rectangle is shifted by the cel's
        // origin: x 100 with an offset of -10 at scale 2 puts the left edge at 80.
        kivFeature::SetPosition(x + GetCelOffsetX() * m_nScale, y + GetCelOffsetY() * m_nScale);
    } else {
        kivFeature::SetPosition(x, y);
    }
    if (moved) Invalidate();
}

void kivView::SetLoop(int32_t loop) {
    if (loop == m_nLoop) return;
    // Before the view is added the number of loops is not known, so the value is stored as given
    // and LoadView clamps it.
    if (m_bAdded) {
        loop = Clamp(loop, m_nLastLoop);
        if (loop == m_nLoop) return;
    }
    Invalidate();
    m_nLoop = loop;
    if (m_poSprite) {
        m_nLastCel = m_poSprite->GetCelCount(m_nLoop) - 1;
        // The current cel may not exist in the new loop.
        if (m_bAdded) SetCel(Clamp(m_nCel, m_nLastCel));
    }
    SetPosition(GetX(), GetY());
    Invalidate();
}

void kivView::SetCel(int32_t cel) {
    if (cel == m_nCel) return;
    if (!m_bAdded) {
        m_nCel = cel;
        return;
    }
    cel = Clamp(cel, m_nLastCel);
    if (cel == m_nCel) return;
    Invalidate();
    m_nCel = cel;
    SetPosition(GetX(), GetY());
    Invalidate();
}

void kivView::Hide() {
    if (m_bHidden) return;
    // Invalidate ignores a view that is not visible, so it has to run before the flag is set; Show
    // clears the flag first for the same reason.
    Invalidate();
    m_bHidden = true;
}

void kivView::Show() {
    if (!m_bHidden) return;
    m_bHidden = false;
    Invalidate();
}

void kivView::Invalidate() {
    if (m_bAdded && IsVisible()) InvalidateRect(m_rect);
}

void kivView::SetAlpha(int alpha) {
    if (static_cast<uint8_t>(alpha) == m_nAlpha) return;
    m_nAlpha = static_cast<uint8_t>(alpha);
    Invalidate();
}

void kivView::SetScale(int32_t scale) {
    kivFeature::SetScale(scale);
    // The cel's offset is multiplied by the scale, so the rectangle must be worked out again for
    // the same anchor.
    SetPosition(GetX(), GetY());
    Invalidate();
}

bool kivView::ContainsPoint(int32_t x, int32_t y) {
    if (!kivFeature::ContainsPoint(x, y)) return false;
    if (!m_poSprite || !m_bPixelHitTest) return true;
    return m_poSprite->IsPixelOpaque(m_nLoop, m_nCel, x - m_rect.left, y - m_rect.top, m_nHitAlphaThreshold);
}

bool kivView::IsHit(kivEvent& event) {
    return ContainsPoint(event.m_nX, event.m_nY);
}

// Turns an enlarged rectangle back into cel pixels. The size is rounded up so that a partly
// touched pixel is included: width 7 at scale 2 gives 4. With moveOrigin the corner's distance
// from origin is divided too: left 110 from origin 100 gives 105.
void ScaleDownRect(Rect& rect, const Rect& origin, int32_t scale, bool moveOrigin) {
    if (scale <= 1) return;
    int32_t width = rect.right - rect.left;
    int32_t height = rect.bottom - rect.top;
    if (moveOrigin) {
        rect.left = (rect.left - origin.left) / scale + origin.left;
        rect.top = (rect.top - origin.top) / scale + origin.top;
    }
    rect.right = rect.left + width / scale + (width % scale ? 1 : 0);
    rect.bottom = rect.top + height / scale + (height % scale ? 1 : 0);
}

void kivView::Draw(const Rect& dirty) {
    if (!m_poSprite || !m_poPlane || !IsVisible() || m_nAlpha == 0) return;
    VWindow* window = m_poPlane->GetWindow();
    FrameBuffer* frameBuffer = window ? window->GetFrameBuffer() : nullptr;
    if (!frameBuffer) return;
    Rect dest;
    Rect source;
    if (m_nScale <= 1) {
        if (!IntersectRects(dest, m_rect, dirty)) return;
        source = dest;
    } else {
        Rect enlarged(m_rect.left, m_rect.top, m_rect.left + GetWidth() * m_nScale,
                      m_rect.top + GetHeight() * m_nScale);
        if (!IntersectRects(dest, enlarged, dirty)) return;
        source = dest;
        // The destination keeps its corner on the plane and only its size is counted in cel
        // pixels, while the source moves its corner into the cel as well. The sprite receives the
        // scale separately.
        ScaleDownRect(dest, m_rect, m_nScale, false);
        ScaleDownRect(source, m_rect, m_nScale, true);
    }
    // Until here both rectangles are in plane coordinates. The source becomes relative to the cel
    // and the destination is moved by the plane's corner: a view at left 50 that is dirty from 60
    // reads from column 10.
    source = Rect(source.left - m_rect.left, source.top - m_rect.top, source.right - m_rect.left,
                  source.bottom - m_rect.top);
    int32_t dx = m_poPlane->GetLeft();
    int32_t dy = m_poPlane->GetTop();
    dest = Rect(dest.left + dx, dest.top + dy, dest.right + dx, dest.bottom + dy);
    m_poSprite->Draw(m_nLoop, m_nCel, *frameBuffer, dest, source, m_nAlpha, std::max(m_nScale, 1), false);
}

// Only an alpha of 255 counts, so a half transparent pixel is treated as clear, and so is a point
// outside the cel. The sprite is not tested here; both callers return early without one.
bool kivView::IsCelOpaque(int32_t x, int32_t y, int32_t width, int32_t height) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    uint32_t colour = 0;
    int kind = 0;
    m_poSprite->GetCelPixel(m_nLoop, m_nCel, x, y, colour, kind);
    return (colour >> 24) == 255;
}

// Counts, from each side, the rows or columns without a fully opaque pixel. In a picture with no
// such pixel each border takes up the full width or height; without a sprite all four are 0.
void kivView::MeasureTransparentBorders(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
    int32_t w = GetWidth();
    int32_t h = GetHeight();
    left = top = right = bottom = 0;
    if (!m_poSprite) return;
    auto rowClear = [&](int32_t y) {
        for (int32_t x = 0; x < w; ++x)
            if (IsCelOpaque(x, y, w, h)) return false;
        return true;
    };
    auto columnClear = [&](int32_t x) {
        for (int32_t y = 0; y < h; ++y)
            if (IsCelOpaque(x, y, w, h)) return false;
        return true;
    };
    while (top < h && rowClear(top)) ++top;
    while (bottom < h && rowClear(h - 1 - bottom)) ++bottom;
    while (left < w && columnClear(left)) ++left;
    while (right < w && columnClear(w - 1 - right)) ++right;
}

void kivView::GetTrimmedRect(Rect& out) {
    int32_t left, top, right, bottom;
    MeasureTransparentBorders(left, top, right, bottom);
    out = Rect(left, top, GetWidth() - right, GetHeight() - bottom);
}

// Finds a rectangle around the middle of the cel whose borders run through opaque pixels, as
// inside a frame with rounded corners. Top and bottom are settled first, then the sides. Only rows
// and columns at the borders are tested, not the pixels between them, and out stays empty when a
// search reaches the middle.
void kivView::GetOpaqueRect(Rect& out) {
    out = Rect();
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    if (!m_poSprite || w <= 0 || h <= 0) return;
    auto opaque = [&](int32_t x, int32_t y) { return IsCelOpaque(x, y, w, h); };
    auto rowOpaque = [&](int32_t y, int32_t from, int32_t to) {
        for (int32_t x = from; x < to; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    auto columnOpaque = [&](int32_t x, int32_t from, int32_t to) {
        for (int32_t y = from; y < to; ++y)
            if (!opaque(x, y)) return false;
        return true;
    };
    int32_t l = 0, t = 0, r = w, b = h;
    // Each miss goes one row down and one pixel in on both sides, which passes a clear corner
    // diagonally: after two misses row 2 is tested from 2 to w - 2.
    while (!rowOpaque(t, l, r)) {
        ++l;
        --r;
        ++t;
        if (t >= h / 2) {
            Assert("y < iHeight / 2", __FILE__, __LINE__);
            return;
        }
    }
    while (!rowOpaque(b - 1, l, r)) {
        // The search from the top has already moved the sides in, so they move further only when
        // the distance from the bottom has caught up: with l at 2 the first miss leaves them alone
        // and the second narrows them.
        if (h - (b - 1) >= l) {
            ++l;
            --r;
        }
        --b;
        if (b - 1 < h / 2) {
            Assert("y >= iHeight / 2", __FILE__, __LINE__);
            return;
        }
    }
    if (l >= r) return;
    const int32_t startLeft = l;
    // Looks for the first column that is opaque from t to b. If there is none before the middle,
    // the band loses a row at the top and at the bottom and the search starts again from the same
    // column.
    for (;;) {
        int32_t c = startLeft;
        while (c < w && !columnOpaque(c, t, b)) ++c;
        l = c;
        if ((c >= w / 2) && b > t) {
            ++t;
            --b;
            continue;
        }
        break;
    }
    if (l >= w / 2) {
        Assert("iLeft < iWidth / 2", __FILE__, __LINE__);
        return;
    }
    // The same search towards the left. It may begin at w, just outside the cel, which IsCelOpaque
    // counts as clear, so it then moves on to w - 1.
    const int32_t startRight = r;
    for (;;) {
        int32_t c = startRight;
        while (c >= 0 && !columnOpaque(c, t, b)) --c;
        r = c;
        if ((c < w / 2) && b > t) {
            ++t;
            --b;
            continue;
        }
        break;
    }
    if (r < w / 2) {
        Assert("iRight >= iWidth / 2", __FILE__, __LINE__);
        return;
    }
    out = Rect(l, t, r, b);
}

// kivProp

kivProp::~kivProp() {
    // Leaves the plane before the cycle and the script are deleted, so the plane does not keep a
    // prop that is being taken apart.
    if (m_poPlane) m_poPlane->RemoveProp(this);
    SetCycle(nullptr);
    SetScript(nullptr);
}

void kivProp::Init() {
    kivView::Init();
    if (m_poPlane) m_poPlane->AddProp(this);
}

void kivProp::SetPlane(kivPlane* plane) {
    // Marks the place on the old plane before leaving it; the new plane is marked after joining. A
    // prop that is not yet added joins its plane in Init instead.
    Invalidate();
    if (m_poPlane) m_poPlane->RemoveProp(this);
    kivView::SetPlane(plane);
    if (m_bAdded && m_poPlane) {
        m_poPlane->AddProp(this);
        Invalidate();
    }
}

void kivProp::SetCel(int32_t cel) {
    int32_t before = m_nCel;
    kivView::SetCel(cel);
    // Compares with the cel actually reached, so a request that is clamped back to the current cel
    // sends no notice.
    if (m_nCel != before) OnCelChanged();
}

void kivProp::Doit() {
    if (m_bSuspended) return;
    if (m_poScript) m_poScript->Doit();
    if (m_poCycle) {
        // A cycle asks for the step of its next cel: its drawing asks for none.
        stepwake::TimedDrawingScope timed;
        m_poCycle->Doit();
    }
    // Tested again because the cycle may have been removed during its own Doit.
    if (m_poCycle) stepwake::RequestStepAt(m_poCycle->GetDueTick());
}

// Takes ownership of the cycle, and null just removes the old one. The member is null while the
// old cycle is deleted, so nothing reaches it through the prop, and the new one is stored before
// its Init runs. The cycle passed in must not be the one already set, as that is deleted first.
void kivProp::SetCycle(kivCycle* cycle) {
    kivCycle* old = m_poCycle;
    m_poCycle = nullptr;
    delete old;
    m_poCycle = cycle;
    if (cycle) cycle->Init(this, false);
}

// Takes ownership in the same order as SetCycle, with the same condition on the pointer passed in.
void kivProp::SetScript(kivScript* script) {
    kivScript* old = m_poScript;
    m_poScript = nullptr;
    delete old;
    m_poScript = script;
    if (script) script->Init(this);
}

// kivActor

kivActor::~kivActor() {
    // Runs before the kivProp destructor, so the motion is deleted while the actor is still on its
    // plane.
    SetMotion(nullptr);
}

void kivActor::Doit() {
    if (m_bSuspended) return;
    kivProp::Doit();
    if (m_poMotion) m_poMotion->Doit();
    // A motion has no due tick here, so a step is requested for as long as one remains after its
    // Doit.
    if (m_poMotion) stepwake::RequestStepSoon();
}

// Owns the motion as SetCycle owns a cycle: the old one is deleted before the new one is stored
// and initialised.
void kivActor::SetMotion(kivMotion* motion) {
    kivMotion* old = m_poMotion;
    m_poMotion = nullptr;
    delete old;
    m_poMotion = motion;
    if (motion) motion->Init(this);
}
