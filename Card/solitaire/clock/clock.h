// Clock: twelve face-down piles of four round a dial, one per rank from the ace to the queen,
// and four cards in the centre, one of them face up as the current card. The current card goes
// to the pile of its rank, where it leaves play and turns up that pile's next card; a king goes
// to the kings' pile and brings the next centre card. Won when every card but the kings is out
// of play, lost when the fourth king arrives first. No undo.
#pragma once

#include <cstdint>

#include "Card/solitaire/clock/clockrecord.h"
#include "Card/solitaire/solvariant.h"

class kivView;

constexpr int kClockFacePicture = 3101086;

class Clock : public SolVariant {
public:
    explicit Clock(SolitaireHost& host) : SolVariant(host, 9) {}
    ~Clock() override;

    void ReadOptions() override;
    void CreateExtras() override;
    void AfterDeal() override;
    int FindTableauFor(SolCard* card) override;
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    // Every finished card out of play, then the end-of-move test.
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kClockRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override { return m_nScore == 48; }
    void ApplyOptions() override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 0; }

    // Takes the finished cards out: while an hour pile's face-up top card has the pile's rank,
    // it leaves play and the pile's next card turns up. The number taken.
    int TakeOutFinishedCards();
    kivView* GetClockFace() const { return m_pClockFace; }

    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;

private:
    kivView* m_pClockFace = nullptr;
};
