/*
 * Keeps a list of page views for a tab and shows or hides them as the tab is checked or unchecked.
 * Checking runs the radio button's own logic, reveals the page, lets the group swap rows and reset
 * priorities, and raises the checked tab last. A pane follows the same path but can suspend its
 * views instead, and can shift them when it moves. The lists only refer to the views; deleting one
 * goes through the plane.
 */
#include "kivlib/kivtab.h"

#include <algorithm>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"

namespace {

// The checked tab is drawn over its neighbours.
constexpr int32_t kCheckedTabPriority = 100;

}  // namespace

// kivTab

kivTab::kivTab() {
    m_nLabelAlignment = ALIGN_VCENTER | ALIGN_HCENTER;
}

kivTab::~kivTab() {
    delete m_pPageViews;
}

void kivTab::Init() {
    kivProp::Init();
    if (m_poLabel) {
        m_poLabel->SetWidth(GetWidthWithLabel());
        m_poLabel->SetHeight(GetHeight());
    }
    SetCheckCels(1, 1, 1, 1, 0, 0, 0, 0);
}

void kivTab::OnLeftDown(kivEvent& event) {
    kivButton::OnLeftDown(event);
    const int32_t type = event.m_nType;
    // The release is handled inside the press. The type is put back afterwards, so code that sees
    // the event later still finds a press.
    event.m_nType = EVENT_MOUSE_UP;
    OnLeftUp(event);
    event.m_nType = type;
}

void kivTab::UpdateLook() {
    kivCheckBox::UpdateLook();
    if (m_bChecked && m_poLabel) m_poLabel->SetFont(GetLabelFont(BUTTON_NORMAL), -1, kDefaultFontColor);
}

void kivTab::ShowPage(bool show) {
    if (!m_pPageViews) return;
    for (int32_t i = 0; i < m_pPageViews->Size(); ++i) {
        auto* view = static_cast<kivFeature*>(m_pPageViews->At(i));
        if (show)
            view->Show();
        else
            view->Hide();
    }
}

void kivTab::Check() {
    kivRadioButton::Check();
    ShowPage(true);
    if (m_poTabGroup) m_poTabGroup->OnTabChecked(this);
    // Must come after OnTabChecked, which sets the priority of the group's tabs, this one
    // included, to y plus offset.
    SetPriority(kCheckedTabPriority);
}

void kivTab::Uncheck() {
    kivCheckBox::Uncheck();
    ShowPage(false);
}

// A null or already listed view is ignored. The view takes the tab's current plane but is not
// shown or hidden to match the tab's state.
void kivTab::AddPageView(kivFeature* view) {
    if (!view) return;
    if (!m_pPageViews) m_pPageViews = new kivList;
    if (m_pPageViews->Contains(view)) return;
    m_pPageViews->AddToEnd(view);
    view->SetPlane(m_poPlane);
}

void kivTab::RemovePageView(kivFeature* view) {
    if (m_pPageViews) m_pPageViews->Delete(view);
}

void kivTab::DeletePageViews() {
    if (!m_pPageViews) return;
    while (m_pPageViews->Size() > 0) {
        auto* view = static_cast<kivFeature*>(m_pPageViews->At(0));
        // Unlisted before the plane deletes it, so the list keeps no dead pointer. Without a plane
        // the views are only unlisted.
        m_pPageViews->Delete(view);
        if (m_poPlane) m_poPlane->DeleteControl(view, -1);
    }
}

void kivTab::SetPriorityOffset(int32_t offset) {
    m_nPriorityOffset = offset;
    SetPriority(GetY() + offset);
}

void kivTab::SetGroup(kivTabGroup* group) {
    m_poTabGroup = group;
}

// kivTabGroup

void kivTabGroup::AddTab(kivTab* tab) {
    AddButton(tab);
    if (tab) tab->SetGroup(this);
}

kivTab* kivTabGroup::GetTab(int32_t index) const {
    return dynamic_cast<kivTab*>(GetButton(index));
}

kivTab* kivTabGroup::FindTab(int32_t id) const {
    return dynamic_cast<kivTab*>(FindById(id));
}

void kivTabGroup::DeleteTab(int32_t index) {
    kivRadioButton* tab = GetButton(index);
    if (!tab) return;
    // Taken off the group's list before it is freed. Its page views are not deleted with it.
    m_buttons.Delete(tab);
    delete tab;
}

void kivTabGroup::OnTabChecked(kivTab* checked) {
    // Tops are 16-bit values.
    auto top = [](kivTab* tab) { return int16_t(tab->GetY()); };
    int16_t front = INT16_MIN;
    for (int32_t i = 0; i < Size(); ++i) front = std::max(front, top(GetTab(i)));
    const int16_t chosen = top(checked);
    for (int32_t i = 0; i < Size(); ++i) {
        kivTab* tab = GetTab(i);
        if (!tab) continue;
        // Both tops are read before anything moves. With rows at 10, 30 and 50 and a tab at 10
        // chosen, tabs at 10 go to 50, tabs at 50 go to 10 and the row at 30 stays.
        if (chosen != front) {
            // The chosen row and the front row trade places; x stays.
            if (top(tab) == chosen)
                tab->SetPosition(tab->GetX(), front);
            else if (top(tab) == front)
                tab->SetPosition(tab->GetX(), chosen);
        }
        tab->SetPriority(tab->GetY() + tab->GetPriorityOffset());
    }
}

// kivPane

void kivPane::Check() {
    // Bypasses kivTab::Check, which would call Show on the views even in suspend mode.
    kivRadioButton::Check();
    if (m_pPageViews) {
        for (int32_t i = 0; i < m_pPageViews->Size(); ++i) {
            auto* feature = static_cast<kivFeature*>(m_pPageViews->At(i));
            if (m_bSuspendPages)
                feature->SetSuspended(false);
            else
                feature->Show();
        }
    }
    if (m_poTabGroup) m_poTabGroup->OnTabChecked(this);
    SetPriority(kCheckedTabPriority);
}

void kivPane::Uncheck() {
    kivCheckBox::Uncheck();
    if (!m_pPageViews) return;
    for (int32_t i = 0; i < m_pPageViews->Size(); ++i) {
        auto* feature = static_cast<kivFeature*>(m_pPageViews->At(i));
        if (m_bSuspendPages)
            feature->SetSuspended(true);
        else
            feature->Hide();
    }
}

void kivPane::SetPosition(int32_t x, int32_t y) {
    // Measured before the base call changes m_rect. Moving from (10, 20) to (15, 50) shifts each
    // listed view by (5, 30).
    const int32_t dx = x - m_rect.left;
    const int32_t dy = y - m_rect.top;
    kivTab::SetPosition(x, y);
    if (!m_bMovePages || !m_pPageViews) return;
    for (int32_t i = 0; i < m_pPageViews->Size(); ++i) {
        auto* feature = static_cast<kivFeature*>(m_pPageViews->At(i));
        feature->SetPosition(feature->GetX() + dx, feature->GetY() + dy);
    }
}
