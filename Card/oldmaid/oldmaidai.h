// The Old Maid computer player. Its one decision is which card to take from the previous
// seat's hand, a uniform draw over the slots: it is handed an OldMaidSeatView, which shows no
// cards at all. It also chooses what the computer characters say at the game's events.
#pragma once

#include "Card/oldmaid/oldmaidroomhooks.h"
#include "Card/oldmaid/oldmaidseatview.h"
#include "kivlib/kivlib.h"

// Events the characters remark on.
enum OldMaidRemarkEvent {
    OLDMAID_REMARK_FOUNDPAIR = 0,
    OLDMAID_REMARK_OUTOFCARDS = 1,
    OLDMAID_REMARK_FEWCARDS = 2,
    OLDMAID_REMARK_HOLDSTROLL = 3,
};

class OldMaidAI : public kivObject {
public:
    explicit OldMaidAI(OldMaidRoomHooks* hooks);
    ~OldMaidAI() override = default;

    void Init() {}
    // The seat of the view, the one to move, takes a random card of its giver's hand through the
    // pick script; false, doing nothing, when that hand is empty.
    bool StartTakeCard(const OldMaidSeatView& view);
    // Fills the request for an event concerning the view's seat; true when it names a situation.
    bool ChooseLine(const OldMaidSeatView& view, int event, LineRequest* request);

private:
    // A random computer seat to comment on a human's event; -1 when there is none.
    static int ChooseResponder(const OldMaidSeatView& view);

    OldMaidRoomHooks& m_hooks;
};
