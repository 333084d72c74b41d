/*
 * Connects Pinochle to the card shell: it prices reward triggers, chooses between two and four
 * players, keeps that choice in the player's settings and opens the room. A variation here is
 * simply a player count, 2 or 4, with -1 meaning that none was chosen. The choice arrives from the
 * variation dialog or the Games sub-menu, both of which hand it to the shell; StartVariation then
 * stores the count and a matching game type before going to the room. One file-level pointer
 * tracks the open dialog, so at most one is reused until a button closes it.
 */
#include "Card/pinochle/pinochleroominterface.h"

#include <cstdio>

#include "Card/pinochle/pinochlemodule.h"
#include "Card/pinochle/pinochlepictures.h"
#include "Card/pinochle/pinochleroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace pinochle_descriptor {

// clang-format off
constexpr CardRewardRow kTriggers[] = {
    {128, "SID_PINOCHLE_REWARDS_TRIGGERNAME13", "SID_PINOCHLE_REWARDS_TRIGGERDESC13", 250, 0, {75, 100, 125}},
    {130, "SID_PINOCHLE_REWARDS_TRIGGERNAME1", "SID_PINOCHLE_REWARDS_TRIGGERDESC1", 200, 0, {75, 100, 125}},
    {131, "SID_PINOCHLE_REWARDS_TRIGGERNAME2", "SID_PINOCHLE_REWARDS_TRIGGERDESC2", 350, 0, {75, 100, 125}},
    {132, "SID_PINOCHLE_REWARDS_TRIGGERNAME3", "SID_PINOCHLE_REWARDS_TRIGGERDESC3", 500, 0, {75, 100, 125}},
    {133, "SID_PINOCHLE_REWARDS_TRIGGERNAME4", "SID_PINOCHLE_REWARDS_TRIGGERDESC4", 200, 0, {75, 100, 125}},
    {136, "SID_PINOCHLE_REWARDS_TRIGGERNAME5", "SID_PINOCHLE_REWARDS_TRIGGERDESC5", 200, 0, {100, 100, 100}},
    {137, "SID_PINOCHLE_REWARDS_TRIGGERNAME6", "SID_PINOCHLE_REWARDS_TRIGGERDESC6", 350, 0, {100, 100, 100}},
    {139, "SID_PINOCHLE_REWARDS_TRIGGERNAME7", "SID_PINOCHLE_REWARDS_TRIGGERDESC7", 300, 0, {100, 100, 100}},
    {134, "SID_PINOCHLE_REWARDS_TRIGGERNAME8", "SID_PINOCHLE_REWARDS_TRIGGERDESC8", 200, 0, {100, 100, 100}},
    {138, "SID_PINOCHLE_REWARDS_TRIGGERNAME9", "SID_PINOCHLE_REWARDS_TRIGGERDESC9", 700, 0, {100, 100, 100}},
    {140, "SID_PINOCHLE_REWARDS_TRIGGERNAME10", "SID_PINOCHLE_REWARDS_TRIGGERDESC10", 100, 0, {100, 100, 100}},
    {135, "SID_PINOCHLE_REWARDS_TRIGGERNAME11", "SID_PINOCHLE_REWARDS_TRIGGERDESC11", 400, 0, {100, 100, 100}},
    {129, "SID_PINOCHLE_REWARDS_TRIGGERNAME12", "SID_PINOCHLE_REWARDS_TRIGGERDESC12", 450, 0, {75, 100, 125}},
};
// clang-format on

PinochleGameVariationDialog* g_pVariationDialog = nullptr;

}  // namespace pinochle_descriptor

// Picks a base value for the trigger and game type, then scales it by the skill level's
// percentage. A trigger without a row in the table is worth 0.
int PricePinochleReward(int trigger, int gameType, int skillLevel) {
    const CardRewardRow* row = FindRewardRow(pinochle_descriptor::kTriggers, trigger);
    if (!row) return 0;
    int value = row->base;
    // At most one of these adjustments applies to a call, so their order does not matter. Most
    // replace the table's base, while trigger 129 shifts it: 450 becomes 550 in the four-hand game
    // and 350 in the two-hand game.
    if (trigger == 140 && gameType != PGT_TWOHANDPINOCHLE) value = 150;
    if (trigger == 136 && gameType == PGT_DOUBLEPACK) value = 100;
    if (trigger == 137 && gameType == PGT_DOUBLEPACK) value = 250;
    if (trigger == 139 && gameType == PGT_DOUBLEPACK) value = 200;
    if (trigger == 129 && gameType == PGT_FOURHANDPINOCHLE) value += 100;
    if (trigger == 129 && gameType == PGT_TWOHANDPINOCHLE) value -= 100;
    if (trigger == 128 && (gameType == PGT_DOUBLEPACK || gameType == PGT_FOURHANDPINOCHLE)) value = 300;
    // Levels outside 1 to 3 are clamped, which keeps the index within the three percentages.
    const int skill = skillLevel < 1 ? 1 : skillLevel > 3 ? 3 : skillLevel;
    // Multiplying before dividing keeps the precision, and the integer division drops the
    // remainder: 550 at 125 percent gives 687.
    return value * row->percent[skill - 1] / 100;
}

// Keeps type and count consistent: a stored four-player type survives a four-player start, but is
// replaced when two play.
int PinochleTypeForPlayers(int storedType, int players) {
    if (players == 2) return PGT_TWOHANDPINOCHLE;
    return storedType == PGT_TWOHANDPINOCHLE ? PGT_TEAMAUCTION : storedType;
}

// The Games entry opens the "Two players" / "Four players" sub-menu; the wheel asks the variation.
PinochleRoomInterface::PinochleRoomInterface()
    : CardGameDescriptor(kPinochleModule, pinochle_descriptor::kTriggers),
      m_entries{{PINOCHLE_ROOM_ID, "SID_PINOCHLE_PINOCHLE", PINOCHLE_ROOM_ID, 0},
                {-1, "SID_GENERIC_EMPTY", -1, 0}},
      m_menus{MakeMenuDefinition(PINOCHLE_ROOM_ID, {PINOCHLE_CMD_TWO_PLAYERS, PINOCHLE_CMD_FOUR_PLAYERS}),
              MakeMenuDefinition(PINOCHLE_ROOM_MENU, {PINOCHLE_CMD_REVIEW_LAST_TRICK, -2, CMD_END_REPLAY}),
              MakeMenuDefinition(-1, {})},
      m_items{{PINOCHLE_CMD_TWO_PLAYERS, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
              {PINOCHLE_CMD_FOUR_PLAYERS, "SID_SHELL_MENU_FOURPLAYERS", -1, 0},
              {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

const int* PinochleRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, PINOCHLE_ROOM_MENU);
}

Room* PinochleRoomInterface::CreateRoom() {
    return new PinochleRoom;
}

bool PinochleRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int variation) {
    if (!limits) return false;
    // Only -1 consults the profile. With no shell, no signed-in player or any stored count but 2,
    // the answer falls back to four seats.
    if (variation == -1) {
        Shell* shell = GetShell();
        Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
        variation =
            player && !player->IsEmpty() && player->GetGamePlayerCount(PINOCHLE_GAME_NUMBER) == 2 ? 2 : 4;
    }
    const int seats = variation == 2 ? 2 : 4;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = seats;
    // There is exactly one human, so the computers fill the rest: one at a two-seat table, three
    // at a four-seat table.
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = seats - 1;
    return true;
}

// Copies just the four option fields; the counts of games won and played are not among them, so a
// settings change does not carry them over.
bool PinochleRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<PinochleGameData>(block, [](const PinochleGameData& from, PinochleGameData& to) {
        to.m_bFinishEarly = from.m_bFinishEarly;
        to.m_bCardOrderAscending = from.m_bCardOrderAscending;
        to.m_nGameType = from.m_nGameType;
        to.m_nSkillLevel = from.m_nSkillLevel;
    });
}

bool PinochleRoomInterface::ChooseVariation() {
    // The table being left is asked about before the new one's question.
    if (Shell* shell = GetShell(); shell && !shell->ConfirmLeavingCurrentGame()) return true;
    // The constructor sets the global pointer, which is why Show can go through it below whether
    // the dialog is new or already open.
    if (!pinochle_descriptor::g_pVariationDialog) {
        auto* dialog = new PinochleGameVariationDialog;
        dialog->Init();
        dialog->Center(0, 0);
    }
    pinochle_descriptor::g_pVariationDialog->Show();
    return true;
}

// Adds no rows and returns false when there is no dialog or the player's block cannot be read.
bool PinochleRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    PinochleGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    AddGamesWonRows(dialog, data.m_nGamesWon, data.m_nGamesPlayed, CardWonShare::DoubleTimesFirst);
    return true;
}

bool PinochleRoomInterface::SelectStatisticsPage(int id) {
    StatisticsDialog* dialog = GetStatisticsDialog();
    // The page is requested by room id, but the statistics dialog is addressed by game number.
    if (id != PINOCHLE_ROOM_ID || !dialog) return false;
    dialog->ShowGame(PINOCHLE_GAME_NUMBER);
    return true;
}

// Claims only the two player-count commands of the Games sub-menu; false leaves everything else,
// including the room's own menu, unhandled here.
bool PinochleRoomInterface::HandleMenuCommand(int command, int menu) {
    Shell* shell = GetShell();
    if (shell && menu == PINOCHLE_ROOM_ID &&
        (command == PINOCHLE_CMD_TWO_PLAYERS || command == PINOCHLE_CMD_FOUR_PLAYERS)) {
        shell->GoToGame(PINOCHLE_GAME_NUMBER, command == PINOCHLE_CMD_TWO_PLAYERS ? 2 : 4, false);
        return true;
    }
    return false;
}

bool PinochleRoomInterface::StartVariation(int game, int variation) {
    Shell* shell = GetShell();
    if (!shell) return true;
    // A start without a chosen variation (a restored game) keeps the stored count and type.
    const int players = variation == 2 ? 2 : 4;
    if (variation != -1)
        if (Player* player = shell->GetCurrentPlayer(); player && !player->IsEmpty())
            player->GetGameSettings()->m_anGamePlayers[PINOCHLE_GAME_NUMBER] = static_cast<int8_t>(players);
    // The type must follow the count just stored. With a two-hand type stored, variation 4 turns
    // it into the team auction; a double-pack type stays as it is.
    if (uint8_t* block = shell->GetGameSpecificSettings(PINOCHLE_GAME_NUMBER); block && variation != -1)
        SetPinochleGameType(block, PinochleTypeForPlayers(GetPinochleGameType(block), players));
    // Saved before the room opens, so the profile already holds the new count and type by then.
    shell->SaveCurrentPlayer();
    shell->GoToRoom(game, false);
    return true;
}

int PinochleRoomInterface::GetRewardValue(int trigger) {
    PinochleGameData data;
    // Without a readable block the price is worked out from the default game type and skill level.
    if (!ReadSignedInBlock(data)) data = PinochleGameData();
    return PricePinochleReward(trigger, data.m_nGameType, data.m_nSkillLevel);
}

PinochleGameVariationDialog* GetPinochleVariationDialog() {
    return pinochle_descriptor::g_pVariationDialog;
}

PinochleGameVariationDialog::PinochleGameVariationDialog() : kivDialogBox(true, nullptr) {
    pinochle_descriptor::g_pVariationDialog = this;
    SetPicture(pinochle_pictures::kVariationDialog, 0);
}

PinochleGameVariationDialog::~PinochleGameVariationDialog() {
    // Clears the pointer only if it still refers to this dialog, so a late destruction cannot wipe
    // out a newer one's registration.
    if (pinochle_descriptor::g_pVariationDialog == this) pinochle_descriptor::g_pVariationDialog = nullptr;
}

void PinochleGameVariationDialog::Init() {
    using namespace pinochle_pictures;
    AddView(nullptr, -1, kVariationHeading, 0, 0, 1, 0, 255, false);
    kivButton* four = AddButton(nullptr, 0, kVariationChoice, 0, 0, 1, "", -1, -1, -1, -1, 0);
    // Both choices share one picture and differ only in their cels: 2 and 3 here, 0 and 1 for two
    // players. The button ids are what OnButtonClicked tests.
    four->SetStateCels(2, 3, 2, 3);
    kivButton* two = AddButton(nullptr, 1, kVariationChoice, 0, 0, 1, "", -1, -1, -1, -1, 0);
    two->SetStateCels(0, 1, 0, 1);
    AddButton(nullptr, 2, kVariationCancel, 0, 0, 1, "", -1, -1, -1, -1, 27);
}

void PinochleGameVariationDialog::OnButtonClicked(int32_t id) {
    Dispose();
    // Cleared at once so the next ChooseVariation builds a new dialog instead of showing the
    // disposed one. From here on, the code uses only the id and globals, no members.
    pinochle_descriptor::g_pVariationDialog = nullptr;
    if (id != 0 && id != 1) return;
    if (Shell* shell = GetShell()) shell->EnterGame(PINOCHLE_GAME_NUMBER, id == 1 ? 2 : 4, false);
}
