/*
 * Holds the fixed facts of the 50 solitaire types: save record size, stock place and redeal kind.
 * The lookups index the table directly with the type, so a row's position has to match its first
 * number. Only GetSolVariantRow asserts on a type outside 0 to 49; the other two answer quietly
 * with 0 or false.
 */
#include "Card/solitaire/solvarianttable.h"

#include "kivlib/platform/kivassert.h"

namespace {

constexpr SolRedealKind N = SOL_NO_REDEAL;
constexpr SolRedealKind T = SOL_STOCK_RESET;
constexpr SolRedealKind R = SOL_RESHUFFLE;

// Each row gives the type, the record size, whether there is a stock, the stock's x and y, and the
// redeal kind. Type 4 has a 1556-byte record, its stock at (164, 226) and a stock reset; rows
// without a stock hold 0, 0.
constexpr SolVariantRow kVariantRows[50] = {
    {0, 1524, true, 72, 380, N},   {1, 1696, false, 0, 0, N},     {2, 1576, true, 192, 428, N},
    {3, 1616, false, 0, 0, N},     {4, 1556, true, 164, 226, T},  {5, 1520, true, 695, 87, N},
    {6, 1696, true, 132, 427, N},  {7, 1588, true, 23, 341, N},   {8, 1628, true, 78, 400, T},
    {9, 1640, true, 314, 226, N},  {10, 1532, true, 622, 141, N}, {11, 1628, true, 148, 419, T},
    {12, 1672, false, 0, 0, N},    {13, 1940, false, 0, 0, N},    {14, 1448, true, 100, 160, N},
    {15, 1612, false, 0, 0, N},    {16, 1664, false, 0, 0, N},    {17, 1692, false, 0, 0, N},
    {18, 1688, true, 130, 324, N}, {19, 1452, false, 0, 0, R},    {20, 1516, true, 315, 457, N},
    {21, 1688, true, 316, 460, T}, {22, 1692, false, 0, 0, R},    {23, 1612, false, 0, 0, N},
    {24, 1700, false, 0, 0, N},    {25, 1612, true, 670, 45, N},  {26, 1772, true, 547, 21, N},
    {27, 1576, true, 21, 393, N},  {28, 1744, false, 0, 0, N},    {29, 1652, false, 0, 0, N},
    {30, 1736, true, 618, 339, N}, {31, 1596, true, 20, 400, N},  {32, 1628, true, 280, 395, N},
    {33, 1624, false, 0, 0, N},    {34, 1660, false, 0, 0, N},    {35, 1724, true, 37, 382, N},
    {36, 1760, true, 92, 406, T},  {37, 1900, true, 5, 434, N},   {38, 1904, true, 319, 450, N},
    {39, 1876, true, 318, 460, N}, {40, 1952, true, 15, 460, N},  {41, 2508, true, 13, 401, T},
    {42, 1696, true, 10, 460, N},  {43, 1732, true, 65, 366, T},  {44, 1876, true, 9, 22, N},
    {45, 1792, true, 290, 445, N}, {46, 1500, true, 72, 268, N},  {47, 1488, true, 72, 268, N},
    {48, 1700, true, 312, 432, N}, {49, 1712, true, 312, 433, N},
};

}  // namespace

const SolVariantRow* GetSolVariantRow(int type) {
    if (type < 0 || type >= 50) {
        Assert("false", "solvarianttable", __LINE__);
        return nullptr;
    }
    return &kVariantRows[type];
}

int GetSolVariantRecordSize(int type) {
    const SolVariantRow* row = type >= 0 && type < 50 ? &kVariantRows[type] : nullptr;
    return row ? row->nRecordSize : 0;
}

bool GetSolVariantStockPlace(int type, int& x, int& y) {
    // Cleared before the test, so a caller that ignores the result, as MakeStockResetButton does,
    // reads (0, 0) for a type without a stock.
    x = y = 0;
    const SolVariantRow* row = type >= 0 && type < 50 ? &kVariantRows[type] : nullptr;
    if (!row || !row->bStock) return false;
    x = row->nStockX;
    y = row->nStockY;
    return true;
}
