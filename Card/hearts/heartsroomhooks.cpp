#include "Card/hearts/heartsroomhooks.h"

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsseatview.h"
#include "kivlib/messagebox.h"

int HeartsRoomHooks::UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) {
    if (!m_pAI) return HeartsStateHost::UpdateMoonTracking(watcher, seat, skill);
    return m_pAI->UpdateMoonTracking(watcher, seat, skill);
}

int HeartsRoomHooks::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    return ::ShowMessageBox(text, caption, style);
}
