/*
 * Shows the discard pile with one card display per pile slot, made once by Init and afterwards
 * only moved, shown or hidden. Init must come before the other drawing calls, which use the
 * displays without a check. Positions depend on the pile's size, so Refresh places the whole pile
 * again.
 */
#include "Card/rummy500/rummydiscardsdisplay.h"

#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummytable.h"

namespace rummy_discards_display {

constexpr int kLeft = 110;
constexpr int kTop = 30;
// The pile's last card ends by here, left of North's plaque.
constexpr int kAreaRight = 465;
// Taller than the cards' row, which starts at y 30, so a near miss still counts.
constexpr int kAreaTop = 15;
constexpr int kAreaBottom = 142;

}  // namespace rummy_discards_display

RummyDiscardsDisplay::~RummyDiscardsDisplay() {
    for (RummyCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

void RummyDiscardsDisplay::Init() {
    for (RummyCardDisplay*& card : m_apCards) card = new RummyCardDisplay(m_table, RUMMY_OWNER_DISCARDS);
}

void RummyDiscardsDisplay::Refresh() {
    const CardCode* pile = m_table.GetState().Block().m_aDiscards;
    for (int i = 0; i < RUMMY_PILE_SIZE; i++) {
        if (pile[i] == EMPTY_CARD)
            m_apCards[i]->Hide();
        else
            PlaceCard(i, pile[i]);
    }
}

// The spread follows the count in the state, not `index`. Priorities rise from 10 to 112, so later
// cards cover earlier ones.
void RummyDiscardsDisplay::PlaceCard(int index, CardCode card) {
    RummyCardDisplay* display = m_apCards[index];
    const RummyPoint at = GetCardPosition(index);
    display->m_nCard = card;
    display->SetPosition(at.x, at.y);
    display->SetPriority(GetCardPriority(index));
    display->Show();
}

void RummyDiscardsDisplay::HideCards() {
    for (RummyCardDisplay* card : m_apCards) card->Hide();
}

RummyPoint RummyDiscardsDisplay::GetCardPosition(int index) const {
    return GetCardPosition(index, m_table.GetState().CountDiscards());
}

// With 20 cards the step is 14, so card 19 lies at 110 + 19 * 14 = 376.
RummyPoint RummyDiscardsDisplay::GetCardPosition(int index, int count) {
    using namespace rummy_discards_display;
    return {kLeft + index * RummyDisplay::GetDiscardStep(count), kTop};
}

bool RummyDiscardsDisplay::ContainsPoint(int x, int y) {
    using namespace rummy_discards_display;
    return kLeft <= x && x <= kAreaRight && kAreaTop <= y && y <= kAreaBottom;
}
