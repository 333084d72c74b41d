/*
 * Decides a computer seat's turn one step at a time from a snapshot of its hand and the table.
 * CrookSeatView::Of copies the state, and Play looks at what is already selected and marked to
 * return the next step, so it keeps no memory between calls. The caller is expected to apply a
 * step and ask again with a fresh view. A match is preferred to a build, and a build to a discard.
 */
#include "Card/crook/crookai.h"

#include "kivlib/platform/kivassert.h"

CrookSeatView CrookSeatView::Of(const CrookState& state, int seat) {
    CrookSeatView view;
    for (int i = 0; i < CROOK_HAND_SIZE; i++) view.hand[i] = state.GetHandCard(seat, i);
    view.tableCount = state.CountTableCards();
    for (int i = 0; i < view.tableCount; i++) {
        view.table[i] = state.GetTableCard(i);
        view.tableSelected[i] = state.IsTableCardSelected(i) ? 1 : 0;
    }
    view.selectedHand = state.GetSelectedHandIndex();
    view.takePending = state.IsTakePending();
    return view;
}

bool CrookSeatView::CanCapture(int handIndex) const {
    return hand[handIndex] != EMPTY_CARD &&
           CrookState::CanMakeSumOn(table, tableCount, CrookState::GetCardValue(hand[handIndex]));
}

bool CrookSeatView::CanBuild(int handIndex) const {
    // A pending take rules out every build, so CanBuildAny is false until it is settled.
    return !takePending && hand[handIndex] != EMPTY_CARD &&
           CrookState::FindBuildTargetOn(hand, table, tableCount,
                                         CrookState::GetCardValue(hand[handIndex])) >= 0;
}

bool CrookSeatView::CanMatchAny() const {
    for (int i = 0; i < CROOK_HAND_SIZE; i++)
        if (CanCapture(i)) return true;
    return false;
}

bool CrookSeatView::CanBuildAny() const {
    for (int i = 0; i < CROOK_HAND_SIZE; i++)
        if (CanBuild(i)) return true;
    return false;
}

int CrookSeatView::CountSelectedTableCards() const {
    int n = 0;
    for (int i = 0; i < tableCount; i++) n += tableSelected[i] ? 1 : 0;
    return n;
}

// Needs a selected hand card, as selectedHand is used as an index. Marked cards worth 4 and 5
// match a hand card worth 9; no marks never match.
bool CrookSeatView::IsMatchMarked() const {
    int sum = 0;
    for (int i = 0; i < tableCount; i++)
        if (tableSelected[i]) sum += CrookState::GetCardValue(table[i]);
    return sum > 0 && sum == CrookState::GetCardValue(hand[selectedHand]);
}

// Exactly one table card may be marked, and another hand card must have the total as its rank: a 3
// played on a marked 5 needs an 8 elsewhere in the hand. The selected card itself does not count
// as that card.
bool CrookSeatView::IsBuildMarked() const {
    if (takePending || CountSelectedTableCards() != 1) return false;
    int total = CrookState::GetCardValue(hand[selectedHand]);
    for (int i = 0; i < tableCount; i++)
        if (tableSelected[i]) total += CrookState::GetCardValue(table[i]);
    if (total > CROOK_MAX_VALUE) return false;
    for (int i = 0; i < CROOK_HAND_SIZE; i++)
        if (i != selectedHand && hand[i] != EMPTY_CARD && GetRank(hand[i]) == total) return true;
    return false;
}

namespace crook_ai_detail {

bool IsFive(CardCode card) {
    return GetRank(card) == 5;
}

}  // namespace crook_ai_detail

CrookAIStep CrookAI::Play(const CrookSeatView& view) const {
    CrookAIStep step;
    const bool canMatch = view.CanMatchAny();
    const bool canBuild = view.CanBuildAny();
    const int selected = view.selectedHand;
    // With no match or build to make, whichever card is selected gets discarded.
    if (selected >= 0 && !canMatch && !canBuild) {
        step.kind = CROOK_AI_DISCARD;
        return step;
    }
    // A restored game may hold another player's choice: a hand card that cannot make the move
    // the seat would make is chosen again (a pending take keeps its card).
    if (selected < 0 ||
        (!view.takePending && !(canMatch ? view.CanCapture(selected) : view.CanBuild(selected)))) {
        step.kind = CROOK_AI_SELECT_HAND;
        // The same order as the moves themselves, so the card chosen here passes the check above
        // on the next call.
        step.handIndex = canMatch   ? ChooseCaptureCard(view)
                         : canBuild ? ChooseBuildCard(view)
                                    : ChooseDiscardCard(view);
        return step;
    }
    // The table cards: marked afresh unless those marked already make the move.
    if (!(canMatch ? view.IsMatchMarked() : view.IsBuildMarked())) {
        // The step carries a whole new set of marks, starting from all zeros, rather than changes
        // to the old ones.
        step.kind = CROOK_AI_SELECT_TABLE;
        const int v = CrookState::GetCardValue(view.hand[selected]);
        if (canMatch) {
            CrookState::MarkSumOn(view.table, view.tableCount, v, step.tableSelected);
        } else {
            const int i = CrookState::FindBuildTargetOn(view.hand, view.table, view.tableCount, v);
            if (i >= 0) step.tableSelected[i] = 1;
        }
        return step;
    }
    step.kind = canMatch ? CROOK_AI_MATCH : CROOK_AI_BUILD;
    return step;
}

int CrookAI::ChooseCaptureCard(const CrookSeatView& view) {
    using crook_ai_detail::IsFive;
    int best = -1;
    for (int i = 0; i < CROOK_HAND_SIZE; i++) {
        if (!view.CanCapture(i)) continue;
        // A later 5 replaces anything, a later other card only another non-5. If 5, 8, 5, 9 can
        // all capture, index 2 wins.
        if (IsFive(view.hand[i]) || best < 0 || !IsFive(view.hand[best])) best = i;
    }
    if (best < 0) {
        Assert("bestMatch != -1", "crookai", __LINE__);
        return 0;
    }
    return best;
}

int CrookAI::ChooseBuildCard(const CrookSeatView& view) {
    using crook_ai_detail::IsFive;
    int best = -1;
    for (int i = 0; i < CROOK_HAND_SIZE; i++) {
        if (!view.CanBuild(i)) continue;
        // The reverse preference: if 5, 3, 5, 4 can all build, index 3 wins.
        if (!IsFive(view.hand[i]) || best < 0 || IsFive(view.hand[best])) best = i;
    }
    if (best < 0) {
        Assert("bestMatch != -1", "crookai", __LINE__);
        return 0;
    }
    return best;
}

int CrookAI::ChooseDiscardCard(const CrookSeatView& view) {
    using crook_ai_detail::IsFive;
    int best = 0;
    // Stops at the first empty place, so the hand must be packed from the front.
    for (int i = 0; i < CROOK_HAND_SIZE && view.hand[i] != EMPTY_CARD; i++) {
        const int rank = GetRank(view.hand[i]);
        // While the best is a 5 any next card replaces it. For 5, 3, 9 the choice moves from index
        // 0 to 1 to 2; for 9, 5, 9 it stays at 0.
        if ((!IsFive(view.hand[i]) && rank > GetRank(view.hand[best])) || IsFive(view.hand[best])) best = i;
    }
    return best;
}
