/*
 * Runs a room: its picture and debug texts on the main plane, its script, its menus and menu bar,
 * and the routing of events to planes. An event arrives in the coordinates of one plane, is turned
 * into window coordinates and then into those of the plane that receives it. Menus are built on
 * demand by id and kept in m_menus; m_menuButtons holds the bar's buttons in bar order, while the
 * main plane, if there is one, deletes them. Code that deletes a menu or button has to take it off
 * its list first.
 */
#include "kivlib/kivroom.h"

#include <algorithm>
#include <cstdio>

#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/blockalloc.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

// Set by the constructor to the newest room and cleared by the destructor; null while there is no
// room.
kivRoom* KIVroom = nullptr;

namespace {

// A higher priority lies above: the buttons cover both end pieces, and the right piece covers the
// left.
constexpr int32_t kMenuBarButtonPriority = 10002;
constexpr int32_t kLeftEndPriority = 10000;
constexpr int32_t kRightEndPriority = 10001;
// Each menu made while the bar is being built moves the end pieces this far right.
constexpr int32_t kEndPieceShift = 54;
// A bar of this many buttons puts its end pieces at x 0.
constexpr int32_t kEndPieceBaseButtons = 6;
constexpr int32_t kDecorationView = 3200502;

kivPlane* RoomMainPlane() {
    return KIVshell ? KIVshell->GetMainPlane() : nullptr;
}

kivMenu* MenuAt(kivList& menus, int i) {
    return static_cast<kivMenu*>(menus.At(i));
}

kivMenuButton* ButtonAt(kivList& buttons, int i) {
    return static_cast<kivMenuButton*>(buttons.At(i));
}

// Converts the event's point from window coordinates to the plane's and hands it over.
void SendToPlane(kivPlane* plane, kivEvent& event, int32_t windowX, int32_t windowY) {
    // The event is rewritten in place, so a caller that sends it on again must keep the window
    // coordinates itself. Window x 120 becomes 20 on a plane whose left is 100.
    event.m_nX = windowX - plane->GetLeft();
    event.m_nY = windowY - plane->GetTop();
    event.m_pPlane = plane;
    plane->HandleEvent(event);
}

}  // namespace

// Does nothing while there is no room.
void SendMenuCommand(int32_t command) {
    if (KIVroom) KIVroom->DoMenuCommand(command, -1);
}

// The peak is reset here so that the figure logged by the destructor counts from the start of this
// room.
kivRoom::kivRoom() {
    KIVroom = this;
    ResetAllocatedPeak();
}

kivRoom::~kivRoom() {
    DebugLog("Max Memory used = %d.\n", static_cast<int>(GetBlockAllocStats().peakBytes));
    while (m_menus.Size() > 0) {
        kivMenu* menu = MenuAt(m_menus, m_menus.Size() - 1);
        // Delete on the list only unlinks the menu; the object is deleted separately on the next
        // line.
        m_menus.Delete(menu);
        delete menu;
    }
    DeleteDebugTexts();
    // Dialogs left open go with the room; the main plane stays.
    if (KIVshell) {
        // The main plane has to be first in the list, because the loop below deletes from the end
        // until one plane is left. It relies on a deleted plane leaving the list by itself.
        kivList& planes = KIVshell->GetPlanes();
        if (planes.Size() > 0 && planes.At(0) != KIVshell->GetMainPlane())
            Assert("(kivPlane *)KIVshell->planes.At(0) == KIVshell->pMainPlane", "kivlib/kivroom", __LINE__);
        while (planes.Size() > 1) delete planes.At(planes.Size() - 1);
        // The menu-bar buttons go with the main plane's controls.
        m_menuButtons.RemoveAll();
        if (kivPlane* main = KIVshell->GetMainPlane()) main->DeleteAllControls();
    }
    // Needed when there is no shell and the block above was skipped; otherwise the list is already
    // empty.
    m_menuButtons.RemoveAll();
    // The script is deleted before KIVroom is cleared. The global is left alone if a later room
    // has already taken it over.
    SetScript(nullptr);
    if (KIVroom == this) KIVroom = nullptr;
}

void kivRoom::Init() {
    kivPlane* main = RoomMainPlane();
    if (!main) return;
    main->SetDragBarHeight(0);
    main->Show();
    // SetPicture only stores the number while there is no main plane; a picture chosen that early
    // is applied here.
    SetPicture(m_nPicture);
    CreateDebugTexts();
}

namespace {

// One below the left end piece of the menu bar, so the bar covers these texts where they meet.
constexpr int32_t kDebugTextPriority = 9999;

kivText* NewDebugText(kivPlane* main, int32_t font, int32_t width, int32_t x, int32_t y, int32_t alignment,
                      const char* text) {
    auto* debug = new kivText;
    debug->SetPlane(main);
    debug->Setup(text, font, width, 15, x, y, kDebugTextPriority, alignment, -1);
    debug->SetBackColor(192, 192, 192);
    debug->Show();
    return debug;
}

}  // namespace

void kivRoom::CreateDebugTexts() {
    kivPlane* main = RoomMainPlane();
    if (!main) return;
    // Each text is made only when its flag is on and it does not exist yet, so calling this again
    // adds just what is missing.
    if (g_bShowFrameRate && !m_poFrameRateText)
        m_poFrameRateText = NewDebugText(main, 4, 100, 0, 0, ALIGN_VCENTER | ALIGN_HCENTER, "");
    if (g_bShowBuildVersion && !m_poBuildText) {
        char built[64];
        std::snprintf(built, sizeof(built), "Built: %s %s", __DATE__, __TIME__);
        m_poBuildText =
            NewDebugText(main, 27, 100, main->GetWidth() - 100, 0, ALIGN_VCENTER | ALIGN_HCENTER, built);
        // The first width and position are provisional. If the text measures 150 on a main plane
        // 640 wide, the box becomes 158 wide and moves to x 482, flush with the right side.
        m_poBuildText->SizeToText();
        m_poBuildText->SetWidth(m_poBuildText->GetWidth() + 8);
        m_poBuildText->SetPosition(main->GetWidth() - m_poBuildText->GetWidth(), 0);
    }
    if (g_bShowMousePosition && !m_poPointerTexts[0]) {
        // Each box is as wide as the longest text it can get (two five-digit negative
        // numbers), and the three stand side by side at the bottom right.
        const char* const widest[3] = {" Screen: -88888,-88888", " Client: -88888,-88888",
                                       " Dialog: -88888,-88888"};
        int32_t right = main->GetWidth();
        // Placed from right to left, since the left side of one box is the right end of the next.
        // With boxes 128 wide on a plane 800 wide, x runs 672, 544, 416.
        for (int i = 2; i >= 0; --i) {
            kivText* text =
                NewDebugText(main, 4, 90, 0, main->GetHeight() - 15, ALIGN_LEFT | ALIGN_VCENTER, widest[i]);
            const int32_t width = std::max<int32_t>(90, text->GetTextWidth() + 8);
            right -= width;
            text->SetWidth(width);
            text->SetPosition(right, main->GetHeight() - 15);
            // The widest text was there for measuring only.
            text->SetText("");
            m_poPointerTexts[i] = text;
        }
    }
}

// The pointers are reset because CreateDebugTexts takes a null one as the sign to make the text
// again.
void kivRoom::DeleteDebugTexts() {
    delete m_poFrameRateText;
    m_poFrameRateText = nullptr;
    delete m_poBuildText;
    m_poBuildText = nullptr;
    DeleteEach(m_poPointerTexts);
}

void kivRoom::SetPicture(int32_t picture) {
    m_nPicture = picture;
    if (kivPlane* main = RoomMainPlane()) main->SetPicture(picture, 0);
}

void kivRoom::SetBackgroundColor(int red, int green, int blue) {
    if (kivPlane* main = RoomMainPlane()) main->SetBackgroundColor(red, green, blue);
}

// The room owns the script and deletes the old one first, so the current script must not be passed
// in again. The member is null during that deletion, and it is set before Init so that the new
// script can already be found through the room.
void kivRoom::SetScript(kivScript* script) {
    kivScript* old = m_poScript;
    m_poScript = nullptr;
    delete old;
    m_poScript = script;
    if (script) script->Init(this);
}

// Compares addresses and never follows the pointer.
bool kivRoom::IsOwnMenu(const void* plane) const {
    for (int i = 0; i < m_menus.Size(); ++i)
        if (m_menus.At(i) == plane) return true;
    return false;
}

// The first case that applies decides: a modal plane takes the event alone; a capture plane gets
// it first and ends the matter by claiming it; a mouse press goes to the plane it came from or,
// after an unclaimed capture, the one under the point; other events go round the planes of the
// window.
void kivRoom::HandleEvent(kivEvent& event) {
    if (!KIVshell || event.m_bClaimed || !event.m_pPlane) return;
    kivPlane* from = event.m_pPlane;
    int32_t x = event.m_nX + from->GetLeft();
    int32_t y = event.m_nY + from->GetTop();
    VWindow* window = from->GetWindow();
    kivPlane* modal = KIVshell->GetModalPlane();
    // A modal plane that is already closing no longer holds events back from the others.
    if (modal && !modal->IsClosing()) {
        SendToPlane(modal, event, x, y);
        return;
    }
    if (kivPlane* capture = KIVshell->GetCapturePlane()) {
        SendToPlane(capture, event, x, y);
        if (event.m_bClaimed) return;
        // SendToPlane left the point in the capture plane's coordinates. It is put back to the
        // window's, and the plane under it is looked up afresh, because the event may have come
        // from elsewhere.
        event.m_nX = x;
        event.m_nY = y;
        from = KIVshell->FindPlaneAt(x, y, window);
        if (!from) return;
    }
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        // The bar's buttons lie on the main plane, whose coordinates are the window's.
        kivEvent atBar = event;
        atBar.m_nX = x;
        atBar.m_nY = y;
        bool onBar = false;
        for (int i = 0; i < m_menuButtons.Size() && !onBar; ++i)
            onBar = ButtonAt(m_menuButtons, i)->IsHit(atBar);
        // A press outside both the bar and the menus closes whatever is open. A press on a bar
        // button is left to that button, and one on a menu to the menu.
        if (!onBar && !IsOwnMenu(from)) CloseAllMenus();
        SendToPlane(from, event, x, y);
        return;
    }
    kivList& planes = KIVshell->GetPlanes();
    // Runs from the last plane to the first. If a handler cuts the list to 3 planes while i is 5,
    // i is set to 3 and the loop goes on with index 2, the last one left.
    for (int i = planes.Size() - 1; i >= 0; --i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane->GetWindow() != window || plane->IsHidden() || plane->IsClosing()) continue;
        SendToPlane(plane, event, x, y);
        // A handler may delete planes.
        if (i > planes.Size()) i = planes.Size();
    }
}

void kivRoom::Doit() {
    if (m_poScript) m_poScript->Doit();
    if (!KIVshell) return;
    kivList& planes = KIVshell->GetPlanes();
    // The size is read again on each pass, so planes added at the end meanwhile get their turn
    // too.
    for (int i = 0; i < planes.Size(); ++i) static_cast<kivPlane*>(planes.At(i))->Doit();
}

// Menus.

kivMenu* kivRoom::GetMenu(int32_t menuId) {
    // CreateMenu and ShowMenu both look here before they call NewMenu, which keeps it to one menu
    // per id.
    for (int i = 0; i < m_menus.Size(); ++i)
        if (MenuAt(m_menus, i)->GetMenuId() == menuId) return MenuAt(m_menus, i);
    return nullptr;
}

kivMenu* kivRoom::NewMenu(int32_t menuId, int32_t style, bool modal) {
    auto* menu = new kivMenu(style, modal, RoomMainPlane());
    menu->BuildItems(menuId);
    // The menu joins the list with its items built but before the two PrepareMenu calls, so these
    // can already find it and its items by id.
    m_menus.AddToEnd(menu);
    PrepareMenu(menu, menuId);
    if (KIVshell) KIVshell->PrepareMenu(menu, menuId);
    return menu;
}

kivMenu* kivRoom::CreateMenu(int32_t menuId, int32_t style, bool modal) {
    if (kivMenu* existing = GetMenu(menuId)) {
        if (existing->IsModal() == modal && existing->GetStyle() == style) return existing;
        DeleteMenu(menuId);
    }
    kivMenu* menu = NewMenu(menuId, style, modal);
    // The end pointers are set only during the last part of CreateMenuBar, so the shift applies to
    // menus made by the OnMenuBarCreated calls. A menu that is reused returned earlier and moves
    // nothing.
    for (kivView* end : {m_poLeftEnd, m_poRightEnd})
        if (end) end->SetPosition(end->GetX() + kEndPieceShift, end->GetY());
    return menu;
}

kivMenu* kivRoom::ShowMenu(int32_t menuId, int32_t x, int32_t y, int32_t anchor, kivMenu* parent,
                           int32_t style) {
    kivMenu* menu = GetMenu(menuId);
    // A menu built in another style (a drop list's and a menu bar's sub-menu share an id) is built
    // again, so that its choice goes where this opening sends it.
    if (menu && menu->GetStyle() != style && !menu->IsShown()) {
        DeleteMenu(menuId);
        menu = nullptr;
    }
    // Goes straight to NewMenu, past CreateMenu, so opening a menu never shifts the end pieces.
    if (!menu) menu = NewMenu(menuId, style, true);
    // Without a parent argument, a parent set by an earlier opening stays.
    if (parent) menu->SetParentMenu(parent);
    menu->Place(x, y, anchor);
    menu->Show();
    return menu;
}

void kivRoom::CloseMenu(int32_t menuId) {
    if (kivMenu* menu = GetMenu(menuId)) menu->Hide();
}

// Menus are hidden, not deleted, so ShowMenu can open them again without rebuilding their items.
void kivRoom::CloseAllMenus() {
    for (int i = 0; i < m_menus.Size(); ++i) MenuAt(m_menus, i)->Hide();
}

bool kivRoom::IsMenuShown(int32_t menuId) {
    kivMenu* menu = GetMenu(menuId);
    return menu && menu->IsShown();
}

void kivRoom::DeleteMenu(int32_t menuId) {
    kivMenu* menu = GetMenu(menuId);
    if (!menu) return;
    // Unlinked first, so the scan below meets only the remaining menus. Without that scan they
    // would keep a pointer to a deleted parent.
    m_menus.Delete(menu);
    // Sub-menus opened from it forget it.
    for (int i = 0; i < m_menus.Size(); ++i)
        if (MenuAt(m_menus, i)->GetParentMenu() == menu) MenuAt(m_menus, i)->SetParentMenu(nullptr);
    delete menu;
}

void kivRoom::CloseSubmenus(int32_t menuId) {
    kivMenu* menu = GetMenu(menuId);
    if (!menu) return;
    for (int i = 0; i < menu->ItemCount(); ++i) menu->ItemAt(i)->CloseSubmenu();
}

// Buttons are deleted through the main plane they were added to, or directly when it is gone. Both
// loops end because each pass takes one entry off its list.
void kivRoom::DeleteMenus() {
    kivPlane* main = RoomMainPlane();
    while (m_menuButtons.Size() > 0) {
        kivMenuButton* button = ButtonAt(m_menuButtons, 0);
        m_menuButtons.Delete(button);
        if (main)
            main->DeleteButton(button, -1);
        else
            delete button;
    }
    while (m_menus.Size() > 0) DeleteMenu(MenuAt(m_menus, 0)->GetMenuId());
}

// The menu bar.

kivMenuButton* kivRoom::AddMenuBarButton(int32_t menuId, int32_t view, int32_t x, int32_t y) {
    kivPlane* main = RoomMainPlane();
    if (!main) return nullptr;
    // The caller has to put the button into m_menuButtons, since its place there differs:
    // CreateMenuBar appends, InsertMenuButton may insert.
    auto* button = new kivMenuButton(menuId, 1);
    main->AddButton(button, menuId, view, x, y, kMenuBarButtonPriority, "", -1, -1, -1, -1, 0);
    return button;
}

// The old menus and buttons go even when the room has no bar, which counts as success. False means
// that a bar was expected but GetMenuBarItems gave no table.
bool kivRoom::CreateMenuBar() {
    DeleteMenus();
    if (!HasMenuBar()) return true;
    int32_t x = 0;
    int32_t y = 0;
    const kivMenuBarItem* table = nullptr;
    GetMenuBarItems(x, y, table);
    if (!table) return false;
    // Cleared before the loop so that the menus made for the table's own buttons do not shift end
    // pieces; endX below already allows for those buttons.
    m_poLeftEnd = nullptr;
    m_poRightEnd = nullptr;
    // The table ends at the entry with menu id -1. An entry's advance is the distance to the next
    // button.
    for (const kivMenuBarItem* entry = table; entry->m_nMenuId != -1; ++entry) {
        kivMenuButton* button = AddMenuBarButton(entry->m_nMenuId, entry->m_nView, x, y);
        if (!button) break;
        x += entry->m_nAdvance;
        m_menuButtons.AddToEnd(button);
        CreateMenu(entry->m_nMenuId, MENU_STYLE_DROPDOWN, true);
    }
    // The end pieces carry their own cel offsets.
    int32_t endX = (m_menuButtons.Size() - kEndPieceBaseButtons) * table[0].m_nAdvance;
    int32_t left = 0;
    int32_t right = 0;
    GetMenuBarViews(left, right);
    if (kivPlane* main = RoomMainPlane()) {
        // With an advance of 54, eight buttons put both pieces at (8 - 6) * 54 = 108 and five put
        // them at -54. A view number of 0 means no piece on that side.
        if (left) m_poLeftEnd = main->AddView(nullptr, left, left, endX, 0, kLeftEndPriority, 0, 255, false);
        if (right)
            m_poRightEnd = main->AddView(nullptr, right, right, endX, 0, kRightEndPriority, 0, 255, false);
    }
    // Buttons inserted during these two calls make new menus through CreateMenu, which pushes the
    // end pieces along. Clearing the pointers afterwards keeps later menus from moving them.
    OnMenuBarCreated();
    if (KIVshell) KIVshell->OnMenuBarCreated();
    m_poLeftEnd = nullptr;
    m_poRightEnd = nullptr;
    return true;
}

// Each button gets the event in turn, and the result is true even when the bar is empty.
bool kivRoom::HandleMenuBarEvent(kivEvent& event) {
    for (int i = 0; i < m_menuButtons.Size(); ++i) ButtonAt(m_menuButtons, i)->HandleEvent(event);
    return true;
}

kivMenuButton* kivRoom::GetMenuButton(int32_t menuId) {
    for (int i = 0; i < m_menuButtons.Size(); ++i)
        if (ButtonAt(m_menuButtons, i)->GetMenuId() == menuId) return ButtonAt(m_menuButtons, i);
    return nullptr;
}

bool kivRoom::InsertMenuButton(int32_t menuId, int32_t gap, int32_t where) {
    // The button before which the new one goes (null: at the end), and the one it follows.
    int insertAt = m_menuButtons.Size();
    // -1 means the front and -2 the end; otherwise a positive id means after that button and a
    // negative one before it. On a bar with ids 10, 20, 30, where = 20 gives index 2 and -20 gives
    // index 1.
    if (where == -1) {
        insertAt = 0;
    } else if (where != -2) {
        kivMenuButton* anchor = GetMenuButton(where < 0 ? -where : where);
        if (!anchor) return false;
        insertAt = m_menuButtons.IndexOf(anchor) + (where > 0 ? 1 : 0);
    }
    kivMenuButtonDef def;
    // Anchor and definition are checked before the button is made, so a failure up to here leaves
    // the bar unchanged.
    if (!GetMenuButtonDef(menuId, def)) {
        Assert("false", "kivlib/kivroom", __LINE__);
        return false;
    }
    kivMenuButton* button = AddMenuBarButton(def.m_nMenuId, def.m_nView, 0, 0);
    if (!button) return false;
    const int count = m_menuButtons.Size();
    if (insertAt >= count) {
        // The first button of an empty bar stays at 0, 0.
        if (count > 0) {
            kivMenuButton* last = ButtonAt(m_menuButtons, count - 1);
            button->SetPosition(last->GetX() + gap, last->GetY());
        }
        m_menuButtons.AddToEnd(button);
    } else {
        // The row is taken to be evenly spaced: every button from the new one on takes the
        // place of the one after it, and the last moves gap pixels right.
        kivMenuButton* displaced = ButtonAt(m_menuButtons, insertAt);
        int32_t lastX = ButtonAt(m_menuButtons, count - 1)->GetX();
        int32_t lastY = ButtonAt(m_menuButtons, count - 1)->GetY();
        button->SetPosition(displaced->GetX(), displaced->GetY());
        if (insertAt == 0)
            m_menuButtons.AddToFront(button);
        else
            m_menuButtons.AddAfter(m_menuButtons.At(insertAt - 1), button);
        // Going forward, each button reads its neighbour's place before that neighbour moves.
        // Inserting at index 1 into buttons at 0, 54, 108 with gap 54 puts the new one at 54, the
        // old second at 108 and the last at 162.
        for (int i = insertAt + 1; i < count; ++i) {
            kivMenuButton* next = ButtonAt(m_menuButtons, i + 1);
            ButtonAt(m_menuButtons, i)->SetPosition(next->GetX(), next->GetY());
        }
        ButtonAt(m_menuButtons, count)->SetPosition(lastX + gap, lastY);
    }
    CreateMenu(def.m_nMenuId, MENU_STYLE_DROPDOWN, true);
    return true;
}

bool kivRoom::RemoveMenuButton(int32_t menuId) {
    kivMenuButton* button = GetMenuButton(menuId);
    if (!button) return false;
    int index = m_menuButtons.IndexOf(button);
    int32_t stepX = 0;
    int32_t stepY = 0;
    // The distance to the next button is measured before this one is deleted, and every later
    // button moves back by it: with buttons at 0, 54, 108, removing the second brings the third to
    // 54. Removing the last moves nothing. The menu itself stays in m_menus.
    if (index + 1 < m_menuButtons.Size()) {
        kivMenuButton* next = ButtonAt(m_menuButtons, index + 1);
        stepX = next->GetX() - button->GetX();
        stepY = next->GetY() - button->GetY();
    }
    m_menuButtons.Delete(button);
    if (kivPlane* main = RoomMainPlane())
        main->DeleteButton(button, -1);
    else
        delete button;
    for (int i = index; i < m_menuButtons.Size(); ++i) {
        kivMenuButton* moved = ButtonAt(m_menuButtons, i);
        moved->SetPosition(moved->GetX() - stepX, moved->GetY() - stepY);
    }
    return true;
}

void kivRoom::SetMenuBarShown(bool show) {
    kivPlane* main = RoomMainPlane();
    int32_t left = 0;
    int32_t right = 0;
    GetMenuBarViews(left, right);
    // The end pieces are looked up by view number, because the member pointers are null again once
    // CreateMenuBar is done.
    for (int32_t view : {left, right}) {
        kivView* end = main && view ? main->GetView(view) : nullptr;
        if (end) show ? end->Show() : end->Hide();
    }
    for (int i = 0; i < m_menuButtons.Size(); ++i) {
        kivMenuButton* button = ButtonAt(m_menuButtons, i);
        show ? button->Show() : button->Hide();
    }
}

void kivRoom::AddMenuDecoration(int32_t menuId) {
    for (int i = 0; i < m_menus.Size(); ++i) {
        kivMenu* menu = MenuAt(m_menus, i);
        if (menu->GetMenuId() != menuId) continue;
        // Made on first use and kept by the menu; later calls only show it again. The menu serves
        // as the plane the view is drawn on.
        if (!menu->GetDecoration()) {
            auto* decoration = new kivView;
            decoration->SetPlane(menu);
            decoration->InitView(kDecorationView, 0, 0, 10099, 4);
            decoration->SetCel(7);
            decoration->SetAlpha(159);
            menu->SetDecoration(decoration);
        }
        menu->GetDecoration()->Show();
    }
}

// Menu items over all menus.

kivMenuItem* kivRoom::GetMenuItem(int32_t itemId, int32_t n) {
    for (int i = 0; i < m_menus.Size(); ++i) {
        kivMenu* menu = MenuAt(m_menus, i);
        for (int j = 0; j < menu->ItemCount(); ++j) {
            kivMenuItem* item = menu->ItemAt(j);
            // n counts down on matches alone. For an item present in two menus, n = 1 passes over
            // the first match, which makes n 0, and returns the second.
            if (item->GetItemId() == itemId && n-- == 0) return item;
        }
    }
    return nullptr;
}

void kivRoom::SetMenuItemEnabled(int32_t itemId, bool enabled) {
    // The same item id may occur in several menus, so n rises until no match is left and each copy
    // is changed.
    for (int n = 0; kivMenuItem* item = GetMenuItem(itemId, n); ++n) item->SetEnabled(enabled);
}

// Asks the first match only; an id found in no menu counts as disabled.
bool kivRoom::IsMenuItemEnabled(int32_t itemId) {
    kivMenuItem* item = GetMenuItem(itemId, 0);
    return item && item->IsEnabled();
}

void kivRoom::CheckMenuItem(int32_t itemId) {
    // Unlike SetMenuItemEnabled, this marks just the first match, as UncheckMenuItem does.
    if (kivMenuItem* item = GetMenuItem(itemId, 0)) item->ShowCheck();
}

void kivRoom::UncheckMenuItem(int32_t itemId) {
    if (kivMenuItem* item = GetMenuItem(itemId, 0)) item->HideCheck();
}

void kivRoom::UncheckMenu(int32_t menuId) {
    kivMenu* menu = GetMenu(menuId);
    if (!menu) return;
    for (int i = 0; i < menu->ItemCount(); ++i) menu->ItemAt(i)->HideCheck();
}

void kivRoom::ReplaceMenuItem(int32_t newItemId, int32_t oldItemId) {
    // Replaces the item in the first menu that has it; copies in other menus stay.
    kivMenuItem* item = GetMenuItem(oldItemId, 0);
    if (item && item->GetMenu()) item->GetMenu()->ReplaceItem(newItemId, oldItemId);
}
