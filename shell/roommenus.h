// The application's menus: the definitions the games, the shell and the built-in tables give,
// the menu bar's button tables, and the seat pop-up menus.
#pragma once

#include <cstdint>

struct PlayerCountLimits;

// One drop-down menu: its id, then its item ids in order (-2 a separator, -1 the end; the
// entries after the end are -1). A table of them ends with menu id -1.
struct MenuDefinition {
    int32_t m_nId;
    int32_t m_aItems[100];
};

// One menu item: command id, label key (looked up when shown), sub-menu id (-1 none) and flag
// (1 for the two screen-mode items). A table of them ends with command id -1.
struct MenuItemDefinition {
    int32_t m_nId;
    const char* m_pszLabel;
    int32_t m_nSubmenu;
    int32_t m_nFlag;
};

// Menus and commands of the built-in tables.
enum : int32_t {
    MENU_FILE_MAIN = 100000,
    MENU_FILE_GAME = 100001,
    MENU_WIN_ANIMATIONS = 100014,
    MENU_GAMES_MAIN = 100029,
    MENU_GAMES_GAME = 100030,
    MENU_TUTORIALS = 100034,
    MENU_VIEW_MAIN = 100036,
    MENU_VIEW_GAME = 100037,
    MENU_HELP_GAME = 100059,
    MENU_HELP_MAIN = 100060,
    MENU_SEAT_FULL = 5000,
    MENU_SEAT_NO_HUMANS = 5001,
    MENU_SEAT_NO_COMPUTERS = 5002,
    MENU_SEAT_AT_MINIMUM = 5003,
    MENU_SEAT_AT_MINIMUM_NO_COMPUTERS = 5004,
    MENU_SEAT_AT_MINIMUM_NO_HUMANS = 5005,
    MENU_STATISTICS = 5006,

    CMD_EXIT = 100002,
    CMD_STATISTICS = 100004,
    CMD_HIGH_SCORES = 100005,
    CMD_FACE_CREATOR = 100006,
    CMD_SIGN_IN = 100007,
    CMD_SAVE = 100008,
    CMD_RESTORE = 100009,
    CMD_NEW = 100010,
    CMD_SYNC_VIEWER = 100012,
    CMD_FIRST_WIN_ANIMATION = 100015,
    CMD_INTERNET_GAMES = 100031,
    CMD_MAIN_SCREEN = 100032,
    CMD_REWARDS = 100033,
    CMD_EXTRA = 100035,
    CMD_ENVIRONMENT = 100038,
    CMD_BACKGROUNDS = 100042,
    CMD_CARDS = 100043,
    CMD_SPACEMAKER = 100045,
    CMD_GAME_PLAYERS = 100046,
    CMD_GAME_SETTINGS = 100047,
    CMD_PRODUCT_HELP = 100058,
    CMD_GAME_HELP = 100061,
    CMD_GETTING_STARTED = 100062,
    CMD_TUTORIAL = 100063,
    CMD_TUTORIAL_OPTION = 100064,
    CMD_LEGEND = 100065,
    CMD_SETUP_WIZARD = 100066,
    CMD_ABOUT = 100067,
    CMD_WEB_SITE = 100068,
    CMD_CLEAR_SEAT = 100079,
    CMD_REAL_PERSON = 100080,
    CMD_FIRST_CHARACTER = 100081,
    CMD_LAST_CHARACTER = 100113,
};

// The built-in definition of a menu; null when the table has none.
const MenuDefinition* FindBuiltInMenu(int32_t menuId);
// The built-in definition of an item; null when the table has none.
const MenuItemDefinition* FindBuiltInMenuItem(int32_t itemId);
// The first definition with the id in a table ended by id -1; null for a null table.
const MenuDefinition* FindMenuIn(const MenuDefinition* table, int32_t menuId);
const MenuItemDefinition* FindMenuItemIn(const MenuItemDefinition* table, int32_t itemId);
// The seat pop-up menu for the occupied seats and the game's limits.
int32_t SeatMenuFor(int32_t occupied, const PlayerCountLimits& limits);
