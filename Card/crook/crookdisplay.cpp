/*
 * Draws the Crook table from the game state and passes button clicks to the game. Init builds the
 * seats, a fixed pool of card views, the buttons, the standings and the stock, and must run before
 * Refresh or Reset. Refresh is the central path: it hands the pool out afresh, to the seats first
 * and then to the table row, and enables the buttons for the moves that are legal. A disabled
 * button that is pressed shows its reason until the next Refresh. Deals and refills run as scripts
 * started through the room.
 */
#include "Card/crook/crookdisplay.h"

#include "Card/crook/crookcarddisplay.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookpictures.h"
#include "Card/crook/crookroom.h"
#include "Card/crook/crookscripts.h"
#include "Card/crook/crookstandingsdialog.h"
#include "Card/crook/crooktable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/card/carddisplay.h"
#include "shell/look/dialoglook.h"
#include "shell/shell.h"

namespace crook_display_detail {

// clang-format off
// Every hand lies beside the figures and plaques, not behind them.
const CrookSeatLayout kLayouts[CROOK_NUM_PLAYERS] = {
    {{258, 421}, {368, 420}, true, false},
    {{55, 89}, {166, 44}, false, true},
    {{426, 10}, {346, 25}, true, true},
    {{645, 89}, {540, 97}, false, true},
};
// clang-format on

struct CrookButtonRow {
    int id;
    const char* label;
    int y;
};
// Refresh fills its legal array in this same order, so a new or moved row must be matched there.
constexpr CrookButtonRow kButtons[3] = {
    {CROOK_BUTTON_MATCH, "SID_CROOK_MATCH", 440},
    {CROOK_BUTTON_BUILD, "SID_CROOK_BUILD", 470},
    {CROOK_BUTTON_DISCARD, "SID_CROOK_DISCARD", 500},
};
constexpr int kButtonX = 600;
constexpr int kPoolPriority = 15;
constexpr int kStockX = 20;
constexpr int kStockY = 420;
// The row of table cards: 80 apart about the middle, or spread over 20 to 780 when crowded.
constexpr int kTableStep = 80;
constexpr int kTableLeft = 20;
constexpr int kTableWidth = 760;
// Why a disabled button does nothing: over the buttons, right-aligned with them, clear of the hand.
constexpr int kReasonRight = 758;
constexpr int kReasonWidth = 250;
constexpr int kReasonY = 368;
constexpr int kReasonHeight = 66;
constexpr int kReasonFont = 72;

// A table button that, while disabled, takes a left press to say why instead of letting it
// through to the table.
class CrookTableButton : public kivButton {
public:
    explicit CrookTableButton(CrookDisplay& display) : m_display(display) {}
    // While disabled, the button's own filter is bypassed for the plain actor's, and only left
    // presses get that far; other events are turned down.
    bool FilterEvent(kivEvent& event) override {
        if (IsEnabled()) return kivButton::FilterEvent(event);
        return event.m_nType == EVENT_MOUSE_DOWN && (event.m_nModifiers & MOD_LEFT_BUTTON) &&
               kivActor::FilterEvent(event);
    }
    void OnLeftDown(kivEvent& event) override {
        if (IsEnabled()) {
            kivButton::OnLeftDown(event);
            return;
        }
        // Claiming the press keeps it from reaching the cards or table beneath.
        event.m_bClaimed = true;
        m_display.ExplainDisabledButton(GetId());
    }

private:
    CrookDisplay& m_display;
};

}  // namespace crook_display_detail

CrookDisplay::CrookDisplay(CrookTable& table) : m_table(table) {}

// Seats, pool cards and the stock are deleted here; the buttons and the reason text were added
// through the plane and are not.
CrookDisplay::~CrookDisplay() {
    for (CrookPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    for (CrookCardDisplay*& card : m_apPool) {
        delete card;
        card = nullptr;
    }
    delete m_pStock;
    m_pStock = nullptr;
}

void CrookDisplay::Init() {
    using namespace crook_display_detail;
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_CROOK_CROOK"));
    Shell* shell = GetShell();
    m_bShowAllHands = shell && shell->IsShowAllHands();
    for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new CrookPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    for (CrookCardDisplay*& card : m_apPool) {
        card = new CrookCardDisplay(m_table);
        // Pool cards start face down and hidden; they belong to no seat until Refresh hands them
        // out.
        card->m_nCard = FACE_DOWN_CARD;
        card->SetPriority(kPoolPriority);
        card->Hide();
    }
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Without a main plane there are no buttons and no reason text, which is why later code tests
    // those pointers.
    if (plane)
        for (int i = 0; i < 3; i++) {
            const CrookButtonRow& row = kButtons[i];
            // The dialogs' button fonts: a disabled button's faded cel carries a faded caption.
            m_apButtons[i] =
                plane->AddButton(new CrookTableButton(*this), row.id, CROOK_BUTTON_VIEW, kButtonX, row.y, 1,
                                 GetString(row.label), dialoglook::kButtonFont,
                                 dialoglook::kButtonPressedFont, dialoglook::kButtonDisabledFont, -1, 0);
            m_apButtons[i]->Disable();
            m_apButtons[i]->Show();
        }
    if (plane) {
        // The position is the left edge, so the width is taken from the right edge: 758 - 250 =
        // 508.
        m_pReason = plane->AddText(nullptr, -1, "", kReasonFont, kReasonWidth, kReasonHeight,
                                   kReasonRight - kReasonWidth, kReasonY, 60, ALIGN_RIGHT | ALIGN_BOTTOM, -1);
        m_pReason->Hide();
    }
    m_pStandings = std::make_unique<CrookStandingsDialog>(m_table);
    m_pStandings->Init();
    m_pStandings->Hide();
    m_pStock = new StockDisplay(0, 0);
    m_pStock->SetPlane(plane);
    m_pStock->Init();
}

// Takes a position at the table, not a seat number; one out of range gets the layout of position
// 0. Showing all hands turns compact off.
CrookSeatLayout CrookDisplay::GetSeatLayout(int position, bool showAllHands) {
    CrookSeatLayout layout =
        crook_display_detail::kLayouts[position >= 0 && position < CROOK_NUM_PLAYERS ? position : 0];
    if (showAllHands) layout.compact = false;
    return layout;
}

// Converts the seat to its position first, as the layouts are kept by position.
CrookSeatLayout CrookDisplay::GetSeatLayout(int seat) const {
    return GetSeatLayout(m_table.GetState().GetSeatPosition(seat), m_bShowAllHands);
}

// Gives out each pool card once per Refresh, moving m_nNextPoolCard on; null when the pool is used
// up.
CrookCardDisplay* CrookDisplay::NextPoolCard() {
    return m_nNextPoolCard < CROOK_DECK_SIZE ? m_apPool[m_nNextPoolCard++] : nullptr;
}

CrookCardDisplay* CrookDisplay::GetTableCard(int i) const {
    return i >= 0 && i < CROOK_DECK_SIZE ? m_apTableShown[i] : nullptr;
}

CrookPlayerDisplay* CrookDisplay::GetPlayer(int seat) const {
    return seat >= 0 && seat < CROOK_NUM_PLAYERS ? m_apPlayers[seat] : nullptr;
}

kivButton* CrookDisplay::GetButton(int id) const {
    for (kivButton* button : m_apButtons)
        if (button && button->GetId() == id) return button;
    return nullptr;
}

void CrookDisplay::Refresh() {
    using namespace crook_display_detail;
    CrookState& state = m_table.GetState();
    // Starting the pool again means a view may show a different card after each Refresh, so
    // pointers to pool cards should not be kept across one.
    m_nNextPoolCard = 0;
    // A seat not in play lets go of its cards before the pool is handed out again.
    for (int seat = state.GetPlayerCount(); seat < CROOK_NUM_PLAYERS; seat++) m_apPlayers[seat]->Hide();
    for (int seat = 0; seat < state.GetPlayerCount(); seat++) m_apPlayers[seat]->Refresh(false);

    const int n = state.CountTableCards();
    // Five cards start at 200 and end at 520. Ten would start at 0, so they start at 20 with a
    // step of 76. An empty table gives x = 400 and never reaches the division by n.
    int x = 400 - 40 * n, step = kTableStep;
    if (x < kTableLeft) {
        x = kTableLeft;
        step = kTableWidth / n;
    }
    // Cleared first so that GetTableCard gives null for places beyond the new row.
    for (CrookCardDisplay*& shown : m_apTableShown) shown = nullptr;
    for (int i = 0; i < n; i++, x += step) {
        CrookCardDisplay* card = NextPoolCard();
        if (!card) break;
        // Owner and index are what a click reads later, so a reused view must have both set again.
        card->m_nOwnerSeat = -1;
        card->m_nIndex = i;
        card->m_nCard = state.GetTableCard(i);
        card->m_bFaceDown = false;
        card->m_nVariant = 0;
        card->SetAlpha(255);
        card->SetPosition(x, state.IsTableCardSelected(i) ? CROOK_TABLE_SELECTED_Y : CROOK_TABLE_Y);
        // Cards further right lie over those before them, which matters once the row overlaps.
        card->SetPriority(20 + 4 * i);
        card->Show();
        m_apTableShown[i] = card;
    }
    // Whatever was not handed out this time may still show an old card.
    for (int i = m_nNextPoolCard; i < CROOK_DECK_SIZE; i++) m_apPool[i]->Hide();

    const int seat = state.GetCurrentPlayer();
    const bool human = state.GetGameState() == CROOK_GS_PICK_A_CARD && state.IsCurrentPlayerHuman();
    // All three stay false unless a human is picking a card, so the computer's turn disables every
    // button.
    const bool legal[3] = {human && state.IsMatchLegal(seat), human && state.IsBuildLegal(seat),
                           human && state.MayDiscard(seat)};
    for (int i = 0; i < 3; i++)
        if (m_apButtons[i]) m_apButtons[i]->SetEnabled(legal[i]);
    // Any refresh withdraws the last explanation, since the state it described may have changed.
    if (m_pReason) m_pReason->Hide();

    if (m_pStock) {
        m_pStock->SetPosition(kStockX, kStockY);
        const int stock = state.CountStockCards();
        if (stock > 0)
            m_pStock->ShowCards(stock, FACE_DOWN_CARD);
        else
            m_pStock->Hide();
    }
}

// Repeats only the seats in play, with true where Refresh passes false; it does not redo the table
// row, buttons or stock.
void CrookDisplay::RefreshCharacters() {
    for (int seat = 0; seat < m_table.GetState().GetPlayerCount(); seat++) m_apPlayers[seat]->Refresh(true);
}

// Legality is not tested here, since Refresh enables a button only when its move is legal. Unknown
// ids are ignored.
void CrookDisplay::OnButtonClicked(int32_t id) {
    CrookGame& game = m_table.GetGame();
    switch (id) {
        case CROOK_BUTTON_DISCARD:
            game.Discard();
            break;
        case CROOK_BUTTON_MATCH:
            game.Match();
            break;
        case CROOK_BUTTON_BUILD:
            game.Build();
            break;
        default:
            break;
    }
}

// The checks run from the general to the particular: whose turn it is, then the hand card, then
// the move itself. A null answer means the move is legal or the id is unknown, so there is nothing
// to explain.
const char* CrookDisplay::GetDisabledReasonKey(const CrookState& state, int32_t id) {
    const int seat = state.GetCurrentPlayer();
    if (state.GetGameState() != CROOK_GS_PICK_A_CARD || !state.IsCurrentPlayerHuman())
        return "SID_CROOK_WHY_NOT_YOUR_TURN";
    if (state.GetHandCard(seat, state.GetSelectedHandIndex()) == EMPTY_CARD) return "SID_CROOK_WHY_PICK_HAND";
    switch (id) {
        case CROOK_BUTTON_MATCH:
            if (state.IsMatchLegal(seat)) return nullptr;
            return state.CountSelectedTableCards() == 0 ? "SID_CROOK_WHY_MATCH_PICK"
                                                        : "SID_CROOK_WHY_MATCH_SUM";
        case CROOK_BUTTON_BUILD:
            if (state.IsBuildLegal(seat)) return nullptr;
            // A pending take is named before the marks, because no choice of table card would
            // allow a build until then.
            if (state.IsTakePending()) return "SID_CROOK_WHY_TAKE_FIRST";
            // None or several marked asks for one card; exactly one marked means that its total is
            // what fails.
            return state.CountSelectedTableCards() != 1 ? "SID_CROOK_WHY_BUILD_PICK"
                                                        : "SID_CROOK_WHY_BUILD_TOTAL";
        case CROOK_BUTTON_DISCARD:
            if (state.MayDiscard(seat)) return nullptr;
            return state.IsTakePending() ? "SID_CROOK_WHY_TAKE_FIRST" : "SID_CROOK_WHY_DISCARD";
        default:
            return nullptr;
    }
}

void CrookDisplay::ExplainDisabledButton(int32_t id) {
    const char* key = GetDisabledReasonKey(m_table.GetState(), id);
    // With no key, any text already showing is left as it is.
    if (!m_pReason || !key) return;
    m_pReason->SetText(GetString(key));
    m_pReason->Show();
}

void CrookDisplay::ShowGameResults(bool continueAfter) {
    if (m_pStandings) m_pStandings->ShowStandings(continueAfter);
}

// A hand's results use the same standings dialog as a game's.
void CrookDisplay::ShowHandResults(bool continueAfter) {
    if (m_pStandings) m_pStandings->ShowStandings(continueAfter);
}

void CrookDisplay::HideStandings() {
    if (m_pStandings) m_pStandings->Hide();
}

// Stops whatever animation is under way so the table can be shown from another state. Positions
// and faces are not restored here; the next Refresh sets them.
void CrookDisplay::Reset() {
    if (kivScript* script = m_table.GetRoom().GetScript()) {
        // The child script and the timer go before the card motions, so no animation step is left
        // waiting to act on the cards.
        script->SetScript(nullptr);
        script->ClearTimer();
    }
    for (CrookCardDisplay* card : m_apPool) {
        card->SetMotion(nullptr);
        card->SetCycle(nullptr);
        // An animation cut short may leave a card partly faded.
        card->SetAlpha(255);
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    // A restored or new game shows its own standings when it comes to them.
    HideStandings();
}

void CrookDisplay::StartDeal() {
    m_table.GetRoom().StartAnimation(new CrookDealScript(m_table));
}

// Like the deal, the refill is a new script handed to the room, so this returns before the cards
// have moved.
void CrookDisplay::StartRefill() {
    m_table.GetRoom().StartAnimation(new CrookRefreshHandScript(m_table));
}
