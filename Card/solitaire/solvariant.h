// The frame of every solitaire variant: its pile table, made by the first CreatePiles and kept,
// emptied, for every later deal and restore; its stock reset or redeal button; and the parts of
// its save record every variant shares: the card slots of its piles, their next-card positions
// and the common card record, with the checks a restore makes before it trusts a record.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Card/solitaire/solcardrecord.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solrecord.h"

class StockResetButton;
class ReDealButton;

// A pile's fixed run of card slots in a save record: deck indexes bottom first, -1 for none.
struct SolSlotRun {
    int nPile;
    std::span<int8_t> slots;
};

// The farthest from the table's corner a card or a pile's next card may lie in a sound record.
constexpr int32_t kSolMostPosition = 1 << 20;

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
    // stock count, a deal position and card positions the deck can have; a card in play that
    // no slot names needs a full pile to go back on.
    bool AreSlotsSound(std::span<const SolSlotRun> runs, std::span<const uint8_t, kSolCardRecordSize> common);
    // Whether every next-card position lies within kSolMostPosition.
    static bool ArePositionsSound(std::span<const int32_t> xs, std::span<const int32_t> ys);

    // The frame of a record (solrecord.h) with the common part (anCommon), the card slots of
    // slotRuns(record) and every pile's next-card position (anNextX, anNextY). The variant sets
    // its own fields before it writes; it reads them once RestoreSlotRecord has the table back.
    template <class Record, class Runs>
    void WriteSlotRecord(uint8_t* bytes, Record& record, Runs (*slotRuns)(Record&)) {
        WriteCardRecord(record.anCommon);
        FillSlots(slotRuns(record));
        FillNextPositions(record.anNextX, record.anNextY);
        WriteSolRecord(record, bytes);
    }
    // Whether the record's slots, common part and positions are sound, and its own fields by
    // ownSound(record).
    template <class Record, class Runs, class OwnSound>
    bool IsSlotRecordSound(const uint8_t* bytes, Runs (*slotRuns)(Record&), OwnSound ownSound) {
        Record record = ReadSolRecord<Record>(bytes);
        return AreSlotsSound(slotRuns(record), record.anCommon) &&
               ArePositionsSound(record.anNextX, record.anNextY) && ownSound(std::as_const(record));
    }
    template <class Record, class Runs>
    bool IsSlotRecordSound(const uint8_t* bytes, Runs (*slotRuns)(Record&)) {
        return IsSlotRecordSound(bytes, slotRuns, [](const Record&) { return true; });
    }
    // A record TakesRecord refuses gives false; else it is read and the table restored from it.
    template <class Record, class Runs>
    bool RestoreSlotRecord(const uint8_t* bytes, Record& record, Runs (*slotRuns)(Record&)) {
        if (!TakesRecord(bytes)) return false;
        record = ReadSolRecord<Record>(bytes);
        RestoreTable(record.anCommon, slotRuns(record), record.anNextX, record.anNextY);
        return true;
    }
    // Restoring: the empty table rebuilt, the common part read, the slots' cards put back in
    // the order of the runs (nothing recorded or counted), the next-card positions set.
    void RestoreTable(std::span<const uint8_t, kSolCardRecordSize> common, std::span<const SolSlotRun> runs,
                      std::span<const int32_t> xs, std::span<const int32_t> ys);
    // Cards in play that no slot placed (a pile holding more cards than its slots) go back on
    // the pile of full slots whose fan their saved position lies on, in fan order; hidden ones
    // stay off the table.
    void PlaceUnslottedCards(std::span<const SolSlotRun> runs);
    // Per pile, whether every slot the runs give it names a card (a pile with none is full).
    std::vector<bool> FullPiles(std::span<const SolSlotRun> runs) const;
    // Whether the deck card of this identity is a fixed card.
    bool IsFixedCode(uint8_t packed);
    // The last steps: the clock runs on from the saved time and the room plays.
    void FinishRestore();
    // A damaged record: the player is told and a fresh deal starts.
    void RefuseRecord();
    // Whether IsSaveRecordSound takes the record; one it does not is refused.
    bool TakesRecord(const uint8_t* record);

    std::vector<SolHand*> m_pHands;
    StockResetButton* m_pResetButton = nullptr;
    ReDealButton* m_pReDealButton = nullptr;
};
