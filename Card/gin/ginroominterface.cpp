/*
 * Describes Gin to the card shell and prices its reward triggers. The shell gets a room, the fixed
 * seat counts, the statistics rows and the values of rewards from here. A price request goes
 * through GetRewardValue, which turns away unknown ids, collects the options that apply at that
 * moment and hands both to PriceGinReward. Those options come from the open Gin table if there is
 * one and from the player's profile block otherwise, so a price can change as a room opens or
 * closes.
 */
#include "Card/gin/ginroominterface.h"

#include <string>

#include "Card/gin/ginmodule.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace gin_descriptor {

// clang-format off
// Percent modifiers: skill 1 to 3, Oklahoma Gin, a match to 300 and to 1000 points, of 1 and of
// 5 games.
constexpr CardRewardRow kTriggers[] = {
    {72, "SID_GIN_REWARDS_TRIGGERNAME1", "SID_GIN_REWARDS_TRIGGERDESC1", 300, 0, {75, 100, 125, 100, 75, 200, 50, 150, 0}},
    {73, "SID_GIN_REWARDS_TRIGGERNAME2", "SID_GIN_REWARDS_TRIGGERDESC2", 350, 0, {75, 100, 125, 100, 50, 300, 10, 150, 0}},
    {82, "SID_GIN_REWARDS_TRIGGERNAME3", "SID_GIN_REWARDS_TRIGGERDESC3", 200, 0, {75, 100, 125, 100, 100, 100, 100, 100, 0}},
    {80, "SID_GIN_REWARDS_TRIGGERNAME4", "SID_GIN_REWARDS_TRIGGERDESC4", 350, 0, {100, 100, 100, 125, 100, 100, 100, 100, 0}},
    {83, "SID_GIN_REWARDS_TRIGGERNAME5", "SID_GIN_REWARDS_TRIGGERDESC5", 700, 0, {100, 100, 100, 100, 100, 100, 100, 100, 0}},
    {86, "SID_GIN_REWARDS_TRIGGERNAME6", "SID_GIN_REWARDS_TRIGGERDESC6", 200, 0, {75, 100, 125, 100, 100, 100, 100, 100, 0}},
    {87, "SID_GIN_REWARDS_TRIGGERNAME7", "SID_GIN_REWARDS_TRIGGERDESC7", 500, 0, {75, 100, 125, 100, 100, 100, 100, 100, 0}},
    {75, "SID_GIN_REWARDS_TRIGGERNAME8", "SID_GIN_REWARDS_TRIGGERDESC8", 300, 0, {75, 100, 125, 100, 100, 100, 100, 100, 0}},
    {81, "SID_GIN_REWARDS_TRIGGERNAME9", "SID_GIN_REWARDS_TRIGGERDESC9", 700, 0, {100, 100, 100, 100, 100, 100, 100, 100, 0}},
    {85, "SID_GIN_REWARDS_TRIGGERNAME10", "SID_GIN_REWARDS_TRIGGERDESC10", 900, 0, {100, 100, 100, 100, 100, 100, 100, 100, 0}},
    {84, "SID_GIN_REWARDS_TRIGGERNAME11", "SID_GIN_REWARDS_TRIGGERDESC11", 600, 0, {100, 100, 100, 100, 100, 100, 100, 100, 0}},
    {76, "SID_GIN_REWARDS_TRIGGERNAME12", "SID_GIN_REWARDS_TRIGGERDESC12", 400, 0, {75, 100, 125, 100, 100, 100, 100, 100, 0}},
    {78, "SID_GIN_REWARDS_TRIGGERNAME13", "SID_GIN_REWARDS_TRIGGERDESC13", 500, 0, {100, 100, 100, 100, 100, 100, 100, 100, 0}},
    {77, "SID_GIN_REWARDS_TRIGGERNAME14", "SID_GIN_REWARDS_TRIGGERDESC14", 50, 0, {75, 100, 125, 100, 100, 100, 100, 100, 0}},
    {74, "SID_GIN_REWARDS_TRIGGERNAME15", "SID_GIN_REWARDS_TRIGGERDESC15", 200, 0, {75, 100, 125, 100, 100, 100, 100, 100, 0}},
    {79, "SID_GIN_REWARDS_TRIGGERNAME16", "SID_GIN_REWARDS_TRIGGERDESC16", 400, 0, {100, 100, 100, 100, 100, 100, 100, 100, 0}},
};
// clang-format on

constexpr int kTutorialCommand = 3106001;

// Places in a row's percent list. Places 0 to 2 belong to the skill levels and are reached as
// skill - 1, so the numbers here start at 3. They must keep the column order of kTriggers; the
// ninth column is 0 in every row and has no name here.
enum : int {
    kPercentOklahoma = 3,
    kPercent300Points = 4,
    kPercent1000Points = 5,
    kPercent1Game = 6,
    kPercent5Games = 7,
};

// The options the prices follow: the open room's (plain Gin while its tutorial runs), else the
// signed-in player's stored block.
GinGameData CurrentRewardOptions() {
    // An open table comes before the profile, because its match may run under other options than
    // the stored ones. The variant, match kind and points are then overwritten with what the
    // state's getters answer; the number of games and the skill stay as ReadGameData gave them.
    if (GinTable* table = FindOpenGinTable()) {
        const GinState& state = table->GetState();
        GinGameData data = state.ReadGameData();
        data.m_nVariant = static_cast<uint8_t>(state.GetGinVariant());
        data.m_nMatchKind = static_cast<uint8_t>(state.GetGinMatchKind());
        data.m_nMatchPoints = state.GetGinMatchPoints();
        return data;
    }
    GinGameData data;
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(GIN_GAME_NUMBER) : nullptr;
    // Without a shell or a stored block the default-constructed options are returned, so the
    // caller still has something to price with.
    if (block) data.Read(block, GIN_GAME_DATA_SIZE);
    return data;
}

}  // namespace gin_descriptor

int PriceGinReward(int trigger, const GinGameData& options) {
    using namespace gin_descriptor;
    // The row is looked up by trigger id, not by position, so the rows of kTriggers may stand in
    // any order.
    const CardRewardRow* row = FindRewardRow(kTriggers, trigger);
    if (!row) return 0;
    // The skill is forced into 1 to 3 because it indexes the percent list: a stored 0 counts as 1
    // and a stored 7 as 3, which keeps skill - 1 within 0 to 2.
    const int skill = options.m_nSkillLevel < 1 ? 1 : options.m_nSkillLevel > 3 ? 3 : options.m_nSkillLevel;
    // Multiplying before dividing keeps the integer percentages exact to the last step. Trigger 72
    // at skill 1 in a match to 300 points: 300 * 75 / 100 = 225, then 225 * 75 / 100 = 168, the
    // remainder being dropped. Because each step truncates, changing the order of the steps can
    // change a price.
    int value = row->base * row->percent[skill - 1] / 100;
    if (options.m_nVariant == GIN_VARIANT_OKLAHOMA) value = value * row->percent[kPercentOklahoma] / 100;
    // Only the length that belongs to the match kind counts; the other field may hold a leftover
    // choice and is ignored. Lengths without a column, such as 3 games or 500 points, leave the
    // value as it is.
    if (options.m_nMatchKind == GIN_MATCH_BYGAMES) {
        if (options.m_nMatchGames == 1) value = value * row->percent[kPercent1Game] / 100;
        if (options.m_nMatchGames == 5) value = value * row->percent[kPercent5Games] / 100;
    } else {
        if (options.m_nMatchPoints == 300) value = value * row->percent[kPercent300Points] / 100;
        if (options.m_nMatchPoints == 1000) value = value * row->percent[kPercent1000Points] / 100;
    }
    return value;
}

// The base class gets the same table that PriceGinReward searches, so a trigger added to kTriggers
// is known to both.
GinRoomInterface::GinRoomInterface() : CardGameDescriptor(kGinModule, gin_descriptor::kTriggers) {
    SetTutorialEntry(gin_descriptor::kTutorialCommand, "SID_GIN_TUTORIAL");
}

Room* GinRoomInterface::CreateRoom() {
    return new GinRoom;
}

// Minimum and maximum are equal throughout, so the seats leave no choice, and the unnamed
// variation argument has no influence. A null target gives false and nothing is written.
bool GinRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = GIN_NUM_PLAYERS;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 1;
    return true;
}

bool GinRoomInterface::UpdateGameData(const void* block) {
    // Only the fields named in this function are copied, which is what protects the player's
    // statistics. A new option must be added to the list, or it will not be carried over from the
    // restored game.
    return UpdateOptions<GinGameData>(block, [](const GinGameData& from, GinGameData& to) {
        to.m_nVariant = from.m_nVariant;
        to.m_bReservedFlag = from.m_bReservedFlag;
        to.m_nMatchKind = from.m_nMatchKind;
        to.m_nMatchGames = from.m_nMatchGames;
        to.m_nMatchPoints = from.m_nMatchPoints;
        to.m_nSkillLevel = from.m_nSkillLevel;
    });
}

bool GinRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    constexpr int kLabelWidth = 150;
    GinGameData data;
    // Both checks come before the first row is added, so a failed read leaves the dialog without a
    // half-filled page.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumberAt(0, GetString("SID_GIN_MATCHESPLAYED_COLON"), data.m_nMatchesPlayed,
                                 kLabelWidth);
    const std::string won =
        FormatWonText(data.m_nMatchesWon, data.m_nMatchesPlayed, CardWonShare::FloatTimesFirst);
    dialog->AddStatisticTextAt(1, GetString("SID_GIN_MATCHESWON_COLON"), won.c_str(), kLabelWidth);
    dialog->AddStatisticNumberAt(2, GetString("SID_GIN_GAMESPLAYED_COLON"), data.m_nGamesPlayed, kLabelWidth);
    dialog->AddStatisticNumberAt(3, GetString("SID_GIN_BESTGAMESCORE_COLON"), data.m_nBestGameScore,
                                 kLabelWidth);
    dialog->AddStatisticNumberAt(4, GetString("SID_GIN_AVERAGEGAMESCORE_COLON"), data.m_nAverageGameScore,
                                 kLabelWidth);
    dialog->AddStatisticNumberAt(5, GetString("SID_GIN_BESTHANDSCORE_COLON"), data.m_nBestHandScore,
                                 kLabelWidth);
    dialog->AddStatisticNumberAt(6, GetString("SID_GIN_AVERAGEHANDSCORE_COLON"), data.m_nAverageHandScore,
                                 kLabelWidth);
    return true;
}

bool GinRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // Seven ids, two apart, for the seven rows that FillStatistics adds. A change in the number of
    // rows there has to be followed here.
    for (int id : {2, 4, 6, 8, 10, 12, 14}) dialog->SetTextString(id, "0");
    return true;
}

int GinRoomInterface::GetRewardValue(int trigger) {
    // Unknown ids leave before the options are collected, which spares the search for an open
    // table and the read of the profile.
    if (!FindReward(trigger)) return 0;
    return PriceGinReward(trigger, gin_descriptor::CurrentRewardOptions());
}

RoomInterface* CreateGinRoomInterface() {
    return new GinRoomInterface;
}
