/*
 * Turns mouse events into clicks and drags of a single card, and draws a pile as many such cards.
 * A left press records where the pointer and the card were, moves carry the card along, and the
 * release decides between OnDrop and OnClick; a right press goes to OnClick at once. The drag
 * state at the top is shared by all cards, so a hold must end through EndDrag or
 * ClearCardDragging. The pile makes its card and edge views on first use, keeps them for later
 * layouts and answers hit tests through its cards.
 */
#include "shell/card/carddisplay.h"

#include <cstdlib>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"

namespace {

// One flag for all card displays: a card is held by the left button.
bool g_bCardDragging = false;
// The display that set it, so that only that one's end of the drag clears it.
const CardDisplay* g_pDraggedCard = nullptr;
// The last left release was a click: the right click that completes a double click then adds
// nothing, even when the table has moved another card under the pointer.
bool g_bLeftClickDone = false;
// A hand trembles: a press that strays no farther than this is still a click.
constexpr int kClickSlop = 4;

// The pile's ragged look: 13 steps, repeating; a whole cycle drifts by (-1, -3).
constexpr int kJitterSteps = 13;
// clang-format off
constexpr int kJitter[kJitterSteps][2] = {
    {0, 0}, {-1, -1}, {1, 0}, {0, -1}, {-1, 1}, {1, 0}, {0, -1},
    {-1, 0}, {0, -1}, {1, 1}, {-1, -1}, {1, 0}, {-1, 0},
};
// clang-format on

int SumOfSteps(int n, int axis) {
    if (n <= 0) return 0;
    int cycle = 0, sum = 0;
    for (int i = 0; i < kJitterSteps; ++i) cycle += kJitter[i][axis];
    // Whole cycles are multiplied and only the rest is walked. For n = 15 on the y axis that is 1
    // * -3 plus the first two steps, 0 and -1, so -4.
    sum = (n / kJitterSteps) * cycle;
    for (int i = 0; i < n % kJitterSteps; ++i) sum += kJitter[i][axis];
    return sum;
}

void EndDrag(const CardDisplay* card) {
    if (g_pDraggedCard && g_pDraggedCard != card) return;
    g_bCardDragging = false;
    g_pDraggedCard = nullptr;
}

}  // namespace

bool IsCardBeingDragged() {
    return g_bCardDragging;
}

void ClearCardDragging() {
    g_bCardDragging = false;
    g_pDraggedCard = nullptr;
    // The finished click is forgotten too, so the right click of a double click that arrives
    // afterwards makes a click of its own.
    g_bLeftClickDone = false;
}

// ---- CardDisplay

CardDisplay::CardDisplay(int owner, kivPlane* plane) : m_nOwner(owner) {
    SetDraggable(true);
    SetDrawsOnlyItsCel(true);
    if (!plane && KIVshell) plane = KIVshell->GetMainPlane();
    m_poPlane = plane;
    kivProp::Init();
}

CardDisplay::~CardDisplay() {
    // Otherwise g_pDraggedCard would dangle, and the flag left set would make the other cards
    // refuse right presses.
    if (g_pDraggedCard == this) EndDrag(this);
}

int CardDisplay::GetCardView() {
    return GetCardViewNumber(m_nCard, m_bFaceDown, m_nVariant);
}

int CardDisplay::GetCardCel() {
    return GetCardCelNumber(m_nCard, m_nVariant, m_bFaceDown);
}

void CardDisplay::Show() {
    if (m_nCard == EMPTY_CARD) {
        Hide();
        return;
    }
    SetView(GetCardView());
    kivProp::SetCel(GetCardCel());
    kivView::Show();
}

void CardDisplay::Hide() {
    if (m_bLeftPressed || m_bRightPressed) {
        // With the press flags down, a release that still arrives takes the drop branch of
        // OnLeftUp and cannot count as a click.
        m_bLeftPressed = m_bRightPressed = false;
        EndDrag(this);
    }
    kivView::Hide();
}

bool CardDisplay::WantsLeftDown(kivEvent& event) {
    return IsSelectable();
}

bool CardDisplay::WantsRightDown(kivEvent& event) {
    return !g_bCardDragging && IsSelectable();
}

void CardDisplay::OnLeftDown(kivEvent& event) {
    // A repeated press on a held card would save the drag priority as the card's own and lose its
    // start position.
    if (IsPressed()) return;
    // The second press of a double click keeps the flag, because OnRightDown must know whether the
    // first release was a click.
    if (!(event.m_nModifiers & MOD_DOUBLE_CLICK)) g_bLeftClickDone = false;
    m_nPressX = event.m_nX;
    m_nPressY = event.m_nY;
    m_bDragged = false;
    if (IsHit(event)) {
        Press(event);
        event.m_bClaimed = true;
    }
    g_bCardDragging = true;
    g_pDraggedCard = this;
    if (IsDraggable()) {
        // The offset keeps the grabbed point under the pointer: a card at x 100 grabbed at 130
        // gives 30, so a move to 200 puts the card at 170.
        SetDragOffsetX(event.m_nX - GetX());
        SetDragOffsetY(event.m_nY - GetY());
        m_nStartX = GetX();
        m_nStartY = GetY();
        m_nSavedPriority = GetPriority();
        SetPriority(GetDragPriority());
    }
}

void CardDisplay::OnMouseMove(kivEvent& event) {
    if (IsHit(event)) event.m_bClaimed = true;
    if (!m_bLeftPressed) return;
    // Only a new press resets the mark, so coming back to the press point still ends in a drop.
    // After a press at x 100, 104 is within the slop and 105 is a drag.
    if (std::abs(event.m_nX - m_nPressX) > kClickSlop || std::abs(event.m_nY - m_nPressY) > kClickSlop)
        m_bDragged = true;
    if (IsDraggable()) SetPosition(event.m_nX - GetDragOffsetX(), event.m_nY - GetDragOffsetY());
}

void CardDisplay::OnLeftUp(kivEvent& event) {
    // Taken before the base class handles the release, so that its treatment of the flag cannot
    // change the decision below.
    const bool pressed = m_bLeftPressed;
    // Tested again, since the pointer may have jumped with no move event before the release.
    if (std::abs(event.m_nX - m_nPressX) > kClickSlop || std::abs(event.m_nY - m_nPressY) > kClickSlop)
        m_bDragged = true;
    kivFeature::OnLeftUp(event);
    if (IsHit(event)) event.m_bClaimed = true;
    if (!pressed || m_bDragged) {
        g_bLeftClickDone = false;
        // OnDrop runs while IsCardBeingDragged is still true, whereas OnClick below runs after the
        // drag has ended.
        OnDrop();
        EndDrag(this);
        return;
    }
    // A click: the card lies where it was before the game is asked.
    if (IsDraggable()) {
        // Even moves within the slop have shifted the card, and the press has raised it.
        SetPriority(m_nSavedPriority);
        SetPosition(m_nStartX, m_nStartY);
    }
    EndDrag(this);
    // The second release of a double click waits for the right click that follows it.
    if (event.m_nModifiers & MOD_DOUBLE_CLICK) return;
    g_bLeftClickDone = true;
    OnClick();
}

void CardDisplay::OnRightDown(kivEvent& event) {
    if (IsPressed() || g_bCardDragging) return;
    if (IsHit(event)) {
        Press(event);
        // The right press holds nothing: with the flags down, OnMouseMove cannot drag the card.
        m_bLeftPressed = m_bRightPressed = false;
        event.m_bClaimed = true;
    }
    // A double click is one click: its first release may have made it already.
    if ((event.m_nModifiers & MOD_DOUBLE_CLICK) && g_bLeftClickDone) {
        g_bLeftClickDone = false;
        return;
    }
    OnClick();
}

// ---- StockDisplay

StockDisplay::StockDisplay(int owner, int variant) : m_nVariant(variant) {}

StockDisplay::~StockDisplay() {
    DeleteEach(m_apCards);
    DeleteEach(m_apEdges);
}

void StockDisplay::Init() {
    kivProp::Init();
}

// The plain display is not selectable, so it wants no presses of its own and clicks are left to
// the pile.
CardDisplay* StockDisplay::CreateCardDisplay(kivPlane* plane) {
    return new CardDisplay(0, plane);
}

CardDisplay* StockDisplay::GetCardDisplay(int index) const {
    return index >= 0 && index < MAX_DECK_SIZE ? m_apCards[size_t(index)] : nullptr;
}

kivView* StockDisplay::GetEdge(int index) const {
    return index >= 0 && index < MAX_DECK_SIZE ? m_apEdges[size_t(index)] : nullptr;
}

int StockDisplay::GetStackOffsetX(int n) {
    return SumOfSteps(n, 0);
}

int StockDisplay::GetStackOffsetY(int n) {
    return SumOfSteps(n, 1);
}

void StockDisplay::ShowCards(int count, CardCode card) {
    // More cards than the pile has slots are drawn as a full pile.
    if (count > MAX_DECK_SIZE) count = MAX_DECK_SIZE;
    if (count < 0) count = 0;
    const int x = GetX(), y = GetY();
    for (int i = 0; i < count; ++i) {
        // The first step is (0, 0), so card 0 lies exactly on the pile's position; card 14 has
        // taken 15 steps and lies at (-2, -4) from it.
        const int cx = x + GetStackOffsetX(i + 1), cy = y + GetStackOffsetY(i + 1);
        CardDisplay*& display = m_apCards[size_t(i)];
        if (!display) display = CreateCardDisplay(m_poPlane);
        display->m_nCard = card;
        display->m_nVariant = m_nVariant;
        display->SetPriority(GetPriority() + i + 1);
        display->SetPosition(cx, cy);
        display->Show();

        kivView*& edge = m_apEdges[size_t(i)];
        if (!edge) {
            edge = new kivView();
            edge->SetPlane(m_poPlane);
            edge->InitView(GetEdgeView(), 0, 0, GetPriority(), -1);
        }
        edge->SetPosition(cx - 2, cy - 1);
        if (i == 0)
            edge->Hide();
        else
            edge->Show();
    }
    // Cards left from a taller pile must be hidden, or GetVisibleCount would still count them.
    for (int i = count; i < MAX_DECK_SIZE; ++i) {
        if (m_apCards[size_t(i)]) m_apCards[size_t(i)]->Hide();
        if (m_apEdges[size_t(i)]) m_apEdges[size_t(i)]->Hide();
    }
    kivView::Show();
}

int StockDisplay::GetVisibleCount() {
    // The search starts at the top, so a hidden card lower down still counts: slots 0 to 4 with
    // slot 2 hidden give 5.
    for (int i = MAX_DECK_SIZE - 1; i >= 0; --i)
        if (m_apCards[size_t(i)] && m_apCards[size_t(i)]->IsVisible()) return i + 1;
    return 0;
}

int StockDisplay::GetTopCardX() {
    const int n = GetVisibleCount();
    return n ? m_apCards[size_t(n - 1)]->GetX() : GetX();
}

int StockDisplay::GetTopCardY() {
    const int n = GetVisibleCount();
    return n ? m_apCards[size_t(n - 1)]->GetY() : GetY();
}

int StockDisplay::GetNextCardX() {
    return GetX() + GetStackOffsetX(GetVisibleCount() + 1);
}

int StockDisplay::GetNextCardY() {
    // The same sum as in ShowCards, so the next layout draws the card at this spot. With 3 visible
    // cards the first four steps add up to (0, -2).
    return GetY() + GetStackOffsetY(GetVisibleCount() + 1);
}

CardDisplay* StockDisplay::GetTopCardDisplay() {
    const int n = GetVisibleCount();
    if (n) return m_apCards[size_t(n - 1)];
    Assert("false", __FILE__, __LINE__);
    return m_apCards[0];
}

void StockDisplay::OnLeftDown(kivEvent& event) {
    // No hit test is made here; the release makes it, so a press that ends off the cards is no
    // click.
    if (!event.m_bClaimed && IsVisible() && IsSelectable()) Press(event);
}

void StockDisplay::OnLeftUp(kivEvent& event) {
    if (IsHit(event) && m_bLeftPressed && IsSelectable()) {
        event.m_bClaimed = true;
        OnClick();
    }
    // Comes last, so that the test above still sees the flag as the press left it.
    kivFeature::OnLeftUp(event);
}

bool StockDisplay::IsHit(kivEvent& event) {
    for (CardDisplay* card : m_apCards)
        if (card && card->IsHit(event)) return true;
    return false;
}

void StockDisplay::SetPosition(int32_t x, int32_t y) {
    // The shift must be taken before the base class stores the new position. Hidden views move as
    // well.
    const int dx = x - GetX(), dy = y - GetY();
    if (dx || dy) {
        for (CardDisplay* card : m_apCards)
            if (card) card->SetPosition(card->GetX() + dx, card->GetY() + dy);
        for (kivView* edge : m_apEdges)
            if (edge) edge->SetPosition(edge->GetX() + dx, edge->GetY() + dy);
    }
    kivView::SetPosition(x, y);
}

void StockDisplay::Hide() {
    for (CardDisplay* card : m_apCards)
        if (card) card->Hide();
    for (kivView* edge : m_apEdges)
        if (edge) edge->Hide();
    kivView::Hide();
}
