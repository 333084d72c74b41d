// What the Rummy 500 rules and turn flow ask of their room beyond every table game's hooks: the
// deal, the stock draw, the pick from the discard pile, the discard and the computer seat's melds
// as animations. Each animation makes its change in the rules state when it ends (the deal
// through RummyGame::FinishDeal) and cues the room script. The room answers it; tests and
// self-play use stand-ins.
#pragma once

#include "Card/cardtablehooks.h"
#include "Card/rummy500/rummymovelist.h"
#include "shell/card/cardcode.h"

class RummyHooks : public CardTableHooks {
public:
    virtual void StartDealAnimation() = 0;
    virtual void StartStockDrawAnimation(int seat) = 0;
    // Takes the discard at `index` and every card above it.
    virtual void StartPickAnimation(int seat, int index) = 0;
    // (x, y) is where the human dropped the card, (0, 0) when it was not dropped.
    virtual void StartDiscardAnimation(int seat, CardCode card, int x, int y) = 0;
    // Plays the moves with RummyState::PlayMove, then sets the seat's bDoneMelding. `moves` stays
    // the caller's and unchanged until the animation ends.
    virtual void StartMeldAnimation(int seat, const RummyMoveList& moves) = 0;
};

// The rules state's hooks when it has no room: nothing shown, said or animated.
class RummyNoHooks : public RummyHooks {
public:
    void CueRoomScript(int) override {}
    void ShowStandings(bool) override {}
    void StartDealAnimation() override {}
    void StartStockDrawAnimation(int) override {}
    void StartPickAnimation(int, int) override {}
    void StartDiscardAnimation(int, CardCode, int, int) override {}
    void StartMeldAnimation(int, const RummyMoveList&) override {}
};
