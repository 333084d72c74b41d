// One seat of the War table: its figure and plaque, its face-down hand, the row of cards it has
// put on the table in this battle, and its three battlefield units with their marks.
#pragma once

#include <cstdint>

#include "Card/war/warstate.h"
#include "kivlib/kivlib.h"

class WarCardDisplay;
class WarStockDisplay;
class WarTable;
class kivActor;
class kivView;

struct WarPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Where a seat's things lie on the table.
struct WarSeatGeometry {
    WarPoint stock;
    int32_t tableY;
    WarPoint character;
    WarPoint units[WAR_NUM_UNITS];
    WarPoint marks[WAR_NUM_UNITS];
    int32_t liveView;
    int32_t wreckView;
    int32_t warExplosionY;
    int32_t explosionTop;  // the y range of a miss
    int32_t explosionBottom;
    int32_t helicopterY;
    int32_t replacementY;  // where a new unit drives in from
};

class WarPlayerDisplay : public kivObject {
public:
    explicit WarPlayerDisplay(WarTable& table) : m_table(table) {}
    ~WarPlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    void RefreshCharacter();
    void RefreshUnits();
    void Hide();
    // A live unit, from a random start; -1 (asserted) when all three are destroyed.
    int PickLiveUnit() const;
    // The unit turns toward the other side's target unit.
    void AimUnit(int unit, int target);
    // Frames 0 to 3 of the firing, 4 back to the aim's first cel.
    void SetUnitFrame(int unit, int frame);
    // The first cel of a unit's aim.
    int GetAimCel(int unit) const;
    // Stops every card and unit.
    void StopMotions();

    static const WarSeatGeometry& GetGeometry(int seat);
    // x of table slot n: the first face-up card, then groups of four set 10 pixels apart.
    static int GetTableSlotX(int slot);

    int GetSeat() const { return m_nSeat; }
    WarCardDisplay* GetTableCard(int slot) const;
    WarStockDisplay* GetStock() const { return m_pStock; }
    kivActor* GetUnit(int unit) const;
    kivView* GetMark(int unit) const;
    int CountVisibleTableCards() const;

private:
    WarTable& m_table;
    int m_nSeat = 0;
    WarCardDisplay* m_apCards[WAR_PILE_SIZE] = {};
    WarStockDisplay* m_pStock = nullptr;
    kivActor* m_apUnits[WAR_NUM_UNITS] = {};
    kivView* m_apMarks[WAR_NUM_UNITS] = {};
};
