#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kivlib/platform/random.h"

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsaidecision.h"
#include "Card/hearts/heartsseatview.h"
#include "tests/Card/hearts/heartstesttable.h"

namespace heartsai_tests {

using namespace hearts_test;

// Cards on the table by seat 0..3, "-" for none.
void SetTable(Table& t, const char* table) {
    const char* p = table;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        char token[8] = {};
        int n = 0;
        while (*p == ' ') p++;
        while (*p && *p != ' ' && n < 7) token[n++] = *p++;
        if (token[0] != '-') t.SetPlayed(seat, token);
    }
}

// A trick under way: South (seat 0) decides. Hands are written clubs, diamonds, spades,
// hearts, each ascending, as the state keeps them.
struct PlayCase {
    const char* name;
    int trick;
    const char* history;  // finished trick 1 by seat (led by West), or ""
    int leader;
    const char* table;  // cards on the table by seat 0..3 ("-" for none)
    const char* hand;
    int skill;
    const char* expected;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

const PlayCase kPlayCases[] = {
    {"single card of the led suit is played", 3, "2C 3C 4C 5C", 3, "- - - 9D", "KD 3S 8S QS 2H 9H", 2, "KD"},
    {"queen of spades dropped under the king", 4, "2C 3C 4C 5C", 3, "- - - KS", "4D 3S QS 2H", 2, "QS"},
    {"queen of spades dropped under the ace", 5, "2C 3C 4C 5C", 1, "- AS 8S 2S", "4D 3S QS 2H", 2, "QS"},
    {"ducks just under a trick with points", 4, "2C 3C 4C 5C", 1, "- 8H 10H 2H", "4D 3S 3H 9H KH", 2, "9H"},
    {"takes a clean trick cheaply when last", 4, "2C 3C 4C 5C", 1, "- 8D 10D 2D", "4D 9D KD 3S", 2, "KD"},
    {"void on the first trick sheds the longest side suit", 1, "", 1, "- 2C 5C 9C",
     "2D 5D 9D JD KD 4S 7S 2H 4H 5H 6H 8H", 2, "KD"},
    {"void from the second trick drops the queen", 3, "2C 3C 4C 5C", 1, "- 6C 9C KC", "2D 5D 3S QS 4H", 2,
     "QS"},
    {"void without the queen sheds the highest heart", 3, "2C 3C 4C 5C", 1, "- 6C 9C KC", "2D 5D 3S 4H JH", 2,
     "JH"},
};

class HeartsAIPlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(HeartsAIPlayTest, ChoosesTheRuleCard) {
    const PlayCase& c = GetParam();
    Table t;
    HeartsAI ai;
    t.state.SetSkillLevel(c.skill);
    t.SetTrickNumber(c.trick);
    if (c.history[0]) t.SetTrick(1, 1, c.history);
    t.SetLeader(c.leader);
    auto table = Cards(c.table);
    t.SetHand(0, c.hand);
    SetTable(t, c.table);
    const CardCode card = ai.ChooseCard(HeartsSeatView(t.state, HEARTS_SOUTH), c.skill).card;
    EXPECT_EQ(card, CardOf(c.expected)) << c.name;
    EXPECT_EQ(ai.GetFallbackCount(), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Positions, HeartsAIPlayTest, testing::ValuesIn(kPlayCases));

struct PassCase {
    const char* name;
    const char* hand;
    const char* expected;  // cards that must go, in any order
    int fillSuit;          // the suit of the rest, drawn at random
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

const PassCase kPassCases[] = {
    {"high hearts go", "2C 3C 4C 5D 6D 7D 2S 3S 4S 5S 10H JH QH", "10H JH QH", 0},
    {"unguarded queen of spades goes, then clubs", "2C 3C 4C 5C 6D 7D 8D 9D 3S QS 2H 3H 4H", "QS", CLUBS},
    {"ace and king of spades with few guards go", "2C 3C 4C 5C 6D 7D 8D 9D 10D KS AS 2H 3H", "KS AS", CLUBS},
    {"a short club suit is voided", "2C 3C 4D 5D 6D 7D 8D 9D 2S 3S 4S 2H 3H", "2C 3C", 0},
};

class HeartsAIPassTest : public testing::TestWithParam<PassCase> {};

TEST_P(HeartsAIPassTest, PassesTheRiskiestCards) {
    const PassCase& c = GetParam();
    for (int32_t seed = 1; seed <= 5; seed++) {
        Table t;
        HeartsAI ai;
        kivrandom::srandom(static_cast<uint32_t>(seed));
        t.SetHand(0, c.hand);
        const HeartsAIPass pass =
            ai.ChoosePassCards(HeartsSeatView(t.state, HEARTS_SOUTH), HEARTS_SKILL_INTERMEDIATE);
        std::vector<CardCode> got(pass.cards, pass.cards + 3);
        for (CardCode must : Cards(c.expected))
            EXPECT_NE(std::find(got.begin(), got.end(), must), got.end()) << c.name << ", seed " << seed;
        for (CardCode card : got) {
            const std::vector<CardCode> must = Cards(c.expected);
            if (c.fillSuit && std::find(must.begin(), must.end(), card) == must.end()) {
                EXPECT_EQ(GetSuit(card), c.fillSuit) << c.name << ", seed " << seed;
            }
        }
        std::sort(got.begin(), got.end());
        EXPECT_EQ(std::unique(got.begin(), got.end()), got.end()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, HeartsAIPassTest, testing::ValuesIn(kPassCases));

// With the jack of diamonds a bonus, a high diamond can fit none of the priority cases; its
// priority must not be what an earlier seat's card in the same slot had.
TEST(HeartsAIPass, ASeatsPassDoesNotDependOnAnotherSeatsPass) {
    std::vector<CardCode> deck;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 2; rank <= ACEHIGH; rank++) deck.push_back(MakeCard(rank, suit));
    for (uint32_t deal = 1; deal <= 300; deal++) {
        kivrandom::srandom(deal);
        for (size_t i = deck.size() - 1; i > 0; i--)
            std::swap(deck[i], deck[static_cast<size_t>(kivrandom::random()) % (i + 1)]);
        auto passOfSouth = [&](bool westFirst) {
            Table t;
            HeartsGameData options;
            options.Read(t.host.m_block, sizeof t.host.m_block);
            options.m_bJackDiamondsIsBonus = 1;
            options.Write(t.host.m_block, sizeof t.host.m_block);
            for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
                t.state.Live().m_aPlayers[HEARTS_SOUTH].m_aHand[i] = deck[static_cast<size_t>(i)];
                t.state.Live().m_aPlayers[HEARTS_WEST].m_aHand[i] =
                    deck[static_cast<size_t>(i + HEARTS_HAND_SIZE)];
            }
            HeartsAI ai;
            if (westFirst) ai.ChoosePassCards(HeartsSeatView(t.state, HEARTS_WEST), HEARTS_SKILL_EXPERT);
            kivrandom::srandom(deal);
            const HeartsAIPass pass =
                ai.ChoosePassCards(HeartsSeatView(t.state, HEARTS_SOUTH), HEARTS_SKILL_EXPERT);
            std::vector<CardCode> cards(pass.cards, pass.cards + HEARTS_PASS_COUNT);
            std::sort(cards.begin(), cards.end());
            return cards;
        };
        EXPECT_EQ(passOfSouth(true), passOfSouth(false)) << "deal " << deal;
    }
}

// South won a clean first trick and holds the top of every suit.
Table MoonTable() {
    Table t;
    t.SetTrick(1, 0, "AC 2C 3C 4C");
    t.SetTrickNumber(2);
    t.SetLeader(0);
    t.SetHand(0, "KC AD KD QS KS AS 9H 10H JH QH KH AH");
    return t;
}

TEST(HeartsAIMoonWatch, OnlyTheExpertTriesToShootTheMoon) {
    const struct {
        int skill;
        int suspect;
    } cases[] = {{HEARTS_SKILL_BEGINNER, -1}, {HEARTS_SKILL_INTERMEDIATE, -1}, {HEARTS_SKILL_EXPERT, 0}};
    for (const auto& c : cases) {
        Table t = MoonTable();
        HeartsAI ai;
        EXPECT_EQ(ai.UpdateMoonTracking(HeartsSeatView(t.state, HEARTS_SOUTH), HEARTS_SOUTH, c.skill),
                  c.suspect)
            << "skill " << c.skill;
    }
}

TEST(HeartsAIMoonWatch, TheBeginnerNeverSuspectsAnyone) {
    for (int skill : {HEARTS_SKILL_BEGINNER, HEARTS_SKILL_INTERMEDIATE}) {
        Table t = MoonTable();
        HeartsAI ai;
        t.SetHand(1, "5C 6C 2D 3D 2S 3S 4S 2H 3H 4H 5H 6H");
        // South leads the king of spades with the queen still out: a shooter's lead.
        t.state.Live().m_aPlayers[0].m_nCardPlayed = CardOf("KS");
        EXPECT_EQ(ai.UpdateMoonTracking(HeartsSeatView(t.state, HEARTS_WEST), HEARTS_SOUTH, skill),
                  skill == HEARTS_SKILL_BEGINNER ? -1 : 0)
            << "skill " << skill;
    }
}

TEST(HeartsAIMoonWatch, NobodyIsSuspectedBeforeATrickIsDone) {
    Table t;
    HeartsAI ai;
    t.SetTrickNumber(1);
    t.SetLeader(0);
    t.SetHand(0, "KC AD KD QS KS AS 9H 10H JH QH KH AH 2C");
    t.SetHand(1, "5C 6C 2D 3D 2S 3S 4S 2H 3H 4H 5H 6H 7H");
    t.state.Live().m_aPlayers[0].m_nCardPlayed = CardOf("2C");
    EXPECT_EQ(ai.UpdateMoonTracking(HeartsSeatView(t.state, HEARTS_WEST), HEARTS_SOUTH, HEARTS_SKILL_EXPERT),
              -1);
    EXPECT_EQ(ai.UpdateMoonTracking(HeartsSeatView(t.state, HEARTS_SOUTH), HEARTS_SOUTH, HEARTS_SKILL_EXPERT),
              -1);
}

// One question for all the watchers of a play answers as each watcher asked alone, whatever
// each suspected before. South plays the king of spades in the second trick: leading it with
// nobody holding points, leading it after North took a heart, and following to West after
// taking the queen of spades.
TEST(HeartsAIMoonWatch, WatchingAPlayAnswersAsEachWatcherAlone) {
    const struct {
        const char* firstTrick;  // led by South
        int leader;
        const char* table;
        bool southAlone;
    } positions[] = {
        {"AC 2C 3C 4C", HEARTS_SOUTH, "KS - - -", true},
        {"2C 3C 4C 5H", HEARTS_SOUTH, "KS - - -", false},
        {"4C QS 3C 2C", HEARTS_WEST, "KS 9S - -", true},
    };
    for (const auto& p : positions)
        for (int skill : {HEARTS_SKILL_BEGINNER, HEARTS_SKILL_INTERMEDIATE, HEARTS_SKILL_EXPERT})
            for (int before = -1; before < HEARTS_NUM_PLAYERS; before++) {
                Table t;
                t.SetTrick(1, HEARTS_SOUTH, p.firstTrick);
                t.SetTrickNumber(2);
                t.SetLeader(p.leader);
                t.SetHand(0, "KC AD KD JS AS 9H 10H JH QH KH AH");
                t.SetHand(1, "5C 6C 2D 3D 2S 3S 4S 2H 3H 4H 6H 7H");
                t.SetHand(2, "7C 8C 4D 5D 6D 5S 6S 8H");
                t.SetHand(3, "9C 10C 7D 8D 9D 7S 8S");
                SetTable(t, p.table);
                int suspects[HEARTS_NUM_PLAYERS];
                for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
                    t.state.Live().m_aPlayers[seat].m_nMoonSuspect = before;
                    suspects[seat] = before;
                }
                HeartsAI ai;
                ai.WatchPlay(t.state, HEARTS_SOUTH, 0xE, skill, suspects);
                EXPECT_EQ(suspects[HEARTS_SOUTH], before) << "South played and does not watch";
                for (int watcher = HEARTS_WEST; watcher <= HEARTS_EAST; watcher++) {
                    EXPECT_EQ(suspects[watcher],
                              ai.UpdateMoonTracking(HeartsSeatView(t.state, watcher), HEARTS_SOUTH, skill))
                        << p.firstTrick << " skill " << skill << " before " << before << " watcher "
                        << watcher;
                    // Spot checks: a watcher trying for the moon keeps to it, a beginner changes
                    // nothing, South is no suspect once North has points, and the expert suspects
                    // South for the queen taken.
                    if (before == watcher || skill == HEARTS_SKILL_BEGINNER) {
                        EXPECT_EQ(suspects[watcher], before);
                    } else if (!p.southAlone && before == HEARTS_SOUTH) {
                        EXPECT_EQ(suspects[watcher], -1);
                    } else if (p.leader == HEARTS_WEST && skill == HEARTS_SKILL_EXPERT) {
                        EXPECT_EQ(suspects[watcher], HEARTS_SOUTH);
                    }
                }
            }
}

TEST(HeartsAILead, TheTwoOfClubsLeadsTheFirstTrick) {
    Table t;
    HeartsAI ai;
    t.SetTrickNumber(1);
    t.SetLeader(0);
    t.SetHand(0, "2C KC AD KD QS KS AS 9H 10H JH QH KH AH");
    EXPECT_EQ(ai.ChooseCard(HeartsSeatView(t.state, HEARTS_SOUTH), HEARTS_SKILL_EXPERT).card, CardOf("2C"));
}

TEST(HeartsAILead, NeverLeadsAHeartBeforeHeartsAreBroken) {
    // Only hearts and the queen of spades: the queen leads, not a heart.
    Table t;
    HeartsAI ai;
    t.SetTrick(1, 1, "2C 3C 4C 5C");
    t.SetTrickNumber(2);
    t.SetLeader(0);
    t.SetHand(0, "QS 2H 3H 9H");
    EXPECT_EQ(ai.ChooseCard(HeartsSeatView(t.state, HEARTS_SOUTH), HEARTS_SKILL_INTERMEDIATE).card,
              CardOf("QS"));
    EXPECT_EQ(ai.GetFallbackCount(), 0);
}

// The queen of spades is out, hearts are not broken (she does not break them here), and the
// jack of diamonds is the lowest card outside hearts: getting rid of the lead once proposed the
// lowest card outside diamonds, a heart that may not be led.
TEST(HeartsAILead, GettingRidOfTheLeadNeverLeadsAnUnbrokenHeart) {
    Table t;
    t.state.SetQueenBreaksHearts(false);
    t.state.SetJackDiamondsIsBonus(true);
    t.SetTrick(1, 1, "9C 2C 10C 3C");
    t.SetTrick(2, 0, "2D 3D 4D 5D");
    t.SetTrick(3, 3, "6D 7D 8D 9D");
    t.SetTrick(4, 0, "AS 3S QS 4S");
    t.SetTrickNumber(5);
    t.SetLeader(HEARTS_SOUTH);
    t.SetHand(HEARTS_SOUTH, "JD QD 2H 3H 5H 7H 9H JH KH");
    HeartsAI ai;
    const HeartsAIPlay play = ai.ChooseCard(HeartsSeatView(t.state, HEARTS_SOUTH), HEARTS_SKILL_INTERMEDIATE);
    EXPECT_EQ(play.card, CardOf("QD"));
    EXPECT_EQ(ai.GetLastPlayType(), HEARTS_AI_GETRIDOFLEAD);
    EXPECT_EQ(ai.GetFallbackCount(), 0);
}

TEST(HeartsAILead, SecondHighestOfASingleCardIsThatCard) {
    Table t;
    t.SetTrick(1, 1, "2C 3C 4C 5C");
    t.SetTrickNumber(2);
    t.SetLeader(0);
    t.SetHand(0, "9D 4S 7S");
    const HeartsSeatView view(t.state, HEARTS_SOUTH);
    HeartsAIDecision decision(view, HEARTS_SKILL_INTERMEDIATE);
    EXPECT_EQ(decision.PlayLeadType(DIAMONDS, HEARTS_AI_SECONDHIGHEST, -1, -1), CardOf("9D"));
    EXPECT_EQ(decision.PlayLeadType(SPADES, HEARTS_AI_SECONDHIGHEST, -1, -1), CardOf("4S"));
}

// The view counts the table once: the cards on it, the led suit and its highest rank, and a view
// taken over for another seat keeps them.
TEST(HeartsSeatViewTable, CountsTheTableAndTheHighestCardOfTheLedSuit) {
    struct Case {
        int leader;
        const char* table;  // by seat 0..3, "-" for none
        int cards, ledSuit, highest;
    };
    const Case cases[] = {
        {1, "- - - -", 0, 0, 0},
        {1, "- 8H 10H 2H", 3, HEARTS, 10},
        {2, "- - 5D AS", 2, DIAMONDS, 5},  // a higher card off the led suit does not count
        {3, "KC 2C QS 9C", 4, CLUBS, KING},
    };
    for (const Case& c : cases) {
        Table t;
        t.SetTrick(1, 1, "2C 3C 4C 5C");
        t.SetTrickNumber(2);
        t.SetLeader(c.leader);
        SetTable(t, c.table);
        const HeartsSeatView view(t.state, HEARTS_SOUTH);
        const HeartsSeatView other(view, HEARTS_EAST);
        for (const HeartsSeatView* v : {&view, &other}) {
            EXPECT_EQ(v->CountCardsOnTable(), c.cards) << c.table;
            EXPECT_EQ(v->GetLedSuit(), c.ledSuit) << c.table;
            EXPECT_EQ(v->GetHighestOnTable(), c.highest) << c.table;
        }
    }
}

// Who cannot hold each suit, from the finished tricks and the trick under way, asked seat by
// seat and for all four seats at once; and the table's cards counted suit by suit.
TEST(HeartsSeatViewTable, SeatsWithoutASuitMatchEachSeatsVoids) {
    struct Case {
        const char* name;
        const char* firstTrick;  // led by West, by seat 0..3
        int leader;
        const char* table;
        unsigned without[5];  // by suit 1 to 4, a bit a seat
        int onTable[5];       // by suit 1 to 4
    };
    constexpr unsigned kS = 1u << HEARTS_SOUTH, kN = 1u << HEARTS_NORTH, kE = 1u << HEARTS_EAST;
    const Case cases[] = {
        {"nobody has shown out", "2C 3C 4C 5C", HEARTS_WEST, "- 9D 2D -", {0, 0, 0, 0, 0}, {0, 0, 2, 0, 0}},
        {"a finished trick not followed",
         "2C 3C 4C 5H",
         HEARTS_WEST,
         "- - - -",
         {0, kE, 0, 0, 0},
         {0, 0, 0, 0, 0}},
        {"the trick under way not followed",
         "2C 3C 4C 5C",
         HEARTS_WEST,
         "- 9D 2S 3H",
         {0, 0, kN | kE, 0, 0},
         {0, 0, 1, 1, 1}},
        {"a heart led before hearts broke",
         "2C 3C 4C 5C",
         HEARTS_NORTH,
         "- - 7H -",
         {0, kN, kN, 0, kN},
         {0, 0, 0, 1, 0}},
        {"a seat void in two suits",
         "2C 3C 4C 5H",
         HEARTS_WEST,
         "7S 9D - 2H",
         {0, kE, kS | kE, 0, 0},
         {0, 0, 1, 1, 1}},
        {"a heart led once hearts broke",
         "2C 3C 4C 5H",
         HEARTS_WEST,
         "- 7H - -",
         {0, kE, 0, 0, 0},
         {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        Table t;
        t.SetTrick(1, HEARTS_WEST, c.firstTrick);
        t.SetTrickNumber(2);
        t.SetLeader(c.leader);
        SetTable(t, c.table);
        const HeartsSeatView view(t.state, HEARTS_SOUTH);
        const HeartsSeatView other(view, HEARTS_EAST);
        for (const HeartsSeatView* v : {&view, &other})
            for (int suit = CLUBS; suit <= SPADES; suit++) {
                unsigned seats = 0;
                for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
                    seats |= static_cast<unsigned>(v->CannotHoldSuit(seat, suit)) << seat;
                EXPECT_EQ(seats, c.without[suit]) << c.name << ", suit " << suit;
                EXPECT_EQ(v->SeatsWithout(suit), c.without[suit]) << c.name << ", suit " << suit;
                EXPECT_EQ(v->CountSuitOnTable(suit), c.onTable[suit]) << c.name << ", suit " << suit;
            }
    }
}

}  // namespace heartsai_tests
