/*
 * Keeps each game's high scores in one file, as category tables of fixed size one after another.
 * The free functions work on bytes and files and know a game only through HighScoreGame; the Shell
 * methods fill that from the current game's descriptor. After a game, RecordHighScore reads the
 * current category, inserts the players' scores in memory, and writes the file back once if
 * something changed. Missing or damaged data is replaced by randomly drawn defaults, so a reader
 * normally gets a full table.
 */
#include "shell/highscores.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kivlib/messagebox.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "shell/highscoreview.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

// No game keeps more than a few categories; a longer file is not one of ours.
constexpr int kMaxFileBytes = 64 * kHighScoreCategorySize;

// clang-format off
const HighScoreDefault kDefaults[kNumHighScoreDefaults] = {
    {"Abigail", -1, 0},   {"Barnaby", -1, 1},  {"Cordelia", -1, 2}, {"Desmond", -1, 3},  {"Eloise", -1, 4},
    {"Fergus", -1, 5},    {"Greta", -1, 6},    {"Horace", -1, 7},   {"Imogen", -1, 8},   {"Jasper", -1, 9},
    {"Katrina", -1, 10},  {"Leopold", -1, 11}, {"Mabel", -1, 12},   {"Nigel", -1, 13},   {"Ophelia", -1, 14},
    {"Percival", -1, 15}, {"Quincy", -1, 16},  {"Rosalind", -1, 17}, {"Silas", -1, 18},  {"Tabitha", -1, 19},
    {"Ulysses", -1, 20},  {"Violet", -1, 21},  {"Wendell", -1, 22}, {"Xenia", -1, 23},   {"Yorick", -1, 24},
    {"Zelda", -1, 25},    {"Ambrose", -1, 26}, {"Beatrix", -1, 27}, {"Cornelius", -1, 28}, {"Dorothea", -1, 29},
    {"Edmund", -1, 30},   {"Florence", -1, 31}, {"Gideon", -1, 32}, {"Harriet", -1, 33}, {"Ignatius", -1, 34},
    {"Josephine", -1, 35}, {"Kenneth", -1, 36}, {"Lavinia", -1, 37}, {"Montgomery", -1, 38}, {"Nora", -1, 39},
    {"Oswald", -1, 40},   {"Prudence", -1, 41}, {"Reginald", -1, 42}, {"Sybil", -1, 43},  {"Thaddeus", -1, 44},
    {"Una", -1, 45},      {"Vernon", -1, 46},  {"Winifred", -1, 47}, {"Zachary", -1, 48},
};
// clang-format on

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& bytes) {
    FILE* file = OpenStream(name.c_str(), "rb");
    if (!file) return false;
    const int length = GetFileLength(file);
    // The length is checked before the buffer is sized, so neither a failed length query nor a
    // huge file leads to an allocation. An empty file counts as read, and a short read fails.
    bool ok = length >= 0 && length <= kMaxFileBytes;
    if (ok) {
        bytes.resize(size_t(length));
        ok = length == 0 || std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    CloseStream(file);
    return ok;
}

bool WriteWholeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The folder may not exist yet when the first file is written.
    CreateFolders("data");
    return WriteFileAtomically(name.c_str(), bytes.data(), bytes.size());
}

}  // namespace

void HighScoreEntry::SetName(const char* name) {
    // The whole field is cleared first, so no remains of a longer name reach the file. At most one
    // character less than the field is copied, which keeps the terminator; null gives an empty
    // name.
    std::memset(szName, 0, sizeof szName);
    if (name) std::memcpy(szName, name, strnlen(name, sizeof szName - 1));
}

bool IsValidHighScoreEntry(const HighScoreEntry& entry) {
    // A name without a terminator inside its field would be read past its end as a C string.
    if (!std::memchr(entry.szName, 0, sizeof entry.szName)) return false;
    // The kind and the character must agree: a computer player needs a character from 0 up, while
    // both face kinds need exactly -1. An unknown kind is refused.
    switch (entry.nKind) {
        case HIGHSCORE_COMPUTER:
            return entry.nCharacter >= 0;
        case HIGHSCORE_STOCK_FACE:
        case HIGHSCORE_FACE_MAKER:
            return entry.nCharacter == -1;
        default:
            return false;
    }
}

bool ParseHighScores(const uint8_t* data, size_t size, int category, HighScoreEntry* out, int count) {
    if (!data || category < 0 || count < 0 || count > kHighScoresPerCategory) return false;
    const size_t start = size_t(category) * kHighScoreCategorySize;
    // Checked before the subtraction below, which is unsigned and would wrap to a huge size for a
    // category beyond the end.
    if (start > size) return false;
    ByteReader reader(data + start, size - start);
    // Entries are collected here and copied out only when all of them are valid, so a failure
    // leaves the caller's table untouched.
    HighScoreEntry entries[kHighScoresPerCategory];
    for (int i = 0; i < count; ++i) {
        TransferHighScoreEntry(reader, entries[i]);
        if (!reader.Ok() || !IsValidHighScoreEntry(entries[i])) return false;
    }
    std::copy(entries, entries + count, out);
    return true;
}

void AppendHighScores(std::vector<uint8_t>& out, const HighScoreEntry* entries, int count) {
    GrowingByteWriter writer(out);
    for (int i = 0; i < count; ++i) TransferHighScoreEntry(writer, entries[i]);
}

// Puts the score before the first entry it beats and returns that place, or -1 when it beats none.
// If higher is better, 70 against 90, 70, 50 takes place 2: it does not beat its equal, so the
// older entry stays ahead, and 50 moves down.
int InsertHighScore(HighScoreEntry* table, int score, const std::function<bool(int, int)>& isBetter) {
    for (int k = 0; k < kHighScoresPerCategory; ++k) {
        if (!isBetter(score, table[k].nScore)) continue;
        // Source and target overlap, so the copy runs from the back. The last entry drops out.
        std::copy_backward(table + k, table + kHighScoresPerCategory - 1, table + kHighScoresPerCategory);
        // The old entry has moved down a place, so this one is reset and only its score set; the
        // caller fills in the name and face.
        table[k] = HighScoreEntry();
        table[k].nScore = score;
        return k;
    }
    return -1;
}

// Keeps the places of earlier slots right after a later slot's insertion. With places 0 and 2 for
// slots 0 and 1, slot 2 entering at 1 gives 0, 3, 1. An entry pushed past the end of the table
// becomes -1, and one that is already -1 stays so.
void ShiftLatestHighScorePositions(int32_t* latest, int slot, int place) {
    latest[slot] = place;
    for (int p = 0; p < slot; ++p) {
        if (latest[p] < place || latest[p] < 0) continue;
        latest[p] = latest[p] + 1 >= kHighScoresPerCategory ? -1 : latest[p] + 1;
    }
}

const HighScoreDefault& GetHighScoreDefault(int n) {
    // A number outside the table gives the first record.
    return kDefaults[n >= 0 && n < kNumHighScoreDefaults ? n : 0];
}

std::string GetHighScoreFileName(const std::string& key) {
    return "data\\" + key + ".hs";
}

std::vector<uint8_t> MakeDefaultHighScores(const HighScoreGame& game) {
    std::vector<uint8_t> bytes;
    for (int c = 0; c < game.categories; ++c) {
        HighScoreEntry entries[kHighScoresPerCategory];
        for (int k = 0; k < kHighScoresPerCategory; ++k) {
            // Each place draws its own record, so a name can occur more than once in a table.
            const HighScoreDefault& record = GetHighScoreDefault(GetRandomUnchecked(kNumHighScoreDefaults));
            HighScoreEntry& entry = entries[k];
            entry.nScore = game.defaultScore ? game.defaultScore(c, k) : 0;
            entry.SetName(record.szName);
            // Follows the rule in IsValidHighScoreEntry, so the defaults pass the same check as
            // entries from a file.
            entry.nKind = record.nCharacter == -1 ? HIGHSCORE_STOCK_FACE : HIGHSCORE_COMPUTER;
            entry.nCharacter = record.nCharacter;
            if (game.premadeFace) game.premadeFace(record.nPremadeFace, entry.anPremadeFace);
        }
        AppendHighScores(bytes, entries, kHighScoresPerCategory);
    }
    return bytes;
}

bool WriteDefaultHighScoreFile(const HighScoreGame& game) {
    if (game.key.empty() || game.categories <= 0) return false;
    return WriteWholeFile(GetHighScoreFileName(game.key), MakeDefaultHighScores(game));
}

bool ReadHighScoreFile(const HighScoreGame& game, int category, HighScoreEntry* out, int count) {
    if (game.key.empty() || category < 0 || category >= game.categories) return false;
    // ParseHighScores refuses a count beyond the table, so it is limited here first; a caller
    // asking for more gets the full table.
    count = std::clamp(count, 0, kHighScoresPerCategory);
    const std::string name = GetHighScoreFileName(game.key);
    std::vector<uint8_t> bytes;
    // A missing file is created and then read back below like any other. If it cannot be written,
    // the call fails.
    if (!FileExists(name.c_str()) && !WriteDefaultHighScoreFile(game)) return false;
    if (ReadWholeFile(name, bytes) && ParseHighScores(bytes.data(), bytes.size(), category, out, count))
        return true;
    // A damaged file is left as it is and the caller gets defaults from memory. They are drawn
    // again on each call, so two reads of such a file can differ.
    bytes = MakeDefaultHighScores(game);
    return ParseHighScores(bytes.data(), bytes.size(), category, out, count);
}

bool WriteHighScoreCategory(const HighScoreGame& game, int category, const HighScoreEntry* entries) {
    if (game.key.empty() || category < 0 || category >= game.categories) return false;
    const std::string name = GetHighScoreFileName(game.key);
    std::vector<uint8_t> old;
    // The result is not needed: a category that does not parse from these bytes gets defaults
    // below.
    ReadWholeFile(name, old);
    const std::vector<uint8_t> defaults = MakeDefaultHighScores(game);
    std::vector<uint8_t> bytes;
    // The file is always written whole. The given category comes from the caller, and the others
    // are carried over from the old file, each falling back to defaults by itself, so one damaged
    // category does not cost the rest.
    for (int c = 0; c < game.categories; ++c) {
        HighScoreEntry table[kHighScoresPerCategory];
        if (c == category)
            std::copy(entries, entries + kHighScoresPerCategory, table);
        else if (!ParseHighScores(old.data(), old.size(), c, table, kHighScoresPerCategory))
            ParseHighScores(defaults.data(), defaults.size(), c, table, kHighScoresPerCategory);
        AppendHighScores(bytes, table, kHighScoresPerCategory);
    }
    return WriteWholeFile(name, bytes);
}

// The shell's side: the current game's descriptor names the file, categories and rules.

namespace {

// The functions stored here keep the plain game and shell pointers, so the description must not
// outlive either. A null key becomes empty, which the file functions refuse.
HighScoreGame DescribeHighScoreGame(Shell* shell, RoomInterface* game) {
    HighScoreGame described;
    const char* key = game->GetHighScoreFileKey();
    described.key = key ? key : "";
    described.categories = game->GetHighScoreCategoryCount();
    described.defaultScore = [game](int category, int place) {
        return game->GetDefaultHighScore(category, place);
    };
    described.premadeFace = [shell](int face, int32_t numbers[3]) {
        // The remainder wraps face numbers beyond the premade ones: with 20 faces, 48 becomes 8.
        // There must be at least one face.
        const PremadeFace premade = shell->GetPremadeFace(face % shell->GetNumPremadeFaces());
        numbers[0] = premade.nFace;
        numbers[1] = premade.nTalkingFace;
        numbers[2] = premade.nThird;
    };
    return described;
}

int CurrentCategory(RoomInterface* game) {
    // A negative category from the game counts as category 0.
    return std::max(0, game->GetHighScoreCategory(0));
}

}  // namespace

void Shell::ClearLatestHighScorePositions() {
    std::fill(std::begin(m_anLatestHighScores), std::end(m_anLatestHighScores), -1);
}

void Shell::WriteDefaultHighScores(int game) {
    // A negative number goes through all games and ends with the message; any other handles that
    // one game and returns without a message. The first file that cannot be written stops the run.
    for (int n = game < 0 ? 0 : game; n < GetNumberOfGames(); ++n) {
        RoomInterface* descriptor = GetRoomInterface(n);
        if (descriptor && descriptor->HasHighScores() &&
            !WriteDefaultHighScoreFile(DescribeHighScoreGame(this, descriptor))) {
            Assert("false", __FILE__, __LINE__);
            return;
        }
        if (game >= 0) return;
    }
    ShowMessageBox("High Score files generated!", "Message", plat::MB_OK);
}

bool Shell::ReadHighScores(HighScoreEntry* entries, int count) {
    RoomInterface* game = GetCurrentRoomInterface();
    if (!game || !entries) return false;
    if (!ReadHighScoreFile(DescribeHighScoreGame(this, game), CurrentCategory(game), entries, count)) {
        Assert("false", __FILE__, __LINE__);
        return false;
    }
    return true;
}

// Enters the players' scores one after another into the same table in memory, so a later slot also
// competes with the entries just made and can push them down or out. That is why the latest places
// are shifted after each insertion.
void Shell::RecordHighScore() {
    RoomInterface* game = GetCurrentRoomInterface();
    HighScoreEntry table[kHighScoresPerCategory];
    if (!game || !game->HasHighScores() || !ReadHighScores(table, kHighScoresPerCategory)) return;
    auto isBetter = [game](int a, int b) { return game->IsBetterScore(a, b); };
    bool changed = false;
    const int slots = std::min(GetPlayerSlotCount(), 10);
    for (int slot = 0; slot < slots; ++slot) {
        const int score = game->GetHighScore(slot);
        // A negative score ends the whole pass; the slots after it are not looked at.
        if (score < 0) break;
        const int place = InsertHighScore(table, score, isBetter);
        if (place < 0) {
            m_anLatestHighScores[slot] = -1;
            continue;
        }
        HighScoreEntry& entry = table[place];
        Player* player = GetPlayer(slot);
        if (player) entry.SetName(player->m_settings.m_szName);
        entry.nCharacter = -1;
        if (player && player->m_settings.m_nType == PLAYER_HUMAN) {
            entry.nKind = HIGHSCORE_STOCK_FACE;
            const PremadeFace face = GetPremadeFace(player->GetStockFace());
            entry.anPremadeFace[0] = face.nFace;
            entry.anPremadeFace[1] = face.nTalkingFace;
            entry.anPremadeFace[2] = face.nThird;
        } else {
            // The face-maker's face files are not read yet: the face record stays empty.
            entry.nKind = HIGHSCORE_FACE_MAKER;
            Assert("false", __FILE__, __LINE__);
        }
        ShiftLatestHighScorePositions(m_anLatestHighScores, slot, place);
        changed = true;
    }
    // When no score made the table, neither the file nor the room's tag is touched.
    if (!changed) return;
    if (!WriteHighScoreCategory(DescribeHighScoreGame(this, game), CurrentCategory(game), table))
        Assert("false", __FILE__, __LINE__);
    Room* room = GetCurrentRoom();
    if (room && room->GetHighScoresTag()) room->GetHighScoresTag()->Refresh(true);
}
