// What the Euchre table shows besides its cards: the up card's pile, the human dealer's discard
// tray with its OK, the buttons that review the last trick and end a replay, and the review.
#pragma once

#include "Card/trick/tricktabledisplay.h"
#include "shell/card/cardcode.h"

class EuchreReviewTricksDialog;
class Euchre_Game;
class RoomEuchre;
class StockDisplay;
class kivButton;
class kivText;
class kivView;

// The table's own button ids.
enum : int {
    EUCHRE_BUTTON_REVIEW = 100,
    EUCHRE_BUTTON_END_REPLAY = 101,
    EUCHRE_BUTTON_DISCARD_OK = 103,
};

class EuchreTableDisplay : public TrickTableDisplay {
public:
    EuchreTableDisplay(RoomEuchre& room, Euchre_Game& game);
    ~EuchreTableDisplay() override;
    EuchreTableDisplay(const EuchreTableDisplay&) = delete;
    EuchreTableDisplay& operator=(const EuchreTableDisplay&) = delete;

    void Init();
    // EMPTY_CARD hides the pile.
    void ShowUpCardPile(CardCode card);
    void ShowDiscardTray();
    void HideDiscardTray();
    void EnableDiscardOkay(bool enable);
    bool IsOverDiscardTray(int x, int y) const;
    void RefreshButtons();
    // Stops what moves on the table and closes the review.
    void Reset();

    StockDisplay* GetUpCardPile() const { return m_pPile; }
    CardCode GetUpCardPileCard() const { return m_nPileCard; }
    kivView* GetDiscardTray() const { return m_pTray; }
    kivButton* GetDiscardOkay() const { return m_pTrayOkay; }
    kivText* GetDiscardCaption() const { return m_pTrayCaption; }
    EuchreReviewTricksDialog* GetReviewDialog() const { return m_pReview; }

private:
    RoomEuchre& m_room;
    Euchre_Game& m_game;
    StockDisplay* m_pPile = nullptr;
    CardCode m_nPileCard = EMPTY_CARD;
    kivView* m_pTray = nullptr;
    kivButton* m_pTrayOkay = nullptr;
    kivText* m_pTrayCaption = nullptr;
    EuchreReviewTricksDialog* m_pReview = nullptr;
};
