// Best 21 on the kit's table: the columns' counts and what they pay, the bust that ends the
// round, the one discard, the spent stock, the save record; and whole games played by a seeded
// player whose own count of every round must match the game's total.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Card/solitaire/best21/fun.h"
#include "Card/solitaire/best21/funhand.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "tests/Card/solitaire/arcade/arcadekit.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/Card/solitaire/sol21kit.h"
#include "tests/support/apptestfixture.h"

namespace best21_tests {

using cell_kit::Packed;
using sol_kit::SolKitTable;

constexpr int kType = 46;
constexpr int S = 0, C = 1, D = 2, H = 3;

// No check function is set here, unlike in the other games' variants; these tests compare counts
// and scores with the game directly.
sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Fun(host); };
    return variant;
}

// A column's count; past 21 it is a bust and counts 0.
int BlackjackCount(const std::vector<int>& ranks) {
    // An ace counts 11 while that fits and 1 otherwise: king and ace make 21, a five more makes
    // 16, and a queen after that makes 26, which is returned as 0.
    const int sum = sol21_kit::BlackjackSum(ranks);
    return sum > 21 ? 0 : sum;
}

// Works on the flip pile, whose card is the one to place next.
class Best21Test : public sol21_kit::Sol21Test<Fun, kFunFlip> {
protected:
    Best21Test() : Sol21Test(Variant()) {}
    // Drags the turned card to a column and tells whether it was taken. Another card is then
    // turned, so repeated calls play the cards in the order given to DealTurning.
    bool Place(int column) { return m_table.Drag(Flip(), Pile(column)); }
};

TEST_F(Best21Test, ColumnsCountAsBlackjackHandsAndABustEndsTheRound) {
    struct Case {
        const char* name;
        std::vector<uint8_t> cards;
        int count;  // of column 3 after the last card
        bool over;
        int twentyOneSounds;
        int score;  // the round's
    };
    // A column pays 100 a point and 10000 more for exactly 21, so king and ace give 2100 + 10000 =
    // 12100. Drawing on to 16 loses the bonus and leaves 1600, and a bust leaves 0.
    const Case cases[] = {
        {"king and ace", {Packed(13, S), Packed(1, H)}, 21, false, 1, 12100},
        {"a 21 still takes a card and the ace drops to one",
         {Packed(13, S), Packed(1, H), Packed(5, D)},
         16,
         false,
         1,
         1600},
        {"and a king more busts", {Packed(13, S), Packed(1, H), Packed(5, D), Packed(12, C)}, 0, true, 1, 0},
        {"king, six and ace", {Packed(13, S), Packed(6, H), Packed(1, D)}, 17, false, 0, 1700},
        {"and a ten more busts", {Packed(13, S), Packed(6, H), Packed(1, D), Packed(10, C)}, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DealTurning(c.cards);
        // Sounds and standings add up over all the cases, so each case compares with the numbers
        // from before its first card. 7004 is played for a 21 and 7008 for a bust.
        const int sounds = Sounds(7004), busts = Sounds(7008);
        const size_t standings = m_table.Host().m_standings.size();
        for (size_t i = 0; i < c.cards.size(); ++i) ASSERT_TRUE(Place(3)) << i;
        EXPECT_EQ(Pile(3)->Size(), static_cast<int>(c.cards.size()));
        EXPECT_EQ(Game().GetBlackjackCount(3), c.count);
        // The column's read-out shows its tens from 10 up.
        EXPECT_TRUE(Game().GetColumnReadout(3).GetUnits()->IsVisible());
        // A count of 16 needs both digits; after a bust the count is 0 and the units stand alone.
        EXPECT_EQ(Game().GetColumnReadout(3).GetTens()->IsVisible(), c.count >= 10);
        EXPECT_EQ(Game().IsRoundOver(), c.over);
        EXPECT_EQ(Sounds(7004), sounds + c.twentyOneSounds);
        EXPECT_EQ(Game().GetRoundScore(), c.score);
        if (c.over) {
            EXPECT_GT(Sounds(7008), busts);
            // The bust pays nothing; the seconds left still pay 100 each.
            EXPECT_EQ(Game().m_nTotalScore, 45 * 100);
            // The bust also ends the game's standing for this round: exactly one entry is added.
            EXPECT_EQ(m_table.Host().m_standings.size(), standings + 1);
        }
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(Best21Test, OtherColumnsStillPayWhenOneBusts) {
    DealTurning({Packed(13, S), Packed(1, H), Packed(9, D), Packed(13, C), Packed(5, H)});
    ASSERT_TRUE(Place(0));
    ASSERT_TRUE(Place(0));  // 21
    ASSERT_TRUE(Place(1));  // 9
    ASSERT_TRUE(Place(1));  // 19
    EXPECT_EQ(Game().GetRoundScore(), 12100 + 1900);
    ASSERT_TRUE(Place(1));  // 24: bust
    EXPECT_TRUE(Game().IsRoundOver());
    // The bust column's 1900 is lost, but the 21 in column 0 keeps its 12100. With 4500 for the 45
    // seconds left, the total is 16600.
    EXPECT_EQ(Game().GetRoundScore(), 12100);
    EXPECT_EQ(Game().m_nTotalScore, 12100 + 45 * 100);
}

TEST_F(Best21Test, OneDiscardARound) {
    DealTurning({Packed(2, S), Packed(3, S), Packed(4, S)});
    // The double click discards the two, and the three is turned in its place. A discard alone
    // must not start the clock; the first card placed in a column does.
    m_table.DoubleClick(Flip());
    EXPECT_EQ(Pile(kFunDiscard)->Size(), 1);
    EXPECT_FALSE(Game().m_bClockStarted);
    EXPECT_EQ(Flip()->GetPackedCard(), Packed(3, S));
    m_table.DoubleClick(Flip());
    // With the discard used, a second double click leaves the three where it is, and dragging it
    // there is refused as well.
    EXPECT_EQ(Flip()->GetPackedCard(), Packed(3, S));
    EXPECT_FALSE(m_table.Drag(Flip(), Pile(kFunDiscard)));
    ASSERT_TRUE(Place(0));
    EXPECT_TRUE(Game().m_bClockStarted);
    // The next round has its discard again.
    Game().EndArcadeRound(false);
    // The end of the round is settled, its animations are stopped, and the table is settled again
    // to reach the second round before anything is checked.
    m_table.Settle();
    Game().StopAnimations();
    m_table.Settle();
    EXPECT_EQ(Game().m_nRound, 2);
    EXPECT_EQ(Game().FindFoundationFor(Flip()), kFunDiscard);
}

TEST_F(Best21Test, TheSpentStockEndsTheRoundWithTheSecondsLeft) {
    DealTurning({Packed(4, S)});
    // Laid by hand so that the four is the last card: on the ten it makes 14, worth 1400, with no
    // bust to end the round instead.
    cell_kit::LayTable(Game(), {{kFunFlip, {Packed(4, S)}}, {2, {Packed(10, H)}}});
    Game().GetStock()->SetCount(0);
    ASSERT_TRUE(Place(2));
    EXPECT_TRUE(Game().IsRoundOver());
    EXPECT_EQ(Game().m_nTotalScore, 1400 + 45 * 100);
}

TEST_F(Best21Test, TheRecordKeepsTheRoundAtItsOffsets) {
    DealTurning({Packed(13, S), Packed(1, H), Packed(9, D), Packed(4, C)});
    ASSERT_TRUE(Place(0));
    ASSERT_TRUE(Place(0));
    ASSERT_TRUE(Place(4));
    // Before this the king and ace are in column 0 and the nine in column 4. The four goes to the
    // discard pile, so the flip pile holds a further card when the record is saved.
    m_table.DoubleClick(Flip());
    // Values a fresh round would not have, so a field that was not written or read back cannot
    // pass by chance.
    Game().m_nRound = 4;
    Game().m_nTotalScore = 130000;
    Game().m_nSecondsLeft = 44;
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1500u);
    Solitaire_Deck& deck = *Game().GetDeck();
    // Columns take 13 bytes each: the ace is the second card of column 0, and column 4 starts at 4
    // * 13 = 52. The flip pile comes after the columns at 65, and the discard pile at 66.
    EXPECT_EQ(record[1], deck.IndexOf(Pile(0)->GetCard(1)));
    EXPECT_EQ(record[52], deck.IndexOf(Pile(4)->GetCard(0)));
    EXPECT_EQ(record[65], deck.IndexOf(Flip()));
    EXPECT_EQ(record[66], deck.IndexOf(Pile(kFunDiscard)->GetCard(0)));
    EXPECT_EQ(record[124], 44);
    EXPECT_EQ(record[128], 4);
    // The total is stored lowest byte first and needs three bytes here: 208 + 251 * 256 + 1 *
    // 65536 = 130000. Two bytes alone would give 64464.
    EXPECT_EQ(record[132] | record[133] << 8 | record[134] << 16, 130000);
    EXPECT_EQ(arcade_kit::RoundTrip(m_table, Variant(), 124, 45), "");
    // A full round's seconds stay at the round's time.
    Game().m_nSecondsLeft = 45;
    EXPECT_EQ(arcade_kit::RoundTrip(m_table, Variant(), 124, 45), "");
}

// ---- Whole games

struct FunCounter {
    // The ranks played to each column, kept apart from the game's own piles, so the score worked
    // out from them is an independent count.
    std::array<std::vector<int>, kFunColumns> columns;
    // started is set by the first card placed in a column, as the game's clock is; a discard
    // leaves it false.
    bool discarded = false, started = false;

    void Reset() { *this = FunCounter(); }
    // Repeats the pay rule from the ranks alone: a 21 adds 2100 + 10000, and a bust counts 0 and
    // adds nothing.
    int Score() const {
        int score = 0;
        for (const std::vector<int>& column : columns) {
            if (column.empty()) continue;
            const int count = BlackjackCount(column);
            score += 100 * count + (count == 21 ? 10000 : 0);
        }
        return score;
    }
    // Plays one card, by discard or into a column, and checks the game after it. False means the
    // flip pile had no card to play.
    bool Play(SolKitTable& table, std::mt19937& random) {
        Solitaire_Game& game = table.Game();
        SolCard* card = game.GetHand(kFunFlip)->GetTopCard();
        if (!card) return false;
        // No number is drawn once the discard is used. All choices come from the one seeded
        // generator, so changing the number or order of draws changes the game a seed gives.
        if (!discarded && random() % 10 == 0) {
            table.DoubleClick(card);
            discarded = true;
            EXPECT_EQ(card->GetPile(), game.GetHand(kFunDiscard));
            return true;
        }
        // Mostly a column the card takes to 21, else the highest it takes without a bust; now
        // and then any.
        int column = static_cast<int>(random() % kFunColumns);
        if (random() % 6 != 0) {
            // Starting from 0 means a column that would bust is never chosen here; if each one
            // would, the random column drawn above stands and the bust is played. On equal counts
            // the first column wins.
            int best = 0;
            for (int c = 0; c < kFunColumns; ++c) {
                // A copy, so that trying the card out does not alter the real count.
                std::vector<int> ranks = columns[c];
                ranks.push_back(card->GetRank());
                const int count = BlackjackCount(ranks) == 21 ? 100 : BlackjackCount(ranks);
                if (count > best) best = count, column = c;
            }
        }
        EXPECT_TRUE(table.Drag(card, game.GetHand(column)));
        columns[column].push_back(card->GetRank());
        started = true;
        // All columns are compared, not just the one played to, so a card that landed elsewhere
        // would be noticed too.
        for (int c = 0; c < kFunColumns; ++c)
            EXPECT_EQ(game.GetBlackjackCount(c), BlackjackCount(columns[c])) << "column " << c;
        // A bust ends the round at once.
        if (BlackjackCount(columns[column]) == 0) {
            EXPECT_TRUE(static_cast<SolArcadeGame&>(game).IsRoundOver());
        }
        EXPECT_EQ(table.Check(), "");
        // Now and then the round is saved and restored into a second game.
        if (random() % 16 == 0 && !static_cast<SolArcadeGame&>(game).IsRoundOver()) {
            EXPECT_EQ(arcade_kit::RoundTrip(table, Variant(), 124, 45), "");
        }
        return true;
    }
};

arcade_kit::ArcadeGameResult PlayGame(uint32_t seed) {
    return sol21_kit::PlayCountedGame<FunCounter>(Variant(), seed, 100, 6000);
}

class Best21PlayTest : public sol21_kit::Sol21PlayTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t count) {
        int timeOuts = 0;
        for (uint32_t seed = first; seed < first + count; ++seed) {
            const arcade_kit::ArcadeGameResult result = PlayGame(seed);
            // The checks inside a game do not stop it, so a failure is caught here and the first
            // bad seed is named before another game starts.
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            timeOuts += result.nTimeOuts;
        }
        // Running out of time is left to chance, so at least one time-out is demanded only of
        // larger batches.
        if (count >= 20) {
            EXPECT_GT(timeOuts, 0);
        }
    }
};

TEST_F(Best21PlayTest, WholeGamesTotalAsTheirRoundsWereCounted) {
    PlaySeeds(1, 20);
    // Seed 11 played twice must give the same hash; without that, a failing seed could not be
    // replayed.
    EXPECT_EQ(PlayGame(11).nHash, PlayGame(11).nHash);
}

TEST_F(Best21PlayTest, SlowFiveHundredWholeGames) {
    PlaySeeds(1000, 500);
}

}  // namespace best21_tests
