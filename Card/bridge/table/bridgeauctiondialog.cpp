/*
 * Builds the auction grid once and refills it from the rules state whenever it is opened or
 * refreshed. Init creates the texts, suit symbols and ruled lines, and must run before Open or
 * FillCalls, which use the stored pointers without checking them. FillCalls hides all cells, then
 * works out for each one which call of which seat belongs there, so no cell keeps anything from an
 * earlier fill. The live and the review grid share this code and differ in size, position, row
 * count and whether early rounds may scroll away.
 */
#include "Card/bridge/table/bridgeauctiondialog.h"

#include <string>

#include "Card/bridge/bridgepictures.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

#define AUCTION_ASSERT(text) Assert(text, "bridgedisplay", __LINE__)

namespace {

constexpr int kOkayButtonId = 1;
constexpr int kAuctionEnterKey = 13;
constexpr int kColumnWidth = 70;
constexpr int kAuctionRowHeight = 17;
constexpr int kAuctionSuitSymbolViews[4] = {BRIDGE_CLUBS_SYMBOL_VIEW, BRIDGE_DIAMONDS_SYMBOL_VIEW,
                                            BRIDGE_HEARTS_SYMBOL_VIEW, BRIDGE_SPADES_SYMBOL_VIEW};
// The grid's columns, left to right.
constexpr int kColumnSeats[BRIDGE_AUCTION_COLUMNS] = {WEST, NORTH, EAST, SOUTH};

// Cells left empty before the dealer's column.
int LeadingBlanks(int dealer) {
    // The result is the dealer's column index in kColumnSeats. With East dealing it is 2, so
    // West's and North's cells in the first row stay empty. South falls to the default.
    switch (dealer) {
        case WEST:
            return 0;
        case NORTH:
            return 1;
        case EAST:
            return 2;
        default:
            return 3;
    }
}

// Whether the seat's first call falls in the grid's second row.
bool FirstCallInSecondRow(int seat, int dealer) {
    // True for seats whose column lies left of the dealer's, because the first row has already
    // passed them when the auction starts. With East dealing, West and North first call in the
    // second row. South has the last column, so it can always call in the first.
    switch (seat) {
        case WEST:
            return dealer != WEST;
        case NORTH:
            return dealer == EAST || dealer == SOUTH;
        case EAST:
            return dealer == SOUTH;
        default:
            return false;
    }
}

}  // namespace

// The row count must not exceed BRIDGE_AUCTION_MAX_ROWS, which sizes the cell arrays; the review's
// 7 rows use them fully.
BridgeAuctionDialog::BridgeAuctionDialog(BridgeTable& table, bool review)
    : kivDialogBox(review, nullptr),
      m_table(table),
      m_nRowCount(review ? 7 : 5),
      m_bLive(!review),
      m_bReview(review) {}

void BridgeAuctionDialog::Init() {
    SetPicture(m_bReview ? BRIDGE_AUCTION_REVIEW_VIEW : BRIDGE_AUCTION_LIVE_VIEW, 0);
    // The live box takes the table's top left corner, above West's hand and left of North's,
    // clear of the bidding box.
    if (m_bReview)
        MoveTo(154, 123);
    else
        MoveTo(5, 5);
    // Top left corner of the grid. The ruled lines at the end of Init repeat these numbers (39, 48
    // and 11, 51), so the two places must change together.
    const int left = m_bReview ? 39 : 11;
    const int top = m_bReview ? 48 : 51;
    AddText(nullptr, 0, GetString("SID_BRIDGE_AUCTION"), 73, m_bReview ? 350 : 294, 25, 3, 3, 1,
            (m_bReview ? ALIGN_RIGHT : ALIGN_HCENTER) | ALIGN_VCENTER, -1);
    if (m_bReview)
        m_pOkButton = AddButton(nullptr, kOkayButtonId, pictures::kOkButton, 137, 179, 3,
                                GetString("SID_GENERIC_OK"), 72, 75, 74, -1, kAuctionEnterKey);
    static const char* const kHeaders[BRIDGE_AUCTION_COLUMNS] = {
        "SID_GENERIC_DIRECTION_WEST", "SID_GENERIC_DIRECTION_NORTH", "SID_GENERIC_DIRECTION_EAST",
        "SID_GENERIC_DIRECTION_SOUTH"};
    for (int column = 0; column < BRIDGE_AUCTION_COLUMNS; column++)
        m_apHeaders[column] =
            AddText(nullptr, 0, GetString(kHeaders[column]), 31, 65, 17, left + kColumnWidth * column,
                    m_bReview ? 31 : 33, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    for (int row = 0; row < m_nRowCount; row++) {
        for (int column = 0; column < BRIDGE_AUCTION_COLUMNS; column++) {
            const int x = left + kColumnWidth * column;
            // The text is only a placeholder: FillCalls hides the cell and sets the real text
            // before showing it.
            m_apCallTexts[row][column] =
                AddText(nullptr, 0, "1    ", 31, kColumnWidth, kAuctionRowHeight, x,
                        top + kAuctionRowHeight * row + 1, 3, ALIGN_HCENTER | ALIGN_VCENTER, -1);
            // Each cell gets a spade symbol to begin with. FillCalls later swaps the picture
            // without moving the view, so the centring below, worked out from the spade's height,
            // serves all four suits.
            kivView* suit = AddView(nullptr, -1, BRIDGE_SPADES_SYMBOL_VIEW, x + 30,
                                    top + kAuctionRowHeight * row - 1, 3, 0, 255, false);
            // The symbol sits in the middle of its cell, between the grid's rules, as the call's
            // figure does.
            if (suit)
                suit->SetPosition(x + 30, top + kAuctionRowHeight * row + 1 +
                                              (kAuctionRowHeight - suit->GetHeight()) / 2 -
                                              suit->GetCelOffsetY());
            m_apSuitViews[row][column] = suit;
        }
    }
    if (m_bReview) {
        // A grid needs one rule more than it has rows or columns. The lengths include the closing
        // pixel: 4 * 70 + 1 = 281 across, 7 * 17 + 1 = 120 down for the review and 5 * 17 + 1 = 86
        // for the live grid.
        for (int i = 0; i <= 7; i++) AddHorizontalRule(39, 48 + kAuctionRowHeight * i, 281);
        for (int i = 0; i <= 4; i++) AddVerticalRule(39 + kColumnWidth * i, 48, 120);
        AddHorizontalRule(2, 174, 355);
    } else {
        for (int i = 0; i <= 5; i++) AddHorizontalRule(11, 51 + kAuctionRowHeight * i, 281);
        for (int i = 0; i <= 4; i++) AddVerticalRule(11 + kColumnWidth * i, 51, 86);
    }
}

void BridgeAuctionDialog::Open() {
    Show();
    if (m_pOkButton) m_pOkButton->Show();
    FillCalls();
}

// Does not show the dialog itself, so it can also refresh a grid that is currently hidden.
void BridgeAuctionDialog::FillCalls() {
    BridgeState& state = m_table.GetState();
    const BridgeHandState& live = state.Live();
    for (kivText* header : m_apHeaders) header->Show();
    for (int row = 0; row < m_nRowCount; row++)
        for (int column = 0; column < BRIDGE_AUCTION_COLUMNS; column++) {
            m_apCallTexts[row][column]->Hide();
            m_apSuitViews[row][column]->Hide();
        }
    const int dealer = state.GetDealer();
    const bool over = state.IsAuctionOver();
    const int filled = live.callCount + LeadingBlanks(dealer);
    int skip = 0;
    if (m_bLive) {
        // Rounds up to whole rows, keeping one more cell for the question mark while the auction
        // runs. With North dealing and 20 calls made, filled is 21 and (21 + 1 + 3) / 4 gives 6
        // rows, so the five-row grid skips one.
        const int rowsNeeded = (filled + (over ? 0 : 1) + 3) / 4;
        skip = rowsNeeded > m_nRowCount ? rowsNeeded - m_nRowCount : 0;
    }
    const int caller = over ? -1 : state.GetCurrentCaller();
    for (int row = 0; row < m_nRowCount; row++) {
        for (int column = 0; column < BRIDGE_AUCTION_COLUMNS; column++) {
            const int seat = kColumnSeats[column];
            // Which of the seat's own calls, counted from 1, belongs in this cell. With East
            // dealing and no skip, West's top cell gives 0 + 1 - 1 = 0 and stays blank, and its
            // second cell gives 1. If one row is skipped, that first call moves up to the top row.
            const int number = row + 1 + skip - (FirstCallInSecondRow(seat, dealer) ? 1 : 0);
            if (number < 1) continue;
            kivText* cell = m_apCallTexts[row][column];
            const int count = state.GetPlayerCallCount(seat);
            if (number > count) {
                // The question mark goes only into the cell right after the caller's last call.
                // Once the auction is over, caller is -1 and matches no seat.
                if (seat == caller && number == count + 1) {
                    cell->SetText(GetString("SID_GENERIC_QUESTIONMARK"));
                    cell->Show();
                }
                continue;
            }
            const int call = state.GetPlayerCall(seat, number);
            if (call == BRIDGE_CALL_PASS) {
                cell->SetText(GetString("SID_BRIDGE_PASS"));
            } else if (call == BRIDGE_CALL_DOUBLE) {
                cell->SetText(GetString("SID_BRIDGE_DBL"));
            } else if (call == BRIDGE_CALL_REDOUBLE) {
                cell->SetText(GetString("SID_BRIDGE_REDBL"));
            } else if (IsBridgeBid(call)) {
                const int level = BridgeBidLevel(call);
                const int denomination = BridgeBidDenomination(call);
                if (denomination == BRIDGE_DENOMINATION_NOTRUMP) {
                    cell->SetText(GetString(BridgeNotrumpKey(level)));
                } else {
                    cell->SetText((std::to_string(level) + "    ").c_str());
                    // Notrump was handled above, so the denomination is a suit numbered from 1 for
                    // clubs, and subtracting 1 gives the array index.
                    m_apSuitViews[row][column]->SetView(kAuctionSuitSymbolViews[denomination - 1]);
                    m_apSuitViews[row][column]->Show();
                }
            } else {
                AUCTION_ASSERT(call < BRIDGE_CALL_1C ? "callIndex >= BRIDGE_CALL_1C"
                                                     : "callIndex <= BRIDGE_CALL_7NT");
                // An unknown code leaves the cell hidden, since the Show below is skipped.
                continue;
            }
            cell->Show();
        }
    }
}

void BridgeAuctionDialog::OnButtonClicked(int32_t id) {
    // The dialog closes even if the id is unexpected; the object stays and can be opened again.
    if (id != kOkayButtonId) AUCTION_ASSERT("buttonID == OKAY_BUTTON_ID");
    Hide();
}

#undef AUCTION_ASSERT
