// Triplets: the pack dealt face up into eighteen small fans. Three top cards whose ranks run in
// sequence (the ace joining king and two), chosen by clicking them one after another, go to the
// foundation. Won with one card left; a king as the last card scores 156, any other 51.
#pragma once

#include <cstdint>

#include "Card/solitaire/solvariant.h"
#include "Card/solitaire/triplets/tripletsrecord.h"

class kivView;

class Triplets : public SolVariant {
public:
    explicit Triplets(SolitaireHost& host);
    // Hides and deletes both selection markers.
    ~Triplets() override;

    void ReadOptions() override { m_bThreeSuits = GetOption(0) ? 1 : 0; }
    void CreateExtras() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override { RecordTime(true); }
    void PickUpCard(SolCard* card, int x, int y) override;
    void AutoMoveCard(SolCard* card, int x, int y) override { ShowPlayableCards(); }
    void DropCard(SolCard* card) override;
    int GetSaveRecordSize() override { return kTripletsRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    bool IsWon() override { return m_nScore == kScore || m_nScore == kKingScore; }
    int GetScore() override;
    void Undo() override;
    void OnCardUndo(SolCard* card) override;
    void ClearSelection() override;
    // Whether the card is a fan's top card that makes a triplet with two other fans' tops.
    bool CanDragCard(SolCard* card) override;

    bool IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c) const;
    void SelectCard(SolCard* card);

    static constexpr int kFoundation = 18;
    static constexpr int kScore = 51;
    static constexpr int kKingScore = 156;

    uint8_t m_bThreeSuits = 0;

protected:
    SolHand* NewPile() override;

private:
    static void ShowMarker(kivView* marker, SolCard* card);
    // The cards of a triplet being undone, counted so that one undo takes back all three.
    int m_nUndoPhase = 0;
};
