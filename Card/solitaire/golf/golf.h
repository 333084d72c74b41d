// Golf: seven columns of five face-up cards (or six of six) and a stock turned one card at a time
// onto the single foundation. A column's top card goes home a rank above or below the
// foundation's top card, with no wrap; won when the columns are empty, scored by the cards left.
#pragma once

#include <cstdint>

#include "Card/solitaire/golf/golfrecord.h"
#include "Card/solitaire/solvariant.h"

class Golf : public SolVariant {
public:
    explicit Golf(SolitaireHost& host) : SolVariant(host, 20) {}

    void ReadOptions() override;
    void CreatePiles() override;
    bool GetRuleFlag(int index) override { return index == 0 ? m_bSixColumns != 0 : m_bNoKings != 0; }
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    int GetSaveRecordSize() override { return kGolfRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override { return CardsLeft() == 0; }
    int GetScore() override;
    void ApplyOptions() override;
    void HideTable() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 1 + (m_bSixColumns ? 1 : 0) + (m_bNoKings ? 1 : 0); }

    // The cards still in the columns.
    int CardsLeft();

    uint8_t m_bSixColumns = 0;
    uint8_t m_bNoKings = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;

private:
    void ShowSeventhOutline();
};
