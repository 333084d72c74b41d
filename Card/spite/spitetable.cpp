/*
 * Builds and owns the objects behind one open Spite and Malice table: the state goes to the
 * computer player, both go to the turn flow, and the display comes last because it receives the
 * table itself, so each object is made after those it points to.
 */
#include "Card/spite/spitetable.h"

#include "Card/cardtableanswers.h"
#include "Card/spite/spiteai.h"
#include "Card/spite/spitedisplay.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spitestate.h"

template void SpiteTable::TableBase::Advance();
template void SpiteTable::TableBase::NewGame();
template bool SpiteTable::TableBase::IsGameOver() const;
template void SpiteTable::TableBase::Refresh();
template void SpiteTable::TableBase::OnButtonClicked(int32_t);
template bool SpiteTable::TableBase::WriteSavedGame(uint8_t*, size_t) const;
template bool SpiteTable::TableBase::ReadSavedGame(const uint8_t*, size_t);

SpiteTable::SpiteTable(SpiteRoom& room, SpiteTableHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<SpiteState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<SpiteAI>(m_pState.get());
    m_pAI->Init();
    m_pGame = std::make_unique<SpiteGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<SpiteDisplay>(*this);
    m_pDisplay->Init();
}

// Defaulted here, where the owned types are complete, because std::unique_ptr cannot delete a type
// that is only forward-declared.
SpiteTable::~SpiteTable() = default;

SpiteTable* FindOpenSpiteTable() {
    return SpiteRoom::FindOpenTable();
}
