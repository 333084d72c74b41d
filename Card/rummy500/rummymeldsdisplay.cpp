/*
 * Turns the melds of the rules state into placed card displays in two rows, and answers which meld
 * or zone the mouse pointer is on. Init creates the displays and has to run before Refresh,
 * HideCards or StopMotions, which use the pointers untested. Refresh lays out each row: it
 * collects the row's melds, picks a spacing by measuring, and puts the cards down from left to
 * right. That pass also records where each meld landed, which the hit test reads later, so after a
 * change in the state the pointer tests match only once Refresh has run.
 */
#include "Card/rummy500/rummymeldsdisplay.h"

#include "Card/rummy500/rummy500pictures.h"
#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/debuglog.h"

namespace rummy_melds_display {

constexpr int kTableCardWidth = 77;
constexpr int kRowY[RUMMY_MELD_ROWS] = {155, 285};
constexpr int kZoneX = 15;
// The zone beside a row: its width and margin; a row must end short of this.
constexpr int kZoneRoom = 82;
constexpr int kRowLimit = 717;
// After the last meld, the zone goes this far left of and above the spot where a next meld would
// start.
constexpr int kZoneOffset = 5;
constexpr int kZoneMargin = 2;

}  // namespace rummy_melds_display

// Each row reads: start x, first and later steps of a set, first and later steps of a run, gap.
// Keep the order from widest to narrowest, because ChooseRowLayout takes the first row that fits
// and falls back on the last.
const RummyMeldRowLayout RummyMeldsDisplay::kLayouts[kRowLayouts] = {
    {20, 20, 20, 20, 20, 20}, {20, 15, 15, 15, 15, 20}, {20, 15, 10, 15, 10, 15}, {20, 10, 10, 10, 5, 10},
    {10, 10, 5, 10, 5, 5},    {10, 5, 5, 5, 5, 3},      {10, 5, 5, 5, 5, 2},
};

RummyMeldsDisplay::~RummyMeldsDisplay() {
    for (auto& meld : m_apCards)
        for (RummyCardDisplay*& card : meld) {
            delete card;
            card = nullptr;
        }
}

// Meant to run once per object: a second call would overwrite the pointers and lose the displays
// made before. Without a shell or main plane the zone stays null, which the zone methods test for.
void RummyMeldsDisplay::Init() {
    using namespace rummy_melds_display;
    for (auto& meld : m_apCards)
        for (RummyCardDisplay*& card : meld) card = new RummyCardDisplay(m_table, RUMMY_OWNER_MELDS);
    if (kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr) {
        m_pZone = plane->AddView(nullptr, -1, rummy_pictures::kMeldZone, kZoneX, kRowY[0], 1,
                                 rummy_pictures::kMeldZoneCel, 255, false);
        if (m_pZone) m_pZone->Hide();
    }
    HideCards();
}

// Exactly one row gets the zone. Row 0 has it on a tie, so also on an empty table; with 3 cards in
// row 0 and none in row 1 it goes to row 1. The cards are hidden first because LayOutRow shows
// only the displays it fills, and the leftovers of a meld that shrank would stay visible.
void RummyMeldsDisplay::Refresh() {
    HideCards();
    const RummyState& state = m_table.GetState();
    const int a = state.CountRowCards(0);
    const int b = state.CountRowCards(1);
    LayOutRow(0, b >= a);
    LayOutRow(1, b < a);
}

void RummyMeldsDisplay::LayOutRow(int row, bool withZone) {
    using namespace rummy_melds_display;
    const RummyState& state = m_table.GetState();
    int melds[RUMMY_MELD_COLUMNS];
    int count = 0;
    for (int column = 0; column < RUMMY_MELD_COLUMNS; column++) {
        const int meld = state.FindMeldAtSlot(row, column);
        // Columns are taken as filled from the left without gaps: a meld behind a free slot would
        // not be drawn.
        if (meld < 0) break;
        melds[count++] = meld;
    }
    const int y = kRowY[row];
    if (count == 0) {
        if (withZone) MoveNewMeldZone(kZoneX, y);
        return;
    }
    const RummyMeldRowLayout& layout = ChooseRowLayout(melds, count, withZone);
    int x = layout.startX;
    for (int n = 0; n < count; n++) {
        const int m = melds[n];
        CardCode cards[RUMMY_MELD_SIZE];
        const CardCode* meld = state.GetMeld(m);
        const int size = state.GetMeldSize(m);
        for (int k = 0; k < RUMMY_MELD_SIZE; k++) cards[k] = k < size ? meld[k] : EMPTY_CARD;
        const bool set = RummyState::IsSet(meld);
        // Shown ace low: A-2-3 with the ace first; Q-K-A keeps it last.
        if (size >= 2 && GetRank(cards[size - 1]) == ACEHIGH && GetRank(cards[size - 2]) != KING) {
            // Only the local copy is turned, so display k need not show card k of the state's meld
            // afterwards. A set of aces passes the test too, which merely changes the order of its
            // aces.
            const CardCode ace = cards[size - 1];
            for (int k = size - 1; k > 0; k--) cards[k] = cards[k - 1];
            cards[0] = ace;
        }
        // In the first layout a run of three starting at x 20 has its cards at 20, 40 and 60; x
        // then reaches 80 + 77 = 157, the stored width is 137 and the next meld starts at 177.
        const int start = x;
        m_aMeldX[m] = x;
        m_aMeldY[m] = y;
        PlaceCard(m, 0, cards[0], x, y);
        x += set ? layout.setFirstStep : layout.runFirstStep;
        for (int k = 1; k < size; k++) {
            PlaceCard(m, k, cards[k], x, y);
            x += set ? layout.setStep : layout.runStep;
        }
        x += kTableCardWidth;
        m_aMeldWidth[m] = x - start;
        x += layout.gap;
    }
    if (withZone) MoveNewMeldZone(x - kZoneOffset, y - kZoneOffset);
}

const RummyMeldRowLayout& RummyMeldsDisplay::ChooseRowLayout(const int* melds, int count,
                                                             bool withZone) const {
    // Five sets of four with the zone measure 887, 812, 737 and 687 in the first four layouts.
    // Only 687 is below 717, so the fourth is taken.
    for (const RummyMeldRowLayout& layout : kLayouts)
        if (RowFits(melds, count, layout, withZone)) return layout;
    DebugLogString("warning: layout might need more room!\n");
    return kLayouts[kRowLayouts - 1];
}

bool RummyMeldsDisplay::RowFits(const int* melds, int count, const RummyMeldRowLayout& layout,
                                bool withZone) const {
    using namespace rummy_melds_display;
    const RummyState& state = m_table.GetState();
    int w = layout.startX;
    for (int n = 0; n < count; n++) {
        const CardCode* meld = state.GetMeld(melds[n]);
        const int size = state.GetMeldSize(melds[n]);
        const bool set = RummyState::IsSet(meld);
        // A set of four in the second layout adds 77 + 15 for the first step, 2 * 15 for the third
        // and fourth cards and 20 for the gap, 142 in all.
        w += kTableCardWidth + (set ? layout.setFirstStep : layout.runFirstStep);
        if (size >= 3) w += (size - 2) * (set ? layout.setStep : layout.runStep);
        w += layout.gap;
    }
    if (withZone)
        w += kZoneRoom;
    else if (count > 1)
        w -= layout.gap;
    return w < kRowLimit;
}

// An index out of range, or a display not created yet, is skipped silently. Priorities rise along
// the meld: 10, 12, 14 and so on.
void RummyMeldsDisplay::PlaceCard(int meld, int k, CardCode card, int x, int y) {
    RummyCardDisplay* display = GetCard(meld, k);
    if (!display) return;
    display->m_nCard = card;
    display->SetPosition(x, y);
    display->SetPriority(GetCardPriority(k));
    display->Show();
}

void RummyMeldsDisplay::HideCards() {
    for (auto& meld : m_apCards)
        for (RummyCardDisplay* card : meld) card->Hide();
}

void RummyMeldsDisplay::StopMotions() {
    for (auto& meld : m_apCards)
        for (RummyCardDisplay* card : meld) card->SetMotion(nullptr);
}

// A hidden zone never counts as hit, though it keeps its position. The edges are inclusive.
bool RummyMeldsDisplay::IsPointerOnNewMeldZone() const {
    using rummy_melds_display::kZoneMargin;
    if (!m_pZone || !m_pZone->IsVisible()) return false;
    int px = 0;
    int py = 0;
    m_table.GetDisplay().GetMousePosition(&px, &py);
    const int x = m_pZone->GetX();
    const int y = m_pZone->GetY();
    return x - kZoneMargin <= px && px <= x + m_pZone->GetWidth() + kZoneMargin && y - kZoneMargin <= py &&
           py <= y + m_pZone->GetHeight() + kZoneMargin;
}

// Whether a meld is empty comes from the current state, its area from the last layout; the size
// test thus keeps out old areas of melds that are gone. The height is the dragged card's, so with
// null it is 0 and nothing can be hit.
int RummyMeldsDisplay::HitTestMelds(const RummyCardDisplay* dragged) const {
    int px = 0;
    int py = 0;
    m_table.GetDisplay().GetMousePosition(&px, &py);
    const int height = dragged ? dragged->GetHeight() : 0;
    const RummyState& state = m_table.GetState();
    // The pointer is one pixel: a meld's area either holds it or not.
    for (int m = 0; m < RUMMY_MAX_MELDS; m++) {
        if (state.GetMeldSize(m) == 0) continue;
        const int left = m_aMeldX[m];
        const int top = m_aMeldY[m];
        if (left <= px && px < left + m_aMeldWidth[m] && top <= py && py < top + height) return m;
    }
    return -1;
}

// `meld` may be null, and is left untouched when nothing is hit.
bool RummyMeldsDisplay::FindMeldUnderPointer(const RummyCardDisplay* dragged, int* meld) const {
    const int found = HitTestMelds(dragged);
    if (found < 0) return false;
    DebugLog("Meld Over = %d\n", found);
    if (meld) *meld = found;
    return true;
}

RummyPoint RummyMeldsDisplay::GetNewMeldZonePosition() const {
    return m_pZone ? RummyPoint{m_pZone->GetX(), m_pZone->GetY()} : RummyPoint{};
}

RummyCardDisplay* RummyMeldsDisplay::GetCard(int meld, int k) const {
    if (meld < 0 || meld >= RUMMY_MAX_MELDS || k < 0 || k >= RUMMY_MELD_SIZE) return nullptr;
    return m_apCards[meld][k];
}

RummyCardDisplay* RummyMeldsDisplay::GetFirstCardDisplay(int meld) const {
    return GetCard(meld, 0);
}

// Where an ace was turned to the front, this display shows the highest other card: the 3 of A-2-3.
RummyCardDisplay* RummyMeldsDisplay::GetLastCardDisplay(int meld) const {
    if (meld < 0 || meld >= RUMMY_MAX_MELDS) return nullptr;
    const int size = m_table.GetState().GetMeldSize(meld);
    return size > 0 ? GetCard(meld, size - 1) : nullptr;
}

void RummyMeldsDisplay::ShowNewMeldZone() {
    if (m_pZone) m_pZone->Show();
}

void RummyMeldsDisplay::HideNewMeldZone() {
    if (m_pZone) m_pZone->Hide();
}

// Moving the zone also shows it, so the next layout brings it back after HideNewMeldZone.
void RummyMeldsDisplay::MoveNewMeldZone(int x, int y) {
    if (!m_pZone) return;
    m_pZone->SetPosition(x, y);
    m_pZone->Show();
}
