#include "Card/hearts/heartsroomhooks.h"

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsseatview.h"
#include "kivlib/platform/random.h"

int HeartsRoomHooks::UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) {
    if (!m_pAI) return HeartsStateHost::UpdateMoonTracking(watcher, seat, skill);
    return m_pAI->UpdateMoonTracking(watcher, seat, skill);
}

bool HeartsRoomHooks::WatchesMoon(int skill) {
    return m_pAI && HeartsAI::WatchesMoon(skill);
}

bool HeartsRoomHooks::ChooseLine(const HeartsState& state, int event, LineRequest* request) {
    return m_pAI && m_pAI->ChooseLine(state, *this, event, request);
}

int HeartsRoomHooks::GetRandomAIPlayer() {
    int computers[HEARTS_NUM_PLAYERS];
    int count = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (IsPlayerAI(seat)) computers[count++] = seat;
    return count ? computers[RandomInt(count)] : -1;
}
