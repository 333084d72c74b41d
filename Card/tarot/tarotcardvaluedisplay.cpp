/*
 * Shows a panel with six lines of card values in two columns of three. Init creates the panel and
 * texts hidden, and Show and Hide then switch them together. Without a main plane the panel
 * pointer stays null, and that one pointer tells the other methods to do nothing.
 */
#include "Card/tarot/tarotcardvaluedisplay.h"

#include "Card/tarot/tarotpictures.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"

namespace tarot_card_value_display {

constexpr int kPanelX = 627;
constexpr int kPanelY = -2;
const char* const kKeys[TarotCardValueDisplay::kTexts] = {
    "SID_TAROT_CARD_VALUES_BOUTS", "SID_TAROT_CARD_VALUES_R", "SID_TAROT_CARD_VALUES_D",
    "SID_TAROT_CARD_VALUES_C",     "SID_TAROT_CARD_VALUES_V", "SID_TAROT_CARD_VALUES_OTHER"};

}  // namespace tarot_card_value_display

void TarotCardValueDisplay::Init() {
    using namespace tarot_card_value_display;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, tarot_pictures::kSmallPanel, 0, 0, 100, 0, 255, false);
    m_pPanel->Hide();
    for (int n = 0; n < kTexts; n++) {
        m_apTexts[n] = plane->AddText(nullptr, -1, GetString(kKeys[n]), 4, 60, 12, 0, 0, 101,
                                      ALIGN_RIGHT | ALIGN_VCENTER, -1);
        m_apTexts[n]->Hide();
    }
}

void TarotCardValueDisplay::Show() {
    using namespace tarot_card_value_display;
    if (!m_pPanel) return;
    m_pPanel->SetPosition(kPanelX, kPanelY);
    m_pPanel->Show();
    for (int n = 0; n < kTexts; n++) {
        // The first three texts fill the left column, the rest the right. Text 4 is in column 1,
        // row 1, so it goes to x 627 + 101 = 728 and y -2 + 13 + 12 = 23.
        const int column = n / 3;
        m_apTexts[n]->SetPosition(kPanelX + (column ? 101 : 17), kPanelY + 13 + 12 * (n % 3));
        m_apTexts[n]->Show();
    }
}

void TarotCardValueDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    for (kivText* text : m_apTexts) text->Hide();
}

bool TarotCardValueDisplay::IsShown() const {
    return m_pPanel && m_pPanel->IsVisible();
}
