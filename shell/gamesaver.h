// Saved games: one file per save in the signed-in player's folder, named by the game's short tag
// and a number from 0 to 99. A file holds the header (the game's room, the save's name and a
// thumbnail of the table), one record per player slot, the player's option block of the game
// and the room's state block. The save and restore dialog drives the one GameSaver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kivlib/kivlib.h"

constexpr int kMaxSavedGames = 100;
// A save's name: at most 20 characters and the terminator.
constexpr int kSaveNameLength = 20;
constexpr size_t kSaveNameSize = 21;
// The thumbnail: 160 rows of 213 pixels in the frame buffer's pixel format, top row first.
constexpr int kThumbnailWidth = 213;
constexpr int kThumbnailHeight = 160;
constexpr size_t kThumbnailRowBytes = 852;
constexpr size_t kThumbnailBytes = kThumbnailRowBytes * kThumbnailHeight;
constexpr size_t kSaveGameHeaderSize = 1 + kSaveNameSize + kThumbnailBytes;
constexpr size_t kSavedPlayerRecordSize = 76;

struct SaveGameHeader {
    uint8_t whichGame = 0;  // the low byte of the game's room number
    char name[kSaveNameSize] = {};
    uint8_t thumbnail[kThumbnailBytes] = {};
};

// One player slot as saved. Type as in PlayerType; an empty seat is all zero.
struct SavedPlayerRecord {
    int32_t m_nType = 0;
    int32_t m_nCharacter = 0;
    char m_szName[52] = {};
    char m_szFileName[16] = {};  // humans only
};

// A whole saved game.
struct SavedGameFile {
    SaveGameHeader header;
    std::vector<SavedPlayerRecord> players;
    std::vector<uint8_t> playerBlock;
    std::vector<uint8_t> stateBlock;
};

enum class SavedGameStatus {
    Ok,
    // The option block, or the state block when a size is expected, has another size.
    SizeMismatch,
    // The file ends before what it announces, or announces a negative size.
    Damaged,
};

// The file's bytes.
std::vector<uint8_t> EncodeSavedGame(const SavedGameFile& file);
// Reads the header and the players' records; false when the data ends first. Names end in a
// terminator whatever the file holds.
bool DecodeSavedGameHeader(const uint8_t* data, size_t size, int playerCount, SaveGameHeader& header,
                           std::vector<SavedPlayerRecord>& players);
// Reads a whole file. The option block must have playerBlockSize bytes and the state block
// stateBlockSize bytes (-1: any size); every size is checked against the bytes left.
SavedGameStatus DecodeSavedGame(const uint8_t* data, size_t size, int playerCount, int playerBlockSize,
                                int stateBlockSize, SavedGameFile& out);
// The same for a file that may have been written when no game seated more than four: one that
// does not read with playerCount records is read with four, and the other seats come out empty.
SavedGameStatus DecodeSavedGameOfAnySeats(const uint8_t* data, size_t size, int playerCount,
                                          int playerBlockSize, int stateBlockSize, SavedGameFile& out);

// A save of the list: its name and the full path of its file.
struct SavedGameEntry {
    std::string name;
    std::string path;
};

// What the saver asks of the save and restore dialog.
class SaveGameSource {
public:
    virtual ~SaveGameSource() = default;
    // The text of the name box.
    virtual std::string GetTypedName() = 0;
    virtual int GetSavedGameCount() = 0;
    // Selects the listed save of exactly that name; false when there is none.
    virtual bool SelectSavedGame(const char* name) = 0;
    // The selected save's path; null without a selection.
    virtual const char* GetSelectedPath() = 0;
    // The thumbnail of the table, kThumbnailBytes; null for none.
    virtual const uint8_t* GetThumbnail() = 0;
    // Before the file work: the dialog is hidden and the window redrawn.
    virtual void HideForFileWork() = 0;
    // A save that failed after the dialog was hidden shows it again.
    virtual void ShowAgain() = 0;
};

class GameSaver : public kivObject {
public:
    GameSaver() = default;

    void SetSource(SaveGameSource* source) { m_pSource = source; }
    SaveGameSource* GetSource() const { return m_pSource; }

    // The current game's short tag, the number and ".sav"; "" for a game without a tag or a
    // number outside 0 to 99.
    std::string MakeFileName(int number);
    // Puts the signed-in player's folder (created when missing) before the file name; false
    // when nobody is signed in or the folder cannot be made.
    bool MakePath(std::string& name);
    // The path of the first number without a file; false, and the path left empty, when all
    // 100 numbers are taken.
    bool FindFreeFileName(std::string& path);
    // The save's name when the file lists for the signed-in player in the current room.
    bool ReadListEntry(const char* path, std::string& name);
    // The current game's saves of the signed-in player, sorted by name.
    std::vector<SavedGameEntry> ListSavedGames();
    // Reads the header of a save; false when it is short or of another game.
    bool ReadHeader(const char* path, SaveGameHeader& header);

    // The dialog's OK in save mode: checks the name, then writes. False leaves the dialog open.
    bool Save();
    // Writes the game over the selected save, or into a free number. A block the room's restore
    // would refuse is not written (Refused() then says so).
    bool Write(bool overwrite);
    bool Refused() const { return m_bRefused; }
    // The dialog's OK in restore mode.
    bool Restore();
    // False when no save is selected.
    bool RestoreSelected();
    // Deletes the selected save's file; false when it stays.
    bool DeleteSelected();

private:
    // The room's and the player's data as a file; false when there is no game to save.
    bool BuildSavedGame(SavedGameFile& file);
    // Gives the slots the saved players; deleted humans become computer players.
    void RebuildPlayers(const std::vector<SavedPlayerRecord>& players, const std::vector<bool>& deleted);

    int32_t m_nValue = 1;
    SaveGameSource* m_pSource = nullptr;
    bool m_bRefused = false;  // the last Write's block was refused by the room's check
};

// The program's one saver.
GameSaver* GetGameSaver();

// True for the names profiles are kept under: "user<n>.log" and "guest.bin".
bool IsProfileFileName(const char* name);
