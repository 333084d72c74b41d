// A game for tests of the shell and the card rooms: the calls every game must answer, each
// from a field a test may set, and the room it makes. A test derives from it only for the calls
// it checks. StubShell is a shell of that one game.
#pragma once

#include <functional>

#include "shell/roominterface.h"
#include "shell/shell.h"

namespace dravo_test {

class StubGame : public RoomInterface {
public:
    explicit StubGame(const char* name = "Test", int players = 4)
        : m_pszName(name), m_nMinPlayers(players), m_nMaxPlayers(players) {}

    Room* CreateRoom() override { return m_makeRoom ? m_makeRoom() : nullptr; }
    const char* GetName() override { return m_pszName; }
    const char* const* GetResourceArchives() override { return m_pArchives; }
    int GetMinPlayers() override { return m_nMinPlayers; }
    int GetMaxPlayers() override { return m_nMaxPlayers; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int) override {
        if (!limits) return false;
        *limits = m_limits;
        return true;
    }
    int GetGameDataSize() override { return m_nDataSize; }
    bool ChooseVariation() override { return false; }

    // Every room the game makes is a new R.
    template <class R>
    void MakeRooms() {
        m_makeRoom = [] { return new R; };
    }

    static constexpr const char* kNoArchives[] = {""};

    const char* m_pszName;
    int m_nMinPlayers;
    int m_nMaxPlayers;
    PlayerCountLimits m_limits;  // all zero unless the test sets them
    int m_nDataSize = 4;         // bytes of the game's profile block
    const char* const* m_pArchives = kNoArchives;
    std::function<Room*()> m_makeRoom;  // none: the game makes no room
};

// A shell whose one game, number 0, is a Game whose room is room 0.
template <class Game>
class StubShell : public Shell {
public:
    StubShell() : Shell(800, 600) {}
    int GetNumberOfGames() override { return 1; }
    RoomInterface* GetRoomInterface(int game) override { return game == 0 ? &m_game : nullptr; }
    Room* CreateRoom(int room) override { return room == 0 ? m_game.CreateRoom() : Shell::CreateRoom(room); }

    Game m_game;
};

}  // namespace dravo_test
