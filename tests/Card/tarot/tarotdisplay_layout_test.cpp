// Where the Tarot table lays its cards (the hands of 17, 18 and 24 cards at each seat, face up
// and face down, South's in two rows above 18, and how they overlap, leaving South's indices
// whole) and which message a refused move shows.
#include <gtest/gtest.h>

#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotstate.h"

namespace tarotdisplay_layout_tests {

// flip as the table passes it: not (face up and not north).
bool Flip(int seat, bool faceUp) {
    return !(faceUp && seat != TAROT_NORTH);
}

TEST(TarotDisplayLayoutTest, HandsLieInRowsAndColumnsByTheirSize) {
    struct Case {
        int seat;
        bool faceUp;
        int handSize;
        int index;
        int x, y;
    } cases[] = {
        {TAROT_SOUTH, true, 18, 0, 20, 420},   {TAROT_SOUTH, true, 18, 1, 45, 420},
        {TAROT_SOUTH, true, 18, 17, 445, 420}, {TAROT_SOUTH, true, 24, 0, 95, 392},
        {TAROT_SOUTH, true, 24, 1, 120, 392},  {TAROT_SOUTH, true, 24, 12, 95, 420},
        {TAROT_SOUTH, true, 24, 23, 370, 420}, {TAROT_SOUTH, true, 19, 9, 345, 392},
        {TAROT_SOUTH, true, 19, 10, 132, 420}, {TAROT_SOUTH, false, 24, 0, 20, 420},
        {TAROT_SOUTH, true, 17, 0, 32, 420},   {TAROT_EAST, false, 18, 0, 583, 320},
        {TAROT_EAST, false, 18, 17, 583, 150}, {TAROT_NORTH, false, 18, 0, 555, 4},
        {TAROT_NORTH, false, 18, 17, 300, 4},  {TAROT_NORTH, true, 18, 0, 300, 4},
        {TAROT_WEST, false, 18, 0, 121, 150},  {TAROT_WEST, true, 18, 0, 121, 150},
        {TAROT_EAST, true, 18, 0, 583, 320},
    };
    for (const Case& c : cases) {
        const TrickPoint p =
            TarotDisplay::GetHandCardPosition(c.seat, c.index, c.handSize, c.faceUp, Flip(c.seat, c.faceUp));
        EXPECT_EQ(p.x, c.x) << c.seat << " " << c.handSize << " " << c.index;
        EXPECT_EQ(p.y, c.y) << c.seat << " " << c.handSize << " " << c.index;
    }
}

// South's own cards, face up at every hand size up to the taker's 24: no card lies on the corner
// of one drawn before it, so every index reads whole, a trump's two digits too.
TEST(TarotDisplayLayoutTest, SouthsHandLeavesEveryIndexUncovered) {
    constexpr int kCardWidth = 71, kCardHeight = 96;
    // The trump's two-digit index at the top left, with the rank and suit of the other cards.
    constexpr int kIndexWidth = 23, kIndexHeight = 27;
    for (int size = 1; size <= TAROT_HAND_SLOTS; ++size)
        for (int n = 0; n < size; ++n) {
            const TrickPoint at = TarotDisplay::GetHandCardPosition(TAROT_SOUTH, n, size, true, false);
            const int priority = TarotDisplay::GetHandCardPriority(TAROT_SOUTH, n, size, true, false);
            for (int over = 0; over < size; ++over) {
                if (TarotDisplay::GetHandCardPriority(TAROT_SOUTH, over, size, true, false) <= priority)
                    continue;
                const TrickPoint top =
                    TarotDisplay::GetHandCardPosition(TAROT_SOUTH, over, size, true, false);
                const bool covers = top.x < at.x + kIndexWidth && at.x < top.x + kCardWidth &&
                                    top.y < at.y + kIndexHeight && at.y < top.y + kCardHeight;
                EXPECT_FALSE(covers) << "card " << over << " on card " << n << "'s index in a hand of "
                                     << size;
            }
        }
}

TEST(TarotDisplayLayoutTest, LaterCardsLieOnEarlierOnesTwoPrioritiesApart) {
    EXPECT_EQ(TarotDisplay::GetHandCardPriority(TAROT_SOUTH, 0, 18, true, false), -1);
    EXPECT_EQ(TarotDisplay::GetHandCardPriority(TAROT_SOUTH, 5, 18, true, false), 9);
    EXPECT_EQ(TarotDisplay::GetHandCardPriority(TAROT_EAST, 0, 18, false, true), 33);
    EXPECT_EQ(TarotDisplay::GetHandCardPriority(TAROT_EAST, 17, 18, false, true), -1);
}

TEST(TarotDisplayLayoutTest, CharactersAndPlayedCardsHaveTheirPlaces) {
    EXPECT_EQ(TarotDisplay::GetCharacterPosition(TAROT_EAST).x, 690);
    EXPECT_EQ(TarotDisplay::GetCharacterPosition(TAROT_NORTH).y, 2);
    EXPECT_EQ(TarotDisplay::GetPlayedCardPosition(TAROT_SOUTH).y, 282);
    EXPECT_EQ(TarotDisplay::GetPlayedCardPosition(TAROT_WEST).x, 264);
}

TEST(TarotDisplayLayoutTest, ARefusedMoveNamesItsCaptionAndText) {
    const char* caption = nullptr;
    const char* text = nullptr;
    EXPECT_FALSE(TarotDisplay::GetInvalidPlayKeys(0, &caption, &text));
    EXPECT_FALSE(TarotDisplay::GetInvalidPlayKeys(12, &caption, &text));
    EXPECT_EQ(caption, nullptr);
    ASSERT_TRUE(TarotDisplay::GetInvalidPlayKeys(TAROT_REASON_MUSTOVERTRUMP, &caption, &text));
    EXPECT_STREQ(caption, "SID_GENERIC_INVALIDPLAY");
    EXPECT_STREQ(text, "SID_TAROT_MUSTOVERTRUMP");
    ASSERT_TRUE(TarotDisplay::GetInvalidPlayKeys(TAROT_REASON_NOTRUMPDISCARD, &caption, &text));
    EXPECT_STREQ(caption, "SID_TAROT_CHIENDISCARD");
    EXPECT_STREQ(text, "SID_TAROT_MAYNOTDISCARDTRUMP");
    ASSERT_TRUE(TarotDisplay::GetInvalidPlayKeys(TAROT_REASON_INCOMPLETEPOIGNEE, &caption, &text));
    EXPECT_STREQ(caption, "SID_TAROT_POIGNEE");
    EXPECT_STREQ(text, "SID_TAROT_INCOMPLETEPOIGNEE");
}

}  // namespace tarotdisplay_layout_tests
