/*
 * Ties a seat number to what the shell keeps for it: the figure with its plaque, and the player's
 * statistics. The figure is looked up again on each call, so a missing shell, figure or plaque
 * makes the display calls do nothing. Results are recorded by reading the profile block into a
 * MemoryGameData, changing that copy, writing it back and then saving the player.
 */
#include "Card/memorymatch/memoryplayer.h"

#include <string>

#include "Card/memorymatch/memorygamedata.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/shell.h"

Character* MemoryPlayer::GetCharacter() const {
    Shell* shell = GetShell();
    return shell && m_nSeat >= 0 ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
}

void MemoryPlayer::SetPlaqueNumber(const char* text) {
    Character* character = GetCharacter();
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (kivText* number = plaque ? plaque->GetNumberText() : nullptr) number->SetText(text);
}

void MemoryPlayer::SetSeat(int16_t seat) {
    m_nSeat = seat;
    Character* character = GetCharacter();
    if (!character) return;
    // A seat other than 1 takes the left-hand place, which keeps the index inside the two-entry
    // array.
    character->SetPosition(kSeatX[seat == 1 ? 1 : 0], kSeatY);
    SetPlaqueNumber("");
    character->Hide(true);
}

void MemoryPlayer::ShowCharacter() {
    if (Character* character = GetCharacter()) character->Show(false, 0);
}

void MemoryPlayer::HideCharacter() {
    if (Character* character = GetCharacter()) character->Hide(true);
}

bool MemoryPlayer::IsHuman() const {
    Shell* shell = GetShell();
    return shell && shell->IsPlayerHuman(m_nSeat);
}

void MemoryPlayer::ShowMatchesOfTotal(int matches, int misses) {
    // The total is turns, not pairs on the table: 3 matches and 5 misses give the numbers 3 and 8.
    const int total = matches + misses;
    const std::string text =
        total > 0 ? FormatText(GetString("SID_MEMORY_MATCHESFORTOTAL_FORMAT"), {matches, total})
                  : std::string();
    SetPlaqueNumber(text.c_str());
}

void MemoryPlayer::ShowMatches(int matches) {
    SetPlaqueNumber(FormatText(GetString("SID_MEMORY_MATCHES_FORMAT"), {matches}).c_str());
}

void MemoryPlayer::RecordSoloScore(int score) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    uint8_t* block = player && !player->IsEmpty() ? player->GetGameData(MEMORY_GAME_NUMBER) : nullptr;
    MemoryGameData data;
    // Without a readable block nothing is changed or saved.
    if (!block || !data.Read(block, MEMORY_GAME_DATA_SIZE)) return;
    data.RecordSoloScore(score);
    data.Write(block, MEMORY_GAME_DATA_SIZE);
    shell->SaveCurrentPlayer();
}

void MemoryPlayer::RecordTwoPlayerResult(bool won) {
    Shell* shell = GetShell();
    // Goes by the seat, not by the signed-in player as the solo score does, so each seat's result
    // lands in its own profile.
    Player* player = shell && m_nSeat >= 0 ? shell->GetPlayer(m_nSeat) : nullptr;
    uint8_t* block = player && !player->IsEmpty() ? player->GetGameData(MEMORY_GAME_NUMBER) : nullptr;
    MemoryGameData data;
    if (!block || !data.Read(block, MEMORY_GAME_DATA_SIZE)) return;
    // Both counts stop at the limit instead of overflowing.
    if (data.m_nTwoPlayerGames < kStoredCountLimit) ++data.m_nTwoPlayerGames;
    if (won && data.m_nTwoPlayerWins < kStoredCountLimit) ++data.m_nTwoPlayerWins;
    data.Write(block, MEMORY_GAME_DATA_SIZE);
    player->Save();
}
