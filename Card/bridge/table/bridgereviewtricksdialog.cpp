/*
 * Feeds the trick family's review dialog with Bridge data by overriding its hooks. The base class
 * runs the dialog and asks here for leaders, cards, winners and hands, which are read from the
 * live hand on each call. The extra button opens the auction's review, and a replay goes through
 * the state before the table is redrawn.
 */
#include "Card/bridge/table/bridgereviewtricksdialog.h"

#include <algorithm>

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/stringlookup.h"

BridgeReviewTricksDialog::BridgeReviewTricksDialog(BridgeTable& table)
    : TrickReviewDialog(table.GetHooks(), kFourSeatTrickReview, BRIDGE_NUM_TRICKS), m_table(table) {}

TrickReviewPlayer* BridgeReviewTricksDialog::MakePlayer(int seat) {
    return new BridgeReviewTricksPlayer(*this, seat);
}

void BridgeReviewTricksDialog::AddGameControls() {
    AddButton(nullptr, BRIDGE_REVIEW_AUCTION, pictures::kWideButton, 585, 284, 1,
              GetString("SID_BRIDGE_REVIEWAUCTION"), 72, 72, 72, -1, 0);
}

// The auction button belongs to the whole-hand review and is hidden for the last trick alone.
void BridgeReviewTricksDialog::ShowGameControls(bool wholeHand) {
    kivButton* auction = GetButton(BRIDGE_REVIEW_AUCTION);
    if (wholeHand)
        auction->Show();
    else
        auction->Hide();
}

void BridgeReviewTricksDialog::OnGameButton() {
    m_table.GetDisplay().ShowAuction(true);
}

bool BridgeReviewTricksDialog::IsDealOnly() const {
    return m_table.GetState().Live().passedOut;
}

const char* BridgeReviewTricksDialog::GetWholeHandTitleKey() const {
    return IsDealOnly() ? "SID_BRIDGE_REVIEWHAND" : "SID_CARD_REVIEWTRICKS";
}

int BridgeReviewTricksDialog::GetTrickNumber() const {
    return m_table.GetState().GetTrickNumber();
}

// Tricks count from 1 and the array from 0, so trick must be at least 1 here and in GetTrickCard.
int BridgeReviewTricksDialog::GetTrickLeader(int trick) const {
    return m_table.GetState().Live().tricks[trick - 1].leader;
}

CardCode BridgeReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    return m_table.GetState().Live().tricks[trick - 1].cards[seat];
}

int BridgeReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    return m_table.GetState().GetTrickHistory(trick, text, textSize);
}

void BridgeReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    const BridgeState& state = m_table.GetState();
    const BridgeHandState& live = state.Live();
    // Trick 0 reads the hand as held; otherwise the thirteen cards are gathered from what the seat
    // played to each trick, whichever trick is selected.
    for (int i = 0; i < BRIDGE_NUM_TRICKS; i++)
        cards[i] = trick == 0 ? live.players[seat].hand[i] : live.tricks[i].cards[seat];
    const int trump =
        trick > 0 && state.IsAuctionOver() && state.GetTrumpSuit() != 0 ? state.GetTrumpSuit() : SPADES;
    SortCardsWithTrump(cards, BRIDGE_NUM_TRICKS, trump);
    // East runs opposite to the other seats: with descending order the others are reversed and
    // East is not, with ascending order only East is.
    if (!state.GetSortAscending() != (seat == EAST)) std::reverse(cards, cards + BRIDGE_NUM_TRICKS);
}

void BridgeReviewTricksDialog::BeforeReplay() {
    m_table.GetDisplay().HideRubberScore();
}

void BridgeReviewTricksDialog::StartReplay(int trick, bool again) {
    BridgeDisplay& display = m_table.GetDisplay();
    // The state must change first, because Refresh draws from it.
    m_table.GetState().StartReplay(trick, again);
    display.HidePlaySummary();
    display.Refresh();
}
