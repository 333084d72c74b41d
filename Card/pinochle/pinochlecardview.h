// A Pinochle card on the table: it shows the rules card at its place, with the selection marker
// over it while it is picked, and turns the human's presses, clicks and drops into picks and
// plays that the game checks.
#pragma once

#include "shell/card/carddisplay.h"

class PinochleCard;
class PinochleDisplay;
class PinochleGame;
class kivView;

class PinochleCardView : public CardDisplay {
public:
    PinochleCardView(PinochleDisplay& display, PinochleGame& game, kivPlane* plane);
    ~PinochleCardView() override;

    // Shows the card at its place (or hides the view when none is given or it is not shown).
    void Follow(PinochleCard* card);
    PinochleCard* GetCard() const { return m_pCard; }
    kivView* GetMarker() const { return m_pMarker; }

    bool IsSelectable() override;
    // While the meld box takes picks a left press picks the card; otherwise it starts a drag.
    void OnLeftDown(kivEvent& event) override;
    // Over another player's card while the table's meld is shown, his meld shows in the box.
    void OnMouseMove(kivEvent& event) override;
    void OnClick() override;
    void OnDrop() override;

private:
    void ShowMarker();

    PinochleDisplay& m_display;
    PinochleGame& m_game;
    PinochleCard* m_pCard = nullptr;
    kivView* m_pMarker = nullptr;
};
