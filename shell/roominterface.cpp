/*
 * Builds shared answers for game descriptors on top of their virtual methods: reward texts come
 * through GetRewardTrigger, the seat test through GetPlayerCountLimits.
 */
#include "shell/roominterface.h"

#include <cstdio>

#include "kivlib/stringlookup.h"
#include "shell/room.h"
#include "shell/shell.h"

bool RoomInterface::FormatScore(int score, char* buffer) {
    if (!buffer) return false;
    // 1005 splits into 1 and 5, and the zero padding gives "1,005"; negative scores take the plain
    // branch.
    if (score > 999)
        std::snprintf(buffer, 32, "%d,%03d", score / 1000, score % 1000);
    else
        std::snprintf(buffer, 32, "%d", score);
    return true;
}

const char* RoomInterface::GetRewardName(int trigger) {
    RewardTrigger record;
    if (!GetRewardTrigger(trigger, &record)) return nullptr;
    // Forces an end on the local copy, so a key filling the whole array can't be read past it.
    record.m_szNameKey[sizeof(record.m_szNameKey) - 1] = '\0';
    return GetString(record.m_szNameKey);
}

const char* RoomInterface::GetRewardDescription(int trigger) {
    RewardTrigger record;
    if (!GetRewardTrigger(trigger, &record)) return nullptr;
    record.m_szDescKey[sizeof(record.m_szDescKey) - 1] = '\0';
    return GetString(record.m_szDescKey);
}

bool RoomInterface::CanEarnRewards() {
    Shell* shell = GetShell();
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    // No current room counts as able to earn.
    return !room || !room->IsRestored();
}

bool RoomInterface::HasOneSeat() {
    PlayerCountLimits limits;
    return GetPlayerCountLimits(&limits, -1) && limits.m_nMaxPlayers == 1;
}
