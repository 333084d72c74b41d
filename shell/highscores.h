// High-score tables: per game a file "data\<key>.hs" of categories, each the ten best entries in
// rank order. No header; each category is 1520 bytes, each entry 152.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int kHighScoreNameSize = 52;
constexpr int kHighScoreFaceSize = 76;
constexpr int kHighScoreEntrySize = 152;
constexpr int kHighScoresPerCategory = 10;
constexpr int kHighScoreCategorySize = kHighScoreEntrySize * kHighScoresPerCategory;
constexpr int kNumHighScoreDefaults = 49;

// Who set a score.
enum HighScoreKind : int32_t {
    HIGHSCORE_COMPUTER = 1,    // a computer character
    HIGHSCORE_STOCK_FACE = 2,  // a human with a premade face
    HIGHSCORE_FACE_MAKER = 3,  // a human with a face-maker face
};

struct HighScoreEntry {
    char szName[kHighScoreNameSize] = {};
    int32_t nScore = 0;
    int32_t nKind = HIGHSCORE_STOCK_FACE;
    int32_t nCharacter = -1;                  // computer characters only
    int32_t anPremadeFace[3] = {};            // face picture, talking-face picture, voice
    uint8_t abFace[kHighScoreFaceSize] = {};  // face-maker face record

    void SetName(const char* name);
};

// The entry's one field list, for reading and writing.
template <class IO, class Entry>
void TransferHighScoreEntry(IO& io, Entry& entry) {
    io.Bytes(entry.szName, sizeof entry.szName);
    io.Field(entry.nScore);
    io.Field(entry.nKind);
    io.Field(entry.nCharacter);
    for (auto& number : entry.anPremadeFace) io.Field(number);
    io.Bytes(entry.abFace, sizeof entry.abFace);
}

// An entry that could only come from a damaged file: a name without its end, an unknown kind,
// a character number for a human or none for a computer.
bool IsValidHighScoreEntry(const HighScoreEntry& entry);
// count entries (at most ten) of a category from a whole file's bytes; false (out untouched)
// when the file is too short for them or any of them is damaged.
bool ParseHighScores(const uint8_t* data, size_t size, int category, HighScoreEntry* out, int count);
void AppendHighScores(std::vector<uint8_t>& out, const HighScoreEntry* entries, int count);

// Puts a score into a category's ten entries: at the first place where it is better than the
// entry there (an equal score goes above, as isBetter(a, b) is a >= b by default), moving the
// entries below down and dropping the tenth. Only the score of the new entry is set. -1 when the
// score enters nowhere.
int InsertHighScore(HighScoreEntry* table, int score, const std::function<bool(int, int)>& isBetter);
// After slot's result entered at place: every earlier slot at that place or below moves down
// one, and one pushed to 10 leaves the table (-1).
void ShiftLatestHighScorePositions(int32_t* latest, int slot, int place);

// The product's default entries: a name, a computer character (-1 for none) and a premade face.
struct HighScoreDefault {
    const char* szName;
    int32_t nCharacter;
    int32_t nPremadeFace;  // position in the shell's premade faces
};
const HighScoreDefault& GetHighScoreDefault(int n);

// What the files need of a game.
struct HighScoreGame {
    std::string key;  // file key: "data\<key>.hs"
    int categories = 0;
    std::function<int(int category, int place)> defaultScore;
    // The three numbers of a premade face by position.
    std::function<void(int face, int32_t numbers[3])> premadeFace;
};

std::string GetHighScoreFileName(const std::string& key);
// Every category filled with default entries, each from a record drawn at random.
std::vector<uint8_t> MakeDefaultHighScores(const HighScoreGame& game);
// Writes the default file (creating the data folder); false when it cannot be written.
bool WriteDefaultHighScoreFile(const HighScoreGame& game);
// Reads count entries of a category. A missing file is written with defaults first; a damaged
// one is left alone and the defaults are read in its place. False when no file can be had.
bool ReadHighScoreFile(const HighScoreGame& game, int category, HighScoreEntry* out, int count);
// Writes a category's ten entries into the game's file, whole file at once; the other
// categories keep their entries, or get defaults where the file was damaged.
bool WriteHighScoreCategory(const HighScoreGame& game, int category, const HighScoreEntry* entries);
