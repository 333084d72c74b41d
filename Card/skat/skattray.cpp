/*
 * Lets the human pick the two skat cards and keeps them in two parallel arrays: m_aCards holds the
 * card codes, m_apSlotCards the display cards that picture them. AddCard and RemoveCard move codes
 * between the tray and a hand in the state and then cue the room; they leave the display cards
 * alone. Show builds the pictures from the codes, and Hide lets go of them while the codes stay.
 * OnOkay hands the two codes to the state as the skat.
 */
#include "Card/skat/skattray.h"

#include "Card/cardtablesound.h"
#include "Card/skat/skatcarddisplay.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"

namespace skat_tray {

constexpr int kX = 265;
constexpr int kY = 170;
constexpr int kPriority = 1;
// Fallback size, used by GetWidth and GetHeight while there is no panel or it reports no size of
// its own.
constexpr int kWidth = 270;
constexpr int kHeight = 200;

}  // namespace skat_tray

SkatTray::~SkatTray() = default;

void SkatTray::Init() {
    using namespace skat_tray;
    // Without a shell or a main plane the panel, button and title stay null, which is why Show,
    // Hide and the size getters test them before use.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, skat_pictures::kSkatTray, kX, kY, kPriority, 0, 255, false);
    // The button carries the one id that OnOkay accepts. It stands at 365, 335 (265 + 100, 170 +
    // 165), one priority step from the panel.
    m_pOk = plane->AddButton(nullptr, SKAT_BUTTON_SCHENKEN, pictures::kBiographyOkButton, kX + 100, kY + 165,
                             kPriority + 1, GetString("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
    m_pTitle = plane->AddText(nullptr, -1, GetString("SID_SKAT_SKAT"), 72, 256, 20, kX + 6, kY + 6,
                              kPriority + 1, 48, -1);
    Hide();
}

int SkatTray::GetX() const {
    return skat_tray::kX;
}

int SkatTray::GetY() const {
    return skat_tray::kY;
}

int SkatTray::GetWidth() const {
    return m_pPanel && m_pPanel->GetWidth() > 0 ? m_pPanel->GetWidth() : skat_tray::kWidth;
}

int SkatTray::GetHeight() const {
    return m_pPanel && m_pPanel->GetHeight() > 0 ? m_pPanel->GetHeight() : skat_tray::kHeight;
}

// Slot 0 lies at x 324 (265 + 59) and slot 1 at x 400 (265 + 135), both at y 209 (170 + 39).
TrickPoint SkatTray::GetSlotPosition(int slot) {
    return {skat_tray::kX + (slot == 0 ? 59 : 135), skat_tray::kY + 39};
}

int SkatTray::GetNumberCardsInTray() const {
    return (m_aCards[0] != EMPTY_CARD ? 1 : 0) + (m_aCards[1] != EMPTY_CARD ? 1 : 0);
}

void SkatTray::Show() {
    m_bShown = true;
    if (m_pPanel) m_pPanel->Show();
    if (m_pOk) m_pOk->Show();
    if (m_pTitle) m_pTitle->Show();
    // An empty slot ends up with a null display card, so callers of GetSlotCard must expect null
    // even while the tray is shown.
    for (int slot = 0; slot < 2; slot++) {
        m_apSlotCards[slot] = nullptr;
        if (m_aCards[slot] == EMPTY_CARD) continue;
        SkatCardDisplay* card = m_table.GetDisplay().TakeCard();
        if (!card) return;
        const TrickPoint at = GetSlotPosition(slot);
        card->m_nCard = m_aCards[slot];
        card->m_nSeat = SKAT_CARD_SEAT_NONE;
        card->m_nOwner = -1;
        card->m_nVariant = 0;
        card->m_bFaceDown = false;
        card->SetAlpha(255);
        card->SetPosition(at.x, at.y);
        // Slot 0 gets priority 3 and slot 1 gets 5, so neither shares a value with the panel (1),
        // the button and title (2) or the other card.
        card->SetPriority(skat_tray::kPriority + 2 + 2 * slot);
        card->Show();
        m_apSlotCards[slot] = card;
    }
}

void SkatTray::Hide() {
    m_bShown = false;
    if (m_pPanel) m_pPanel->Hide();
    if (m_pOk) m_pOk->Hide();
    if (m_pTitle) m_pTitle->Hide();
    // The loop variable is a reference to the pointer, so the assignment clears the member array
    // itself. m_aCards is not touched, and a later Show can lay out the same cards again.
    for (SkatCardDisplay*& card : m_apSlotCards) {
        if (card) card->Hide();
        card = nullptr;
    }
}

// Clears the codes only; display cards already on screen stay until Hide.
void SkatTray::ClearCards() {
    m_aCards[0] = m_aCards[1] = EMPTY_CARD;
}

// All refusals come before the first change, so a refused card leaves hand and tray as they were
// and the room is not cued.
void SkatTray::AddCard(SkatCardDisplay* card) {
    SkatState& state = m_table.GetState();
    if (!card) return;
    if (GetNumberCardsInTray() >= 2) {
        state.Host().ShowMessageBox(GetString("SID_SKAT_ONLYTWOCARDSINSKAT"),
                                    GetString("SID_SKAT_INVALIDSKAT"), plat::MB_OK);
        return;
    }
    // Every Ramsch stage other than RAMSCH_GS_NONE bars jacks, not just the exchange.
    if (state.GetRamschStage() != RAMSCH_GS_NONE && GetRank(card->m_nCard) == JACK) {
        state.Host().ShowMessageBox(GetString("SID_SKAT_RAMSCHNOJACKSINSKAT"),
                                    GetString("SID_SKAT_INVALIDSKAT"), plat::MB_OK);
        return;
    }
    PlayCardTableSound(sounds::kCardDealt);
    // Only a card with a real seat is in a hand to be taken from. Taking it out there as it enters
    // the tray keeps the code from being held twice.
    if (SkatState::IsSeat(card->m_nSeat))
        ::RemoveCard(state.GetPlayerHand(card->m_nSeat), SKAT_HAND_SLOTS, card->m_nCard);
    ::AddCard(m_aCards, 2, card->m_nCard);
    m_table.GetRoom().CueAdvance(0);
}

void SkatTray::RemoveCard(SkatCardDisplay* card) {
    SkatState& state = m_table.GetState();
    if (GetNumberCardsInTray() <= 0) {
        Assert("GetNumberCardsInTray() > 0", "skattray", __LINE__);
        return;
    }
    if (!card) return;
    PlayCardTableSound(sounds::kCardDealt);
    ::RemoveCard(m_aCards, 2, card->m_nCard);
    // During the Ramsch exchange the tray belongs to the player whose turn it is; otherwise the
    // skat is the declarer's, so the card goes back to that hand.
    const int seat =
        state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT ? state.GetCurrentPlayer() : state.GetDeclarer();
    ::AddCard(state.GetPlayerHand(seat), SKAT_HAND_SLOTS, card->m_nCard);
    m_table.GetRoom().CueAdvance(0);
}

void SkatTray::OnOkay(int id) {
    SkatState& state = m_table.GetState();
    if (id != SKAT_BUTTON_SCHENKEN) {
        Assert("false", "skattray", __LINE__);
        return;
    }
    if (GetNumberCardsInTray() < 2) {
        state.Host().ShowMessageBox(GetString("SID_SKAT_TWOCARDSINSKAT"), GetString("SID_SKAT_INVALIDSKAT"),
                                    plat::MB_OK);
    } else {
        // The Ramsch exchange is closed by the game object, while in a normal game the state moves
        // on to the choice of contract.
        if (state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT)
            m_table.GetGame().FinishSchieberamschExchange();
        else
            state.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
        state.SetSkat(m_aCards[0], m_aCards[1]);
    }
    Hide();
    m_table.GetRoom().CueAdvance(0);
}
