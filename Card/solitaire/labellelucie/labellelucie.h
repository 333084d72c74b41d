// La Belle Lucie: the aces dealt first onto the foundations, the other 48 cards face up into
// sixteen fans of three. Fans build down in suit, one card at a time, up to seven cards, and an
// emptied fan stays empty. The redeal button gathers every card off the foundations, shuffles
// them and deals them into fans of about three again: three redeals, two with the option.
#pragma once

#include <cstdint>

#include "Card/solitaire/labellelucie/labellerecord.h"
#include "Card/solitaire/solvariant.h"

class LaBelleLucie : public SolVariant {
public:
    explicit LaBelleLucie(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    void PrepareDeck() override;
    int FirstDealPile() override { return 16; }
    int NextDealPile(int index) override;
    bool IsDealDone(SolHand* pile) override;
    void StartPlay() override { RecordTime(true); }
    bool IsOverOrUntouched() override;
    int GetSaveRecordSize() override { return kLaBelleRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override { return m_nScore == 52; }
    void ReshuffleRemaining() override;
    void HideRedealButton() override;
    void SaveButtonState() override;
    void RestoreButtonState() override;

    int GetRedealLimit() const { return m_bTwoRedeals ? 2 : 3; }

    uint8_t m_bTwoRedeals = 0;
    uint8_t m_bRedealShown = 0;
    uint8_t m_bRedealEnabled = 0;

protected:
    SolHand* NewPile() override;

private:
    // Shown and enabled below the limit, else hidden.
    void ShowButtonByLimit();
};
