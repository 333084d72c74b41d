/*
 * Draws one pile of the rules state with a fixed set of card views. CreateCards must come first,
 * as it sets the pile number and makes a view for each card the pile can hold; Place then sets the
 * position and how cards are shown, and Draw copies the current cards into the views. The views
 * are reused from draw to draw, and those beyond the pile's count are hidden. The position methods
 * use the same offsets as Draw, so a flying card can land exactly where it will be drawn.
 */
#include "Card/spite/spitepiledisplay.h"

#include <string>

#include "Card/spite/spitecarddisplay.h"
#include "Card/spite/spitepictures.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/carddisplay.h"

namespace spite_pile_detail {

constexpr int kCardPriority = 100;
// Above the 100 + k + 1 that Draw gives, so a fanned pile covers its neighbours.
constexpr int kExpandedPriority = 1001;
constexpr int kEdgePriority = 100;
constexpr int kBasePriority = 2;
constexpr int kBadgePriority = 3;
constexpr int kCountFont = 31;
constexpr int kCentred = 48;
// A fanned pile: rows of five, 20 pixels apart across and 22 down.
constexpr int kFanStepX = 20;
constexpr int kFanStepY = 22;

kivView* NewView(int number, int priority) {
    auto* view = new kivView();
    // Without a shell there is no plane, and the view is made all the same. It starts hidden until
    // Draw shows it.
    view->SetPlane(KIVshell ? KIVshell->GetMainPlane() : nullptr);
    view->InitView(number, 0, 0, priority, -1);
    view->Hide();
    return view;
}

}  // namespace spite_pile_detail

SpitePileDisplay::~SpitePileDisplay() {
    for (SpiteCardDisplay* card : m_apCards) delete card;
    for (kivView* edge : m_apEdges) delete edge;
    delete m_pBase;
    delete m_pBadge;
    if (m_pCountText) {
        // A text that is on a plane has to be removed through that plane; only one without a plane
        // is deleted directly.
        if (kivPlane* plane = m_pCountText->GetPlane())
            plane->DeleteText(m_pCountText, -1);
        else
            delete m_pCountText;
    }
}

int SpitePileDisplay::SumJitterX(int count) {
    return StockDisplay::GetStackOffsetX(count);
}

int SpitePileDisplay::SumJitterY(int count) {
    return StockDisplay::GetStackOffsetY(count);
}

void SpitePileDisplay::CreateCards(int pile) {
    m_nPile = pile;
    // The waste is never shown.
    const SpitePile* cards = pile >= 0 && pile < SPITE_NUM_PILES ? &m_table.GetState().Pile(pile) : nullptr;
    // A waste pile or a number out of range gets no views at all, so its card lookups return null.
    const int capacity = cards && cards->m_nKind != PILE_WASTE ? cards->m_nCapacity : 0;
    m_apCards.reserve(static_cast<size_t>(capacity));
    for (int k = 0; k < capacity; k++) {
        auto* card = new SpiteCardDisplay(m_table, pile);
        card->m_nIndex = k;
        card->Hide();
        m_apCards.push_back(card);
    }
    // Edges run parallel to the cards by index and stay null until Draw first needs them.
    m_apEdges.assign(static_cast<size_t>(capacity), nullptr);
}

// Stores the layout for later Draw calls and makes the base and badge on first use. It can be
// called again to move the pile or change its faces, as the views are made only once.
void SpitePileDisplay::Place(int x, int y, bool visible, bool faceUp, bool topFaceUp, bool showCount) {
    using namespace spite_pile_detail;
    m_nX = x;
    m_nY = y;
    m_bVisible = visible;
    m_bFaceUp = faceUp;
    m_bTopFaceUp = topFaceUp;
    m_bShowCount = showCount;
    int base = 0;
    // The kind decides the outline under the cards; a kind not named here leaves base at 0 and
    // gets none.
    switch (m_table.GetState().Pile(m_nPile).m_nKind) {
        case PILE_STOCK:
        case PILE_HOLD:
            base = SPITE_STOCK_BASE;
            break;
        case PILE_SIDE:
            base = SPITE_PAYOFF_BASE;
            break;
        case PILE_CENTER:
            base = SPITE_CENTER_BASE;
            break;
        default:
            break;
    }
    if (base && !m_pBase) m_pBase = NewView(base, kBasePriority);
    if (m_pBase) m_pBase->SetPosition(x - 5, y - 5);
    if (showCount && !m_pBadge) {
        m_pBadge = NewView(SPITE_COUNT_BADGE, kBadgePriority);
        m_pBadge->SetPosition(x + 2, y + 137);
        // With no plane there is no count text, and Draw then leaves the badge hidden too, since
        // it wants both.
        if (kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr) {
            m_pCountText = plane->AddText(nullptr, -1, "0", kCountFont, 86, 20, x + 7, y + 142,
                                          kBadgePriority + 1, kCentred, -1);
            m_pCountText->Hide();
        }
    }
}

int SpitePileDisplay::CardCount() const {
    return m_nPile >= 0 ? m_table.GetState().Pile(m_nPile).Count() : 0;
}

SpiteCardDisplay* SpitePileDisplay::GetCardDisplay(int k) const {
    return k >= 0 && k < static_cast<int>(m_apCards.size()) ? m_apCards[static_cast<size_t>(k)] : nullptr;
}

SpiteCardDisplay* SpitePileDisplay::GetTopCardDisplay() const {
    const int count = CardCount();
    return count > 0 ? GetCardDisplay(count - 1) : nullptr;
}

SpitePoint SpitePileDisplay::GetTopCardPosition() const {
    const int count = CardCount();
    // Draw puts card k at the offset for k + 1, so the top card, k = count - 1, lies at the offset
    // for count.
    return {m_nX + SumJitterX(count), m_nY + SumJitterY(count)};
}

SpitePoint SpitePileDisplay::GetNextCardPosition() const {
    // One more than the present count: with 3 cards on the pile, this is where Draw will put the
    // fourth once it has been pushed.
    const int count = CardCount() + 1;
    return {m_nX + SumJitterX(count), m_nY + SumJitterY(count)};
}

void SpitePileDisplay::HideFrom(int k) {
    // A negative k is taken as 0, since the cast to an unsigned index would otherwise give a huge
    // number and hide nothing.
    for (size_t i = static_cast<size_t>(k < 0 ? 0 : k); i < m_apCards.size(); i++) {
        m_apCards[i]->Hide();
        if (m_apEdges[i]) m_apEdges[i]->Hide();
    }
}

void SpitePileDisplay::HideAll() {
    HideFrom(0);
    if (m_pBase) m_pBase->Hide();
    if (m_pBadge) m_pBadge->Hide();
    if (m_pCountText) m_pCountText->Hide();
}

void SpitePileDisplay::Draw() {
    using namespace spite_pile_detail;
    // Returns without hiding anything, so views already on screen stay until HideAll is called.
    if (!m_bVisible) return;
    const SpitePile& pile = m_table.GetState().Pile(m_nPile);
    if (pile.m_bExpanded) {
        DrawExpanded();
        return;
    }
    if (m_pBase) m_pBase->Show();
    const int count = pile.Count();
    if (m_bShowCount && m_pBadge && m_pCountText) {
        m_pBadge->Show();
        m_pCountText->SetText(std::to_string(count).c_str());
        m_pCountText->Show();
    }
    for (int k = 0; k < count; k++) {
        SpiteCardDisplay* card = GetCardDisplay(k);
        if (!card) {
            Assert("i < SPITE_MAX_CARDS", "spitedisplay", __LINE__);
            break;
        }
        // A pile shown face down can still have its top card turned up, as k == count - 1 picks
        // that card alone.
        const bool faceUp = m_bFaceUp || (k == count - 1 && m_bTopFaceUp);
        const int x = m_nX + SumJitterX(k + 1), y = m_nY + SumJitterY(k + 1);
        card->m_nCard = pile.m_pCards[k];
        card->m_bFaceDown = !faceUp;
        card->SetPosition(x, y);
        // Higher cards get higher priorities, from 101 for the bottom one, so each covers those
        // below it.
        card->SetPriority(kCardPriority + k + 1);
        card->Show();
        // A reference into the array, so that an edge made below is kept for the next draw.
        kivView*& edge = m_apEdges[static_cast<size_t>(k)];
        // The bottom card lies on no other card and needs no edge.
        if (k == 0) {
            if (edge) edge->Hide();
            continue;
        }
        // Edges share priority 100, below every card of the pile, and stick out 2 pixels left and
        // 1 up from their own card.
        if (!edge) edge = NewView(kCardEdgeView, kEdgePriority);
        edge->SetPosition(x - 2, y - 1);
        edge->Show();
    }
    // Puts away the views of cards that have left the pile since the last draw.
    HideFrom(count);
}

void SpitePileDisplay::DrawExpanded() {
    using namespace spite_pile_detail;
    const SpitePile& pile = m_table.GetState().Pile(m_nPile);
    const int count = pile.Count();
    int shift = 0;
    // The two right-hand hold piles fan out to the left, so that they stay on the screen.
    if (m_nPile == SpiteHoldPile(0, 3) || m_nPile == SpiteHoldPile(0, 4))
        shift = count < 6 ? kFanStepX * count - kFanStepX : 4 * kFanStepX;
    if (m_pBase) m_pBase->Show();
    for (int k = 0; k < count; k++) {
        SpiteCardDisplay* card = GetCardDisplay(k);
        if (!card) break;
        // Later rows start one step further right: without a shift, card 4 lies at 80 across in
        // the first row and card 5 at 20 across and 22 down.
        const int x = m_nX + kFanStepX * (k % 5) + (k >= 5 ? kFanStepX : 0) - shift;
        const int y = m_nY + kFanStepY * (k / 5);
        card->m_nCard = pile.m_pCards[k];
        // Fanned cards are always face up, whatever Place was told.
        card->m_bFaceDown = false;
        card->SetPosition(x, y);
        card->SetPriority(kExpandedPriority + k);
        card->Show();
        // Edges belong to the stacked look and would otherwise stay behind at their old places.
        if (m_apEdges[static_cast<size_t>(k)]) m_apEdges[static_cast<size_t>(k)]->Hide();
    }
    HideFrom(count);
}
