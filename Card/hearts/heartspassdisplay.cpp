/*
 * Shows South's choice of cards to pass. Init builds the panel, its title, the OK button and the
 * card displays once; Refresh then redraws them from the table's state, and Hide takes them off
 * the screen. No choice is stored here: the chosen cards are read afresh from South's player
 * record at each Refresh.
 */
#include "Card/hearts/heartspassdisplay.h"

#include <string>

#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kPanelPriority = 1;
constexpr int kOkButtonView = pictures::kOkButton;
constexpr int kTitleWidth = 256;
constexpr int kTitleHeight = 20;
constexpr int kEnterKey = 13;

// Pass direction keys, by direction.
const char* const kDirectionKeys[] = {"SID_HEARTS_LEFT", "SID_HEARTS_RIGHT", "SID_HEARTS_ACROSS",
                                      "SID_HEARTS_NONE"};

}  // namespace

// The card displays come from new in Init and are owned here; the plane's view, text and button
// are not deleted.
HeartsPassDisplay::~HeartsPassDisplay() {
    for (HeartsCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

void HeartsPassDisplay::Init() {
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // Without a main plane every pointer stays null, and Refresh, UpdateTitle and Hide then do
    // nothing.
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, HEARTS_PASS_PANEL_VIEW, HEARTS_PASS_PANEL_X, HEARTS_PASS_PANEL_Y,
                              kPanelPriority, 0, 255, false);
    m_pTitle = plane->AddText(nullptr, 0, GetString("SID_GENERIC_PASS"), 72, kTitleWidth, kTitleHeight,
                              HEARTS_PASS_PANEL_X + 6, HEARTS_PASS_PANEL_Y + 6, kPanelPriority + 1,
                              ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pOk = plane->AddButton(nullptr, HEARTS_BUTTON_PASS_OK, kOkButtonView, HEARTS_PASS_PANEL_X + 95,
                             HEARTS_PASS_PANEL_Y + 167, kPanelPriority + 1, GetString("SID_GENERIC_OK"), 72,
                             75, 74, 72, kEnterKey);
    for (HeartsCardDisplay*& card : m_apCards) card = new HeartsCardDisplay(m_table, HEARTS_SOUTH);
}

void HeartsPassDisplay::Refresh() {
    // Init sets the panel and the other parts together, so this one test covers the unchecked uses
    // below.
    if (!m_pPanel) return;
    const HeartsState& state = m_table.GetState();
    if (state.GetPlayerToPass() != HEARTS_SOUTH) {
        Assert("false", "heartsdisplay", __LINE__);
        Hide();
        return;
    }
    const HeartsPlayerRecord& south = state.Live().m_aPlayers[HEARTS_SOUTH];
    int chosen = 0;
    for (int j = 0; j < HEARTS_PASS_COUNT; j++) {
        HeartsCardDisplay* card = m_apCards[j];
        card->m_nCard = south.m_aPassCards[j];
        card->m_nVariant = HEARTS_SOUTH;
        card->SetMotion(nullptr);
        // The slots lie 76 apart, at x 286, 362 and 438.
        card->SetPosition(HEARTS_PASS_PANEL_X + 21 + 76 * j, HEARTS_PASS_PANEL_Y + 39);
        // Priorities 2 to 4 keep the cards above the panel, which has 1.
        card->SetPriority(j + 2);
        // An empty slot leaves a gap; the other cards keep their places.
        if (card->m_nCard == EMPTY_CARD) {
            card->Hide();
            continue;
        }
        card->Show();
        chosen++;
    }
    m_pOk->SetEnabled(chosen == HEARTS_PASS_COUNT);
    UpdateTitle();
    m_pPanel->Show();
    m_pTitle->Show();
    m_pOk->Show();
}

void HeartsPassDisplay::UpdateTitle() {
    if (!m_pTitle) return;
    const int direction = m_table.GetState().GetPassDirection();
    // A direction outside 0 to 3 reads as "none" instead of indexing past the table.
    const char* key = direction >= 0 && direction < 4 ? kDirectionKeys[direction] : kDirectionKeys[3];
    const std::string title = FormatText(GetString("SID_HEARTS_PASS_FORMAT"), {GetString(key)});
    m_pTitle->SetText(title.c_str());
}

void HeartsPassDisplay::Hide() {
    if (m_pPanel) m_pPanel->Hide();
    if (m_pTitle) m_pTitle->Hide();
    if (m_pOk) m_pOk->Hide();
    for (HeartsCardDisplay* card : m_apCards)
        if (card) card->Hide();
}
