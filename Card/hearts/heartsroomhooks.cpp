/*
 * Passes the turn flow's moon tracking, suspect watch and remark choice on to the attached
 * computer player. With none attached, the base host tracks the moon, suspects stay unchanged and
 * no remark is made.
 */
#include "Card/hearts/heartsroomhooks.h"

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsseatview.h"
#include "kivlib/platform/random.h"

int HeartsRoomHooks::UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) {
    if (!m_pAI) return HeartsStateHost::UpdateMoonTracking(watcher, seat, skill);
    return m_pAI->UpdateMoonTracking(watcher, seat, skill);
}

void HeartsRoomHooks::WatchPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                                int suspects[HEARTS_NUM_PLAYERS]) {
    if (m_pAI) m_pAI->WatchPlay(state, seat, watchers, skill, suspects);
}

bool HeartsRoomHooks::ChooseLine(const HeartsState& state, int event, LineRequest* request) {
    return m_pAI && m_pAI->ChooseLine(state, *this, event, request);
}

// Lists the computer seats in ascending order, then draws an index: with seats 1 and 3 listed,
// index 1 gives seat 3.
int HeartsRoomHooks::GetRandomAIPlayer() {
    int computers[HEARTS_NUM_PLAYERS];
    int count = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (IsPlayerAI(seat)) computers[count++] = seat;
    return count ? computers[RandomInt(count)] : -1;
}
