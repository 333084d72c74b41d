// What the Euchre game asks of its room beyond the table vocabulary: the room script's numbered
// states, the plaques, the human's bidding and the table's boards. Animations run as the room
// script's child (StartAnimation); without a room script the game places the cards at once. The room
// answers through its hooks; tests and self-play through stand-ins that answer at once.
#pragma once

#include "Card/cardtablehooks.h"
#include "shell/card/cardcode.h"

class EuchreHooks : public CardTableHooks {
public:
    // The room script goes on at `state` after `ticks` (0: the next frame; -1: held for a cue).
    virtual void SetScriptState(int state, int ticks) = 0;
    void CueRoomScript(int ticks) override { SetScriptState(GetScriptState(), ticks); }
    // The state the room script goes on at.
    virtual int GetScriptState() = 0;
    // The state the room script runs now.
    virtual int GetCurrentScriptState() { return GetScriptState(); }

    // A string key's text; the key itself without string tables.
    virtual const char* GetText(const char* key) { return key; }
    // The seat's character takes its place at the table and is shown.
    virtual void ShowCharacter(int seat) {}
    // The line under a seat's name on its plaque.
    virtual void SetPlaqueText(int seat, const char* text) {}
    // The turn tag on the seat's plaque; -1 clears it.
    virtual void MarkCurrentPlayer(int seat) {}
    // The human's bid is asked for: kind 1 the first round, 2 the second.
    virtual void ShowBidDialog(int kind) {}
    // The human dealer chooses the card to discard.
    virtual void ShowDiscardTray() {}

    // Getting Started, offered at the first hand in the room.
    virtual void ShowGettingStarted() {}
    // The room script's child animation ends (and is deleted); the room script goes on at the
    // state already set.
    virtual void EndAnimation() {}
    // The trick board and the score display show the game again.
    virtual void UpdateScoreBoard() {}

    // The sound plays; the room script goes on at the state already set when it ends.
    virtual void PlaySoundThenCue(int sound, int priority) {
        PlaySound(sound, priority);
        CueRoomScript(0);
    }
    // The up card's pile of four, topped by its face; EMPTY_CARD hides it.
    virtual void ShowUpCardPile(CardCode card) {}
    virtual void HideDiscardTray() {}
    virtual void EnableDiscardOkay(bool enable) {}
    // Whether a point of the table lies over the discard tray.
    virtual bool IsOverDiscardTray(int x, int y) { return false; }
    // The human's bidding dialogs go.
    virtual void CloseBidDialogs() {}
    // Save is offered while a human bids in the first round or is to play.
    virtual void EnableSave(bool enable) {}
    // The review of the last trick (button and menu item) once a trick is done, and End replay
    // while a hand is replayed.
    virtual void RefreshTableButtons() {}
    virtual void OpenTrickReview(bool lastTrickOnly, bool keepTrick) {}
    virtual void HideStandings() {}
    virtual void ResetCharacterAnimations() {}
};
