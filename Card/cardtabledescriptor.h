// The descriptor a registered game has until its module gives its own: the game's name, room
// resource number and game-menu entry, seats for one human and up to three computer players,
// and a room with the game menu bar and no game in it yet.
#pragma once

#include <cstdint>

#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"

class CardTableRoom : public Room {
public:
    void Init() override;
    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    bool HasNoGame() override { return true; }
    bool IsGameOver() override { return true; }
};

class CardTableDescriptor : public RoomInterface {
public:
    CardTableDescriptor(int game, int roomId, const char* nameKey);

    Room* CreateRoom() override { return new CardTableRoom; }
    const char* GetName() override;
    int GetGameRoomId() override { return m_nRoomId; }
    const char* const* GetResourceArchives() override;
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 4; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    int GetGameDataSize() override;
    bool ChooseVariation() override { return false; }
    bool HasStatistics() override { return false; }
    MenuItemDefinition* GetGameMenuEntries() override { return m_aEntries; }
    // The game's entry of the game menus starts the game.
    bool HandleMenuCommand(int command, int menu) override;

private:
    int m_nGame;
    int m_nRoomId;
    const char* m_pszNameKey;
    MenuItemDefinition m_aEntries[2];
};
