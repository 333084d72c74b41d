// The descriptor a registered game has until its room lands: the game's name, room resource
// number and game-menu entry (offered only once the row says the room has landed), seats for
// one human and up to three computer players, and a room with the game menu bar and no game.
#pragma once

#include <cstdint>

#include "Card/cardgamemodule.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"

// The room of a game that has not landed: the game menu bar and no game.
class UnlandedGameRoom : public Room {
public:
    void Init() override;
    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    bool HasNoGame() override { return true; }
    bool IsGameOver() override { return true; }
};

class CardTableDescriptor : public RoomInterface {
public:
    explicit CardTableDescriptor(const CardGameModule& game);

    Room* CreateRoom() override { return new UnlandedGameRoom; }
    const char* GetName() override;
    int GetGameRoomId() override { return m_nRoomId; }
    const char* const* GetResourceArchives() override;
    int GetMinPlayers() override { return 2; }
    int GetMaxPlayers() override { return 4; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override;
    int GetGameDataSize() override;
    bool ChooseVariation() override { return false; }
    bool HasStatistics() override { return false; }
    // Empty while the game's room has not landed.
    MenuItemDefinition* GetGameMenuEntries() override { return m_bOffered ? m_aEntries : m_aEntries + 1; }
    // The game's entry of the game menus starts the game.
    bool HandleMenuCommand(int command, int menu) override;

private:
    int m_nGame;
    int m_nRoomId;
    const char* m_pszNameKey;
    bool m_bOffered;
    MenuItemDefinition m_aEntries[2];
};
