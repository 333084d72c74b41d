/*
 * Presents Skat to the card shell: it creates the room, fixes the seats, copies options into the
 * profile block, lays out the statistics page, hands out the menu tables and prices the reward
 * triggers. The menus and rewards are file-level tables; the reward table goes to the base class
 * through the constructor and is searched again by PriceSkatReward. A price starts in
 * GetRewardValue, which picks the options that apply, and is worked out in PriceSkatReward. The
 * two statistics methods share one numbering of text ids, so they have to change together.
 */
#include "Card/skat/skatroominterface.h"

#include "Card/skat/skatmodule.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatsettingspage.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace skat_descriptor {

// Id of the room's own menu. GetMenuButtonDefinition passes it on and g_menuDefinitions has an
// entry under it, so both must keep using this constant.
constexpr int kSkatMenu = 3118001;

// Percentages: skill 1 to 3, announcements always allowed, 12, 24 and 36 hands, above 500 points.
// clang-format off
constexpr CardRewardRow kTriggers[] = {
    {172, "SID_SKAT_REWARDS_TRIGGERNAME1", "SID_SKAT_REWARDS_TRIGGERDESC1", 250, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {193, "SID_SKAT_REWARDS_TRIGGERNAME2", "SID_SKAT_REWARDS_TRIGGERDESC2", 150, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {173, "SID_SKAT_REWARDS_TRIGGERNAME3", "SID_SKAT_REWARDS_TRIGGERDESC3", 400, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {174, "SID_SKAT_REWARDS_TRIGGERNAME4", "SID_SKAT_REWARDS_TRIGGERDESC4", 700, 0, {75, 100, 125, 75, 100, 100, 100, 100}},
    {175, "SID_SKAT_REWARDS_TRIGGERNAME5", "SID_SKAT_REWARDS_TRIGGERDESC5", 600, 0, {75, 100, 125, 75, 100, 100, 100, 100}},
    {176, "SID_SKAT_REWARDS_TRIGGERNAME6", "SID_SKAT_REWARDS_TRIGGERDESC6", 350, 0, {75, 100, 125, 75, 100, 100, 100, 100}},
    {177, "SID_SKAT_REWARDS_TRIGGERNAME7", "SID_SKAT_REWARDS_TRIGGERDESC7", 300, 0, {75, 100, 125, 75, 100, 100, 100, 100}},
    {178, "SID_SKAT_REWARDS_TRIGGERNAME8", "SID_SKAT_REWARDS_TRIGGERDESC8", 750, 0, {75, 100, 125, 75, 100, 100, 100, 100}},
    {179, "SID_SKAT_REWARDS_TRIGGERNAME9", "SID_SKAT_REWARDS_TRIGGERDESC9", 300, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {180, "SID_SKAT_REWARDS_TRIGGERNAME10", "SID_SKAT_REWARDS_TRIGGERDESC10", 400, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {181, "SID_SKAT_REWARDS_TRIGGERNAME11", "SID_SKAT_REWARDS_TRIGGERDESC11", 500, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {182, "SID_SKAT_REWARDS_TRIGGERNAME12", "SID_SKAT_REWARDS_TRIGGERDESC12", 600, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {183, "SID_SKAT_REWARDS_TRIGGERNAME13", "SID_SKAT_REWARDS_TRIGGERDESC13", 300, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {184, "SID_SKAT_REWARDS_TRIGGERNAME14", "SID_SKAT_REWARDS_TRIGGERDESC14", 250, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {185, "SID_SKAT_REWARDS_TRIGGERNAME15", "SID_SKAT_REWARDS_TRIGGERDESC15", 600, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {186, "SID_SKAT_REWARDS_TRIGGERNAME16", "SID_SKAT_REWARDS_TRIGGERDESC16", 300, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {187, "SID_SKAT_REWARDS_TRIGGERNAME17", "SID_SKAT_REWARDS_TRIGGERDESC17", 500, 0, {75, 100, 125, 75, 100, 100, 100, 100}},
    {188, "SID_SKAT_REWARDS_TRIGGERNAME18", "SID_SKAT_REWARDS_TRIGGERDESC18", 800, 0, {75, 100, 125, 75, 100, 100, 100, 100}},
    {195, "SID_SKAT_REWARDS_TRIGGERNAME19", "SID_SKAT_REWARDS_TRIGGERDESC19", 400, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {189, "SID_SKAT_REWARDS_TRIGGERNAME20", "SID_SKAT_REWARDS_TRIGGERDESC20", 300, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {190, "SID_SKAT_REWARDS_TRIGGERNAME21", "SID_SKAT_REWARDS_TRIGGERDESC21", 250, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {194, "SID_SKAT_REWARDS_TRIGGERNAME22", "SID_SKAT_REWARDS_TRIGGERDESC22", 400, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {191, "SID_SKAT_REWARDS_TRIGGERNAME23", "SID_SKAT_REWARDS_TRIGGERDESC23", 300, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {192, "SID_SKAT_REWARDS_TRIGGERNAME24", "SID_SKAT_REWARDS_TRIGGERDESC24", 400, 0, {75, 100, 125, 100, 100, 100, 100, 100}},
    {171, "SID_SKAT_REWARDS_TRIGGERNAME25", "SID_SKAT_REWARDS_TRIGGERDESC25", 350, 0, {75, 100, 125, 100, 200, 400, 500, 200}},
};

// The row with id -1 closes the table. Some items are named here and in the menus below as
// SKAT_ITEM_BEGINNER + 1 or SKAT_ITEM_6_HANDS + 1 and + 2, so the ids after those two constants
// have to stay free for them.
MenuItemDefinition g_menuItems[] = {
    {SKAT_ITEM_ASCENDING, "SID_GENERIC_ASCENDING", -1, 0},
    {SKAT_ITEM_DESCENDING, "SID_GENERIC_DESCENDING", -1, 0},
    {SKAT_ITEM_BEGINNER, "SID_GENERIC_SKILLBEGINNER", -1, 0},
    {SKAT_ITEM_BEGINNER + 1, "SID_GENERIC_SKILLINTERMEDIATE", -1, 0},
    {SKAT_ITEM_EXPERT, "SID_GENERIC_SKILLEXPERT", -1, 0},
    {SKAT_ITEM_6_HANDS, "SID_SKAT_END6HANDS", -1, 0},
    {SKAT_ITEM_6_HANDS + 1, "SID_SKAT_END12HANDS", -1, 0},
    {SKAT_ITEM_6_HANDS + 2, "SID_SKAT_END24HANDS", -1, 0},
    {SKAT_ITEM_36_HANDS, "SID_SKAT_END36HANDS", -1, 0},
    {SKAT_ITEM_500_POINTS, "SID_SKAT_END500PTS", -1, 0},
    {SKAT_ITEM_1000_POINTS, "SID_SKAT_END1000PTS", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};
// clang-format on

MenuDefinition g_menuDefinitions[] = {
    MakeMenuDefinition(kSkatMenu, {100055, -2, 100057, -1}),
    MakeMenuDefinition(SKAT_MENU_SORTING, {SKAT_ITEM_ASCENDING, SKAT_ITEM_DESCENDING, -1}),
    MakeMenuDefinition(SKAT_MENU_SKILL, {SKAT_ITEM_BEGINNER, SKAT_ITEM_BEGINNER + 1, SKAT_ITEM_EXPERT, -1}),
    MakeMenuDefinition(SKAT_MENU_GAME_LENGTH,
                       {SKAT_ITEM_6_HANDS, SKAT_ITEM_6_HANDS + 1, SKAT_ITEM_6_HANDS + 2, SKAT_ITEM_36_HANDS,
                        SKAT_ITEM_500_POINTS, SKAT_ITEM_1000_POINTS, -1}),
    MakeMenuDefinition(-1, {-1}),
};

}  // namespace skat_descriptor

// Multiplies the row's base by one percentage for each option that applies: skill, announcements,
// then game length. The order matters because each division truncates. Trigger 171 at skill 1 over
// 36 hands gives 350 * 75 / 100 = 262, then 262 * 500 / 100 = 1310, where exact arithmetic would
// give 1312.5.
int PriceSkatReward(int trigger, const SkatGameData& options) {
    const CardRewardRow* row = FindRewardRow(skat_descriptor::kTriggers, trigger);
    if (!row) return 0;
    // Clamped to 1..3 because it picks one of the first three percentages: a 0 counts as 1 and a 7
    // as 3.
    const int skill = options.m_nSkillLevel < 1 ? 1 : options.m_nSkillLevel > 3 ? 3 : options.m_nSkillLevel;
    int value = row->base * row->percent[skill - 1] / 100;
    // Trigger 174 at skill 2, for example, drops from 700 to 525 here; rows with 100 in this place
    // keep their value.
    if (options.m_bAlwaysAnnouncements) value = value * row->percent[3] / 100;
    if (options.m_nGameType == SKAT_GAMETYPE_HANDS && options.m_nNumberOfHands > 6) {
        // 12, 24 and 36 hands give k = 1, 2 and 3, hence percent[4], [5] and [6]. Seven to eleven
        // hands give 0, which would pick the announcements percentage, and 48 hands give 4, which
        // would pick the one for points; the range test leaves the value alone in both cases.
        const int k = options.m_nNumberOfHands / 12;
        if (k >= 1 && k <= 3) value = value * row->percent[3 + k] / 100;
    }
    // The game type is either hands or points, so at most one length factor applies. Trigger 171
    // at skill 3 and 1000 points is 437, then 874.
    if (options.m_nGameType == SKAT_GAMETYPE_POINTS && options.m_nPointsToWin > 500)
        value = value * row->percent[7] / 100;
    return value;
}

SkatRoomInterface::SkatRoomInterface() : CardGameDescriptor(kSkatModule, skat_descriptor::kTriggers) {}

Room* SkatRoomInterface::CreateRoom() {
    return new SkatRoom;
}

// The seating is fixed, so each minimum equals its maximum and the variation argument is ignored.
// The one human and two computers have to add up to m_nPlayers.
bool SkatRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = 3;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 2;
    limits->m_nPlayers = 3;
    return true;
}

bool SkatRoomInterface::UpdateGameData(const void* block) {
    // Copies option by option, because assigning the whole struct would also overwrite
    // m_anStatistics. An option added to SkatGameData has to be listed here too, or a change made
    // to it is not carried over.
    return UpdateOptions<SkatGameData>(block, [](const SkatGameData& from, SkatGameData& to) {
        to.m_nSkillLevel = from.m_nSkillLevel;
        to.m_nGameType = from.m_nGameType;
        to.m_nPointsToWin = from.m_nPointsToWin;
        to.m_nNumberOfHands = from.m_nNumberOfHands;
        to.m_nRamschVersion = from.m_nRamschVersion;
        to.m_bSkatToLastTrick = from.m_bSkatToLastTrick;
        to.m_bShootTheMoon = from.m_bShootTheMoon;
        to.m_bFinishEarly = from.m_bFinishEarly;
        to.m_bAllowSchenken = from.m_bAllowSchenken;
        to.m_bAllowKontra = from.m_bAllowKontra;
        to.m_bKontraOnlyOnBid18 = from.m_bKontraOnlyOnBid18;
        to.m_bAlwaysAnnouncements = from.m_bAlwaysAnnouncements;
        to.m_bCardSorting = from.m_bCardSorting;
        to.m_bShowPointsTaken = from.m_bShowPointsTaken;
        to.m_bShowKeys = from.m_bShowKeys;
        to.m_bShowLegalAndWinning = from.m_bShowLegalAndWinning;
    });
}

// Reads the player's block before adding anything, so a missing dialog or a failed read returns
// false with the page untouched.
bool SkatRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    SkatGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    static const char* const kRows[] = {
        "SID_SKAT_HAND_GAMES_PLAYED_COLON",    "SID_SKAT_HAND_GAMES_WON_COLON",
        "SID_SKAT_TIMES_SCHNEIDER_BID_COLON",  "SID_SKAT_BID_SCHNEIDER_MADE_COLON",
        "SID_SKAT_TOTAL_SCHNEIDER_MADE_COLON", "SID_SKAT_TIMES_SCHWARZ_BID_COLON",
        "SID_SKAT_BID_SCHWARZ_MADE_COLON",     "SID_SKAT_TOTAL_SCHWARZ_MADE_COLON",
        "SID_SKAT_TIMES_OPEN_BID_COLON",       "SID_SKAT_TIMES_OPEN_MADE_COLON",
        "SID_SKAT_TIMES_SHOT_THE_MOON_COLON"};
    // Row i shows the counter i places after SKATSTAT_HAND_PLAYED. The names therefore have to
    // stay in the order of the counters; a name inserted alone would shift the following ones
    // against their numbers.
    for (int i = 0; i < 11; i++)
        dialog->AddStatisticNumberAt(2 + i, GetString(kRows[i]),
                                     data.m_anStatistics[SKATSTAT_HAND_PLAYED + i], 150);
    static const char* const kPairs[] = {"SID_GENERIC_GAMESPLAYED_COLON",  "SID_GENERIC_GAMESWON_COLON",
                                         "SID_SKAT_NULL_BIDS_MADE_COLON",  "SID_SKAT_NULL_BIDS_WON_COLON",
                                         "SID_SKAT_SUIT_BIDS_MADE_COLON",  "SID_SKAT_SUIT_BIDS_WON_COLON",
                                         "SID_SKAT_GRAND_BIDS_MADE_COLON", "SID_SKAT_GRAND_BIDS_WON_COLON"};
    // Ids of the captions. Each value takes the next id, so caption 27 has its number at 28;
    // captions are odd and values even, which ShowZeroStatistics relies on.
    static const int kIds[] = {1, 3, 27, 29, 31, 33, 35, 37};
    for (int i = 0; i < 8; i++) {
        // The eight rows run from y = 180 to y = 320.
        const int y = 180 + 20 * i;
        dialog->AddText(nullptr, kIds[i], GetString(kPairs[i]), 31, 145, 15, 50, y, 1, 5, -1);
        kivText* value = dialog->AddText(nullptr, kIds[i] + 1, "", 31, 120, 15, 195, y, 1, 5, -1);
        value->SetNumber(data.m_anStatistics[SKATSTAT_GAMES_PLAYED + i]);
    }
    return true;
}

bool SkatRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // Stepping by 2 touches the values and leaves the captions standing. Of the nineteen even ids,
    // eight belong to kIds; the other eleven, 6 to 26, match the number of entries in kRows.
    for (int id = 2; id <= 38; id += 2) dialog->SetTextString(id, "0");
    return true;
}

const int* SkatRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, skat_descriptor::kSkatMenu);
}

// Hands out the table itself, not a copy, so a change made through the pointer stays for later
// callers.
MenuDefinition* SkatRoomInterface::GetMenuDefinitions() {
    return skat_descriptor::g_menuDefinitions;
}

MenuItemDefinition* SkatRoomInterface::GetMenuItemDefinitions() {
    return skat_descriptor::g_menuItems;
}

// Prices a trigger under the options in force: those of an open table first, then those of the
// signed-in player's block, then the defaults.
int SkatRoomInterface::GetRewardValue(int trigger) {
    // An unknown id ends here, before a table or a profile is looked up.
    if (!FindReward(trigger)) return 0;
    SkatGameData data;
    if (SkatTable* table = FindOpenSkatTable()) {
        data = table->GetState().ReadGameData();
    } else if (!ReadSignedInBlock(data)) {
        // Drops whatever the failed read may have left in data, so the price rests on defaults
        // alone.
        data = SkatGameData();
    }
    return PriceSkatReward(trigger, data);
}

RoomInterface* CreateSkatRoomInterface() {
    return new SkatRoomInterface;
}
