/*
 * Describes Poker to the card shell: it creates the room, gives the seat limits, fills the
 * statistics page and prices rewards. The reward table is shared: the constructor hands it to
 * CardGameDescriptor and PricePokerReward looks its rows up in it. GetRewardValue collects the
 * stored win option and the seat count, then leaves the arithmetic to PricePokerReward. The
 * statistics, the played check and the pricing read the player's PokerGameData afresh on each
 * call, so no copy is kept here.
 */
#include "Card/poker/pokerroominterface.h"

#include <cstdio>
#include <cstdlib>

#include "Card/poker/pokermodule.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokertable.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"

namespace poker_descriptor_detail {

// A row of 100s leaves the base value as it is, whatever the win option or the number of seats.
constexpr std::array<int, 10> kFlat = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

// Modifier 7 is the game to the end, 8 the 25-hand game, 9 the 50-hand game; 0 to 6 follow the
// number of opponents.
// clang-format off
constexpr CardRewardRow kTriggers[] = {
    {157, "SID_POKER_REWARDS_TRIGGERNAME1", "SID_POKER_REWARDS_TRIGGERDESC1", 150, 0, kFlat},
    {158, "SID_POKER_REWARDS_TRIGGERNAME2", "SID_POKER_REWARDS_TRIGGERDESC2", 250, 0, kFlat},
    {159, "SID_POKER_REWARDS_TRIGGERNAME3", "SID_POKER_REWARDS_TRIGGERDESC3", 300, 0, kFlat},
    {160, "SID_POKER_REWARDS_TRIGGERNAME4", "SID_POKER_REWARDS_TRIGGERDESC4", 350, 0, kFlat},
    {161, "SID_POKER_REWARDS_TRIGGERNAME5", "SID_POKER_REWARDS_TRIGGERDESC5", 450, 0, kFlat},
    {162, "SID_POKER_REWARDS_TRIGGERNAME6", "SID_POKER_REWARDS_TRIGGERDESC6", 600, 0, kFlat},
    {163, "SID_POKER_REWARDS_TRIGGERNAME7", "SID_POKER_REWARDS_TRIGGERDESC7", 800, 0, kFlat},
    {164, "SID_POKER_REWARDS_TRIGGERNAME8", "SID_POKER_REWARDS_TRIGGERDESC8", 900, 0, kFlat},
    {156, "SID_POKER_REWARDS_TRIGGERNAME9", "SID_POKER_REWARDS_TRIGGERDESC9", 500, 0,
     {15, 25, 50, 75, 100, 125, 150, 100, 75, 100}},
};
// clang-format on

MenuDefinition g_pokerMenuDefinitions[] = {
    MakeMenuDefinition(POKER_MENU, {POKER_STANDINGS_COMMAND, -1}),
    MakeMenuDefinition(-1, {-1}),
};

}  // namespace poker_descriptor_detail

// Scales the row's base twice, by the win option and then by the opponents, with integer division
// after each step. Trigger 156 with option 1 and four seats: 500 * 75 / 100 = 375, then 375 * 50 /
// 100 = 187, the half being dropped.
int PricePokerReward(int trigger, int winOption, int seats) {
    const CardRewardRow* row = FindRewardRow(poker_descriptor_detail::kTriggers, trigger);
    if (!row) return 0;
    const int option = winOption == 1 ? 8 : winOption == 2 ? 9 : 7;
    const int value = row->base * row->percent[static_cast<size_t>(option)] / 100;
    // Two seats mean one opponent and index 0, eight seats index 6. The clamps below keep k out of
    // entries 7 to 9, which hold the win option percentages.
    int k = seats - 2;
    if (k < 0) {
        Assert("false", "..\\Card\\pkrroominterface", __LINE__);
        k = 0;
    } else if (k > 6) {
        Assert("false", "..\\Card\\pkrroominterface", __LINE__);
        k = 6;
    }
    return value * row->percent[static_cast<size_t>(k)] / 100;
}

void FormatPokerNetMoney(int dollars, char* text, int size) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in an
    // int.
    const long long m = std::llabs(static_cast<long long>(dollars));
    char money[40];
    if (m >= 1000000)
        std::snprintf(money, sizeof money, "$%lld,%.3lld,%.3lld", m / 1000000, m % 1000000 / 1000, m % 1000);
    else if (m < 1000)
        std::snprintf(money, sizeof money, "$%lld", m);
    else
        std::snprintf(money, sizeof money, "$%lld,%.3lld", m / 1000, m % 1000);
    std::snprintf(text, static_cast<size_t>(size), "%s%s", dollars < 0 ? "-" : "", money);
}

PokerRoomInterface::PokerRoomInterface()
    : CardGameDescriptor(kPokerModule, poker_descriptor_detail::kTriggers) {}

const int* PokerRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, POKER_MENU);
}

MenuDefinition* PokerRoomInterface::GetMenuDefinitions() {
    return poker_descriptor_detail::g_pokerMenuDefinitions;
}

Room* PokerRoomInterface::CreateRoom() {
    return new RoomPoker;
}

// The limits agree with each other: one human plus 1 to 7 computer players makes 2 to 8. The
// variation is ignored.
bool PokerRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    limits->m_nMinPlayers = 2;
    limits->m_nMaxPlayers = 8;
    limits->m_nMinHumans = 1;
    limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = 1;
    limits->m_nMaxComputers = 7;
    return true;
}

// Only the win option is carried across by the copy step, so it does not touch the games played,
// the games won or the net money.
bool PokerRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<PokerGameData>(
        block, [](const PokerGameData& from, PokerGameData& to) { to.nWinOption = from.nWinOption; });
}

bool PokerRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    PokerGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    char text[64];
    AddGamesWonRows(dialog, data.nGamesWon, data.nGamesPlayed, CardWonShare::FloatDivideFirst);
    FormatPokerNetMoney(data.lTotalNetMoney, text, sizeof text);
    dialog->AddStatisticText(2, GetString("SID_POKER_TOTALNETMONEY_COLON"), text);
    return true;
}

bool PokerRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    for (int id : {2, 4, 6}) dialog->SetTextString(id, "0");
    return true;
}

// An open table is priced by the seats occupied now, so the value can fall as seats empty. Without
// a table the player's chosen seat count stands in.
int PokerRoomInterface::GetRewardValue(int trigger) {
    PokerGameData data;
    ReadSignedInBlock(data);
    const PokerTable* table = FindOpenPokerTable();
    const int seats = table ? table->CountOccupiedSeats() : GetPokerTablePlayerCount();
    return PricePokerReward(trigger, data.nWinOption, seats);
}

// An unreadable record counts as never played.
bool PokerRoomInterface::HasBeenPlayed() {
    PokerGameData data;
    return ReadSignedInBlock(data) && data.nGamesPlayed > 0;
}

RoomInterface* CreatePokerRoomInterface() {
    return new PokerRoomInterface;
}
