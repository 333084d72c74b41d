// Gaps: the whole pack in four rows of thirteen places, the 2s opening the rows and never
// moving, the aces taken out as blank gaps. A gap takes the card of the same suit one rank above
// its left neighbour (or, without play-higher, one below its right neighbour). Played by clicks:
// select a card, then click a gap. With two redeals the cards not yet in sequence may be
// reshuffled twice.
#pragma once

#include <cstdint>
#include <vector>

#include "Card/solitaire/gaps/gapsrecord.h"
#include "Card/solitaire/solvariant.h"

class kivView;

class Gaps : public SolVariant {
public:
    explicit Gaps(SolitaireHost& host);
    // Hides and deletes the selection marker.
    ~Gaps() override;

    void ReadOptions() override;
    void CreatePiles() override;
    void CreateExtras() override;
    void PrepareDeck() override;
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override { return index < 3 ? index + 1 : 0; }
    void StartPlay() override { RecordTime(true); }
    void PickUpCard(SolCard* card, int x, int y) override;
    void DropCard(SolCard* card) override;
    void AutoMoveCard(SolCard* card, int x, int y) override { ShowPlayableCards(); }
    bool IsOverOrUntouched() override;
    void Undo() override;
    void ReshuffleRemaining() override;
    bool HasMovesLeft() override;
    bool IsWon() override;
    int GetScore() override;
    int GetSaveRecordSize() override { return kGapsRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    void ApplyOptions() override;
    void HideRedealButton() override;
    // Whether the card may fill some gap of the table.
    bool CanDragCard(SolCard* card) override;
    void ShowPlayableCards() override;

    // The click rule; whether the click was used.
    bool HandleClick(SolCard* card);
    bool CanFillGap(SolCard* card, SolCard* gap);
    bool CanSelectedFillGap(SolCard* gap) { return CanFillGap(m_pSelectedCard, gap); }
    // Exchanges the selected card and the gap, one move (or its undo).
    void SwapWithGap(SolCard* gap);

    void ClearSelection() override;

    static bool IsGap(const SolCard* card) { return card && card->GetRank() == 1; }

    uint8_t m_bPlayHigherOnly = 0;
    uint8_t m_bTwoRedeals = 0;

protected:
    SolHand* NewPile() override;

private:
    // A gap of the table, and whether it lies where its row says (else its own links place it).
    struct GapPlace {
        SolHand* pRow;
        int nPlace;
        SolCard* pGap;
        bool bInPlace;
    };

    void EnableUndo();
    // The gaps in row order, into m_gaps.
    void ListGaps();
    // The length of the row's run in place: its 2 and the cards continuing it in suit.
    int InPlaceRun(int row);

    static constexpr int kRows = 4;
    static constexpr int kPlaces = 13;

    std::vector<GapPlace> m_gaps;
    // While a pass over every card asks CanDragCard, the gaps are listed once for the pass.
    bool m_bGapsListed = false;
};
