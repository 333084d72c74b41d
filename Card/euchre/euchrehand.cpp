/*
 * Keeps a player's cards in two views at once: four suit lists, each in ascending rank, and the
 * hand list itself, which gives the display order. Adding a card files it by suit, then either
 * appends it to the hand or rebuilds the hand from the suit lists. Filing depends on trump, so in
 * a sorted hand cards filed before trump was fixed need Resort afterwards. Arrange then gives the
 * cards their place, layer and face.
 */
#include "Card/euchre/euchrehand.h"

#include "Card/euchre/euchrecard.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchreplayer.h"

namespace euchrehand_order {

// Suit orders of a sorted hand by trump (-1 and spades alike): colours alternate, ascending ends
// with trump and descending starts with it.
constexpr int kAscending[4][4] = {{2, 1, 3, 0}, {2, 0, 3, 1}, {1, 3, 0, 2}, {1, 2, 0, 3}};
// Each row is the same row of kAscending read backwards: for spades 2, 1, 3, 0 becomes 0, 3, 1, 2.
constexpr int kDescending[4][4] = {{0, 3, 1, 2}, {1, 3, 0, 2}, {2, 0, 3, 1}, {3, 0, 2, 1}};

}  // namespace euchrehand_order

EuchreHand::EuchreHand() = default;

EuchreHand::~EuchreHand() {
    RemoveAll();
    for (kivList& list : suitLists) list.RemoveAll();
}

void EuchreHand::Init(Euchre_Game* game, EuchrePlayer* player) {
    m_pGame = game;
    owner = player;
}

// Empties the lists but leaves the cards themselves alive: Resort adds the same cards back after
// calling this.
void EuchreHand::Clear() {
    RemoveAll();
    for (kivList& list : suitLists) list.RemoveAll();
}

EuchreCard* EuchreHand::GetCard(int index) const {
    return static_cast<EuchreCard*>(At(index));
}

EuchreCard* EuchreHand::FindPackedCard(uint8_t packed) const {
    for (int i = 0; i < Size(); ++i)
        if (GetCard(i)->GetPackedCard() == packed) return GetCard(i);
    return nullptr;
}

int EuchreHand::CountSuit(int suit) const {
    const int trump = m_pGame ? m_pGame->GetTrump() : -1;
    int count = 0;
    for (int i = 0; i < Size(); ++i)
        if (EuchreEffectiveSuit(GetCard(i)->GetPackedCard(), trump) == suit) ++count;
    return count;
}

void EuchreHand::AddCard(EuchreCard* card, bool trumpAware, bool keepLayout) {
    const int trump = m_pGame ? m_pGame->GetTrump() : -1;
    int suit = card->GetSuit();
    // With hearts as trump the jack of diamonds is filed under hearts.
    if (trumpAware && trump >= 0 && EuchreIsLeftBower(card->GetPackedCard(), trump)) suit = trump;
    kivList& list = suitLists[suit];
    const int rank = card->GetEuchreRank(trumpAware);
    // Walks back past cards of equal or higher rank, so the new card lands after the last lower
    // one and the list stays ascending.
    int at = list.Size() - 1;
    while (at >= 0 && static_cast<EuchreCard*>(list.At(at))->GetEuchreRank(trumpAware) >= rank) --at;
    if (at < 0)
        list.AddToFront(card);
    else
        list.AddAfter(list.At(at), card);
    if (!m_pGame || m_pGame->GetCardSorting() == 0)
        AddToEnd(card);
    else
        Refill();
    // A hand without an owner leaves the card's own owner untouched, which lets a scratch hand
    // sort cards that belong to a player.
    if (owner) card->SetOwner(owner->GetIndex());
    if (!keepLayout) Arrange();
}

void EuchreHand::Refill() {
    using namespace euchrehand_order;
    const int trump = m_pGame->GetTrump();
    const int order = trump >= 0 ? trump : 0;
    RemoveAll();
    if (m_pGame->GetCardSorting() == 2) {
        for (int suit : kDescending[order])
            for (int i = suitLists[suit].Size() - 1; i >= 0; --i) AddToEnd(suitLists[suit].At(i));
    } else {
        for (int suit : kAscending[order])
            for (int i = 0; i < suitLists[suit].Size(); ++i) AddToEnd(suitLists[suit].At(i));
    }
}

void EuchreHand::RemoveCard(EuchreCard* card) {
    // Tries all four lists, because the left bower's list depends on whether it was filed
    // trump-aware.
    for (kivList& list : suitLists) list.Delete(card);
    Delete(card);
    Arrange();
}

void EuchreHand::Resort() {
    if (!m_pGame || m_pGame->GetCardSorting() == 0) return;
    // The cards are copied out first because Clear empties the hand; only six are carried over, so
    // the hand must not hold more.
    EuchreCard* cards[6] = {};
    const int count = Size() < 6 ? Size() : 6;
    for (int i = 0; i < count; ++i) cards[i] = GetCard(i);
    Clear();
    for (int i = 0; i < count; ++i) AddCard(cards[i], true, true);
    Arrange();
}

void EuchreHand::Arrange() {
    if (!m_pGame || !owner) return;
    const bool faceUp = owner->IsHuman() || m_pGame->IsShowAllHands();
    const int position = owner->GetPosition();
    // True for every face-down hand and for north's even when face up.
    const bool flip = !(faceUp && position != EUCHRE_POS_NORTH);
    const int seat = owner->GetIndex();
    for (int i = 0; i < Size(); ++i) {
        EuchreCard* card = GetCard(i);
        // A card in the discard tray stays there.
        if (card->inDiscardTray) continue;
        const EuchrePoint at = Euchre_Game::GetHandCardPosition(position, i, Size(), faceUp, flip);
        card->SetPosition(at.x, at.y);
        card->SetPriority(10 + Euchre_Game::GetHandCardPriority(position, i, Size(), faceUp, flip));
        if (faceUp) {
            card->SetVariant(seat);
            card->ShowFace();
        } else {
            card->SetVariant((seat + 2) % 4);
            card->ShowBack();
        }
    }
}

void EuchreHand::PlayCard(EuchreCard* card, bool fromHand) {
    if (m_pGame) m_pGame->PlayCard(card, fromHand);
}
