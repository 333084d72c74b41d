// Penguin: a base rank drawn at each deal; three cards of it start three of four foundations,
// which build up in suit from it with ranks wrapping. The other 49 cards go face up onto seven
// columns of seven, built down in suit with ranks wrapping; runs in suit move whole. Seven
// one-card cells lie below the columns. Options: an empty column takes only the card below the
// base rank, the fourth base-rank card dealt first to column 0, and winnable deals only.
#pragma once

#include <cstdint>

#include "Card/solitaire/solcellgame.h"

class Penguin : public SolCellGame {
public:
    explicit Penguin(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override { PlaceButtonsLow(); }
    bool GetRuleFlag(int index) override;
    void PrepareDeck() override;
    int FirstDealPile() override { return 14; }
    int NextDealPile(int index) override;
    bool IsDealDone(SolHand* pile) override;
    void StartPlay() override;
    SolitaireSearchState* NewSearchState() override;
    // The found deal laid out as the model laid it: its base rank, its foundation cards and,
    // with the fourth first, its first card of column 0.
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 0; }

    // The base rank of the deal (foundation 14's card), 0 before a deal.
    int GetBaseRank();
    // Whether the card may lie on an empty column by the filling restriction.
    bool MayFillColumn(SolCard* card);

    uint8_t m_bFillingRestricted = 0;
    uint8_t m_bFourthFirst = 0;
    uint8_t m_bReplayingSameDeal = 0;
    uint8_t m_nDealBaseRank = 255;

protected:
    SolHand* NewPile() override;
    const SolRecordShape& GetRecordShape() const override;
    void WriteRecordExtras(uint8_t* record) override;
    bool AreRecordExtrasSound(const uint8_t* record) override;
    void ReadRecordExtras(const uint8_t* record) override;
    int GetDealOptions() const override { return m_bFourthFirst | m_bWinnableOnly << 1; }
    bool FillsEmptyColumn(SolHand* column, SolCard* card) override;
    bool HasRunOnto(SolHand* from, SolCard* card) override;

private:
    // The next deal's base rank was set by a found deal.
    bool m_bBaseRankFound = false;
};
