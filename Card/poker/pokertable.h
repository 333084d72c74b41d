// The poker table of an open room: the game (seats, deck, pot and the hand's scripts) with the
// room's seat places and its display, and what the room asks of its table: the room script's
// states between hands, a new game, the saved game and the display's refresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/poker/pokergame.h"

class RoomPoker;
class PokerTableRoomHooks;
class PokerTableDisplay;

class PokerTable : public PokerGame {
public:
    // The room script's states: a new game, the end of a hand, the game's end with its line,
    // the celebration and the game-over dialog.
    static constexpr int STATE_NEW_GAME = 0;
    static constexpr int STATE_HAND_OVER = 1;
    static constexpr int STATE_GAME_END_LINE = 2;
    static constexpr int STATE_CELEBRATE = 3;
    static constexpr int STATE_GAME_OVER = 4;

    PokerTable(RoomPoker& room, PokerTableRoomHooks& hooks);
    ~PokerTable() override;

    RoomPoker& GetRoom() const { return m_room; }
    PokerTableRoomHooks& GetHooks() const { return m_hooks; }
    PokerTableDisplay& GetDisplay() const { return *m_pDisplay; }

    // What the room asks of its table.
    void RunState(int state);
    using PokerGame::IsGameOver;
    // No hand has been played in this game.
    bool IsGameOver() const { return nHandsPlayed == 0; }
    void Refresh();
    void OnButtonClicked(int32_t) {}
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);

    // A new game: the seats and bankrolls afresh, the ante dialog up.
    void StartNewGame();
    // The human antes (or sits out): the hand is dealt and played.
    void StartHand(bool sitOut);
    int CountOccupiedSeats() const;
    // Every occupied seat's character, bankroll and caption panel shown.
    void ShowAllSeats();

    // The seats' places come from the room; the display lays each seat out.
    int GetSeatX(int nSeat) const override;
    int GetSeatY(int nSeat) const override;
    void LayOutPlayer(PokerPlayer& player, int x, int y) override;

private:
    RoomPoker& m_room;
    PokerTableRoomHooks& m_hooks;
    std::unique_ptr<PokerTableDisplay> m_pDisplay;
    // Cued when the character has said the game's last line.
    PokerScript m_endLineCue;
};

// The table of the shell's current room when that is a poker room that has been set up; null
// otherwise.
PokerTable* FindOpenPokerTable();
