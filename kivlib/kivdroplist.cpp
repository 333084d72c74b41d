/*
 * Ties a button to a menu in the current room and keeps the two in step. A click opens or closes
 * the menu; a choice arrives at OnMenuItemChosen, which updates the label, closes the menu and
 * tells the plane. SelectIndex takes the same path, so a choice made by code ends like one made by
 * hand. The menu is known only by its id and looked up in KIVroom for each use, so code here must
 * allow for finding none.
 */
#include "kivlib/kivdroplist.h"

#include "kivlib/kivroom.h"
#include "kivlib/kivtext.h"

namespace {

// The list opens downwards from its top-left corner, which lies on the button's.
constexpr int32_t kAtButtonAnchor = 0;
constexpr int32_t kLabelLeftMargin = 8;

}  // namespace

kivDropListButton::kivDropListButton(int32_t menuId, int32_t anchorMode, bool bShowSelection,
                                     int32_t menuStyle)
    : kivMenuButton(menuId, anchorMode), m_bShowSelection(bShowSelection), m_nMenuStyle(menuStyle) {
    if (!KIVroom) return;
    kivMenu* menu = KIVroom->CreateMenu(menuId, menuStyle, true);
    // The first button to claim a shared menu keeps it for now; another takes over when its click
    // opens the list.
    if (menu && !menu->GetOwnerButton()) menu->SetOwnerButton(this);
}

kivDropListButton::~kivDropListButton() {
    if (!KIVroom) return;
    kivMenu* menu = KIVroom->GetMenu(m_nMenuId);
    // Clears the link only if it points here, so a menu that now belongs to another button keeps
    // its owner.
    if (menu && menu->GetOwnerButton() == this) menu->SetOwnerButton(nullptr);
    KIVroom->DeleteMenu(m_nMenuId);
}

kivMenu* kivDropListButton::GetList() {
    return KIVroom ? KIVroom->GetMenu(m_nMenuId) : nullptr;
}

void kivDropListButton::SetLabel(const char* text, int32_t normalFont, int32_t pressedFont,
                                 int32_t disabledFont, int32_t highlightedFont, int32_t leftMargin,
                                 int32_t topMargin) {
    kivButton::SetLabel(text, normalFont, pressedFont, disabledFont, highlightedFont, leftMargin, topMargin);
    // These follow the base call so that they replace the margins passed in; the base must have
    // created m_poLabel by then.
    m_poLabel->SetLeftTopMargin(kLabelLeftMargin, 0);
    m_poLabel->SetAlignment(ALIGN_LEFT | ALIGN_VCENTER);
}

void kivDropListButton::Click() {
    // The plane hears of the click before the list changes, whether it is about to open or close.
    if (m_poPlane) m_poPlane->OnButtonClicked(m_nId);
    if (!KIVroom) return;
    if (KIVroom->IsMenuShown(m_nMenuId)) {
        KIVroom->CloseMenu(m_nMenuId);
        return;
    }
    SetState(BUTTON_NORMAL);
    const int32_t planeLeft = m_poPlane ? m_poPlane->GetLeft() : 0;
    const int32_t planeTop = m_poPlane ? m_poPlane->GetTop() : 0;
    const int32_t x = planeLeft + GetX();
    kivMenu* shown = nullptr;
    if (m_nPlacement == 0) {
        shown = KIVroom->ShowMenu(m_nMenuId, x, planeTop + GetY(), kAtButtonAnchor, nullptr, m_nMenuStyle);
    } else if (m_nPlacement == 1) {
        Rect trimmed;
        GetTrimmedRect(trimmed);
        // With the plane's top at 100, the button at 40 and a trimmed bottom of 22, the list opens
        // at 162.
        shown = KIVroom->ShowMenu(m_nMenuId, x, planeTop + GetY() + trimmed.bottom, m_nAnchor, nullptr,
                                  m_nMenuStyle);
    }
    // Several lists may share one menu: the choice goes to the button that opened it.
    if (shown) shown->SetOwnerButton(this);
}

void kivDropListButton::OnMenuItemChosen(int32_t itemId, int32_t bNotify) {
    // Choosing the current item again only closes the list. A button that doesn't show its
    // selection skips this test and reports repeated choices too.
    if (m_bShowSelection && itemId == m_nSelectedItem) {
        if (KIVroom) KIVroom->CloseMenu(m_nMenuId);
        return;
    }
    m_nSelectedItem = itemId;
    if (m_bShowSelection && KIVroom) {
        if (kivMenuItem* item = KIVroom->GetMenuItem(itemId, 0)) SetLabelText(item->GetText());
    }
    // The list is closed before the plane is notified, so the plane's handler runs after the close
    // request.
    if (KIVroom) KIVroom->CloseMenu(m_nMenuId);
    if (bNotify) NotifyItemChosen(itemId);
}

void kivDropListButton::NotifyItemChosen(int32_t itemId) {
    if (m_poPlane) m_poPlane->OnDropListSelected(itemId, m_nId);
}

void kivDropListButton::SelectIndex(int32_t index, bool bNotify) {
    kivMenu* list = GetList();
    if (!list) return;
    kivMenuItem* item = list->ItemAt(index);
    // An empty list has no first item either, and then nothing is chosen or reported.
    if (!item) item = list->ItemAt(0);
    if (item) OnMenuItemChosen(item->GetItemId(), bNotify);
}

int32_t kivDropListButton::GetSelectedIndex() {
    kivMenu* list = GetList();
    if (!list) return -1;
    // Turns the stored id back into a position: with ids 30, 31, 32 and 31 selected, the result is
    // 1.
    for (int32_t i = 0; i < list->ItemCount(); ++i)
        if (list->ItemAt(i)->GetItemId() == m_nSelectedItem) return i;
    return -1;
}

int32_t kivDropListButton::GetItemIdAt(int32_t index) {
    kivMenu* list = GetList();
    kivMenuItem* item = list ? list->ItemAt(index) : nullptr;
    return item ? item->GetItemId() : -1;
}
