/*
 * Presents Pitch to the card shell outside and inside the room: it creates the room, merges
 * restored options into the profile, fills the statistics page, supplies the menus and prices the
 * rewards. The reward table is the single source for triggers; the constructor hands it to the
 * base class and PricePitchReward looks prices up in it. Prices depend on skill and winning score,
 * taken from an open table if there is one and from the player's stored options otherwise.
 */
#include "Card/pitch/pitchroominterface.h"

#include "Card/pitch/pitchmodule.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace pitch_descriptor {

// Must equal the menu number PitchRoom::GetGameMenuId returns. The commands 100055 and 100057 in
// the definition below are the ones PitchRoom::DoMenuCommand handles.
constexpr int kPitchMenu = 3116001;

// clang-format off
// Percent modifiers: skill 1 to 3, then winning score 7, 11 and 21.
constexpr CardRewardRow kTriggers[] = {
    {146, "SID_PITCH_REWARDS_TRIGGERNAME1", "SID_PITCH_REWARDS_TRIGGERDESC1", 150, 0, {75, 100, 150, 100, 100, 100}},
    {147, "SID_PITCH_REWARDS_TRIGGERNAME2", "SID_PITCH_REWARDS_TRIGGERDESC2", 200, 0, {75, 100, 150, 100, 100, 100}},
    {148, "SID_PITCH_REWARDS_TRIGGERNAME3", "SID_PITCH_REWARDS_TRIGGERDESC3", 250, 0, {75, 100, 150, 100, 100, 100}},
    {149, "SID_PITCH_REWARDS_TRIGGERNAME4", "SID_PITCH_REWARDS_TRIGGERDESC4", 400, 0, {75, 100, 150, 100, 100, 100}},
    {151, "SID_PITCH_REWARDS_TRIGGERNAME5", "SID_PITCH_REWARDS_TRIGGERDESC5", 250, 0, {75, 100, 150, 100, 100, 100}},
    {152, "SID_PITCH_REWARDS_TRIGGERNAME6", "SID_PITCH_REWARDS_TRIGGERDESC6", 300, 0, {75, 100, 150, 100, 100, 100}},
    {153, "SID_PITCH_REWARDS_TRIGGERNAME7", "SID_PITCH_REWARDS_TRIGGERDESC7", 350, 0, {75, 100, 150, 100, 100, 100}},
    {154, "SID_PITCH_REWARDS_TRIGGERNAME8", "SID_PITCH_REWARDS_TRIGGERDESC8", 500, 0, {75, 100, 150, 100, 100, 100}},
    {150, "SID_PITCH_REWARDS_TRIGGERNAME9", "SID_PITCH_REWARDS_TRIGGERDESC9", 200, 0, {75, 100, 150, 100, 100, 100}},
    {141, "SID_PITCH_REWARDS_TRIGGERNAME10", "SID_PITCH_REWARDS_TRIGGERDESC10", 300, 0, {75, 100, 150, 25, 100, 300}},
    {142, "SID_PITCH_REWARDS_TRIGGERNAME11", "SID_PITCH_REWARDS_TRIGGERDESC11", 350, 0, {75, 100, 150, 25, 100, 300}},
    {143, "SID_PITCH_REWARDS_TRIGGERNAME12", "SID_PITCH_REWARDS_TRIGGERDESC12", 500, 0, {75, 100, 150, 25, 100, 300}},
    {144, "SID_PITCH_REWARDS_TRIGGERNAME13", "SID_PITCH_REWARDS_TRIGGERDESC13", 700, 0, {75, 100, 150, 25, 100, 300}},
    {145, "SID_PITCH_REWARDS_TRIGGERNAME14", "SID_PITCH_REWARDS_TRIGGERDESC14", 750, 0, {75, 100, 150, 25, 100, 300}},
    {155, "SID_PITCH_REWARDS_TRIGGERNAME15", "SID_PITCH_REWARDS_TRIGGERDESC15", 300, 0, {75, 100, 150, 100, 100, 100}},
};
// clang-format on

MenuDefinition g_pitchMenuDefinitions[] = {
    MakeMenuDefinition(kPitchMenu, {100055, -2, 100057, -1}),
    MakeMenuDefinition(-1, {-1}),
};

}  // namespace pitch_descriptor

// Two percentages apply in turn, each with integer division. Trigger 141 at skill 1 and winning
// score 7 gives 300 * 75 / 100 = 225, then 225 * 25 / 100 = 56. At skill 3 and score 21 it gives
// 450, then 1350.
int PricePitchReward(int trigger, int skillLevel, int winningScore) {
    // Rows are found by id, not by position: the ids do not run in order, and 150 stands after
    // 154.
    const CardRewardRow* row = FindRewardRow(pitch_descriptor::kTriggers, trigger);
    if (!row) return 0;
    // Clamped to 1 to 3, because the value indexes the first three percentages; skill 0 is priced
    // as 1 and skill 5 as 3.
    const int skill = skillLevel < 1 ? 1 : skillLevel > 3 ? 3 : skillLevel;
    const int value = row->base * row->percent[skill - 1] / 100;
    // Picks one of the last three percentages, so every score finds a column: below 11 uses that
    // of 7, exactly 11 its own, and anything above, such as 15, that of 21.
    const int k = winningScore < 11 ? 3 : winningScore == 11 ? 4 : 5;
    return value * row->percent[k] / 100;
}

PitchRoomInterface::PitchRoomInterface() : CardGameDescriptor(kPitchModule, pitch_descriptor::kTriggers) {}

Room* PitchRoomInterface::CreateRoom() {
    return new PitchRoom;
}

bool PitchRoomInterface::UpdateGameData(const void* block) {
    // Only the fields assigned here pass from the restored block to the player's data. A new
    // option has to be added to this list, or restoring a game will leave the player's own value
    // in place.
    return UpdateOptions<PitchGameData>(block, [](const PitchGameData& from, PitchGameData& to) {
        to.m_bSortAscending = from.m_bSortAscending;
        to.m_cWinningScore = from.m_cWinningScore;
        to.m_nSkillLevel = from.m_nSkillLevel;
        to.m_bDealerMustBid = from.m_bDealerMustBid;
        to.m_bDealerMayMatch = from.m_bDealerMayMatch;
    });
}

bool PitchRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    constexpr int kLabelWidth = 150;
    PitchGameData data;
    // A missing dialog or an unreadable block answers false before any row is added, so the page
    // is never half filled.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumberAt(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed,
                                 kLabelWidth);
    // The share is worked out by FormatWonText from games won and played; the last argument picks
    // its way of calculating.
    const std::string won =
        FormatWonText(data.m_nGamesWon, data.m_nGamesPlayed, CardWonShare::DoubleDivideFirst);
    dialog->AddStatisticTextAt(1, GetString("SID_GENERIC_GAMESWON_COLON"), won.c_str(), kLabelWidth);
    dialog->AddStatisticNumberAt(2, GetString("SID_PITCH_SMUDGESBID_COLON"), data.m_nSmudgesBid, kLabelWidth);
    dialog->AddStatisticNumberAt(3, GetString("SID_PITCH_SMUDGESMADE_COLON"), data.m_nSmudgesMade,
                                 kLabelWidth);
    return true;
}

bool PitchRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // Sets four texts to zero, matching the four rows that FillStatistics adds.
    for (int id : {2, 4, 6, 8}) dialog->SetTextString(id, "0");
    return true;
}

const int* PitchRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, pitch_descriptor::kPitchMenu);
}

MenuDefinition* PitchRoomInterface::GetMenuDefinitions() {
    return pitch_descriptor::g_pitchMenuDefinitions;
}

int PitchRoomInterface::GetRewardValue(int trigger) {
    // An id that is not a Pitch trigger is worth 0, and neither the table nor the profile is
    // consulted.
    if (!FindReward(trigger)) return 0;
    // The open table comes first, since the game being played may have options other than the
    // stored ones.
    if (PitchTable* table = FindOpenPitchTable())
        return PricePitchReward(trigger, table->GetState().GetSkillLevel(),
                                table->GetState().GetWinningScore());
    // Outside the room the signed-in player's stored options count.
    PitchGameData data;
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(PITCH_GAME_NUMBER) : nullptr;
    // With no shell, no stored block or a block that fails to read, the defaults set the price.
    // Assigning a fresh object also drops whatever a failed read may have left in data.
    if (!block || !data.Read(block, PITCH_GAME_DATA_SIZE)) data = PitchGameData();
    return PricePitchReward(trigger, data.m_nSkillLevel, data.m_cWinningScore);
}

// kPitchModule holds this function as its descriptor maker, and the descriptor is in turn built
// over kPitchModule. Each call allocates a new one.
RoomInterface* CreatePitchRoomInterface() {
    return new PitchRoomInterface;
}
