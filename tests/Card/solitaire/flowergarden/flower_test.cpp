// Flower Garden on the kit's table: beds and bouquet by the option, cards played from anywhere in
// the bouquet and put back on their spot by an undo, the bed rules, the save record and random
// play.
#include "Card/solitaire/flowergarden/flower.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/flowergarden/flowerkit.h"
#include "tests/support/apptestfixture.h"

namespace flower_tests {

using namespace flower_test;
using namespace builders_kit;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Tests one solitaire game by laying or dealing known cards, dragging them through the kit's table
// and reading the piles back. The fixture holds one table built from Variant(), and the tests
// reach the game through it, so a test deals before it lays cards or plays. Piles 0 to 5 are the
// beds, 6 the bouquet and 7 the first foundation. Small tables check the rules one at a time, the
// record test checks the saved bytes by offset, and the last two tests hand the same variant to
// the random player.
class FlowerTest : public cell_kit::CellGameTest<Flower> {
protected:
    FlowerTest() : CellGameTest(Variant()) {}
    SolCard* Card(uint8_t packed) { return Find(packed); }
};

// Both layouts use the whole pack: 6 beds of 5 and a bouquet of 22 make 52, and so do 6 beds of 6
// and a bouquet of 16.
TEST_F(FlowerTest, TheOptionSetsTheBedsAndTheBouquetAndRedealsBeforePlay) {
    struct Case {
        int option;
        int bed;
        int bouquet;
    };
    for (const Case& c : {Case{0, 5, 22}, Case{kSixteen, 6, 16}}) {
        SCOPED_TRACE(c.option);
        m_table.SetOptions(c.option);
        const std::vector<uint8_t> order = cell_kit::OrderDealing({});
        ASSERT_TRUE(m_table.Deal(order));
        for (int b = 0; b < 6; ++b) EXPECT_EQ(Pile(b)->Size(), c.bed) << b;
        ASSERT_EQ(Pile(kBouquet)->Size(), c.bouquet);
        // Dealt round the beds, then into the bouquet left to right.
        EXPECT_EQ(Pile(1)->GetCard(0)->GetPackedCard(), order[50]);
        // Cards leave the order from its end, so the beds take the last 6 * bed entries. With beds
        // of five the bouquet starts at order[21], with beds of six at order[15].
        EXPECT_EQ(Pile(kBouquet)->GetCard(0)->GetPackedCard(), order[51 - 6 * c.bed]);
        EXPECT_EQ(Pile(kBouquet)->GetCard(3)->GetX(), 110 + 3 * 20);
        EXPECT_EQ(m_table.Check(), "");
        // The xor flips the option away from the value the table was dealt with. The next state is
        // set to -1 first, so the new deal seen below can only come from ApplyOptions.
        m_table.SetOptions(c.option ^ kSixteen);
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState, SOL_STATE_NEW_DEAL);
    }
}

TEST_F(FlowerTest, AnyBouquetCardPlaysAndAnUndoPutsItBackOnItsSpot) {
    const uint8_t aceH = Packed(1, H), fiveC = Packed(5, C);
    // The ace lies at index 1 and the five at index 3, so neither card is the bouquet's last. The
    // five fits the six of spades on bed 0, the ace starts foundation 7.
    const std::vector<uint8_t> bouquet = {Packed(9, D), aceH, Packed(3, S), fiveC, Packed(12, D)};
    for (int target : {0, 7}) {
        SCOPED_TRACE(target);
        const uint8_t played = target == 0 ? fiveC : aceH;
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), {{0, {Packed(6, S)}}, {1, {Packed(10, C)}}, {kBouquet, bouquet}});
        SolCard* card = Card(played);
        const int x = card->GetX(), y = card->GetY();
        // Taken before the drag, so the check after it can tell a bouquet that keeps its gap from
        // one that closes up.
        const int lastX = Pile(kBouquet)->GetTopCard()->GetX();
        ASSERT_TRUE(m_table.Drag(card, Pile(target)));
        EXPECT_EQ(card->GetPile(), Pile(target));
        // The gap stays: the cards after it keep their places.
        EXPECT_EQ(Pile(kBouquet)->Size(), 4);
        EXPECT_EQ(Pile(kBouquet)->GetTopCard()->GetX(), lastX);
        EXPECT_EQ(m_table.Check(), "");
        m_table.Undo();
        EXPECT_EQ(card->GetPile(), Pile(kBouquet));
        EXPECT_EQ(card->GetX(), x);
        EXPECT_EQ(card->GetY(), y);
        // Size and position are not enough: the undo must also put the card back at its old index,
        // 3 for the five and 1 for the ace, or the order of the bouquet would change.
        EXPECT_EQ(Pile(kBouquet)->IndexOfCard(card), target == 0 ? 3 : 1);
        EXPECT_EQ(m_table.Check(), "");
    }
}

// Builds a full bed of 14 with the given card on top: 13 other cards, then the top. The eight of
// hearts is kept out because the case that uses this bed lays it on another bed and plays it from
// there.
std::vector<uint8_t> FourteenUnder(uint8_t top) {
    std::vector<uint8_t> bed = cell_kit::AllBut({top, Packed(8, H), Packed(13, H), Packed(1, S)});
    bed.resize(13);
    bed.push_back(top);
    return bed;
}

struct RuleCase {
    const char* name;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(FlowerTest, BedsBuildDownWrappingAndAnEmptyBedTakesAnyCard) {
    const uint8_t nineS = Packed(9, S), eightH = Packed(8, H), kingH = Packed(13, H);
    // Each refusal has one cause. The eight of hearts fits the nine of spades by rank, so only the
    // bed's 14 cards stop it; the king on a foundation's ace shows that the wrap from ace to king
    // belongs to the beds alone.
    const RuleCase cases[] = {
        {"one rank lower of any suit", {{0, {nineS}}, {1, {eightH}}}, eightH, 0, true},
        {"a king on an ace", {{0, {Packed(1, S)}}, {1, {kingH}}}, kingH, 0, true},
        {"but not on a foundation's ace", {{7, {Packed(1, H)}}, {1, {kingH}}}, kingH, 7, false},
        {"an empty bed takes any card", {{0, {nineS}}, {1, {kingH}}}, kingH, 2, true},
        {"a bouquet card too", {{0, {nineS}}, {kBouquet, {eightH, kingH}}}, eightH, 3, true},
        {"a bed of 14 takes nothing", {{0, FourteenUnder(nineS)}, {1, {eightH}}}, eightH, 0, false},
        {"nothing goes into the bouquet",
         {{0, {nineS}}, {kBouquet, {Packed(10, H)}}},
         nineS,
         kBouquet,
         false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        SolCard* card = Card(c.card);
        // The source pile is noted before the drag, since a refused card must end up where it came
        // from and a taken one on the target.
        SolHand* from = card->GetPile();
        EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
        EXPECT_EQ(card->GetPile(), c.taken ? Pile(c.target) : from);
    }
}

TEST_F(FlowerTest, TheBlockedTestTriesEveryBouquetCard) {
    struct Case {
        const char* name;
        std::vector<LaidPile> table;
        bool movesLeft;
    };
    // Every bed holds a card, so no bed is empty.
    auto beds = [](uint8_t first) {
        std::vector<LaidPile> table;
        for (int b = 0; b < 6; ++b) table.push_back({b, {b == 0 ? first : Packed(9, b % 4)}});
        return table;
    };
    auto with = [](std::vector<LaidPile> table, LaidPile pile) {
        table.push_back(pile);
        return table;
    };
    // The order inside the bouquet matters here: the four of hearts that fits the five of diamonds
    // lies last, while the ace of clubs lies under the jack. A test that looked at one end of the
    // bouquet would miss one of them.
    const Case cases[] = {
        {"nothing fits", with(beds(Packed(5, D)), {kBouquet, {Packed(3, S), Packed(11, H)}}), false},
        {"a bouquet card on a bed", with(beds(Packed(5, D)), {kBouquet, {Packed(3, S), Packed(4, H)}}), true},
        {"a bouquet ace home", with(beds(Packed(5, D)), {kBouquet, {Packed(1, C), Packed(11, H)}}), true},
        {"a bed's top on a bed, wrapping", with(beds(Packed(13, D)), {kBouquet, {Packed(3, S)}}), false},
        {"a king on a bed's ace", with(beds(Packed(1, D)), {kBouquet, {Packed(13, S)}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        EXPECT_EQ(Game().HasMovesLeft(), c.movesLeft);
    }
}

TEST_F(FlowerTest, TheRecordPutsEachPartAtItsOffsetAndRestoresTheGaps) {
    // Dealt in pack order: the bouquet holds the diamonds from the five, then the hearts.
    const std::vector<uint8_t> order = cell_kit::OrderDealing({});
    ASSERT_TRUE(m_table.Deal(order));
    SolCard* ace = Pile(kBouquet)->GetCard(9);
    ASSERT_EQ(ace->GetPackedCard(), Packed(1, H));
    // Taking the card at index 9 leaves a gap in the middle of the bouquet, which is what the rest
    // of this test follows through the record.
    ASSERT_TRUE(m_table.Drag(ace, Pile(7)));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1612u);
    // Each bed has 14 bytes, one deck index per card and 0xFF for an empty place. Card r of bed b
    // was dealt as number 6r + b, counted down from deck index 51. Six beds fill bytes 0 to 83.
    for (int b = 0; b < 6; ++b)
        for (int r = 0; r < 14; ++r) EXPECT_EQ(record[14 * b + r], r < 5 ? 51 - (6 * r + b) : 0xFF);
    // The bouquet's indexes are stored without the gap: entry 8 is deck card 13 and entry 9 is
    // deck card 11, as 12 is the ace that went home. The 22nd entry, byte 105, is then empty and
    // the ace stands at byte 106.
    for (int c = 0; c < 21; ++c) EXPECT_EQ(record[84 + c], 51 - 30 - (c < 9 ? c : c + 1));
    EXPECT_EQ(record[105], 0xFF);
    EXPECT_EQ(record[106], 51 - 39);
    EXPECT_EQ(record[107], 0xFF);
    EXPECT_EQ(At32(record, 160 + 4 * 6), 110 + 21 * 20);
    EXPECT_EQ(At32(record, 204), 11 + 5 * 17);
    EXPECT_EQ(record[248], order[0]);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // A second table that has not seen the deal shows that the record alone carries the whole
    // position.
    SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    // The card now at index 9 was dealt to the spot after the ace's, so it belongs at x 310.
    // Placing cards by their index would put it at 290.
    EXPECT_EQ(restored.Game().GetHand(kBouquet)->GetCard(9)->GetX(), 110 + 10 * 20);
    EXPECT_EQ(restored.Check(), "");
    EXPECT_EQ(restored.Save(), record);
}

// Both settings go to the random player, so beds of five and beds of six are each played.
constexpr int kMixes[] = {0, kSixteen};

// Variant() carries CheckFlower, so the bed limit, the bouquet spots and the foundation order
// travel with the game into the player.
TEST_F(FlowerTest, RandomPlayKeepsTheKitsInvariants) {
    PlayMixes(Variant(), kMixes, 1, 40);
}

TEST_F(FlowerTest, SlowAThousandDeals) {
    PlayMixes(Variant(), kMixes, 1000, 500);
}

}  // namespace flower_tests
