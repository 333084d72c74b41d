// What the Go Fish turn flow and computer player ask of the room beyond every card game's host:
// the animation scripts, the table, the pond and the characters' answers. The Go Fish room
// implements it; tests and self-play use stand-ins.
#pragma once

#include "Card/gofish/gofishstate.h"

class GoFishAI;
class kivScript;

class GoFishRoomHooks : public GoFishStateHost {
public:
    // The computer player whose memory every new hand clears; may be null.
    void SetAI(GoFishAI* ai) { m_pAI = ai; }
    void ClearAIMemory() override;

    // The room script (GetRoomScript) runs GoFishGame::Advance in its state 1.
    // The animation scripts, each the room script's child; when one ends the room script is
    // cued. Each applies its move through the moves of GoFishGame.
    virtual void StartDealScript() = 0;
    virtual void StartRemoveFourOfAKindScript(int i1, int i2, int i3, int i4) = 0;
    virtual void StartAskForCardsScript() = 0;
    // `fish` is the pond fish the card comes out of, -1 none.
    virtual void StartFishForCardsScript(int fish) = 0;
    virtual void StartRefillEmptyHandScript() = 0;
    // The win celebration, cueing the room script when it ends; false when none plays.
    virtual bool PlayWinAnimation() { return false; }

    // Table.
    // Stops everything running on the table before a new or restored game.
    virtual void ResetDisplay() {}
    virtual void StartPond() {}
    virtual void HideBalloons() {}
    // The seat's bottle blinks while the game waits for the human's "Go Fish".
    virtual void StartBottleBlinking(int seat) {}
    // The standings dialog; its OK runs the flow's next step.
    virtual void ShowStandings(bool gameOver) = 0;

    // The pond's fish (0 to 4) as the computer player may see them.
    virtual bool IsFishCatchable(int fish) { return true; }
    virtual bool IsFishHidden(int fish) { return false; }
    virtual int GetFishX(int fish) { return 0; }

    // Characters: the situation a seat's character answers a request with (column 9 of its row
    // of the character situation table), -1 when the seat has no character.
    virtual int GetAskedSituation(int seat) { return -1; }
    virtual bool IsSpeechOn() { return false; }

private:
    GoFishAI* m_pAI = nullptr;
};
