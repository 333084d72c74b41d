/*
 * Builds a Crook table from its parts, ordered so that each one exists before a later one is
 * handed a pointer to it, and emits the shared table code for the Crook types.
 */
#include "Card/crook/crooktable.h"

#include "Card/cardtableanswers.h"
#include "Card/crook/crookai.h"
#include "Card/crook/crookdisplay.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookroom.h"
#include "Card/crook/crookstate.h"

template void CrookTable::TableBase::Advance();
template void CrookTable::TableBase::NewGame();
template bool CrookTable::TableBase::IsGameOver() const;
template void CrookTable::TableBase::Refresh();
template void CrookTable::TableBase::OnButtonClicked(int32_t);
template bool CrookTable::TableBase::WriteSavedGame(uint8_t*, size_t) const;
template bool CrookTable::TableBase::ReadSavedGame(const uint8_t*, size_t);

CrookTable::CrookTable(CrookRoom& room, CrookTableHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<CrookState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<CrookAI>();
    m_pAI->Init();
    // The game gets raw pointers; ownership of the state and the computer player stays with the
    // table.
    m_pGame = std::make_unique<CrookGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<CrookDisplay>(*this);
    m_pDisplay->Init();
}

// Defaulted here because destroying the owned parts needs their complete types, which the header
// only forward-declares.
CrookTable::~CrookTable() = default;

CrookTable* FindOpenCrookTable() {
    return CrookRoom::FindOpenTable();
}
