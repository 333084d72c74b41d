/*
 * Steps an integer up or down within a range by two arrow buttons and shows it as text. An arrow's
 * click passes its direction to the box, which checks the range and then sets the value; that
 * updates the arrows and the text and tells the plane. The arrows exist from construction, but the
 * background and the text are made by the first Setup, so the other methods test for them.
 */
#include "kivlib/kivspinbox.h"

#include <string>

#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"

void kivSpinBoxButton::Click() {
    // Direction 1 steps down; the up arrow carries 0.
    m_poBox->Step(m_nDirection);
}

kivSpinBox::kivSpinBox()
    : m_poUpArrow(new kivSpinBoxButton(this, 0)), m_poDownArrow(new kivSpinBoxButton(this, 1)) {}

kivSpinBox::~kivSpinBox() {
    delete m_poBackground;
    delete m_poUpArrow;
    delete m_poDownArrow;
    delete m_poValueText;
}

// Can run again: the background and text are reused, not made twice. The value starts at the
// minimum, but the caller's text is shown as given and the arrows are not matched to the value
// until SetValue runs.
void kivSpinBox::Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t priority, int32_t downArrowView,
                       int32_t downArrowX, int32_t downArrowY, int32_t upArrowView, int32_t upArrowX,
                       int32_t upArrowY, const char* text, int32_t enabledFont, int32_t disabledFont,
                       int32_t textWidth, int32_t textHeight, int32_t textX, int32_t textY, int32_t minimum,
                       int32_t maximum, int32_t step, int32_t alignment, int32_t id) {
    kivFeature::Init();
    SetId(id);
    if (!m_poBackground) {
        m_poBackground = new kivProp;
        m_poBackground->SetPlane(m_poPlane);
    }
    m_poBackground->InitView(backgroundView, x, y, priority, -1);
    m_poDownArrow->SetPlane(m_poPlane);
    m_poDownArrow->InitView(downArrowView, x + downArrowX, y + downArrowY, priority + 1, -1);
    m_poUpArrow->SetPlane(m_poPlane);
    m_poUpArrow->InitView(upArrowView, x + upArrowX, y + upArrowY, priority + 1, -1);
    if (!m_poValueText) {
        m_poValueText = new kivText;
        m_poValueText->SetPlane(m_poPlane);
    }
    m_poValueText->Setup(text, enabledFont, textWidth, textHeight, x + textX, y + textY, priority + 1,
                         alignment, -1);
    m_nEnabledFont = enabledFont;
    m_nDisabledFont = disabledFont;
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    m_nStep = step;
    m_nValue = minimum;
}

// Does not limit the value to the range; Step checks before calling, and other callers must do so
// themselves. The plane is told even when the value is the same.
void kivSpinBox::SetValue(int32_t value) {
    m_nValue = value;
    if (value == m_nMinimum)
        m_poDownArrow->Disable();
    else
        m_poDownArrow->Enable();
    if (value == m_nMaximum)
        m_poUpArrow->Disable();
    else
        m_poUpArrow->Enable();
    // Before Setup there is no text, and the plane is not told either.
    if (!m_poValueText) return;
    m_poValueText->SetText(std::to_string(value).c_str());
    if (m_poPlane) m_poPlane->OnSpinBoxChanged(m_nId);
}

// A step that would pass a limit is dropped, not shortened: with a range of 0 to 10 and a step of
// 4, the value goes 0, 4, 8 and stays at 8.
void kivSpinBox::Step(int32_t direction) {
    // Sums in 64 bits, so a step near the ends of the int range cannot wrap.
    if (direction == 1) {
        if (int64_t(m_nValue) - m_nStep >= m_nMinimum) SetValue(m_nValue - m_nStep);
    } else if (int64_t(m_nValue) + m_nStep <= m_nMaximum) {
        SetValue(m_nValue + m_nStep);
    }
}

// A maximum below the minimum is raised to it, so 10 and 5 give 10 to 10. The value and the arrows
// stay as they are until the next SetValue.
void kivSpinBox::SetRange(int32_t minimum, int32_t maximum) {
    m_nMinimum = minimum;
    m_nMaximum = maximum < minimum ? minimum : maximum;
}

// An arrow whose limit has been reached is left alone, so it does not come alive with the rest.
void kivSpinBox::Enable() {
    if (m_nValue != m_nMaximum) m_poUpArrow->Enable();
    if (m_nValue != m_nMinimum) m_poDownArrow->Enable();
    if (m_poValueText) m_poValueText->SetFont(m_nEnabledFont, -1, kDefaultFontColor);
}

// The value is kept; Enable needs it to decide which arrows to turn on again.
void kivSpinBox::Disable() {
    m_poUpArrow->Disable();
    m_poDownArrow->Disable();
    if (m_poValueText) m_poValueText->SetFont(m_nDisabledFont, -1, kDefaultFontColor);
}

void kivSpinBox::Show() {
    m_bHidden = false;
    if (m_poBackground) m_poBackground->Show();
    m_poUpArrow->Show();
    m_poDownArrow->Show();
    if (m_poValueText) m_poValueText->Show();
}

void kivSpinBox::Hide() {
    m_bHidden = true;
    if (m_poBackground) m_poBackground->Hide();
    m_poUpArrow->Hide();
    m_poDownArrow->Hide();
    if (m_poValueText) m_poValueText->Hide();
}

// The arrows and text stay one above the background, the same layering as in Setup.
void kivSpinBox::SetPriority(int32_t priority) {
    kivFeature::SetPriority(priority);
    if (m_poBackground) m_poBackground->SetPriority(priority);
    m_poUpArrow->SetPriority(priority + 1);
    m_poDownArrow->SetPriority(priority + 1);
    if (m_poValueText) m_poValueText->SetPriority(priority + 1);
}

// The background stands for the whole box, so before Setup no point is inside.
bool kivSpinBox::ContainsPoint(int32_t x, int32_t y) {
    return m_poBackground && m_poBackground->ContainsPoint(x, y);
}
