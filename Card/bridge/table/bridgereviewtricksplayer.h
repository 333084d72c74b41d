// One seat's part of the Bridge trick review: its name, its card of the trick shown and, in the
// whole-hand review, its thirteen cards as dealt with the ones played before that trick shaded.
#pragma once

#include "Card/bridge/bridgehandstate.h"
#include "Card/bridge/table/bridgecarddisplay.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "kivlib/kivlib.h"

class BridgeTable;
class kivDialogBox;
class kivText;
class kivView;

// A card in the review: it cannot be dragged, and a click on a card of a hand shows the trick
// in which it was played. A trick card (owner -1) does nothing.
class BridgeReviewTricksCardDisplay : public BridgeCardDisplay {
public:
    BridgeReviewTricksCardDisplay(BridgeTable& table, int owner, kivPlane* plane);

    bool IsSelectable() override { return true; }
    void OnClick() override;
    void OnDrop() override { OnClick(); }
};

class BridgeReviewTricksPlayer : public kivObject {
public:
    explicit BridgeReviewTricksPlayer(BridgeTable& table) : m_table(table) {}
    ~BridgeReviewTricksPlayer() override;

    // Builds the seat's cards, shades and plate on the dialog, hidden.
    void Init(int seat, kivDialogBox* dialog);
    // Trick 0: the hand as it lies (a passed-out hand), no trick card.
    void Update(bool lastTrickOnly, int trick);

    BridgeReviewTricksCardDisplay* GetHandCard(int i) const { return m_apHandCards[i]; }
    kivView* GetPlayedShade(int i) const { return m_apPlayedShades[i]; }
    BridgeReviewTricksCardDisplay* GetTrickCard() const { return m_pTrickCard; }
    kivText* GetNameText() const { return m_pNameText; }

    static BridgePoint GetTrickCardPosition(int seat, bool lastTrickOnly);

private:
    BridgeTable& m_table;
    BridgeReviewTricksCardDisplay* m_apHandCards[BRIDGE_NUM_TRICKS] = {};
    kivView* m_apPlayedShades[BRIDGE_NUM_TRICKS] = {};
    BridgeReviewTricksCardDisplay* m_pTrickCard = nullptr;
    kivView* m_pNamePlate = nullptr;
    kivText* m_pNameText = nullptr;
    int m_nSeat = SOUTH;
};
