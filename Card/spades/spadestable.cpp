/*
 * Compiles the CardTable members listed below for the Spades types and sets up the table's parts.
 * They are built in order of need, each initialised before a later one receives it: state,
 * computer player, turn flow, display. A restored game goes to the state first and reaches the
 * display and the computer player only if it was accepted.
 */
#include "Card/spades/spadestable.h"

#include "Card/cardtableanswers.h"
#include "Card/spades/ai/spadesai.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstate.h"

template void
CardTable<SpadesRoom, SpadesRoomHooks, SpadesState, SpadesAI, SpadesGame, SpadesDisplay>::Advance();
template void
CardTable<SpadesRoom, SpadesRoomHooks, SpadesState, SpadesAI, SpadesGame, SpadesDisplay>::NewGame();
template void
CardTable<SpadesRoom, SpadesRoomHooks, SpadesState, SpadesAI, SpadesGame, SpadesDisplay>::Refresh();
template void CardTable<SpadesRoom, SpadesRoomHooks, SpadesState, SpadesAI, SpadesGame,
                        SpadesDisplay>::OnButtonClicked(int32_t id);
template bool CardTable<SpadesRoom, SpadesRoomHooks, SpadesState, SpadesAI, SpadesGame,
                        SpadesDisplay>::WriteSavedGame(uint8_t* data, size_t size) const;

SpadesTable::SpadesTable(SpadesRoom& room, SpadesRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<SpadesState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<SpadesAI>(*m_pState);
    m_pAI->Init();
    m_pGame = std::make_unique<SpadesGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->Init();
    m_pDisplay = std::make_unique<SpadesDisplay>(*this);
    m_pDisplay->Init();
}

SpadesTable::~SpadesTable() {
    Close();
}

// True while no game has started, not when a score limit is reached, which is
// SpadesState::IsGameOver.
bool SpadesTable::IsGameOver() const {
    return m_pState->IsGameUnstarted();
}

bool SpadesTable::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!m_pState->ReadSavedGame(data, size)) return false;
    m_pDisplay->HideBidDisplay();
    m_pAI->Restore();
    return true;
}
