// Poker Square: every five-card hand classified and scored, the square filled from the turned
// cards, the discard pile, the win at 100, the record, and the seeded random player.
#include "Card/solitaire/pokersquare/pokrsquare.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Card/solitaire/solcard.h"
#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/cribsquare/squarekit.h"
#include "tests/support/apptestfixture.h"

namespace pokrsquare_tests {

using namespace square_test;
using sol_kit::SolKitTable;

// Checks Poker Square's scoring against a second scorer written here, then plays the square on the
// kit's table. Recount scores one line by its own method, RecountSquare adds up the ten lines, and
// Variant hands that sum to the kit as the check on a finished game. The line tests call the
// classifier and point table with no game at all. The fixture's tests deal orders, place the
// turned card on a cell or the discards, and look at the piles, the score and the saved bytes.
constexpr int kType = 25;
constexpr int kTurnUp = 25;
constexpr int kDiscard = 26;

PokerLine LineOf(const std::vector<uint8_t>& cards, size_t first = 0) {
    PokerLine line{};
    // The low four bits of a packed card are its rank and the bits above them its suit, so 0x2A is
    // the ten of suit 2. The list must hold five cards from first on.
    for (int i = 0; i < 5; ++i) line[i] = {cards[first + i] & 15, cards[first + i] >> 4};
    return line;
}

// A recount that shares nothing with the game's: rank counts and a rank bit mask.
int Recount(const PokerLine& line) {
    std::array<int, 14> counts{};
    unsigned mask = 0;
    bool flush = true;
    for (const PokerSquareCard& card : line) {
        ++counts[card.nRank];
        mask |= 1u << card.nRank;
        flush = flush && card.nSuit == line[0].nSuit;
    }
    if (mask & 2) mask |= 1u << 14;  // the ace above the king too
    bool straight = false;
    // Each start from ace to ten is tried as five set bits in a row. Ten to ace uses bits 10 to
    // 14. Queen, king, ace, two, three sets bits 1, 2, 3, 12, 13 and 14, which hold no run of
    // five, so a straight cannot wrap.
    for (int low = 1; low <= 10; ++low) straight = straight || (mask >> low & 31) == 31;
    std::vector<int> groups;
    for (int count : counts)
        if (count > 0) groups.push_back(count);
    // With the largest group first a full house reads 3, 2 whatever its ranks. groups[1] is read
    // only behind a 3 or a 2, where five cards leave at least one more group.
    std::sort(groups.rbegin(), groups.rend());
    // Has to come before the single flush and straight tests, which would score such a hand 10 or
    // 25. An ace sets both bit 1 and bit 14, so the mask for 100 names both; ace to five suited
    // gives 60.
    if (flush && straight)
        return mask == (1u << 10 | 1u << 11 | 1u << 12 | 1u << 13 | 2u | 1u << 14) ? 100 : 60;
    if (groups[0] == 4) return 30;
    if (groups[0] == 3 && groups[1] == 2) return 20;
    if (flush) return 10;
    if (straight) return 25;
    if (groups[0] == 3) return 15;
    if (groups[0] == 2 && groups[1] == 2) return 5;
    return groups[0] == 2 ? 2 : 0;
}

int RecountSquare(Solitaire_Game& game) {
    int score = 0;
    for (int line = 0; line < 10; ++line) {
        PokerLine cards{};
        const std::array<int, 5> cells = PokrSquare::GetLineCells(line);
        for (int i = 0; i < 5; ++i) {
            const SolCard* card = game.GetHand(cells[i])->GetTopCard();
            // Line points are never negative, so -1 marks a square with a gap and cannot be taken
            // for a real sum.
            if (!card) return -1;
            cards[i] = {card->GetRank(), card->GetSuit()};
        }
        score += Recount(cards);
    }
    return score;
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new PokrSquare(host); };
    variant.check = [](Solitaire_Game& game) -> std::string {
        // During play some cells are empty and the recount would be -1, so there is nothing to
        // compare yet.
        if (!game.m_bGameOver) return "";
        const int recount = RecountSquare(game);
        return game.m_nScore == recount
                   ? ""
                   : "score " + std::to_string(game.m_nScore) + ", recount " + std::to_string(recount);
    };
    return variant;
}

// A hand's class depends on its ranks and on whether it is a flush: every multiset of five
// ranks is classified once with mixed suits and, with five ranks apart, once suited, and
// counted by the number of hands it stands for.
TEST(PokerSquareLines, EveryHandOfThePackFallsInItsClassAndScoresByTheTable) {
    static constexpr int64_t kChoose[5] = {1, 4, 6, 4, 1};
    std::array<int64_t, 10> counts{};
    int mismatches = 0;
    auto count = [&](const PokerLine& line, int64_t hands) {
        const PokerHandKind kind = ClassifyPokerLine(line);
        counts[kind] += hands;
        mismatches += GetPokerPoints(kind) != Recount(line);
    };
    // Each loop starts at the rank of the loop around it, so every multiset of ranks comes up once
    // and not once per order.
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d)
                    for (int e = d; e <= 13; ++e) {
                        const int ranks[5] = {a, b, c, d, e};
                        std::array<int, 14> seen{};
                        PokerLine line{};
                        bool possible = true;
                        for (int i = 0; i < 5; ++i) {
                            // Cards of one rank take suits 0, 1, 2 and so on as they appear, so no
                            // card repeats and a hand with a pair never looks like a flush. A
                            // fifth card of one rank rules the hand out.
                            line[i] = {ranks[i], seen[ranks[i]]++};
                            possible = possible && seen[ranks[i]] <= 4;
                        }
                        if (!possible) continue;
                        int64_t hands = 1;
                        bool apart = true;
                        for (int rank = 1; rank <= 13; ++rank) {
                            // Multiplies the ways to choose suits for each rank: 2, 2, 7, 7, 7
                            // gives 6 * 4 = 24 hands, and an absent rank counts as 1.
                            hands *= kChoose[seen[rank]];
                            apart = apart && seen[rank] <= 1;
                        }
                        if (apart) {
                            line[4].nSuit = 1;  // mixed: spades but the last
                            // Five different ranks make 4 * 4 * 4 * 4 * 4 = 1024 hands. Four of
                            // them are suited and are counted below, which leaves 1020 for this
                            // mixed line.
                            count(line, hands - 4);
                            for (PokerSquareCard& card : line) card.nSuit = 2;
                            count(line, 4);
                        } else {
                            count(line, hands);
                        }
                    }
    // Indexed by PokerHandKind. The numbers add up to 2,598,960, all five-card hands of a 52-card
    // pack, so a hand missed or counted twice would show.
    const std::array<int64_t, 10> expected = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(mismatches, 0);
}

TEST(PokerSquareLines, AceEndsAndMixedSuits) {
    struct Case {
        std::vector<uint8_t> cards;
        int points;
    };
    // The cards stand out of order because a line's score must not depend on where its cards lie.
    // The fourth case runs past the ace from king to two and must score nothing.
    const Case cases[] = {
        {{Packed(10, 2), Packed(1, 2), Packed(12, 2), Packed(11, 2), Packed(13, 2)}, 100},
        {{Packed(3, 1), Packed(1, 1), Packed(5, 1), Packed(2, 1), Packed(4, 1)}, 60},
        {{Packed(13, 0), Packed(12, 1), Packed(11, 2), Packed(10, 3), Packed(1, 0)}, 25},
        {{Packed(12, 0), Packed(13, 1), Packed(1, 2), Packed(2, 3), Packed(3, 0)}, 0},
        {{Packed(7, 0), Packed(7, 1), Packed(2, 2), Packed(7, 3), Packed(2, 0)}, 20},
        {{Packed(9, 3), Packed(2, 3), Packed(13, 3), Packed(5, 3), Packed(7, 3)}, 10},
    };
    for (const Case& test : cases) EXPECT_EQ(ScorePokerLine(LineOf(test.cards)), test.points) << test.points;
}

class PokerSquareTest : public dravo_test::AppSandboxTest {
protected:
    PokerSquareTest() : m_table(Variant()) {}
    PokrSquare& Game() { return static_cast<PokrSquare&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    // Needs a turned card: once the last cell is filled this pile is empty and has no top card to
    // read.
    uint8_t TurnedCard() { return Pile(kTurnUp)->GetTopCard()->GetPackedCard(); }

    SolKitTable m_table;
};

// Scores a square from a plain list indexed by cell, with no game behind it, so the search below
// can try arrangements cheaply. It uses the game's own ScorePokerLine and not Recount.
int ScoreCards(const std::vector<uint8_t>& cards) {
    int score = 0;
    for (int line = 0; line < 10; ++line) {
        std::vector<uint8_t> five;
        for (int cell : PokrSquare::GetLineCells(line)) five.push_back(cards[cell]);
        score += ScorePokerLine(LineOf(five));
    }
    return score;
}

TEST_F(PokerSquareTest, NinetyNineLosesAndOneHundredWins) {
    for (int target : {99, 100}) {
        const std::vector<uint8_t> found =
            FindSquare(25, target, 7, [](const std::vector<uint8_t>& cards) { return ScoreCards(cards); });
        ASSERT_FALSE(found.empty()) << target;
        FillSquare(m_table, std::vector<uint8_t>(found.begin(), found.begin() + 25), found[25]);
        ASSERT_TRUE(Game().m_bGameOver) << target;
        EXPECT_EQ(Game().m_nScore, target);
        EXPECT_EQ(Game().IsWon(), target == 100);
        // No card is turned after the last cell.
        EXPECT_EQ(Pile(kTurnUp)->Size(), 0);
    }
}

TEST_F(PokerSquareTest, TheTurnedCardGoesToTheDiscardsFirstAndToTheFirstEmptyCellWithoutThem) {
    struct Case {
        int options;
        int discardsBefore;
        int expected;
    };
    // Option bit 0 closes the discard pile. While the pile is open a double-click sends the card
    // there, but with five discards down it goes to cell 0, as it does when the pile is closed.
    const Case cases[] = {{0, 0, kDiscard}, {0, 5, 0}, {1, 0, 0}};
    for (const Case& test : cases) {
        m_table.SetOptions(test.options);
        ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 3)));
        for (int i = 0; i < test.discardsBefore; ++i) ASSERT_TRUE(PlaceTurned(m_table, kDiscard));
        SolCard* card = Pile(kTurnUp)->GetTopCard();
        m_table.DoubleClick(card);
        EXPECT_EQ(card->GetPile(), Pile(test.expected)) << test.options << " " << test.discardsBefore;
        // The next card is turned at once.
        EXPECT_EQ(Pile(kTurnUp)->Size(), 1);
        EXPECT_EQ(Pile(kDiscard)->GetOutline()->IsVisible(), test.options == 0);
    }
    // A closed discard pile takes nothing.
    m_table.SetOptions(1);
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 4)));
    EXPECT_FALSE(PlaceTurned(m_table, kDiscard));
}

TEST_F(PokerSquareTest, OneUndoTakesBackAPlacementAndTheCardTurnedAfterIt) {
    ASSERT_TRUE(m_table.Deal(OrderTurning({Packed(5, 0), Packed(9, 2)})));
    ASSERT_TRUE(PlaceTurned(m_table, 12));
    EXPECT_EQ(TurnedCard(), Packed(9, 2));
    // Placing the five also turned the nine, and a single undo must reverse both. With only the
    // five turned up again, 51 cards are back in the stock.
    m_table.Undo();
    EXPECT_EQ(Pile(12)->Size(), 0);
    EXPECT_EQ(TurnedCard(), Packed(5, 0));
    EXPECT_EQ(Game().GetStock()->GetCount(), 51);
}

TEST_F(PokerSquareTest, TheRecordHoldsTheCellsTurnedCardAndDiscardsAtTheirOffsets) {
    ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), 11)));
    ASSERT_TRUE(PlaceTurned(m_table, 0));
    ASSERT_TRUE(PlaceTurned(m_table, 24));
    ASSERT_TRUE(PlaceTurned(m_table, kDiscard));
    ASSERT_TRUE(PlaceTurned(m_table, kDiscard));
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1612u);
    Solitaire_Deck& deck = *Game().GetDeck();
    // Each cell has one byte with its card's index in the deck, and 0xFF stands for an empty cell,
    // as in cell 1.
    EXPECT_EQ(record[0], deck.IndexOf(Pile(0)->GetCard(0)));
    EXPECT_EQ(record[24], deck.IndexOf(Pile(24)->GetCard(0)));
    EXPECT_EQ(record[1], 0xFF);
    EXPECT_EQ(record[25], deck.IndexOf(Pile(kTurnUp)->GetCard(0)));
    EXPECT_EQ(record[26], deck.IndexOf(Pile(kDiscard)->GetCard(0)));
    EXPECT_EQ(record[27], deck.IndexOf(Pile(kDiscard)->GetCard(1)));
    EXPECT_EQ(record[28], 0xFF);
    // Each of the 27 piles has a four-byte x from 32 on and a four-byte y from 32 + 27 * 4 = 140
    // on, so the discards, pile 26, are at 136 and 244.
    EXPECT_EQ(LoadLE<int32_t>(&record[32 + 4 * kDiscard]), Pile(kDiscard)->GetNextX());
    EXPECT_EQ(LoadLE<int32_t>(&record[140 + 4 * kDiscard]), Pile(kDiscard)->GetNextY());
    // Each discard moves the next place down by 32, so two of them lead to 266.
    EXPECT_EQ(LoadLE<int32_t>(&record[140 + 4 * kDiscard]), 202 + 2 * 32);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    EXPECT_EQ(Pile(kDiscard)->Size(), 2);
    EXPECT_EQ(Pile(kTurnUp)->Size(), 1);
}

TEST_F(PokerSquareTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySquareSeeds(
        Variant(), 1, 20, [](uint32_t seed) { return static_cast<int>(seed % 4); }, 200);
}

TEST_F(PokerSquareTest, SlowAThousandDealsEndWithTheRecountedScore) {
    // The seed's two low bits set option bits 0 and 1, and its bit 2 sets option bit 5. Any eight
    // seeds in a row therefore run all eight combinations.
    PlaySquareSeeds(
        Variant(), 1000, 1999,
        [](uint32_t seed) { return static_cast<int>(seed % 4 | (seed & 4 ? 1 << 5 : 0)); }, 200, 1000);
}

}  // namespace pokrsquare_tests
