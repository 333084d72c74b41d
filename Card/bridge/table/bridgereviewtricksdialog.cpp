#include "Card/bridge/table/bridgereviewtricksdialog.h"

#include <string>

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "kivlib/kivbutton.h"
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

constexpr int kEnterKey = 13;
constexpr int kMouseMove = 3;
// Dark ink on the hint box's light paper.
constexpr int kHintFont = 144;
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// From the top-left of the seat's trick card, by seat: South, West, North, East.
constexpr BridgePoint kLeaderOffset[] = {{0, 90}, {0, 0}, {55, 0}, {90, 55}};
constexpr BridgePoint kLeaderWonOffset[] = {{0, 68}, {0, 22}, {55, 22}, {90, 33}};

void ShowIf(kivFeature* feature, bool show) {
    if (show)
        feature->Show();
    else
        feature->Hide();
}

}  // namespace

BridgeReviewTricksDialog::BridgeReviewTricksDialog(BridgeTable& table)
    : kivDialogBox(true, nullptr), m_table(table) {}

BridgeReviewTricksDialog::~BridgeReviewTricksDialog() {
    // Their card displays are features of this plane: they go before the plane comes apart.
    for (BridgeReviewTricksPlayer*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
}

void BridgeReviewTricksDialog::Init() {
    SetPicture(pictures::kReviewFrame, 0);
    m_pTitle = dialoglook::AddTitle(*this, 0, GetString("SID_CARD_REVIEWTRICKS"), 1);
    AddButton(nullptr, BRIDGE_REVIEW_DONE, pictures::kOkButton, 387, 388, 1, GetString("SID_SHELL_DONE"), 72,
              72, 72, -1, kEnterKey);
    AddButton(nullptr, BRIDGE_REVIEW_REPLAY, pictures::kPushButton, 0, 0, 1, GetString("SID_CARD_REPLAY"), 72,
              72, 72, -1, 0);
    AddButton(nullptr, BRIDGE_REVIEW_AUCTION, pictures::kWideButton, 585, 284, 1,
              GetString("SID_BRIDGE_REVIEWAUCTION"), 72, 72, 72, -1, 0);
    m_pHintBox = AddText(nullptr, -1, "", kHintFont, 240, 80, 0, 0, 1000, ALIGN_LEFT | ALIGN_VCENTER, -1);
    m_pHintBox->SetLeftTopMargin(10, 0);
    m_pHintBox->SetRightBottomMargin(10, 0);
    m_pHintBox->SetBackColor(255, 238, 196);
    m_pHintBox->SetBorderColor(0, 0, 0);
    m_pTrickArea = AddView(nullptr, -1, pictures::kReviewTrickArea, 0, 0, 1, 0, 255, false);
    AddButton(nullptr, BRIDGE_REVIEW_PREVIOUS, pictures::kArrowLeft, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    AddButton(nullptr, BRIDGE_REVIEW_NEXT, pictures::kArrowRight, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    m_pTrickLabel = AddText(nullptr, -1, "", 72, 122, 18, 0, 0, 2, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pHistoryText = AddText(nullptr, -1, "", 4, 145, 142, 0, 0, 2, ALIGN_LEFT | ALIGN_TOP, -1);
    m_pLeaderMark = AddView(nullptr, -1, pictures::kReviewLeaderMarker, 0, 0, 100, 0, 255, false);
    m_pWinnerMark = AddView(nullptr, -1, pictures::kReviewWinnerMarker, 0, 0, 100, 0, 255, false);
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new BridgeReviewTricksPlayer(m_table);
        m_apPlayers[seat]->Init(seat, this);
    }
    // Etched rules: a dark line and a second one a pixel below and right of it.
    for (int i = 0; i < 2; i++) {
        using namespace dialoglook;
        m_apRules[kHorizontal][i] =
            AddRect(nullptr, -1, 554, 1, 3 + i, 356 + i, 1, kRuleRed, kRuleGreen, kRuleBlue, 0, 0, 0);
        m_apRules[kVertical][i] =
            AddRect(nullptr, -1, 1, 540, 577 + i, 32 + i, 1, kRuleRed, kRuleGreen, kRuleBlue, 0, 0, 0);
    }
    ShowRules(kHorizontal, false);
    ShowRules(kVertical, false);
    m_pHintBox->Hide();
    m_pLeaderMark->Hide();
    m_pWinnerMark->Hide();
}

void BridgeReviewTricksDialog::ShowRules(int pair, bool show) {
    for (kivRect* rule : m_apRules[pair]) ShowIf(rule, show);
}

void BridgeReviewTricksDialog::ShowReview(bool lastTrickOnly, bool keepSelection) {
    const BridgeState& state = m_table.GetState();
    m_bLastTrickOnly = lastTrickOnly;
    SetPicture(lastTrickOnly ? pictures::kWideDialogFrame : pictures::kReviewFrame, 0);
    Center(0, 0);
    m_pTitle->SetWidth(GetWidth() - 2 * dialoglook::kTitleInset);
    if (lastTrickOnly) {
        m_pTitle->SetText(GetString("SID_CARD_REVIEWLASTTRICK"));
        m_nLastTrick = state.GetTrickNumber() >= 2 ? state.GetTrickNumber() - 1 : 1;
    } else {
        m_pTitle->SetText(
            GetString(state.Live().passedOut ? "SID_BRIDGE_REVIEWHAND" : "SID_CARD_REVIEWTRICKS"));
        if (!keepSelection) m_nSelectedTrick = 1;
    }
    Show();
    Update();
}

void BridgeReviewTricksDialog::SelectTrick(int trick) {
    if (m_bLastTrickOnly || trick < 0 || trick > BRIDGE_NUM_TRICKS) return;
    m_nSelectedTrick = trick;
    Update();
}

void BridgeReviewTricksDialog::PlaceMark(kivView* mark, int seat, bool leaderWon) {
    if (seat < 0 || seat >= BRIDGE_NUM_PLAYERS) {
        Assert("false", "bridgereviewtricksdialog", __LINE__);
        seat = SOUTH;
    }
    const BridgePoint card = BridgeReviewTricksPlayer::GetTrickCardPosition(seat, m_bLastTrickOnly);
    const BridgePoint offset = leaderWon ? kLeaderWonOffset[seat] : kLeaderOffset[seat];
    mark->SetPosition(card.x + offset.x, card.y + offset.y);
}

void BridgeReviewTricksDialog::Update() {
    BridgeState& state = m_table.GetState();
    kivButton* previous = GetButton(BRIDGE_REVIEW_PREVIOUS);
    kivButton* next = GetButton(BRIDGE_REVIEW_NEXT);
    kivButton* replay = GetButton(BRIDGE_REVIEW_REPLAY);
    kivButton* done = GetButton(BRIDGE_REVIEW_DONE);
    kivButton* auction = GetButton(BRIDGE_REVIEW_AUCTION);
    m_pHintBox->Hide();

    if (state.Live().passedOut) {
        m_nSelectedTrick = 0;
        for (BridgeReviewTricksPlayer* player : m_apPlayers) player->Update(false, 0);
        replay->SetPosition(631, 226);
        replay->Show();
        done->SetPosition(631, 544);
        auction->Show();
        for (kivFeature* feature :
             {static_cast<kivFeature*>(previous), static_cast<kivFeature*>(next),
              static_cast<kivFeature*>(m_pTrickLabel), static_cast<kivFeature*>(m_pHistoryText),
              static_cast<kivFeature*>(m_pTrickArea), static_cast<kivFeature*>(m_pLeaderMark),
              static_cast<kivFeature*>(m_pWinnerMark)})
            feature->Hide();
        ShowRules(kHorizontal, false);
        ShowRules(kVertical, true);
        return;
    }

    m_pTrickLabel->Show();
    m_pHistoryText->Show();
    m_pTrickArea->Show();
    const int trick = m_bLastTrickOnly ? m_nLastTrick : m_nSelectedTrick;
    m_pTrickLabel->SetText(FormatText(GetString("SID_CARD_TRICK_FORMAT"), {trick}).c_str());
    ShowRules(kHorizontal, false);
    ShowRules(kVertical, false);
    m_pLeaderMark->Show();
    m_pWinnerMark->Show();
    if (m_bLastTrickOnly) {
        previous->Hide();
        next->Hide();
        done->SetPosition(237, 360);
        m_pTrickArea->SetPosition(378, 43);
        replay->Hide();
        auction->Hide();
        ShowRules(kHorizontal, true);
    } else {
        previous->Show();
        next->Show();
        previous->SetEnabled(m_nSelectedTrick > 1);
        next->SetEnabled(m_nSelectedTrick < BRIDGE_NUM_TRICKS);
        done->SetPosition(631, 544);
        m_pTrickArea->SetPosition(591, 93);
        replay->SetPosition(m_pTrickArea->GetX() + 40, m_pTrickArea->GetY() + 133);
        replay->Show();
        auction->Show();
        ShowRules(kVertical, true);
    }
    const int x = m_pTrickArea->GetX(), y = m_pTrickArea->GetY();
    previous->SetPosition(x + 6, y + 6);
    next->SetPosition(x + 146, y + 6);
    m_pTrickLabel->SetPosition(x + 22, y + 3);
    m_pHistoryText->SetPosition(x + 10, y + 25);

    for (BridgeReviewTricksPlayer* player : m_apPlayers) player->Update(m_bLastTrickOnly, trick);

    const int leader = state.Live().tricks[trick - 1].leader;
    char history[256] = {};
    const int winner = state.GetTrickHistory(trick, history, sizeof history);
    PlaceMark(m_pLeaderMark, leader, false);
    PlaceMark(m_pWinnerMark, winner, winner == leader);
    m_pHistoryText->SetText(history);
}

void BridgeReviewTricksDialog::OnButtonClicked(int32_t id) {
    switch (id) {
        case BRIDGE_REVIEW_DONE:
            Hide();
            return;
        case BRIDGE_REVIEW_PREVIOUS:
            if (m_nSelectedTrick > 1) SelectTrick(m_nSelectedTrick - 1);
            return;
        case BRIDGE_REVIEW_NEXT:
            if (m_nSelectedTrick < BRIDGE_NUM_TRICKS) SelectTrick(m_nSelectedTrick + 1);
            return;
        case BRIDGE_REVIEW_REPLAY: {
            BridgeRoom& room = m_table.GetRoom();
            BridgeDisplay& display = m_table.GetDisplay();
            Hide();
            display.HideRubberScore();
            room.SetSaveBlocked(true);
            bool rebid = false;
            if (m_nSelectedTrick == 1)
                rebid = ShowMessageBox(GetString("SID_CARD_ASKREPLAYREBID"), GetString("SID_CARD_REPLAYHAND"),
                                       plat::MB_YESNO) == plat::IDYES;
            m_table.GetState().StartReplay(m_nSelectedTrick, rebid);
            display.HidePlaySummary();
            display.Refresh();
            room.CueRoomScript(0);
            return;
        }
        case BRIDGE_REVIEW_AUCTION:
            m_table.GetDisplay().ShowAuction(true);
            return;
        default:
            // The dialog's ids would mean other buttons to the room: nothing goes on to it.
            return;
    }
}

void BridgeReviewTricksDialog::HandleEvent(kivEvent& event) {
    kivDialogBox::HandleEvent(event);
    if (event.m_nType != kMouseMove || !m_pHintBox) return;
    kivButton* replay = GetButton(BRIDGE_REVIEW_REPLAY);
    const bool over = replay && replay->IsVisible() && event.m_nX >= replay->GetX() &&
                      event.m_nX < replay->GetX() + replay->GetWidth() && event.m_nY >= replay->GetY() &&
                      event.m_nY < replay->GetY() + replay->GetHeight();
    if (!over) {
        m_pHintBox->Hide();
        return;
    }
    if (m_nSelectedTrick == 0) {
        // A passed-out hand is dealt again: the new auction is the whole replay.
        m_pHintBox->SetText(GetString("SID_BRIDGE_REBIDINSTRUCTIONS"));
    } else {
        const char* trickKey =
            m_nSelectedTrick == 1 ? "SID_CARD_REPLAYTRICKBIDDING_FORMAT" : "SID_CARD_REPLAYTRICK_FORMAT";
        const std::string trick = FormatText(GetString(trickKey), {m_nSelectedTrick});
        m_pHintBox->SetText(FormatText(GetString("SID_CARD_REPLAYINSTRUCTIONS"), {trick.c_str()}).c_str());
    }
    m_pHintBox->SetPosition(replay->GetX() + replay->GetWidth() - m_pHintBox->GetBoxWidth(),
                            replay->GetY() + replay->GetHeight());
    m_pHintBox->Show();
}
