// Slide: twenty-four cards dealt face up into four rows of six, the rest turned one at a time.
// The turned card goes into an empty cell, or enters a row at either end by the row's button:
// the row slides towards the other end, closing the first gap or pushing its far card off.
// Three cards of one rank standing above each other in a column leave as a set; each set scores
// its rank times its number in the order of the sets. 300 points win.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"
#include "kivlib/kivbutton.h"

class Slide;

constexpr int kSlideButtonView = 2520;

class SlideButton : public kivButton {
public:
    // Direction 0 enters at the left and moves the row right; 1 enters at the right.
    SlideButton(Slide& game, int direction, int row);
    void Click() override;
    int GetDirection() const { return m_nDirection; }
    int GetRow() const { return m_nRow; }

private:
    Slide& m_game;
    int m_nDirection;
    int m_nRow;
};

class Slide : public SolVariant {
public:
    explicit Slide(SolitaireHost& host);
    // Hides and deletes the row buttons.
    ~Slide() override;

    void ReadOptions() override;
    void CreateExtras() override;
    void AfterDeal() override;
    SolHand* GetWastePile() override { return GetHand(24); }
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    void DropCard(SolCard* card) override;
    void FinishMove() override;
    void ShiftCards(int direction, int row) override;
    int GetSaveRecordSize() override;
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override;
    // A card pushed off and sent back under the stock shows again on its cell.
    void OnCardUndo(SolCard* card) override;
    int GetScore() override;

    // Moves every set of three of a rank in a column to the match piles; true when one left.
    bool CheckMatches();
    SlideButton* GetSlideButton(int index) const { return m_apSlideButtons[index]; }
    kivButton* GetPlayButton(int index) override {
        return index >= 0 && index < static_cast<int>(m_apSlideButtons.size()) ? m_apSlideButtons[index]
                                                                               : nullptr;
    }

    uint8_t m_bAllSlides = 0;

protected:
    SolHand* NewPile() override;

private:
    // The card from one cell to another (recorded, not counted apart).
    void MoveCard(int from, int to);
    // The card pushed off a row: back to the stock when it has a partner, else slid off.
    void PushOff(SolCard* card, bool partner);

    std::array<SlideButton*, 8> m_apSlideButtons{};
};

class SlideHand : public SolHand {
public:
    using SolHand::SolHand;
    void Layout(int index) override;
    bool CanAccept(SolCard* card) override;
    void RemoveCard(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
    int GetTopPriority() override;
};
