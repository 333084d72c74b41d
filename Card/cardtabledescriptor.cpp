/*
 * Stands in for a game that has no room of its own yet, taking its name, room number and menu
 * entry from the game's row. The descriptor answers the shell's questions with fixed seat limits,
 * and its menu command sends the shell to the game. The room it creates only paints a table
 * background.
 */
#include "Card/cardtabledescriptor.h"

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace {
// The card table outside a game.
constexpr int32_t kTablePicture = pictures::kBackgroundGreenFelt;
}  // namespace

void UnlandedGameRoom::Init() {
    Room::Init();
    SetPicture(kTablePicture);
    // Baize where the table's picture is missing, so the last screen does not stay behind.
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (main && main->GetOpaqueRect().IsEmpty()) {
        SetBackgroundColor(30, 98, 58);
        main->Redraw();
    }
}

// The second entry, with id -1, ends the list; GetGameMenuEntries starts there when the game is
// not offered, which makes the list empty.
CardTableDescriptor::CardTableDescriptor(const CardGameModule& game)
    : m_nGame(game.nGame),
      m_nRoomId(game.nRoomId),
      m_pszNameKey(game.pszNameKey),
      m_bOffered(game.bRoomLanded),
      m_aEntries{{game.nRoomId, game.pszNameKey, -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

const char* CardTableDescriptor::GetName() {
    return GetString(m_pszNameKey);
}

const char* const* CardTableDescriptor::GetResourceArchives() {
    static const char* const none[] = {""};
    return none;
}

// The limits are the same for every variation. One human leaves room for three computer players, 1
// + 3 = 4; four humans leave none.
bool CardTableDescriptor::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nPlayers = 4;
    limits->m_nMinPlayers = 2;
    limits->m_nMaxPlayers = 4;
    limits->m_nMinHumans = 1;
    limits->m_nMaxHumans = 4;
    limits->m_nMinComputers = 0;
    limits->m_nMaxComputers = 3;
    return true;
}

int CardTableDescriptor::GetGameDataSize() {
    return IsRegisteredGame(m_nGame) ? ::GetSizeOfGameSpecificSettings(m_nGame) : 0;
}

// The command counts as handled even when there is no shell to go to the game.
bool CardTableDescriptor::HandleMenuCommand(int command, int menu) {
    if (!m_bOffered || command != m_nRoomId || (menu != MENU_GAMES_MAIN && menu != MENU_GAMES_GAME))
        return false;
    if (Shell* shell = GetShell()) shell->GoToGame(m_nGame, -1, false);
    return true;
}
