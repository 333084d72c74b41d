// What an open Hearts room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its dialogs and cards, the animations, the tutorial), which reach each other
// through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class HeartsAI;
class HeartsDisplay;
class HeartsGame;
class HeartsRoom;
class HeartsRoomHooks;
class HeartsState;

class HeartsTable {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    HeartsTable(HeartsRoom& room, HeartsRoomHooks& hooks);
    ~HeartsTable();
    HeartsTable(const HeartsTable&) = delete;
    HeartsTable& operator=(const HeartsTable&) = delete;

    HeartsRoom& GetRoom() const { return m_room; }
    HeartsRoomHooks& GetHooks() const { return m_hooks; }
    HeartsState& GetState() const { return *m_pState; }
    HeartsAI& GetAI() const { return *m_pAI; }
    HeartsGame& GetGame() const { return *m_pGame; }
    HeartsDisplay& GetDisplay() const { return *m_pDisplay; }

    // What the room asks of its table.
    void Advance();
    void NewGame();
    bool IsGameOver() const;
    void Refresh();
    void OnButtonClicked(int32_t id);
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);

private:
    HeartsRoom& m_room;
    HeartsRoomHooks& m_hooks;
    std::unique_ptr<HeartsState> m_pState;
    std::unique_ptr<HeartsAI> m_pAI;
    std::unique_ptr<HeartsGame> m_pGame;
    std::unique_ptr<HeartsDisplay> m_pDisplay;
};
