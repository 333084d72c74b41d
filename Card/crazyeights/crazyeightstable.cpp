#include "Card/crazyeights/crazyeightstable.h"

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsroomhooks.h"
#include "Card/crazyeights/crazyeightsstate.h"

CrazyTable::CrazyTable(CrazyRoom& room, CrazyRoomHooks& hooks) : m_room(room), m_hooks(hooks) {
    m_pState = std::make_unique<CrazyState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<CrazyAI>();
    m_pAI->Init();
    m_pGame = std::make_unique<CrazyGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<CrazyDisplay>(*this);
    m_pDisplay->Init();
}

CrazyTable::~CrazyTable() {
    // The display reaches the others: it goes first, the state last.
    m_pDisplay.reset();
    m_pGame.reset();
    m_pAI.reset();
    m_pState.reset();
}

void CrazyTable::Advance() {
    m_pGame->Advance();
}

void CrazyTable::NewGame() {
    m_pGame->NewGame();
}

bool CrazyTable::IsGameOver() const {
    return m_pState->IsGameOver();
}

void CrazyTable::Refresh() {
    m_pDisplay->Refresh(!m_pState->Live().m_bHotSeatPromptNeeded);
}

void CrazyTable::OnButtonClicked(int32_t id) {
    m_pDisplay->OnButtonClicked(id);
}

bool CrazyTable::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_pState->WriteSavedGame(data, size);
}

bool CrazyTable::ReadSavedGame(const uint8_t* data, size_t size) {
    return m_pState->ReadSavedGame(data, size);
}
