/*
 * Reads the stage on each call, so selectability follows the hand's progress.
 */
#include "Card/skat/skatreviewtrickscarddisplay.h"

#include "Card/skat/skatstate.h"

bool SkatReviewTricksCardDisplay::IsSelectable() {
    return m_state.GetGameStage() >= SKAT_GS_SCORING;
}
