// A numeric up/down control: a background, an up and a down arrow and a text showing the value,
// which moves by a fixed step inside a range.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"

class kivSpinBox;
class kivText;

// Direction 0 steps up, 1 down; its click reaches only the spin box.
class kivSpinBoxButton : public kivButton {
public:
    kivSpinBoxButton(kivSpinBox* box, int32_t direction) : m_poBox(box), m_nDirection(direction) {}
    void Click() override;

private:
    kivSpinBox* m_poBox;
    int32_t m_nDirection;
};

class kivSpinBox : public kivFeature {
public:
    kivSpinBox();
    ~kivSpinBox() override;

    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    bool ContainsPoint(int32_t x, int32_t y) override;
    // A step that would pass a bound is refused.
    virtual void Step(int32_t direction);

    // The text shows the given text, and the arrows stay as they are, until the first SetValue.
    void Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t priority, int32_t downArrowView,
               int32_t downArrowX, int32_t downArrowY, int32_t upArrowView, int32_t upArrowX,
               int32_t upArrowY, const char* text, int32_t enabledFont, int32_t disabledFont,
               int32_t textWidth, int32_t textHeight, int32_t textX, int32_t textY, int32_t minimum,
               int32_t maximum, int32_t step, int32_t alignment, int32_t id);
    // Not checked against the range.
    void SetValue(int32_t value);
    int32_t GetValue() const { return m_nValue; }
    void SetMinimum(int32_t minimum) { m_nMinimum = minimum; }
    void SetMaximum(int32_t maximum) { m_nMaximum = maximum; }
    void SetRange(int32_t minimum, int32_t maximum);
    int32_t GetMinimum() const { return m_nMinimum; }
    int32_t GetMaximum() const { return m_nMaximum; }
    void Enable();
    void Disable();

    kivButton* GetUpArrow() const { return m_poUpArrow; }
    kivButton* GetDownArrow() const { return m_poDownArrow; }
    kivText* GetValueText() const { return m_poValueText; }
    kivProp* GetBackground() const { return m_poBackground; }

private:
    kivProp* m_poBackground = nullptr;
    kivSpinBoxButton* m_poUpArrow;
    kivSpinBoxButton* m_poDownArrow;
    kivText* m_poValueText = nullptr;
    int32_t m_nValue = 0;
    int32_t m_nMinimum = 0;
    int32_t m_nMaximum = 0;
    int32_t m_nStep = 1;
    int32_t m_nEnabledFont = 0;
    int32_t m_nDisabledFont = 0;
};
