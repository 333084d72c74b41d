#include "Card/hearts/heartsroomhooks.h"

#include "Card/hearts/heartsai.h"
#include "kivlib/messagebox.h"

void HeartsRoomHooks::UpdateMoonTracking(int watcher, int seat, int skill) {
    if (m_pAI) m_pAI->UpdateMoonTracking(watcher, seat, skill);
}

int HeartsRoomHooks::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    return ::ShowMessageBox(text, caption, style);
}
