// A Euchre hand: the cards a player holds in display order, filed by suit as well, sorted by the
// card-sorting option with trump last (ascending) or first (descending).
#pragma once

#include <cstdint>

#include "kivlib/kivplane.h"

class EuchreCard;
class EuchrePlayer;
class Euchre_Game;

class EuchreHand : public kivList {
public:
    EuchreHand();
    ~EuchreHand() override;
    EuchreHand(const EuchreHand&) = delete;
    EuchreHand& operator=(const EuchreHand&) = delete;

    void Init(Euchre_Game* game, EuchrePlayer* owner);
    void Clear();
    void Reset() { Clear(); }

    EuchreCard* GetCard(int index) const;
    // The first card of that packed rank and suit; null when none.
    EuchreCard* FindPackedCard(uint8_t packed) const;
    // The cards of a suit, the left bower counted with trump.
    int CountSuit(int suit) const;
    // Files the card by its suit (the left bower with trump when trumpAware and trump is fixed)
    // and places it in the hand by the sorting option; lays the hand out unless keepLayout.
    void AddCard(EuchreCard* card, bool trumpAware, bool keepLayout);
    void RemoveCard(EuchreCard* card);
    // Every card filed again trump-aware, when the hand is sorted at all.
    void Resort();
    void Arrange();
    // The card leaves the hand for its place in the trick.
    void PlayCard(EuchreCard* card, bool fromHand);

    EuchrePlayer* GetOwner() const { return owner; }
    const kivList& GetSuitList(int suit) const { return suitLists[suit]; }

    int bidStrength = -1;

private:
    void Refill();

    kivList suitLists[4];
    EuchrePlayer* owner = nullptr;
    Euchre_Game* m_pGame = nullptr;
};
