/*
 * Builds and starts the Gin room's table. The template lines emit the shared table members for the
 * Gin classes here, where those types are complete. The constructor makes the parts, and NewGame
 * settles the first dealer before the turn flow starts a match.
 */
#include "Card/gin/gintable.h"

#include "Card/cardtableanswers.h"
#include "Card/gin/ginai.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstate.h"

template void CardTable<GinRoom, GinRoomHooks, GinState, GinAI, GinGame, GinDisplay>::Advance();
template bool CardTable<GinRoom, GinRoomHooks, GinState, GinAI, GinGame, GinDisplay>::IsGameOver() const;
template void CardTable<GinRoom, GinRoomHooks, GinState, GinAI, GinGame, GinDisplay>::Refresh();
template void CardTable<GinRoom, GinRoomHooks, GinState, GinAI, GinGame, GinDisplay>::OnButtonClicked(
    int32_t id);
template bool CardTable<GinRoom, GinRoomHooks, GinState, GinAI, GinGame, GinDisplay>::WriteSavedGame(
    uint8_t* data, size_t size) const;
template bool CardTable<GinRoom, GinRoomHooks, GinState, GinAI, GinGame, GinDisplay>::ReadSavedGame(
    const uint8_t* data, size_t size);

// Each part is handed the ones made before it, so the order is fixed: the state is initialised
// before the computer player sees it, and the flow needs both.
GinTable::GinTable(GinRoom& room, GinRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<GinState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<GinAI>(*m_pState);
    m_pAI->Init();
    m_pGame = std::make_unique<GinGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<GinDisplay>(*this);
    m_pDisplay->Init();
}

GinTable::~GinTable() {
    Close();
}

void GinTable::NewGame() {
    m_pState->ChooseFirstDealer();
    m_pGame->StartMatch();
}
