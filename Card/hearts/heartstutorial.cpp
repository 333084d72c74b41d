#include "Card/hearts/heartstutorial.h"

#include <string>

#include "Card/cardroom.h"
#include "Card/hearts/heartsanimations.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsplayerdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/platform/kivassert.h"
#include "shell/linerequest.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

#define TUTORIAL_ASSERT(text) Assert(text, "heartstutorial", __LINE__)

namespace {

constexpr int32_t Line(int k) {
    return HEARTS_TUTORIAL_LINE_BASE + 2 * k;
}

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
constexpr int kStandingsPointerStep = 83;

void FillHand(HeartsState& state, int seat, const char* text, int count) {
    CardCode* hand = state.GetHand(seat);
    ClearCards(hand, HEARTS_HAND_SIZE);
    for (int i = 0; i < count; i++) hand[i] = TutorialCardOf(text, i);
}

bool StepInLesson(int step, int lesson) {
    const int of = GetHeartsTutorialLesson(step);
    return lesson == 5 ? of == 4 || of == 5 : of == lesson;
}

// Plays and sweeps every scripted move of the lesson up to the step.
void ReplayScript(HeartsState& state, int lesson, int step) {
    const HeartsTutorialPlay* play = heartsTutorialPlayCardStates;
    while (play->step && !StepInLesson(play->step, lesson)) play++;
    const int32_t* sweep = heartsTutorialSweepSteps;
    while (*sweep && !StepInLesson(*sweep, lesson)) sweep++;
    for (;;) {
        if (state.GetPlayerToPlay() != -1 && play->step && play->step <= step) {
            if (!state.PlayScriptedCard(play->seat, MakeCard(play->rank, play->suit))) return;
            play++;
        } else if (state.GetPlayerToPlay() == -1 && *sweep && *sweep <= step) {
            if (!state.FinishTrick()) return;
            sweep++;
        } else {
            return;
        }
    }
}

}  // namespace

// clang-format off
const int32_t heartsTutorialTable[HEARTS_TUTORIAL_ROWS + 1][5] = {
    {1, 1, TUTORIAL_ACTION_SPEAK, Line(0), 0},
    {1, 1, TUTORIAL_ACTION_SPEAK, Line(1), 0},
    {1, 1, TUTORIAL_ACTION_SPEAK, Line(2), 0},
    {1, 1, TUTORIAL_ACTION_WAIT, 0, 0},
    {2, 2, TUTORIAL_ACTION_SPEAK, Line(3), 0},
    {2, 2, TUTORIAL_ACTION_SPEAK, Line(4), 0},
    {2, 2, TUTORIAL_ACTION_SPEAK, Line(5), 0},
    {2, 2, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 3, TUTORIAL_ACTION_SPEAK, Line(6), 0},
    {2, 4, TUTORIAL_ACTION_PREPARE, 0, 0},
    {2, 5, TUTORIAL_ACTION_SPEAK, Line(7), 0},
    {2, 5, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 6, TUTORIAL_ACTION_SPEAK, Line(8), 0},
    {2, 6, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 7, TUTORIAL_ACTION_SPEAK, Line(9), 0},
    {2, 7, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 8, TUTORIAL_ACTION_SPEAK, Line(10), 0},
    {2, 8, TUTORIAL_ACTION_WAIT, 0, 0},
    {3, 9, TUTORIAL_ACTION_SPEAK, Line(11), 0},
    {3, 9, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 10, TUTORIAL_ACTION_SPEAK, Line(12), 0},
    {3, 11, TUTORIAL_ACTION_SPEAK, Line(13), 0},
    {3, 12, TUTORIAL_ACTION_PREPARE, 0, 0},
    {3, 13, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 14, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 15, TUTORIAL_ACTION_SPEAK, Line(14), 0},
    {4, 15, TUTORIAL_ACTION_SPEAK, Line(15), 0},
    {4, 15, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 16, TUTORIAL_ACTION_SPEAK, Line(16), 0},
    {4, 16, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 17, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 18, TUTORIAL_ACTION_SPEAK, Line(17), 0},
    {4, 18, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 19, TUTORIAL_ACTION_SPEAK, Line(18), 0},
    {4, 19, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 20, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 21, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 22, TUTORIAL_ACTION_SPEAK, Line(19), 0},
    {4, 22, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 23, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 24, TUTORIAL_ACTION_SPEAK, Line(20), 0},
    {4, 24, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 25, TUTORIAL_ACTION_SPEAK, Line(21), 0},
    {4, 25, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 26, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 27, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 28, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 29, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 30, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 31, TUTORIAL_ACTION_SPEAK, Line(22), 0},
    {4, 31, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 32, TUTORIAL_ACTION_SPEAK, Line(23), 0},
    {4, 32, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 33, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 34, TUTORIAL_ACTION_SPEAK, Line(24), 0},
    {4, 34, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 35, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 36, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 37, TUTORIAL_ACTION_SPEAK, Line(25), 0},
    {4, 37, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 38, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 39, TUTORIAL_ACTION_SPEAK, Line(26), 0},
    {4, 39, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 40, TUTORIAL_ACTION_SPEAK, Line(27), 0},
    {4, 40, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 41, TUTORIAL_ACTION_SPEAK, Line(28), 0},
    {4, 41, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 41, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 42, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 43, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 44, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 45, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 46, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 47, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 48, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 49, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 50, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 51, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 52, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 53, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 54, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 55, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 56, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 57, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 58, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 59, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 60, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 61, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 62, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 63, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 64, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 65, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 66, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 67, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 68, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 69, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 70, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 71, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 72, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 73, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 74, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 75, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 76, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 77, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 78, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 79, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 80, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 81, TUTORIAL_ACTION_WAIT, 0, 0},
    {5, 82, TUTORIAL_ACTION_SPEAK, Line(29), 0},
    {5, 82, TUTORIAL_ACTION_SPEAK, Line(30), 0},
    {5, 82, TUTORIAL_ACTION_SPEAK, Line(31), 0},
    {5, 82, TUTORIAL_ACTION_SPEAK, Line(32), 0},
    {5, 83, TUTORIAL_ACTION_SPEAK, Line(33), 0},
    {5, 84, TUTORIAL_ACTION_SPEAK, Line(34), 0},
    {5, 84, TUTORIAL_ACTION_WAIT, 0, 0},
    {0, 0, 0, 0, 0},
};

const HeartsTutorialPlay heartsTutorialPlayCardStates[HEARTS_TUTORIAL_PLAYS + 1] = {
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

const int32_t heartsTutorialSweepSteps[] = {8, 20, 25, 30, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 0};
// clang-format on

int GetHeartsTutorialLesson(int step) {
    return FindTutorialLesson(heartsTutorialTable, step);
}

void GetHeartsTutorialPassCards(int seat, CardCode cards[3]) {
    for (int i = 0; i < HEARTS_PASS_COUNT; i++)
        cards[i] = seat >= 0 && seat < HEARTS_NUM_PLAYERS ? TutorialCardOf(kPassCards[seat], i) : EMPTY_CARD;
}

void BuildHeartsTutorialPosition(HeartsState& state, int lesson, int step) {
    state.NewGame();
    HeartsStateBlock& live = state.Live();
    live.m_nDealer = HEARTS_NORTH;
    live.m_nLeader = HEARTS_EAST;
    live.m_nPassDirection = HEARTS_PASS_LEFT;
    if (lesson <= 1) return;
    live.m_nTrickNumber = 1;
    if (step > HEARTS_TUTORIAL_HIDDEN_FROM_STEP) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            FillHand(state, seat, kHands[seat], HEARTS_HAND_SIZE);
            SortCardsWithTrump(state.GetHand(seat), HEARTS_HAND_SIZE, HEARTS);
        }
    }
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
        state.ExchangePassedCards();
        live.m_bPassStarted = 1;
    }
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
    if (lesson == 2 || lesson == 4 || lesson == 5) ReplayScript(state, lesson, step);
    if (lesson == 5) state.ScoreHand();
}

// ---- The display's side of the tutorial

void HeartsDisplay::SetUpTutorialItem(int lesson, int step) {
    Reset();
    HidePassPanel();
    HideStandings();
    m_nTutorialExpectedStep = 0;
    for (int seat = HEARTS_WEST; seat < HEARTS_NUM_PLAYERS; seat++)
        SeatTutorialCharacter(m_table.GetRoom(), seat, kOpponents[seat]);
    BuildHeartsTutorialPosition(m_table.GetState(), lesson, step);
    // The scoring lesson shows the hand's standings; the tutorial's buttons lie above them.
    if (lesson == 5) ShowStandings();
}

void HeartsDisplay::RunTutorialAction(int lesson, int step) {
    HeartsRoom& room = m_table.GetRoom();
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
    if (lesson != 2 && lesson != 4) return;
    for (const HeartsTutorialPlay* play = heartsTutorialPlayCardStates; play->step; play++)
        if (play->step == step) PlayTutorialCard(play->seat, play->rank, play->suit);
    for (const int32_t* sweep = heartsTutorialSweepSteps; *sweep; sweep++)
        if (*sweep == step)
            room.StartAnimation(
                new HeartsSweepCardsScript(m_table, m_table.GetState().GetCurrentTrickWinner()));
}

void HeartsDisplay::SetTutorialExpectedStep(int lesson, int step) {
    m_nTutorialExpectedStep = step;
}

bool HeartsDisplay::IsTutorialPlay(int seat, CardCode card) const {
    if (seat != HEARTS_SOUTH) {
        TUTORIAL_ASSERT("false");
        return false;
    }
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
    if (play->seat != HEARTS_SOUTH) TUTORIAL_ASSERT("heartsTutorialPlayCardStates[i][1] == SOUTH");
    return card == MakeCard(play->rank, play->suit);
}

const HeartsTutorialPlay* HeartsDisplay::FindTutorialPlay(int step) {
    return ::FindTutorialPlay(heartsTutorialPlayCardStates, step);
}

void HeartsDisplay::PlayTutorialCard(int seat, int rank, int suit) {
    m_table.GetRoom().StartAnimation(new HeartsPlayCardScript(m_table, seat, MakeCard(rank, suit)));
}

void HeartsDisplay::PointAtSouthCard(int rank, int suit, TutorialPointer& pointer) {
    HeartsPlayerDisplay* south = GetPlayer(HEARTS_SOUTH);
    if (!south) return;
    CardDisplay* hand[HEARTS_HAND_SIZE];
    for (int n = 0; n < HEARTS_HAND_SIZE; n++) hand[n] = south->GetHandCard(n);
    CardDisplay* display = CardRoom::FindCardDisplay(hand, HEARTS_HAND_SIZE, MakeCard(rank, suit));
    if (!display) return;
    const CardRoomPoint at = CardRoom::GetCardPointerPosition(display);
    pointer = {at.x, at.y, 1};
}

void HeartsDisplay::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    if (!pointers) return;
    if (step == kPassPointerStep) {
        PointAtSouthCard(2, CLUBS, pointers[0]);
        PointAtSouthCard(9, DIAMONDS, pointers[1]);
        PointAtSouthCard(ACEHIGH, SPADES, pointers[2]);
    }
    if (step == kStandingsPointerStep) pointers[0] = {407, 326, 1};
    for (const HeartsTutorialPlay* play = heartsTutorialPlayCardStates; play->step; play++)
        if (play->step == nextStep && play->seat == HEARTS_SOUTH)
            PointAtSouthCard(play->rank, play->suit, pointers[0]);
}

void HeartsDisplay::SayTutorialLine(int seat, int situation) {
    Shell* shell = GetShell();
    kivScript* script = m_table.GetRoom().GetScript();
    if (!shell || !script) return;
    const LineRequest request = Shell::MakeLineRequest(seat, situation, situation, 0.0, 1.0);
    script->SetNextStateTicks(1, -1);
    shell->SayLine(request, script, shell->GetPaceSetting(2), false);
}

void HeartsDisplay::EndTutorial() {
    HideStandings();
}

// ---- The room's side

const int32_t* HeartsRoom::GetTutorialTable() {
    return &heartsTutorialTable[0][0];
}
