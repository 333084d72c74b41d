// What the Tarot turn flow asks of its room beyond every table game's hooks: the deal, play,
// sweep and chien animations, the bid and declarations dialogs, the refusal of a human's move
// and the trick review. The Tarot room will implement it; tests and self-play use stand-ins.
// An animation ends by letting TarotGame apply its change to the state (FinishDeal,
// FinishPlayCard, FinishChienIn, FinishChien) and cueing the room script; the sweep only cues.
#pragma once

#include "Card/cardtablehooks.h"
#include "shell/card/cardcode.h"

class TarotHooks : public CardTableHooks {
public:
    virtual void StartDealAnimation() = 0;
    virtual void StartPlayCardAnimation(int seat, CardCode card) = 0;
    // The sweep of the full trick to its winner; the next step clears the trick.
    virtual void StartSweepAnimation(int winner) = 0;
    // The six chien cards fly into the taker's hand.
    virtual void StartChienInAnimation(int taker) = 0;
    // A computer taker's six discards, already in the chien, fly there.
    virtual void StartChienOutAnimation(int taker) = 0;
    // A human seat's dialogs; they answer through TarotGame::AnswerBid and AnswerDeclarations.
    virtual void ShowBidDialog(int seat) {}
    virtual void ShowDeclarationsDialog(int seat) {}
    // A human's move refused, with the state's reason code.
    virtual void ShowInvalidPlay(int reason) {}
    // The review of the hand's tricks: all of them or the last, keeping the trick shown or not.
    virtual void ShowTrickReview(bool fullReview, bool keepShown) {}
};
