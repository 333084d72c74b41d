#include "shell/roominterface.h"

#include <cstdio>

#include "kivlib/stringlookup.h"
#include "shell/room.h"
#include "shell/shell.h"

bool RoomInterface::FormatScore(int score, char* buffer) {
    if (!buffer) return false;
    // Buffers hold at least 16 characters.
    if (score > 999)
        std::snprintf(buffer, 16, "%d,%03d", score / 1000, score % 1000);
    else
        std::snprintf(buffer, 16, "%d", score);
    return true;
}

const char* RoomInterface::GetRewardName(int trigger) {
    RewardTrigger record;
    if (!GetRewardTrigger(trigger, &record)) return nullptr;
    record.m_szNameKey[sizeof record.m_szNameKey - 1] = 0;
    return GetString(record.m_szNameKey);
}

const char* RoomInterface::GetRewardDescription(int trigger) {
    RewardTrigger record;
    if (!GetRewardTrigger(trigger, &record)) return nullptr;
    record.m_szDescKey[sizeof record.m_szDescKey - 1] = 0;
    return GetString(record.m_szDescKey);
}

bool RoomInterface::CanEarnRewards() {
    Shell* shell = GetShell();
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    return !room || !room->IsRestoredGame();
}
