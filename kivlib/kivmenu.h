// Drop-down menus: the menu-bar button, the menu plane with its rows and caps, the rows with
// their check marks, shortcut texts and sub-menus, and the delay before a sub-menu opens.
// The room defines, owns and shows the menus (kivRoom).
#pragma once

#include <cstdint>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"

class kivMenu;
class kivText;
class kivView;

// Item ids: -1 ends a list, -2 is a separator.
constexpr int32_t MENU_ITEM_END = -1;
constexpr int32_t MENU_ITEM_SEPARATOR = -2;
constexpr int kMaxMenuItems = 100;

// One row of a menu as the room defines it.
struct kivMenuItemDef {
    int32_t m_nId = MENU_ITEM_END;
    // String key of the label.
    const char* m_pszLabel = nullptr;
    int32_t m_nSubmenu = -1;
    // Shortcut key shown beside the label; 0 = none.
    char m_cKey = 0;
};

// One menu as the room defines it: its id and its item ids, ended by -1.
struct kivMenuDef {
    kivMenuDef() {
        for (int32_t& item : m_aItems) item = MENU_ITEM_END;
    }
    int32_t m_nId = -1;
    int32_t m_aItems[kMaxMenuItems + 1];
};

// Cels of every view used for menu rows.
enum kivMenuCel : int32_t {
    MENU_CEL_TOP_CAP = 4,
    MENU_CEL_BOTTOM_CAP = 5,
    MENU_CEL_SEPARATOR = 6,
};

// Menu styles.
enum : int32_t {
    MENU_STYLE_DROPDOWN = 0,
    MENU_STYLE_LIST = 1,
};

// A button of the menu bar: opens its menu, or closes it when it is open.
class kivMenuButton : public kivRolloverButton {
public:
    // Anchor mode 1 opens the menu upwards from the button.
    kivMenuButton(int32_t menuId, int32_t anchor);
    void Click() override;
    // A row of a list-style menu was chosen; the drop-list button fills these.
    virtual void OnMenuItemChosen(int32_t itemId, int32_t how) {}
    virtual void NotifyItemChosen(int32_t itemId) {}

    int32_t GetMenuId() const { return m_nMenuId; }
    int32_t GetAnchor() const { return m_nAnchor; }
    // The button's position in window coordinates.
    int32_t GetWindowX();
    int32_t GetWindowY();

protected:
    int32_t m_nAnchor;
    int32_t m_nMenuId;
};

// One row of a menu.
class kivMenuItem : public kivRolloverButton {
public:
    kivMenuItem(int32_t itemId, kivMenu* menu);
    ~kivMenuItem() override;

    void OnMouseMove(kivEvent& event) override;
    void Hide() override;
    void Show() override;
    void Click() override;
    void Enable() override;
    void Disable() override;
    void UpdateLook() override;

    bool IsSeparator() const { return m_nItemId == MENU_ITEM_SEPARATOR; }
    int32_t GetItemId() const { return m_nItemId; }
    int32_t GetSubmenuId() const { return m_nSubmenu; }
    kivMenu* GetMenu() const { return m_poMenu; }
    kivView* GetArrow() const { return m_poArrow; }
    kivView* GetCheck() const { return m_poCheck; }

    void ShowCheck();
    void HideCheck();
    void ToggleCheck();
    bool IsChecked() const { return m_poCheck != nullptr; }
    // Shown right-aligned over the label's box.
    void SetShortcutText(const std::string& text);
    std::string GetShortcutText() const;
    kivText* GetShortcut() const { return m_poShortcut; }
    void OpenSubmenu();
    void CloseSubmenu();

    // Used by the menu when it builds or replaces the row.
    void SetItemId(int32_t itemId);
    void SetSubmenu(int32_t submenuId, int32_t arrowView);

private:
    void SetDecorationCels(int32_t cel);
    void StopDelay();

    int32_t m_nItemId;
    int32_t m_nSubmenu = -1;
    kivMenu* m_poMenu;
    kivView* m_poArrow = nullptr;
    kivView* m_poCheck = nullptr;
    kivText* m_poShortcut = nullptr;
};

// Opens an item's sub-menu once the pointer has rested on it for half a second.
class kivMenuDelayScript : public kivScript {
public:
    explicit kivMenuDelayScript(kivMenuItem* item) : m_poItem(item) {}
    void HandleState() override;

private:
    kivMenuItem* m_poItem;
};

class kivMenu : public kivPlane {
public:
    kivMenu(int32_t style, bool modal, kivPlane* parent);
    ~kivMenu() override;

    void HandleEvent(kivEvent& event) override;
    void Doit() override;
    // Clearing roll-overs stops at a menu.
    bool ClearsParentRollovers() override { return false; }

    void BuildItems(int32_t menuId);
    bool AddItemById(int32_t itemId, int32_t view, int32_t where, bool withSubmenus);
    // Definitions ended by id -1; each further one goes after the one before.
    bool AddItems(const kivMenuItemDef* defs, int32_t view, int32_t where, bool withSubmenus);
    // where: -2 at the end, -1 at the front, n after item n, -n before item n. View -1 is the
    // menu's item view.
    bool AddItem(const kivMenuItemDef* def, int32_t view, int32_t where, bool withSubmenus);
    void ReplaceItem(int32_t newItemId, int32_t oldItemId);
    // occurrence below 1: the first item with the id; else the occurrence-th (from 1).
    bool RemoveItem(int32_t itemId, int32_t occurrence);
    std::string KeyText(char key);
    int32_t GetItemView();
    int32_t MeasureItem(const char* label, const std::string& shortcut);
    int32_t MeasureItemDef(const char* labelKey, char key);
    void Layout();
    // x, y in main-plane coordinates.
    void Place(int32_t x, int32_t y, int32_t anchor);
    void Show();
    void Hide();
    void CloseSubmenus();
    void RestoreParentHighlight();

    void SetOwnerButton(kivMenuButton* button) { m_poOwnerButton = button; }
    kivMenuButton* GetOwnerButton() const { return m_poOwnerButton; }
    void SetParentMenu(kivMenu* parent) { m_poParentMenu = parent; }
    kivMenu* GetParentMenu() const { return m_poParentMenu; }
    int32_t GetStyle() const { return m_nStyle; }
    int32_t GetMenuId() const { return m_def.m_nId; }
    const kivMenuDef& GetDefinition() const { return m_def; }
    int32_t GetOpenItem() const { return m_nOpenItem; }
    void SetOpenItem(int32_t itemId) { m_nOpenItem = itemId; }
    // Owned; shown and hidden with the menu.
    void SetDecoration(kivView* decoration);
    kivView* GetDecoration() const { return m_poDecoration; }
    kivMenuItem* GetItem(int32_t itemId);
    kivMenuItem* ItemAt(int32_t index);
    int32_t ItemCount();
    kivView* GetTopCap() { return GetView(0); }
    kivView* GetBottomCap() { return GetView(1); }
    int32_t GetMenuWidth() const { return m_nMenuWidth; }
    int32_t GetMenuHeight() const { return m_nMenuHeight; }
    // The item view chosen by the last layout.
    int32_t GetChosenView() const { return m_nItemView; }

private:
    // Places the caps and rows from the plane's top.
    void StackRows();
    bool IsOnCap(int32_t x, int32_t y);

    int32_t m_nStyle;
    int32_t m_nOpenItem = -1;
    kivMenu* m_poParentMenu = nullptr;
    kivMenuButton* m_poOwnerButton = nullptr;
    kivMenuDef m_def;
    kivView* m_poDecoration = nullptr;
    int32_t m_nItemView = 0;
    int32_t m_nMenuWidth = 0;
    int32_t m_nMenuHeight = 0;
};

// The width of a sprite view's first cel; 0 when it does not load.
int32_t GetViewWidth(int32_t view);
// One-line width of a text in a font; 0 until the text feature measures it.
int32_t MeasureTextWidth(const char* text, int32_t font);
