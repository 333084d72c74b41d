/*
 * Describes Cribbage to the card shell: how many may play, its menus, its statistics page, its
 * options and what its rewards are worth. Most of this rests on the player's profile block, which
 * is read into a CribbageGameData and then shown, copied from or asked for the skill level. A
 * reward's price joins the two halves: GetRewardValue takes the skill from the block and
 * PriceCribbageReward applies it to a row of kTriggers.
 */
#include "Card/cribbage/cribbageroominterface.h"

#include <string>

#include "Card/cribbage/cribbagemodule.h"
#include "Card/cribbage/cribbageroom.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace cribbage_descriptor {

// clang-format off
// Percent by skill: beginner, intermediate, expert.
constexpr CardRewardRow kTriggers[] = {
    {44, "SID_CRIBBAGE_REWARDS_TRIGGERNAME1", "SID_CRIBBAGE_REWARDS_TRIGGERDESC1", 150, 0, {75, 100, 125}},
    {59, "SID_CRIBBAGE_REWARDS_TRIGGERNAME2", "SID_CRIBBAGE_REWARDS_TRIGGERDESC2", 350, 0, {100, 100, 100}},
    {60, "SID_CRIBBAGE_REWARDS_TRIGGERNAME3", "SID_CRIBBAGE_REWARDS_TRIGGERDESC3", 600, 0, {100, 100, 100}},
    {61, "SID_CRIBBAGE_REWARDS_TRIGGERNAME4", "SID_CRIBBAGE_REWARDS_TRIGGERDESC4", 1000, 0, {100, 100, 100}},
    {54, "SID_CRIBBAGE_REWARDS_TRIGGERNAME5", "SID_CRIBBAGE_REWARDS_TRIGGERDESC5", 50, 0, {100, 100, 100}},
    {55, "SID_CRIBBAGE_REWARDS_TRIGGERNAME6", "SID_CRIBBAGE_REWARDS_TRIGGERDESC6", 350, 0, {100, 100, 100}},
    {56, "SID_CRIBBAGE_REWARDS_TRIGGERNAME7", "SID_CRIBBAGE_REWARDS_TRIGGERDESC7", 300, 0, {100, 100, 100}},
    {49, "SID_CRIBBAGE_REWARDS_TRIGGERNAME8", "SID_CRIBBAGE_REWARDS_TRIGGERDESC8", 200, 0, {100, 100, 100}},
    {50, "SID_CRIBBAGE_REWARDS_TRIGGERNAME9", "SID_CRIBBAGE_REWARDS_TRIGGERDESC9", 250, 0, {100, 100, 100}},
    {57, "SID_CRIBBAGE_REWARDS_TRIGGERNAME10", "SID_CRIBBAGE_REWARDS_TRIGGERDESC10", 150, 0, {100, 100, 100}},
    {58, "SID_CRIBBAGE_REWARDS_TRIGGERNAME11", "SID_CRIBBAGE_REWARDS_TRIGGERDESC11", 300, 0, {100, 100, 100}},
    {45, "SID_CRIBBAGE_REWARDS_TRIGGERNAME12", "SID_CRIBBAGE_REWARDS_TRIGGERDESC12", 350, 0, {75, 100, 125}},
    {46, "SID_CRIBBAGE_REWARDS_TRIGGERNAME13", "SID_CRIBBAGE_REWARDS_TRIGGERDESC13", 500, 0, {75, 100, 125}},
    {51, "SID_CRIBBAGE_REWARDS_TRIGGERNAME14", "SID_CRIBBAGE_REWARDS_TRIGGERDESC14", 250, 0, {100, 100, 100}},
    {47, "SID_CRIBBAGE_REWARDS_TRIGGERNAME15", "SID_CRIBBAGE_REWARDS_TRIGGERDESC15", 200, 0, {100, 100, 100}},
    {52, "SID_CRIBBAGE_REWARDS_TRIGGERNAME16", "SID_CRIBBAGE_REWARDS_TRIGGERDESC16", 150, 0, {100, 100, 100}},
    {53, "SID_CRIBBAGE_REWARDS_TRIGGERNAME17", "SID_CRIBBAGE_REWARDS_TRIGGERDESC17", 600, 0, {100, 100, 100}},
    {48, "SID_CRIBBAGE_REWARDS_TRIGGERNAME18", "SID_CRIBBAGE_REWARDS_TRIGGERDESC18", 500, 0, {100, 100, 100}},
    {43, "SID_CRIBBAGE_REWARDS_TRIGGERNAME19", "SID_CRIBBAGE_REWARDS_TRIGGERDESC19", 350, 0, {50, 100, 150}},
};

// The menus below name these items by their first number, so a number changed here must change
// there too. The entry numbered -1 closes the table, as it does in each menu's own list.
MenuItemDefinition g_menuItems[] = {
    {3102005, "SID_SHELL_COLOR_BLUE", -1, 0},
    {3102006, "SID_SHELL_COLOR_RED", -1, 0},
    {3102007, "SID_CRIBBAGE_MENU_INNER", -1, 0},
    {3102008, "SID_CRIBBAGE_MENU_OUTER", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
// clang-format on

MenuDefinition g_menuDefinitions[] = {
    MakeMenuDefinition(3102001, {3102005, 3102006, -1}),
    MakeMenuDefinition(3102002, {3102005, 3102006, -1}),
    MakeMenuDefinition(3102003, {3102007, 3102008, -1}),
    MakeMenuDefinition(3102004, {3102007, 3102008, -1}),
    MakeMenuDefinition(-1, {-1}),
};

// Without a shell or a block the answer is the skill level a fresh CribbageGameData starts with.
// The level is not checked here; PriceCribbageReward turns one outside 1 to 3 into a price of 0.
int SignedInSkill(int game) {
    CribbageGameData data;
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(game) : nullptr;
    if (block) data.Read(block, CRIBBAGE_GAME_DATA_SIZE);
    return data.m_nSkillLevel;
}

}  // namespace cribbage_descriptor

// The percent row is indexed from 0, hence skill - 1. The product is taken before the division,
// which drops the fraction: trigger 44 with a base of 150 gives 150 * 75 / 100 = 112 at skill 1,
// 150 at skill 2 and 187 at skill 3.
int PriceCribbageReward(int trigger, int skill) {
    const CardRewardRow* row = FindRewardRow(cribbage_descriptor::kTriggers, trigger);
    if (!row || skill < 1 || skill > 3) return 0;
    return row->base * row->percent[static_cast<size_t>(skill - 1)] / 100;
}

// Both constructors use the same reward table; they differ in the module, and so in the game
// number under which GetRewardValue looks up the settings.
CribbageRoomInterface::CribbageRoomInterface()
    : CardGameDescriptor(kCribbageModule, cribbage_descriptor::kTriggers) {}

CribbageRoomInterface::CribbageRoomInterface(const CardGameModule& module)
    : CardGameDescriptor(module, cribbage_descriptor::kTriggers) {}

Room* CribbageRoomInterface::CreateRoom() {
    // The descriptor keeps no pointer to the room, so its life is in the caller's hands.
    return new CribbageRoom;
}

bool CribbageRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    // The table has two seats and at least one human: either a human and a computer, or two
    // humans, which is why the least number of computers is 0.
    limits->m_nMinPlayers = limits->m_nMaxPlayers = 2;
    limits->m_nMinHumans = 1;
    limits->m_nMaxHumans = 2;
    limits->m_nMinComputers = 0;
    limits->m_nMaxComputers = 1;
    return true;
}

bool CribbageRoomInterface::UpdateGameData(const void* block) {
    // Just the player's options are copied. The games played, matches won and other counters in
    // the same block are left out, so that changing an option cannot overwrite the statistics. A
    // new option has to be added to this list or a change to it will not be kept.
    return UpdateOptions<CribbageGameData>(block, [](const CribbageGameData& from, CribbageGameData& to) {
        to.m_nSkillLevel = from.m_nSkillLevel;
        to.m_bMuggins = from.m_bMuggins;
        to.m_nFirstDealer = from.m_nFirstDealer;
        to.m_nCardSorting = from.m_nCardSorting;
        to.m_nOlderPegColor = from.m_nOlderPegColor;
        to.m_nOlderTrack = from.m_nOlderTrack;
        to.m_bSevenGameMatch = from.m_bSevenGameMatch;
        to.m_bQuickCount = from.m_bQuickCount;
    });
}

bool CribbageRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    CribbageGameData data;
    // Without a dialog or a readable block no row is added.
    if (!dialog || !ReadBlock(player, data)) return false;
    AddGamesWonRows(dialog, data.m_nGamesWonStat, data.m_nGamesPlayed, CardWonShare::FloatTimesFirst);
    dialog->AddStatisticNumber(2, GetString("SID_CRIBBAGE_HIGHESTHAND_COLON"), data.m_nHighestHand);
    dialog->AddStatisticNumber(3, GetString("SID_CRIBBAGE_HIGHESTCRIB_COLON"), data.m_nHighestCrib);
    dialog->AddStatisticNumber(4, GetString("SID_CRIBBAGE_MATCHESPLAYED_COLON"), data.m_nMatchesPlayed);
    dialog->AddStatisticNumber(5, GetString("SID_CRIBBAGE_MATCHESWON_COLON"), data.m_nMatchesWon);
    // The row is left out until a match has been played, since the share would divide by zero.
    // With 3 matches won of 8 it reads 37.50%.
    if (data.m_nMatchesPlayed > 0) {
        const std::string percent =
            FormatText("%.2f%%", {static_cast<double>(static_cast<float>(data.m_nMatchesWon) * 100.0f /
                                                      static_cast<float>(data.m_nMatchesPlayed))});
        dialog->AddStatisticText(6, GetString("SID_CRIBBAGE_PERCENTMATCHESWON_COLON"), percent.c_str());
    }
    dialog->AddStatisticNumber(7, GetString("SID_CRIBBAGE_NETSKUNKS_COLON"), data.m_nSkunks);
    dialog->AddStatisticNumber(8, GetString("SID_CRIBBAGE_NETDOUBLESKUNKS_COLON"), data.m_nDoubleSkunks);
    return true;
}

bool CribbageRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // The texts to reset have the even numbers 2 to 18, nine in all.
    for (int id = 2; id <= 18; id += 2) dialog->SetTextString(id, "0");
    return true;
}

MenuDefinition* CribbageRoomInterface::GetMenuDefinitions() {
    return cribbage_descriptor::g_menuDefinitions;
}

MenuItemDefinition* CribbageRoomInterface::GetMenuItemDefinitions() {
    return cribbage_descriptor::g_menuItems;
}

int CribbageRoomInterface::GetRewardValue(int trigger) {
    // The number comes from m_game and not from CRIBBAGE_GAME_NUMBER, so a descriptor made for
    // another module is priced by that module's own skill level.
    return PriceCribbageReward(trigger, cribbage_descriptor::SignedInSkill(m_game.nGame));
}

bool CribbageRoomInterface::HasBeenPlayed() {
    return PlayedBySignedInPlayer<CribbageGameData>();
}

// This is the factory that kCribbageModule points to; the descriptor it makes refers back to that
// same record.
RoomInterface* CreateCribbageRoomInterface() {
    return new CribbageRoomInterface;
}
