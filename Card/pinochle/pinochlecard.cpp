/*
 * Implements the card's rank and meld state, the sorted hand with its searches, and the building
 * of the pack. Comparisons go through RankPower and SuitOrder rather than the raw numbers, because
 * Pinochle ranks the ten above the king. InsertSorted keeps a hand in that order, and the searches
 * return the first match from the front or the back, so which copy of a duplicate card comes back
 * depends on the direction. The searches hand out pointers to cards that stay in the list, and
 * null when nothing fits.
 */
#include "Card/pinochle/pinochlecard.h"

#include "kivlib/platform/kivassert.h"

#define PINOCHLE_CARD_ASSERT(text) Assert(text, "pinochlecard", __LINE__)

namespace pinochle_card {

// Rank 0 and NOSUIT act as wildcards here. Searches that compare the fields directly, such as
// HasCard and FindHigherCard, do not have them.
bool Matches(const PinochleCard* card, int rank, int suit) {
    return (rank == 0 || card->rank == rank) && (suit == NOSUIT || card->suit == suit);
}

int RankPower(int rank) {
    switch (rank) {
        case ACEHIGH:
            return 6;
        case TEN:
            return 5;
        case KING:
            return 4;
        case QUEEN:
            return 3;
        case JACK:
            return 2;
        case NINE:
            return 1;
        default:
            return 0;
    }
}

// Sorted hands run diamonds, clubs, hearts, spades, so red and black suits alternate.
int SuitOrder(int suit) {
    // Clubs and diamonds swapped from their numbers.
    if (suit == CLUBS) return 2;
    if (suit == DIAMONDS) return 1;
    return suit;
}

}  // namespace pinochle_card

// Of the card's state only the selection is reset; the meld group and class flags stay until
// ClearMeld.
void PinochleCard::Setup(int cardRank, int cardSuit) {
    rank = static_cast<int16_t>(cardRank);
    suit = static_cast<int16_t>(cardSuit);
    selected = false;
    ++s_nSetups;
}

int PinochleCard::GetPower() const {
    const int power = pinochle_card::RankPower(rank);
    if (!power) PINOCHLE_CARD_ASSERT("false");
    return power;
}

// Classes 1 to 3 map to slots 0 to 2. Any other class reads as unused here and is ignored by
// SetUsedInClass.
bool PinochleCard::IsUsedInClass(int meldClass) const {
    return meldClass >= 1 && meldClass <= 3 && usedInClass[meldClass - 1];
}

void PinochleCard::SetUsedInClass(int meldClass, bool used) {
    if (meldClass >= 1 && meldClass <= 3) usedInClass[meldClass - 1] = used;
}

void PinochleCard::ClearMeld() {
    meldGroup = 0;
    usedInClass[0] = usedInClass[1] = usedInClass[2] = false;
}

// The pick flag follows the selection, and FindPickedCard looks at that flag. Change the selection
// through this method or SetSelected to keep the two together.
void PinochleCard::ToggleSelected() {
    selected = !selected;
    pickedForMeld = selected;
}

void PinochleCard::SetSelected(bool on) {
    if (selected != on) ToggleSelected();
}

// Strict order: two copies of the same card do not sort after each other either way round.
bool PinochleCardSortsAfter(const PinochleCard* a, const PinochleCard* b) {
    const int sa = pinochle_card::SuitOrder(a->suit);
    const int sb = pinochle_card::SuitOrder(b->suit);
    if (sa != sb) return sa > sb;
    return a->GetPower() > b->GetPower();
}

// Takes the power straight from RankPower, so an unknown rank counts as 0 here without the assert
// in GetPower.
bool PinochleCardCodeSortsAfter(CardCode a, CardCode b) {
    const int sa = pinochle_card::SuitOrder(GetSuit(a));
    const int sb = pinochle_card::SuitOrder(GetSuit(b));
    if (sa != sb) return sa > sb;
    return pinochle_card::RankPower(GetRank(a)) > pinochle_card::RankPower(GetRank(b));
}

// Expects the hand to be sorted already and puts the card before the first one that sorts after
// it. A ten (5) goes between the king (4) and ace (6) of its suit, and a duplicate goes behind its
// equal copies.
void PinochleHand::InsertSorted(PinochleCard* card) {
    for (int i = 0; i < Size(); ++i) {
        if (PinochleCardSortsAfter(CardAt(i), card)) {
            // AddAfter needs a predecessor, which the first place does not have.
            if (i == 0)
                AddToFront(card);
            else
                AddAfter(At(i - 1), card);
            return;
        }
    }
    AddToEnd(card);
}

PinochleCard* PinochleHand::FindCard(int rank, int suit) const {
    for (int i = 0; i < Size(); ++i)
        if (pinochle_card::Matches(CardAt(i), rank, suit)) return CardAt(i);
    return nullptr;
}

PinochleCard* PinochleHand::FindUnmeldedCard(int rank, int suit) const {
    for (int i = 0; i < Size(); ++i)
        if (pinochle_card::Matches(CardAt(i), rank, suit) && CardAt(i)->meldGroup == 0) return CardAt(i);
    return nullptr;
}

PinochleCard* PinochleHand::FindPickedCard(int rank, int suit) const {
    for (int i = 0; i < Size(); ++i)
        if (pinochle_card::Matches(CardAt(i), rank, suit) && CardAt(i)->pickedForMeld) return CardAt(i);
    return nullptr;
}

PinochleCard* PinochleHand::FindLastUnownedCard(int rank, int suit) const {
    for (int i = Size() - 1; i >= 0; --i)
        if (pinochle_card::Matches(CardAt(i), rank, suit) && !CardAt(i)->owner) return CardAt(i);
    return nullptr;
}

// Use is tracked per class, so a queen already used in a suit melds class can still be found for a
// pinochle.
PinochleCard* PinochleHand::HasCard(int rank, int suit, int meldClass) const {
    for (int i = 0, size = Size(); i < size; ++i) {
        PinochleCard* card = CardAt(i);
        if (card->rank == rank && card->suit == suit && !card->IsUsedInClass(meldClass)) return card;
    }
    return nullptr;
}

PinochleCard* PinochleHand::FindCardUsedInMeldClass(int rank, int suit, int meldClass) const {
    for (int i = 0, size = Size(); i < size; ++i) {
        PinochleCard* card = CardAt(i);
        if (card->rank == rank && card->suit == suit && card->IsUsedInClass(meldClass)) return card;
    }
    return nullptr;
}

bool PinochleHand::HasMeldGroup(int group) const {
    for (int i = 0; i < Size(); ++i)
        if (CardAt(i)->meldGroup == group) return true;
    return false;
}

bool PinochleHand::HasUnmeldedCard(int rank, int suit) const {
    for (int i = 0; i < Size(); ++i)
        if (CardAt(i)->meldGroup == 0 && CardAt(i)->rank == rank && CardAt(i)->suit == suit) return true;
    return false;
}

// Compares rank and suit, not the card itself, so a melded twin in the hand also gives true.
bool PinochleHand::IsCardMelded(const PinochleCard* card) const {
    for (int i = 0; i < Size(); ++i)
        if (CardAt(i)->rank == card->rank && CardAt(i)->suit == card->suit && CardAt(i)->meldGroup > 0)
            return true;
    return false;
}

// Takes the first match, which in a sorted hand is the cheapest card of the suit that beats the
// given power.
PinochleCard* PinochleHand::FindHigherCard(int power, int suit) const {
    for (int i = 0; i < Size(); ++i)
        if (CardAt(i)->suit == suit && CardAt(i)->GetPower() > power) return CardAt(i);
    return nullptr;
}

// Searches from the back and replaces the best only on a strictly higher power, so among equals
// the one nearest the end wins. NOSUIT considers the whole hand; null means no card qualified.
PinochleCard* PinochleHand::GetHighestCard(int suit) const {
    PinochleCard* best = nullptr;
    for (int i = Size() - 1; i >= 0; --i) {
        PinochleCard* card = CardAt(i);
        if (suit != NOSUIT && card->suit != suit) continue;
        if (!best || card->GetPower() > best->GetPower()) best = card;
    }
    return best;
}

PinochleCard* PinochleHand::GetLowestCard(int suit) const {
    PinochleCard* best = nullptr;
    for (int i = Size() - 1; i >= 0; --i) {
        PinochleCard* card = CardAt(i);
        if (suit != NOSUIT && card->suit != suit) continue;
        if (!best || card->GetPower() < best->GetPower()) best = card;
    }
    if (best && !(best->GetPower() < 10 && best->GetPower() > -1))
        PINOCHLE_CARD_ASSERT("minRank < 10 && minRank > -1");
    return best;
}

// Both bounds are inclusive and compare rank numbers, not power: ten to ace also takes in jack,
// queen and king.
int PinochleHand::CountCards(int suit, int lowRank, int highRank) const {
    int count = 0;
    for (int i = 0; i < Size(); ++i)
        if (CardAt(i)->suit == suit && CardAt(i)->rank >= lowRank && CardAt(i)->rank <= highRank) ++count;
    return count;
}

// The 0 for a null card is also the "any rank" value of FindCard, so test it before searching with
// it.
int PinochleHand::GetRankAt(int index) const {
    const PinochleCard* card = CardAt(index);
    return card ? card->rank : 0;
}

int PinochleHand::GetSuitAt(int index) const {
    const PinochleCard* card = CardAt(index);
    return card ? card->suit : 0;
}

// The single pack is 2 copies x 4 suits x 6 ranks = 48 cards, the double 4 x 4 x 5 = 80. Adding at
// the front leaves the last card made, an ace of spades, at index 0.
PinochleDeck::PinochleDeck(bool doublePack) {
    const int copies = doublePack ? 4 : 2;
    const int lowRank = doublePack ? TEN : NINE;
    for (int copy = 0; copy < copies; ++copy)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = lowRank; rank <= ACEHIGH; ++rank) {
                auto* card = new PinochleCard;
                card->Setup(rank, suit);
                AddToFront(card);
            }
    // Index 0 to the deal index counts as undealt, so the last index marks the full pack as still
    // to deal.
    SetDealIndex(Size() - 1);
}

PinochleCard* PinochleDeck::FindCard(int rank, int suit) const {
    for (int i = 0; i < Size(); ++i)
        if (pinochle_card::Matches(CardAt(i), rank, suit)) return CardAt(i);
    return nullptr;
}

// A negative deal index skips the loop and gives false, and the size test keeps the index inside
// the list.
bool PinochleDeck::IsUndealt(int rank, int suit) const {
    for (int i = 0; i <= GetDealIndex() && i < Size(); ++i)
        if (pinochle_card::Matches(CardAt(i), rank, suit)) return true;
    return false;
}

#undef PINOCHLE_CARD_ASSERT
