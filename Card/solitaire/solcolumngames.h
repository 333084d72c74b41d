// What the column games share: the column pile that fans 17 pixels a card, the blocked test's
// search for a face-up group that goes onto another column's top, and the clearing of finished
// king-to-ace columns with its undo.
#pragma once

#include <functional>
#include <span>

#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"

class SolCard;
class Solitaire_Game;

// A pile that fans 17 pixels down or 20 right a card, two priority steps a card. A card the
// stock deals onto it makes the room run the end-of-move test after the click, as after any
// other move.
class SolColumnHand : public SolHand {
public:
    using SolHand::SolHand;

    void AddCard(SolCard* card) override;

    void AdvanceFan() override;
    void RetreatFan() override;
    int GetTopPriority() override { return 2 * Size() + 5; }
};

// Whether a face-up card w of one column, k cards below its top, may go with the cards on it
// onto the top card v of another column of n cards: k + n below `limit` and `fits`(column of w,
// w, k, v).
using SolGroupFit = std::function<bool(SolHand& from, SolCard* w, int k, SolCard* v)>;
bool HasGroupMove(std::span<SolHand* const> columns, int limit, const SolGroupFit& fits);

// The points of a column's runs, walked up from its lowest face-up card: each face-up card one
// rank below the card beneath it (and of its suit when `inSuit`) scores 2 when it starts a run,
// 1 when it goes on with one; a run of n cards so scores n. A single card scores nothing.
int CountRunPoints(const SolHand& column, bool inSuit);

// Whether the column holds exactly a face-up run from king down to ace, suits not compared.
bool IsFinishedColumn(const SolHand& column);

// The spider games' blocked test: a stock with cards, an empty column, or a top card or movable
// run that goes one rank below another column's top within `limit` cards.
bool HasSpiderMove(Solitaire_Game& game, std::span<SolHand* const> columns, int limit);
// The spider games' score: 0 on an untouched deal, else the cleared points and the columns' runs
// of any suit.
int GetSpiderScore(Solitaire_Game& game, std::span<SolHand* const> columns);

// The column of `columns` the stock's next card goes to, from the counter, which moves on in turn
// only while the stock deals (the end-of-move test asks too).
SolHand* NextStockColumn(Solitaire_Game& game, int& counter, int columns);

// Clearing finished columns, and the undo that brings a cleared suit back together with the
// move that completed it. Each game keeps its own.
class SolSuitClearing {
public:
    // Clears every finished column: its cards taken off from the top, each as a move of its own
    // with the suit-removal mark, hidden and on no pile; 13 points a column. The columns cleared.
    int ClearFinished(Solitaire_Game& game, std::span<SolHand* const> columns);
    // The game's undo. Undoing a clear brings back every card it took and the move that
    // completed the column, and takes its points back.
    void Undo(Solitaire_Game& game);

private:
    // Cleared cards the current undo has brought back.
    int m_nPending = 0;
};

// What Spiderette and Spider share: columns that are the whole table, the stock dealing one card
// onto every column in turn, finished columns cleared with their undo, the score and the blocked
// test (no move counted onto a column that would pass `slotLimit` cards).
class SolSpiderGame : public SolVariant {
public:
    SolSpiderGame(SolitaireHost& host, int type, int columns, int slotLimit)
        : SolVariant(host, type), m_nColumns(columns), m_nSlotLimit(slotLimit) {}

    SolHand* GetWastePile() override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    void Undo() override;
    // Clears the finished columns first.
    bool IsWon() override;
    int GetScore() override;
    bool HasMovesLeft() override;

protected:
    void ResetDealCounters() override { m_nNextStockColumn = 0; }
    std::span<SolHand* const> Columns() const { return m_pHands; }

private:
    const int m_nColumns;
    const int m_nSlotLimit;
    SolSuitClearing m_clearing;
    // The column the stock's next card goes to, in turn.
    int m_nNextStockColumn = 0;
};
