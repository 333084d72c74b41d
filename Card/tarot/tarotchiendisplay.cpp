/*
 * Draws the chien panel from the rules state and holds no game state beyond the Chelem tick. Init
 * creates the controls and six card displays; after that Refresh sets everything anew from phase,
 * taker and chien: which cards lie open, the title and which buttons are offered. GetCardPosition
 * gives the layout of the row, and Refresh places its cards by it.
 */
#include "Card/tarot/tarotchiendisplay.h"

#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace tarot_chien_display {

// Just below North's plaque, so that the bid box opens between the chien's cards and South's hand.
constexpr int kPanelX = 265;
// Above the bid box, which opens below the panel of the bidding.
constexpr int kPanelY = 134;
constexpr int kEnterKey = 13;

}  // namespace tarot_chien_display

TarotChienDisplay::~TarotChienDisplay() {
    // The card displays are created with new in Init and belong to this object; the panel and its
    // controls come from the plane and are not deleted here.
    for (TarotCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

void TarotChienDisplay::Init() {
    using namespace tarot_chien_display;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (plane) {
        m_pPanel =
            plane->AddView(nullptr, -1, tarot_pictures::kChienPanel, kPanelX, kPanelY, 1, 0, 255, false);
        const int px = m_pPanel->GetX();
        const int py = m_pPanel->GetY();
        const int pr = m_pPanel->GetPriority();
        m_pTitle = plane->AddText(nullptr, -1, "", 72, 256, 24, px + 6, py + 3, pr + 1,
                                  ALIGN_HCENTER | ALIGN_VCENTER, -1);
        m_pOk = plane->AddButton(nullptr, TAROT_BUTTON_OK, pictures::kOkButton, px + 178, py + 165, pr + 1,
                                 GetString("SID_GENERIC_OK"), 72, -1, -1, -1, kEnterKey);
        m_pChelem = plane->AddCheckBox(nullptr, TAROT_BUTTON_CHELEM, pictures::kCheckBox, px + 6, py + 166,
                                       pr + 1, GetString("SID_TAROT_CHELEM"), 31, -1, -1, -1, 20, 0);
    }
    for (TarotCardDisplay*& card : m_apCards) {
        // Owner -1 marks a card of no seat, which lets TarotCardDisplay::IsSelectable judge it by
        // the phase and the taker instead.
        card = new TarotCardDisplay(m_table, -1);
        card->Hide();
    }
    // Has to come after the cards are created, because Hide uses each of them without a null
    // check.
    Hide();
}

TrickPoint TarotChienDisplay::GetCardPosition(int slot) const {
    using namespace tarot_chien_display;
    const int px = m_pPanel ? m_pPanel->GetX() : kPanelX;
    const int py = m_pPanel ? m_pPanel->GetY() : kPanelY;
    // Cards overlap in steps of 32 pixels: with the panel at 265, 134, slot 2 lies at x 265 + 64 +
    // 18 = 347 and y 163.
    return {px + 32 * slot + 18, py + 29};
}

bool TarotChienDisplay::IsChelemChecked() const {
    return m_pChelem && m_pChelem->IsChecked();
}

void TarotChienDisplay::StopMotion() {
    for (TarotCardDisplay* card : m_apCards) card->SetMotion(nullptr);
}

void TarotChienDisplay::Hide() {
    if (m_pPanel) {
        m_pPanel->Hide();
        m_pTitle->Hide();
        m_pOk->Hide();
        m_pChelem->Hide();
        m_pChelem->Uncheck();
    }
    for (TarotCardDisplay* card : m_apCards) card->Hide();
}

void TarotChienDisplay::Refresh() {
    const TarotState& state = m_table.GetState();
    const int phase = state.GetPhase();
    // Outside the phases from the deal to the showing of the chien's trumps there is nothing to
    // show, and hiding also clears the Chelem tick.
    if (phase < TAROT_PHASE_DEAL || phase > TAROT_PHASE_TRUMPSSHOWN || !m_pPanel) {
        Hide();
        return;
    }
    const int taker = state.GetTaker();
    const bool humanTaker = taker >= 0 && state.Host().IsPlayerHuman(taker);
    m_pPanel->SetView(phase <= TAROT_PHASE_BIDDING ? tarot_pictures::kChienBiddingPanel
                                                   : tarot_pictures::kChienPanel);
    m_pPanel->Show();
    m_pTitle->Show();
    const int pr = m_pPanel->GetPriority();
    const bool ascending = state.GetSortAscending();
    const CardCode* chien = state.GetChien();
    // Counts the cards actually shown, so that empty slots leave no gap: if the first two are
    // empty, the third card takes position 0.
    int placed = 0;
    for (int i = 0; i < TAROT_CHIEN_SIZE; i++) {
        // Descending order reads the same chien from its far end: display 0 then takes the last
        // slot.
        const CardCode card = chien[ascending ? i : TAROT_CHIEN_SIZE - 1 - i];
        TarotCardDisplay* display = m_apCards[i];
        if (card == EMPTY_CARD) {
            display->Hide();
            continue;
        }
        // The general rule comes first and two phases override it: in the discard the cards are
        // open only for a human taker, and when trumps are shown only the trumps are.
        bool faceUp = phase >= TAROT_PHASE_CHIENSHOWN;
        if (phase == TAROT_PHASE_DISCARD) faceUp = humanTaker;
        if (phase == TAROT_PHASE_TRUMPSSHOWN) faceUp = GetSuit(card) == TAROT_TRUMPS;
        // A hidden card gets the face-down code in place of its own, and GetCardView and
        // GetCardCel choose the back from that code.
        display->m_nCard = faceUp ? card : FACE_DOWN_CARD;
        display->m_bFaceDown = false;
        display->m_nVariant = 0;
        const TrickPoint at = GetCardPosition(placed);
        display->SetPosition(at.x, at.y);
        // Rising priorities lay each card over its left neighbour, so the left edge of every card
        // stays in sight.
        display->SetPriority(pr + placed + 1);
        display->Show();
        placed++;
    }
    if (phase <= TAROT_PHASE_BIDDING) {
        m_pTitle->SetText(GetString("SID_TAROT_CHIEN"));
    } else if (phase <= TAROT_PHASE_DISCARD) {
        Shell* shell = GetShell();
        const char* name = shell && taker >= 0 ? shell->GetPlayerName(taker) : nullptr;
        if (name)
            m_pTitle->SetText(FormatText(GetString("SID_TAROT_OWNER_CHIEN_FORMAT"), {name}).c_str());
        else
            m_pTitle->SetText(GetString("SID_TAROT_CHIEN"));
    } else {
        m_pTitle->SetText(GetString("SID_TAROT_TRUMPSINCHIEN"));
    }
    m_pOk->Hide();
    // Once the chien is shown, OK appears only if someone bid above pass.
    if ((phase == TAROT_PHASE_CHIENSHOWN && state.GetHighestBid() > TAROT_BID_PASS) ||
        phase == TAROT_PHASE_TRUMPSSHOWN)
        m_pOk->Show();
    if (phase == TAROT_PHASE_DISCARD && humanTaker) {
        m_pOk->Show();
        m_pChelem->Show();
    } else {
        m_pChelem->Hide();
        // Clearing the box in every other phase keeps a tick from carrying over into a later
        // discard.
        m_pChelem->Uncheck();
    }
}

bool TarotChienDisplay::IsOkOffered() const {
    return m_pOk && m_pOk->IsVisible();
}
