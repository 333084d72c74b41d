// Saved games under test: a room whose state block is a plain byte array, a game with an option
// block, a shell with ten computer characters, the dialog as the saver sees it, and a fixture
// with a human signed in at a table of four.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/window.h"
#include "shell/gameregistry.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/savedialogstandin.h"
#include "tests/support/shell/stubgame.h"

namespace saverfix {

using dravo_test::Headless;
namespace fs = std::filesystem;

// Both sizes feed kFileSize. kOptionSize is also the data size of the registry entry and of
// HeartsLikeGame, and the number of bytes SetUp copies from "OPTIONS1", so a larger value needs a
// longer literal there.
constexpr int kOptionSize = 8;
constexpr int kStateSize = 24;

class SaveRoom : public Room {
public:
    SaveRoom() { m_state.assign(kStateSize, 0); }
    bool SupportsSaving() override { return m_bSaves; }
    bool IsGameOver() override { return m_bOver; }
    bool CanRestore() override { return m_bCanRestore; }
    int GetSaveStateSize() override { return static_cast<int>(m_state.size()); }
    // Copies as many bytes as GetSaveStateSize reports at that moment, so the block must have room
    // for that many. A test that resizes m_state changes both together.
    void SaveState(void* block) override { std::memcpy(block, m_state.data(), m_state.size()); }
    // The state takes the length of the restored block, so GetSaveStateSize follows it afterwards.
    // The block must hold size bytes.
    void RestoreSavedState(const void* block, int size) override {
        const auto* bytes = static_cast<const uint8_t*>(block);
        m_state.assign(bytes, bytes + size);
        ++m_nRestores;
    }
    // Only the presence of a key counts, not its number, and the path has to match the key
    // character for character.
    bool AcceptsSavedGame(const char* path) override { return m_refused.count(path) == 0; }
    // The rules of this table refuse a position that starts with 0xFF.
    bool AcceptsSavedState(const void* block, int size) override {
        // A size below 1 is accepted before the block is read, so the pointer doesn't matter then.
        // SetState(0xFF) makes a refused position, while SetState(0xFE) passes because only the
        // second byte is 0xFF.
        return size < 1 || static_cast<const uint8_t*>(block)[0] != 0xFF;
    }
    bool NeedsSavedPlayers(const void* state) override { return m_bNeedsPlayers; }
    void StopWinAnimation(bool deleteIt) override { ++m_nWinStops; }

    std::vector<uint8_t> m_state;
    bool m_bSaves = true;
    bool m_bOver = false;
    bool m_bCanRestore = true;
    bool m_bNeedsPlayers = false;
    int m_nRestores = 0;
    int m_nWinStops = 0;
    std::map<std::string, int> m_refused;
};

class HeartsLikeGame : public dravo_test::StubGame {
public:
    HeartsLikeGame() : StubGame("Table") {
        MakeRooms<SaveRoom>();
        m_limits = {4, 4, 4, 1, 2, 0, 3};
        m_nDataSize = kOptionSize;
    }
    const char* GetShortName() const override { return "heart"; }
    // Keeps a copy of the block, which must hold kOptionSize bytes. An empty m_updated means that
    // no options have been handed over yet.
    bool UpdateGameData(const void* block) override {
        const auto* bytes = static_cast<const uint8_t*>(block);
        m_updated.assign(bytes, bytes + kOptionSize);
        return true;
    }
    std::vector<uint8_t> m_updated;
};

class SaverShell : public dravo_test::StubShell<HeartsLikeGame> {
public:
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 10; }
    // Ids equal their index, 0 to 9; any other index gives -1.
    int GetAICharacterId(int n) override { return n >= 0 && n < 10 ? n : -1; }
    // Records the last character put in each slot; a slot that was never filled has no key.
    void CreateSeatCharacter(int slot, int character) override { m_figures[slot] = character; }
    std::map<int, int> m_figures;
};

// The dialog as the saver sees it, with a patterned thumbnail.
class FakeDialog : public dravo_test::SaveDialogStandIn {
public:
    FakeDialog() {
        m_thumbnail.resize(kThumbnailBytes);
        // Bytes run 3, 10, 17 and so on, wrapping from 255 at index 36 to 6 at index 37. As 7 is
        // odd, the pattern repeats only every 256 bytes, so a thumbnail shifted by less than that
        // compares unequal.
        for (size_t i = 0; i < m_thumbnail.size(); ++i) m_thumbnail[i] = static_cast<uint8_t>(i * 7 + 3);
    }
};

// Passes a limit of 2^24 = 16,777,216 bytes and drops the read's result, so tests judge by the
// bytes alone.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    ReadWholeFile(path, bytes, size_t(1) << 24);
    return bytes;
}

// ASSERT_TRUE needs a void function. On failure it leaves only this helper, and the calling test
// runs on with a fatal failure recorded.
inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(WriteFileAtomically(path.c_str(), bytes.data(), bytes.size()));
}

// Every file below the folder with its bytes.
inline std::map<std::string, std::vector<uint8_t>> Snapshot(const std::string& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    std::error_code error;
    // With the error code overload, a folder that can't be opened gives an empty map instead of an
    // exception. Subfolders aren't descended into, and keys are bare file names.
    for (const auto& entry : fs::directory_iterator(folder, error))
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

constexpr size_t kAll = SIZE_MAX;
// After the header and four player records, one for each seat, come 4 + 8 + 4 + 24 = 40 bytes.
inline const size_t kFileSize =
    kSaveGameHeaderSize + 4 * kSavedPlayerRecordSize + 4 + kOptionSize + 4 + kStateSize;

// Tests reach the saver through m_dialog: SaveAs and RestoreNamed prepare it, then call the saver,
// and Messages tells which boxes came up. The shell is created in SetUp and deleted in TearDown.
class GameSaverTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        Headless().m_boxes.Clear();
        g_bWindowHasBeenActive = true;
        // The registry is global, so it's emptied here and again in TearDown to keep entries from
        // leaking between tests. Game 0 is registered before the shell is created.
        ResetGameDataRegistry();
        GameDataEntry entry;
        entry.nGame = 0;
        entry.nDataSize = kOptionSize;
        RegisterGameData(entry);
        m_shell = new SaverShell;
        m_shell->Init();
        Step();
        SignIn(0, "Ann", "user0.log");
        m_shell->GetCurrentPlayer()->GetGameSettings()->m_anGamePlayers[0] = 4;
        // Copies the eight letters without a terminator, so the block must be compared as bytes,
        // not as a string.
        std::memcpy(m_shell->GetCurrentPlayer()->GetGameData(0), "OPTIONS1", kOptionSize);
        m_shell->GoToRoom(0, false);
        Step();
        GetGameSaver()->SetSource(&m_dialog);
    }
    void TearDown() override {
        // The dialog is a member of the fixture, so the saver has to let go of it before the
        // fixture is destroyed.
        GetGameSaver()->SetSource(nullptr);
        delete m_shell;
        g_bWindowHasBeenActive = false;
        ResetGameDataRegistry();
        Headless().m_boxes.Clear();
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    void Step() {
        // The test clock moves only when told to, so it advances before Doit to let the pass see a
        // later time.
        Headless().m_clock.Advance(17);
        m_shell->Doit();
    }
    // A human with a profile on disk in the slot.
    void SignIn(int slot, const char* name, const char* file) {
        Player* player = m_shell->GetPlayer(slot);
        player->Initialize(slot, PLAYER_HUMAN);
        // The 52 includes the terminator, so a name longer than 51 characters is cut.
        std::snprintf(player->GetGameSettings()->m_szName, 52, "%s", name);
        player->GetGameSettings()->m_anGamePlayers[0] = 4;
        // The profile is built in memory, written out and loaded back, so the player ends up with
        // what the file holds.
        const std::vector<uint8_t> bytes = player->Serialize();
        WriteBytes(file, bytes);
        ASSERT_TRUE(player->Load(file));
    }
    // Null when the current room isn't a SaveRoom; SetState relies on the table being open.
    SaveRoom* Table() { return dynamic_cast<SaveRoom*>(m_shell->GetCurrentRoom()); }
    // Fills the block with consecutive values that wrap at 256: seed 250 gives 250 to 255, then 0,
    // 1 and on.
    void SetState(uint8_t seed) {
        for (size_t i = 0; i < Table()->m_state.size(); ++i)
            Table()->m_state[i] = static_cast<uint8_t>(seed + i);
    }
    bool SaveAs(const std::string& name) {
        m_dialog.Refill();
        // The name is set after Refill, so nothing Refill does to the dialog can undo it.
        m_dialog.m_typed = name;
        return GetGameSaver()->Save();
    }
    bool RestoreNamed(const std::string& name) {
        m_dialog.Refill();
        m_dialog.Select(name);
        return GetGameSaver()->RestoreSelected();
    }
    // Reading also clears the boxes, so each call returns just those shown since the last one.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& shown : Headless().m_boxes.GetShown()) texts.push_back(shown.text);
        Headless().m_boxes.Clear();
        return texts;
    }
    // The file name starts with the game's short name: SavePath(3) ends in /user0/heart3.sav.
    std::string SavePath(int number) { return UserDir() + "/user0/heart" + std::to_string(number) + ".sav"; }
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const SavedGameEntry& entry : GetGameSaver()->ListSavedGames()) names.push_back(entry.name);
        return names;
    }

    SaverShell* m_shell = nullptr;
    FakeDialog m_dialog;
};

}  // namespace saverfix
