// The table's side of the Bridge tutorial: each step's table, the scripted transitions, the
// pointers and the refusals.
#include <string>

#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/bridgetutorial.h"
#include "Card/bridge/table/bridgeanimations.h"
#include "Card/bridge/table/bridgeauctiondialog.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/bridge/table/bridgeplayerdisplay.h"
#include "Card/bridge/table/bridgeplaysummarydialog.h"
#include "Card/bridge/table/bridgerubberscoredialog.h"
#include "kivlib/kivbutton.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/tutorial.h"

// Puts the table into the position a tutorial step needs, carries out that step's scripted calls,
// plays and remarks, and judges the player's own call or card. Set-up rebuilds the game state
// first and then shows the dialogs that read it, so each step can be entered without the ones
// before it. Actions change the state through the small call, play and remark helpers. Plays come
// from the shared step table in bridgeTutorial, which the refusals, the scripted actions and the
// pointers all walk. The check on the player's move depends on m_nTutorialStep, which set-up
// clears.
#define TUTORIAL_ASSERT(text) Assert(text, "bridgetutorial", __LINE__)

namespace {

// The fixed cast: Greta West, Naomi North (the guide) and Hollis East.
constexpr int kCast[BRIDGE_NUM_PLAYERS] = {-1, 14, 13, 3};
constexpr int kRemarkAnnounce = 1;
constexpr int kRemarkComment = 2;
// West's remark when South trumps the club in lesson 2.
constexpr int kWestRemarkStep = 14;
constexpr int kWestRemarkLine = 1046;
// A bidding box control: the call's button.
constexpr int kCallControlBase = 110;
constexpr int kTutorialArrowDown = 2;
constexpr int kTutorialArrowLeft = 3;
constexpr int kHand = 1;
// Offsets from the call dialog's top left corner, not table coordinates.
constexpr int kTitleArrowX = 177;
constexpr int kTitleArrowY = 14;

// One pointer at a bidding box button during one step. A step may have several rows. The button
// index is `control` less kCallControlBase, so control 119 at step 21 means button 9.
struct ControlPointer {
    int step;
    int control;
    int kind;
};

// clang-format off
constexpr ControlPointer kControlPointers[] = {
    {21, 119, kTutorialArrowDown}, {21, 111, kTutorialArrowLeft},
    {28, 116, kTutorialArrowDown}, {29, 116, kTutorialArrowDown},
    {31, 117, kTutorialArrowDown}, {31, 119, kTutorialArrowDown}, {31, 125, kTutorialArrowDown}, {31, 111, kTutorialArrowLeft},
    {33, 114, kHand}, {33, 115, kHand}, {33, 116, kHand}, {33, 117, kHand}, {33, 118, kHand},
    {35, 112, kTutorialArrowLeft},
    {41, 131, kTutorialArrowDown},
};
// clang-format on

// The step at which the guide points at South's high cards.
constexpr int kHighCardStep = 25;
// Six cards, read by index in GetTutorialPointers, whose loop bound of 6 must change with this
// list.
const char* const kHighCards = "KS AH JH JD AC JC";

// Asked only for lesson 3. A true answer is not enough to open the box: the position built must
// also have a current caller.
bool BoxOpensAt(int step) {
    return (step >= 19 && step <= 22) || step == 27 || step == 28 || step == 29 ||
           (step >= 31 && step <= 36) || step == 41;
}

}  // namespace

// Shows the bid message for the two bidding steps, then one message for each play listed for the
// step. A step with neither shows nothing.
void ShowBridgeTutorialRefusal(int step) {
    const char* caption = GetString("SID_TUTORIAL_TUTORIAL");
    if (step == BRIDGE_TUTORIAL_1H_STEP)
        ShowMessageBox(GetString("SID_BRIDGE_TUTORIAL_MUST_BID_1H"), caption, plat::MB_OK);
    else if (step == BRIDGE_TUTORIAL_4H_STEP)
        ShowMessageBox(GetString("SID_BRIDGE_TUTORIAL_MUST_BID_4H"), caption, plat::MB_OK);
    bridgeTutorial.ForEachPlay(step, [&](const CardTutorialPlay& play) {
        const std::string text = FormatText(GetString("SID_CARD_TUTORIAL_MUST_PLAY_CARD_FORMAT"),
                                            {GetCardName(play.rank, play.suit, false)});
        ShowMessageBox(text.c_str(), caption, plat::MB_OK);
    });
}

void BridgeDisplay::SetUpTutorialItem(int lesson, int step) {
    BridgeRoom& room = m_table.GetRoom();
    BridgeState& state = m_table.GetState();
    Reset();
    HideDialogs();
    // Cleared here and not set again in this method, so the new step number has to be stored after
    // set-up for IsExpectedTutorialAction to use it.
    m_nTutorialStep = 0;
    // Starts at West, so South's -1 in kCast is never used as a character.
    for (int seat = WEST; seat < BRIDGE_NUM_PLAYERS; seat++) SeatTutorialCharacter(room, seat, kCast[seat]);
    Refresh();
    // Everything below reads the state built here; moved earlier, the auction and summaries would
    // show the previous position.
    BuildBridgeTutorialPosition(state, lesson, step);
    if (lesson == 3) {
        // From step 23 on the auction so far is shown. The box is decided separately, so step 23
        // has the auction alone while step 27 can have both.
        if (step > 22) {
            RefreshAuction();
            ShowAuction(false);
        }
        if (BoxOpensAt(step) && state.GetCurrentCaller() >= 0 && m_pCallDialog) m_pCallDialog->Update();
    }
    if (lesson >= 2 && state.IsAuctionOver()) RefreshAuction();
    if (lesson == 4 || lesson == 5) ShowPlaySummary();
    if (lesson == 5 && step == BRIDGE_TUTORIAL_SCORE_STEP) ShowRubberScore();
    Refresh();
}

// Lesson 3 is handled wholly by the switch and returns; lessons 2 and 4 take their plays from the
// step table. Other lessons do nothing here.
void BridgeDisplay::RunTutorialAction(int lesson, int step) {
    BridgeRoom& room = m_table.GetRoom();
    BridgeState& state = m_table.GetState();
    if (lesson == 2 && step == kWestRemarkStep) TutorialSay(WEST, kWestRemarkLine);
    if (lesson == 3) {
        switch (step) {
            case BRIDGE_TUTORIAL_DEAL_STEP:
                room.StartAnimation(new BridgeDealScript(m_table));
                break;
            case 24:
            case 40:
            case 45:
                TutorialCall(EAST, BRIDGE_CALL_PASS);
                TutorialRemark(kRemarkAnnounce, EAST);
                break;
            case BRIDGE_TUTORIAL_1H_STEP:
            case BRIDGE_TUTORIAL_4H_STEP:
                // No call is made here for South's two bidding steps; the room is told to advance
                // instead.
                room.AdvanceTutorial(true);
                break;
            case 37:
            case 43:
                TutorialCall(WEST, BRIDGE_CALL_PASS);
                TutorialRemark(kRemarkAnnounce, WEST);
                break;
            case 38:
                TutorialCall(NORTH, BridgeBidCode(3, BRIDGE_DENOMINATION_HEARTS));
                TutorialRemark(kRemarkAnnounce, NORTH);
                break;
            case 39:
                TutorialRemark(kRemarkComment, NORTH);
                break;
            case 44:
                // Steps 43, 44 and 45 pass for West, North and East in turn, one call to a step.
                TutorialCall(NORTH, BRIDGE_CALL_PASS);
                TutorialRemark(kRemarkAnnounce, NORTH);
                break;
            default:
                break;
        }
        return;
    }
    if (lesson != 2 && lesson != 4) return;
    bridgeTutorial.ForEachPlay(
        step, [&](const CardTutorialPlay& play) { TutorialPlay(play.seat, play.rank, play.suit); });
    // Comes after the step's plays because the winner is read when the script is created, and must
    // count the cards just played.
    if (bridgeTutorial.IsSweepStep(step))
        room.StartAnimation(new BridgeSweepCardsScript(m_table, state.GetCurrentTrickWinner()));
}

// `value` is a call code or a card code, depending on the step. A step with an expected call is
// decided by that alone; otherwise the card must match in seat, rank and suit.
bool BridgeDisplay::IsExpectedTutorialAction(int seat, int value) {
    BridgeState& state = m_table.GetState();
    if (!state.IsPlayedByHuman(seat) || seat != state.GetCurrentPlayer()) {
        TUTORIAL_ASSERT("false");
        return false;
    }
    // Zero means that the step expects no call.
    if (const int call = GetBridgeTutorialExpectedCall(m_nTutorialStep)) return value == call;
    const BridgeTutorialPlay* play = FindBridgeTutorialPlay(m_nTutorialStep);
    if (!play) {
        TUTORIAL_ASSERT("false");
        return false;
    }
    // North's card is the player's to play only when the human also plays North. This only reports
    // a bad table entry; the comparison below still decides the answer.
    if (play->seat != SOUTH && !(play->seat == NORTH && state.IsPlayedByHuman(NORTH)))
        TUTORIAL_ASSERT(
            "(bridgeTutorialPlayCardStates[i][1] == SOUTH) || (bridgeTutorialPlayCardStates[i][1] == NORTH "
            "&& "
            "bridgeState->IsPlayedByHuman(NORTH))");
    return play->seat == seat && value == MakeCard(play->rank, play->suit);
}

bool BridgeDisplay::IsTutorialSpadeContract() {
    BridgeState& state = m_table.GetState();
    return m_table.GetRoom().IsTutorialRunning() && state.IsAuctionOver() && state.GetTrumpSuit() == SPADES;
}

// Fills `pointers` from the front and leaves the unused entries untouched. Buttons and high cards
// go by `step`, but cards to play go by `nextStep`, so the player sees what to play next.
void BridgeDisplay::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    if (!pointers) return;
    int n = 0;
    auto add = [&](const TutorialPointer& pointer) {
        // Drops pointers beyond the array's kTutorialPointers places, and those whose kind is
        // still zero, as when a card lookup leaves the zeroed pointer unfilled.
        if (n < kTutorialPointers && pointer.kind != 0) pointers[n++] = pointer;
    };
    if (m_pCallDialog) {
        const int left = m_pCallDialog->GetLeft(), top = m_pCallDialog->GetTop();
        if (step == 19) add({left + kTitleArrowX, top + kTitleArrowY, kTutorialArrowDown});
        for (const ControlPointer& control : kControlPointers) {
            if (control.step != step) continue;
            kivButton* button = m_pCallDialog->GetCallButton(control.control - kCallControlBase);
            // Button positions are relative to the dialog, so its corner is added.
            if (button) add({left + button->GetX(), top + button->GetY(), control.kind});
        }
    }
    if (step == kHighCardStep) {
        for (int i = 0; i < 6; i++) {
            int rank = 0, suit = 0;
            ParseCardText(kHighCards, i, &rank, &suit);
            TutorialPointer pointer = {};
            GetCardPointer(SOUTH, rank, suit, pointer);
            add(pointer);
        }
    }
    bridgeTutorial.ForEachPlay(nextStep, [&](const CardTutorialPlay& play) {
        // Skips just this play. North's cards are pointed at only in lesson 4.
        if (play.seat != SOUTH && !(lesson == 4 && play.seat == NORTH)) return;
        TutorialPointer pointer = {};
        GetCardPointer(play.seat, play.rank, play.suit, pointer);
        add(pointer);
    });
}

void BridgeDisplay::GetCardPointer(int seat, int rank, int suit, TutorialPointer& pointer) {
    TrickTutorial::PointAtHandCard<BRIDGE_NUM_TRICKS>(GetPlayer(seat), MakeCard(rank, suit), pointer);
}

void BridgeDisplay::PlaceDialogsForTutorial() {
    if (m_pPlaySummary) m_pPlaySummary->MoveTo(3, 3);
    if (m_pRubberScore) {
        m_pRubberScore->Center(0, 0);
        // Moves up 40 from the centred position, so repeated calls do not creep upwards.
        m_pRubberScore->MoveTo(m_pRubberScore->GetLeft(), m_pRubberScore->GetTop() - 40);
    }
}

// Undoes PlaceDialogsForTutorial: the summary returns from 3 to 26 down, and the score sheet to
// the centre.
void BridgeDisplay::RestoreDialogsAfterTutorial() {
    if (m_pPlaySummary) m_pPlaySummary->MoveTo(3, 26);
    if (m_pRubberScore) m_pRubberScore->Center(0, 0);
}

// Writes the call straight into the state, so it must refresh and show the auction itself.
void BridgeDisplay::TutorialCall(int seat, int call) {
    m_table.GetState().MakeCall(seat, call);
    RefreshAuction();
    ShowAuction(false);
}

void BridgeDisplay::TutorialRemark(int kind, int seat) {
    m_table.GetGame().SayCallRemark(seat, kind);
}

void BridgeDisplay::TutorialSay(int seat, int line) {
    // Needs a running script, since the pointer is used unchecked. If SayLine does not take the
    // line, the script's next state is set to 1 tick.
    kivScript* script = m_table.GetRoom().GetScript();
    if (!TrickTutorial::SayLine(script, seat, line)) script->SetNextStateTicks(1, 0);
}

// Unlike TutorialCall, goes through the game's own PlayCard rather than changing the state
// directly.
void BridgeDisplay::TutorialPlay(int seat, int rank, int suit) {
    m_table.GetGame().PlayCard(seat, MakeCard(rank, suit));
}

#undef TUTORIAL_ASSERT
