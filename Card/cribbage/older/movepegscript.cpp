/*
 * Picks the current or the other player and passes each state to its MovePegStep, which does the
 * work; without a player nothing moves.
 */
#include "Card/cribbage/older/movepegscript.h"

#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribplayer.h"

void MovePegScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    CribGameLink* game = GetCribGame();
    CribPlayer* player = !game ? nullptr : m_bOtherPlayer ? game->GetOtherPlayer() : game->GetCurrentPlayer();
    if (player) player->MovePegStep(state, this, m_bSwitchPlayer, m_bShowScore);
}
