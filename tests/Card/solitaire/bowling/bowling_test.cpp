// Bowling: the ten-pin scoring and marks of a bowler's sheet, the pins' rank rule and the
// gutters, the end of a throw and the strike's new rack, the bowlers in turn and the marker's
// blink, the win at 230, the record, and whole games played through the table for one to four
// bowlers with every sheet checked against a scorer of its own.
#include "Card/solitaire/bowling/bowling.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/support/apptestfixture.h"

namespace bowling_tests {

using sol_kit::SolKitTable;

constexpr int kType = 5;
constexpr int kBall = Bowling::kBall;
constexpr int kGutter1 = Bowling::kFirstGutter;
constexpr int kGutter2 = Bowling::kSecondGutter;
constexpr int kTwoCardGutters = 1 << 0;

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Bowling(host); };
    return variant;
}

// Bowls the throws on the bowler as the game does: each recorded, the frame moved on when over.
void Bowl(Bowler& bowler, const std::vector<int>& throws) {
    for (int pins : throws) {
        bowler.RecordThrow(pins);
        if (!bowler.AdvanceThrow()) bowler.m_nFrame++;
    }
}

// The cumulative frame scores of the recorded throws by the usual ten-pin rules, worked out
// apart from the game: a roll list and a walk over it.
std::vector<int> Rescore(const Bowler& bowler) {
    std::vector<int> rolls;
    for (int f = 0; f < 10; ++f) {
        const BowlingFrame& frame = bowler.GetFrame(f);
        for (int t = 0; t < 3; ++t)
            if (frame.m_abThrown[t]) rolls.push_back(frame.m_anPins[t]);
    }
    rolls.resize(rolls.size() + 3, 0);
    std::vector<int> scores;
    int total = 0;
    size_t i = 0;
    for (int f = 0; f < 10; ++f) {
        if (rolls[i] == 10) {
            total += 10 + rolls[i + 1] + rolls[i + 2];
            i += 1;
        } else if (rolls[i] + rolls[i + 1] == 10) {
            total += 10 + rolls[i + 2];
            i += 2;
        } else {
            total += rolls[i] + rolls[i + 1];
            i += 2;
        }
        scores.push_back(total);
    }
    return scores;
}

std::string Mark(const Bowler& bowler, int slot) {
    const kivText* text = bowler.GetScoreSheet()->GetMark(slot);
    return text ? text->GetText() : "-";
}

class BowlerTest : public dravo_test::AppSandboxTest {
protected:
    BowlerTest() { m_bowler.Reset(); }
    sol_test::SolTestHost m_host;
    Bowler m_bowler{m_host, 0};
};

TEST_F(BowlerTest, TenPinScoresAndMarks) {
    struct Case {
        const char* name;
        std::vector<int> throws;
        std::vector<int> scores;  // frames 0.., as far as given
        std::vector<std::pair<int, std::string>> marks;
        bool ended;
    };
    const std::vector<int> twelveStrikes(12, 10);
    std::vector<int> nineSpares, alternating, nines, zeros;
    for (int f = 0; f < 10; ++f) {
        nineSpares.insert(nineSpares.end(), {9, 1});
        if (f % 2 == 0)
            alternating.push_back(10);
        else
            alternating.insert(alternating.end(), {5, 5});
        nines.insert(nines.end(), {9, 0});
        zeros.insert(zeros.end(), {0, 0});
    }
    nineSpares.push_back(9);
    alternating.push_back(10);
    const Case cases[] = {
        {"perfect",
         twelveStrikes,
         {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
         {{27, "X"}, {28, "X"}, {29, "X"}},
         true},
        {"nine spares",
         nineSpares,
         {19, 38, 57, 76, 95, 114, 133, 152, 171, 190},
         {{1, "/"}, {29, "9"}},
         true},
        {"alternating", alternating, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, {}, true},
        {"nines", nines, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}, {{0, "9"}, {1, "0"}}, true},
        {"no pins", zeros, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {{2, "0"}, {30, "0"}}, true},
        {"spare then 7", {3, 7, 7}, {17}, {{1, "/"}, {3, "7"}, {2, "17"}}, false},
        {"strike 3 4", {10, 3, 4}, {17, 24}, {{0, "X"}, {2, "17"}, {5, "24"}}, false},
        {"two strikes then 5", {10, 10, 5}, {25}, {{2, "25"}}, false},
        {"after a scoreless frame", {0, 0, 10, 10, 5}, {0, 25}, {{2, "0"}, {5, "25"}}, false},
        {"tenth X 6 4",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 6, 4},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 20},
         {{27, "X"}, {28, "6"}, {29, "/"}, {30, "20"}},
         true},
        {"open tenth",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
         {{27, "3"}, {28, "4"}, {29, "-"}},
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_bowler.Reset();
        Bowl(m_bowler, test.throws);
        for (size_t f = 0; f < test.scores.size(); ++f)
            EXPECT_EQ(m_bowler.GetFrameScore(static_cast<int>(f)), test.scores[f]) << "frame " << f;
        for (const auto& [slot, text] : test.marks) EXPECT_EQ(Mark(m_bowler, slot), text) << "slot " << slot;
        EXPECT_EQ(m_bowler.m_nFrame == 10, test.ended);
        if (test.ended) {
            EXPECT_EQ(Rescore(m_bowler), test.scores);
        }
    }
    // A ten sounds as a strike when it is a frame's first throw or follows a ten: twelve in the
    // perfect game, five in the alternating one (not its fill after a spare), then 1, 2, 2, 1.
    EXPECT_EQ(std::count(m_host.m_sounds.begin(), m_host.m_sounds.end(), 5030), 12 + 5 + 1 + 2 + 2 + 1);
}

TEST_F(BowlerTest, TheNameShowsAtMostThreeCharactersAndAComputerSeatHasNoSheet) {
    EXPECT_EQ(std::string(m_bowler.GetScoreSheet()->GetName()->GetText()), "Sam");
    m_bowler.GetScoreSheet()->ShowName("Alexandra");
    EXPECT_EQ(std::string(m_bowler.GetScoreSheet()->GetName()->GetText()), "Ale");
    m_bowler.GetScoreSheet()->ShowName("Al");
    EXPECT_EQ(std::string(m_bowler.GetScoreSheet()->GetName()->GetText()), "Al");
    EXPECT_TRUE(m_bowler.GetScoreSheet()->IsVisible());
    Bowler computer(m_host, 1);
    computer.Reset();
    EXPECT_FALSE(computer.GetScoreSheet()->IsVisible());
}

// ---- The game

class BowlingTest : public dravo_test::AppSandboxTest {
protected:
    BowlingTest() : m_table(Variant()) {}
    Bowling& Game() { return static_cast<Bowling&>(m_table.Game()); }
    SolHand* Pile(int index) { return Game().GetHand(index); }
    SolCard* Turn() {
        m_table.ClickStock();
        return Pile(kBall)->GetTopCard();
    }
    // Plays the turned card to a pile; false when the pile refuses it.
    bool Play(int pile) { return m_table.Drag(Pile(kBall)->GetTopCard(), Pile(pile)); }
    // A deal turning these ranks first (suits in turn).
    void DealRanks(const std::vector<int>& ranks) {
        std::vector<uint8_t> turned;
        std::vector<int> used(14, 0);
        for (int rank : ranks) turned.push_back(static_cast<uint8_t>(rank | used[rank]++ << 4));
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                if (std::find(turned.begin(), turned.end(), rank | suit << 4) == turned.end())
                    turned.push_back(static_cast<uint8_t>(rank | suit << 4));
        std::vector<uint8_t> order(52);
        for (int i = 0; i < 52; ++i) order[51 - i] = turned[i];
        ASSERT_TRUE(m_table.Deal(order));
    }

    SolKitTable m_table;
};

TEST_F(BowlingTest, PinsTakeRanksRisingWithTheirIndexAndTheRestGoesToTheGutter) {
    DealRanks({7, 7, 3, 9, 8, 8});
    Turn();
    EXPECT_EQ(Game().FindFoundationFor(Pile(kBall)->GetTopCard()), 0);
    ASSERT_TRUE(Play(5));  // the first card takes any pin
    Turn();
    EXPECT_EQ(Game().FindFoundationFor(Pile(kBall)->GetTopCard()), 5);  // its rank's pin first
    ASSERT_TRUE(Play(5));
    Turn();  // a 3: only below pin 5
    EXPECT_FALSE(Play(6));
    ASSERT_TRUE(Play(4));
    Turn();  // a 9: above pin 5 only
    EXPECT_FALSE(Play(3));
    EXPECT_FALSE(Play(kGutter2));  // the second gutter waits for the first
    ASSERT_TRUE(Play(9));
    Turn();  // an 8: between the 7 at pin 5 and the 9 at pin 9
    EXPECT_FALSE(Play(2));
    ASSERT_TRUE(Play(6));
    Turn();  // the other 8 has only its pin 6 or the gutter
    EXPECT_EQ(Game().FindFoundationFor(Pile(kBall)->GetTopCard()), 6);
    EXPECT_FALSE(Play(7));
    ASSERT_TRUE(Play(kGutter1));
    // The save command stays off all through the game.
    EXPECT_FALSE(m_table.Host().m_bSaveMenu);
}

TEST_F(BowlingTest, TheFirstThrowEndsWhenTheFirstGutterIsFull) {
    for (int options : {0, kTwoCardGutters}) {
        m_table.SetOptions(options);
        DealRanks({5, 1, 1, 1, 1});
        Turn();
        ASSERT_TRUE(Play(0));
        const int size = options ? 2 : 3;
        for (int miss = 0; miss < size; ++miss) {
            Turn();
            ASSERT_TRUE(Play(kGutter1));
        }
        const Bowler& bowler = *Game().GetBowler(0);
        EXPECT_EQ(bowler.GetThrowPins(0), 1) << options;
        EXPECT_EQ(bowler.m_nThrow, 1);
        // The throw's cards stay; its moves are gone.
        EXPECT_EQ(Pile(kGutter1)->Size(), size);
        EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
        EXPECT_FALSE(Game().GetUndoButton()->IsEnabled());
    }
}

TEST_F(BowlingTest, TenPinsInAThrowAreAStrikeOnAFreshRack) {
    DealRanks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int p = 0; p < 9; ++p) {
        Turn();
        ASSERT_TRUE(Play(p));
    }
    // The tenth pin ends the throw: the rack is taken away at once.
    Turn();
    Play(9);
    const Bowler& bowler = *Game().GetBowler(0);
    EXPECT_EQ(bowler.GetThrowPins(0, 0), 10);
    EXPECT_EQ(bowler.m_nFrame, 1);
    for (int p = 0; p < 13; ++p) EXPECT_EQ(Pile(p)->Size(), 0) << p;
    EXPECT_EQ(Game().GetStock()->GetCount(), 52);
    EXPECT_EQ(std::count(m_table.Host().m_sounds.begin(), m_table.Host().m_sounds.end(), 5030), 1);
}

TEST_F(BowlingTest, BowlerZerosLastScoreDecides) {
    DealRanks({});
    for (int target : {229, 230}) {
        Game().NewGame(true);
        Bowler& first = *Game().GetBowler(0);
        std::vector<int> throws(8, 10);
        const std::vector<int> tail =
            target == 230 ? std::vector<int>{5, 0, 5, 0} : std::vector<int>{4, 1, 4, 1};
        throws.insert(throws.end(), tail.begin(), tail.end());
        Bowl(first, throws);
        Game().m_bGameOver = true;
        Game().CheckGameOver();
        EXPECT_EQ(Game().m_nScore, target);
        EXPECT_EQ(Game().GetLastFrameScore(), target);
        EXPECT_EQ(Game().IsWon(), target == 230);
    }
}

TEST_F(BowlingTest, TheMarkerBlinksEveryThreeHundredMillisecondsOnlyForTwoBowlersOrMore) {
    for (int bowlers : {1, 2}) {
        SolKitTable table(Variant());
        auto& game = static_cast<Bowling&>(table.Game());
        // The seats as the options page leaves them.
        table.Host().m_human[1] = bowlers == 2;
        game.SetupPlayers();
        ASSERT_TRUE(table.Deal());
        EXPECT_EQ(game.m_nBowlerCount, bowlers);
        uint32_t now = 0xFFFFFF00u;  // the clock wraps during the test
        game.SetClock([&now] { return now; });
        game.m_nLastBlinkTick = now;
        int changes = 0;
        bool shown = game.GetBowlerMarker()->IsVisible();
        EXPECT_TRUE(shown);
        for (int step = 0; step < 40; ++step) {
            now += 100;
            game.HandleTimedClick();
            if (game.GetBowlerMarker()->IsVisible() != shown) {
                shown = !shown;
                ++changes;
                EXPECT_EQ((step + 1) % 3, 0) << step;
            }
        }
        EXPECT_EQ(changes, bowlers == 2 ? 13 : 0);
    }
}

TEST_F(BowlingTest, TheRecordHoldsThePinsGuttersBallAndBowlerCountAtTheirOffsets) {
    SolKitTable table(Variant());
    auto& game = static_cast<Bowling&>(table.Game());
    table.Host().m_human[2] = true;
    game.SetupPlayers();
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(game, 3)));
    for (int i = 0; i < 3; ++i) {
        table.ClickStock();
        SolCard* card = game.GetHand(kBall)->GetTopCard();
        const int target = game.FindFoundationFor(card) >= 0 ? game.FindFoundationFor(card) : kGutter1;
        ASSERT_TRUE(table.Drag(card, game.GetHand(target)));
    }
    table.ClickStock();
    const std::vector<uint8_t> record = table.Save();
    ASSERT_EQ(record.size(), 1520u);
    Solitaire_Deck& deck = *game.GetDeck();
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(record[4 * p], game.GetHand(p)->Size() ? deck.IndexOf(game.GetHand(p)->GetCard(0)) : 0xFF)
            << p;
    EXPECT_EQ(record[40],
              game.GetHand(kGutter1)->Size() ? deck.IndexOf(game.GetHand(kGutter1)->GetCard(0)) : 0xFF);
    EXPECT_EQ(record[46], deck.IndexOf(game.GetHand(kBall)->GetCard(0)));
    EXPECT_EQ(LoadLE<int32_t>(&record[48 + 4 * kGutter1]), game.GetHand(kGutter1)->GetNextX());
    EXPECT_EQ(LoadLE<int32_t>(&record[100 + 4 * kGutter1]), game.GetHand(kGutter1)->GetNextY());
    EXPECT_EQ(record[152], 2);
    // A restore keeps the cards and the bowlers' number but starts the scores over.
    const sol_kit::SolKitLayout layout = table.Layout();
    table.Restore(record);
    EXPECT_EQ(table.Layout(), layout);
    EXPECT_EQ(game.m_nBowlerCount, 2);
    EXPECT_EQ(game.m_nCurrentBowler, 0);
    EXPECT_EQ(game.GetBowler(0)->m_nFrame, 0);
}

// Whole games played through the table by a seeded player: each turned card to a random pile
// that takes it; every bowler's sheet ends as a scorer of its own recorded throws says.
void PlayWholeGames(int games, uint32_t firstSeed) {
    for (int bowlers = 1; bowlers <= 4; ++bowlers)
        for (int options : {0, kTwoCardGutters})
            for (int game = 0; game < games; ++game) {
                const uint32_t seed = firstSeed + static_cast<uint32_t>(game * 8 + bowlers * 2 + options);
                SolKitTable table(Variant());
                auto& bowling = static_cast<Bowling&>(table.Game());
                for (int seat = 0; seat < 4; ++seat) table.Host().m_human[seat] = seat < bowlers;
                bowling.SetupPlayers();
                table.SetOptions(options);
                ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
                ASSERT_EQ(bowling.m_nBowlerCount, bowlers);
                std::mt19937 random(seed);
                int actions = 0;
                for (; actions < 20000 && !bowling.m_bGameOver; ++actions) {
                    SolCard* card = bowling.GetHand(kBall)->GetTopCard();
                    if (!card) {
                        ASSERT_TRUE(table.ClickStock()) << seed;
                        continue;
                    }
                    std::vector<int> targets;
                    for (int p = 0; p < 13; ++p)
                        if (p != kBall && bowling.GetHand(p)->CanAccept(card)) targets.push_back(p);
                    ASSERT_FALSE(targets.empty()) << seed;
                    const int target = targets[random() % targets.size()];
                    table.Drag(card, bowling.GetHand(target));
                    // Taken, though the throw it ended may have cleared the rack at once.
                    ASSERT_NE(card->GetPile(), bowling.GetHand(kBall)) << seed << " pile " << target;
                }
                ASSERT_TRUE(bowling.m_bGameOver) << seed;
                EXPECT_FALSE(table.Host().m_bSaveMenu);
                for (int b = 0; b < bowlers; ++b) {
                    const Bowler& bowler = *bowling.GetBowler(bowling.GetBowlerSeat(b));
                    EXPECT_EQ(bowler.m_nFrame, 10) << seed << " bowler " << b;
                    const std::vector<int> expected = Rescore(bowler);
                    for (int f = 0; f < 10; ++f)
                        ASSERT_EQ(bowler.GetFrameScore(f), expected[f])
                            << seed << " bowler " << b << " frame " << f;
                }
                EXPECT_EQ(bowling.m_nScore, bowling.GetBowler(0)->GetFrameScore(9));
                EXPECT_EQ(bowling.IsWon(), bowling.m_nScore >= 230);
            }
}

TEST_F(BowlingTest, WholeGamesForOneToFourBowlersScoreAsTheRules) {
    PlayWholeGames(2, 1);
}

TEST_F(BowlingTest, SlowAHundredGamesPerBowlerCountAndGutterSize) {
    PlayWholeGames(100, 1000);
}

}  // namespace bowling_tests
