/*
 * Keeps three things in step: the first visible item, the thumb's pixel position and the rows
 * drawn. Arrow clicks and trough presses go through Scroll, which changes the first item, then
 * places the thumb and redraws. Dragging runs the other way: the thumb moves first and
 * FirstVisibleFromThumb derives the item from it. Both ways end in Refresh, which calls the
 * subclass's DrawRow or HideRow for each row and adjusts the arrows and the thumb to the item
 * count. Setup must come before use, since it gives the parts their plane, places and travel.
 */
#include "kivlib/kivscrollbox.h"

#include <algorithm>
#include <cmath>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Arrows repeat 20 ticks after the press, then every 10.
constexpr int32_t kArrowFirstRepeat = 20;
constexpr int32_t kArrowNextRepeat = 10;

}  // namespace

// kivScrollRect

bool kivScrollRect::FilterEvent(kivEvent& event) {
    return m_poBox->IsScrollingEnabled() && kivRect::FilterEvent(event);
}

void kivScrollRect::OnLeftDown(kivEvent& event) {
    Press(event);
    // Claimed before the flag is tested, so a press that reaches the trough is used up even when
    // it pages nothing.
    event.m_bClaimed = true;
    if (m_poBox->IsScrollingEnabled()) m_poBox->PageTowards(event);
}

// kivScrollButton

void kivScrollButton::Click() {
    m_poBox->Scroll(m_nDirection == 1, 1);
}

// kivScrollThumb

int32_t kivScrollThumb::GetAxisPosition() {
    return m_poBox->IsHorizontal() ? GetX() : GetY();
}

void kivScrollThumb::SetAxisPosition(int32_t position) {
    if (m_poBox->IsHorizontal())
        SetPosition(position, GetY());
    else
        SetPosition(GetX(), position);
}

bool kivScrollThumb::FilterEvent(kivEvent& event) {
    return m_poBox->IsScrollingEnabled() && kivProp::FilterEvent(event);
}

void kivScrollThumb::OnLeftDown(kivEvent& event) {
    Press(event);
    event.m_bClaimed = true;
    // Remembers where in the thumb the press fell, so that the thumb does not jump to the pointer.
    // Pressed at x 105 with the thumb at 100, the offset is 5, and a move to 120 puts the thumb at
    // 115.
    if (m_poBox->IsHorizontal())
        m_nDragOffsetX = event.m_nX - GetX();
    else
        m_nDragOffsetY = event.m_nY - GetY();
}

void kivScrollThumb::OnMouseMove(kivEvent& event) {
    if (!IsPressed()) return;
    const int32_t wanted =
        m_poBox->IsHorizontal() ? event.m_nX - m_nDragOffsetX : event.m_nY - m_nDragOffsetY;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a travel whose end lies before its start pins the thumb to the start.
    SetAxisPosition(std::clamp(wanted, m_nTravelStart, std::max(m_nTravelStart, m_nTravelEnd)));
    // The rows follow during the drag, while the thumb stays at the pointer's pixel and is not
    // snapped until the button is released.
    m_poBox->FirstVisibleFromThumb();
    event.m_bClaimed = true;
}

void kivScrollThumb::OnLeftUp(kivEvent& event) {
    Release(event);
    event.m_bClaimed = true;
    m_poBox->FirstVisibleFromThumb();
    // Snaps to the position of the item now first.
    m_poBox->PlaceThumb(m_poBox->GetFirstVisibleItem());
}

// kivScrollBox

kivScrollBox::kivScrollBox()
    : m_poBackground(new kivProp),
      m_poTrough(new kivScrollRect(this)),
      m_poForwardArrow(new kivScrollButton(this, 0)),
      m_poBackArrow(new kivScrollButton(this, 1)),
      m_poThumb(new kivScrollThumb(this)) {
    m_poForwardArrow->SetAutoRepeat(kArrowFirstRepeat, kArrowNextRepeat);
    m_poBackArrow->SetAutoRepeat(kArrowFirstRepeat, kArrowNextRepeat);
}

kivScrollBox::~kivScrollBox() {
    delete m_poThumb;
    delete m_poBackArrow;
    delete m_poForwardArrow;
    delete m_poTrough;
    delete m_poBackground;
}

void kivScrollBox::Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t priority, int32_t orientation,
                         int32_t forwardArrowView, int32_t forwardArrowX, int32_t forwardArrowY,
                         int32_t backArrowView, int32_t backArrowX, int32_t backArrowY, int32_t thumbView,
                         int32_t thumbCross, int32_t travelStart, int32_t travelEnd, int32_t troughX,
                         int32_t troughY, int32_t troughWidth, int32_t troughHeight, int32_t id) {
    InitAt(x, y, priority, id);
    // Has to be set before the thumb is placed below, because IsHorizontal reads it to choose the
    // axis.
    m_nOrientation = orientation;
    m_poBackground->SetPlane(m_poPlane);
    if (backgroundView != 0)
        m_poBackground->InitView(backgroundView, x, y, priority, -1);
    else
        m_poBackground->Hide();
    m_poTrough->SetPlane(m_poPlane);
    m_poTrough->InitAtSized(troughWidth, troughHeight, x + troughX, y + troughY, priority + 1, -1);
    m_poForwardArrow->SetPlane(m_poPlane);
    m_poForwardArrow->InitView(forwardArrowView, x + forwardArrowX, y + forwardArrowY, priority + 2, -1);
    m_poBackArrow->SetPlane(m_poPlane);
    m_poBackArrow->InitView(backArrowView, x + backArrowX, y + backArrowY, priority + 2, -1);
    m_poThumb->SetPlane(m_poPlane);
    if (IsHorizontal()) {
        // Travel arrives relative to the box and is stored in plane coordinates, the same ones
        // event positions are compared with: x 200 with a travel of 16 to 116 gives 216 to 316.
        m_poThumb->SetTravel(x + travelStart, x + travelEnd);
        m_poThumb->InitView(thumbView, x + travelStart, y + thumbCross, priority + 3, -1);
    } else {
        m_poThumb->SetTravel(y + travelStart, y + travelEnd);
        m_poThumb->InitView(thumbView, x + thumbCross, y + travelStart, priority + 3, -1);
    }
}

// Here x, y is the new place of the trough, not the origin given to Setup. The arrows and the
// thumb shift by the distance the trough moves, so the offsets are taken before it is moved: from
// 50 to 60 moves them 10 to the right.
void kivScrollBox::SetPosition(int32_t x, int32_t y) {
    // The background, the box's own rectangle and the thumb's travel stay where they were.
    const int32_t dx = x - m_poTrough->GetX();
    const int32_t dy = y - m_poTrough->GetY();
    m_poTrough->SetPosition(x, y);
    m_poForwardArrow->SetPosition(m_poForwardArrow->GetX() + dx, m_poForwardArrow->GetY() + dy);
    m_poBackArrow->SetPosition(m_poBackArrow->GetX() + dx, m_poBackArrow->GetY() + dy);
    m_poThumb->SetPosition(m_poThumb->GetX() + dx, m_poThumb->GetY() + dy);
}

int32_t kivScrollBox::GetX() {
    return m_poBackground->GetX();
}

int32_t kivScrollBox::GetY() {
    return m_poBackground->GetY();
}

bool kivScrollBox::ContainsPoint(int32_t x, int32_t y) {
    return m_poBackground->ContainsPoint(x, y);
}

// Keeps the layering of Setup: the trough above the background, the arrows above the trough and
// the thumb on top.
void kivScrollBox::SetPriority(int32_t priority) {
    kivFeature::SetPriority(priority);
    m_poBackground->SetPriority(priority);
    m_poTrough->SetPriority(priority + 1);
    m_poForwardArrow->SetPriority(priority + 2);
    m_poBackArrow->SetPriority(priority + 2);
    m_poThumb->SetPriority(priority + 3);
}

void kivScrollBox::Show() {
    m_bHidden = false;
    // A box built without a background picture keeps it hidden, so it is never hit.
    if (m_poBackground->GetView() != 0) m_poBackground->Show();
    m_poTrough->Show();
    m_poForwardArrow->Show();
    m_poBackArrow->Show();
    m_poThumb->Show();
    // Comes last because it hides the thumb again and disables the arrows when all the items fit
    // in the rows.
    Refresh();
}

void kivScrollBox::Hide() {
    m_bHidden = true;
    m_poBackground->Hide();
    m_poTrough->Hide();
    m_poForwardArrow->Hide();
    m_poBackArrow->Hide();
    m_poThumb->Hide();
}

void kivScrollBox::EnableScrolling() {
    m_bScrollingEnabled = true;
    m_poThumb->Show();
    m_poForwardArrow->Enable();
    m_poBackArrow->Enable();
}

void kivScrollBox::DisableScrolling() {
    // The trough and the thumb read this flag in FilterEvent and refuse events while it is false;
    // the arrows are buttons and are disabled one by one.
    m_bScrollingEnabled = false;
    m_poThumb->Hide();
    m_poForwardArrow->Disable();
    m_poBackArrow->Disable();
}

int32_t kivScrollBox::GetMaxFirstVisible() {
    // The first item of the last full page: 10 items in 4 rows give 6. It is 0 when everything
    // fits, which other methods take as nothing to scroll.
    return std::max(0, GetNumItems() - GetNumVisibleItems());
}

bool kivScrollBox::IsItemVisible(int32_t index) {
    return firstVisibleItem <= index && index < firstVisibleItem + GetNumVisibleItems();
}

void kivScrollBox::Refresh() {
    const int32_t rows = GetNumVisibleItems();
    const int32_t count = GetNumItems();
    if (rows == 0) return;
    // Regardless of the scrolling flag: a box with more items than rows gets its arrows back.
    if (rows < count) {
        m_poForwardArrow->Enable();
        m_poBackArrow->Enable();
        // The test keeps a redraw of a hidden box from bringing its thumb back on screen.
        if (!m_bHidden) m_poThumb->Show();
    } else {
        m_poForwardArrow->Disable();
        m_poBackArrow->Disable();
        m_poThumb->Hide();
    }
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t item = firstVisibleItem + r;
        // Rows beyond the items are hidden rather than left with old content: with 10 items, 4
        // rows and first item 8, rows 0 and 1 are drawn and rows 2 and 3 are hidden.
        if (item >= 0 && item < count)
            DrawRow(item, r);
        else
            HideRow(r);
    }
}

bool kivScrollBox::Scroll(bool bBack, int32_t n) {
    const int32_t count = GetNumItems();
    const int32_t rows = GetNumVisibleItems();
    // With all items in view there is nothing to scroll, unless the subclass asks for row layout.
    if (GetMaxFirstVisible() == 0 && !NeedsRowLayout()) return false;
    const int32_t before = firstVisibleItem;
    // Steps that would overshoot are cut short. With 10 items, 4 rows and first item 4, one step
    // forward gives 5, while five steps would pass the end and give 6, the last full page.
    if (bBack)
        firstVisibleItem = std::max(0, firstVisibleItem - n);
    else if (firstVisibleItem + n + rows - 1 < count)
        firstVisibleItem += n;
    else
        firstVisibleItem = count - rows;
    if (firstVisibleItem == before) return false;
    // Happens only with fewer items than rows after scrolling back; the refresh hides the rows.
    KIV_ASSERT(firstVisibleItem >= 0 && firstVisibleItem <= (GetNumItems() - 1));
    PlaceThumb(firstVisibleItem);
    Refresh();
    return true;
}

// Maps an item to a pixel. With travel 100 to 200, 10 items and 4 rows, first item 3 gives 100 +
// 100 * 3 / 6 = 150. Multiplying before dividing keeps the fraction from being lost early. An item
// on the last page or beyond goes exactly to the end of the travel, so larger indexes cannot push
// the thumb past it.
void kivScrollBox::PlaceThumb(int32_t firstVisible) {
    const int32_t count = GetNumItems();
    const int32_t rows = GetNumVisibleItems();
    const int32_t maxFirst = GetMaxFirstVisible();
    int32_t position = m_poThumb->GetTravelStart();
    if (firstVisible != 0 && firstVisible >= count - rows)
        position = m_poThumb->GetTravelEnd();
    else if (maxFirst != 0)
        position = m_poThumb->GetTravelStart() + GetThumbTravel() * firstVisible / maxFirst;
    m_poThumb->SetAxisPosition(position);
}

void kivScrollBox::FirstVisibleFromThumb() {
    const int32_t offset = m_poThumb->GetAxisPosition() - m_poThumb->GetTravelStart();
    // The list may have shrunk since the last call; a first item beyond its end starts again from
    // the top.
    if (firstVisibleItem >= GetNumItems()) firstVisibleItem = 0;
    const int32_t maxFirst = GetMaxFirstVisible();
    // A thumb without travel, or moved off it with the box, gives no item of its own.
    if (maxFirst != 0 && GetThumbTravel() > 0) {
        // The reverse of PlaceThumb, rounded to the nearest item. A travel of 100 over 6 first
        // items gives steps of about 16.67 pixels: offset 40 is 2.4 steps and gives item 2, offset
        // 45 is 2.7 and gives item 3.
        const double step = double(GetThumbTravel()) / maxFirst;
        const double v = offset / step;
        const double rounded = std::fmod(v, 1.0) < 0.5 ? std::floor(v) : std::ceil(v);
        firstVisibleItem = int32_t(std::clamp(rounded, 0.0, double(maxFirst)));
    }
    Refresh();
}

void kivScrollBox::PageTowards(kivEvent& event) {
    // One row less than a full page, so that one item stays in view as a landmark: 5 rows page by
    // 4. The lower bound of 1 keeps a box with a single row moving.
    const int32_t page = std::max(1, GetNumVisibleItems() - 1);
    const int32_t where = IsHorizontal() ? event.m_nX : event.m_nY;
    // A press before the thumb's origin pages towards the start, any other towards the end.
    Scroll(where < m_poThumb->GetAxisPosition(), page);
}

void kivScrollBox::ScrollIntoView(int32_t index) {
    if (IsItemVisible(index)) return;
    if (index < firstVisibleItem) {
        // Scrolling back brings the item to the first row: from first item 5, index 2 scrolls by
        // 3.
        Scroll(true, firstVisibleItem - index);
        return;
    }
    const int32_t count = GetNumItems();
    const int32_t rows = GetNumVisibleItems();
    int32_t n = index - firstVisibleItem;
    // Scrolling forward also aims for the first row, but is capped one step beyond the last page,
    // which Scroll then cuts to that page. With 10 items, 4 rows and first item 0, index 5 scrolls
    // by 5, while index 8 is capped to 7 and ends at first item 6.
    if (n >= count - firstVisibleItem - rows + 1) n = count + 1 - firstVisibleItem - rows;
    Scroll(false, n);
}

void kivScrollBox::SetSelection(int32_t index, bool bScrollIntoView) {
    if (index == m_nSelection) return;
    m_nSelection = index;
    // A negative index only records that nothing is selected, with neither a redraw nor a
    // notification; ClearSelection is the call that redraws.
    if (index < 0) return;
    if (bScrollIntoView) {
        if (!IsSelectionVisible()) PlaceThumb(index);
        if (!IsItemVisible(index)) {
            ScrollIntoView(index);
            FirstVisibleFromThumb();
        }
    }
    Refresh();
    NotifySelectionChanged();
}

void kivScrollBox::ClearSelection() {
    m_nSelection = -1;
    Refresh();
}

void kivScrollBox::NotifySelectionChanged() {
    if (m_poPlane) m_poPlane->OnScrollBoxChanged(m_nId);
}
