/*
 * Lays out Hearts positions on a Table and checks what its state answers: whether a card may be
 * played and why not, who wins a trick, whether hearts are broken, which seats are known to lack a
 * suit and who moves next. Seats count South 0, West 1, North 2, East 3 and play passes in that
 * order, so a string of four cards is read by seat, not by order of play. The later tests change
 * the position through the state, through Table or directly in the live data and ask again, to
 * show that remembered answers follow the change.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/Card/hearts/heartstesttable.h"

namespace heartsstate_legality_tests {

using namespace hearts_test;

struct LegalCase {
    // Doubles as the test's name once punctuation and spaces are replaced, so two rows must not
    // differ in those alone.
    const char* name;
    int trick;
    const char* hand;     // South's hand; South plays
    const char* led;      // East's lead on the table, or "" when South leads
    const char* history;  // finished trick 1, by seat, or ""
    // The three rule options are set for every row, so no row leans on the defaults of Table.
    bool twoOfClubs;
    bool pointsFirst;
    bool queenBreaks;
    const char* card;
    int reason;  // HEARTS_LEGAL when the card may be played
};

// googletest finds this by its name and signature and uses it to print a failing parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const LegalCase& c, std::ostream* os) {
    *os << c.name;
}

// Several neighbouring rows share a position and differ in one option, card or history, which pins
// down what decides the answer. With QS 2H 5C in trick 1 the queen may not be led, because 5C
// could go instead. Swap 5C for 3H and she may be led, as nothing but points is left, while 2H is
// still refused because the queen is a card other than a heart.
const LegalCase kLegalCases[] = {
    // Leading.
    {"two of clubs leads", 1, "2C 5D KH", "", "", true, false, true, "2C", HEARTS_LEGAL},
    {"other lead with the two rule", 1, "2C 5D KH", "", "", true, false, true, "5D",
     HEARTS_ILLEGAL_MUSTLEAD2CLUBS},
    {"any lead without the two rule", 1, "2C 5D KH", "", "", false, false, true, "5D", HEARTS_LEGAL},
    {"heart before broken", 2, "3C 5D KH", "", "2C 4C 5C 6C", true, false, true, "KH",
     HEARTS_ILLEGAL_HEARTSNOTBROKEN},
    {"heart from only hearts", 2, "2H 5H KH", "", "2C 4C 5C 6C", true, false, true, "KH", HEARTS_LEGAL},
    {"heart after a heart fell", 2, "3C 5D KH", "", "2C 4C 5C 6H", true, false, true, "KH", HEARTS_LEGAL},
    {"queen breaks with the option", 2, "3C 5D KH", "", "2C QS 5C 6C", true, false, true, "KH", HEARTS_LEGAL},
    {"queen does not break without it", 2, "3C 5D KH", "", "2C QS 5C 6C", true, false, false, "KH",
     HEARTS_ILLEGAL_HEARTSNOTBROKEN},
    {"queen lead on the first trick", 1, "QS 2H 5C", "", "", false, false, true, "QS",
     HEARTS_ILLEGAL_NOQUEENFIRST},
    {"queen lead from hearts and queen", 1, "QS 2H 3H", "", "", false, false, true, "QS", HEARTS_LEGAL},
    {"heart lead from hearts and queen", 1, "QS 2H 3H", "", "", false, false, true, "2H",
     HEARTS_ILLEGAL_HEARTSNOTBROKEN},
    {"queen lead after the first trick", 2, "QS 8C", "", "2C 4C 5C 6C", true, false, false, "QS",
     HEARTS_LEGAL},
    // Following.
    {"follows suit", 2, "2C 9D KH", "5C", "3C 4C 6C 7C", true, false, true, "2C", HEARTS_LEGAL},
    {"must follow suit", 2, "2C 9D KH", "5C", "3C 4C 6C 7C", true, false, true, "9D",
     HEARTS_ILLEGAL_MUSTFOLLOWSUIT},
    {"must follow with a heart held", 2, "2C 9D KH", "5C", "3C 4C 6C 7C", true, false, true, "KH",
     HEARTS_ILLEGAL_MUSTFOLLOWSUIT},
    {"void may discard a heart later", 2, "9D KH", "5C", "3C 4C 6C 7C", true, false, true, "KH",
     HEARTS_LEGAL},
    {"no heart on the first trick", 1, "9D KH", "2C", "", true, false, true, "KH",
     HEARTS_ILLEGAL_NOHEARTSFIRST},
    {"heart on the first trick with the option", 1, "9D KH", "2C", "", true, true, true, "KH", HEARTS_LEGAL},
    {"no queen on the first trick", 1, "QS 9D", "2C", "", true, false, true, "QS",
     HEARTS_ILLEGAL_NOQUEENFIRST},
    {"queen on the first trick with the option", 1, "QS 9D", "2C", "", true, true, true, "QS", HEARTS_LEGAL},
    {"clean discard on the first trick", 1, "QS 9D KH", "2C", "", true, false, true, "9D", HEARTS_LEGAL},
    {"only points: heart", 1, "QS KH", "2C", "", true, false, true, "KH", HEARTS_LEGAL},
    {"only points: queen", 1, "QS KH", "2C", "", true, false, true, "QS", HEARTS_LEGAL},
};

class HeartsLegality : public testing::TestWithParam<LegalCase> {};

TEST_P(HeartsLegality, RefusesWithTheRightReason) {
    const LegalCase& c = GetParam();
    Table t;
    t.state.SetTwoOfClubsLeads(c.twoOfClubs);
    t.state.SetPointsOnFirstTrick(c.pointsFirst);
    t.state.SetQueenBreaksHearts(c.queenBreaks);
    t.SetHand(HEARTS_SOUTH, c.hand);
    t.SetTrickNumber(c.trick);
    // The strings are tested by their first character, so "" means that no trick is recorded. The
    // history is filed as led by South; its use here is to settle whether a heart or the queen has
    // already fallen.
    if (*c.history) t.SetTrick(1, HEARTS_SOUTH, c.history);
    if (*c.led) {
        // East leads because South sits next after East, which makes it South's turn with exactly
        // one card on the table.
        t.SetLeader(HEARTS_EAST);
        t.SetPlayed(HEARTS_EAST, c.led);
    } else {
        t.SetLeader(HEARTS_SOUTH);
    }
    // Out of turn, IsLegalPlay refuses whatever the card is, so a wrong seat here would make the
    // checks below say nothing about the rule in question.
    ASSERT_EQ(t.state.GetCurrentPlayer(), HEARTS_SOUTH);
    int reason = -1;
    // The returned flag and the reason must agree: true goes with HEARTS_LEGAL, false with the
    // row's own code.
    EXPECT_EQ(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf(c.card), &reason), c.reason == HEARTS_LEGAL);
    EXPECT_EQ(reason, c.reason);
}

// googletest accepts letters, digits and underscores in a parameter's name, so "only points:
// heart" becomes "only_points__heart".
INSTANTIATE_TEST_SUITE_P(Cases, HeartsLegality, testing::ValuesIn(kLegalCases),
                         [](const testing::TestParamInfo<LegalCase>& param) {
                             std::string name = param.param.name;
                             // The cast matters because isalnum is undefined for a negative char
                             // other than EOF, which a non-ASCII letter can be where char is
                             // signed.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Refusals that no rule of play explains set the reason to 0, so a caller gets false with nothing
// to tell the player.
TEST(HeartsLegalityMisuse, RefusesWithoutAReason) {
    Table t;
    t.SetHand(HEARTS_SOUTH, "2C 5D");
    t.SetHand(HEARTS_WEST, "3C 6D");
    t.SetTrickNumber(2);
    t.SetLeader(HEARTS_SOUTH);
    // Starting from -1 shows that the call really writes the 0 checked below.
    int reason = -1;
    // West does hold 3C, so the turn alone accounts for the refusal.
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_WEST, CardOf("3C"), &reason)) << "not West's turn";
    EXPECT_EQ(reason, 0);
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("9H"), &reason)) << "not in the hand";
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, EMPTY_CARD, &reason));
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, FACE_DOWN_CARD, &reason));
    EXPECT_EQ(reason, 0);
    // The reason pointer is optional; null asks for the yes or no alone.
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("5D"), nullptr));
}

TEST(HeartsLegalityMisuse, NothingIsLegalWhileSomeoneStillPasses) {
    Table t;
    t.SetHand(HEARTS_SOUTH, "2C 5D");
    t.SetTrickNumber(1);
    t.SetLeader(HEARTS_SOUTH);
    // Clearing a single flag is enough: a seat that still has to pass comes before the leader as
    // current player. South leads and holds 2C, yet may not play it until North has passed.
    t.state.Live().m_aPlayers[HEARTS_NORTH].m_bPassed = 0;
    EXPECT_EQ(t.state.GetCurrentPlayer(), HEARTS_NORTH);
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("2C"), nullptr));
}

TEST(HeartsLegalityMisuse, ReasonKeys) {
    EXPECT_STREQ(GetIllegalReasonKey(HEARTS_ILLEGAL_HEARTSNOTBROKEN), "SID_HEARTS_HEARTSNOTBROKEN");
    EXPECT_STREQ(GetIllegalReasonKey(HEARTS_ILLEGAL_MUSTFOLLOWSUIT), "SID_HEARTS_MUSTFOLLOWSUIT");
    EXPECT_STREQ(GetIllegalReasonKey(HEARTS_ILLEGAL_NOHEARTSFIRST), "SID_HEARTS_NOHEARTSFIRST");
    EXPECT_STREQ(GetIllegalReasonKey(HEARTS_ILLEGAL_NOQUEENFIRST), "SID_HEARTS_NOQUEENFIRST");
    EXPECT_STREQ(GetIllegalReasonKey(HEARTS_ILLEGAL_MUSTLEAD2CLUBS), "SID_HEARTS_MUSTLEAD2CLUBS");
    // A legal card has no message, so the caller must expect null here and not look it up as a
    // string.
    EXPECT_EQ(GetIllegalReasonKey(HEARTS_LEGAL), nullptr);
}

// The winner is sought among cards of the suit that the leader's own slot holds. In the second
// case seat 2 led 3C, so the ace of hearts at seat 0 does not count and the king of clubs at seat
// 1 beats the queen at seat 3.
TEST(HeartsTricks, WinnerIsTheHighestCardOfTheLedSuit) {
    struct Case {
        int leader;
        const char* cardsBySeat;
        int winner;
    };
    const Case cases[] = {
        {0, "5C 9C 2C KC", 3},  {2, "AH KC 3C QC", 1},  // an off-suit ace never wins
        {1, "AH 4D AS AC", 1},                          // nobody followed
        {3, "2D AD KD 10D", 1},                         // the ace is high
        {0, "JD 10D QH 9D", 0},
    };
    Table t;
    for (const Case& c : cases) {
        auto cards = Cards(c.cardsBySeat);
        EXPECT_EQ(t.state.GetTrickWinner(c.leader, cards.data()), c.winner) << c.cardsBySeat;
    }
    // Seat 1 has no card, so with seat 1 as leader there is no led suit to compare and the answer
    // is -1, although three cards lie there. A leader of -1 gives the same answer.
    const CardCode noLead[4] = {CardOf("5C"), EMPTY_CARD, CardOf("KC"), CardOf("2C")};
    EXPECT_EQ(t.state.GetTrickWinner(1, noLead), -1);
    EXPECT_EQ(t.state.GetTrickWinner(-1, noLead), -1);
}

TEST(HeartsTricks, HeartsBreakByAHeartOrWithTheOptionByTheQueen) {
    Table t;
    // Trick 3 being current makes tricks 1 and 2 the finished ones. No heart fell in either, so
    // the queen that East dropped in trick 2 is all that the option can act on.
    t.SetTrickNumber(3);
    t.SetLeader(HEARTS_SOUTH);
    t.SetTrick(1, 0, "2C 4C 5C 6C");
    t.SetTrick(2, 3, "3D 4D 5D QS");
    t.state.SetQueenBreaksHearts(false);
    EXPECT_FALSE(t.state.AreHeartsBroken(false));
    t.state.SetQueenBreaksHearts(true);
    EXPECT_TRUE(t.state.AreHeartsBroken(false));
    // The number given is left out of the search: before trick 2 means trick 1 alone, before trick
    // 3 takes in trick 2 and its queen.
    EXPECT_FALSE(t.state.AreHeartsBrokenBefore(2)) << "the queen fell in trick 2";
    EXPECT_TRUE(t.state.AreHeartsBrokenBefore(3));

    // A heart on the table breaks them in this trick only.
    t.state.SetQueenBreaksHearts(false);
    t.SetPlayed(HEARTS_SOUTH, "7D");
    t.SetPlayed(HEARTS_WEST, "2H");
    // The argument says whether the cards on the table count. With the queen option off again, 2H
    // is the one card that can break hearts, so the answer turns from false to true with that
    // argument.
    EXPECT_FALSE(t.state.AreHeartsBroken(false));
    EXPECT_TRUE(t.state.AreHeartsBrokenInTrick());
    EXPECT_TRUE(t.state.AreHeartsBroken(true));
}

TEST(HeartsTricks, PlayCardMovesTheCardAndWakesTheMoonWatch) {
    Table t;
    t.SetHand(HEARTS_SOUTH, "2C 5D");
    t.SetTrickNumber(1);
    t.SetLeader(HEARTS_SOUTH);
    t.state.SetSkillLevel(3);
    // Neither the human seat nor the seat that played is asked to watch, which leaves two calls,
    // made in seat order.
    t.host.m_nHumanSeat = HEARTS_NORTH;  // South is a computer now, so West and East watch
    t.state.PlayCard(HEARTS_SOUTH, CardOf("2C"));
    EXPECT_EQ(t.state.GetPlayerCardPlayed(HEARTS_SOUTH), CardOf("2C"));
    // Hands stay packed from the front: 5D moves from slot 1 into slot 0 and the freed slot at the
    // end becomes EMPTY_CARD.
    EXPECT_EQ(t.state.GetHand(HEARTS_SOUTH)[0], CardOf("5D"));
    EXPECT_EQ(t.state.GetHand(HEARTS_SOUTH)[1], EMPTY_CARD);
    // An assert, since the lines below index the first two calls.
    ASSERT_EQ(t.host.m_moonCalls.size(), 2u);
    EXPECT_EQ(t.host.m_moonCalls[0].watcher, HEARTS_WEST);
    EXPECT_EQ(t.host.m_moonCalls[1].watcher, HEARTS_EAST);
    EXPECT_EQ(t.host.m_moonCalls[1].seat, HEARTS_SOUTH);
    EXPECT_EQ(t.host.m_moonCalls[1].skill, 3);

    // Out of turn, a second card, or a card not held: nothing changes.
    t.state.PlayCard(HEARTS_SOUTH, CardOf("5D"));
    t.state.PlayCard(HEARTS_NORTH, CardOf("5D"));
    // It is West's turn and West has a card, so AC can be refused for no other reason than that
    // West does not hold it.
    t.SetHand(HEARTS_WEST, "3C");
    t.state.PlayCard(HEARTS_WEST, CardOf("AC"));
    EXPECT_EQ(t.state.GetPlayerCardPlayed(HEARTS_WEST), EMPTY_CARD);
    EXPECT_EQ(t.state.GetHand(HEARTS_SOUTH)[0], CardOf("5D"));
    EXPECT_EQ(t.state.GetPlayerToPlay(), HEARTS_WEST);
}

// The rules keep each hand's cards between questions; a hand written in place, or a card
// played, is seen by the next question.
TEST(HeartsTricks, RulesFollowTheHandAsItChanges) {
    Table t;
    t.SetHand(HEARTS_SOUTH, "2C 5D");
    t.SetHand(HEARTS_WEST, "3C 9C");
    t.SetTrickNumber(2);
    t.SetLeader(HEARTS_EAST);
    // East led a club and South holds 2C, so 5D is refused at first.
    t.SetPlayed(HEARTS_EAST, "4C");
    int reason = -1;
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("5D"), &reason));
    EXPECT_EQ(reason, HEARTS_ILLEGAL_MUSTFOLLOWSUIT);

    // The same number of cards, no club among them now.
    t.state.GetHand(HEARTS_SOUTH)[0] = CardOf("9D");
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("5D"), &reason));
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("2C"), &reason)) << "no longer held";

    // 5D leaves from slot 1, so 9D keeps its place and nothing has to move up.
    ASSERT_TRUE(t.state.PlayCard(HEARTS_SOUTH, CardOf("5D")));
    EXPECT_EQ(t.state.GetHand(HEARTS_SOUTH)[0], CardOf("9D"));
    EXPECT_EQ(t.state.GetHand(HEARTS_SOUTH)[1], EMPTY_CARD);
    // West must follow with either club, and may play nothing else.
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_WEST, CardOf("9C"), &reason));
    // With two hearts West can no longer follow 4C. In trick 2 a heart may then be discarded even
    // though none has fallen yet.
    t.SetHand(HEARTS_WEST, "3H 9H");
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_WEST, CardOf("9H"), &reason)) << "void in clubs now";
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_WEST, CardOf("9C"), &reason));
}

// A void is inferred in two ways: a seat did not follow the led suit, or it led a heart while
// hearts were unbroken, which is legal only with nothing but hearts in hand.
TEST(HeartsTricks, KnownVoids) {
    Table t;
    t.SetTrickNumber(3);
    t.SetLeader(HEARTS_WEST);
    t.SetTrick(1, 0, "2C 4C 9D 6C");  // North showed out of clubs
    t.SetTrick(2, 1, "5H 3H 7H 8H");  // West led a heart before they were broken
    EXPECT_TRUE(t.state.IsKnownVoid(HEARTS_NORTH, CLUBS));
    EXPECT_FALSE(t.state.IsKnownVoid(HEARTS_NORTH, DIAMONDS));
    // West led 3H in trick 2 after a trick without a heart or the queen, so the three other suits
    // are ruled out together.
    for (int suit : {CLUBS, DIAMONDS, SPADES}) EXPECT_TRUE(t.state.IsKnownVoid(HEARTS_WEST, suit));
    EXPECT_FALSE(t.state.IsKnownVoid(HEARTS_WEST, HEARTS));
    // The first argument is the last trick taken into account. West followed with 4C in trick 1,
    // so its void in clubs shows no earlier than trick 2.
    EXPECT_FALSE(t.state.WasKnownVoidBy(1, HEARTS_WEST, CLUBS));
    EXPECT_TRUE(t.state.WasKnownVoidBy(2, HEARTS_WEST, CLUBS));
    // On the table: East shows out of spades.
    t.SetPlayed(HEARTS_WEST, "2S");
    t.SetPlayed(HEARTS_NORTH, "3S");
    // KD on a spade lead counts for voids at once, though the trick is unfinished. IsCardPlayed
    // below looks at finished tricks alone, so it finds the nine from trick 1 but not this king.
    t.SetPlayed(HEARTS_EAST, "KD");
    EXPECT_TRUE(t.state.IsKnownVoid(HEARTS_EAST, SPADES));
    EXPECT_EQ(t.state.CountSuitPlayed(HEARTS), 4);
    EXPECT_TRUE(t.state.IsCardPlayed(9, DIAMONDS));
    EXPECT_FALSE(t.state.IsCardPlayed(KING, DIAMONDS)) << "cards on the table are not yet played";
}

// Within a step the options and the finished tricks are read once; what the state itself changes
// is seen at once, and once the step is over a direct write is seen again.
TEST(HeartsTricks, AStepSeesTheStatesOwnChangesAndAfterItDirectWrites) {
    Table t;
    t.SetTrickNumber(2);
    t.SetLeader(HEARTS_SOUTH);
    t.SetTrick(1, 0, "2C 4C 5C QS");
    // Everything up to EndStep is asked within one step. Hearts count as broken at first because
    // QS fell in trick 1 and the option is on by default.
    t.state.BeginStep();
    EXPECT_TRUE(t.state.AreHeartsBroken(false));
    // The setter must also reach what the step has already read, or the two questions below would
    // still answer as before.
    t.state.SetQueenBreaksHearts(false);
    EXPECT_FALSE(t.state.GetQueenBreaksHearts());
    EXPECT_FALSE(t.state.AreHeartsBroken(false));
    t.SetPlayed(HEARTS_SOUTH, "3D");
    t.SetPlayed(HEARTS_WEST, "2H");
    t.SetPlayed(HEARTS_NORTH, "4D");
    t.SetPlayed(HEARTS_EAST, "5D");
    // East's 5D is the highest diamond and takes 2H with it, which explains the three diamonds
    // counted, the broken hearts and East's single point.
    ASSERT_TRUE(t.state.FinishTrick());
    EXPECT_EQ(t.state.CountSuitPlayed(DIAMONDS), 3);
    EXPECT_TRUE(t.state.AreHeartsBroken(false)) << "the heart of trick 2";
    EXPECT_EQ(t.state.GetPointsTaken(HEARTS_EAST, false), 1);
    t.state.EndStep();

    // The rewritten trick has four diamonds and no heart, so East's point must vanish too.
    t.SetTrick(2, 0, "3D 6D 4D 5D");
    EXPECT_FALSE(t.state.AreHeartsBroken(false)) << "trick 2 rewritten without its heart";
    EXPECT_EQ(t.state.GetPointsTaken(HEARTS_EAST, false), 0);
    HeartsGameData options;
    // The stored options are read in full, changed in one field and written back, so the others
    // keep their values. This goes round the setter on purpose.
    options.Read(t.host.m_block, sizeof t.host.m_block);
    options.m_bQueenBreaksHearts = 1;
    options.Write(t.host.m_block, sizeof t.host.m_block);
    EXPECT_TRUE(t.state.GetQueenBreaksHearts());
    EXPECT_TRUE(t.state.AreHeartsBroken(false)) << "the queen of trick 1";
}

// Within a step a card found legal is not checked afresh when asked again, until the position is
// taken to be written.
TEST(HeartsTricks, AStepChecksALegalCardAgainOnceThePositionIsWritten) {
    Table t;
    t.SetHand(HEARTS_SOUTH, "2C 5D 9D");
    t.SetTrickNumber(2);
    t.SetLeader(HEARTS_EAST);
    t.SetPlayed(HEARTS_EAST, "4D");
    t.state.BeginStep();
    int reason = -1;
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("5D"), &reason));
    // Writing the table inside the step must drop the earlier yes for 5D: the lead is now a club
    // and South still holds 2C.
    t.SetPlayed(HEARTS_EAST, "4C");
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("5D"), &reason));
    EXPECT_EQ(reason, HEARTS_ILLEGAL_MUSTFOLLOWSUIT);
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("2C"), &reason));
    // GetHand gives a writable pointer, so after asking for it the rules have to look at the hand
    // again. With 2C gone South is void in clubs and may discard 9D.
    t.state.GetHand(HEARTS_SOUTH)[0] = CardOf("3D");
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("2C"), &reason)) << "no longer held";
    EXPECT_TRUE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("9D"), &reason)) << "void in clubs now";
    ASSERT_TRUE(t.state.PlayCard(HEARTS_SOUTH, CardOf("9D")));
    // 9D was found legal just before it was played, so a yes kept from then would be wrong here.
    EXPECT_FALSE(t.state.IsLegalPlay(HEARTS_SOUTH, CardOf("9D"), &reason)) << "played";
    t.state.EndStep();
}

// The seats to move and the trick's winner are kept between questions: every way the state
// writes the pass flags, the table or the leader, and a write through the live block, is seen
// by the next question.
TEST(HeartsTricks, TheSeatsToMoveAndTheWinnerFollowEveryWrite) {
    Table t;
    t.SetHand(HEARTS_SOUTH, "5C 9D");
    t.SetHand(HEARTS_WEST, "9C 3D");
    t.SetHand(HEARTS_NORTH, "KC 4D");
    t.SetHand(HEARTS_EAST, "2S 5D");
    t.SetTrickNumber(2);
    t.SetLeader(HEARTS_WEST);
    for (auto& p : t.state.Live().m_aPlayers) p.m_bPassed = 0;
    using Seats = std::pair<int, int>;  // to pass, to play
    // Asks for both seats at once and checks that the separate getters agree. A seat that still
    // has to pass takes precedence as current player; -1 means that nobody is left for that
    // action.
    const auto seats = [&t] {
        int toPass, toPlay;
        t.state.GetSeatsToMove(&toPass, &toPlay);
        EXPECT_EQ(t.state.GetPlayerToPass(), toPass);
        EXPECT_EQ(t.state.GetPlayerToPlay(), toPlay);
        EXPECT_EQ(t.state.GetCurrentPlayer(), toPass != -1 ? toPass : toPlay);
        return Seats(toPass, toPlay);
    };
    // Both searches start at the leader and go round the table: West first, then North once West
    // has passed. The seat to play stays West, as no card is down.
    EXPECT_EQ(seats(), Seats(HEARTS_WEST, HEARTS_WEST));
    t.state.SetPassed(HEARTS_WEST);
    EXPECT_EQ(seats(), Seats(HEARTS_NORTH, HEARTS_WEST));
    // Moving the lead moves the start of both searches, so East now comes ahead of North, who has
    // not passed either.
    t.state.SetLeader(HEARTS_EAST);
    EXPECT_EQ(seats(), Seats(HEARTS_EAST, HEARTS_EAST));
    for (int seat : {HEARTS_SOUTH, HEARTS_NORTH, HEARTS_EAST}) t.state.SetPassed(seat);
    t.state.SetLeader(HEARTS_SOUTH);
    EXPECT_EQ(seats(), Seats(-1, HEARTS_SOUTH));

    ASSERT_TRUE(t.state.PlayCard(HEARTS_SOUTH, CardOf("5C")));
    EXPECT_EQ(seats(), Seats(-1, HEARTS_WEST));
    EXPECT_EQ(t.state.GetCurrentTrickWinner(), HEARTS_SOUTH);
    ASSERT_TRUE(t.state.PlayCard(HEARTS_WEST, CardOf("9C")));
    EXPECT_EQ(t.state.GetCurrentTrickWinner(), HEARTS_WEST);
    // PlayScriptedCard must refresh the next seat and the winner just as PlayCard does.
    ASSERT_TRUE(t.state.PlayScriptedCard(HEARTS_NORTH, CardOf("KC")));
    EXPECT_EQ(seats(), Seats(-1, HEARTS_EAST));
    EXPECT_EQ(t.state.GetCurrentTrickWinner(), HEARTS_NORTH);

    // Written in place: East's card on the table, then North's taken back.
    t.SetPlayed(HEARTS_EAST, "AC");
    // Four cards are down, so nobody is to play until the trick is finished.
    EXPECT_EQ(seats(), Seats(-1, -1));
    EXPECT_EQ(t.state.GetCurrentTrickWinner(), HEARTS_EAST);
    // An empty string clears the slot. The first seat without a card, counted from the leader, is
    // then North, even though East after it has played.
    t.SetPlayed(HEARTS_NORTH, "");
    EXPECT_EQ(seats(), Seats(-1, HEARTS_NORTH));
    t.SetPlayed(HEARTS_NORTH, "KC");

    ASSERT_TRUE(t.state.FinishTrick());
    EXPECT_EQ(seats(), Seats(-1, HEARTS_EAST)) << "the winner leads";
    // A hand has 13 tricks, so 14 stands for a finished one, with no seat to move.
    t.SetTrickNumber(14);
    EXPECT_EQ(seats(), Seats(-1, -1)) << "the hand is over";
}

}  // namespace heartsstate_legality_tests
