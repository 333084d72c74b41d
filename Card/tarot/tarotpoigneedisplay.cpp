/*
 * Builds the panel once and fills it again from the live state at each Refresh. Init must come
 * first: it makes the panel with its texts and buttons when there is a main plane, and a card
 * display for each slot in any case. Whether the panel is open is recorded nowhere but in the
 * panel's own visibility, which IsHidden reads. The state's poignee seat decides whether Refresh
 * lays the cards out or closes the panel.
 */
#include "Card/tarot/tarotpoigneedisplay.h"

#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace tarot_poignee_display {

constexpr int kPanelX = 205;
constexpr int kPanelY = 182;
constexpr int kPanelPriority = 400;
constexpr int kEnterKey = 13;
constexpr int kEscapeKey = 27;

// By level 1 to 3: the name, the first card's offset and the step between cards.
struct Level {
    const char* key;
    int first;
    int step;
};
// Card n starts at first + n * step. With the usual 10, 13 and 15 trumps of a four-player game the
// last card starts at 297, 296 and 298, so each level fills about the same width.
constexpr Level kLevels[3] = {
    {"SID_TAROT_SINGLE", 18, 31}, {"SID_TAROT_DOUBLE", 20, 23}, {"SID_TAROT_TRIPLE", 18, 20}};

}  // namespace tarot_poignee_display

// The card displays are made with new in Init and belong to this object; the plane's views, texts
// and buttons are not deleted here.
TarotPoigneeDisplay::~TarotPoigneeDisplay() {
    for (TarotCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

void TarotPoigneeDisplay::Init() {
    using namespace tarot_poignee_display;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // The five controls are made together or not at all, so testing m_pPanel alone answers for the
    // others.
    if (plane) {
        m_pPanel = plane->AddView(nullptr, -1, tarot_pictures::kPoigneePanel, kPanelX, kPanelY,
                                  kPanelPriority, 0, 255, false);
        const int px = m_pPanel->GetX();
        const int py = m_pPanel->GetY();
        const int pr = m_pPanel->GetPriority();
        m_pTitle = plane->AddText(nullptr, -1, "", 72, 361, 24, px + 11, py + 3, pr + 1,
                                  ALIGN_HCENTER | ALIGN_VCENTER, -1);
        m_pCount = plane->AddText(nullptr, -1, "", 31, 120, 16, px + 14, py + 169, pr + 1,
                                  ALIGN_LEFT | ALIGN_VCENTER, -1);
        m_pOk = plane->AddButton(nullptr, TAROT_BUTTON_OK, pictures::kOkButton, px + 300, py + 165, pr + 1,
                                 GetString("SID_GENERIC_OK"), 72, -1, -1, -1, kEnterKey);
        m_pCancel = plane->AddButton(nullptr, TAROT_BUTTON_CANCEL, pictures::kPushButton, px + 205, py + 165,
                                     pr + 1, GetString("SID_GENERIC_CANCEL"), 72, -1, -1, -1, kEscapeKey);
    }
    // Made even without a plane, because Hide calls each of them with no null test.
    for (TarotCardDisplay*& card : m_apCards) {
        card = new TarotCardDisplay(m_table, -1);
        card->Hide();
    }
    Hide();
}

bool TarotPoigneeDisplay::IsHidden() const {
    return !m_pPanel || !m_pPanel->IsVisible();
}

void TarotPoigneeDisplay::Hide() {
    if (m_pPanel) {
        m_pPanel->Hide();
        m_pTitle->Hide();
        m_pCount->Hide();
        m_pOk->Hide();
        m_pCancel->Hide();
    }
    for (TarotCardDisplay* card : m_apCards) card->Hide();
}

void TarotPoigneeDisplay::Refresh() {
    using namespace tarot_poignee_display;
    if (!m_pPanel) return;
    TarotState& state = m_table.GetState();
    const int seat = state.Live().m_nPoigneeSeat;
    // No valid seat means that no poignee is being shown, so a Refresh at any other time just
    // closes the panel.
    if (!TarotState::IsSeat(seat)) {
        Hide();
        return;
    }
    int level = state.Live().m_nPoigneeLevel;
    const int required = TarotState::GetPoigneeSize(level);
    const CardCode* shown = state.GetPoigneeCards(seat);
    Shell* shell = GetShell();
    // A human is still choosing, so the panel counts the chosen cards against the number required
    // and offers Cancel. For a computer seat only OK remains.
    if (state.Host().IsPlayerHuman(seat)) {
        const int count = CountTarotCardsOfSuit(shown, TAROT_POIGNEE_SLOTS, ANY_SUIT);
        m_pCount->SetText(FormatText(GetString("SID_TAROT_POIGNEECOUNT_FORMAT"), {count, required}).c_str());
        m_pCount->Show();
        m_pCancel->Show();
    } else {
        m_pCount->Hide();
        m_pCancel->Hide();
    }
    // The level becomes an index into kLevels, so one outside 1 to 3 is asserted and then drawn as
    // a single.
    if (level < 1 || level > 3) {
        Assert("false", "tarotdisplay", __LINE__);
        level = 1;
    }
    const Level& look = kLevels[level - 1];
    const char* name = shell ? shell->GetPlayerName(seat) : "";
    m_pTitle->SetText(
        FormatText(GetString("SID_TAROT_POIGNEETITLE_FORMAT"), {name ? name : "", GetString(look.key)})
            .c_str());
    m_pPanel->Show();
    m_pTitle->Show();
    m_pOk->Show();
    const int px = m_pPanel->GetX();
    const int py = m_pPanel->GetY();
    const int pr = m_pPanel->GetPriority();
    const bool ascending = state.GetSortAscending();
    int n = 0;
    // `n` counts cards placed, not slots read, so gaps close up. The third card of a double has n
    // = 2 and lies 20 + 2 * 23 = 66 from the panel's left edge, above the two before it.
    for (int i = 0; i < TAROT_POIGNEE_SLOTS; i++) {
        const CardCode card = shown[ascending ? i : TAROT_POIGNEE_SLOTS - 1 - i];
        if (card == EMPTY_CARD) continue;
        TarotCardDisplay* display = m_apCards[n];
        display->m_nCard = card;
        display->m_bFaceDown = false;
        display->m_nVariant = 0;
        display->SetPosition(px + look.first + n * look.step, py + 29);
        display->SetPriority(pr + n + 1);
        display->Show();
        n++;
    }
    // Displays left from a larger selection are hidden, for instance after the human takes a card
    // back.
    for (; n < TAROT_POIGNEE_SLOTS; n++) m_apCards[n]->Hide();
}
