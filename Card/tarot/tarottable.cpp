/*
 * Puts together the Tarot table's parts and generates the shared CardTable code for them. The
 * members are instantiated here because this is where the state, computer player, turn flow and
 * display are all complete types. Button clicks pass straight to the display.
 */
#include "Card/tarot/tarottable.h"

#include "Card/cardtableanswers.h"
#include "Card/tarot/tarotai.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstate.h"

template void CardTable<TarotRoom, TarotRoomHooks, TarotState, TarotAI, TarotGame, TarotDisplay>::Advance();
template void CardTable<TarotRoom, TarotRoomHooks, TarotState, TarotAI, TarotGame, TarotDisplay>::NewGame();
template void CardTable<TarotRoom, TarotRoomHooks, TarotState, TarotAI, TarotGame, TarotDisplay>::Refresh();
template bool CardTable<TarotRoom, TarotRoomHooks, TarotState, TarotAI, TarotGame,
                        TarotDisplay>::WriteSavedGame(uint8_t* data, size_t size) const;
template bool CardTable<TarotRoom, TarotRoomHooks, TarotState, TarotAI, TarotGame,
                        TarotDisplay>::ReadSavedGame(const uint8_t* data, size_t size);

// The order matters: the computer player takes a reference to the state, the turn flow takes
// pointers to both, and the display receives the table with all three already in place.
TarotTable::TarotTable(TarotRoom& room, TarotRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<TarotState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<TarotAI>(*m_pState);
    m_pAI->Init();
    m_pGame = std::make_unique<TarotGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->Init();
    m_pDisplay = std::make_unique<TarotDisplay>(*this);
    m_pDisplay->Init();
}

TarotTable::~TarotTable() {
    Close();
}

bool TarotTable::IsGameOver() const {
    return m_pState->IsGameUnstarted();
}

void TarotTable::OnButtonClicked(int32_t id) {
    m_pDisplay->OnButton(id);
}
