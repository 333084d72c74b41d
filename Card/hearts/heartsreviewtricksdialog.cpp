#include "Card/hearts/heartsreviewtricksdialog.h"

#include <string>

#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstandingsdialog.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"

namespace {

constexpr int kWholeHandPicture = pictures::kReviewFrame;
constexpr int kLastTrickPicture = pictures::kWideDialogFrame;
constexpr int kDoneView = pictures::kOkButton;
constexpr int kReplayView = pictures::kPushButton;
constexpr int kTrickAreaView = pictures::kReviewTrickArea;
constexpr int kPreviousView = pictures::kArrowLeft;
constexpr int kNextView = pictures::kArrowRight;
constexpr int kLeaderMarkerView = pictures::kReviewLeaderMarker;
constexpr int kWinnerMarkerView = pictures::kReviewWinnerMarker;
constexpr int kShowPassView = pictures::kWideButton;
constexpr int kEnterKey = 13;
constexpr int kMouseMove = 3;
// Dark ink on the help box's light paper.
constexpr int kReplayHelpFont = 144;

struct Offset {
    int x;
    int y;
};

// clang-format off
// From the top-left of the seat's trick card, by seat: South, West, North, East.
constexpr Offset kLeaderOffset[] = {{0, 90}, {0, 0},  {55, 0},  {90, 55}};
constexpr Offset kWinnerLedOffset[] = {{0, 68}, {0, 22}, {55, 22}, {90, 33}};
// clang-format on

const char* PassDirectionKey(int direction) {
    switch (direction) {
        case HEARTS_PASS_LEFT:
            return "SID_HEARTS_LEFT";
        case HEARTS_PASS_RIGHT:
            return "SID_HEARTS_RIGHT";
        case HEARTS_PASS_ACROSS:
            return "SID_HEARTS_ACROSS";
        default:
            return "SID_HEARTS_NONE";
    }
}

void ShowIf(kivFeature* feature, bool show) {
    if (show)
        feature->Show();
    else
        feature->Hide();
}

}  // namespace

// ---- HeartsShowPassButton

void HeartsShowPassButton::OnLeftDown(kivEvent& event) {
    m_dialog.ShowTrick(true);
    kivButton::OnLeftDown(event);
}

void HeartsShowPassButton::OnLeftUp(kivEvent& event) {
    kivButton::OnLeftUp(event);
    m_dialog.ShowTrick(false);
}

// ---- HeartsReviewTricksDialog

HeartsReviewTricksDialog::HeartsReviewTricksDialog(HeartsTable& table)
    : kivDialogBox(true, nullptr), m_table(table) {}

HeartsReviewTricksDialog::~HeartsReviewTricksDialog() {
    // Their card displays are features of this plane: they go before the plane comes apart.
    for (HeartsReviewTricksPlayer*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
}

void HeartsReviewTricksDialog::Init() {
    SetPicture(kWholeHandPicture, 0);
    dialoglook::AddTitle(*this, HEARTS_REVIEW_TITLE, "", 1);
    AddButton(nullptr, HEARTS_REVIEW_DONE, kDoneView, 387, 388, 1, GetString("SID_SHELL_DONE"), 72, 72, 72,
              -1, kEnterKey);
    AddButton(nullptr, HEARTS_REVIEW_REPLAY, kReplayView, 0, 0, 1, GetString("SID_CARD_REPLAY"), 72, 72, 72,
              -1, 0);
    m_pReplayHelp =
        AddText(nullptr, -1, "", kReplayHelpFont, 240, 80, 0, 0, 1000, ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_pReplayHelp->SetLeftTopMargin(10, 0);
    m_pReplayHelp->SetRightBottomMargin(10, 0);
    m_pReplayHelp->SetBackColor(255, 238, 196);
    m_pReplayHelp->SetBorderColor(0, 0, 0);
    m_pTrickArea = AddView(nullptr, -1, kTrickAreaView, 0, 0, 1, 0, 255, false);
    AddButton(nullptr, HEARTS_REVIEW_PREVIOUS, kPreviousView, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    AddButton(nullptr, HEARTS_REVIEW_NEXT, kNextView, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    m_pTrickHeading = AddText(nullptr, -1, "", 72, 122, 18, 0, 0, 2, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pTrickResult = AddText(nullptr, -1, "", 4, 145, 142, 0, 0, 2, ALIGN_LEFT | ALIGN_TOP, -1);
    m_pLeaderMarker = AddView(nullptr, -1, kLeaderMarkerView, 0, 0, 100, 0, 255, false);
    m_pWinnerMarker = AddView(nullptr, -1, kWinnerMarkerView, 0, 0, 100, 0, 255, false);
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new HeartsReviewTricksPlayer(m_table);
        m_apPlayers[seat]->Init(this, seat);
    }
    // A banner between the passed cards, over them, so that the text stays readable.
    m_pPassText = AddText(nullptr, -1, "", 72, 150, 22, 213, 289, 100, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pPassText->SetBackColor(20, 38, 84);
    m_pPassText->SetBorderColor(226, 180, 74);
    m_pShowPass = new HeartsShowPassButton(*this);
    AddButton(m_pShowPass, -1, kShowPassView, 585, 284, 1, GetString("SID_HEARTS_SHOWPASS"), 72, 72, 72, -1,
              0);
    // Etched rules: a dark line and a second one a pixel below and right of it.
    for (int i = 0; i < 2; i++) {
        using namespace dialoglook;
        m_apHorizontalRule[i] =
            AddRect(nullptr, -1, 554, 1, 3 + i, 356 + i, 1, kRuleRed, kRuleGreen, kRuleBlue, 0, 0, 0);
        m_apVerticalRule[i] =
            AddRect(nullptr, -1, 1, 540, 577 + i, 32 + i, 1, kRuleRed, kRuleGreen, kRuleBlue, 0, 0, 0);
    }
    ShowRule(m_apHorizontalRule, false);
    ShowRule(m_apVerticalRule, false);
    m_pReplayHelp->Hide();
    m_pLeaderMarker->Hide();
    m_pWinnerMarker->Hide();
    m_pPassText->Hide();
}

void HeartsReviewTricksDialog::ShowRule(kivRect* const rule[2], bool show) {
    for (int i = 0; i < 2; i++) ShowIf(rule[i], show);
}

void HeartsReviewTricksDialog::Open(bool lastTrickOnly, bool keepTrick) {
    m_bLastTrickOnly = lastTrickOnly;
    kivText* title = GetText(HEARTS_REVIEW_TITLE);
    if (lastTrickOnly) {
        SetPicture(kLastTrickPicture, 0);
        Center(0, 0);
        title->SetWidth(GetWidth() - 2 * dialoglook::kTitleInset);
        title->SetText(GetString("SID_CARD_REVIEWLASTTRICK"));
        m_nLastTrick = m_table.GetState().GetTrickNumber() - 1;
        if (m_nLastTrick < 1) m_nLastTrick = 1;
    } else {
        SetPicture(kWholeHandPicture, 0);
        Center(0, 0);
        title->SetWidth(GetWidth() - 2 * dialoglook::kTitleInset);
        title->SetText(GetString("SID_CARD_REVIEWTRICKS"));
        if (!keepTrick) m_nHandTrick = 1;
    }
    Show();
    ShowTrick(false);
}

void HeartsReviewTricksDialog::GoToTrick(int trick) {
    if (m_bLastTrickOnly || trick < 1 || trick > HEARTS_NUM_TRICKS) return;
    m_nHandTrick = trick;
    ShowTrick(false);
}

void HeartsReviewTricksDialog::PlaceMarker(kivView* marker, int seat, bool winnerAlsoLed) {
    if (seat < 0 || seat >= HEARTS_NUM_PLAYERS) {
        Assert("false", "heartsdisplay", __LINE__);
        seat = HEARTS_SOUTH;
    }
    int x = 0, y = 0;
    HeartsReviewTricksPlayer::GetTrickCardPosition(seat, m_bLastTrickOnly, x, y);
    const Offset offset = winnerAlsoLed ? kWinnerLedOffset[seat] : kLeaderOffset[seat];
    marker->SetPosition(x + offset.x, y + offset.y);
}

void HeartsReviewTricksDialog::ShowTrick(bool showPass) {
    const HeartsState& state = m_table.GetState();
    const int trick = GetShownTrick();
    kivButton* previous = GetButton(HEARTS_REVIEW_PREVIOUS);
    kivButton* next = GetButton(HEARTS_REVIEW_NEXT);
    kivButton* replay = GetButton(HEARTS_REVIEW_REPLAY);
    kivButton* done = GetButton(HEARTS_REVIEW_DONE);

    m_pTrickHeading->SetText(FormatText(GetString("SID_CARD_TRICK_FORMAT"), {trick}).c_str());
    m_pTrickHeading->Show();
    ShowRule(m_apHorizontalRule, false);
    ShowRule(m_apVerticalRule, false);
    m_pShowPass->Hide();
    m_pPassText->Hide();
    m_pReplayHelp->Hide();
    m_pLeaderMarker->Show();
    m_pWinnerMarker->Show();

    if (!m_bLastTrickOnly) {
        previous->Show();
        next->Show();
        previous->SetEnabled(trick >= 2);
        next->SetEnabled(trick <= 12);
        ShowIf(m_pShowPass, state.GetPassDirection() != HEARTS_PASS_NONE);
        done->SetPosition(631, 544);
        m_pTrickArea->SetPosition(591, 93);
        replay->SetPosition(591 + 40, 93 + 133);
        replay->Show();
        ShowRule(m_apVerticalRule, true);
        if (showPass) {
            m_pLeaderMarker->Hide();
            m_pWinnerMarker->Hide();
            const std::string text = FormatText(GetString("SID_HEARTS_PASS_FORMAT"),
                                                {GetString(PassDirectionKey(state.GetPassDirection()))});
            m_pPassText->SetText(text.c_str());
            m_pPassText->Show();
        }
    } else {
        previous->Hide();
        next->Hide();
        replay->Hide();
        done->SetPosition(237, 360);
        m_pTrickArea->SetPosition(378, 43);
        ShowRule(m_apHorizontalRule, true);
    }
    const int areaX = m_pTrickArea->GetX(), areaY = m_pTrickArea->GetY();
    previous->SetPosition(areaX + 6, areaY + 6);
    next->SetPosition(areaX + 146, areaY + 6);
    m_pTrickHeading->SetPosition(areaX + 22, areaY + 3);
    m_pTrickResult->SetPosition(areaX + 10, areaY + 25);
    m_pTrickArea->Show();

    for (HeartsReviewTricksPlayer* player : m_apPlayers) player->ShowTrick(m_bLastTrickOnly, trick, showPass);

    const HeartsTrick* entry = state.GetTrick(trick);
    const int leader = entry ? entry->m_nLeader : -1;
    char text[256] = {};
    int points = 0;
    const int winner =
        trick < state.GetTrickNumber() ? state.GetTrickResult(trick, text, sizeof text, &points, true) : -1;
    PlaceMarker(m_pLeaderMarker, leader, false);
    PlaceMarker(m_pWinnerMarker, winner, winner == leader);
    m_pTrickResult->SetText(text);
    m_pTrickResult->Show();
}

void HeartsReviewTricksDialog::OnButtonClicked(int32_t id) {
    switch (id) {
        case HEARTS_REVIEW_DONE:
            Hide();
            return;
        case HEARTS_REVIEW_PREVIOUS:
            if (m_nHandTrick > 1) {
                m_nHandTrick--;
                ShowTrick(false);
            }
            return;
        case HEARTS_REVIEW_NEXT:
            if (m_nHandTrick < HEARTS_NUM_TRICKS) {
                m_nHandTrick++;
                ShowTrick(false);
            }
            return;
        case HEARTS_REVIEW_REPLAY: {
            HeartsRoom& room = m_table.GetRoom();
            HeartsState& state = m_table.GetState();
            Hide();
            m_table.GetDisplay().GetStandings()->Hide();
            room.SetSaveBlocked(true);
            bool repass = false;
            if (m_nHandTrick == 1 && state.GetPassDirection() != HEARTS_PASS_NONE)
                repass = ShowMessageBox(GetString("SID_CARD_ASKREPLAYREPASS"),
                                        GetString("SID_CARD_REPLAYHAND"), plat::MB_YESNO) == plat::IDYES;
            state.ShowTrickPosition(m_nHandTrick, repass);
            room.CueRoomScript(0);
            return;
        }
        default:
            // The dialog's ids would mean other buttons to the room: nothing goes on to it.
            return;
    }
}

void HeartsReviewTricksDialog::HandleEvent(kivEvent& event) {
    kivDialogBox::HandleEvent(event);
    if (event.m_nType != kMouseMove || !m_pReplayHelp) return;
    kivButton* replay = GetButton(HEARTS_REVIEW_REPLAY);
    const bool over = replay && replay->IsVisible() && event.m_nX >= replay->GetX() &&
                      event.m_nX < replay->GetX() + replay->GetWidth() && event.m_nY >= replay->GetY() &&
                      event.m_nY < replay->GetY() + replay->GetHeight();
    if (!over) {
        m_pReplayHelp->Hide();
        return;
    }
    const char* trickKey =
        m_nHandTrick == 1 ? "SID_CARD_REPLAYTRICKPASSING_FORMAT" : "SID_CARD_REPLAYTRICK_FORMAT";
    const std::string trick = FormatText(GetString(trickKey), {m_nHandTrick});
    m_pReplayHelp->SetText(FormatText(GetString("SID_CARD_REPLAYINSTRUCTIONS"), {trick.c_str()}).c_str());
    const int x = replay->GetX() + replay->GetWidth() - m_pReplayHelp->GetBoxWidth();
    const int y = replay->GetY() + replay->GetHeight();
    m_pReplayHelp->SetPosition(x, y);
    m_pReplayHelp->Show();
}
