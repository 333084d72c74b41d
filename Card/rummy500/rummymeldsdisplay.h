// The melds on the Rummy 500 table: two rows of up to ten melds, each row spaced as widely as
// it fits, and the new-meld zone beside the row whose melds hold fewer cards, where the human
// drops a card to open a meld. Also the drop tests over the melds.
#pragma once

#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummymeld.h"
#include "Card/rummy500/rummystate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class RummyCardDisplay;
class RummyTable;
class kivView;

// The spacing of one row of melds.
struct RummyMeldRowLayout {
    int startX = 0;
    int setFirstStep = 0;
    int setStep = 0;
    int runFirstStep = 0;
    int runStep = 0;
    int gap = 0;
};

class RummyMeldsDisplay : public kivObject {
public:
    explicit RummyMeldsDisplay(RummyTable& table) : m_table(table) {}
    ~RummyMeldsDisplay() override;

    void Init();
    void Refresh();
    void LayOutRow(int row, bool withZone);
    // The widest spacing the row's melds (`count` meld numbers) fit with; the narrowest when
    // none does.
    const RummyMeldRowLayout& ChooseRowLayout(const int* melds, int count, bool withZone) const;
    bool RowFits(const int* melds, int count, const RummyMeldRowLayout& layout, bool withZone) const;
    void PlaceCard(int meld, int k, CardCode card, int x, int y);
    static int GetCardPriority(int k) { return k * 2 + 10; }
    void HideCards();
    void StopMotions();

    bool IsPointerOnNewMeldZone() const;
    // The meld whose laid-out area holds the pointer (the first on a tie); -1 for none.
    int HitTestMelds(const RummyCardDisplay* dragged) const;
    bool FindMeldUnderPointer(const RummyCardDisplay* dragged, int* meld) const;

    RummyPoint GetNewMeldZonePosition() const;
    RummyCardDisplay* GetFirstCardDisplay(int meld) const;
    RummyCardDisplay* GetLastCardDisplay(int meld) const;
    RummyCardDisplay* GetCard(int meld, int k) const;
    void ShowNewMeldZone();
    void HideNewMeldZone();
    void MoveNewMeldZone(int x, int y);
    kivView* GetNewMeldZone() const { return m_pZone; }
    // Where the last layout put meld m, and its width.
    int GetMeldX(int meld) const { return m_aMeldX[meld]; }
    int GetMeldY(int meld) const { return m_aMeldY[meld]; }
    int GetMeldWidth(int meld) const { return m_aMeldWidth[meld]; }

    static constexpr int kRowLayouts = 7;
    static const RummyMeldRowLayout kLayouts[kRowLayouts];

private:
    RummyTable& m_table;
    RummyCardDisplay* m_apCards[RUMMY_MAX_MELDS][RUMMY_MELD_SIZE] = {};
    kivView* m_pZone = nullptr;
    int m_aMeldX[RUMMY_MAX_MELDS] = {};
    int m_aMeldY[RUMMY_MAX_MELDS] = {};
    int m_aMeldWidth[RUMMY_MAX_MELDS] = {};
};
