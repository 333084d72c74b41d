/*
 * Builds the parts of an open Pitch table in the order they depend on one another, the state, the
 * computer player that is given it, the turn flow that takes both and then the display over the
 * whole table, and instantiates the CardTable members for these types.
 */
#include "Card/pitch/pitchtable.h"

#include "Card/cardtableanswers.h"
#include "Card/pitch/pitchai.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchgame.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchstate.h"

// The types are complete here, which the template bodies need; the header only declares them.
template void CardTable<PitchRoom, PitchRoomHooks, PitchState, PitchAI, PitchGame, PitchDisplay>::Advance();
template void CardTable<PitchRoom, PitchRoomHooks, PitchState, PitchAI, PitchGame, PitchDisplay>::NewGame();
template void CardTable<PitchRoom, PitchRoomHooks, PitchState, PitchAI, PitchGame, PitchDisplay>::Refresh();
template void CardTable<PitchRoom, PitchRoomHooks, PitchState, PitchAI, PitchGame,
                        PitchDisplay>::OnButtonClicked(int32_t id);
template bool CardTable<PitchRoom, PitchRoomHooks, PitchState, PitchAI, PitchGame,
                        PitchDisplay>::WriteSavedGame(uint8_t* data, size_t size) const;

PitchTable::PitchTable(PitchRoom& room, PitchRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<PitchState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<PitchAI>(*m_pState);
    m_pAI->Init();
    m_pGame = std::make_unique<PitchGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->Init();
    m_pDisplay = std::make_unique<PitchDisplay>(*this);
    m_pDisplay->Init();
}

PitchTable::~PitchTable() {
    // Close runs while the state, flow and display still exist, before the base class lets them
    // go.
    Close();
}

bool PitchTable::IsGameOver() const {
    return m_pState->IsGameUnstarted();
}

bool PitchTable::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!m_pState->ReadSavedGame(data, size)) return false;
    m_pDisplay->HideBidDialog();
    return true;
}
