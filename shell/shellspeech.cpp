// The shell's side of the characters' talk: routing a line request to a seat's figure, the
// human a remark is addressed to, and stopping speech across the seats.
#include "kivlib/kivscript.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/characterfigures.h"
#include "shell/linerequest.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

// A seat number without a player asserts, while a player without a character is accepted quietly.
// Both end the same way: the cue fires here and the result is false. The line number passed on is
// -1, as the request and not a fixed line decides what is said.
bool Shell::SayLine(const LineRequest& request, kivScript* cue, int cueValue, bool allowReply) {
    Player* player = GetPlayer(request.m_nSpeaker);
    if (!player) Assert("false", "shell/shell", __LINE__);
    Character* character = player ? player->m_pCharacter : nullptr;
    if (character) return CharacterSay(character, request, cue, cueValue, -1, allowReply);
    // No one to speak: counts as no remark, and whoever waits for it goes on at once.
    if (cue) cue->Cue();
    return false;
}

// Returns a seat, or -1 when there is nobody to address. With several humans the active
// character's seat wins if a human sits there. With a single human, or when the active seat is no
// human's, the choice falls to FindFirstListeningHuman.
int Shell::GetLineTargetPlayer() {
    const int humans = NumHumansInGame();
    if (humans == 0) return -1;
    if (humans > 1) {
        Room* room = GetCurrentRoom();
        int seat = room ? FindCharacterSlot(room->GetActiveCharacter()) : -1;
        if (seat != -1 && GetPlayer(seat)->IsHuman()) return seat;
    }
    return FindFirstListeningHuman();
}

// The search ends at the first human whether or not that one can talk. If seat 1 holds a human
// whose character cannot talk and seat 2 one whose character can, the answer is still -1.
int Shell::FindFirstListeningHuman() {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        if (!player || player->IsEmpty() || !player->IsHuman()) continue;
        // Only the first human is asked.
        return player->m_pCharacter && CharacterCanTalk(player->m_pCharacter) ? slot : -1;
    }
    return -1;
}

LineRequest Shell::MakeLineRequest(int speaker, int situation, int generalSituation, double chance,
                                   double importance) {
    LineRequest request;
    request.m_nSpeaker = speaker;
    request.m_nSituation = situation;
    request.m_nGeneralSituation = generalSituation;
    request.m_dGeneralChance = chance;
    request.m_dImportance = importance;
    return request;
}

int Shell::GetPremadeFaceNumber(int n, bool first) {
    PremadeFace face = GetPremadeFace(n);
    // With first set the caller gets the face itself, otherwise its talking counterpart.
    return first ? face.nFace : face.nTalkingFace;
}

bool Shell::IsAnyCharacterTalking() {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        if (player && player->m_pCharacter && CharacterIsTalking(player->m_pCharacter)) return true;
    }
    return false;
}

// The test depends on who sits there. A computer player counts while its character is talking, a
// human only while CharacterIsAboutToTalk holds. Pass -1 to leave no seat out, since slots start
// at 0.
bool Shell::IsAnotherCharacterTalking(int exceptSlot) {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        if (slot == exceptSlot || !player || !player->m_pCharacter) continue;
        if (player->GetGameSettings()->m_nType == PLAYER_COMPUTER && CharacterIsTalking(player->m_pCharacter))
            return true;
        if (player->IsHuman() && CharacterIsAboutToTalk(player->m_pCharacter)) return true;
    }
    return false;
}

// Touches only characters that are talking now and passes true for the cue flag.
// ResetCharacterAnimations and SilenceAllCharacters pass false, so the three are not
// interchangeable.
void Shell::ActivateCharacters() {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        if (player && player->m_pCharacter && CharacterIsTalking(player->m_pCharacter))
            CharacterStopSpeaking(player->m_pCharacter, true);
    }
}

void Shell::ResetCharacterAnimations() {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        if (!player || !player->m_pCharacter) continue;
        // Characters about to talk are included, unlike in ActivateCharacters. Idle ones are
        // skipped, so their picture is not reset by the Show call.
        if (CharacterIsTalking(player->m_pCharacter) || CharacterIsAboutToTalk(player->m_pCharacter)) {
            CharacterStopSpeaking(player->m_pCharacter, false);
            player->m_pCharacter->Show(false, 0);
        }
    }
}

void Shell::SilenceAllCharacters() {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        // No talking test here: a seat with a character gets the stop request whatever it is
        // doing.
        if (player && player->m_pCharacter) CharacterStopSpeaking(player->m_pCharacter, false);
    }
}

// This and the Character wrappers below use the pointer without a null test, so callers check
// m_pCharacter first, as the loops above do.
bool Shell::CharacterSay(Character* character, const LineRequest& request, kivScript* cue, int cueValue,
                         int line, bool allowReply) {
    // DoLipSyncComplete takes a pointer it may write through, and the caller's request is const,
    // so it works on a copy. The true result means the request was handed over, not that a line
    // was heard.
    LineRequest copy = request;
    character->DoLipSyncComplete(&copy, cue, cueValue, line, allowReply);
    return true;
}

void Shell::CharacterPlayLine(Character* character, int line, kivScript* cue, int cueDelay) {
    character->PlayLine(line, -1, cue, cueDelay, false);
}

bool Shell::CharacterCanTalk(Character* character) {
    return character->CanTalk();
}

bool Shell::CharacterIsTalking(Character* character) {
    return character->IsTalking();
}

bool Shell::CharacterIsAboutToTalk(Character* character) {
    return character->IsAboutToTalk();
}

void Shell::CharacterStopSpeaking(Character* character, bool cue) {
    character->StopSpeaking(cue);
}

bool Shell::CharacterIsHit(Character* character, kivEvent& event) {
    return character->IsHit(&event);
}

kivFeature* Shell::GetCharacterPlaque(Character* character) {
    return character->GetPlaque();
}

void Shell::CreateSeatCharacter(int slot, int character) {
    // An empty slot is passed over silently, here and in DeleteSeatCharacter.
    if (Player* player = GetPlayer(slot)) player->CreateCharacter(character, nullptr, true, true, true);
}

void Shell::DeleteSeatCharacter(int slot) {
    if (Player* player = GetPlayer(slot)) player->DeleteCharacter();
}

void Shell::SetOtherPlaquesState(int view, int exceptSlot) {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        // The excepted seat keeps its tag; an exceptSlot of -1 excludes none.
        if (slot == exceptSlot || !player || !player->m_pCharacter) continue;
        if (Plaque* plaque = player->m_pCharacter->GetPlaque()) plaque->RemoveTag(view);
    }
}

// An unknown id asserts and then falls back to row 0, so the lookups below still index a real row
// of the table.
int Shell::GetCharacterIndex(int id) {
    for (int row = 0; row < CHARACTER_FIGURE_COUNT; ++row)
        if (kCharacterFigures[row].id == id) return row;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

int Shell::GetCharacterVoiceBase(int id, bool leftSide) {
    const CharacterFigure& figure = kCharacterFigures[GetCharacterIndex(id)];
    // Figures of kind 1 have two voice bases side by side. With a base of 40 the left side gets 40
    // and the right side 41; for other kinds the side makes no difference.
    return figure.base + (figure.kind == 1 && !leftSide ? 1 : 0);
}

int Shell::GetCharacterKind(int id) {
    return kCharacterFigures[GetCharacterIndex(id)].kind;
}
