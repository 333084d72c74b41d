/*
 * Turns one scripted Hearts hand into tutorial positions, animations, pointers and input checks,
 * keyed by a step number that runs from 1 to 84 across five lessons. Constant tables hold the
 * rows, hands, passes, plays and sweeps. SetUpTutorialItem rebuilds a step's position from nothing
 * on the rules state, RunTutorialAction animates what happens during the step, and the stored
 * expected step decides which card South may use. The tables depend on each other, so a changed
 * card or step has to be followed through the hands, passes, plays, sweeps and pointer steps.
 */
#include "Card/hearts/heartstutorial.h"

#include <string>

#include "Card/hearts/heartsanimations.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsplayerdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "Card/trick/tricktutorialrows.h"
#include "kivlib/platform/kivassert.h"
#include "shell/player.h"
#include "shell/tutorial.h"

// Reports unconditionally: the text is only a message, so each use sits behind its own test.
#define TUTORIAL_ASSERT(text) Assert(text, "heartstutorial", __LINE__)

namespace {

// The seven-card hands of the trick-taking lesson, by seat.
const char* const kTrickHands[HEARTS_NUM_PLAYERS] = {
    "JH AS 8S 10D 5D 4D 7C",
    "KH QH 2H 7S JC 8C 2C",
    "AH 4H 9S 4S QD AC 3C",
    "7H 8H JS 5S AD 7D 6D",
};

// The hands of the later lessons, by seat.
const char* const kHands[HEARTS_NUM_PLAYERS] = {
    "JH 10H 6H 3H 2H AS 8S 3S 9D 7C 6C 4C 2C",
    "KH QH 9H QS 10S 7S 2S 10D 8D 4D 2D JC 8C",
    "AH 5H 4H KS 9S 6S 4S QD 5D 3D AC QC 3C",
    "7H 8H JS 5S AD KD JD 7D 6D KC 10C 9C 5C",
};

// What each seat passes to its left.
const char* const kPassCards[HEARTS_NUM_PLAYERS] = {"AS 9D 2C", "KH QH 9H", "KS AH 4H", "8H 7H AD"};

// The tutorial's opponents: computer characters 1, 3 and 7 in West, North and East.
constexpr int kOpponents[HEARTS_NUM_PLAYERS] = {-1, 1, 3, 7};
// East's remark before the fourth trick is swept.
constexpr int kEastRemarkStep = 35;
constexpr int kEastRemarkSituation = 1046;
// South's pass, pointed at card by card.
constexpr int kPassPointerStep = 12;
// Has to stay a step of lesson 5, the lesson whose set-up opens the standings.
constexpr int kStandingsPointerStep = 83;

// Clearing the whole hand first leaves the slots from count onwards empty, so a seven-card hand
// keeps nothing in slots 7 to 12. The text must name at least count cards, and count must not
// exceed HEARTS_HAND_SIZE.
void FillHand(HeartsState& state, int seat, const char* text, int count) {
    CardCode* hand = state.GetHand(seat);
    ClearCards(hand, HEARTS_HAND_SIZE);
    for (int i = 0; i < count; i++) hand[i] = TutorialCardOf(text, i);
}

// The lessons' rows; the guide's line K is HEARTS_TUTORIAL_LINE_BASE + 2 * K.
constexpr auto kHeartsTutorialRows = ReadTrickTutorialRows<HEARTS_TUTORIAL_ROWS>(
    "1: 1 say 0 say 1 say 2 wait "
    "2: 2 say 3 say 4 say 5 act; 3 say 6; 4 prepare; 5 say 7 act; 6 say 8 act; 7 say 9 act; "
    "8 say 10 wait "
    "3: 9 say 11 act; 10 say 12; 11 say 13; 12 prepare; 13 act; 14 wait "
    "4: 15 say 14 say 15 act; 16 say 16 act; 17 act; 18 say 17 prepare; 19 say 18 act; 20 act; "
    "21 act; 22 say 19 prepare; 23 act; 24 say 20 act; 25 say 21 prepare; 26 act; 27 act; 28 act; "
    "29 act; 30 act; 31 say 22 prepare; 32 say 23 act; 33 act; 34 say 24 act; 35 act; 36 act; "
    "37 say 25 prepare; 38 act; 39 say 26 act; 40 say 27 act; 41 say 28 wait act; 42 act; "
    "43 prepare; 44 act; 45 act; 46 act; 47 prepare; 48 act; 49 act; 50 act; 51 act; 52 act; "
    "53 prepare; 54 act; 55 act; 56 act; 57 act; 58 act; 59 prepare; 60 act; 61 act; 62 prepare; "
    "63 act; 64 act; 65 act; 66 act; 67 act; 68 act; 69 prepare; 70 act; 71 act; 72 prepare; "
    "73 act; 74 act; 75 act; 76 act; 77 prepare; 78 act; 79 act; 80 act; 81 wait "
    "5: 82 say 29 say 30 say 31 say 32; 83 say 33; 84 say 34 wait ",
    {HEARTS_TUTORIAL_LINE_BASE, 2});
static_assert(kHeartsTutorialRows.valid);

}  // namespace

// A reference avoids a second copy of the rows, and it binds only if the bounds match exactly:
// HEARTS_TUTORIAL_ROWS + 1 is 116, the last row being the zeros that end the table.
const int32_t (&heartsTutorialTable)[HEARTS_TUTORIAL_ROWS + 1][5] = kHeartsTutorialRows.rows;

// clang-format off
const HeartsTutorialPlay heartsTutorialPlayCardStates[] = {
    // The trick-taking lesson.
    {3, HEARTS_EAST, 7, DIAMONDS},  {5, HEARTS_SOUTH, 10, DIAMONDS},
    {6, HEARTS_WEST, KING, HEARTS}, {7, HEARTS_NORTH, QUEEN, DIAMONDS},
    // The whole hand, trick by trick.
    {16, HEARTS_WEST, 2, CLUBS},         {17, HEARTS_NORTH, ACEHIGH, CLUBS},
    {18, HEARTS_EAST, KING, CLUBS},      {19, HEARTS_SOUTH, 7, CLUBS},
    {21, HEARTS_NORTH, QUEEN, DIAMONDS}, {22, HEARTS_EAST, JACK, DIAMONDS},
    {23, HEARTS_SOUTH, ACEHIGH, DIAMONDS}, {24, HEARTS_WEST, 10, DIAMONDS},
    {26, HEARTS_SOUTH, 8, SPADES},       {27, HEARTS_WEST, 10, SPADES},
    {28, HEARTS_NORTH, 9, SPADES},       {29, HEARTS_EAST, JACK, SPADES},
    {31, HEARTS_EAST, 6, DIAMONDS},      {32, HEARTS_SOUTH, JACK, HEARTS},
    {33, HEARTS_WEST, 4, DIAMONDS},      {34, HEARTS_NORTH, 5, DIAMONDS},
    {37, HEARTS_EAST, 4, HEARTS},        {38, HEARTS_SOUTH, 3, HEARTS},
    {39, HEARTS_WEST, QUEEN, SPADES},    {40, HEARTS_NORTH, KING, HEARTS},
    {42, HEARTS_NORTH, 3, DIAMONDS},     {43, HEARTS_EAST, 7, DIAMONDS},
    {44, HEARTS_SOUTH, 10, HEARTS},      {45, HEARTS_WEST, 2, DIAMONDS},
    {47, HEARTS_EAST, 5, CLUBS},         {48, HEARTS_SOUTH, 4, CLUBS},
    {49, HEARTS_WEST, 8, CLUBS},         {50, HEARTS_NORTH, QUEEN, CLUBS},
    {52, HEARTS_NORTH, 3, CLUBS},        {53, HEARTS_EAST, 10, CLUBS},
    {54, HEARTS_SOUTH, 6, CLUBS},        {55, HEARTS_WEST, JACK, CLUBS},
    {57, HEARTS_WEST, 2, SPADES},        {58, HEARTS_NORTH, 4, SPADES},
    {59, HEARTS_EAST, KING, SPADES},     {60, HEARTS_SOUTH, 3, SPADES},
    {62, HEARTS_EAST, 5, SPADES},        {63, HEARTS_SOUTH, 8, HEARTS},
    {64, HEARTS_WEST, ACEHIGH, SPADES},  {65, HEARTS_NORTH, 6, SPADES},
    {67, HEARTS_WEST, 8, DIAMONDS},      {68, HEARTS_NORTH, QUEEN, HEARTS},
    {69, HEARTS_EAST, KING, DIAMONDS},   {70, HEARTS_SOUTH, 7, HEARTS},
    {72, HEARTS_EAST, 9, CLUBS},         {73, HEARTS_SOUTH, 6, HEARTS},
    {74, HEARTS_WEST, 9, DIAMONDS},      {75, HEARTS_NORTH, 9, HEARTS},
    {77, HEARTS_EAST, ACEHIGH, HEARTS},  {78, HEARTS_SOUTH, 2, HEARTS},
    {79, HEARTS_WEST, 7, SPADES},        {80, HEARTS_NORTH, 5, HEARTS},
    {0, 0, 0, 0},
};

// Step 8 ends the single trick of lesson 2, and the other thirteen end the tricks of lesson 4. A
// sweep follows directly on the fourth card, as 20 follows 19, except at 36, where step 35 is
// taken by East's remark. No sweep step has a play of its own.
const int32_t heartsTutorialSweepSteps[] = {8, 20, 25, 30, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 0};
// clang-format on

// The scoring lesson 5 shows the hand of lesson 4.
const TrickTutorial heartsTutorial(heartsTutorialTable, heartsTutorialPlayCardStates,
                                   heartsTutorialSweepSteps, 5, 4);

// Step numbers are not reused between lessons, so the step alone identifies its lesson.
int GetHeartsTutorialLesson(int step) {
    return heartsTutorial.GetLesson(step);
}

void GetHeartsTutorialPassCards(int seat, CardCode cards[3]) {
    // A seat out of range yields three empty cards, so the caller's array is filled in either
    // case.
    for (int i = 0; i < HEARTS_PASS_COUNT; i++)
        cards[i] = seat >= 0 && seat < HEARTS_NUM_PLAYERS ? TutorialCardOf(kPassCards[seat], i) : EMPTY_CARD;
}

// NewGame wipes the state first, so the result depends on lesson and step alone and steps can be
// visited in any order. The stages below build on each other: hands, chosen passes, exchange, then
// plays.
void BuildHeartsTutorialPosition(HeartsState& state, int lesson, int step) {
    state.NewGame();
    HeartsStateBlock& live = state.Live();
    live.m_nDealer = HEARTS_NORTH;
    live.m_nLeader = HEARTS_EAST;
    live.m_nPassDirection = HEARTS_PASS_LEFT;
    // Lesson 1 needs only the dealer, leader and pass direction; no cards are filled in for it.
    if (lesson <= 1) return;
    live.m_nTrickNumber = 1;
    // Step 9 still gets no scripted hands; they are present from step 10 on.
    if (step > HEARTS_TUTORIAL_HIDDEN_FROM_STEP) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            FillHand(state, seat, kHands[seat], HEARTS_HAND_SIZE);
            SortCardsWithTrump(state.GetHand(seat), HEARTS_HAND_SIZE, HEARTS);
        }
    }
    // At steps 11 and 12 only West, North and East have chosen their cards. From step 13 South's
    // three are chosen too, and from step 14 they have changed hands.
    if (step > HEARTS_TUTORIAL_DEAL_STEP) {
        // South's own pass is part of the position only once it has been made.
        const int first = step >= HEARTS_TUTORIAL_PASS_STEP ? HEARTS_SOUTH : HEARTS_WEST;
        for (int seat = first; seat < HEARTS_NUM_PLAYERS; seat++) {
            CardCode cards[HEARTS_PASS_COUNT];
            GetHeartsTutorialPassCards(seat, cards);
            for (CardCode card : cards) state.SelectPassCard(seat, card);
            live.m_aPlayers[seat].m_bPassed = 1;
        }
    }
    if (step > HEARTS_TUTORIAL_PASS_STEP) {
        // Relies on the selections made just above, which cover all four seats for any step past
        // 13. South's two of clubs reaches West here, which is why West can open at step 16.
        state.ExchangePassedCards();
        live.m_bPassStarted = 1;
    }
    // The steps of lesson 2 end at 8, below the dealing and passing thresholds, so its short hands
    // and the passed flags are set directly.
    if (lesson == 2) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            FillHand(state, seat, kTrickHands[seat], 7);
            live.m_aPlayers[seat].m_bPassed = 1;
        }
        live.m_nLeader = HEARTS_EAST;
    } else if (lesson == 4 || lesson == 5) {
        // West received the two of clubs.
        live.m_nLeader = HEARTS_WEST;
    }
    // Replays the script through the rules state, so turns and trick winners come from the same
    // code as in a real game. The callbacks lend the script the state's view: GetPlayerToPlay
    // gives -1 when no seat is due to play, and FinishTrick then clears the way for the next lead.
    // At step 23, for example, the first trick is gone and North's queen and East's jack of
    // diamonds are on the table.
    if (lesson == 2 || lesson == 4 || lesson == 5)
        heartsTutorial.Replay(
            lesson, step, [&] { return state.GetPlayerToPlay() != -1; },
            [&](const CardTutorialPlay& play) {
                return state.PlayScriptedCard(play.seat, MakeCard(play.rank, play.suit));
            },
            [&] { return state.GetPlayerToPlay() == -1; }, [&] { return state.FinishTrick(); });
    // Needs the complete hand replayed first. At one point a heart and thirteen for the queen of
    // spades, the script gives North 16, East 9, West 1 and South 0.
    if (lesson == 5) state.ScoreHand();
}

// ---- The display's side of the tutorial

void HeartsDisplay::SetUpTutorialItem(int lesson, int step) {
    Reset();
    HidePassPanel();
    HideStandings();
    // Dropped so that a step left over from an earlier position cannot decide which card is
    // accepted in this one.
    m_nTutorialExpectedStep = 0;
    for (int seat = HEARTS_WEST; seat < HEARTS_NUM_PLAYERS; seat++)
        SeatTutorialCharacter(m_table.GetRoom(), seat, kOpponents[seat]);
    // The state has to be rebuilt before the standings are shown and the display refreshed, since
    // both present what it holds.
    BuildHeartsTutorialPosition(m_table.GetState(), lesson, step);
    // The scoring lesson shows the hand's standings; the tutorial's buttons lie above them.
    if (lesson == 5) ShowStandings();
    Refresh();
}

void HeartsDisplay::RunTutorialAction(int lesson, int step) {
    HeartsRoom& room = m_table.GetRoom();
    // Lesson 3 has no entries in the play or sweep tables, so its three acting steps are handled
    // here by number. The pass step starts no animation and only moves the tutorial on.
    if (lesson == 3) {
        if (step == HEARTS_TUTORIAL_DEAL_STEP) {
            room.StartAnimation(new HeartsDealScript(m_table));
        } else if (step == HEARTS_TUTORIAL_PASS_STEP) {
            room.AdvanceTutorial(true);
        } else if (step == HEARTS_TUTORIAL_PASS_STEP + 1) {
            room.StartAnimation(new HeartsPassScript(m_table));
        }
        return;
    }
    if (lesson == 4 && step == kEastRemarkStep) SayTutorialLine(HEARTS_EAST, kEastRemarkSituation);
    // Lesson 5 reuses the hand of lesson 4 but only as a finished position, so nothing is animated
    // for it.
    if (lesson != 2 && lesson != 4) return;
    heartsTutorial.ForEachPlay(
        step, [&](const CardTutorialPlay& play) { PlayTutorialCard(play.seat, play.rank, play.suit); });
    // The winner is read while the trick is still on the table. At step 8 that is North: the queen
    // of diamonds beats the ten and the seven, and West's king of hearts is off suit.
    if (heartsTutorial.IsSweepStep(step))
        room.StartAnimation(new HeartsSweepCardsScript(m_table, m_table.GetState().GetCurrentTrickWinner()));
}

void HeartsDisplay::SetTutorialExpectedStep(int lesson, int step) {
    // The lesson is not stored because the step number is unique across lessons.
    m_nTutorialExpectedStep = step;
}

bool HeartsDisplay::IsTutorialPlay(int seat, CardCode card) const {
    if (seat != HEARTS_SOUTH) {
        TUTORIAL_ASSERT("false");
        return false;
    }
    // The pass expects three cards rather than one, and they may come in any order. It has no
    // entry in the play table, so it must be answered before the lookup below.
    if (m_nTutorialExpectedStep == HEARTS_TUTORIAL_PASS_STEP) {
        CardCode cards[HEARTS_PASS_COUNT];
        GetHeartsTutorialPassCards(HEARTS_SOUTH, cards);
        for (CardCode pass : cards)
            if (pass == card) return true;
        return false;
    }
    const HeartsTutorialPlay* play = FindTutorialPlay(m_nTutorialExpectedStep);
    if (!play) {
        TUTORIAL_ASSERT("false");
        return false;
    }
    // The comparison below still runs after this report. In normal use the step is one of South's,
    // such as 19, where only the seven of clubs is accepted.
    if (play->seat != HEARTS_SOUTH) TUTORIAL_ASSERT("heartsTutorialPlayCardStates[i][1] == SOUTH");
    return card == MakeCard(play->rank, play->suit);
}

const HeartsTutorialPlay* HeartsDisplay::FindTutorialPlay(int step) {
    return heartsTutorial.FindPlay(step);
}

void HeartsDisplay::PlayTutorialCard(int seat, int rank, int suit) {
    m_table.GetRoom().StartAnimation(new HeartsPlayCardScript(m_table, seat, MakeCard(rank, suit)));
}

void HeartsDisplay::PointAtSouthCard(int rank, int suit, TutorialPointer& pointer) {
    TrickTutorial::PointAtHandCard<HEARTS_HAND_SIZE>(GetPlayer(HEARTS_SOUTH), MakeCard(rank, suit), pointer);
}

// The array needs room for three entries. Entries without a target are left as they were, so the
// caller has to supply them already cleared.
void HeartsDisplay::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    if (!pointers) return;
    // These cards repeat South's entry in kPassCards and have to change with it. The next step,
    // 13, has no play, so the lookup below does not overwrite the first pointer.
    if (step == kPassPointerStep) {
        PointAtSouthCard(2, CLUBS, pointers[0]);
        PointAtSouthCard(9, DIAMONDS, pointers[1]);
        PointAtSouthCard(ACEHIGH, SPADES, pointers[2]);
    }
    if (step == kStandingsPointerStep) pointers[0] = {407, 326, 1};
    // Looks one step ahead so that South's card is marked before it is due: during step 18, while
    // East plays the king of clubs, the pointer already goes to the seven for step 19.
    heartsTutorial.ForEachPlay(nextStep, [&](const CardTutorialPlay& play) {
        if (play.seat == HEARTS_SOUTH) PointAtSouthCard(play.rank, play.suit, pointers[0]);
    });
}

void HeartsDisplay::SayTutorialLine(int seat, int situation) {
    TrickTutorial::SayLine(m_table.GetRoom().GetScript(), seat, situation);
}

void HeartsDisplay::EndTutorial() {
    // The last lesson leaves the standings open, and no further set-up follows to hide them.
    HideStandings();
}

// ---- The room's side

const int32_t* HeartsRoom::GetTutorialTable() {
    // Hands out the table as one flat run of integers, five to a row, so column c of row r is at
    // index 5 * r + c.
    return &heartsTutorialTable[0][0];
}

#undef TUTORIAL_ASSERT
