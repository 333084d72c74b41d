/*
 * Shows the Skat table as the rules state has it and answers the dialogs as their host. Init makes
 * the card pool, the panels, the score sheets and the buttons, so it has to run before Refresh or
 * Reset. Refresh hands out pool cards from the start each time, hides those left over, and then
 * brings panels, buttons and dialogs into line with the stage. The tray and the dialogs of a
 * human's turn are made on first use. Reset stops all movement and puts the dialogs away.
 */
#include "Card/skat/skatdisplay.h"

#include "Card/skat/skatbiddialog.h"
#include "Card/skat/skatcarddisplay.h"
#include "Card/skat/skatcontractdialog.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatkeydisplay.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatquestiondialog.h"
#include "Card/skat/skatreviewtricksdialog.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatscoredialog.h"
#include "Card/skat/skatscoredisplay.h"
#include "Card/skat/skattable.h"
#include "Card/skat/skattray.h"
#include "Card/trick/trickhandfan.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "shell/shell.h"

#define SKAT_DISPLAY_ASSERT(text) Assert(text, "skatdisplay", __LINE__)

namespace skat_display {

constexpr int kCardPriority = 15;
constexpr int kSkatPriority = 80;
constexpr int kButtonX = 0;
constexpr int kButtonY = 120;
constexpr int kButtonPriority = 2;

// Three seats use sides 0, 1 and 3 of a table with four. Side 2 asserts but still gets its own
// point, and any other number falls back to side 0, so the array is never read out of bounds.
TrickPoint SidePoint(int side, const TrickPoint (&points)[4]) {
    if (side != 0 && side != 1 && side != 3) {
        SKAT_DISPLAY_ASSERT("false");
        return side == 2 ? points[2] : points[0];
    }
    return points[side];
}

}  // namespace skat_display

// The figures stand clear of their hands: South left of a hand of twelve, West and East below
// their columns of cards.
TrickPoint SkatDisplay::GetCharacterPosition(int side) {
    static const TrickPoint kPoints[4] = {{155, 416}, {10, 383}, {206, 2}, {690, 383}};
    return skat_display::SidePoint(side, kPoints);
}

TrickPoint SkatDisplay::GetTrickCardPosition(int side) {
    static const TrickPoint kPoints[4] = {{362, 244}, {279, 197}, {362, 114}, {409, 197}};
    return skat_display::SidePoint(side, kPoints);
}

// The two cards lie 29 apart: index 0 at x 163 and index 1 at x 192. A wrong index asserts and is
// then treated as 0.
TrickPoint SkatDisplay::GetSkatCardPosition(int index) {
    if (index < 0 || index >= SKAT_SKAT_SIZE) {
        SKAT_DISPLAY_ASSERT("index >= 0 && index < SKAT_SKAT_SIZE");
        index = 0;
    }
    // Left of the table's middle, beside the boxes of the auction (see PlaceBesideTheSkat).
    return {163 + 29 * index, 232};
}

void SkatDisplay::PlaceBesideTheSkat(kivPlane& dialog) {
    // The room between the skat and East's hand, below the panels and above South's hand.
    constexpr int kCentreX = 450, kCentreY = 247;
    // MoveTo takes the top left corner, so half the size is subtracted: a dialog 300 by 100 goes
    // to (300, 197). The size must be known by then.
    dialog.MoveTo(kCentreX - dialog.GetWidth() / 2, kCentreY - dialog.GetHeight() / 2);
}

TrickPoint SkatDisplay::GetHandCardPosition(int side, int n, int handSize, bool faceUp, bool notFaceUp) {
    // Face-down cards lie as far apart as face-up ones; West's and East's face-up hands of ten
    // spread wider.
    static constexpr TrickHandFan kFans[4] = {
        {{272, 395}, true, false, true, 20, 20},
        {{50, 147}, false, false, true, 15, 15},
        {{312, 3}, true, true, false, 15, 15},
        {{638, 147}, false, true, true, 15, 15},
    };
    if (side != 0 && side != 1 && side != 3) {
        SKAT_DISPLAY_ASSERT("false");
        side = 2;
    }
    TrickHandFan fan = kFans[side];
    // Only the upright hands of West and East widen, and only up to ten cards. The start moves up
    // from 147 to 127 to make room for the step of 20; a larger hand keeps the step of 15.
    if (faceUp && handSize <= SKAT_HAND_SIZE && !fan.alongX) {
        fan.faceUpStep = 20;
        fan.start.y = 127;
    }
    int full = SKAT_HAND_SIZE;
    // South with twelve cards starts at 272 - 2 * 20 / 2 = 252, and West at 147 - 2 * 15 / 2 =
    // 132. Half of the extra length thus goes to each side and the hand stays centred.
    if (handSize > SKAT_HAND_SIZE) {
        // With the skat taken up the hand starts half a step earlier for each card past ten.
        (fan.alongX ? fan.start.x : fan.start.y) -= (handSize - SKAT_HAND_SIZE) * fan.faceUpStep / 2;
        full = SKAT_HAND_SLOTS;
    }
    if (handSize > full) SKAT_DISPLAY_ASSERT("handSize <= fullHandSize");
    if (n >= handSize) SKAT_DISPLAY_ASSERT("n < handSize");
    return fan.GetCardPosition(n, handSize, full, faceUp, notFaceUp);
}

int SkatDisplay::GetHandCardPriority(int, int n, int handSize, bool faceUp) {
    // Face-up cards rise with n and face-down cards fall. In a hand of ten, card 0 gets -1 face up
    // and 17 face down, and card 9 the reverse. The steps of two leave a free number between
    // neighbours.
    return faceUp ? 2 * n - 1 : 2 * (handSize - 1 - n) - 1;
}

// The pool owns its cards; m_apSkat only points into it and needs no delete. The Schenken and
// Kontra buttons were made by the plane's AddButton and are not deleted here either.
SkatDisplay::~SkatDisplay() {
    m_players.Clear();
    delete m_pReview;
    for (SkatCardDisplay*& card : m_apPool) {
        delete card;
        card = nullptr;
    }
    delete m_pBid;
    delete m_pPickup;
    delete m_pContract;
    delete m_pScoreSheet;
    delete m_pReplayScoreSheet;
    delete m_pRamschGrand;
    delete m_pTray;
    delete m_pScore;
    delete m_pKey;
}

void SkatDisplay::Init() {
    using namespace skat_display;
    InitTable("SID_SKAT_SKAT");
    m_players.Make(m_table);
    m_pScore = new SkatScoreDisplay(m_table);
    m_pScore->Init();
    m_pKey = new SkatKeyDisplay(m_table);
    m_pKey->Init();
    m_pReview = MakeHiddenDialog<SkatReviewTricksDialog>(static_cast<SkatDialogHost&>(*this));
    m_pScoreSheet = new SkatScoreDialog(*this);
    m_pScoreSheet->Init();
    m_pScoreSheet->Close();
    // The replay has a sheet of its own, so showing it leaves the sheet of the running game
    // untouched; ShowScoreDialog chooses between them.
    m_pReplayScoreSheet = new SkatScoreDialog(*this);
    m_pReplayScoreSheet->Init();
    m_pReplayScoreSheet->Close();
    Shell* shell = GetShell();
    const int back = shell ? shell->GetCardBack() : 0;
    for (SkatCardDisplay*& card : m_apPool) {
        card = new SkatCardDisplay(m_table, 0);
        card->InitView(back, 0, 0, kCardPriority, -1);
        card->Hide();
    }
    // Without a shell there is no plane, and the two button pointers stay unset. That is why the
    // code that shows or hides these buttons tests them first.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (plane) {
        m_pSchenken = plane->AddButton(nullptr, SKAT_BUTTON_SCHENKEN, skat_pictures::kSchenkenButton,
                                       kButtonX, kButtonY, kButtonPriority, nullptr, -1, -1, -1, -1, 0);
        m_pSchenken->Hide();
        m_pKontra = plane->AddButton(nullptr, SKAT_BUTTON_KONTRA, skat_pictures::kKontraButton, kButtonX,
                                     kButtonY, kButtonPriority, nullptr, -1, -1, -1, -1, 0);
        m_pKontra->Hide();
    }
    AddTableButtons(m_table.GetRoom(), SKAT_BUTTON_LAST_TRICK, SKAT_BUTTON_END_REPLAY);
}

// Cards are handed out in pool order and are not given back singly; UpdatePlayers starts the count
// again. When the pool is used up the result is null, so a caller has to test it.
SkatCardDisplay* SkatDisplay::TakeCard() {
    if (m_nNextFree >= SKAT_CARD_POOL_SIZE) {
        SKAT_DISPLAY_ASSERT("false");
        return nullptr;
    }
    return m_apPool[m_nNextFree++];
}

void SkatDisplay::UpdatePlayers(bool nameOnly, bool reveal) {
    // The count must return to zero before the players update, so that each refresh hands out the
    // pool from its first card. Whatever was taken before this is up for reuse.
    m_nNextFree = 0;
    for (SkatPlayerDisplay* player : m_players) player->Update(nameOnly, reveal);
}

void SkatDisplay::ShowSkat() {
    const SkatState& state = m_table.GetState();
    CardCode cards[SKAT_SKAT_SIZE] = {EMPTY_CARD, EMPTY_CARD};
    state.GetSkat(&cards[0], &cards[1]);
    // The lower card goes to the left: when the first beats the second in the current sort order,
    // they change places. While the cards are being dealt they keep the order in which the state
    // gives them.
    if (state.GetGameStage() != SKAT_GS_DEAL_CARDS && cards[0] != EMPTY_CARD && cards[1] != EMPTY_CARD &&
        SkatState::CardBeats(cards[0], cards[1], state.GetSortOrder(), 0, false)) {
        const CardCode first = cards[0];
        cards[0] = cards[1];
        cards[1] = first;
    }
    for (int i = 0; i < SKAT_SKAT_SIZE; i++) {
        m_apSkat[i] = nullptr;
        if (cards[i] == EMPTY_CARD) continue;
        SkatCardDisplay* card = TakeCard();
        if (!card) return;
        const TrickPoint at = GetSkatCardPosition(i);
        // A hidden skat card carries the face-down code instead of its real one, and m_bFaceDown
        // stays false. Code that needs the real card has to ask the state.
        card->m_nCard = IsShowAllHands() ? cards[i] : FACE_DOWN_CARD;
        card->m_nSeat = SKAT_CARD_SEAT_SKAT;
        card->m_nOwner = -1;
        // A pool card may have served elsewhere before this refresh, so its variant, facing,
        // alpha, place and priority are all set again.
        card->m_nVariant = 0;
        card->m_bFaceDown = false;
        card->SetAlpha(255);
        card->SetPosition(at.x, at.y);
        card->SetPriority(skat_display::kSkatPriority + i);
        card->Show();
        m_apSkat[i] = card;
    }
}

void SkatDisplay::Refresh(bool reveal) {
    SkatState& state = m_table.GetState();
    const int stage = state.GetGameStage();
    // The players come first because their update restarts the pool; skat cards taken earlier
    // would be handed out a second time.
    UpdatePlayers(false, reveal);
    if (stage < SKAT_GS_PLAYING) ShowSkat();

    if (!m_pTray) {
        m_pTray = new SkatTray(m_table);
        m_pTray->Init();
    }
    bool trayShown = false;
    const bool human = state.IsCurrentPlayerHuman();
    // In the Ramsch exchange the tray waits until both skat cards are gone from the skat. In the
    // ordinary exchange it waits until the state knows both cards of the original skat. Either way
    // it shows only on a human's turn.
    if (state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
        CardCode first = EMPTY_CARD, second = EMPTY_CARD;
        state.GetSkat(&first, &second);
        trayShown = stage == SKAT_GS_EXCHANGE_SKAT && first == EMPTY_CARD && second == EMPTY_CARD && human;
    } else if (stage == SKAT_GS_EXCHANGE_SKAT) {
        CardCode first = EMPTY_CARD, second = EMPTY_CARD;
        state.GetOriginalSkat(&first, &second);
        trayShown = first != EMPTY_CARD && second != EMPTY_CARD && human;
    }
    if (trayShown) {
        m_pTray->Show();
    } else {
        m_pTray->ClearCards();
        m_pTray->Hide();
    }
    // From m_nNextFree upwards no card is in use, so these are left over from an earlier refresh.
    // This has to follow every step that takes a card, or a card just shown would vanish.
    for (int i = m_nNextFree; i < SKAT_CARD_POOL_SIZE; i++) m_apPool[i]->Hide();

    m_pScore->Update();
    if (state.GetShowKeys()) {
        m_pKey->Show();
    } else if (state.GetContract() == SKATCT_RAMSCH) {
        m_pKey->Hide();
        m_pKey->ShowContractValues();
    } else {
        m_pKey->Hide();
    }
    RefreshButtons();
    RefreshDialogs();
}

void SkatDisplay::RefreshButtons() {
    SkatState& state = m_table.GetState();
    SkatRoom& room = m_table.GetRoom();
    const bool busy = room.IsBusy();
    if (m_pSchenken) {
        if (state.GetAllowSchenken() && state.GetGameStage() == SKAT_GS_PLAYING &&
            state.GetContract() != SKATCT_RAMSCH) {
            m_pSchenken->Show();
            // A busy room greys the button out but leaves it in place, so it does not flicker away
            // during an animation.
            m_pSchenken->SetEnabled(state.CanSchenkenNow() && !busy);
        } else {
            m_pSchenken->Hide();
        }
    }
    if (state.CanKontraNow(false))
        ShowKontraButton();
    else
        HideKontraButton();
    // One answer drives both the table button and the menu item, so the two cannot disagree.
    const bool review = state.CanReviewLastTrick();
    if (kivButton* button = GetReviewTrickButton()) button->SetVisible(review);
    room.SetMenuItemEnabled(SKAT_CMD_REVIEW_LAST_TRICK, review);
    if (kivButton* button = GetEndReplayButton()) button->SetVisible(room.IsSaveBlocked());
}

// The dialogs of a human's turn that the stage has left behind.
void SkatDisplay::RefreshDialogs() {
    const SkatState& state = m_table.GetState();
    const int stage = state.GetGameStage();
    // These three are disposed of once their stage has passed, including a contract dialog that OK
    // has merely hidden. The bid dialog is only closed, since it serves the next turn as well.
    if (m_pPickup && stage != SKAT_GS_PICKUP_SKAT) ClosePickupSkatDialog();
    if (m_pRamschGrand && stage != SKAT_GS_RAMSCH_GRAND_BID) CloseRamschBidGrandDialog();
    if (m_pContract && stage != SKAT_GS_CHOOSE_CONTRACT) CloseContractDialog();
    // The range test relies on the auction stages lying next to each other in the enumeration,
    // from SKAT_GS_AUCTION_FM to SKAT_GS_NO_BIDS_YET.
    const bool auction = stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_NO_BIDS_YET;
    if (m_pBid && !(auction && state.IsCurrentPlayerHuman() && !state.GetLastEvent())) HideBidDialog();
}

void SkatDisplay::ShowKontraButton() {
    if (!m_pKontra) return;
    const SkatState& state = m_table.GetState();
    // The same button serves both sides: it reads Re when the declarer is to move and Kontra for
    // anyone else.
    m_pKontra->SetView(state.GetCurrentPlayer() == state.GetDeclarer() ? skat_pictures::kReButton
                                                                       : skat_pictures::kKontraButton);
    m_pKontra->Show();
    m_pKontra->SetEnabled(!m_table.GetRoom().IsBusy());
}

void SkatDisplay::HideKontraButton() {
    if (m_pKontra) m_pKontra->Hide();
}

void SkatDisplay::Reset() {
    SkatRoom& room = m_table.GetRoom();
    // Animations stop before the cards are touched, and each card then loses its motion and cycle.
    // Full alpha is restored because a fade cut short could leave a card half transparent.
    StopAnimations(room);
    for (SkatCardDisplay* card : m_apPool) {
        card->SetMotion(nullptr);
        card->SetCycle(nullptr);
        card->SetAlpha(255);
    }
    room.EndAnimation();
    HideBidDialog();
    ClosePickupSkatDialog();
    CloseContractDialog();
    HideScoreDialogs();
    CloseRamschBidGrandDialog();
    if (m_pReview) m_pReview->Hide();
    // The game's pending steps go too, so that none left from before the reset is carried out
    // afterwards.
    m_table.GetGame().ClearPendingSteps();
}

void SkatDisplay::OnButton(int id) {
    m_table.GetRoom().OnTableButton(id);
}

// SkatCardDisplay asks this during play and turns down left presses while the review is up.
bool SkatDisplay::IsReviewShown() const {
    return m_pReview && m_pReview->IsShown();
}

void SkatDisplay::ShowBidDialog() {
    // Built and placed only once; Open fills it afresh for every turn.
    if (!m_pBid) {
        m_pBid = new SkatBidDialog(*this);
        m_pBid->Init();
        PlaceBesideTheSkat(*m_pBid);
    }
    m_pBid->Open();
}

void SkatDisplay::HideBidDialog() {
    if (m_pBid) m_pBid->Close();
}

namespace skat_display {

// Makes the dialog on first use and otherwise shows the one that is there. The pointer is taken by
// reference, so the new dialog is stored in the display's own member, and that already happens
// before Init runs.
template <class Dialog>
void ShowOwnedDialog(Dialog*& dialog, SkatDialogHost& host) {
    if (!dialog) {
        dialog = new Dialog(host);
        dialog->Init();
        // Placing comes after Init because it needs the dialog's size; it also replaces any
        // position that Init chose, such as the centring in the contract dialog.
        SkatDisplay::PlaceBesideTheSkat(*dialog);
    }
    dialog->Show();
}

template <class Dialog>
void CloseOwnedDialog(Dialog*& dialog) {
    if (!dialog) return;
    dialog->Hide();
    dialog->Dispose();
    // Clearing the member makes the next show build a new dialog from the current state, and keeps
    // the destructor from deleting the disposed one. Closing twice does nothing.
    dialog = nullptr;
}

}  // namespace skat_display

void SkatDisplay::ShowPickupSkatDialog() {
    skat_display::ShowOwnedDialog(m_pPickup, *this);
}

void SkatDisplay::ClosePickupSkatDialog() {
    skat_display::CloseOwnedDialog(m_pPickup);
}

void SkatDisplay::ShowContractDialog() {
    skat_display::ShowOwnedDialog(m_pContract, *this);
}

void SkatDisplay::CloseContractDialog() {
    skat_display::CloseOwnedDialog(m_pContract);
}

void SkatDisplay::ShowRamschBidGrandDialog() {
    skat_display::ShowOwnedDialog(m_pRamschGrand, *this);
}

void SkatDisplay::CloseRamschBidGrandDialog() {
    skat_display::CloseOwnedDialog(m_pRamschGrand);
}

void SkatDisplay::ShowScoreDialog() {
    // Blocked saving serves as the sign of a replay here, as it does for the end-replay button.
    SkatScoreDialog* sheet = m_table.GetRoom().IsSaveBlocked() ? m_pReplayScoreSheet : m_pScoreSheet;
    if (sheet) sheet->Open();
}

void SkatDisplay::HideScoreDialogs() {
    // Both sheets are closed whichever is open, because the save block may have changed since one
    // was shown.
    if (m_pScoreSheet) m_pScoreSheet->Close();
    if (m_pReplayScoreSheet) m_pReplayScoreSheet->Close();
}

void SkatDisplay::ShowReview(bool lastTrickOnly, bool keepTrick) {
    if (m_pReview) m_pReview->Open(lastTrickOnly, keepTrick);
}

SkatState& SkatDisplay::GetSkatState() {
    return m_table.GetState();
}

SkatGame& SkatDisplay::GetSkatGame() {
    return m_table.GetGame();
}

SkatHooks& SkatDisplay::GetSkatHooks() {
    return m_table.GetHooks();
}

void SkatDisplay::StartNewGame() {
    m_table.GetRoom().NewGame(true);
}

#undef SKAT_DISPLAY_ASSERT
