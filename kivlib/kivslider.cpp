/*
 * Turns a thumb's pixel position along a ruler into an integer and back. Pointer input enters
 * through the thumb or the ruler, both of which move the thumb, let the slider recompute its value
 * from it and then tell the plane. Code goes the other way: setting a value can place the thumb,
 * and placing it never recomputes the value, so the two directions do not loop. Both parts hold a
 * pointer to the slider, which keeps the range, the travel and the enabled flag they consult.
 */
#include "kivlib/kivslider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/kivassert.h"

// kivSliderThumb

bool kivSliderThumb::FilterEvent(kivEvent& event) {
    // Asked first, so a disabled slider turns the event away before the base class sees it.
    return m_poSlider->IsEnabled() && kivProp::FilterEvent(event);
}

// Remembers where inside the thumb the press landed, so the thumb does not jump to the pointer:
// pressed at 107 with the thumb at 100 the offset is 7, and a move to 127 puts it at 120.
void kivSliderThumb::OnLeftDown(kivEvent& event) {
    Press(event);
    event.m_bClaimed = true;
    m_nDragOffsetX = event.m_nX - GetX();
    m_nDragOffsetY = event.m_nY - GetY();
}

void kivSliderThumb::OnMouseMove(kivEvent& event) {
    if (!IsPressed()) return;
    if (m_poSlider->IsHorizontal())
        SetPosition(event.m_nX - m_nDragOffsetX, GetY());
    else
        SetPosition(GetX(), event.m_nY - m_nDragOffsetY);
    // The value is updated before the plane hears of the move, so its handler reads the new one.
    // The plane is told of each drag move, even one too small to change the value.
    m_poSlider->ValueFromThumb();
    if (m_poPlane) m_poPlane->OnSliderMoved(m_poSlider->GetId());
    event.m_bClaimed = true;
}

void kivSliderThumb::OnLeftUp(kivEvent& event) {
    // The thumb stays where it was dropped.
    Release(event);
    event.m_bClaimed = true;
}

// Limits only the coordinate along the travel; the other passes through. Every move of the thumb
// made here by drag, ruler press or value relies on this to stay inside the travel.
void kivSliderThumb::SetPosition(int32_t x, int32_t y) {
    int32_t start = 0;
    int32_t end = 0;
    if (m_poSlider->IsHorizontal()) {
        m_poSlider->GetTravelX(start, end);
        // std::clamp needs its low bound not above its high one, so a travel that ends before it
        // starts holds the thumb at the start.
        x = std::clamp(x, start, std::max(start, end));
    } else {
        m_poSlider->GetTravelY(start, end);
        y = std::clamp(y, start, std::max(start, end));
    }
    kivProp::SetPosition(x, y);
}

// kivSliderRuler

bool kivSliderRuler::FilterEvent(kivEvent& event) {
    // A press on the thumb belongs to the thumb even where it lies over the ruler.
    return m_poSlider->IsEnabled() && !m_poSlider->GetThumb()->IsHit(event) && kivView::FilterEvent(event);
}

// Brings the thumb to the pointer by setting its position one thumb length before it: with a width
// of 10, a press at 150 asks for 140.
void kivSliderRuler::OnLeftDown(kivEvent& event) {
    kivSliderThumb* thumb = m_poSlider->GetThumb();
    if (m_poSlider->IsHorizontal()) {
        thumb->SetPosition(event.m_nX - thumb->GetWidth(), thumb->GetY());
        // Read back after the move because the travel may have stopped the thumb: if it was held
        // at 145 for a press at 150, the offset is 5 and the drag goes on without a jump.
        thumb->SetDragOffsetX(event.m_nX - thumb->GetX());
    } else {
        thumb->SetPosition(thumb->GetX(), event.m_nY - thumb->GetHeight());
        thumb->SetDragOffsetY(event.m_nY - thumb->GetY());
    }
    m_poSlider->ValueFromThumb();
    if (m_poPlane) m_poPlane->OnSliderMoved(m_poSlider->GetId());
    // Further moves drag the thumb and the release reaches it; the event stays unclaimed.
    thumb->SetLeftPressed();
}

// kivSlider

kivSlider::kivSlider() : m_poThumb(new kivSliderThumb(this)), m_poRuler(new kivSliderRuler(this)) {}

// The slider owns both parts, made in its constructor.
kivSlider::~kivSlider() {
    delete m_poThumb;
    delete m_poRuler;
}

// The travel limits are given relative to x or y and stored as absolute coordinates. No value is
// set here and the thumb gets 0 along its axis, so follow with SetValue, moving the thumb.
void kivSlider::Setup(int32_t rulerView, int32_t x, int32_t y, int32_t priority, int32_t thumbView,
                      int32_t thumbCross, int32_t travelStart, int32_t travelEnd, int32_t orientation,
                      int32_t minimum, int32_t maximum, int32_t id) {
    kivFeature::Init();
    SetId(id);
    m_nOrientation = orientation;
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    m_poRuler->SetPlane(m_poPlane);
    m_poRuler->InitView(rulerView, x, y, priority, -1);
    m_poThumb->SetPlane(m_poPlane);
    if (IsHorizontal()) {
        m_nTravelStartX = x + travelStart;
        m_nTravelEndX = x + travelEnd;
        m_nTravelStartY = m_nTravelEndY = 0;
        m_poThumb->InitView(thumbView, 0, y + thumbCross, priority + 1, -1);
    } else {
        m_nTravelStartY = y + travelStart;
        m_nTravelEndY = y + travelEnd;
        m_nTravelStartX = m_nTravelEndX = 0;
        m_poThumb->InitView(thumbView, x + thumbCross, 0, priority + 1, -1);
    }
}

// Both ends of the travel count, hence the + 1: a travel of 0 to 199 over a range of 0 to 100
// gives 200 / 100 = 2. The 64-bit differences cannot overflow for wide ranges.
double kivSlider::GetPixelsPerUnit() const {
    const int64_t range = std::llabs(int64_t(m_nMaximum) - m_nMinimum);
    const int64_t span = int64_t(GetTravelEnd()) - GetTravelStart() + 1;
    if (range == 0) return std::numeric_limits<double>::infinity();
    return double(span) / double(range);
}

int32_t kivSlider::ThumbAxis() {
    return IsHorizontal() ? m_poThumb->GetX() : m_poThumb->GetY();
}

void kivSlider::SetThumbAxis(int32_t position) {
    if (IsHorizontal())
        m_poThumb->SetPosition(position, m_poThumb->GetY());
    else
        m_poThumb->SetPosition(m_poThumb->GetX(), position);
}

// An unchanged value notifies nobody but can still put the thumb back. Otherwise the value is
// limited to the range and the thumb placed before the plane and OnValueChanged are told.
void kivSlider::SetValue(int32_t value, bool bMoveThumb) {
    if (value == m_nValue) {
        if (bMoveThumb) PlaceThumb();
        return;
    }
    m_nValue = value < m_nMinimum ? m_nMinimum : std::min(value, m_nMaximum);
    if (bMoveThumb) PlaceThumb();
    if (m_poPlane) m_poPlane->OnSliderChanged(m_nId);
    OnValueChanged();
}

void kivSlider::PlaceThumb() {
    const int64_t d = std::llabs(int64_t(m_nMinimum) - m_nValue);
    // The maximum goes straight to the last pixel. This also catches minimum equal to maximum with
    // the value there, where 0 times infinity would give no number.
    if (d + m_nMinimum == m_nMaximum) {
        SetThumbAxis(GetTravelEnd());
        return;
    }
    const double pixels = double(d) * GetPixelsPerUnit();
    // The thumb's own position keeps it inside the travel.
    SetThumbAxis(GetTravelStart() + int32_t(std::clamp(pixels, -1e9, 1e9)));
}

void kivSlider::ValueFromThumb() {
    // Counted from 1 so the last pixel reaches the maximum: at 2 pixels per unit from 0, thumb 199
    // gives 200 / 2 = 100, and thumb 100 gives 50.5, cut to 50.
    const int32_t offset = ThumbAxis() - GetTravelStart() + 1;
    const double perUnit = GetPixelsPerUnit();
    if (!KIV_ASSERT(perUnit > 0)) return;
    // With minimum equal to maximum the units are infinitely wide: the value is the minimum.
    const double value = m_nMinimum + offset / perUnit;
    // The thumb is not placed again, or it would snap to the value's pixel during a drag.
    SetValue(int32_t(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0)), false);
}

// Without bUpdateValue the value keeps its old number while the thumb moves.
void kivSlider::SetThumbOffset(int32_t offset, bool bUpdateValue) {
    SetThumbAxis(GetTravelStart() + offset);
    if (bUpdateValue) ValueFromThumb();
}

int32_t kivSlider::GetThumbOffset() {
    return ThumbAxis() - GetTravelStart();
}

void kivSlider::SetPosition(int32_t x, int32_t y) {
    // The travel stays, so the thumb is held to its old travel.
    const int32_t dx = x - m_poRuler->GetX();
    // Both distances must be taken before the ruler moves, as they are measured from its old
    // position.
    const int32_t dy = y - m_poRuler->GetY();
    m_poRuler->SetPosition(x, y);
    m_poThumb->SetPosition(m_poThumb->GetX() + dx, m_poThumb->GetY() + dy);
}

// Keeps the thumb one above the ruler, as Setup does.
void kivSlider::SetPriority(int32_t priority) {
    kivFeature::SetPriority(priority);
    m_poRuler->SetPriority(priority);
    m_poThumb->SetPriority(priority + 1);
}

void kivSlider::Show() {
    m_bHidden = false;
    m_poRuler->Show();
    m_poThumb->Show();
}

void kivSlider::Hide() {
    m_bHidden = true;
    m_poRuler->Hide();
    m_poThumb->Hide();
}

// Only the ruler's area counts, not a thumb reaching beyond it.
bool kivSlider::ContainsPoint(int32_t x, int32_t y) {
    return m_poRuler->ContainsPoint(x, y);
}
