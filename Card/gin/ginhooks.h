// What the Gin turn flow asks of its room beyond every table game's hooks: the deal, draw and
// discard animations. The Gin room answers it; tests and self-play use stand-ins. An animation
// ends by letting GinGame apply its move to the state (GinGame::FinishDraw,
// GinGame::FinishDiscard; the stand-ins deal with GinGame::FinishDeal) and cueing the room
// script.
#pragma once

#include "Card/cardtablehooks.h"
#include "shell/card/cardcode.h"

class GinHooks : public CardTableHooks {
public:
    virtual void StartDealAnimation() = 0;
    virtual void StartDrawAnimation(int seat, bool fromDiscards) = 0;
    virtual void StartDiscardAnimation(int seat, CardCode card, bool knock) = 0;
};
