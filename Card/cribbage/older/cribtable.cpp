/*
 * Handles the tray in which a player lays two cards for the crib, the OK and Go buttons, and the
 * script that deals the hands. Cards in the tray remain in the player's hand, marked by m_bInTray,
 * while the tray keeps the count and the player keeps their hand indexes. The second card enables
 * OK, whose click hides the tray and has the game send the cards. The deal script gives cards to
 * the seats in turn until the game reports the hand dealt, then passes control to the state after
 * it.
 */
#include "Card/cribbage/older/cribtable.h"

#include "Card/cardroom.h"
#include "Card/cardtablesound.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/older/cribcard.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribroom.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace crib_table {

constexpr int kTrayX = 257;
constexpr int kTrayY = 202;
// The cards lie in the tray picture's two slots.
constexpr int kFirstX = 297;
constexpr int kStep = 110;
constexpr int kSoundTray = 4020;
constexpr int kSoundOk = 4014;
constexpr int kSoundDealt = 4002;
constexpr int kEnter = 13;

// Looked up at each use and possibly null, so callers test the result before using it.
Cribbage_Game* Game() {
    return FindOpenCribGame();
}

CribCard* FirstTrayCard(CribHand* hand) {
    for (int i = 0; hand && i < hand->Size(); i++)
        if (hand->GetCard(i)->m_bInTray) return hand->GetCard(i);
    return nullptr;
}

}  // namespace crib_table

// ---- Tray

CribTray::CribTray() = default;
CribTray::~CribTray() = default;

void CribTray::Init() {
    using namespace crib_table;
    SetView(CRIBBAGE_TRAY);
    kivView::Init();
    SetPriority(1);
    SetPosition(kTrayX, kTrayY);
    m_nNextX = kFirstX;
    m_nY = 241;
    m_nCount = 0;
    // The button and label are made once; a later Init keeps them and only resets the tray's
    // position, count and visibility.
    if (!m_pOkayButton) {
        m_pOkayButton = std::make_unique<CribOkayButton>();
        m_pOkayButton->SetView(pictures::kOkButton);
        m_pOkayButton->Init();
        m_pOkayButton->SetLabel(GetString("SID_GENERIC_OK"), 72, -1, -1, -1, 0, 0);
        m_pOkayButton->SetLabelMargins(0, 0);
        m_pOkayButton->SetPriority(2);
        m_pOkayButton->SetPosition(352, 367);
        m_pOkayButton->SetHotKey(static_cast<char>(kEnter));
    }
    if (!m_pLabel) {
        m_pLabel = std::make_unique<kivText>();
        m_pLabel->Setup(GetString("SID_CRIBBAGE_CRIB"), 72, 256, 20, 263, 208, 2,
                        ALIGN_HCENTER | ALIGN_VCENTER, -1);
    }
    m_pOkayButton->Disable();
    Hide();
}

void CribTray::Show() {
    kivView::Show();
    m_pOkayButton->SetCel(0);
    m_pOkayButton->Show();
    m_pLabel->Show();
}

void CribTray::Hide() {
    kivView::Hide();
    if (m_pOkayButton) m_pOkayButton->Hide();
    if (m_pLabel) m_pLabel->Hide();
}

// Lays a card in the tray. The first goes to x 297 with priority 11; the second goes to 297 + 110
// = 407 with priority 12.
void CribTray::AddCard(CribCard* card) {
    using namespace crib_table;
    Cribbage_Game* game = Game();
    CribPlayer* player = game ? game->GetCurrentPlayer() : nullptr;
    if (!card || !player) return;
    PlayCardTableSound(kSoundTray);
    m_nNextX = kFirstX;
    CribHand* hand = player->GetHand();
    if (m_nCount == 1) {
        // The search must come before the new card is marked as in the tray, or it could find that
        // card instead of the one already lying there.
        if (CribCard* first = FirstTrayCard(hand)) {
            first->SetPriority(m_nCount + 10);
            first->SetPosition(m_nNextX, m_nY);
            m_nNextX += kStep;
        }
    }
    card->m_bInTray = true;
    m_nCount++;
    card->SetPriority(m_nCount + 10);
    card->SetPosition(m_nNextX, m_nY);
    const int index = hand->IndexOf(card);
    // -1 marks a free slot. If the first card was taken back, the next card fills slot 1 again, so
    // slot order need not be the order of laying.
    if (player->cribPassCard1 == -1) {
        player->cribPassCard1 = index;
        player->m_nCribRank1 = card->GetRank();
    } else {
        player->cribPassCard2 = index;
        player->m_nCribRank2 = card->GetRank();
    }
    if (m_nCount == 2) m_pOkayButton->Enable();
    game->SetCardPending(false);
    hand->Arrange();
}

void CribTray::RemoveCard(CribCard* card) {
    using namespace crib_table;
    Cribbage_Game* game = Game();
    CribPlayer* player = game ? game->GetCurrentPlayer() : nullptr;
    if (!card || !player) return;
    // Unmarked first, so the loop below finds only the card that stays and moves it to the left
    // slot.
    card->m_bInTray = false;
    m_nCount--;
    m_nNextX = kFirstX;
    PlayCardTableSound(kSoundTray);
    CribHand* hand = player->GetHand();
    if (m_nCount == 1)
        for (int i = 0; i < hand->Size(); i++)
            if (hand->GetCard(i)->m_bInTray) hand->GetCard(i)->SetPosition(kFirstX, m_nY);
    // The count is already lowered here: with six cards in hand and one left in the tray, the
    // priority is 6 + 5 - 1 = 10.
    card->SetPriority(hand->Size() + 5 - m_nCount);
    card->SetPosition(hand->GetNextX(), hand->GetNextY());
    const int index = hand->IndexOf(card);
    if (player->cribPassCard1 == index)
        player->cribPassCard1 = -1;
    else
        player->cribPassCard2 = -1;
    // Called after the card has taken the hand's next position, so that the position moves on for
    // the one that follows.
    hand->AdvancePosition();
    hand->Arrange();
    m_pOkayButton->Disable();
}

void CribOkayButton::Click() {
    Cribbage_Game* game = crib_table::Game();
    CribTray* tray = game ? game->GetTray() : nullptr;
    // The crib needs exactly two cards, so a click with fewer does nothing.
    if (!tray || tray->GetCount() != 2) return;
    PlayCardTableSound(crib_table::kSoundOk);
    game->GetRoom().EnableSaveMenu(false);
    tray->SetCount(0);
    tray->Hide();
    CribPlayer* player = game->GetCurrentPlayer();
    // The seat is marked as having given its cards before they are sent, so the game already sees
    // the mark during the send.
    player->m_bCribCardsGiven = true;
    game->SendCribCardsOf(game->GetCurrentPlayerIndex());
}

void GoButton::Click() {
    Cribbage_Game* game = crib_table::Game();
    if (!game || !IsEnabled()) return;
    // Go travels as an ordinary play move whose single byte is the go code instead of a card.
    const uint8_t go = CRIB_PLAY_GO;
    game->SendMove(CRIB_MOVE_PLAY, &go, 1);
}

// ---- Deal

void CribDealScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    Cribbage_Game* game = crib_table::Game();
    if (!game) return;
    switch (state) {
        case 0:
            // The dealer's opponent gets the first card: dealer 0 starts with seat 1, and
            // otherwise seat 0 starts.
            m_nSeat = game->GetDealer() == 0 ? 1 : 0;
            SetNextStateTicks(1, 0);
            return;
        case 1: {
            // The next state is set before dealing, because DealCardTo is given this script and
            // must find it ready to move on to state 2.
            SetNextState(2);
            CribPlayer* player = game->GetPlayer(m_nSeat);
            if (!player) return;
            if (player->IsHuman()) PlayCardTableSound(crib_table::kSoundDealt);
            game->DealCardTo(player->GetHand(), this);
            return;
        }
        case 2:
            // Checked after each card: until the hand is complete, the seat flips and state 1
            // deals again.
            if (game->IsHandDealt()) {
                SetNextStateTicks(3, 0);
                return;
            }
            m_nSeat = m_nSeat == 0 ? 1 : 0;
            SetNextStateTicks(1, 0);
            return;
        case 3:
            game->ApplyDebugDeal();
            // The game's next state is set before the child script is dropped, and nothing in this
            // script is used after that.
            game->SetNext(CRIB_STATE_AFTER_CRIB, 0);
            game->DropChildScript();
            return;
        default:
            return;
    }
}
