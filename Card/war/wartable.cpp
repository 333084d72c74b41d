/*
 * Assembles a War table from parts that all work on one shared rules state, and answers from that
 * state whether a game is over.
 */
#include "Card/war/wartable.h"

#include "Card/cardtableanswers.h"
#include "Card/war/warai.h"
#include "Card/war/wardisplay.h"
#include "Card/war/wargame.h"
#include "Card/war/warroom.h"
#include "Card/war/warstate.h"

template void WarTable::TableBase::Advance();
template void WarTable::TableBase::NewGame();
template void WarTable::TableBase::Refresh();
template void WarTable::TableBase::OnButtonClicked(int32_t);
template bool WarTable::TableBase::WriteSavedGame(uint8_t*, size_t) const;
template bool WarTable::TableBase::ReadSavedGame(const uint8_t*, size_t);

// The order matters: the computer player and the turn flow take raw pointers to parts built before
// them, and the display takes the table itself, so it comes last.
WarTable::WarTable(WarRoom& room, WarTableHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<WarState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<WarAI>(m_pState.get());
    m_pAI->Init();
    m_pGame = std::make_unique<WarGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<WarDisplay>(*this);
    m_pDisplay->Init();
}

// Defined here because the header only forward-declares the part types, and deleting them needs
// their full definitions.
WarTable::~WarTable() = default;

bool WarTable::IsGameOver() const {
    return m_pState->IsUntouched();
}

WarTable* FindOpenWarTable() {
    return WarRoom::FindOpenTable();
}
