// The contract between the shell and a game module: one descriptor object per game creates the
// game's room, names the game and gives its player counts and profile block. The shell asks
// the descriptors by game number; the operations the shell does not call yet join as their
// callers land.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class Room;

// The seats of a game: chosen, fewest and most seats, humans and computers.
struct PlayerCountLimits {
    int32_t m_nPlayers = 0;
    int32_t m_nMinPlayers = 0;
    int32_t m_nMaxPlayers = 0;
    int32_t m_nMinHumans = 0;
    int32_t m_nMaxHumans = 0;
    int32_t m_nMinComputers = 0;
    int32_t m_nMaxComputers = 0;
};

class RoomInterface : public kivObject {
public:
    // Makes the game's room when its room number is entered.
    virtual Room* CreateRoom() = 0;
    // The game's display name.
    virtual const char* GetName() = 0;
    // The game's seven-digit resource number; -1 for none.
    virtual int GetGameRoomId() { return -1; }
    // Further archives or folders for the search path, ended by an empty text.
    virtual const char* const* GetResourceArchives() = 0;
    virtual int GetMinPlayers() = 0;
    virtual int GetMaxPlayers() = 0;
    // False for a null record.
    virtual bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) = 0;
    // Bytes of the game's block in a player profile.
    virtual int GetGameDataSize() = 0;
    // True when the game opens its own variation choice instead of starting at once.
    virtual bool ChooseVariation() = 0;
    // A variation was chosen for the game.
    virtual bool StartVariation(int game, int variation) { return true; }
    virtual void SetPaused(bool paused) {}
    // Width and height of the game's window.
    virtual int* GetScreenSize(int size[2]) {
        size[0] = 800;
        size[1] = 600;
        return size;
    }
};
