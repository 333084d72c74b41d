/*
 * Creates and drives the table's shared pictures: the pot panel with its money and hand count, the
 * chips, the widow's split marker and the eight seat displays. The pictures made by the
 * constructor start hidden, while a chip picture is created when its index is first shown and
 * reused afterwards. ShowPot, ShowHandCount and ShowTournamentTitle share one panel picture, and
 * each shows it along with its own text. Refresh brings only the seats up to date from the table.
 */
#include "Card/poker/pokertabledisplay.h"

#include <string>

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokertable.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace poker_table_display_detail {

constexpr int kCentred = ALIGN_HCENTER | ALIGN_VCENTER;
// The pot panel heads the table's middle, under the top seats' plaques and captions, above the
// Betting and chip boxes and between the side seats' rows of cards.
constexpr int kPotPanelY = 191;
constexpr int kPotPanelCentre = 418;
// The wide box is centred on the panel, its left edge at 418 - 320 = 98, so amounts of different
// lengths stay centred.
constexpr int kPotTextWidth = 640;
// Where the chips of the pot fall.
constexpr int kPotTop = 253;
constexpr int kPotBottom = 336;
constexpr int kPotLeft = 355;
constexpr int kPotRight = 438;
// With a widow in the middle the chips fall to its right.
constexpr int kWidowPotLeft = 395;
// Both edges lie 40 to the right of the ordinary ones, so the area keeps its width of 83.
constexpr int kWidowPotRight = 478;

}  // namespace poker_table_display_detail

PokerTableDisplay::PokerTableDisplay(PokerTable& table) : m_table(table) {
    using namespace poker_table_display_detail;
    for (int seat = 0; seat < 8; ++seat)
        m_seats[static_cast<size_t>(seat)] = std::make_unique<PokerSeatDisplay>(seat);
    m_pPotText = new kivText;
    m_pPotText->Hide();
    m_pPotText->Setup("$0", 31, kPotTextWidth, 20, kPotPanelCentre - kPotTextWidth / 2, kPotPanelY - 1, 4,
                      kCentred, -1);
    m_pPotPicture = new kivView;
    m_pPotPicture->SetView(POKER_POT_PANEL);
    m_pPotPicture->Hide();
    m_pPotPicture->InitAt(0, kPotPanelY, 3, -1);
    // The x of 0 above is provisional: the left edge depends on the width of the view. A panel 200
    // wide would start at 418 - 100 = 318.
    m_pPotPicture->SetPosition(kPotPanelCentre - m_pPotPicture->GetWidth() / 2, kPotPanelY);
    // This text sits 15 below the money text, at 205 against 190, so both fit on the one panel.
    m_pHandCountText = new kivText;
    m_pHandCountText->Hide();
    m_pHandCountText->Setup("", 31, kPotTextWidth, 20, kPotPanelCentre - kPotTextWidth / 2, kPotPanelY + 14,
                            4, kCentred, -1);
    m_pSplitMarker = new kivView;
    m_pSplitMarker->SetView(POKER_WIDOW_SPLIT_MARKER);
    m_pSplitMarker->Hide();
    m_pSplitMarker->InitAt(0, 0, 4, -1);
}

// The raw pointers belong to this object, which is why the header forbids copying. Chip slots
// never used are null, and deleting null does nothing.
PokerTableDisplay::~PokerTableDisplay() {
    delete m_pPotText;
    delete m_pPotPicture;
    delete m_pHandCountText;
    delete m_pSplitMarker;
    for (kivView* chip : m_apChips) delete chip;
}

const char* PokerTableDisplay::GetPotText() const {
    return m_pPotText->GetText();
}

void PokerTableDisplay::ShowPot(int dollars) {
    // A negative amount resets the money text to "$0" and hides it, but leaves the panel, which
    // the hand count also uses.
    if (dollars < 0) {
        m_pPotText->Hide();
        m_pPotText->SetText("$0");
        return;
    }
    char money[32];
    PokerGame::FormatMoney(dollars, money);
    m_pPotText->SetText(money);
    m_pPotText->Show();
    m_pPotPicture->Show();
}

void PokerTableDisplay::ShowChipPicture(int index, int view) {
    using namespace poker_table_display_detail;
    if (index < 0 || index >= kChipPictures) return;
    // A reference to the slot, so that a new picture is stored in m_apChips and found again by the
    // next call.
    kivView*& chip = m_apChips[index];
    if (!chip) {
        chip = new kivView;
        chip->SetView(view);
        chip->InitAt(0, 0, index + 2, -1);
    }
    // A reused chip may have had another view, and the width and height read below must belong to
    // the new one.
    chip->SetView(view);
    chip->SetPriority(index + 2);
    chip->Show();
    // Two draws averaged: the chips gather towards the middle of the pot.
    const bool widow = m_table.GetGameType() == 2;
    const int left = widow ? kWidowPotLeft : kPotLeft;
    const int right = (widow ? kWidowPotRight : kPotRight) - chip->GetWidth();
    const int bottom = kPotBottom - chip->GetHeight();
    // A chip 33 wide has its right limit at 438 - 33 = 405, so spanX is 405 - 355 + 1 = 51 and
    // offsets 0 to 50 cover the range. A chip too large for the area gets a span of 1, which keeps
    // the argument of RandomInt positive.
    const int spanX = right > left ? right - left + 1 : 1;
    const int spanY = bottom > kPotTop ? bottom - kPotTop + 1 : 1;
    chip->SetPosition(left + (RandomInt(spanX) + RandomInt(spanX)) / 2,
                      kPotTop + (RandomInt(spanY) + RandomInt(spanY)) / 2);
}

// Hides the money text and the panel along with the chips, but not the hand count text. The chips
// stay allocated for the next pot.
void PokerTableDisplay::HideChipPictures() {
    m_pPotText->Hide();
    m_pPotPicture->Hide();
    for (kivView* chip : m_apChips)
        if (chip) chip->Hide();
}

// A limit of 0 or less means there is no hand limit, and the take-it-all text replaces the count.
void PokerTableDisplay::ShowHandCount(int played, int limit) {
    const std::string text = limit > 0 ? FormatText(GetString("SID_POKER_HANDCOUNT_FORMAT"), {played, limit})
                                       : std::string(GetString("SID_POKER_TAKEITALL"));
    m_pHandCountText->SetText(text.c_str());
    m_pHandCountText->Show();
    m_pPotPicture->Show();
}

// Uses the hand count's text feature, so the title and the count replace each other.
void PokerTableDisplay::ShowTournamentTitle(const char* title) {
    m_pHandCountText->SetText(title);
    m_pHandCountText->Show();
    m_pPotPicture->Show();
}

void PokerTableDisplay::ShowWidowSplitMarker(int x, int y) {
    m_pSplitMarker->SetPosition(x, y);
    m_pSplitMarker->Show();
}

void PokerTableDisplay::HideWidowSplitMarker() {
    m_pSplitMarker->Hide();
}

void PokerTableDisplay::Refresh() {
    for (int seat = 0; seat < 8; ++seat) {
        PokerPlayer* player = m_table.GetPlayer(seat);
        PokerSeatDisplay& display = GetSeat(seat);
        // HideAll needs a player, so a null one is skipped entirely, while an empty seat with a
        // player has its old display hidden.
        if (!player || !m_table.IsOccupied(seat)) {
            if (player && display.IsLaidOut()) display.HideAll(*player);
            continue;
        }
        display.ShowBankroll(*player, false);
        display.ShowCaptionPanel(true);
        // Seat 0 is always laid out face up, the others only while bShowAllHands is set.
        if (player->hand && player->hand->Size() > 0)
            display.LayOutCards(*player, seat == 0 || m_table.bShowAllHands);
    }
}
