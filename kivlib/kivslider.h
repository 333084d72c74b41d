// Picks an integer in a range by dragging a thumb along a ruler. The value follows the thumb's
// pixel position linearly; setting the value from code moves the thumb back.
#pragma once

#include <cstdint>

#include "kivlib/kivview.h"

class kivSlider;

class kivSliderThumb : public kivProp {
public:
    explicit kivSliderThumb(kivSlider* slider) : m_poSlider(slider) {}
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void OnMouseMove(kivEvent& event) override;
    // Held to the slider's travel along its axis.
    void SetPosition(int32_t x, int32_t y) override;
    // A press on the ruler hands the drag on to the thumb.
    void SetLeftPressed() { m_bLeftPressed = true; }

private:
    kivSlider* m_poSlider;
};

class kivSliderRuler : public kivView {
public:
    explicit kivSliderRuler(kivSlider* slider) : m_poSlider(slider) {}
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;

private:
    kivSlider* m_poSlider;
};

class kivSlider : public kivFeature {
public:
    kivSlider();
    ~kivSlider() override;

    void SetPosition(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    bool ContainsPoint(int32_t x, int32_t y) override;
    // Only input follows the flag; the look does not change.
    virtual void Enable() { m_bEnabled = true; }
    virtual void Disable() { m_bEnabled = false; }
    // Called after every change of the value.
    virtual void OnValueChanged() {}

    // Orientation 1 is horizontal, anything else vertical.
    void Setup(int32_t rulerView, int32_t x, int32_t y, int32_t priority, int32_t thumbView,
               int32_t thumbCross, int32_t travelStart, int32_t travelEnd, int32_t orientation,
               int32_t minimum, int32_t maximum, int32_t id);
    void SetValue(int32_t value, bool bMoveThumb);
    // -1 after Setup until the first SetValue.
    int32_t GetValue() const { return m_nValue; }
    void PlaceThumb();
    void ValueFromThumb();
    void SetThumbOffset(int32_t offset, bool bUpdateValue);
    int32_t GetThumbOffset();
    bool IsEnabled() const { return m_bEnabled; }
    bool IsHorizontal() const { return m_nOrientation == 1; }
    int32_t GetTravelStart() const { return IsHorizontal() ? m_nTravelStartX : m_nTravelStartY; }
    int32_t GetTravelEnd() const { return IsHorizontal() ? m_nTravelEndX : m_nTravelEndY; }
    void GetTravelX(int32_t& start, int32_t& end) const {
        start = m_nTravelStartX;
        end = m_nTravelEndX;
    }
    void GetTravelY(int32_t& start, int32_t& end) const {
        start = m_nTravelStartY;
        end = m_nTravelEndY;
    }
    double GetPixelsPerUnit() const;
    kivSliderThumb* GetThumb() const { return m_poThumb; }
    kivSliderRuler* GetRuler() const { return m_poRuler; }

private:
    int32_t ThumbAxis();
    void SetThumbAxis(int32_t position);

    kivSliderThumb* m_poThumb;
    kivSliderRuler* m_poRuler;
    int32_t m_nMinimum = -1;
    int32_t m_nMaximum = -1;
    int32_t m_nValue = -1;
    int32_t m_nTravelStartX = 0;
    int32_t m_nTravelEndX = 0;
    int32_t m_nTravelStartY = 0;
    int32_t m_nTravelEndY = 0;
    bool m_bEnabled = true;
    int32_t m_nOrientation = 1;
};
