/*
 * Connects Memory Match to the shell: it creates the room, answers menu commands, fills the
 * statistics page and works out reward values. Picking the game opens the variation dialog, whose
 * choice goes to the shell's EnterGame; the one-player and two-player commands go straight to
 * GoToGame. StartVariation stores the choice as the player's count for this game, and
 * GetPlayerCountLimits falls back on the stored count when no variation is given. A single global
 * pointer, set by the dialog's constructor, keeps a second dialog from opening beside the first.
 * Reward values are scaled by the options in the signed-in player's profile block.
 */
#include "Card/memorymatch/memoryroominterface.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memorymodule.h"
#include "Card/memorymatch/memoryroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace memorydescriptor {

// clang-format off
// Percent modifiers: 4 x 4, 6 x 4, 6 x 6, easy, brain strain, 40 pairs, 60 pairs.
constexpr CardRewardRow kTriggers[] = {
    {110, "SID_MEMORY_REWARDS_TRIGGERNAME1", "SID_MEMORY_REWARDS_TRIGGERDESC1", 100, 0, {100, 100, 100, 100, 100, 200, 350}},
    {111, "SID_MEMORY_REWARDS_TRIGGERNAME2", "SID_MEMORY_REWARDS_TRIGGERDESC2", 150, 0, {100, 200, 300, 100, 100, 100, 100}},
    {112, "SID_MEMORY_REWARDS_TRIGGERNAME3", "SID_MEMORY_REWARDS_TRIGGERDESC3", 50, 0, {50, 50, 100, 75, 150, 100, 100}},
    {113, "SID_MEMORY_REWARDS_TRIGGERNAME4", "SID_MEMORY_REWARDS_TRIGGERDESC4", 250, 0, {100, 150, 200, 100, 100, 100, 100}},
    {114, "SID_MEMORY_REWARDS_TRIGGERNAME5", "SID_MEMORY_REWARDS_TRIGGERDESC5", 700, 0, {100, 200, 400, 75, 150, 100, 100}},
    {115, "SID_MEMORY_REWARDS_TRIGGERNAME6", "SID_MEMORY_REWARDS_TRIGGERDESC6", 600, 0, {100, 200, 400, 75, 150, 100, 100}},
    {116, "SID_MEMORY_REWARDS_TRIGGERNAME7", "SID_MEMORY_REWARDS_TRIGGERDESC7", 350, 0, {100, 200, 400, 75, 150, 100, 100}},
    {117, "SID_MEMORY_REWARDS_TRIGGERNAME8", "SID_MEMORY_REWARDS_TRIGGERDESC8", 150, 0, {100, 200, 400, 75, 150, 100, 100}},
    {118, "SID_MEMORY_REWARDS_TRIGGERNAME9", "SID_MEMORY_REWARDS_TRIGGERDESC9", 150, 0, {100, 200, 400, 75, 150, 100, 100}},
    {119, "SID_MEMORY_REWARDS_TRIGGERNAME10", "SID_MEMORY_REWARDS_TRIGGERDESC10", 100, 0, {100, 200, 400, 75, 150, 100, 100}},
    {120, "SID_MEMORY_REWARDS_TRIGGERNAME11", "SID_MEMORY_REWARDS_TRIGGERDESC11", 100, 0, {100, 200, 400, 75, 150, 100, 100}},
};
// clang-format on

MemoryMatchGameVariationDialog* g_pVariationDialog = nullptr;

// With nobody signed in, the result is a default-constructed MemoryGameData, so callers get usable
// options without a check of their own.
MemoryGameData SignedInData() {
    MemoryGameData data;
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (player && !player->IsEmpty())
        data.Read(player->GetGameData(MEMORY_GAME_NUMBER), MEMORY_GAME_DATA_SIZE);
    return data;
}

// Counts as one player when nobody is signed in.
int StoredPlayerCount() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    return player && !player->IsEmpty() ? player->GetGamePlayerCount(MEMORY_GAME_NUMBER) : 1;
}

}  // namespace memorydescriptor

// Both definition arrays finish with an entry whose id is -1. The commands named in the menu
// definition are the ones described in the item table, so a new command needs a place in both, and
// the array sizes in the class must grow with them.
MemoryMatchRoomInterface::MemoryMatchRoomInterface()
    : CardGameDescriptor(kMemoryMatchModule, memorydescriptor::kTriggers),
      m_menus{MakeMenuDefinition(MEMORY_ROOM_ID, {MEMORY_CMD_ONE_PLAYER, MEMORY_CMD_TWO_PLAYERS}),
              MakeMenuDefinition(-1, {})},
      m_items{{MEMORY_CMD_ONE_PLAYER, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
              {MEMORY_CMD_TWO_PLAYERS, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
              {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

Room* MemoryMatchRoomInterface::CreateRoom() {
    return new MemoryRoom;
}

bool MemoryMatchRoomInterface::CopyName(char* buffer, size_t size) {
    if (!buffer || size == 0) return false;
    // snprintf cuts a name that is too long and always ends the text with a null, so the buffer is
    // never overrun.
    std::snprintf(buffer, size, "%s", GetName());
    return true;
}

const char* const* MemoryMatchRoomInterface::GetSourceResourceFolders() const {
    static const char* const folders[] = {"tools\\memorymatchart", "Card\\memorymatch", ""};
    return folders;
}

bool MemoryMatchRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int variation) {
    if (!limits) return false;
    // No variation given: the stored count decides. Any stored count other than 1 is taken as two
    // players.
    if (variation == -1) variation = memorydescriptor::StoredPlayerCount() == 1 ? 1 : 2;
    const int n = variation == 1 ? 1 : 2;
    // Minimum and maximum are the same, so the count is fixed by the variation: 1 gives exactly
    // one human, any other value exactly two, and computer players are ruled out in both cases.
    limits->m_nMinPlayers = limits->m_nMaxPlayers = n;
    limits->m_nMinHumans = limits->m_nMaxHumans = n;
    limits->m_nMinComputers = limits->m_nMaxComputers = 0;
    return true;
}

bool MemoryMatchRoomInterface::UpdateGameData(const void* block) {
    // Only the options are copied across. The statistics in the player's block stay as they are,
    // so a new option must be added to this list to be kept, and a count or score must not be.
    return UpdateOptions<MemoryGameData>(block, [](const MemoryGameData& from, MemoryGameData& to) {
        to.m_bPeek = from.m_bPeek;
        to.m_nGridSize = from.m_nGridSize;
        to.m_nDeckColor = from.m_nDeckColor;
        to.m_nDeckDifficulty = from.m_nDeckDifficulty;
        to.m_nPairsToWin = from.m_nPairsToWin;
    });
}

bool MemoryMatchRoomInterface::ChooseVariation() {
    // The table being left is asked about before the new one's question.
    if (Shell* shell = GetShell(); shell && !shell->ConfirmLeavingCurrentGame()) return true;
    // An open dialog is shown again instead of a second one being made. A new one is not assigned
    // here: its constructor puts itself into g_pVariationDialog, which is why the pointer can be
    // used right after this block.
    if (!memorydescriptor::g_pVariationDialog) {
        auto* dialog = new MemoryMatchGameVariationDialog;
        dialog->Init();
        dialog->Center(0, 0);
    }
    memorydescriptor::g_pVariationDialog->Show();
    return true;
}

bool MemoryMatchRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    MemoryGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    // The row number advances with each line added, so the rows below close up when the average is
    // left out.
    int row = 0;
    dialog->AddStatisticNumber(row++, GetString("SID_MEMORY_SOLOGAMES_COLON"), data.m_nSoloGames);
    dialog->AddStatisticNumber(row++, GetString("SID_MEMORY_SOLOHIGHSCORE_COLON"), data.m_nSoloHighScore);
    // The average needs at least one solo game, as it divides by their number. A total of 250 over
    // 3 games shows as 83.33.
    if (data.m_nSoloGames > 0) {
        const std::string average = FormatText("%.2f", {double(data.m_nSoloScoreTotal) / data.m_nSoloGames});
        dialog->AddStatisticText(row++, GetString("SID_MEMORY_SOLOAVERAGE_COLON"), average.c_str());
    }
    dialog->AddStatisticText(row++, GetString("SID_MEMORY_2PLAYERGAMES_COLON"), "");
    dialog->AddStatisticNumber(row++, GetString("SID_MEMORY_SSGAMESPLAYED_COLON"), data.m_nTwoPlayerGames);
    // "0" while no game was won.
    const int wins = data.m_nTwoPlayerGames == 0 ? 0 : data.m_nTwoPlayerWins;
    // With no wins both numbers are passed as 0, so the games played do not enter the text.
    const std::string won =
        FormatWonText(wins, wins == 0 ? 0 : data.m_nTwoPlayerGames, CardWonShare::DoubleDivideFirst);
    dialog->AddStatisticText(row, GetString("SID_MEMORY_SSGAMESWON_COLON"), won.c_str());
    return true;
}

bool MemoryMatchRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    for (int id : {2, 4, 6, 8, 10}) dialog->SetTextString(id, "0");
    return true;
}

bool MemoryMatchRoomInterface::SelectStatisticsPage(int id) {
    StatisticsDialog* dialog = GetStatisticsDialog();
    // False means the page belongs to another game or the statistics dialog is not open.
    if (id != MEMORY_ROOM_ID || !dialog) return false;
    dialog->ShowGame(MEMORY_GAME_NUMBER);
    return true;
}

bool MemoryMatchRoomInterface::HandleMenuCommand(int command, int menu) {
    Shell* shell = GetShell();
    if (shell && menu == MEMORY_ROOM_ID &&
        (command == MEMORY_CMD_ONE_PLAYER || command == MEMORY_CMD_TWO_PLAYERS)) {
        // The player count is already in the command, so the variation dialog is skipped.
        shell->GoToGame(MEMORY_GAME_NUMBER, command == MEMORY_CMD_ONE_PLAYER ? 1 : 2, false);
        return true;
    }
    // The game's own entry, on the wheel or in the Games menus, asks for the variation first.
    if (command == MEMORY_ROOM_ID && (menu == MENU_GAMES_MAIN || menu == MENU_GAMES_GAME))
        return ChooseVariation();
    // Whatever is not handled above falls through to the commands common to the card games.
    return CardGameDescriptor::HandleMenuCommand(command, menu);
}

bool MemoryMatchRoomInterface::StartVariation(int game, int variation) {
    Shell* shell = GetShell();
    if (!shell) return true;
    Player* player = shell->GetCurrentPlayer();
    // A start without a chosen variation (a restored game) keeps the player's count.
    if (player && !player->IsEmpty() && variation != -1)
        player->GetGameSettings()->m_anGamePlayers[MEMORY_GAME_NUMBER] =
            static_cast<int8_t>(variation == 1 ? 1 : 2);
    // Saved before the room changes, so the stored count is up to date when the new room is
    // entered.
    shell->SaveCurrentPlayer();
    shell->GoToRoom(game, false);
    return true;
}

// Starts from the trigger's base value and applies one percentage after another: grid size, deck
// difficulty, then pairs to win. Each step divides as an integer and drops the fraction, so the
// order matters for small values. Trigger 112 on the smallest grid with difficulty 0 goes from 50
// to 25 (50 percent) and then to 18 (75 percent of 25 is 18.75). An unknown trigger is worth 0.
int MemoryMatchRoomInterface::GetRewardValue(int trigger) {
    const CardRewardRow* row = FindReward(trigger);
    if (!row) return 0;
    const MemoryGameData data = memorydescriptor::SignedInData();
    int value = row->base;
    // The clamp keeps a stored grid size outside 0 to 2 from reaching the percentages meant for
    // difficulty and pairs.
    value = value * row->percent[std::clamp(data.m_nGridSize, 0, 2)] / 100;
    // Difficulties other than 0 and 3 leave the value unchanged.
    if (data.m_nDeckDifficulty == 0) value = value * row->percent[3] / 100;
    if (data.m_nDeckDifficulty == 3) value = value * row->percent[4] / 100;
    Shell* shell = GetShell();
    // The pairs-to-win percentages count only with two or more occupied seats. Settings 1 and 2
    // pick entries 5 and 6, so trigger 110 is worth 200 or 350 there instead of 100.
    const bool two = shell && shell->CountOccupiedPlayers() >= 2;
    if (two && (data.m_nPairsToWin == 1 || data.m_nPairsToWin == 2))
        value = value * row->percent[4 + data.m_nPairsToWin] / 100;
    return value;
}

const char* MemoryMatchRoomInterface::GetRewardsSubtitle() {
    return GetString("SID_MEMORY_REWARDSSUBTITLE");
}

RoomInterface* CreateMemoryMatchRoomInterface() {
    return new MemoryMatchRoomInterface;
}

// ---- MemoryMatchGameVariationDialog

MemoryMatchGameVariationDialog* GetMemoryVariationDialog() {
    return memorydescriptor::g_pVariationDialog;
}

MemoryMatchGameVariationDialog::MemoryMatchGameVariationDialog() : kivDialogBox(true, nullptr) {
    memorydescriptor::g_pVariationDialog = this;
    SetPicture(MEMORY_VARIATION_DIALOG_VIEW, 0);
}

MemoryMatchGameVariationDialog::~MemoryMatchGameVariationDialog() {
    // Cleared only while it still points here: a newer dialog may have registered itself before
    // this one is destroyed.
    if (memorydescriptor::g_pVariationDialog == this) memorydescriptor::g_pVariationDialog = nullptr;
}

void MemoryMatchGameVariationDialog::Init() {
    AddView(nullptr, -1, MEMORY_VARIATION_HEADING_VIEW, 0, 0, 1, 0, 255, false);
    // Both choices draw from the same view and differ only in their cels: 0 and 1 for one player,
    // 2 and 3 for two. The button ids 0, 1 and 2 are what OnButtonClicked tells apart.
    kivButton* one = AddButton(nullptr, 0, MEMORY_VARIATION_CHOICE_VIEW, 0, 0, 1, "", -1, -1, -1, -1, 0);
    one->SetStateCels(0, 1, 0, 1);
    kivButton* two = AddButton(nullptr, 1, MEMORY_VARIATION_CHOICE_VIEW, 0, 0, 1, "", -1, -1, -1, -1, 0);
    two->SetStateCels(2, 3, 2, 3);
    AddButton(nullptr, 2, MEMORY_VARIATION_CANCEL_VIEW, 0, 0, 1, "", -1, -1, -1, -1, 27);
}

void MemoryMatchGameVariationDialog::OnButtonClicked(int32_t id) {
    Dispose();
    // Cleared at once, whenever the destructor runs, so the next ChooseVariation builds a new
    // dialog instead of showing the disposed one.
    memorydescriptor::g_pVariationDialog = nullptr;
    if (id != 0 && id != 1) return;
    // Button ids start at 0 and player counts at 1, so id 0 enters with 1 and id 1 with 2.
    if (Shell* shell = GetShell()) shell->EnterGame(MEMORY_GAME_NUMBER, id + 1, false);
}
