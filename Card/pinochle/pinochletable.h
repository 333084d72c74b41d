// What an open Pinochle room owns for its table: the game (rules and flow in one object), the
// computer player and the display. The room's script runs the game's pending state at each cue
// (Advance), after which the display shows the game again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/pinochle/ai/pinochleai.h"
#include "Card/pinochle/pinochledisplay.h"
#include "Card/pinochle/pinochlegame.h"

// The game's hooks whose computer player is the table's: a room's hooks derive from this and
// answer the table's computer player.
class PinochleComputerHooks : public PinochleHooks {
public:
    int ChooseBid(PinochleGame& game, int player) override;
    int ChooseTrump(PinochleGame& game, int player) override;
    void CountMeld(PinochleGame& game, int player) override;
    int FindNextMeld(PinochleGame& game, int player) override;
    PinochleCard* ChooseCard(PinochleGame& game, int player) override;

protected:
    // Null while no table is open.
    virtual PinochleAI* GetComputerPlayer() = 0;
};

class PinochleTable {
public:
    // Builds and sets up the game, the computer player on the game's generator, and the display
    // (on the given plane, or the shell's main plane).
    explicit PinochleTable(PinochleHooks& hooks, kivPlane* plane = nullptr);
    ~PinochleTable();
    PinochleTable(const PinochleTable&) = delete;
    PinochleTable& operator=(const PinochleTable&) = delete;

    PinochleHooks& GetHooks() const { return m_hooks; }
    PinochleGame& GetState() const { return *m_pGame; }
    PinochleGame& GetGame() const { return *m_pGame; }
    PinochleAI& GetAI() const { return *m_pAI; }
    PinochleDisplay& GetDisplay() const { return *m_pDisplay; }

    // The room script's cue: the game's pending state, then the table shows it.
    void Advance();
    void NewGame();
    // No game is under way: nobody human has acted yet, or the game is over.
    bool IsGameOver() const;
    void Refresh();
    void OnButtonClicked(int32_t id);
    // The saved game: the position and the hand's checkpoints.
    size_t GetSavedGameSize() const { return PINOCHLE_SAVE_BLOCK_SIZE; }
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_pGame->WriteSaveBlock(data, size); }
    bool ReadSavedGame(const uint8_t* data, size_t size) { return m_pGame->ReadSaveBlock(data, size); }

private:
    PinochleHooks& m_hooks;
    // The display's cards reach the game: it goes first.
    std::unique_ptr<PinochleGame> m_pGame;
    std::unique_ptr<PinochleAI> m_pAI;
    std::unique_ptr<PinochleDisplay> m_pDisplay;
};
