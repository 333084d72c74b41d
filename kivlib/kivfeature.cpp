/*
 * Carries out what the items on a plane have in common: lifetime, event dispatch, placement and
 * redraw requests. A feature starts in a global list of unplaced ones and Init moves it to a
 * plane; m_bAdded records that step, and the destructor relies on it to know which side must let
 * go. Events enter through HandleEvent, which asks FilterEvent first and then calls the handler
 * for the type. Redraws reach the plane through InvalidateRect, but SetPosition here marks
 * nothing, so whoever moves a visible feature must see to that.
 */
#include "kivlib/kivfeature.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"

namespace {
constexpr int32_t kOffscreen = 10000;
}  // namespace

kivList& GetUnplacedFeatures() {
    // Allocated once and never freed, so the list still exists for features destroyed while the
    // program exits.
    static kivList* list = new kivList();
    return *list;
}

void DeleteUnplacedFeatures() {
    GetUnplacedFeatures().DeleteAll();
}

kivFeature::kivFeature() {
    GetUnplacedFeatures().AddToFront(this);
}

kivFeature::~kivFeature() {
    // The shell must not route keys to a feature that is gone.
    if (KIVshell && KIVshell->GetKeyFocus() == this) KIVshell->SetKeyFocus(nullptr);
    if (m_bAdded) {
        if (m_poPlane) m_poPlane->RemoveFeature(this);
    } else {
        GetUnplacedFeatures().Delete(this);
    }
}

bool kivFeature::FilterEvent(kivEvent& event) {
    if (m_bHidden) return false;
    switch (event.m_nType) {
        case EVENT_MOUSE_DOWN:
            if (event.m_bClaimed || !IsHit(event)) return false;
            // A button already held on the feature isn't accepted again until its release. If both
            // button bits are set, an accepted left press decides alone.
            if ((event.m_nModifiers & MOD_LEFT_BUTTON) && !m_bLeftPressed) return WantsLeftDown(event);
            if ((event.m_nModifiers & MOD_RIGHT_BUTTON) && !m_bRightPressed) return WantsRightDown(event);
            return false;
        case EVENT_MOUSE_UP:
            if (event.m_bClaimed) return false;
            // A release away from the feature still belongs to the button pressed on it.
            if (!IsHit(event) && !m_bLeftPressed && !m_bRightPressed) return false;
            if (m_bLeftPressed && (event.m_nModifiers & MOD_LEFT_BUTTON)) return WantsLeftUp(event);
            if (m_bRightPressed && (event.m_nModifiers & MOD_RIGHT_BUTTON)) return WantsRightUp(event);
            return false;
        case EVENT_KEY:
            return !event.m_bClaimed && WantsKey(event);
        default:
            // Moves, wheel turns and other types pass even when claimed or away from the feature,
            // so their handlers must check for themselves.
            return true;
    }
}

void kivFeature::HandleEvent(kivEvent& event) {
    if (!FilterEvent(event)) return;
    switch (event.m_nType) {
        case EVENT_MOUSE_DOWN:
            if (event.m_nModifiers & MOD_LEFT_BUTTON) OnLeftDown(event);
            if (event.m_nModifiers & MOD_RIGHT_BUTTON) OnRightDown(event);
            break;
        case EVENT_MOUSE_UP:
            if (event.m_nModifiers & MOD_LEFT_BUTTON) OnLeftUp(event);
            if (event.m_nModifiers & MOD_RIGHT_BUTTON) OnRightUp(event);
            break;
        case EVENT_MOUSE_MOVE:
            OnMouseMove(event);
            break;
        case EVENT_KEY:
            OnKey(event);
            break;
        case EVENT_WHEEL:
            OnWheel(event);
            break;
        default:
            OnOtherEvent(event);
            break;
    }
}

void kivFeature::Init() {
    // A plane given earlier through SetPlane wins over the main plane.
    if (!m_poPlane && KIVshell) m_poPlane = KIVshell->GetMainPlane();
    if (m_poPlane) m_poPlane->AddFeature(this);
    if (IsVisible()) InvalidateRect(m_rect);
    GetUnplacedFeatures().Delete(this);
    // Set even when no plane was found. The feature has then left the unplaced list as well, so
    // DeleteUnplacedFeatures no longer reaches it.
    m_bAdded = true;
}

void kivFeature::SetPosition(int32_t x, int32_t y) {
    // Both sizes are read before the edges change, since they are computed from those edges.
    int32_t width = GetWidth();
    int32_t height = GetHeight();
    m_rect.left = x;
    m_rect.top = y;
    m_rect.right = x + width;
    m_rect.bottom = y + height;
}

void kivFeature::GetCenter(int32_t& x, int32_t& y) {
    x = GetX() + GetWidth() / 2;
    y = GetY() + GetHeight() / 2;
}

void kivFeature::SetPriority(int32_t priority) {
    if (priority == m_nPriority) return;
    m_nPriority = priority;
    if (!m_poPlane) return;
    // The new priority is already stored, so the plane can sort by it.
    m_poPlane->ResortFeature(this);
    if (m_bAdded && IsVisible()) InvalidateRect(m_rect);
}

void kivFeature::SetScale(int32_t scale) {
    m_nScale = scale;
    Invalidate();
}

bool kivFeature::ContainsPoint(int32_t x, int32_t y) {
    // With both edges inside, a feature at 10 with width 20 is hit from x 10 to 30, which is 21
    // positions.
    return IsVisible() && m_rect.left <= x && x <= m_rect.right && m_rect.top <= y && y <= m_rect.bottom;
}

bool kivFeature::IsHit(kivEvent& event) {
    return ContainsPoint(event.m_nX, event.m_nY);
}

void kivFeature::CenterInPlane(int32_t dx, int32_t dy) {
    int32_t planeWidth = m_poPlane ? m_poPlane->GetWidth() : 0;
    int32_t planeHeight = m_poPlane ? m_poPlane->GetHeight() : 0;
    // Each half is rounded on its own: a plane 640 wide and a feature 101 wide give 320 - 50 =
    // 270.
    SetPosition(planeWidth / 2 + dx - GetWidth() / 2, planeHeight / 2 + dy - GetHeight() / 2);
}

void kivFeature::CenterOn(kivFeature& other) {
    SetPosition(other.GetX() + other.GetWidth() / 2 - GetWidth() / 2,
                other.GetY() + other.GetHeight() / 2 - GetHeight() / 2);
}

void kivFeature::MoveOffscreen() {
    // The position itself is the marker: left 50 becomes 10050, and a second call changes nothing.
    // Ordinary positions must therefore stay below 10000.
    if (m_rect.left < kOffscreen) SetPosition(m_rect.left + kOffscreen, m_rect.top);
}

void kivFeature::MoveOnscreen() {
    if (m_rect.left >= kOffscreen) SetPosition(m_rect.left - kOffscreen, m_rect.top);
}

void kivFeature::SetPlane(kivPlane* plane) {
    if (m_poPlane) {
        // Done while m_poPlane is still the old plane, so the area left behind is repainted there.
        Invalidate();
        m_poPlane->RemoveFeature(this);
    }
    m_poPlane = plane;
    // Before Init the plane is only remembered; Init does the joining.
    if (m_bAdded && m_poPlane) {
        m_poPlane->AddFeature(this);
        Invalidate();
    }
}

void kivFeature::InitAt(int32_t x, int32_t y, int32_t priority, int32_t id) {
    // Init comes first so that the plane is settled when SetPriority asks it to re-sort the
    // feature.
    Init();
    SetPosition(x, y);
    SetPriority(priority);
    SetId(id);
}

void kivFeature::InitAtSized(int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority,
                             int32_t id) {
    InitAt(x, y, priority, id);
    SetSize(width, height);
}

void kivFeature::Press(kivEvent& event) {
    if (event.m_nModifiers & MOD_LEFT_BUTTON) {
        m_bLeftPressed = true;
        if (m_bDraggable) {
            // Remembers where the feature was grabbed: pressed at 130 with its left at 100 stores
            // 30, and dragging to 200 puts the left at 170.
            m_nDragOffsetX = event.m_nX - GetX();
            m_nDragOffsetY = event.m_nY - GetY();
        }
    } else if (event.m_nModifiers & MOD_RIGHT_BUTTON) {
        m_bRightPressed = true;
    }
}

void kivFeature::Release(kivEvent& event) {
    if (event.m_nModifiers & MOD_LEFT_BUTTON) {
        m_bLeftPressed = false;
        // The feature takes its final place from the release point, even if no move event came
        // before it.
        if (m_bDraggable) SetPosition(event.m_nX - m_nDragOffsetX, event.m_nY - m_nDragOffsetY);
    } else if (event.m_nModifiers & MOD_RIGHT_BUTTON) {
        m_bRightPressed = false;
    }
}

void kivFeature::Drag(kivEvent& event) {
    if (m_bDraggable && m_bLeftPressed) SetPosition(event.m_nX - m_nDragOffsetX, event.m_nY - m_nDragOffsetY);
}

void kivFeature::InvalidateRect(const Rect& rect) {
    if (!m_poPlane) return;
    Rect r = rect;
    if (m_nScale > 1) {
        // Only the right and bottom edges grow: a rectangle from 10 to 30 at scale 3 reaches 20 *
        // 3 + 10 = 70.
        r.right = (rect.right - rect.left) * m_nScale + rect.left;
        r.bottom = (rect.bottom - rect.top) * m_nScale + rect.top;
    }
    m_poPlane->AddDirtyRect(r);
}
