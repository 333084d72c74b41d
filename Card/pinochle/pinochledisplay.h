// The Pinochle table as the player sees it: every card of the pack at its place, the score
// board of the partnership games with the bid marker, the trump indicator and its backdrop, and
// the two-hand stock. It keeps no game data: Refresh shows the live game again.
#pragma once

#include <cstdint>

#include "Card/pinochle/pinochlepictures.h"

// The table's buttons.
constexpr int32_t PINOCHLE_BUTTON_REVIEW = 100;
constexpr int32_t PINOCHLE_BUTTON_END_REPLAY = 101;

class PinochleCard;
class PinochleCardView;
class kivButton;
class PinochleGame;
class StockDisplay;
class kivPlane;
class kivRect;
class kivText;
class kivView;

class PinochleDisplay {
public:
    // plane null: the shell's main plane.
    explicit PinochleDisplay(PinochleGame& game, kivPlane* plane = nullptr);
    ~PinochleDisplay();
    PinochleDisplay(const PinochleDisplay&) = delete;
    PinochleDisplay& operator=(const PinochleDisplay&) = delete;

    void Init();
    void Refresh();
    // Stops a drag and every flight, and shows the game again.
    void Reset();
    void OnButtonClicked(int32_t) {}
    // The table has no hover hints and no hints for the human's turn.
    int GetHoverHint(class kivFeature*) { return 0; }
    void ShowHint() {}
    void ShowHintPointer() {}
    // The stock of two-hand shows this many cards.
    void UpdateStock(int count);
    // While the deal flies, the cards stay as the animation puts them.
    void HoldBackCards(bool held) { m_bCardsHeld = held; }
    // The view that shows the card (null when none does).
    PinochleCardView* FindCardView(const PinochleCard* card) const;
    // A trick has been taken: its review is offered.
    bool IsReviewOffered() const;
    kivButton* GetReviewButton() const { return m_pReviewButton; }
    kivButton* GetEndReplayButton() const { return m_pEndReplayButton; }

    // The view of deck card i (null past the deck).
    PinochleCardView* GetCardView(int index) const;
    kivText* GetScoreText(int index) const {
        return index >= 0 && index < 4 ? m_apScoreTexts[index] : nullptr;
    }
    kivText* GetBidText() const { return m_pBidText; }
    kivView* GetTrumpIndicator() const { return m_pTrump; }
    StockDisplay* GetStock() const { return m_pStock; }

private:
    void RefreshScoreBoard();

    PinochleGame& m_game;
    kivPlane* m_pPlane = nullptr;
    // One view per card of the pack; the double pack has 80.
    PinochleCardView* m_apCards[80] = {};
    kivView* m_pBoard = nullptr;
    // Team names south-north and west-east, then their scores.
    kivText* m_apScoreTexts[4] = {};
    kivRect* m_pNameFrame = nullptr;
    kivRect* m_pScoreFrame = nullptr;
    kivText* m_pBidText = nullptr;
    kivView* m_pTrump = nullptr;
    kivView* m_pBackdrop = nullptr;
    StockDisplay* m_pStock = nullptr;
    kivButton* m_pReviewButton = nullptr;
    kivButton* m_pEndReplayButton = nullptr;
    bool m_bCardsHeld = false;
};
