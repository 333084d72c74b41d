// The base of everything a plane draws or offers input to: a rectangle in plane coordinates,
// a priority, an id, the hidden and suspended flags, the pressed buttons and a drawing scale.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"
#include "kivlib/platform/rect.h"

class kivEvent;
class kivPlane;

class kivFeature : public kivObject {
public:
    kivFeature();
    // Leaves the unplaced list, or its plane's cast once added.
    ~kivFeature() override;

    virtual bool FilterEvent(kivEvent& event);
    virtual void OnLeftDown(kivEvent& event) { Press(event); }
    virtual void OnRightDown(kivEvent& event) { Press(event); }
    virtual void OnLeftUp(kivEvent& event) { Release(event); }
    virtual void OnRightUp(kivEvent& event) { Release(event); }
    virtual void OnMouseMove(kivEvent& event) {}
    virtual void OnKey(kivEvent& event) {}
    virtual void OnWheel(kivEvent& event) {}
    virtual void OnOtherEvent(kivEvent& event) {}
    virtual bool WantsLeftDown(kivEvent& event) { return true; }
    virtual bool WantsRightDown(kivEvent& event) { return true; }
    virtual bool WantsLeftUp(kivEvent& event) { return true; }
    virtual bool WantsRightUp(kivEvent& event) { return true; }
    virtual bool WantsKey(kivEvent& event) { return true; }
    // Filter, then dispatch by event type.
    virtual void HandleEvent(kivEvent& event);
    // Joins the plane (the shell's main plane when none was set).
    virtual void Init();
    virtual void SetPosition(int32_t x, int32_t y);
    virtual void SetX(int32_t x) { SetPosition(x, GetY()); }
    virtual int32_t GetX() { return m_rect.left; }
    virtual void SetY(int32_t y) { SetPosition(GetX(), y); }
    virtual int32_t GetY() { return m_rect.top; }
    virtual void SetDragOffsetX(int32_t value) { m_nDragOffsetX = value; }
    virtual int32_t GetDragOffsetX() { return m_nDragOffsetX; }
    virtual void SetDragOffsetY(int32_t value) { m_nDragOffsetY = value; }
    virtual int32_t GetDragOffsetY() { return m_nDragOffsetY; }
    virtual void GetCenter(int32_t& x, int32_t& y);
    virtual void SetPriority(int32_t priority);
    virtual void Hide() { m_bHidden = true; }
    virtual void Show() { m_bHidden = false; }
    virtual void SetSize(int32_t width, int32_t height) {
        SetWidth(width);
        SetHeight(height);
    }
    virtual void SetScale(int32_t scale);
    // Right and bottom edges count as inside.
    virtual bool ContainsPoint(int32_t x, int32_t y);
    virtual bool IsHit(kivEvent& event);
    virtual void CenterInPlane(int32_t dx, int32_t dy);
    virtual void CenterOn(kivFeature& other);
    virtual void MoveOffscreen();
    virtual void MoveOnscreen();
    virtual void SetPlane(kivPlane* plane);
    // Paints the part inside the dirty rectangle (plane coordinates); nothing here.
    virtual void Draw(const Rect& dirty) {}
    // A rectangle (plane coordinates) whose every pixel Draw overwrites with an opaque colour,
    // as it is now, so the plane draws nothing beneath it first; false when there is none.
    virtual bool GetOpaqueCover(Rect& cover) { return false; }
    virtual bool IsPressed() { return m_bLeftPressed || m_bRightPressed; }
    virtual void Invalidate() { InvalidateRect(m_rect); }

    void InitAt(int32_t x, int32_t y, int32_t priority, int32_t id);
    void InitAtSized(int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority, int32_t id);
    void SetWidth(int32_t w) { m_rect.right = m_rect.left + w; }
    int32_t GetWidth() const { return m_rect.right - m_rect.left; }
    void SetHeight(int32_t h) { m_rect.bottom = m_rect.top + h; }
    int32_t GetHeight() const { return m_rect.bottom - m_rect.top; }
    void SetId(int32_t id) { m_nId = id; }
    int32_t GetId() const { return m_nId; }
    int32_t GetPriority() const { return m_nPriority; }
    int32_t GetScale() const { return m_nScale; }
    bool IsVisible() const { return !m_bHidden; }
    bool IsShowing() const { return !m_bHidden; }
    bool IsHidden() const { return m_bHidden; }
    void SetVisible(bool visible) {
        if (visible)
            Show();
        else
            Hide();
    }
    bool IsSuspended() const { return m_bSuspended; }
    void SetSuspended(bool suspended) { m_bSuspended = suspended; }
    bool IsAdded() const { return m_bAdded; }
    void SetDraggable(bool draggable) { m_bDraggable = draggable; }
    bool IsDraggable() const { return m_bDraggable; }
    kivPlane* GetPlane() const { return m_poPlane; }
    const Rect& GetRect() const { return m_rect; }

    void Press(kivEvent& event);
    void Release(kivEvent& event);
    void Drag(kivEvent& event);
    // Marks a rectangle (plane coordinates) for redraw, grown by the scale from its left, top.
    void InvalidateRect(const Rect& rect);

protected:
    kivPlane* m_poPlane = nullptr;
    bool m_bLeftPressed = false;
    bool m_bRightPressed = false;
    bool m_bDraggable = false;
    int32_t m_nId = -1;
    Rect m_rect;
    int32_t m_nPriority = 0;
    bool m_bHidden = true;
    bool m_bAdded = false;
    int32_t m_nDragOffsetX = 0;
    int32_t m_nDragOffsetY = 0;
    int32_t m_nScale = 1;
    bool m_bSuspended = false;
};

// Features constructed but not yet put into a plane, newest first.
kivList& GetUnplacedFeatures();
// Deletes every feature still waiting for a plane; the shell does this at a room change.
void DeleteUnplacedFeatures();
