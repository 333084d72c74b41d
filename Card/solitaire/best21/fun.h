// Best 21: the stock turns one card at a time onto the flip pile and the player builds five
// blackjack hands at once, with one discard a round. Each hand pays 100 a point and 10,000 more
// at exactly 21; a hand past 21 ends the round and pays nothing. Timed rounds of 45 seconds.
#pragma once

#include <cstdint>

#include "Card/solitaire/best21/funhand.h"
#include "Card/solitaire/best21/funrecord.h"
#include "Card/solitaire/sol21game.h"

class Fun : public Sol21Game {
public:
    explicit Fun(SolitaireHost& host) : Sol21Game(host, 46, kFunColumns) {}

    void CreateExtras() override;
    void CheckGameOver() override;
    // False at a bust, or once the stock and the flip pile are both spent.
    bool HasMovesLeft() override;
    int GetSaveRecordSize() override { return kFunRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    int GetRoundScore() override;

protected:
    SolHand* NewPile() override;
};
