/*
 * Builds drop-down and pop-up menus as planes holding a top cap, a stack of item buttons and a
 * bottom cap. The room supplies item ids and definitions and opens, closes and runs menus; the
 * shell supplies views, fonts, sounds and texts. Layout must follow a change to the items, since
 * it picks one background view wide enough for them and restacks the rows. Events reach the
 * innermost menu first and are offered to its parent and then the menu bar, in each one's own
 * coordinates. Resting on an item with a sub-menu starts a delay script that opens it.
 */
#include "kivlib/kivmenu.h"

#include <algorithm>
#include <cstdio>

#include "kivlib/kivevent.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tsprite.h"

namespace {

// Rows and caps sit this far below the plane's top.
constexpr int32_t kMenuTopMargin = 20;
constexpr int kEscapeKey = 27;
// The row's base priority. A check mark goes 1 above it and a sub-menu arrow 2 above.
constexpr int32_t kItemPriority = 200;
// A candidate row view must be this much wider than the widest row.
constexpr int32_t kRowSlack = 10;
// Ticks the pointer rests on an item before its sub-menu opens.
constexpr int32_t kSubmenuDelay = 30;
// Sub-menus overlap their parent by this much.
constexpr int32_t kSubmenuOverlap = 5;
// Room between the right end of a row and its arrow or shortcut text.
constexpr int32_t kRightInset = 10;

kivMenuItem* AsItem(kivObject* object) {
    return dynamic_cast<kivMenuItem*>(object);
}

kivPlane* MainPlane() {
    return KIVshell ? KIVshell->GetMainPlane() : nullptr;
}

int32_t ViewHeight(kivView* view) {
    return view ? view->GetHeight() : 0;
}

// Makes a view on a plane that the caller owns (not filed in the plane's lists).
kivView* NewOwnedView(kivPlane* plane, int32_t viewNumber, int32_t x, int32_t y, int32_t priority) {
    auto* view = new kivView;
    view->SetPlane(plane);
    view->InitView(viewNumber, x, y, priority, -1);
    return view;
}

}  // namespace

// Width of loop 0, cel 0. Gives 0 without a resource manager, for a view number of 0 or less, or
// when the resource isn't a sprite with that cel.
int32_t GetViewWidth(int32_t view) {
    ResourceManager* manager = pApp ? pApp->m_poResourceManager : nullptr;
    if (!manager || view <= 0) return 0;
    Resource* resource = manager->GetResource(kResTEX, view, Resource::kModeMemory);
    auto* sprite = dynamic_cast<TSprite*>(resource);
    int32_t width =
        sprite && sprite->GetLoopCount() > 0 && sprite->GetCelCount(0) > 0 ? sprite->GetWidth(0, 0) : 0;
    // Released even when it was no sprite. The width has been read by now, as the sprite must not
    // be used after this.
    if (resource) manager->ReleaseResource(resource);
    return width;
}

// Measures with a temporary text feature that is given no plane. The font is set before the text,
// so the width is for that font.
int32_t MeasureTextWidth(const char* text, int32_t font) {
    if (!text || !*text) return 0;
    kivText measure;
    measure.SetFont(font, -1, kDefaultFontColor);
    measure.SetText(text);
    return measure.GetTextWidth();
}

// kivMenuButton

kivMenuButton::kivMenuButton(int32_t menuId, int32_t anchor)
    : kivRolloverButton(KIVshell ? KIVshell->GetMenuClickSound() : 0,
                        KIVshell ? KIVshell->GetMenuRolloverSound() : 0,
                        KIVshell ? KIVshell->GetMenuRolloverSoundAlt() : 0),
      m_nAnchor(anchor),
      m_nMenuId(menuId) {}

// A toggle: a click on the title of an open menu closes it. Otherwise the other menus are closed
// before this one opens.
void kivMenuButton::Click() {
    if (!KIVroom) return;
    if (KIVroom->IsMenuShown(m_nMenuId)) {
        KIVroom->CloseMenu(m_nMenuId);
        return;
    }
    KIVroom->CloseAllMenus();
    KIVroom->ShowMenu(m_nMenuId, GetX(), GetY(), m_nAnchor, nullptr, MENU_STYLE_DROPDOWN);
}

// GetX is relative to the button's plane: 12 on a plane at left 100 gives 112.
int32_t kivMenuButton::GetWindowX() {
    return GetX() + (m_poPlane ? m_poPlane->GetLeft() : 0);
}

int32_t kivMenuButton::GetWindowY() {
    return GetY() + (m_poPlane ? m_poPlane->GetTop() : 0);
}

// kivMenuItem

kivMenuItem::kivMenuItem(int32_t itemId, kivMenu* menu)
    : kivRolloverButton(KIVshell ? KIVshell->GetMenuClickSound() : 0, 0, 0),
      m_nItemId(itemId),
      m_poMenu(menu) {}

kivMenuItem::~kivMenuItem() {
    // The delay script holds a pointer to this item, so it has to go before the item does.
    StopDelay();
    delete m_poShortcut;
    m_poShortcut = nullptr;
    for (kivView** view : {&m_poArrow, &m_poCheck}) {
        if (!*view) continue;
        (*view)->Hide();
        delete *view;
        *view = nullptr;
    }
}

// The menu searches by item id and the control lists by feature id; both change together.
void kivMenuItem::SetItemId(int32_t itemId) {
    m_nItemId = itemId;
    SetId(itemId);
}

// The old arrow goes first whatever the new id is, so this also replaces a sub-menu or, with -1,
// removes it. The item needs its plane and priority by now, as the arrow takes both.
void kivMenuItem::SetSubmenu(int32_t submenuId, int32_t arrowView) {
    if (m_poArrow) {
        m_poArrow->Hide();
        delete m_poArrow;
        m_poArrow = nullptr;
    }
    m_nSubmenu = submenuId;
    // Above the row it marks, or the row's background would cover it.
    if (submenuId != -1) m_poArrow = NewOwnedView(m_poPlane, arrowView, GetX(), GetY(), GetPriority() + 2);
}

// Removes the script only if it is the delay; a script of another kind stays.
void kivMenuItem::StopDelay() {
    if (dynamic_cast<kivMenuDelayScript*>(GetScript())) SetScript(nullptr);
}

// Cel 0 goes with a normal row, 1 with a highlighted one and 2 with a disabled one.
void kivMenuItem::SetDecorationCels(int32_t cel) {
    if (m_poArrow) m_poArrow->SetCel(cel);
    if (m_poCheck) m_poCheck->SetCel(cel);
}

void kivMenuItem::ShowCheck() {
    if (!m_poCheck) {
        int32_t view = KIVshell ? KIVshell->GetMenuCheckView() : 0;
        m_poCheck = NewOwnedView(m_poPlane, view, GetX() + 1, GetY() + 5, GetPriority() + 1);
        // A check mark added to a disabled item starts with the disabled look, since Disable ran
        // before the mark existed.
        m_poCheck->SetCel(m_bEnabled ? 0 : 2);
    }
    if (IsVisible()) m_poCheck->Show();
}

// Deletes the mark, whereas Hide only hides it; that is how a checked item keeps its mark while
// its menu is closed.
void kivMenuItem::HideCheck() {
    if (!m_poCheck) return;
    m_poCheck->Hide();
    delete m_poCheck;
    m_poCheck = nullptr;
}

void kivMenuItem::ToggleCheck() {
    if (IsChecked())
        HideCheck();
    else
        ShowCheck();
}

// The label is made on the first call, over the row's own label but aligned right and one priority
// higher. Later calls change only its text.
void kivMenuItem::SetShortcutText(const std::string& text) {
    if (!m_poShortcut) {
        kivText* label = GetLabel();
        m_poShortcut = new kivText;
        m_poShortcut->SetPlane(m_poPlane);
        m_poShortcut->Setup("", KIVshell ? KIVshell->GetMenuFont() : 2,
                            label ? label->GetWidth() : GetWidth(), label ? label->GetHeight() : GetHeight(),
                            label ? label->GetX() : GetX(), label ? label->GetY() : GetY(),
                            (label ? label->GetPriority() : GetPriority()) + 1, ALIGN_RIGHT | ALIGN_VCENTER,
                            -1);
        if (IsVisible())
            m_poShortcut->Show();
        else
            m_poShortcut->Hide();
    }
    m_poShortcut->SetText(text.c_str());
}

std::string kivMenuItem::GetShortcutText() const {
    return m_poShortcut ? m_poShortcut->GetText() : "";
}

void kivMenuItem::OpenSubmenu() {
    if (!KIVroom || !m_poMenu || m_nSubmenu == -1) return;
    // Closes the sub-menu of a neighbouring item first, so one branch is open at a time.
    m_poMenu->CloseSubmenus();
    // The room gets window coordinates at the row's right end. A menu at left 100 with a row at x
    // 0 and width 150 gives 250, which Place moves 5 to the left.
    KIVroom->ShowMenu(m_nSubmenu, m_poMenu->GetLeft() + GetX() + GetWidth(), m_poMenu->GetTop() + GetY(), 2,
                      m_poMenu, MENU_STYLE_DROPDOWN);
    SetState(BUTTON_HIGHLIGHTED);
    // Recorded so RestoreParentHighlight can light this item again after clearing the others.
    m_poMenu->SetOpenItem(m_nItemId);
    // Comes last because the call may have come from the delay script, which this removes.
    StopDelay();
}

// Stopping the delay matters even when the sub-menu isn't open, or it could still open after the
// item has gone.
void kivMenuItem::CloseSubmenu() {
    if (KIVroom && m_nSubmenu != -1) KIVroom->CloseMenu(m_nSubmenu);
    StopDelay();
}

void kivMenuItem::Show() {
    if (KIVroom) {
        // The room is asked at every showing, so an item's state follows the game as it is when
        // the menu opens.
        bool allowed = KIVroom->IsMenuItemAllowed(m_nItemId, m_bEnabled);
        if (allowed != m_bEnabled) SetEnabled(allowed);
    }
    kivRolloverButton::Show();
    // A separator makes no sound and gets no check mark, arrow or shortcut.
    if (IsSeparator()) {
        SetSounds(0, 0, 0);
        return;
    }
    if (m_poCheck) {
        m_poCheck->SetPosition(GetX() + 1, GetY() + 5);
        m_poCheck->Show();
    }
    if (m_poArrow) {
        // Placed again at each showing because Layout moves and resizes rows without their
        // decorations. A row 150 wide with an arrow 8 wide puts it at 150 - 8 - 10 = 132.
        m_poArrow->SetPosition(GetX() + GetWidth() - m_poArrow->GetWidth() - kRightInset, GetY() - 1);
        m_poArrow->Show();
    }
    if (m_poShortcut) {
        m_poShortcut->SetPosition(GetX() + GetWidth() - m_poShortcut->GetWidth() - kRightInset, GetY() - 1);
        m_poShortcut->SetFont(GetCurrentLabelFont(), -1, kDefaultFontColor);
        m_poShortcut->Show();
    }
}

void kivMenuItem::Hide() {
    kivRolloverButton::Hide();
    CloseSubmenu();
    // Clears the highlight so the row isn't lit when the menu next opens; a disabled item keeps
    // its state.
    if (m_bEnabled) SetState(BUTTON_NORMAL);
    if (m_poArrow) m_poArrow->Hide();
    if (m_poCheck) m_poCheck->Hide();
    if (m_poShortcut) m_poShortcut->Hide();
}

void kivMenuItem::Enable() {
    if (m_bEnabled) return;
    kivRolloverButton::Enable();
    SetDecorationCels(0);
}

void kivMenuItem::Disable() {
    if (!m_bEnabled) return;
    kivRolloverButton::Disable();
    SetDecorationCels(2);
}

void kivMenuItem::UpdateLook() {
    if (IsSeparator()) return;
    kivRolloverButton::UpdateLook();
    bool fontFollows = false;
    switch (m_nState) {
        case BUTTON_NORMAL:
            // The row has lost the pointer, so the sub-menu it was waiting to open must not
            // appear.
            StopDelay();
            if (m_bEnabled) {
                SetDecorationCels(0);
                fontFollows = true;
            }
            break;
        case BUTTON_HIGHLIGHTED:
            if (m_bEnabled) {
                SetDecorationCels(1);
                fontFollows = true;
            }
            break;
        case BUTTON_DISABLED:
            fontFollows = true;
            break;
        default:
            break;
    }
    // The shortcut is a separate text and would otherwise keep the font of the row's previous
    // state.
    if (fontFollows && m_poShortcut) m_poShortcut->SetFont(GetCurrentLabelFont(), -1, kDefaultFontColor);
}

void kivMenuItem::Click() {
    if (IsSeparator() || !m_poMenu) return;
    // In a drop-down menu an item opens its sub-menu or runs a command. In other styles the choice
    // is passed to the button that owns the menu.
    if (m_poMenu->GetStyle() == MENU_STYLE_DROPDOWN) {
        if (m_nSubmenu != -1) {
            OpenSubmenu();
            return;
        }
        // The room may rebuild its menus for the command: nothing of this item is used after.
        int32_t item = m_nItemId;
        int32_t menu = m_poMenu->GetMenuId();
        if (KIVroom) {
            // Menus close before the command runs, so they don't stay up over whatever it starts.
            KIVroom->CloseAllMenus();
            KIVroom->DoMenuCommand(item, menu);
        }
        return;
    }
    if (kivMenuButton* owner = m_poMenu->GetOwnerButton()) owner->OnMenuItemChosen(m_nItemId, 1);
}

void kivMenuItem::OnMouseMove(kivEvent& event) {
    kivRolloverButton::OnMouseMove(event);
    if (IsSeparator() || !m_poMenu) return;
    if (!ContainsPoint(event.m_nX, event.m_nY)) {
        // The pointer went on into the open sub-menu: the item stays lit.
        if (m_nSubmenu != -1 && KIVroom && KIVroom->IsMenuShown(m_nSubmenu)) {
            // Staying lit applies only when the pointer has left this menu altogether. Over
            // another of its rows or a cap, the highlight may go.
            bool overMenu = false;
            for (int32_t i = 0; i < m_poMenu->ItemCount() && !overMenu; ++i)
                overMenu = m_poMenu->ItemAt(i)->ContainsPoint(event.m_nX, event.m_nY);
            for (kivView* cap : {m_poMenu->GetTopCap(), m_poMenu->GetBottomCap()})
                if (cap && cap->ContainsPoint(event.m_nX, event.m_nY)) overMenu = true;
            if (!overMenu) SetState(BUTTON_HIGHLIGHTED);
        }
        // Leaving the row cancels the wait, so passing quickly over items opens nothing.
        StopDelay();
        return;
    }
    // The pointer is inside this menu, so the parent row that opened it has to be the lit one.
    m_poMenu->RestoreParentHighlight();
    if (m_nSubmenu != -1) {
        // The GetScript test keeps further moves over the row from restarting the wait.
        if (m_bEnabled && KIVroom && !KIVroom->IsMenuShown(m_nSubmenu) && !GetScript())
            SetScript(new kivMenuDelayScript(this));
    } else {
        // Resting on a plain item closes a sub-menu opened from another row.
        m_poMenu->CloseSubmenus();
    }
}

// kivMenuDelayScript

void kivMenuDelayScript::HandleState() {
    switch (m_nState) {
        case 0:
            // State 0 only starts the wait; state 1 comes 30 ticks later unless StopDelay has
            // removed the script.
            SetNextStateTicks(1, kSubmenuDelay);
            break;
        case 1:
            // Opening removes this script: nothing may follow.
            m_poItem->OpenSubmenu();
            break;
        default:
            break;
    }
}

// kivMenu

kivMenu::kivMenu(int32_t style, bool modal, kivPlane* parent)
    : kivPlane(modal, parent, 640, 480), m_nStyle(style) {
    SetDragBarHeight(-1);
}

kivMenu::~kivMenu() {
    SetDecoration(nullptr);
}

// The menu owns its decoration and deletes the old one. The early return keeps it from deleting
// the very view it is asked to keep.
void kivMenu::SetDecoration(kivView* decoration) {
    if (m_poDecoration == decoration) return;
    delete m_poDecoration;
    m_poDecoration = decoration;
}

void kivMenu::BuildItems(int32_t menuId) {
    if (KIVroom) KIVroom->GetMenuItemIds(menuId, m_def);
    m_def.m_nId = menuId;
    // No rows exist yet, so the view is chosen from the definitions just fetched into m_def.
    int32_t view = GetItemView();
    kivView* top = AddView(nullptr, 0, view, 0, 0, kItemPriority, 0, 255, false);
    top->SetCel(MENU_CEL_TOP_CAP);
    // The list ends at MENU_ITEM_END or when full. An id without a definition is skipped, as the
    // result isn't checked.
    for (int i = 0; i < kMaxMenuItems && m_def.m_aItems[i] != MENU_ITEM_END; ++i)
        AddItemById(m_def.m_aItems[i], view, -2, true);
    kivView* bottom = AddView(nullptr, 1, view, 0, 0, kItemPriority, 0, 255, false);
    bottom->SetCel(MENU_CEL_BOTTOM_CAP);
    Layout();
}

bool kivMenu::AddItemById(int32_t itemId, int32_t view, int32_t where, bool withSubmenus) {
    kivMenuItemDef def;
    if (!KIVroom || !KIVroom->GetMenuItemDef(itemId, def)) return false;
    return AddItem(&def, view, where, withSubmenus);
}

// Each further item goes after the one just added, which keeps the given order. With where -5 and
// items 7 and 8, the result is 7, 8, 5. A refused item stops the run, but those before it stay.
bool kivMenu::AddItems(const kivMenuItemDef* defs, int32_t view, int32_t where, bool withSubmenus) {
    if (!defs) return false;
    for (; defs->m_nId != MENU_ITEM_END; ++defs) {
        if (!AddItem(defs, view, where, withSubmenus)) return false;
        where = defs->m_nId;
    }
    return true;
}

// where is -2 for the end, -1 for the front, a positive id to go after that item, or a negated id
// to go before it. As -1 and -2 are taken, placing before works for ids from 3 up.
bool kivMenu::AddItem(const kivMenuItemDef* def, int32_t view, int32_t where, bool withSubmenus) {
    if (!def || def->m_nId == MENU_ITEM_END) return false;
    // Where it goes is settled first, so a refused item leaves no trace.
    kivMenuItem* neighbour = nullptr;
    if (where != -2 && where != -1) {
        neighbour = GetItem(where < 0 ? -where : where);
        if (!neighbour) return false;
    }
    if (view == -1) view = GetItemView();
    const char* label = KIVshell && def->m_pszLabel ? KIVshell->GetString(def->m_pszLabel) : "";
    int32_t normal = KIVshell ? KIVshell->GetMenuFont() : 2;
    int32_t pressed = KIVshell ? KIVshell->GetMenuPressedFont() : normal;
    int32_t disabled = KIVshell ? KIVshell->GetMenuDisabledFont() : normal;
    auto* item = new kivMenuItem(def->m_nId, this);
    AddButton(item, def->m_nId, view, 0, 0, kItemPriority, label, normal, pressed, disabled, -1, 0);
    if (item->IsSeparator()) item->SetCel(MENU_CEL_SEPARATOR);
    item->SetLabelMargins(10, 0);
    item->SetLabelAlignment(ALIGN_LEFT | ALIGN_VCENTER);
    if (withSubmenus && def->m_nSubmenu != -1) {
        item->SetSubmenu(def->m_nSubmenu, KIVshell ? KIVshell->GetMenuArrowView() : 0);
        // The sub-menu is created together with its item; OpenSubmenu later only asks the room to
        // show it.
        if (KIVroom) KIVroom->CreateMenu(def->m_nSubmenu, MENU_STYLE_DROPDOWN, true);
    }
    if (def->m_cKey) item->SetShortcutText(KeyText(def->m_cKey));

    // AddButton appended it; move it into place.
    kivList& buttons = GetControlList(kButtons);
    if (where == -1) {
        buttons.Delete(item);
        buttons.AddToFront(item);
    } else if (neighbour) {
        // Taken off the end first, or the list would hold the item twice.
        buttons.Delete(item);
        // The list can only insert after an item, so going before index 3 means going after index
        // 2, and before index 0 means the front.
        int index = buttons.IndexOf(neighbour);
        if (where > 0)
            buttons.AddAfter(neighbour, item);
        else if (index == 0)
            buttons.AddToFront(item);
        else
            buttons.AddAfter(buttons.At(index - 1), item);
    }
    Layout();
    return true;
}

// The row keeps its place and its button; only id, label, sub-menu and shortcut change. An unknown
// new id changes nothing.
void kivMenu::ReplaceItem(int32_t newItemId, int32_t oldItemId) {
    kivMenuItem* item = GetItem(oldItemId);
    kivMenuItemDef def;
    if (!item || !KIVroom || !KIVroom->GetMenuItemDef(newItemId, def)) return;
    item->SetItemId(newItemId);
    item->SetLabelText(KIVshell && def.m_pszLabel ? KIVshell->GetString(def.m_pszLabel) : "");
    item->SetSubmenu(def.m_nSubmenu, KIVshell ? KIVshell->GetMenuArrowView() : 0);
    // An empty text clears a shortcut left by the old item.
    item->SetShortcutText(def.m_cKey ? KeyText(def.m_cKey) : std::string());
    Layout();
    // Showing it again puts the new arrow and shortcut in place and asks the room whether the new
    // item is allowed.
    if (item->IsVisible()) item->Show();
}

// An occurrence below 1 removes the first match and 2 removes the second, which helps where
// several rows share an id, as separators do.
bool kivMenu::RemoveItem(int32_t itemId, int32_t occurrence) {
    int32_t seen = 0;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        kivMenuItem* item = ItemAt(i);
        if (item->GetItemId() != itemId) continue;
        if (occurrence >= 1 && ++seen != occurrence) continue;
        // The item is gone after this and the indexes have shifted, so the loop must not go on.
        DeleteButton(item, -1);
        Layout();
        return true;
    }
    return false;
}

// Codes from '0' (48) up are shown as the character itself, so 'S' gives "S"; lower codes get a
// name from the shell. The unsigned cast keeps characters above 127 from counting as negative.
std::string kivMenu::KeyText(char key) {
    if (key == 0) return std::string();
    if (static_cast<unsigned char>(key) >= '0') return std::string(1, key);
    const char* name = KIVshell ? KIVshell->GetKeyName(static_cast<unsigned char>(key)) : "";
    return name ? name : "";
}

// Check mark and arrow are counted whether the item has them or not, so adding one later doesn't
// need a wider row. Label 80, shortcut 20, check 12 and arrow 8 give 120.
int32_t kivMenu::MeasureItem(const char* label, const std::string& shortcut) {
    if (!label || !*label) return 0;
    int32_t font = KIVshell ? KIVshell->GetMenuFont() : 2;
    int32_t width = MeasureTextWidth(label, font);
    if (!shortcut.empty()) width += MeasureTextWidth(shortcut.c_str(), font);
    if (KIVshell)
        width += GetViewWidth(KIVshell->GetMenuCheckView()) + GetViewWidth(KIVshell->GetMenuArrowView());
    return width;
}

int32_t kivMenu::MeasureItemDef(const char* labelKey, char key) {
    const char* label = KIVshell && labelKey ? KIVshell->GetString(labelKey) : "";
    return MeasureItem(label, KeyText(key));
}

int32_t kivMenu::GetItemView() {
    int32_t widest = 0;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        kivMenuItem* item = ItemAt(i);
        if (!item->IsSeparator())
            widest = std::max(widest, MeasureItem(item->GetText(), item->GetShortcutText()));
    }
    // Before the rows exist, the definitions are measured.
    if (ItemCount() == 0 && KIVroom) {
        for (int i = 0; i < kMaxMenuItems && m_def.m_aItems[i] != MENU_ITEM_END; ++i) {
            kivMenuItemDef def;
            if (m_def.m_aItems[i] != MENU_ITEM_SEPARATOR && KIVroom->GetMenuItemDef(m_def.m_aItems[i], def))
                widest = std::max(widest, MeasureItemDef(def.m_pszLabel, def.m_cKey));
        }
    }
    if (!KIVshell) return 0;
    int32_t last = 0;
    // Takes the first view in the shell's order that is wide enough. For a widest row of 120,
    // views of 100, 140 and 200 give the 140 one, since 130 are needed. A 0 ends the list, and if
    // none fits the last is used.
    for (int32_t index = 0;; ++index) {
        int32_t candidate = KIVshell->GetMenuItemView(m_nStyle, index);
        if (candidate == 0) break;
        last = candidate;
        if (GetViewWidth(candidate) >= widest + kRowSlack) return candidate;
    }
    return last;
}

// Gives the caps and rows one common view, so the first row's width serves for the whole menu.
// Cels are set again after SetView for the caps and separators.
void kivMenu::Layout() {
    m_nItemView = GetItemView();
    kivView* top = GetTopCap();
    kivView* bottom = GetBottomCap();
    if (top) {
        top->SetView(m_nItemView);
        top->SetCel(MENU_CEL_TOP_CAP);
    }
    if (bottom) {
        bottom->SetView(m_nItemView);
        bottom->SetCel(MENU_CEL_BOTTOM_CAP);
    }
    int32_t height = ViewHeight(top) + ViewHeight(bottom);
    for (int32_t i = 0; i < ItemCount(); ++i) {
        kivMenuItem* item = ItemAt(i);
        item->SetView(m_nItemView);
        if (item->IsSeparator()) item->SetCel(MENU_CEL_SEPARATOR);
        height += item->GetHeight();
    }
    kivMenuItem* first = ItemCount() > 0 ? ItemAt(0) : nullptr;
    m_nMenuWidth = first ? first->GetWidth() + first->GetCelOffsetX() : 0;
    m_nMenuHeight = height;
    // The plane is higher than the menu by the empty strip on top: two caps of 6 and five rows of
    // 18 make a menu of 102 on a plane of 122.
    SetSize(m_nMenuWidth, m_nMenuHeight + kMenuTopMargin);
    StackRows();
}

void kivMenu::StackRows() {
    kivView* top = GetTopCap();
    int32_t y = kMenuTopMargin;
    if (top) {
        top->SetPosition(0, kMenuTopMargin);
        y += top->GetHeight() + top->GetCelOffsetY();
    }
    for (int32_t i = 0; i < ItemCount(); ++i) {
        kivMenuItem* item = ItemAt(i);
        item->SetPosition(0, y);
        y += item->GetHeight();
    }
    if (kivView* bottom = GetBottomCap()) bottom->SetPosition(0, y);
    // The background rectangle, if there is one, is stretched over the whole plane, top strip
    // included.
    if (kivFeature* background = dynamic_cast<kivFeature*>(FindInList(2, kRectangles))) {
        background->SetPosition(0, 0);
        background->SetSize(GetWidth(), GetHeight());
    }
}

// The point is where the menu's visible top left goes, unless the anchor shifts it: 1 puts the
// menu above, 6 moves it right by half its width, 5 does both and 7 centres it on the point.
void kivMenu::Place(int32_t x, int32_t y, int32_t anchor) {
    if (m_poParentMenu) {
        x -= kSubmenuOverlap;
        y -= kSubmenuOverlap;
    }
    switch (anchor) {
        case 1:
            y -= m_nMenuHeight;
            break;
        case 5:
            y -= m_nMenuHeight;
            x += m_nMenuWidth / 2;
            break;
        case 6:
            x += m_nMenuWidth / 2;
            break;
        case 7:
            y -= m_nMenuHeight / 2;
            x -= m_nMenuWidth / 2;
            break;
        default:
            break;
    }
    kivPlane* main = MainPlane();
    // A menu reaching below the main plane is moved up until its bottom edge fits.
    if (main && y + m_nMenuHeight > main->GetHeight()) y = main->GetHeight() - m_nMenuHeight;
    // The plane starts 20 above the top cap, so for y = 100 it goes to 80 and the cap appears at
    // 100.
    MoveTo(x, y - kMenuTopMargin);
    StackRows();
}

void kivMenu::Show() {
    if (m_poDecoration) m_poDecoration->Show();
    // Kept inside the main plane.
    if (kivPlane* main = MainPlane()) {
        int32_t x = GetLeft();
        int32_t y = GetTop();
        // Moves only left or up, by what sticks out. On a main plane 640 wide, a menu 150 wide at
        // 600 goes to 490.
        if (x + GetWidth() > main->GetWidth()) x = main->GetWidth() - GetWidth();
        if (y + GetHeight() > main->GetHeight()) y = main->GetHeight() - GetHeight();
        if (x != GetLeft() || y != GetTop()) MoveTo(x, y);
    }
    kivPlane::Show();
    for (int32_t i = 0; i < ItemCount(); ++i) ItemAt(i)->Show();
}

void kivMenu::Hide() {
    // Read before the plane is hidden, because afterwards IsShown could no longer tell whether
    // this call closed the menu.
    const bool wasShown = IsShown();
    if (m_poDecoration) m_poDecoration->Hide();
    // Hiding an item also closes its sub-menu, so a whole branch goes with its parent.
    for (int32_t i = 0; i < ItemCount(); ++i) ItemAt(i)->Hide();
    kivPlane::Hide();
    // The bar's title is outlined only while its menu is open.
    if (!wasShown) return;
    kivMenuButton* bar =
        KIVroom && m_nStyle == MENU_STYLE_DROPDOWN ? KIVroom->GetMenuButton(GetMenuId()) : nullptr;
    if (bar && bar->IsEnabled() && bar->GetState() == BUTTON_HIGHLIGHTED) bar->SetState(BUTTON_NORMAL);
}

void kivMenu::CloseSubmenus() {
    if (!KIVroom) return;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        int32_t submenu = ItemAt(i)->GetSubmenuId();
        if (submenu != -1) KIVroom->CloseMenu(submenu);
    }
}

// Puts the parent's enabled rows back to normal and then lights the open one; the other way round
// the highlight would be lost. Waiting delays are dropped so no neighbour opens its sub-menu
// meanwhile.
void kivMenu::RestoreParentHighlight() {
    if (!m_poParentMenu) return;
    for (int32_t i = 0; i < m_poParentMenu->ItemCount(); ++i) {
        kivMenuItem* item = m_poParentMenu->ItemAt(i);
        if (dynamic_cast<kivMenuDelayScript*>(item->GetScript())) item->SetScript(nullptr);
        if (item->IsEnabled()) item->SetState(BUTTON_NORMAL);
    }
    if (kivMenuItem* open = m_poParentMenu->GetItem(m_poParentMenu->GetOpenItem()))
        open->SetState(BUTTON_HIGHLIGHTED);
}

kivMenuItem* kivMenu::GetItem(int32_t itemId) {
    // -1 stands for no item, such as when nothing has been opened.
    if (itemId == -1) return nullptr;
    for (int32_t i = 0; i < ItemCount(); ++i)
        if (ItemAt(i)->GetItemId() == itemId) return ItemAt(i);
    return nullptr;
}

kivMenuItem* kivMenu::ItemAt(int32_t index) {
    kivList& buttons = GetControlList(kButtons);
    // Gives null for an index out of range or a button that isn't a menu item.
    return index >= 0 && index < buttons.Size() ? AsItem(buttons.At(index)) : nullptr;
}

int32_t kivMenu::ItemCount() {
    return GetControlList(kButtons).Size();
}

bool kivMenu::IsOnCap(int32_t x, int32_t y) {
    for (kivView* cap : {GetTopCap(), GetBottomCap()})
        if (cap && cap->ContainsPoint(x, y)) return true;
    return false;
}

void kivMenu::HandleEvent(kivEvent& event) {
    if (event.m_bClaimed) return;
    // Esc closes the menu (a sub-menu goes back to its parent) and chooses nothing.
    if (event.m_nType == EVENT_KEY && event.m_nKey == kEscapeKey && IsShown()) {
        event.m_bClaimed = true;
        Hide();
        return;
    }
    if (IsOnCap(event.m_nX, event.m_nY)) {
        // The caps belong to the menu but choose nothing; claiming the event keeps a press there
        // from closing the menu.
        event.m_bClaimed = true;
        return;
    }
    // The copy is in window coordinates: (10,30) in a menu at (200,100) becomes (210,130), and for
    // a parent at (50,90) that is (160,40).
    kivEvent copy = event;
    copy.m_nX = event.m_nX + GetLeft();
    copy.m_nY = event.m_nY + GetTop();
    // The pointer may go back from a sub-menu to its parent.
    if (m_poParentMenu && !ContainsPoint(copy)) {
        kivEvent forParent = copy;
        forParent.m_nX = copy.m_nX - m_poParentMenu->GetLeft();
        forParent.m_nY = copy.m_nY - m_poParentMenu->GetTop();
        forParent.m_pPlane = m_poParentMenu;
        // The parent runs this same method, so the event can climb through several levels of
        // sub-menus.
        m_poParentMenu->HandleEvent(forParent);
        copy.m_bClaimed = forParent.m_bClaimed;
    }
    event.m_bClaimed = copy.m_bClaimed;
    kivPlane::HandleEvent(event);

    // Looked up after the base handling, since a chosen command may have rebuilt the menu bar.
    kivMenuButton* barButton =
        KIVroom && m_nStyle == MENU_STYLE_DROPDOWN ? KIVroom->GetMenuButton(GetMenuId()) : nullptr;
    if (barButton) {
        if (event.m_bClaimed && event.m_nType != EVENT_MOUSE_MOVE) {
            // A chosen item has closed the menu: its title is no longer outlined.
            if (IsShown()) barButton->SetState(BUTTON_HIGHLIGHTED);
        } else {
            // The bar gets the copy because it works in window coordinates, not this menu's.
            KIVroom->HandleMenuBarEvent(copy);
            if (copy.m_bClaimed) {
                // A bar button took it: it opens or closes the menus itself.
                event.m_bClaimed = true;
            } else if (event.m_nType == EVENT_MOUSE_DOWN) {
                // A press that neither the menus nor the bar took was made elsewhere, so the whole
                // set closes.
                KIVroom->CloseAllMenus();
            } else if (IsShown() && KIVroom->GetMenuButton(GetMenuId()) == barButton) {
                barButton->SetState(BUTTON_HIGHLIGHTED);
            }
        }
    }
    // Covers menus without a bar button, such as sub-menus and other styles, which close on a
    // press outside them.
    if (!event.m_bClaimed && event.m_nType == EVENT_MOUSE_DOWN) Hide();
}

// Calls go up the chain first, so with three levels open the outermost menu runs before the inner
// ones.
void kivMenu::Doit() {
    // The parent's delay scripts keep running while a modal sub-menu is up.
    if (m_poParentMenu) m_poParentMenu->Doit();
    kivPlane::Doit();
}
