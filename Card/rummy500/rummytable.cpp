/*
 * Builds the parts of a Rummy 500 table and starts its games. The constructor makes and
 * initialises the state, the computer player, the game and the display in turn, and NewGame then
 * works on the state and the game.
 */
#include "Card/rummy500/rummytable.h"

#include "Card/cardtableanswers.h"
#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystate.h"

// These explicit instantiations emit the shared table members here, where the headers of all six
// template arguments are included.
template void CardTable<RummyRoom, RummyRoomHooks, RummyState, RummyAI, RummyGame, RummyDisplay>::Advance();
template bool CardTable<RummyRoom, RummyRoomHooks, RummyState, RummyAI, RummyGame, RummyDisplay>::IsGameOver()
    const;
template void CardTable<RummyRoom, RummyRoomHooks, RummyState, RummyAI, RummyGame, RummyDisplay>::Refresh();
template void CardTable<RummyRoom, RummyRoomHooks, RummyState, RummyAI, RummyGame,
                        RummyDisplay>::OnButtonClicked(int32_t id);
template bool CardTable<RummyRoom, RummyRoomHooks, RummyState, RummyAI, RummyGame,
                        RummyDisplay>::WriteSavedGame(uint8_t* data, size_t size) const;
template bool CardTable<RummyRoom, RummyRoomHooks, RummyState, RummyAI, RummyGame,
                        RummyDisplay>::ReadSavedGame(const uint8_t* data, size_t size);

RummyTable::RummyTable(RummyRoom& room, RummyRoomHooks& hooks) : CardTable(room, hooks) {
    // Each part is built from the ones before it and holds no ownership of them through these raw
    // pointers and references; the display gets the whole table and comes last.
    m_pState = std::make_unique<RummyState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<RummyAI>(*m_pState);
    m_pAI->Init();
    m_pGame = std::make_unique<RummyGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<RummyDisplay>(*this);
    m_pDisplay->Init();
}

RummyTable::~RummyTable() {
    Close();
}

void RummyTable::NewGame() {
    m_pState->ChooseDealer();
    m_pGame->NewGame();
}
