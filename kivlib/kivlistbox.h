// The scrolling text list of the dialogs: a scroll box whose items hold texts (with an optional
// hidden tag after ESC) and whose rows are text features showing the items from the first
// visible one on. Disabled items cannot be selected; picking one shows a message box.
#pragma once

#include <cstdint>
#include <string>

#include "kivlib/kivscrollbox.h"
#include "kivlib/kivtext.h"

// Items are the data, rows are what is on screen, and the box joins them. There are as many items
// as were added but only as many rows as Setup was told, so item and row indexes differ once the
// list has scrolled. Rows call back into the box when pressed, which is why its name is needed
// before its definition.
class kivListBox;

// A plain record: its setters store values and redraw nothing. After changing an item directly,
// have the box redraw its row.
class kivListBoxItem : public kivObject {
public:
    kivListBoxItem() = default;
    ~kivListBoxItem() override = default;

    // A null text leaves the item without text; tag -1 appends none.
    virtual void SetText(const char* text, int32_t tag);
    // Sets this item's flag alone; kivListBox::SetSelection is what clears the others.
    virtual void SetSelected(bool selected) { m_bSelected = selected; }
    // Leaves the selection as it is, even when the item being disabled is the selected one.
    virtual void SetEnabled(bool enabled) { m_bEnabled = enabled; }

    // The stored text, tag included; "" without one.
    const char* GetText() const { return m_bHasText ? m_text.c_str() : ""; }
    bool IsSelected() const { return m_bSelected; }
    bool IsEnabled() const { return m_bEnabled; }
    // The box's id at the moment AddItem ran; -1 before that.
    int32_t GetOwnerId() const { return m_nOwnerId; }
    void SetOwnerId(int32_t id) { m_nOwnerId = id; }
    // A value for the caller; the box sets it in AddItem and bases no decision on it.
    int32_t GetUserData() const { return m_nUserData; }
    void SetUserData(int32_t data) { m_nUserData = data; }

private:
    std::string m_text;
    bool m_bHasText = false;
    int32_t m_nOwnerId = -1;
    bool m_bSelected = false;
    bool m_bEnabled = true;
    int32_t m_nUserData = 0;
};

// One visible row. It is reused for different items as the list scrolls, so it must not be taken
// to stand for a particular item.
class kivListBoxText : public kivText {
public:
    explicit kivListBoxText(kivListBox* box) : m_poBox(box) {}
    ~kivListBoxText() override;

    void OnLeftDown(kivEvent& event) override;
    void Hide() override;
    // Refills the row completely, text, font, background, priority and highlight, so nothing of
    // the previous item remains.
    virtual void SetRowContent(const char* text, int32_t font, uint32_t backColour, int32_t priority,
                               bool bSelected);

    // Null until the row has first been drawn selected with a highlight view above 0.
    kivProp* GetHighlight() const { return m_poHighlight; }

private:
    // Not owned, and used without a null check. The box deletes its rows in its destructor, so it
    // outlives them.
    kivListBox* m_poBox;
    kivProp* m_poHighlight = nullptr;
};

// Owns its items and rows. Set the plane and the left margin first, then call Setup, then add
// items.
class kivListBox : public kivScrollBox {
public:
    kivListBox() = default;
    ~kivListBox() override;

    bool FilterEvent(kivEvent& event) override;
    void OnWheel(kivEvent& event) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    void EnableScrolling() override;
    void DisableScrolling() override;
    int32_t GetNumItems() override { return m_items.Size(); }
    // The number given to Setup, whereas GetRowCount is the number of rows created so far.
    int32_t GetNumVisibleItems() override { return m_nRowCount; }
    // Index -1 selects nothing; a disabled item is refused and the old selection kept.
    void SetSelection(int32_t index, bool bScrollIntoView) override;
    void ClearSelection() override;
    bool NeedsRowLayout() override;
    void DrawRow(int32_t item, int32_t row) override;
    void HideRow(int32_t row) override;

    // Override to supply a derived row type. Setup calls it once per row, then sets the plane and
    // position itself, and the box deletes the result.
    virtual kivListBoxText* CreateRow();
    // "" for an index outside the items.
    virtual const char* GetItemText(int32_t index);
    // Copies at most size - 1 characters and ends them.
    virtual void CopyItemText(int32_t index, char* buffer, int32_t size);
    // Gives -1 for a null text or when nothing matches.
    virtual int32_t FindItem(const char* text);
    virtual bool HasItem(const char* text, bool bIgnoreCase);
    // Works from the row's text, so of items with equal text the first is selected.
    virtual void SelectRow(kivListBoxText* row);
    // Called after the row's item has been selected, and not at all while scrolling is disabled.
    virtual void OnRowDoubleClick(kivListBoxText* row) {}

    void Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t priority, int32_t orientation,
               int32_t forwardArrowView, int32_t forwardArrowX, int32_t forwardArrowY, int32_t backArrowView,
               int32_t backArrowX, int32_t backArrowY, int32_t thumbView, int32_t thumbCross,
               int32_t travelStart, int32_t travelEnd, int32_t troughX, int32_t troughY, int32_t troughWidth,
               int32_t troughHeight, int32_t rowX, int32_t rowY, int32_t rowWidth, int32_t rowHeight,
               int32_t rowCount, int32_t normalFont, int32_t selectedFont, int32_t disabledFont,
               int32_t selectionRed, int32_t selectionGreen, int32_t selectionBlue, int32_t highlightView,
               int32_t id);

    // A null item makes a plain one.
    kivListBoxItem* AddItem(kivListBoxItem* item, const char* text, int32_t tag, int32_t userData);
    // Index -1 removes the first item with the text.
    void RemoveItem(int32_t index, const char* text);
    // Deletes the items but keeps the rows, so the box can be filled again without another Setup.
    void RemoveAllItems();
    void SortItems();
    kivListBoxItem* GetItem(int32_t index) const;
    // False for an index outside the items, whereas IsItemEnabled gives true for one.
    bool IsItemSelected(int32_t index) const;
    bool IsItemEnabled(int32_t index) const;
    void SelectItemByText(const char* text, bool bScrollIntoView);
    void SelectItemByTextAndTag(const char* text, int32_t tag, bool bScrollIntoView);
    // Null texts are kept as "". Both are used when SetSelection refuses a disabled item.
    void SetDisabledItemMessage(const char* text, const char* caption);
    // A view of 0 or less leaves the selected row with its background colour only.
    void SetSelectionHighlight(int32_t view, int32_t cel);
    void SetSelectionHighlightCel(int32_t cel);
    int32_t GetSelectionHighlightView() const { return m_nHighlightView; }
    int32_t GetSelectionHighlightCel() const { return m_nHighlightCel; }
    // Read when Setup creates the rows; a later call doesn't move the text of existing ones.
    void SetRowLeftMargin(int32_t margin) { m_nRowLeftMargin = margin; }
    void RedrawRow(int32_t row);
    kivListBoxText* GetRow(int32_t row) const;
    int32_t GetRowCount() const { return m_rows.Size(); }

protected:
    // Holds kivListBoxItem objects only, which GetItem's cast depends on.
    kivList m_items;
    kivList m_rows;
    int32_t m_nHighlightView = -1;
    int32_t m_nHighlightCel = 0;
    int32_t m_nRowWidth = 0;
    int32_t m_nRowHeight = 0;
    int32_t m_nRowX = 0;
    int32_t m_nRowY = 0;
    int32_t m_nNormalFont = 0;
    int32_t m_nSelectedFont = 0;
    int32_t m_nDisabledFont = 0;
    uint8_t m_selectionColor[3] = {};
    int32_t m_nRowLeftMargin = 5;
    // The wanted number of rows, stored by Setup before it creates them.
    int32_t m_nRowCount = 0;
    std::string m_disabledText;
    std::string m_disabledCaption;
};
