/*
 * Rebuilds the tutorial's position at a given step by starting a new game and replaying scripted
 * rows, and answers which move the human may make there. Replay writes each row straight into the
 * live position, without asking the rules whether the move is legal, so the rows must be
 * consistent with one another. The lesson text, the list of human steps, the row table and the
 * step numbers written into the functions below all use the same numbering and have to change
 * together. The checks on the human's move look up the row of the step and compare the card, row
 * or type with it.
 */
#include "Card/canasta/canastatutorial.h"

#include "Card/canasta/canastastate.h"
#include "Card/trick/tricktutorialrows.h"
#include "kivlib/platform/kivassert.h"

namespace canasta_tutorial {

constexpr int S = CANASTA_SOUTH;
constexpr int W = CANASTA_WEST;
constexpr int N = CANASTA_NORTH;
constexpr int E = CANASTA_EAST;
constexpr int C = CLUBS;
constexpr int D = DIAMONDS;
constexpr int H = HEARTS;
constexpr int P = SPADES;
constexpr int J = 11;
constexpr int Q = 12;
constexpr int K = 13;
constexpr int A = ACEHIGH;
constexpr int Z = JOKER;

// Takes the condition first and reports only when it fails. The global function it hides takes no
// condition, hence the :: in the call.
void Assert(bool holds, const char* text, int line) {
    if (!holds) ::Assert(text, "canastatutorial", line);
}

// Takes the named card from wherever it lies in the stock, so a replayed draw follows its row and
// not the order of the stock.
CardCode TakeFromStock(CanastaState& state, CardCode card) {
    CardCode* stock = state.Live().m_aDrawPile;
    Assert(HasCard(stock, CANASTA_MAX_CARDS, card),
           "HasCard(canastaState->GetDrawPile(), CANASTA_MAX_CARDS, rank, suit)", __LINE__);
    RemoveCard(stock, CANASTA_MAX_CARDS, card);
    return card;
}

void SortHand(CanastaState& state, int seat) {
    CardCode* hand = state.Seat(seat).m_aHand;
    CanastaState::SortCards(hand, CanastaState::CountCards(hand, CANASTA_MAX_CARDS));
}

// Melds belong to the team, so a card laid by either partner lands in the same row.
void ToRow(CanastaState& state, int seat, CardCode card, int row) {
    AddCard(state.Live().m_aMelds[CanastaState::GetTeam(seat)][row], CANASTA_ROW_SIZE, card);
}

void FromHand(CanastaState& state, int seat, CardCode card) {
    CardCode* hand = state.Seat(seat).m_aHand;
    Assert(HasCard(hand, CANASTA_MAX_CARDS, card),
           "HasCard(canastaState->GetPlayerHand(p), CANASTA_MAX_CARDS, rank, suit)", __LINE__);
    RemoveCard(hand, CANASTA_MAX_CARDS, card);
}

// A card moved to the top of the stock.
void ToTop(CanastaState& state, CardCode card) {
    // The card is taken out before it goes back in at index 0, the top, so the stock does not gain
    // a second copy.
    TakeFromStock(state, card);
    InsertCardAt(state.Live().m_aDrawPile, CANASTA_MAX_CARDS, card, 0);
}

// Applies one row to the live position. Later rows rely on what earlier ones left in the hands and
// piles, so rows must be replayed in table order from the first.
void Replay(CanastaState& state, const CanastaTutorialRow& r) {
    CanastaPosition& p = state.Live();
    const CardCode card = MakeCard(r.rank, r.suit);
    CanastaSeatRecord& seat = state.Seat(r.seat);
    switch (r.type) {
        case CANASTA_TUTORIAL_FILL_STOCK: {
            ClearCards(p.m_aDrawPile, CANASTA_MAX_CARDS);
            int n = 0;
            // Each pack gives 4 * 13 + 2 = 54 cards, 108 in all. The jokers carry the suits clubs
            // and diamonds, so a row that names a joker must use one of these two.
            for (int pack = 0; pack < 2; pack++) {
                for (int suit = CLUBS; suit <= SPADES; suit++)
                    for (int rank = TWO; rank <= ACEHIGH; rank++) p.m_aDrawPile[n++] = MakeCard(rank, suit);
                p.m_aDrawPile[n++] = MakeCard(JOKER, CLUBS);
                p.m_aDrawPile[n++] = MakeCard(JOKER, DIAMONDS);
            }
            ClearCards(p.m_aDiscardPile, CANASTA_MAX_CARDS);
            p.m_aDiscardPile[0] = card;
            p.m_bUpCardSettled = 1;
            p.m_nCurrentPlayer = CANASTA_EAST;
            break;
        }
        case CANASTA_TUTORIAL_DEAL:
            AddCard(seat.m_aHand, CANASTA_MAX_CARDS, TakeFromStock(state, card));
            SortHand(state, r.seat);
            break;
        case CANASTA_TUTORIAL_DRAW:
            AddCard(seat.m_aHand, CANASTA_MAX_CARDS, TakeFromStock(state, card));
            SortHand(state, r.seat);
            // A red three does not count as the turn's draw. At step 27 South draws one through
            // the next case, which leaves the flag alone too, and the six of spades at step 29
            // sets it.
            if (!CanastaState::IsRedThree(card)) seat.m_bHasDrawn = 1;
            break;
        case CANASTA_TUTORIAL_DRAW_RED_THREE:
            // A red three drawn is laid out at once, and owes no replacement here.
            ToRow(state, r.seat, TakeFromStock(state, card), CANASTA_ROW_RED_THREES);
            break;
        case CANASTA_TUTORIAL_TAKE_TOP:
            Assert(state.GetDiscardPileTopCard() == card,
                   "canastaState->GetDiscardPileTopCard() == MakeCard(rank, suit)", __LINE__);
            state.RemoveDiscardPileTopCard();
            // The card goes from the pile straight to the meld row of its own rank without passing
            // through the hand. The rest of the pile follows with a later PICK_UP row.
            ToRow(state, r.seat, card, r.rank);
            seat.m_bHasDrawn = 1;
            break;
        case CANASTA_TUTORIAL_DISCARD:
            FromHand(state, r.seat, card);
            AddCard(p.m_aDiscardPile, CANASTA_MAX_CARDS, card);
            // A discard ends the turn: the seat must draw again next time, and play passes to the
            // next seat.
            seat.m_bHasDrawn = 0;
            p.m_nCurrentPlayer = static_cast<int8_t>(CanastaState::NextSeat(r.seat));
            break;
        case CANASTA_TUTORIAL_MELD:
        case CANASTA_TUTORIAL_MELD_WILD:
            // The red three laid out when drawn.
            if (CanastaState::IsRedThree(card) && !HasCard(seat.m_aHand, CANASTA_MAX_CARDS, card)) break;
            FromHand(state, r.seat, card);
            // The row comes from the table because a wild card's rank does not tell it: at step 53
            // the two of spades goes to row 12, with the queens.
            ToRow(state, r.seat, card, r.row);
            break;
        case CANASTA_TUTORIAL_PICK_UP:
            // The top card has already gone to the melds. At step 18 West gets what lay under the
            // seven of hearts: the four of hearts and the six of clubs.
            for (int n = state.GetDiscardPileCount() - 1; n >= 0; n--) {
                const CardCode taken = p.m_aDiscardPile[n];
                Assert(taken != EMPTY_CARD, "card != EMPTY_CARD", __LINE__);
                AddCard(seat.m_aHand, CANASTA_MAX_CARDS, taken);
            }
            ClearCards(p.m_aDiscardPile, CANASTA_MAX_CARDS);
            SortHand(state, r.seat);
            break;
        case CANASTA_TUTORIAL_MARK_MELDED:
            // Sets the flag directly; the minimum for the initial meld is not checked here.
            p.m_abHasMelded[CanastaState::GetTeam(r.seat)] = 1;
            break;
        case CANASTA_TUTORIAL_SET_SCORES:
            // Overwrites the scores instead of adding to them, and awards nothing. The row stands
            // last at step 71, after North's final discard, because ScoreTeam reads the hands and
            // melds as they are then.
            for (int team = 0; team < CANASTA_NUM_TEAMS; team++)
                p.m_anScore[team] = state.ScoreTeam(team, false);
            break;
        default:
            Assert(false, "false", __LINE__);
            break;
    }
}

// The human's own moves.
constexpr int kHumanSteps[] = {6, 12, 27, 30, 43, 45, 46, 48, 49, 50, 51, 52, 53, 54, 55};

// Each lesson number with a colon opens a list of steps and their actions. A "prepare" stands on
// the step just before a human one, so 5 prepares 6 and 54 prepares 55; a change to kHumanSteps
// needs the matching change here.
constexpr auto kLessonRows = ReadTrickTutorialRows<CANASTA_TUTORIAL_LESSON_ROWS>(
    "1: 1 say 0 delay 30 say 2 wait "
    "2: 2 say 4 delay 15 act; 3 delay 15 act; 4 delay 15 act; 5 say 6 prepare; "
    "6 delay 15 act; 7 delay 15 act; 8 delay 15 act; 9 delay 15 act; 10 delay 15 act; "
    "11 say 8 prepare; 12 delay 15 act; 13 say 10 delay 15 act; 14 delay 15 act; "
    "15 delay 15 act; 16 delay 15 act; 17 delay 15 act; 18 delay 15 act; 19 delay 15 act; "
    "20 delay 15 act; 21 delay 15 act; 22 delay 15 act; 23 delay 15 act; 24 delay 15 act; "
    "25 delay 15 act; 26 say 12 prepare; 27 delay 15 act; 28 delay 15 act; 29 say 26 prepare; "
    "30 delay 15 act; 31 delay 15 act; 32 delay 15 act; 33 delay 15 act; 34 delay 15 act; "
    "35 delay 15 act; 36 delay 15 act; 37 delay 15 act; 38 delay 15 act; 39 delay 15 act; "
    "40 delay 15 act; 41 delay 15 act; 42 say 14 prepare; 43 delay 15 act; "
    "44 say 16 prepare; 45 prepare; 46 delay 15 act; 47 say 18 prepare; 48 prepare; "
    "49 prepare; 50 prepare; 51 prepare; 52 say 28 prepare; 53 prepare; 54 say 20 prepare; "
    "55 delay 15 act; 56 delay 15 act; 57 delay 15 act; 58 delay 15 act; 59 delay 15 act; "
    "60 delay 15 act; 61 delay 15 act; 62 delay 15 act; 63 delay 15 act; 64 delay 15 act; "
    "65 delay 15 act; 66 delay 15 act; 67 delay 15 act; 68 delay 15 act; 69 delay 15 act; "
    "70 delay 15 act; 71 say 22 delay 30 wait; "
    "3: 72 say 24 wait ",
    {CANASTA_TUTORIAL_LINE_BASE, 1});
// A lesson text that the reader marks as invalid stops the build.
static_assert(kLessonRows.valid);

}  // namespace canasta_tutorial

// Refers to the rows inside kLessonRows, so the table is not copied.
const int32_t (&canastaTutorialLessons)[CANASTA_TUTORIAL_LESSON_ROWS + 1][5] =
    canasta_tutorial::kLessonRows.rows;

bool IsCanastaTutorialHumanStep(int step) {
    for (int human : canasta_tutorial::kHumanSteps)
        if (human == step) return true;
    return false;
}

// clang-format off
const CanastaTutorialRow canastaTutorialPlayCardStates[CANASTA_TUTORIAL_ROWS + 1] = {
    {2, 0, 6, canasta_tutorial::C, 0, 1},
#define CT_DEAL(seat, r, s) {2, seat, r, s, 0, 2}
    CT_DEAL(3, 4, 3), CT_DEAL(3, 7, 1), CT_DEAL(3, 7, 4), CT_DEAL(3, 6, 2), CT_DEAL(3, 5, 2), CT_DEAL(3, 3, 4),
    CT_DEAL(3, 13, 4), CT_DEAL(3, 13, 2), CT_DEAL(3, 14, 1), CT_DEAL(3, 10, 4), CT_DEAL(3, 8, 4),
    CT_DEAL(0, 7, 3), CT_DEAL(0, 2, 4), CT_DEAL(0, 5, 2), CT_DEAL(0, 5, 4), CT_DEAL(0, 3, 4), CT_DEAL(0, 8, 3),
    CT_DEAL(0, 10, 3), CT_DEAL(0, 10, 4), CT_DEAL(0, 11, 1), CT_DEAL(0, 12, 3), CT_DEAL(0, 14, 4),
    CT_DEAL(1, 7, 2), CT_DEAL(1, 7, 3), CT_DEAL(1, 15, 1), CT_DEAL(1, 6, 3), CT_DEAL(1, 3, 1), CT_DEAL(1, 11, 2),
    CT_DEAL(1, 11, 3), CT_DEAL(1, 14, 1), CT_DEAL(1, 4, 1), CT_DEAL(1, 4, 2), CT_DEAL(1, 10, 2),
    CT_DEAL(2, 12, 2), CT_DEAL(2, 11, 4), CT_DEAL(2, 11, 4), CT_DEAL(2, 11, 1), CT_DEAL(2, 2, 1), CT_DEAL(2, 8, 1),
    CT_DEAL(2, 8, 3), CT_DEAL(2, 11, 2), CT_DEAL(2, 14, 3), CT_DEAL(2, 11, 3), CT_DEAL(2, 13, 3),
#undef CT_DEAL
    {3, 3, 9, 1, 0, 3}, {4, 3, 4, 3, 0, 6}, {6, 0, 9, 4, 0, 3}, {12, 0, 7, 3, 0, 6},
    {14, 1, 7, 3, 7, 5}, {15, 1, 7, 2, 7, 7}, {16, 1, 7, 3, 7, 7}, {17, 1, 15, 1, 7, 8}, {17, 1, 0, 0, 0, 10},
    {18, 1, 0, 0, 0, 9}, {19, 1, 6, 3, 0, 6}, {20, 2, 14, 4, 0, 3}, {21, 2, 12, 2, 0, 6}, {22, 3, 8, 2, 0, 3},
    {23, 3, 7, 1, 7, 7}, {24, 3, 7, 4, 7, 7}, {25, 3, 6, 2, 0, 6},
    {27, 0, 3, 2, 0, 4}, {28, 0, 3, 2, 3, 7}, {29, 0, 6, 4, 0, 3}, {30, 0, 2, 4, 0, 6}, {32, 1, 7, 4, 0, 3},
    {33, 1, 7, 4, 7, 7}, {34, 1, 3, 1, 0, 6}, {35, 2, 4, 4, 0, 3}, {36, 2, 11, 1, 11, 7}, {37, 2, 11, 4, 11, 7},
    {38, 2, 11, 4, 11, 7}, {39, 2, 2, 1, 11, 8}, {39, 2, 0, 0, 0, 10}, {40, 2, 4, 4, 0, 6}, {41, 3, 9, 2, 0, 3},
    {42, 3, 5, 2, 0, 6},
    {43, 0, 5, 2, 5, 5}, {45, 0, 5, 2, 5, 7}, {46, 0, 5, 4, 5, 7}, {47, 0, 0, 0, 0, 9}, {48, 0, 6, 2, 6, 7},
    {49, 0, 6, 3, 6, 7}, {50, 0, 6, 4, 6, 7}, {51, 0, 12, 2, 12, 7}, {52, 0, 12, 3, 12, 7}, {53, 0, 2, 4, 12, 8},
    {54, 0, 11, 1, 11, 7}, {55, 0, 8, 3, 0, 6},
    {57, 1, 10, 2, 0, 3}, {58, 1, 4, 1, 4, 7}, {59, 1, 4, 2, 4, 7}, {60, 1, 4, 3, 4, 7}, {61, 1, 14, 1, 0, 6},
    {62, 2, 14, 1, 14, 5}, {63, 2, 14, 3, 14, 7}, {64, 2, 14, 4, 14, 7}, {65, 2, 0, 0, 0, 9}, {66, 2, 8, 3, 8, 7},
    {67, 2, 8, 1, 8, 7}, {68, 2, 8, 3, 8, 7}, {69, 2, 11, 2, 11, 7}, {70, 2, 11, 3, 11, 7}, {71, 2, 13, 3, 0, 6},
    {71, 0, 0, 0, 0, 11},
    {0, 0, 0, 0, 0, 0},
};
// clang-format on

void BuildCanastaTutorialPosition(CanastaState& state, int step) {
    using namespace canasta_tutorial;
    // Starts afresh on each call, so steps can be asked for in any order. The fixed dealer and
    // player below replace whatever the new game set.
    state.NewGame();
    CanastaPosition& p = state.Live();
    p.m_nDealer = CANASTA_NORTH;
    p.m_nCurrentPlayer = CANASTA_EAST;
    p.m_nActiveSeat = -1;
    if (step <= 1) return;
    // Stops at the first row of a later step, which works only while the rows are sorted by state.
    // The row with state 0 ends the table.
    for (const CanastaTutorialRow* r = canastaTutorialPlayCardStates; r->state != 0 && r->state <= step; r++)
        Replay(state, *r);
    // The stock stacked for the human's draws.
    if (step == 5) ToTop(state, MakeCard(9, SPADES));
    // Stacked in reverse: the three of diamonds goes on last and so is drawn first, at step 27,
    // with the six of spades beneath it for step 29. This must follow the replay, whose first row
    // refills the stock.
    if (step == 26) {
        ToTop(state, MakeCard(6, SPADES));
        ToTop(state, MakeCard(3, DIAMONDS));
    }
}

// Returns the first row of the step. Each step in kHumanSteps has a single row, so for those it is
// the whole move; a step such as 17 has more.
const CanastaTutorialRow* FindCanastaTutorialMove(int step) {
    for (const CanastaTutorialRow* r = canastaTutorialPlayCardStates; r->state != 0; r++) {
        if (r->state != step) continue;
        canasta_tutorial::Assert(r->seat == CANASTA_SOUTH, "canastaTutorialPlayCardStates[i][1] == SOUTH",
                                 __LINE__);
        return r;
    }
    canasta_tutorial::Assert(false, "false", __LINE__);
    return nullptr;
}

// These match the two human steps whose rows are draws: the nine of spades at 6 and the red three
// at 27.
bool IsCanastaTutorialDrawStep(int step) {
    return step == 6 || step == 27;
}

// Step 43 is the one human step with a TAKE_TOP row.
bool IsCanastaTutorialPileTakeStep(int step) {
    return step == 43;
}

bool IsCanastaTutorialCardAllowed(int step, CardCode card, bool meldOnly) {
    const CanastaTutorialRow* r = FindCanastaTutorialMove(step);
    if (!r || MakeCard(r->rank, r->suit) != card) return false;
    // With meldOnly, a wild card or a discard is refused even when it is the right card: the two
    // of spades at step 53 passes only without it.
    return !meldOnly || r->type == CANASTA_TUTORIAL_MELD;
}

// The type is not compared. A discard row holds row 0, so its card matches no other row, while the
// pile take at step 43 accepts the five of diamonds in row 5.
bool IsCanastaTutorialMeldAllowed(int step, CardCode card, int row) {
    const CanastaTutorialRow* r = FindCanastaTutorialMove(step);
    return r && MakeCard(r->rank, r->suit) == card && r->row == row;
}

// The type matters because one card can serve both ways: the two of spades is the discard of step
// 30 but a wild meld at step 53, where this gives false.
bool IsCanastaTutorialDiscardAllowed(int step, CardCode card) {
    const CanastaTutorialRow* r = FindCanastaTutorialMove(step);
    return r && MakeCard(r->rank, r->suit) == card && r->type == CANASTA_TUTORIAL_DISCARD;
}
