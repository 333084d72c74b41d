/*
 * Turns the game on the table into a file and back. Save settles the name and the file number,
 * Write collects a SavedGameFile and encodes it, and Restore decodes one, tests it and then
 * rebuilds the seats, the options and the room's state. A file is a header, a run of player
 * records and two sized blocks, options first; the record count is not stored, so writer and
 * reader must both take it from the shell. m_pSource supplies the typed name, the thumbnail and
 * the selected path, and Save and Restore give false while it is null.
 */
#include "shell/gamesaver.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "kivlib/messagebox.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/writefailure.h"

namespace {

// A state block of a room that takes any size is still a block of a game, not a disk image.
constexpr size_t kMaxSavedGameFile = size_t(4) << 20;

// The same template reads and writes, so the order of these lines is the file format. The bytes
// moved must add up to kSaveGameHeaderSize, since ReadHeader asks for that many and decodes
// nothing more.
template <class IO, class Header>
void TransferHeader(IO& io, Header& h) {
    io.Field(h.whichGame);
    io.Bytes(h.name, sizeof h.name);
    io.Bytes(h.thumbnail, sizeof h.thumbnail);
}

template <class IO, class Record>
void TransferPlayerRecord(IO& io, Record& r) {
    io.Field(r.m_nType);
    io.Field(r.m_nCharacter);
    io.Bytes(r.m_szName, sizeof r.m_szName);
    io.Bytes(r.m_szFileName, sizeof r.m_szFileName);
}

// A sized block: the int32 size, then the bytes.
enum class BlockRead { Ok, OtherSize, Damaged };

// A negative expected takes whatever size the file states. Otherwise a different size is reported
// before the length is tested: with 200 expected, a stated 300 gives OtherSize even if 50 bytes
// remain.
BlockRead ReadBlock(ByteReader& in, int expected, std::vector<uint8_t>& block) {
    int32_t size = -1;
    in.Field(size);
    if (!in.Ok()) return BlockRead::Damaged;
    if (expected >= 0 && size != expected) return BlockRead::OtherSize;
    // Tested before resize, so a damaged size never makes the block larger than the bytes still in
    // the file.
    if (size < 0 || static_cast<size_t>(size) > in.Remaining()) return BlockRead::Damaged;
    block.resize(static_cast<size_t>(size));
    in.Bytes(block.data(), block.size());
    return in.Ok() ? BlockRead::Ok : BlockRead::Damaged;
}

template <size_t N>
void Terminate(char (&text)[N]) {
    text[N - 1] = 0;
}

// Clears the whole array first, so the bytes after the text are zeros in the file too. Copies at
// most N - 1 characters, which leaves the closing zero; null gives empty text.
template <size_t N>
void CopyText(char (&to)[N], const char* from) {
    std::memset(to, 0, N);
    if (from) std::memcpy(to, from, strnlen(from, N - 1));
}

Shell* SaverShell() {
    return GetShell();
}

// The signed-in player; null when nobody is.
Player* SignedInPlayer() {
    Shell* shell = SaverShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    return player && !player->IsEmpty() ? player : nullptr;
}

int PlayerRecordCount() {
    Shell* shell = SaverShell();
    return shell ? std::max(0, shell->GetMaxPlayersInAnyGame()) : 0;
}

int CurrentGame() {
    Shell* shell = SaverShell();
    return shell ? shell->GetCurrentRoomNum() : -1;
}

int OptionBlockSize() {
    Shell* shell = SaverShell();
    return shell ? shell->GetSizeOfGameSpecificSettings(CurrentGame()) : 0;
}

bool Ask(const char* text, const char* caption) {
    return ShowMessageBox(GetString(text), GetString(caption), plat::MB_YESNO) == plat::IDYES;
}

void Tell(const char* text, const char* caption) {
    ShowMessageBox(GetString(text), GetString(caption), plat::MB_OK);
}

bool IsKnownCharacter(Shell& shell, int id) {
    for (int n = 0; n < shell.GetNumAICharacters(); ++n)
        if (shell.GetAICharacterId(n) == id) return true;
    return false;
}

// A saved human whose profile is gone, or now holds someone else.
bool IsDeletedHuman(const SavedPlayerRecord& record) {
    if (record.m_nType != PLAYER_HUMAN && record.m_nType != PLAYER_HUMAN_CUSTOM_FACE) return false;
    if (!IsProfileFileName(record.m_szFileName)) return true;
    Player profile;
    if (!profile.Load(record.m_szFileName)) return true;
    return std::strcmp(profile.GetGameSettings()->m_szName, record.m_szName) != 0;
}

}  // namespace

std::vector<uint8_t> EncodeSavedGame(const SavedGameFile& file) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kSaveGameHeaderSize + file.players.size() * kSavedPlayerRecordSize + 8 +
                  file.playerBlock.size() + file.stateBlock.size());
    GrowingByteWriter out(bytes);
    TransferHeader(out, file.header);
    for (const SavedPlayerRecord& record : file.players) TransferPlayerRecord(out, record);
    out.Field(static_cast<int32_t>(file.playerBlock.size()));
    out.Bytes(file.playerBlock.data(), file.playerBlock.size());
    out.Field(static_cast<int32_t>(file.stateBlock.size()));
    out.Bytes(file.stateBlock.data(), file.stateBlock.size());
    return bytes;
}

namespace {

// The count comes from the caller because the file does not hold one. Each text is closed before
// it is used, the player name also before CleanPlayerName goes through it. A file that is too
// short shows in the final Ok test, so on false the header and the records may be partly filled.
bool ReadHeaderAndPlayers(ByteReader& in, int playerCount, SaveGameHeader& header,
                          std::vector<SavedPlayerRecord>& players) {
    if (playerCount < 0) return false;
    TransferHeader(in, header);
    Terminate(header.name);
    players.assign(static_cast<size_t>(playerCount), SavedPlayerRecord{});
    for (SavedPlayerRecord& record : players) {
        TransferPlayerRecord(in, record);
        Terminate(record.m_szName);
        CleanPlayerName(record.m_szName, sizeof record.m_szName);
        Terminate(record.m_szFileName);
    }
    return in.Ok();
}

}  // namespace

bool DecodeSavedGameHeader(const uint8_t* data, size_t size, int playerCount, SaveGameHeader& header,
                           std::vector<SavedPlayerRecord>& players) {
    ByteReader in(data, data ? size : 0);
    return ReadHeaderAndPlayers(in, playerCount, header, players);
}

// Reads the blocks in the order EncodeSavedGame wrote them and stops at the first that does not
// fit. On SizeMismatch the header and the players are already filled, which lets Restore refuse a
// save of another game before it speaks of sizes.
SavedGameStatus DecodeSavedGame(const uint8_t* data, size_t size, int playerCount, int playerBlockSize,
                                int stateBlockSize, SavedGameFile& out) {
    ByteReader in(data, data ? size : 0);
    if (!ReadHeaderAndPlayers(in, playerCount, out.header, out.players)) return SavedGameStatus::Damaged;
    const std::pair<int, std::vector<uint8_t>*> blocks[] = {{playerBlockSize, &out.playerBlock},
                                                            {stateBlockSize, &out.stateBlock}};
    for (const auto& [expected, block] : blocks) {
        const BlockRead read = ReadBlock(in, expected, *block);
        if (read == BlockRead::OtherSize) return SavedGameStatus::SizeMismatch;
        if (read == BlockRead::Damaged) return SavedGameStatus::Damaged;
    }
    return SavedGameStatus::Ok;
}

// Tries the given record count first, then four records. With playerCount 8, a file holding four
// records has its block sizes looked for four records too late, so the first pass normally fails
// and the second one fits.
SavedGameStatus DecodeSavedGameOfAnySeats(const uint8_t* data, size_t size, int playerCount,
                                          int playerBlockSize, int stateBlockSize, SavedGameFile& out) {
    // The most seats of any game before the eight-seat table.
    constexpr int kOldPlayerRecords = 4;
    const SavedGameStatus status =
        DecodeSavedGame(data, size, playerCount, playerBlockSize, stateBlockSize, out);
    if (status == SavedGameStatus::Ok || playerCount <= kOldPlayerRecords) return status;
    // The second try goes into its own object, so when it fails too, out and status still describe
    // the first try.
    auto older = std::make_unique<SavedGameFile>();
    if (DecodeSavedGame(data, size, kOldPlayerRecords, playerBlockSize, stateBlockSize, *older) !=
        SavedGameStatus::Ok)
        return status;
    older->players.resize(static_cast<size_t>(playerCount), SavedPlayerRecord{});
    out = std::move(*older);
    return SavedGameStatus::Ok;
}

// Accepts guest.bin, or user, one or two digits and .log. The fixed parts take 8 characters, so
// lengths 9 and 10 leave room for those digits: user7.log and user42.log pass, user123.log with 11
// does not. No path separator can pass, which keeps a name from a saved file from leading to
// another folder.
bool IsProfileFileName(const char* name) {
    if (!name) return false;
    if (std::strcmp(name, "guest.bin") == 0) return true;
    const size_t length = std::strlen(name);
    if (length < 9 || length > 10 || std::strncmp(name, "user", 4) != 0) return false;
    if (std::strcmp(name + length - 4, ".log") != 0) return false;
    for (size_t i = 4; i < length - 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

GameSaver* GetGameSaver() {
    static GameSaver saver;
    return &saver;
}

// Gives an empty string when there is no room or tag or the number is outside 0 to kMaxSavedGames
// - 1; MakePath turns that into false. The tag abc and number 3 give abc3.sav.
std::string GameSaver::MakeFileName(int number) {
    Shell* shell = SaverShell();
    RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
    const char* tag = game ? game->GetShortName() : nullptr;
    if (!tag || !tag[0] || number < 0 || number >= kMaxSavedGames) return {};
    return std::string(tag) + std::to_string(number) + ".sav";
}

// Changes name in place from a bare file name to folder and file name, so it must be called once
// per name. The folder is the signed-in player's profile name up to the dot: user7.log gives
// user7\abc3.sav. It is made here, even for a caller that just lists. On false the name is
// unchanged, and Save counts on that for its message.
bool GameSaver::MakePath(std::string& name) {
    Player* player = SignedInPlayer();
    if (!player || name.empty()) return false;
    std::string folder = player->GetFileName();
    folder = folder.substr(0, folder.find('.'));
    if (folder.empty() || !CreateFolders(folder.c_str())) {
        DebugLog("Could not make the saved games folder %s\n", folder.c_str());
        return false;
    }
    name = folder + "\\" + name;
    return true;
}

bool GameSaver::FindFreeFileName(std::string& path) {
    for (int number = 0; number < kMaxSavedGames; ++number) {
        std::string candidate = MakeFileName(number);
        if (!MakePath(candidate)) break;
        // Any file under the name is in use, readable or not.
        if (!LocalFileExists(candidate.c_str())) {
            path = candidate;
            return true;
        }
    }
    path.clear();
    return false;
}

// Decides whether a file belongs in the signed-in player's list and gets its name for display.
// Record 0 must be a human with the player's current name, and the room must accept the file.
// Without the test for at least one record, records[0] might not exist.
bool GameSaver::ReadListEntry(const char* path, std::string& name) {
    Player* player = SignedInPlayer();
    Room* room = CurrentRoom();
    const int players = PlayerRecordCount();
    if (!path || !player || !room || players < 1) return false;
    const size_t needed = kSaveGameHeaderSize + static_cast<size_t>(players) * kSavedPlayerRecordSize;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, needed)) return false;
    auto header = std::make_unique<SaveGameHeader>();
    std::vector<SavedPlayerRecord> records;
    if (!DecodeSavedGameHeader(bytes.data(), bytes.size(), players, *header, records)) return false;
    const SavedPlayerRecord& first = records[0];
    if (first.m_nType != PLAYER_HUMAN && first.m_nType != PLAYER_HUMAN_CUSTOM_FACE) return false;
    if (std::strcmp(first.m_szName, player->GetGameSettings()->m_szName) != 0) return false;
    if (!room->AcceptsSavedGame(path)) return false;
    name = header->name;
    // Control characters would break the list's rows (ESC starts a row's hidden tag).
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return true;
}

std::vector<SavedGameEntry> GameSaver::ListSavedGames() {
    std::vector<SavedGameEntry> list;
    for (int number = 0; number < kMaxSavedGames; ++number) {
        SavedGameEntry entry;
        entry.path = MakeFileName(number);
        if (!MakePath(entry.path)) break;
        if (ReadListEntry(entry.path.c_str(), entry.name)) list.push_back(entry);
    }
    // Equal names keep the order of their file numbers. The comparison goes by bytes, so capital
    // letters come before small ones.
    std::stable_sort(list.begin(), list.end(),
                     [](const SavedGameEntry& a, const SavedGameEntry& b) { return a.name < b.name; });
    return list;
}

bool GameSaver::ReadHeader(const char* path, SaveGameHeader& header) {
    std::vector<uint8_t> bytes;
    std::vector<SavedPlayerRecord> records;
    if (!path || !ReadWholeFile(path, bytes, kSaveGameHeaderSize) ||
        !DecodeSavedGameHeader(bytes.data(), bytes.size(), 0, header, records))
        return false;
    if (header.whichGame != static_cast<uint8_t>(CurrentGame())) {
        Assert("header->whichGame == shell->GetCurrentRoomNum()", "shell/gamesaver", __LINE__);
        return false;
    }
    return true;
}

bool GameSaver::Save() {
    if (!m_pSource) return false;
    const std::string name = m_pSource->GetTypedName();
    bool overwrite = false;
    // Write(true) takes its path from GetSelectedPath, so it relies on this call having selected
    // the entry with the typed name.
    if (!name.empty() && m_pSource->SelectSavedGame(name.c_str())) {
        if (!Ask("SID_SHELL_SAVEDGAMEEXISTS", "SID_SHELL_DUPLICATEGAMENAME")) return false;
        overwrite = true;
    } else if (m_pSource->GetSavedGameCount() >= kMaxSavedGames) {
        Tell("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME");
        return false;
    } else if (name.empty()) {
        Tell("SID_SHELL_MUSTNAMEGAME", "SID_SHELL_SAVEGAME");
        return false;
    }
    // A folder that cannot be made is said as such, not as a full list.
    Player* player = SignedInPlayer();
    // Number 0 stands for any number here: MakePath is called to make the folder, and the path is
    // not what Write uses.
    std::string path = MakeFileName(0);
    if (player && !path.empty() && !MakePath(path)) {
        const std::string profile = player->GetFileName();
        ReportWriteFailure(ToHostPath(profile.substr(0, profile.find('.')) + "\\" + path).c_str());
        return false;
    }
    // Saves of other players and other rooms' refusals fill numbers the list does not show.
    if (!overwrite && !FindFreeFileName(path)) {
        Tell("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME");
        return false;
    }
    m_pSource->HideForFileWork();
    const unsigned failuresBefore = CountReportedWriteFailures();
    if (Write(overwrite)) return true;
    // A file that could not be written has had its box, which names the folder: one is enough.
    if (m_bRefused)
        Tell("SID_SHELL_SAVEREFUSED", "SID_SHELL_SAVEGAME");
    else if (CountReportedWriteFailures() == failuresBefore)
        Tell("SID_SHELL_SAVEFAILED", "SID_SHELL_SAVEGAME");
    m_pSource->ShowAgain();
    return false;
}

bool GameSaver::BuildSavedGame(SavedGameFile& file) {
    Shell* shell = SaverShell();
    Room* room = CurrentRoom();
    Player* player = SignedInPlayer();
    if (!shell || !room || !player || !m_pSource) return false;
    file.header.whichGame = static_cast<uint8_t>(CurrentGame());
    CopyText(file.header.name, m_pSource->GetTypedName().c_str());
    if (const uint8_t* thumbnail = m_pSource->GetThumbnail())
        std::memcpy(file.header.thumbnail, thumbnail, kThumbnailBytes);

    file.players.assign(static_cast<size_t>(PlayerRecordCount()), SavedPlayerRecord{});
    // A record's index is its seat, since RebuildPlayers puts record n back into slot n. An empty
    // seat keeps the default record, so that later seats do not move up.
    for (size_t slot = 0; slot < file.players.size(); ++slot) {
        Player* seat = shell->GetPlayer(static_cast<int>(slot));
        SavedPlayerRecord& record = file.players[slot];
        if (!seat || seat->IsEmpty()) continue;
        const GameSettings* settings = seat->GetGameSettings();
        record.m_nType = settings->m_nType;
        record.m_nCharacter = seat->GetCharacterId();
        CopyText(record.m_szName, settings->m_szName);
        if (seat->IsHuman()) CopyText(record.m_szFileName, seat->GetFileName());
    }

    const int optionSize = OptionBlockSize();
    const uint8_t* options = player->GetGameData(CurrentGame());
    if (optionSize < 0 || (optionSize > 0 && !options)) return false;
    file.playerBlock.assign(options, options + optionSize);

    const int stateSize = room->GetSaveStateSize();
    if (stateSize < 0) return false;
    // Zeroed first, so bytes that SaveState leaves alone have a fixed value in the file. SaveState
    // gets no size and must keep to what GetSaveStateSize gave.
    file.stateBlock.assign(static_cast<size_t>(stateSize), 0);
    room->SaveState(file.stateBlock.data());
    return true;
}

// Finds the path first; an empty one, from no selection or no free number, ends the attempt with
// false. m_bRefused is cleared here and set when the room's own check fails, which is how Save
// tells a refusal from other failures.
bool GameSaver::Write(bool overwrite) {
    std::string path;
    if (overwrite) {
        const char* selected = m_pSource ? m_pSource->GetSelectedPath() : nullptr;
        if (selected) path = selected;
    } else {
        FindFreeFileName(path);
    }
    m_bRefused = false;
    if (path.empty()) return false;
    auto file = std::make_unique<SavedGameFile>();
    if (!BuildSavedGame(*file)) return false;
    // A game writes only what its restore takes back.
    Room* room = CurrentRoom();
    if (!room->AcceptsSavedGameState(file->stateBlock.data(), static_cast<int>(file->stateBlock.size()),
                                     file->playerBlock.data(), static_cast<int>(file->playerBlock.size()))) {
        DebugLog("The game's check refuses the block it saved; %s is not written\n", path.c_str());
        m_bRefused = true;
        return false;
    }
    const std::vector<uint8_t> bytes = EncodeSavedGame(*file);
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        DebugLog("Could not write the saved game %s\n", path.c_str());
        return false;
    }
    return true;
}

bool GameSaver::RestoreSelected() {
    const char* path = m_pSource ? m_pSource->GetSelectedPath() : nullptr;
    return path && Restore();
}

// Everything that can refuse a file comes before HideForFileWork, and so before this method
// changes a seat, an option or the room's state. A new check that can fail belongs above that call
// too.
bool GameSaver::Restore() {
    Shell* shell = SaverShell();
    Room* room = CurrentRoom();
    const char* selected = m_pSource ? m_pSource->GetSelectedPath() : nullptr;
    if (!shell || !room || !selected) return false;
    const std::string path = selected;
    if (!room->IsGameOver() && !Ask("SID_SHELL_CONFIRMRESTORE", "SID_SHELL_RESTOREGAME")) return false;

    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, kMaxSavedGameFile)) return false;
    auto file = std::make_unique<SavedGameFile>();
    // With -1 ReadBlock takes a state of whatever size, and judging it is left to
    // AcceptsSavedGameState.
    const int stateSize = room->CanRestore() ? room->GetSaveStateSize() : -1;
    const SavedGameStatus status = DecodeSavedGameOfAnySeats(bytes.data(), bytes.size(), PlayerRecordCount(),
                                                             OptionBlockSize(), stateSize, *file);
    if (status == SavedGameStatus::Ok || status == SavedGameStatus::SizeMismatch) {
        // The header was read whole: a save of another game is refused before anything else.
        if (file->header.whichGame != static_cast<uint8_t>(CurrentGame())) {
            Assert("false", "shell/gamesaver", __LINE__);
            return false;
        }
    }
    if (status == SavedGameStatus::SizeMismatch) {
        Tell("SID_SHELL_RESTORECHANGESIZE", "SID_GENERIC_RESTORE");
        return false;
    }
    // A block the rules refuse is as damaged as a short one: the players, the options and the
    // game on the table all stay as they are.
    if (status == SavedGameStatus::Damaged ||
        !room->AcceptsSavedGameState(file->stateBlock.data(), static_cast<int>(file->stateBlock.size()),
                                     file->playerBlock.data(), static_cast<int>(file->playerBlock.size()))) {
        DebugLog("Saved game %s is damaged (%d bytes)\n", path.c_str(), static_cast<int>(bytes.size()));
        Tell("SID_SHELL_RESTOREDAMAGED", "SID_GENERIC_RESTORE");
        return false;
    }

    // Worked out once, before a seat changes, because the test reads profiles from disk; the flags
    // go by slot and RebuildPlayers uses the same ones.
    std::vector<bool> deleted(file->players.size(), false);
    bool anyDeleted = false;
    for (size_t slot = 0; slot < file->players.size(); ++slot) {
        deleted[slot] = IsDeletedHuman(file->players[slot]);
        anyDeleted = anyDeleted || deleted[slot];
    }
    if (anyDeleted && room->NeedsSavedPlayers(file->stateBlock.data())) {
        // The save stays: the player may come back, and a refusal never costs a file.
        Tell("SID_SHELL_RESTOREDELETEDPLAYER", "SID_SHELL_PLAYERDELETED");
        return false;
    }
    if (anyDeleted) Tell("SID_SHELL_REPLACINGDELETEDPLAYER", "SID_SHELL_PLAYERDELETED");

    m_pSource->HideForFileWork();
    RebuildPlayers(file->players, deleted);

    const int game = CurrentGame();
    // A human and three computers with the other records empty give 4, which becomes the signed-in
    // player's seat count for this game.
    int occupied = 0;
    for (const SavedPlayerRecord& record : file->players)
        if (record.m_nType != PLAYER_EMPTY) ++occupied;
    if (Player* player = SignedInPlayer(); player && game >= 0 && game < MAX_POSSIBLE_GAMES)
        player->GetGameSettings()->m_anGamePlayers[game] = static_cast<int8_t>(occupied);

    room->StopWinAnimation(false);
    shell->ResetCharacterAnimations();
    shell->StopAllSounds(false);
    // The options go in before the state, so a room that looks at them while restoring finds the
    // saved ones.
    shell->UpdateGamePlayerData(game, file->playerBlock.data());
    room->RestoreSavedState(file->stateBlock.data(), static_cast<int>(file->stateBlock.size()));
    room->SetSaveBlocked(false);
    room->SetRestored(true);
    return true;
}

// Works in three passes: put a player in each seat, give a character to computers that lack a
// usable one, then create the characters. Picking waits until the seats are filled, and creating
// waits until the ids are final. deleted must have one flag per record.
void GameSaver::RebuildPlayers(const std::vector<SavedPlayerRecord>& players,
                               const std::vector<bool>& deleted) {
    Shell* shell = SaverShell();
    if (!shell) return;
    // Records beyond the slots are dropped; slots beyond the records keep their player but lose
    // their character in the next loop.
    const int slots = std::min(static_cast<int>(players.size()), shell->GetPlayerSlotCount());
    for (int slot = 0; slot < shell->GetPlayerSlotCount(); ++slot) shell->DeleteSeatCharacter(slot);
    for (int slot = 0; slot < slots; ++slot) {
        Player* player = shell->GetPlayer(slot);
        const SavedPlayerRecord& record = players[static_cast<size_t>(slot)];
        if (!player) continue;
        switch (record.m_nType) {
            case PLAYER_COMPUTER:
                player->Initialize(slot, PLAYER_COMPUTER);
                player->SetAICharacter(record.m_nCharacter);
                break;
            case PLAYER_HUMAN:
            case PLAYER_HUMAN_CUSTOM_FACE:
                if (deleted[static_cast<size_t>(slot)]) {
                    // No character is set yet; the second pass picks one because the flag is set.
                    player->Initialize(slot, PLAYER_COMPUTER);
                    break;
                }
                // A human already in the seat keeps what it holds in memory; another is read.
                if (!player->IsHuman() || std::strcmp(player->m_szFileName, record.m_szFileName) != 0) {
                    if (!player->Load(record.m_szFileName)) {
                        player->Initialize(slot, PLAYER_COMPUTER);
                        // The profile passed the earlier test but could not be loaded now; -1
                        // marks the seat as without a character, for the second pass to fill.
                        player->SetAICharacter(-1);
                    }
                }
                player->m_nSeat = slot;
                break;
            default:
                player->Initialize(slot, PLAYER_EMPTY);
                continue;
        }
        // The saved name goes over whatever was loaded or initialised. For a replaced human it
        // stays if the second pass finds no character, and is otherwise overwritten with the
        // character's name.
        CopyText(player->GetGameSettings()->m_szName, record.m_szName);
    }
    // Deleted humans, and computer characters this program does not have, get a character.
    for (int slot = 0; slot < slots; ++slot) {
        Player* player = shell->GetPlayer(slot);
        if (!player || player->GetGameSettings()->m_nType != PLAYER_COMPUTER) continue;
        if (!deleted[static_cast<size_t>(slot)] && IsKnownCharacter(*shell, player->GetCharacterId()))
            continue;
        player->SetAICharacter(-1);
        const int character = shell->PickAICharacter(1);
        player->SetAICharacter(character);
        if (character != -1) shell->CopyCharacterName(character, player->GetGameSettings()->m_szName, 52);
    }
    for (int slot = 0; slot < slots; ++slot) {
        Player* player = shell->GetPlayer(slot);
        if (!player || player->IsEmpty()) continue;
        shell->CreateSeatCharacter(slot, player->IsHuman() ? -1 : player->GetCharacterId());
    }
}

// Removes the file without asking and does not tell the source, so a question to the player and a
// refresh of the list are up to the caller.
bool GameSaver::DeleteSelected() {
    const char* path = m_pSource ? m_pSource->GetSelectedPath() : nullptr;
    return path && DeleteLocalFile(path);
}
