// Spiderette: seven columns of a few face-down cards under one face-up card, and a stock that
// deals one card onto every column a click. Columns build down in any suit, runs that follow the
// rule move whole, and any card fills an empty column. A column of exactly king to ace leaves the
// table at once for 13 points; won when every column is empty.
#pragma once

#include <cstdint>

#include "Card/solitaire/solcolumngames.h"
#include "Card/solitaire/spiderette/spiderrecord.h"

class Spider : public SolSpiderGame {
public:
    explicit Spider(SolitaireHost& host);

    void ReadOptions() override;
    void CreatePiles() override;
    bool IsDealDone(SolHand* pile) override;
    int GetSaveRecordSize() override { return kSpiderRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    void ApplyOptions() override;

    uint8_t m_bThreeFaceDown = 0;

protected:
    SolHand* NewPile() override;
};
