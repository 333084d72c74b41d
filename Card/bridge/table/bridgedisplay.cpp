/*
 * Owns what is seen of a Bridge table: the four player displays, the dialogs, and the geometry
 * that places cards and characters by seat. Init must create the players and dialogs before the
 * table is refreshed. After that, other code changes the rules state and calls Refresh or one of
 * the Show methods, which read the state again. Most dialog methods tolerate a missing dialog, and
 * the position lookups turn a bad seat into South.
 */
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
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"

#define DISPLAY_ASSERT(text) Assert(text, "bridgedisplay", __LINE__)

namespace {

// A side seat's dummy stands upright across the place of its hand's cards on their side, so
// each card's corner reads along the column.
constexpr int kDummyInset = (kCardHeight - kCardWidth) / 2;

// clang-format off
// South sits right of its hand: the game's menu bar holds the bottom left corner. North sits in
// the top right corner, under the tutorial tab, leaving the top left to the auction box. The hands
// lie beside the plaques and figures, not behind them; East's ends above South's figure.
constexpr BridgePoint kCharacterPositions[] = {{541, 440}, {9, 193}, {688, 40}, {691, 193}};
// Indexed by seat like the tables around it, in the order South, West, North, East; the entries
// must keep to the seat numbering.
constexpr BridgePoint kTrickPositions[] = {{362, 264}, {279, 217}, {362, 134}, {409, 217}};
constexpr TrickHandFan kFans[] = {
    {{242, 395}, true,  false, true},
    {{121, 156}, false, false, true},
    {{318, 3},   true,  true,  false},
    {{583, 110}, false, true,  true},
};
// clang-format on

int ValidPosition(int position) {
    // A seat out of range is reported and then treated as South, so the lookups that use the
    // result stay inside their arrays.
    if (position >= 0 && position < BRIDGE_NUM_PLAYERS) return position;
    DISPLAY_ASSERT("false");
    return SOUTH;
}

template <class T>
void HideIf(T* thing) {
    if (thing) thing->Hide();
}

}  // namespace

BridgeDisplay::~BridgeDisplay() {
    // The display owns its players and the six dialogs made in Init, and frees them here.
    m_players.Clear();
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
    // The number of tricks doubles as the size of a full hand, since each player puts one card
    // into each trick. The index n runs from 0 to handSize - 1.
    return kFans[ValidPosition(position)].GetCardPosition(n, handSize, BRIDGE_NUM_TRICKS, faceUp,
                                                          facingTable);
}

BridgePoint BridgeDisplay::GetDummyCardPosition(int position, int n, int handSize, bool facingTable) {
    BridgePoint at = GetHandCardPosition(position, n, handSize, true, facingTable);
    if (position == EAST || position == WEST) {
        if (!facingTable) DISPLAY_ASSERT("facingTable");
        // Centres an upright card on the place of one lying on its side: if cards were 70 wide and
        // 100 high, the shift would be (100 - 70) / 2 = 15. North and South need none, as their
        // cards already stand upright.
        at.x += kDummyInset;
    }
    return at;
}

int BridgeDisplay::GetDummyCardOrder(int position, int n, int handSize, bool facingTable) {
    // With fewer than two cards there is no direction to compare, and asking for the position of
    // card 1 would break the rule that n is below handSize.
    if (handSize < 2) return n;
    const BridgePoint first = GetDummyCardPosition(position, 0, handSize, facingTable);
    const BridgePoint second = GetDummyCardPosition(position, 1, handSize, facingTable);
    // Compares the first two places to see which way the hand runs. If it runs up or to the left,
    // the order is reversed, so the card further down or right gets the higher number: in a hand
    // of 13, card 0 gets 12 and card 12 gets 0.
    const bool backwards = second.y < first.y || second.x < first.x;
    return backwards ? handSize - 1 - n : n;
}

int BridgeDisplay::GetHandCardPriority(int position, int n, int handSize, bool inOrder, bool facingTable) {
    return TrickHandFan::GetCardOrder(n, handSize, inOrder);
}

BridgePlayerDisplay* BridgeDisplay::GetPlayer(int seat) const {
    return m_players[ValidPosition(seat)];
}

void BridgeDisplay::Init() {
    InitTable("SID_BRIDGE_BRIDGE");
    m_players.Make(m_table);
    m_pPlaySummary = MakeHiddenDialog<BridgePlaySummaryDialog>(m_table);
    m_pCallDialog = MakeHiddenDialog<BridgeCallDialog>(m_table);
    // Two objects of one class: the live grid that follows the bidding, and the review that is
    // opened on request.
    m_pAuction = MakeHiddenDialog<BridgeAuctionDialog>(m_table, false);
    m_pAuctionReview = MakeHiddenDialog<BridgeAuctionDialog>(m_table, true);
    m_pRubberScore = MakeHiddenDialog<BridgeRubberScoreDialog>(m_table);
    m_pReviewTricks = new BridgeReviewTricksDialog(m_table);
    m_pReviewTricks->Init();
    m_pReviewTricks->Hide();

    AddTableButtons(m_table.GetRoom(), BRIDGE_BUTTON_REVIEW_TRICK, BRIDGE_BUTTON_END_REPLAY);
}

void BridgeDisplay::ShowCharacters() {
    for (BridgePlayerDisplay* player : m_players) player->ShowCharacter();
}

void BridgeDisplay::Refresh() {
    BridgeState& state = m_table.GetState();
    BridgeRoom& room = m_table.GetRoom();
    for (BridgePlayerDisplay* player : m_players) player->Refresh();
    RefreshTable(room, state.GetDealer(), state.GetTrickNumber(), BRIDGE_CMD_REVIEW_LAST_TRICK);
    // The auction can be reviewed from the menu only once it has ended.
    room.SetMenuItemEnabled(BRIDGE_CMD_REVIEW_AUCTION, state.IsAuctionOver());
}

void BridgeDisplay::Reset() {
    // Stops the running animations, then takes the motion off every hand and trick card so that
    // none goes on moving. The cards are not put back in place here; a caller that needs that
    // follows with Refresh, as the end of a replay does.
    StopAnimations(m_table.GetRoom());
    for (BridgePlayerDisplay* player : m_players) {
        for (int n = 0; n < BRIDGE_NUM_TRICKS; n++) player->GetHandCard(n)->SetMotion(nullptr);
        player->GetTrickCard()->SetMotion(nullptr);
    }
}

void BridgeDisplay::OnButtonClicked(int id) {
    BridgeState& state = m_table.GetState();
    BridgeRoom& room = m_table.GetRoom();
    // At tutorial step 0 the table's buttons do nothing.
    if (room.IsTutorialRunning() && m_nTutorialStep == 0) return;
    switch (id) {
        case BRIDGE_BUTTON_REVIEW_TRICK:
            // Trick number 2 means that one trick is finished, the least there must be to review.
            if (state.GetTrickNumber() < 2) DISPLAY_ASSERT("bridgeState->GetTrickNumber() >= 2");
            ShowReview(true, false);
            break;
        case BRIDGE_BUTTON_END_REPLAY: {
            const int answer = ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"),
                                              GetString("SID_CARD_REPLAYHAND"), plat::MB_OKCANCEL);
            // Cancelling leaves the replay running and untouched.
            if (answer != plat::IDOK) return;
            // Animations are stopped and the bidding box hidden before EndReplay changes the
            // state, so neither goes on working with the replay's cards. Refresh follows the
            // change and draws the resulting table before the score and review open over it.
            Reset();
            HideCallDialog();
            room.SetSaveBlocked(false);
            state.EndReplay();
            Refresh();
            ShowRubberScore();
            ShowReview(false, true);
            // Returns because the table was already refreshed above, before the dialogs opened.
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
    // Closes the review too if it is open, so that only the live grid accompanies the bidding box.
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
    // Fills both grids, hidden or not, and leaves their visibility alone.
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
    // Reason 1 is a failure to follow suit and 2 an action the tutorial does not expect at this
    // step. Other values, such as the 0 passed for a card refused on different grounds, show no
    // message.
    if (reason == 1)
        ShowMessageBox(GetString("SID_BRIDGE_MUSTFOLLOWSUIT"), GetString("SID_GENERIC_INVALIDPLAY"),
                       plat::MB_OK);
    else if (reason == 2)
        ShowBridgeTutorialRefusal(m_nTutorialStep);
}

#undef DISPLAY_ASSERT
