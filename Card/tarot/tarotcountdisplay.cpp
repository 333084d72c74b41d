/*
 * Draws a small panel on the main plane with two pairs of label and count, one for the taker and
 * one for the defence. Init makes the panel and its four texts hidden and has to run before the
 * rest has any effect; Refresh then fills, places and shows them from the rules state, and Hide
 * puts them away. A null panel pointer stands for a display that has no plane to draw on, and
 * Refresh and Hide then return at once.
 */
#include "Card/tarot/tarotcountdisplay.h"

#include <string>

#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace tarot_count_display {

constexpr int kPanelX = 627;
constexpr int kTopY = -2;
constexpr int kLowerY = 54;
// The labels end at x 67 of the panel, the counts start at 80.
constexpr int kWidths[TarotCountDisplay::kTexts] = {62, 80, 62, 80};
// Offsets from the panel's corner: with the panel at x 627 a label starts at 632 and its count at
// 707.
constexpr int kDx[TarotCountDisplay::kTexts] = {5, 80, 5, 80};
constexpr int kDy[TarotCountDisplay::kTexts] = {16, 16, 32, 32};

// Exactly 1 takes the singular word, so 0 bouts reads as a plural.
std::string CountLine(int points, int bouts) {
    return FormatText(GetString("SID_TAROT_COUNTDISPLAY_FORMAT"),
                      {points, bouts, GetString(bouts == 1 ? "SID_TAROT_BOUT" : "SID_TAROT_BOUTS")});
}

}  // namespace tarot_count_display

void TarotCountDisplay::Init() {
    using namespace tarot_count_display;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_pPanel = plane->AddView(nullptr, -1, tarot_pictures::kSmallPanel, 0, 0, 100, 0, 255, false);
    m_pPanel->Hide();
    for (int n = 0; n < kTexts; n++) {
        const int align = (n % 2 == 0 ? ALIGN_RIGHT : ALIGN_LEFT) | ALIGN_VCENTER;
        m_apTexts[n] = plane->AddText(nullptr, -1, "", 4, kWidths[n], 12, 0, 0, 101, align, -1);
        m_apTexts[n]->Hide();
    }
}

void TarotCountDisplay::Refresh(bool belowCardValues) {
    using namespace tarot_count_display;
    if (!m_pPanel) return;
    const TarotState& state = m_table.GetState();
    // Callers test for a taker first, as TarotDisplay::Refresh does.
    if (state.GetTaker() == -1) {
        Assert("false", "tarotdisplay", __LINE__);
        return;
    }
    m_pPanel->SetPosition(kPanelX, belowCardValues ? kLowerY : kTopY);
    m_apTexts[0]->SetText(GetString("SID_TAROT_TAKER_COLON"));
    m_apTexts[1]->SetText(CountLine(state.GetTakerPoints(), state.CountBouts(TAROT_ROLE_TAKER)).c_str());
    m_apTexts[2]->SetText(GetString("SID_TAROT_DEFENSE_COLON"));
    m_apTexts[3]->SetText(CountLine(state.GetDefensePoints(), state.CountBouts(TAROT_ROLE_DEFENSE)).c_str());
    m_pPanel->Show();
    for (int n = 0; n < kTexts; n++) {
        // The texts take their place from the panel, so this has to follow its SetPosition: below
        // the card values the first line lies at y 54 + 16 = 70.
        m_apTexts[n]->SetPosition(m_pPanel->GetX() + kDx[n], m_pPanel->GetY() + kDy[n]);
        m_apTexts[n]->Show();
    }
}

void TarotCountDisplay::Hide() {
    if (!m_pPanel) return;
    m_pPanel->Hide();
    for (kivText* text : m_apTexts) text->Hide();
}
