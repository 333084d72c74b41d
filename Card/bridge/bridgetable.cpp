#include "Card/bridge/bridgetable.h"

#include "Card/bridge/ai/bridgeai.h"
#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/table/bridgedisplay.h"

BridgeTable::BridgeTable(BridgeRoom& room, BridgeRoomHooks& hooks) : m_room(room), m_hooks(hooks) {
    m_pState = std::make_unique<BridgeState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<BridgeAI>(m_pState.get(), &m_hooks);
    m_pGame = std::make_unique<BridgeGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<BridgeDisplay>(*this);
    m_pDisplay->Init();
}

BridgeTable::~BridgeTable() {
    // The display's cards and dialogs read the state while they go.
    m_pDisplay.reset();
    m_pGame.reset();
    m_pAI.reset();
    m_pState.reset();
    FreeTrialCaches();
}
