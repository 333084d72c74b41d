// The cards of the Crazy Eights table in the game's own pictures: a card of a pile or in flight,
// a card in a hand that the human plays by a click or a drop on the discard pile, and the two
// piles, of which the draw pile takes the human's draw.
#pragma once

#include "shell/card/carddisplay.h"

class CrazyState;
class CrazyTable;
class kivPlane;

// Where a card dropped whole counts as put on the discard pile.
constexpr int CRAZY_DROP_LEFT = 384;
constexpr int CRAZY_DROP_TOP = 214;
constexpr int CRAZY_DROP_RIGHT = 513;
constexpr int CRAZY_DROP_BOTTOM = 384;

class CrazyCardDisplay : public CardDisplay {
public:
    CrazyCardDisplay(CrazyTable& table, int owner, kivPlane* plane = nullptr)
        : CardDisplay(owner, plane), m_table(table) {}

    int GetCardView() override;
    int GetCardCel() override;
    int GetDragPriority() override { return 1060; }

    // The face cel of a card; marked draws the Very Crazy mark on the special cards.
    static int GetFaceCel(CardCode card, bool marked);

protected:
    // A pile card shows its mark only once the first up-card has been covered.
    virtual bool IsMarked();

    CrazyTable& m_table;
};

class CrazyClickableCardDisplay : public CrazyCardDisplay {
public:
    CrazyClickableCardDisplay(CrazyTable& table, int owner, kivPlane* plane = nullptr)
        : CrazyCardDisplay(table, owner, plane) {}

    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

    // Whether the card's rectangle lies inside the discard pile's drop area.
    bool IsOverDiscards();

protected:
    bool IsMarked() override;

private:
    void GoBack();
};

class CrazyStockDisplay : public StockDisplay {
public:
    CrazyStockDisplay(CrazyTable& table, bool clickable)
        : StockDisplay(0, 0), m_table(table), m_bClickable(clickable) {}

    // The right button and the space bar draw as the left button does.
    void OnRightDown(kivEvent& event) override;
    void OnRightUp(kivEvent& event) override;
    void OnKey(kivEvent& event) override;
    bool IsSelectable() override;
    void OnClick() override;
    CardDisplay* CreateCardDisplay(kivPlane* plane) override;

private:
    CrazyTable& m_table;
    bool m_bClickable;
};

// The refusal of a card the current human may not play.
void ShowCrazyRefusal(const CrazyState& state);
