// Pick 2: thirty-three cards face up in a brick pattern of six overlapping rows, a flip pile and
// a stock of 18. Two free cards picked in turn leave the table as a pair (same rank, 3,000) or a
// sequence (neighbouring ranks, king and ace included, 500). A card turned from the stock pushes
// the flip pile's card into the layout's first empty slot; an emptied layout earns 10,000. A
// timed arcade game of two rounds and a bonus round, won from a total of 120,000.
#pragma once

#include <cstdint>

#include "Card/solitaire/pick2/taketworecord.h"
#include "Card/solitaire/solcoverarcade.h"
#include "Card/solitaire/solpairing.h"

class TakeTwo : public SolCoverArcadeGame {
public:
    explicit TakeTwo(SolitaireHost& host);
    ~TakeTwo() override;

    void CreateExtras() override;
    SolHand* GetWastePile() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    void PickUpCard(SolCard* card, int x, int y) override;
    void DropCard(SolCard* card) override;
    void ClearSelection() override { m_pairing.ClearSelection(); }
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kTakeTwoRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    int GetRoundScore() override;
    // The hint: a free card that matches another free card or the flip card.
    bool CanDragCard(SolCard* card) override;

    // A click on a card: selects, deselects, moves the selection, or takes a match away.
    void ClickCard(SolCard* card);
    // Counts a pair or a sequence, with its sound; false when the cards do not match.
    bool MatchCards(const SolCard* first, const SolCard* second);
    const SolArcadeReadout& GetPairsReadout() const { return m_pairsReadout; }
    const SolArcadeReadout& GetSequencesReadout() const { return m_sequencesReadout; }

    int32_t m_nPairs = 0;
    int32_t m_nSequences = 0;

protected:
    SolHand* NewPile() override;
    void ResetRoundCounters() override;

private:
    bool IsFree(const SolCard* card) const { return !card->m_pLeftCover && !card->m_pRightCover; }

    SolPairing m_pairing;
    SolArcadeReadout m_pairsReadout;
    SolArcadeReadout m_sequencesReadout;
};
