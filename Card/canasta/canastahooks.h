// What the Canasta turn flow asks of its room beyond every table game's hooks: the animations of
// its moves, the meld highlights, speech and the developer trace. The Canasta room answers it;
// tests and self-play use stand-ins. Every animation ends by letting CanastaGame apply its move
// (CanastaGame::FinishDeal, CanastaGame::FinishMove) and cueing the room script.
#pragma once

#include "Card/canasta/canastameldplan.h"
#include "Card/cardtablehooks.h"
#include "shell/card/cardcode.h"

enum CanastaMoveKind {
    CANASTA_MOVE_PLAY_CARD,      // a card from the hand into a meld row
    CANASTA_MOVE_DRAW,           // the next stock card into the hand
    CANASTA_MOVE_PLAY_DISCARD,   // the discard top into the row of its rank
    CANASTA_MOVE_TAKE_AND_MELD,  // the discard top and the plan's melds
    CANASTA_MOVE_SEQUENCE,       // the plan's melds, then the discard
    CANASTA_MOVE_PICK_UP,        // the rest of the discard pile into the hand
    CANASTA_MOVE_UP_CARD,        // the next stock card onto the discard pile
};

// One animated move; the plan only for the take-and-meld and the sequence.
struct CanastaMove {
    int32_t m_nKind = CANASTA_MOVE_DRAW;
    int32_t m_nSeat = 0;
    CardCode m_nCard = EMPTY_CARD;  // the card played, or the sequence's discard (none to go out)
    int32_t m_nRow = 0;
    CanastaMeldPlan m_plan;
};

// The single plays a move is made of.
enum CanastaPlayKind { CANASTA_PLAY_MELD, CANASTA_PLAY_TAKE_TOP, CANASTA_PLAY_DISCARD };

// Told of each single play of a move just before it is applied; self-play checks them.
class CanastaPlayObserver {
public:
    virtual ~CanastaPlayObserver() = default;
    virtual void BeforePlay(int kind, int seat, CardCode card, int row) = 0;
};

class CanastaHooks : public CardTableHooks {
public:
    // Deals eleven cards to each seat; ends with CanastaGame::FinishDeal.
    virtual void StartDealAnimation() = 0;
    // Ends with CanastaGame::FinishMove.
    virtual void StartMoveAnimation(const CanastaMove& move) = 0;
    // The human's meld rows lose their pressed look at the start of each step.
    virtual void ResetMeldHighlights() {}
    // With speech on the go-out question and answer are only spoken.
    virtual bool IsSpeechOn() { return false; }
    // The developer build writes a trace line for every move.
    virtual bool IsDeveloperBuild() { return false; }
};
