// A card on the Skat table: in a hand, in the trick, in the skat, in the tray or on its way. The
// human's clicks and drags on it lay cards into the tray and take them out again during the skat
// exchange, or play them; the rules state decides what is allowed.
#pragma once

#include "shell/card/carddisplay.h"

class SkatTable;
class kivPlane;

// The seat field of a card that lies in the skat, and of a tray card or a card of no seat.
constexpr int SKAT_CARD_SEAT_SKAT = 3;
constexpr int SKAT_CARD_SEAT_NONE = -1;

class SkatCardDisplay : public CardDisplay {
public:
    SkatCardDisplay(SkatTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    bool WantsLeftDown(kivEvent& event) override;
    bool WantsRightDown(kivEvent& event) override;
    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;
    // The message for an illegal play: trumps asked for and not given, or the suit led.
    void ShowInvalidPlay();

    // 0 to 2: a card of that seat's hand or trick; SKAT_CARD_SEAT_SKAT or SKAT_CARD_SEAT_NONE.
    int m_nSeat = SKAT_CARD_SEAT_NONE;

protected:
    SkatTable& Table() const { return m_table; }

private:
    // The seat may not press this card now: the message of an illegal play has been shown, or
    // the seat has played to this trick already.
    bool RefusesPress(kivEvent& event);
    // Plays the card in the trick: its animation, or the message when the rules refuse it.
    void Play();
    // The whole card lies inside the rectangle.
    bool LiesInside(int left, int top, int right, int bottom);

    SkatTable& m_table;
};
