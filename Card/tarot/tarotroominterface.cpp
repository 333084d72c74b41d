/*
 * Ties Tarot to the card shell: makes its room, supplies the menu table, merges a settings page
 * into a profile block, fills the statistics rows and prices the rewards. Options and counters
 * travel together in one TarotGameData, so the code that copies options names each field and
 * leaves the counters out. A price request takes its options from the open table, else from the
 * shell's stored block, else from the defaults, and passes them to PriceTarotReward, which works
 * from its arguments and the trigger table alone.
 */
#include "Card/tarot/tarotroominterface.h"

#include "Card/tarot/tarotmodule.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace tarot_descriptor {

// The menu table and GetMenuButtonDefinition must use the same id, so both take it from here.
constexpr int kTarotMenu = 3117001;

// clang-format off
// Percentages: skill 1 to 3, then 500 points, 1000 points, 8 hands, 20 hands.
constexpr CardRewardRow kTriggers[] = {
    {296, "SID_TAROT_REWARDS_TRIGGERNAME21", "SID_TAROT_REWARDS_TRIGGERDESC21", 300, 1, {75, 100, 125, 75, 125, 100, 250}},
    {297, "SID_TAROT_REWARDS_TRIGGERNAME1", "SID_TAROT_REWARDS_TRIGGERDESC1", 250, 0, {75, 100, 125, 100, 100, 100, 100}},
    {298, "SID_TAROT_REWARDS_TRIGGERNAME2", "SID_TAROT_REWARDS_TRIGGERDESC2", 200, 0, {75, 100, 125, 100, 100, 100, 100}},
    {299, "SID_TAROT_REWARDS_TRIGGERNAME3", "SID_TAROT_REWARDS_TRIGGERDESC3", 300, 0, {75, 100, 125, 100, 100, 100, 100}},
    {300, "SID_TAROT_REWARDS_TRIGGERNAME4", "SID_TAROT_REWARDS_TRIGGERDESC4", 400, 0, {75, 100, 125, 100, 100, 100, 100}},
    {301, "SID_TAROT_REWARDS_TRIGGERNAME5", "SID_TAROT_REWARDS_TRIGGERDESC5", 250, 0, {75, 100, 125, 100, 100, 100, 100}},
    {302, "SID_TAROT_REWARDS_TRIGGERNAME6", "SID_TAROT_REWARDS_TRIGGERDESC6", 300, 0, {75, 100, 125, 100, 100, 100, 100}},
    {303, "SID_TAROT_REWARDS_TRIGGERNAME7", "SID_TAROT_REWARDS_TRIGGERDESC7", 400, 0, {75, 100, 125, 100, 100, 100, 100}},
    {304, "SID_TAROT_REWARDS_TRIGGERNAME8", "SID_TAROT_REWARDS_TRIGGERDESC8", 500, 0, {75, 100, 125, 100, 100, 100, 100}},
    {305, "SID_TAROT_REWARDS_TRIGGERNAME9", "SID_TAROT_REWARDS_TRIGGERDESC9", 500, 0, {75, 100, 125, 100, 100, 100, 100}},
    {306, "SID_TAROT_REWARDS_TRIGGERNAME11", "SID_TAROT_REWARDS_TRIGGERDESC11", 350, 0, {100, 100, 100, 100, 100, 100, 100}},
    {307, "SID_TAROT_REWARDS_TRIGGERNAME12", "SID_TAROT_REWARDS_TRIGGERDESC12", 250, 0, {100, 100, 100, 100, 100, 100, 100}},
    {308, "SID_TAROT_REWARDS_TRIGGERNAME13", "SID_TAROT_REWARDS_TRIGGERDESC13", 400, 0, {100, 100, 100, 100, 100, 100, 100}},
    {309, "SID_TAROT_REWARDS_TRIGGERNAME14", "SID_TAROT_REWARDS_TRIGGERDESC14", 600, 0, {100, 100, 100, 100, 100, 100, 100}},
    {310, "SID_TAROT_REWARDS_TRIGGERNAME15", "SID_TAROT_REWARDS_TRIGGERDESC15", 250, 0, {75, 100, 125, 100, 100, 100, 100}},
    {311, "SID_TAROT_REWARDS_TRIGGERNAME16", "SID_TAROT_REWARDS_TRIGGERDESC16", 100, 0, {75, 100, 125, 100, 100, 100, 100}},
    {312, "SID_TAROT_REWARDS_TRIGGERNAME17", "SID_TAROT_REWARDS_TRIGGERDESC17", 350, 0, {75, 100, 125, 100, 100, 100, 100}},
    {313, "SID_TAROT_REWARDS_TRIGGERNAME18", "SID_TAROT_REWARDS_TRIGGERDESC18", 100, 0, {75, 100, 125, 100, 100, 100, 100}},
    {314, "SID_TAROT_REWARDS_TRIGGERNAME19", "SID_TAROT_REWARDS_TRIGGERDESC19", 250, 0, {75, 100, 125, 100, 100, 100, 100}},
    {315, "SID_TAROT_REWARDS_TRIGGERNAME20", "SID_TAROT_REWARDS_TRIGGERDESC20", 500, 1, {100, 100, 100, 100, 100, 100, 100}},
};
// clang-format on

MenuDefinition g_tarotMenuDefinitions[] = {
    MakeMenuDefinition(kTarotMenu, {100055, -2, 100057, -1}),
    MakeMenuDefinition(-1, {-1}),
};

}  // namespace tarot_descriptor

// Scales the row's base by the skill percentage, then by that of the game length. Trigger 296 at
// skill 3 gives 300 * 125 / 100 = 375; a game of 20 hands makes it 375 * 250 / 100 = 937, the half
// being dropped.
int PriceTarotReward(int trigger, int skillLevel, int endOfGame, int hands, int winningScore) {
    const CardRewardRow* row = FindRewardRow(tarot_descriptor::kTriggers, trigger);
    if (!row) return 0;
    // Held to 1 to 3, since skill - 1 indexes the first three percentages: 0 counts as 1 and 7 as
    // 3.
    const int skill = skillLevel < 1 ? 1 : skillLevel > 3 ? 3 : skillLevel;
    const int value = row->base * row->percent[skill - 1] / 100;
    // Index of the length percentage, 3 to 6; -1 means that the table has no column for this
    // length.
    int k = -1;
    if (endOfGame == TAROT_END_SCORE)
        k = winningScore == 500 ? 3 : winningScore == 1000 ? 4 : -1;
    else
        k = hands == 8 ? 5 : hands == 20 ? 6 : -1;
    // A length such as 12 hands has no column. The price then carries the skill percentage only,
    // and this return keeps -1 from being used as an index.
    if (k < 0) {
        Assert("false", "tarotroominterface", __LINE__);
        return value;
    }
    return value * row->percent[k] / 100;
}

TarotRoomInterface::TarotRoomInterface() : CardGameDescriptor(kTarotModule, tarot_descriptor::kTriggers) {}

// Gives a new room on each call; its Init is left to the caller.
Room* TarotRoomInterface::CreateRoom() {
    return new TarotRoom;
}

// The lambda's list decides what a settings page may change. A new option needs a line here or its
// change is lost; a counter added here would let the page overwrite the player's statistics.
bool TarotRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<TarotGameData>(block, [](const TarotGameData& from, TarotGameData& to) {
        to.m_bSortAscending = from.m_bSortAscending;
        to.m_bFinishEarly = from.m_bFinishEarly;
        to.m_bTakerLeads = from.m_bTakerLeads;
        to.m_bAllowMisere = from.m_bAllowMisere;
        to.m_bDeclareBeforePlaying = from.m_bDeclareBeforePlaying;
        to.m_bShowPointsTaken = from.m_bShowPointsTaken;
        to.m_bShowCardValues = from.m_bShowCardValues;
        to.m_bShowLegalPlays = from.m_bShowLegalPlays;
        to.m_nEndOfGame = from.m_nEndOfGame;
        to.m_nHands = from.m_nHands;
        to.m_nWinningScore = from.m_nWinningScore;
        to.m_nCardBack = from.m_nCardBack;
        to.m_nSkillLevel = from.m_nSkillLevel;
    });
}

// Adds no row unless the whole block could be read, so a false return leaves the dialog as it was.
bool TarotRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    TarotGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    dialog->AddStatisticNumber(1, GetString("SID_GENERIC_GAMESWON_COLON"), data.m_nGamesWon);
    dialog->AddStatisticNumber(2, GetString("SID_TAROT_SLAMSBID_COLON"), data.m_nSlamsBid);
    dialog->AddStatisticNumber(3, GetString("SID_TAROT_SLAMSMADE_COLON"), data.m_nSlamsMade);
    dialog->AddStatisticNumber(4, GetString("SID_TAROT_POIGNEESDECLARED_COLON"), data.m_nPoigneesDeclared);
    return true;
}

// Needs no player or block: it writes to the dialog's text ids directly and fails only without a
// dialog.
bool TarotRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    for (int id : {2, 4, 6, 8, 10, 12}) dialog->SetTextString(id, "0");
    return true;
}

const int* TarotRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, tarot_descriptor::kTarotMenu);
}

// This is the one modifiable global table, not a copy: callers share it and must not free it.
MenuDefinition* TarotRoomInterface::GetMenuDefinitions() {
    return tarot_descriptor::g_tarotMenuDefinitions;
}

// An open table comes first, so the price follows the options of the game being played even where
// the stored ones differ. An unknown trigger is worth 0 before any options are looked up.
int TarotRoomInterface::GetRewardValue(int trigger) {
    if (!FindReward(trigger)) return 0;
    TarotGameData data;
    if (TarotTable* table = FindOpenTarotTable()) {
        data = table->GetState().ReadGameData();
    } else {
        Shell* shell = GetShell();
        const uint8_t* block = shell ? shell->GetGameSpecificSettings(TAROT_GAME_NUMBER) : nullptr;
        // Back to the defaults after a failed read, so that nothing a refused block may have left
        // in data reaches the price.
        if (!block || !data.Read(block, TAROT_GAME_DATA_SIZE)) data = TarotGameData();
    }
    return PriceTarotReward(trigger, data.m_nSkillLevel, data.m_nEndOfGame, data.m_nHands,
                            data.m_nWinningScore);
}

RoomInterface* CreateTarotRoomInterface() {
    return new TarotRoomInterface;
}
