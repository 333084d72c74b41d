// The frame of the square games: a square of one-card cells filled from cards the game turns
// itself, one at a time, onto a turn-up pile, with a small discard pile beside it (option bit 0
// closes it). Taking the turned card turns the next one; one undo takes back a placement with
// the card turned after it. The save record holds the cells, the turned card, the discards, the
// piles' next-card positions and the common part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solvariant.h"

// A row of the square: one card a cell, taken on an empty cell only, never moved on.
constexpr SolPileLayout SquareRow(int first, int last, int y, const int* xs) {
    return {.nFirst = first,
            .nLast = last,
            .nKind = SOL_TABLEAU,
            .nHomeY = y,
            .pHomeXs = xs,
            .nDirection = 0,
            .nMaxCards = 1,
            .nBuildRule = 10,
            .nEmptyRule = 4,
            .nLock = 2,
            .bOutline = true};
}

class SolSquare : public SolVariant {
public:
    // Cells 0 .. cells - 1, the turn-up pile after them and the discard pile last.
    SolSquare(SolitaireHost& host, int type, int cells, int discards);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(GetTurnUpIndex()); }
    void StartPlay() override;
    int FindFoundationFor(SolCard* card) override;
    int FindTableauFor(SolCard* card) override;
    bool HasMovesLeft() override;
    // The stock leads to a play only while a cell is empty, so a full square ends the game.
    bool StockHasPlay() override { return HasMovesLeft(); }
    int GetSaveRecordSize() override;
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    void ApplyOptions() override;
    void OnStockUndo() override { m_bLinkedMove = true; }
    void OnCardUndo(SolCard*) override { m_bLinkedMove = false; }

    int GetCellCount() const { return m_nCells; }
    int GetTurnUpIndex() const { return m_nCells; }
    int GetDiscardIndex() const { return m_nCells + 1; }
    int GetDiscardLimit() const { return m_nDiscards; }
    // Whether the turned card turns the next one when it is taken.
    virtual bool TurnsNextCard() { return true; }
    // The card a cell (or the turn-up pile) holds; null when empty.
    const SolCard* GetCellCard(int cell) {
        SolHand* pile = GetHand(cell);
        return pile ? pile->GetTopCard() : nullptr;
    }
    // A line's cards as {rank, suit}, cell by cell (an empty cell leaves its entry as it is);
    // how many of the cells hold a card.
    template <class Card, std::size_t N>
    int ReadLine(const std::array<int, N>& cells, std::array<Card, N>& cards) {
        int held = 0;
        for (std::size_t i = 0; i < N; ++i)
            if (const SolCard* card = GetCellCard(cells[i])) {
                cards[i] = {card->GetRank(), card->GetSuit()};
                ++held;
            }
        return held;
    }

    uint8_t m_bNoDiscardPile = 0;

protected:
    // The discard pile's outline and empty rule from the option.
    void ShowDiscardPile();

private:
    bool MayDiscard(SolCard* card);

    const int m_nCells;
    const int m_nDiscards;
};

// A pile of a square game: taking the turned card turns the next one.
class SolSquareHand : public SolHand {
public:
    using SolHand::SolHand;
    void RemoveCard(SolCard* card) override;
};

// The square games' record layout: cells, the turned card, the discards, reserved bytes up to
// a four-byte boundary, the next-card positions and the common part.
struct SolSquareRecord {
    std::vector<int8_t> anCells;
    int8_t anTurnUp[1] = {-1};
    std::vector<int8_t> anDiscards;
    std::vector<int32_t> anNextX;
    std::vector<int32_t> anNextY;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

SolSquareRecord MakeSquareRecord(int cells, int discards);
int GetSquareRecordSize(int cells, int discards);
bool WriteSquareRecord(const SolSquareRecord& record, std::span<uint8_t> out);
bool ReadSquareRecord(std::span<const uint8_t> in, SolSquareRecord& record);
