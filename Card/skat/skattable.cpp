/*
 * Owns the parts of a Skat table and passes the room's requests on to them: the game object steps,
 * starts and restores play, while the display takes the buttons. Starting a game and restoring one
 * both reset the display first, before the game changes the state.
 */
#include "Card/skat/skattable.h"

#include "Card/cardtableanswers.h"
#include "Card/skat/skatai.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatstate.h"

// The header only forward-declares the Skat types, so these template members are instantiated
// here, where the types are complete.
template void CardTable<SkatRoom, SkatRoomHooks, SkatState, SkatAI, SkatGame, SkatDisplay>::Refresh();
template bool CardTable<SkatRoom, SkatRoomHooks, SkatState, SkatAI, SkatGame, SkatDisplay>::WriteSavedGame(
    uint8_t* data, size_t size) const;

SkatTable::SkatTable(SkatRoom& room, SkatRoomHooks& hooks) : CardTable(room, hooks) {
    // Order matters: the game is constructed from the state and the AI, and the display from the
    // table that holds all three.
    m_pState = std::make_unique<SkatState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<SkatAI>();
    m_pGame = std::make_unique<SkatGame>(*m_pState, m_hooks, *m_pAI);
    m_pGame->Init();
    m_pDisplay = std::make_unique<SkatDisplay>(*this);
    m_pDisplay->Init();
}

SkatTable::~SkatTable() {
    Close();
}

void SkatTable::Advance() {
    if (!m_pState->GetLastEvent()) {
        m_pGame->Advance();
        return;
    }
    // The step runs between the two event line calls. When EndEventLine returns false, the room is
    // cued here so that the flow goes on.
    m_hooks.BeginEventLine();
    m_pGame->Advance();
    if (!m_hooks.EndEventLine()) m_room.CueAdvance(0);
}

void SkatTable::NewGame() {
    m_pDisplay->Reset();
    m_pGame->StartGame();
}

bool SkatTable::IsGameOver() const {
    return m_pState->IsNoGameInProgress();
}

void SkatTable::OnButtonClicked(int32_t id) {
    m_pDisplay->OnButton(id);
}

bool SkatTable::ReadSavedGame(const uint8_t* data, size_t size) {
    m_pDisplay->Reset();
    return m_pGame->RestoreState(data, size);
}
