#include "Card/gofish/gofishtable.h"

#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishroomhooks.h"
#include "Card/gofish/gofishstate.h"

GoFishTable::GoFishTable(GoFishRoom& room, GoFishRoomHooks& hooks) : m_room(room), m_hooks(hooks) {
    m_pState = std::make_unique<GoFishState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<GoFishAI>(&m_hooks);
    m_pAI->Init();
    m_hooks.SetAI(m_pAI.get());
    m_pGame = std::make_unique<GoFishGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<GoFishDisplay>(*this);
    m_pDisplay->Init();
}

GoFishTable::~GoFishTable() {
    // The display's parts reach the others: it goes first.
    m_pDisplay.reset();
    m_pGame.reset();
    m_hooks.SetAI(nullptr);
    m_pAI.reset();
    m_pState.reset();
}

void GoFishTable::Advance() {
    m_pGame->Advance();
}

void GoFishTable::NewGame() {
    m_pGame->NewGame();
}

bool GoFishTable::IsGameOver() const {
    return m_pState->IsGameOver();
}

void GoFishTable::Refresh() {
    m_pDisplay->Refresh();
}

bool GoFishTable::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_pGame->SaveState(data, size);
}

bool GoFishTable::ReadSavedGame(const uint8_t* data, size_t size) {
    return m_pGame->RestoreState(data, size);
}
