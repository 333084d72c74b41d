// The Memory Match table: the rules state, the cards that show it, the seats, the triplet
// markers and the standings dialog, and the room script's states that run a game: the deal, a
// two-player round's peek or blackout, the turns, the winner check and the end of the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/memorymatch/memorydeck.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorystate.h"

class MemoryIndicator;
class MemoryPlayer;
class MemoryRoom;
class MemoryRoomHooks;
class MemoryStandingsDialog;
class Random;

// The room script's states.
enum MemoryScriptState : int32_t {
    MEMORY_STATE_NEW_GAME = 0,
    MEMORY_STATE_READY_SOUND = 1,
    MEMORY_STATE_CLOCK_RESET = 2,
    MEMORY_STATE_DEAL = 3,
    MEMORY_STATE_OPENING = 4,
    MEMORY_STATE_PEEK = 5,
    MEMORY_STATE_PEEK_OVER = 6,
    MEMORY_STATE_SWITCH_PLAYER = 7,
    MEMORY_STATE_READY = 8,
    MEMORY_STATE_TURN = 9,
    MEMORY_STATE_CHECK_WINNER = 10,
    MEMORY_STATE_END_GAME = 11,
    MEMORY_STATE_STANDINGS_CLOSED = 12,
    MEMORY_STATE_NEXT_GAME = 13,
};

class MemoryGame {
public:
    MemoryGame(MemoryRoom& room, MemoryRoomHooks& hooks);
    ~MemoryGame();
    MemoryGame(const MemoryGame&) = delete;
    MemoryGame& operator=(const MemoryGame&) = delete;

    // The signed-in player's options; the defaults without a profile.
    MemoryGameData GetSettings() const;
    bool StoreSettings(const MemoryGameData& data);
    MemoryOptions GetOptions() const;
    int GetPlayerCount() const;

    // A new game with the options as they are now; the cards are made but not laid out.
    void NewGame();
    // Everything stops, and a new game is made; the room script goes on from its state 1.
    void Restart();
    void NewRound();
    // Lays the deck out face down, row by row.
    void Deal();
    // A selectable card clicked while the game is not busy.
    void OnCardClicked(MemoryCard& card);
    // The card's turn: the heart of a turn.
    void OnCardTurned(MemoryCard& card);
    void ShowAllCards(bool faceUp);
    void TogglePeek();
    void ClearPeekShown() { m_bPeekShown = false; }
    void SetUpPlayers();
    // The current seat's plaque after a turn.
    void ShowCurrentPlaque();
    // The turn's cards leave the table (they stay in the deck, hidden).
    void RemoveTurnedCards();
    void GrantReward(int seat, int reward);
    void GrantWinReward();
    void EndGame();
    void ShowStandings();
    // New card backs in the player's colour; face-up cards keep their faces.
    void ShowDeckColor();

    // The room script's state (Part of the room).
    void RunState(int state);
    // What the room asks of its table.
    bool IsGameOver() const { return m_state.IsWaitingForFirstCard(); }
    void Refresh() {}
    void OnButtonClicked(int32_t) {}
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // A record this game takes restores the position; false, and nothing changed, otherwise.
    bool ReadSavedGame(const uint8_t* data, size_t size);

    MemoryState& GetState() { return m_state; }
    const MemoryState& GetState() const { return m_state; }
    MemoryDeck& GetDeck() { return m_deck; }
    MemoryCard* GetCard(int index) const { return m_deck.GetCard(index); }
    // The card at a table position (row by row).
    MemoryCard* GetCardAt(int position) const { return GetCard(m_state.GetCardCount() - 1 - position); }
    MemoryPlayer* GetPlayer(int seat) const;
    MemoryPlayer* GetCurrentPlayer() const { return GetPlayer(m_state.GetCurrentPlayer()); }
    MemoryIndicator* GetIndicator() const { return m_pIndicator.get(); }
    MemoryStandingsDialog* GetStandingsDialog() const { return m_pStandingsDialog.get(); }
    MemoryRoom& GetRoom() const { return m_room; }
    MemoryRoomHooks& GetHooks() const { return m_hooks; }
    bool IsBusy() const { return m_state.IsBusy(); }
    bool IsPeekShown() const { return m_bPeekShown; }
    // The draws come from this generator instead of the shell's (tests).
    void SetGenerator(Random* generator) { m_draws = MemoryDraws(generator); }

private:
    // The cards of the state's deck, made again in deck order, hidden.
    void MakeCards();
    void PlaceCard(MemoryCard& card);
    void StartChild(kivScript* script, int state);
    void SetNext(int state, int ticks);

    MemoryRoom& m_room;
    MemoryRoomHooks& m_hooks;
    MemoryState m_state;
    MemoryDraws m_draws;
    MemoryDeck m_deck;
    std::unique_ptr<MemoryPlayer> m_apPlayers[2];
    std::unique_ptr<MemoryIndicator> m_pIndicator;
    std::unique_ptr<MemoryStandingsDialog> m_pStandingsDialog;
    bool m_bPeekShown = false;
    bool m_bGettingStartedShown = false;
};
