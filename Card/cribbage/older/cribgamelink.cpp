/*
 * Holds the single shared game pointer; replacing it does not delete the previous game.
 */
#include "Card/cribbage/older/cribgamelink.h"

namespace crib_game_link {

CribGameLink* g_pGame = nullptr;

}  // namespace crib_game_link

CribGameLink* GetCribGame() {
    return crib_game_link::g_pGame;
}

void SetCribGame(CribGameLink* game) {
    crib_game_link::g_pGame = game;
}
