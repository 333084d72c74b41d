/*
 * Describes the game to the card shell: it creates the room, states the player limits, copies
 * options, fills the statistics page and prices rewards. The reward rows are converted once into
 * the shell's layout and handed to the base class on construction. Player figures are read from
 * the profile block on each call, so nothing is cached here.
 */
#include "Card/spite/spiteroominterface.h"

#include <array>
#include <cstdio>

#include "Card/spite/spitemodule.h"
#include "Card/spite/spiterewards.h"
#include "Card/spite/spiteroom.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace spite_descriptor_detail {

// The reward rows as the descriptor keeps them: percent entries 1-3 by skill, 4 at 100, 5-7 by
// match target, 8 and 9 at 100.
std::array<CardRewardRow, 9> MakeTriggers() {
    std::array<CardRewardRow, 9> rows{};
    size_t i = 0;
    for (const SpiteRewardRow& row : GetSpiteRewardRows()) {
        // The array has room for nine rows, and more would be dropped here instead of written past
        // its end. A tenth trigger therefore needs the array size raised too, here and in
        // Triggers.
        if (i >= rows.size()) break;
        CardRewardRow& out = rows[i++];
        out.id = row.id;
        out.nameKey = row.nameKey;
        out.descKey = row.descriptionKey;
        out.base = row.base;
        // Trigger 264 becomes 50, 100, 200, 100, 200, 400, 800, 100, 100, 0. The position in this
        // list is what gives a percent its meaning, so the order must not change.
        out.percent = {row.skillPercent[0],
                       row.skillPercent[1],
                       row.skillPercent[2],
                       100,
                       row.targetPercent[0],
                       row.targetPercent[1],
                       row.targetPercent[2],
                       100,
                       100,
                       0};
    }
    return rows;
}

const std::array<CardRewardRow, 9>& Triggers() {
    // Built on the first call and kept until the program ends, so the reference given to the base
    // class constructor stays valid for every descriptor.
    static const std::array<CardRewardRow, 9> rows = MakeTriggers();
    return rows;
}

}  // namespace spite_descriptor_detail

SpiteRoomInterface::SpiteRoomInterface()
    : CardGameDescriptor(kSpiteModule, spite_descriptor_detail::Triggers()) {}

Room* SpiteRoomInterface::CreateRoom() {
    return new SpiteRoom;
}

bool SpiteRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int) {
    if (!limits) return false;
    // One human and one computer make up both seats, so each minimum equals its maximum. The
    // variation does not matter.
    limits->m_nMinPlayers = limits->m_nMaxPlayers = SPITE_NUM_PLAYERS;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 1;
    return true;
}

bool SpiteRoomInterface::UpdateGameData(const void* block) {
    // Only the five options are copied. The games and matches played and won in the target are
    // left alone, so changing options does not wipe a player's record.
    return UpdateOptions<SpiteGameData>(block, [](const SpiteGameData& from, SpiteGameData& to) {
        to.m_nSkillLevel = from.m_nSkillLevel;
        to.m_nCenterPiles = from.m_nCenterPiles;
        to.m_nScoringMode = from.m_nScoringMode;
        to.m_nGamesPerSet = from.m_nGamesPerSet;
        to.m_nMatchTarget = from.m_nMatchTarget;
    });
}

bool SpiteRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    SpiteGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    const std::string matches =
        FormatWonText(data.m_nMatchesWon, data.m_nMatchesPlayed, CardWonShare::DoubleTimesFirst);
    dialog->AddStatisticTextAt(0, GetString("SID_SPITE_MATCHESWON_COLON"), matches.c_str(), 150);
    dialog->AddStatisticNumberAt(1, GetString("SID_SPITE_GAMESPLAYED_COLON"), data.m_nGamesPlayed, 150);
    dialog->AddStatisticNumberAt(2, GetString("SID_SPITE_GAMESWON_COLON"), data.m_nGamesWon, 150);
    return false;
}

bool SpiteRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // The three values of the statistics page are reset by their text ids, one for each row that
    // FillStatistics adds.
    for (int id : {2, 4, 6}) dialog->SetTextString(id, "0");
    return true;
}

int SpiteRoomInterface::GetRewardValue(int trigger) {
    SpiteGameData options;
    ReadSignedInBlock(options);
    // The value follows the signed-in player's options: trigger 265 at skill 1 outside match play
    // gives 200 * 50 / 100 = 100.
    return PriceSpiteReward(trigger, options);
}

bool SpiteRoomInterface::HasBeenPlayed() {
    return PlayedBySignedInPlayer<SpiteGameData>();
}

RoomInterface* CreateSpiteRoomInterface() {
    return new SpiteRoomInterface;
}
