/*
 * Builds the table's parts and keeps them in line with the game state. Init creates the player,
 * stock, pile and meld displays, the standings dialog and the three buttons, and must run before
 * Refresh, which derives what is shown from the state each time. A button click changes the state
 * and then calls Refresh. The position functions are the shared source of card places, and the
 * versions taking a count work without a table, for a hand of another size than the present one.
 */
#include "Card/rummy500/rummydisplay.h"

#include "Card/rummy500/rummy500pictures.h"
#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummydiscardsdisplay.h"
#include "Card/rummy500/rummymeldsdisplay.h"
#include "Card/rummy500/rummyplayerdisplay.h"
#include "Card/rummy500/rummyroom.h"
#include "Card/rummy500/rummystandingsdialog.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummystockdisplay.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace rummy_display {

// North's figure stands left of its hand, not behind it.
constexpr RummyPoint kSeats[RUMMY_NUM_PLAYERS] = {{125, 413}, {480, 15}};
constexpr RummyPoint kStockAt = {20, 30};
constexpr int kPriority = 50;
constexpr int kButtonX = 20;
// This array, the views and the y positions below go together by index, and Refresh and Init
// address the buttons by the same index: 0 undo turn, 1 undo card, 2 pass.
constexpr int kButtonIds[3] = {RUMMY_BUTTON_UNDO_TURN, RUMMY_BUTTON_UNDO_CARD, RUMMY_BUTTON_PASS};
constexpr int kButtonViews[3] = {rummy_pictures::kUndoTurnButton, rummy_pictures::kUndoCardButton,
                                 rummy_pictures::kPassButton};
// Stacked above the menu bar's corner.
constexpr int kButtonY[3] = {505, 464, 428};
// The human's hand: one row of 24 cards 20 apart, of up to 32 15 apart, and a second row below
// for the cards past 32.
constexpr int kSouthX = 235;
constexpr int kSouthY = 418;
constexpr int kWideStepCards = 24;
constexpr int kRowCards = 32;
constexpr int kSecondRowDrop = 40;
constexpr int kNorthX = 590;
constexpr int kNorthY = 5;
// The card's width: the computer's hand ends by x 795, the discard pile by x 465, left of
// North's plaque.
constexpr int kTableCardWidth = 77;
constexpr int kNorthRight = 795;
constexpr int kDiscardsLeft = 110;
constexpr int kDiscardsRight = 465;

// A bad seat is reported and then read as seat 0, so the position lookups never index outside
// their arrays.
int ValidSeat(int seat) {
    if (RummyState::IsSeat(seat)) return seat;
    Assert("false", "rummydisplay", __LINE__);
    return 0;
}

// The widest step from 20 down to 5 at which `count` cards from `left` end by `right`.
int FitStep(int count, int left, int right) {
    // Fourteen cards in the computer's hand, from 590 to 795, leave 128 for 13 steps, so the step
    // is 9 and the last card ends at 784. The floor of 5 wins over the right edge: beyond 26 cards
    // that hand runs past 795, while a full pile of 52 still ends at 442.
    for (int step = 20; step >= 5; step--)
        if ((count - 1) * step + left + kTableCardWidth <= right) return step;
    return 5;
}

}  // namespace rummy_display

RummyDisplay::~RummyDisplay() {
    for (RummyPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    delete m_pStandings;
    delete m_pStock;
    delete m_pDiscards;
    delete m_pMelds;
}

RummyPoint RummyDisplay::GetSeatPosition(int seat) {
    return rummy_display::kSeats[rummy_display::ValidSeat(seat)];
}

// Uses the hand's present count, so the answer for one index can change when a card comes or goes.
RummyPoint RummyDisplay::GetHandCardPosition(int seat, int index) const {
    seat = rummy_display::ValidSeat(seat);
    return GetHandCardPosition(seat, index, m_table.GetState().CountHand(seat));
}

// The human's step depends on the whole count, so the 25th card moves the others closer. Card 23
// of 24 lies at x 695 and card 31 of 32 at x 700; card 32 starts the second row at x 235, y 458.
RummyPoint RummyDisplay::GetHandCardPosition(int seat, int index, int count) {
    using namespace rummy_display;
    seat = ValidSeat(seat);
    if (seat == 1) return {kNorthX + GetOpponentCardStep(count) * index, kNorthY};
    if (count <= kWideStepCards) return {kSouthX + 20 * index, kSouthY};
    if (index < kRowCards) return {kSouthX + 15 * index, kSouthY};
    return {kSouthX + 15 * (index - kRowCards), kSouthY + kSecondRowDrop};
}

int RummyDisplay::GetOpponentCardStep(int count) {
    using namespace rummy_display;
    return FitStep(count, kNorthX, kNorthRight);
}

int RummyDisplay::GetDiscardStep(int count) {
    using namespace rummy_display;
    return FitStep(count, kDiscardsLeft, kDiscardsRight);
}

RummyPlayerDisplay* RummyDisplay::GetPlayer(int seat) const {
    return RummyState::IsSeat(seat) ? m_apPlayers[seat] : nullptr;
}

kivButton* RummyDisplay::GetButton(int id) const {
    for (int n = 0; n < 3; n++)
        if (rummy_display::kButtonIds[n] == id) return m_apButtons[n];
    return nullptr;
}

void RummyDisplay::Init() {
    using namespace rummy_display;
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new RummyPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    m_pStandings = new RummyStandingsDialog(m_table);
    m_pStandings->Init();
    m_pStandings->Hide();
    // Without a shell there is no plane: the displays are still made, but the buttons are not,
    // which is why later code tests each button before using it.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    m_pStock = new RummyStockDisplay(m_table);
    m_pStock->SetPlane(plane);
    m_pStock->Init();
    m_pStock->SetPosition(kStockAt.x, kStockAt.y);
    m_pStock->SetPriority(kPriority);
    m_pStock->Hide();
    m_pDiscards = new RummyDiscardsDisplay(m_table);
    m_pDiscards->Init();
    m_pDiscards->HideCards();
    m_pMelds = new RummyMeldsDisplay(m_table);
    m_pMelds->Init();
    if (plane) {
        for (int n = 0; n < 3; n++)
            m_apButtons[n] = plane->AddButton(nullptr, kButtonIds[n], kButtonViews[n], kButtonX, kButtonY[n],
                                              kPriority, "", -1, -1, -1, -1, 0);
        // Pass stays hidden until Refresh finds that the seat may use it.
        if (m_apButtons[2]) m_apButtons[2]->Hide();
    }
}

void RummyDisplay::Refresh() {
    const RummyState& state = m_table.GetState();
    const RummyStateBlock& b = state.Block();
    RummyRoomHooks& hooks = m_table.GetHooks();
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_RUMMY_RUMMY"));
    for (RummyPlayerDisplay* player : m_apPlayers) player->Refresh();
    RummyRoom& room = m_table.GetRoom();
    // The mark follows the dealer, not the seat to play; -1 means there is no dealer, and clears
    // it.
    if (b.m_nDealer == -1)
        room.ClearCurrentPlayerMark();
    else
        room.MarkCurrentPlayer(b.m_nDealer);

    Shell* shell = GetShell();
    const bool showAll = shell && shell->IsShowAllHands();
    const int stock = state.CountStock();
    // The stock's top is the last card of its packed array; it is shown face up only when the
    // shell shows all hands.
    if (stock > 0)
        m_pStock->ShowCards(stock, showAll ? GetLastCard(b.m_aStock, RUMMY_PILE_SIZE) : FACE_DOWN_CARD);
    else
        m_pStock->Hide();
    if (state.CountDiscards() > 0)
        m_pDiscards->Refresh();
    else
        m_pDiscards->HideCards();
    m_pMelds->Refresh();

    const int seat = b.m_nCurrentPlayer;
    const bool human = hooks.IsPlayerHuman(seat);
    // Both undo buttons are only greyed out when they do not apply, while Pass is hidden.
    if (kivButton* undo = m_apButtons[0]) {
        undo->Show();
        undo->SetEnabled(human && state.CanUndoMelds(seat));
    }
    if (kivButton* undoCard = m_apButtons[1]) undoCard->SetEnabled(human && state.HasMeldedThisTurn(seat));
    if (kivButton* pass = m_apButtons[2]) {
        // Pass is never offered on the first turn, whatever CanPass says.
        if (b.m_nTurnNumber > 1 && human && state.CanPass(seat))
            pass->Show();
        else
            pass->Hide();
    }
}

void RummyDisplay::UpdateScores() {
    for (RummyPlayerDisplay* player : m_apPlayers) player->UpdateScoreText();
}

void RummyDisplay::HidePlayers() {
    for (RummyPlayerDisplay* player : m_apPlayers) player->Hide();
}

void RummyDisplay::ShowStandings() {
    m_pStandings->ShowResults();
}

bool RummyDisplay::IsStandingsHidden() const {
    return m_pStandings->IsHidden();
}

// Stops what is in motion without touching the game state. The room script itself stays: only its
// running child is dropped and its timer cleared, so a move whose animation had not finished is
// not made.
void RummyDisplay::Reset() {
    RummyRoom& room = m_table.GetRoom();
    if (kivScript* script = room.GetScript()) {
        if (room.HasActiveScript()) script->SetScript(nullptr);
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    if (KIVshell) KIVshell->StopAllSounds(false);
    for (RummyPlayerDisplay* player : m_apPlayers) player->StopMotions();
}

void RummyDisplay::OnButtonClicked(int id) {
    RummyState& state = m_table.GetState();
    // Clicks are ignored while an animation runs, since the script will still change the position
    // when its card arrives, and also after the hand or in a computer seat's turn.
    if (state.IsHandOver() || m_table.GetRoom().HasActiveScript() ||
        !m_table.GetHooks().IsPlayerHuman(state.GetCurrentPlayer()))
        return;
    switch (id) {
        case RUMMY_BUTTON_UNDO_TURN:
            state.UndoTurn();
            break;
        case RUMMY_BUTTON_UNDO_CARD:
            state.UndoLastMeld();
            break;
        case RUMMY_BUTTON_PASS:
            state.Pass();
            break;
        default:
            // An unknown id leaves at once, with nothing changed and no redraw.
            return;
    }
    Refresh();
}

// Gives the pointer's place in the main plane, or (0, 0) when there is no plane; that point lies
// outside the discard area, so OnDrop does not take it for a discard.
void RummyDisplay::GetMousePosition(int* x, int* y) const {
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    *x = plane ? plane->GetMouseX() : 0;
    *y = plane ? plane->GetMouseY() : 0;
}
