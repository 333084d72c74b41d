/*
 * Lays cards at fixed places taken from the functions in m_piles, and passes a flip pile's old
 * card on when a new one arrives. Piles that are not of the tableau kind step like ordinary fans.
 * No slot remembers its card: GetSelection finds a free one by comparing the coordinates of the
 * pile's cards with those of each slot.
 */
#include "Card/solitaire/solslothand.h"

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/kivassert.h"
#include "shell/look/soundnumbers.h"

void SolSlotHand::AdvanceFan() {
    if (!IsSpread()) return;
    if (GetKind() != SOL_TABLEAU) {
        AdvancePosition();
        return;
    }
    int x = 0, y = 0;
    m_piles.pfnGetSlot(Size(), x, y);
    SetNextX(x);
    SetNextY(y);
}

void SolSlotHand::RetreatFan() {
    if (!IsSpread()) return;
    if (GetKind() != SOL_TABLEAU) {
        RetreatPosition();
        return;
    }
    // The next position depends on the card count alone, so stepping back is the same calculation:
    // with 3 cards left it yields slot 3.
    AdvanceFan();
}

void SolSlotHand::GetSelection(int& x, int& y) {
    for (int s = 0; s < m_piles.nSlots; ++s) {
        m_piles.pfnGetSlot(s, x, y);
        bool taken = false;
        for (int i = 0; i < Size() && !taken; ++i) taken = GetCard(i)->GetX() == x && GetCard(i)->GetY() == y;
        if (!taken) return;
    }
    x = y = -1;
}

int SolSlotHand::GetSelectedCard(SolCard* card) {
    const int slot = m_piles.pfnFindSlot(card->GetX(), card->GetY());
    if (slot < 0) {
        Assert("false", m_piles.pszName, __LINE__);
        return 0;
    }
    return slot + 6;
}

void SolSlotHand::AddCard(SolCard* card) {
    Solitaire_Game& game = GetGame();
    if (card && GetId() == m_piles.nFlip && !game.m_bUndoing && !game.m_bDealing && Size() > 0) {
        game.ClearSelection();
        SolCard* pushed = GetTopCard();
        RemoveCard(pushed);
        game.PlaySound(sounds::kCardPlayed);
        SolHand* layout = game.GetHand(m_piles.nLayout);
        if (layout->Size() < m_piles.nSlots) {
            layout->AddCard(pushed);
        } else {
            // Back under the stock: the last card it turns.
            Solitaire_Deck& deck = *game.GetDeck();
            pushed->Hide();
            pushed->SetPile(nullptr);
            pushed->SetOwner(-1);
            pushed->SetPlaced(false);
            deck.Delete(pushed);
            deck.AddToFront(pushed);
            // The undealt cards each move up one place when a card is put in front of them, so the
            // deal index must follow, or the draw would miss one. The stock's own count rises with
            // it.
            deck.SetDealIndex(deck.GetDealIndex() + 1);
            if (SolStock* stock = game.GetStock()) {
                stock->SetCount(stock->GetCount() + 1);
                stock->Refresh();
            }
        }
    }
    SolHand::AddCard(card);
}
