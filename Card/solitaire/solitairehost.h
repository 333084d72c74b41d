// What the solitaire game asks of its room beyond the card-game contract: the room script's
// state and timer, the room's child script, the save and undo menu items, the sound switch,
// the game clock and the card back. The defaults stand for a room that keeps nothing.
#pragma once

#include <cstdint>

#include "Card/cardgamehost.h"
#include "kivlib/kivscript.h"

// The room script's states.
enum SolRoomState {
    SOL_STATE_SAME_DEAL = 0,
    SOL_STATE_NEW_DEAL = 1,
    SOL_STATE_START_DEAL = 2,
    SOL_STATE_PLAY = 4,
    SOL_STATE_FINISH_MOVE = 5,
    SOL_STATE_WON = 6,
    SOL_STATE_RESULT = 8,
};

constexpr int kSolUndoCommand = 100052;

// The New Game dialog's buttons.
enum SolNewGameChoice { SOL_NEW_DEAL = 1000, SOL_SAME_DEAL = 1001, SOL_NEW_GAME_CANCEL = 1002 };

class SolitaireHost : public virtual CardGameHost {
public:
    // The state the room script is in.
    virtual int GetRoomScriptState() { return SOL_STATE_PLAY; }
    // The room script's next state after `ticks` ticks (0: at the next step; negative: no
    // timer, a motion cues the script).
    virtual void SetRoomScriptState(int state, int ticks) {}
    // Runs `script` as the room script's child (the deal script); the room owns it.
    virtual void StartRoomChildScript(kivScript* script) { delete script; }
    // Ends the room script's child once its state handler has returned.
    virtual void DropRoomChildScript() {}
    virtual void EnableSaveMenu(bool enabled) {}
    // The undo command of the room's menu.
    virtual void EnableUndoItem(bool enabled) {}
    virtual bool IsUndoItemEnabled() { return false; }
    virtual bool AreSoundsOn() { return false; }
    // The shell's game time in ticks.
    virtual int32_t GetGameTime() { return 0; }
    // The player's card back picture; 0 the default.
    virtual int GetCardBack() { return 0; }
    // The stock's card count shown beside it after a draw.
    virtual void ShowStockHelp(int x, int y, int count) {}
    virtual void RecordHighScore(int type, int score) {}
    // The redeal count beside the stock: the format key with its number, at (x, y).
    virtual void ShowRedealText(const char* formatKey, int value, int x, int y) {}
    virtual void HideRedealText() {}
    // The rewards warning before the first undo of a deal; false keeps the move.
    virtual bool ConfirmFirstUndo() { return true; }
    // The result panel on the table: its title, score line and time line.
    virtual void ShowResultPanel(const char* title, const char* scoreLine, const char* timeLine) {}
    virtual void HideResultPanel() {}
    // The New Game dialog over the result; its choice comes back through
    // Solitaire_Game::OnNewGameChoice.
    virtual void OfferNewGame() {}
    // The arcade standings after a round (end false) or the whole game.
    virtual void ShowArcadeStandings(bool end) {}
    // The room's high-score tag, brought up to date with the score.
    virtual void RefreshHighScoresTag() {}
};
