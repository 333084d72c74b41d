// The engine's base of every screen. One room is current at a time (KIVroom). The room owns its
// script, its drop-down menus and its menu bar, routes the shell's events to the modal plane,
// the capture plane or the planes under the point, and runs its script and every plane each
// step.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class kivEvent;
class kivMenu;
class kivMenuButton;
class kivMenuItem;
class kivScript;
class kivText;
class kivView;
struct kivMenuDef;
struct kivMenuItemDef;

// One button of the menu bar; a table of them ends with menu id -1.
struct kivMenuBarItem {
    int32_t m_nMenuId;
    int32_t m_nView;
    // Pixels to the next button.
    int32_t m_nAdvance;
};

struct kivMenuButtonDef {
    int32_t m_nMenuId = -1;
    int32_t m_nView = 0;
};

class kivRoom : public kivObject {
public:
    kivRoom();
    ~kivRoom() override;

    virtual void Init();
    virtual void HandleEvent(kivEvent& event);
    // One step: the room script, then every plane.
    virtual void Doit();
    // Run instead of Doit while a modal plane is up.
    virtual void ModalDoit() {}
    // A control of a plane was used; nothing here.
    virtual void OnButtonClicked(int32_t id) {}
    virtual void OnButtonRightClicked(int32_t id) {}
    virtual void OnCheckBoxChanged(int32_t id) {}
    virtual void OnScrollBoxChanged(int32_t id) {}
    // Deletes the menus, then builds the bar from GetMenuBarItems; false when the room has a
    // bar but no table.
    virtual bool CreateMenuBar();
    virtual bool HasMenuBar() { return false; }
    virtual bool OnMenuBarCreated() { return true; }
    // Fills or adjusts a drop-down menu when it is created.
    virtual bool PrepareMenu(kivMenu* menu, int32_t menuId) { return true; }
    // The bar's origin and its button table; false without a menu bar.
    virtual bool GetMenuBarItems(int32_t& x, int32_t& y, const kivMenuBarItem*& table) { return false; }
    // View numbers of the bar's left and right end pieces; 0 = none.
    virtual void GetMenuBarViews(int32_t& left, int32_t& right) { left = right = 0; }
    virtual bool GetMenuButtonDef(int32_t menuId, kivMenuButtonDef& def) { return false; }
    // Offers the event to every menu-bar button; true.
    virtual bool HandleMenuBarEvent(kivEvent& event);
    virtual bool GetMenuItemIds(int32_t menuId, kivMenuDef& def) { return false; }
    virtual bool GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) { return false; }
    // A chosen menu command or keyboard shortcut; menu is -1 for a shortcut.
    virtual void DoMenuCommand(int32_t command, int32_t menu) {}
    virtual bool IsMenuItemAllowed(int32_t itemId, bool enabled) { return enabled; }

    int32_t GetPicture() const { return m_nPicture; }
    // Also the main plane's background picture.
    void SetPicture(int32_t picture);
    void SetBackgroundColor(int red, int green, int blue);
    // Deletes the script set before; a new one starts with the room as its client.
    void SetScript(kivScript* script);
    kivScript* GetScript() const { return m_poScript; }

    // Drop-down menus. Style 0: a menu of the bar or a sub-menu; 1: a drop-list's list.
    kivMenu* GetMenu(int32_t menuId);
    kivMenu* CreateMenu(int32_t menuId, int32_t style, bool modal);
    // x, y in main-plane coordinates; parent is the menu a sub-menu opens from.
    kivMenu* ShowMenu(int32_t menuId, int32_t x, int32_t y, int32_t anchor, kivMenu* parent, int32_t style);
    void CloseMenu(int32_t menuId);
    void CloseAllMenus();
    bool IsMenuShown(int32_t menuId);
    void DeleteMenu(int32_t menuId);
    void CloseSubmenus(int32_t menuId);
    // Every menu-bar button and every menu.
    void DeleteMenus();
    kivList& GetMenus() { return m_menus; }

    // The menu bar.
    kivMenuButton* GetMenuButton(int32_t menuId);
    kivList& GetMenuButtons() { return m_menuButtons; }
    // where: -1 before the first button, -2 after the last, n after the button of menu n, -n
    // before it. False when that button or the room's definition is missing.
    bool InsertMenuButton(int32_t menuId, int32_t gap, int32_t where);
    bool RemoveMenuButton(int32_t menuId);
    void HideMenuBar() { SetMenuBarShown(false); }
    void ShowMenuBar() { SetMenuBarShown(true); }
    // The menu bar's end views and buttons shown or hidden.
    void SetMenuBarShown(bool show);
    void AddMenuDecoration(int32_t menuId);

    // Items over all menus; an item id may repeat across menus.
    kivMenuItem* GetMenuItem(int32_t itemId, int32_t n);
    void SetMenuItemEnabled(int32_t itemId, bool enabled);
    void DisableMenuItem(int32_t itemId) { SetMenuItemEnabled(itemId, false); }
    bool IsMenuItemEnabled(int32_t itemId);
    void CheckMenuItem(int32_t itemId);
    void UncheckMenuItem(int32_t itemId);
    void UncheckMenu(int32_t menuId);
    void ReplaceMenuItem(int32_t newItemId, int32_t oldItemId);

    // The debug texts the settings asked for; null when off.
    kivText* GetFrameRateText() const { return m_poFrameRateText; }
    kivText* GetBuildText() const { return m_poBuildText; }
    kivText* GetPointerText(int n) const { return n >= 0 && n < 3 ? m_poPointerTexts[n] : nullptr; }

protected:
    kivScript* m_poScript = nullptr;
    kivList m_menus;
    kivList m_menuButtons;
    // Held only while the bar is being built.
    kivView* m_poLeftEnd = nullptr;
    kivView* m_poRightEnd = nullptr;
    int32_t m_nPicture = 0;

private:
    void CreateDebugTexts();
    void DeleteDebugTexts();
    // Adds a new menu-bar button to the main plane.
    kivMenuButton* AddMenuBarButton(int32_t menuId, int32_t view, int32_t x, int32_t y);
    kivMenu* NewMenu(int32_t menuId, int32_t style, bool modal);
    bool IsOwnMenu(const void* plane) const;

    kivText* m_poFrameRateText = nullptr;
    kivText* m_poBuildText = nullptr;
    kivText* m_poPointerTexts[3] = {};
};

extern kivRoom* KIVroom;

// Sends a menu command to the current room (the window's keyboard shortcuts use it).
void SendMenuCommand(int32_t command);
