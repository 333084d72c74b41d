// A rectangular layer of the screen: its cast of features, the props it ticks, its control
// lists, its background, its place in the shell's stacking order and its drawing.
#pragma once

class kivActor;
class kivCycle;
class kivMotion;
class kivRect;
class kivScript;
class kivText;

#include <cstdint>

#include "kivlib/kivlib.h"
#include "kivlib/platform/rect.h"

class kivButton;
class kivCheckBox;
class kivDropListButton;
class kivEditBox;
class kivEvent;
class kivFeature;
class kivGroupBox;
class kivLine;
class kivListBox;
class kivPane;
class kivPaneGroup;
class kivProp;
class kivRadioButton;
class kivRadioButtonGroup;
class kivScrollBox;
class kivSlider;
class kivSpinBox;
class kivTab;
class kivTabGroup;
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
    // Being moved by its drag bar.
    bool IsDragging() const { return m_bDragging; }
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

    // The shared builders, look-ups and removal (kivplanebuilders.cpp); the builders of the
    // other control kinds follow the same pattern.
    kivProp* AddPropView(kivProp* prop, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                         int32_t priority, kivCycle* cycle, kivScript* script, int32_t cel, int alpha,
                         bool pixelHitTest);
    kivActor* AddActor(kivActor* actor, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                       int32_t priority, kivCycle* cycle, kivScript* script, kivMotion* motion, int32_t cel,
                       int alpha, bool pixelHitTest);
    // A line height of -1 keeps the font's own.
    kivText* AddText(kivText* text, int32_t id, const char* string, int32_t font, int32_t width,
                     int32_t height, int32_t x, int32_t y, int32_t priority, int32_t alignment,
                     int32_t lineHeight);
    // A black fill means no fill.
    kivRect* AddRect(kivRect* rect, int32_t id, int32_t width, int32_t height, int32_t x, int32_t y,
                     int32_t priority, uint8_t borderRed, uint8_t borderGreen, uint8_t borderBlue,
                     uint8_t fillRed, uint8_t fillGreen, uint8_t fillBlue);
    // Appends the control to the list and makes this plane its owner.
    void FileControl(kivFeature* control, ControlList which);
    // The first member of the list with the id when it is a T; a later member with the id is
    // never considered.
    template <class T>
    T* FindControl(int32_t id, ControlList which) {
        return dynamic_cast<T*>(FindInList(id, which));
    }
    kivProp* GetProp(int32_t id);
    kivActor* GetActor(int32_t id);
    kivText* GetText(int32_t id);
    kivRect* GetRect(int32_t id);
    // Does nothing when there is no text control with the id.
    void SetTextString(int32_t id, const char* string);
    // Groups of radio buttons, tabs and panes: with a null group, the first group of the list
    // with the id; a group not in the list (a new one when still null) is filed, owned, given
    // the id, initialised and given the priority. A group found in the list is used as it is.
    template <class G>
    G* FileGroup(G* group, int32_t groupId, int32_t priority, ControlList which) {
        if (!group) group = FindControl<G>(groupId, which);
        if (group && m_controls[which].Contains(group)) return group;
        if (!group) group = new G;
        FileControl(group, which);
        group->SetId(groupId);
        group->Init();
        group->SetPriority(priority);
        return group;
    }
    void DeleteText(kivText* text, int32_t id);
    void DeleteRect(kivRect* rect, int32_t id);
    // The first match in each of the views, buttons, check boxes, radio-button groups, texts,
    // rectangles, lines, list boxes, edit boxes, spin boxes, drop-list buttons and group boxes
    // is deleted (tab groups, sliders and scroll boxes are not searched); Forget takes the
    // matches out of the lists and leaves them alive.
    void DeleteControl(kivFeature* control, int32_t id);
    void ForgetControl(kivFeature* control, int32_t id);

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

    // Builders, lookups and removal of the choice, list and entry controls
    // (kivplanecontrols.cpp). Each builder follows the pattern of AddButton.
    kivCheckBox* AddCheckBox(kivCheckBox* box, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                             int32_t priority, const char* label, int32_t normalFont, int32_t pressedFont,
                             int32_t disabledFont, int32_t highlightedFont, int32_t labelX, int32_t labelY);
    // The group is found by its id, or made, when none is passed; returns the group.
    kivRadioButtonGroup* AddRadioButton(kivRadioButton* button, kivRadioButtonGroup* group, int32_t id,
                                        int32_t groupId, int32_t viewNumber, int32_t x, int32_t y,
                                        int32_t priority, const char* label, int32_t normalFont,
                                        int32_t pressedFont, int32_t disabledFont, int32_t highlightedFont,
                                        int32_t labelX, int32_t labelY);
    kivTabGroup* AddTab(kivTab* tab, kivTabGroup* group, int32_t id, int32_t groupId, int32_t viewNumber,
                        int32_t x, int32_t y, int32_t priority, const char* label, int32_t normalFont,
                        int32_t pressedFont, int32_t disabledFont, int32_t highlightedFont);
    // Kept in the tab-group list; the label is set only when there is one.
    kivPaneGroup* AddPane(kivPane* pane, kivPaneGroup* group, int32_t id, int32_t groupId, int32_t viewNumber,
                          int32_t x, int32_t y, int32_t priority, const char* label, int32_t normalFont,
                          int32_t pressedFont, int32_t disabledFont, int32_t highlightedFont);
    kivEditBox* AddEditBox(kivEditBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                           const char* text, int32_t font, int32_t width, int32_t height, int32_t textX,
                           int32_t textY, int32_t priority, int32_t maxLength, int32_t alignment);
    kivGroupBox* AddGroupBox(kivGroupBox* box, int32_t id, const char* title, int32_t font, int32_t width,
                             int32_t height, int32_t x, int32_t y, int32_t priority, int32_t shadowRed,
                             int32_t shadowGreen, int32_t shadowBlue, int32_t highlightRed,
                             int32_t highlightGreen, int32_t highlightBlue, bool filled);
    kivLine* AddLine(kivLine* line, int32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     int32_t priority, int32_t red, int32_t green, int32_t blue, int alpha, int32_t drawMode);
    kivSlider* AddSlider(kivSlider* slider, int32_t id, int32_t rulerView, int32_t x, int32_t y,
                         int32_t priority, int32_t thumbView, int32_t thumbCross, int32_t travelStart,
                         int32_t travelEnd, int32_t orientation, int32_t minimum, int32_t maximum);
    kivScrollBox* AddScrollBox(kivScrollBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                               int32_t priority, int32_t orientation, int32_t forwardArrowView,
                               int32_t forwardArrowX, int32_t forwardArrowY, int32_t backArrowView,
                               int32_t backArrowX, int32_t backArrowY, int32_t thumbView, int32_t thumbCross,
                               int32_t travelStart, int32_t travelEnd, int32_t troughX, int32_t troughY,
                               int32_t troughWidth, int32_t troughHeight);
    kivListBox* AddListBox(kivListBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                           int32_t priority, int32_t orientation, int32_t forwardArrowView,
                           int32_t forwardArrowX, int32_t forwardArrowY, int32_t backArrowView,
                           int32_t backArrowX, int32_t backArrowY, int32_t thumbView, int32_t thumbCross,
                           int32_t travelStart, int32_t travelEnd, int32_t troughX, int32_t troughY,
                           int32_t troughWidth, int32_t troughHeight, int32_t rowX, int32_t rowY,
                           int32_t rowWidth, int32_t rowHeight, int32_t rowCount, int32_t normalFont,
                           int32_t selectedFont, int32_t disabledFont, int32_t selectionRed,
                           int32_t selectionGreen, int32_t selectionBlue, int32_t highlightView);
    kivSpinBox* AddSpinBox(kivSpinBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                           int32_t priority, int32_t downArrowView, int32_t downArrowX, int32_t downArrowY,
                           int32_t upArrowView, int32_t upArrowX, int32_t upArrowY, const char* text,
                           int32_t enabledFont, int32_t disabledFont, int32_t textWidth, int32_t textHeight,
                           int32_t textX, int32_t textY, int32_t minimum, int32_t maximum, int32_t step,
                           int32_t alignment);
    // A button passed in keeps its own menu; a new one opens its list with anchor mode 2.
    kivDropListButton* AddDropListButton(kivDropListButton* button, int32_t id, int32_t viewNumber, int32_t x,
                                         int32_t y, int32_t priority, int32_t menuId, bool showSelection,
                                         const char* label, int32_t normalFont, int32_t pressedFont,
                                         int32_t disabledFont, int32_t highlightedFont);
    kivCheckBox* GetCheckBox(int32_t id);
    kivRadioButtonGroup* GetRadioButtonGroup(int32_t id);
    kivTabGroup* GetTabGroup(int32_t id);
    kivPaneGroup* GetPaneGroup(int32_t id);
    kivEditBox* GetEditBox(int32_t id);
    kivListBox* GetListBox(int32_t id);
    kivSpinBox* GetSpinBox(int32_t id);
    kivSlider* GetSlider(int32_t id);
    kivGroupBox* GetGroupBox(int32_t id);
    kivLine* GetLine(int32_t id);
    kivScrollBox* GetScrollBox(int32_t id);
    kivDropListButton* GetDropListButton(int32_t id);
    kivRadioButton* GetRadioButton(int32_t buttonId, int32_t groupId);
    kivTab* GetTab(int32_t tabId, int32_t groupId);
    kivPane* GetPane(int32_t paneId, int32_t groupId);
    // Null when there is no such edit box.
    const char* GetEditBoxString(int32_t id);
    // Notifies OnEditBoxChanged; nothing when the id is not found.
    void SetEditBoxValue(int32_t id, const char* text);
    void DeleteCheckBox(kivCheckBox* box, int32_t id);
    // Deletes the group's buttons with it.
    void DeleteRadioButtonGroup(kivRadioButtonGroup* group, int32_t id);
    void DeleteLine(kivLine* line, int32_t id);
    void DeleteListBox(kivListBox* box, int32_t id);
    void DeleteEditBox(kivEditBox* box, int32_t id);
    void DeleteSpinBox(kivSpinBox* box, int32_t id);
    void DeleteDropListButton(kivDropListButton* button, int32_t id);
    void DeleteGroupBox(kivGroupBox* box, int32_t id);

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
