// Spider: two packs; ten columns of face-down cards under one face-up card each, and a stock of
// fifty that deals one card onto every column a click. Columns build down in any suit, runs that
// follow the rule move whole, and any card fills an empty column. A column of exactly king to ace
// leaves the table at once for 13 points; won when every column is empty.
#pragma once

#include <cstdint>

#include "Card/solitaire/solcolumngames.h"
#include "Card/solitaire/spider/twopkspiderrecord.h"

class TwoPkSpider : public SolSpiderGame {
public:
    explicit TwoPkSpider(SolitaireHost& host);

    void ReadOptions() override;
    void AfterDeal() override;
    bool IsDealDone(SolHand* pile) override;
    int GetSaveRecordSize() override { return kTwoPkSpiderRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;

protected:
    SolHand* NewPile() override;
};
