// La Belle Lucie on the kit's table: the aces dealt first and the fans of three, the fan rules,
// the redeals and their button, the save record and random play.
#include "Card/solitaire/labellelucie/labellelucie.h"

#include <gtest/gtest.h>

#include "Card/solitaire/solbuttons.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/labellelucie/labellekit.h"
#include "tests/support/apptestfixture.h"

namespace labellelucie_tests {

using namespace labelle_test;
using namespace builders_kit;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// The tests drive the game through the kit's table, which deals, drags, presses buttons and saves.
// Card and Button look their object up afresh at each call, so the tests need not hold pointers
// across deals.
class LaBelleLucieTest : public cell_kit::CellGameTest<LaBelleLucie> {
protected:
    LaBelleLucieTest() : CellGameTest(Variant()) {}
    SolCard* Card(uint8_t packed) { return Find(packed); }
    kivButton* Button() { return Game().GetReDealButton(); }

    // The foundations built to `heights` (spades first) and the other cards dealt round the fans,
    // three each, from the lowest spade up.
    void LayFoundations(const std::array<int, 4>& heights) {
        std::vector<LaidPile> table;
        std::vector<uint8_t> rest;
        for (int suit = S; suit <= H; ++suit) {
            table.push_back({kFirstFoundation + suit, {}});
            // Ranks up to the suit's height go to its foundation and the others to the rest.
            // Heights of 13, 13, 11 and 4 leave the top two diamonds and nine hearts, eleven cards
            // in all.
            for (int rank = 1; rank <= 13; ++rank)
                (rank <= heights[suit] ? table.back().cards : rest).push_back(Packed(rank, suit));
        }
        // The last fan takes what is left: eleven cards fill fans 0 to 2 with three each and fan 3
        // with two.
        for (size_t i = 0; i < rest.size(); i += 3)
            table.push_back(
                {static_cast<int>(i / 3),
                 std::vector<uint8_t>(rest.begin() + i, rest.begin() + std::min(i + 3, rest.size()))});
        cell_kit::LayTable(Game(), table);
    }
};

TEST_F(LaBelleLucieTest, TheAcesGoHomeFirstAndSixteenFansGetThreeCards) {
    ASSERT_TRUE(m_table.Deal());
    for (int suit = S; suit <= H; ++suit) {
        ASSERT_EQ(Pile(16 + suit)->Size(), 1);
        EXPECT_EQ(Pile(16 + suit)->GetTopCard()->GetPackedCard(), Packed(1, suit));
    }
    // Four aces are home, so the other 48 cards make sixteen fans of exactly three.
    for (int f = 0; f < 16; ++f) {
        ASSERT_EQ(Pile(f)->Size(), 3) << f;
        EXPECT_EQ(Pile(f)->GetCard(2)->GetY(), Pile(f)->m_nBaseY + 2 * 20);
    }
    // The score is the number of cards on the foundations, here the four aces.
    EXPECT_EQ(Game().GetScore(), 4);
    EXPECT_TRUE(Button()->IsVisible());
    EXPECT_TRUE(Button()->IsEnabled());
    EXPECT_EQ(Button()->GetX(), 358);
    EXPECT_EQ(m_table.Check(), "");
}

// One drag: the card is taken from where the table puts it and dropped on the target pile, and
// taken says whether it should stay there.
struct RuleCase {
    const char* name;
    std::vector<LaidPile> table;
    uint8_t card;
    int target;
    bool taken;
};

TEST_F(LaBelleLucieTest, FansBuildDownInSuitUpToSevenAndAnEmptiedFanTakesNothing) {
    const std::vector<uint8_t> aces = {Packed(1, S), Packed(1, C), Packed(1, D), Packed(1, H)};
    // Adds the four aces as foundations 16 to 19 to each table, so a case lists only its fans. The
    // table is taken by value, which leaves the caller's list unchanged.
    auto with = [&](std::vector<LaidPile> table) {
        for (int suit = S; suit <= H; ++suit) table.push_back({16 + suit, {aces[suit]}});
        return table;
    };
    // King down to seven is a full fan. The six of spades would follow in suit, so only the limit
    // of seven cards can refuse it.
    const std::vector<uint8_t> sevenSpades = {Packed(13, S), Packed(12, S), Packed(11, S), Packed(10, S),
                                              Packed(9, S),  Packed(8, S),  Packed(7, S)};
    const RuleCase cases[] = {
        {"one rank lower in suit", with({{0, {Packed(9, H)}}, {1, {Packed(8, H)}}}), Packed(8, H), 0, true},
        {"not of another suit", with({{0, {Packed(9, H)}}, {1, {Packed(8, D)}}}), Packed(8, D), 0, false},
        {"a fan of seven takes nothing", with({{0, sevenSpades}, {1, {Packed(6, S)}}}), Packed(6, S), 0,
         false},
        {"an emptied fan takes no king", with({{0, {Packed(9, H)}}, {1, {Packed(13, D)}}}), Packed(13, D), 2,
         false},
        {"the next of a foundation's suit", with({{0, {Packed(2, C)}}}), Packed(2, C), 17, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new deal, so no move or redeal carries over from the one before.
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        SolCard* card = Card(c.card);
        // The pile is noted before the drag, as a refused card has to be back on it afterwards.
        SolHand* from = card->GetPile();
        EXPECT_EQ(m_table.Drag(card, Pile(c.target)), c.taken);
        EXPECT_EQ(card->GetPile(), c.taken ? Pile(c.target) : from);
    }
}

TEST_F(LaBelleLucieTest, ARedealOfTenCardsGivesFansOfThreeThreeTwoTwoAndCannotBeUndone) {
    ASSERT_TRUE(m_table.Deal());
    // Eleven cards left; the five of hearts goes home, then ten are dealt again.
    LayFoundations({13, 13, 11, 4});
    // The score follows the foundations as laid: 13 + 13 + 11 + 4 = 41.
    ASSERT_EQ(Game().m_nScore, 41);
    ASSERT_TRUE(m_table.Drag(Card(Packed(5, H)), Pile(19)));
    // One move is on record before the redeal, so the zero checked below shows that the redeal
    // cleared it and left nothing to undo.
    ASSERT_EQ(Game().GetDeck()->m_nMoveCounter, 1);
    m_table.Press(Button());
    EXPECT_EQ(Game().m_nRedeals, 1);
    // Ten cards need (10 + 2) / 3 = 4 fans. Each gets 10 / 4 = 2 cards and the remaining two go to
    // the first two fans; the entries not listed are zero, for the empty fans.
    const int expected[16] = {3, 3, 2, 2};
    for (int f = 0; f < 16; ++f) EXPECT_EQ(Pile(f)->Size(), expected[f]) << f;
    EXPECT_EQ(Game().m_nScore, 42);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
    EXPECT_FALSE(Game().GetUndoButton()->IsEnabled());
    // The move counter is back at zero, but the game still counts as begun because a redeal has
    // been used.
    EXPECT_FALSE(Game().IsOverOrUntouched());
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(LaBelleLucieTest, TheButtonGoesAfterTheLastRedealAndUntilThenNothingIsBlocked) {
    for (int option : {0, kTwoRedeals}) {
        SCOPED_TRACE(option);
        m_table.SetOptions(option);
        ASSERT_TRUE(m_table.Deal());
        // The option lowers the limit from three redeals to two.
        const int limit = option ? 2 : 3;
        for (int redeal = 0; redeal < limit; ++redeal) {
            // Blocked fans: each holds cards of one rank, so nothing builds.
            EXPECT_TRUE(Game().HasMovesLeft());
            EXPECT_FALSE(Game().m_bGameOver);
            ASSERT_TRUE(Button()->IsVisible());
            m_table.Press(Button());
        }
        EXPECT_EQ(Game().m_nRedeals, limit);
        EXPECT_FALSE(Button()->IsVisible());
        EXPECT_FALSE(Button()->IsEnabled());
    }
}

TEST_F(LaBelleLucieTest, ASaveAfterTwoRedealsRestoresTheButtonOnlyBelowTheLimit) {
    for (int option : {0, kTwoRedeals}) {
        SCOPED_TRACE(option);
        m_table.SetOptions(option);
        ASSERT_TRUE(m_table.Deal());
        // Twenty cards are home, so 32 go through the two redeals.
        LayFoundations({5, 5, 5, 5});
        m_table.Press(Button());
        m_table.Press(Button());
        const std::vector<uint8_t> record = m_table.Save();
        // Variant() creates a new redeal counter at each call, so the checks on the restored table
        // do not disturb those of the first.
        SolKitTable restored(Variant());
        // The option is set before the record is read, because the redeal limit that decides on
        // the button depends on it.
        restored.SetOptions(option);
        restored.Restore(record);
        LaBelleLucie& game = AsLaBelle(restored.Game());
        EXPECT_EQ(game.m_nRedeals, 2);
        // Two redeals are used: with a limit of three one remains, and with a limit of two none
        // does.
        EXPECT_EQ(game.GetReDealButton()->IsVisible(), option == 0);
        EXPECT_EQ(game.GetReDealButton()->IsEnabled(), option == 0);
        EXPECT_EQ(restored.Layout(), m_table.Layout());
        EXPECT_EQ(restored.Save(), record);
    }
}

TEST_F(LaBelleLucieTest, TheRecordPutsEachPartAtItsOffset) {
    ASSERT_TRUE(m_table.Deal());
    LayFoundations({2, 1, 1, 1});
    m_table.Press(Button());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1692u);
    // The card slots of the record hold a card's index in the deck, not its packed value.
    auto index = [&](uint8_t packed) { return Game().GetDeck()->IndexOf(Card(packed)); };
    EXPECT_EQ(record[0], index(Packed(1, S)));
    EXPECT_EQ(record[1], index(Packed(2, S)));
    // Each foundation has 13 slots, and 0xFF fills the ones without a card. Spades hold two cards,
    // so slot 2 is the first empty one; hearts are the fourth foundation and start at 13 * 3.
    EXPECT_EQ(record[2], 0xFF);
    EXPECT_EQ(record[13 * 3], index(Packed(1, H)));
    // The fans follow the 4 * 13 = 52 foundation slots, with seven slots each, the most a fan may
    // hold.
    EXPECT_EQ(record[52], index(Pile(0)->GetCard(0)->GetPackedCard()));
    // 47 cards: fans 0 to 14 get three, fan 15 two.
    EXPECT_EQ(record[52 + 7 * 14 + 2], index(Pile(14)->GetCard(2)->GetPackedCard()));
    EXPECT_EQ(record[52 + 7 * 15 + 2], 0xFF);
    // The sixteen fans end at 52 + 16 * 7 = 164. Two arrays of twenty 32-bit values, one for each
    // pile, follow at 164 and 244; both lines read the entry of fan 8.
    EXPECT_EQ(At32(record, 164 + 4 * 8), 33);
    EXPECT_EQ(At32(record, 244 + 4 * 8), 274 + 3 * 20);
    // The second array ends at 244 + 20 * 4 = 324, where the number of redeals used is kept.
    EXPECT_EQ(record[324], 1);
    EXPECT_EQ(record[328], Game().GetDeck()->GetCard(0)->GetPackedCard());
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

// Random play covers both redeal limits, three and two.
constexpr int kMixes[] = {0, kTwoRedeals};

TEST_F(LaBelleLucieTest, RandomPlayKeepsTheKitsInvariants) {
    PlayMixes(Variant(), kMixes, 1, 40);
}

TEST_F(LaBelleLucieTest, SlowAThousandDeals) {
    PlayMixes(Variant(), kMixes, 1000, 500);
}

}  // namespace labellelucie_tests
