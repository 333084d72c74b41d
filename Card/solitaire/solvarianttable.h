// The figures of each of the fifty solitaire types that every variant relies on: the size of
// its save record, where its stock lies and how it turns the stock or redeals.
#pragma once

enum SolRedealKind {
    SOL_NO_REDEAL = 0,
    SOL_STOCK_RESET = 1,  // the stock reset button turns the waste back (OnStockEmpty, Redeal)
    SOL_RESHUFFLE = 2,    // the remaining cards are reshuffled and dealt again
};

struct SolVariantRow {
    int nType;
    int nRecordSize;  // GetSaveRecordSize, the common part last
    bool bStock;
    int nStockX;  // table position of the stock
    int nStockY;
    SolRedealKind eRedeal;
};

// The row of a type 0..49; null (and an assertion) outside.
const SolVariantRow* GetSolVariantRow(int type);
// The record size of a type; 0 outside 0..49.
int GetSolVariantRecordSize(int type);
// Where the type's stock lies; false when it has none.
bool GetSolVariantStockPlace(int type, int& x, int& y);
