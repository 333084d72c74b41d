// What an open Bridge room owns for its table: the rules state, the computer player's adapter,
// the turn flow and the display. The room builds it once and hands it to every part of the
// table (the display, its dialogs and cards, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class BridgeAI;
class BridgeDisplay;
class BridgeGame;
class BridgeRoom;
class BridgeRoomHooks;
class BridgeState;

class BridgeTable {
public:
    // Builds the state, the adapter, the turn flow and then the display, which may ask for the
    // others while it builds.
    BridgeTable(BridgeRoom& room, BridgeRoomHooks& hooks);
    ~BridgeTable();
    BridgeTable(const BridgeTable&) = delete;
    BridgeTable& operator=(const BridgeTable&) = delete;

    BridgeRoom& GetRoom() const { return m_room; }
    BridgeRoomHooks& GetHooks() const { return m_hooks; }
    BridgeState& GetState() const { return *m_pState; }
    BridgeAI& GetAI() const { return *m_pAI; }
    BridgeGame& GetGame() const { return *m_pGame; }
    BridgeDisplay& GetDisplay() const { return *m_pDisplay; }

    // What the room asks of its table. A saved game taken closes the bidding box and every
    // dialog and forgets the trial deals of the hand it replaces.
    void Advance();
    void NewGame();
    bool IsGameOver() const;
    void Refresh();
    void OnButtonClicked(int32_t id);
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);

private:
    BridgeRoom& m_room;
    BridgeRoomHooks& m_hooks;
    std::unique_ptr<BridgeState> m_pState;
    std::unique_ptr<BridgeAI> m_pAI;
    std::unique_ptr<BridgeGame> m_pGame;
    std::unique_ptr<BridgeDisplay> m_pDisplay;
};
