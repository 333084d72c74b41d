/*
 * Connects Rummy 500 to the card shell: it creates the room, gives the seat limits, takes over
 * restored options, fills the statistics page, answers the tutorial command and prices the reward
 * triggers. Prices come from one table of base values and percent modifiers, scaled by the skill
 * and scoring options. Those options are read from the open table if there is one, else from the
 * settings block the shell holds.
 */
#include "Card/rummy500/rummyroominterface.h"

#include "Card/rummy500/rummymodule.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace rummy_descriptor {

// clang-format off
// Percent modifiers: skill 1 to 3, four unused, then "Winner adds points to score".
constexpr CardRewardRow kTriggers[] = {
    {165, "SID_RUMMY_REWARDS_TRIGGERNAME1", "SID_RUMMY_REWARDS_TRIGGERDESC1", 300, 0, {50, 100, 200, 100, 100, 100, 75, 100, 100, 0}},
    {166, "SID_RUMMY_REWARDS_TRIGGERNAME3", "SID_RUMMY_REWARDS_TRIGGERDESC3", 150, 0, {50, 100, 100, 100, 100, 100, 75, 100, 100, 0}},
    {167, "SID_RUMMY_REWARDS_TRIGGERNAME4", "SID_RUMMY_REWARDS_TRIGGERDESC4", 250, 0, {50, 100, 100, 100, 100, 100, 75, 100, 100, 0}},
    {168, "SID_RUMMY_REWARDS_TRIGGERNAME5", "SID_RUMMY_REWARDS_TRIGGERDESC5", 200, 0, {50, 100, 100, 100, 100, 100, 75, 100, 100, 0}},
    {169, "SID_RUMMY_REWARDS_TRIGGERNAME6", "SID_RUMMY_REWARDS_TRIGGERDESC6", 300, 0, {50, 100, 100, 100, 100, 100, 75, 100, 100, 0}},
    {170, "SID_RUMMY_REWARDS_TRIGGERNAME7", "SID_RUMMY_REWARDS_TRIGGERDESC7", 50, 0, {50, 100, 100, 100, 100, 100, 75, 100, 100, 0}},
};
// clang-format on

constexpr int kPercentWinnerAdds = 6;
// The Tutorials menu's command for the game, which has no tutorial.
constexpr int kTutorialCommand = 3124001;

// The options the prices follow: the open room's, else the signed-in player's stored block.
RummyGameData CurrentRewardOptions() {
    if (RummyTable* table = FindOpenRummyTable()) return table->GetState().ReadGameData();
    RummyGameData data;
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(RUMMY_GAME_NUMBER) : nullptr;
    // Without a shell or a stored block, data keeps its default values, so a price can still be
    // worked out.
    if (block) data.Read(block, RUMMY_GAME_DATA_SIZE);
    return data;
}

}  // namespace rummy_descriptor

int PriceRummyReward(int trigger, const RummyGameData& options) {
    using namespace rummy_descriptor;
    const CardRewardRow* row = FindRewardRow(kTriggers, trigger);
    if (!row) return 0;
    // The skill picks one of the first three percent columns as skill - 1. The clamp keeps a
    // stored 0 from indexing before the array and a 4 from reaching an unused column.
    const int skill = options.m_nSkillLevel < 1 ? 1 : options.m_nSkillLevel > 3 ? 3 : options.m_nSkillLevel;
    // Trigger 165 at skill 1 gives 300 * 50 / 100 = 150; when the winner adds points, 150 * 75 /
    // 100 = 112, the half dropped.
    int value = row->base * row->percent[skill - 1] / 100;
    if (options.m_bWinnerAddsPoints) value = value * row->percent[kPercentWinnerAdds] / 100;
    return value;
}

// The base gets the same table that PriceRummyReward searches, so the listed triggers and the
// priced ones agree.
RummyRoomInterface::RummyRoomInterface() : CardGameDescriptor(kRummyModule, rummy_descriptor::kTriggers) {}

Room* RummyRoomInterface::CreateRoom() {
    return new RummyRoom;
}

bool RummyRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    // Minimum and maximum are equal, so the seats are fixed; the variation argument has no
    // influence.
    limits->m_nMinPlayers = limits->m_nMaxPlayers = RUMMY_NUM_PLAYERS;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 1;
    return true;
}

bool RummyRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<RummyGameData>(block, &RummyGameData::CopyOptions);
}

bool RummyRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    constexpr int kLabelWidth = 150;
    RummyGameData data;
    // Nothing is added to the dialog unless the player's block could be read.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumberAt(1, GetString("SID_RUMMY_GAMESPLAYED_COLON"), data.m_nGamesPlayed,
                                 kLabelWidth);
    dialog->AddStatisticNumberAt(2, GetString("SID_RUMMY_GAMESWON_COLON"), data.m_nGamesWon, kLabelWidth);
    return true;
}

bool RummyRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    for (int id : {2, 4, 6, 8, 10}) dialog->SetTextString(id, "0");
    return true;
}

bool RummyRoomInterface::HandleMenuCommand(int command, int menu) {
    // Both the command and the menu must match; anything else goes to the base class.
    if (command == rummy_descriptor::kTutorialCommand && menu == MENU_TUTORIALS) {
        Shell* shell = GetShell();
        if (!shell) return false;
        shell->GoToGame(RUMMY_GAME_NUMBER, -1, false);
        return true;
    }
    return CardGameDescriptor::HandleMenuCommand(command, menu);
}

int RummyRoomInterface::GetRewardValue(int trigger) {
    // An unknown id returns here, before the room or the stored settings are looked up.
    if (!FindReward(trigger)) return 0;
    return PriceRummyReward(trigger, rummy_descriptor::CurrentRewardOptions());
}

RoomInterface* CreateRummyRoomInterface() {
    // Each call makes a new object, and no pointer to it is kept here.
    return new RummyRoomInterface;
}
