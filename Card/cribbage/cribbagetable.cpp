/*
 * Wires the parts of one table together and passes requests on to them: a new match settles the
 * dealer and then starts the turn flow, while saving and loading go straight to the game state. A
 * successful load also tells the display to catch up.
 */
#include "Card/cribbage/cribbagetable.h"

#include "Card/cardtableanswers.h"
#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbagestate.h"

template void CribbageTable::TableBase::Advance();
template void CribbageTable::TableBase::Refresh();
template void CribbageTable::TableBase::OnButtonClicked(int32_t);

CribbageTable::CribbageTable(CribbageRoom& room, CribbageRoomHooks& hooks) : CardTable(room, hooks) {
    // The order matters: the computer player refers to the state, the turn flow takes both, and
    // the display is given the table itself.
    m_pState = std::make_unique<CribbageState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<CribbageAI>(*m_pState);
    m_pGame = std::make_unique<CribbageGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->SetTutorialPanel();
    m_pDisplay = std::make_unique<CribbageDisplay>(*this);
    m_pDisplay->Init();
}

// Defaulted here because the header only forward-declares the owned types, and deleting them needs
// their full definitions.
CribbageTable::~CribbageTable() = default;

void CribbageTable::ApplyFirstDealer() {
    const int choice = m_pState->GetFirstDealer();
    if (choice == 0 || choice == 1)
        m_pState->gameState.m_nDealer = choice;
    else
        m_pState->ChooseRandomDealer();
}

void CribbageTable::NewGame() {
    ApplyFirstDealer();
    m_pGame->Start();
}

bool CribbageTable::IsGameOver() const {
    return m_pState->IsAtStart();
}

bool CribbageTable::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_pState->gameState.Write(data, size);
}

bool CribbageTable::ReadSavedGame(const uint8_t* data, size_t size) {
    // A failed read returns before the display is told of a restored position.
    if (!m_pState->gameState.Read(data, size)) return false;
    m_pDisplay->OnRestored();
    return true;
}

CribbageTable* FindOpenCribbageTable() {
    return CribbageRoom::FindOpenTable();
}
