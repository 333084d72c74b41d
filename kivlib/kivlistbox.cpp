/*
 * Shows a long list of text items through a fixed set of row features. Items hold text and flags;
 * DrawRow copies one item into one row and picks its font and colours from the flags. A press on a
 * row goes back to the box, which finds the item by the row's text, sets the selection flags and
 * passes the index to the scroll box. The plane must be set before Setup, because the rows take it
 * from the box there.
 */
#include "kivlib/kivlistbox.h"

#include <cctype>
#include <cstring>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"

namespace {

// Text and tag together.
constexpr size_t kMaxItemText = 259;
// Larger than the 259 bytes SetText keeps, so a row shows the full stored text; FindItem depends
// on that to match a row to its item.
constexpr int32_t kRowBufferSize = 1024;
constexpr uint32_t kNoBackground = 0;

// Compares as lower case, byte by byte.
int CompareNoCase(const char* a, const char* b) {
    // Stops at the first difference or when both strings end together. A shorter string meets its
    // 0 first and sorts before the longer one. The unsigned casts keep bytes above 127 within what
    // tolower accepts.
    for (;; ++a, ++b) {
        const int ca = std::tolower(static_cast<unsigned char>(*a));
        const int cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0) return ca - cb;
    }
}

// Red goes in the low byte: 16, 32, 64 gives 0x00402010.
uint32_t ColourValue(const uint8_t rgb[3]) {
    return uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
}

// The casts rely on m_items holding nothing but kivListBoxItem objects, which AddItem's parameter
// type ensures.
int CompareItemTexts(kivObject* a, kivObject* b) {
    return CompareNoCase(static_cast<kivListBoxItem*>(a)->GetText(),
                         static_cast<kivListBoxItem*>(b)->GetText());
}

}  // namespace

// kivListBoxItem

void kivListBoxItem::SetText(const char* text, int32_t tag) {
    // Remembered apart from the string, because a null text is stored as an empty one.
    m_bHasText = text != nullptr;
    m_text.clear();
    if (!text) return;
    AppendTextTag(m_text, text, tag);
    // The cut comes after the tag is appended, so an overlong text loses its tag first.
    if (m_text.size() > kMaxItemText) m_text.resize(kMaxItemText);
}

// kivListBoxText

kivListBoxText::~kivListBoxText() {
    // The highlight belongs to the row alone; SetRowContent makes it on first need.
    delete m_poHighlight;
}

void kivListBoxText::OnLeftDown(kivEvent& event) {
    Press(event);
    // Claimed before the check below, so a press on a list with scrolling disabled goes no further
    // yet selects nothing.
    event.m_bClaimed = true;
    if (!m_poBox->IsScrollingEnabled()) return;
    // Selection happens on the press; a double click selects again, then calls the hook.
    m_poBox->SelectRow(this);
    if (event.m_nModifiers & MOD_DOUBLE_CLICK) m_poBox->OnRowDoubleClick(this);
}

void kivListBoxText::Hide() {
    // The highlight is a separate prop and would stay on screen without its row.
    if (m_poHighlight) m_poHighlight->Hide();
    kivText::Hide();
}

void kivListBoxText::SetRowContent(const char* text, int32_t font, uint32_t backColour, int32_t priority,
                                   bool bSelected) {
    SetText(text);
    SetFont(font, -1, kDefaultFontColor);
    SetBackColorValue(backColour);
    SetPriority(priority);
    Show();
    // A highlight view of 0 or less means none. The prop is set up again on each selected draw, so
    // it follows a changed view, cel or priority.
    if (bSelected && m_poBox->GetSelectionHighlightView() > 0) {
        if (!m_poHighlight) {
            m_poHighlight = new kivProp;
            m_poHighlight->SetPlane(m_poPlane);
        }
        // One priority below the text: in a box at priority 100 the text has 102 and the highlight
        // 101.
        m_poHighlight->InitView(m_poBox->GetSelectionHighlightView(), GetX(), GetY(), priority - 1, -1);
        m_poHighlight->SetCel(m_poBox->GetSelectionHighlightCel());
        m_poHighlight->Show();
    } else if (m_poHighlight) {
        m_poHighlight->Hide();
    }
}

// kivListBox

kivListBox::~kivListBox() {
    // The lists' own destructors would only drop the pointers, so items and rows are destroyed
    // here.
    m_items.DeleteAll();
    m_rows.DeleteAll();
}

// Stores the row settings and creates the rows once. With y 100, rowY 8 and rowHeight 20, row 2
// lies at 148.
void kivListBox::Setup(int32_t backgroundView, int32_t x, int32_t y, int32_t priority, int32_t orientation,
                       int32_t forwardArrowView, int32_t forwardArrowX, int32_t forwardArrowY,
                       int32_t backArrowView, int32_t backArrowX, int32_t backArrowY, int32_t thumbView,
                       int32_t thumbCross, int32_t travelStart, int32_t travelEnd, int32_t troughX,
                       int32_t troughY, int32_t troughWidth, int32_t troughHeight, int32_t rowX, int32_t rowY,
                       int32_t rowWidth, int32_t rowHeight, int32_t rowCount, int32_t normalFont,
                       int32_t selectedFont, int32_t disabledFont, int32_t selectionRed,
                       int32_t selectionGreen, int32_t selectionBlue, int32_t highlightView, int32_t id) {
    kivScrollBox::Setup(backgroundView, x, y, priority, orientation, forwardArrowView, forwardArrowX,
                        forwardArrowY, backArrowView, backArrowX, backArrowY, thumbView, thumbCross,
                        travelStart, travelEnd, troughX, troughY, troughWidth, troughHeight, id);
    m_nRowX = rowX;
    m_nRowY = rowY;
    m_nRowWidth = rowWidth;
    m_nRowHeight = rowHeight;
    m_nRowCount = rowCount;
    m_nNormalFont = normalFont;
    m_nSelectedFont = selectedFont;
    m_nDisabledFont = disabledFont;
    m_selectionColor[0] = uint8_t(selectionRed);
    m_selectionColor[1] = uint8_t(selectionGreen);
    m_selectionColor[2] = uint8_t(selectionBlue);
    // Calls Refresh before the rows exist; DrawRow and HideRow ignore a row that GetRow can't
    // find.
    SetSelectionHighlight(highlightView, 0);
    for (int32_t r = 0; r < rowCount; ++r) {
        kivListBoxText* row = CreateRow();
        row->SetPlane(m_poPlane);
        row->Setup("", normalFont, rowWidth, rowHeight, x + rowX, y + rowY + r * rowHeight, priority + 2,
                   ALIGN_LEFT | ALIGN_VCENTER, -1);
        row->SetLeftTopMargin(m_nRowLeftMargin, 0);
        m_rows.AddToEnd(row);
    }
}

kivListBoxText* kivListBox::CreateRow() {
    return new kivListBoxText(this);
}

kivListBoxText* kivListBox::GetRow(int32_t row) const {
    return row >= 0 && row < m_rows.Size() ? static_cast<kivListBoxText*>(m_rows.At(row)) : nullptr;
}

kivListBoxItem* kivListBox::GetItem(int32_t index) const {
    return index >= 0 && index < m_items.Size() ? static_cast<kivListBoxItem*>(m_items.At(index)) : nullptr;
}

// The box takes ownership of the item, which RemoveItem or the destructor later deletes. Owner id,
// user data and text are in place before Refresh, so a redraw sees the finished item.
kivListBoxItem* kivListBox::AddItem(kivListBoxItem* item, const char* text, int32_t tag, int32_t userData) {
    if (!item) item = new kivListBoxItem;
    m_items.AddToEnd(item);
    item->SetOwnerId(m_nId);
    item->SetUserData(userData);
    item->SetText(text, tag);
    Refresh();
    return item;
}

const char* kivListBox::GetItemText(int32_t index) {
    kivListBoxItem* item = GetItem(index);
    return item ? item->GetText() : "";
}

void kivListBox::CopyItemText(int32_t index, char* buffer, int32_t size) {
    if (!buffer || size <= 0) return;
    std::strncpy(buffer, GetItemText(index), size_t(size) - 1);
    // strncpy leaves no terminator when it cuts. With size 4, "abcdef" becomes "abc".
    buffer[size - 1] = '\0';
}

// Compares the stored text, tag included and case-sensitive, and returns the first match. Items of
// equal text can only be told apart here by their tags.
int32_t kivListBox::FindItem(const char* text) {
    if (!text) return -1;
    for (int32_t i = 0; i < m_items.Size(); ++i)
        if (std::strcmp(GetItemText(i), text) == 0) return i;
    return -1;
}

bool kivListBox::HasItem(const char* text, bool bIgnoreCase) {
    if (!text) return false;
    for (int32_t i = 0; i < m_items.Size(); ++i) {
        const char* itemText = GetItemText(i);
        if ((bIgnoreCase ? CompareNoCase(itemText, text) : std::strcmp(itemText, text)) == 0) return true;
    }
    return false;
}

bool kivListBox::IsItemSelected(int32_t index) const {
    kivListBoxItem* item = GetItem(index);
    return item && item->IsSelected();
}

// An index outside the items counts as enabled, so SetSelection shows no message for it.
bool kivListBox::IsItemEnabled(int32_t index) const {
    kivListBoxItem* item = GetItem(index);
    return !item || item->IsEnabled();
}

// A disabled item is refused with the message box and the earlier selection stays. Index -1
// matches no item and so clears the flags.
void kivListBox::SetSelection(int32_t index, bool bScrollIntoView) {
    if (index >= 0 && !IsItemEnabled(index)) {
        ShowMessageBox(m_disabledText.c_str(), m_disabledCaption.c_str(), plat::MB_OK);
        return;
    }
    // Flags change before the base call, so a row drawn during it already reads the new state.
    for (int32_t i = 0; i < m_items.Size(); ++i) GetItem(i)->SetSelected(i == index);
    kivScrollBox::SetSelection(index, bScrollIntoView);
}

void kivListBox::ClearSelection() {
    m_nSelection = -1;
    for (int32_t i = 0; i < m_items.Size(); ++i) GetItem(i)->SetSelected(false);
    Refresh();
}

// A text that isn't found gives -1, which deselects.
void kivListBox::SelectItemByText(const char* text, bool bScrollIntoView) {
    SetSelection(FindItem(text), bScrollIntoView);
}

// Builds the text in its stored form, tag appended, because FindItem compares whole strings.
void kivListBox::SelectItemByTextAndTag(const char* text, int32_t tag, bool bScrollIntoView) {
    std::string tagged;
    AppendTextTag(tagged, text ? text : "", tag);
    SelectItemByText(tagged.c_str(), bScrollIntoView);
}

void kivListBox::SelectRow(kivListBoxText* row) {
    // Rows are matched to items by their text.
    SelectItemByText(row->GetText(), true);
}

void kivListBox::SetDisabledItemMessage(const char* text, const char* caption) {
    m_disabledText = text ? text : "";
    m_disabledCaption = caption ? caption : "";
}

void kivListBox::SetSelectionHighlight(int32_t view, int32_t cel) {
    m_nHighlightView = view;
    m_nHighlightCel = cel;
    Refresh();
}

void kivListBox::SetSelectionHighlightCel(int32_t cel) {
    m_nHighlightCel = cel;
    Refresh();
}

// The item leaves the list before it is deleted, so no redraw can reach it.
void kivListBox::RemoveItem(int32_t index, const char* text) {
    if (index == -1) index = FindItem(text);
    kivListBoxItem* item = index != -1 ? GetItem(index) : nullptr;
    if (item) {
        m_items.Delete(item);
        delete item;
        // Removing the selected item selects the one before it: 3 becomes 2. Removing a selected
        // item 0 gives -1, so nothing is selected.
        if (index == m_nSelection) SetSelection(m_items.Size() > 0 ? m_nSelection - 1 : -1, true);
    }
    Refresh();
}

void kivListBox::RemoveAllItems() {
    while (m_items.Size() > 0) RemoveItem(0, nullptr);
    SetSelection(-1, true);
    // With no items left, the view and the thumb go back to the start, ready for a new filling.
    firstVisibleItem = 0;
    m_poThumb->Hide();
    m_poThumb->SetAxisPosition(m_poThumb->GetTravelStart());
}

void kivListBox::SortItems() {
    // A bubble sort, so items of equal text keep their order.
    m_items.Sort(CompareItemTexts);
    Refresh();
}

// True only when the items exactly fill the rows and a row is missing or hidden. With 5 rows and 5
// items one hidden row gives true; with 6 items the answer is false.
bool kivListBox::NeedsRowLayout() {
    if (GetNumItems() != m_nRowCount) return false;
    if (m_rows.Size() < m_nRowCount) return true;
    for (int32_t r = 0; r < m_rows.Size(); ++r)
        if (GetRow(r)->IsHidden()) return true;
    return false;
}

// item counts through the whole list and row from the top of the box. The disabled look wins over
// the selected one, and passing false also hides a highlight left from the row's last item.
void kivListBox::DrawRow(int32_t item, int32_t row) {
    kivListBoxText* text = GetRow(row);
    kivListBoxItem* record = GetItem(item);
    if (!text || !record) return;
    char buffer[kRowBufferSize];
    CopyItemText(item, buffer, kRowBufferSize);
    const int32_t priority = GetPriority() + 2;
    if (!record->IsEnabled())
        text->SetRowContent(buffer, m_nDisabledFont, kNoBackground, priority, false);
    else if (record->IsSelected())
        text->SetRowContent(buffer, m_nSelectedFont, ColourValue(m_selectionColor), priority, true);
    else
        text->SetRowContent(buffer, m_nNormalFont, kNoBackground, priority, false);
}

void kivListBox::HideRow(int32_t row) {
    if (kivListBoxText* text = GetRow(row)) text->Hide();
}

// Looks the item up by the row's text, so the caller needn't know which item the row shows. A
// hidden row is skipped, as its text may be left over.
void kivListBox::RedrawRow(int32_t row) {
    kivListBoxText* text = GetRow(row);
    if (!text || text->IsHidden()) return;
    const int32_t item = FindItem(text->GetText());
    if (item != -1) DrawRow(item, row);
}

bool kivListBox::FilterEvent(kivEvent& event) {
    return m_bScrollingEnabled && kivScrollBox::FilterEvent(event);
}

void kivListBox::OnWheel(kivEvent& event) {
    if (!IsHit(event) || !m_bScrollingEnabled) return;
    // Moves by one step whatever the wheel amount; only its sign counts, and 0 goes with the
    // positive side.
    Scroll(event.m_nWheel >= 0, 1);
    event.m_bClaimed = true;
}

void kivListBox::SetPriority(int32_t priority) {
    // Rows take priority + 2 when they are next drawn.
    kivScrollBox::SetPriority(priority);
}

void kivListBox::Show() {
    kivScrollBox::Show();
}

void kivListBox::Hide() {
    kivScrollBox::Hide();
    // Rows are features of their own, so hiding the box doesn't hide them. SetRowContent shows a
    // row again when it is next drawn.
    for (int32_t r = 0; r < m_rows.Size(); ++r) GetRow(r)->Hide();
}

void kivListBox::EnableScrolling() {
    kivScrollBox::EnableScrolling();
    // Replaces the disabled font set by DisableScrolling. A row of a selected or disabled item
    // gets its own font back from DrawRow.
    for (int32_t r = 0; r < m_rows.Size(); ++r) GetRow(r)->SetFont(m_nNormalFont, -1, kDefaultFontColor);
}

void kivListBox::DisableScrolling() {
    kivScrollBox::DisableScrolling();
    // Changes only the rows' look; the items keep their enabled flags.
    for (int32_t r = 0; r < m_rows.Size(); ++r) GetRow(r)->SetFont(m_nDisabledFont, -1, kDefaultFontColor);
}
