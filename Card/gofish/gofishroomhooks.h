// What the Go Fish turn flow and computer player ask of the room beyond every table game's hooks:
// the animations, the table, the pond and the characters' answers. The Go Fish room implements
// it; tests and self-play use stand-ins.
#pragma once

#include "Card/cardtablehooks.h"
#include "Card/gofish/gofishstate.h"

class GoFishAI;

class GoFishRoomHooks : public GoFishStateHost, public CardTableHooks {
public:
    // The computer player whose memory every new hand clears; may be null.
    void SetAI(GoFishAI* ai) { m_pAI = ai; }
    void ClearAIMemory() override;

    // The animations, each the room script's child; when one ends the room script is cued. Each
    // applies its move through the moves of GoFishGame.
    virtual void StartDealAnimation() = 0;
    virtual void StartRemoveFourOfAKindAnimation(int i1, int i2, int i3, int i4) = 0;
    virtual void StartAskForCardsAnimation() = 0;
    // `fish` is the pond fish the card comes out of, -1 none.
    virtual void StartFishForCardsAnimation(int fish) = 0;
    virtual void StartRefillEmptyHandAnimation() = 0;

    // Table.
    virtual void StartPond() {}
    virtual void HideBalloons() {}
    // The seat's bottle blinks while the game waits for the human's "Go Fish".
    virtual void StartBottleBlinking(int seat) {}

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
