// The player slots: who sits where, filling the seats for a game and emptying the computer
// seats again, per-game data through the descriptors, and the profile search by name.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

// Exclusive bound on the profile numbers searched, so the files tried are user0.log to user99.log.
constexpr int kPlayersMaxProfiles = 100;
// Random draws before a choice falls back to a scan.
constexpr int kPlayersMaxDraws = 1000;

}  // namespace

// Null for a slot out of range, but also for a slot in range that holds no player, so one null
// check at the caller covers both.
Player* Shell::GetPlayer(int slot) const {
    return slot >= 0 && slot < GetPlayerSlotCount() ? m_apPlayers[static_cast<size_t>(slot)] : nullptr;
}

// A slot without a player counts as empty after the assert, while IsPlayerHuman and IsPlayerAI
// answer false for it.
bool Shell::IsPlayerEmpty(int slot) {
    Player* player = GetPlayer(slot);
    if (!player) {
        Assert("false", "shell/shell", __LINE__);
        return true;
    }
    return player->IsEmpty();
}

bool Shell::IsPlayerHuman(int slot) {
    Player* player = GetPlayer(slot);
    if (!player) {
        Assert("false", "shell/shell", __LINE__);
        return false;
    }
    // A running demo has no human seats: the same seats are reported by IsPlayerAI instead.
    return !IsDemoRunning() && player->IsHuman();
}

bool Shell::IsPlayerAI(int slot) {
    Player* player = GetPlayer(slot);
    if (!player) {
        Assert("false", "shell/shell", __LINE__);
        return false;
    }
    // In a demo an occupied seat counts as a computer's whatever its own type says.
    if (IsDemoRunning()) return !player->IsEmpty();
    return player->GetGameSettings()->m_nType == PLAYER_COMPUTER;
}

const char* Shell::GetPlayerName(int slot) {
    Player* player = GetPlayer(slot);
    if (!player) {
        Assert("false", "shell/shell", __LINE__);
        return "";
    }
    // The assert does not stop the call: an empty seat still returns whatever name its settings
    // hold.
    if (player->IsEmpty()) Assert("!IsPlayerEmpty(p)", "shell/shell", __LINE__);
    return player->GetGameSettings()->m_szName;
}

Character* Shell::GetPlayerCharacter(int slot) {
    Player* player = GetPlayer(slot);
    if (!player) {
        Assert("false", "shell/shell", __LINE__);
        // A bad slot falls back to the character of slot 0, so the result is null only if that
        // player is missing or has no character.
        player = GetPlayer(0);
    }
    return player ? player->m_pCharacter : nullptr;
}

// Compares pointers, not character ids. Null is refused first because it would otherwise match a
// seat that has no character.
int Shell::FindCharacterSlot(const Character* character) {
    if (!character) return -1;
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot)
        if (m_apPlayers[static_cast<size_t>(slot)] &&
            m_apPlayers[static_cast<size_t>(slot)]->m_pCharacter == character)
            return slot;
    return -1;
}

int Shell::CountOccupiedPlayers() {
    int count = 0;
    for (Player* player : m_apPlayers)
        if (player && !player->IsEmpty()) ++count;
    return count;
}

// Asks the players directly rather than through IsPlayerHuman, so a running demo does not change
// this count.
int Shell::NumHumansInGame() {
    int count = 0;
    for (Player* player : m_apPlayers)
        if (player && player->IsHuman()) ++count;
    return count;
}

// The match is exact, including case, and the lowest slot wins. Since it goes through
// IsPlayerHuman, it finds nobody during a demo.
int Shell::FindHumanPlayer(const char* name) {
    if (!name) return -1;
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot)
        if (IsPlayerHuman(slot) && std::strcmp(GetPlayer(slot)->GetGameSettings()->m_szName, name) == 0)
            return slot;
    return -1;
}

bool Shell::IsPlayerNameInGame(Player* player) {
    // The settings dialog's own copy of the seats answers while it is open, once it exists.
    return player && IsHumanInGame(player->GetGameSettings()->m_szName);
}

bool Shell::IsAICharacterInUse(int id) {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot)
        if (IsPlayerAI(slot) && GetPlayer(slot)->GetCharacterId() == id) return true;
    return false;
}

int Shell::GetRandomAIPlayer() {
    const int slots = GetPlayerSlotCount();
    // With no computer seats the draws below could not succeed, so this returns before spending
    // them.
    if (slots == 0 || CountOccupiedPlayers() == NumHumansInGame()) return -1;
    for (int draw = 0; draw < kPlayersMaxDraws; ++draw) {
        int slot = RandomInt(slots);
        if (IsPlayerAI(slot)) return slot;
    }
    // There is no scan here after the draws run out; callers must be ready for -1 in this case
    // too.
    return -1;
}

// Passing -1 asks about the current room.
bool Shell::IsHumansOnlyGame(int game) {
    PlayerCountLimits limits;
    GetGamePlayerCounts(game == -1 ? GetCurrentRoomNum() : game, &limits, -1);
    return limits.m_nMaxComputers == 0;
}

bool Shell::IsPlayerInArray(const Player* player) {
    return player && std::find(m_apPlayers.begin(), m_apPlayers.end(), player) != m_apPlayers.end();
}

// Empties the computer seats and packs the remaining players to the front. The characters go
// first, while slot numbers still match the seats they were created for. Slots holding human A, a
// computer, human B and an empty player become A, B and two empty players, with seats renumbered 0
// to 3. The player objects are kept and reused.
void Shell::ReleaseComputerPlayers() {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = m_apPlayers[static_cast<size_t>(slot)];
        if (!player) continue;
        // The figures belong to the room that is going.
        if (player->m_pCharacter) DeleteSeatCharacter(slot);
        player->m_pCharacter = nullptr;
        // Marking the seat empty here is what lets the partition below move it behind the occupied
        // ones.
        if (player->GetGameSettings()->m_nType == PLAYER_COMPUTER)
            player->GetGameSettings()->m_nType = PLAYER_EMPTY;
    }
    // Occupied slots move forward in their order; seats follow the slots.
    std::stable_partition(m_apPlayers.begin(), m_apPlayers.end(),
                          [](Player* player) { return player && !player->IsEmpty(); });
    for (size_t slot = 0; slot < m_apPlayers.size(); ++slot) {
        Player* player = m_apPlayers[slot];
        if (!player) continue;
        // Humans keep their data and only get the new seat number; the others are initialized
        // afresh for the slot they landed in.
        player->m_nSeat = static_cast<int>(slot);
        if (!player->IsHuman()) player->Initialize(static_cast<int>(slot), PLAYER_EMPTY);
    }
}

void Shell::ResetAllPlayers() {
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot)
        if (Player* player = GetPlayer(slot)) player->Initialize(slot, PLAYER_EMPTY);
}

void Shell::GetGamePlayerCounts(int game, PlayerCountLimits* limits, int variation) {
    if (!limits) return;
    RoomInterface* descriptor = game >= 0 && IsValidGameIndex(game) ? GetRoomInterface(game) : nullptr;
    if (!descriptor) {
        Assert("false", "shell/shell", __LINE__);
        // Only the player count is filled in on this path; the other limits stay as the caller
        // passed them.
        limits->m_nPlayers = 4;
        return;
    }
    Player* player = GetCurrentPlayer();
    limits->m_nPlayers = player ? player->GetGamePlayerCount(game) : 0;
    // The descriptor receives the whole struct and may overwrite the count, so the player's choice
    // is put back after the call and then clamped. A choice of 6 in a game for 2 to 4 ends as 4.
    const int chosen = limits->m_nPlayers;
    descriptor->GetPlayerCountLimits(limits, variation);
    limits->m_nPlayers = chosen;
    if (limits->m_nPlayers < limits->m_nMinPlayers) {
        Assert("false", "shell/shell", __LINE__);
        limits->m_nPlayers = limits->m_nMinPlayers;
    } else if (limits->m_nPlayers > limits->m_nMaxPlayers) {
        Assert("false", "shell/shell", __LINE__);
        limits->m_nPlayers = limits->m_nMaxPlayers;
    }
}

// Seats the humans first, then adds computer players until the chosen count is reached, and
// returns how many are seated. The result can fall short of that count when the game allows no
// computers or no character is left. Computer seats of an earlier game must be emptied beforehand.
int Shell::SetUpGamePlayers() {
    PlayerCountLimits limits;
    GetGamePlayerCounts(GetCurrentRoomNum(), &limits, -1);
    int count = 0;
    int humans = 0;
    for (int slot = 0; slot < GetPlayerSlotCount(); ++slot) {
        Player* player = GetPlayer(slot);
        if (!player || !player->IsHuman()) continue;
        if (humans >= limits.m_nMaxHumans) {
            // A human above the game's limit loses the seat, which the second pass may then give
            // to a computer player.
            player->Initialize(slot, PLAYER_EMPTY);
            player->GetGameSettings()->m_nType = PLAYER_EMPTY;
            continue;
        }
        CreateSeatCharacter(slot, -1);
        ++humans;
        ++count;
    }
    if (count >= limits.m_nPlayers || limits.m_nMaxComputers == 0) return count;
    for (int slot = 0; slot < GetPlayerSlotCount() && count < limits.m_nPlayers; ++slot) {
        Player* player = GetPlayer(slot);
        if (!player) continue;
        // A computer player already seated at this point stops the filling, and is not included in
        // the returned count.
        if (player->GetGameSettings()->m_nType == PLAYER_COMPUTER) {
            Assert("false", "shell/shell", __LINE__);
            break;
        }
        if (!player->IsEmpty()) continue;
        // The argument is the number of seats still open: with 4 players and 2 humans it is 2 for
        // the first pick and 1 for the next.
        int character = PickAICharacter(limits.m_nPlayers - count);
        // No character left: the seat stays open rather than seating nobody as someone.
        if (character == -1) break;
        // The seat must hold its character before the next pick, because PickAICharacter passes
        // over characters it finds seated.
        player->Initialize(slot, PLAYER_COMPUTER);
        player->SetAICharacter(character);
        CreateSeatCharacter(slot, character);
        ++count;
    }
    return count;
}

int Shell::PickAICharacter(int seatsToFill) {
    if (seatsToFill <= 0) return -1;
    // A forced character is returned as it is, without a draw or a check that it is free.
    if (GetForcedAICharacter() != -1) return GetForcedAICharacter();
    const int characters = GetNumAICharacters();
    if (characters <= 0) return -1;
    Player* signedIn = GetCurrentPlayer();
    auto isFavourite = [&](int id) { return signedIn && signedIn->IsPreferredCharacter(id); };
    int favourites = 0;
    for (int n = 0; n < characters; ++n) {
        int id = GetAICharacterId(n);
        if (isFavourite(id) && !IsAICharacterInUse(id)) ++favourites;
    }
    // The chance of a favourite is the number of free favourites over the seats left. With 3 seats
    // and 2 free favourites it is 2 in 3; with at least as many favourites as seats it is certain,
    // and with none it is zero.
    const bool wantFavourite = RandomInt(seatsToFill) < favourites;
    auto fits = [&](int id) {
        if (IsAICharacterInUse(id)) return false;
        // The match works both ways: when no favourite is wanted, favourites are refused.
        return wantFavourite == isFavourite(id);
    };
    for (int draw = 0; draw < kPlayersMaxDraws; ++draw) {
        int id = GetAICharacterId(RandomInt(characters));
        if (fits(id)) return id;
    }
    // Draws missed: the first fitting character in table order, then any free one.
    for (int n = 0; n < characters; ++n)
        if (fits(GetAICharacterId(n))) return GetAICharacterId(n);
    // Reached when the wish cannot be met, for example when a non-favourite is wanted but only
    // favourites are free. The wish is dropped; a character in use is still refused.
    for (int n = 0; n < characters; ++n)
        if (!IsAICharacterInUse(GetAICharacterId(n))) return GetAICharacterId(n);
    return -1;
}

void Shell::InitGamePlayerData(int game, void* block) {
    if (game < 0 || !IsValidGameIndex(game) || !block) return;
    if (RoomInterface* descriptor = GetRoomInterface(game)) descriptor->InitGameData(block);
}

void Shell::InitGameStatistics(int game, void* block) {
    if (game < 0 || !IsValidGameIndex(game) || !block) return;
    if (RoomInterface* descriptor = GetRoomInterface(game)) descriptor->InitStatistics(block);
}

void Shell::UpdateGamePlayerData(int game, const void* block) {
    if (game < 0 || !IsValidGameIndex(game) || !block) return;
    if (RoomInterface* descriptor = GetRoomInterface(game)) descriptor->UpdateGameData(block);
}

// Both initializers work on the same block, game data first. Bad arguments assert here, whereas
// the two calls would ignore them silently.
void Shell::SetGamePlayerData(int game, void* block) {
    if (!block || game < 0 || !IsValidGameIndex(game)) {
        Assert("false", "shell/shell", __LINE__);
        return;
    }
    InitGamePlayerData(game, block);
    InitGameStatistics(game, block);
}

namespace {

// While the statistics dialog shows no profile, its page hooks do nothing.
bool StatisticsPlayerEmpty() {
    // Without a statistics dialog this is false, so the hooks still run.
    StatisticsDialog* dialog = GetStatisticsDialog();
    return dialog && dialog->GetShownPlayer().IsEmpty();
}

}  // namespace

void Shell::OnStatisticsPlayerSelected(int id) {
    if (StatisticsPlayerEmpty()) return;
    // Games are asked in index order, and the first descriptor that returns true ends the search.
    for (int game = 0; game < GetNumberOfGames(); ++game)
        if (RoomInterface* descriptor = GetRoomInterface(game))
            if (descriptor->SelectStatisticsPage(id)) return;
}

void Shell::ResetGameStatistics(int id, int game) {
    if (StatisticsPlayerEmpty()) return;
    if (RoomInterface* descriptor = IsValidGameIndex(game) ? GetRoomInterface(game) : nullptr)
        descriptor->OnStatisticsCommand23(id);
}

void Shell::OnStatisticsCleared(int id) {
    if (StatisticsPlayerEmpty()) return;
    for (int game = 0; game < GetNumberOfGames(); ++game)
        if (RoomInterface* descriptor = GetRoomInterface(game))
            if (descriptor->OnStatisticsCommand24(id)) return;
}

// If no profile has the name, the buffer becomes an empty string; on bad arguments it is left
// untouched. Number 7 gives "user7.log", cut to the buffer size if need be.
bool Shell::FindProfileFile(const char* name, char* fileName, size_t size) {
    if (!name || !fileName || size == 0) {
        Assert("false", "shell/shell", __LINE__);
        return false;
    }
    int number = FindProfileNumber(name);
    if (number == -1) {
        fileName[0] = '\0';
        return false;
    }
    std::snprintf(fileName, size, "user%d.log", number);
    return true;
}

// Loads the profiles from disk one by one, so a miss costs a load of each existing file. If two
// share a name, the lowest number wins.
int Shell::FindProfileNumber(const char* name) {
    if (!name) {
        Assert("false", "shell/shell", __LINE__);
        return -1;
    }
    for (int n = 0; n < kPlayersMaxProfiles; ++n) {
        char path[32];
        std::snprintf(path, sizeof(path), "user%d.log", n);
        // Numbers may have gaps, so a missing file does not end the search.
        if (!FileExists(path)) continue;
        Player profile;
        // A profile that does not load is skipped.
        if (!profile.Load(path)) continue;
        if (std::strcmp(profile.GetGameSettings()->m_szName, name) == 0) return n;
    }
    return -1;
}

void Shell::ShowPartnershipNames(const char* name1, const char* name2, kivText* text) {
    if (!text) return;
    const std::string first = name1 ? name1 : "";
    const std::string second = name2 ? name2 : "";
    const std::string ampersand = ::GetString("SID_GENERIC_AMPERSAND");
    // Two lines, each fitted whole: "A &" over "B" where the first fits, else "A" over "& B";
    // a name too long for its line ends in an ellipsis.
    const auto fitted = [text](const std::string& line) {
        // The target control itself does the measuring, so its text is overwritten by each trial
        // until the final SetText. The result is copied because the next trial replaces it.
        SetTextFitted(*text, line.c_str());
        return std::string(text->GetText());
    };
    const std::string joined = first + " " + ampersand;
    // The joined line fits exactly when fitting left it unchanged.
    const bool fits = fitted(joined) == joined;
    const std::string shown =
        fits ? joined + "\n" + fitted(second) : fitted(first) + "\n" + fitted(ampersand + " " + second);
    text->SetText(shown.c_str());
}

// Does the same over two controls. If the name and ampersand are clipped in the first, that
// control keeps the clipped text and the second starts with the ampersand.
void Shell::ShowPartnershipNamesIn(const char* name1, const char* name2, kivText* text1, kivText* text2) {
    if (!text1 || !text2) return;
    const std::string first = std::string(name1 ? name1 : "") + " " + ::GetString("SID_GENERIC_AMPERSAND");
    const std::string second = name2 ? name2 : "";
    text1->SetTextClipped(first.c_str());
    const bool fits = first == text1->GetText();
    text2->SetText(fits ? second.c_str()
                        : (std::string(::GetString("SID_GENERIC_AMPERSAND")) + " " + second).c_str());
}

bool Shell::HasTalkingFace(int slot) {
    Player* player = GetPlayer(slot);
    return player && player->HasTalkingFace();
}

int Shell::FindSpecialMainMenuEntry() {
    for (int n = 0; n < GetNumMainMenuEntries(); ++n)
        if (GetMainMenuEntryGame(n) == 2001) return n;
    // Zero means either that the first entry matched or that none did, so callers cannot tell the
    // two apart.
    return 0;
}

// Swaps the pointers, so each player keeps its settings and character, and then brings the seat
// numbers back in line with the slots. Either slot may hold null.
void Shell::SwapPlayerSlots(int a, int b) {
    if (!KIV_ASSERT(a >= 0 && a < GetPlayerSlotCount() && b >= 0 && b < GetPlayerSlotCount())) return;
    std::swap(m_apPlayers[a], m_apPlayers[b]);
    if (m_apPlayers[a]) m_apPlayers[a]->m_nSeat = a;
    if (m_apPlayers[b]) m_apPlayers[b]->m_nSeat = b;
}
