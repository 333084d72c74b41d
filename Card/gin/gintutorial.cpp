/*
 * Plays the Gin lessons. A step's position is reached in two ways: BuildGinTutorialPosition
 * replays the moves so far straight on the rules state, while RunTutorialAction makes a single
 * move through the turn flow. Both rest on the stacked decks, so a card named in a move must be in
 * that seat's hand by then. A move carries the number of the step it leads to. The step tests tell
 * the display, through m_nTutorialStep, which move the player is to make next.
 */
#include "Card/gin/gintutorial.h"

#include "Card/cardroom.h"
#include "Card/cardtutorialscript.h"
#include "Card/gin/ginanimations.h"
#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginplayerdisplay.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/ginstandingsdialog.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "Card/trick/tricktutorialrows.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/soundnumbers.h"
#include "shell/tutorial.h"

namespace gin_tutorial {

// clang-format off
constexpr auto kRows = ReadTrickTutorialRows<GIN_TUTORIAL_ROWS>(
    "1: 1 say 0 say 2 wait "
    "2: 2 say 4 act; 3 say 6; 4 wait; 5 say 8 wait; 6 say 10; 7 wait "
    "3: 8 say 12 say 14 prepare; 9 say 16 act; 10 prepare; 11 say 18 wait say 20; 12 prepare; "
    "13 say 22 act; 14 act; 15 say 24 wait say 26 prepare; 16 say 28 wait say 30; 17 prepare; "
    "18 say 32 act; 19 say 34 act; 20 say 36 prepare; 21 say 38; 22 prepare; 23 say 42; 24 say 44; "
    "25 say 46 say 48; 26 say 50; 27 say 52; 28 say 54; 29 say 56 wait "
    "4: 30 say 58 say 60 act; 31 say 62 act; 32 prepare; 33 act; 34 say 64 act; 35 say 66 prepare; "
    "36 say 68 wait say 70; 37 prepare; 38 act; 39 act; 40 say 72 prepare; 41 say 74 prepare; "
    "42 prepare; 43 say 76; 44 say 78 say 80; 45 say 82; 46 say 84 wait "
    "5: 47 say 86 say 88 say 90; 48 say 92; 49 say 94; 50 say 96; 51 say 98 wait ",
    {GIN_TUTORIAL_LINE_BASE, 1});
// clang-format on
static_assert(kRows.valid);

// The opponent in the lessons: computer character 3, who narrates.
constexpr int kOpponentCharacter = 3;
// The knock of the second hand: its sound, then the flow's next step after this many ticks.
constexpr int kKnockCueTicks = 100;

CardCode CardOf(int rank, int suit) {
    return MakeCard(rank, suit);
}

bool StepIn(int step, std::initializer_list<int> steps) {
    for (int s : steps)
        if (s == step) return true;
    return false;
}

}  // namespace gin_tutorial

const int32_t (&ginTutorialTable)[GIN_TUTORIAL_ROWS + 1][5] = gin_tutorial::kRows.rows;

// The first twenty cards go to the hands in turn, the rest to the stock with the last one on top.
// The first deck ends 7S JH, so JH is turned up and 7S is the first card drawn. Reordering a deck
// breaks the moves scripted below.
const char* const ginTutorialDecks[3] = {
    "6D 10H 5S 8C 8H 8D 10D 3S 6S AS KC KH 9H JC 6C KS 4S 7C JD 2S 8S 9S 10S JS QS AH 2H 3H 4H 5H 7H QH "
    "AD 2D 3D 4D 5D 7D 9D QD AC 2C 3C 4C 5C 9C 10C QC KD 6H 7S JH",
    "QH 8D 9D AC AS 5H 4C 4S 6H AH 6D QS 4H QC 5C JD QD 2H 2C 7D 2S 3S 5S 6S 8S 9S 10S JS KS 3H 8H 9H "
    "10H JH KH AD 2D 3D 4D 5D 10D KD 3C 6C 7C 8C 10C JC KC 7S 7H 9C",
    "3H 10D 4H JD 5H QD JC 10H QC 10C KC 10S 7S 7H 7C 9C 7D 9S 3S 2D 2S 4S 5S 6S 8S JS QS KS AH 2H 6H 8H "
    "9H JH QH KH AD 3D 4D 5D 6D 8D 9D KD AC 2C 3C 4C 5C 6C 8C AS",
};

// Deals from the seat after the dealer, so the dealer must be set first. Cards are only added, so
// the hands and the stock must be empty.
void DealGinTutorialDeck(GinState& state, const char* deck) {
    int seat = GinState::Opponent(state.GetDealer());
    for (int token = 0; token < GIN_PILE_SIZE; token++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(deck, token, &rank, &suit);
        // An ace read as ACEHIGH becomes rank 1, because here it counts 1 and runs below the two.
        if (rank == ACEHIGH) rank = 1;
        const CardCode card = MakeCard(rank, suit);
        if (token < GIN_NUM_PLAYERS * GIN_DEAL_SIZE) {
            AddCard(state.Player(seat).m_aHand, GIN_DEAL_SIZE, card);
            seat = GinState::Opponent(seat);
        } else {
            AddCard(state.Block().m_aStock, GIN_PILE_SIZE, card);
        }
    }
    state.TurnUpCard();
    for (int s = 0; s < GIN_NUM_PLAYERS; s++) SortCardsByRank(state.Player(s).m_aHand, GIN_DEAL_SIZE);
}

// Starts a new match and replays the moves up to the step, so any step can be shown without the
// ones before it. The test step > n applies the move RunTutorialAction numbers n + 1: Pass(0) is
// its case 9 and stands here under step > 8. The lines must keep the order of play, since the
// rules refuse a move out of turn. The result tells whether to show the standings.
bool BuildGinTutorialPosition(GinState& state, int topic, int step) {
    using gin_tutorial::CardOf;
    GinStateBlock& b = state.Block();
    b.m_nMatchNumber = 0;
    // Dealer 1 gives seat 0 the first card and the first choice on the up card.
    b.m_nDealer = 1;
    state.NewMatch();
    b.m_nActivePlayer = -1;
    bool standings = false;
    if (topic == 5) {
        DealGinTutorialDeck(state, ginTutorialDecks[2]);
        b.m_bKnockArmed = 1;
        // Naming a knocker ends this hand without play. Seat 0 has only 3S as deadwood; seat 1
        // lays off 7H on the sevens and keeps 9C 9S 2D, which is 20. The 17 points lift 96 to 113,
        // past the game target, so ScoreHand also fills in the box, game and match scores.
        b.m_nKnocker = 0;
        state.Player(0).m_nHandsWon = 3;
        state.Player(0).m_nHandsTotal = 96;
        state.Player(1).m_nHandsWon = 1;
        state.Player(1).m_nHandsTotal = 23;
        state.ScoreHand();
        return true;
    }
    if (step > 2) DealGinTutorialDeck(state, ginTutorialDecks[0]);
    if (step > 8) state.Pass(0);
    if (step > 9) state.Pass(1);
    if (step > 10) state.DrawFromStock(0);
    if (step > 12) state.Discard(0, CardOf(KING, CLUBS), false);
    if (step > 13) state.DrawFromDiscards(1);
    if (step > 14) state.Discard(1, CardOf(JACK, CLUBS), false);
    if (step > 15) state.DrawFromStock(0);
    if (step > 17) state.Discard(0, CardOf(JACK, DIAMONDS), false);
    if (step > 18) state.DrawFromStock(1);
    if (step > 19) state.Discard(1, CardOf(10, HEARTS), false);
    if (step > 20) state.DrawFromDiscards(0);
    // Seat 0 now holds 4S to 7S, three sixes and 8H 9H 10H, a gin. Seat 1 is left with 7C 8C 8D,
    // so the hand scores 23 + 25 = 48.
    if (step > 22) state.Discard(0, CardOf(10, DIAMONDS), true);
    if (step > 23) {
        state.ScoreHand();
        standings = step < 30;
    }
    if (step > 29) state.NewHand();
    if (step > 30) DealGinTutorialDeck(state, ginTutorialDecks[1]);
    // Seat 0 won the first hand and so deals the second, which is why seat 1 passes first this
    // time.
    if (step > 31) state.Pass(1);
    if (step > 32) state.Pass(0);
    if (step > 33) state.DrawFromStock(1);
    if (step > 34) state.Discard(1, CardOf(9, DIAMONDS), false);
    if (step > 35) state.DrawFromDiscards(0);
    if (step > 37) state.Discard(0, CardOf(JACK, DIAMONDS), false);
    if (step > 38) state.DrawFromStock(1);
    if (step > 39) state.Discard(1, CardOf(QUEEN, DIAMONDS), false);
    if (step > 40) {
        state.DrawFromDiscards(0);
        b.m_bAwaitingDiscard = 1;
    }
    if (step > 41) b.m_bKnockArmed = 1;
    if (step > 42) {
        // The knock keeps AC AH 2H 4S, 8 points. Seat 1 lays off QH and 6D and still has 36, so
        // seat 0 scores 28.
        state.Discard(0, CardOf(5, HEARTS), true);
        b.m_bAwaitingDiscard = 0;
    }
    if (step > 43) {
        state.ScoreHand();
        standings = true;
    }
    if (topic == 3 || topic == 4) b.m_nActivePlayer = b.m_nCurrentPlayer;
    return standings;
}

bool IsGinTutorialPassStep(int step) {
    return gin_tutorial::StepIn(step, {9, 33});
}

// Step 42 is listed although no card may go yet: GetGinTutorialDiscard answers EMPTY_CARD for it,
// and 5H becomes the expected card at step 43.
bool IsGinTutorialDiscardStep(int step) {
    return gin_tutorial::StepIn(step, {13, 18, 23, 38, 42, 43});
}

bool IsGinTutorialStockStep(int step) {
    return gin_tutorial::StepIn(step, {11, 16});
}

bool IsGinTutorialDiscardsStep(int step) {
    return gin_tutorial::StepIn(step, {21, 36, 41});
}

bool IsGinTutorialKnockStep(int step) {
    return step == 42;
}

// Only the steps listed in IsGinTutorialDiscardStep have an answer; any other asserts.
CardCode GetGinTutorialDiscard(int step) {
    using gin_tutorial::CardOf;
    switch (step) {
        case 13:
            return CardOf(KING, CLUBS);
        case 18:
        case 38:
            return CardOf(JACK, DIAMONDS);
        case 23:
            return CardOf(10, DIAMONDS);
        case 43:
            return CardOf(5, HEARTS);
        case 42:
            return EMPTY_CARD;
        default:
            Assert("false", "gintutorial", __LINE__);
            return EMPTY_CARD;
    }
}

// ---- The display's side

void GinDisplay::SetUpTutorialItem(int topic, int step) {
    Reset();
    HideStandings();
    // None of the step tests holds for 0, so no move is expected until SetTutorialExpectedStep
    // names one.
    m_nTutorialStep = 0;
    GinState& state = m_table.GetState();
    SeatTutorialCharacter(m_table.GetRoom(), 1, gin_tutorial::kOpponentCharacter);
    const bool standings = BuildGinTutorialPosition(state, topic, step);
    Refresh();
    if (standings) {
        m_pStandings->SetClosing(true);
        m_pStandings->ShowStandings();
    }
}

// Makes the move that leads into the step, for either seat: seat 0 is the player, seat 1 the
// narrating opponent. A step without a move does nothing.
void GinDisplay::RunTutorialAction(int topic, int step) {
    using gin_tutorial::CardOf;
    GinGame& game = m_table.GetGame();
    GinRoom& room = m_table.GetRoom();
    switch (step) {
        case 3:
            room.StartAnimation(new GinDealScript(m_table, ginTutorialDecks[0]));
            break;
        case 31:
            room.StartAnimation(new GinDealScript(m_table, ginTutorialDecks[1]));
            break;
        case 9:
        case 33:
            game.Pass(0);
            break;
        case 10:
        case 32:
            game.Pass(1);
            break;
        case 11:
        case 16:
            game.DrawFromStock(0);
            break;
        case 13:
            game.Discard(0, CardOf(KING, CLUBS), false);
            break;
        case 14:
            game.DrawFromDiscards(1);
            break;
        case 15:
            game.Discard(1, CardOf(JACK, CLUBS), false);
            break;
        case 18:
        case 38:
            game.Discard(0, CardOf(JACK, DIAMONDS), false);
            break;
        case 19:
        case 34:
        case 39:
            game.DrawFromStock(1);
            break;
        case 20:
            game.Discard(1, CardOf(10, HEARTS), false);
            break;
        case 21:
        case 36:
        case 41:
            game.DrawFromDiscards(0);
            break;
        case 23:
            game.Discard(0, CardOf(10, DIAMONDS), false);
            break;
        case 35:
            game.Discard(1, CardOf(9, DIAMONDS), false);
            break;
        case 40:
            game.Discard(1, CardOf(QUEEN, DIAMONDS), false);
            break;
        case 42:
            m_table.GetHooks().PlaySound(sounds::kKnock, 5);
            // Arming the knock is a step of its own; the discard of 5H at step 43 carries it out.
            m_table.GetState().Block().m_bKnockArmed = 1;
            room.CueRoomScript(gin_tutorial::kKnockCueTicks);
            break;
        case 43:
            game.Discard(0, CardOf(5, HEARTS), true);
            break;
        default:
            break;
    }
}

void GinDisplay::SetTutorialExpectedStep(int, int step) {
    m_nTutorialStep = step;
    Refresh();
}

// Points at cards in seat 0's hand. Entries are filled from the front, up to four, so the array
// needs room for that many. A card not on display is skipped without a gap, and a step with no
// cards leaves the array untouched.
void GinDisplay::GetTutorialPointers(int, int step, int, TutorialPointer* pointers) {
    using gin_tutorial::CardOf;
    if (!pointers) return;
    CardCode cards[4] = {EMPTY_CARD, EMPTY_CARD, EMPTY_CARD, EMPTY_CARD};
    switch (step) {
        case 4:
            cards[0] = CardOf(4, SPADES), cards[1] = CardOf(5, SPADES), cards[2] = CardOf(6, SPADES);
            break;
        case 5:
            cards[0] = CardOf(6, SPADES), cards[1] = CardOf(6, DIAMONDS), cards[2] = CardOf(6, CLUBS);
            break;
        case 6:
            cards[0] = CardOf(8, HEARTS), cards[1] = CardOf(9, HEARTS), cards[2] = CardOf(10, DIAMONDS),
            cards[3] = CardOf(JACK, DIAMONDS);
            break;
        case 17:
        case 37:
            cards[0] = CardOf(JACK, DIAMONDS);
            break;
        // A card to discard is pointed out one step ahead: KC here at 12, while the move itself is
        // 13.
        case 12:
            cards[0] = CardOf(KING, CLUBS);
            break;
        case 22:
            cards[0] = CardOf(10, DIAMONDS);
            break;
        case 42:
            cards[0] = CardOf(5, HEARTS);
            break;
        default:
            return;
    }
    GinPlayerDisplay* south = m_apPlayers[0];
    CardDisplay* displays[GIN_HAND_SIZE];
    for (int i = 0; i < GIN_HAND_SIZE; i++) displays[i] = south->GetCard(i);
    int n = 0;
    for (CardCode card : cards) {
        if (card == EMPTY_CARD) continue;
        CardDisplay* shown = CardRoom::FindCardDisplay(displays, GIN_HAND_SIZE, card);
        if (!shown) continue;
        const CardRoomPoint at = CardRoom::GetCardPointerPosition(shown);
        pointers[n++] = {at.x, at.y, 1};
    }
}

void GinDisplay::EndTutorial() {
    m_nTutorialStep = 0;
    m_pStandings->SetClosing(false);
}

bool GinDisplay::IsTutorialPassStep() const {
    return IsGinTutorialPassStep(m_nTutorialStep);
}
bool GinDisplay::IsTutorialDiscardStep() const {
    return IsGinTutorialDiscardStep(m_nTutorialStep);
}
bool GinDisplay::IsTutorialStockStep() const {
    return IsGinTutorialStockStep(m_nTutorialStep);
}
bool GinDisplay::IsTutorialDiscardsStep() const {
    return IsGinTutorialDiscardsStep(m_nTutorialStep);
}
bool GinDisplay::IsTutorialKnockStep() const {
    return IsGinTutorialKnockStep(m_nTutorialStep);
}
// The test for EMPTY_CARD keeps step 42 from accepting an empty slot as the expected card.
bool GinDisplay::IsTutorialDiscard(CardCode card) const {
    const CardCode expected = GetGinTutorialDiscard(m_nTutorialStep);
    return expected != EMPTY_CARD && expected == card;
}

// ---- The room's side

const int32_t* GinRoom::GetTutorialTable() {
    return &ginTutorialTable[0][0];
}

// Topics count from 1, so the first key is topic 1 and the last is topic 5, the scoring lesson.
// The array is static because the span only refers to it.
std::span<const char* const> GinRoom::GetTutorialTopicKeys() const {
    static const char* const keys[] = {"SID_TUTORIAL_INTRODUCTION", "SID_TUTORIAL_MELD_OVERVIEW",
                                       "SID_TUTORIAL_HAND_1", "SID_TUTORIAL_HAND_2",
                                       "SID_TUTORIAL_GAME_MATCH_SCORING"};
    return keys;
}

void GinRoom::EndTutorial() {
    CardRoom::EndTutorial();
    // The display is told only if the room has a table.
    if (GetTable()) GetTable()->GetDisplay().EndTutorial();
}
