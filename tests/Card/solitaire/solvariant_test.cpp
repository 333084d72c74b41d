// The variant frame: piles made once and kept across deals, layout tables, the type table, and
// a record whose piles hold more cards than their slots.
#include "Card/solitaire/solvariant.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/klondike/klonhand.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/solvarianttable.h"
#include "kivlib/platform/kivassert.h"
#include "tests/Card/solitaire/klondike/klondikekit.h"
#include "tests/support/apptestfixture.h"

namespace solvariant_tests {

using sol_kit::SolKitTable;

// Klondike saving only the bottom three cards of a column and one of the waste: the restore
// must find the rest by where they lay.
class ShortKlondike : public Klondike {
public:
    using Klondike::Klondike;
    static constexpr int kSlots = 3;
    // Offset of the common card part: 12 * 3 = 36 slot bytes, then twelve 4-byte x's and twelve
    // 4-byte y's, 96 bytes, so it begins at byte 132. The writer, the restore and the record size
    // must agree on it.
    static constexpr int kCommon = 12 * kSlots + 2 * 12 * 4;
    int GetSaveRecordSize() override { return kCommon + kSolCardRecordSize; }
    void WriteSaveRecord(uint8_t* record) override {
        WriteCardRecord(std::span<uint8_t, kSolCardRecordSize>(record + kCommon, kSolCardRecordSize));
        std::array<SolSlotRun, 12> runs = Runs(record);
        FillSlots(runs);
        std::array<int32_t, 12> xs{}, ys{};
        FillNextPositions(xs, ys);
        // The x's go to bytes 36 to 83 and the y's to bytes 84 to 131; memcpy asks no int32_t
        // alignment of the byte buffer.
        std::memcpy(record + 12 * kSlots, xs.data(), sizeof(xs));
        std::memcpy(record + 12 * kSlots + sizeof(xs), ys.data(), sizeof(ys));
    }
    void RestoreSaveRecord(const uint8_t* record) override {
        // Runs needs writable bytes and the record is const, so the spans are made over a copy.
        // The copy has to live until RestoreTable returns, since runs and common both point into
        // it.
        std::vector<uint8_t> copy(record, record + GetSaveRecordSize());
        std::array<SolSlotRun, 12> runs = Runs(copy.data());
        std::array<int32_t, 12> xs{}, ys{};
        std::memcpy(xs.data(), record + 12 * kSlots, sizeof(xs));
        std::memcpy(ys.data(), record + 12 * kSlots + sizeof(xs), sizeof(ys));
        const std::span<const uint8_t, kSolCardRecordSize> common(copy.data() + kCommon, kSolCardRecordSize);
        // The slots are judged before RestoreTable is called; a record that fails goes to
        // RefuseRecord, and FinishRestore is not reached.
        if (!AreSlotsSound(runs, common)) return RefuseRecord();
        RestoreTable(common, runs, xs, ys);
        FinishRestore();
    }

private:
    // Pile p gets the bytes from 3 * p: column 6 has 18 to 20, and pile 11, the waste, has byte 33
    // alone. The spans own nothing, so the record must outlive them.
    static std::array<SolSlotRun, 12> Runs(uint8_t* record) {
        std::array<SolSlotRun, 12> runs{};
        for (int p = 0; p < 12; ++p)
            runs[p] = {
                p, std::span<int8_t>(reinterpret_cast<int8_t*>(record) + kSlots * p, p == 11 ? 1 : kSlots)};
        return runs;
    }
};

class SolVariantTest : public dravo_test::AppSandboxTest {};

TEST_F(SolVariantTest, ANewDealKeepsEveryPileAndStartsItAtItsBase) {
    SolKitTable table(klondike_test::Variant());
    ASSERT_TRUE(table.Deal());
    Solitaire_Game& game = table.Game();
    std::vector<SolHand*> piles;
    for (int p = 0; p < 12; ++p) piles.push_back(game.GetHand(p));
    game.GetHand(3)->m_nMaxCards = 99;  // Layout would set it back
    ASSERT_TRUE(table.Deal());
    for (int p = 0; p < 12; ++p) EXPECT_EQ(game.GetHand(p), piles[p]);
    // The mark set before the second deal is still there, so that deal did not lay the pile out
    // again.
    EXPECT_EQ(game.GetHand(3)->m_nMaxCards, 99);
    EXPECT_EQ(game.GetRegisteredPileCount(), 12);
    // Called on a dealt table, where piles hold cards and their next positions have moved on; the
    // loop checks that both went back.
    game.CreatePiles();
    for (int p = 0; p < 12; ++p) {
        SolHand* pile = game.GetHand(p);
        EXPECT_EQ(pile->Size(), 0);
        EXPECT_EQ(pile->GetNextX(), pile->m_nBaseX);
        EXPECT_EQ(pile->GetNextY(), pile->m_nBaseY);
        EXPECT_EQ(pile->m_nFaceDownDealt, 0);
    }
}

// Index 2 falls in the first row and index 3 in the second, while index 4 is in neither. The piles
// are built by hand, so the values checked come through ApplyPileLayout.
TEST_F(SolVariantTest, ALayoutTableServesEachIndexFromItsRow) {
    sol_test::SolTestHost host;
    sol_test::BareGame game(host, 21);
    static const int ys[] = {5, 50, 7};
    const SolPileLayout table[] = {
        {.nFirst = 0,
         .nLast = 2,
         .nKind = SOL_TABLEAU,
         .nHomeX = 100,
         .nStepX = 10,
         .pHomeYs = ys,
         .nDirection = 0,
         .nMaxCards = 13,
         .nMaxStep = 2,
         .nBuildRule = 7,
         .nFaceDown = 1,
         .nFaceDownStep = 1,
         .nFaceUp = 1},
        {.nFirst = 3,
         .nLast = 3,
         .nKind = SOL_FOUNDATION,
         .nHomeX = 7,
         .nHomeY = 8,
         .bSpread = false,
         .nBuildRule = 4,
         .nRankStep = 2,
         .bWrapRanks = true,
         .nBaseRank = 5},
    };
    SolHand column(game), foundation(game), stray(game);
    ASSERT_TRUE(ApplyPileLayout(column, 2, table));
    EXPECT_EQ(column.GetId(), 2);
    // Two steps from the row's start: 100 + 2 * 10 = 120. The y is read from ys[2], which is 7.
    EXPECT_EQ(column.GetHomeX(), 120);
    EXPECT_EQ(column.GetHomeY(), 7);
    EXPECT_EQ(column.m_nBaseY, 7);
    EXPECT_EQ(column.GetNextX(), 120);
    // The limits grow along the row as well: 13 + 2 * 2 = 17 cards, and 1 + 2 * 1 = 3 face down.
    EXPECT_EQ(column.m_nMaxCards, 17);
    EXPECT_EQ(column.m_nFaceDownQuota, 3);
    EXPECT_EQ(column.m_nFaceUpQuota, 1);
    EXPECT_TRUE(column.IsSpread());
    ASSERT_TRUE(ApplyPileLayout(foundation, 3, table));
    EXPECT_FALSE(foundation.IsSpread());
    EXPECT_EQ(foundation.GetKind(), SOL_FOUNDATION);
    EXPECT_EQ(foundation.m_nRankStep, 2);
    EXPECT_TRUE(foundation.m_bWrapRanks);
    EXPECT_EQ(foundation.m_nBaseRank, 5);
    EXPECT_EQ(foundation.GetOutline(), nullptr);
    // No row covers index 4, and the false return is how a caller learns it.
    EXPECT_FALSE(ApplyPileLayout(stray, 4, table));
}

TEST_F(SolVariantTest, TheTypeTableHoldsEachTypesRecordAndStock) {
    sol_test::SolTestHost host;
    for (int type = 0; type < 50; ++type) {
        const SolVariantRow* row = GetSolVariantRow(type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nType, type);
        // The common part and every pile's next-card position fit.
        sol_test::BareGame game(host, type);
        // Eight bytes a pile are two 32-bit numbers, x and y. This is a lower bound, since the
        // record needs room for card slots too.
        EXPECT_GE(row->nRecordSize, kSolCardRecordSize + 8 * game.GetPileCount()) << type;
        EXPECT_EQ(row->bStock, game.HasStock()) << type;
    }
    const SolVariantRow& klondike = *GetSolVariantRow(21);
    EXPECT_EQ(klondike.nRecordSize, 1688);
    EXPECT_EQ(klondike.eRedeal, SOL_STOCK_RESET);
    int x = 0, y = 0;
    EXPECT_TRUE(GetSolVariantStockPlace(21, x, y));
    EXPECT_EQ(x, 316);
    EXPECT_EQ(y, 460);
    EXPECT_FALSE(GetSolVariantStockPlace(1, x, y));
    EXPECT_EQ(GetSolVariantRecordSize(50), 0);
}

TEST_F(SolVariantTest, CardsBeyondThePilesSlotsComeBackWhereTheyLay) {
    sol_kit::SolKitVariant variant = klondike_test::Variant();
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new ShortKlondike(host); };
    SolKitTable table(variant);
    table.SetOptions(klondike_test::kDrawThree);
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 11)));
    // Three turns of the stock put nine cards on the waste; column 6 holds seven.
    for (int i = 0; i < 3; ++i) table.ClickStock();
    // With one waste slot and three for a column, the record leaves out eight of these nine cards
    // and four of column 6's seven. Were the piles shorter, the round trip would not test the
    // search for the missing ones.
    ASSERT_EQ(table.Game().GetHand(11)->Size(), 9);
    ASSERT_EQ(table.Game().GetHand(6)->Size(), 7);
    EXPECT_EQ(table.SaveAndRestore(), "");
}

}  // namespace solvariant_tests
