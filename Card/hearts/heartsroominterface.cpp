/*
 * Connects Hearts to the card shell: it makes the room, copies the player's options, passes the
 * statistics pages on and prices rewards. A price request goes from GetRewardValue through
 * CurrentRewardOptions, which finds the rule options in force, to PriceHeartsReward, which scales
 * the trigger's base price by its table row. The pricing itself reads no game state, so the same
 * options give the same price.
 */
#include "Card/hearts/heartsroominterface.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartsstatisticspage.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

constexpr int kHeartsRoomId = HEARTS_ROOM_ID;
constexpr int kHeartsTutorialCommand = 3103001;
constexpr int kInterfaceHeartsMenu = 3103002;

// clang-format off
// Percent modifiers: skill 1 to 3, passing never, first-trick points, jack of diamonds bonus.
constexpr CardRewardRow kTriggers[] = {
    {99, "SID_HEARTS_REWARDS_TRIGGERNAME1", "SID_HEARTS_REWARDS_TRIGGERDESC1", 300, 0, {75, 100, 125, 100, 100, 100}},
    {106, "SID_HEARTS_REWARDS_TRIGGERNAME2", "SID_HEARTS_REWARDS_TRIGGERDESC2", 250, 0, {75, 100, 125, 100, 100, 125}},
    {101, "SID_HEARTS_REWARDS_TRIGGERNAME3", "SID_HEARTS_REWARDS_TRIGGERDESC3", 700, 0, {75, 100, 125, 150, 100, 50}},
    {100, "SID_HEARTS_REWARDS_TRIGGERNAME4", "SID_HEARTS_REWARDS_TRIGGERDESC4", 400, 0, {75, 100, 125, 150, 100, 100}},
    {103, "SID_HEARTS_REWARDS_TRIGGERNAME5", "SID_HEARTS_REWARDS_TRIGGERDESC5", 400, 0, {75, 100, 125, 100, 100, 100}},
    {105, "SID_HEARTS_REWARDS_TRIGGERNAME6", "SID_HEARTS_REWARDS_TRIGGERDESC6", 700, 0, {75, 100, 125, 300, 50, 100}},
    {107, "SID_HEARTS_REWARDS_TRIGGERNAME7", "SID_HEARTS_REWARDS_TRIGGERDESC7", 350, 0, {75, 100, 125, 100, 100, 100}},
    {108, "SID_HEARTS_REWARDS_TRIGGERNAME8", "SID_HEARTS_REWARDS_TRIGGERDESC8", 700, 0, {75, 100, 125, 100, 100, 100}},
    {109, "SID_HEARTS_REWARDS_TRIGGERNAME9", "SID_HEARTS_REWARDS_TRIGGERDESC9", 500, 0, {75, 100, 125, 100, 100, 100}},
    {104, "SID_HEARTS_REWARDS_TRIGGERNAME10", "SID_HEARTS_REWARDS_TRIGGERDESC10", 500, 0, {75, 100, 125, 100, 100, 100}},
    {102, "SID_HEARTS_REWARDS_TRIGGERNAME11", "SID_HEARTS_REWARDS_TRIGGERDESC11", 150, 0, {75, 100, 125, 100, 100, 100}},
};
// clang-format on

MenuDefinition g_menuDefinitions[] = {
    MakeMenuDefinition(kInterfaceHeartsMenu, {100055, -2, 100057, -1}),
    MakeMenuDefinition(-1, {-1}),
};

// An open table's own state comes first, so the price follows the rules of the game on the table.
// Both branches ask HeartsState's getters rather than reading the profile block directly, so an
// option is interpreted the same way in and out of the room.
HeartsRewardOptions CurrentRewardOptions() {
    HeartsRewardOptions options;
    if (HeartsTable* table = FindOpenHeartsTable()) {
        const HeartsState& open = table->GetState();
        options.skillLevel = open.GetSkillLevel();
        options.passing = open.GetPassingOption();
        options.pointsOnFirstTrick = open.GetPointsOnFirstTrick();
        options.jackDiamondsIsBonus = open.GetJackDiamondsIsBonus();
        return options;
    }
    // Outside the room the signed-in player's stored options count.
    HeartsState state;
    // A throwaway host whose one job is to give the temporary state the signed-in player's block.
    // Without a shell it answers null.
    struct Host : HeartsStateHost {
        uint8_t* GetGameData() override {
            Shell* shell = GetShell();
            return shell ? shell->GetGameSpecificSettings(HEARTS_GAME_NUMBER) : nullptr;
        }
    } host;
    state.SetHost(&host);
    options.skillLevel = state.GetSkillLevel();
    options.passing = state.GetPassingOption();
    options.pointsOnFirstTrick = state.GetPointsOnFirstTrick();
    options.jackDiamondsIsBonus = state.GetJackDiamondsIsBonus();
    // Locals are destroyed in reverse order, so the host goes before the state; detaching it here
    // keeps the state from holding a pointer to a dead host.
    state.SetHost(nullptr);
    return options;
}

}  // namespace

// Percentages apply one after another in integer arithmetic. Trigger 105 at skill 3 with passing
// off and first-trick points on: 700 becomes 875, then 2625, then 1312 with the half dropped.
// Changing the order of the steps can change the rounding.
int PriceHeartsReward(int trigger, const HeartsRewardOptions& options) {
    const CardRewardRow* row = FindRewardRow(kTriggers, trigger);
    if (!row) return 0;
    // Clamped to 1 to 3, because the skill picks one of the first three percent columns; 0 would
    // index before the row and 4 would pick the passing column.
    const int skill = options.skillLevel < 1 ? 1 : options.skillLevel > 3 ? 3 : options.skillLevel;
    int value = row->base * row->percent[skill - 1] / 100;
    if (options.passing == HEARTS_PASSING_NEVER) value = value * row->percent[3] / 100;
    if (options.pointsOnFirstTrick) value = value * row->percent[4] / 100;
    if (options.jackDiamondsIsBonus) value = value * row->percent[5] / 100;
    return value;
}

HeartsRoomInterface::HeartsRoomInterface() : CardGameDescriptor(kHeartsModule, kTriggers) {
    SetTutorialEntry(kHeartsTutorialCommand, "SID_HEARTS_TUTORIAL");
}

// Each call allocates a new room and hands the pointer to the caller; no copy of it is kept here.
Room* HeartsRoomInterface::CreateRoom() {
    return new HeartsRoom;
}

// The array is static so that the returned pointer stays valid after the call.
const char* const* HeartsRoomInterface::GetSourceResourceFolders() const {
    static const char* const folders[] = {"Card\\hearts\\art", "Card\\hearts\\sounds", ""};
    return folders;
}

// Copies only the options named in the lambda. Other fields, such as the statistics, are not
// assigned here, so an update of the options does not carry them over. A new option needs its own
// line here to be taken over.
bool HeartsRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<HeartsGameData>(block, [](const HeartsGameData& from, HeartsGameData& to) {
        to.m_bQueenBreaksHearts = from.m_bQueenBreaksHearts;
        to.m_bPointsOnFirstTrick = from.m_bPointsOnFirstTrick;
        to.m_bTwoOfClubsLeads = from.m_bTwoOfClubsLeads;
        to.m_nPassing = from.m_nPassing;
        to.m_bAllowFinishEarly = from.m_bAllowFinishEarly;
        to.m_bJackDiamondsIsBonus = from.m_bJackDiamondsIsBonus;
        to.m_bSortAscending = from.m_bSortAscending;
        to.m_nSkillLevel = from.m_nSkillLevel;
    });
}

bool HeartsRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    return HeartsFillStatistics(dialog, player);
}

bool HeartsRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    return HeartsShowZeroStatistics(dialog);
}

const int* HeartsRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, kInterfaceHeartsMenu);
}

MenuDefinition* HeartsRoomInterface::GetMenuDefinitions() {
    return g_menuDefinitions;
}

// An unknown trigger is answered with 0 before the options are looked up, which may involve
// building a temporary rules state.
int HeartsRoomInterface::GetRewardValue(int trigger) {
    if (!FindReward(trigger)) return 0;
    return PriceHeartsReward(trigger, CurrentRewardOptions());
}

RoomInterface* CreateHeartsRoomInterface() {
    return new HeartsRoomInterface;
}
