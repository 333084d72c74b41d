// The Pinochle card with its meld bookkeeping, the hand with the searches the rules use, and the
// 48-card pack or 80-card double pack on the older card model's dealing deck. The cards here
// carry the rules only; the table half gives them their pictures.
#pragma once

#include <cstdint>

#include "Card/oldcard.h"
#include "Card/pinochle/pinochlepictures.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class PinochlePlayer;
class PinochleGame;

// Where the table shows a card: the table half draws each card at its place.
struct PinochleCardPlace {
    int16_t x = 0;
    int16_t y = 0;
    int16_t priority = 1;
    bool shown = false;
    // The seat orientation of the picture (0 to 3).
    int8_t orientation = 0;
};

constexpr int NOSUIT = ANY_SUIT;
// The selection marker's view.
constexpr int PINOCHLE_SELECTION_VIEW = pinochle_pictures::kSelectionMarker;
// Meld classes: suit melds, the melds "around", and pinochle and dix.
constexpr int PIN_SUITMELD = 1;
constexpr int PIN_AROUND = 2;
constexpr int PIN_SPECIAL = 3;

class PinochleCard : public kivObject {
public:
    void Setup(int rank, int suit);
    // How many times any card's rank and suit were set: while it stays, every pack holds the
    // cards it held.
    static uint32_t GetSetupCount() { return s_nSetups; }

    // Ace 6, ten 5, king 4, queen 3, jack 2, nine 1; another rank asserts and gives 0.
    int GetPower() const;
    CardCode GetCode() const { return MakeCard(rank, suit); }
    bool IsUsedInClass(int meldClass) const;
    void SetUsedInClass(int meldClass, bool used);
    void ClearMeld();
    bool IsSelected() const { return selected; }
    void ToggleSelected();
    void SetSelected(bool on);

    PinochlePlayer* owner = nullptr;
    int16_t rank = -1;
    int16_t suit = -1;
    bool faceUp = false;
    int16_t meldGroup = 0;
    bool usedInClass[3] = {false, false, false};
    bool pickedForMeld = false;
    bool keepForMeld = false;
    bool selected = false;
    PinochleCardPlace place;

private:
    static inline uint32_t s_nSetups = 0;
};

// The selection marker of a card: its cel (the turned marker for seats 1 and 3 outside
// two-hand) and its place one above the card.
int GetPinochleMarkerCel(const PinochleCard& card, bool twoHand);

// Suits rank diamonds, clubs, hearts, spades; within a suit by power.
bool PinochleCardSortsAfter(const PinochleCard* a, const PinochleCard* b);
// The same order on card codes.
bool PinochleCardCodeSortsAfter(CardCode a, CardCode b);

class PinochleHand : public kivList {
public:
    PinochleCard* CardAt(int index) const { return static_cast<PinochleCard*>(At(index)); }
    void InsertSorted(PinochleCard* card);
    // 0 for rank or suit matches any.
    PinochleCard* FindCard(int rank, int suit) const;
    PinochleCard* FindUnmeldedCard(int rank, int suit) const;
    PinochleCard* FindPickedCard(int rank, int suit) const;
    PinochleCard* FindLastUnownedCard(int rank, int suit) const;
    // Exact rank and suit, not yet used in the class.
    PinochleCard* HasCard(int rank, int suit, int meldClass) const;
    PinochleCard* FindCardUsedInMeldClass(int rank, int suit, int meldClass) const;
    bool HasMeldGroup(int group) const;
    bool HasUnmeldedCard(int rank, int suit) const;
    bool IsCardMelded(const PinochleCard* card) const;
    PinochleCard* FindHigherCard(int power, int suit) const;
    PinochleCard* GetHighestCard(int suit) const;
    PinochleCard* GetLowestCard(int suit) const;
    int CountSuit(int suit) const { return CountCards(suit, NINE, ACEHIGH); }
    int CountCards(int suit, int lowRank, int highRank) const;
    int GetRankAt(int index) const;
    int GetSuitAt(int index) const;
    void RemoveCard(PinochleCard* card) { Delete(card); }
    // The card shown at place i of the laid-out hand: list order when the card order is
    // ascending, reversed otherwise; the list keeps its sort order either way.
    PinochleCard* GetDisplayCard(int index, bool ascending) const {
        return CardAt(ascending ? index : Size() - 1 - index);
    }

    // The size the table lays the hand out for: the double pack keeps room for 10 more, up to 20.
    int GetDisplaySize(bool doublePack) const;
    // The hand on the table: every card at its place by the owner's seat (nothing while the hand
    // is played out); turnCards shows faces or backs by the faces rule.
    void LayOut(bool turnCards);
    // The melded cards face up in the hand's row, the others hidden.
    void LayOutMeld();
    // Two-hand: the meld groups on the table beside the hand, the other cards in the row.
    void LayOutWithMeld();
    // Removes the card and lays the hand out again unless the hand is played out.
    void RemoveAndLayOut(PinochleCard* card);

    PinochlePlayer* owner = nullptr;
    uint8_t meldCount = 0;
};

class PinochleDeck : public DealingDeck {
public:
    // Two copies of ranks 9 to 14 in each suit, or with the double pack four copies of 10 to 14;
    // each card put at the front; the deal index at the last card.
    explicit PinochleDeck(bool doublePack);
    PinochleCard* CardAt(int index) const { return static_cast<PinochleCard*>(At(index)); }
    PinochleCard* DealCard() { return static_cast<PinochleCard*>(DealNext()); }
    PinochleCard* FindCard(int rank, int suit) const;
    // A matching card among those not dealt yet (index 0 to the deal index).
    bool IsUndealt(int rank, int suit) const;
};
