// What an open solitaire room owns for its table: the game of the player's type, made again when
// a saved game is restored into its type, and the room script's states that deal, play and end
// it. The room builds it once; the game reaches the room through its host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class RoomSol;
class SolitaireHost;
class Solitaire_Game;

class SolTable {
public:
    SolTable(RoomSol& room, SolitaireHost& host);
    ~SolTable();
    SolTable(const SolTable&) = delete;
    SolTable& operator=(const SolTable&) = delete;

    RoomSol& GetRoom() const { return m_room; }
    // The game on the table; null while none is made or its type has no class yet.
    Solitaire_Game* GetGame() const { return m_pGame.get(); }
    // Makes the type's game (none when the type has no class yet), names the window after it
    // and stores it as the player's type.
    Solitaire_Game* CreateGame(int type);

    // The room script's states: 0 the first deal, 1 a new deal, 2 and 3 the deal script, 4 the
    // end-of-move test, 5 the finish of an automatic move, 6 a win, 7 the high-score tag, 8 the
    // result.
    void RunState(int state);
    // Ends an arcade round, else stops the moves: the game deals again from its own buttons.
    void NewGame();
    bool IsGameOver() const;
    // The cards show themselves as they move: nothing to draw again.
    void Refresh() {}
    // The table's buttons are the game's own.
    void OnButtonClicked(int32_t /*id*/) {}
    // The game's record: its size depends on the type.
    size_t GetSavedGameSize() const;
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // The saved type's game, made anew, reads its record from a block of `size` bytes; a
    // shorter block is read as if zero-filled to the record's size.
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // The deck and the stock in the player's card back and faces.
    void ShowCardDesign();

private:
    RoomSol& m_room;
    SolitaireHost& m_host;
    std::unique_ptr<Solitaire_Game> m_pGame;
};

// The record in a block of `size` bytes; a shorter block is copied into `padded` and zero-filled
// to the record's `need` bytes.
const uint8_t* WholeSolRecord(const uint8_t* block, size_t size, size_t need, std::vector<uint8_t>& padded);
