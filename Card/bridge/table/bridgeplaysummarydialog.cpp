/*
 * Builds a small fixed panel once in Init and refills it from the state in Update. Init creates
 * the texts, the suit symbol and the ruled box with placeholder contents; Update reads the
 * contract and the tricks won, writes them into those controls and shows the panel. Init must
 * therefore come first, since Update uses the control pointers untested.
 */
#include "Card/bridge/table/bridgeplaysummarydialog.h"

#include <string>

#include "Card/bridge/bridgepictures.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace {

// Indexed by denomination less one, so the order must follow the denominations from clubs to
// spades.
constexpr int kSummarySuitSymbolViews[4] = {BRIDGE_CLUBS_SYMBOL_VIEW, BRIDGE_DIAMONDS_SYMBOL_VIEW,
                                            BRIDGE_HEARTS_SYMBOL_VIEW, BRIDGE_SPADES_SYMBOL_VIEW};
constexpr uint8_t kLineRed = 35, kLineGreen = 60, kLineBlue = 71;

// South is also the answer for any value that is not one of the other three seats.
const char* CompassKey(int seat) {
    switch (seat) {
        case NORTH:
            return "SID_GENERIC_DIRECTION_N";
        case EAST:
            return "SID_GENERIC_DIRECTION_E";
        case WEST:
            return "SID_GENERIC_DIRECTION_W";
        default:
            return "SID_GENERIC_DIRECTION_S";
    }
}

}  // namespace

BridgePlaySummaryDialog::BridgePlaySummaryDialog(BridgeTable& table)
    : kivDialogBox(false, nullptr), m_table(table) {}

void BridgePlaySummaryDialog::Init() {
    SetPicture(BRIDGE_PLAY_SUMMARY_VIEW, 0);
    MoveTo(3, 26);
    // The title centred in the panel's own band, as in every dialog.
    dialoglook::AddTitle(*this, 0, GetString("SID_BRIDGE_CONTRACT"), 1);
    m_pContractText = AddText(nullptr, 0, "", 31, 100, 15, 29, 42, 26, ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_pDeclarerText = AddText(nullptr, 0, "", 31, 60, 15, 60, 42, 26, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // Clubs is only a starting picture; Update swaps in the contract's suit or hides the symbol.
    m_pSuitSymbol = AddView(nullptr, -1, BRIDGE_CLUBS_SYMBOL_VIEW, 38, 39, 3, 0, 255, false);
    m_pMadeLabel = AddText(nullptr, 0, GetString("SID_BRIDGE_MADE"), 31, 100, 15, 28, 64, 26,
                           ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_pLostLabel = AddText(nullptr, 0, GetString("SID_BRIDGE_LOST"), 31, 100, 15, 84, 64, 26,
                           ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_pMadeCount = AddText(nullptr, 0, "", 31, 30, 15, 28, 80, 26, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pLostCount = AddText(nullptr, 0, "", 31, 30, 15, 84, 80, 26, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    // A box of two rows, the lower one split, each line doubled one pixel to the right and below.
    for (int shift = 0; shift <= 1; shift++) {
        const int priority = 2 - shift;
        for (int y : {38, 58, 98})
            AddRect(nullptr, 0, 107, 1, 19 + shift, y + shift, priority, kLineRed, kLineGreen, kLineBlue, 0,
                    0, 0);
        for (int x : {19, 125})
            AddRect(nullptr, 0, 1, 60, x + shift, 38 + shift, priority, kLineRed, kLineGreen, kLineBlue, 0, 0,
                    0);
        // The divider starts at 60, just under the middle line at 58 and its copy at 59, so only
        // the lower row is split.
        AddRect(nullptr, 0, 1, 38, 72 + shift, 60 + shift, priority, kLineRed, kLineGreen, kLineBlue, 0, 0,
                0);
    }
}

void BridgePlaySummaryDialog::Update() {
    BridgeState& state = m_table.GetState();
    m_bShowSuitSymbol = true;
    std::string text = FormatText("%d", {state.GetContractLevel()});
    const int denomination = state.GetContractDenomination();
    // A suit contract shows the bare level beside the symbol; any other denomination has the
    // notrump text appended to the level and no symbol.
    if (denomination >= BRIDGE_DENOMINATION_CLUBS && denomination <= BRIDGE_DENOMINATION_SPADES) {
        m_pSuitSymbol->SetView(kSummarySuitSymbolViews[denomination - 1]);
    } else {
        m_bShowSuitSymbol = false;
        text += GetString("SID_BRIDGE_NT");
    }
    m_pContractText->SetText(text.c_str());
    const int doubles = state.GetContractDoubles();
    // An undoubled contract gets five blanks in place of the doubling text, ahead of the
    // declarer's compass letter.
    text = doubles == 2   ? GetString("SID_BRIDGE_REDBL_SPACE")
           : doubles == 1 ? GetString("SID_BRIDGE_DBL_SPACE")
                          : "     ";
    text += GetString(CompassKey(state.GetDeclarer()));
    m_pDeclarerText->SetText(text.c_str());
    // Tricks are counted per seat, so partners are added together. If West declares with
    // North-South on 4 tricks and East-West on 5, the made count is 5 and the lost count 4.
    const int northSouth = state.GetTricksWon(NORTH) + state.GetTricksWon(SOUTH);
    const int eastWest = state.GetTricksWon(EAST) + state.GetTricksWon(WEST);
    const bool declarerNorthSouth = BridgeState::GetSide(state.GetDeclarer()) == BridgeState::GetSide(SOUTH);
    m_pMadeCount->SetText(FormatText("%d", {declarerNorthSouth ? northSouth : eastWest}).c_str());
    m_pLostCount->SetText(FormatText("%d", {declarerNorthSouth ? eastWest : northSouth}).c_str());
    Show();
    m_pContractText->Show();
    m_pDeclarerText->Show();
    // Hiding is explicit because the symbol may still be up from an earlier suit contract.
    if (m_bShowSuitSymbol)
        m_pSuitSymbol->Show();
    else
        m_pSuitSymbol->Hide();
    for (kivText* t : {m_pMadeLabel, m_pLostLabel, m_pMadeCount, m_pLostCount}) t->Show();
}
