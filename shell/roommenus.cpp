// The room's menus: the menu bar, where menus and items are defined, how drop-down menus are
// filled before they open, the order in which a command is offered, and the seat pop-up menu.
#include "shell/roommenus.h"
#include "shell/look/picturenumbers.h"

#include <iterator>
#include <string>

#include "kivlib/kivmenu.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/helpfile.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

// Supplies the menu system with the room's menus and carries out the commands picked from them.
// Definitions are searched by id in the registered games first and in the built-in tables later,
// so a game can replace a built-in menu or item by reusing its id. PrepareMenu then adds what
// depends on the running program, such as computer characters and the games' own entries. A picked
// command goes to the games, then to the shell, then to the room's own switch. The seat commands
// act on m_pSeatPlayer, which ShowSeatMenu sets before its menu opens.
constexpr const char* kSource = "shell/roommenus";
// The separator also has a row in kBuiltInItems, so looking up -2 as an item succeeds like any
// command.
constexpr int32_t S = -2;  // separator
// Ends an item list and, as the menu id of the last row, the menu table too. The language fills
// the array behind it with zeros in the rows below, so a reader has to stop at the first -1.
constexpr int32_t E = -1;  // end

// clang-format off
const MenuDefinition kBuiltInMenus[] = {
    {MENU_FILE_MAIN, {100007, 100004, 100006, S, 100002, E}},
    {MENU_WIN_ANIMATIONS, {100015, 100016, 100017, 100018, 100019, 100020, 100021, 100022, 100023, 100024,
                           100025, 100026, 100027, 100028, E}},
    {MENU_FILE_GAME, {100010, 100008, 100009, S, 100004, 100006, S, 100002, E}},
    {MENU_GAMES_MAIN, {100034, S, E}},
    {MENU_GAMES_GAME, {100032, S, 100034, S, E}},
    {MENU_TUTORIALS, {E}},
    {MENU_VIEW_MAIN, {100038, S, 100039, E}},
    {MENU_VIEW_GAME, {100038, S, 100039, S, 100046, 100047, E}},
    {MENU_HELP_MAIN, {100058, 100066, S, 100067, E}},
    {MENU_HELP_GAME, {100062, 100063, 100064, S, 100061, 100058, E}},
    {MENU_STATISTICS, {E}},
    {5007, {100069, 100070, 100071, 100072, 100073, 100074, 100075, 100076, 100077, 100078, E}},
    {5008, {100069, 100070, 100071, 100072, 100073, 100074, 100075, 100076, 100077, 100078, E}},
    {MENU_SEAT_FULL, {100079, S, 100080, S, E}},
    {MENU_SEAT_NO_HUMANS, {100079, S, E}},
    {MENU_SEAT_NO_COMPUTERS, {100079, S, 100080, E}},
    {MENU_SEAT_AT_MINIMUM, {100080, S, E}},
    {MENU_SEAT_AT_MINIMUM_NO_COMPUTERS, {100080, E}},
    {MENU_SEAT_AT_MINIMUM_NO_HUMANS, {E}},
    {E, {E}},
};

// A lookup takes the first row with a matching id. Item ids and menu ids are separate number
// spaces: item 100034 opens the sub-menu that is also numbered 100034, which is MENU_TUTORIALS.
const MenuItemDefinition kBuiltInItems[] = {
    {-2, "SID_GENERIC_EMPTY", -1, 0},
    {100002, "SID_SHELL_MENU_EXIT", -1, 0},
    {100007, "SID_SHELL_MENU_SIGNIN", -1, 0},
    {100004, "SID_SHELL_MENU_STATISTICS", -1, 0},
    {100006, "SID_SHELL_MENU_FACECREAT_DOTDOTDOT", -1, 0},
    {100005, "SID_SHELL_MENU_HIGHSCORES", -1, 0},
    {100010, "SID_SHELL_MENU_NEW", -1, 0},
    {100008, "SID_SHELL_MENU_SAVE", -1, 0},
    {100009, "SID_SHELL_MENU_RESTORE", -1, 0},
    {100011, "SID_SHELL_MENU_PRINT", -1, 0},
    {100012, "SID_SHELL_MENU_SYNCVIEWER", -1, 0},
    {100031, "SID_SHELL_MENU_INTERNETGAMES", -1, 0},
    {100032, "SID_SHELL_MENU_MAINSCREEN", -1, 0},
    {100033, "SID_SHELL_MENU_DRAVOBUCKS_DOTDOTDOT", -1, 0},
    {100035, "SID_SHELL_MENU_VELMORA_DOTDOTDOT", -1, 0},
    {100034, "SID_SHELL_MENU_TUTORIALS", 100034, 0},
    {100038, "SID_SHELL_MENU_ENVIRONMENT", -1, 0},
    {100039, "SID_SHELL_MENU_FULLSCREEN", -1, 1},
    {100040, "SID_SHELL_MENU_WINDOW", -1, 1},
    {100041, "SID_SHELL_MENU_DESKTOP", -1, 0},
    {100045, "SID_SHELL_MENU_SPACEMAKER_DOTDOTDOT", -1, 0},
    {100046, "SID_SHELL_MENU_GAMEPLAYERS", -1, 0},
    {100047, "SID_SHELL_MENU_GAMESETTINGS", -1, 0},
    {100042, "SID_SHELL_MENU_BACKGROUNDS", -1, 0},
    {100043, "SID_SHELL_MENU_CARDS", -1, 0},
    {100044, "SID_SHELL_MENU_CUSTOMEREXPERIENCEPROGRAM", -1, 0},
    {100048, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
    {100049, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
    {100050, "SID_SHELL_MENU_PAUSE", -1, 0},
    {100051, "SID_SHELL_MENU_RESUME", -1, 0},
    {100052, "SID_SHELL_MENU_UNDO", -1, 0},
    {100053, "SID_SHELL_MENU_PASS", -1, 0},
    {100054, "SID_SHELL_MENU_CURRENTSTANDINGS", -1, 0},
    {100055, "SID_GENERIC_REVIEWLASTTRICK", -1, 0},
    {100056, "SID_SHELL_MENU_SOLVE", -1, 0},
    {100057, "SID_GENERIC_ENDREPLAY", -1, 0},
    {100061, "SID_SHELL_MENU_GAMERULESANDHELP", -1, 0},
    {100058, "SID_SHELL_MENU_PRODUCTHELP", -1, 0},
    {100062, "SID_SHELL_MENU_GETTINGSTARTED", -1, 0},
    {100064, "SID_SHELL_MENU_TUTORIAL_OPTION", -1, 0},
    {100063, "SID_SHELL_MENU_TUTORIAL", -1, 0},
    {100065, "SID_SHELL_MENU_LEGEND", -1, 0},
    {100066, "SID_SHELL_MENU_SETUPWIZARD", -1, 0},
    {100067, "SID_SHELL_MENU_PRODUCTABOUT", -1, 0},
    {100068, "SID_SHELL_MENU_DRAVOGAMES", -1, 0},
    {100114, "SID_SHELL_COLOR_CYAN", -1, 0},
    {100115, "SID_SHELL_COLOR_GREEN", -1, 0},
    {100116, "SID_SHELL_COLOR_PURPLE", -1, 0},
    {100117, "SID_SHELL_COLOR_RED", -1, 0},
    {100118, "SID_SHELL_COLOR_YELLOW", -1, 0},
    {100119, "SID_SHELL_COLOR_BLUE", -1, 0},
    {100120, "SID_SHELL_COLOR_BROWN", -1, 0},
    {100121, "SID_SHELL_COLOR_WHITE", -1, 0},
    {100122, "SID_SHELL_COLOR_BLACK", -1, 0},
    {100123, "SID_SHELL_COLOR_CREAM", -1, 0},
    {100069, "SID_MALE_VOICE_1", -1, 0},
    {100070, "SID_MALE_VOICE_2", -1, 0},
    {100071, "SID_MALE_VOICE_3", -1, 0},
    {100072, "SID_MALE_VOICE_4", -1, 0},
    {100073, "SID_MALE_VOICE_5", -1, 0},
    {100074, "SID_FEMALE_VOICE_1", -1, 0},
    {100075, "SID_FEMALE_VOICE_2", -1, 0},
    {100076, "SID_FEMALE_VOICE_3", -1, 0},
    {100077, "SID_FEMALE_VOICE_4", -1, 0},
    {100078, "SID_FEMALE_VOICE_5", -1, 0},
    {100079, "SID_SHELL_CLEAR", -1, 0},
    {100080, "SID_SHELL_MENU_REALPERSON", -1, 0},
    {100081, "SID_SHELL_BRODY", -1, 0},
    {100082, "SID_SHELL_ELOISE", -1, 0},
    {100087, "SID_SHELL_EDNA", -1, 0},
    {100083, "SID_SHELL_ZIBBO", -1, 0},
    {100084, "SID_SHELL_HOLLIS", -1, 0},
    {100085, "SID_SHELL_JONAH", -1, 0},
    {100086, "SID_SHELL_MORTIMER", -1, 0},
    {100088, "SID_SHELL_OSWALD", -1, 0},
    {100093, "SID_SHELL_DUNCAN", -1, 0},
    {100089, "SID_SHELL_WREN", -1, 0},
    {100090, "SID_SHELL_ZENITH", -1, 0},
    {100091, "SID_SHELL_TIBBS", -1, 0},
    {100092, "SID_SHELL_BARNACLE", -1, 0},
    {100095, "SID_SHELL_GRETA", -1, 0},
    {100098, "SID_SHELL_PRIYA", -1, 0},
    {100099, "SID_SHELL_VINCE", -1, 0},
    {100101, "SID_SHELL_FREDDIE", -1, 0},
    {100103, "SID_SHELL_HANK", -1, 0},
    {100094, "SID_SHELL_NAOMI", -1, 0},
    {100096, "SID_SHELL_MILO", -1, 0},
    {100097, "SID_SHELL_BEAU", -1, 0},
    {100100, "SID_SHELL_CLAIRE", -1, 0},
    {100102, "SID_SHELL_SERENA", -1, 0},
    {100104, "SID_SHELL_DANA", -1, 0},
    {100105, "SID_SHELL_DESMOND", -1, 0},
    {100106, "SID_SHELL_FIONA", -1, 0},
    {100107, "SID_SHELL_RUPERT", -1, 0},
    {100108, "SID_SHELL_LENNY", -1, 0},
    {100109, "SID_SHELL_COLETTE", -1, 0},
    {100110, "SID_SHELL_TRUFFLE", -1, 0},
    {100111, "SID_SHELL_BISCUIT", -1, 0},
    {100112, "SID_SHELL_HAZEL", -1, 0},
    {100113, "SID_SHELL_GENIE", -1, 0},
    {-1, nullptr, -1, 0},
};
// clang-format on

void CopyItem(const MenuItemDefinition& from, kivMenuItemDef& to) {
    // The row's m_nFlag is not carried over, and m_cKey is set to 0 because the tables hold no
    // value for it.
    to.m_nId = from.m_nId;
    to.m_pszLabel = from.m_pszLabel;
    to.m_nSubmenu = from.m_nSubmenu;
    to.m_cKey = 0;
}

// Adds a table of items ended by id -1 at the end of a menu.
void AddItemTable(kivMenu* menu, const MenuItemDefinition* table, bool withSubmenus) {
    // A null table adds nothing, so PrepareMenu can pass on whatever a game's table getter
    // returns.
    if (!menu || !table) return;
    for (; table->m_nId != -1; ++table) {
        kivMenuItemDef def;
        CopyItem(*table, def);
        menu->AddItem(&def, -1, -2, withSubmenus);
    }
}

Shell* MenusShell() {
    return GetShell();
}

// Every registered game's descriptor, in game order.
template <class Visit>
bool AnyDescriptor(Visit visit) {
    // Stops at the first visitor that returns true, so in a lookup the game with the lowest index
    // wins. A visitor that returns false reaches every game, which is how PrepareMenu collects
    // entries from all of them.
    Shell* shell = MenusShell();
    // Without a shell the answer is the same as when no game matched, and the lookups go on to
    // their next source.
    if (!shell) return false;
    for (int game = 0; game < shell->GetNumberOfGames(); ++game) {
        RoomInterface* descriptor = shell->GetRoomInterface(game);
        if (descriptor && visit(*descriptor)) return true;
    }
    return false;
}

}  // namespace

// The loop tests the pointer as well as the id, so a null table falls through to null. Asking for
// id -1 gives null too, because that row ends the search before it is compared.
const MenuDefinition* FindMenuIn(const MenuDefinition* table, int32_t menuId) {
    for (; table && table->m_nId != -1; ++table)
        if (table->m_nId == menuId) return table;
    return nullptr;
}

// Works as FindMenuIn does: the first match wins, and a table without its -1 row would be read
// past its end.
const MenuItemDefinition* FindMenuItemIn(const MenuItemDefinition* table, int32_t itemId) {
    for (; table && table->m_nId != -1; ++table)
        if (table->m_nId == itemId) return table;
    return nullptr;
}

const MenuDefinition* FindBuiltInMenu(int32_t menuId) {
    return FindMenuIn(kBuiltInMenus, menuId);
}

const MenuItemDefinition* FindBuiltInMenuItem(int32_t itemId) {
    return FindMenuItemIn(kBuiltInItems, itemId);
}

// At or below the minimum, the menus chosen leave out CMD_CLEAR_SEAT, so a seat cannot be emptied
// from them. With a minimum of 2, exactly one human and computers allowed, 2 occupied seats give
// MENU_SEAT_AT_MINIMUM_NO_HUMANS and 3 give MENU_SEAT_NO_HUMANS.
int32_t SeatMenuFor(int32_t occupied, const PlayerCountLimits& limits) {
    const bool atMinimum = occupied <= limits.m_nMinPlayers;
    // Tested before the human limits, so a game without computers gets a menu with CMD_REAL_PERSON
    // even when its human limits are both 1.
    if (limits.m_nMaxComputers == 0)
        return atMinimum ? MENU_SEAT_AT_MINIMUM_NO_COMPUTERS : MENU_SEAT_NO_COMPUTERS;
    if (limits.m_nMinHumans == 1 && limits.m_nMaxHumans == 1)
        return atMinimum ? MENU_SEAT_AT_MINIMUM_NO_HUMANS : MENU_SEAT_NO_HUMANS;
    return atMinimum ? MENU_SEAT_AT_MINIMUM : MENU_SEAT_FULL;
}

// Room.

bool Room::GetMenuBarItems(int32_t& x, int32_t& y, const kivMenuBarItem*& table) {
    // clang-format off
    static const int32_t kGameBar[][2] = {{MENU_FILE_GAME, pictures::kMenuFile}, {MENU_GAMES_GAME, pictures::kMenuGames},
                                          {MENU_VIEW_GAME, pictures::kMenuView}, {MENU_HELP_GAME, pictures::kMenuHelp}};
    static const int32_t kOtherBar[][2] = {{MENU_FILE_MAIN, pictures::kMenuFile}, {MENU_GAMES_MAIN, pictures::kMenuGames},
                                           {MENU_VIEW_MAIN, pictures::kMenuView}, {MENU_HELP_MAIN, pictures::kMenuHelp}};
    // clang-format on
    static kivMenuBarItem gameTable[5];
    // Both tables are static, so the pointer handed out stays valid after the call, and all rooms
    // share the same rows.
    static kivMenuBarItem otherTable[5];
    static bool filled = false;
    Shell* shell = MenusShell();
    // The gaps are asked for once. Without a shell nothing is marked as filled, so a later call
    // tries again.
    if (!filled && shell) {
        for (int i = 0; i < 4; ++i) {
            gameTable[i] = {kGameBar[i][0], kGameBar[i][1], shell->GetMenuButtonGap(kGameBar[i][1])};
            otherTable[i] = {kOtherBar[i][0], kOtherBar[i][1], shell->GetMenuButtonGap(kOtherBar[i][1])};
        }
        // The fifth row, with id -1, closes each table after its four buttons.
        gameTable[4] = otherTable[4] = {-1, 0, 0};
        filled = true;
    }
    if (!filled) return false;
    IntPair origin = shell->GetMenuBarOrigin();
    x = origin.x;
    y = origin.y;
    // The bar is chosen anew on each call, although the rows themselves are filled only once.
    table = UsesGameMenuBar() ? gameTable : otherTable;
    return true;
}

bool Room::OnMenuBarCreated() {
    // The built-in game View menu lists this command whatever the game, so a room without settings
    // switches it off here.
    if (HasNoGameSettings()) DisableMenuItem(CMD_GAME_SETTINGS);
    return true;
}

void Room::GetMenuBarViews(int32_t& left, int32_t& right) {
    left = pictures::kMenuBarStrip;
    right = pictures::kMenuBarEnd;
}

bool Room::GetMenuButtonDef(int32_t menuId, kivMenuButtonDef& def) {
    // {menu id, view, gap} from the first game that knows the menu.
    const int* found = nullptr;
    // The lambda assigns and tests in one step: the first non-null pointer ends the search and
    // stays in found.
    AnyDescriptor([&](RoomInterface& game) { return (found = game.GetMenuButtonDefinition(menuId)); });
    // There is no built-in fallback for buttons. A menu unknown to the games returns false and
    // leaves def untouched.
    if (!found) return false;
    def.m_nMenuId = found[0];
    def.m_nView = found[1];
    // The third number of the definition, the gap, is not passed on here.
    return true;
}

bool Room::GetMenuItemIds(int32_t menuId, kivMenuDef& def) {
    const MenuDefinition* found = nullptr;
    // Games are asked before the built-in table, so a game's list replaces the built-in list of
    // the same id as a whole; the two are not merged.
    AnyDescriptor(
        [&](RoomInterface& game) { return (found = FindMenuIn(game.GetMenuDefinitions(), menuId)); });
    if (!found) found = FindBuiltInMenu(menuId);
    if (!found) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    // Cleared before the copy because the loop stops at the end mark without writing it. Items
    // left in def from an earlier menu would otherwise follow the new ones.
    def = kivMenuDef();
    def.m_nId = found->m_nId;
    // Copied up to the end mark; the rest stays -1.
    for (int i = 0; i < 100 && found->m_aItems[i] != -1; ++i) def.m_aItems[i] = found->m_aItems[i];
    return true;
}

bool Room::GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) {
    const MenuItemDefinition* found = nullptr;
    // Four sources are tried in order: the games' item definitions, the shell's table, the
    // built-in items and last the games' own menu entries. The first match decides the label and
    // the sub-menu.
    AnyDescriptor(
        [&](RoomInterface& game) { return (found = FindMenuItemIn(game.GetMenuItemDefinitions(), itemId)); });
    // The cast requires the shell's table to have the layout of MenuItemDefinition and to end with
    // id -1, since nothing here checks either.
    Shell* shell = MenusShell();
    if (!found && shell)
        found = FindMenuItemIn(static_cast<const MenuItemDefinition*>(shell->GetMenuItemTable()), itemId);
    if (!found) found = FindBuiltInMenuItem(itemId);
    // The games' menu entries come last, so an entry whose id is also in one of the earlier tables
    // takes its definition from there.
    if (!found)
        AnyDescriptor(
            [&](RoomInterface& game) { return (found = FindMenuItemIn(game.GetGameMenuEntries(), itemId)); });
    // On failure def is not written, so a caller has to test the result before using it.
    if (!found) {
        DebugLog("Menu item not defined.\n");
        Assert("false", kSource, __LINE__);
        return false;
    }
    CopyItem(*found, def);
    return true;
}

bool Room::PrepareMenu(kivMenu* menu, int32_t menuId) {
    Shell* shell = MenusShell();
    // Returns true on every path, so a missing menu or shell means only that nothing is added.
    if (!menu || !shell) return true;
    switch (menuId) {
        // The four seat menus that allow computers get one item per character. The two
        // NO_COMPUTERS menus fall to the default and keep their built-in lists.
        case MENU_SEAT_FULL:
        case MENU_SEAT_NO_HUMANS:
        case MENU_SEAT_AT_MINIMUM:
        case MENU_SEAT_AT_MINIMUM_NO_HUMANS:
            // Each character is added as a command; DoMenuCommand turns the picked command back
            // into a character with GetCharacterForCommand.
            for (int i = 0; i < shell->GetNumAICharacters(); ++i)
                menu->AddItemById(shell->GetCharacterCommand(shell->GetAICharacterId(i)), -1, -2, true);
            break;
        case MENU_STATISTICS:
            // Returning false keeps the visit going, so each game that has statistics adds its
            // entries and the others are passed over.
            AnyDescriptor([&](RoomInterface& game) {
                if (game.HasStatistics()) AddItemTable(menu, game.GetStatisticsMenuEntries(), false);
                return false;
            });
            break;
        case MENU_FILE_GAME: {
            RoomInterface* current = shell->GetCurrentRoomInterface();
            // Added only for a current game that keeps high scores. This call names CMD_STATISTICS
            // where the character items pass -2; the built-in list of this menu contains that
            // command.
            if (HasGameMenu() && current && current->HasHighScores())
                menu->AddItemById(CMD_HIGH_SCORES, -1, CMD_STATISTICS, true);
            break;
        }
        case MENU_GAMES_MAIN:
        case MENU_GAMES_GAME:
            AnyDescriptor([&](RoomInterface& game) {
                AddItemTable(menu, game.GetGameMenuEntries(), true);
                return false;
            });
            // Runs after the games' entries have been added, so the update finds them in the menu.
            UpdateGameMenuItems();
            break;
        case MENU_VIEW_MAIN:
        // Both View menus are listed with the full-screen item, so it is exchanged here for the
        // one that fits the window's present state.
        case MENU_VIEW_GAME:
            UpdateScreenModeMenu();
            break;
        case MENU_TUTORIALS:
            AnyDescriptor([&](RoomInterface& game) {
                AddItemTable(menu, game.GetTutorialMenuEntries(), true);
                return false;
            });
            break;
        default:
            break;
    }
    return true;
}

// Offers the command to each game, then to the shell, and only then handles it here. Win animation
// commands turn into an index by subtraction: 100017 - 100015 = 2, so the menu's commands 100015
// to 100028 give 0 to 13.
void Room::DoMenuCommand(int32_t command, int32_t menu) {
    // The first game that returns true ends the handling, so a game can take over any command,
    // even Exit. Nothing below runs then, including the reset of m_bSeatMenuOpen.
    if (AnyDescriptor([&](RoomInterface& game) { return game.HandleMenuCommand(command, menu); })) return;
    Shell* shell = MenusShell();
    if (shell && shell->DoMenuCommand(command, menu)) return;
    // Covers commands 100081 to 100113. They have no case in the switch below, so the work is done
    // here.
    if (command >= CMD_FIRST_CHARACTER && command <= CMD_LAST_CHARACTER) {
        // Asks for the duplicate check, so a character already in the game may be refused. The
        // seat comes from m_pSeatPlayer, not from the command.
        if (shell) ChooseCharacter(shell->GetCharacterForCommand(command), true);
        m_bSeatMenuOpen = 0;
    }
    // A win animation is played, and the command still goes through the table below.
    if (menu == MENU_WIN_ANIMATIONS) PlayWinAnimation(nullptr, 0, command - CMD_FIRST_WIN_ANIMATION);
    switch (command) {
        case CMD_EXIT: {
            // One question: a game under way asks whether to leave it, and that yes stands for
            // the quit question too.
            const bool gameUnderWay = UsesGameMenuBar() && !IsGameOver();
            // A no breaks out before either quit call, so the program goes on as it was.
            if (gameUnderWay && !ConfirmLeaveGame()) break;
            if (shell && gameUnderWay)
                shell->QuitConfirmed();
            else if (shell)
                shell->RequestQuit();
            break;
        }
        case CMD_STATISTICS:
            OpenStatisticsDialog();
            break;
        case CMD_HIGH_SCORES:
            OpenHighScores(0, 5);
            break;
        case CMD_FACE_CREATOR:
            // With the game bar this opens the same settings page as CMD_GAME_PLAYERS, but with
            // the second argument true. Elsewhere the face creator opens directly.
            if (UsesGameMenuBar()) {
                OpenSettingsDialog(4, true);
            } else {
                Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
                // Only a player of the custom-face type has a face file to edit. For any other
                // type, or with no player, the creator gets null.
                const bool ownFace = player && player->GetGameSettings()->m_nType == PLAYER_HUMAN_CUSTOM_FACE;
                OpenFaceCreator(ownFace ? player->GetFaceFile() : nullptr);
            }
            break;
        case CMD_SIGN_IN:
            OpenLoginDialog(0, 1, -1, -1, false);
            break;
        case CMD_SAVE:
            // The menu is closed and the window updated before the save dialog opens. Keep this
            // order, or the dialog would start while the File menu is still open.
            CloseMenu(MENU_FILE_GAME);
            if (pApp && pApp->m_poWindow) pApp->m_poWindow->UpdateAll();
            OpenSaveDialog();
            break;
        case CMD_RESTORE:
            OpenRestoreDialog();
            break;
        case CMD_NEW:
            // Only a game that exists and is not over needs a yes; otherwise a new one starts
            // without a question. NewGame is told whether there was a game before.
            if (!IsGameOver() && !HasNoGame() &&
                ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"), GetString("SID_SHELL_GAMEINPROGRESS"),
                               plat::MB_YESNO) != plat::IDYES)
                break;
            // A new game clears the restored flag itself.
            NewGame(!HasNoGame());
            break;
        case CMD_SYNC_VIEWER:
            if (shell) shell->GoToRoom(SHELL_ROOM_SYNC_VIEWER, false);
            break;
        case CMD_INTERNET_GAMES:
            // The "PlayURL" setting, or the product's address when it is not set.
            if (shell) shell->OpenWebPage(shell->GetPlayUrl().c_str());
            break;
        case CMD_MAIN_SCREEN:
            // Unlike Exit, this does not look at IsGameOver first: with the game bar in use,
            // ConfirmLeaveGame decides.
            if (UsesGameMenuBar() && !ConfirmLeaveGame()) break;
            if (shell) shell->GoToRoom(shell->GetFirstRoom(), false);
            break;
        case CMD_REWARDS:
            OpenRewardsDialog();
            break;
        case CMD_ENVIRONMENT:
            OpenEnvironmentDialog();
            break;
        // All four commands make the same toggle, so the label picked does not choose the mode;
        // the window's present state does.
        case CMD_FULL_SCREEN:
        case CMD_WINDOW:
        case CMD_DESKTOP:
        case CMD_TOGGLE_SCREEN:
            // The window minimises instead where it cannot switch.
            if (pApp && pApp->m_poWindow) pApp->m_poWindow->ToggleFullScreen();
            // Has to follow the toggle, because it reads the window's new state to choose the item
            // to show.
            UpdateScreenModeMenu();
            break;
        case CMD_BACKGROUNDS:
            OpenBackgroundsDialog();
            break;
        case CMD_CARDS:
            OpenCardsDialog();
            break;
        case CMD_SPACEMAKER:
            OpenSpacemakerDialog();
            break;
        case CMD_GAME_PLAYERS:
            OpenSettingsDialog(4, false);
            break;
        case CMD_GAME_SETTINGS:
            OpenSettingsDialog(3, false);
            break;
        case CMD_PRODUCT_HELP:
        case CMD_GAME_HELP:
            // One help file serves the product and every game.
            OpenHelpFile();
            break;
        case CMD_GETTING_STARTED:
            ShowGettingStarted(true, false);
            break;
        case CMD_TUTORIAL:
            StartTutorial();
            break;
        case CMD_LEGEND:
            OpenLegendDialog();
            break;
        case CMD_SETUP_WIZARD:
            OpenSetupWizard(nullptr);
            break;
        case CMD_ABOUT:
            OpenAboutDialog();
            break;
        case CMD_WEB_SITE:
            if (shell) shell->OpenWebPage(GetString("SID_SHELL_DRAVO_WEBSITE_URL"));
            break;
        case CMD_CLEAR_SEAT:
            // ClearPlayer may ask a question and be told no, yet the seat menu counts as closed
            // either way.
            ClearPlayer();
            m_bSeatMenuOpen = 0;
            break;
        case CMD_REAL_PERSON:
            // m_pSeatPlayer keeps the seat's player that ShowSeatMenu stored. A click on a figure
            // opens the same dialog directly when there are no computer characters.
            OpenLoginDialog(0, 0, -1, -1, true);
            break;
        // Character and win animation commands also end here, after their work above the switch.
        default:
            break;
    }
}

// Leaves one kind of screen-mode item in the menus by replacing the other two. Each kind is
// replaced again for as long as GetMenuItem still finds one, and kMaxMenuItems bounds the loop
// should a replacement not take effect.
void Room::UpdateScreenModeMenu() {
    VWindow* window = pApp ? pApp->m_poWindow : nullptr;
    if (!window) return;
    int32_t wanted = CMD_FULL_SCREEN;
    // The item names the state the toggle leads to: a window offers full screen, full screen
    // offers the window, and full screen that cannot switch offers the desktop.
    if (window->IsFullScreen()) wanted = window->CanSwitchScreenMode() ? CMD_WINDOW : CMD_DESKTOP;
    // Every other screen-mode item gives way, so a Desktop item never outlives full screen.
    for (int32_t shown : {CMD_FULL_SCREEN, CMD_WINDOW, CMD_DESKTOP})
        if (shown != wanted)
            for (int guard = 0; guard < kMaxMenuItems && GetMenuItem(shown, 0); ++guard)
                ReplaceMenuItem(wanted, shown);
}

void Room::ShowSeatMenu(int32_t x, int32_t y, Player* player) {
    m_bSeatMenuOpen = 1;
    Shell* shell = MenusShell();
    PlayerCountLimits limits;
    RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
    // Without a current game the limits keep the values they were constructed with, and
    // SeatMenuFor works from those.
    if (game) game->GetPlayerCountLimits(&limits, -1);
    // Stored before the menu opens, because ClearPlayer and ChooseCharacter get no seat of their
    // own and return at once when this is null.
    m_pSeatPlayer = player;
    const int32_t occupied = shell ? shell->CountOccupiedPlayers() : 0;
    // The menu depends on the number of occupied seats at this moment, so it is worked out anew
    // for each click.
    ShowMenu(SeatMenuFor(occupied, limits), x, y, 2, nullptr, MENU_STYLE_DROPDOWN);
}
