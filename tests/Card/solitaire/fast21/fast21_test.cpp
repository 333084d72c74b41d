// Fast 21 on the kit's table: columns cleared at 21 or five cards, the refused card, the discard
// pile, the clock's start, the end of the round, the save record; and whole games played by a
// seeded player whose own count of every round must match the game's total.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Card/solitaire/fast21/zip.h"
#include "Card/solitaire/fast21/ziphand.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "tests/Card/solitaire/arcade/arcadekit.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/Card/solitaire/sol21kit.h"
#include "tests/support/apptestfixture.h"

namespace fast21_tests {

using cell_kit::Packed;
using sol_kit::SolKitTable;

constexpr int kType = 47;
constexpr int S = 0, C = 1, D = 2, H = 3;

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Zip(host); };
    variant.bCardsLeaveTable = true;
    return variant;
}

using sol21_kit::BlackjackSum;

int SimpleCount(const std::vector<int>& ranks) {
    int sum = 0;
    for (int rank : ranks) sum += std::min(rank, 10);
    return sum;
}

class Fast21Test : public sol21_kit::Sol21Test<Zip, kZipFlip> {
protected:
    Fast21Test() : Sol21Test(Variant()) {}
    // The flip card dragged onto a column; true when it landed (or cleared the column with it).
    bool Place(int column) {
        SolCard* card = Flip();
        return m_table.Drag(card, Pile(column)) || (!card->GetPile() && !card->IsVisible());
    }
};

TEST_F(Fast21Test, TheStockTurnsOneCardOntoTheFlipPileAndNothingRunsBeforeThePlay) {
    DealTurning({Packed(5, S), Packed(9, H)});
    EXPECT_EQ(Flip()->GetPackedCard(), Packed(5, S));
    EXPECT_TRUE(Flip()->IsFaceUp());
    EXPECT_EQ(Flip()->GetX(), 162);
    EXPECT_EQ(Game().GetStock()->GetCount(), 51);
    EXPECT_EQ(Game().GetRoundScore(), 0);
    EXPECT_FALSE(Game().m_bClockStarted);
    EXPECT_TRUE(Game().GetNewGameButton()->IsEnabled());
    ASSERT_TRUE(Place(2));
    EXPECT_EQ(Pile(2)->GetTopCard()->GetY(), 221);
    EXPECT_EQ(Flip()->GetPackedCard(), Packed(9, H));
    EXPECT_TRUE(Game().m_bClockStarted);
    EXPECT_EQ(Sounds(7007), 1);
    // Five for the column's count and 100 for the card played.
    EXPECT_EQ(Game().GetRoundScore(), 105);
    EXPECT_EQ(Game().GetShownDigit(0), 5);
    EXPECT_EQ(Game().GetShownDigit(2), 1);
}

TEST_F(Fast21Test, ColumnsClearAtTwentyOneOrWithFiveCards) {
    struct Case {
        const char* name;
        std::vector<uint8_t> cards;
        int twentyOnes, fives, sound;
        int left;  // cards left on the column
        int shown;
    };
    const Case cases[] = {
        {"ace and king", {Packed(1, S), Packed(13, H)}, 1, 0, 7004, 0, 0},
        {"two aces and a nine", {Packed(1, S), Packed(1, H), Packed(9, D)}, 1, 0, 7004, 0, 0},
        {"five cards to twenty",
         {Packed(2, S), Packed(3, H), Packed(4, D), Packed(5, C), Packed(6, S)},
         0,
         1,
         7003,
         0,
         0},
        {"five cards to twenty-one count as 21",
         {Packed(2, S), Packed(3, H), Packed(4, D), Packed(1, C), Packed(1, H)},
         1,
         0,
         7004,
         0,
         0},
        {"an ace and a nine take a five and show fifteen",
         {Packed(1, S), Packed(9, H), Packed(5, D)},
         0,
         0,
         0,
         3,
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DealTurning(c.cards);
        const int sounds = c.sound ? Sounds(c.sound) : 0;
        for (size_t i = 0; i < c.cards.size(); ++i) ASSERT_TRUE(Place(1)) << i;
        EXPECT_EQ(Game().m_nTwentyOnes, c.twentyOnes);
        EXPECT_EQ(Game().m_nFiveCardHands, c.fives);
        if (c.sound) {
            EXPECT_EQ(Sounds(c.sound), sounds + 1);
        }
        EXPECT_EQ(Pile(1)->Size(), c.left);
        EXPECT_EQ(Game().GetBlackjackCount(1), c.shown);
        // Each card played is 100; a clear 1,000 or 750; the count of what stays.
        const int played = static_cast<int>(c.cards.size());
        EXPECT_EQ(Game().GetRoundScore(), 100 * played + 1000 * c.twentyOnes + 750 * c.fives + c.shown);
        EXPECT_EQ(m_table.Check(), "");
        // A cleared column starts again at its base.
        if (c.left == 0) {
            EXPECT_EQ(Pile(1)->GetNextY(), 221);
        }
    }
}

TEST_F(Fast21Test, ACardThatWouldPassTwentyOneIsRefusedAndCosts100) {
    DealTurning({Packed(13, S), Packed(9, H), Packed(3, D)});
    ASSERT_TRUE(Place(0));
    ASSERT_TRUE(Place(0));
    const int before = Game().GetRoundScore();
    EXPECT_FALSE(Place(0));
    EXPECT_EQ(Flip()->GetPackedCard(), Packed(3, D));
    EXPECT_EQ(Game().m_nBustCount, 1);
    EXPECT_EQ(Sounds(7008), 1);
    EXPECT_EQ(Game().GetRoundScore(), before - 100);
    // Another column takes it.
    EXPECT_TRUE(Place(3));
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(Fast21Test, TheDiscardPileTakesThreeCardsARoundAndADiscardLeavesTheClockStopped) {
    DealTurning({Packed(2, S), Packed(3, S), Packed(4, S), Packed(5, S), Packed(6, S)});
    for (int i = 0; i < 3; ++i) m_table.DoubleClick(Flip());
    EXPECT_EQ(Pile(kZipDiscard)->Size(), 3);
    EXPECT_EQ(Pile(kZipDiscard)->GetCard(2)->GetY(), 268 + 2 * 17);
    EXPECT_FALSE(Game().m_bClockStarted);
    EXPECT_EQ(Game().FindFoundationFor(Flip()), -1);
    m_table.DoubleClick(Flip());
    EXPECT_EQ(Flip()->GetPackedCard(), Packed(5, S));
    EXPECT_FALSE(m_table.Drag(Flip(), Pile(kZipDiscard)));
    EXPECT_EQ(Pile(kZipDiscard)->Size(), 3);
    // Discards are not cards played.
    EXPECT_EQ(Game().GetCardsPlayed(), 0);
    EXPECT_EQ(Game().GetRoundScore(), 0);
}

TEST_F(Fast21Test, PlacingTheLastCardEndsTheRoundWithTenPointsASecondLeft) {
    DealTurning({Packed(4, S)});
    cell_kit::LayTable(Game(), {{kZipFlip, {Packed(4, S)}}, {kZipDiscard, {Packed(8, H)}}});
    Game().GetStock()->SetCount(0);
    ASSERT_TRUE(Place(0));
    EXPECT_TRUE(Game().IsRoundOver());
    // 50 cards played (the stock, flip and discard piles spent but one), the four on the column
    // and 90 seconds at 10.
    EXPECT_EQ(Game().m_nTotalScore, 100 * 51 + 4 + 900);
    EXPECT_EQ(m_table.Host().m_standings.size(), 1u);
}

TEST_F(Fast21Test, TheRecordKeepsTheRoundAtItsOffsetsAndRestoresTheClockFromItsSeconds) {
    DealTurning({Packed(1, S), Packed(13, H), Packed(7, D), Packed(13, S), Packed(9, C), Packed(3, D)});
    ASSERT_TRUE(Place(0));
    ASSERT_TRUE(Place(0));  // 21
    ASSERT_TRUE(Place(1));
    ASSERT_TRUE(Place(2));
    ASSERT_TRUE(Place(2));
    EXPECT_FALSE(Place(2));  // king and nine refuse the three
    m_table.DoubleClick(Flip());
    Game().m_nRound = 3;
    Game().m_nTotalScore = 21000;
    Game().m_nSecondsLeft = 40;
    std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1488u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[13], deck.IndexOf(Pile(1)->GetCard(0)));
    EXPECT_EQ(record[14], 0xFF);
    EXPECT_EQ(record[52], deck.IndexOf(Flip()));
    EXPECT_EQ(record[53], deck.IndexOf(Pile(kZipDiscard)->GetCard(0)));
    EXPECT_EQ(record[104], 1);  // one 21
    EXPECT_EQ(record[105], 0);
    EXPECT_EQ(record[108], 40);
    EXPECT_EQ(record[112], 3);
    EXPECT_EQ(record[116], 1);  // one refusal
    EXPECT_EQ(record[120] | record[121] << 8, 21000);
    EXPECT_EQ(arcade_kit::RoundTrip(m_table, Variant(), 108, 90), "");

    SolKitTable twin(Variant());
    twin.Restore(record);
    Zip& restored = static_cast<Zip&>(twin.Game());
    EXPECT_EQ(restored.m_nRound, 3);
    EXPECT_EQ(restored.m_nTotalScore, 21000);
    EXPECT_EQ(restored.m_nTwentyOnes, 1);
    EXPECT_EQ(restored.m_nBustCount, 1);
    EXPECT_EQ(restored.GetRoundScore(), Game().GetRoundScore());
    // The clock runs on from the saved seconds once the table is in play again.
    EXPECT_EQ(restored.m_nSecondsLeft, 40);
    EXPECT_TRUE(restored.m_bClockStarted);
    EXPECT_EQ(restored.GetClock()->GetSeconds(), 40);
    EXPECT_FALSE(restored.GetClock()->IsStopped());
}

TEST_F(Fast21Test, ARecordWithARoundOutOfRangeIsRefused) {
    DealTurning({Packed(1, S)});
    ASSERT_TRUE(Place(0));
    for (int round : {0, 5, -1}) {
        std::vector<uint8_t> record = m_table.Save();
        record[112] = static_cast<uint8_t>(round);
        record[113] = record[114] = record[115] = round < 0 ? 0xFF : 0;
        SolKitTable twin(Variant());
        twin.Host().m_nBoxAnswer = plat::IDOK;
        twin.Game().RestoreSaveRecord(record.data());
        EXPECT_EQ(twin.Host().m_nNextState, SOL_STATE_NEW_DEAL) << round;
    }
    // Seconds beyond the round come back as the round's time.
    std::vector<uint8_t> record = m_table.Save();
    record[108] = 200;
    SolKitTable twin(Variant());
    twin.Restore(record);
    EXPECT_EQ(twin.Game().m_nSecondsLeft, 90);
}

// ---- Whole games

// The seeded player and its own count of the round.
struct ZipCounter {
    std::array<std::vector<int>, kZipColumns> columns;
    int twentyOnes = 0, fives = 0, busts = 0, discards = 0, played = 0;
    bool started = false;

    void Reset() { *this = ZipCounter(); }
    int Score() const {
        int score = 0;
        for (const std::vector<int>& column : columns)
            if (!column.empty()) score += BlackjackSum(column);
        return score + 100 * played + (played == 52 ? 10000 : 0) + 1000 * twentyOnes + 750 * fives -
               100 * busts;
    }
    bool Play(SolKitTable& table, std::mt19937& random) {
        Solitaire_Game& game = table.Game();
        SolCard* card = game.GetHand(kZipFlip)->GetTopCard();
        if (!card) return false;
        const int rank = card->GetRank();
        auto fitsOn = [&](int c) { return SimpleCount(columns[c]) + std::min(rank, 10) <= 21; };
        // A column the card takes to 21, else the fullest it fits; now and then any column.
        int column = -1;
        for (int c = 0; c < kZipColumns; ++c) {
            if (!fitsOn(c)) continue;
            std::vector<int> ranks = columns[c];
            ranks.push_back(rank);
            if (BlackjackSum(ranks) == 21) {
                column = c;
                break;
            }
            if (column < 0 || SimpleCount(columns[c]) > SimpleCount(columns[column])) column = c;
        }
        if (random() % 10 == 0) column = static_cast<int>(random() % kZipColumns);
        if (column < 0 || (discards < 3 && random() % 12 == 0)) {
            if (discards < 3) {
                table.DoubleClick(card);
                ++discards;
                EXPECT_EQ(card->GetPile(), game.GetHand(kZipDiscard));
                return true;
            }
            // Stuck: a refused card now and then, else the round is given up.
            column = static_cast<int>(random() % kZipColumns);
            if (random() % 2 == 0) {
                table.Press(game.GetNewGameButton());
                return true;
            }
        }
        const bool fits = SimpleCount(columns[column]) + std::min(rank, 10) <= 21;
        const bool landed = table.Drag(card, game.GetHand(column));
        // A card that completes a column leaves the table with it.
        EXPECT_EQ(landed || !card->GetPile(), fits);
        if (!fits) {
            ++busts;
            EXPECT_EQ(card->GetPile(), game.GetHand(kZipFlip));
            return true;
        }
        std::vector<int>& ranks = columns[column];
        ranks.push_back(rank);
        ++played;
        started = true;
        if (BlackjackSum(ranks) == 21) {
            ++twentyOnes;
            ranks.clear();
        } else if (ranks.size() == 5) {
            ++fives;
            ranks.clear();
        }
        for (int c = 0; c < kZipColumns; ++c)
            EXPECT_EQ(game.GetHand(c)->Size(), static_cast<int>(columns[c].size())) << "column " << c;
        EXPECT_EQ(table.Check(), "");
        // Now and then the round is saved and restored into a second game.
        if (played % 23 == 11 && !static_cast<SolArcadeGame&>(game).IsRoundOver()) {
            EXPECT_EQ(arcade_kit::RoundTrip(table, Variant(), 108, 90), "");
        }
        return true;
    }
};

arcade_kit::ArcadeGameResult PlayGame(uint32_t seed) {
    return sol21_kit::PlayCountedGame<ZipCounter>(Variant(), seed, 10, 3600);
}

class Fast21PlayTest : public sol21_kit::Sol21PlayTest {
protected:
    void PlaySeeds(uint32_t first, uint32_t count) {
        int bonusRounds = 0, timeOuts = 0, won = 0;
        for (uint32_t seed = first; seed < first + count; ++seed) {
            const arcade_kit::ArcadeGameResult result = PlayGame(seed);
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            bonusRounds += result.nRounds == 4;
            timeOuts += result.nTimeOuts;
            won += result.bWon;
        }
        // The seeds reach every kind of ending.
        if (count >= 100) {
            EXPECT_GT(bonusRounds, 0);
            EXPECT_GT(won, 0);
            EXPECT_GT(timeOuts, 0);
        }
    }
};

TEST_F(Fast21PlayTest, WholeGamesTotalAsTheirRoundsWereCounted) {
    PlaySeeds(1, 20);
    // The same seed plays the same game.
    EXPECT_EQ(PlayGame(7).nHash, PlayGame(7).nHash);
}

TEST_F(Fast21PlayTest, SlowFiveHundredWholeGames) {
    PlaySeeds(1000, 500);
}

}  // namespace fast21_tests
