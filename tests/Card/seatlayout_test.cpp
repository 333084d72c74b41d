// Where the tables with seats lay their hands: at every hand size, face up and face down (and
// Bridge's dummy), no card of a hand lies on a seat's name plaque or its figure. The tester's
// switch that shows every hand with wider steps is left aside.
#include <gtest/gtest.h>

#include <string>

#include "Card/bridge/bridgestate.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsplayerdisplay.h"
#include "Card/euchre/euchregame.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/spite/spitedisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotstate.h"
#include "shell/card/cardpictures.h"
#include "shell/look/picturenumbers.h"

namespace seatlayout_tests {

// A rectangle in screen pixels, with left and top naming its upper left corner and top growing
// downward. Cards, plaques and figures are all turned into this one form so that a single test can
// compare any two of them.
struct Box {
    int left, top, width, height;
    // Two boxes overlap only if their spans meet both across and down. The comparisons are strict,
    // so boxes that merely share an edge do not count. A figure placed for x = 0 starts at 13 and
    // is 82 wide, so its right edge is 95: a card with left at 95 is clear, while one at 94
    // overlaps by a pixel if their rows meet too.
    bool Overlaps(const Box& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
               o.top < top + height;
    }
};

// The card room puts a plaque 8 pixels left of and 75 below its character; the figure's frame
// as the real window draws it lies 13 right of and 7 below the character's place.
Box PlaqueOf(int x, int y) {
    // The plaque is derived from the character's place, so moving a seat moves its plaque with it.
    // A character at (100, 200) has its plaque's corner at (92, 275).
    return {x - 8, y + 75, pictures::kPlaqueWidth, pictures::kPlaqueHeight};
}
Box FigureOf(int x, int y) {
    // The offsets and size are fixed numbers here, not read from the drawing code, so they must be
    // changed by hand if the figure's frame changes. A character at (100, 200) gives a box from
    // (113, 207) to (195, 284).
    return {x + 13, y + 7, 82, 77};
}

// A card lying on its side swaps width and height, but x and y stay its upper left corner either
// way. Passing the wrong flag would test a box of the wrong shape at the right place.
Box CardAt(int x, int y, bool upright) {
    return {x, y, upright ? kCardWidth : kCardHeight, upright ? kCardHeight : kCardWidth};
}

// Every seat's plaque and figure against one card.
template <class SeatPlace>
void ExpectClearOfSeats(const Box& card, int seats, SeatPlace place, const std::string& what) {
    // Every seat is checked, not just the card's owner, because a long hand can reach into a
    // neighbour's corner. The checks are EXPECT and not ASSERT, so one run reports each collision
    // instead of stopping at the first.
    for (int seat = 0; seat < seats; ++seat) {
        // These are filled in by place, which gives each game's own point type a common form; the
        // zeros are only a starting value.
        int x = 0, y = 0;
        place(seat, x, y);
        EXPECT_FALSE(card.Overlaps(PlaqueOf(x, y))) << what << " on seat " << seat << "'s plaque";
        EXPECT_FALSE(card.Overlaps(FigureOf(x, y))) << what << " on seat " << seat << "'s figure";
    }
}

TEST(SeatLayoutTest, BridgeHandsAndTheDummyLieBesideThePlaquesAndFigures) {
    // Adapts Bridge's point to the two plain ints that the shared check wants. The other tests do
    // the same with their own layout calls.
    auto place = [](int seat, int& x, int& y) {
        const BridgePoint at = BridgeDisplay::GetCharacterPosition(seat);
        x = at.x, y = at.y;
    };
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; ++seat) {
        // West and East hold their cards lying on their sides, so this is passed on negated as the
        // upright flag.
        const bool side = seat == WEST || seat == EAST;
        // Each size is tried because a card's place depends on the size as well as on its index.
        // One card is played to a trick, so the number of tricks is also the full hand.
        for (int size = 1; size <= BRIDGE_NUM_TRICKS; ++size)
            for (int n = 0; n < size; ++n) {
                const std::string what = "seat " + std::to_string(seat) + " card " + std::to_string(n) +
                                         " of " + std::to_string(size);
                for (bool faceUp : {false, true}) {
                    // False only for a face-up hand at a seat other than North. A face-down hand
                    // gives true at all seats, and North gives true both ways.
                    const bool facing = !(faceUp && seat != NORTH);
                    const BridgePoint at = BridgeDisplay::GetHandCardPosition(seat, n, size, faceUp, facing);
                    ExpectClearOfSeats(CardAt(at.x, at.y, !side), BRIDGE_NUM_PLAYERS, place,
                                       what + (faceUp ? " face up" : ""));
                }
                // The dummy stands upright.
                const BridgePoint at = BridgeDisplay::GetDummyCardPosition(seat, n, size, true);
                // Upright is true even for West and East, whose hand cards were tested sideways
                // just above, so a side seat's dummy takes up a different shape.
                ExpectClearOfSeats(CardAt(at.x, at.y, true), BRIDGE_NUM_PLAYERS, place,
                                   what + " of the dummy");
            }
    }
}

TEST(SeatLayoutTest, CrazyEightsHandsLieBesideThePlaquesAndFigures) {
    auto place = [](int position, int& x, int& y) {
        const CrazySeatLayout layout = CrazyDisplay::GetLayoutOfPosition(position);
        x = layout.characterX, y = layout.characterY;
    };
    for (int position = 0; position < CRAZY_NUM_PLAYERS; ++position) {
        // A hand that runs across the table has upright cards; one that runs down it has them on
        // their sides.
        const bool upright = CrazyDisplay::GetLayoutOfPosition(position).horizontal != 0;
        // The hands of a long game: up to half the pack.
        for (int size = 1; size <= 26; ++size)
            for (int n = 0; n < size; ++n)
                for (bool faceDown : {false, true}) {
                    // The hand size comes before the card's index here, the reverse of the Bridge,
                    // Euchre and Tarot calls. Sizes 1 to 26 make 351 cards, and both faces make
                    // 702 places for each position.
                    const CrazyPoint at = CrazyPlayerDisplay::GetCardPositionIn(position, size, n, faceDown);
                    ExpectClearOfSeats(CardAt(at.x, at.y, upright), CRAZY_NUM_PLAYERS, place,
                                       "position " + std::to_string(position) + " card " + std::to_string(n) +
                                           " of " + std::to_string(size) + (faceDown ? " face down" : ""));
                }
    }
}

TEST(SeatLayoutTest, OldMaidHandsLieBesideThePlaquesAndFigures) {
    auto place = [](int seat, int& x, int& y) {
        const OldMaidSeatLayout layout = OldMaidDisplay::GetSeatLayout(seat);
        x = layout.character.x, y = layout.character.y;
    };
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        const bool upright = OldMaidDisplay::GetSeatLayout(seat).horizontal;
        for (int size = 1; size <= OLDMAID_HAND_SLOTS; ++size) {
            // Not const, because the loop below walks it along the hand. The start depends on the
            // hand's size, so it is asked for again for each size.
            OldMaidPoint at = OldMaidDisplay::GetFirstCardPosition(seat, size);
            // The step is the same for all sizes, so card n lies at the first card's place plus n
            // steps. The loop adds the step only after a card is checked, so the first card is
            // tested where it starts.
            const OldMaidPoint step = OldMaidDisplay::GetCardStep(seat, false);
            for (int n = 0; n < size; ++n, at.x += step.x, at.y += step.y)
                ExpectClearOfSeats(CardAt(at.x, at.y, upright), OLDMAID_NUM_PLAYERS, place,
                                   "seat " + std::to_string(seat) + " card " + std::to_string(n) + " of " +
                                       std::to_string(size));
        }
    }
}

TEST(SeatLayoutTest, SpiteAndMaliceHandsLieBesideTheFigures) {
    // Used directly in the loop below and not through ExpectClearOfSeats, since that would test
    // the plaques as well and this test covers the figures alone.
    auto place = [](int seat, int& x, int& y) {
        const SpitePoint at = SpiteDisplay::GetSeatPosition(seat);
        x = at.x, y = at.y;
    };
    for (int seat = 0; seat < SPITE_NUM_PLAYERS; ++seat)
        for (int k = 0; k < SPITE_HAND_SLOTS; ++k) {
            // The place depends only on the seat and the slot, not on how many cards are held, so
            // there is no loop over hand sizes.
            const SpitePoint at = SpiteDisplay::GetHandCardPosition(seat, k);
            // Cards are upright at every seat in this game, so no seat needs the sideways shape.
            const Box card = CardAt(at.x, at.y, true);
            for (int other = 0; other < SPITE_NUM_PLAYERS; ++other) {
                int x = 0, y = 0;
                place(other, x, y);
                EXPECT_FALSE(card.Overlaps(FigureOf(x, y)))
                    << "seat " << seat << " card " << k << " on seat " << other << "'s figure";
            }
        }
}

TEST(SeatLayoutTest, EuchreHandsLieBesideThePlaquesAndFigures) {
    auto place = [](int position, int& x, int& y) {
        const EuchrePoint at = Euchre_Game::GetCharacterPosition(position);
        x = at.x, y = at.y;
    };
    // Counting from North to West reaches all the positions only while their constants run in
    // order without gaps, with these two at the ends.
    for (int position = EUCHRE_POS_NORTH; position <= EUCHRE_POS_WEST; ++position) {
        const bool upright = position == EUCHRE_POS_NORTH || position == EUCHRE_POS_SOUTH;
        // The dealer holds six while he discards.
        for (int size = 1; size <= EUCHRE_HAND_SIZE + 1; ++size)
            for (int n = 0; n < size; ++n)
                for (bool faceUp : {false, true})
                    for (bool flip : {false, true}) {
                        // Face and flip are tried in all four combinations, since both are handed
                        // to the layout and either may move the card.
                        const EuchrePoint at =
                            Euchre_Game::GetHandCardPosition(position, n, size, faceUp, flip);
                        // The 4 makes the helper ask for positions 0 to 3, so the seats checked
                        // against rest on that numbering, while the outer loop goes by the named
                        // constants.
                        ExpectClearOfSeats(CardAt(at.x, at.y, upright), 4, place,
                                           "position " + std::to_string(position) + " card " +
                                               std::to_string(n) + " of " + std::to_string(size) +
                                               (faceUp ? " face up" : ""));
                    }
    }
}

TEST(SeatLayoutTest, TarotHandsLieBesideThePlaquesAndFigures) {
    auto place = [](int seat, int& x, int& y) {
        const TrickPoint at = TarotDisplay::GetCharacterPosition(seat);
        x = at.x, y = at.y;
    };
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        // North and South have upright cards; the remaining seats have theirs on their sides.
        const bool upright = seat == TAROT_NORTH || seat == TAROT_SOUTH;
        // Up to the taker's hand with the chien in it.
        for (int size = 1; size <= TAROT_HAND_SLOTS; ++size)
            for (int n = 0; n < size; ++n)
                for (bool faceUp : {false, true}) {
                    // Only faceUp varies; the last argument stays false throughout, so places laid
                    // out with it true are not covered here.
                    const TrickPoint at = TarotDisplay::GetHandCardPosition(seat, n, size, faceUp, false);
                    ExpectClearOfSeats(CardAt(at.x, at.y, upright), TAROT_NUM_PLAYERS, place,
                                       "seat " + std::to_string(seat) + " card " + std::to_string(n) +
                                           " of " + std::to_string(size) + (faceUp ? " face up" : ""));
                }
    }
}

}  // namespace seatlayout_tests
