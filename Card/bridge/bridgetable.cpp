#include "Card/bridge/bridgetable.h"

#include "Card/bridge/ai/bridgeai.h"
#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgeroomhooks.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/cardtableanswers.h"

template class CardTable<BridgeRoom, BridgeRoomHooks, BridgeState, BridgeAI, BridgeGame, BridgeDisplay>;

BridgeTable::BridgeTable(BridgeRoom& room, BridgeRoomHooks& hooks) : CardTable(room, hooks) {
    m_pState = std::make_unique<BridgeState>(&m_hooks);
    m_pState->Init();
    m_pAI = std::make_unique<BridgeAI>(m_pState.get(), &m_hooks);
    m_pGame = std::make_unique<BridgeGame>(m_pState.get(), m_pAI.get(), &m_hooks);
    m_pGame->InitTutorialPanel();
    m_pDisplay = std::make_unique<BridgeDisplay>(*this);
    m_pDisplay->Init();
    // The computer players' trial caches, made before their first card rather than inside it.
    PrepareTrialCaches();
}

BridgeTable::~BridgeTable() {
    // The display's cards and dialogs read the state while they go.
    Close();
    FreeTrialCaches();
}

bool BridgeTable::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!CardTable::ReadSavedGame(data, size)) return false;
    m_pDisplay->HideCallDialog();
    m_pGame->KeepTrialCachesIfTheirs();
    m_pDisplay->HideDialogs();
    return true;
}
