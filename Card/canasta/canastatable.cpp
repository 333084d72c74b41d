/*
 * Builds the parts of an open Canasta table on top of each other, closes the table on destruction
 * and restores saved games, and instantiates the shared CardTable members here, where the part
 * types are complete.
 */
#include "Card/canasta/canastatable.h"

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/cardtableanswers.h"

template void
CardTable<CanastaRoom, CanastaRoomHooks, CanastaState, CanastaAI, CanastaGame, CanastaDisplay>::Advance();
template void
CardTable<CanastaRoom, CanastaRoomHooks, CanastaState, CanastaAI, CanastaGame, CanastaDisplay>::NewGame();
template void
CardTable<CanastaRoom, CanastaRoomHooks, CanastaState, CanastaAI, CanastaGame, CanastaDisplay>::Refresh();
template void CardTable<CanastaRoom, CanastaRoomHooks, CanastaState, CanastaAI, CanastaGame,
                        CanastaDisplay>::OnButtonClicked(int32_t id);
template bool CardTable<CanastaRoom, CanastaRoomHooks, CanastaState, CanastaAI, CanastaGame,
                        CanastaDisplay>::WriteSavedGame(uint8_t* data, size_t size) const;

// The order matters: the computer player takes the state, the game takes both, and the display
// takes the table itself, so it comes last.
CanastaTable::CanastaTable(CanastaRoom& room, CanastaRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<CanastaState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<CanastaAI>(*m_pState);
    m_pAI->Init();
    m_pGame = std::make_unique<CanastaGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->Init();
    m_pDisplay = std::make_unique<CanastaDisplay>(*this);
    m_pDisplay->Init();
}

CanastaTable::~CanastaTable() {
    Close();
}

bool CanastaTable::IsGameOver() const {
    // Asks whether the position is untouched, unlike CanastaState::IsGameOver, which compares the
    // scores with the target.
    return m_pState->IsUntouched();
}

bool CanastaTable::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!m_pState->ReadSavedGame(data, size)) return false;
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++) {
        // Reached only after a successful read. The count limits the sort to the cards held,
        // leaving out the empty slots behind them.
        CardCode* hand = m_pState->Seat(seat).m_aHand;
        CanastaState::SortCards(hand, CanastaState::CountCards(hand, CANASTA_MAX_CARDS));
    }
    return true;
}
