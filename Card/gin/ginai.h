// The Gin computer player: takes the up card or the discard by a few ordered rules, discards
// the deadwood card with the least meld potential and danger, knocks as soon as its target
// allows, lowers that target at expert level as the opponent's hand firms up, and picks the
// character remarks. It keeps no data and decides only from its seat's view.
#pragma once

#include "Card/gin/ginseatview.h"
#include "Card/gin/ginstate.h"
#include "kivlib/kivlib.h"
#include "shell/linerequest.h"

constexpr int GIN_SKILL_EXPERT = 3;

class GinAI : public kivObject {
public:
    explicit GinAI(GinState& state) : m_state(state) {}

    void Init() {}
    // For a seat with ten cards: take the top of the discard pile (else pass on the up card or
    // draw from the stock). A card the seat discarded itself in this hand is never taken back.
    bool ShouldITakeUpCard(int seat);
    // For a seat with eleven cards: the card to discard, and whether to knock with it.
    CardCode ChooseDiscard(int seat, bool& knock);
    // The two ratings of a deadwood card; higher means keep.
    int RateMeldPotential(int seat, CardCode card, const CardCode* candidates, const CardCode* grouping,
                          int skill) const;
    int RateDanger(int seat, CardCode card, const CardCode* candidates, const CardCode* grouping,
                   int skill) const;
    // Expert only: may lower the seat's knock target.
    void UpdateExpertKnockTarget(int seat);
    // The remark for a flow event; false when nothing is said.
    bool ChooseLine(int event, int seat, LineRequest& line) const;

private:
    GinState& m_state;
};
