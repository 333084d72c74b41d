// What every table game's turn flow asks of its room beyond the rules' host, under one name each:
// the room script's cues, an animation run as the room script's child, the win celebration, the
// standings and a reset of the display. With CardGameHost's seats, characters (a random computer
// seat, whether a seat's character may talk), sounds and shell, it is the whole vocabulary a
// table room answers. A game's own hooks derive from this and add only its own animations and
// dialogs; the room answers through CardTableRoomHooks, tests and self-play through stand-ins.
#pragma once

#include "Card/cardgamehost.h"

class kivScript;

class CardTableHooks : public virtual CardGameHost {
public:
    // The room script runs the flow's next step after `ticks` (0: the next frame).
    virtual void CueRoomScript(int ticks) = 0;
    // The room script's next step waits, with no timer, for a cue from speech, a dialog or an
    // animation.
    virtual void WaitForCue() {}
    // A character's line with the room script waiting for its end; with nobody to speak it, the
    // room script goes on at once.
    void SayLineThenGoOn(const LineRequest& request, int delay) {
        WaitForCue();
        if (!SayLine(request, GetRoomScript(), delay)) CueRoomScript(0);
    }
    // The turn flow's pending remark on `event` (-1: none) by `seat`: the event is cleared, and the
    // seat too unless `keepSeat`, and the line `ai` chooses for them is said as SayLineThenGoOn
    // says it, at the speech pace. True when a line is said: the step ends there.
    template <class AI>
    bool SayPendingRemark(AI& ai, int32_t& event, int32_t& seat, bool keepSeat = false) {
        if (event == -1) return false;
        const int said = event;
        const int by = seat;
        event = -1;
        if (!keepSeat) seat = -1;
        LineRequest line;
        if (!ai.ChooseLine(said, by, line)) return false;
        SayLineThenGoOn(line, GetPaceSetting(2));
        return true;
    }
    // Runs `script` as the room script's child; it cues the room script when it ends. Without a
    // room the script is deleted and the flow goes on at once.
    virtual void StartAnimation(kivScript* script);
    // The win celebration for `winner`; it cues the room script when it ends. False when none
    // plays: then nothing will cue the room script.
    virtual bool PlayWinAnimation(int winner) { return false; }
    // The standings (or results) dialog; it cues the room script when the player closes it.
    virtual void ShowStandings(bool gameOver) = 0;
    // Stops whatever runs on the table before a new or restored game.
    virtual void ResetDisplay() {}
};
