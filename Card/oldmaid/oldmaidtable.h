// What an open Old Maid room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its seats and dialog, the animations), which reach each other through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class OldMaidAI;
class OldMaidDisplay;
class OldMaidGame;
class OldMaidRoom;
class OldMaidRoomHooks;
class OldMaidState;

class OldMaidTable {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    OldMaidTable(OldMaidRoom& room, OldMaidRoomHooks& hooks);
    ~OldMaidTable();
    OldMaidTable(const OldMaidTable&) = delete;
    OldMaidTable& operator=(const OldMaidTable&) = delete;

    OldMaidRoom& GetRoom() const { return m_room; }
    OldMaidRoomHooks& GetHooks() const { return m_hooks; }
    OldMaidState& GetState() const { return *m_pState; }
    OldMaidAI& GetAI() const { return *m_pAI; }
    OldMaidGame& GetGame() const { return *m_pGame; }
    OldMaidDisplay& GetDisplay() const { return *m_pDisplay; }

    // What the room asks of its table.
    void Advance();
    void NewGame();
    // From a new game until the first press on a card: nothing to lose before then.
    bool IsGameOver() const;
    void Refresh();
    // The table has no buttons of its own.
    void OnButtonClicked(int32_t /*id*/) {}
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // False, and the game left as it was, for a short or damaged block.
    bool ReadSavedGame(const uint8_t* data, size_t size);

private:
    OldMaidRoom& m_room;
    OldMaidRoomHooks& m_hooks;
    std::unique_ptr<OldMaidState> m_pState;
    std::unique_ptr<OldMaidAI> m_pAI;
    std::unique_ptr<OldMaidGame> m_pGame;
    std::unique_ptr<OldMaidDisplay> m_pDisplay;
};
