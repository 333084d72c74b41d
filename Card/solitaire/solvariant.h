// The frame of every solitaire variant: its pile table, made by the first CreatePiles and kept,
// emptied, for every later deal and restore; its stock reset or redeal button; and the parts of
// its save record every variant shares: the card slots of its piles, their next-card positions
// and the common card record, with the checks a restore makes before it trusts a record.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Card/solitaire/solcardrecord.h"
#include "Card/solitaire/solgame.h"

class StockResetButton;
class ReDealButton;

// A pile's fixed run of card slots in a save record: deck indexes bottom first, -1 for none.
struct SolSlotRun {
    int nPile;
    std::span<int8_t> slots;
};

class SolVariant : public Solitaire_Game {
public:
    SolVariant(SolitaireHost& host, int type);
    // Hides and deletes the button, deletes every pile.
    ~SolVariant() override;

    // Every pile emptied and back at its base, the face-down count cleared and its markers
    // hidden; the piles are made (and laid out) on the first call only. The deal's counters
    // start again (ResetDealCounters).
    void CreatePiles() override;
    // Final and inline: the variants' own rules ask it for piles at every move.
    SolHand* GetHand(int index) final {
        return index >= 0 && index < static_cast<int>(m_pHands.size()) ? m_pHands[index] : nullptr;
    }
    bool IsRedealButtonShown() override;
    void HideRedealButton() override;

    StockResetButton* GetStockResetButton() const { return m_pResetButton; }
    ReDealButton* GetReDealButton() const { return m_pReDealButton; }

protected:
    // A new pile of the variant's pile class.
    virtual SolHand* NewPile() = 0;
    // Counters a deal runs on (its row, its turns): they start again at every deal and restore.
    virtual void ResetDealCounters() {}
    // A card laid beside the piles for good, which no restore puts on a pile.
    virtual bool IsFixedCard(const SolCard* card) { return false; }

    // The stock reset button (view 1030), made on first use at the stock's position plus the
    // offset, priority 1, hidden.
    StockResetButton* MakeStockResetButton(int dx, int dy);
    // The redeal button (view 1032), made on first use at (x, y), priority 1, shown and enabled.
    ReDealButton* MakeReDealButton(int x, int y);
    void ShowStockResetButton(bool shown);

    // The deck shuffled, then card i of a found deal (dealing order) on deck card 51 - i.
    void LayFoundDeal(const CardCode* deal);
    // The found deal of the game's model laid into the deck as it deals.
    template <class Model>
    void LayModelDeal(SolitaireSearchState* state) {
        if (auto* model = dynamic_cast<Model*>(state)) LayFoundDeal(model->state.deal);
    }

    // Writing a record: the piles' cards into their slots, the next-card positions.
    void FillSlots(std::span<const SolSlotRun> runs);
    void FillNextPositions(std::span<int32_t> xs, std::span<int32_t> ys);
    // Whether the slots name only deck cards (or -1), none twice, and the common part holds a
    // stock count and deal position the deck can have.
    bool AreSlotsSound(std::span<const SolSlotRun> runs, std::span<const uint8_t, kSolCardRecordSize> common);
    // Restoring: the empty table rebuilt, the common part read, the slots' cards put back in
    // the order of the runs (nothing recorded or counted), the next-card positions set.
    void RestoreTable(std::span<const uint8_t, kSolCardRecordSize> common, std::span<const SolSlotRun> runs,
                      std::span<const int32_t> xs, std::span<const int32_t> ys);
    // Cards in play that no slot placed (a pile holding more cards than its slots) go back on
    // the pile whose fan their saved position lies on, in fan order; hidden ones stay off the
    // table.
    void PlaceUnslottedCards();
    // The last steps: the clock runs on from the saved time and the room plays.
    void FinishRestore();
    // A damaged record: the player is told and a fresh deal starts.
    void RefuseRecord();

    std::vector<SolHand*> m_pHands;
    StockResetButton* m_pResetButton = nullptr;
    ReDealButton* m_pReDealButton = nullptr;
};
