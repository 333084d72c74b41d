// The Pinochle table's face, headless: where characters and cards go, the hands' layouts, the
// play area, the score board's bid marker, the human's clicks, drops and picks, the seats, and
// the diagnostics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Card/pinochle/pinochlegame.h"
#include "tests/Card/pinochle/pinochletesthooks.h"

namespace pinochletable_tests {

using pinochle_test::DriverHooks;
using pinochle_test::GiveHand;
using pinochle_test::SetUpTable;

// Checks where the table puts things and how it answers the human's input, without drawing
// anything. A test picks a variation in the shared options block, deals hands from short texts
// such as "KH QH", sets the turn fields by hand, and then reads positions, card places or result
// codes. The game reports messages, the Done button and the characters through the hooks object,
// so checks on those read the hooks and not the game. The block can change in the middle of a
// test, and the position queries must follow it at the next call. Positions run 0 south, 1 west, 2
// north, 3 east.
class PinochleTableTest : public ::testing::Test {
protected:
    // The variation goes into the block before the table is set up, so the set-up already runs
    // under it.
    void Table(int type, int trump) {
        SetPinochleGameType(hooks.m_block, type);
        SetUpTable(game, trump);
    }
    // Finds a card by its text in the player's hand as it is now. Callers use the result without a
    // null check, so the text must name a card still held. A card that was played has left the
    // hand and is reached through cardPlayed instead.
    PinochleCard* CardIn(int player, const char* text) {
        int rank = 0;
        int suit = 0;
        pinochle_test::CardOf(text, &rank, &suit);
        return game.GetPlayer(player)->hand->FindCard(rank, suit);
    }
    void Play(int player, const char* text) { game.GetPlayer(player)->PlayCard(CardIn(player, text)); }
    // The human in the south, to play with every meld made.
    void HumanToPlay(int type, int trump) {
        // Set before the table is built, as in the other tests with a human, so the set-up knows
        // who sits in the south.
        hooks.m_bHumanSouth = true;
        Table(type, trump);
        // All four players are marked, also for two-hand, so no seat still owes a meld when the
        // human's card is tried.
        for (int i = 0; i < 4; ++i) game.GetPlayer(i)->didMeld = true;
        // Without this flag the human's cards are not active, so clicks and drops would not be
        // taken.
        game.waitingForHuman = true;
    }

    // West melds the marriage of hearts from KH QH 9C 9D, laid out on the table.
    void LayOutWestsMarriage() {
        Table(PGT_TEAMAUCTION, SPADES);
        GiveHand(game, 1, "KH QH 9C 9D");
        PinochlePlayer& west = *game.GetPlayer(1);
        // The whole hand is selected so that the meld can find its cards among the selected ones.
        // The selection is cleared again before the layout.
        west.SelectAllCards(true);
        // A fatal assertion in a helper leaves the helper but not the test that called it. That is
        // why callers wrap this method in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(west.TakeMeld(mtMarriage, HEARTS));
        west.SelectAllCards(false);
        west.hand->LayOutMeld();
    }

    // Must stay declared before the game, which takes its address: members are constructed in this
    // order and destroyed in reverse, so the hooks outlive the game.
    DriverHooks hooks{PGT_TEAMAUCTION};
    PinochleGame game{&hooks};
};

TEST_F(PinochleTableTest, CharactersAndPlayedAndDrawnCardsHaveTheirPlaces) {
    struct Case {
        int type;
        int position;
        PinochlePoint plaque;
        PinochlePoint played;
    };
    // Two-hand has rows for positions 0 and 2 alone, since its side seats are empty.
    const Case cases[] = {
        {PGT_TEAMAUCTION, 0, {540, 440}, {362, 264}},     {PGT_TEAMAUCTION, 1, {9, 193}, {279, 217}},
        {PGT_TEAMAUCTION, 2, {206, 2}, {362, 134}},       {PGT_TEAMAUCTION, 3, {691, 193}, {409, 217}},
        {PGT_TWOHANDPINOCHLE, 0, {548, 436}, {362, 264}}, {PGT_TWOHANDPINOCHLE, 2, {245, 15}, {362, 144}},
    };
    for (const Case& c : cases) {
        // No new set-up follows, so these positions have to come from the variation in the block
        // at the time of the call.
        SetPinochleGameType(hooks.m_block, c.type);
        EXPECT_EQ(game.GetPlaquePosition(c.position).x, c.plaque.x) << c.type << " " << c.position;
        EXPECT_EQ(game.GetPlaquePosition(c.position).y, c.plaque.y) << c.type << " " << c.position;
        EXPECT_EQ(game.GetPlayedCardPosition(c.position).x, c.played.x);
        EXPECT_EQ(game.GetPlayedCardPosition(c.position).y, c.played.y);
    }
    SetPinochleGameType(hooks.m_block, PGT_TWOHANDPINOCHLE);
    // A drawn card lies 5 nearer its own seat than a played one: 269 against 264 in the south, 139
    // against 144 in the north.
    EXPECT_EQ(game.GetDrawnCardPosition(0).y, 269);
    EXPECT_EQ(game.GetDrawnCardPosition(2).y, 139);
}

TEST_F(PinochleTableTest, HandCardsAreCentredStepwiseAndInRows) {
    struct Case {
        int type;
        int position;
        int n;
        int size;
        bool faceUp;
        bool reversed;
        PinochlePoint at;
    };
    // The rows pin the steps between cards. South's card 6 lies at 292 + 6 * 20 = 412. West's
    // backs are 8 apart, as 228 + 11 * 8 = 316, and North's two-hand backs 10 apart, as 357 + 11 *
    // 10 = 467. In the double pack East's card 12 is the third of the second row, which lies 35 to
    // the right of the first.
    const Case cases[] = {
        // Seven of twelve places at South: centred by 5 steps of 20 / 2.
        {PGT_TEAMAUCTION, 0, 0, 7, true, false, {292, 395}},
        {PGT_TEAMAUCTION, 0, 6, 7, true, false, {412, 395}},
        // A face-down West hand is moved half the difference of the steps, counted from the end.
        {PGT_TEAMAUCTION, 1, 0, 12, false, true, {121, 228}},
        {PGT_TEAMAUCTION, 1, 0, 12, false, false, {121, 316}},
        // North face up counts from the end; reversed counts from the start.
        {PGT_TEAMAUCTION, 2, 0, 12, true, false, {538, 3}},
        {PGT_TEAMAUCTION, 2, 0, 12, true, true, {318, 3}},
        // The double pack: twenty in one row at South, two rows of ten at East face up.
        {PGT_DOUBLEPACK, 0, 19, 20, true, false, {546, 395}},
        {PGT_DOUBLEPACK, 3, 0, 15, true, false, {548, 327}},
        {PGT_DOUBLEPACK, 3, 12, 15, true, false, {583, 277}},
        // Two-hand: steps of 10 face down at North, no centring shift there.
        {PGT_TWOHANDPINOCHLE, 2, 0, 12, false, false, {357, 10}},
        {PGT_TWOHANDPINOCHLE, 2, 0, 12, false, true, {467, 10}},
    };
    for (const Case& c : cases) {
        SetPinochleGameType(hooks.m_block, c.type);
        const PinochlePoint at = game.GetHandCardPosition(c.position, c.n, c.size, c.faceUp, c.reversed);
        EXPECT_EQ(at.x, c.at.x) << c.type << " pos " << c.position << " card " << c.n;
        EXPECT_EQ(at.y, c.at.y) << c.type << " pos " << c.position << " card " << c.n;
    }
    // The two values mirror each other within twelve cards: 2 * 2 = 4 counted from one end and 2 *
    // (11 - 2) = 18 from the other.
    EXPECT_EQ(PinochleGame::GetHandCardPriority(2, 12, true), 4);
    EXPECT_EQ(PinochleGame::GetHandCardPriority(2, 12, false), 18);
}

TEST_F(PinochleTableTest, MeldGroupsOnTheTableCloseUpAsTheyGrowInNumber) {
    // Two groups lie 80 apart, three 50, four 48.
    const int steps[][2] = {{2, 80}, {3, 50}, {4, 48}};
    // The first group stays at x 155 however many there are, and the next goes to its left: at 75
    // with two groups, 105 with three and 107 with four.
    for (const auto& s : steps) {
        const int x0 = PinochleGame::GetMeldTilePosition(false, 0, 0, s[0]).x;
        EXPECT_EQ(x0, 155);
        EXPECT_EQ(x0 - PinochleGame::GetMeldTilePosition(false, 0, 1, s[0]).x, s[1]) << s[0];
    }
    // The first argument chooses the side of the table: true gives the upper place, false the
    // lower one where South's melds go.
    EXPECT_EQ(PinochleGame::GetMeldTilePosition(true, 2, 0, 1).y, 80);
    EXPECT_EQ(PinochleGame::GetMeldTilePosition(false, 2, 0, 1).y, 391);
    EXPECT_EQ(PinochleGame::GetMeldTilePriority(1, 0, 3), 22);
}

TEST_F(PinochleTableTest, ACardCountsInThePlayAreaOnlyWhollyInsideTheVariationsArea) {
    struct Case {
        int type;
        int x;
        int y;
        bool inside;
    };
    // The pairs one pixel apart fix the edges. A card 71 wide at x 554 ends at 625 and is still
    // inside, while at 555 it is out. Two-hand reaches 10 further, to 564 + 71 = 635. The double
    // pack's area is narrower, so the corner that counts in the team auction does not count there.
    const Case cases[] = {
        {PGT_TEAMAUCTION, 175, 125, true},     {PGT_TEAMAUCTION, 174, 125, false},
        {PGT_TEAMAUCTION, 554, 349, true},     {PGT_TEAMAUCTION, 555, 349, false},
        {PGT_DOUBLEPACK, 175, 125, false},     {PGT_DOUBLEPACK, 195, 135, true},
        {PGT_TWOHANDPINOCHLE, 564, 300, true}, {PGT_TWOHANDPINOCHLE, 565, 300, false},
    };
    for (const Case& c : cases) {
        SetPinochleGameType(hooks.m_block, c.type);
        EXPECT_EQ(game.IsInPlayArea(c.x, c.y, 71, 96), c.inside) << c.type << " " << c.x << "," << c.y;
    }
}

TEST_F(PinochleTableTest, TheBidMarkerCoversTheHighBiddersLineOnceTrumpIsNamed) {
    Table(PGT_TEAMAUCTION, SPADES);
    game.highBidder = 1;
    game.highBid = 250;
    // A high bidder and a bid are already set, so trump is the one condition missing here.
    game.trumpChosen = false;
    EXPECT_FALSE(game.GetBidMarker().shown);
    game.trumpChosen = true;
    const PinochleBidMarker west = game.GetBidMarker();
    ASSERT_TRUE(west.shown);
    EXPECT_EQ(west.nameFrame.left, 5);
    EXPECT_EQ(west.nameFrame.top, 46);
    EXPECT_EQ(west.nameFrame.width, 91);
    EXPECT_EQ(west.nameFrame.height, 15);
    EXPECT_EQ(west.bidText.y, 59);
    EXPECT_EQ(west.scoreFrame.top, 60);
    // From West to North the name frame rises by 26, from 46 to 20, but the bid text by 40, from
    // 59 to 19. The text therefore can't be placed at a fixed distance from the frame.
    game.highBidder = 2;
    EXPECT_EQ(game.GetBidMarker().nameFrame.top, 20);
    EXPECT_EQ(game.GetBidMarker().bidText.y, 19);
    // The bidder, bid and trump are still set, so it is the variation alone that hides the marker.
    SetPinochleGameType(hooks.m_block, PGT_TEAMPINOCHLE);
    EXPECT_FALSE(game.GetBidMarker().shown);
}

TEST_F(PinochleTableTest, TheCardOrderReversesOnlyWhereTheHandIsShown) {
    hooks.m_bHumanSouth = true;
    Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "9D AD 9C AS");
    PinochleHand& hand = *game.GetPlayer(0)->hand;
    // Kept to show that the option changes where cards are laid and not their order in the hand:
    // the same card is still at index 0 afterwards, but further left.
    const PinochleCard* first = hand.CardAt(0);
    hand.LayOut(true);
    const int descendingX = first->place.x;
    EXPECT_TRUE(first->faceUp);
    EXPECT_TRUE(first->place.shown);
    SetPinochleCardOrderAscending(hooks.m_block, true);
    hand.LayOut(true);
    EXPECT_EQ(hand.CardAt(0), first);
    EXPECT_LT(first->place.x, descendingX);
    // A computer's hand shows its backs, turned to its seat.
    GiveHand(game, 1, "KH QH");
    game.GetPlayer(1)->hand->LayOut(true);
    EXPECT_FALSE(CardIn(1, "KH")->faceUp);
    EXPECT_EQ(CardIn(1, "KH")->place.orientation, 3);
}

// In every shown row a card lies over the one before it, left to right or top to bottom, so no
// card hides the corner of the next: a meld on the table, the human's hand and every hand shown.
TEST_F(PinochleTableTest, AShownRowStacksEachCardOverTheOneBeforeIt) {
    // Takes the shown cards of one hand, sorts them by place and expects the priority to rise
    // strictly. It suits a single row, so the hands given to it must be short enough not to wrap.
    const auto expectRising = [&](int player, const char* what) {
        PinochleHand& hand = *game.GetPlayer(player)->hand;
        std::vector<const PinochleCard*> row;
        for (int i = 0; i < hand.Size(); ++i)
            if (hand.CardAt(i)->place.shown) row.push_back(hand.CardAt(i));
        // With fewer than two shown cards the loop below would compare nothing and pass.
        ASSERT_GE(row.size(), 2u) << what;
        std::sort(row.begin(), row.end(), [](const PinochleCard* a, const PinochleCard* b) {
            // Along a row just one coordinate changes, so the sum of x and y orders a level row
            // from left to right and an upright one from top to bottom.
            return a->place.x + a->place.y < b->place.x + b->place.y;
        });
        for (size_t k = 1; k < row.size(); ++k)
            EXPECT_GT(row[k]->place.priority, row[k - 1]->place.priority) << what << ", card " << k;
    };
    ASSERT_NO_FATAL_FAILURE(LayOutWestsMarriage());
    expectRising(1, "West's meld");

    hooks.m_bHumanSouth = true;
    Table(PGT_TEAMAUCTION, SPADES);
    const char* const hands[4] = {"9D AD 9C AS KS", "10H JH QC KC AC", "9H AH 10S JS QS", "10D JD QD KD 10C"};
    for (int player = 0; player < 4; ++player) GiveHand(game, player, hands[player]);
    game.GetPlayer(0)->hand->LayOut(true);
    expectRising(0, "the human's hand");
    // Computers' hands otherwise show their backs. With this set, they are laid out as shown
    // hands.
    game.showAllHands = true;
    for (int player = 1; player < 4; ++player) {
        game.GetPlayer(player)->hand->LayOut(true);
        expectRising(player, "a shown hand");
    }
}

// Every hand and every meld laid from one, in each game, face up and face down, lies beside the
// plaques and figures, none on them: a figure's frame lies 13 right of and 7 below its place,
// its plaque 8 left of and 75 below it.
TEST_F(PinochleTableTest, HandsAndMeldsLieBesideEveryPlaqueAndFigure) {
    struct Box {
        int left, top, width, height;
        // The comparisons are strict, so boxes that merely touch do not overlap: a card from 0 to
        // 71 is clear of a box that starts at 71.
        bool Overlaps(const Box& o) const {
            return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
                   o.top < top + height;
        }
    };
    for (int type : {PGT_TEAMAUCTION, PGT_DOUBLEPACK, PGT_TWOHANDPINOCHLE}) {
        SetPinochleGameType(hooks.m_block, type);
        const bool twoHand = type == PGT_TWOHANDPINOCHLE;
        // The largest hand tried. With 12 cards there are 78 pairs of size and index, and with the
        // two flags 312 card places for each position.
        const int full = type == PGT_DOUBLEPACK ? 20 : 12;
        for (int position = 0; position < 4; ++position) {
            if (twoHand && (position == 1 || position == 3)) continue;
            // Cards at the side seats lie turned, so their width and height change places: 96 by
            // 71 instead of 71 by 96.
            const bool upright = position == 0 || position == 2;
            for (int size = 1; size <= full; ++size)
                for (int n = 0; n < size; ++n)
                    for (bool faceUp : {false, true})
                        for (bool reversed : {false, true}) {
                            const PinochlePoint at =
                                game.GetHandCardPosition(position, n, size, faceUp, reversed);
                            const Box card{at.x, at.y, upright ? 71 : 96, upright ? 96 : 71};
                            // Each card is held against all occupied seats and not just its own,
                            // since a long hand can reach towards a neighbour's plaque.
                            for (int seat = 0; seat < 4; ++seat) {
                                if (twoHand && (seat == 1 || seat == 3)) continue;
                                const PinochlePoint place = game.GetPlaquePosition(seat);
                                const std::string what = std::to_string(type) + " position " +
                                                         std::to_string(position) + " card " +
                                                         std::to_string(n) + " of " + std::to_string(size) +
                                                         " on seat " + std::to_string(seat);
                                EXPECT_FALSE(card.Overlaps({place.x - 8, place.y + 75, 116, 58}))
                                    << what << "'s plaque";
                                // For example, the last card of South's twelve in the team auction
                                // starts at 242 + 11 * 20 = 462 and ends at 533, short of the
                                // figure's left edge at 540 + 13 = 553.
                                EXPECT_FALSE(card.Overlaps({place.x + 13, place.y + 7, 82, 77}))
                                    << what << "'s figure";
                            }
                        }
        }
    }
}

TEST_F(PinochleTableTest, MeldIsLaidOutFaceUpAndTheRestHidden) {
    // Stops this test if the helper's own assertion failed, because the checks below rely on the
    // meld being laid out.
    ASSERT_NO_FATAL_FAILURE(LayOutWestsMarriage());
    EXPECT_TRUE(CardIn(1, "KH")->place.shown && CardIn(1, "KH")->faceUp);
    EXPECT_TRUE(CardIn(1, "QH")->place.shown);
    EXPECT_FALSE(CardIn(1, "9C")->place.shown);

    // Two-hand: the groups lie on the table beside the hand.
    SetPinochleGameType(hooks.m_block, PGT_TWOHANDPINOCHLE);
    SetUpTable(game, SPADES);
    game.SeatPlayers(false);
    GiveHand(game, 0, "KH QH QS JD 9C 9D");
    PinochlePlayer& south = *game.GetPlayer(0);
    south.SelectAllCards(true);
    // Groups are numbered in the order the melds are taken, so the marriage becomes group 0 and
    // the pinochle group 1 of two. The pinochle joins a spade and a diamond and so is taken with
    // NOSUIT.
    ASSERT_TRUE(south.TakeMeld(mtMarriage, HEARTS));
    ASSERT_TRUE(south.TakeMeld(mtPinochle, NOSUIT));
    south.SelectAllCards(false);
    south.hand->LayOutWithMeld();
    const PinochlePoint marriage = PinochleGame::GetMeldTilePosition(false, 0, 0, 2);
    const PinochlePoint pinochle = PinochleGame::GetMeldTilePosition(false, 0, 1, 2);
    EXPECT_EQ(CardIn(0, "KH")->place.x, marriage.x);
    // The pinochle is the second of two groups and lies 80 to the left of the marriage, at 75.
    EXPECT_EQ(CardIn(0, "QS")->place.x, pinochle.x);
    EXPECT_EQ(CardIn(0, "QH")->place.y, marriage.y);
    // Within a group the queen has the first tile and the king lies 35 below her.
    EXPECT_EQ(CardIn(0, "KH")->place.y, marriage.y + 35);
    // Cards outside the melds stay in the hand's own row at the bottom of the table.
    EXPECT_GE(CardIn(0, "9C")->place.y, 390);
}

TEST_F(PinochleTableTest, APlayedCardLiesAtItsSeatsPlaceAboveTheCardsBeforeIt) {
    Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "AH 9C");
    GiveHand(game, 1, "KH");
    game.leader = 0;
    Play(0, "AH");
    Play(1, "KH");
    // These pointers are taken while the cards are in the trick, because the last checks look at
    // the same two cards after the trick has been collected.
    const PinochleCard* lead = game.GetPlayer(0)->cardPlayed;
    const PinochleCard* second = game.GetPlayer(1)->cardPlayed;
    EXPECT_EQ(lead->place.x, 362);
    // The card led gets 151 and the next one 152, so each later card covers the one before it.
    EXPECT_EQ(lead->place.priority, 151);
    EXPECT_EQ(second->place.x, 279);
    EXPECT_EQ(second->place.priority, 152);
    EXPECT_TRUE(second->faceUp);
    // A collected trick leaves the table.
    GiveHand(game, 2, "9H");
    GiveHand(game, 3, "10H");
    Play(2, "9H");
    Play(3, "10H");
    // All four seats have played by now, so the trick is complete before it is collected and then
    // finished.
    game.CollectTrick();
    game.FinishTrick();
    EXPECT_FALSE(lead->place.shown);
    EXPECT_FALSE(second->place.shown);
}

TEST_F(PinochleTableTest, AClickPlaysALegalCardAndShowsTheReasonForAnother) {
    HumanToPlay(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 1, "KH");
    GiveHand(game, 0, "AH 9C");
    game.leader = 1;
    Play(1, "KH");
    game.currentPlayer = 0;
    // South holds a heart and must follow West's king, so the club is refused with one message and
    // stays in the hand.
    EXPECT_EQ(game.ClickCard(CardIn(0, "9C")), PINOCHLE_CARD_REFUSED);
    EXPECT_EQ(hooks.m_nMessages, 1);
    EXPECT_EQ(game.GetPlayer(0)->cardPlayed, nullptr);
    EXPECT_EQ(game.ClickCard(CardIn(0, "AH")), PINOCHLE_CARD_PLAYED);
    ASSERT_NE(game.GetPlayer(0)->cardPlayed, nullptr);
    EXPECT_EQ(game.GetPlayer(0)->cardPlayed->rank, ACEHIGH);
    EXPECT_EQ(game.GetNextState(), 14);
    // Not his turn any more: the next click does nothing.
    EXPECT_EQ(game.ClickCard(CardIn(0, "9C")), PINOCHLE_CARD_IGNORED);
    EXPECT_STREQ(PinochleGame::GetInvalidPlayKey(PINOCHLE_MUST_BEAT_TRUMP), "SID_PINOCHLE_MUSTBEATTRUMP");
    // A code without a text gives null and not an empty string, so callers have to check before
    // they use the key.
    EXPECT_EQ(PinochleGame::GetInvalidPlayKey(4), nullptr);
}

TEST_F(PinochleTableTest, TwoHandPlaysAnyCardByClickWhileTheStockLasts) {
    HumanToPlay(PGT_TWOHANDPINOCHLE, SPADES);
    game.SeatPlayers(false);
    GiveHand(game, 1, "KH");
    GiveHand(game, 0, "AH 9C");
    game.leader = 1;
    // Trick 12 is the last one with a stock: two hands of 12 leave 24 of the 48 cards, and two are
    // drawn after each trick. The club that a team game refuses on a led heart is therefore legal
    // here.
    game.trickNumber = 12;
    Play(1, "KH");
    game.currentPlayer = 0;
    EXPECT_EQ(game.ClickCard(CardIn(0, "9C")), PINOCHLE_CARD_PLAYED);
    EXPECT_EQ(hooks.m_nMessages, 0);
}

TEST_F(PinochleTableTest, ADropPlaysOnlyInsideThePlayAreaAndOutsideGoesBackQuietly) {
    HumanToPlay(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 1, "KH");
    GiveHand(game, 0, "AH 9C");
    game.leader = 1;
    Play(1, "KH");
    game.currentPlayer = 0;
    // The second argument says whether the card fell inside the play area. That is decided before
    // legality, so outside it a legal ace and an illegal nine both go back with no message, and
    // the turn stays open for the next drop.
    EXPECT_EQ(game.DropCard(CardIn(0, "AH"), false), PINOCHLE_CARD_RETURNED);
    EXPECT_EQ(game.DropCard(CardIn(0, "9C"), false), PINOCHLE_CARD_RETURNED);
    EXPECT_EQ(hooks.m_nMessages, 0);
    EXPECT_EQ(game.DropCard(CardIn(0, "9C"), true), PINOCHLE_CARD_REFUSED);
    EXPECT_EQ(hooks.m_nMessages, 1);
    EXPECT_EQ(game.DropCard(CardIn(0, "AH"), true), PINOCHLE_CARD_PLAYED);
}

TEST_F(PinochleTableTest, WhileTheMeldBoxTakesPicksAClickSelectsAndTheDoneButtonFollows) {
    HumanToPlay(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "KH QH 9C");
    // Undoes for South what the helper set, since a player whose meld is already done would have
    // nothing to pick.
    game.GetPlayer(0)->didMeld = false;
    game.currentPlayer = 0;
    game.meldBoxMode = 1;
    game.meldingPlayer = game.GetPlayer(0);
    PinochleCard* king = CardIn(0, "KH");
    EXPECT_TRUE(game.IsEnteringMeld());
    // While melds are entered a click must not play the card; picks come in through
    // ToggleCardSelection.
    EXPECT_EQ(game.ClickCard(king), PINOCHLE_CARD_IGNORED);
    EXPECT_EQ(game.ToggleCardSelection(king), PINOCHLE_CARD_TOGGLED);
    EXPECT_TRUE(king->selected && king->pickedForMeld);
    // A lone king is no meld, so Done is disabled while it is selected. With nothing selected Done
    // is enabled again, so the player can finish without picking more.
    EXPECT_FALSE(hooks.m_bMeldDoneEnabled);
    EXPECT_EQ(game.ToggleCardSelection(king), PINOCHLE_CARD_TOGGLED);
    EXPECT_FALSE(king->selected);
    EXPECT_TRUE(hooks.m_bMeldDoneEnabled);
    // Seats 1 and 3 get the turned marker, and every seat the plain one in two-hand.
    GiveHand(game, 1, "9D");
    EXPECT_EQ(GetPinochleMarkerCel(*CardIn(1, "9D"), false), 1);
    EXPECT_EQ(GetPinochleMarkerCel(*CardIn(1, "9D"), true), 0);
    EXPECT_EQ(GetPinochleMarkerCel(*king, false), 0);
}

TEST_F(PinochleTableTest, ACardOfAComputerOrOutOfTurnIsNotTheHumansToTouch) {
    HumanToPlay(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "AH");
    GiveHand(game, 1, "KH");
    game.currentPlayer = 0;
    game.leader = 0;
    EXPECT_TRUE(game.IsCardActive(CardIn(0, "AH")));
    EXPECT_FALSE(game.IsCardActive(CardIn(1, "KH")));
    game.trumpChosen = false;
    EXPECT_FALSE(game.IsCardActive(CardIn(0, "AH")));
    // Put back so that the last check fails on waitingForHuman alone.
    game.trumpChosen = true;
    game.waitingForHuman = false;
    EXPECT_FALSE(game.IsCardActive(CardIn(0, "AH")));
}

TEST_F(PinochleTableTest, SeatsPlaceTheCharactersAndTwoHandHidesTheSideSeats) {
    SetPinochleGameType(hooks.m_block, PGT_TWOHANDPINOCHLE);
    game.Setup();
    game.NewGame();
    EXPECT_TRUE(hooks.m_characterShown[0]);
    EXPECT_TRUE(hooks.m_characterShown[1]);
    EXPECT_FALSE(hooks.m_characterShown[2]);
    EXPECT_FALSE(hooks.m_characterShown[3]);
    // The hooks count characters by player and not by position: in two-hand player 1 sits in the
    // north, at that position's plaque place of 245, 15.
    EXPECT_EQ(hooks.m_characterX[1], 245);
    EXPECT_EQ(hooks.m_characterY[1], 15);
    SetPinochleGameType(hooks.m_block, PGT_TEAMAUCTION);
    // The same game goes from two players to four with no new Setup, so NewGame itself must bring
    // the hidden side seats back.
    game.NewGame();
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(hooks.m_characterShown[seat]) << seat;
    EXPECT_EQ(hooks.m_characterX[3], 691);
}

TEST_F(PinochleTableTest, DiagnosticsNamePositionsCardsMovesAndLineStates) {
    Table(PGT_TEAMAUCTION, SPADES);
    EXPECT_STREQ(PinochleGame::GetPositionName(1), "WEST ");
    EXPECT_STREQ(PinochleGame::GetPositionName(7), "Error");
    char text[64];
    // Ranks are padded to two places so that cards line up: " JD" beside "10H". A suit of 0 adds
    // no letter, which leaves " 9".
    PinochleGame::FormatCard(text, sizeof text, JACK, DIAMONDS);
    EXPECT_STREQ(text, " JD");
    PinochleGame::FormatCard(text, sizeof text, TEN, HEARTS);
    EXPECT_STREQ(text, "10H");
    PinochleGame::FormatCard(text, sizeof text, NINE, 0);
    EXPECT_STREQ(text, " 9");
    EXPECT_STREQ(PinochleGame::GetLineStateName(PSL_DIX), "PSL_DIX");
    EXPECT_STREQ(PinochleGame::GetLineStateName(9), "");
    PinochleMove move;
    move.type = GMPI_BID;
    // The bid is split over two bytes, low byte first. 250 fits in the first and leaves 0 in the
    // second; a bid of 300 would give 44 and 1.
    move.values[0] = 250 & 0xFF;
    move.values[1] = 250 >> 8;
    // The move itself carries no player. The name in the text comes from currentPlayer, here 2 for
    // NORTH.
    game.currentPlayer = 2;
    game.DescribeMove(move, text, sizeof text);
    EXPECT_STREQ(text, "BID: NORTH 250");
    move.type = GMPI_PASS;
    // A passed card takes one byte, with the rank in the low four bits and the suit above them.
    // The shift binds tighter than the or, so no brackets are needed.
    move.values[0] = static_cast<uint8_t>(ACEHIGH | SPADES << 4);
    move.values[1] = static_cast<uint8_t>(NINE | CLUBS << 4);
    move.values[2] = static_cast<uint8_t>(QUEEN | HEARTS << 4);
    game.DescribeMove(move, text, sizeof text);
    EXPECT_STREQ(text, "PASS: NORTH:  AS  9C  QH");
    // The buffer still holds the PASS text, so a move type without a description has to clear it
    // and not just leave it alone.
    move.type = 6;
    game.DescribeMove(move, text, sizeof text);
    EXPECT_STREQ(text, "");
}

}  // namespace pinochletable_tests
