/*
 * Wires up the parts of a Go Fish table in dependency order, unhooks the computer player on
 * destruction, and forwards saved games to the turn flow.
 */
#include "Card/gofish/gofishtable.h"

#include "Card/cardtableanswers.h"
#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishroomhooks.h"
#include "Card/gofish/gofishstate.h"

// Instantiated here because the header only forward-declares the part types, which the includes
// above complete.
template void GoFishTable::TableBase::Advance();
template void GoFishTable::TableBase::NewGame();
template bool GoFishTable::TableBase::IsGameOver() const;
template void GoFishTable::TableBase::Refresh();
template void GoFishTable::TableBase::OnButtonClicked(int32_t id);

GoFishTable::GoFishTable(GoFishRoom& room, GoFishRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<GoFishState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<GoFishAI>(&m_hooks);
    m_pAI->Init();
    m_hooks.SetAI(m_pAI.get());
    // Takes raw pointers, so both objects must already exist; m_pState and m_pAI keep ownership.
    m_pGame = std::make_unique<GoFishGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<GoFishDisplay>(*this);
    m_pDisplay->Init();
}

GoFishTable::~GoFishTable() {
    // The hooks belong to the caller, and a pointer left in them would dangle once m_pAI is
    // destroyed.
    m_hooks.SetAI(nullptr);
    Close();
}

bool GoFishTable::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_pGame->SaveState(data, size);
}

bool GoFishTable::ReadSavedGame(const uint8_t* data, size_t size) {
    return m_pGame->RestoreState(data, size);
}
