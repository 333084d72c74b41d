// A shell with one game (number 0, room id 7000) whose profile block holds games played and
// won, a game room as the current room, and a main plane: what the settings and statistics
// dialogs need to run headless.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/kivplane.h"
#include "kivlib/kivtab.h"
#include "kivlib/platform/textformat.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"
#include "tests/support/shell/stubgame.h"

namespace dialogfix {

// Builds a headless shell around stub games and a recording room, so a test can drive the dialogs
// and then read back what they asked for. The base fixture registers an eight-byte block for game
// 0, creates the shell, the main plane and the room, and seats four empty players. The stub game
// and the room give fixed default answers unless a test installs a std::function hook, and they
// count calls in public members. Teardown takes the figures off the main plane before the plane
// and the shell go.
constexpr int kGameRoomId = 7000;
constexpr int kBlockSize = 8;

// A little-endian int32 of a profile block.
inline void Put32(uint8_t* block, int at, int32_t value) {
    // Shifting the unsigned form keeps a negative value's two's complement bits. 300 is stored as
    // 2C 01 00 00 whatever the host's byte order.
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}
inline int32_t Get32(const uint8_t* block, int at) {
    uint32_t value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one: 2C 01 00 00
    // gives 0, 0, 1, then 1 * 256 + 44 = 300.
    for (int i = 3; i >= 0; --i) value = value << 8 | block[at + i];
    return static_cast<int32_t>(value);
}

// Serves as both initialisers of the registered entry. Two zero int32 fill the kBlockSize bytes
// exactly, games played at 0 and games won at 4; a null block is refused with false.
inline bool InitBlock(uint8_t* block) {
    if (!block) return false;
    Put32(block, 0, 0);
    Put32(block, 4, 0);
    return true;
}

class StatsGame : public dravo_test::StubGame {
public:
    // Four seats, one human and three computers, as in Hearts.
    explicit StatsGame(const char* name = "Pinochle", int roomId = kGameRoomId)
        : StubGame(name), m_nRoomId(roomId) {
        m_limits = {4, 4, 4, 1, 1, 3, 3};
        m_nDataSize = kBlockSize;
    }
    int GetGameRoomId() override { return m_nRoomId; }
    int GetMinPlayers() override { return m_limits.m_nMinPlayers; }
    int GetMaxPlayers() override { return m_limits.m_nMaxPlayers; }
    MenuItemDefinition* GetStatisticsMenuEntries() override {
        // Both rows are rewritten on each call, so the first follows the room id and name as they
        // are then; the second, id -1 without a name, closes the list.
        m_entries[0] = {m_nRoomId, m_pszName, -1, 0};
        m_entries[1] = {-1, nullptr, -1, 0};
        return m_entries;
    }
    // An installed m_fill replaces the whole page. m_nFills therefore counts only the built-in
    // rows: neither a hook call nor a player without a block raises it.
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override {
        if (m_fill) return m_fill(dialog, player);
        const uint8_t* block = player->GetGameData(0);
        if (!block) return false;
        ++m_nFills;
        dialog->AddStatisticNumber(0, "Played:", Get32(block, 0));
        dialog->AddStatisticText(1, "Won:", FormatText("%d", {Get32(block, 4)}).c_str());
        return true;
    }
    bool ShowZeroStatistics(StatisticsDialog* dialog) override {
        if (m_zero) return m_zero(dialog);
        dialog->SetTextString(2, "0");
        dialog->SetTextString(4, "0");
        return true;
    }
    // Turns a menu id back into a game number: 7000 shows game 0, and m_second's 7100 shows game
    // 1. Another game's id, or no open statistics dialog, gives false and changes nothing.
    bool SelectStatisticsPage(int id) override {
        if (id != m_nRoomId || !GetStatisticsDialog()) return false;
        GetStatisticsDialog()->ShowGame(m_nRoomId == kGameRoomId ? 0 : 1);
        return true;
    }
    int m_nRoomId;
    MenuItemDefinition m_entries[2] = {};
    int m_nFills = 0;
    // A game's own page instead of the two rows above.
    std::function<bool(StatisticsDialog*, Player*)> m_fill;
    std::function<bool(StatisticsDialog*)> m_zero;
};

// A game room that records what the settings dialog asks of it.
class SettingsRoom : public Room {
public:
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override {
        ++m_nBuilt;
        if (m_build) m_build(dialog);
    }
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override {
        // The hook decides when a test sets one; otherwise the plain flag answers, so a fixed yes
        // or no needs no lambda.
        return m_needsRestart ? m_needsRestart(dialog) : m_bNeedsRestart;
    }
    void ApplySettings(SettingsDialog* dialog, int base) override {
        ++m_nApplied;
        if (m_apply) m_apply(dialog);
    }
    bool IsGameOver() override { return m_bGameOver; }
    void NewGame(bool keepSettings) override { ++m_nNewGames; }
    std::function<void(SettingsDialog*)> m_build;
    std::function<void(SettingsDialog*)> m_apply;
    std::function<bool(SettingsDialog*)> m_needsRestart;
    bool m_bNeedsRestart = false;
    bool m_bGameOver = false;
    int m_nBuilt = 0;
    int m_nApplied = 0;
    int m_nNewGames = 0;
};

class DialogShell : public Shell {
public:
    DialogShell() : Shell(800, 600) {}
    // The players go while m_game and m_second still exist, since members are destroyed only after
    // this body ends.
    ~DialogShell() override { DeletePlayers(); }
    int GetNumberOfGames() override { return m_nGames; }
    // Computer characters 0 to m_nAICharacters - 1; none unless a test asks.
    int GetNumAICharacters() override { return m_nAICharacters; }
    int GetAICharacterId(int n) override { return n >= 0 && n < m_nAICharacters ? n : -1; }
    int m_nAICharacters = 0;
    bool AreRewardsEnabled() override { return m_bRewards; }
    bool m_bRewards = false;
    // Game 1 exists only once m_nGames is above 1; other numbers give null. The games are members
    // of the shell, so a caller must not delete them.
    RoomInterface* GetRoomInterface(int game) override {
        if (game == 0) return &m_game;
        return game == 1 && m_nGames > 1 ? &m_second : nullptr;
    }
    // Writes the base's fields directly, without running a room change or taking ownership: the
    // fixture deletes its room itself.
    void Enter(Room* room, int number) {
        m_pCurrentRoom = room;
        m_nCurRoom = number;
    }
    void SetMainPlane(kivPlane* plane) { pMainPlane = plane; }
    // Pushes the seats in slot order, so an index in m_apPlayers equals the slot given to
    // Initialize. A second call would append four more.
    void MakeSlots() {
        for (int slot = 0; slot < 4; ++slot) {
            auto* player = new Player;
            player->Initialize(slot, PLAYER_EMPTY);
            m_apPlayers.push_back(player);
        }
    }
    StatsGame m_game;
    // A second game, counted when m_nGames is 2.
    StatsGame m_second{"Cribbage", kGameRoomId + 100};
    int m_nGames = 1;
};

class DialogTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        GameDataEntry entry;
        entry.nGame = 0;
        entry.nDataSize = kBlockSize;
        entry.pfnInitGameData = InitBlock;
        entry.pfnInitStatistics = InitBlock;
        // Comes before the seats and WriteProfile, which writes into GetGameData(0) without a null
        // check and so needs game 0 to be known already.
        RegisterGameData(entry);
        m_shell = new DialogShell;
        m_main = new kivPlane(false, nullptr, 800, 600);
        m_shell->SetMainPlane(m_main);
        m_room = new SettingsRoom;
        m_shell->Enter(m_room, 0);
        m_shell->MakeSlots();
    }
    void TearDown() override {
        // The shell lets go of the room first, or its current-room pointer would dangle through
        // the rest of the teardown.
        m_shell->Enter(nullptr, -1);
        delete m_room;
        // The seats' figures stand on the main plane.
        for (int slot = 0; slot < m_shell->GetPlayerSlotCount(); ++slot)
            if (Player* player = m_shell->GetPlayer(slot)) player->DeleteCharacter();
        // Detached before it is deleted, so the shell does not hold a dead plane while its own
        // destructor deletes the players.
        m_shell->SetMainPlane(nullptr);
        delete m_main;
        delete m_shell;
        // The registry and the shown boxes outlive the fixture; left alone, this test's entry and
        // captions would carry over into the next.
        ResetGameDataRegistry();
        dravo_test::Headless().m_boxes.Clear();
        AppSandboxTest::TearDown();
    }

    // A human profile "user<n>.log" with the games played and won.
    void WriteProfile(int n, const char* name, int played, int won) {
        Player player;
        player.Initialize(-1, PLAYER_HUMAN);
        std::snprintf(player.m_settings.m_szName, sizeof(player.m_settings.m_szName), "%s", name);
        std::snprintf(player.m_szFileName, sizeof(player.m_szFileName), "user%d.log", n);
        Put32(player.GetGameData(0), 0, played);
        Put32(player.GetGameData(0), 4, won);
        // ASSERT returns only from this helper: a failed save is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(player.Save());
    }
    std::string ReadUserFile(const std::string& name) { return m_root.Read("user/" + name); }
    void WriteUserFile(const std::string& name, const std::string& bytes) {
        m_root.Write("user/" + name, bytes);
    }

    DialogShell* m_shell = nullptr;
    kivPlane* m_main = nullptr;
    SettingsRoom* m_room = nullptr;
};

}  // namespace dialogfix
