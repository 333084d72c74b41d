// One seat of the Tarot table: its figure, whose plaque carries the bid and the tags of its
// declarations, its hand of up to 24 cards with the shading of the cards it may not play, and
// its card in the current trick.
#pragma once

#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotstate.h"
#include "Card/trick/trickseatcards.h"
#include "kivlib/kivlib.h"

class TarotTable;
class kivView;

class TarotPlayerDisplay : public kivObject {
public:
    explicit TarotPlayerDisplay(TarotTable& table) : m_table(table) {}

    void Init(int seat);
    void Refresh();
    // The figure with its bid and tags, and the dealer's mark.
    void ShowCharacter();
    void Hide();
    // No card of the seat moves any more.
    void StopMotion();

    int GetSeat() const { return m_nSeat; }
    TarotCardDisplay* GetHandCard(int n) const { return m_cards.Hand(n); }
    kivView* GetShading(int n) const { return m_apShading[n]; }
    TarotCardDisplay* GetPlayedCard() const { return m_cards.Played(); }
    // The visible hand display that shows the card; null when none does.
    TarotCardDisplay* FindHandCard(CardCode card) const { return m_cards.FindHandCard(card); }
    // Whether the hand lies face up: the human's, every hand when all are shown, and every hand
    // after the last trick.
    bool IsHandFaceUp() const;

private:
    TarotTable& m_table;
    int m_nSeat = 0;
    TrickSeatCards<TarotCardDisplay, TAROT_HAND_SLOTS> m_cards;
    kivView* m_apShading[TAROT_HAND_SLOTS] = {};
};
