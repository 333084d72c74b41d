/*
 * Drives the Spades lesson from tables keyed by step number. The script text becomes the rows the
 * room hands out, while the card plays and sweep steps go into spadesTutorial. Opening a step
 * rebuilds its whole position from nothing, replaying the earlier plays straight into the state;
 * running a step then acts on the live table, with animations, remarks and the game's turn flow.
 * The step stored in m_nTutorialStep decides which card or bid is accepted from South and which
 * hint is shown. A step number changed in one table has to change in the others too.
 */
#include "Card/spades/spadestutorial.h"

#include <string>

#include "Card/spades/spadesanimations.h"
#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstandingsdialog.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "Card/trick/tricktutorialrows.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

#define SPADES_TUTORIAL_ASSERT(text) Assert(text, "spadestutorial", __LINE__)

namespace spades_tutorial {

// The tutorial's hands by seat, dealt into the hand slots in this order.
const char* const kHands[SPADES_NUM_PLAYERS] = {
    "10H 6H AS KS 5S QD JD 8D 7D AC QC 6C 3C",
    "KH 9H 8H QS 10S 7S 4S 3S KD 10D 8C 4C 2C",
    "AH JH 7H 3H 2H JS 9S 6S AD 4D KC 10C 9C",
    "QH 5H 4H 8S 2S 9D 6D 5D 3D 2D JC 7C 5C",
};
// The tricks lesson starts with these cards out of the hands: South keeps one heart.
const char* const kTricksLessonRemoved[SPADES_NUM_PLAYERS] = {"6H", "4S", "7H", "3D"};
constexpr int kTricksLessonBid = 3;
// The bids of the playing and scoring topics, by seat.
constexpr int kHandBids[SPADES_NUM_PLAYERS] = {5, 4, 3, 0};

// The numbers are the labels before the colons in the script below, and their order matters:
// BuildSpadesTutorialPosition treats anything up to kIntroTopic as having no hands to set.
constexpr int kIntroTopic = 1;
constexpr int kTricksTopic = 2;
constexpr int kBiddingTopic = 3;
constexpr int kPlayingTopic = 4;
constexpr int kScoringTopic = 5;

// West's and East's remarks in the playing and scoring topics.
constexpr int kWestRemarkStep = 38;
constexpr int kWestScoringRemarkStep = 95;
constexpr int kEastScoringRemarkStep = 97;
constexpr int kWestRemarkSituation = 1046;
constexpr int kEastRemarkSituation = 1063;

// The pointers of the steps that show the table rather than a card.
constexpr int kBrokenPointerStep = 12;
constexpr int kNorthSouthPointerStep = 21;
constexpr int kEastWestPointerStep = 22;
struct StandingsPointer {
    int32_t step;
    TutorialPointer at;
};
// Looked up by step number in GetTutorialPointers. Steps 95 to 97 share one place, so the arrow
// stays put while West and East make their remarks.
constexpr StandingsPointer kStandingsPointers[] = {
    {91, {592, 134, 1}}, {92, {596, 156, 1}}, {93, {592, 222, 1}}, {94, {590, 306, 1}},
    {95, {590, 326, 1}}, {96, {590, 326, 1}}, {97, {590, 326, 1}}, {98, {592, 392, 1}},
};

// The topics' rows; say n speaks the narrator's line SPADES_TUTORIAL_LINE_BASE + n.
constexpr auto kSpadesTutorialRows = ReadTrickTutorialRows<SPADES_TUTORIAL_ROWS>(
    "1: 1 say 0 delay 30 say 2 wait "
    "2: 2 say 4 delay 30 say 6 delay 15 say 8 act; 3 delay 60 say 10 act; 4 delay 15 say 12; "
    "5 prepare; 6 delay 15 act; 7 delay 15 say 14 delay 60 act; 8 delay 15 say 16 act; "
    "9 delay 15 act; 10 say 18; 11 prepare; 12 say 20 delay 15 say 22 act; "
    "13 say 23 delay 60 act; 14 say 24 wait "
    "3: 15 act; 16 say 26 delay 30 say 28; 17 act; 18 say 30 prepare; 19 say 32 prepare; 20 act; "
    "21 delay 15 say 34; 22 say 36; 23 wait "
    "4: 24 say 38 delay 30 say 40 act; 25 say 42 prepare; 26 act; 27 say 44 act; 28 delay 60 act; "
    "29 say 46 act; 30 act; 31 prepare; 32 act; 33 say 48 delay 60 act; 34 say 50 prepare; "
    "35 delay 15 act; 36 say 52 act; 37 delay 15 act; 38 act; 39 delay 60 act; 40 say 54 wait act; "
    "41 act; 42 prepare; 43 act; 44 delay 60 act; 45 prepare; 46 act; 47 act; 48 act; "
    "49 delay 60 act; 50 act; 51 act; 52 prepare; 53 act; 54 delay 60 act; 55 act; 56 act; 57 act; "
    "58 prepare; 59 delay 60 act; 60 act; 61 act; 62 prepare; 63 act; 64 delay 60 act; 65 prepare; "
    "66 act; 67 act; 68 act; 69 delay 60 act; 70 act; 71 act; 72 prepare; 73 act; 74 delay 60 act; "
    "75 act; 76 act; 77 prepare; 78 act; 79 delay 60 act; 80 prepare; 81 act; 82 act; 83 act; "
    "84 delay 60 act; 85 prepare; 86 act; 87 act; 88 act; 89 delay 60 act; 90 delay 60 "
    "5: 91 say 56 delay 30 say 58; 92 say 60 say 62; 93 say 64; 94 delay 15 say 66 act; 95 say 68; "
    "96 act; 97 say 70; 98 say 72; 99 wait ",
    {SPADES_TUTORIAL_LINE_BASE, 1});
// The script is parsed while compiling, so a row the parser rejects stops the build instead of the
// lesson.
static_assert(kSpadesTutorialRows.valid);

// Writes the bid straight into the seat's record, with no remark and no turn change. Clearing
// m_bDoubleNil makes a bid of 0, as East has in kHandBids, an ordinary nil worth 100 rather than
// 200.
void SetTutorialBid(SpadesState& state, int seat, int bid) {
    SpadesSeat& record = state.Live().m_aSeats[seat];
    record.m_nBid = static_cast<int8_t>(bid);
    record.m_bDoubleNil = 0;
}

}  // namespace spades_tutorial

const int32_t (&spadesTutorialTable)[SPADES_TUTORIAL_ROWS + 1][5] = spades_tutorial::kSpadesTutorialRows.rows;

// clang-format off
const SpadesTutorialPlay spadesTutorialPlayCardStates[] = {
    // The tricks lesson: two tricks led by North.
    {3, SPADES_NORTH, ACEHIGH, HEARTS}, {4, SPADES_EAST, 5, HEARTS},
    {6, SPADES_SOUTH, 10, HEARTS},      {7, SPADES_WEST, 9, HEARTS},
    {9, SPADES_NORTH, JACK, HEARTS},    {10, SPADES_EAST, QUEEN, HEARTS},
    {12, SPADES_SOUTH, 5, SPADES},      {13, SPADES_WEST, 8, HEARTS},
    // The whole hand, led by East.
    {25, SPADES_EAST, 3, DIAMONDS},      {26, SPADES_SOUTH, JACK, DIAMONDS},
    {27, SPADES_WEST, KING, DIAMONDS},   {28, SPADES_NORTH, ACEHIGH, DIAMONDS},
    {30, SPADES_NORTH, 4, DIAMONDS},     {31, SPADES_EAST, 2, DIAMONDS},
    {32, SPADES_SOUTH, QUEEN, DIAMONDS}, {33, SPADES_WEST, 10, DIAMONDS},
    {35, SPADES_SOUTH, 8, DIAMONDS},     {36, SPADES_WEST, 10, SPADES},
    {37, SPADES_NORTH, JACK, SPADES},    {39, SPADES_EAST, 9, DIAMONDS},
    {41, SPADES_NORTH, 3, HEARTS},       {42, SPADES_EAST, 5, HEARTS},
    {43, SPADES_SOUTH, 10, HEARTS},      {44, SPADES_WEST, 8, HEARTS},
    {46, SPADES_SOUTH, 6, HEARTS},       {47, SPADES_WEST, KING, HEARTS},
    {48, SPADES_NORTH, ACEHIGH, HEARTS}, {49, SPADES_EAST, QUEEN, HEARTS},
    {51, SPADES_NORTH, 2, HEARTS},       {52, SPADES_EAST, 4, HEARTS},
    {53, SPADES_SOUTH, 7, DIAMONDS},     {54, SPADES_WEST, 9, HEARTS},
    {56, SPADES_WEST, 7, SPADES},        {57, SPADES_NORTH, 9, SPADES},
    {58, SPADES_EAST, 2, SPADES},        {59, SPADES_SOUTH, 5, SPADES},
    {61, SPADES_NORTH, 9, CLUBS},        {62, SPADES_EAST, 7, CLUBS},
    {63, SPADES_SOUTH, ACEHIGH, CLUBS},  {64, SPADES_WEST, 2, CLUBS},
    {66, SPADES_SOUTH, 3, CLUBS},        {67, SPADES_WEST, 8, CLUBS},
    {68, SPADES_NORTH, 10, CLUBS},       {69, SPADES_EAST, 5, CLUBS},
    {71, SPADES_NORTH, KING, CLUBS},     {72, SPADES_EAST, JACK, CLUBS},
    {73, SPADES_SOUTH, 6, CLUBS},        {74, SPADES_WEST, 4, CLUBS},
    {76, SPADES_NORTH, 6, SPADES},       {77, SPADES_EAST, 8, SPADES},
    {78, SPADES_SOUTH, KING, SPADES},    {79, SPADES_WEST, 3, SPADES},
    {81, SPADES_SOUTH, ACEHIGH, SPADES}, {82, SPADES_WEST, 4, SPADES},
    {83, SPADES_NORTH, 7, HEARTS},       {84, SPADES_EAST, 6, DIAMONDS},
    {86, SPADES_SOUTH, QUEEN, CLUBS},    {87, SPADES_WEST, QUEEN, SPADES},
    {88, SPADES_NORTH, JACK, HEARTS},    {89, SPADES_EAST, 5, DIAMONDS},
    {0, 0, 0, 0},
};

// Each step is the one right after a trick's fourth card: the cards at 3, 4, 6 and 7 are swept at
// 8. The first two belong to the tricks lesson and the other thirteen to the full hand. The 0 ends
// the list.
const int32_t spadesTutorialSweepSteps[] = {8, 14, 29, 34, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 0};
// clang-format on

const TrickTutorial spadesTutorial(spadesTutorialTable, spadesTutorialPlayCardStates,
                                   spadesTutorialSweepSteps, spades_tutorial::kScoringTopic,
                                   spades_tutorial::kPlayingTopic);

const SpadesTutorialMessage spadesTutorialMessages[] = {
    {SPADES_TUTORIAL_SHOWHAND_STEP, "SID_SPADES_TUTORIAL_MUST_CLICK_SHOW_HAND"},
    {SPADES_TUTORIAL_BID_STEP, "SID_SPADES_TUTORIAL_MUST_BID_5"},
    {0, nullptr},
};

// The entry with step 0 ends the search, so step 0 itself never finds a message. A null result
// tells ShowTutorialMessage to look for a card play instead.
const char* FindSpadesTutorialMessage(int step) {
    for (const SpadesTutorialMessage* message = spadesTutorialMessages; message->step; message++)
        if (message->step == step) return message->key;
    return nullptr;
}

int GetSpadesTutorialTopic(int step) {
    return spadesTutorial.GetLesson(step);
}

// Fills every slot of all four hands, in the order the cards are written in kHands, so it has to
// come before any card is removed or played.
void SetSpadesTutorialHands(SpadesState& state) {
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        CardCode* hand = state.GetHand(seat);
        for (int i = 0; i < SPADES_HAND_SIZE; i++) hand[i] = TutorialCardOf(spades_tutorial::kHands[seat], i);
    }
}

// Makes the position as it stands when the step opens, starting from a new game each time, so
// steps can be opened in any order. The order inside matters: hands before removals, both before
// the replay, and the replay before the scoring, which needs the tricks it recorded.
void BuildSpadesTutorialPosition(SpadesState& state, int topic, int step) {
    using namespace spades_tutorial;
    state.NewGame();
    SpadesStateBlock& live = state.Live();
    live.m_nDealer = SPADES_NORTH;
    live.m_nLeader = static_cast<int8_t>(SpadesState::NextSeat(SPADES_NORTH));
    if (topic <= kIntroTopic) return;
    live.m_nTrickNumber = 1;
    if (step != SPADES_TUTORIAL_BEFORE_DEAL_STEP) SetSpadesTutorialHands(state);
    if (topic == kTricksTopic) {
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
            SetTutorialBid(state, seat, kTricksLessonBid);
            // Taking one card from each seat leaves twelve. Without the 6H South's only heart is
            // the 10H, played at step 6, so South is free to play the 5S at step 12 on the heart
            // North leads at step 9.
            RemoveCard(state.GetHand(seat), SPADES_HAND_SIZE, TutorialCardOf(kTricksLessonRemoved[seat], 0));
        }
        live.m_nLeader = SPADES_NORTH;
    } else if (topic == kBiddingTopic) {
        // Each bid is part of the position from the step that makes it on.
        if (step > SPADES_TUTORIAL_DEAL_STEP) SetTutorialBid(state, SPADES_NORTH, kHandBids[SPADES_NORTH]);
        // East, South and West count as having bid at their own step already, while North's bid
        // above waits until the deal step is over.
        if (step >= SPADES_TUTORIAL_EAST_BID_STEP) SetTutorialBid(state, SPADES_EAST, kHandBids[SPADES_EAST]);
        // South has looked at the hand.
        if (step >= SPADES_TUTORIAL_SHOWHAND_STEP) live.m_aSeats[SPADES_SOUTH].m_bDoubleNil = 0;
        if (step >= SPADES_TUTORIAL_BID_STEP) SetTutorialBid(state, SPADES_SOUTH, kHandBids[SPADES_SOUTH]);
        if (step >= SPADES_TUTORIAL_WEST_BID_STEP) SetTutorialBid(state, SPADES_WEST, kHandBids[SPADES_WEST]);
    } else {
        // The playing and scoring topics start with all bids made: South 5, West 4, North 3 and
        // East nil.
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) SetTutorialBid(state, seat, kHandBids[seat]);
    }
    if (topic == kTricksTopic || topic == kPlayingTopic || topic == kScoringTopic)
        spadesTutorial.Replay(
            topic, step, [&] { return state.GetNextPlayer() != -1; },
            [&](const CardTutorialPlay& play) {
                state.PlayCard(play.seat, MakeCard(play.rank, play.suit));
                return true;
            },
            [&] { return state.GetNextPlayer() == -1 && state.GetTrickNumber() <= SPADES_NUM_TRICKS; },
            [&] {
                // Recorded while its four cards are still there, then cleared so the next trick
                // can start. After the last trick the number goes one past SPADES_NUM_TRICKS, and
                // the test above then stops an empty trick from being recorded.
                state.RecordTrick();
                state.ClearTrick();
                live.m_nTrickNumber++;
                return true;
            });
    if (topic == kScoringTopic) {
        // The replayed hand gives South and North 5 and 6 tricks on bids of 5 and 3: 80 points,
        // plus 3 for the overtricks, and 3 bags. East and West get 100 for East's nil and lose 40
        // because West takes only 2 of the 4 bid, a gain of 60.
        state.ScoreTeamHand(SPADES_SOUTH, SPADES_NORTH, live.m_aaLines[0], live.m_aanValues[0]);
        state.ScoreTeamHand(SPADES_EAST, SPADES_WEST, live.m_aaLines[1], live.m_aanValues[1]);
        live.m_bHandScored = 1;
    }
    // Bidding comes first: the seat to act is the next to play only when no bidder is left.
    const int bidder = state.GetNextBidder();
    live.m_nSeatToAct = bidder >= 0 ? bidder : state.GetNextPlayer();
}

// ---- The display's side of the tutorial

void SpadesDisplay::SetUpTutorialItem(int topic, int step) {
    using namespace spades_tutorial;
    // Clears what the previous step left on show, since any step can be opened from any other. The
    // bid panel and the standings are shown again further down only if the new step needs them.
    Reset();
    HideBidDisplay();
    HideStandings();
    m_nTutorialStep = 0;
    SpadesRoom& room = m_table.GetRoom();
    SeatTutorialCharacter(room, SPADES_WEST, SPADES_TUTORIAL_WEST_CHARACTER);
    SeatTutorialCharacter(room, SPADES_NORTH, SPADES_TUTORIAL_NORTH_CHARACTER);
    SeatTutorialCharacter(room, SPADES_EAST, SPADES_TUTORIAL_EAST_CHARACTER);
    BuildSpadesTutorialPosition(m_table.GetState(), topic, step);
    // South's bid panel, from East's bid until South's.
    if (topic == kBiddingTopic && step >= SPADES_TUTORIAL_EAST_BID_STEP && step < SPADES_TUTORIAL_BID_STEP)
        ShowBidDisplay();
    if (topic == kScoringTopic) {
        m_pStandings->SetTutorialMark(true);
        ShowStandings();
    }
    Refresh();
}

void SpadesDisplay::RunTutorialAction(int topic, int step) {
    using namespace spades_tutorial;
    SpadesRoom& room = m_table.GetRoom();
    SpadesState& state = m_table.GetState();
    // Stays false when the step starts nothing that will move the tutorial on; the script is then
    // cued at the end, as otherwise the lesson would be left waiting.
    bool started = false;
    if (topic == kBiddingTopic) {
        switch (step) {
            case SPADES_TUTORIAL_DEAL_STEP:
                room.StartAnimation(new SpadesDealScript(m_table));
                started = true;
                break;
            case SPADES_TUTORIAL_EAST_BID_STEP:
                SetTutorialBid(state, SPADES_EAST, kHandBids[SPADES_EAST]);
                SayTutorialRemark(SPADES_EVENT_BID, SPADES_EAST);
                started = true;
                break;
            case SPADES_TUTORIAL_SHOWHAND_STEP:
            case SPADES_TUTORIAL_BID_STEP:
                room.AdvanceTutorial(true);
                started = true;
                break;
            case SPADES_TUTORIAL_WEST_BID_STEP:
                SetTutorialBid(state, SPADES_WEST, kHandBids[SPADES_WEST]);
                SayTutorialRemark(SPADES_EVENT_BID, SPADES_WEST);
                started = true;
                break;
            default:
                break;
        }
    } else if (topic == kScoringTopic) {
        if (step == kWestScoringRemarkStep) {
            // Counts as started even if nobody is there to speak, because SayTutorialLine then
            // cues the script itself and a second cue must not follow.
            SayTutorialLine(SPADES_WEST, kWestRemarkSituation);
            started = true;
        } else if (step == kEastScoringRemarkStep) {
            SayTutorialLine(SPADES_EAST, kEastRemarkSituation);
            started = true;
        }
    } else if (topic == kTricksTopic || topic == kPlayingTopic) {
        if (topic == kPlayingTopic && step == kWestRemarkStep) {
            SayTutorialLine(SPADES_WEST, kWestRemarkSituation);
            started = true;
        }
        spadesTutorial.ForEachPlay(step, [&](const CardTutorialPlay& play) {
            PlayTutorialCard(play.seat, play.rank, play.suit);
            started = true;
        });
        if (spadesTutorial.IsSweepStep(step)) {
            room.StartAnimation(new SpadesSweepCardsScript(m_table, state.GetTrickWinner()));
            started = true;
        }
    }
    // A step with nothing to show goes straight on.
    if (!started) room.CueRoomScript(0);
    Refresh();
}

// IsTutorialPlay and ShowTutorialMessage work from the step kept here; SetUpTutorialItem puts it
// back to 0.
void SpadesDisplay::SetTutorialExpectedStep(int topic, int step) {
    m_nTutorialStep = step;
}

// cardOrBid is a bid at the bidding step and a card code at a step with a play. It may be asked
// only about South and only at such steps; otherwise it asserts and refuses the move.
bool SpadesDisplay::IsTutorialPlay(int seat, int cardOrBid) const {
    if (seat != SPADES_SOUTH) {
        SPADES_TUTORIAL_ASSERT("false");
        return false;
    }
    if (m_nTutorialStep == SPADES_TUTORIAL_BID_STEP) return cardOrBid == SPADES_TUTORIAL_SOUTH_BID;
    const SpadesTutorialPlay* play = spadesTutorial.FindPlay(m_nTutorialStep);
    if (!play) {
        SPADES_TUTORIAL_ASSERT("false");
        return false;
    }
    if (play->seat != SPADES_SOUTH) SPADES_TUTORIAL_ASSERT("spadesTutorialPlayCardStates[i][1] == SOUTH");
    return cardOrBid == MakeCard(play->rank, play->suit);
}

// A fixed message for the step wins; otherwise the hint names the card the play table expects. A
// step with neither shows nothing.
void SpadesDisplay::ShowTutorialMessage() {
    if (const char* key = FindSpadesTutorialMessage(m_nTutorialStep)) {
        ShowMessageBox(GetString(key), GetString("SID_TUTORIAL_TUTORIAL"), plat::MB_OK);
        return;
    }
    const SpadesTutorialPlay* play = spadesTutorial.FindPlay(m_nTutorialStep);
    if (!play) return;
    const std::string text = FormatText(GetString("SID_CARD_TUTORIAL_MUST_PLAY_CARD_FORMAT"),
                                        {GetCardName(play->rank, play->suit, false)});
    ShowMessageBox(text.c_str(), GetString("SID_TUTORIAL_TUTORIAL"), plat::MB_OK);
}

bool SpadesDisplay::IsShowingTricksTopic() const {
    SpadesRoom& room = m_table.GetRoom();
    Tutorial* tutorial = room.IsTutorialRunning() ? room.GetTutorial() : nullptr;
    return tutorial && tutorial->GetCurrentItemId() == spades_tutorial::kTricksTopic;
}

// The step number alone is not enough, as it can still be the deal step when no script is active.
bool SpadesDisplay::IsDealingInTutorial() const {
    SpadesRoom& room = m_table.GetRoom();
    return room.IsTutorialRunning() && room.HasActiveScript() &&
           room.GetTutorialStep() == SPADES_TUTORIAL_DEAL_STEP;
}

void SpadesDisplay::ClearTutorialStandingsMark() {
    if (m_pStandings) m_pStandings->SetTutorialMark(false);
}

// Goes through the game's turn flow, unlike the replay in BuildSpadesTutorialPosition, which plays
// into the state directly.
void SpadesDisplay::PlayTutorialCard(int seat, int rank, int suit) {
    m_table.GetGame().PlayCard(seat, MakeCard(rank, suit));
}

void SpadesDisplay::PointAtSouthCard(int rank, int suit, TutorialPointer& pointer) {
    TrickTutorial::PointAtHandCard<SPADES_HAND_SIZE>(GetPlayer(SPADES_SOUTH), MakeCard(rank, suit), pointer);
}

namespace spades_tutorial {

// An arrow down at the top middle of the seat's name plaque.
TutorialPointer PlaquePointer(int seat) {
    // Any link may be missing, for example when the seat has no character; the result is then an
    // empty pointer. A plaque at x 100 and 60 wide gives x 130.
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (!plaque) return {};
    return {plaque->GetX() + plaque->GetWidth() / 2, plaque->GetY(), 2};
}

}  // namespace spades_tutorial

// Fills only the entries the step uses and leaves the rest as they were, so pointers needs room
// for at least two. Marks on the table go by step, South's card by nextStep.
void SpadesDisplay::GetTutorialPointers(int topic, int step, int nextStep, TutorialPointer* pointers) {
    using namespace spades_tutorial;
    if (!pointers) return;
    if (step == kBrokenPointerStep && m_pBroken)
        pointers[0] = {m_pBroken->GetX() + m_pBroken->GetWidth() / 2,
                       m_pBroken->GetY() + m_pBroken->GetHeight(), 2};
    if (step == kNorthSouthPointerStep) {
        pointers[0] = PlaquePointer(SPADES_NORTH);
        pointers[1] = PlaquePointer(SPADES_SOUTH);
    } else if (step == kEastWestPointerStep) {
        pointers[0] = PlaquePointer(SPADES_EAST);
        pointers[1] = PlaquePointer(SPADES_WEST);
    }
    for (const StandingsPointer& at : kStandingsPointers)
        if (at.step == step) pointers[0] = at.at;
    // Points ahead: with step 5 and nextStep 6 the arrow goes to the 10H, which South has to play
    // next. Plays by other seats get no arrow.
    spadesTutorial.ForEachPlay(nextStep, [&](const CardTutorialPlay& play) {
        if (play.seat == SPADES_SOUTH) PointAtSouthCard(play.rank, play.suit, pointers[0]);
    });
}

void SpadesDisplay::SayTutorialRemark(int event, int seat) {
    m_table.GetGame().SayRemark(seat, event);
}

void SpadesDisplay::SayTutorialLine(int seat, int situation) {
    SpadesRoom& room = m_table.GetRoom();
    // Nobody to speak: the tutorial goes on rather than wait for a line that never ends.
    if (!TrickTutorial::SayLine(room.GetScript(), seat, situation)) room.CueRoomScript(0);
}

// ---- The room's side

const int32_t* SpadesRoom::GetTutorialTable() {
    // The two-dimensional table is handed out as one run of ints, five to a row.
    return &spadesTutorialTable[0][0];
}

#undef SPADES_TUTORIAL_ASSERT
