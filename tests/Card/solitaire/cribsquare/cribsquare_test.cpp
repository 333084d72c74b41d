// Cribbage Square: every hand with every starter counted, the hands of note, the square filled
// from the turned cards, the starter and his heels, the summary texts, the win at 75, the undo
// of a placement, the record, and the seeded random player.
#include "Card/solitaire/cribsquare/cribsquare.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>
#include <string>

#include "Card/solitaire/solcard.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/cribsquare/squarekit.h"
#include "tests/support/apptestfixture.h"

namespace cribsquare_tests {

using namespace square_test;
using sol_kit::SolKitTable;

// Cells 0 to 15 come before these two piles in the game's numbering, row by row. The option values
// are separate bits, so they can be combined.
constexpr int kType = 10;
constexpr int kTurnUp = 16;
constexpr int kDiscard = 17;
constexpr int kNoDiscards = 1 << 0;
constexpr int kSummary = 1 << 1;

// Unpacks cards into a line: the low four bits are the rank and the bits above are the suit, so
// Packed(5, 3) is 53 and gives back 5 and 3. The starter belongs at position 4; positions not
// given stay at rank 0 and cards past the fifth are ignored.
CribLine LineOf(const std::vector<uint8_t>& cards) {
    CribLine line{};
    for (size_t i = 0; i < cards.size() && i < 5; ++i) line[i] = {cards[i] & 15, cards[i] >> 4};
    return line;
}

// The count of a whole line by the usual rules, written apart from the game's: every subset
// for fifteens, every pair, the longest runs by their number, flush and nobs.
int Recount(const CribLine& line) {
    // Needs five real cards, since two blank positions of rank 0 would be counted as a pair.
    int points = 0, runLength = 0, runs = 0;
    // The masks 1 to 31 are the non-empty subsets of the five positions, bit p standing for
    // position p.
    for (unsigned mask = 1; mask < 32; ++mask) {
        int total = 0, size = 0, low = 14, high = 0;
        bool distinct = true;
        // Indexed by rank, so it needs 14 places for ranks 1 to 13.
        std::array<bool, 14> seen{};
        for (int p = 0; p < 5; ++p) {
            if (!(mask >> p & 1)) continue;
            const int rank = line[p].nRank;
            // Jack, queen and king count ten towards a fifteen but keep their own ranks for pairs
            // and runs.
            total += std::min(rank, 10);
            ++size;
            distinct = distinct && !seen[rank];
            seen[rank] = true;
            low = std::min(low, rank), high = std::max(high, rank);
        }
        if (size >= 2 && total == 15) points += 2;
        // With two bits set, the lowest and the highest bit are the two cards: mask 18 has bits 1
        // and 4 and compares positions 1 and 4.
        if (size == 2 && line[std::countr_zero(mask)].nRank == line[31 - std::countl_zero(mask)].nRank)
            points += 2;
        // Distinct ranks that span exactly size - 1 have no gap, so they form a run whatever their
        // order in the line.
        if (size >= 3 && distinct && high - low == size - 1) {
            // A longer run throws away the shorter ones found so far, and shorter ones found later
            // are ignored. A, 2, 3, 3, 4 thus gives two runs of four, 8 points, and none for the
            // threes inside them.
            if (size > runLength) runLength = size, runs = 0;
            if (size == runLength) ++runs;
        }
    }
    points += runLength * runs;
    bool flush = true;
    // The four cells must share a suit before the starter counts: it can raise a flush from 4 to 5
    // but cannot complete one.
    for (int p = 1; p < 4; ++p) flush = flush && line[p].nSuit == line[0].nSuit;
    if (flush) points += line[4].nSuit == line[0].nSuit ? 5 : 4;
    // Only a jack in a cell scores for matching the starter's suit; the starter itself is left out
    // of the loop.
    for (int p = 0; p < 4; ++p)
        if (line[p].nRank == 11 && line[p].nSuit == line[4].nSuit) ++points;
    return points;
}

// Works out the final score without the game's own counting: the eight lines, each with the
// starter, plus 2 for a jack starter. That bonus is added once for the square, not once per line.
int RecountSquare(Solitaire_Game& game) {
    auto& square = static_cast<CribSquare&>(game);
    int score = 0;
    for (int line = 0; line < 8; ++line) score += Recount(square.GetLine(line));
    const SolCard* starter = game.GetHand(kTurnUp)->GetTopCard();
    return score + (starter && starter->GetRank() == 11 ? 2 : 0);
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new CribSquare(host); };
    variant.check = [](Solitaire_Game& game) -> std::string {
        // The recount needs every cell filled and the starter settled, so a game still in play is
        // passed without a check.
        if (!game.m_bGameOver) return "";
        const int recount = RecountSquare(game);
        return game.m_nScore == recount
                   ? ""
                   : "score " + std::to_string(game.m_nScore) + ", recount " + std::to_string(recount);
    };
    return variant;
}

// The ranks' part of a line's count does not depend on the suits: it is worked out once per
// five ranks, and only flush and nobs per card.
TEST(CribSquareLines, EveryHandWithEveryStarterCountsAsTheGameSays) {
    // The ranks' part by the hand's sorted ranks and the starter's rank, worked out on first use.
    std::vector<int> rankPart(28561 * 13, -1);
    // One counter for each score from 0 to 29, the highest a line can reach.
    std::array<int64_t, 30> counts{};
    int64_t lines = 0;
    CribLine line{};
    // The rising order takes each hand of four once, 270725 in all; with 48 starters each, that
    // makes the 12994800 lines expected below.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d) {
                    const int hand[4] = {a, b, c, d};
                    std::array<int, 4> ranks{};
                    for (int i = 0; i < 4; ++i) {
                        // Cards are numbered suit by suit, so card 23 has rank 23 % 13 + 1 = 11
                        // and suit 1.
                        line[i] = {hand[i] % 13 + 1, hand[i] / 13};
                        ranks[i] = hand[i] % 13;
                    }
                    // Sorting gives hands with the same ranks one key, whatever their suits.
                    std::sort(ranks.begin(), ranks.end());
                    // The ranks are the digits of a base 13 number: 0, 1, 2, 2 gives 197, and with
                    // a starter of rank index 3 the table place is 197 * 13 + 3 = 2564.
                    const int key = ((ranks[0] * 13 + ranks[1]) * 13 + ranks[2]) * 13 + ranks[3];
                    for (int s = 0; s < 52; ++s) {
                        if (s == a || s == b || s == c || s == d) continue;
                        line[4] = {s % 13 + 1, s / 13};
                        int& part = rankPart[key * 13 + s % 13];
                        // The mark for a place not yet worked out is -1, because 0 is a valid
                        // count. As part is a reference, the result stays in the table for later
                        // hands.
                        if (part < 0)
                            part = ScoreFifteens(line, 5) + ScorePairs(line, 5) + ScoreRuns(line, 5);
                        // Flush and nobs depend on suits, so they must stay outside the stored
                        // part.
                        ++counts[part + ScoreFlush(line, 5) + ScoreNobs(line)];
                        ++lines;
                    }
                }
    EXPECT_EQ(lines, 12994800);
    // The 29 needs a jack in the hand and the five of its suit as starter, which gives one line
    // per suit.
    EXPECT_EQ(counts[29], 4);
    EXPECT_EQ(counts[0], 1009008);
    for (int never : {19, 25, 26, 27}) EXPECT_EQ(counts[never], 0) << never;
}

// The count of single lines against the recount of the usual rules.
TEST(CribSquareLines, SeededLinesAgreeWithTheRecount) {
    // The seed is fixed, but each shuffle starts from the pack the last one left, so repeating
    // line i means running the loop from 0.
    std::mt19937 random(17);
    std::vector<uint8_t> pack;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) pack.push_back(Packed(rank, suit));
    for (int i = 0; i < 20000; ++i) {
        std::shuffle(pack.begin(), pack.end(), random);
        // The first five cards of one pack cannot hold the same card twice.
        const CribLine line = LineOf(std::vector<uint8_t>(pack.begin(), pack.begin() + 5));
        ASSERT_EQ(ScoreCribLine(line, 5, true), Recount(line)) << i;
    }
}

TEST(CribSquareLines, HandsOfNote) {
    struct Case {
        std::vector<uint8_t> cards;  // four cells and, when given, the starter
        int n;
        int points;
    };
    // The first row adds up as 16 for eight fifteens, 12 for six pairs and 1 for nobs. A, 2, 3, 3
    // is two runs of three and a pair, 6 + 2 = 8; a four turned makes them runs of four, 8 + 2 =
    // 10. The last rows show a flush staying at 4 or growing to 5 with the starter.
    const Case cases[] = {
        // Three fives and the jack, the fourth five of the jack's suit turned: 29.
        {{Packed(5, 0), Packed(5, 1), Packed(5, 2), Packed(11, 3), Packed(5, 3)}, 5, 29},
        {{Packed(1, 0), Packed(2, 1), Packed(3, 2), Packed(3, 3)}, 4, 8},
        {{Packed(1, 0), Packed(2, 1), Packed(3, 2), Packed(3, 3), Packed(4, 0)}, 5, 10},
        {{Packed(2, 1), Packed(6, 1), Packed(8, 1), Packed(12, 1)}, 4, 4},
        {{Packed(2, 1), Packed(6, 1), Packed(8, 1), Packed(12, 1), Packed(13, 0)}, 5, 4},
        {{Packed(2, 1), Packed(6, 1), Packed(8, 1), Packed(12, 1), Packed(13, 1)}, 5, 5},
    };
    // The last argument is true only when the fifth card is given, so the four-card rows are
    // counted without a starter.
    for (const Case& test : cases)
        EXPECT_EQ(ScoreCribLine(LineOf(test.cards), test.n, test.n == 5), test.points) << test.points;
}

class CribSquareTest : public dravo_test::AppSandboxTest {
protected:
    CribSquareTest() : m_table(Variant()) {}
    // The cast holds because Variant() creates a CribSquare.
    CribSquare& Game() { return static_cast<CribSquare&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // Needs a card on the turn-up pile, as the top card is used without a null test.
    uint8_t TurnedCard() { return Pile(kTurnUp)->GetTopCard()->GetPackedCard(); }

    SolKitTable m_table;
};

// Scores a square given as 16 cells in row order followed by the starter, in the form FindSquare
// needs to try candidates without playing a game.
int ScoreCards(const std::vector<uint8_t>& cards) {
    int score = cards[16] % 16 == 11 ? 2 : 0;
    for (int line = 0; line < 8; ++line) {
        std::vector<uint8_t> five;
        for (int p = 0; p < 4; ++p) five.push_back(cards[line < 4 ? 4 * line + p : line - 4 + 4 * p]);
        // The starter goes in last so that LineOf puts it at position 4.
        five.push_back(cards[16]);
        score += ScoreCribLine(LineOf(five), 5, true);
    }
    return score;
}

TEST_F(CribSquareTest, SeventyFourLosesAndSeventyFiveWins) {
    // Two scores one point apart pin the limit: 75 itself must win.
    for (int target : {74, 75}) {
        const std::vector<uint8_t> found = FindSquare(16, target, 5, &ScoreCards);
        // An empty result means that no square was found, and found[16] below must not be read
        // then.
        ASSERT_FALSE(found.empty()) << target;
        FillSquare(m_table, std::vector<uint8_t>(found.begin(), found.begin() + 16), found[16]);
        ASSERT_TRUE(Game().m_bGameOver) << target;
        EXPECT_EQ(TurnedCard(), found[16]);
        EXPECT_EQ(Game().m_nScore, target);
        EXPECT_EQ(Game().IsWon(), target == 75);
    }
}

// Row 0 holds A, 2, 3, 3 and the rest of the square scores nothing until the end; a jack is
// turned last.
TEST_F(CribSquareTest, TheRowScoresDuringPlayAndTheJackStarterAddsHisHeelsOnce) {
    m_table.SetOptions(kSummary);
    const std::vector<uint8_t> row = {Packed(1, 0), Packed(2, 1), Packed(3, 2), Packed(3, 3)};
    std::vector<uint8_t> turned = row;
    // Twelve cards are needed after the row: ranks 4 to 13 of suit 0 give ten, and the four and
    // five of suit 1 fill the square. The jack kept for the end is left out so that it is not used
    // twice.
    for (int suit = 0; suit < 4 && turned.size() < 16; ++suit)
        for (int rank = 4; rank <= 13 && turned.size() < 16; ++rank)
            if (Packed(rank, suit) != Packed(11, 2) &&
                std::find(row.begin(), row.end(), Packed(rank, suit)) == row.end())
                turned.push_back(Packed(rank, suit));
    turned.push_back(Packed(11, 2));
    ASSERT_TRUE(m_table.Deal(OrderTurning(turned)));
    EXPECT_EQ(Game().GetRowText(0)->GetText(), std::string());
    EXPECT_TRUE(Game().GetRowText(0)->IsVisible());
    for (int c = 0; c < 4; ++c) ASSERT_TRUE(PlaceTurned(m_table, c));
    // Two runs of three and a pair make 8. The four turned next would raise the row to 10, so this
    // also shows that the turned card does not count as a starter during play.
    EXPECT_EQ(Game().GetScore(), 8);
    EXPECT_EQ(Game().GetRowText(0)->GetText(), std::string(GetString("SID_SOLITAIRE_PAIR_TWO")) +
                                                   FormatText(GetString("SID_SOLITAIRE_RUN_FORMAT"), {6}));
    // Fill the rest; the last card turned, the jack of diamonds, is the starter.
    for (int c = 4; c < 16; ++c) ASSERT_TRUE(PlaceTurned(m_table, c));
    ASSERT_TRUE(Game().m_bGameOver);
    EXPECT_EQ(TurnedCard(), Packed(11, 2));
    EXPECT_EQ(Game().m_nScore, RecountSquare(Game()));
    EXPECT_EQ(Game().GetHeelsText()->GetText(), std::string(GetString("SID_SOLITAIRE_HEELS_2POINTS")));
    int lines = 0;
    for (int line = 0; line < 8; ++line) lines += ScoreCribLine(Game().GetLine(line), 5, true);
    // The 2 for the jack is added a single time, on top of lines that already count it as their
    // fifth card.
    EXPECT_EQ(Game().m_nScore, lines + 2);
}

TEST_F(CribSquareTest, TheTurnedCardGoesToTheDiscardsFirstAndToTheFirstEmptyCellWithoutThem) {
    struct Case {
        int options;
        int discardsBefore;
        int expected;
    };
    // With four discards made the pile takes no more, so the card goes to cell 0, just as it does
    // when discards are turned off.
    const Case cases[] = {{0, 0, kDiscard}, {0, 4, 0}, {kNoDiscards, 0, 0}};
    for (const Case& test : cases) {
        m_table.SetOptions(test.options);
        ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 3)));
        for (int i = 0; i < test.discardsBefore; ++i) ASSERT_TRUE(PlaceTurned(m_table, kDiscard));
        // The pointer is kept because the double click moves this card away and another one takes
        // its place on the turn-up pile.
        SolCard* card = Pile(kTurnUp)->GetTopCard();
        m_table.DoubleClick(card);
        EXPECT_EQ(card->GetPile(), Pile(test.expected)) << test.options << " " << test.discardsBefore;
        EXPECT_EQ(Pile(kTurnUp)->Size(), 1);
    }
}

TEST_F(CribSquareTest, OneUndoTakesBackAPlacementAndTheCardTurnedAfterIt) {
    ASSERT_TRUE(m_table.Deal(OrderTurning({Packed(5, 0), Packed(9, 2)})));
    // The deal itself turns one card, leaving 51 of the 52.
    EXPECT_EQ(Game().GetStock()->GetCount(), 51);
    ASSERT_TRUE(PlaceTurned(m_table, 6));
    EXPECT_EQ(TurnedCard(), Packed(9, 2));
    EXPECT_TRUE(Game().GetUndoButton()->IsEnabled());
    m_table.Undo();
    EXPECT_EQ(Pile(6)->Size(), 0);
    EXPECT_EQ(TurnedCard(), Packed(5, 0));
    // The nine has gone back to the stock, so the count is 51 again and not 50.
    EXPECT_EQ(Game().GetStock()->GetCount(), 51);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
}

TEST_F(CribSquareTest, TheRecordHoldsTheCellsTurnedCardAndDiscardsAtTheirOffsets) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 11)));
    ASSERT_TRUE(PlaceTurned(m_table, 15));
    ASSERT_TRUE(PlaceTurned(m_table, kDiscard));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1532u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[15], deck.IndexOf(Pile(15)->GetCard(0)));
    // Cells have a fixed byte each, and 0xFF marks an empty one.
    EXPECT_EQ(record[0], 0xFF);
    EXPECT_EQ(record[16], deck.IndexOf(Pile(kTurnUp)->GetCard(0)));
    EXPECT_EQ(record[17], deck.IndexOf(Pile(kDiscard)->GetCard(0)));
    // The discards follow from byte 17 on, and only one has been made.
    EXPECT_EQ(record[18], 0xFF);
    // Each pile has a four-byte entry. For pile 17 that is offset 24 + 68 = 92, the last one
    // before the second table begins at 96.
    EXPECT_EQ(LoadLE<int32_t>(&record[24 + 4 * kDiscard]), Pile(kDiscard)->GetNextX());
    EXPECT_EQ(LoadLE<int32_t>(&record[96 + 4 * kDiscard]), Pile(kDiscard)->GetNextY());
    EXPECT_EQ(LoadLE<int32_t>(&record[96 + 4 * kDiscard]), 269 + 17);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    EXPECT_EQ(Pile(kDiscard)->Size(), 1);
    EXPECT_EQ(Pile(kTurnUp)->Size(), 1);
}

TEST_F(CribSquareTest, RandomPlayKeepsTheKitsInvariants) {
    // The seed modulo 4 runs through both option bits: 0 is neither, 1 no discards, 2 the summary
    // and 3 both.
    PlaySquareSeeds(
        Variant(), 1, 20, [](uint32_t seed) { return static_cast<int>(seed % 4); }, 200);
}

TEST_F(CribSquareTest, SlowAThousandDealsEndWithTheRecountedScore) {
    // Bit 2 of the seed adds a third option, so seed 1005 gives 1 | 32 = 33. Over a thousand seeds
    // in a row each of the eight combinations comes up 125 times.
    PlaySquareSeeds(
        Variant(), 1000, 1999,
        [](uint32_t seed) { return static_cast<int>(seed % 4 | (seed & 4 ? 1 << 5 : 0)); }, 200, 1000);
}

}  // namespace cribsquare_tests
