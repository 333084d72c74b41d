#include "Card/hearts/heartstable.h"

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartsroomhooks.h"
#include "Card/hearts/heartsstate.h"

HeartsTable::HeartsTable(HeartsRoom& room, HeartsRoomHooks& hooks) : m_room(room), m_hooks(hooks) {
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
    m_pState.reset();
    m_pGame.reset();
    m_hooks.SetAI(nullptr);
    m_pAI.reset();
    m_pDisplay.reset();
}

void HeartsTable::Advance() {
    m_pGame->Advance();
}

void HeartsTable::NewGame() {
    m_pGame->NewGame();
}

bool HeartsTable::IsGameOver() const {
    return m_pState->IsGameOver();
}

void HeartsTable::Refresh() {
    m_pDisplay->Refresh();
}

void HeartsTable::OnButtonClicked(int32_t id) {
    m_pDisplay->OnButtonClicked(id);
}

bool HeartsTable::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_pState->WriteSavedGame(data, size);
}

bool HeartsTable::ReadSavedGame(const uint8_t* data, size_t size) {
    return m_pState->ReadSavedGame(data, size);
}
