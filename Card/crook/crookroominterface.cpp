/*
 * Offers Crook to the card shell and carries the chosen variation from menu or dialog to the room.
 * A pick of the game opens the variation dialog, whose buttons 0 and 1 reach the shell as
 * variations 1 and 2; the two menu commands give the shell the same numbers directly.
 * StartVariation stores the number in the signed-in player's block, saves the player and only then
 * opens the room. Statistics are read from that same block, so writes to it must keep the fields
 * they don't change. One global pointer tracks the open dialog.
 */
#include "Card/crook/crookroominterface.h"

#include <cstdio>

#include "Card/crook/crookmodule.h"
#include "Card/crook/crookpictures.h"
#include "Card/crook/crookroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace crookdescriptor {

// clang-format off
constexpr CardRewardRow kTriggers[] = {
    {273, "SID_CROOK_REWARDS_TRIGGERNAME_WONGAME", "SID_CROOK_REWARDS_TRIGGERDESC_WONGAME", 143, 0, {100}},
    {274, "SID_CROOK_REWARDS_TRIGGERNAME_SMALL_TAKE", "SID_CROOK_REWARDS_TRIGGERDESC_SMALL_TAKE", 74, 0, {}},
    {275, "SID_CROOK_REWARDS_TRIGGERNAME_BIG_TAKE_4", "SID_CROOK_REWARDS_TRIGGERDESC_BIG_TAKE_4", 125, 0, {}},
    {276, "SID_CROOK_REWARDS_TRIGGERNAME_BIG_TAKE_5", "SID_CROOK_REWARDS_TRIGGERDESC_BIG_TAKE_5", 175, 0, {}},
    {277, "SID_CROOK_REWARDS_TRIGGERNAME_BIG_TAKE_6", "SID_CROOK_REWARDS_TRIGGERDESC_BIG_TAKE_6", 228, 0, {}},
    {278, "SID_CROOK_REWARDS_TRIGGERNAME_BIG_TAKE_7", "SID_CROOK_REWARDS_TRIGGERDESC_BIG_TAKE_7", 278, 0, {}},
    {279, "SID_CROOK_REWARDS_TRIGGERNAME_8_OR_MORE", "SID_CROOK_REWARDS_TRIGGERDESC_8_OR_MORE", 327, 0, {}},
    {280, "SID_CROOK_REWARDS_TRIGGERNAME_RED_TAKE", "SID_CROOK_REWARDS_TRIGGERDESC_RED_TAKE", 36, 0, {}},
};
// clang-format on

CrookGameVariationDialog* g_pCrookVariationDialog = nullptr;

}  // namespace crookdescriptor

// Each of the three tables ends with a -1 entry. They are members because the getters return plain
// pointers to them, so they have to live as long as this object.
CrookRoomInterface::CrookRoomInterface()
    : CardGameDescriptor(kCrookModule, crookdescriptor::kTriggers),
      m_entries{{CROOK_ROOM_ID, "SID_CROOK_CROOK", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}},
      m_menus{MakeMenuDefinition(CROOK_ROOM_ID, {CROOK_CMD_QUICK_PLAY, CROOK_CMD_TOURNAMENT}),
              MakeMenuDefinition(-1, {})},
      m_items{{CROOK_CMD_QUICK_PLAY, "SID_CROOK_MENU_QUICK_PLAY", -1, 0},
              {CROOK_CMD_TOURNAMENT, "SID_CROOK_MENU_TOURNAMENT", -1, 0},
              {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

Room* CrookRoomInterface::CreateRoom() {
    return new CrookRoom;
}

// The output is cut to fit and terminated: a 6-byte buffer takes at most five characters. A null
// buffer or zero size is refused, since there would be no room even for the terminator.
bool CrookRoomInterface::CopyName(char* buffer, size_t size) {
    if (!buffer || size == 0) return false;
    std::snprintf(buffer, size, "%s", GetName());
    return true;
}

// m_nPlayers is both input and output: 0 means no choice yet and becomes 4, while another value is
// left as it came, without being checked against the limits. The limits agree with each other: one
// human plus one to three computers makes two to four seats.
bool CrookRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nMinPlayers = 2;
    limits->m_nMaxPlayers = 4;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = 1;
    limits->m_nMaxComputers = 3;
    if (limits->m_nPlayers == 0) limits->m_nPlayers = 4;
    return true;
}

bool CrookRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<CrookGameData>(block, [](const CrookGameData&, CrookGameData&) {});
}

// Returns true even when the player decides to stay at the current table, so the menu command
// counts as handled and goes no further.
bool CrookRoomInterface::ChooseVariation() {
    // The table being left is asked about before the new one's question.
    if (Shell* shell = GetShell(); shell && !shell->ConfirmLeavingCurrentGame()) return true;
    // The constructor puts the new dialog in the global pointer, which is why the local one is not
    // stored here and Show can go through the global. A dialog that is already open is shown
    // again, not built twice.
    if (!crookdescriptor::g_pCrookVariationDialog) {
        auto* dialog = new CrookGameVariationDialog;
        dialog->Init();
        dialog->Center(0, 0);
    }
    crookdescriptor::g_pCrookVariationDialog->Show();
    return true;
}

// Nothing is added to the dialog when the player's block cannot be read; false tells the caller
// so.
bool CrookRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    CrookGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    dialog->AddStatisticNumber(2, GetString("SID_GENERIC_GAMESTIED_COLON"), data.m_nGamesTied);
    return true;
}

bool CrookRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    for (int id : {2, 4, 6}) dialog->SetTextString(id, "0");
    return true;
}

// Both variations lead to the same page, because the block keeps one set of counts for the game,
// not one for each variation.
bool CrookRoomInterface::SelectStatisticsPage(int id) {
    StatisticsDialog* dialog = GetStatisticsDialog();
    if ((id != CROOK_CMD_QUICK_PLAY && id != CROOK_CMD_TOURNAMENT) || !dialog) return false;
    dialog->ShowGame(CROOK_GAME_NUMBER);
    return true;
}

// The order runs from the narrowest case to the widest: the room menu's own commands, then the
// game's entry, then the base class. The menu is tested along with the command, so the same number
// coming from another menu falls through to the base class.
bool CrookRoomInterface::HandleMenuCommand(int command, int menu) {
    Shell* shell = GetShell();
    if (shell && menu == CROOK_ROOM_ID &&
        (command == CROOK_CMD_QUICK_PLAY || command == CROOK_CMD_TOURNAMENT)) {
        shell->GoToGame(CROOK_GAME_NUMBER, command == CROOK_CMD_QUICK_PLAY ? 1 : 2, false);
        return true;
    }
    // The game's own entry, on the wheel or in the Games menus, asks for the variation first.
    if (command == CROOK_ROOM_ID && (menu == MENU_GAMES_MAIN || menu == MENU_GAMES_GAME))
        return ChooseVariation();
    return CardGameDescriptor::HandleMenuCommand(command, menu);
}

// With -1 the block is left untouched, but the player is still saved and the room still opens.
// Without a shell nothing happens, and the call still reports true.
bool CrookRoomInterface::StartVariation(int game, int variation) {
    Shell* shell = GetShell();
    if (!shell) return true;
    // A start without a chosen variation (a restored game) keeps the stored one.
    if (variation != -1) {
        // A number that is neither variation is reported and replaced by Quick Play, so the block
        // never receives it from here.
        if (variation != CROOK_QUICK_PLAY && variation != CROOK_TOURNAMENT) {
            Assert("false", "crookroominterface", __LINE__);
            variation = CROOK_QUICK_PLAY;
        }
        // The whole block is read, one field changed and the whole written back. Writing a fresh
        // CrookGameData instead would wipe the games played, won and tied.
        if (uint8_t* block = shell->GetGameSpecificSettings(CROOK_GAME_NUMBER)) {
            CrookGameData data;
            data.Read(block, CROOK_GAME_DATA_SIZE);
            data.m_nVariation = variation;
            data.Write(block, CROOK_GAME_DATA_SIZE);
        }
    }
    // The save comes after the block is changed, so the stored player has the new variation before
    // the room opens.
    shell->SaveCurrentPlayer();
    shell->GoToRoom(game, false);
    return true;
}

// A trigger that is not in the table is worth 0.
int CrookRoomInterface::GetRewardValue(int trigger) {
    const CardRewardRow* row = FindReward(trigger);
    return row ? row->base : 0;
}

RoomInterface* CreateCrookRoomInterface() {
    return new CrookRoomInterface;
}

CrookGameVariationDialog* GetCrookVariationDialog() {
    return crookdescriptor::g_pCrookVariationDialog;
}

CrookGameVariationDialog::CrookGameVariationDialog() : kivDialogBox(true, nullptr) {
    crookdescriptor::g_pCrookVariationDialog = this;
    SetPicture(CROOK_VARIATION_DIALOG_VIEW, 0);
}

// The pointer is cleared only while it still names this dialog. By the time this one is destroyed
// another may have registered itself, and that one must stay reachable.
CrookGameVariationDialog::~CrookGameVariationDialog() {
    if (crookdescriptor::g_pCrookVariationDialog == this) crookdescriptor::g_pCrookVariationDialog = nullptr;
}

// The ids matter: OnButtonClicked turns 0 and 1 into a variation by adding one. Both choices share
// one view and differ only in their cels, 0 and 1 for Quick Play, 2 and 3 for Tournament.
void CrookGameVariationDialog::Init() {
    AddView(nullptr, -1, CROOK_VARIATION_HEADING_VIEW, 0, 0, 1, 0, 255, false);
    kivButton* quick = AddButton(nullptr, 0, CROOK_VARIATION_CHOICE_VIEW, 0, 0, 1, "", -1, -1, -1, -1, 0);
    quick->SetStateCels(0, 1, 0, 1);
    kivButton* tournament =
        AddButton(nullptr, 1, CROOK_VARIATION_CHOICE_VIEW, 0, 0, 1, "", -1, -1, -1, -1, 0);
    tournament->SetStateCels(2, 3, 2, 3);
    AddButton(nullptr, 2, CROOK_VARIATION_CANCEL_VIEW, 0, 0, 1, "", -1, -1, -1, -1, 27);
}

// After Dispose only the argument and the global are used, no member, so the order holds even if
// the dialog is gone by then. The global is cleared before the game is entered, so nothing there
// can find a closing dialog. For example, Tournament's id 1 is passed on as 2.
void CrookGameVariationDialog::OnButtonClicked(int32_t id) {
    Dispose();
    crookdescriptor::g_pCrookVariationDialog = nullptr;
    if (id != 0 && id != 1) return;
    if (Shell* shell = GetShell()) shell->EnterGame(CROOK_GAME_NUMBER, id + 1, false);
}
