/*
 * Describes Euchre to the card shell: it creates the room, supplies the menus, carries options
 * from a restored game, fills the statistics and prices the rewards. One reward table serves both
 * the descriptor's constructor and PriceEuchreReward, so the listed triggers and their prices stay
 * together. Prices depend on the signed-in player's options, which are read afresh at each
 * request.
 */
#include "Card/euchre/euchreroominterface.h"

#include <string>

#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchreroom.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace euchre_descriptor {

// The menu's definition and its button lookup both use this number and must agree.
constexpr int kEuchreMenu = 3107001;

// clang-format off
// Percent modifiers: skill 1 to 3, then 7 and 10 points to win.
constexpr CardRewardRow kTriggers[] = {
    {64, "SID_EUCHRE_REWARDS_TRIGGERNAME1", "SID_EUCHRE_REWARDS_TRIGGERDESC1", 50, 0, {50, 75, 100, 100, 100}},
    {65, "SID_EUCHRE_REWARDS_TRIGGERNAME2", "SID_EUCHRE_REWARDS_TRIGGERDESC2", 200, 0, {75, 100, 125, 100, 100}},
    {66, "SID_EUCHRE_REWARDS_TRIGGERNAME3", "SID_EUCHRE_REWARDS_TRIGGERDESC3", 200, 0, {75, 100, 125, 100, 100}},
    {67, "SID_EUCHRE_REWARDS_TRIGGERNAME4", "SID_EUCHRE_REWARDS_TRIGGERDESC4", 400, 0, {75, 100, 125, 100, 100}},
    {68, "SID_EUCHRE_REWARDS_TRIGGERNAME5", "SID_EUCHRE_REWARDS_TRIGGERDESC5", 150, 0, {75, 100, 125, 100, 100}},
    {69, "SID_EUCHRE_REWARDS_TRIGGERNAME6", "SID_EUCHRE_REWARDS_TRIGGERDESC6", 300, 0, {75, 100, 125, 100, 100}},
    {70, "SID_EUCHRE_REWARDS_TRIGGERNAME7", "SID_EUCHRE_REWARDS_TRIGGERDESC7", 200, 0, {75, 100, 125, 100, 100}},
    {62, "SID_EUCHRE_REWARDS_TRIGGERNAME8", "SID_EUCHRE_REWARDS_TRIGGERDESC8", 150, 0, {75, 100, 125, 150, 300}},
    {63, "SID_EUCHRE_REWARDS_TRIGGERNAME9", "SID_EUCHRE_REWARDS_TRIGGERDESC9", 400, 0, {75, 100, 125, 200, 400}},
    {71, "SID_EUCHRE_REWARDS_TRIGGERNAME10", "SID_EUCHRE_REWARDS_TRIGGERDESC10", 800, 0, {100, 100, 100, 100, 100}},
};
// clang-format on

MenuDefinition g_euchreMenuDefinitions[] = {
    MakeMenuDefinition(kEuchreMenu, {100055, -2, 100057, -1}),
    MakeMenuDefinition(-1, {-1}),
};

}  // namespace euchre_descriptor

// Applies the skill percentage first and the points percentage second. Trigger 63 at skill 3 with
// option 2 gives 400 * 125 / 100 = 500, then 500 * 400 / 100 = 2000. Trigger 64 at skill 2 gives
// 37, the half being dropped.
int PriceEuchreReward(int trigger, int skillLevel, int pointsOption) {
    const CardRewardRow* row = FindRewardRow(euchre_descriptor::kTriggers, trigger);
    if (!row) return 0;
    // Clamping keeps the index within the three skill columns: a level of 0 is priced as 1, and 9
    // as 3.
    const int skill = skillLevel < 1 ? 1 : skillLevel > 3 ? 3 : skillLevel;
    int value = row->base * row->percent[skill - 1] / 100;
    // Options 1 and 2 select percent[3] and percent[4]. Any other value leaves the skill price as
    // it is.
    if (pointsOption == 1 || pointsOption == 2) value = value * row->percent[2 + pointsOption] / 100;
    return value;
}

EuchreRoomInterface::EuchreRoomInterface()
    : CardGameDescriptor(kEuchreModule, euchre_descriptor::kTriggers) {}

Room* EuchreRoomInterface::CreateRoom() {
    return new RoomEuchre;
}

bool EuchreRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<EuchreGameData>(block, [](const EuchreGameData& from, EuchreGameData& to) {
        // Each option is copied by name. One added to EuchreGameData needs a line here too, or a
        // restored game leaves the player's present value in place.
        to.m_nSkillLevel = from.m_nSkillLevel;
        to.m_nPointsToWin = from.m_nPointsToWin;
        to.m_nCardSorting = from.m_nCardSorting;
        to.m_bStickTheDealer = from.m_bStickTheDealer;
        to.m_bLeftAlwaysLeads = from.m_bLeftAlwaysLeads;
    });
}

// Adds no rows and returns false when there is no dialog or the player's block cannot be read.
bool EuchreRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    EuchreGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    AddGamesWonRows(dialog, data.m_nGamesWon, data.m_nGamesPlayed, CardWonShare::DoubleDivideFirst);
    return true;
}

const int* EuchreRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, euchre_descriptor::kEuchreMenu);
}

// The array is shared and static, so the caller must not free it.
MenuDefinition* EuchreRoomInterface::GetMenuDefinitions() {
    return euchre_descriptor::g_euchreMenuDefinitions;
}

int EuchreRoomInterface::GetRewardValue(int trigger) {
    if (!FindReward(trigger)) return 0;
    EuchreGameData data;
    // A failed read falls back to fresh defaults, so a reward still has a price and nothing
    // half-read can affect it.
    if (!ReadSignedInBlock(data)) data = EuchreGameData();
    return PriceEuchreReward(trigger, data.m_nSkillLevel, data.m_nPointsToWin);
}

RoomInterface* CreateEuchreRoomInterface() {
    return new EuchreRoomInterface;
}
