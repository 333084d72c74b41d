/*
 * Drags solitaire cards with the mouse, records their moves and takes them back. CanPickUp starts
 * a drag by raising priorities and gathering the cards above into the carried run; HandleEvent
 * then shifts card and run together until a release, or leaving the plane, hands the card to
 * DropCard. PushMove has to run while the card is still in its old pile, since it stores the owner
 * and looks at the card below. UndoMove reads the newest entry, puts the card back and drops the
 * entry. The deck builds the cards and holds the counter that stamps the entries.
 */
#include "Card/solitaire/solcard.h"

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/cardpictures.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kDragPriorityBase = 500;
constexpr int kCtrlZ = 26;

}  // namespace

SolCard::SolCard(Solitaire_Game& game) : m_game(game) {}

SolCard::~SolCard() {
    Hide();
    // This parks the list in m_pSpareRun, or deletes it when a spare is already held, so the card
    // frees it either way.
    DropCarriedRun();
    if (m_pMarker) {
        m_pMarker->Hide();
        delete m_pMarker;
    }
}

void SolCard::Init() {
    DravoCard::Init();
    // A repeated Init keeps the marker it has; making another would leak the first.
    if (!m_pMarker) {
        m_pMarker = new kivView;
        m_pMarker->InitView(pictures::kReviewCardShade, 0, 0, GetPriority() + 1, -1);
        m_pMarker->SetCel(0);
        m_pMarker->Hide();
    }
}

void SolCard::ResetState() {
    ClearFlags();
    SetMotion(nullptr);
    SetOwner(-1);
    Hide();
    m_pPile = nullptr;
    DropCarriedRun();
    m_pLeftCover = m_pRightCover = m_pDealtLeftCover = m_pDealtRightCover = nullptr;
    m_bPlaced = false;
    m_bDragged = false;
    m_history.clear();
}

kivList& SolCard::CarriedRun() {
    // Ownership passes from the unique_ptr to the raw pointer here, and DropCarriedRun passes it
    // back.
    if (!m_pCarriedRun) m_pCarriedRun = m_pSpareRun ? m_pSpareRun.release() : new kivList;
    return *m_pCarriedRun;
}

void SolCard::DropCarriedRun() {
    if (!m_pCarriedRun) return;
    m_pCarriedRun->RemoveAll();
    // Kept for the next run rather than made again.
    if (!m_pSpareRun)
        m_pSpareRun.reset(m_pCarriedRun);
    else
        delete m_pCarriedRun;
    m_pCarriedRun = nullptr;
}

void SolCard::PushMove() {
    // Dropping the oldest entry first keeps the history at 500 entries or fewer.
    if (m_history.size() >= static_cast<size_t>(kSolHistorySize)) m_history.erase(m_history.begin());
    SolMoveEntry& entry = m_history.emplace_back();
    Solitaire_Deck& deck = *m_game.GetDeck();
    // The stamp is the counter before it advances, so a move that does not count shares its number
    // with the next one recorded.
    entry.nMove = deck.m_nMoveCounter;
    entry.nPile = GetOwner();
    entry.bWasFaceDown = !IsFaceUp();
    if (m_pPile) {
        const int index = m_pPile->IndexOfCard(this);
        SolCard* below = index > 0 ? m_pPile->GetCard(index - 1) : nullptr;
        entry.bLayOnFaceDown = below && !below->IsFaceUp();
    }
    entry.bCarriedRun = m_pCarriedRun != nullptr;

    // Cards coming from the stock, and cards moved while the waste is recycled, leave the counter
    // alone.
    bool counts = entry.nPile != kSolFromStock && !m_game.m_bRecycling;
    const int type = m_game.GetType();
    // Types 31 and 42 use up each flag on the first card recorded, mark that entry and go on
    // counting. In the other types the flags stay set and stop the counter, so the cards of the
    // group share one number.
    if (type == 31 || type == 42) {
        if (m_game.m_bSuitRemoval) {
            m_game.m_bSuitRemoval = false;
            entry.bSuitRemoval = true;
        }
        if (m_game.m_bGroupMove) {
            m_game.m_bGroupMove = false;
            entry.bGroupFirst = true;
        }
    } else if (m_game.m_bGroupMove || m_game.m_bSuitRemoval) {
        counts = false;
    }
    if (counts) deck.m_nMoveCounter++;
}

void SolCard::DropNewestMove() {
    if (m_history.empty()) return;
    // A full history keeps its oldest entry in the last place as well.
    if (m_history.size() == static_cast<size_t>(kSolHistorySize)) {
        const SolMoveEntry oldest = m_history.front();
        m_history.insert(m_history.begin(), oldest);
    }
    m_history.pop_back();
}

void SolCard::UndoMove() {
    // Copied, because GetNewestMove returns a reference into the history, and the entry has to
    // outlast the calls below. The history must not be empty: an empty one yields kNoMove, whose
    // pile of -1 reads as a return to the stock.
    const SolMoveEntry entry = GetNewestMove();
    SolStock* stock = m_game.GetStock();
    Solitaire_Deck& deck = *m_game.GetDeck();
    if (entry.nPile == kSolFromStock) {
        if (stock) {
            stock->SetCount(stock->GetCount() + 1);
            deck.SetDealIndex(IsTwoDeckType(m_game.GetType()) ? 103 : 51);
            stock->Refresh();
        }
        m_game.Redeal();
        m_bPlaced = false;
        if (entry.bWasFaceDown)
            ShowBack();
        else
            ShowFace();
        if (stock) SetPosition(stock->GetX(), stock->GetY());
        Hide();
        SetOwner(-1);
        // The removal goes through m_pPile, so the pointer is cleared only afterwards.
        if (SolHand* pile = m_pPile) pile->RemoveCard(this);
        m_pPile = nullptr;
        m_game.OnStockUndo();
        if (m_game.GetType() == 20) m_game.m_nScore--;
    } else {
        // The hook runs before AddCard, while the card still has the owner it is about to lose.
        m_game.OnCardUndo(this);
        // An owner of -1 means that the card now lies in the stock, so putting it back on a pile
        // takes one off the stock's count.
        if (GetOwner() == -1 && stock) {
            stock->SetCount(stock->GetCount() - 1);
            stock->Refresh();
        }
        if (SolHand* pile = m_game.GetHand(entry.nPile)) pile->AddCard(this);
    }
    // Tested only once the card has its pile again, because m_pPile decides whether there are
    // links to restore.
    if (m_game.GetType() == 26 && m_pPile && m_pPile->GetId() == 0) RestoreCoverLinks();
    DropNewestMove();
}

void SolCard::RestoreCoverLinks() {
    SolHand* pile = m_game.GetHand(0);
    if (!pile) return;
    for (int i = 0; i < pile->Size(); ++i) {
        SolCard* card = pile->GetCard(i);
        if (!card->m_pLeftCover && card->m_pDealtLeftCover == this) card->m_pLeftCover = this;
        if (!card->m_pRightCover && card->m_pDealtRightCover == this) card->m_pRightCover = this;
    }
}

bool SolCard::CanPickUp(int x, int y) {
    if (m_game.m_bMoveUnderWay) return true;
    if (!m_pPile) return false;
    const int index = m_pPile->IndexOfCard(this);
    const int top = m_pPile->Size() - 1;
    // In type 15 a reserve card counts as a top card wherever it lies, and it takes no cards
    // along.
    const bool flowerReserve = m_game.GetType() == 15 && m_pPile->GetKind() == SOL_RESERVE;
    const bool isTop = index == top || flowerReserve;
    if (!IsFaceUp() && !isTop) return false;
    if (m_pPile->m_nLock != 0 && m_pPile->m_nLock != 1) return false;
    if (!isTop) {
        // Rule 0 forbids lifting a run, rules 1 and 2 ask the pile, and another value lets a
        // face-up card take whatever lies above it.
        const int rule = m_pPile->m_nRunRule;
        if (rule == 0) return false;
        if ((rule == 1 || rule == 2) && !m_pPile->CanMoveRunFrom(this)) return false;
    }

    // The checks are over, so a refusal has changed nothing; from here on the drag state is
    // written.
    RememberPriority();
    SetPriority(kDragPriorityBase);
    RememberPosition();
    // The offset is pointer minus card: a card at x 100 grabbed at 130 stores 30, and a pointer
    // moved to 200 then places it at 170.
    SetGrab(x - GetX(), y - GetY());
    if (!flowerReserve) {
        for (int i = index + 1; i <= top; ++i) {
            SolCard* above = m_pPile->GetCard(i);
            above->RememberPriority();
            // Adding the pile index keeps the run in order above the grabbed card: with that card
            // at index 3, it has 500 and the next two get 504 and 505.
            above->SetPriority(kDragPriorityBase + i);
            above->RememberPosition();
            above->SetGrab(x - above->GetX(), y - above->GetY());
            CarriedRun().AddToEnd(above);
        }
    }
    m_game.m_bMoveUnderWay = true;
    return true;
}

void SolCard::ShowMarker() {
    if (!m_pMarker) return;
    // Priority and place are copied at each showing, since the card may have moved since Init.
    m_pMarker->SetPriority(GetPriority() + 1);
    m_pMarker->SetPosition(GetX(), GetY());
    m_pMarker->Show();
}

void SolCard::HideMarker() {
    if (m_pMarker) m_pMarker->Hide();
}

void SolCard::HandleEvent(kivEvent& event) {
    const bool isKey = event.m_nType == EVENT_KEY;
    // Leaving the plane ends the drag as a drop. This comes before the claimed and busy tests, so
    // neither can hold the card in the drag.
    if (m_bDragged && event.m_nType == EVENT_MOUSE_MOVE) {
        const int width = m_poPlane ? m_poPlane->GetWidth() : 800;
        const int height = m_poPlane ? m_poPlane->GetHeight() : 600;
        if (event.m_nX < 0 || event.m_nX > width || event.m_nY < 0 || event.m_nY > height) {
            m_bDragged = false;
            m_game.DropCard(this);
            return;
        }
    }
    if (!isKey) {
        // A dragged card goes on taking mouse events when the pointer is no longer over it.
        if (!IsHit(event) && !m_bDragged) return;
        if (event.m_bClaimed) return;
        if (m_game.IsBusy()) return;
    }
    switch (event.m_nType) {
        case EVENT_MOUSE_DOWN: {
            // The press is claimed even when no branch below acts on it.
            event.m_bClaimed = true;
            if (kivView* highlight = m_game.GetHighlightOf(this)) highlight->Hide();
            if (m_pPile && m_game.GetType() != 15)
                for (int i = m_pPile->IndexOfCard(this) + 1; i < m_pPile->Size(); ++i)
                    if (kivView* highlight = m_game.GetHighlightOf(m_pPile->GetCard(i))) highlight->Hide();
            if ((event.m_nModifiers & MOD_RIGHT_BUTTON) && !m_bDragged && !m_game.m_bMoveUnderWay) {
                if (IsFaceUp())
                    m_game.AutoMoveCard(this, event.m_nX, event.m_nY);
                else
                    m_game.ShowPlayableCards();
            } else if ((event.m_nModifiers & MOD_LEFT_BUTTON) && !m_bDragged && !m_game.m_bMoveUnderWay &&
                       IsFaceUp()) {
                m_game.PickUpCard(this, event.m_nX, event.m_nY);
            }
            break;
        }
        case EVENT_MOUSE_MOVE:
            if (m_bDragged && m_game.m_bMoveUnderWay) {
                SetPosition(event.m_nX - m_nGrabX, event.m_nY - m_nGrabY);
                if (m_pCarriedRun)
                    for (int i = 0; i < m_pCarriedRun->Size(); ++i) {
                        // The cast requires that the run holds nothing but SolCards, as CanPickUp
                        // fills it.
                        auto* card = static_cast<SolCard*>(m_pCarriedRun->At(i));
                        card->SetPosition(event.m_nX - card->m_nGrabX, event.m_nY - card->m_nGrabY);
                    }
            }
            break;
        case EVENT_MOUSE_UP:
            if ((event.m_nModifiers & MOD_LEFT_BUTTON) && m_bDragged) {
                m_bDragged = false;
                m_game.DropCard(this);
                event.m_bClaimed = true;
            }
            break;
        case EVENT_KEY:
            if (event.m_nKey == kCtrlZ) {
                // An undo waits until no move or other undo is under way and needs the menu item
                // enabled; the key is claimed in any case.
                if (!m_game.m_bMoveUnderWay && m_game.GetHost().IsUndoItemEnabled() && !m_game.m_bUndoing)
                    m_game.PressUndo();
                event.m_bClaimed = true;
            }
            break;
        default:
            break;
    }
}

Solitaire_Deck::Solitaire_Deck(Solitaire_Game& game, int type) {
    const bool aceHigh = type == 0;
    auto add = [&](int rank, int suit) {
        auto* card = new SolCard(game);
        AddCard(card, rank, suit, aceHigh);
        // Read after AddCard, so Size() - 1 is this card's own index: 0 for the first, 51 for the
        // last of one full pack.
        card->SetSerial(Size() - 1);
        card->SetOwner(-1);
        card->ResetState();
    };
    const int packs = IsTwoDeckType(type) ? 2 : 1;
    for (int pack = 0; pack < packs; ++pack) {
        for (int suit = 0; suit < 4; ++suit) {
            if (type == 14) {
                // Six ranks in four suits make 24 cards, which matches the full deal index of 23.
                for (int rank : {9, 10, 11, 12, 13, 1}) add(rank, suit);
                continue;
            }
            for (int rank = 1; rank <= 13; ++rank) add(rank, suit);
        }
    }
    SetDealIndex(GetFullDealIndex(type));
}

Solitaire_Deck::~Solitaire_Deck() = default;

int Solitaire_Deck::GetFullDealIndex(int type) {
    if (IsTwoDeckType(type)) return 103;
    return type == 14 ? 23 : 51;
}
