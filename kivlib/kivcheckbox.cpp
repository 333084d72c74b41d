/*
 * Adds a checked flag to the button's state machine. UpdateLook turns the flag into a choice
 * between two sets of four cels and copies that set into the button's state cels. A release over
 * the box or its label goes through Toggle to Check or Uncheck, which change the flag, refresh the
 * look and then tell the plane. A radio button in a group sends Toggle to the group instead, which
 * finds it by id, unchecks the group and calls the button's Check. The group owns its buttons and
 * deletes them with itself.
 */
#include "kivlib/kivcheckbox.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Set while a radio button unchecks its group, so a check made from a plane's change handler
// does not uncheck the group again.
bool g_bRadioReentryGuard = false;

// The label is as wide as its text plus this, as high as a line plus two.
constexpr int32_t kLabelExtraWidth = 5;
constexpr int32_t kLabelExtraHeight = 2;

}  // namespace

// kivCheckBox

kivCheckBox::kivCheckBox() {
    m_nLabelAlignment = ALIGN_LEFT | ALIGN_VCENTER;
    ResetCheckCels();
}

void kivCheckBox::SetCheckCels(int32_t uncheckedNormal, int32_t uncheckedPressed, int32_t uncheckedDisabled,
                               int32_t uncheckedHighlighted, int32_t checkedNormal, int32_t checkedPressed,
                               int32_t checkedDisabled, int32_t checkedHighlighted) {
    m_uncheckedCels[0] = uncheckedNormal;
    m_uncheckedCels[1] = uncheckedPressed;
    m_uncheckedCels[2] = uncheckedDisabled;
    m_uncheckedCels[3] = uncheckedHighlighted;
    m_checkedCels[0] = checkedNormal;
    m_checkedCels[1] = checkedPressed;
    m_checkedCels[2] = checkedDisabled;
    m_checkedCels[3] = checkedHighlighted;
    UpdateLook();
}

// The set is copied on each call, so a new flag or new cels count only once this has run. With the
// default sets a checked box gets cel 5 in its pressed slot, an unchecked one cel 1.
void kivCheckBox::UpdateLook() {
    const int32_t* cels = m_bChecked ? m_checkedCels : m_uncheckedCels;
    for (int i = 0; i < 4; ++i) m_stateCels[i] = cels[i];
    kivButton::UpdateLook();
}

// The early return limits notices to real changes. Flag and look are updated before the notice, so
// a handler that asks the box gets the new state.
void kivCheckBox::Check() {
    if (m_bChecked) return;
    m_bChecked = true;
    UpdateLook();
    NotifyChanged();
}

void kivCheckBox::Uncheck() {
    if (!m_bChecked) return;
    m_bChecked = false;
    UpdateLook();
    NotifyChanged();
}

void kivCheckBox::Toggle() {
    if (m_bChecked)
        Uncheck();
    else
        Check();
}

void kivCheckBox::NotifyChanged() {
    if (m_poPlane) m_poPlane->OnCheckBoxChanged(m_nId);
}

void kivCheckBox::OnLeftUp(kivEvent& event) {
    // Ends the capture the press took.
    if (m_poPlane) m_poPlane->SetFocus(nullptr);
    StopRepeating();
    if (IsHit(event)) {
        SetState(BUTTON_HIGHLIGHTED);
        // Toggling comes before the click, so code run by Click already finds the new checked
        // state.
        Toggle();
        Click();
    } else {
        SetState(BUTTON_NORMAL);
    }
    Release(event);
    event.m_bClaimed = true;
}

void kivCheckBox::OnRightUp(kivEvent& event) {
    if (m_poPlane) m_poPlane->SetFocus(nullptr);
    if (IsHit(event)) {
        SetState(BUTTON_HIGHLIGHTED);
        Toggle();
        RightClick();
    } else {
        SetState(BUTTON_NORMAL);
    }
    Release(event);
    event.m_bClaimed = true;
}

bool kivCheckBox::IsHit(kivEvent& event) {
    if (m_poLabel && m_poLabel->IsHit(event)) return true;
    return kivButton::IsHit(event);
}

void kivCheckBox::SetView(int32_t view) {
    kivView::SetView(view);
}

void kivCheckBox::SizeLabelToText() {
    if (!m_poLabel) return;
    m_poLabel->SetWidth(m_poLabel->GetTextWidth() + kLabelExtraWidth);
    m_poLabel->SetHeight(m_poLabel->GetLineHeight() + kLabelExtraHeight);
}

void kivCheckBox::SetLabel(const char* text, int32_t normalFont, int32_t pressedFont, int32_t disabledFont,
                           int32_t highlightedFont, int32_t labelOffsetX, int32_t labelOffsetY) {
    kivButton::SetLabel(text, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
    SizeLabelToText();
    // The offsets are stored before the box is put at its own position again, so that a placing
    // from here on uses the new values.
    m_nLabelOffsetX = labelOffsetX;
    m_nLabelOffsetY = labelOffsetY;
    kivButton::SetPosition(GetX(), GetY());
}

void kivCheckBox::SetLabelText(const char* text) {
    kivButton::SetLabelText(text);
    SizeLabelToText();
}

void kivCheckBox::PlaceLabel() {
    if (!m_poLabel) return;
    // The horizontal offset counts from the left edge of the box, not from its right. Vertically,
    // a box 21 high at y 100 with a label 14 high gives 100 + 10 - 7 = 103.
    m_poLabel->SetPosition(GetX() + m_nLabelOffsetX,
                           GetY() + GetHeight() / 2 - m_poLabel->GetHeight() / 2 + m_nLabelOffsetY);
}

int32_t kivCheckBox::GetWidthWithLabel() {
    return GetWidth() + (m_poLabel ? m_poLabel->GetWidth() : 0);
}

// kivRadioButton

void kivRadioButton::Show() {
    if (m_bKeptHidden)
        kivButton::Hide();
    else
        kivButton::Show();
}

void kivRadioButton::Toggle() {
    // A click cannot clear the current choice; OnLeftUp still calls Click for it.
    if (m_bChecked) return;
    if (m_poGroup)
        m_poGroup->SelectId(m_nId);
    else
        Check();
}

void kivRadioButton::Check() {
    // The guard keeps a button checked by a change handler during this pass from starting another
    // one. After Select has unchecked the group, this pass finds only what a handler checked in
    // the meantime.
    if (!g_bRadioReentryGuard && m_poGroup) {
        g_bRadioReentryGuard = true;
        m_poGroup->UncheckAll();
        g_bRadioReentryGuard = false;
    }
    kivCheckBox::Check();
}

// kivRadioButtonGroup

kivRadioButtonGroup::~kivRadioButtonGroup() {
    DeleteAll();
}

void kivRadioButtonGroup::AddButton(kivRadioButton* button) {
    if (!button || m_buttons.Contains(button)) return;
    m_buttons.AddToEnd(button);
    button->SetGroup(this);
    // The plane is taken over at this moment, so the group needs its own plane before buttons are
    // added.
    button->SetPlane(m_poPlane);
}

kivRadioButton* kivRadioButtonGroup::GetButton(int32_t index) const {
    return index >= 0 && index < m_buttons.Size() ? static_cast<kivRadioButton*>(m_buttons.At(index))
                                                  : nullptr;
}

// The first match wins, so ids have to be unique within the group for SelectId to reach the button
// that was clicked.
kivRadioButton* kivRadioButtonGroup::FindById(int32_t id) const {
    for (int32_t i = 0; i < m_buttons.Size(); ++i)
        if (GetButton(i)->GetId() == id) return GetButton(i);
    return nullptr;
}

kivRadioButton* kivRadioButtonGroup::GetChecked() const {
    for (int32_t i = 0; i < m_buttons.Size(); ++i)
        if (GetButton(i)->IsChecked()) return GetButton(i);
    return nullptr;
}

int32_t kivRadioButtonGroup::GetSelectedIndex() const {
    kivRadioButton* checked = GetChecked();
    return checked ? m_buttons.IndexOf(checked) : -1;
}

int32_t kivRadioButtonGroup::GetSelectedId() const {
    kivRadioButton* checked = GetChecked();
    return checked ? checked->GetId() : -1;
}

void kivRadioButtonGroup::Select(kivRadioButton* button) {
    // Tested before anything is unchecked: an unknown id or a disabled button leaves the present
    // choice standing.
    if (!button || !button->IsEnabled()) return;
    // The old choice is cleared and reported first, so during that notice GetSelectedId can return
    // -1.
    UncheckAll();
    button->Check();
}

void kivRadioButtonGroup::SelectIndex(int32_t index) {
    if (!KIV_ASSERT(index > -1 && index < Size())) return;
    Select(GetButton(index));
}

void kivRadioButtonGroup::SelectId(int32_t id) {
    Select(FindById(id));
}

void kivRadioButtonGroup::UncheckAll() {
    for (int32_t i = 0; i < m_buttons.Size(); ++i) GetButton(i)->Uncheck();
}

void kivRadioButtonGroup::UncheckAllBut(int32_t id) {
    for (int32_t i = 0; i < m_buttons.Size(); ++i) {
        kivRadioButton* button = GetButton(i);
        if (button->IsChecked() && button->GetId() != id) button->Uncheck();
    }
}

void kivRadioButtonGroup::EnableAll() {
    for (int32_t i = 0; i < m_buttons.Size(); ++i) GetButton(i)->Enable();
}

void kivRadioButtonGroup::DisableAll() {
    for (int32_t i = 0; i < m_buttons.Size(); ++i) GetButton(i)->Disable();
}

void kivRadioButtonGroup::EnableId(int32_t id) {
    if (kivRadioButton* button = FindById(id)) button->Enable();
}

void kivRadioButtonGroup::DisableId(int32_t id) {
    if (kivRadioButton* button = FindById(id)) button->Disable();
}

void kivRadioButtonGroup::Show() {
    m_bHidden = false;
    for (int32_t i = 0; i < m_buttons.Size(); ++i) GetButton(i)->Show();
}

void kivRadioButtonGroup::Hide() {
    for (int32_t i = 0; i < m_buttons.Size(); ++i) GetButton(i)->Hide();
    m_bHidden = true;
}

void kivRadioButtonGroup::DeleteAll() {
    while (m_buttons.Size() > 0) {
        kivObject* button = m_buttons.At(m_buttons.Size() - 1);
        // The button leaves the list before it is deleted, so the list does not hold a dead
        // pointer while the destructor runs. The loop also relies on this removal to end.
        m_buttons.Delete(button);
        delete button;
    }
}
