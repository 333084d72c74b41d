// The scrolling frame of the dialogs' lists: a background, a trough that pages, two arrow
// buttons and a draggable thumb over an abstract sequence of items, of which a fixed number of
// rows show at once. Subclasses say how many items and rows there are and draw the rows.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivview.h"

class kivScrollBox;

// The trough: a press in it pages towards the press.
class kivScrollRect : public kivRect {
public:
    explicit kivScrollRect(kivScrollBox* box) : m_poBox(box) {}
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;

private:
    kivScrollBox* m_poBox;
};

// Direction 0 scrolls one item towards the end, 1 towards the start.
class kivScrollButton : public kivButton {
public:
    kivScrollButton(kivScrollBox* box, int32_t direction) : m_poBox(box), m_nDirection(direction) {}
    void Click() override;
    int32_t GetDirection() const { return m_nDirection; }

private:
    kivScrollBox* m_poBox;
    int32_t m_nDirection;
};

class kivScrollThumb : public kivProp {
public:
    explicit kivScrollThumb(kivScrollBox* box) : m_poBox(box) {}
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void OnMouseMove(kivEvent& event) override;

    // Plane coordinates along the scroll axis.
    void SetTravel(int32_t start, int32_t end) {
        m_nTravelStart = start;
        m_nTravelEnd = end;
    }
    int32_t GetTravelStart() const { return m_nTravelStart; }
    int32_t GetTravelEnd() const { return m_nTravelEnd; }
    // The thumb's x (horizontal box) or y (vertical box).
    int32_t GetAxisPosition();
    void SetAxisPosition(int32_t position);

private:
    kivScrollBox* m_poBox;
    int32_t m_nTravelStart = 0;
    int32_t m_nTravelEnd = 0;
};

class kivScrollBox : public kivFeature {
public:
    kivScrollBox();
    ~kivScrollBox() override;

    void SetPosition(int32_t x, int32_t y) override;
    int32_t GetX() override;
    int32_t GetY() override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    bool ContainsPoint(int32_t x, int32_t y) override;

    virtual void EnableScrolling();
    virtual void DisableScrolling();
    virtual int32_t GetNumItems() { return 0; }
    virtual int32_t GetNumVisibleItems() { return 0; }
    virtual void SetSelection(int32_t index, bool bScrollIntoView);
    virtual void ClearSelection();
    virtual void NotifySelectionChanged();
    virtual bool NeedsRowLayout() { return false; }
    virtual void Refresh();
    virtual void DrawRow(int32_t item, int32_t row) {}
    virtual void HideRow(int32_t row) {}
    // True when the first visible item changed.
    virtual bool Scroll(bool bBack, int32_t n);

    // Offsets are relative to (x, y); orientation 1 is horizontal, anything else vertical.
    void Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t priority, int32_t orientation,
               int32_t forwardArrowView, int32_t forwardArrowX, int32_t forwardArrowY, int32_t backArrowView,
               int32_t backArrowX, int32_t backArrowY, int32_t thumbView, int32_t thumbCross,
               int32_t travelStart, int32_t travelEnd, int32_t troughX, int32_t troughY, int32_t troughWidth,
               int32_t troughHeight, int32_t id);

    bool IsScrollingEnabled() const { return m_bScrollingEnabled; }
    bool IsHorizontal() const { return m_nOrientation == 1; }
    int32_t GetSelection() const { return m_nSelection; }
    int32_t GetFirstVisibleItem() const { return firstVisibleItem; }
    int32_t GetMaxFirstVisible();
    int32_t GetThumbTravel() const { return m_poThumb->GetTravelEnd() - m_poThumb->GetTravelStart(); }
    bool IsItemVisible(int32_t index);
    bool IsSelectionVisible() { return IsItemVisible(m_nSelection); }
    void PlaceThumb(int32_t firstVisible);
    void FirstVisibleFromThumb();
    void PageTowards(kivEvent& event);
    void ScrollIntoView(int32_t index);

    kivProp* GetBackground() const { return m_poBackground; }
    kivScrollRect* GetTrough() const { return m_poTrough; }
    kivScrollButton* GetForwardArrow() const { return m_poForwardArrow; }
    kivScrollButton* GetBackArrow() const { return m_poBackArrow; }
    kivScrollThumb* GetThumb() const { return m_poThumb; }

protected:
    kivProp* m_poBackground;
    kivScrollRect* m_poTrough;
    kivScrollButton* m_poForwardArrow;
    kivScrollButton* m_poBackArrow;
    kivScrollThumb* m_poThumb;
    int32_t m_nOrientation = 1;
    bool m_bScrollingEnabled = true;
    int32_t m_nSelection = -1;
    int32_t firstVisibleItem = 0;
};
