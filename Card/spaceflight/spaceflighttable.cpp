/*
 * Assembles an open table in dependency order: the rules state first, the computer player that is
 * handed it, the turn flow that takes both, and the display last, since it receives the whole
 * table. The hooks act as host to the state and the turn flow alike.
 */
#include "Card/spaceflight/spaceflighttable.h"

#include "Card/cardtableanswers.h"
#include "Card/spaceflight/spaceflightai.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightgame.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightstandingsdialog.h"
#include "Card/spaceflight/spaceflightstate.h"

template class CardTable<SpaceFlightRoom, SpaceFlightTableHooks, SpaceFlightState, SpaceFlightAI,
                         SpaceFlightGame, SpaceFlightDisplay>;

SpaceFlightTable::SpaceFlightTable(SpaceFlightRoom& room, SpaceFlightTableHooks& hooks)
    : CardTable(room, hooks) {
    m_pState = std::make_unique<SpaceFlightState>(&m_hooks);
    m_pState->Init(m_hooks.CountSeatedPlayers());
    m_pAI = std::make_unique<SpaceFlightAI>(m_pState.get());
    m_pAI->Init();
    m_pGame = std::make_unique<SpaceFlightGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->Init();
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<SpaceFlightDisplay>(*this);
    m_pDisplay->Build();
}

// Defaulted here rather than in the header, which only forward-declares the owned classes.
SpaceFlightTable::~SpaceFlightTable() = default;

SpaceFlightTable* FindOpenSpaceFlightTable() {
    return SpaceFlightRoom::FindOpenTable();
}
