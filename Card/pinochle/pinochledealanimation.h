// The deal as the player sees it: the hands are dealt at once by the rules, then each card flies
// from the dealer to its place in the order it was dealt, at the player's pace. It runs as the
// room script's child and ends the animation when the last card has landed.
#pragma once

#include "kivlib/kivscript.h"

class CardTableRoomCore;
class PinochleTable;

class PinochleDealAnimation : public kivScript {
public:
    // The dealt cards are held back (hidden) from now until they fly.
    PinochleDealAnimation(CardTableRoomCore& room, PinochleTable& table);
    ~PinochleDealAnimation() override;
    void HandleState() override;

    // How many cards are still to fly.
    int GetCardsLeft() const { return m_nCount - m_nNext; }

private:
    CardTableRoomCore& m_room;
    PinochleTable& m_table;
    // Deck places of the dealt cards, in the order they were dealt.
    int m_aOrder[80] = {};
    int m_nCount = 0;
    int m_nNext = 0;
};
