#include "Card/bridge/bridgetutorial.h"

#include "Card/bridge/bridgestate.h"
#include "kivlib/platform/kivassert.h"
#include "shell/tutorial.h"

#define TUTORIAL_ASSERT(text) Assert(text, "bridgetutorial", __LINE__)

namespace {

constexpr int32_t Line(int n) {
    return 1003111800 + n;
}
// The opening line of the bidding lesson.
constexpr int32_t kDealLine = 1003104826;

// By seat: South, West, North, East.
const char* const kLessonTwoDeal[BRIDGE_NUM_PLAYERS] = {
    "4S 2S QH 7H 4H JD 2D KC 6S 8S KH 6C QD",
    "JH 9H 5H 10D 8D 7D 6D 10C 5S 4D 6H 7C 3D",
    "QS 3S 10H 3H 9D 5D AC QC KS 10S AH JC 4C",
    "JS 9S AS 8H AD 2C 8C 5C 7S KD 2H 9C 3C",
};
const char* const kMainDeal[BRIDGE_NUM_PLAYERS] = {
    "KS AH JH 7H 4H 2H JD 3D 2D AC JC 9C 5C",
    "AS 10S 9S 8S 2S 8H 6H QD 7D 6D 4D QC 4C",
    "JS 5S 3S KH QH 10H 3H AD KD 9D 5D 8C 7C",
    "QS 7S 6S 4S 9H 5H 10D 8D KC 10C 6C 3C 2C",
};

// The five tricks North wins before lesson 2 begins, each from North round the table.
const char* const kLessonTwoTricks[] = {"KS 7S 6S 5S", "10S 9S 8S 4D", "AH 2H KH 6H", "JC 9C 6C 7C",
                                        "10H 8H 4H 9H"};

struct ScriptedCall {
    int32_t afterStep;
    int32_t seat;
    int32_t call;
};

constexpr int kPass = BRIDGE_CALL_PASS;
constexpr int k1S = 5 * 1 + BRIDGE_DENOMINATION_SPADES - 2;
constexpr int k1H = 5 * 1 + BRIDGE_DENOMINATION_HEARTS - 2;
constexpr int k3H = 5 * 3 + BRIDGE_DENOMINATION_HEARTS - 2;
constexpr int k4H = 5 * 4 + BRIDGE_DENOMINATION_HEARTS - 2;

// The bidding lesson's auction: each call is made once the lesson is past its step.
constexpr ScriptedCall kAuction[] = {
    {23, EAST, kPass}, {29, SOUTH, k1H},  {36, WEST, kPass},  {37, NORTH, k3H},  {39, EAST, kPass},
    {41, SOUTH, k4H},  {42, WEST, kPass}, {43, NORTH, kPass}, {44, EAST, kPass},
};
constexpr int kLessonTwoCalls[] = {kPass, kPass, k1S, kPass, kPass, kPass};

// A row belongs to the lesson the table gives its step; lesson 5 replays lesson 4's rows.
bool StepInLesson(int step, int lesson) {
    const int of = GetBridgeTutorialLesson(step);
    return lesson == 5 ? of == 4 : of == lesson;
}

void MakeCall(BridgeState& state, int seat, int call) {
    if (state.GetCurrentCaller() != seat) TUTORIAL_ASSERT("bridgeState->GetCurrentCaller() == p");
    state.MakeCall(seat, call);
}

void FinishTrick(BridgeState& state) {
    state.CompleteTrick();
    state.ClearTrickCards();
    state.Live().trickNumber++;
}

// Plays every scripted card and ends every trick of the lesson up to the step.
void ReplayScript(BridgeState& state, int lesson, int step) {
    const BridgeTutorialPlay* play = bridgeTutorialPlayCardStates;
    while (play->step && !StepInLesson(play->step, lesson)) play++;
    const int32_t* end = bridgeTutorialTrickEnds;
    while (*end && !StepInLesson(*end, lesson)) end++;
    for (;;) {
        if (state.GetNextToPlay() >= 0 && play->step && play->step <= step &&
            StepInLesson(play->step, lesson)) {
            state.PlayCard(play->seat, MakeCard(play->rank, play->suit));
            play++;
        } else if (state.IsTrickComplete() && *end && *end <= step && StepInLesson(*end, lesson)) {
            FinishTrick(state);
            end++;
        } else {
            return;
        }
    }
}

}  // namespace

// clang-format off
const int32_t bridgeTutorialItems[BRIDGE_TUTORIAL_ROWS + 1][5] = {
    {1, 1, TUTORIAL_ACTION_SPEAK, Line(0), 0},
    {1, 1, TUTORIAL_ACTION_DELAY, 30, 0},
    {1, 1, TUTORIAL_ACTION_SPEAK, Line(2), 0},
    {1, 1, TUTORIAL_ACTION_WAIT, 0, 0},
    {2, 2, TUTORIAL_ACTION_SPEAK, Line(4), 0},
    {2, 2, TUTORIAL_ACTION_DELAY, 30, 0},
    {2, 2, TUTORIAL_ACTION_SPEAK, Line(6), 0},
    {2, 2, TUTORIAL_ACTION_DELAY, 30, 0},
    {2, 2, TUTORIAL_ACTION_SPEAK, Line(8), 0},
    {2, 3, TUTORIAL_ACTION_DELAY, 30, 0},
    {2, 3, TUTORIAL_ACTION_SPEAK, Line(10), 0},
    {2, 3, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 3, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 4, TUTORIAL_ACTION_SPEAK, Line(12), 0},
    {2, 4, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 5, TUTORIAL_ACTION_SPEAK, Line(14), 0},
    {2, 6, TUTORIAL_ACTION_PREPARE, 0, 0},
    {2, 7, TUTORIAL_ACTION_SPEAK, Line(16), 0},
    {2, 7, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 7, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 8, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 8, TUTORIAL_ACTION_SPEAK, Line(18), 0},
    {2, 8, TUTORIAL_ACTION_WAIT, 0, 0},
    {2, 8, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 9, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 10, TUTORIAL_ACTION_SPEAK, Line(20), 0},
    {2, 10, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 11, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 11, TUTORIAL_ACTION_SPEAK, Line(22), 0},
    {2, 12, TUTORIAL_ACTION_PREPARE, 0, 0},
    {2, 13, TUTORIAL_ACTION_SPEAK, Line(24), 0},
    {2, 13, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 13, TUTORIAL_ACTION_SPEAK, Line(26), 0},
    {2, 13, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 13, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 14, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 15, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 15, TUTORIAL_ACTION_SPEAK, Line(28), 0},
    {2, 15, TUTORIAL_ACTION_WAIT, 0, 0},
    {2, 15, TUTORIAL_ACTION_ACT, 0, 0},
    {2, 16, TUTORIAL_ACTION_DELAY, 15, 0},
    {2, 16, TUTORIAL_ACTION_SPEAK, Line(30), 0},
    {2, 16, TUTORIAL_ACTION_WAIT, 0, 0},
    {3, 17, TUTORIAL_ACTION_SPEAK, kDealLine, 0},
    {3, 17, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 18, TUTORIAL_ACTION_SPEAK, Line(34), 0},
    {3, 18, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 19, TUTORIAL_ACTION_SPEAK, Line(36), 0},
    {3, 20, TUTORIAL_ACTION_DELAY, 30, 0},
    {3, 21, TUTORIAL_ACTION_SPEAK, Line(38), 0},
    {3, 22, TUTORIAL_ACTION_DELAY, 30, 0},
    {3, 23, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 24, TUTORIAL_ACTION_SPEAK, Line(40), 0},
    {3, 24, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 25, TUTORIAL_ACTION_SPEAK, Line(42), 0},
    {3, 26, TUTORIAL_ACTION_WAIT, 0, 0},
    {3, 26, TUTORIAL_ACTION_SPEAK, Line(44), 0},
    {3, 26, TUTORIAL_ACTION_WAIT, 0, 0},
    {3, 26, TUTORIAL_ACTION_SPEAK, Line(46), 0},
    {3, 26, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 27, TUTORIAL_ACTION_SPEAK, Line(48), 0},
    {3, 27, TUTORIAL_ACTION_WAIT, 0, 0},
    {3, 28, TUTORIAL_ACTION_SPEAK, Line(50), 0},
    {3, 29, TUTORIAL_ACTION_PREPARE, 0, 0},
    {3, 30, TUTORIAL_ACTION_DELAY, 45, 0},
    {3, 31, TUTORIAL_ACTION_SPEAK, Line(52), 0},
    {3, 32, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 33, TUTORIAL_ACTION_SPEAK, Line(54), 0},
    {3, 34, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 35, TUTORIAL_ACTION_SPEAK, Line(56), 0},
    {3, 36, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 30, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 37, TUTORIAL_ACTION_SPEAK, Line(58), 0},
    {3, 37, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 37, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 38, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 39, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 39, TUTORIAL_ACTION_SPEAK, Line(60), 0},
    {3, 39, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 39, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 40, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 40, TUTORIAL_ACTION_SPEAK, Line(62), 0},
    {3, 41, TUTORIAL_ACTION_PREPARE, 0, 0},
    {3, 42, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 43, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 44, TUTORIAL_ACTION_ACT, 0, 0},
    {3, 45, TUTORIAL_ACTION_SPEAK, Line(64), 0},
    {3, 45, TUTORIAL_ACTION_DELAY, 15, 0},
    {3, 45, TUTORIAL_ACTION_SPEAK, Line(66), 0},
    {3, 46, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 47, TUTORIAL_ACTION_SPEAK, Line(68), 0},
    {4, 47, TUTORIAL_ACTION_DELAY, 15, 0},
    {4, 47, TUTORIAL_ACTION_SPEAK, Line(70), 0},
    {4, 47, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 48, TUTORIAL_ACTION_SPEAK, Line(72), 0},
    {4, 48, TUTORIAL_ACTION_DELAY, 15, 0},
    {4, 48, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 49, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 50, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 51, TUTORIAL_ACTION_SPEAK, Line(76), 0},
    {4, 51, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 51, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 52, TUTORIAL_ACTION_SPEAK, Line(78), 0},
    {4, 52, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 53, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 54, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 55, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 56, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 56, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 57, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 58, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 59, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 60, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 61, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 61, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 62, TUTORIAL_ACTION_SPEAK, Line(80), 0},
    {4, 62, TUTORIAL_ACTION_DELAY, 15, 0},
    {4, 62, TUTORIAL_ACTION_SPEAK, Line(82), 0},
    {4, 62, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 63, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 64, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 65, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 66, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 66, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 67, TUTORIAL_ACTION_SPEAK, Line(84), 0},
    {4, 67, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 68, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 69, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 70, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 71, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 71, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 72, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 73, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 74, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 75, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 76, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 76, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 77, TUTORIAL_ACTION_SPEAK, Line(86), 0},
    {4, 77, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 78, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 79, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 80, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 81, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 81, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 82, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 83, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 84, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 85, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 86, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 86, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 87, TUTORIAL_ACTION_SPEAK, Line(88), 0},
    {4, 87, TUTORIAL_ACTION_DELAY, 15, 0},
    {4, 87, TUTORIAL_ACTION_SPEAK, Line(90), 0},
    {4, 87, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 88, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 89, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 90, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 91, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 91, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 92, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 93, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 94, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 95, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 96, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 96, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 97, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 98, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 99, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 100, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 101, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 101, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 102, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 103, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 104, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 105, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 106, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 106, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 107, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 108, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 109, TUTORIAL_ACTION_PREPARE, 0, 0},
    {4, 110, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 111, TUTORIAL_ACTION_WAIT, 0, 0},
    {4, 111, TUTORIAL_ACTION_ACT, 0, 0},
    {4, 112, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 113, TUTORIAL_ACTION_SPEAK, Line(92), 0},
    {5, 113, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(94), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(96), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(98), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(100), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(102), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(104), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(106), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(108), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(110), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(112), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(114), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 114, TUTORIAL_ACTION_SPEAK, Line(116), 0},
    {5, 114, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 115, TUTORIAL_ACTION_SPEAK, Line(118), 0},
    {5, 115, TUTORIAL_ACTION_DELAY, 15, 0},
    {5, 115, TUTORIAL_ACTION_SPEAK, Line(122), 0},
    {5, 116, TUTORIAL_ACTION_WAIT, 0, 0},
    {0, 0, 0, 0, 0},
};

const BridgeTutorialPlay bridgeTutorialPlayCardStates[BRIDGE_TUTORIAL_PLAYS + 1] = {
    // Lesson 2: tricks 6 and 7 of the spade contract.
    {4, NORTH, ACEHIGH, CLUBS},  {5, EAST, 5, CLUBS},      {7, SOUTH, KING, CLUBS},  {8, WEST, 10, CLUBS},
    {10, NORTH, QUEEN, CLUBS},   {11, EAST, 8, CLUBS},     {13, SOUTH, 2, SPADES},   {15, WEST, 5, HEARTS},
    // Lesson 4: the whole hand of four hearts.
    {48, WEST, 4, DIAMONDS},     {49, NORTH, ACEHIGH, DIAMONDS}, {50, EAST, 8, DIAMONDS},  {51, SOUTH, 2, DIAMONDS},
    {53, NORTH, KING, HEARTS},   {54, EAST, 5, HEARTS},    {55, SOUTH, 2, HEARTS},   {56, WEST, 6, HEARTS},
    {58, NORTH, QUEEN, HEARTS},  {59, EAST, 9, HEARTS},    {60, SOUTH, 4, HEARTS},   {61, WEST, 8, HEARTS},
    {63, NORTH, 7, CLUBS},       {64, EAST, 10, CLUBS},    {65, SOUTH, ACEHIGH, CLUBS}, {66, WEST, 4, CLUBS},
    {68, SOUTH, 5, CLUBS},       {69, WEST, QUEEN, CLUBS}, {70, NORTH, 8, CLUBS},    {71, EAST, 2, CLUBS},
    {73, WEST, 6, DIAMONDS},     {74, NORTH, KING, DIAMONDS}, {75, EAST, 10, DIAMONDS}, {76, SOUTH, 3, DIAMONDS},
    {78, NORTH, 3, SPADES},      {79, EAST, 4, SPADES},    {80, SOUTH, KING, SPADES}, {81, WEST, ACEHIGH, SPADES},
    {83, WEST, 7, DIAMONDS},     {84, NORTH, 5, DIAMONDS}, {85, EAST, 6, SPADES},    {86, SOUTH, JACK, DIAMONDS},
    {88, SOUTH, 9, CLUBS},       {89, WEST, 2, SPADES},    {90, NORTH, 3, HEARTS},   {91, EAST, 3, CLUBS},
    {93, NORTH, 5, SPADES},      {94, EAST, QUEEN, SPADES}, {95, SOUTH, 7, HEARTS},  {96, WEST, 8, SPADES},
    {98, SOUTH, JACK, CLUBS},    {99, WEST, 9, SPADES},    {100, NORTH, 10, HEARTS}, {101, EAST, 6, CLUBS},
    {103, NORTH, 9, DIAMONDS},   {104, EAST, 7, SPADES},   {105, SOUTH, JACK, HEARTS}, {106, WEST, QUEEN, DIAMONDS},
    {108, SOUTH, ACEHIGH, HEARTS}, {109, WEST, 10, SPADES}, {110, NORTH, JACK, SPADES}, {111, EAST, KING, CLUBS},
    {0, 0, 0, 0},
};

const int32_t bridgeTutorialTrickEnds[] = {9, 16, 52, 57, 62, 67, 72, 77, 82, 87, 92, 97, 102, 107, 112, 0};
// clang-format on

const char* GetBridgeTutorialHand(int lesson, int seat) {
    if (seat < 0 || seat >= BRIDGE_NUM_PLAYERS) return "";
    return lesson == 2 ? kLessonTwoDeal[seat] : kMainDeal[seat];
}

CardCode GetBridgeTutorialCard(int lesson, int seat, int n) {
    return TutorialCardOf(GetBridgeTutorialHand(lesson, seat), n);
}

int GetBridgeTutorialLesson(int step) {
    return FindTutorialLesson(bridgeTutorialItems, step);
}

const BridgeTutorialPlay* FindBridgeTutorialPlay(int step) {
    return FindTutorialPlay(bridgeTutorialPlayCardStates, step);
}

int GetBridgeTutorialExpectedCall(int step) {
    return step == BRIDGE_TUTORIAL_1H_STEP ? k1H : step == BRIDGE_TUTORIAL_4H_STEP ? k4H : 0;
}

void BuildBridgeTutorialPosition(BridgeState& state, int lesson, int step) {
    state.NewRubber();
    BridgeHandState& live = state.Live();
    live.dealer = EAST;
    if (lesson < 2 || step <= 2) return;
    live.trickNumber = 1;
    if (step != BRIDGE_TUTORIAL_DEAL_STEP - 1) {
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
            for (int n = 0; n < BRIDGE_NUM_TRICKS; n++)
                live.players[seat].hand[n] = GetBridgeTutorialCard(lesson, seat, n);
        // The hands as dealt are the auction's starting copy.
        state.GetCurrentCaller();
    }
    if (lesson == 2) {
        int seat = EAST;
        for (int call : kLessonTwoCalls) {
            MakeCall(state, seat, call);
            seat = BridgeState::GetNextSeat(seat);
        }
        if (!state.IsAuctionOver()) TUTORIAL_ASSERT("bridgeState->IsAuctionOver()");
        for (const char* trick : kLessonTwoTricks) {
            for (int i = 0; i < BRIDGE_NUM_PLAYERS; i++) {
                state.PlayCard((NORTH + i) % BRIDGE_NUM_PLAYERS, TutorialCardOf(trick, i));
                live.playStarted = 1;
            }
            FinishTrick(state);
        }
    } else if (lesson == 3) {
        for (const ScriptedCall& call : kAuction)
            if (step > call.afterStep) MakeCall(state, call.seat, call.call);
    } else {
        for (const ScriptedCall& call : kAuction) MakeCall(state, call.seat, call.call);
        if (step > 47) {
            live.playStarted = 1;
            live.humanPlaysDeclarerSide = 1;
        }
    }
    if (lesson == 2 || lesson >= 4) ReplayScript(state, lesson, step);
    if (lesson == 5) state.ScoreHand();
    const int caller = state.GetCurrentCaller();
    live.activeSeat = caller >= 0                  ? caller
                      : state.GetNextToPlay() >= 0 ? state.GetNextToPlay()
                                                   : live.activeSeat;
}
