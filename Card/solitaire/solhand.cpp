/*
 * Holds a pile's move test and the bookkeeping when cards come and go. CanAccept judges a card by
 * the pile's rule fields, its source pile and its carried run. AddCard then takes the card and its
 * run, or hands over to AddCardUndoing while the game's undo flag is set, and RemoveCard takes
 * them off the pile they left. Each change ends in Relay, which tidies faces, the lone card's
 * place and the stack edges. The next card position is state shared by these steps, so it must be
 * moved on or back with every card.
 */
#include "Card/solitaire/solhand.h"

#include <algorithm>
#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/cardpictures.h"

namespace {

// The stacked pattern's steps, taken in turn.
constexpr int kStackJitter[13][2] = {{0, 0},  {-1, -1}, {1, 0}, {0, -1},  {-1, 1}, {1, 0}, {0, -1},
                                     {-1, 0}, {0, -1},  {1, 1}, {-1, -1}, {1, 0},  {-1, 0}};

// Types whose single card below the top of a tableau pile moves with every card above it.
bool MovesWholeRun(int type) {
    switch (type) {
        case 1:
        case 8:
        case 11:
        case 15:
        case 21:
        case 24:
        case 27:
        case 29:
        case 31:
        case 34:
        case 37:
        case 40:
        case 42:
            return true;
        default:
            return false;
    }
}

void DeleteView(kivView*& view) {
    if (!view) return;
    view->Hide();
    delete view;
    view = nullptr;
}

}  // namespace

SolHand::SolHand(Solitaire_Game& game) : m_game(game) {
    SetSpread(true);
    m_bRegistered = game.RegisterPile(this);
}

SolHand::~SolHand() {
    DeleteView(m_pPileView);
    DeleteView(m_pOutline);
    for (int i = 0; i < m_nEdgeEnd; ++i) DeleteView(m_apStackEdges[i]);
    m_game.UnregisterPile(this);
    RemoveAll();
}

bool SolHand::IsSourceFree(SolCard* card) const {
    const SolHand* source = card->GetPile();
    if (!source || source->m_nLock == 0) return true;
    if (source->m_nLock == 1) return GetKind() == SOL_FOUNDATION;
    return false;
}

// Each pair from the card up to the top must follow this pile's own build rule, so under build
// rule 0 only the top card passes.
bool SolHand::CanMoveRunFrom(SolCard* card) const {
    const int index = IndexOfCard(card);
    if (index < 0) return false;
    for (int i = index + 1; i < Size(); ++i)
        if (!FollowsRule(GetCard(i - 1), GetCard(i))) return false;
    // Run rule 1 forbids splitting a sequence. With 9, 8, 7 face up on a pile that builds down,
    // the 9 may move but the 8 may not, because the 9 below it still continues into it.
    if (m_nRunRule == 1 && index > 0) {
        SolCard* below = GetCard(index - 1);
        if (below->IsFaceUp() && FollowsRule(below, card)) return false;
    }
    return true;
}

bool SolHand::CanAccept(SolCard* card) {
    if (!card || m_nBuildRule == 0) return false;
    // The rank test first: it turns most cards away.
    if (!AcceptsOnEmpty(card) && !FollowsRule(GetTopCard(), card)) return false;
    const int kind = GetKind();
    SolHand* source = card->GetPile();
    const kivList* carriedRun = card->GetCarriedRun();
    const int carried = carriedRun ? carriedRun->Size() : 0;
    if (kind == SOL_FOUNDATION) {
        // A foundation takes one card at a time, and that card must be the top of its pile, except
        // from a reserve in type 15.
        if (carried > 0) return false;
        const bool flowerReserve = m_game.GetType() == 15 && source && source->GetKind() == SOL_RESERVE;
        if (!flowerReserve && source && source->GetTopCard() != card) return false;
    }
    // The capacity test needs the number of cards that will really arrive. In the whole-run types
    // a card without a carried run still brings all above it: index 7 of a 10-card tableau pile
    // counts as 3.
    int moving = 1 + carried;
    if (moving == 1 && source && source->GetKind() == SOL_TABLEAU && source->GetTopCard() != card &&
        MovesWholeRun(m_game.GetType()))
        moving = source->Size() - source->IndexOfCard(card);
    if (Size() + moving > m_nMaxCards) return false;
    if (!IsSourceFree(card)) return false;
    if (kind == SOL_WASTE && source && source->GetKind() == SOL_TABLEAU) return false;
    return true;
}

// Prepares the position for the next card, so it must run after the current one is in the list and
// has been placed.
void SolHand::AdvanceLayout() {
    if (IsSpread()) {
        AdvanceFan();
    } else {
        RelayFanTable();
        ShowTopMarker();
    }
}

void SolHand::TakeCard(SolCard* card, bool place) {
    AddToEnd(card);
    card->SetOwner(GetId());
    card->SetPile(this);
    // The card is already counted here: with the base GetTopPriority, the third card gets 3 + 5 =
    // 8.
    card->SetPriority(GetTopPriority());
    if (!place) return;
    card->SetPosition(GetNextX(), GetNextY());
    card->ShowFace();
    AdvanceLayout();
}

void SolHand::AddCard(SolCard* card) {
    if (!card) return;
    card->SetPlaced(true);
    if (m_game.m_bUndoing) {
        AddCardUndoing(card);
        Relay(-1);
        return;
    }
    const int type = m_game.GetType();
    // Read before TakeCard overwrites the card's pile link. The source pile's RemoveCard must come
    // after this method, since it drops the carried run that is read below.
    SolHand* source = card->GetPile();
    if (!m_game.m_bDealing) {
        card->PushMove();
        // A card counts once, on reaching the foundations from elsewhere; a move between two
        // foundations leaves the score alone.
        if ((!source || source->GetKind() != SOL_FOUNDATION) && GetKind() == SOL_FOUNDATION)
            m_game.m_nScore++;
        if (type == 30 && GetKind() == SOL_FOUNDATION) card->MarkNewestMove();
    } else if (type == 15 && GetId() == 6) {
        // The 1 is added because the card is not in the list yet: with 4 cards here this stores 4
        // + 5 + 1 = 10, the priority TakeCard gives it as the fifth.
        card->SetDealtPlace(GetNextX(), GetNextY(), GetTopPriority() + 1);
    }
    // During the deal a card is only listed, linked and given its priority, without a position or
    // a face, apart from type 30's foundations.
    const bool place = !m_game.m_bDealing || (type == 30 && GetKind() == SOL_FOUNDATION);
    const bool slot = (type == 48 || type == 49) && GetId() == 0 && !m_game.m_bDealing;
    if (slot) {
        AddToEnd(card);
        card->SetOwner(GetId());
        card->SetPile(this);
        int x = -1, y = -1;
        // The free spot is asked for before SetSelection records the card.
        GetSelection(x, y);
        card->SetPosition(x, y);
        SetSelection(card);
        card->SetPriority(GetSelectedCard(card));
        card->ShowFace();
    } else {
        TakeCard(card, place);
    }
    if (kivList* run = card->GetCarriedRun()) {
        // No move is pushed for these cards here; on undo they follow the first card through its
        // entry's bCarriedRun.
        for (int i = 0; i < run->Size(); ++i) {
            auto* carried = static_cast<SolCard*>(run->At(i));
            carried->SetPlaced(true);
            TakeCard(carried, true);
        }
    }
    Relay(-1);
}

// Runs on the pile that gets the card back; until the end, the card's pile link names the pile it
// is leaving.
void SolHand::AddCardUndoing(SolCard* card) {
    SolHand* current = card->GetPile();
    // A card going back between two foundations was never counted.
    if (current && current->GetKind() == SOL_FOUNDATION && GetKind() != SOL_FOUNDATION) m_game.m_nScore--;
    const SolMoveEntry& entry = card->GetNewestMove();
    // Must come before the card is appended, or GetTopCard would return the card itself.
    if (entry.bLayOnFaceDown)
        if (SolCard* below = GetTopCard()) below->ShowBack();
    AddToEnd(card);
    card->SetOwner(GetId());
    if (m_game.GetType() == 15 && GetId() == 6) {
        card->SetPosition(card->GetDealtX(), card->GetDealtY());
        card->SetPriority(card->GetDealtPriority());
        // Back in its dealt place among the bouquet's cards too, not on the end.
        Delete(card);
        // With dealt priorities 6, 8 and 9 here and 7 on the card, the search stops at index 1 and
        // the card goes in after the 6.
        int at = 0;
        while (at < Size() && GetCard(at)->GetDealtPriority() < card->GetDealtPriority()) ++at;
        if (at == 0)
            AddToFront(card);
        else
            AddAfter(GetCard(at - 1), card);
    } else {
        card->SetPosition(GetNextX(), GetNextY());
        card->SetPriority(GetTopPriority());
    }
    card->ShowFace();
    AdvanceLayout();
    if (entry.bCarriedRun && current) {
        // The card is still in the list of the pile it leaves, so its index marks where the run
        // starts; it is removed last.
        const int from = current->IndexOfCard(card);
        // The cards above it, listed first: taking them changes the pile they leave.
        std::array<SolCard*, kSolMaxCards> moved;
        size_t count = 0;
        for (int i = from + 1; i < current->Size() && count < moved.size(); ++i)
            moved[count++] = current->GetCard(i);
        for (size_t i = 0; i < count; ++i) TakeCard(moved[i], true);
        for (size_t i = 0; i < count; ++i) current->RemoveCard(moved[i]);
    }
    if (current) current->RemoveCard(card);
    card->SetPile(this);
}

void SolHand::RemoveCard(SolCard* card) {
    // A card that is not in this pile changes nothing.
    if (!card || Delete(card) < 0) return;
    if (kivList* run = card->GetCarriedRun()) {
        // Every card moved the fan on by one step, so each one removed moves it back by one.
        for (int i = 0; i < run->Size(); ++i) {
            Delete(run->At(i));
            RetreatFan();
        }
        card->DropCarriedRun();
    }
    if (IsSpread())
        RetreatFan();
    else
        RelayFanTable();
    if (SolCard* top = GetTopCard()) top->ShowFace();
    Relay(-1);
}

void SolHand::Relay(int fromIndex) {
    if (!m_pPileView) return;
    // A fromIndex of 0 or more is used as a card count, and the card at fromIndex - 1 is the one
    // turned; a negative value means the whole pile.
    const int n = fromIndex >= 0 ? fromIndex : Size();
    const bool clock = m_game.GetType() == 9;
    if (n > 1) {
        if (fromIndex >= 0)
            if (SolCard* card = GetCard(n - 1)) {
                if (clock)
                    card->ShowBack();
                else
                    card->ShowFace();
            }
        // The edge at index n belongs to a stack of n cards. With 3 cards left, edge 3 stays and
        // those from 4 up are hidden.
        for (int i = n + 1; i < m_nEdgeEnd; ++i)
            if (m_apStackEdges[i]) m_apStackEdges[i]->Hide();
    } else if (n == 1) {
        SolCard* card = GetCard(0);
        if (card) {
            if (m_pOutline) card->SetPriority(m_pOutline->GetPriority() + 2);
            // Needed on a stacked pile that was emptied: RelayFanTable left the next position at
            // base - 2, base - 1, and the first new card was put there.
            card->SetPosition(m_nBaseX, m_nBaseY);
            if (clock && GetKind() != SOL_FLIP && m_game.m_bMoveUnderWay && !card->IsDragged())
                card->ShowBack();
            else if (!clock)
                card->ShowFace();
        }
        HideMarkers();
    } else {
        HideMarkers();
    }
}

void SolHand::Place(bool withPileView, bool withOutline) {
    m_nBaseX = GetHomeX();
    m_nBaseY = GetHomeY();
    SetNextX(GetHomeX());
    SetNextY(GetHomeY());
    // Both views are made once, so a pile may be placed again without a second set.
    if (withPileView && !m_pPileView) m_pPileView = new kivView;
    if (withOutline && !m_pOutline) {
        const int type = m_game.GetType();
        int view = pictures::kSolTableauOutline, cel = 0;
        switch (GetKind()) {
            case SOL_FOUNDATION:
                view = pictures::kSolFoundationOutline, cel = type == 5 ? 1 : 2;
                break;
            case SOL_WASTE:
                view = pictures::kSolWasteOutline, cel = type == 21 ? 4 : 1;
                break;
            case SOL_FLIP:
                view = pictures::kSolFlipOutline, cel = 4;
                break;
            case SOL_RESERVE:
                view = pictures::kSolReserveOutline, cel = 6;
                break;
            default:
                break;
        }
        m_pOutline = new kivView;
        m_pOutline->InitView(view, m_nBaseX - 5, m_nBaseY - 5, IsArcadeType(type) ? 2 : 1, -1);
        m_pOutline->SetCel(cel);
        m_pOutline->Show();
    }
    ShowBaseRankOutline();
}

void SolHand::SetFoundationBase(SolCard* card) {
    for (int i = 0; i < m_game.GetRegisteredPileCount(); ++i)
        if (SolHand* pile = m_game.GetRegisteredPile(i); pile && pile->GetKind() == SOL_FOUNDATION) {
            pile->m_nBaseRank = card->GetRank();
            pile->ShowBaseRankOutline();
        }
}

void SolHand::ShowBaseRankOutline() {
    if (!m_pOutline || GetKind() != SOL_FOUNDATION || m_nEmptyRule != 3) return;
    // Base rank 11 shows cel 6 + 11 = 17; a rank outside 1 to 13 shows the plain cel 5.
    const bool ranked = m_nBaseRank >= 1 && m_nBaseRank <= 13;
    m_pOutline->SetCel(ranked ? kSolOutlineRankCel + m_nBaseRank : kSolOutlinePlainCel);
}

void SolHand::RelayFanTable() {
    int x = m_nBaseX, y = m_nBaseY;
    // The position is worked out from the count alone, so adding and removing agree. Four cards
    // take three steps, (0,0), (-1,-1) and (1,0), which with the final offset gives base - 2, base
    // - 2.
    for (int i = 0; i < Size() - 1; ++i) {
        x += kStackJitter[i % 13][0];
        y += kStackJitter[i % 13][1];
    }
    SetNextX(x - 2);
    SetNextY(y - 1);
}

void SolHand::ShowTopMarker() {
    const int count = Size();
    if (count <= 0 || count >= kSolStackEdges) return;
    kivView*& edge = m_apStackEdges[count];
    if (!edge) {
        edge = new kivView;
        edge->InitView(kCardEdgeView, GetNextX(), GetNextY(), -1000, -1);
        // Keeps every edge below m_nEdgeEnd, the bound to which the destructor, Relay and
        // HideMarkers walk.
        m_nEdgeEnd = std::max(m_nEdgeEnd, count + 1);
    }
    edge->SetPosition(GetNextX(), GetNextY());
    edge->Show();
}

void SolHand::HideMarkers() {
    for (int i = 0; i < m_nEdgeEnd; ++i)
        if (kivView* edge = m_apStackEdges[i]) edge->Hide();
}

int SolHand::GetStackPicture(int n) const {
    // Here n and the pile's own size both matter: n = 8 gives 27629 on a pile of 12 and 27630 on a
    // pile of 9.
    if (n <= 5) return 27631;
    return Size() > 10 ? 27629 : 27630;
}
