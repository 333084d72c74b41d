// The Canasta display's side of the lesson.
#include "Card/canasta/canastadisplay.h"

#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastapiledisplay.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastatable.h"
#include "Card/canasta/canastatutorial.h"
#include "Card/cardtutorialscript.h"
#include "kivlib/kivscript.h"
#include "shell/tutorial.h"

namespace canasta_display_tutorial {

// The human's row of a step the lesson waits for; null for any other step.
const CanastaTutorialRow* HumanRow(int step) {
    // A step the lesson does not wait on is refused before the search, so a computer's row never
    // counts as the human's move.
    if (!IsCanastaTutorialHumanStep(step)) return nullptr;
    // The table ends at a row whose state is 0, which also means that step 0 can never match. The
    // seat test is needed because one step may hold rows of other seats, and the first South row
    // wins.
    for (const CanastaTutorialRow* r = canastaTutorialPlayCardStates; r->state != 0; r++)
        if (r->state == step && r->seat == CANASTA_SOUTH) return r;
    return nullptr;
}

// The arrow is worked out from where the pile lies at the time of the call, so it has to be asked
// for again when the pile moves.
TutorialPointer PileArrow(CanastaPileDisplay* pile, int dx, int dy) {
    return {pile->GetX() + dx, pile->GetY() + dy, 3};
}

}  // namespace canasta_display_tutorial

// Builds the table of a step from nothing. Whatever still runs is stopped first, so that no
// animation or timer works on the position while it is being replaced, and the display is redrawn
// only once the position is complete.
void CanastaDisplay::SetUpTutorialItem(int lesson, int step) {
    Reset();
    HideStandings();
    // With no step waiting, GetTutorialPointers falls back on the nextStep it is given until
    // SetTutorialExpectedStep names one.
    m_nTutorialState = 0;
    CanastaRoom& room = m_table.GetRoom();
    SeatTutorialCharacter(room, CANASTA_WEST, CANASTA_TUTORIAL_WEST_CHARACTER);
    SeatTutorialCharacter(room, CANASTA_NORTH, CANASTA_TUTORIAL_NORTH_CHARACTER);
    SeatTutorialCharacter(room, CANASTA_EAST, CANASTA_TUTORIAL_EAST_CHARACTER);
    PlaceCharacters();
    CanastaState& state = m_table.GetState();
    // The introduction shows the position of step 1 whatever step it has reached; the other
    // lessons build the position of their own step.
    BuildCanastaTutorialPosition(state, lesson == CANASTA_TUTORIAL_INTRO ? 1 : step);
    room.MarkCurrentPlayer(state.GetDealer());
    // Only the playing lesson has a seat to move; -1 leaves the table without one.
    state.Live().m_nActiveSeat =
        static_cast<int8_t>(lesson == CANASTA_TUTORIAL_PLAYING ? state.GetCurrentPlayer() : -1);
    Refresh();
    if (lesson == CANASTA_TUTORIAL_SCORING) ShowStandings(false);
}

// Starts the first move of the step that can be shown, using the same animated moves as a real
// game. A row that cannot be played only leaves the switch, so the search goes on to later rows of
// the same step.
void CanastaDisplay::RunTutorialAction(int lesson, int nextStep) {
    CanastaRoom& room = m_table.GetRoom();
    CanastaState& state = m_table.GetState();
    CanastaGame& game = m_table.GetGame();
    bool started = false;
    // The lesson is part of the loop's condition, so any other lesson starts nothing and falls
    // through to the cue below.
    for (const CanastaTutorialRow* r = canastaTutorialPlayCardStates;
         lesson == CANASTA_TUTORIAL_PLAYING && r->state != 0 && !started; r++) {
        if (r->state != nextStep) continue;
        const CardCode card = MakeCard(r->rank, r->suit);
        switch (r->type) {
            case CANASTA_TUTORIAL_DRAW:
            case CANASTA_TUTORIAL_DRAW_RED_THREE: {
                // The stock's top is the card the stacked hand draws.
                CardCode* stock = state.Live().m_aDrawPile;
                // A stock without the card leaves started false, and a later row may still supply
                // the move.
                if (!HasCard(stock, CANASTA_MAX_CARDS, card)) break;
                // The card is moved, not added: taking it out first keeps the stock's count the
                // same. DrawCard then finds it through GetDrawPileTopCard.
                RemoveCard(stock, CANASTA_MAX_CARDS, card);
                InsertCardAt(stock, CANASTA_MAX_CARDS, card, 0);
                game.DrawCard(r->seat);
                started = true;
                break;
            }
            case CANASTA_TUTORIAL_TAKE_TOP:
                // The row's own target is not passed on, since the move melds the top card on the
                // row of its rank.
                game.PlayDiscardTopCard(r->seat);
                started = true;
                break;
            case CANASTA_TUTORIAL_DISCARD:
                // The empty plan reduces the sequence to its discard.
                game.PlaySequence(r->seat, CanastaMeldPlan(), card);
                started = true;
                break;
            case CANASTA_TUTORIAL_MELD:
            case CANASTA_TUTORIAL_MELD_WILD:
                // A red three drawn lies in its row already.
                if (!HasCard(state.GetPlayerHand(r->seat), CANASTA_MAX_CARDS, card)) break;
                // The row comes from the table because a wild card's rank does not tell which meld
                // it joins.
                game.PlayCard(r->seat, card, r->row);
                started = true;
                break;
            case CANASTA_TUTORIAL_PICK_UP:
                game.PickUpDiscardPile(r->seat);
                started = true;
                break;
            default:
                break;
        }
    }
    // A step with nothing to show goes straight on.
    if (!started) room.CueRoomScript(0);
    Refresh();
}

// Fills at most the first two entries, so the caller's array needs room for two. Entries that have
// nothing to point at keep the values they came with.
void CanastaDisplay::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    using namespace canasta_display_tutorial;
    if (!pointers || lesson != CANASTA_TUTORIAL_PLAYING) return;
    // A step already waiting for the human takes precedence over the one announced as next.
    const int waiting = m_nTutorialState ? m_nTutorialState : nextStep;
    const CanastaTutorialRow* r = HumanRow(waiting);
    if (!r) return;
    const CardCode card = MakeCard(r->rank, r->suit);
    const auto atCard = [&](TutorialPointer& pointer) {
        // A card that has no display in the South hand leaves its pointer untouched.
        CardDisplay* display = GetPlayer(CANASTA_SOUTH)->FindCard(card);
        if (!display) return;
        const CardRoomPoint at = CardRoom::GetCardPointerPosition(display);
        pointer = {at.x, at.y, 1};
    };
    switch (r->type) {
        case CANASTA_TUTORIAL_DRAW:
        case CANASTA_TUTORIAL_DRAW_RED_THREE:
            pointers[0] = PileArrow(m_pStock, 30, 35);
            break;
        case CANASTA_TUTORIAL_TAKE_TOP:
            pointers[0] = PileArrow(m_pDiscards, 35, 50);
            break;
        // The card to pick comes first and the place it goes to second, as with a meld below.
        case CANASTA_TUTORIAL_DISCARD:
            atCard(pointers[0]);
            pointers[1] = PileArrow(m_pDiscards, 35, 50);
            break;
        case CANASTA_TUTORIAL_MELD:
        case CANASTA_TUTORIAL_MELD_WILD:
            atCard(pointers[0]);
            // GetMeld gives null for a row outside 2 to 14, and then only the card is pointed at.
            // Otherwise the arrow aims at the middle of the view's top edge: a view at x 100 that
            // is 60 wide gives x 130.
            if (CanastaMeldDisplay* meld = GetMeld(CanastaState::GetTeam(CANASTA_SOUTH), r->row))
                pointers[1] = {meld->GetX() + meld->GetWidth() / 2, meld->GetY(), 2};
            break;
        default:
            break;
    }
}
