// One seat of the Spades table: its figure, whose plaque carries the bid and the tricks taken,
// its hand fan and its card in the current trick.
#pragma once

#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesstate.h"
#include "Card/trick/trickseatcards.h"
#include "kivlib/kivlib.h"

class SpadesTable;

class SpadesPlayerDisplay : public kivObject {
public:
    explicit SpadesPlayerDisplay(SpadesTable& table) : m_table(table) {}

    void Init(int seat);
    // The figure and its plaque line, the card on the table and the hand.
    void Refresh();
    // The figure with the bid and tricks on its plaque.
    void ShowCharacter();
    void Hide();

    int GetSeat() const { return m_nSeat; }
    SpadesCardDisplay* GetHandCard(int n) const { return m_cards.Hand(n); }
    SpadesCardDisplay* GetPlayedCard() const { return m_cards.Played(); }
    // The visible hand display that shows the card; null when none does.
    SpadesCardDisplay* FindHandCard(CardCode card) const { return m_cards.FindHandCard(card); }
    // Whether the hand lies face up now.
    bool IsHandFaceUp() const;

private:
    SpadesTable& m_table;
    int m_nSeat = 0;
    TrickSeatCards<SpadesCardDisplay, SPADES_HAND_SIZE> m_cards;
};
