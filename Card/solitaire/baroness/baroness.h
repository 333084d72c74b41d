// Baroness: five columns dealt one card each, the stock dealing five more at a click, one onto
// each column, its last two onto two extra piles. Kings leave alone and exposed pairs adding up
// to 13 together, by clicks, onto the discard pile; won when every card is discarded.
#pragma once

#include <cstdint>

#include "Card/solitaire/baroness/baronessrecord.h"
#include "Card/solitaire/solpairing.h"

class Baroness : public SolPairingGame {
public:
    explicit Baroness(SolitaireHost& host);

    void ReadOptions() override;
    // The pile for the stock's next card: the columns in turn, the last two cards the extras.
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kBaronessRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override;
    int GetScore() override;
    void ApplyOptions() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 2; }

    void SelectCard(SolCard* card) override;
    // The top card of each column and extra pile.
    std::vector<SolCard*> GetExposed() override;
    // Stock cards not yet turned, plus one.
    int GetStockCardsLeft();

    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;
};
