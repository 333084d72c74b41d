// 3 Towers: twenty-eight cards in three overlapping towers, four rows deep with only the bottom
// row face up, a waste started with one card and a stock of 23. A free tower card one rank above
// or below the waste's top (king and ace neighbours) goes onto the waste by a click; plays
// between two stock turns make a run, the n-th card of a run scoring 100 x n, and each tower
// top cleared earns 5,000 more than the last. A timed arcade game of two rounds and a bonus round.
#pragma once

#include <array>
#include <cstdint>

#include "Card/solitaire/solcoverarcade.h"
#include "Card/solitaire/threetowers/tritowersrecord.h"

class kivView;

class Tritowers : public SolCoverArcadeGame {
public:
    explicit Tritowers(SolitaireHost& host);
    ~Tritowers() override;

    void CreateExtras() override;
    SolHand* GetWastePile() override;
    bool DealFaceUp(SolHand* pile, SolCard* card) override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    void PickUpCard(SolCard* card, int x, int y) override;
    void DropCard(SolCard* card) override;
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kTritowersRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    int GetRoundScore() override;
    // The hint: a free card next in rank to the waste's top.
    bool CanDragCard(SolCard* card) override;

    // The click on a tower card; whether it was played onto the waste.
    bool PlayTowerCard(SolCard* card);
    // The index of the run under way in the run lengths; -1 when none.
    int GetCurrentRun() const;
    // Towers whose top card has gone.
    int CountClearedTowers();
    // The end-of-play work: the save item, the score and run read-outs, the round's end once
    // the towers are empty.
    void AfterPlay();
    kivView* GetBadge(int cel) const { return m_apBadges[cel]; }
    const SolArcadeReadout& GetRunReadout() const { return m_runReadout; }

    std::array<int32_t, 26> m_anRunLengths{};

protected:
    SolHand* NewPile() override;
    void ResetRoundCounters() override;

private:
    void MarkTowerCleared(SolCard* card);
    void ClearCoverLinksTo(const SolCard* card);
    void RefreshCoveredFaces();

    std::array<kivView*, 3> m_apBadges{};
    SolArcadeReadout m_runReadout;
};
