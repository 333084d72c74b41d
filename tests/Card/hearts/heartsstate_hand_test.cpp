/*
 * Checks the course of a hearts hand around the tricks: passing, claiming the rest, resetting for
 * a new hand or game, choosing the first leader, and the options behind these. Each test sets up a
 * Table with hands written as text, sets trick number, leader and flags by hand, then calls one
 * step of the state and reads the result from the live block. Seats run South 0, West 1, North 2,
 * East 3, and tricks are indexed by seat, not by order of play. PassCycle and LayOutClaim provide
 * the positions that several checks share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/Card/hearts/heartstesttable.h"

namespace heartsstate_hand_tests {

using namespace hearts_test;

// Collects the pass direction of each hand. The first one comes from StartFirstDeal, since NewGame
// alone leaves the direction at none; each further hand takes one NewHand. Five hands therefore
// mean one first deal and four NewHand calls.
std::vector<int> PassCycle(Table& t, int hands) {
    std::vector<int> directions;
    t.state.NewGame();
    t.state.StartFirstDeal();
    directions.push_back(t.state.GetPassDirection());
    for (int i = 1; i < hands; i++) {
        t.state.NewHand();
        directions.push_back(t.state.GetPassDirection());
    }
    return directions;
}

TEST(HeartsPassing, DirectionFollowsThePassingOption) {
    struct Case {
        int option;
        std::vector<int> directions;
    };
    // The alternate case lists a fifth hand to show that the cycle of four starts again with left.
    const Case cases[] = {
        {HEARTS_PASSING_ALTERNATE,
         {HEARTS_PASS_LEFT, HEARTS_PASS_RIGHT, HEARTS_PASS_ACROSS, HEARTS_PASS_NONE, HEARTS_PASS_LEFT}},
        {HEARTS_PASSING_ALWAYSLEFT, {HEARTS_PASS_LEFT, HEARTS_PASS_LEFT, HEARTS_PASS_LEFT}},
        {HEARTS_PASSING_NEVER, {HEARTS_PASS_NONE, HEARTS_PASS_NONE}},
    };
    for (const Case& c : cases) {
        Table t;
        t.state.SetPassingOption(c.option);
        EXPECT_EQ(PassCycle(t, static_cast<int>(c.directions.size())), c.directions) << "option " << c.option;
    }
}

TEST(HeartsPassing, TargetsAndTheHandWithoutPass) {
    Table t;
    struct Case {
        int direction;
        int targets[4];
    };
    // Left is the next seat, right the one before and across two seats on, modulo 4: for East,
    // seat 3, left gives 0, right 2 and across 1.
    const Case cases[] = {
        {HEARTS_PASS_LEFT, {1, 2, 3, 0}},
        {HEARTS_PASS_RIGHT, {3, 0, 1, 2}},
        {HEARTS_PASS_ACROSS, {2, 3, 0, 1}},
        {HEARTS_PASS_NONE, {0, 1, 2, 3}},  // an assertion; the seat itself
    };
    for (const Case& c : cases) {
        t.state.Live().m_nPassDirection = static_cast<int8_t>(c.direction);
        for (int s = 0; s < 4; s++) EXPECT_EQ(t.state.GetPassTarget(s), c.targets[s]);
    }

    // Alternate passing: the fourth hand has no pass and every seat is marked as passed.
    PassCycle(t, 4);
    EXPECT_EQ(t.state.GetPassDirection(), HEARTS_PASS_NONE);
    // Marking the seats as passed lets play start at once, as nobody will choose cards in such a
    // hand.
    for (const auto& p : t.state.Live().m_aPlayers) EXPECT_EQ(p.m_bPassed, 1);
}

TEST(HeartsPassing, GameInProgressAsSoonAsTheHumanHasPassed) {
    Table t;
    // With passing off no card has to be chosen, so the answer changes exactly between NewGame and
    // StartFirstDeal.
    t.state.SetPassingOption(HEARTS_PASSING_NEVER);
    t.state.Init();
    EXPECT_EQ(t.state.GetGamesStarted(), 0);
    EXPECT_TRUE(t.state.IsGameOver()) << "a freshly opened room";
    t.state.NewGame();
    EXPECT_TRUE(t.state.IsGameOver()) << "the first deal has not begun";
    t.state.StartFirstDeal();
    EXPECT_FALSE(t.state.IsGameOver()) << "no pass: South counts as passed";
    // Blocked saving is how the host signals a running replay here, and the game must still count
    // as in progress then.
    t.host.m_bSaveBlocked = true;
    t.state.Live().m_nHandNumber = 1;
    EXPECT_FALSE(t.state.IsGameOver()) << "a replay runs";
}

TEST(HeartsPassing, SelectUnselectAndExchange) {
    Table t;
    t.SetHand(HEARTS_SOUTH, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC");
    t.SetHand(HEARTS_WEST, "2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD");
    t.SetHand(HEARTS_NORTH, "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH");
    t.SetHand(HEARTS_EAST, "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS");
    t.SetTrickNumber(1);
    t.SetLeader(HEARTS_WEST);
    t.state.Live().m_nPassDirection = HEARTS_PASS_LEFT;
    // With the flags cleared the table waits for passes, and the first seat asked is the leader,
    // West. GetCurrentPlayer follows whoever must pass now and whoever must play after the
    // exchange, so the same call is checked on both sides of it.
    for (auto& p : t.state.Live().m_aPlayers) p.m_bPassed = 0;
    EXPECT_EQ(t.state.GetPlayerToPass(), HEARTS_WEST);
    EXPECT_EQ(t.state.GetCurrentPlayer(), HEARTS_WEST);

    t.state.SelectPassCard(HEARTS_SOUTH, CardOf("AC"));
    t.state.SelectPassCard(HEARTS_SOUTH, CardOf("KC"));
    t.state.SelectPassCard(HEARTS_SOUTH, CardOf("KC"));  // refused: already chosen
    t.state.SelectPassCard(HEARTS_SOUTH, CardOf("AD"));  // refused: not held
    t.state.UnselectPassCard(HEARTS_SOUTH, CardOf("AC"));
    t.state.UnselectPassCard(HEARTS_SOUTH, CardOf("2C"));  // refused: not chosen
    // Thirteen cards less two chosen plus one handed back make 12. Later the queen and two of
    // clubs leave as well, which gives 10.
    EXPECT_EQ(CountPackedCards(t.state.GetHand(HEARTS_SOUTH), HEARTS_HAND_SIZE), 12);
    EXPECT_EQ(t.state.GetHand(HEARTS_SOUTH)[11], CardOf("AC")) << "handed back at the first free slot";
    EXPECT_TRUE(t.state.IsPassCardSelected(HEARTS_SOUTH, CardOf("KC")));
    EXPECT_FALSE(t.state.IsPassCardSelected(HEARTS_SOUTH, CardOf("AC")));
    // Two of the three slots are free at this point and hold EMPTY_CARD, so a plain search of the
    // slots would wrongly find it.
    EXPECT_FALSE(t.state.IsPassCardSelected(HEARTS_SOUTH, EMPTY_CARD));
    t.state.SelectPassCard(HEARTS_SOUTH, CardOf("QC"));
    t.state.SelectPassCard(HEARTS_SOUTH, CardOf("2C"));
    t.state.SelectPassCard(HEARTS_SOUTH, CardOf("3C"));  // refused: a fourth card
    EXPECT_EQ(CountPackedCards(t.state.GetHand(HEARTS_SOUTH), HEARTS_HAND_SIZE), 10);

    // South has chosen already, so its entry is null and the loop starts at seat 1.
    const char* picks[4] = {nullptr, "AD 2D 7D", "QH 2H 5H", "QS AS 3S"};
    for (int s = 1; s < 4; s++)
        for (CardCode c : Cards(picks[s])) t.state.SelectPassCard(s, c);
    t.state.ExchangePassedCards();

    EXPECT_TRUE(t.state.IsPassingComplete());
    EXPECT_EQ(t.state.GetCurrentPlayer(), HEARTS_WEST) << "now to play";
    // Each receiving hand is sorted clubs, diamonds, spades, hearts.
    const char* expected[4] = {
        "3C 4C 5C 6C 7C 8C 9C 10C JC AC 3S QS AS",
        "2C QC KC 3D 4D 5D 6D 8D 9D 10D JD QD KD",
        "2D 7D AD 3H 4H 6H 7H 8H 9H 10H JH KH AH",
        "2S 4S 5S 6S 7S 8S 9S 10S JS KS 2H 5H QH",
    };
    for (int s = 0; s < 4; s++) {
        std::vector<CardCode> hand(t.state.GetHand(s), t.state.GetHand(s) + HEARTS_HAND_SIZE);
        EXPECT_EQ(hand, Cards(expected[s])) << "seat " << s;
    }
    // South's freed first slot took the queen of clubs.
    auto given = [&](int seat, int i) { return t.state.Live().m_aGivenCards[seat][i]; };
    EXPECT_EQ(given(HEARTS_SOUTH, 0), CardOf("QC"));
    EXPECT_EQ(given(HEARTS_SOUTH, 1), CardOf("KC"));
    EXPECT_EQ(given(HEARTS_SOUTH, 2), CardOf("2C"));
    EXPECT_EQ(given(HEARTS_NORTH, 1), CardOf("2H"));
    for (const auto& p : t.state.Live().m_aPlayers)
        for (CardCode c : p.m_aPassCards) EXPECT_EQ(c, EMPTY_CARD);
}

// Hands the exchange cannot take as sets of the pack keep every card: a card after a free slot,
// a card a receiving hand already holds.
TEST(HeartsPassing, TheExchangeKeepsEveryCardOfOddHands) {
    struct Case {
        const char* name;
        const char* north;
        CardCode southAfterGap;
        const char* south;  // after the exchange
        int northCards, northTwos;
    };
    const Case cases[] = {
        {"a card after a free slot", "2H 3H 4H", CardOf("9C"), "2C 3C 4C 9C 2S", 4, 1},
        {"a card held twice", "2D 2H 3H", EMPTY_CARD, "2C 3C 4C 2S", 4, 2},
    };
    for (const Case& c : cases) {
        Table t;
        t.SetHand(HEARTS_SOUTH, "2C 3C 4C");
        t.SetHand(HEARTS_WEST, "2D 3D 4D");
        t.SetHand(HEARTS_NORTH, c.north);
        t.SetHand(HEARTS_EAST, "2S 3S 4S");
        // The hand fills slots 0 to 2, so slot 3 stays free and this card lies behind it. Code
        // that stops at the first free slot would lose it. In the second case EMPTY_CARD leaves
        // the slot free.
        t.state.Live().m_aPlayers[HEARTS_SOUTH].m_aHand[4] = c.southAfterGap;
        t.SetTrickNumber(1);
        t.SetLeader(HEARTS_SOUTH);
        t.state.Live().m_nPassDirection = HEARTS_PASS_LEFT;
        for (auto& p : t.state.Live().m_aPlayers) p.m_bPassed = 0;
        // Just two seats choose, one card each, so the exchange also has to cope with pass slots
        // that are still free.
        t.state.SelectPassCard(HEARTS_WEST, CardOf("2D"));  // to North
        t.state.SelectPassCard(HEARTS_EAST, CardOf("2S"));  // to South
        t.state.ExchangePassedCards();

        const CardCode* south = std::as_const(t.state).GetHand(HEARTS_SOUTH);
        EXPECT_EQ(dravo_test::CardsText(south, HEARTS_HAND_SIZE, false), c.south) << c.name;
        const CardCode* north = std::as_const(t.state).GetHand(HEARTS_NORTH);
        EXPECT_EQ(CountPackedCards(north, HEARTS_HAND_SIZE), c.northCards) << c.name;
        // In the second case North already holds the two of diamonds and receives another from
        // West, so both must remain. A hand kept as a set would merge them into one.
        EXPECT_EQ(std::count(north, north + HEARTS_HAND_SIZE, CardOf("2D")), c.northTwos) << c.name;
        EXPECT_EQ(t.state.Live().m_aGivenCards[HEARTS_WEST][0], CardOf("2D")) << c.name;
        EXPECT_TRUE(t.state.IsPassingComplete()) << c.name;
    }
}

// Tricks 1 to 5 are played; South leads trick 6 holding only winners.
void LayOutClaim(Table& t) {
    // The five tricks and the four hands use each card of the pack once, so South's cards win
    // because the higher ones are played or in South's own hand. The queen of hearts, for example,
    // has the king and ace beside it. Changing a card here means changing its counterpart
    // elsewhere.
    t.SetTrick(1, 0, "4C 7C 8C 9C");
    t.SetTrick(2, 3, "JC QC 2D 10C");
    t.SetTrick(3, 1, "JD 3D 9D 10D");
    t.SetTrick(4, 0, "KD QD JH 7S");
    t.SetTrick(5, 0, "8S 9S 10S JS");
    t.SetHand(HEARTS_SOUTH, "KC AC AD QH KH AH KS AS");
    t.SetHand(HEARTS_WEST, "2C 3C 4D 2S 3S 2H 3H 4H");
    t.SetHand(HEARTS_NORTH, "5C 5D 6D 4S 5S 5H 6H 7H");
    t.SetHand(HEARTS_EAST, "6C 7D 8D 6S QS 8H 9H 10H");
    t.SetTrickNumber(6);
    t.SetLeader(HEARTS_SOUTH);
}

TEST(HeartsClaim, WhenTheLeaderMayClaim) {
    struct Case {
        const char* what;
        int trick;
        int seat;
        bool allow;
        const char* westHand;
        bool expected;
    };
    // The claim is open from trick 6 to trick 12. The hands stay the same while the trick number
    // varies, so just the number decides those cases. A null West hand keeps the layout.
    const Case cases[] = {
        {"trick 6", 6, HEARTS_SOUTH, true, nullptr, true},
        {"trick 12", 12, HEARTS_SOUTH, true, nullptr, true},
        {"trick 5 is too early", 5, HEARTS_SOUTH, true, nullptr, false},
        {"trick 13 is too late", 13, HEARTS_SOUTH, true, nullptr, false},
        {"option off", 6, HEARTS_SOUTH, false, nullptr, false},
        {"not the leader", 6, HEARTS_WEST, true, nullptr, false},
        {"West holds a higher heart", 6, HEARTS_SOUTH, true, "2C 3C 4D 2S 3S 2H 3H QH", false},
    };
    for (const Case& c : cases) {
        Table t;
        LayOutClaim(t);
        t.SetTrickNumber(c.trick);
        t.state.SetAllowFinishEarly(c.allow);
        if (c.westHand) {
            // South gets the jack of hearts for the queen, and West holds the queen, so one card
            // of the leader could be beaten and the claim must be refused.
            t.SetHand(HEARTS_SOUTH, "KC AC AD JH KH AH KS AS");
            t.SetHand(HEARTS_WEST, c.westHand);
        }
        EXPECT_EQ(t.state.CanClaimRemainingTricks(c.seat), c.expected) << c.what;
    }
    // The same position with a card already on the table: a claim is made before leading, not in
    // the middle of a trick.
    Table t;
    LayOutClaim(t);
    t.SetPlayed(HEARTS_SOUTH, "AC");
    EXPECT_FALSE(t.state.CanClaimRemainingTricks(HEARTS_SOUTH)) << "the leader has played";
}

TEST(HeartsClaim, ClaimFillsTheRemainingTricks) {
    Table t;
    LayOutClaim(t);
    // Plays South's cards as leads while the other seats follow suit where they can. On the ace of
    // clubs West still has the three, but North and East are out of clubs after the trick before
    // and throw the five and seven of diamonds.
    t.state.ClaimRemainingTricks(HEARTS_SOUTH);
    EXPECT_EQ(t.state.GetTrickNumber(), 14);
    EXPECT_TRUE(t.state.IsTrickFinished(13));
    const char* tricks[8] = {"KC 2C 5C 6C", "AC 3C 5D 7D",  "AD 4D 6D 8D", "QH 2H 5H 8H",
                             "KH 3H 6H 9H", "AH 4H 7H 10H", "KS 2S 4S 6S", "AS 3S 5S QS"};
    for (int i = 0; i < 8; i++) {
        const HeartsTrick* trick = t.state.GetTrick(6 + i);
        EXPECT_EQ(trick->m_nLeader, HEARTS_SOUTH);
        // The listed cards are in seat order, so index 0 is South's lead and index s is what seat
        // s added.
        auto want = Cards(tricks[i]);
        for (int s = 0; s < 4; s++)
            EXPECT_EQ(trick->m_aCards[s], want[s]) << "trick " << 6 + i << " seat " << s;
    }
    // All 13 tricks count: one heart from trick 4 and 25 points claimed make a moon.
    EXPECT_EQ(t.state.GetPointsTaken(HEARTS_SOUTH, false), 26);
    EXPECT_TRUE(t.state.HasShotTheMoon(HEARTS_SOUTH));
    EXPECT_EQ(CountPackedCards(t.state.GetHand(HEARTS_SOUTH), HEARTS_HAND_SIZE), 8)
        << "the real hands are left as they are";
}

TEST(HeartsLifeCycle, NewGameAndNewHandReset) {
    Table t;
    // Sets values that only a new game may clear, so that the zeros checked afterwards come from
    // NewGame and not from a fresh table.
    t.state.Live().m_aPlayers[2].m_nScore = 44;
    t.state.Live().m_aPlayers[2].m_nQueensTaken = 3;
    t.state.Live().m_bGameOverRecorded = 1;
    t.state.NewGame();
    // Refers to the live block itself, so the checks after NewHand further down see the new values
    // without fetching it again.
    const HeartsStateBlock& b = t.state.Live();
    EXPECT_EQ(t.host.m_nRestartCleared, 1);
    EXPECT_EQ(b.m_nGamesStarted, 2);
    EXPECT_EQ(b.m_nHandNumber, 1);
    EXPECT_EQ(b.m_bNewGame, 1);
    EXPECT_EQ(b.m_nLeader, (b.m_nDealer + 1) % 4);
    // The direction stays at none, and the trick number at 0, until the first deal starts. Code
    // that runs between the two steps must not expect a pass.
    EXPECT_EQ(b.m_nPassDirection, HEARTS_PASS_NONE);
    EXPECT_EQ(b.m_aPlayers[2].m_nScore, 0);
    EXPECT_EQ(b.m_aPlayers[2].m_nQueensTaken, 0);
    EXPECT_EQ(b.m_bGameOverRecorded, 0);
    EXPECT_EQ(b.m_nTrickNumber, 0);
    EXPECT_EQ(b.m_aTricks[12].m_nLeader, -1);
    EXPECT_EQ(b.m_aPlayers[1].m_nMoonSuspect, -1);
    EXPECT_EQ(t.state.HandStart().m_nGamesStarted, 2) << "hand start copied";

    // A new hand keeps scores, dealer and leader.
    t.state.Live().m_aPlayers[1].m_nScore = 12;
    // The leader is set by hand to show that NewHand leaves it alone, while the claim flag and the
    // moon suspect, which belong to one hand, are reset.
    t.state.Live().m_nLeader = 3;
    t.state.Live().m_bClaimOffered = 1;
    t.state.Live().m_aPlayers[1].m_nMoonSuspect = 1;
    t.state.NewHand();
    EXPECT_EQ(b.m_aPlayers[1].m_nScore, 12);
    EXPECT_EQ(b.m_nLeader, 3);
    EXPECT_EQ(b.m_bClaimOffered, 0);
    EXPECT_EQ(b.m_aPlayers[1].m_nMoonSuspect, -1);
}

// A hand handed over whole is sorted clubs, diamonds, spades, hearts and the rules read it at
// once; cards SortHand cannot sort as a set (one twice, one outside the pack) are sorted as it
// sorts them.
TEST(HeartsLifeCycle, SetHandSortsTheCardsForTheRules) {
    Table t;
    // Given out of order on purpose. The queen of spades must come before the king of hearts, as
    // spades sort ahead of hearts.
    const auto kept = Cards("KH 2C QS 9D 3C");
    t.state.SetHand(HEARTS_SOUTH, kept.data(), static_cast<int>(kept.size()));
    std::vector<CardCode> south(t.state.GetHand(HEARTS_SOUTH),
                                t.state.GetHand(HEARTS_SOUTH) + HEARTS_HAND_SIZE);
    std::vector<CardCode> expected = Cards("2C 3C 9D QS KH");
    expected.resize(HEARTS_HAND_SIZE, EMPTY_CARD);
    EXPECT_EQ(south, expected);
    // East has led a diamond and South holds the nine, so the two of clubs is refused. After the
    // next SetHand South has just the five of clubs and the same lead allows it, so the rules may
    // not keep using the suits of the former hand.
    t.SetTrickNumber(2);
    t.SetLeader(HEARTS_EAST);
    t.SetPlayed(HEARTS_EAST, "4D");
    // Starts at -1 so that a reason which was not filled in is not taken for a real one.
    int reason = -1;
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("2C"), &reason));
    EXPECT_EQ(reason, HEARTS_ILLEGAL_MUSTFOLLOWSUIT);
    const auto single = Cards("5C");
    t.state.SetHand(HEARTS_SOUTH, single.data(), 1);
    EXPECT_EQ(t.state.GetHand(HEARTS_SOUTH)[1], EMPTY_CARD) << "the rest of the hand is cleared";
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("5C"), &reason)) << "void in diamonds now";

    const std::vector<CardCode> odd[] = {
        Cards("9D 2C 9D"), Cards("9D - 2C"), {CardOf("9D"), FACE_DOWN_CARD, CardOf("2C")}};
    for (const auto& cards : odd) {
        t.state.SetHand(HEARTS_WEST, cards.data(), static_cast<int>(cards.size()));
        CardCode sorted[HEARTS_HAND_SIZE] = {};
        std::copy(cards.begin(), cards.end(), sorted);
        // SortHand gives the expected result, so whatever order it produces for such cards,
        // SetHand has to produce the same.
        HeartsState::SortHand(sorted);
        EXPECT_TRUE(std::equal(sorted, sorted + HEARTS_HAND_SIZE, t.state.GetHand(HEARTS_WEST)))
            << dravo_test::CardsText(cards.data(), static_cast<int>(cards.size()));
    }
}

TEST(HeartsLifeCycle, FirstLeader) {
    Table t;
    // With seat 2 as dealer the seat to the left is 2 + 1 = 3, East. West holding the two of clubs
    // makes the two answers differ, so it is clear which rule was used.
    t.state.Live().m_nDealer = 2;
    t.SetHand(HEARTS_WEST, "2C 5D");
    EXPECT_EQ(t.state.GetFirstLeader(), HEARTS_WEST);
    t.state.SetTwoOfClubsLeads(false);
    EXPECT_EQ(t.state.GetFirstLeader(), HEARTS_EAST) << "left of the dealer";
    // With the rule on again but the two missing from the hands, the search must fall back on the
    // dealer's left and still return a seat.
    t.state.SetTwoOfClubsLeads(true);
    t.SetHand(HEARTS_WEST, "3C 5D");
    EXPECT_EQ(t.state.GetFirstLeader(), HEARTS_EAST) << "nobody holds the two";
}

TEST(HeartsOptions, StoredInTheProfileBlockAndFixedDuringTheTutorial) {
    Table t;
    t.state.SetQueenBreaksHearts(false);
    t.state.SetPointsOnFirstTrick(true);
    t.state.SetTwoOfClubsLeads(false);
    t.state.SetPassingOption(HEARTS_PASSING_NEVER);
    t.state.SetJackDiamondsIsBonus(true);
    t.state.SetAllowFinishEarly(false);
    t.state.SetSortAscending(true);
    t.state.SetSkillLevel(3);
    // Reads the host's bytes directly and not through the getters, so a setter that kept its value
    // somewhere else would be found out.
    HeartsGameData d;
    ASSERT_TRUE(d.Read(t.host.m_block, sizeof t.host.m_block));
    EXPECT_EQ(d.m_bQueenBreaksHearts, 0);
    EXPECT_EQ(d.m_bPointsOnFirstTrick, 1);
    EXPECT_EQ(d.m_bTwoOfClubsLeads, 0);
    EXPECT_EQ(d.m_nPassing, HEARTS_PASSING_NEVER);
    EXPECT_EQ(d.m_bJackDiamondsIsBonus, 1);
    EXPECT_EQ(d.m_bAllowFinishEarly, 0);
    EXPECT_EQ(d.m_bSortAscending, 1);
    EXPECT_EQ(d.m_nSkillLevel, 3);

    // The queen option was stored as off and now reads as on, so the tutorial flag takes
    // precedence over the stored value. Sort order and skill level have no such override and still
    // come from the block.
    t.host.m_bTutorial = true;
    EXPECT_TRUE(t.state.GetQueenBreaksHearts());
    EXPECT_FALSE(t.state.GetPointsOnFirstTrick());
    EXPECT_TRUE(t.state.GetTwoOfClubsLeads());
    EXPECT_EQ(t.state.GetPassingOption(), HEARTS_PASSING_ALTERNATE);
    EXPECT_FALSE(t.state.GetJackDiamondsIsBonus());
    EXPECT_FALSE(t.state.GetAllowFinishEarly());
    EXPECT_TRUE(t.state.GetSortAscending()) << "no tutorial value";
    EXPECT_EQ(t.state.GetSkillLevel(), 3);

    // Without a signed-in player the defaults apply and setters change nothing.
    t.host.m_bTutorial = false;
    // The skill level goes from the stored 3 to the default 2, so the old value is not kept aside.
    // Setting 1 must then be ignored, as there is no block to hold it.
    t.host.m_bHasBlock = false;
    EXPECT_TRUE(t.state.GetQueenBreaksHearts());
    EXPECT_EQ(t.state.GetPassingOption(), HEARTS_PASSING_ALTERNATE);
    EXPECT_EQ(t.state.GetSkillLevel(), 2);
    t.state.SetSkillLevel(1);
    EXPECT_EQ(t.state.GetSkillLevel(), 2);
}

}  // namespace heartsstate_hand_tests
