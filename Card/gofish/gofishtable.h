// What an open Go Fish room owns for its table: the rules state, the computer player, the turn
// flow and the display. The room builds it once and hands it to every part of the table (the
// display, its seats, cards, pond and standings, the animations), which reach each other
// through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class GoFishAI;
class GoFishDisplay;
class GoFishGame;
class GoFishRoom;
class GoFishRoomHooks;
class GoFishState;

class GoFishTable {
public:
    // Builds the state, the computer player, the turn flow and then the display, which may ask
    // for the others while it builds.
    GoFishTable(GoFishRoom& room, GoFishRoomHooks& hooks);
    ~GoFishTable();
    GoFishTable(const GoFishTable&) = delete;
    GoFishTable& operator=(const GoFishTable&) = delete;

    GoFishRoom& GetRoom() const { return m_room; }
    GoFishRoomHooks& GetHooks() const { return m_hooks; }
    GoFishState& GetState() const { return *m_pState; }
    GoFishAI& GetAI() const { return *m_pAI; }
    GoFishGame& GetGame() const { return *m_pGame; }
    GoFishDisplay& GetDisplay() const { return *m_pDisplay; }

    // What the room asks of its table.
    void Advance();
    void NewGame();
    bool IsGameOver() const;
    void Refresh();
    // The table has no buttons of its own.
    void OnButtonClicked(int32_t id) {}
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // False, and nothing changed, for a short or damaged block.
    bool ReadSavedGame(const uint8_t* data, size_t size);

private:
    GoFishRoom& m_room;
    GoFishRoomHooks& m_hooks;
    std::unique_ptr<GoFishState> m_pState;
    std::unique_ptr<GoFishAI> m_pAI;
    std::unique_ptr<GoFishGame> m_pGame;
    std::unique_ptr<GoFishDisplay> m_pDisplay;
};
