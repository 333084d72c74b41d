/*
 * Describes Bridge to the card shell: its reward table, its menus, its room and the handling of
 * the player's stored options and statistics. Reward questions go first to an open Bridge table,
 * whose running game decides the skill and the dummy option, and fall back on the stored profile
 * block when no table is open. The option update copies settings and leaves the statistics alone,
 * while the statistics page reads the same kind of block. The menu tables are static arrays handed
 * out by pointer, so the caller does not own them.
 */
#include "Card/bridge/bridgeroominterface.h"

#include <algorithm>
#include <iterator>

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

// Commands of the Bridge menu below. A value changed here must stay in step with whatever handles
// the command.
constexpr int kReviewAuction = 3111003;
constexpr int kReviewLastTrick = 100055;
constexpr int kInterfaceEndReplay = 100057;
constexpr int kBridgeTutorialCommand = 3111001;

// clang-format off
constexpr CardRewardRow kTriggers[] = {
    {1, "SID_BRIDGE_REWARDS_TRIGGERNAME1", "SID_BRIDGE_REWARDS_TRIGGERDESC1", 300, 0, {75, 100, 125}},
    {5, "SID_BRIDGE_REWARDS_TRIGGERNAME2", "SID_BRIDGE_REWARDS_TRIGGERDESC2", 200, 0, {75, 100, 125}},
    {6, "SID_BRIDGE_REWARDS_TRIGGERNAME3", "SID_BRIDGE_REWARDS_TRIGGERDESC3", 200, 0, {75, 100, 125}},
    {7, "SID_BRIDGE_REWARDS_TRIGGERNAME4", "SID_BRIDGE_REWARDS_TRIGGERDESC4", 250, 0, {75, 100, 125}},
    {8, "SID_BRIDGE_REWARDS_TRIGGERNAME5", "SID_BRIDGE_REWARDS_TRIGGERDESC5", 350, 0, {75, 100, 125}},
    {9, "SID_BRIDGE_REWARDS_TRIGGERNAME7", "SID_BRIDGE_REWARDS_TRIGGERDESC7", 400, 0, {75, 100, 125}},
    {10, "SID_BRIDGE_REWARDS_TRIGGERNAME8", "SID_BRIDGE_REWARDS_TRIGGERDESC8", 500, 0, {75, 100, 125}},
    {11, "SID_BRIDGE_REWARDS_TRIGGERNAME9", "SID_BRIDGE_REWARDS_TRIGGERDESC9", 700, 0, {75, 100, 125}},
    {13, "SID_BRIDGE_REWARDS_TRIGGERNAME10", "SID_BRIDGE_REWARDS_TRIGGERDESC10", 300, 0, {75, 100, 125}},
    {14, "SID_BRIDGE_REWARDS_TRIGGERNAME11", "SID_BRIDGE_REWARDS_TRIGGERDESC11", 500, 0, {75, 100, 125}},
    {12, "SID_BRIDGE_REWARDS_TRIGGERNAME12", "SID_BRIDGE_REWARDS_TRIGGERDESC12", 600, 0, {75, 100, 125}},
    {4, "SID_BRIDGE_REWARDS_TRIGGERNAME13", "SID_BRIDGE_REWARDS_TRIGGERDESC13", 250, 0, {75, 100, 125}},
    {3, "SID_BRIDGE_REWARDS_TRIGGERNAME14", "SID_BRIDGE_REWARDS_TRIGGERDESC14", 500, 0, {75, 100, 125}},
    {2, "SID_BRIDGE_REWARDS_TRIGGERNAME15", "SID_BRIDGE_REWARDS_TRIGGERDESC15", 600, 0, {75, 100, 125}},
    {15, "SID_BRIDGE_REWARDS_TRIGGERNAME16", "SID_BRIDGE_REWARDS_TRIGGERDESC16", 500, 0, {100, 100, 100}},
};

// The row with id -1 closes the list, so new items go above it.
MenuItemDefinition g_menuItems[] = {
    {kReviewAuction, "SID_BRIDGE_REVIEWAUCTION", -1, 0},
    {BRIDGE_CMD_BIDDING_HELP, "SID_BRIDGE_BIDDING_CONVENTIONS", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
// clang-format on

MenuDefinition g_menuDefinitions[] = {
    MakeMenuDefinition(BRIDGE_MENU, {BRIDGE_CMD_RUBBER_SCORE, -2, kReviewAuction, kReviewLastTrick, -2,
                                     kInterfaceEndReplay, -1}),
    MakeMenuDefinition(-1, {-1}),
};

// The signed-in player's stored Bridge options.
BridgeGameData StoredOptions() {
    // The data keeps its constructed defaults when there is no shell or no settings block, so
    // callers get a usable result either way.
    BridgeGameData data;
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(BRIDGE_GAME_NUMBER) : nullptr;
    if (block) data.Read(block, BRIDGE_GAME_DATA_SIZE);
    return data;
}

}  // namespace

// Integer arithmetic, multiplied before it is divided: trigger 7 at skill 1 gives 250 * 75 / 100 =
// 187, the half dropped. Trigger 15 has 100 percent throughout and so costs 500 at each skill.
int PriceBridgeReward(int trigger, int skill) {
    const CardRewardRow* row = FindRewardRow(kTriggers, trigger);
    if (!row) return 0;
    // Keeps the index below within the three percentages; a skill of 0 is priced as 1 and a skill
    // of 5 as 3.
    skill = std::clamp(skill, 1, 3);
    return row->base * row->percent[skill - 1] / 100;
}

BridgeRoomInterface::BridgeRoomInterface() : CardGameDescriptor(kBridgeModule, kTriggers) {
    SetTutorialEntry(kBridgeTutorialCommand, "SID_BRIDGE_TUTORIAL");
}

Room* BridgeRoomInterface::CreateRoom() {
    return new BridgeRoom;
}

bool BridgeRoomInterface::UpdateGameData(const void* block) {
    // Copies just these five choices of the player. The rubbers played and won and the net points
    // in `to` are left out on purpose, since taking them from the incoming block would overwrite
    // the record. A new option must be added here to be taken over.
    return UpdateOptions<BridgeGameData>(block, [](const BridgeGameData& from, BridgeGameData& to) {
        to.m_bFinishEarly = from.m_bFinishEarly;
        to.m_bSortAscending = from.m_bSortAscending;
        to.m_nGameType = from.m_nGameType;
        to.m_nDummyOption = from.m_nDummyOption;
        to.m_nSkill = from.m_nSkill;
    });
}

bool BridgeRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    BridgeGameData data;
    // Nothing has been added to the dialog when this returns false, be it for a missing dialog or
    // an unreadable block.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumber(0, GetString("SID_BRIDGE_RUBBERSPLAYED_COLON"), data.m_nRubbersPlayed);
    // The string must stay in a local, because the dialog is handed a pointer into it.
    const std::string won =
        FormatWonText(data.m_nRubbersWon, data.m_nRubbersPlayed, CardWonShare::DoubleDivideFirst);
    dialog->AddStatisticText(1, GetString("SID_BRIDGE_RUBBERSWON_COLON"), won.c_str());
    dialog->AddStatisticNumber(2, GetString("SID_BRIDGE_NETPOINTS_COLON"), data.m_nNetPoints);
    return true;
}

bool BridgeRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // These ids address the dialog's texts directly and are not the row numbers 0 to 2 that
    // FillStatistics uses.
    for (int id : {2, 4, 6}) dialog->SetTextString(id, "0");
    return true;
}

const int* BridgeRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, BRIDGE_MENU);
}

MenuDefinition* BridgeRoomInterface::GetMenuDefinitions() {
    return g_menuDefinitions;
}

MenuItemDefinition* BridgeRoomInterface::GetMenuItemDefinitions() {
    return g_menuItems;
}

int BridgeRoomInterface::GetRewardValue(int trigger) {
    // An unknown trigger is worth 0 before any table or profile is consulted.
    if (!FindReward(trigger)) return 0;
    // The open table's skill wins over the stored one, so the price follows the game being played
    // even if the two differ.
    if (BridgeTable* table = FindOpenBridgeTable())
        return PriceBridgeReward(trigger, table->GetState().GetSkill());
    return PriceBridgeReward(trigger, StoredOptions().m_nSkill);
}

bool BridgeRoomInterface::CanEarnRewards() {
    if (BridgeTable* table = FindOpenBridgeTable()) {
        BridgeTable& open = *table;
        // The live flag covers the hand in progress; a running tutorial is exempt from this test
        // but not from the next one, which looks at the chosen option.
        if (open.GetState().Live().doubleDummy && !open.GetHooks().IsTutorialRunning()) return false;
        if (open.GetState().GetDummyOption() == BRIDGE_DUMMY_DOUBLEDUMMY) return false;
    } else if (StoredOptions().m_nDummyOption == BRIDGE_DUMMY_DOUBLEDUMMY) {
        return false;
    }
    // Passing the double dummy tests is not enough; the shared card game rules still have the last
    // word.
    return CardGameDescriptor::CanEarnRewards();
}

RoomInterface* CreateBridgeRoomInterface() {
    return new BridgeRoomInterface;
}
