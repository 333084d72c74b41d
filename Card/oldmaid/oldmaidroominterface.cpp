#include "Card/oldmaid/oldmaidroominterface.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Card/oldmaid/oldmaidroom.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

// clang-format off
// Flag last.
constexpr CardRewardRow kTriggers[] = {
    // The last pick takes the animal, not the troll; the troll is taken from a human's last two.
    {126, "SID_OLDMAID_REWARDS_TRIGGERNAME1", "SID_OLDMAID_REWARDS_TRIGGERDESC1", 200, 0},
    {127, "SID_OLDMAID_REWARDS_TRIGGERNAME2", "SID_OLDMAID_REWARDS_TRIGGERDESC2", 200, 0},
    // Never held the troll.
    {121, "SID_OLDMAID_REWARDS_TRIGGERNAME3", "SID_OLDMAID_REWARDS_TRIGGERDESC3", 200, 0},
    // Three, four, five pairs laid down in the pair round.
    {122, "SID_OLDMAID_REWARDS_TRIGGERNAME4", "SID_OLDMAID_REWARDS_TRIGGERDESC4", 150, 1},
    {123, "SID_OLDMAID_REWARDS_TRIGGERNAME5", "SID_OLDMAID_REWARDS_TRIGGERDESC5", 300, 1},
    {124, "SID_OLDMAID_REWARDS_TRIGGERNAME6", "SID_OLDMAID_REWARDS_TRIGGERDESC6", 400, 1},
    // Four of a kind among the first ten cards dealt.
    {125, "SID_OLDMAID_REWARDS_TRIGGERNAME7", "SID_OLDMAID_REWARDS_TRIGGERDESC7", 300, 1},
};
// clang-format on

}  // namespace

OldMaidRoomInterface::OldMaidRoomInterface() : CardGameDescriptor(kOldMaidModule, kTriggers) {}

Room* OldMaidRoomInterface::CreateRoom() {
    return new OldMaidRoom;
}

const char* const* OldMaidRoomInterface::GetSourceResourceFolders() const {
    static const char* const folders[] = {"tools\\oldmaidart", "Card\\oldmaid", ""};
    return folders;
}

bool OldMaidRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int variation) {
    return FillFourSeatLimits(limits, false);
}

bool OldMaidRoomInterface::UpdateGameData(const void* block) {
    return UpdateOptions<OldMaidGameData>(block, [](const OldMaidGameData& from, OldMaidGameData& to) {
        to.m_nTutorialMode = from.m_nTutorialMode;
    });
}

bool OldMaidRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    OldMaidGameData data;
    if (!dialog || !ReadBlock(player, data)) return false;
    // The troll's label is longer than the default column holds.
    constexpr int kLabelWidth = 160;
    dialog->AddStatisticNumberAt(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed,
                                 kLabelWidth);
    dialog->AddStatisticNumberAt(1, GetString("SID_OLDMAID_GAMESTROLLED_COLON"), data.m_nGamesLost,
                                 kLabelWidth);
    return true;
}

int OldMaidRoomInterface::GetRewardValue(int trigger) {
    const CardRewardRow* row = FindReward(trigger);
    return row ? row->base : 0;
}

bool OldMaidRoomInterface::HasBeenPlayed() {
    return PlayedBySignedInPlayer<OldMaidGameData>();
}

RoomInterface* CreateOldMaidRoomInterface() {
    return new OldMaidRoomInterface;
}
