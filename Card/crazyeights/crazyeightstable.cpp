/*
 * Builds the parts of an open table in dependency order: the state first, then the computer
 * player, then the turn flow that takes pointers to both, and last the display, which gets the
 * table itself.
 */
#include "Card/crazyeights/crazyeightstable.h"

#include "Card/cardtableanswers.h"
#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsroomhooks.h"
#include "Card/crazyeights/crazyeightsstate.h"

template void CrazyTable::TableBase::Advance();
template void CrazyTable::TableBase::NewGame();
template bool CrazyTable::TableBase::IsGameOver() const;
template void CrazyTable::TableBase::OnButtonClicked(int32_t id);
template bool CrazyTable::TableBase::WriteSavedGame(uint8_t* data, size_t size) const;
template bool CrazyTable::TableBase::ReadSavedGame(const uint8_t* data, size_t size);

CrazyTable::CrazyTable(CrazyRoom& room, CrazyRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<CrazyState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<CrazyAI>();
    m_pAI->Init();
    m_pGame = std::make_unique<CrazyGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<CrazyDisplay>(*this);
    m_pDisplay->Init();
}

// Defined here, where the included headers complete the owned types that the table's header only
// declares forward.
CrazyTable::~CrazyTable() = default;

void CrazyTable::Refresh() {
    // The argument is false while a look-away prompt is still needed.
    m_pDisplay->Refresh(!m_pState->Live().m_bHotSeatPromptNeeded);
}
