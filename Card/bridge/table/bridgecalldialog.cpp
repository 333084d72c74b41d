/*
 * Offers the calls as buttons and passes the chosen one to the game. Init creates all buttons,
 * symbols and score texts and must come before Update, which fills the score texts without
 * checking the pointers. Update asks the rules state about each call and sets the buttons to
 * match, then writes the scores from the bidder's side. A click is checked against the rules state
 * again; in a tutorial it is compared with the expected action and moves the tutorial on,
 * otherwise the box hides and the game makes the call.
 */
#include "Card/bridge/table/bridgecalldialog.h"

#include <string>

#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgepictures.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"
#include "shell/tutorial.h"

#define CALLDIALOG_ASSERT(text) Assert(text, "bridgedisplay", __LINE__)

namespace {

// In the middle of the table, between West's and East's hands and below North's.
constexpr int kLeft = 372;
constexpr int kTop = 112;
constexpr int kCallEnterKey = 13;
// A bid that is not allowed keeps its place, its label faded.
constexpr int kDisabledFont = 66;
constexpr int kCallSuitSymbolViews[4] = {BRIDGE_CLUBS_SYMBOL_VIEW, BRIDGE_DIAMONDS_SYMBOL_VIEW,
                                         BRIDGE_HEARTS_SYMBOL_VIEW, BRIDGE_SPADES_SYMBOL_VIEW};
constexpr int kColumnStep = 39;
constexpr int kRowStep = 21;
constexpr int kMouseDown = 1;
constexpr int kMouseUp = 2;

// The label of a bid's button: the level and room for the suit symbol, or the notrump text.
std::string BidLabel(int call) {
    const int level = BridgeBidLevel(call);
    if (BridgeBidDenomination(call) == BRIDGE_DENOMINATION_NOTRUMP) return GetString(BridgeNotrumpKey(level));
    return std::to_string(level) + "    ";
}

}  // namespace

const char* BridgeNotrumpKey(int level) {
    static const char* const kKeys[] = {"SID_BRIDGE_1NT", "SID_BRIDGE_2NT", "SID_BRIDGE_3NT",
                                        "SID_BRIDGE_4NT", "SID_BRIDGE_5NT", "SID_BRIDGE_6NT",
                                        "SID_BRIDGE_7NT"};
    // Levels outside 1 to 7 are clamped to the nearest key: 0 gives the 1NT text and 9 the 7NT
    // text.
    return kKeys[level < 1 ? 0 : level > 7 ? 6 : level - 1];
}

BridgeCallDialog::BridgeCallDialog(BridgeTable& table) : kivDialogBox(false, nullptr), m_table(table) {}

void BridgeCallDialog::Init() {
    SetPicture(BRIDGE_BIDDING_BOX_VIEW, 0);
    MoveTo(kLeft, kTop);
    // The title centred in the dialog's own band, as in every dialog.
    dialoglook::AddTitle(*this, 0, GetString("SID_BRIDGE_SELECTCALL"), 1);
    // The symbols are stored suit by suit, seven levels each, unlike the buttons, which run level
    // by level. The 3 of hearts is at 7 * 2 + 3 - 1 = 16. They are separate views laid over the
    // buttons' places, so both layouts must use the same column and row steps.
    for (int suit = 0; suit < 4; suit++)
        for (int level = 1; level <= 7; level++)
            m_apSuitSymbols[7 * suit + level - 1] =
                AddView(nullptr, -1, kCallSuitSymbolViews[suit], 20 + kColumnStep * suit,
                        32 + kRowStep * (level - 1), 10, 0, 255, false);
    m_apCallButtons[BRIDGE_CALL_PASS - 1] =
        AddButton(nullptr, BRIDGE_CALL_PASS, pictures::kOkButton, 105, 232, 3, GetString("SID_BRIDGE_PASS"),
                  72, 75, 74, -1, kCallEnterKey);
    m_apCallButtons[BRIDGE_CALL_DOUBLE - 1] =
        AddButton(nullptr, BRIDGE_CALL_DOUBLE, pictures::kPushButton, 14, 232, 3,
                  GetString("SID_BRIDGE_DOUBLE"), 72, 75, 74, -1, 0);
    m_apCallButtons[BRIDGE_CALL_REDOUBLE - 1] =
        AddButton(nullptr, BRIDGE_CALL_REDOUBLE, pictures::kPushButton, 14, 232, 3,
                  GetString("SID_BRIDGE_REDOUBLE"), 31, -1, -1, -1, 0);
    for (int call = BRIDGE_CALL_1C; call <= BRIDGE_CALL_7NT; call++) {
        const std::string label = BidLabel(call);
        kivButton* button = AddButton(nullptr, call, BRIDGE_BID_BUTTON_VIEW, 0, 0, 3, label.c_str(), 31, -1,
                                      kDisabledFont, -1, 0);
        // Five denominations make a row and each level starts a new one. The call seven codes
        // after 1C is 2 hearts: 7 % 5 = 2 and 7 / 5 = 1 put it at x = 6 + 78 = 84, y = 32 + 21 =
        // 53. Its symbol stands at x = 98 on the same y.
        button->SetPosition(6 + kColumnStep * ((call - BRIDGE_CALL_1C) % 5),
                            32 + kRowStep * ((call - BRIDGE_CALL_1C) / 5));
        m_apCallButtons[call - 1] = button;
    }
    // Three pairs of label and value, left empty until Update: the bidder's side, the other side,
    // and the vulnerability.
    m_apScoreLabels[0] = AddText(nullptr, 0, "", 31, 100, 15, 6, 182, 3, ALIGN_LEFT, -1);
    m_apScoreValues[0] = AddText(nullptr, 0, "", 31, 80, 15, 51, 182, 3, ALIGN_LEFT, -1);
    m_apScoreLabels[1] = AddText(nullptr, 0, "", 31, 100, 15, 6, 202, 3, ALIGN_LEFT, -1);
    m_apScoreValues[1] = AddText(nullptr, 0, "", 31, 80, 15, 51, 202, 3, ALIGN_LEFT, -1);
    m_apScoreLabels[2] = AddText(nullptr, 0, "", 31, 100, 15, 101, 192, 3, ALIGN_LEFT, -1);
    m_apScoreValues[2] = AddText(nullptr, 0, "", 31, 80, 15, 146, 192, 3, ALIGN_LEFT, -1);
    AddRect(nullptr, 0, 197, 1, 2, 225, 1, 35, 60, 71, 0, 0, 0);
    AddRect(nullptr, 0, 197, 1, 3, 226, 1, 35, 60, 71, 0, 0, 0);
}

kivButton* BridgeCallDialog::GetCallButton(int call) const {
    // Codes run from 1 to 38, so 0 or 39 gives null instead of reading outside the array.
    return call >= 1 && call <= BRIDGE_CALL_COUNT ? m_apCallButtons[call - 1] : nullptr;
}

void BridgeCallDialog::Update() {
    Show();
    BridgeState& state = m_table.GetState();
    const int bidder = state.GetCurrentPlayer();
    // With no current player there is nobody to call, so the box shown a moment ago is hidden
    // again and its buttons and scores are left as they were.
    if (bidder < 0) {
        CALLDIALOG_ASSERT("false");
        Hide();
        return;
    }
    for (kivView* symbol : m_apSuitSymbols)
        if (symbol) symbol->Show();
    for (int call = 1; call <= BRIDGE_CALL_COUNT; call++) {
        kivButton* button = m_apCallButtons[call - 1];
        if (!button) continue;
        if (state.ValidCall(bidder, call))
            button->Enable();
        else
            button->Disable();
        // Disabled buttons are shown as well, and this also brings back a Double or Redouble
        // hidden by an earlier Update. The loop below must therefore come after this one.
        button->Show();
    }
    // Double and Redouble share one place: only a legal one shows.
    for (int call : {BRIDGE_CALL_DOUBLE, BRIDGE_CALL_REDOUBLE})
        if (!state.ValidCall(bidder, call) && m_apCallButtons[call - 1]) m_apCallButtons[call - 1]->Hide();

    const int side = BridgeState::GetSide(bidder);
    int scores[2];
    if (state.IsFourDealScoring()) {
        // Four-deal scoring shows the part-score row for both sides; the other form of scoring
        // takes the row of the game in progress.
        for (int s = 0; s < 2; s++) scores[s] = state.GetScore(BRIDGE_ROW_PARTSCORE, s);
    } else {
        const int games = state.GetScore(BRIDGE_ROW_GAMESWON, 0) + state.GetScore(BRIDGE_ROW_GAMESWON, 1);
        // The games won by both sides together give the row of the current game: after one game,
        // row 1 is the second game's. The value is clamped to 0 to 2, so an impossible count still
        // reads one of the three game rows.
        int row = games;
        if (games + 1 < 1) CALLDIALOG_ASSERT("currentGame >= 1");
        if (games + 1 > 3) CALLDIALOG_ASSERT("currentGame <= 3");
        row = row < 0 ? 0 : row > 2 ? 2 : row;
        for (int s = 0; s < 2; s++) scores[s] = state.GetScore(BRIDGE_ROW_GAME1 + row, s);
    }
    // Sides are numbered 0 and 1, so 1 - side is the opponents. For a bidder on side 1 the first
    // line shows scores[1] and the second scores[0].
    const bool weVulnerable = state.IsVulnerable(side);
    const bool theyVulnerable = state.IsVulnerable(1 - side);
    const char* vulnerable = weVulnerable && theyVulnerable ? "SID_BRIDGE_BOTH"
                             : weVulnerable                 ? "SID_BRIDGE_WE"
                             : theyVulnerable               ? "SID_BRIDGE_THEY"
                                                            : "SID_BRIDGE_NONE";
    m_apScoreLabels[0]->SetText(GetString("SID_BRIDGE_WE_COLON"));
    m_apScoreValues[0]->SetText(FormatText("%d", {scores[side]}).c_str());
    m_apScoreLabels[1]->SetText(GetString("SID_BRIDGE_THEY_COLON"));
    m_apScoreValues[1]->SetText(FormatText("%d", {scores[1 - side]}).c_str());
    m_apScoreLabels[2]->SetText(GetString("SID_BRIDGE_VUL_COLON"));
    m_apScoreValues[2]->SetText(GetString(vulnerable));
    for (int n = 0; n < 3; n++) {
        m_apScoreLabels[n]->Show();
        m_apScoreValues[n]->Show();
    }
}

void BridgeCallDialog::OnButtonClicked(int32_t id) {
    BridgeState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    // Enter presses Pass whatever shows; a call that is no longer legal is ignored.
    if (!IsShown() || seat < 0 || !state.ValidCall(seat, id)) return;
    BridgeRoom& room = m_table.GetRoom();
    BridgeDisplay& display = m_table.GetDisplay();
    if (room.IsTutorialRunning()) {
        Tutorial* tutorial = room.GetTutorial();
        // At step 0, or for a call other than the expected one, nothing is recorded: the table and
        // the tutorial's pointers are redrawn. The refusal message appears only at a step other
        // than 0.
        if (display.GetTutorialStep() == 0 || !display.IsExpectedTutorialAction(seat, id)) {
            display.Refresh();
            if (tutorial) tutorial->UpdatePointers();
            if (display.GetTutorialStep() != 0) display.ShowInvalidPlay(2);
            return;
        }
        // The next step's table holds the call: the tutorial moves on and rebuilds it.
        room.OnTutorialMoveMade(true);
        // Returns before MakeCall, since otherwise the call would be made here and also be present
        // in the next step's table.
        return;
    }
    Hide();
    BridgeGame& game = m_table.GetGame();
    // The seat was read before this call, so the remark below still belongs to the player who
    // called even if the turn has moved on.
    game.MakeCall(seat, id, false);
    // The grid reads its calls from the rules state, so it is refilled only after the call has
    // been made.
    m_table.GetDisplay().RefreshAuction();
    game.SayCallRemark(seat, 1);
    state.Live().callRemarkPending = 1;
}

void BridgeCallDialog::HandleEvent(kivEvent& event) {
    // The base class handles the event first, so a button press takes effect before the redraw.
    // Outside a tutorial nothing more happens; in one, a mouse press or release redraws the table
    // and then the pointers.
    kivDialogBox::HandleEvent(event);
    BridgeRoom& room = m_table.GetRoom();
    if (!room.IsTutorialRunning() || (event.m_nType != kMouseDown && event.m_nType != kMouseUp)) return;
    m_table.GetDisplay().Refresh();
    if (Tutorial* tutorial = room.GetTutorial()) tutorial->UpdatePointers();
}

#undef CALLDIALOG_ASSERT
