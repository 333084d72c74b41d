// One seat of the Pitch table: its figure, whose plaque carries the bid (and in a smudge hand
// the tricks taken), its hand, its card in the current trick and, once the hand is over, its
// pile of taken cards.
#pragma once

#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchstate.h"
#include "Card/trick/trickseatcards.h"
#include "kivlib/kivlib.h"

class PitchTable;

// The cards of a taken pile keep the base's behaviour: they are never selectable.
using PitchTakenCardDisplay = CardDisplay;

class PitchPlayerDisplay : public kivObject {
public:
    explicit PitchPlayerDisplay(PitchTable& table) : m_table(table) {}
    ~PitchPlayerDisplay() override;

    void Init(int seat);
    // The figure and its plaque line, the card on the table, the hand and the taken pile.
    void Refresh();
    // The figure with the bid on its plaque.
    void ShowCharacter();
    void Hide();

    int GetSeat() const { return m_nSeat; }
    PitchCardDisplay* GetHandCard(int n) const { return m_cards.Hand(n); }
    PitchCardDisplay* GetTrickCard() const { return m_cards.Played(); }
    PitchTakenCardDisplay* GetTakenCard(int n) const { return m_apTaken[n]; }
    // The visible hand display that shows the card; null when none does.
    PitchCardDisplay* FindHandCard(CardCode card) const { return m_cards.FindHandCard(card); }
    // Whether the hand lies face up.
    bool IsHandFaceUp() const;

private:
    PitchTable& m_table;
    int m_nSeat = 0;
    TrickSeatCards<PitchCardDisplay, PITCH_HAND_SIZE> m_cards;
    PitchTakenCardDisplay* m_apTaken[PITCH_TAKEN_SIZE] = {};
};
