/*
 * Shows the undealt cards as a heap of backs and turns cards from the deck onto the game's waste
 * pile. The count says how many backs remain, while the deck's deal index says where dealing goes
 * on, so drawing and recycling have to move both. A press and release on the heap sets m_bBusy and
 * calls DrawCards, which clears it on every way out. Refresh follows a change of the count: it
 * redraws the heap or, at zero, hides it and tells the game.
 */
#include "Card/solitaire/solstock.h"

#include <algorithm>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "kivlib/kivevent.h"
#include "kivlib/platform/kivassert.h"

namespace {

constexpr const char* kStockSource = "Card/solitaire/solstock";
// Steps from one back to the next, not offsets from the stock's corner: Redraw adds them up. The
// fourth back thus lies at (0, -2), and each full round of 13 shifts the heap by (-1, -3).
constexpr int kJitter[13][2] = {{0, 0},  {-1, -1}, {1, 0}, {0, -1},  {-1, 1}, {1, 0}, {0, -1},
                                {-1, 0}, {0, -1},  {1, 1}, {-1, -1}, {1, 0},  {-1, 0}};

}  // namespace

int SolCardDisplay::GetCardCel() {
    if (m_nCard == FACE_DOWN_CARD || m_bFaceDown) return 0;
    const int suit = GetSuit(m_nCard);
    int rank = GetRank(m_nCard);
    if (rank == 14) rank = 1;
    // Each suit takes 13 cels in a row, and rank 14 was folded to 1 above so that it comes first:
    // suit 2 with rank 14 gives 26, suit 3 with rank 13 gives 51.
    const int base = suit == 1 ? 13 : suit == 2 ? 26 : suit == 3 ? 39 : 0;
    return base + rank - 1;
}

SolStock::SolStock(Solitaire_Game& game) : m_game(game) {}

SolStock::~SolStock() {
    // The stock owns the backs and edges that Redraw creates as they are needed.
    for (SolCardDisplay*& image : m_apImages) {
        delete image;
        image = nullptr;
    }
    for (kivView*& edge : m_apEdges) {
        delete edge;
        edge = nullptr;
    }
}

void SolStock::Init() {
    kivProp::Init();
    m_bPressed = false;
    m_bBusy = false;
}

void SolStock::SetPosition(int32_t x, int32_t y) {
    kivActor::SetPosition(x, y);
    m_nX = x;
    m_nY = y;
}

void SolStock::Hide() {
    // Marks that no laid back can be reused, so the next Redraw places and shows each one afresh.
    m_nLaidCount = -1;
    for (int i = 0; i < m_nImagesMade; ++i) {
        m_apImages[i]->Hide();
        m_apEdges[i]->Hide();
    }
    kivView::Hide();
}

bool SolStock::CanDraw() {
    const int type = m_game.GetType();
    if (IsTwoDeckType(type)) {
        if (m_nCount < 0 || m_nCount >= 105) Assert("size >= 0 && size < 105", kStockSource, __LINE__);
    } else if (m_nCount < 0 || m_nCount >= 55) {
        Assert("size >= 0 && size < 55", kStockSource, __LINE__);
    }
    // In type 44 the stock stays closed until pile 11 has a base rank.
    if (type == 44) {
        SolHand* foundation = m_game.GetHand(11);
        if (foundation && foundation->m_nBaseRank == 0) return false;
    }
    // A full waste takes no turned card.
    if (SolHand* waste = m_game.GetWastePile(); waste && waste->Size() >= waste->m_nMaxCards) return false;
    // The square games and Slide turn their cards themselves.
    return !m_bBusy && m_nCount != 0 && !m_game.m_bGameOver && !m_game.m_bMoveUnderWay && type != 10 &&
           type != 9 && type != 25 && type != 30;
}

bool SolStock::DrawCards() {
    SolHand* waste = m_game.GetWastePile();
    if (!waste || waste->Size() >= waste->m_nMaxCards) {
        m_bBusy = false;
        return false;
    }
    if (m_nDrawCount <= 0 || m_nDrawCount >= 53)
        Assert("numCardsToGet > 0 && numCardsToGet < 53", kStockSource, __LINE__);
    // Lowered by the full draw before any card moves and held at zero: 2 cards left with a draw of
    // 3 leaves 0. The loop below stops by the deal index, not by this count.
    m_nCount = std::max(0, m_nCount - m_nDrawCount);
    Solitaire_Deck& deck = *m_game.GetDeck();
    int moved = 0, inPlay = 0;
    while (moved < m_nDrawCount && deck.GetDealIndex() >= 0) {
        auto* card = static_cast<SolCard*>(deck.DealCard());
        if (!card) break;
        if (card->IsPlaced()) {
            // Cards still on the table stay in the deck and are passed over here. Once as many
            // have been skipped as the deck holds, there is nothing to turn and the draw gives up.
            if (++inPlay >= deck.Size()) {
                Assert("numCardsInPlay != solGame->deck->Size()", kStockSource, __LINE__);
                m_bBusy = false;
                return false;
            }
            continue;
        }
        if (!waste) break;
        waste->AddCard(card);
        ++moved;
        // Asked for again after each card, as the game may name another waste pile for the next
        // one.
        if (moved < m_nDrawCount) waste = m_game.GetWastePile();
    }
    // One draw is one move however many cards it turns; cards turned while dealing or within a
    // group move add none of their own.
    if (!m_game.m_bDealing && !m_game.m_bGroupMove) deck.m_nMoveCounter++;
    Refresh();
    m_bBusy = false;
    const int type = m_game.GetType();
    if ((type == 45 || type == 48 || type == 49) && !m_game.m_bClockStarted) {
        m_game.m_bClockStarted = true;
        m_game.StartArcadeClock();
    }
    if (type == 45) {
        m_game.m_bRunStarted = false;
        m_game.CheckGameOver();
    } else if (type == 49) {
        m_game.CheckGameOver();
    }
    if (m_nCount == 0) {
        if (m_nDrawCount == 1) Hide();
        m_game.GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
    }
    if (type != 49 && type != 48 && type != 10 && type != 25) m_game.PlaySound(kSolMoveSound);
    m_game.ShowPlayableCards();
    return true;
}

void SolStock::RecycleWaste() {
    const int limit = IsTwoDeckType(m_game.GetType()) ? 103 : 51;
    // Deal indexes start at 0, so a stock count of 52 is cut to 51, the last card of a single
    // deck. Starting from the top is fine with cards still in play, because DrawCards skips those
    // marked as placed.
    const int index = std::min(m_game.m_nStockCount, limit);
    SolHand* waste = m_game.GetWastePile();
    if (!waste) return;
    m_game.m_bRecycling = true;
    m_nCount = waste->Size();
    Solitaire_Deck& deck = *m_game.GetDeck();
    deck.SetDealIndex(index);
    Refresh();
    // The cards are only detached here and the pile is emptied afterwards, so its size holds
    // steady during the loop. Clearing the placed mark is what lets DrawCards turn them again.
    for (int i = 0; i < waste->Size(); ++i) {
        SolCard* card = waste->GetCard(i);
        card->SetPlaced(false);
        card->SetPosition(m_nX, m_nY);
        card->PushMove();
        card->SetOwner(-1);
        card->SetPile(nullptr);
        card->Hide();
    }
    waste->RemoveAll();
    // Back to the base position, so that the next turned card starts the fan anew.
    waste->SetNextX(waste->m_nBaseX);
    waste->SetNextY(waste->m_nBaseY);
    waste->Relay(-1);
    deck.m_nMoveCounter++;
    m_game.m_bRecycling = false;
    m_game.PlaySound(kSolMoveSound);
}

SolCardDisplay* SolStock::NewCardImage() {
    return new SolCardDisplay(GetPlane());
}

void SolStock::Redraw() {
    int sx = 0, sy = 0;
    const int count = std::min(m_nCount, kSolStockImages);
    const int priority = GetPriority();
    // The backs the last redraw laid at the same place and priority are left as they are.
    int kept = 0;
    if (m_nLaidCount >= 0 && m_nLaidX == m_nX && m_nLaidY == m_nY && m_nLaidPriority == priority)
        kept = std::min(count, m_nLaidCount);
    for (int i = 0; i < count; ++i) {
        // Added up for kept backs too, since the place of a later back is the sum of all the steps
        // before it.
        sx += kJitter[i % 13][0];
        sy += kJitter[i % 13][1];
        if (i < kept) continue;
        SolCardDisplay*& image = m_apImages[i];
        if (!image) image = NewCardImage();
        image->m_nCard = FACE_DOWN_CARD;
        image->m_nVariant = 0;
        image->SetPriority(priority + i + 1);
        image->SetPosition(m_nX + sx, m_nY + sy);
        image->Show();
        kivView*& edge = m_apEdges[i];
        if (!edge) {
            edge = new kivView;
            edge->SetPlane(GetPlane());
            edge->InitView(kCardEdgeView, 0, 0, priority, -1);
        }
        edge->SetPosition(m_nX + sx - 2, m_nY + sy - 1);
        if (i == 0)
            edge->Hide();
        else
            edge->Show();
    }
    m_nImagesMade = std::max(m_nImagesMade, count);
    // Beyond the backs laid last time every image is hidden already.
    const int hideEnd = m_nLaidCount >= 0 ? std::min(m_nLaidCount, m_nImagesMade) : m_nImagesMade;
    // Going from 8 backs to 5 keeps the first five and hides only 5, 6 and 7. After Hide the laid
    // count is -1, and the range then runs to the last image ever made.
    for (int i = std::max(count, 0); i < hideEnd; ++i) {
        m_apImages[i]->Hide();
        m_apEdges[i]->Hide();
    }
    m_nLaidCount = std::max(count, 0);
    m_nLaidX = m_nX;
    m_nLaidY = m_nY;
    m_nLaidPriority = priority;
}

void SolStock::Refresh() {
    if (m_nCount <= 0) {
        Hide();
        m_game.OnStockEmpty();
        return;
    }
    Redraw();
    kivFeature::Show();
}

int SolStock::GetShownImages() const {
    int shown = 0;
    for (int i = 0; i < m_nImagesMade; ++i)
        if (m_apImages[i]->IsVisible()) ++shown;
    return shown;
}

void SolStock::HandleEvent(kivEvent& event) {
    // A stock that was pressed goes on listening outside its area, so that a release elsewhere
    // still ends the press.
    if (!ContainsPoint(event.m_nX, event.m_nY) && !m_bPressed) return;
    if (event.m_bClaimed) return;
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        if (!ContainsPoint(event.m_nX, event.m_nY)) return;
        // The second press of a left double-click is neither claimed nor remembered, so its
        // release draws no card.
        if ((event.m_nModifiers & MOD_RIGHT_BUTTON) || !(event.m_nModifiers & MOD_DOUBLE_CLICK)) {
            m_bPressed = true;
            event.m_bClaimed = true;
        }
        return;
    }
    if (event.m_nType != EVENT_MOUSE_UP) return;
    if (ContainsPoint(event.m_nX, event.m_nY) && m_bPressed && CanDraw()) {
        const int type = m_game.GetType();
        if (type == 45 || type == 49) m_game.m_nStockTurns++;
        // Must be set after CanDraw, which refuses a busy stock.
        m_bBusy = true;
        const bool shown = DrawCards();
        m_game.GetHost().ShowStockHelp(m_nX, m_nY, m_nCount);
        // Undo is offered only once a move has been counted, and not in the arcade types or types
        // 14 and 9.
        if (!IsArcadeType(type) && type != 14 && type != 9 && m_game.GetDeck()->m_nMoveCounter > 0) {
            m_game.GetHost().EnableUndoItem(true);
            m_game.EnableUndoButton(true);
            // The table has not changed since a finished turn showed them.
            if (!shown) m_game.ShowPlayableCards();
        }
        m_bPressed = false;
        event.m_bClaimed = true;
        return;
    }
    // The release fell outside or no card may be drawn: the press is dropped and the event left
    // unclaimed.
    m_bPressed = false;
}
