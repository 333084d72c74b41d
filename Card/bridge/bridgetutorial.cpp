/*
 * Holds the scripted deals, auctions, plays and trick ends of the Bridge lessons and turns a
 * lesson and step into a full table position. Each build starts a new rubber on the given state,
 * fills the hands, makes the calls due by then, replays the cards through the rules state and, for
 * lesson 5, scores the hand. Nothing is remembered between builds, so the same step gives the same
 * position each time. The tables depend on one another: a changed card, call or step number has to
 * agree with the deals, the lesson items and the trick ends.
 */
#include "Card/bridge/bridgetutorial.h"

#include "Card/bridge/bridgestate.h"
#include "Card/trick/tricktutorialrows.h"
#include "kivlib/platform/kivassert.h"
#include "shell/tutorial.h"

#define TUTORIAL_ASSERT(text) Assert(text, "bridgetutorial", __LINE__)

namespace {

// By seat: South, West, North, East.
const char* const kLessonTwoDeal[BRIDGE_NUM_PLAYERS] = {
    "4S 2S QH 7H 4H JD 2D KC 6S 8S KH 6C QD",
    "JH 9H 5H 10D 8D 7D 6D 10C 5S 4D 6H 7C 3D",
    "QS 3S 10H 3H 9D 5D AC QC KS 10S AH JC 4C",
    "JS 9S AS 8H AD 2C 8C 5C 7S KD 2H 9C 3C",
};
// Every lesson but 2 uses this deal. The order within a string is also the order in which the
// animated deal hands the cards out.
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
    // The call is part of the position at later steps only. Rows are made in array order, so they
    // have to stay in the order of the auction.
    int32_t afterStep;
    int32_t seat;
    int32_t call;
};

constexpr int kPass = BRIDGE_CALL_PASS;
// Calls are numbered five to a level, so the same suit one level higher is 5 more: k4H is k3H + 5.
constexpr int k1S = 5 * 1 + BRIDGE_DENOMINATION_SPADES - 2;
constexpr int k1H = 5 * 1 + BRIDGE_DENOMINATION_HEARTS - 2;
constexpr int k3H = 5 * 3 + BRIDGE_DENOMINATION_HEARTS - 2;
constexpr int k4H = 5 * 4 + BRIDGE_DENOMINATION_HEARTS - 2;

// The bidding lesson's auction: each call is made once the lesson is past its step.
constexpr ScriptedCall kAuction[] = {
    {23, EAST, kPass}, {29, SOUTH, k1H},  {36, WEST, kPass},  {37, NORTH, k3H},  {39, EAST, kPass},
    {41, SOUTH, k4H},  {42, WEST, kPass}, {43, NORTH, kPass}, {44, EAST, kPass},
};
// Starting with East, these calls leave West as declarer in one spade, so North leads.
constexpr int kLessonTwoCalls[] = {kPass, kPass, k1S, kPass, kPass, kPass};

void MakeCall(BridgeState& state, int seat, int call) {
    if (state.GetCurrentCaller() != seat) TUTORIAL_ASSERT("bridgeState->GetCurrentCaller() == p");
    state.MakeCall(seat, call);
}

// Completes the trick before its cards are cleared, and only then moves the number on. Counting
// from 1, the five tricks played ahead of lesson 2 leave it at 6.
void FinishTrick(BridgeState& state) {
    state.CompleteTrick();
    state.ClearTrickCards();
    state.Live().trickNumber++;
}

// The lessons' items; the guide's line K is 1003111800 + K, and 1003104826 opens the bidding
// lesson.
constexpr auto kBridgeTutorialItems = ReadTrickTutorialRows<BRIDGE_TUTORIAL_ROWS>(
    "1: 1 say 0 delay 30 say 2 wait "
    "2: 2 say 4 delay 30 say 6 delay 30 say 8; 3 delay 30 say 10 delay 15 act; 4 say 12 act; "
    "5 say 14; 6 prepare; 7 say 16 delay 15 act; 8 delay 15 say 18 wait act; 9 act; 10 say 20 act; "
    "11 delay 15 say 22; 12 prepare; 13 say 24 delay 15 say 26 delay 15 act; 14 act; 15 delay 15 "
    "say 28 wait act; 16 delay 15 say 30 wait "
    "3: 17 line 1003104826 act; 18 say 34 delay 15; 19 say 36; 20 delay 30; 21 say 38; "
    "22 delay 30; 23 act; 24 say 40 delay 15; 25 say 42; 26 wait say 44 wait say 46 delay 15; "
    "27 say 48 wait; 28 say 50; 29 prepare; 30 delay 45; 31 say 52; 32 delay 15; 33 say 54; "
    "34 delay 15; 35 say 56; 36 delay 15; 30 act; 37 say 58 delay 15 act; 38 act; 39 delay 15 "
    "say 60 delay 15 act; 40 delay 15 say 62; 41 prepare; 42 act; 43 act; 44 act; 45 say 64 "
    "delay 15 say 66; 46 wait "
    "4: 47 say 68 delay 15 say 70 act; 48 say 72 delay 15 prepare; 49 act; 50 prepare; 51 say 76 "
    "wait act; 52 say 78 prepare; 53 act; 54 prepare; 55 act; 56 wait act; 57 prepare; 58 act; "
    "59 prepare; 60 act; 61 wait act; 62 say 80 delay 15 say 82 prepare; 63 act; 64 prepare; "
    "65 act; 66 wait act; 67 say 84 prepare; 68 act; 69 prepare; 70 act; 71 wait act; 72 act; "
    "73 prepare; 74 act; 75 prepare; 76 wait act; 77 say 86 prepare; 78 act; 79 prepare; 80 act; "
    "81 wait act; 82 act; 83 prepare; 84 act; 85 prepare; 86 wait act; 87 say 88 delay 15 say 90 "
    "prepare; 88 act; 89 prepare; 90 act; 91 wait act; 92 prepare; 93 act; 94 prepare; 95 act; "
    "96 wait act; 97 prepare; 98 act; 99 prepare; 100 act; 101 wait act; 102 prepare; 103 act; "
    "104 prepare; 105 act; 106 wait act; 107 prepare; 108 act; 109 prepare; 110 act; 111 wait act; "
    "112 delay 15 "
    "5: 113 say 92 delay 15; 114 say 94 delay 15 say 96 delay 15 say 98 delay 15 say 100 delay 15 "
    "say 102 delay 15 say 104 delay 15 say 106 delay 15 say 108 delay 15 say 110 delay 15 say 112 "
    "delay 15 say 114 delay 15 say 116 delay 15; 115 say 118 delay 15 say 122; 116 wait ",
    {1003111800, 1});
// The script is parsed at compile time, so one that the reader rejects stops the build.
static_assert(kBridgeTutorialItems.valid);

}  // namespace

const int32_t (&bridgeTutorialItems)[BRIDGE_TUTORIAL_ROWS + 1][5] = kBridgeTutorialItems.rows;

// clang-format off
const BridgeTutorialPlay bridgeTutorialPlayCardStates[] = {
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

// Each entry is the step right after a trick's fourth play: cards at 4, 5, 7 and 8 give 9, and
// cards at 48 to 51 give 52. Moving a play can therefore mean moving its entry as well.
const int32_t bridgeTutorialTrickEnds[] = {9, 16, 52, 57, 62, 67, 72, 77, 82, 87, 92, 97, 102, 107, 112, 0};
// clang-format on

// Lesson 5 scores the hand of lesson 4.
const TrickTutorial bridgeTutorial(bridgeTutorialItems, bridgeTutorialPlayCardStates, bridgeTutorialTrickEnds,
                                   5, 4);

const char* GetBridgeTutorialHand(int lesson, int seat) {
    if (seat < 0 || seat >= BRIDGE_NUM_PLAYERS) return "";
    return lesson == 2 ? kLessonTwoDeal[seat] : kMainDeal[seat];
}

// n counts from 0, so 12 is the last card of a hand.
CardCode GetBridgeTutorialCard(int lesson, int seat, int n) {
    return TutorialCardOf(GetBridgeTutorialHand(lesson, seat), n);
}

int GetBridgeTutorialLesson(int step) {
    return bridgeTutorial.GetLesson(step);
}

const BridgeTutorialPlay* FindBridgeTutorialPlay(int step) {
    return bridgeTutorial.FindPlay(step);
}

int GetBridgeTutorialExpectedCall(int step) {
    return step == BRIDGE_TUTORIAL_1H_STEP ? k1H : step == BRIDGE_TUTORIAL_4H_STEP ? k4H : 0;
}

void BuildBridgeTutorialPosition(BridgeState& state, int lesson, int step) {
    state.NewRubber();
    BridgeHandState& live = state.Live();
    live.dealer = EAST;
    // In lesson 1, and up to step 2, the table stays undealt, with just East set as dealer.
    if (lesson < 2 || step <= 2) return;
    live.trickNumber = 1;
    // At step 17 the hands stay empty because the animated deal that follows adds the cards one by
    // one; filling them here would leave it no room.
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
        // At step 40 the first five rows qualify, ending with East's pass over three hearts, so
        // South is next to call.
        for (const ScriptedCall& call : kAuction)
            if (step > call.afterStep) MakeCall(state, call.seat, call.call);
    } else {
        for (const ScriptedCall& call : kAuction) MakeCall(state, call.seat, call.call);
        // Lesson 4 opens at step 47 with the auction finished but play not yet marked as started;
        // later steps mark it.
        if (step > 47) {
            live.playStarted = 1;
            live.humanPlaysDeclarerSide = 1;
        }
    }
    // Lesson 3 is bidding only and has no cards to replay. The callbacks tie the shared replay to
    // the rules state: whether a seat is due to play, how to play a card, whether the trick is
    // full and how to finish it.
    if (lesson == 2 || lesson >= 4)
        bridgeTutorial.Replay(
            lesson, step, [&] { return state.GetNextToPlay() >= 0; },
            [&](const CardTutorialPlay& play) {
                state.PlayCard(play.seat, MakeCard(play.rank, play.suit));
                return true;
            },
            [&] { return state.IsTrickComplete(); },
            [&] {
                FinishTrick(state);
                return true;
            });
    // Scoring needs the whole hand replayed first. The scripted play gives South and North 11
    // tricks in four hearts undoubled: 30 * 4 = 120 for the contract and 30 for the one overtrick.
    if (lesson == 5) state.ScoreHand();
    const int caller = state.GetCurrentCaller();
    // The seat to act is the caller while the auction runs, then the seat due to play; when there
    // is neither, the active seat is left alone.
    live.activeSeat = caller >= 0                  ? caller
                      : state.GetNextToPlay() >= 0 ? state.GetNextToPlay()
                                                   : live.activeSeat;
}

#undef TUTORIAL_ASSERT
