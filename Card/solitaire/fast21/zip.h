// Fast 21: the stock turns one card at a time onto the flip pile and the player places it on
// one of four columns, or up to three times a round on the discard pile. A column at 21 clears
// for 1,000, five cards under 21 for 750; a card that would pass 21 is refused for -100. Timed
// rounds of 90 seconds.
#pragma once

#include <cstdint>

#include "Card/solitaire/fast21/ziphand.h"
#include "Card/solitaire/fast21/ziprecord.h"
#include "Card/solitaire/sol21game.h"

class Zip : public Sol21Game {
public:
    explicit Zip(SolitaireHost& host) : Sol21Game(host, 47, kZipColumns) {}

    void CreateExtras() override;
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kZipRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    int GetRoundScore() override;

    // The cards placed on the columns this round: 52 less the stock, flip and discard piles.
    int GetCardsPlayed();
    const SolArcadeReadout& GetTwentyOnesReadout() const { return m_twentyOnesReadout; }
    const SolArcadeReadout& GetFiveCardReadout() const { return m_fiveCardReadout; }

    int16_t m_nTwentyOnes = 0;
    int16_t m_nFiveCardHands = 0;

protected:
    SolHand* NewPile() override;
    void ResetRoundCounters() override;
    void ShowReadouts() override;

private:
    // The column's cards leave the table, each recorded as a move.
    void ClearColumn(int column);

    SolArcadeReadout m_twentyOnesReadout;
    SolArcadeReadout m_fiveCardReadout;
};
