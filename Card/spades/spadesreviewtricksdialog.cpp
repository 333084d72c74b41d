/*
 * Supplies the trick review with data from the table's state and carries out the replay it asks
 * for. The getters answer for one trick, or one seat's card in it, with -1 or EMPTY_CARD when
 * there is no such entry. GetShownHand builds a whole hand from those answers, and a replay clears
 * the panels off the table before the state is wound back.
 */
#include "Card/spades/spadesreviewtricksdialog.h"

#include <algorithm>

#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"

SpadesReviewTricksDialog::SpadesReviewTricksDialog(SpadesTable& table)
    : TrickReviewDialog(table.GetHooks(), kFourSeatTrickReview, SPADES_NUM_TRICKS), m_table(table) {}

int SpadesReviewTricksDialog::GetTrickNumber() const {
    return m_table.GetState().GetTrickNumber();
}

int SpadesReviewTricksDialog::GetTrickLeader(int trick) const {
    const SpadesTrick* entry = m_table.GetState().GetTrick(trick);
    return entry ? entry->m_nLeader : -1;
}

CardCode SpadesReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    const SpadesTrick* entry = m_table.GetState().GetTrick(trick);
    return entry && seat >= 0 && seat < SPADES_NUM_PLAYERS ? entry->m_aCards[seat] : EMPTY_CARD;
}

int SpadesReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    const SpadesState& state = m_table.GetState();
    // For a trick not yet played, `text` is left unwritten, so a caller must look at the result
    // before using it.
    return state.IsTrickPlayed(trick) ? state.GetTrickSummary(trick, text, textSize) : -1;
}

void SpadesReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    // Tricks count from 1 and array slots from 0. The `trick` argument plays no part: the hand
    // holds the seat's cards from the whole history, and `cards` needs room for 13.
    for (int t = 1; t <= SPADES_NUM_TRICKS; t++) cards[t - 1] = GetTrickCard(t, seat);
    // A short history leaves gaps: the cards are packed first.
    CardCode* end =
        std::stable_partition(cards, cards + SPADES_HAND_SIZE, [](CardCode c) { return c != EMPTY_CARD; });
    const int shown = static_cast<int>(end - cards);
    SortCardsWithTrump(cards, shown, SPADES);
    const bool descending = !m_table.GetState().GetSortAscending();
    // East runs opposite to the other seats: its hand is reversed when the order is ascending,
    // theirs when it is descending. Only the packed part is turned, so the empty slots stay at the
    // end.
    if (descending != (seat == SPADES_EAST)) std::reverse(cards, end);
}

void SpadesReviewTricksDialog::BeforeReplay() {
    SpadesDisplay& display = m_table.GetDisplay();
    display.HideStandings();
    display.HideBidDisplay();
}

void SpadesReviewTricksDialog::StartReplay(int trick, bool again) {
    // The state has to change first, because Refresh draws what it finds there.
    m_table.GetState().ReplayToTrick(trick, again);
    m_table.GetDisplay().Refresh();
}
