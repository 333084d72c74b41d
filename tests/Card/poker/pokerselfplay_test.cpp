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
// The table as the deal leaves it, hashed: the dealer, the pot, and each seat's money, state
// and count of cards.
uint64_t DealtTable(const PokerGame& game) {
    RunResult table;
    Mix(table, uint64_t(game.GetDealer()));
    Mix(table, uint64_t(game.thePot.GetTotalPot()));
    for (int s = 0; s < 8; ++s) {
        const PokerPlayer& player = *game.GetPlayer(s);
        Mix(table, uint64_t(player.GetPlayerType()) << 8 | uint64_t(player.GetPlayerStatus()));
        if (!game.IsOccupied(s)) continue;
        Mix(table, uint64_t(player.GetBankroll()));
        Mix(table, uint64_t(player.GetHand().GetSize()));
    }
    return table.hash;
}

// With `dealt`: the table as the deal hands over to the first betting round (DealtTable).
bool PlayHand(PokerGame& game, TestPokerRoom& room, int total, RunResult& result, uint64_t* dealt = nullptr) {
    ++game.nHandsPlayed;
    game.StartDeal();
    int steps = 0;
    bool noted = false;
    while (game.IsHandRunning() && steps++ < 20000) {
        if (dealt && !noted && game.GetRunningScript() == &game.GetPlayScript()) {
            noted = true;
            *dealt = DealtTable(game);
        }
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
    if (dealt && !noted) result.error = "the hand never came to its betting";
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

// Games of each table size and variation saved between every `every`-th two hands (where the
// table lets a player save), the block read back and taken by a new table with the same seats: the
// room takes it, the table saves the same bytes again, its first deal leaves the table as the
// game saved left it from the same generator (the dealer, the antes in the pot, each seat's money,
// state and count of cards), and it plays on to the game's end (a bound of 60 hands for a game
// to the last bankroll), every hand ending with the money kept. The cards and the moves are not
// the same: the deck's order, left by the shuffles of the hands before, each computer seat's
// strategy, drawn as it is seated, and its reads of its opponents, learnt hand by hand, are not in
// the saved game's fixed 44 bytes, and none of them can be worked out from what is there.
// Returns the saves compared.
int SweepSaves(const std::vector<int>& tables, int every) {
    constexpr int kHands = 25;
    constexpr int kRestHands = 60;
    int compared = 0;
    for (int players : tables)
        for (int variation : {12, 13, 5, 6}) {
            const int32_t seed = players * 17 + variation;
            const int option = (players + variation) % 3;
            const int total = 5000 * players;
            const std::string where =
                std::to_string(players) + " players, variation " + std::to_string(variation);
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
            for (int hand = 0; hand < kHands && !testing::Test::HasFailure(); ++hand) {
                const std::string at = where + ", saved before hand " + std::to_string(hand);
                const bool save = hand % every == players % every;
                uint8_t bytes[POKER_SAVE_BLOCK_SIZE];
                EXPECT_TRUE(game.MakeSavedGame().Write(bytes, sizeof bytes)) << at;
                PokerSaveBlock block;
                EXPECT_TRUE(block.Read(bytes, sizeof bytes)) << "a save play made is refused, " << at;
                // The game saved goes on from a generator seeded anew, as the restored one does.
                const uint32_t restSeed = uint32_t(seed * 100 + hand);
                SeedSelfPlayRandom(int32_t(restSeed));
                room.Reseed(restSeed);
                uint64_t dealt = 0;
                const bool more = PlayHand(game, room, total, played, &dealt);
                EXPECT_EQ(played.error, "") << at;
                if (save) {
                    EXPECT_TRUE((dravo_test::RoomTakesSave<RoomPoker, POKER_GAME_DATA_SIZE>(
                        std::vector<uint8_t>(bytes, bytes + sizeof bytes), PokerGameData())))
                        << at;
                    TestPokerRoom restoredRoom{uint32_t(seed + hand)};
                    PokerGame restored(&restoredRoom);
                    open(restoredRoom, restored);
                    restored.TakeSavedGame(block);
                    uint8_t again[POKER_SAVE_BLOCK_SIZE];
                    EXPECT_TRUE(restored.MakeSavedGame().Write(again, sizeof again)) << at;
                    EXPECT_EQ(std::memcmp(again, bytes, sizeof bytes), 0)
                        << "the restored table saves other bytes, " << at;
                    SeedSelfPlayRandom(int32_t(restSeed));
                    restoredRoom.Reseed(restSeed);
                    RunResult rest;
                    uint64_t restDealt = 0;
                    bool on = PlayHand(restored, restoredRoom, total, rest, &restDealt);
                    EXPECT_EQ(restDealt, dealt) << "the table after the first deal, " << at;
                    for (int extra = 1; extra < kRestHands && on; ++extra)
                        on = PlayHand(restored, restoredRoom, total, rest);
                    EXPECT_EQ(rest.error, "") << at;
                    compared++;
                }
                if (!more) break;
            }
        }
    return compared;
}

TEST_F(PokerSelfPlayTest, GamesSavedBetweenHandsRestoreWholeStartTheNextHandAlikeAndPlayOnToTheirEnd) {
    dravo_test::ExpectSavesCompared(SweepSaves({2, 5, 8}, 6));
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 3000);
}

TEST_F(PokerSelfPlayTest,
       SlowGamesOfEveryTableSizeSavedBetweenAnyHandsStartTheNextHandAlikeAndPlayOnToTheirEnd) {
    dravo_test::ExpectSavesCompared(SweepSaves({2, 3, 4, 5, 6, 7, 8}, 1));
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText().substr(0, 3000);
}

}  // namespace pokerselfplay_tests
