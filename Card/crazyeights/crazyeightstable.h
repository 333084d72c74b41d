// What an open Crazy Eights room owns for its table: the rules state, the computer player, the
// turn flow and the display. The room builds it once and hands it to every part of the table
// (the display, its seats, cards and dialogs, the animations), which reach each other through
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class CrazyAI;
class CrazyDisplay;
class CrazyGame;
class CrazyRoom;
class CrazyRoomHooks;
class CrazyState;

class CrazyTable {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    CrazyTable(CrazyRoom& room, CrazyRoomHooks& hooks);
    ~CrazyTable();
    CrazyTable(const CrazyTable&) = delete;
    CrazyTable& operator=(const CrazyTable&) = delete;

    CrazyRoom& GetRoom() const { return m_room; }
    CrazyRoomHooks& GetHooks() const { return m_hooks; }
    CrazyState& GetState() const { return *m_pState; }
    CrazyAI& GetAI() const { return *m_pAI; }
    CrazyGame& GetGame() const { return *m_pGame; }
    CrazyDisplay& GetDisplay() const { return *m_pDisplay; }

    // What the room asks of its table. Refresh shows the table as the turn flow does: the
    // current human's hand once the look-away prompt was needed.
    void Advance();
    void NewGame();
    bool IsGameOver() const;
    void Refresh();
    void OnButtonClicked(int32_t id);
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);

private:
    CrazyRoom& m_room;
    CrazyRoomHooks& m_hooks;
    std::unique_ptr<CrazyState> m_pState;
    std::unique_ptr<CrazyAI> m_pAI;
    std::unique_ptr<CrazyGame> m_pGame;
    std::unique_ptr<CrazyDisplay> m_pDisplay;
};
