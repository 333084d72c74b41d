// Sum 11: twenty-two cards face up in six overlapping rows, a flip pile and a stock of 29. Free
// cards clicked one after another are selected while their ranks add up to 11 or less (ace 1,
// jack 11); a selection of exactly 11 leaves the table, scoring 1,500 and 100 to 600 a card by
// its row. A card turned from the stock pushes the flip pile's card into the layout's first
// empty slot; each turn costs 200. A timed arcade game of two rounds and a bonus round.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Card/solitaire/solcoverarcade.h"
#include "Card/solitaire/sum11/elevenuprecord.h"

class ElevenUp : public SolCoverArcadeGame {
public:
    explicit ElevenUp(SolitaireHost& host);
    ~ElevenUp() override;

    void ReadOptions() override;
    void CreateExtras() override;
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    void PickUpCard(SolCard* card, int x, int y) override;
    void DropCard(SolCard* card) override;
    void ClearSelection() override;
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kElevenUpRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    int GetRoundScore() override;
    // The hint: a free card that can make 11 with the flip card and up to four free cards.
    bool CanDragCard(SolCard* card) override;

    // A click on a card: the selection changes, and a sum of 11 leaves the table.
    void ClickCard(SolCard* card);
    // The selected cards, newest first.
    const std::vector<SolCard*>& GetSelection() const { return m_selected; }
    int GetSelectionSum() const;
    const SolArcadeReadout& GetElevensReadout() const { return m_elevensReadout; }

    int32_t m_nElevens = 0;
    std::array<int32_t, 6> m_anRowClears{};

protected:
    SolHand* NewPile() override;
    void ResetRoundCounters() override;

private:
    bool IsFree(const SolCard* card) const;

    std::vector<SolCard*> m_selected;
    SolArcadeReadout m_elevensReadout;
};
