/*
 * Describes Canasta to the shell without needing an open room: it creates the room, states the
 * player counts, prices rewards, and reads or updates the player's stored settings. One reward
 * table serves both the descriptor's base class and the pricing function. A price starts from the
 * row's base and is scaled by the current skill, which comes from the open table if there is one
 * and otherwise from the stored settings block.
 */
#include "Card/canasta/canastaroominterface.h"

#include <string>

#include "Card/canasta/canastamodule.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace canasta_descriptor {

constexpr int kTutorialCommand = 3115001;

// clang-format off
// Percent modifiers: skill 1 to 3.
constexpr CardRewardRow kTriggers[] = {
    {19, "SID_CANASTA_REWARDS_TRIGGERNAME1", "SID_CANASTA_REWARDS_TRIGGERDESC1", 150, 0, {75, 100, 125}},
    {20, "SID_CANASTA_REWARDS_TRIGGERNAME2", "SID_CANASTA_REWARDS_TRIGGERDESC2", 250, 0, {75, 100, 125}},
    {21, "SID_CANASTA_REWARDS_TRIGGERNAME3", "SID_CANASTA_REWARDS_TRIGGERDESC3", 350, 0, {75, 100, 125}},
    {22, "SID_CANASTA_REWARDS_TRIGGERNAME4", "SID_CANASTA_REWARDS_TRIGGERDESC4", 400, 0, {75, 100, 125}},
    {23, "SID_CANASTA_REWARDS_TRIGGERNAME5", "SID_CANASTA_REWARDS_TRIGGERDESC5", 700, 0, {75, 100, 125}},
    {24, "SID_CANASTA_REWARDS_TRIGGERNAME6", "SID_CANASTA_REWARDS_TRIGGERDESC6", 250, 0, {75, 100, 125}},
    {25, "SID_CANASTA_REWARDS_TRIGGERNAME7", "SID_CANASTA_REWARDS_TRIGGERDESC7", 300, 0, {75, 100, 125}},
    {27, "SID_CANASTA_REWARDS_TRIGGERNAME8", "SID_CANASTA_REWARDS_TRIGGERDESC8", 500, 0, {75, 100, 125}},
    {32, "SID_CANASTA_REWARDS_TRIGGERNAME9", "SID_CANASTA_REWARDS_TRIGGERDESC9", 400, 0, {75, 100, 125}},
    {33, "SID_CANASTA_REWARDS_TRIGGERNAME10", "SID_CANASTA_REWARDS_TRIGGERDESC10", 500, 0, {75, 100, 125}},
    {34, "SID_CANASTA_REWARDS_TRIGGERNAME11", "SID_CANASTA_REWARDS_TRIGGERDESC11", 600, 0, {75, 100, 125}},
    {17, "SID_CANASTA_REWARDS_TRIGGERNAME12", "SID_CANASTA_REWARDS_TRIGGERDESC12", 500, 0, {75, 100, 125}},
    {31, "SID_CANASTA_REWARDS_TRIGGERNAME13", "SID_CANASTA_REWARDS_TRIGGERDESC13", 700, 0, {75, 100, 125}},
    {35, "SID_CANASTA_REWARDS_TRIGGERNAME14", "SID_CANASTA_REWARDS_TRIGGERDESC14", 500, 0, {75, 100, 125}},
    {28, "SID_CANASTA_REWARDS_TRIGGERNAME15", "SID_CANASTA_REWARDS_TRIGGERDESC15", 350, 0, {75, 100, 125}},
    {29, "SID_CANASTA_REWARDS_TRIGGERNAME16", "SID_CANASTA_REWARDS_TRIGGERDESC16", 400, 0, {75, 100, 125}},
    {30, "SID_CANASTA_REWARDS_TRIGGERNAME17", "SID_CANASTA_REWARDS_TRIGGERDESC17", 650, 0, {75, 100, 125}},
    {26, "SID_CANASTA_REWARDS_TRIGGERNAME18", "SID_CANASTA_REWARDS_TRIGGERDESC18", 500, 0, {75, 100, 125}},
    {16, "SID_CANASTA_REWARDS_TRIGGERNAME19", "SID_CANASTA_REWARDS_TRIGGERDESC19", 350, 0, {75, 100, 125}},
    {18, "SID_CANASTA_REWARDS_TRIGGERNAME20", "SID_CANASTA_REWARDS_TRIGGERDESC20", 150, 0, {75, 100, 125}},
};
// clang-format on

// The skill the prices follow: the open room's, else the signed-in player's stored one.
int CurrentSkill() {
    // The open table comes first because its skill can be changed during play, and prices should
    // follow that value.
    if (CanastaTable* table = FindOpenCanastaTable()) return table->GetState().GetSkillSetting();
    CanastaSettings settings;
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(CANASTA_GAME_NUMBER) : nullptr;
    // Without a shell or a stored block the read is skipped, and the skill is the one a new
    // CanastaSettings starts with.
    if (block) settings.Read(block, CANASTA_GAME_DATA_SIZE);
    return settings.m_nSkillLevel;
}

}  // namespace canasta_descriptor

// Works for any skill value: those below 1 count as 1 and those above 3 as 3, which keeps the
// index into the three percentages within 0 to 2. An unknown trigger is worth 0.
int PriceCanastaReward(int trigger, int skill) {
    const CardRewardRow* row = FindRewardRow(canasta_descriptor::kTriggers, trigger);
    if (!row) return 0;
    skill = skill < 1 ? 1 : skill > 3 ? 3 : skill;
    // Multiplying before dividing keeps the percentage from truncating to 0. The result is rounded
    // down: base 150 at skill 1 gives 150 * 75 / 100 = 112, and at skill 3 gives 187.
    return row->base * row->percent[skill - 1] / 100;
}

// The base class gets the same rows that PriceCanastaReward searches, so a reward added to the
// table is both listed and priced.
CanastaRoomInterface::CanastaRoomInterface()
    : CardGameDescriptor(kCanastaModule, canasta_descriptor::kTriggers) {
    SetTutorialEntry(canasta_descriptor::kTutorialCommand, "SID_CANASTA_TUTORIAL");
}

// The new room has no table yet; CanastaRoom::Init must run before there is a game to play.
Room* CanastaRoomInterface::CreateRoom() {
    return new CanastaRoom;
}

// Minimum and maximum are equal throughout, so the make-up is fixed: one human and three computer
// players. The two counts must add up to CANASTA_NUM_SEATS.
bool CanastaRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = CANASTA_NUM_SEATS;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 3;
    return true;
}

bool CanastaRoomInterface::UpdateGameData(const void* block) {
    // Only the two options and the skill are copied across; the lambda leaves the games played and
    // won in the target untouched, so a settings change cannot overwrite the statistics with those
    // of the incoming block.
    return UpdateOptions<CanastaSettings>(block, [](const CanastaSettings& from, CanastaSettings& to) {
        to.m_nOption0 = from.m_nOption0;
        to.m_nOption1 = from.m_nOption1;
        to.m_nSkillLevel = from.m_nSkillLevel;
    });
}

// Returns false before adding any row when there is no dialog or the player's block cannot be
// read.
bool CanastaRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    CanastaSettings data;
    if (!dialog || !ReadBlock(player, data)) return false;
    AddGamesWonRows(dialog, data.m_nGamesWon, data.m_nGamesPlayed, CardWonShare::FloatDivideFirst);
    return true;
}

int CanastaRoomInterface::GetRewardValue(int trigger) {
    // An unknown trigger returns 0 before the skill is looked up. For a known one the price is
    // worked out anew on each call, so it follows a skill change at once.
    if (!FindReward(trigger)) return 0;
    return PriceCanastaReward(trigger, canasta_descriptor::CurrentSkill());
}

// Each call makes a separate descriptor; none is cached here.
RoomInterface* CreateCanastaRoomInterface() {
    return new CanastaRoomInterface;
}
