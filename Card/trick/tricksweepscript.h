// The sweep of a finished trick: after a pause the trick's cards, one from each seat, go to the
// winner at the player's pace and pass under the hands. It runs as the room script's child and
// ends by cueing the room script and removing itself.
#pragma once

#include "Card/trick/trickreviewlayout.h"
#include "kivlib/kivscript.h"

class CardDisplay;
class CardTableRoomBase;

class TrickSweepScript : public kivScript {
public:
    // The game gives each seat's trick card with SetTrickCard before the script runs.
    TrickSweepScript(CardTableRoomBase& room, int seats, int winner, TrickPoint to, int pauseTicks);
    void HandleState() override;

    void SetTrickCard(int seat, CardDisplay* card) { m_apCards[seat] = card; }

private:
    CardTableRoomBase& m_room;
    CardDisplay* m_apCards[kTrickReviewMaxSeats] = {};
    const int m_nSeats;
    const int m_nWinner;
    const TrickPoint m_to;
    const int m_nPauseTicks;
};

// Moves the card to the point at the pace, or puts it there at once with pace 0. The motion
// cues `cue` (may be null) on arrival.
void MoveTrickCard(CardDisplay* card, TrickPoint to, int pace, kivScript* cue);
// Where the seat's figure stands; `noFigure` without one.
TrickPoint GetTrickFigurePoint(int seat, TrickPoint noFigure);
// Shows a deal's flying card in the dealer's colours on the dealer's plaque (at `noFigure`
// without the dealer's figure) at the priority and sends it to `to`; it cues `cue` on arrival.
void FlyTrickDealtCard(CardDisplay* flying, int dealer, TrickPoint noFigure, TrickPoint to, int priority,
                       kivScript* cue);
