// Bristol: eight columns of three face-up cards built down in any suit, a stock dealt three at
// a time, one card onto each of three reserves, and four foundations up from the ace (in suit
// with an option). Won with every card home.
#pragma once

#include <cstdint>

#include "Card/solitaire/bristol/bristolrecord.h"
#include "Card/solitaire/solvariant.h"

class Bristol : public SolVariant {
public:
    explicit Bristol(SolitaireHost& host) : SolVariant(host, 6) {}

    void ReadOptions() override;
    void CreatePiles() override;
    bool GetRuleFlag(int index) override { return index == 0 ? m_bKingsFill != 0 : m_bInSuit != 0; }
    // The reserves in turn, one card each, worked out from the cards turned so far.
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override { return (index + 1) % 8; }
    void StartPlay() override;
    int GetSaveRecordSize() override { return kBristolRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override { return m_nScore == 52; }
    void ApplyOptions() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return m_bInSuit && !m_bKingsFill ? 2 : 0; }

    uint8_t m_bKingsFill = 0;
    uint8_t m_bInSuit = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;

private:
    // The columns' empty rule and the foundations' build rule from the options.
    void ApplyRules();
    bool GoesHome(SolCard* card, SolHand* foundation);
    bool GoesOnColumn(SolCard* card, SolHand* column);
};
