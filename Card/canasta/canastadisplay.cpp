/*
 * Builds the table's views and keeps them in line with the game state. Init creates the seats,
 * meld racks, score, standings, piles and buttons; after that Refresh redraws them from the state
 * and decides which buttons show. Button clicks change the state or cue the room script and then
 * call Refresh. It also answers layout questions for the animations and dragged cards, and passes
 * tutorial questions on with the current tutorial step.
 */
#include "Card/canasta/canastadisplay.h"

#include <string>

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastapictures.h"
#include "Card/canasta/canastapiledisplay.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastascoredisplay.h"
#include "Card/canasta/canastastandingsdialog.h"
#include "Card/canasta/canastatable.h"
#include "Card/canasta/canastatutorial.h"
#include "Card/cardtablesound.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace canasta_display {

// clang-format off
// Each hand lies beside the figures and plaques: West's and East's above their figures, which
// stand lower, North's right of its plaque; South's columns end above the table's frame.
constexpr CanastaSeatLayout kSeats[CANASTA_NUM_SEATS] = {
    {170, 416, 280, 415, 280, 415, 20, 0, 35, 4, 315},
    {8, 340, 15, 112, 15, 187, 0, 20, 0, 1, 150},
    {270, 5, 382, 1, 382, 1, 20, 0, 0, 1, 350},
    {692, 340, 675, 112, 675, 187, 0, 20, 0, 1, 150},
};
// Meld view offsets from the rack picture, rows 2 to 14, for each team.
constexpr CanastaPoint kMeldOffsets[CANASTA_NUM_TEAMS][CANASTA_MELD_ROWS] = {
    {{0, 0}, {0, 0}, {6, 5}, {282, 5}, {76, 6}, {120, 5}, {164, 5}, {208, 5}, {10, 51}, {54, 51}, {98, 51},
     {142, 51}, {186, 51}, {230, 51}, {278, 51}},
    {{0, 0}, {0, 0}, {54, 4}, {54, 280}, {54, 74}, {54, 118}, {54, 162}, {54, 206}, {8, 8}, {8, 52}, {8, 96},
     {8, 140}, {8, 184}, {8, 228}, {8, 276}},
};
// clang-format on
constexpr CanastaPoint kRacks[CANASTA_NUM_TEAMS] = {{285, 317}, {155, 102}};
// The animations keep their own copy of this point as the start of a drawn card's flight, so
// change both together.
constexpr CanastaPoint kStockAt = {355, 165};
constexpr CanastaPoint kDiscardsAt = {465, 165};
// Each base lies 5 pixels up and left of its pile, and its priority 4 keeps it beneath the pile's
// 5.
constexpr CanastaPoint kBasesAt[2] = {{350, 160}, {460, 160}};
constexpr CanastaPoint kUndoAt = {700, 515};
constexpr CanastaPoint kAskAt = {700, 540};
constexpr CanastaPoint kEndHandAt = {352, 210};
constexpr CanastaPoint kFrozenAt = {527, 185};
// The area a discard is dropped on.
constexpr int kDropX = 280;
// The area spans x 280 to 630 and y 120 to 320. The first team's upper melds start at y 322, just
// below it, so enlarging it downwards would turn drops on those melds into discards.
constexpr int kDropY = 120;
constexpr int kDropWidth = 350;
constexpr int kDropHeight = 200;
constexpr int kPilePriority = 5;
constexpr int kBasePriority = 4;
constexpr int kButtonPriority = 500;
// Between a landed discard (150) and a flying card (200), so the marker covers the pile but not a
// card in flight.
constexpr int kFrozenPriority = 160;
constexpr int kDropPriority = 1000;
constexpr int kButtonSound = 4014;

void ShowIf(kivView* view, bool shown) {
    // Init makes the bases and buttons only when there is a main plane, so there may be no view to
    // show.
    if (!view) return;
    if (shown)
        view->Show();
    else
        view->Hide();
}

}  // namespace canasta_display

// Deletes what Init made with new. The bases, buttons and drop area came from the plane's Add
// calls and are left to it.
CanastaDisplay::~CanastaDisplay() {
    for (CanastaPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    for (CanastaMeldRackDisplay*& rack : m_apRacks) {
        delete rack;
        rack = nullptr;
    }
    delete m_pScore;
    for (CanastaStandingsDialog*& dialog : m_apStandings) {
        delete dialog;
        dialog = nullptr;
    }
    delete m_pStock;
    delete m_pDiscards;
}

void CanastaDisplay::GetSeatLayout(int seat, CanastaSeatLayout& layout) {
    // The mask wraps any seat number into the table, so 4 reads seat 0.
    layout = canasta_display::kSeats[seat & 3];
    // A seat's layout must leave room for the largest possible hand; keep to this when changing
    // kSeats.
    if (layout.maxSize < CANASTA_MAX_CARDS)
        Assert("c->maxSize >= CANASTA_MAX_CARDS", "canastadisplay", __LINE__);
}

CanastaPoint CanastaDisplay::GetMeldSpot(int team, int row) {
    using namespace canasta_display;
    const CanastaPoint rack = kRacks[team & 1];
    // A row outside the meld rows gives the rack's own corner, which also keeps the table index in
    // range. For a valid one, team 0 and row 5 give 285 + 120 and 317 + 5, so (405, 322).
    if (row < CANASTA_ROW_BLACK_THREES || row > CANASTA_LAST_RANK_ROW) return rack;
    const CanastaPoint offset = kMeldOffsets[team & 1][row];
    return {rack.x + offset.x, rack.y + offset.y};
}

CanastaMeldDisplay* CanastaDisplay::GetMeld(int team, int row) const {
    // Returns null for a team out of range or a rack not yet made, and callers test for it.
    if (team < 0 || team >= CANASTA_NUM_TEAMS || !m_apRacks[team]) return nullptr;
    return m_apRacks[team]->GetMeld(row);
}

bool CanastaDisplay::IsInDiscardArea(int x, int y) {
    using namespace canasta_display;
    // Both borders count as inside. Drops are judged by these numbers alone, not by the
    // m_pDropArea view.
    return x >= kDropX && x <= kDropX + kDropWidth && y >= kDropY && y <= kDropY + kDropHeight;
}

// Has to run once before the first Refresh, which uses the seats, racks, score and piles without
// null checks. A second call would replace the pointers without deleting the old objects.
void CanastaDisplay::Init() {
    using namespace canasta_display;
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_CANASTA_CANASTA"));
    Shell* shell = GetShell();
    m_bShowAllHands = shell && shell->IsShowAllHands();
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++) {
        m_apPlayers[seat] = new CanastaPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++) {
        m_apRacks[team] = new CanastaMeldRackDisplay(m_table);
        m_apRacks[team]->Init(team);
    }
    m_pScore = new CanastaScoreDisplay(m_table);
    m_pScore->Init();
    for (int n = 0; n < 2; n++) {
        // Entry 0 is the modal dialog and entry 1 the other; ShowStandings picks by the same
        // order.
        m_apStandings[n] = new CanastaStandingsDialog(m_table, n == 0);
        m_apStandings[n]->Init();
        m_apStandings[n]->Hide();
    }
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    m_pStock = new CanastaPileDisplay(m_table, false);
    m_pDiscards = new CanastaPileDisplay(m_table, true);
    // Same order as the pile list in the loop below, since n pairs them up.
    const CanastaPoint places[] = {kStockAt, kDiscardsAt};
    int n = 0;
    for (CanastaPileDisplay* pile : {m_pStock, m_pDiscards}) {
        pile->SetPlane(plane);
        pile->Init();
        pile->SetPosition(places[n].x, places[n].y);
        pile->SetPriority(kPilePriority);
        pile->Hide();
        n++;
    }
    // Without a plane the seats, racks, score, dialogs and piles exist, but no bases, buttons or
    // drop area.
    if (!plane) return;
    for (int pile = 0; pile < 2; pile++) {
        m_apBases[pile] = plane->AddView(nullptr, -1, canasta_pictures::kPileBase, kBasesAt[pile].x,
                                         kBasesAt[pile].y, kBasePriority, 0, 255, false);
        m_apBases[pile]->Hide();
    }
    m_pUndo = plane->AddButton(nullptr, CANASTA_BUTTON_UNDO, canasta_pictures::kUndoButton, kUndoAt.x,
                               kUndoAt.y, kButtonPriority, "", -1, -1, -1, -1, 0);
    m_pAsk = plane->AddButton(nullptr, CANASTA_BUTTON_ASK, canasta_pictures::kAskButton, kAskAt.x, kAskAt.y,
                              kButtonPriority, "", -1, -1, -1, -1, 0);
    m_pEndHand = plane->AddButton(nullptr, CANASTA_BUTTON_END_HAND, canasta_pictures::kEndHandButton,
                                  kEndHandAt.x, kEndHandAt.y, kButtonPriority, "", -1, -1, -1, -1, 0);
    m_pFrozen = plane->AddButton(nullptr, -1, canasta_pictures::kFrozenMarker, kFrozenAt.x, kFrozenAt.y,
                                 kFrozenPriority, "", -1, -1, -1, -1, 0);
    // The marker is a button only for its picture, so it is disabled to take no clicks.
    m_pFrozen->Disable();
    m_pDropArea =
        plane->AddRect(nullptr, 0, kDropWidth, kDropHeight, kDropX, kDropY, kDropPriority, 0, 0, 0, 0, 0, 0);
    for (kivView* view : {static_cast<kivView*>(m_pUndo), static_cast<kivView*>(m_pAsk),
                          static_cast<kivView*>(m_pEndHand), static_cast<kivView*>(m_pFrozen)})
        view->Hide();
    if (m_pDropArea) m_pDropArea->Hide();
}

// More than a redraw: through AskHumanPartner it can open a message box and pass an answer to the
// game. Callers should have the state consistent before they call it.
void CanastaDisplay::Refresh() {
    using namespace canasta_display;
    const CanastaState& state = m_table.GetState();
    const CanastaPosition& p = state.Live();
    const int stockCount = state.GetDrawPileCount();
    const int discardCount = state.GetDiscardPileCount();
    for (CanastaPlayerDisplay* player : m_apPlayers) player->Refresh();
    for (CanastaMeldRackDisplay* rack : m_apRacks) rack->Show();
    CanastaRoom& room = m_table.GetRoom();
    // The room's mark is set on the dealer here; -1 means there is none.
    if (p.m_nDealer == -1)
        room.ClearCurrentPlayerMark();
    else
        room.MarkCurrentPlayer(p.m_nDealer);
    RefreshButtons();
    AskHumanPartner();
    m_pScore->Refresh();
    if (stockCount > 0)
        m_pStock->ShowCards(stockCount, FACE_DOWN_CARD);
    else
        m_pStock->Hide();
    // A pick-up animation flies this pile to a hand at a raised priority and leaves it there, so
    // both are put back on each refresh.
    m_pDiscards->SetPriority(kPilePriority);
    m_pDiscards->SetPosition(kDiscardsAt.x, kDiscardsAt.y);
    if (discardCount > 0)
        m_pDiscards->ShowCards(discardCount, state.GetDiscardPileTopCard());
    else
        m_pDiscards->Hide();
    // The bases stay while either pile has cards, so an empty pile still shows its place.
    for (kivView* base : m_apBases) ShowIf(base, stockCount > 0 || discardCount > 0);
    ShowIf(m_pFrozen, state.IsPileFrozen());
}

void CanastaDisplay::RefreshButtons() {
    using namespace canasta_display;
    const CanastaState& state = m_table.GetState();
    const CanastaPosition& p = state.Live();
    const bool animating = m_table.GetRoom().HasActiveScript();
    const bool over = state.IsHandOver();
    const int seat = state.GetCurrentPlayer();
    const CanastaSeatRecord& s = state.Seat(seat);
    // Undo shows only while the state has something to take back and no animation is running.
    ShowIf(m_pUndo, !over && !state.IsGameOver() && p.m_bCanUndo && !animating);
    const CardCode* hand = state.GetPlayerHand(seat);
    // South may ask to go out after drawing, once per question, with more than one card and no red
    // three in hand, and with no pile taken, replacement owed or undo pending. The AI's check
    // stands last, so it runs only when all the cheaper tests have passed.
    const bool ask = !HasCard(hand, CANASTA_MAX_CARDS, MakeCard(THREE, DIAMONDS)) &&
                     !HasCard(hand, CANASTA_MAX_CARDS, MakeCard(THREE, HEARTS)) && state.IsHuman(seat) &&
                     !s.m_bAskedPartner && state.CountHand(seat) > 1 && s.m_bHasDrawn && !s.m_bTookPile &&
                     !s.m_bOwesReplacement && !p.m_bCanUndo && !animating && !over && seat == CANASTA_SOUTH &&
                     m_table.GetAI().CanSouthGoOut();
    ShowIf(m_pAsk, ask);
    bool endHand = false;
    // Once the stock counts as exhausted the button stays until the hand is over. Otherwise it
    // appears only for a player who has not drawn and finds the stock empty. A frozen pile then
    // offers it at once; an unfrozen one with a nine on top offers it only when HasMeldForCard
    // finds no meld for the nine.
    if (p.m_bStockExhausted)
        endHand = !over;
    else if (state.IsBeforeFirstHumanDraw() || state.GetDrawPileCount() > 0 || s.m_bHasDrawn || animating ||
             over)
        endHand = false;
    else if (state.IsPileFrozen())
        endHand = true;
    else
        endHand = !state.HasMeldForCard(state.GetDiscardPileTopCard());
    // Computer seats never get the button, whatever the rules above decide.
    ShowIf(m_pEndHand, endHand && state.IsHuman(seat));
}

void CanastaDisplay::AskHumanPartner() {
    CanastaState& state = m_table.GetState();
    CanastaPosition& p = state.Live();
    const int seat = state.GetCurrentPlayer();
    const int partner = CanastaState::GetPartnerSeat(seat);
    const CanastaSeatRecord& north = state.Seat(CANASTA_NORTH);
    // Asks only when North is to move, has asked, has no answer yet (-1) and the question is
    // pending (2), with a human as partner.
    if (!state.IsHuman(partner) || seat != CANASTA_NORTH || !north.m_bAskedPartner ||
        north.m_nPartnerAnswer != -1 || p.m_nGoOutQuestion != 2)
        return;
    CanastaRoomHooks& hooks = m_table.GetHooks();
    // Cleared before the box opens, so a Refresh while it is open or after the answer does not ask
    // again. An answer other than yes or no is not passed on.
    p.m_nGoOutQuestion = 0;
    const std::string caption =
        FormatText(GetString("SID_CANASTA_ASKS_FORMAT"), {hooks.GetPlayerName(CANASTA_NORTH)});
    const int answer =
        hooks.ShowMessageBox(GetString("SID_CANASTA_MAYIGOOUT"), caption.c_str(), plat::MB_YESNO);
    if (answer == plat::IDYES)
        m_table.GetGame().AnswerGoOutQuestion(partner, true);
    else if (answer == plat::IDNO)
        m_table.GetGame().AnswerGoOutQuestion(partner, false);
}

void CanastaDisplay::Reset() {
    CanastaRoom& room = m_table.GetRoom();
    if (kivScript* script = room.GetScript()) {
        // The running animation is a child of the room's script, so it is detached first; then the
        // room script's own timer is cleared.
        if (room.HasActiveScript()) script->SetScript(nullptr);
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    // Hand cards and the discard pile are the table views that move animations send flying, so
    // their motions have to be stopped here. The stock is never flown.
    for (CanastaPlayerDisplay* player : m_apPlayers) player->StopMotions();
    if (m_pDiscards) m_pDiscards->SetMotion(nullptr);
}

void CanastaDisplay::OnButtonClicked(int id) {
    CanastaRoomHooks& hooks = m_table.GetHooks();
    // State 0 lies between two tutorial steps, when clicks are ignored as card picks are.
    if (hooks.IsTutorialRunning() && m_nTutorialState == 0) return;
    if (id != CANASTA_BUTTON_UNDO && id != CANASTA_BUTTON_END_HAND && id != CANASTA_BUTTON_ASK) return;
    CanastaState& state = m_table.GetState();
    PlayCardTableSound(canasta_display::kButtonSound);
    if (id == CANASTA_BUTTON_UNDO) {
        state.UndoMelds();
    } else if (id == CANASTA_BUTTON_END_HAND) {
        // Ending the hand only sets the flag and cues the room script at state 0, which takes it
        // from there.
        state.Live().m_bStockExhausted = 1;
        m_table.GetRoom().CueRoomScript(0);
    } else {
        m_table.GetGame().AskPartnerToGoOut(state.GetCurrentPlayer(), true);
    }
    Refresh();
}

void CanastaDisplay::ShowStandings(bool modal) {
    m_apStandings[modal ? 0 : 1]->ShowStandings();
}

void CanastaDisplay::HideStandings() {
    for (CanastaStandingsDialog* dialog : m_apStandings) dialog->Hide();
}

void CanastaDisplay::PlaceCharacters() {
    for (CanastaPlayerDisplay* player : m_apPlayers) player->PlaceCharacter();
}

// Hides only the Undo and Ask buttons, the racks and the seats; piles, bases, score and the other
// buttons stay as they are. The next Refresh brings the racks back.
void CanastaDisplay::HideTable() {
    canasta_display::ShowIf(m_pUndo, false);
    canasta_display::ShowIf(m_pAsk, false);
    for (CanastaMeldRackDisplay* rack : m_apRacks) rack->Hide();
    for (CanastaPlayerDisplay* player : m_apPlayers) player->Hide();
}

void CanastaDisplay::ResetMeldHighlights() {
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++)
        for (int row = CANASTA_ROW_BLACK_THREES; row <= CANASTA_LAST_RANK_ROW; row++)
            if (CanastaMeldDisplay* meld = GetMeld(team, row)) {
                // Freed even when hidden, so no meld stays held after a drag, while the normal
                // state is set only on visible ones.
                meld->SetFree(true);
                if (meld->IsVisible()) meld->SetState(0);
            }
}

void CanastaDisplay::ShowInvalidMoveMessage(int reason) {
    const CanastaReasonText* text = GetCanastaReasonText(reason);
    // A reason without a text is passed over silently.
    if (!text) return;
    m_table.GetHooks().ShowMessageBox(GetString(text->pszText), GetString(text->pszCaption), plat::MB_OK);
}

bool CanastaDisplay::IsTutorialDrawStep() const {
    return IsCanastaTutorialDrawStep(m_nTutorialState);
}

bool CanastaDisplay::IsTutorialPileTakeStep() const {
    return IsCanastaTutorialPileTakeStep(m_nTutorialState);
}

bool CanastaDisplay::IsTutorialCardAllowed(CardCode card, bool meldOnly) const {
    return IsCanastaTutorialCardAllowed(m_nTutorialState, card, meldOnly);
}

bool CanastaDisplay::IsTutorialMeldAllowed(CardCode card, int row) const {
    return IsCanastaTutorialMeldAllowed(m_nTutorialState, card, row);
}

bool CanastaDisplay::IsTutorialDiscardAllowed(CardCode card) const {
    return IsCanastaTutorialDiscardAllowed(m_nTutorialState, card);
}

// The accepted move passes the step; the end of its animation shows the next one.
void CanastaDisplay::StepTutorial() {
    // State 0 locks the cards and buttons until the next step is set, so a second move cannot slip
    // in while the first is still being played.
    m_nTutorialState = 0;
    m_table.GetRoom().OnTutorialMoveMade(false);
}
