// The real Bridge room in an SDL window on an X server: the fixture of the Bridge real-window
// tests. It enters Bridge and tells when the human must call or play.
#pragma once

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/bridge/table/bridgeplayerdisplay.h"
#include "Card/bridge/table/bridgerubberscoredialog.h"
#include "tests/support/program/cardtablewindow.h"

namespace dravo_test {

// Looks the open Bridge table up afresh on each call, so a test holds no reference from an earlier
// table. The look-up's result is dereferenced unchecked, so Table(), State(), Display() and the
// fixture's queries need an open table, the condition StartBridge hands to StartTable.
inline BridgeTable& Table() {
    return *FindOpenBridgeTable();
}
inline BridgeState& State() {
    return Table().GetState();
}
inline BridgeDisplay& Display() {
    return Table().GetDisplay();
}

class BridgeWindowTest : public CardTableWindowTest {
protected:
    void StartBridge(bool fullScreen, int pace) {
        StartTable(
            fullScreen, pace, BRIDGE_GAME_NUMBER, [] { return FindOpenBridgeTable() != nullptr; },
            "Bridge table probe");
    }

    // A running script or a pending call remark makes this false even when the active seat is
    // South.
    static bool SouthMustCall() {
        BridgeState& s = State();
        return !Table().GetRoom().HasActiveScript() && !s.IsAuctionOver() && s.Live().activeSeat == SOUTH &&
               !s.Live().callRemarkPending && Display().GetCallDialog()->IsShown();
    }
    static bool HumanMustPlay() {
        BridgeState& s = State();
        if (Table().GetRoom().HasActiveScript() || !s.IsAuctionOver() || s.IsTrickComplete() ||
            s.IsHandOver())
            return false;
        // The seat can be other than South; a negative one is rejected before it is used to look
        // anything up.
        const int seat = s.GetNextToPlay();
        return seat >= 0 && s.Live().activeSeat == seat && s.IsPlayedByHuman(seat) &&
               s.GetPlayerCardPlayed(seat) == EMPTY_CARD;
    }
    static bool SheetShown() { return Display().GetRubberScoreDialog()->IsShown(); }
    // Tries the cards in hand order, stopping at the first EMPTY_CARD; the result is EMPTY_CARD
    // when none is legal.
    static CardCode FirstLegal(int seat) {
        const CardCode* hand = State().GetHand(seat);
        for (int i = 0; i < BRIDGE_NUM_TRICKS && hand[i] != EMPTY_CARD; i++) {
            bool mustFollow = false;
            if (State().IsLegalPlay(seat, hand[i], &mustFollow)) return hand[i];
        }
        return EMPTY_CARD;
    }
    static int CardsOnTable() {
        int n = 0;
        // Each comparison adds 0 or 1: cards from two seats give 2.
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
            n += State().GetPlayerCardPlayed(seat) != EMPTY_CARD;
        return n;
    }
};

}  // namespace dravo_test
