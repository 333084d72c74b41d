// A rectangular layer of the screen: its cast of features, the props it ticks, its control
// lists, its background, its place in the shell's stacking order and its drawing.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"
#include "kivlib/platform/rect.h"

class kivButton;
class kivEvent;
class kivFeature;
class kivProp;
class kivView;
class VWindow;

class kivPlane : public kivObject {
public:
    // The typed control lists, in order.
    enum ControlList {
        kViews,
        kButtons,
        kCheckBoxes,
        kRadioGroups,
        kTabGroups,
        kTexts,
        kEditBoxes,
        kListBoxes,
        kSpinBoxes,
        kSliders,
        kGroupBoxes,
        kRectangles,
        kLines,
        kScrollBoxes,
        kDropListButtons,
        kControlListCount
    };

    // Without a parent the plane creates the application's window and owns it.
    kivPlane(bool modal, kivPlane* parent, int32_t width, int32_t height);
    ~kivPlane() override;

    // The event point is in plane coordinates.
    virtual void HandleEvent(kivEvent& event);
    virtual void Doit();
    virtual bool ClearsParentRollovers() { return true; }
    // The event point is in window coordinates.
    virtual bool ContainsPoint(kivEvent& event);
    virtual void FillBackground(int32_t left, int32_t top, int32_t right, int32_t bottom);
    virtual void OnButtonClicked(int32_t id);
    virtual void OnButtonRightClicked(int32_t id);
    virtual void OnCheckBoxChanged(int32_t id);
    virtual void OnScrollBoxChanged(int32_t id);
    virtual void OnSpinBoxChanged(int32_t id) {}
    virtual void OnSliderMoved(int32_t id) {}
    virtual void OnSliderChanged(int32_t id) {}
    virtual void OnEditBoxChanged(int32_t id) {}
    virtual void OnDropListSelected(int32_t selection, int32_t id) {}

    int32_t GetLeft() const { return m_rect.left; }
    int32_t GetTop() const { return m_rect.top; }
    int32_t GetWidth() const { return m_rect.right - m_rect.left; }
    int32_t GetHeight() const { return m_rect.bottom - m_rect.top; }
    // The plane's rectangle in window coordinates.
    const Rect& GetRect() const { return m_rect; }
    void MoveTo(int32_t x, int32_t y);
    void SetSize(int32_t width, int32_t height);
    void SetDragBarHeight(int32_t height) { m_nDragBarHeight = height; }
    int32_t GetMouseX() const { return m_nMouseX; }
    int32_t GetMouseY() const { return m_nMouseY; }
    bool IsShown() const { return m_bShown; }
    bool IsHidden() const { return !m_bShown; }
    bool IsModal() const { return m_bModal; }
    bool IsDisposed() const { return m_bDisposed; }
    bool IsClosing() const { return m_bClosing; }
    void SetClosing(bool closing) { m_bClosing = closing; }
    kivPlane* GetParent() const { return m_poParent; }
    VWindow* GetWindow() const { return m_poWindow; }
    kivPlane* GetPreviousModal() const { return m_poPreviousModal; }
    void SetPreviousModal(kivPlane* plane) { m_poPreviousModal = plane; }

    void Show();
    void Hide();
    void Dispose();
    void ClearRollovers();

    void AddFeature(kivFeature* feature);
    void RemoveFeature(kivFeature* feature);
    void ResortFeature(kivFeature* feature);
    bool HasFeature(kivFeature* feature) const;
    kivList& GetCast() { return m_cast; }
    void AddProp(kivProp* prop);
    void RemoveProp(kivProp* prop);
    kivList& GetProps() { return m_props; }
    void SetFocus(kivFeature* feature);
    kivFeature* GetFocus() const { return m_poFocus; }
    kivFeature* SetActiveEditBox(kivFeature* box);
    kivFeature* GetActiveEditBox() const { return m_poActiveEditBox; }
    kivList& GetControlList(ControlList which) { return m_controls[which]; }

    void DeleteContents();
    void DeleteAllControls();

    // Control builders: each files the control (a new one when null is passed) in its list,
    // makes this plane its owner, sets it up and shows it. The plane deletes what it files.
    kivView* AddView(kivView* view, int32_t id, int32_t viewNumber, int32_t x, int32_t y, int32_t priority,
                     int32_t cel, int alpha, bool pixelHitTest);
    // A normal font of -1 makes a button without label.
    kivButton* AddButton(kivButton* button, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                         int32_t priority, const char* label, int32_t normalFont, int32_t pressedFont,
                         int32_t disabledFont, int32_t highlightedFont, char hotKey);
    // The first member of the list with the id, when it is of the class asked for; else null.
    kivView* GetView(int32_t id);
    kivButton* GetButton(int32_t id);
    kivObject* FindInList(int32_t id, ControlList which);
    // Takes out the first member that is the control or, for an id other than -1, has the id;
    // deleteIt hides and deletes it.
    void RemoveFromList(kivFeature* control, int32_t id, ControlList which, bool deleteIt);
    void DeleteView(kivView* view, int32_t id);
    void DeleteButton(kivButton* button, int32_t id);

    // Background.
    void SetPicture(int32_t picture, int32_t cel);
    int32_t GetPicture() const { return m_nPicture; }
    void SetBackgroundColor(int red, int green, int blue);
    // Red in the low byte, then green, then blue.
    void SetBackgroundColorValue(uint32_t colour);
    void UpdateBackground();
    kivView* GetBackground() const { return m_poBackground; }
    const Rect& GetOpaqueRect() const { return m_rcOpaque; }
    const Rect& GetTrimmedRect() const { return m_rcTrimmed; }

    // Drawing. Rectangles are in plane coordinates unless said otherwise.
    void AddDirtyRect(const Rect& rect);
    void Redraw();
    // Redraws a rectangle through this plane and the ones below and above it; false when this
    // plane does not cover any of it.
    bool Draw(const Rect& rect, kivPlane* above);
    bool DrawFeatures(const Rect& rect, bool withBackground);
    void PutPixel(int32_t x, int32_t y, uint32_t colour, int mode);
    void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode);
    void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int mode);
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int mode);

protected:
    // For planes that bring their own window (the print plane).
    void SetOwnWindow(VWindow* window);

private:
    void ReleaseModal();

    kivList m_controls[kControlListCount];
    Rect m_rect;
    int32_t m_nPicture = -1;
    int32_t m_nPictureCel = 0;
    bool m_bModal;
    int32_t m_nDragBarHeight = 28;
    bool m_bDragging = false;
    int32_t m_nMouseX = 0;
    int32_t m_nMouseY = 0;
    int32_t m_nDragStartX = 0;
    int32_t m_nDragStartY = 0;
    bool m_bShown = false;
    kivList m_cast;
    kivFeature** m_ppSnapshot = nullptr;
    int32_t m_nSnapshotCapacity = 0;
    int32_t m_nSnapshotCount = 0;
    kivList m_props;
    bool m_bOwnsWindow = false;
    kivFeature* m_poFocus = nullptr;
    kivPlane* m_poPreviousModal = nullptr;
    uint8_t m_backRed = 0;
    uint8_t m_backGreen = 0;
    uint8_t m_backBlue = 0;
    uint8_t m_backAlpha = 0;
    bool useBackgroundColor = false;
    kivView* m_poBackground = nullptr;
    Rect m_rcOpaque;
    Rect m_rcTrimmed;
    bool m_bDisposed = false;
    kivPlane* m_poParent;
    VWindow* m_poWindow = nullptr;
    kivFeature* m_poActiveEditBox = nullptr;
    bool m_bClosing = false;
};

// Off-screen plane for composing printed pages: draws into a canvas window of its own.
class kivPrintPlane : public kivPlane {
public:
    kivPrintPlane(int32_t width, int32_t height);
};

// Makes the window of a top-level plane; a plain frame-buffer window unless a platform
// window maker is installed.
using PlaneWindowFactory = VWindow* (*)();
void SetPlaneWindowFactory(PlaneWindowFactory factory);

// Redraw walks over the shell's planes; rectangles in window coordinates.
void InvalidateWindowArea(VWindow& window, const Rect& rect);
void RedrawBelowPlane(VWindow& window, const Rect& rect, kivPlane* plane);
void RedrawAbovePlane(VWindow& window, const Rect& rect, kivPlane* plane, kivPlane* endPlane);
