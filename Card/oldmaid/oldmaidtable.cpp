/*
 * Builds the parts of an open Old Maid table and forwards the room's calls to them. The state and
 * the computer player come first because the turn flow is given pointers to both, and the display
 * comes last. Stepping, saving and loading go to the flow.
 */
#include "Card/oldmaid/oldmaidtable.h"

#include "Card/cardtableanswers.h"
#include "Card/oldmaid/oldmaidai.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidroomhooks.h"
#include "Card/oldmaid/oldmaidstate.h"

template void OldMaidTable::TableBase::NewGame();
template void OldMaidTable::TableBase::Refresh();
template void OldMaidTable::TableBase::OnButtonClicked(int32_t id);

OldMaidTable::OldMaidTable(OldMaidRoom& room, OldMaidRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<OldMaidState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<OldMaidAI>(&m_hooks);
    m_pAI->Init();
    m_pGame = std::make_unique<OldMaidGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<OldMaidDisplay>(*this);
    m_pDisplay->Init();
}

// Defaulted here, where the owned types are complete; the header only declares them.
OldMaidTable::~OldMaidTable() = default;

void OldMaidTable::Advance() {
    m_pGame->Advance();
    m_pGame->ClearTurnEnded();
}

bool OldMaidTable::IsGameOver() const {
    return m_pState->IsFreshGame();
}

bool OldMaidTable::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_pGame->SaveState(data, size);
}

bool OldMaidTable::ReadSavedGame(const uint8_t* data, size_t size) {
    return m_pGame->RestoreState(data, size);
}
