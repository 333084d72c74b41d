/*
 * Builds a Hearts table in dependency order and takes it down again, with the hooks borrowing the
 * computer player that the table owns.
 */
#include "Card/hearts/heartstable.h"

#include "Card/cardtableanswers.h"
#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartsroomhooks.h"
#include "Card/hearts/heartsstate.h"

// The parts' headers are included above because deleting a part through its smart pointer needs
// the complete type.
template class CardTable<HeartsRoom, HeartsRoomHooks, HeartsState, HeartsAI, HeartsGame, HeartsDisplay>;

HeartsTable::HeartsTable(HeartsRoom& room, HeartsRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<HeartsState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<HeartsAI>();
    m_pAI->Init();
    m_hooks.SetAI(m_pAI.get());
    m_pGame = std::make_unique<HeartsGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<HeartsDisplay>(*this);
    m_pDisplay->Init();
}

HeartsTable::~HeartsTable() {
    m_hooks.SetAI(nullptr);
    Close();
}
