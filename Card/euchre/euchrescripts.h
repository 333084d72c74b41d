// The table's animations, run as the room script's child: the deal, one card at a time from the
// dealer's left, and the up card flying into the dealer's hand.
#pragma once

#include <cstdint>

#include "kivlib/kivscript.h"

class Euchre_Game;

class EuchreDealScript : public kivScript {
public:
    explicit EuchreDealScript(Euchre_Game& game) : m_game(game) {}
    void ChangeState(int32_t state) override;

private:
    Euchre_Game& m_game;
};

class EuchrePickUpScript : public kivScript {
public:
    explicit EuchrePickUpScript(Euchre_Game& game) : m_game(game) {}
    void ChangeState(int32_t state) override;

private:
    Euchre_Game& m_game;
};
