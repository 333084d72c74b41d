/*
 * Runs the review of a trick game's hand, either the last trick alone or all tricks with buttons
 * to step through them. Init builds the controls once, Open picks the mode, and Update then lays
 * everything out again for the trick shown. Stepping, or clicking a card of a hand, goes through
 * GoToTrick, which changes the current trick and calls Update. That current trick also decides the
 * replay's starting point and its help text; 0 stands for the deal before any trick.
 */
#include "Card/trick/trickreviewdialog.h"

#include <string>

#include "Card/cardtablehooks.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace trick_review_dialog {

constexpr int kEnterKey = 13;
constexpr int kMouseMove = 3;
// Dark ink on the help box's light paper.
constexpr int kReplayHelpFont = 144;

}  // namespace trick_review_dialog

TrickReviewDialog::TrickReviewDialog(CardTableHooks& hooks, const TrickReviewLayout& layout, int tricks)
    : kivDialogBox(true, nullptr), m_hooks(hooks), m_layout(layout), m_nTricks(tricks) {}

TrickReviewDialog::~TrickReviewDialog() {
    // Their card displays are features of this plane: they go before the plane comes apart.
    for (TrickReviewPlayer*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
}

// Has to run before Open, which uses the title, buttons and players made here. Features added at
// 0, 0 get their real place later, from Update, ShowDealOnly or, for the replay help, HandleEvent.
void TrickReviewDialog::Init() {
    SetPicture(pictures::kReviewFrame, 0);
    m_pTitle = dialoglook::AddTitle(*this, TRICK_REVIEW_TITLE, GetString("SID_CARD_REVIEWTRICKS"), 1);
    AddButton(nullptr, TRICK_REVIEW_DONE, pictures::kOkButton, 387, 388, 1, GetString("SID_SHELL_DONE"), 72,
              72, 72, -1, trick_review_dialog::kEnterKey);
    AddButton(nullptr, TRICK_REVIEW_REPLAY, pictures::kPushButton, 0, 0, 1, GetString("SID_CARD_REPLAY"), 72,
              72, 72, -1, 0);
    m_pReplayHelp = AddText(nullptr, -1, "", trick_review_dialog::kReplayHelpFont, 240, 80, 0, 0, 1000,
                            ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_pReplayHelp->SetLeftTopMargin(10, 0);
    m_pReplayHelp->SetRightBottomMargin(10, 0);
    m_pReplayHelp->SetBackColor(255, 238, 196);
    m_pReplayHelp->SetBorderColor(0, 0, 0);
    m_pTrickArea = AddView(nullptr, -1, pictures::kReviewTrickArea, 0, 0, 1, 0, 255, false);
    AddButton(nullptr, TRICK_REVIEW_PREVIOUS, pictures::kArrowLeft, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    AddButton(nullptr, TRICK_REVIEW_NEXT, pictures::kArrowRight, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    m_pTrickHeading = AddText(nullptr, -1, "", 72, 122, 18, 0, 0, 2, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pTrickResult = AddText(nullptr, -1, "", 4, 145, 142, 0, 0, 2, ALIGN_LEFT | ALIGN_TOP, -1);
    m_pLeaderMarker = AddView(nullptr, -1, pictures::kReviewLeaderMarker, 0, 0, 100, 0, 255, false);
    m_pWinnerMarker = AddView(nullptr, -1, pictures::kReviewWinnerMarker, 0, 0, 100, 0, 255, false);
    for (int seat = 0; seat < m_layout.seats; seat++) {
        m_apPlayers[seat] = MakePlayer(seat);
        m_apPlayers[seat]->Init();
    }
    AddGameControls();
    // Etched rules: a dark line and a second one a pixel below and right of it.
    for (int i = 0; i < 2; i++) {
        using namespace dialoglook;
        m_apHorizontalRule[i] =
            AddRect(nullptr, -1, 554, 1, 3 + i, 356 + i, 1, kRuleRed, kRuleGreen, kRuleBlue, 0, 0, 0);
        m_apVerticalRule[i] = AddRect(nullptr, -1, 1, 540, m_layout.wholeHandRuleX + i, 32 + i, 1, kRuleRed,
                                      kRuleGreen, kRuleBlue, 0, 0, 0);
    }
    ShowRule(m_apHorizontalRule, false);
    ShowRule(m_apVerticalRule, false);
    // The help and the markers start hidden: the help waits for the pointer to reach the replay
    // button, the markers for Update.
    m_pReplayHelp->Hide();
    m_pLeaderMarker->Hide();
    m_pWinnerMarker->Hide();
}

void TrickReviewDialog::ShowRule(kivRect* const rule[2], bool show) {
    for (int i = 0; i < 2; i++) rule[i]->SetVisible(show);
}

void TrickReviewDialog::Open(bool lastTrickOnly, bool keepTrick) {
    m_bLastTrickOnly = lastTrickOnly;
    SetPicture(lastTrickOnly ? pictures::kWideDialogFrame : pictures::kReviewFrame, 0);
    Center(0, 0);
    // Measured after the new frame is set, since the two modes use different frames.
    m_pTitle->SetWidth(GetWidth() - 2 * dialoglook::kTitleInset);
    if (lastTrickOnly) {
        m_pTitle->SetText(GetString("SID_CARD_REVIEWLASTTRICK"));
        // One less than the current trick number, but not below 1: 5 gives trick 4, and 1 gives
        // trick 1.
        m_nLastTrick = GetTrickNumber() >= 2 ? GetTrickNumber() - 1 : 1;
    } else {
        m_pTitle->SetText(GetString(GetWholeHandTitleKey()));
        // The last-trick mode leaves this number alone, so a whole-hand review opened later with
        // keepTrick returns to where it was.
        if (!keepTrick) m_nHandTrick = 1;
    }
    Show();
    Update();
}

// Trick numbers run from 1. The range check also absorbs the -1 GetTrickOfCard gives for a card
// not yet played, so clicking such a card does nothing.
void TrickReviewDialog::GoToTrick(int trick) {
    if (m_bLastTrickOnly || trick < 1 || trick > m_nTricks) return;
    m_nHandTrick = trick;
    Update();
}

// Searches the tricks from the first and returns the first match, or -1 for an empty slot or a
// card in no trick.
int TrickReviewDialog::GetTrickOfCard(CardCode card) const {
    if (card == EMPTY_CARD) return -1;
    for (int trick = 1; trick <= m_nTricks; trick++)
        for (int seat = 0; seat < m_layout.seats; seat++)
            if (GetTrickCard(trick, seat) == card) return trick;
    return -1;
}

int TrickReviewDialog::GetTrickOfHandCard(const TrickReviewCardDisplay& card) const {
    return GetTrickOfCard(card.m_nCard);
}

TrickPoint TrickReviewDialog::TrickCardPosition(int seat) const {
    const TrickReviewSeatLayout& layout = m_layout.seat[seat];
    return m_bLastTrickOnly ? layout.trickCardLastTrick : layout.trickCardWholeHand;
}

void TrickReviewDialog::PlaceMarker(kivView* marker, int seat, bool winnerAlsoLed) {
    if (seat < 0 || seat >= m_layout.seats) {
        Assert("false", "trickreviewdialog", __LINE__);
        // Seat 0 stands in for a bad seat, so the layout is not read outside its seats.
        seat = 0;
    }
    const TrickPoint card = TrickCardPosition(seat);
    const TrickReviewSeatLayout& layout = m_layout.seat[seat];
    // If one seat led and won, both markers belong to the same card, so the winner's takes an
    // offset of its own. Otherwise each marker sits on a different card and the leader's offset
    // serves for both.
    const TrickPoint offset = winnerAlsoLed ? layout.winnerLedOffset : layout.leaderOffset;
    marker->SetPosition(card.x + offset.x, card.y + offset.y);
}

// The view of the hand as dealt: no trick, no markers and no stepping, only the hands, the replay
// and done buttons and the game's own controls. Setting the trick to 0 makes the help describe the
// deal and makes a replay start from it.
void TrickReviewDialog::ShowDealOnly() {
    m_nHandTrick = 0;
    for (int seat = 0; seat < m_layout.seats; seat++) m_apPlayers[seat]->ShowTrick(false, 0);
    kivButton* replay = GetButton(TRICK_REVIEW_REPLAY);
    const TrickPoint area = m_layout.wholeHandTrickArea;
    replay->SetPosition(area.x + 40, area.y + 133);
    replay->Show();
    GetButton(TRICK_REVIEW_DONE)->SetPosition(m_layout.wholeHandDone.x, m_layout.wholeHandDone.y);
    ShowGameControls(true);
    // The casts give the list a single element type; pointers to different feature classes would
    // not compile in it.
    for (kivFeature* feature :
         {static_cast<kivFeature*>(GetButton(TRICK_REVIEW_PREVIOUS)),
          static_cast<kivFeature*>(GetButton(TRICK_REVIEW_NEXT)), static_cast<kivFeature*>(m_pTrickHeading),
          static_cast<kivFeature*>(m_pTrickResult), static_cast<kivFeature*>(m_pTrickArea),
          static_cast<kivFeature*>(m_pLeaderMarker), static_cast<kivFeature*>(m_pWinnerMarker)})
        feature->Hide();
    ShowRule(m_apHorizontalRule, false);
    ShowRule(m_apVerticalRule, true);
}

void TrickReviewDialog::Update() {
    // The help may describe the trick shown before, so it goes away until the next mouse move over
    // the button writes it anew.
    m_pReplayHelp->Hide();
    if (IsDealOnly()) {
        ShowDealOnly();
        return;
    }
    const int trick = GetShownTrick();
    kivButton* previous = GetButton(TRICK_REVIEW_PREVIOUS);
    kivButton* next = GetButton(TRICK_REVIEW_NEXT);
    kivButton* replay = GetButton(TRICK_REVIEW_REPLAY);
    kivButton* done = GetButton(TRICK_REVIEW_DONE);

    m_pTrickHeading->SetText(FormatText(GetString("SID_CARD_TRICK_FORMAT"), {trick}).c_str());
    m_pTrickHeading->Show();
    // Both rules are hidden first, then the branch for the current mode shows its own, so
    // switching modes leaves no stale line.
    ShowRule(m_apHorizontalRule, false);
    ShowRule(m_apVerticalRule, false);
    m_pLeaderMarker->Show();
    m_pWinnerMarker->Show();
    if (m_bLastTrickOnly) {
        previous->Hide();
        next->Hide();
        replay->Hide();
        done->SetPosition(237, 360);
        m_pTrickArea->SetPosition(378, 43);
        ShowRule(m_apHorizontalRule, true);
    } else {
        previous->Show();
        next->Show();
        // Stepping stops at both ends: the first trick disables the left arrow, the last trick the
        // right one.
        previous->SetEnabled(trick > 1);
        next->SetEnabled(trick < m_nTricks);
        const TrickPoint area = m_layout.wholeHandTrickArea;
        done->SetPosition(m_layout.wholeHandDone.x, m_layout.wholeHandDone.y);
        m_pTrickArea->SetPosition(area.x, area.y);
        replay->SetPosition(area.x + 40, area.y + 133);
        replay->Show();
        ShowRule(m_apVerticalRule, true);
    }
    ShowGameControls(!m_bLastTrickOnly);
    // Read only after the branch above has moved the area, because the arrows, heading and result
    // are placed relative to it.
    const int areaX = m_pTrickArea->GetX(), areaY = m_pTrickArea->GetY();
    previous->SetPosition(areaX + 6, areaY + 6);
    next->SetPosition(areaX + 146, areaY + 6);
    m_pTrickHeading->SetPosition(areaX + 22, areaY + 3);
    m_pTrickResult->SetPosition(areaX + 10, areaY + 25);
    m_pTrickArea->Show();

    for (int seat = 0; seat < m_layout.seats; seat++) m_apPlayers[seat]->ShowTrick(m_bLastTrickOnly, trick);

    const int leader = GetTrickLeader(trick);
    // Starts empty, so the result box shows nothing if GetTrickWinner writes no text.
    char text[256] = {};
    const int winner = GetTrickWinner(trick, text, sizeof text);
    PlaceMarker(m_pLeaderMarker, leader, false);
    // When the winner also led, the flag moves this marker off the place the leader's marker has
    // just taken.
    PlaceMarker(m_pWinnerMarker, winner, winner == leader);
    m_pTrickResult->SetText(text);
    m_pTrickResult->Show();
}

void TrickReviewDialog::OnButtonClicked(int32_t id) {
    switch (id) {
        case TRICK_REVIEW_DONE:
            Hide();
            return;
        case TRICK_REVIEW_PREVIOUS:
            // Without a trick before it there is nothing to go back to. From the deal view (0) the
            // next button's branch would lead to trick 1.
            if (m_nHandTrick > 1) GoToTrick(m_nHandTrick - 1);
            return;
        case TRICK_REVIEW_NEXT:
            if (m_nHandTrick < m_nTricks) GoToTrick(m_nHandTrick + 1);
            return;
        // The dialog is hidden and saving is blocked before the question and the replay. The
        // question comes only for a replay from trick 1, and only if the game supplies one; in
        // other cases `again` is false.
        case TRICK_REVIEW_REPLAY: {
            Hide();
            BeforeReplay();
            m_hooks.SetSaveBlocked(true);
            const char* question = m_nHandTrick == 1 ? GetFirstTrickQuestionKey() : nullptr;
            const bool again =
                question && ShowMessageBox(GetString(question), GetString("SID_CARD_REPLAYHAND"),
                                           plat::MB_YESNO) == plat::IDYES;
            StartReplay(m_nHandTrick, again);
            m_hooks.CueRoomScript(0);
            return;
        }
        case TRICK_REVIEW_GAME:
            OnGameButton();
            return;
        default:
            // The dialog's ids would mean other buttons to the room: nothing goes on to it.
            return;
    }
}

// The base class sees every event first; afterwards only mouse moves matter here, to show or hide
// the replay help. The pointer check makes the help work as a hover text.
void TrickReviewDialog::HandleEvent(kivEvent& event) {
    kivDialogBox::HandleEvent(event);
    if (event.m_nType != trick_review_dialog::kMouseMove || !m_pReplayHelp) return;
    kivButton* replay = GetButton(TRICK_REVIEW_REPLAY);
    // The right and bottom edges are excluded, so the box covers exactly the button's width and
    // height in pixels. A hidden button counts as not pointed at.
    const bool over = replay && replay->IsVisible() && event.m_nX >= replay->GetX() &&
                      event.m_nX < replay->GetX() + replay->GetWidth() && event.m_nY >= replay->GetY() &&
                      event.m_nY < replay->GetY() + replay->GetHeight();
    if (!over) {
        m_pReplayHelp->Hide();
        return;
    }
    if (m_nHandTrick == 0) {
        m_pReplayHelp->SetText(GetString(GetDealReplayHelpKey()));
    } else {
        const char* trickKey = m_nHandTrick == 1 ? GetFirstTrickReplayKey() : "SID_CARD_REPLAYTRICK_FORMAT";
        // Built in two steps: the trick's own phrase first, then the instructions with that phrase
        // inserted.
        const std::string trick = FormatText(GetString(trickKey), {m_nHandTrick});
        m_pReplayHelp->SetText(FormatText(GetString("SID_CARD_REPLAYINSTRUCTIONS"), {trick.c_str()}).c_str());
    }
    // Sets the help just below the button with their right edges in line: for a button at x 400
    // that is 80 wide, a box 240 wide starts at 400 + 80 - 240 = 240.
    m_pReplayHelp->SetPosition(replay->GetX() + replay->GetWidth() - m_pReplayHelp->GetBoxWidth(),
                               replay->GetY() + replay->GetHeight());
    m_pReplayHelp->Show();
}
