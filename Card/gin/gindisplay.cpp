/*
 * Builds the table's displays once in Init and afterwards redraws them from the game state on each
 * Refresh, which expects Init to have run. Button clicks are checked against the same state, set a
 * flag or make a pass, and then cue the room script so that the turn flow looks at the position
 * again. Hand positions depend on whether the hand is over, so the same index has one place in
 * play and another in the showdown. Reset halts whatever is moving or sounding without touching
 * the position.
 */
#include "Card/gin/gindisplay.h"

#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginpictures.h"
#include "Card/gin/ginpiledisplay.h"
#include "Card/gin/ginplayerdisplay.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginscoredisplay.h"
#include "Card/gin/ginstandingsdialog.h"
#include "Card/gin/gintable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

namespace gin_display {

constexpr GinPoint kCharacters[GIN_NUM_PLAYERS] = {{125, 413}, {175, 25}};
// North's hand lies right of its plaque, not on it.
constexpr GinPoint kHandInPlay[GIN_NUM_PLAYERS] = {{227, 389}, {287, 10}};
constexpr GinPoint kHandOver[GIN_NUM_PLAYERS] = {{335, 440}, {335, 30}};
// South's cards lie wider apart in play, where they are picked and dragged; North's hand and both
// showdown hands use the narrower step.
constexpr int kSouthStep = 30;
constexpr int kStep = 20;
constexpr int kPilePriority = 50;
constexpr int kButtonPriority = 50;
constexpr GinPoint kStockAt = {332, 204};
constexpr GinPoint kDiscardsAt = {442, 204};
constexpr GinPoint kKnockAt = {358, 527};
constexpr GinPoint kPassAt = {358, 327};
// The wait after Knock before the flow looks again.
constexpr int kKnockCueTicks = 60;

// Reports a bad seat and carries on with seat 0, so the position tables are not read out of range.
int ValidSeat(int seat) {
    if (GinState::IsSeat(seat)) return seat;
    Assert("false", "gindisplay", __LINE__);
    return 0;
}

// Enables and shows together, so a hidden button is also disabled. The pointer is null when Init
// found no main plane.
void SetButtonShown(kivButton* button, bool shown) {
    if (!button) return;
    button->SetEnabled(shown);
    if (shown)
        button->Show();
    else
        button->Hide();
}

}  // namespace gin_display

// Deletes what Init created with new; the two buttons came from the plane and are left alone. If
// Init never ran the pointers are null and the deletes do nothing.
GinDisplay::~GinDisplay() {
    for (GinPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    delete m_pScore;
    delete m_pStandings;
    delete m_pStock;
    delete m_pDiscards;
}

GinPoint GinDisplay::GetPlayerPosition(int seat) {
    return gin_display::kCharacters[gin_display::ValidSeat(seat)];
}

// Index 4 of seat 0 lies at x = 227 + 4 * 30 = 347 in play and at 335 + 4 * 20 = 415 once the hand
// is over. The index is not checked, so it may name the place after the last card, as the draw
// animation needs.
GinPoint GinDisplay::GetCardPosition(int seat, int index) const {
    using namespace gin_display;
    seat = ValidSeat(seat);
    const bool over = m_table.GetState().IsHandOver();
    const GinPoint first = over ? kHandOver[seat] : kHandInPlay[seat];
    const int step = !over && seat == 0 ? kSouthStep : kStep;
    return {first.x + index * step, first.y};
}

void GinDisplay::Init() {
    using namespace gin_display;
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new GinPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    m_pScore = new GinScoreDisplay(m_table);
    m_pScore->Init();
    m_pStandings = new GinStandingsDialog(m_table);
    m_pStandings->Init();
    m_pStandings->Hide();
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Without a main plane the buttons stay null, and SetButtonShown then ignores them.
    if (plane) {
        m_pKnock = plane->AddButton(nullptr, GIN_BUTTON_KNOCK, gin_pictures::kKnockButton, kKnockAt.x,
                                    kKnockAt.y, kButtonPriority, "", -1, -1, -1, -1, 0);
        m_pPass = plane->AddButton(nullptr, GIN_BUTTON_PASS, gin_pictures::kPassButton, kPassAt.x, kPassAt.y,
                                   kButtonPriority, "", -1, -1, -1, -1, 0);
        SetButtonShown(m_pKnock, false);
        SetButtonShown(m_pPass, false);
    }
    m_pStock = new GinPileDisplay(m_table, false);
    m_pDiscards = new GinPileDisplay(m_table, true);
    // The order must match the list in the loop below, since n pairs each pile with its place.
    const GinPoint places[] = {kStockAt, kDiscardsAt};
    int n = 0;
    for (GinPileDisplay* pile : {m_pStock, m_pDiscards}) {
        pile->SetPlane(plane);
        pile->Init();
        pile->SetPosition(places[n].x, places[n].y);
        pile->SetPriority(kPilePriority);
        pile->Hide();
        n++;
    }
}

void GinDisplay::Refresh() {
    using namespace gin_display;
    const GinState& state = m_table.GetState();
    const GinStateBlock& b = state.Block();
    GinRoomHooks& hooks = m_table.GetHooks();
    if (KIVshell)
        KIVshell->SetWindowTitle(
            GetString(state.GetGinVariant() == GIN_VARIANT_GIN ? "SID_GIN_GINRUMMY" : "SID_GIN_OKLAHOMAGIN"));
    for (GinPlayerDisplay* player : m_apPlayers) player->Refresh();
    GinRoom& room = m_table.GetRoom();
    // The room's current player mark is used here for the dealer; -1 means that there is no dealer
    // yet.
    if (b.m_nDealer == -1)
        room.ClearCurrentPlayerMark();
    else
        room.MarkCurrentPlayer(b.m_nDealer);
    m_pScore->Show();

    Shell* shell = GetShell();
    const bool showAll = shell && shell->IsShowAllHands();
    const int stock = state.CountStock();
    if (stock > 0)
        m_pStock->ShowCards(stock, showAll ? state.GetTopOfStock() : FACE_DOWN_CARD);
    else
        m_pStock->Hide();
    const int discards = state.CountDiscards();
    // Once somebody has knocked, the pile shows a back, because the knocking discard is laid face
    // down.
    if (discards > 0)
        m_pDiscards->ShowCards(discards, b.m_nKnocker == -1 ? state.GetTopDiscard() : FACE_DOWN_CARD);
    else
        m_pDiscards->Hide();

    const bool tutorial = hooks.IsTutorialRunning();
    // In the tutorial the lesson's step decides about Pass, and the state's flag is not consulted.
    if (tutorial ? IsTutorialPassStep() : b.m_bAwaitingUpCardChoice != 0) {
        SetButtonShown(m_pPass, true);
        SetButtonShown(m_pKnock, false);
    } else {
        SetButtonShown(m_pPass, false);
    }
    // Knock is offered only to a hand that may knock with some discard.
    if (b.m_bAwaitingDiscard && !b.m_bKnockArmed && state.MayKnock(b.m_nCurrentPlayer)) {
        SetButtonShown(m_pKnock, true);
        SetButtonShown(m_pPass, false);
    } else {
        SetButtonShown(m_pKnock, false);
    }
    // Comes last so that it overrides both choices above: on a turn that is not a human's neither
    // button shows.
    if (!hooks.IsPlayerHuman(b.m_nCurrentPlayer)) {
        SetButtonShown(m_pKnock, false);
        SetButtonShown(m_pPass, false);
    }
}

void GinDisplay::UpdateScores() {
    for (GinPlayerDisplay* player : m_apPlayers) player->UpdateScore();
}

void GinDisplay::HideAll() {
    for (GinPlayerDisplay* player : m_apPlayers) player->Hide();
    m_pScore->Hide();
}

void GinDisplay::ShowStandings() {
    m_pStandings->ShowStandings();
}

void GinDisplay::HideStandings() {
    m_pStandings->Hide();
}

void GinDisplay::Reset() {
    GinRoom& room = m_table.GetRoom();
    if (kivScript* script = room.GetScript()) {
        // Dropping the child script before its last state means FinishDraw or FinishDiscard is not
        // reached, so the position stays as it was.
        if (room.HasActiveScript()) script->SetScript(nullptr);
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    if (KIVshell) KIVshell->StopAllSounds(false);
    for (GinPlayerDisplay* player : m_apPlayers) player->StopMotions();
}

void GinDisplay::OnButtonClicked(int id) {
    GinState& state = m_table.GetState();
    GinStateBlock& b = state.Block();
    GinRoomHooks& hooks = m_table.GetHooks();
    GinRoom& room = m_table.GetRoom();
    // Clicks are ignored while an animation runs, since the position they would act on is about to
    // change.
    if (state.IsHandOver() || room.HasActiveScript() || !hooks.IsPlayerHuman(b.m_nCurrentPlayer)) return;
    const bool tutorial = hooks.IsTutorialRunning();
    if (id == GIN_BUTTON_KNOCK) {
        if (!b.m_bAwaitingDiscard || (tutorial && !IsTutorialKnockStep())) return;
        hooks.PlaySound(sounds::kKnock, 5);
        // Only arms the knock. The next discard carries it out through GinCardDisplay::OnClick,
        // and GinGame::Discard clears the flag again, so a refused knock needs a new press.
        b.m_bKnockArmed = 1;
        // With the knock armed, Refresh no longer offers the button, so it cannot be pressed twice
        // for one discard.
        Refresh();
        if (tutorial) room.OnTutorialMoveMade(true);
        room.CueRoomScript(gin_display::kKnockCueTicks);
        return;
    }
    if (id == GIN_BUTTON_PASS) {
        // The lesson's next item makes the pass.
        if (tutorial) {
            if (!IsTutorialPassStep()) return;
            room.OnTutorialMoveMade(true);
        } else {
            if (!b.m_bAwaitingUpCardChoice) return;
            m_table.GetGame().Pass(b.m_nCurrentPlayer);
        }
    }
    // For the tutorial's pass this is what moves the flow on, because GinGame::Pass, which cues
    // the script itself, was not called.
    room.CueRoomScript(0);
}
