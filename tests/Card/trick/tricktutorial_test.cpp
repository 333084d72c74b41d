// The trick games' lesson script: rows written as text, the steps' lessons, plays and sweeps,
// and the position replayed up to a step for a three-seat and a four-seat table.
#include "Card/trick/tricktutorial.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Card/trick/tricktutorialrows.h"
#include "shell/tutorial.h"

namespace tricktutorial_tests {

using Row = std::array<int32_t, TUTORIAL_COLUMNS>;

template <int Rows>
std::vector<Row> RowsOf(const TrickTutorialRows<Rows>& read) {
    std::vector<Row> rows;
    for (const auto& row : read.rows) rows.push_back({row[0], row[1], row[2], row[3], row[4]});
    return rows;
}

TEST(TrickTutorialRows, StepsAndLessonsCarryOverToTheActionsAfterThem) {
    constexpr auto read =
        ReadTrickTutorialRows<7>("1: 1 say 0 delay 30 wait; 2: 2 say 3 prepare; 3 line 77 act", {1000, 2});
    static_assert(read.valid);
    EXPECT_EQ(RowsOf(read), (std::vector<Row>{{1, 1, TUTORIAL_ACTION_SPEAK, 1000, 0},
                                              {1, 1, TUTORIAL_ACTION_DELAY, 30, 0},
                                              {1, 1, TUTORIAL_ACTION_WAIT, 0, 0},
                                              {2, 2, TUTORIAL_ACTION_SPEAK, 1006, 0},
                                              {2, 2, TUTORIAL_ACTION_PREPARE, 0, 0},
                                              {2, 3, TUTORIAL_ACTION_SPEAK, 77, 0},
                                              {2, 3, TUTORIAL_ACTION_ACT, 0, 0},
                                              {0, 0, 0, 0, 0}}));
}

TEST(TrickTutorialRows, TextItCannotReadIsNotValid) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"1: 1 act act", true},      {"1: 1 act", false},  // one row short
        {"1: 1 act act act", false},                       // one row too many
        {"1: 1 act jump", false},                          // no such action
        {"1: 1 act say", false},                           // a line without its number
        {"1: 1 act delay x", false},                       // a delay without its ticks
        {"1 act act", false},                              // no lesson
        {"1: act act", false},                             // no step
        {"x: 1 act act", false},                           // a lesson that is no number
    };
    for (const auto& c : cases) EXPECT_EQ((ReadTrickTutorialRows<2>(c.text, {}).valid), c.valid) << c.text;
}

// A table of `Seats` seats: the trick fills seat by seat from the leader, and a full trick goes to
// the seat that played the highest rank, which leads the next one.
template <int Seats>
struct FakeTable {
    std::array<int, Seats> trick{};
    int played = 0;
    int leader = 0;
    std::vector<std::string> moves;
    int playsAllowed = 1000;

    int NextSeat() const { return (leader + played) % Seats; }
    bool Play(const CardTutorialPlay& play) {
        if (playsAllowed-- <= 0) return false;
        EXPECT_EQ(play.seat, NextSeat()) << "step " << play.step;
        trick[play.seat] = play.rank;
        played++;
        moves.push_back(std::to_string(play.seat) + ":" + std::to_string(play.rank));
        return true;
    }
    bool Sweep() {
        int winner = leader;
        for (int seat = 0; seat < Seats; seat++)
            if (trick[seat] > trick[winner]) winner = seat;
        leader = winner;
        played = 0;
        moves.push_back("sweep " + std::to_string(winner));
        return true;
    }
    void Replay(const TrickTutorial& tutorial, int lesson, int step) {
        tutorial.Replay(
            lesson, step, [&] { return played < Seats; },
            [&](const CardTutorialPlay& play) { return Play(play); }, [&] { return played == Seats; },
            [&] { return Sweep(); });
    }
};

// Three seats: lesson 2 plays one trick; lesson 3 two tricks; lesson 4 scores lesson 3's hand.
constexpr auto kThreeSeatRows = ReadTrickTutorialRows<12>(
    "1: 1 say 0; 2: 2 act; 3 act; 4 act; 5 act; 3: 6 act; 7 act; 8 act; 9 act; 10 wait; 4: 20 say 1 wait",
    {});
const CardTutorialPlay kThreeSeatPlays[] = {
    {2, 0, 5, 0}, {3, 1, 9, 0}, {4, 2, 7, 0},                 // lesson 2
    {6, 0, 4, 0}, {7, 1, 3, 0}, {8, 2, 2, 0}, {10, 0, 8, 0},  // lesson 3
    {0, 0, 0, 0},
};
const int32_t kThreeSeatSweeps[] = {5, 9, 0};
const TrickTutorial kThreeSeats(kThreeSeatRows.rows, kThreeSeatPlays, kThreeSeatSweeps, 4, 3);

TEST(TrickTutorial, FindsEachStepsLessonPlayAndSweep) {
    EXPECT_EQ(kThreeSeats.GetLesson(4), 2);
    EXPECT_EQ(kThreeSeats.GetLesson(10), 3);
    EXPECT_EQ(kThreeSeats.GetLesson(15), 0);  // a step the table does not hold
    EXPECT_TRUE(kThreeSeats.IsInLesson(6, 3));
    EXPECT_TRUE(kThreeSeats.IsInLesson(6, 4));  // the scoring lesson takes the played lesson's steps
    EXPECT_FALSE(kThreeSeats.IsInLesson(6, 2));
    EXPECT_FALSE(kThreeSeats.IsInLesson(2, 4));
    ASSERT_NE(kThreeSeats.FindPlay(3), nullptr);
    EXPECT_EQ(kThreeSeats.FindPlay(3)->rank, 9);
    EXPECT_EQ(kThreeSeats.FindPlay(5), nullptr);
    EXPECT_TRUE(kThreeSeats.IsSweepStep(9));
    EXPECT_FALSE(kThreeSeats.IsSweepStep(8));
    std::vector<int> ranks;
    kThreeSeats.ForEachPlay(10, [&](const CardTutorialPlay& play) { ranks.push_back(play.rank); });
    EXPECT_EQ(ranks, std::vector<int>{8});
}

TEST(TrickTutorial, ReplaysAThreeSeatLessonUpToTheStep) {
    const struct {
        int lesson;
        int step;
        std::vector<std::string> moves;
    } cases[] = {
        {2, 1, {}},
        {2, 3, {"0:5", "1:9"}},
        {2, 5, {"0:5", "1:9", "2:7", "sweep 1"}},
        // A later lesson starts from its own first play, not lesson 2's.
        {3, 8, {"0:4", "1:3", "2:2"}},
        // The sweep at 9 lets seat 0, which won, lead at 10.
        {3, 10, {"0:4", "1:3", "2:2", "sweep 0", "0:8"}},
        {4, 20, {"0:4", "1:3", "2:2", "sweep 0", "0:8"}},
    };
    for (const auto& c : cases) {
        FakeTable<3> table;
        table.Replay(kThreeSeats, c.lesson, c.step);
        EXPECT_EQ(table.moves, c.moves) << "lesson " << c.lesson << " step " << c.step;
    }
}

// Four seats, one lesson of two tricks; the second trick is led by the first one's winner.
constexpr auto kFourSeatRows = ReadTrickTutorialRows<2>("1: 1 say 0; 2: 2 act", {});
const CardTutorialPlay kFourSeatPlays[] = {
    {2, 0, 2, 0}, {3, 1, 11, 0}, {4, 2, 6, 0}, {5, 3, 9, 0},   // seat 1 wins
    {7, 1, 3, 0}, {8, 2, 12, 0}, {9, 3, 4, 0}, {10, 0, 5, 0},  // seat 2 wins
    {0, 0, 0, 0},
};
const int32_t kFourSeatSweeps[] = {6, 11, 0};

TEST(TrickTutorial, ReplaysFourSeatTricksAndStopsWhereTheRulesRefuse) {
    // Only step 2 is in the table, so every play belongs to lesson 2 through it; plays past the
    // table's steps are in no lesson and are not replayed.
    const TrickTutorial tutorial(kFourSeatRows.rows, kFourSeatPlays, kFourSeatSweeps, 0, 0);
    FakeTable<4> whole;
    whole.Replay(tutorial, 2, 11);
    EXPECT_EQ(whole.moves, std::vector<std::string>{"0:2"});

    // Every step in lesson 2.
    constexpr auto rows = ReadTrickTutorialRows<10>(
        "2: 2 act; 3 act; 4 act; 5 act; 6 act; 7 act; 8 act; 9 act; 10 act; 11 act", {});
    const TrickTutorial lesson(rows.rows, kFourSeatPlays, kFourSeatSweeps, 0, 0);
    FakeTable<4> table;
    table.Replay(lesson, 2, 11);
    EXPECT_EQ(table.moves, (std::vector<std::string>{"0:2", "1:11", "2:6", "3:9", "sweep 1", "1:3", "2:12",
                                                     "3:4", "0:5", "sweep 2"}));
    // A sweep waits for the trick to be full, and a refused play stops the replay.
    FakeTable<4> refused;
    refused.playsAllowed = 3;
    refused.Replay(lesson, 2, 11);
    EXPECT_EQ(refused.moves, (std::vector<std::string>{"0:2", "1:11", "2:6"}));
}

}  // namespace tricktutorial_tests
