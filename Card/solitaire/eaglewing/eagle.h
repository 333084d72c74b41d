// Eagle Wing: eight wings of up to three cards built down in suit (a king on an ace), four
// foundations up in suit from the first foundation card's rank, ranks wrapping, and a trunk of
// 14 cards (17 with the option) whose top card plays and which refills any emptied wing. The
// stock is turned one card at a time onto the flip pile, with one turn back. Once every card
// left lies in the wings the game offers to finish itself.
#pragma once

#include <cstdint>

#include "Card/solitaire/eaglewing/eaglerecord.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"

class EagleHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // Nothing is dropped on the flip pile; the flip pile and the trunk give only their tops.
    bool CanAccept(SolCard* card) override;
    // An emptied wing takes the trunk's top card at once.
    void RemoveCard(SolCard* card) override;
    int GetTopPriority() override { return 2 * Size() + 5; }
};

class Eagle : public SolVariant {
public:
    explicit Eagle(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(8); }
    bool IsDealDone(SolHand* pile) override { return pile->GetKind() == SOL_FOUNDATION; }
    int NextDealPile(int index) override { return index == 7 ? 10 : index + 1; }
    void StartPlay() override;
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kEagleRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void Undo() override;
    void ApplyOptions() override;
    void OnCardUndo(SolCard* card) override;
    bool CanAutoFinish() override;
    bool IsWon() override { return m_nScore == 52; }
    void OnStockEmpty() override;
    void Redeal() override;
    bool GetRuleFlag(int index) override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override { return 0; }

    // The claim's play-out: the wings' tops home pass by pass, until the foundations are full or
    // a pass moves nothing (a wing can hold a card above the one its foundation needs).
    void AutoFinish();

    uint8_t m_bSeventeenInTrunk = 0;
    uint8_t m_bWinnableOnly = 0;
    uint8_t m_bRedealUsed = 0;

protected:
    SolHand* NewPile() override;
};
