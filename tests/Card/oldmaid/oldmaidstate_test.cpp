// The rules state: new games and turns, pairs, removal, selection and the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/card/logicaldeck.h"
#include "tests/Card/oldmaid/oldmaidtesttable.h"
#include "tests/support/apptestfixture.h"

namespace oldmaidstate_tests {

using namespace oldmaid_test;

class OldMaidStateTest : public dravo_test::AppSandboxTest, public Table {};

// Seats are numbered in playing order: South 0, West 1, North 2, East 3. The seat after the dealer
// starts, so when the deal passes from South to West, the first turn passes from West to North.
TEST_F(OldMaidStateTest, FirstGameIsDealtBySouthToWestAndLaterGamesPassTheDeal) {
    state.Init();
    state.NewGame();
    EXPECT_EQ(state.GetGameCount(), 1);
    EXPECT_EQ(state.GetHandCount(), 1);
    EXPECT_EQ(state.GetDealer(), OLDMAID_SOUTH);
    EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_WEST);
    EXPECT_EQ(state.GetTurnCount(), 1);
    EXPECT_TRUE(state.IsDealPending());
    EXPECT_TRUE(state.IsFreshGame());
    EXPECT_TRUE(state.IsPairMatchingPhase());
    EXPECT_EQ(room.m_nRestartCleared, 1);

    // The deal as the deal script applies it: one card a seat from the seat after the dealer.
    LogicalDeck deck;
    OldMaidGame::BuildDeck(deck);
    // 41 cards over four seats are ten each and one more for the seat that starts, which is West
    // here.
    int seat = OldMaidState::NextSeat(state.GetDealer());
    for (int n = 0; n < OLDMAID_DECK_SIZE; n++, seat = OldMaidState::NextSeat(seat))
        game.ApplyDealtCard(seat, deck.DealCard());
    game.FinishDeal();
    EXPECT_FALSE(state.IsDealPending());
    EXPECT_EQ(state.CountCards(OLDMAID_WEST), 11);
    for (int s : {OLDMAID_SOUTH, OLDMAID_NORTH, OLDMAID_EAST}) EXPECT_EQ(state.CountCards(s), 10);
    const int holder = state.GetTrollHolder();
    ASSERT_GE(holder, 0);
    // After the deal the flag is set for the seat that was dealt the troll and for no other.
    for (int s = 0; s < OLDMAID_NUM_PLAYERS; s++) EXPECT_EQ(state.HasHeldTroll(s), s == holder);

    // The second game starts from full hands and a set troll flag, so the checks below show that
    // NewGame clears both.
    state.NewGame();
    EXPECT_EQ(state.GetGameCount(), 2);
    EXPECT_EQ(state.GetDealer(), OLDMAID_WEST);
    EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_NORTH);
    EXPECT_EQ(state.CountAllCards(), 0);
    for (int s = 0; s < OLDMAID_NUM_PLAYERS; s++) EXPECT_FALSE(state.HasHeldTroll(s));
}

TEST_F(OldMaidStateTest, TurnsGoRoundEverySeatEvenAnEmptyOne) {
    state.Init();
    state.NewGame();
    SetHand(OLDMAID_NORTH, "");
    // A selection and a pick are left behind on purpose: NextTurn has to clear them for the next
    // seat.
    state.ToggleSelection(2);
    state.SetPickedThisTurn();
    // Stops recorded while the game was set up would spoil the count of one per NextTurn.
    room.m_stopped.clear();
    std::vector<int> seats;
    for (int turn = 0; turn < 8; turn++) {
        seats.push_back(state.GetCurrentPlayer());
        state.NextTurn();
    }
    EXPECT_EQ(seats, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0}));
    // The game starts in turn 1, so eight passes give turn 9, well past the pair-matching round of
    // turns 1 to 4.
    EXPECT_EQ(state.GetTurnCount(), 9);
    EXPECT_FALSE(state.IsPairMatchingPhase());
    EXPECT_FALSE(state.HasPickedThisTurn());
    EXPECT_EQ(state.GetFirstSelected(), -1);
    // Both voice hints are stopped whenever the turn passes.
    EXPECT_EQ(std::count(room.m_stopped.begin(), room.m_stopped.end(), OLDMAID_SOUND_PAIR_HINT), 8);
    EXPECT_EQ(std::count(room.m_stopped.begin(), room.m_stopped.end(), OLDMAID_SOUND_PICK_HINT), 8);
}

// The fields first and second are slots in the hand. The scan takes the lowest slot that has a
// partner: in "Dog1 Cat1 Cat2 Dog2" slot 0 matches slot 3 and wins over the adjacent cats in 1 and
// 2.
struct PairCase {
    const char* name;
    const char* hand;
    int first, second;  // -1 -1: no pair
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const PairCase kPairCases[] = {
    {"first pair in scan order", "Cat1 Dog1 Cat2 Dog2", 0, 2},
    {"later first card wins over a closer later pair", "Dog1 Cat1 Cat2 Dog2", 0, 3},
    {"suits never matter", "Pig4 Pig1", 0, 1},
    {"the troll pairs with nothing", "Troll1 Cow1 Duck2", -1, -1},
    {"no pair among distinct animals", "Cat1 Cow1 Dog1 Duck1 Goat1 Horse1 Mouse1 Pig1 Rooster1 Sheep1 Troll1", -1, -1},
    {"a full hand: the first card's partner comes before a closer pair", "Cat1 Cow1 Dog1 Duck1 Goat1 Horse1 Mouse1 Pig1 Rooster1 Sheep1 Troll1 Cow2 Cow3 Cat2", 0, 13},
    {"an empty hand", "", -1, -1},
};
// clang-format on

class OldMaidFindPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(OldMaidFindPairTest, FindsTheFirstPairInScanOrder) {
    const PairCase& c = GetParam();
    Table t;
    // FindPair and FindMatch take no seat; they look at the current one, so East must be made
    // current before they are called.
    t.SetTurn(OLDMAID_EAST, 5);
    t.SetHand(OLDMAID_EAST, c.hand);
    t.SetHand(OLDMAID_SOUTH, "Cat3 Cat4");  // another seat's pair is not the current seat's
    int first = -1, second = -1;
    EXPECT_EQ(t.state.FindPair(&first, &second), c.first >= 0);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    if (c.first >= 0) {
        // Matching works from either end: each card of the pair leads to the other.
        EXPECT_EQ(t.state.FindMatch(c.second), c.first);
        EXPECT_EQ(t.state.FindMatch(c.first), c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, OldMaidFindPairTest, testing::ValuesIn(kPairCases));

TEST_F(OldMaidStateTest, FindMatchGivesNoneForALoneRankTheTrollAndEmptySlots) {
    SetHand(OLDMAID_SOUTH, "Cat1 Troll1 Dog2 Cat3");
    EXPECT_EQ(state.FindMatch(0), 3);
    EXPECT_EQ(state.FindMatch(1), -1);
    EXPECT_EQ(state.FindMatch(2), -1);
    // Slots 4 to 13 are all empty here. They must not count as equal ranks and match each other.
    EXPECT_EQ(state.FindMatch(4), -1);
    EXPECT_EQ(state.FindMatch(-1), -1);
    EXPECT_EQ(state.FindMatch(OLDMAID_HAND_SLOTS), -1);
}

TEST_F(OldMaidStateTest, RemovingCardsClosesTheGapsInOrder) {
    SetHand(OLDMAID_SOUTH, "Cat1 Dog1 Cat2 Dog2");
    // Both slots refer to the hand before the call. Closing the gap after the first removal would
    // move Dog2 into slot 2 and take it instead of Cat2.
    state.RemoveCards(OLDMAID_SOUTH, 0, 2);
    EXPECT_EQ(HandText(OLDMAID_SOUTH), "Dog1 Dog2");

    SetHand(OLDMAID_WEST, "Cow1 Pig2 Troll1 Goat3");
    // A second slot of -1 means that just one card goes.
    state.RemoveCards(OLDMAID_WEST, 1, -1);
    EXPECT_EQ(HandText(OLDMAID_WEST), "Cow1 Troll1 Goat3");

    // A hand left with gaps is closed up without changing the order.
    SetHand(OLDMAID_NORTH, "Cat1 Cow1 Dog1 Duck1");
    // SetCard leaves the hole in place; closing it is left to CompactHand.
    state.SetCard(OLDMAID_NORTH, 0, EMPTY_CARD);
    state.SetCard(OLDMAID_NORTH, 2, EMPTY_CARD);
    EXPECT_EQ(HandText(OLDMAID_NORTH), "- Cow1 - Duck1");
    state.CompactHand(OLDMAID_NORTH);
    EXPECT_EQ(HandText(OLDMAID_NORTH), "Cow1 Duck1");

    // A missing card is reported and the rest still removed.
    state.RemoveCards(OLDMAID_NORTH, 5, 1);
    // Assertions are counted by the text of their condition, so rewording the condition in the
    // rules code breaks this check. Slot 1 held Duck1, which still goes.
    EXPECT_EQ(CountAsserts("cardValue != EMPTY_CARD"), 1);
    EXPECT_EQ(HandText(OLDMAID_NORTH), "Cow1");
}

struct SelectionCase {
    const char* name;
    std::vector<int> clicks;
    int first, second;  // the two fields after the clicks
    int asserts;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

const SelectionCase kSelectionCases[] = {
    {"one slot", {3}, 3, -1, 0},
    {"the same slot twice leaves none", {3, 3}, -1, -1, 0},
    {"two slots", {3, 5}, 3, 5, 0},
    {"a third slot keeps the first two", {3, 5, 7}, 3, 5, 1},
    {"the second deselected", {3, 5, 5}, 3, -1, 0},
    {"the first deselected, then a new one fills it", {3, 5, 3, 8}, 8, 5, 0},
    {"below 0 clears both", {3, 5, -1}, -1, -1, 0},
    {"a slot outside the hand is refused", {3, OLDMAID_HAND_SLOTS}, 3, -1, 1},
};

// AppSandboxTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class OldMaidSelectionTest : public dravo_test::AppSandboxTest,
                             public testing::WithParamInterface<SelectionCase> {};

TEST_P(OldMaidSelectionTest, ToggleFollowsTheRules) {
    const SelectionCase& c = GetParam();
    Table t;
    // With the clicks 3, 5, 3, 8 the third one empties the first field, and 8 then fills it while
    // 5 stays second: the result is 8 and 5.
    for (int slot : c.clicks) t.state.ToggleSelection(slot);
    EXPECT_EQ(t.state.Live().m_nSelected1, c.first);
    EXPECT_EQ(t.state.Live().m_nSelected2, c.second);
    EXPECT_EQ(CountAsserts("false"), c.asserts);
    for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++)
        EXPECT_EQ(t.state.IsSelected(slot), slot == c.first || slot == c.second) << slot;
    // An empty field holds -1, so a bare comparison would report slot -1 as selected.
    EXPECT_FALSE(t.state.IsSelected(-1));
    EXPECT_EQ(t.state.GetFirstSelected(), c.first >= 0 ? c.first : c.second);
}

INSTANTIATE_TEST_SUITE_P(Clicks, OldMaidSelectionTest, testing::ValuesIn(kSelectionCases));

TEST_F(OldMaidStateTest, TheGameEndsAtExactlyOneCardAndItsHolderLoses) {
    SetHand(OLDMAID_WEST, "Troll1");
    SetHand(OLDMAID_EAST, "Cat1");
    // Two cards are left in all, one each, so there is no loser yet although West already has the
    // troll.
    EXPECT_FALSE(state.IsGameOver());
    EXPECT_EQ(state.GetLoser(), -1);
    state.RemoveCards(OLDMAID_EAST, 0, -1);
    EXPECT_TRUE(state.IsOneCardLeft());
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_EQ(state.GetLoser(), OLDMAID_WEST);
    EXPECT_EQ(state.GetTrollHolder(), OLDMAID_WEST);
    // With no card left at all the game does not count as over; exactly one is required.
    state.RemoveCards(OLDMAID_WEST, 0, -1);
    EXPECT_FALSE(state.IsGameOver());
    EXPECT_EQ(state.GetLoser(), -1);
    // Nobody holds the troll.
    EXPECT_EQ(state.GetTrollHolder(), -1);
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST_F(OldMaidStateTest, SeatsOutOfRangeAreRefusedAndTheOldValueKept) {
    // SetTurn also makes the previous seat the dealer, which is why West is the old value expected
    // for the dealer below.
    SetTurn(OLDMAID_NORTH, 5);
    for (int bad : {-1, 4, 100}) {
        state.SetCurrentPlayer(bad);
        EXPECT_EQ(state.GetCurrentPlayer(), OLDMAID_NORTH) << bad;
        state.SetDealer(bad);
        EXPECT_EQ(state.GetDealer(), OLDMAID_WEST) << bad;
        // The static conversions have no old value to keep and fall back to seat 0.
        EXPECT_EQ(OldMaidState::ToPlayer(bad), 0);
        EXPECT_EQ(OldMaidState::ToScreenSeat(bad), 0);
    }
    EXPECT_EQ(CountAsserts("newPlayer >= 0 && newPlayer < OLDMAID_NUM_PLAYERS"), 3);
    EXPECT_EQ(OldMaidState::ToPlayer(3), 3);
    EXPECT_EQ(OldMaidState::PreviousSeat(0), 3);
    EXPECT_EQ(OldMaidState::NextSeat(3), 0);
}

}  // namespace oldmaidstate_tests
