// Seeded headless games: 2 to 8 seats, high and lowball, fixed and limit stakes, each win
// option. Every hand must end, keep the money, leave the pot consistent and report nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokerroom.h"
#include "tests/Card/poker/pokertestroom.h"
#include "tests/Card/support/resumesweep.h"

namespace pokerselfplay_tests {

using poker_test::TestPokerRoom;

struct RunResult {
    uint64_t hash = 14695981039346656037ull;
    int hands = 0;
    std::string error;
};

void Mix(RunResult& r, uint64_t v) {
    r.hash = (r.hash ^ v) * 1099511628211ull;
}

// One hand of `game` played to its end, every move and the bankrolls after it hashed into
// `result`; false once the game is over or an error is recorded.
bool PlayHand(PokerGame& game, TestPokerRoom& room, int total, RunResult& result) {
    ++game.nHandsPlayed;
    game.StartDeal();
    int steps = 0;
    while (game.IsHandRunning() && steps++ < 20000) {
        if (!game.StepHand() && game.IsHandRunning() && !room.AnswerDialog()) {
            result.error = "the hand waits for a cue that never comes";
            break;
        }
        if (game.GetRunningScript() == &game.GetPlayScript() && game.GetPlayScript().GetState() < 35) {
            // A refund is out of the pot until state 13 pays it back.
            const PokerPot& pot = game.thePot;
            const bool refundOut =
                !game.flow.bNoMoreBetting && pot.ActivePlayersLeft() <= 1 && pot.TotalPlayersLeft() > 1;
            int sum = pot.GetTotalPot() + (refundOut ? pot.GetRefundChips() : 0);
            for (int s = 0; s < 8; ++s)
                if (game.IsOccupied(s)) sum += game.GetPlayer(s)->GetBankroll();
            if (sum != total && result.error.empty())
                result.error = "money is lost during betting: state " +
                               std::to_string(game.GetPlayScript().GetState()) + " off by " +
                               std::to_string(sum - total) + " refund " +
                               std::to_string(game.thePot.GetRefundChips());
        }
        const PokerMove& move = game.GetLastMove();
        Mix(result, move.bytes[0] | move.bytes[5] << 8 | uint64_t(move.bytes[1]) << 16);
    }
    if (game.IsHandRunning()) result.error = "the hand did not end";
    if (game.GetPlayScript().GetState() != 44) result.error = "the hand ended outside state 44";
    int sum = 0;
    for (int s = 0; s < 8; ++s) {
        if (!game.IsOccupied(s)) continue;
        sum += game.GetPlayer(s)->GetBankroll();
        if (game.GetPlayer(s)->GetBankroll() < 0) result.error = "a bankroll below zero";
        Mix(result, uint64_t(game.GetPlayer(s)->GetBankroll()));
    }
    if (sum != total) result.error = "bankrolls do not add up after the hand";
    ++result.hands;
    return result.error.empty() && !game.CheckGameOver();
}

RunResult RunGame(int32_t seed, int players, int variation, int option, int maxHands, bool showAll = false) {
    SeedSelfPlayRandom(seed);
    RunResult result;
    TestPokerRoom room{uint32_t(seed)};
    room.players = players;
    room.winOption = option;
    room.showAll = showAll;
    PokerGame game(&room);
    game.Setup();
    game.SetVariation(variation);
    game.NewGame();
    const int total = 5000 * players;
    for (int hand = 0; hand < maxHands && PlayHand(game, room, total, result); ++hand) {
    }
    if (!result.error.empty())
        result.error += " (seed " + std::to_string(seed) + ", hand " + std::to_string(result.hands) + ")";
    return result;
}

class PokerSelfPlayTest : public dravo_test::AppSandboxTest {};

TEST_F(PokerSelfPlayTest, SeededGamesKeepTheMoneyAndEndEveryHand) {
    for (int players : {2, 5, 8}) {
        for (int variation : {12, 13, 5, 6}) {
            const RunResult r = RunGame(100 + players, players, variation, 1, 30);
            EXPECT_EQ(r.error, "") << players << " players, variation " << variation;
            EXPECT_GT(r.hands, 0);
        }
    }
    // With every hand face up only the human's held hand is checked for a reward.
    EXPECT_EQ(RunGame(3, 6, 12, 2, 30, true).error, "");
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 3000);
}

TEST_F(PokerSelfPlayTest, TheSameSeedPlaysTheSameHands) {
    const RunResult a = RunGame(7, 6, 12, 0, 20);
    const RunResult b = RunGame(7, 6, 12, 0, 20);
    const RunResult c = RunGame(8, 6, 12, 0, 20);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_NE(a.hash, c.hash);
}

TEST_F(PokerSelfPlayTest, SlowThousandsOfHandsAtEveryTableSize) {
    int hands = 0;
    for (int players = 2; players <= 8; ++players) {
        for (int variation : {12, 13, 5, 6}) {
            for (int option : {0, 1, 2}) {
                for (int32_t seed = 1; seed <= 3; ++seed) {
                    const RunResult r =
                        RunGame(seed * 1000 + players * 10 + option, players, variation, option, 60);
                    ASSERT_EQ(r.error, "") << players << " players, variation " << variation;
                    hands += r.hands;
                }
            }
        }
    }
    EXPECT_GT(hands, 2000);
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 3000);
}

// A game saved between any two hands (where the table lets a player save), its block read back
// and taken by a new table with the same seats: the table saves the same bytes again and plays
// on, every hand ending with the money kept. (The rest of the game is not the same moves: the
// computer players' reads of their opponents are learnt hand by hand and the saved game's fixed
// 44 bytes do not hold them.)
TEST_F(PokerSelfPlayTest, AGameSavedBetweenAnyHandsRestoresWholeAndPlaysOn) {
    constexpr int kHands = 25;
    for (int players : {2, 5, 8})
        for (int variation : {12, 13, 5, 6}) {
            const int32_t seed = players * 17 + variation;
            const int option = (players + variation) % 3;
            const int total = 5000 * players;
            // A table as the room opens it: its seats, the variation and a new game.
            const auto open = [&](TestPokerRoom& room, PokerGame& game) {
                room.players = players;
                room.winOption = option;
                game.Setup();
                game.SetVariation(variation);
                game.NewGame();
            };
            SeedSelfPlayRandom(seed);
            TestPokerRoom room{uint32_t(seed)};
            PokerGame game(&room);
            open(room, game);
            RunResult played;
            int saves = 0;
            for (int hand = 0; hand < kHands; ++hand) {
                SCOPED_TRACE(std::to_string(players) + " players, variation " + std::to_string(variation) +
                             ", saved before hand " + std::to_string(hand));
                uint8_t bytes[POKER_SAVE_BLOCK_SIZE];
                ASSERT_TRUE(game.MakeSavedGame().Write(bytes, sizeof bytes));
                PokerSaveBlock block;
                ASSERT_TRUE(block.Read(bytes, sizeof bytes)) << "a save play made is refused";
                EXPECT_TRUE((dravo_test::RoomTakesSave<RoomPoker, POKER_GAME_DATA_SIZE>(
                    std::vector<uint8_t>(bytes, bytes + sizeof bytes), PokerGameData())));
                TestPokerRoom restoredRoom{uint32_t(seed + hand)};
                PokerGame restored(&restoredRoom);
                open(restoredRoom, restored);
                restored.TakeSavedGame(block);
                uint8_t again[POKER_SAVE_BLOCK_SIZE];
                ASSERT_TRUE(restored.MakeSavedGame().Write(again, sizeof again));
                ASSERT_EQ(std::memcmp(again, bytes, sizeof bytes), 0)
                    << "the restored table saves other bytes";
                RunResult rest;
                for (int more = 0; more < 4 && PlayHand(restored, restoredRoom, total, rest); ++more) {
                }
                ASSERT_EQ(rest.error, "");
                ++saves;
                if (!PlayHand(game, room, total, played)) break;
            }
            ASSERT_EQ(played.error, "");
            EXPECT_GT(saves, 1);
        }
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 3000);
}

}  // namespace pokerselfplay_tests
