/*
 * Checks how finished tricks turn into points, scores and winners. Helpers write whole tricks into
 * a Table without playing them, then the tests ask its state about points, a shot or spoiled moon,
 * a seat running ahead and the end of the game. The trick number decides what counts as finished,
 * so the layouts set it one past their last trick. One long test deals and plays random hands by
 * the rules instead and checks the totals that must hold for any hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "kivlib/kivshell.h"
#include "tests/Card/hearts/heartstesttable.h"

namespace heartsstate_scoring_tests {

using namespace hearts_test;

// South leads every trick with a heart and nobody else holds one: South takes all 13 tricks,
// the queen of spades (trick 11) and the jack of diamonds (trick 10).
void LayOutMoonForSouth(Table& t) {
    // Cards are listed from South round to East, and trick i + 1 holds the four cards of rank i +
    // 2.
    const char* tricks[13] = {"2H 2C 2D 2S", "3H 3C 3D 3S", "4H 4C 4D 4S", "5H 5C 5D 5S",     "6H 6C 6D 6S",
                              "7H 7C 7D 7S", "8H 8C 8D 8S", "9H 9C 9D 9S", "10H 10C 10D 10S", "JH JC JD JS",
                              "QH QC QD QS", "KH KC KD KS", "AH AC AD AS"};
    for (int i = 0; i < 13; i++) t.SetTrick(i + 1, HEARTS_SOUTH, tricks[i]);
    t.SetTrickNumber(14);
}

// South takes every point (hearts 3 to A from its leads, 2H from West, the queen) but West
// takes the jack of diamonds in trick 1, which carries no points.
void LayOutMoonWithoutTheJack(Table& t) {
    // West's ace of clubs beats South's lead and collects the jack. South then wins the other
    // twelve tricks: its own 12 hearts, 2H from West and 13 for the queen make 26.
    t.SetTrick(1, HEARTS_SOUTH, "2C AC JD 2S");
    const char* tricks[12] = {"3H 2H 2D 3S",   "4H 3C 3D 4S", "5H 4C 4D 5S", "6H 5C 5D 6S",
                              "7H 6C 6D 7S",   "8H 7C 7D 8S", "9H 8C 8D 9S", "10H 9C 9D 10S",
                              "JH 10C 10D JS", "QH JC QD QS", "KH QC KD KS", "AH KC AD AS"};
    for (int i = 0; i < 12; i++) t.SetTrick(i + 2, HEARTS_SOUTH, tricks[i]);
    t.SetTrickNumber(14);
}

// Scores go to the seats in order from South; the list must not be longer than the four seats, as
// the index is not checked.
void SetScores(Table& t, std::initializer_list<int> scores) {
    int s = 0;
    for (int v : scores) t.state.Live().m_aPlayers[s++].m_nScore = v;
}

std::vector<int> Scores(const Table& t) {
    std::vector<int> out;
    for (const auto& p : t.state.Live().m_aPlayers) out.push_back(p.m_nScore);
    return out;
}

TEST(HeartsScoring, MoonAddsTwentySixToEveryOtherSeat) {
    for (bool jack : {false, true}) {
        Table t;
        t.state.SetJackDiamondsIsBonus(jack);
        LayOutMoonForSouth(t);
        SetScores(t, {10, 20, 30, 40});
        EXPECT_EQ(t.state.GetPointsTaken(HEARTS_SOUTH, false), 26);
        // The second argument lets the jack count, which takes 10 off and gives 16, but only while
        // the option is on.
        EXPECT_EQ(t.state.GetPointsTaken(HEARTS_SOUTH, true), jack ? 16 : 26);
        EXPECT_TRUE(t.state.HasShotTheMoon(HEARTS_SOUTH));
        t.state.ScoreHand();
        // South keeps its 10 and the others go up by 26, to 46, 56 and 66. The jack changes
        // nothing here, so South does not get 10 off as well.
        EXPECT_EQ(Scores(t), (std::vector<int>{10, 46, 56, 66})) << "jack option " << jack;
    }
}

// South has all 26 points in both halves; just the option changes. Without a moon the hand is
// scored plainly, 26 for South and -10 for West.
TEST(HeartsScoring, WithTheJackOptionTheShooterMustAlsoTakeTheJack) {
    Table t;
    LayOutMoonWithoutTheJack(t);
    EXPECT_TRUE(t.state.HasShotTheMoon(HEARTS_SOUTH)) << "without the option the jack does not matter";

    t.state.SetJackDiamondsIsBonus(true);
    EXPECT_EQ(t.state.GetPointsTaken(HEARTS_SOUTH, false), 26);
    EXPECT_FALSE(t.state.HasShotTheMoon(HEARTS_SOUTH));
    EXPECT_EQ(t.state.GetPointsTaken(HEARTS_WEST, true), -10) << "the jack alone";
    EXPECT_TRUE(t.state.HasTakenJackOfDiamonds(HEARTS_WEST));
    // The jack alone counts as having taken points while the option is on, although it lowers the
    // score.
    EXPECT_TRUE(t.state.HasTakenPoints(HEARTS_WEST));
    t.state.ScoreHand();
    EXPECT_EQ(Scores(t), (std::vector<int>{26, -10, 0, 0}));
}

TEST(HeartsScoring, GameEndsAtTheTargetAndTheLowestScoreWins) {
    struct Case {
        std::initializer_list<int> scores;
        bool jack;
        bool ended;
        std::vector<int> winners;
    };
    // The target is 100, or 50 with the jack option: 99 and 49 play on, 100 and 50 end the game.
    // One seat reaching it is enough, and whoever has the lowest score wins, so equal lowest
    // scores give several winners.
    const Case cases[] = {
        {{99, 50, 60, 70}, false, false, {}},     {{100, 50, 60, 70}, false, true, {1}},
        {{100, 40, 40, 70}, false, true, {1, 2}}, {{120, 25, 25, 25}, false, true, {1, 2, 3}},
        {{49, 10, 20, 30}, true, false, {}},      {{50, 49, 60, 0}, true, true, {3}},
        {{-10, 50, 20, 30}, true, true, {0}},
    };
    for (const Case& c : cases) {
        Table t;
        t.state.SetJackDiamondsIsBonus(c.jack);
        SetScores(t, c.scores);
        EXPECT_EQ(t.state.IsGameEndReached(), c.ended);
        // Before the end is reached no seat is a winner, not even the one with the lowest score.
        std::vector<int> winners;
        for (int s = 0; s < 4; s++)
            if (t.state.IsWinner(s)) winners.push_back(s);
        EXPECT_EQ(winners, c.winners);
        EXPECT_EQ(t.state.IsTie(), c.winners.size() >= 2);
    }
}

TEST(HeartsScoring, QueenAndJackOnTheTable) {
    Table t;
    t.state.SetJackDiamondsIsBonus(true);
    t.SetTrickNumber(4);
    t.SetLeader(HEARTS_WEST);
    t.SetPlayed(HEARTS_WEST, "KD");
    t.SetPlayed(HEARTS_NORTH, "JD");
    t.SetPlayed(HEARTS_EAST, "QS");
    // South has yet to play, so "now" refers to the card that is winning so far. West's KD beats
    // JD, and QS is off suit, so both would go to West.
    EXPECT_TRUE(t.state.TakesJackOfDiamondsNow(HEARTS_WEST));
    EXPECT_TRUE(t.state.TakesQueenOfSpadesNow(HEARTS_WEST));
    EXPECT_FALSE(t.state.TakesQueenOfSpadesNow(HEARTS_NORTH));
    t.state.SetJackDiamondsIsBonus(false);
    EXPECT_FALSE(t.state.TakesJackOfDiamondsNow(HEARTS_WEST));
}

TEST(HeartsScoring, TrickResultNamesLeaderAndWinner) {
    // Supplies the line's format and an empty string for any other key, so the expected text does
    // not depend on the game's own string table.
    struct NamesShell : kivShell {
        const char* GetString(const char* key) override {
            return std::string(key) == "SID_HEARTS_TRICKHISTORY_FORMAT" ? "%s led, %s took %d" : "";
        }
    } shell;
    Table t;
    // North led AC and nobody beat it, so North is both leader and winner. The queen gives 13 and
    // 4H one more, 14 in all.
    t.SetTrick(1, HEARTS_NORTH, "QS 4H AC 3C");
    t.SetTrickNumber(2);
    char text[64];
    int points = 0;
    EXPECT_EQ(t.state.GetTrickResult(1, text, sizeof text, &points, true), HEARTS_NORTH);
    EXPECT_EQ(points, 14);
    EXPECT_STREQ(text, "Nia led, Nia took 14");
    // Eight bytes hold "Nia led" and its terminator, so the text is cut there and not written past
    // the end. A null points pointer is accepted as well.
    char tiny[8];
    t.state.GetTrickResult(1, tiny, sizeof tiny, nullptr, true);
    EXPECT_STREQ(tiny, "Nia led");
    EXPECT_EQ(t.state.GetTrickResult(2, text, sizeof text, &points, true), -1) << "not finished";
    EXPECT_EQ(t.state.GetTrickOfCard(CardOf("AC")), 1);
}

TEST(HeartsScoring, ADamagedTrickHistoryLineShowsItsNamesPlainly) {
    // The format has %n where a name belongs and %s where the number does. Given to printf as it
    // is, %n would write through a pointer and %s would take the number for one.
    struct DamagedShell : kivShell {
        const char* GetString(const char* key) override {
            return std::string(key) == "SID_HEARTS_TRICKHISTORY_FORMAT" ? "%s led, %n took %s" : "";
        }
    } shell;
    Table t;
    t.SetTrick(1, HEARTS_NORTH, "QS 4H AC 3C");
    t.SetTrickNumber(2);
    char text[64];
    EXPECT_EQ(t.state.GetTrickResult(1, text, sizeof text, nullptr, true), HEARTS_NORTH);
    // A format with the wrong placeholders is copied as plain text, followed by leader, winner and
    // points, so the facts are still shown.
    EXPECT_STREQ(text, "%s led, %n took %s Nia Nia 14");
}

// South leads a heart in each of the first n tricks and nobody follows; East drops the queen of
// spades on the last of them when asked.
void LayOutHeartsForSouth(Table& t, int n, bool queen) {
    // Trick i uses rank i + 1 in every suit, so for n = 8 South leads 2H to 9H. Keep n below 11
    // when the queen is not asked for, since trick 11 would deal her to East anyway.
    for (int i = 1; i <= n; i++) {
        HeartsTrick& trick = t.state.Live().m_aTricks[i - 1];
        trick.m_nLeader = HEARTS_SOUTH;
        const CardCode cards[4] = {MakeCard(i + 1, HEARTS), MakeCard(i + 1, CLUBS), MakeCard(i + 1, DIAMONDS),
                                   queen && i == n ? MakeCard(QUEEN, SPADES) : MakeCard(i + 1, SPADES)};
        std::copy(cards, cards + 4, trick.m_aCards);
    }
    t.SetTrickNumber(n + 1);
}

TEST(HeartsScoring, OnePlayerRunning) {
    struct Case {
        int hearts;
        bool queen;
        bool westTakesAHeart;
        bool running;
    };
    // A seat runs alone when it holds all points taken so far and has enough of them. While the
    // queen is out 8 hearts suffice and 7 do not; with her, 7 + 13 = 20 suffices and 6 + 13 = 19
    // does not.
    const Case cases[] = {
        {8, false, false, true},                           // above 7 while the queen is out
        {7, false, false, false}, {7, true, false, true},  // 20 points
        {6, true, false, false},                           // 19 points
        {8, false, true, false},                           // two seats have points
    };
    for (const Case& c : cases) {
        Table t;
        LayOutHeartsForSouth(t, c.hearts, c.queen);
        if (c.westTakesAHeart) {
            // West's own ace of clubs wins this extra trick and brings it AH, one point, which is
            // enough to end South's run.
            t.SetTrick(c.hearts + 1, HEARTS_WEST, "AH AC KD KS");
            t.SetTrickNumber(c.hearts + 2);
        }
        int seat = -1;
        EXPECT_EQ(t.state.IsOnePlayerRunning(&seat), c.running) << c.hearts << " hearts, queen " << c.queen;
        // The seat is checked just for the running cases; the others make no promise about its
        // value.
        if (c.running) {
            EXPECT_EQ(seat, HEARTS_SOUTH);
        }
        EXPECT_EQ(t.state.NoOtherPlayerHasPoints(HEARTS_SOUTH), !c.westTakesAHeart);
    }
    Table fresh;
    fresh.SetTrickNumber(1);
    // Nobody has points yet, but the answer is still false: at least one trick must be finished
    // first.
    EXPECT_FALSE(fresh.state.NoOtherPlayerHasPoints(HEARTS_SOUTH)) << "no trick completed yet";
}

TEST(HeartsScoring, SpoiledMoonAndCleanTricks) {
    Table t;
    LayOutMoonForSouth(t);
    // Replaces the last trick of the full moon, leaving South with 25 points and West with 1.
    t.SetTrick(13, HEARTS_WEST, "AH AC AD AS");  // West's ace of clubs takes South's last heart
    EXPECT_TRUE(t.state.SpoiledMoonShot(HEARTS_WEST, false));
    // The second argument asks whether the jack is what spoiled the moon. Here a heart did it; in
    // the next table West has the jack and no points, so the two answers swap.
    EXPECT_FALSE(t.state.SpoiledMoonShot(HEARTS_WEST, true));
    EXPECT_FALSE(t.state.SpoiledMoonShot(HEARTS_SOUTH, false));

    Table jack;
    jack.state.SetJackDiamondsIsBonus(true);
    LayOutMoonWithoutTheJack(jack);
    EXPECT_TRUE(jack.state.SpoiledMoonShot(HEARTS_WEST, true));
    EXPECT_FALSE(jack.state.SpoiledMoonShot(HEARTS_WEST, false));

    Table clean;
    clean.SetTrick(1, HEARTS_WEST, "2C AC 3C 4C");
    clean.SetTrick(2, HEARTS_WEST, "2D AD 3D 4D");
    clean.SetTrick(3, HEARTS_WEST, "2S AS 3S 4S");
    clean.SetTrickNumber(4);
    EXPECT_FALSE(clean.state.TookOnlyCleanTricks(HEARTS_WEST)) << "three tricks are not enough";
    // West's KD takes the trick with JD in it. That makes four tricks without a heart or the
    // queen, which is clean until the option turns the jack into points.
    clean.SetTrick(4, HEARTS_WEST, "5D KD 6D JD");
    clean.SetTrickNumber(5);
    EXPECT_TRUE(clean.state.TookOnlyCleanTricks(HEARTS_WEST));
    clean.state.SetJackDiamondsIsBonus(true);
    EXPECT_FALSE(clean.state.TookOnlyCleanTricks(HEARTS_WEST)) << "the jack counts as points";
}

// Plays whole hands with random legal cards: every trick gets four cards, the points of a
// hand add up to 26 (16 with the jack of diamonds) and the scores rise accordingly.
TEST(HeartsScoring, RandomHandsKeepTheInvariants) {
    for (bool jack : {false, true}) {
        // Fixed seeds make a failing hand come up again on the same standard library, and the hand
        // number in the message helps to find it.
        std::mt19937 rng(jack ? 7 : 3);
        for (int hand = 0; hand < 200; hand++) {
            Table t;
            t.state.SetJackDiamondsIsBonus(jack);
            // The remainders by 2 and 3 run through all four combinations of these options within
            // six hands.
            t.state.SetTwoOfClubsLeads(hand % 2 == 0);
            t.state.SetPointsOnFirstTrick(hand % 3 == 0);
            std::vector<CardCode> deck;
            for (int suit = CLUBS; suit <= SPADES; suit++)
                for (int rank = 2; rank <= 14; rank++) deck.push_back(MakeCard(rank, suit));
            std::shuffle(deck.begin(), deck.end(), rng);
            for (int s = 0; s < 4; s++) {
                CardCode* h = t.state.GetHand(s);
                // Each seat gets its own 13 cards of the shuffled 52, written straight into the
                // live hand.
                std::copy(deck.begin() + 13 * s, deck.begin() + 13 * (s + 1), h);
                SortCardsWithTrump(h, HEARTS_HAND_SIZE, HEARTS);
            }
            t.SetTrickNumber(1);
            t.SetLeader(t.state.GetFirstLeader());
            while (!t.state.IsTrickFinished(13)) {
                while (!t.state.IsTrickComplete()) {
                    const int seat = t.state.GetPlayerToPlay();
                    // The legal cards are copied out before one is played, as playing repacks the
                    // hand they came from.
                    std::vector<CardCode> legal;
                    for (int i = 0; i < CountPackedCards(t.state.GetHand(seat), HEARTS_HAND_SIZE); i++)
                        if (t.state.IsLegalPlay(seat, t.state.GetHand(seat)[i], nullptr))
                            legal.push_back(t.state.GetHand(seat)[i]);
                    // Some card must be legal in any position. Stopping here also keeps the
                    // remainder below from dividing by zero.
                    ASSERT_FALSE(legal.empty()) << "hand " << hand << " trick " << t.state.GetTrickNumber();
                    t.state.PlayCard(seat, legal[rng() % legal.size()]);
                }
                // Clears the way for the next trick; without it the table would stay complete and
                // the outer loop would not end.
                t.FinishTrick();
            }
            int total = 0;
            for (int s = 0; s < 4; s++) {
                EXPECT_EQ(CountPackedCards(t.state.GetHand(s), HEARTS_HAND_SIZE), 0);
                total += t.state.GetPointsTaken(s, true);
            }
            // Thirteen hearts and 13 for the queen make 26, and the jack takes 10 off when it
            // counts.
            EXPECT_EQ(total, jack ? 16 : 26);
            int moon = -1;
            for (int s = 0; s < 4; s++)
                if (t.state.HasShotTheMoon(s)) moon = s;
            t.state.ScoreHand();
            int scoreSum = 0;
            for (int s = 0; s < 4; s++) scoreSum += t.state.GetScore(s);
            // After a moon three seats get 26 each, 78 together, with or without the jack option.
            // Otherwise the scores add up to the points taken, as each table starts from zero.
            EXPECT_EQ(scoreSum, moon >= 0 ? 78 : total);
        }
    }
}

}  // namespace heartsstate_scoring_tests
