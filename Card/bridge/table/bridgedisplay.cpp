#include "Card/bridge/table/bridgedisplay.h"

#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/bridgetutorial.h"
#include "Card/bridge/table/bridgeauctiondialog.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgeplayerdisplay.h"
#include "Card/bridge/table/bridgeplaysummarydialog.h"
#include "Card/bridge/table/bridgereviewtricksdialog.h"
#include "Card/bridge/table/bridgerubberscoredialog.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivshell.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

#define DISPLAY_ASSERT(text) Assert(text, "bridgedisplay", __LINE__)

namespace {

constexpr int kFaceUpStep = 20;
constexpr int kFaceDownStep = 8;
// A centred face-down fan starts this much further along: (20 - 8) x 13 / 2.
constexpr int kFaceDownShift = 78;
// The dummy at a side seat lies this much nearer the table's middle.
constexpr int kDummyShift = 70;

struct FanGeometry {
    BridgePoint start;
    bool alongX;
    bool reversed;
    bool centred;
};

// clang-format off
constexpr BridgePoint kCharacterPositions[] = {{180, 440}, {9, 193}, {206, 2}, {691, 193}};
constexpr BridgePoint kTrickPositions[] = {{362, 264}, {279, 217}, {362, 134}, {409, 217}};
constexpr FanGeometry kFans[] = {
    {{242, 395}, true,  false, true},
    {{45, 156},  false, false, true},
    {{312, 3},   true,  true,  false},
    {{643, 156}, false, true,  true},
};
// clang-format on

constexpr int kPlayAreaLeft = 175;
constexpr int kPlayAreaTop = 125;
constexpr int kPlayAreaWidth = 450;
constexpr int kPlayAreaHeight = 320;
constexpr int kPlayAreaPriority = 1000;

int ValidPosition(int position) {
    if (position >= 0 && position < BRIDGE_NUM_PLAYERS) return position;
    DISPLAY_ASSERT("false");
    return SOUTH;
}

kivPlane* MainPlane() {
    return KIVshell ? KIVshell->GetMainPlane() : nullptr;
}

template <class T>
void HideIf(T* thing) {
    if (thing) thing->Hide();
}

}  // namespace

BridgeDisplay::~BridgeDisplay() {
    for (BridgePlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    delete m_pPlaySummary;
    delete m_pCallDialog;
    delete m_pAuction;
    delete m_pAuctionReview;
    delete m_pRubberScore;
    delete m_pReviewTricks;
}

BridgePoint BridgeDisplay::GetCharacterPosition(int position) {
    return kCharacterPositions[ValidPosition(position)];
}

BridgePoint BridgeDisplay::GetTrickCardPosition(int position) {
    return kTrickPositions[ValidPosition(position)];
}

BridgePoint BridgeDisplay::GetHandCardPosition(int position, int n, int handSize, bool faceUp,
                                               bool facingTable) {
    if (handSize > BRIDGE_NUM_TRICKS) DISPLAY_ASSERT("handSize <= BRIDGE_HAND_SIZE");
    if (n >= handSize) DISPLAY_ASSERT("n < handSize");
    const FanGeometry& fan = kFans[ValidPosition(position)];
    const int step = faceUp ? kFaceUpStep : kFaceDownStep;
    int along = 0;
    if (fan.centred) {
        if (!faceUp) along += kFaceDownShift;
        along += (BRIDGE_NUM_TRICKS - handSize) * step / 2;
    }
    const bool reversed = (int{fan.reversed} + int{facingTable} + int{!faceUp}) % 2 == 1;
    const int slot = reversed ? handSize - 1 - n : n;
    along += step * slot;
    if (fan.alongX) return {fan.start.x + along, fan.start.y};
    return {fan.start.x, fan.start.y + along};
}

BridgePoint BridgeDisplay::GetDummyCardPosition(int position, int n, int handSize, bool facingTable) {
    BridgePoint at = GetHandCardPosition(position, n, handSize, true, facingTable);
    if (position == EAST || position == WEST) {
        if (!facingTable) DISPLAY_ASSERT("facingTable");
        at.x += position == EAST ? -kDummyShift : kDummyShift;
    }
    return at;
}

int BridgeDisplay::GetHandCardPriority(int position, int n, int handSize, bool inOrder, bool facingTable) {
    return inOrder ? n : handSize - 1 - n;
}

BridgePlayerDisplay* BridgeDisplay::GetPlayer(int seat) const {
    return m_apPlayers[ValidPosition(seat)];
}

void BridgeDisplay::Init() {
    Shell* shell = GetShell();
    if (shell) shell->SetWindowTitle(GetString("SID_BRIDGE_BRIDGE"));
    m_bShowAllHands = shell && shell->IsShowAllHands();
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new BridgePlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    m_pPlaySummary = new BridgePlaySummaryDialog(m_table);
    m_pPlaySummary->Init();
    m_pPlaySummary->Hide();
    m_pCallDialog = new BridgeCallDialog(m_table);
    m_pCallDialog->Init();
    m_pCallDialog->Hide();
    m_pAuction = new BridgeAuctionDialog(m_table, false);
    m_pAuction->Init();
    m_pAuction->Hide();
    m_pAuctionReview = new BridgeAuctionDialog(m_table, true);
    m_pAuctionReview->Init();
    m_pAuctionReview->Hide();
    m_pRubberScore = new BridgeRubberScoreDialog(m_table);
    m_pRubberScore->Init();
    m_pRubberScore->Hide();
    m_pReviewTricks = new BridgeReviewTricksDialog(m_table);
    m_pReviewTricks->Init();
    m_pReviewTricks->Hide();

    kivPlane* plane = MainPlane();
    if (!plane) return;
    const CardRoomPoint review = m_table.GetRoom().GetReviewTrickButtonPosition();
    const CardRoomPoint endReplay = m_table.GetRoom().GetEndReplayButtonPosition();
    m_pReviewTrickButton = plane->AddButton(nullptr, BRIDGE_BUTTON_REVIEW_TRICK, pictures::kLastTrickButton,
                                            review.x, review.y, 1, nullptr, -1, -1, -1, -1, 0);
    m_pEndReplayButton = plane->AddButton(nullptr, BRIDGE_BUTTON_END_REPLAY, pictures::kEndReplayButton,
                                          endReplay.x, endReplay.y, 1, nullptr, -1, -1, -1, -1, 0);
    m_pReviewTrickButton->Hide();
    m_pEndReplayButton->Hide();
    m_pPlayArea = plane->AddRect(nullptr, 0, kPlayAreaWidth, kPlayAreaHeight, kPlayAreaLeft, kPlayAreaTop,
                                 kPlayAreaPriority, 0, 0, 0, 0, 0, 0);
    m_pPlayArea->Hide();
}

void BridgeDisplay::ShowCharacters() {
    for (BridgePlayerDisplay* player : m_apPlayers) player->ShowCharacter();
}

void BridgeDisplay::Refresh() {
    BridgeState& state = m_table.GetState();
    BridgeRoom& room = m_table.GetRoom();
    for (BridgePlayerDisplay* player : m_apPlayers) player->Refresh();
    if (state.GetDealer() < 0)
        room.ClearCurrentPlayerMark();
    else
        room.MarkCurrentPlayer(state.GetDealer());

    const bool review = state.GetTrickNumber() > 1 && !room.IsTutorialRunning();
    if (m_pReviewTrickButton) {
        if (review)
            m_pReviewTrickButton->Show();
        else
            m_pReviewTrickButton->Hide();
    }
    if (review)
        room.SetMenuItemEnabled(BRIDGE_CMD_REVIEW_LAST_TRICK, true);
    else
        room.DisableMenuItem(BRIDGE_CMD_REVIEW_LAST_TRICK);
    room.SetMenuItemEnabled(BRIDGE_CMD_REVIEW_AUCTION, state.IsAuctionOver());
    if (m_pEndReplayButton) {
        if (room.IsSaveBlocked())
            m_pEndReplayButton->Show();
        else
            m_pEndReplayButton->Hide();
    }
}

void BridgeDisplay::Reset() {
    BridgeRoom& room = m_table.GetRoom();
    if (kivScript* script = room.GetScript()) {
        if (room.HasActiveScript()) script->SetScript(nullptr);
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    for (BridgePlayerDisplay* player : m_apPlayers) {
        for (int n = 0; n < BRIDGE_NUM_TRICKS; n++) player->GetHandCard(n)->SetMotion(nullptr);
        player->GetTrickCard()->SetMotion(nullptr);
    }
}

void BridgeDisplay::OnButtonClicked(int id) {
    BridgeState& state = m_table.GetState();
    BridgeRoom& room = m_table.GetRoom();
    if (room.IsTutorialRunning() && m_nTutorialStep == 0) return;
    switch (id) {
        case BRIDGE_BUTTON_REVIEW_TRICK:
            if (state.GetTrickNumber() < 2) DISPLAY_ASSERT("bridgeState->GetTrickNumber() >= 2");
            ShowReview(true, false);
            break;
        case BRIDGE_BUTTON_END_REPLAY: {
            const int answer = ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"),
                                              GetString("SID_CARD_REPLAYHAND"), plat::MB_OKCANCEL);
            if (answer != plat::IDOK) return;
            Reset();
            HideCallDialog();
            room.SetSaveBlocked(false);
            state.EndReplay();
            Refresh();
            ShowRubberScore();
            ShowReview(false, true);
            return;
        }
        default:
            DISPLAY_ASSERT("false");
            break;
    }
    Refresh();
}

void BridgeDisplay::ShowPlaySummary() {
    if (m_pPlaySummary) m_pPlaySummary->Update();
}

void BridgeDisplay::HidePlaySummary() {
    HideIf(m_pPlaySummary);
}

void BridgeDisplay::ShowCallDialog() {
    HideAuction();
    ShowAuction(false);
    if (m_pCallDialog) m_pCallDialog->Update();
}

void BridgeDisplay::HideCallDialog() {
    HideIf(m_pCallDialog);
}

void BridgeDisplay::ShowAuction(bool review) {
    BridgeAuctionDialog* dialog = review ? m_pAuctionReview : m_pAuction;
    if (dialog) dialog->Open();
}

void BridgeDisplay::HideAuction() {
    HideIf(m_pAuction);
    HideIf(m_pAuctionReview);
}

void BridgeDisplay::RefreshAuction() {
    if (m_pAuction) m_pAuction->FillCalls();
    if (m_pAuctionReview) m_pAuctionReview->FillCalls();
}

void BridgeDisplay::ShowRubberScore() {
    if (m_pRubberScore) m_pRubberScore->Update();
}

void BridgeDisplay::HideRubberScore() {
    HideIf(m_pRubberScore);
}

void BridgeDisplay::ShowReview(bool lastTrickOnly, bool keepSelection) {
    if (m_pReviewTricks) m_pReviewTricks->ShowReview(lastTrickOnly, keepSelection);
}

void BridgeDisplay::HideDialogs() {
    HideIf(m_pReviewTricks);
    HideCallDialog();
    HideAuction();
    HidePlaySummary();
    HideRubberScore();
}

void BridgeDisplay::ShowInvalidPlay(int reason) {
    if (reason == 1)
        ShowMessageBox(GetString("SID_BRIDGE_MUSTFOLLOWSUIT"), GetString("SID_GENERIC_INVALIDPLAY"),
                       plat::MB_OK);
    else if (reason == 2)
        ShowBridgeTutorialRefusal(m_nTutorialStep);
}
