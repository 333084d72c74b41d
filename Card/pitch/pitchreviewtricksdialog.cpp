/*
 * Supplies the trick family's review dialog with Pitch's data: the layout, the seats, the cards
 * and winners of the tricks, and the way back into play. The queries read the table's rules state
 * on each call and keep no copy. Only StartReplay changes that state, and it redraws the table
 * around the change.
 */
#include "Card/pitch/pitchreviewtricksdialog.h"

#include <algorithm>

#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchreviewtricksplayer.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"

namespace pitch_review_dialog {

// The four seats of the trick family's review, with the short hands' rows of six.
// clang-format off
constexpr TrickReviewLayout kLayout = {4, {
    {{249, 523}, {157, 313}, {250, 312}, {152, 199}, {209, 458}, true,  false, {0, 90},  {0, 68}},
    {{18, 284},  {4, 180},   {169, 267}, {71, 154},  {23, 224},  false, false, {0, 0},   {0, 22}},
    {{249, 100}, {157, 49},  {250, 186}, {152, 73},  {209, 38},  true,  false, {55, 0},  {55, 22}},
    {{495, 284}, {312, 180}, {295, 267}, {197, 154}, {443, 224}, false, true,  {90, 55}, {90, 33}},
}};
// clang-format on

}  // namespace pitch_review_dialog

PitchReviewTricksDialog::PitchReviewTricksDialog(PitchTable& table)
    : TrickReviewDialog(table.GetHooks(), pitch_review_dialog::kLayout, PITCH_NUM_TRICKS), m_table(table) {}

// The cast relies on MakePlayer, which creates a PitchReviewTricksPlayer for every seat.
PitchReviewTricksPlayer* PitchReviewTricksDialog::GetPlayer(int seat) const {
    return static_cast<PitchReviewTricksPlayer*>(GetReviewPlayer(seat));
}

TrickReviewPlayer* PitchReviewTricksDialog::MakePlayer(int seat) {
    return new PitchReviewTricksPlayer(*this, seat);
}

int PitchReviewTricksDialog::GetTrickNumber() const {
    return m_table.GetState().GetTrickNumber();
}

int PitchReviewTricksDialog::GetTrickLeader(int trick) const {
    return m_table.GetState().GetTrickLead(trick);
}

CardCode PitchReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    // Tricks count from 1, so 0 and anything past the last trick give EMPTY_CARD instead of
    // reaching the state.
    if (trick < 1 || trick > PITCH_NUM_TRICKS || !PitchState::IsSeat(seat)) return EMPTY_CARD;
    return m_table.GetState().GetPlayerCard(seat, trick);
}

int PitchReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    const PitchState& state = m_table.GetState();
    // Only tricks before the current one are complete. With the trick number at 4, tricks 1 to 3
    // have a winner, and trick 4 answers -1 with the text left untouched.
    if (trick < 1 || trick >= state.GetTrickNumber()) return -1;
    return state.GetTrickSummary(trick, text, textSize);
}

void PitchReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    const PitchState& state = m_table.GetState();
    // Any trick other than 0 gives the same full set, one card from each trick. Tricks not yet
    // played add no card of their own.
    for (int i = 0; i < PITCH_HAND_SIZE; i++)
        cards[i] = trick == 0 ? state.GetHand(seat)[i] : GetTrickCard(i + 1, seat);
    // Sorting comes before the possible reversal. In descending order south, west and north are
    // reversed and east is not; in ascending order only east is.
    state.SortHand(cards, PITCH_HAND_SIZE, seat);
    // Descending shows the sorted hand the other way; east's row runs the other way again.
    if (!state.GetSortAscending() != (seat == PITCH_EAST)) std::reverse(cards, cards + PITCH_HAND_SIZE);
}

bool PitchReviewTricksDialog::IsDealOnly() const {
    return m_table.GetState().AllPassed();
}

const char* PitchReviewTricksDialog::GetWholeHandTitleKey() const {
    return IsDealOnly() ? "SID_PITCH_REVIEWHAND" : "SID_CARD_REVIEWTRICKS";
}

void PitchReviewTricksDialog::BeforeReplay() {
    m_table.GetDisplay().HideStandings();
}

void PitchReviewTricksDialog::StartReplay(int trick, bool again) {
    // The display is reset before the state moves back and refreshed after it, so the redraw shows
    // the replayed position.
    m_table.GetDisplay().Reset();
    m_table.GetState().ReplayToTrick(trick, again);
    m_table.GetDisplay().Refresh();
}
