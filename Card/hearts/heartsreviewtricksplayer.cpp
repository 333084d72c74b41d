/*
 * Shows one seat of the trick review: its card with a points plate, or the cards it passed while
 * the dialog's button is held. ShowTrick lets the base class draw the trick, adds the plate, and
 * then asks the dialog whether the pass is being shown. If so, the pass cards take the place of
 * the trick card and plate, and IsMarked also picks out the received cards in the hand. Init must
 * come before ShowTrick, because the pass displays are used without null checks.
 */
#include "Card/hearts/heartsreviewtricksplayer.h"

#include <algorithm>

#include "Card/hearts/heartsreviewtricksdialog.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace hearts_review_player {

// The points plate's offset from the seat's trick card: beside or above it, clear of every
// card of the trick and of the name plates.
constexpr TrickPoint kPlateOffset[] = {{75, 60}, {0, -24}, {-68, 10}, {32, -24}};
// The points text is the table's readable 13-pixel face.
constexpr int kPointsFont = 12;
// clang-format off
constexpr TrickPoint kPassOrigin[] = {{234, 342}, {120, 253}, {234, 155}, {346, 253}};
// clang-format on

int ValidSeat(int seat) {
    // An out-of-range seat becomes South, so the static position functions can index their tables
    // with any number.
    return seat < 0 || seat >= HEARTS_NUM_PLAYERS ? HEARTS_SOUTH : seat;
}

}  // namespace hearts_review_player

HeartsReviewTricksPlayer::HeartsReviewTricksPlayer(HeartsReviewTricksDialog& dialog, int seat)
    : TrickReviewPlayer(dialog, seat), m_hearts(dialog) {}

HeartsReviewTricksPlayer::~HeartsReviewTricksPlayer() {
    for (auto*& card : m_apPass) {
        delete card;
        card = nullptr;
    }
}

void HeartsReviewTricksPlayer::GetTrickCardPosition(int seat, bool lastTrickOnly, int& x, int& y) {
    // The two forms of the review place the trick card differently, so the plate, which is
    // positioned from it, follows along.
    const TrickReviewSeatLayout& layout = kFourSeatTrickReview.seat[hearts_review_player::ValidSeat(seat)];
    const TrickPoint p = lastTrickOnly ? layout.trickCardLastTrick : layout.trickCardWholeHand;
    x = p.x;
    y = p.y;
}

void HeartsReviewTricksPlayer::GetPointsPlatePosition(int seat, bool lastTrickOnly, int& x, int& y) {
    // The seat is corrected here as well as in the call below, because it also indexes
    // kPlateOffset. For seat 2 the plate lands 68 left of the trick card and 10 below it.
    seat = hearts_review_player::ValidSeat(seat);
    GetTrickCardPosition(seat, lastTrickOnly, x, y);
    x += hearts_review_player::kPlateOffset[seat].x;
    y += hearts_review_player::kPlateOffset[seat].y;
}

void HeartsReviewTricksPlayer::Init() {
    TrickReviewPlayer::Init();
    for (auto*& card : m_apPass) card = new HeartsReviewTricksCardDisplay(m_dialog, m_nSeat, m_nSeat);
    AddPointsPlate(hearts_review_player::kPointsFont);
}

// Sorts in place and expects empty slots at the end. With 10 cards in 13 slots only the first 10
// are reversed; reversing all 13 would put the gaps in front.
void HeartsReviewTricksPlayer::OrderForShow(CardCode* cards, int count) const {
    SortCardsWithTrump(cards, count, HEARTS);
    int shown = 0;
    while (shown < count && cards[shown] != EMPTY_CARD) shown++;
    const bool descending = !m_hearts.GetTable().GetState().GetSortAscending();
    // The comparison works as an exclusive or. With an ascending sort only East is reversed; with
    // a descending sort every seat but East is.
    if (descending != (m_nSeat == HEARTS_EAST)) std::reverse(cards, cards + shown);
}

bool HeartsReviewTricksPlayer::IsMarked(CardCode card, int trick) const {
    if (TrickReviewPlayer::IsMarked(card, trick)) return true;
    if (!m_hearts.IsShowingPass()) return false;
    // While the pass is shown, the cards this seat received are marked too.
    const HeartsState& state = m_hearts.GetTable().GetState();
    // Finds the giver by looking for the seat whose pass target is this one, so no direction needs
    // to be handled here. A seat that passes to itself is skipped, since its own cards were not
    // received.
    for (int from = 0; from < HEARTS_NUM_PLAYERS; from++) {
        if (from == m_nSeat || state.GetPassTarget(from) != m_nSeat) continue;
        const CardCode* given = state.Live().m_aGivenCards[from];
        if (std::find(given, given + HEARTS_PASS_COUNT, card) != given + HEARTS_PASS_COUNT) return true;
    }
    return false;
}

void HeartsReviewTricksPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    // Tricks count from 1. Any other number leaves the seat as it was last drawn.
    if (trick < 1 || trick > HEARTS_NUM_TRICKS) return;
    TrickReviewPlayer::ShowTrick(lastTrickOnly, trick);
    TrickPoint plate{};
    GetPointsPlatePosition(m_nSeat, lastTrickOnly, plate.x, plate.y);
    const int points =
        m_hearts.GetTable().GetState().GetCardPoints(m_hearts.GetTrickCard(trick, m_nSeat), true);
    // Only exactly 1 takes the singular text; 0 and 2 both use the plural.
    const char* key = points == 1 ? "SID_HEARTS_CARDPOINT_FORMAT" : "SID_HEARTS_CARDPOINTS_FORMAT";
    ShowPointsPlate(plate, FormatText(GetString(key), {points}).c_str());
    // This comes last because ShowPassCards hides the trick card and the plate that the steps
    // above have just shown.
    if (m_hearts.IsShowingPass())
        ShowPassCards();
    else
        HidePassCards();
}

void HeartsReviewTricksPlayer::ShowPassCards() {
    CardCode cards[HEARTS_PASS_COUNT] = {};
    // Works on a copy, since packing and sorting would otherwise reorder the cards in the live
    // state.
    for (int i = 0; i < HEARTS_PASS_COUNT; i++)
        cards[i] = m_hearts.GetTable().GetState().Live().m_aGivenCards[m_nSeat][i];
    std::stable_partition(cards, cards + HEARTS_PASS_COUNT, [](CardCode c) { return c != EMPTY_CARD; });
    OrderForShow(cards, HEARTS_PASS_COUNT);
    GetTrickCard()->Hide();
    HidePointsPlate();
    for (int i = 0; i < HEARTS_PASS_COUNT; i++) {
        HeartsReviewTricksCardDisplay* display = m_apPass[i];
        // The origin belongs to the seat and i is the place in the row, so the cards run in the
        // order just sorted, with any empty slots at the end.
        const TrickPoint at = RowPosition(hearts_review_player::kPassOrigin[m_nSeat], i);
        display->m_nCard = cards[i];
        display->SetPosition(at.x, at.y);
        display->SetPriority(RowPriority(i, HEARTS_PASS_COUNT));
        // An empty slot hides itself.
        display->Show();
    }
}

void HeartsReviewTricksPlayer::HidePassCards() {
    for (auto* card : m_apPass) card->Hide();
}
