/*
 * Forwards a card game's questions and requests to the shell or to the room the host holds. The
 * shell is looked up anew on each call and may be absent: a query then has a fallback, such as
 * null, false, an empty name or the base host's answer, and an action does nothing. The tutorial
 * state, the save block, the restored mark and the script come from the room itself and need no
 * shell.
 */
#include "Card/cardroomhost.h"

#include <cstdio>

#include "Card/cardroom.h"
#include "Card/cardtutorial.h"
#include "kivlib/kivshell.h"
#include "shell/shell.h"

uint8_t* CardRoomHost::GetGameData() {
    Shell* shell = GetShell();
    return shell ? shell->GetGameSpecificSettings(m_nGame) : nullptr;
}

bool CardRoomHost::IsPlayerHuman(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->IsPlayerHuman(seat) : CardGameHost::IsPlayerHuman(seat);
}

bool CardRoomHost::IsPlayerAI(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->IsPlayerAI(seat) : CardGameHost::IsPlayerAI(seat);
}

const char* CardRoomHost::GetPlayerName(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerName(seat) : "";
}

void CardRoomHost::SaveCurrentPlayer() {
    if (Shell* shell = GetShell()) shell->SaveCurrentPlayer();
}

bool CardRoomHost::IsTutorialRunning() {
    return m_room.IsTutorialRunning();
}

bool CardRoomHost::IsDemoRunning() {
    Shell* shell = GetShell();
    return shell && shell->IsDemoRunning();
}

bool CardRoomHost::IsSaveBlocked() {
    return m_room.IsSaveBlocked();
}

void CardRoomHost::SetSaveBlocked(bool blocked) {
    m_room.SetSaveBlocked(blocked);
}

// The game's restart flag is the room's restored mark.
void CardRoomHost::ClearRestartFlag() {
    m_room.SetRestored(false);
}

kivScript* CardRoomHost::GetRoomScript() {
    return m_room.GetScript();
}

void CardRoomHost::SetTutorialContent(const char* titleKey, std::span<const CardTutorialTopic> topics) {
    // Content offered while there is no panel is dropped, not kept, so it has to be set again once
    // the panel exists.
    CardTutorialDialog* panel = GetCardTutorialDialog();
    if (!panel) return;
    CardTutorialContent content;
    // A null key gives an empty title, and one too long for the buffer is cut short but still
    // terminated.
    std::snprintf(content.szTitle, sizeof(content.szTitle), "%s", titleKey ? titleKey : "");
    content.topics.assign(topics.begin(), topics.end());
    panel->SetContent(static_cast<int>(topics.size()), &content);
}

// Without a shell this returns false and leaves cue untouched.
bool CardRoomHost::SayLine(const LineRequest& request, kivScript* cue, int delay) {
    Shell* shell = GetShell();
    return shell && shell->SayLine(request, cue, delay, true);
}

void CardRoomHost::PlaySound(int sound, int priority) {
    if (Shell* shell = GetShell())
        shell->PlayGameSound(sound, nullptr, false, priority, false, 1.0f, 0.5f, nullptr);
}

void CardRoomHost::StopSound(int sound) {
    if (KIVshell) KIVshell->StopSound(sound, false);
}

int CardRoomHost::GetPaceSetting(int kind) {
    return GetShellPace(kind);
}

bool CardRoomHost::AreRewardsEnabled() {
    Shell* shell = GetShell();
    return shell && shell->AreRewardsEnabled();
}

void CardRoomHost::AwardReward(int seat, int id) {
    if (Shell* shell = GetShell()) shell->AwardReward(seat, id);
}
