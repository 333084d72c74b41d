// Poker Square: a square of five by five cells filled from cards turned one at a time; its
// five rows and five columns are poker hands, scored when the last cell is filled. Up to five
// turned cards may be discarded instead (option bit 0 closes the discard pile). 100 points win.
#pragma once

#include <array>

#include "Card/solitaire/solsquare.h"

// A card of a poker line: rank 1 (ace) .. 13, suit 0..3.
struct PokerSquareCard {
    int nRank = 0;
    int nSuit = 0;
};
using PokerLine = std::array<PokerSquareCard, 5>;

enum PokerHandKind {
    POKER_ROYAL_FLUSH,
    POKER_STRAIGHT_FLUSH,
    POKER_FOUR_KIND,
    POKER_FULL_HOUSE,
    POKER_FLUSH,
    POKER_STRAIGHT,
    POKER_THREE_KIND,
    POKER_TWO_PAIR,
    POKER_ONE_PAIR,
    POKER_NOTHING,
};

// The line ordered by rank from high to low, the ace lowest.
PokerLine OrderByRank(const PokerLine& line);
PokerHandKind ClassifyPokerLine(const PokerLine& line);
// The points of a hand kind: 100, 60, 30, 20, 10, 25, 15, 5, 2, 0.
int GetPokerPoints(PokerHandKind kind);
int ScorePokerLine(const PokerLine& line);

class PokrSquare : public SolSquare {
public:
    explicit PokrSquare(SolitaireHost& host);

    void AfterDeal() override;
    bool IsWon() override;
    int GetScore() override;
    // After the twenty-fifth card no further card is turned.
    bool TurnsNextCard() override { return HasMovesLeft(); }

    // The cells of a line: rows 0..4, then columns 5..9.
    static std::array<int, 5> GetLineCells(int line);

protected:
    SolHand* NewPile() override;
};

class PokrSquareHand : public SolSquareHand {
public:
    using SolSquareHand::SolSquareHand;
    void Layout(int index) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
