// What every game's descriptor answers alike from the game's row of the game table: its name,
// no archives of its own, its profile block's defaults, its statistics page and its entry of the
// Games menus.
#pragma once

#include "Card/cardgamemodule.h"
#include "shell/roominterface.h"

class CardGameDescriptor : public RoomInterface {
public:
    explicit CardGameDescriptor(const CardGameModule& game) : m_game(game) {}

    const char* GetName() override;
    const char* const* GetResourceArchives() override;
    bool InitGameData(void* block) override;
    bool InitStatistics(void* block) override;
    // The two statistics a game counts at least, games played and games won, both 0.
    bool ShowZeroStatistics(StatisticsDialog* dialog) override;
    bool SelectStatisticsPage(int id) override;
    // The game's entry of the Games menus starts the game.
    bool HandleMenuCommand(int command, int menu) override;

protected:
    const CardGameModule& m_game;
};
