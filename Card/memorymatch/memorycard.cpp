/*
 * Runs the Memory Match cards: a click is passed to the game, a two-state script shows a flip, and
 * the deck creates and destroys the cards. A flip shows the back's edge-on cel for its pace and
 * then settles the card through TurnFaceUp or TurnFaceDown. The deck allocates each card in
 * MakeCard and frees it in DiscardCards, so pointers to cards are good only until then.
 */
#include "Card/memorymatch/memorycard.h"

#include "Card/memorymatch/memorydeck.h"
#include "Card/memorymatch/memorygame.h"
#include "Card/memorymatch/memorystate.h"
#include "kivlib/kivevent.h"
#include "kivlib/platform/kivassert.h"

void MemoryCard::HandleEvent(kivEvent& event) {
    // Clicks are ignored while the game is busy, and an ignored click stays unclaimed for other
    // handlers.
    if (event.m_bClaimed || m_game.IsBusy() || !m_bSelectable || event.m_nType != EVENT_MOUSE_DOWN ||
        !IsHit(event))
        return;
    m_game.OnCardClicked(*this);
    event.m_bClaimed = true;
}

void MemoryCard::TurnFaceUp() {
    SetFaceUp(true);
    if (GetView() != GetFaceView()) SetView(GetFaceView());
    SetCel(m_nFaceCel);
    Show();
}

void MemoryCard::TurnFaceDown() {
    SetFaceUp(false);
    ShowBackView();
    Show();
}

void MemoryCard::ShowBackView() {
    if (GetView() != GetBackView()) SetView(GetBackView());
    SetCel(m_nBackCel);
}

bool MemoryCard::IsWild() const {
    return GetRank() == MEMORY_WILD_RANK;
}

void MemoryFlipScript::ChangeState(int32_t state) {
    switch (state) {
        case 0:
            // A card turning up already shows its back; one turning down must switch to it first,
            // because the edge-on cel belongs to that view. The subtraction works for back cels 0
            // and 1 only, giving 1 and 0.
            if (!m_bToFace) m_card.ShowBackView();
            // The back's other cel: the card seen edge-on.
            m_card.SetCel(1 - m_card.GetBackCel());
            SetNextStateTicks(1, m_nPace);
            break;
        case 1:
            if (m_bToFace)
                m_card.TurnFaceUp();
            else
                m_card.TurnFaceDown();
            // Deletes this script.
            m_card.SetScript(nullptr);
            // Nothing may touch a member after the script has been removed.
            break;
        default:
            Assert("0", "memorycard", __LINE__);
            break;
    }
}

MemoryCard* MemoryDeck::MakeCard(MemoryGame& game, int index, int rank, int faceCel, int faceView,
                                 int backView) {
    auto* card = new MemoryCard(game, index);
    AddToFront(card);
    card->SetRank(rank);
    card->SetOwner(-1);
    card->SetFaceView(faceView);
    card->SetFaceCel(faceCel);
    card->SetBackView(backView);
    card->SetPriority(100);
    card->SetView(backView);
    card->Init();
    card->Hide();
    return card;
}

void MemoryDeck::DiscardCards() {
    // Takes the first card each time, as the deck shrinks with every removal. The card leaves the
    // deck before its memory is freed.
    while (Size() > 0) {
        auto* card = static_cast<MemoryCard*>(At(0));
        card->Hide();
        Delete(card);
        delete card;
    }
}

void MemoryDeck::MakeAllSelectable() {
    for (int i = 0; i < Size(); ++i) {
        if (MemoryCard* card = GetCard(i))
            card->MakeSelectable();
        else
            Assert("crd", "memorydeck", __LINE__);
    }
}
