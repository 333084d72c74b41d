#include "shell/card/cardpictures.h"

#include <gtest/gtest.h>

#include "tests/support/apptestfixture.h"

namespace cardpictures_tests {

using dravo_test::AppSandboxTest;

class CardPicturesTest : public AppSandboxTest {
protected:
    static CardPictureChoices With(int front, int back = kDefaultCardBack) {
        CardPictureChoices choices;
        choices.cardFrontPicture = front;
        choices.cardBack = back;
        return choices;
    }
};

TEST_F(CardPicturesTest, ViewAndCelOfFacesJokersAndBacks) {
    struct Case {
        int front;
        CardCode card;
        bool faceDown;
        int variant;
        int view;
        int cel;
    };
    const CardCode queenOfHearts = MakeCard(QUEEN, HEARTS), aceOfClubs = MakeCard(1, CLUBS);
    // clang-format off
    const Case cases[] = {
        // A whole face set: one picture per variant, a frame per card (clubs first, two to ace).
        {3150000, queenOfHearts,             false, 0, 3150000, 36},
        {3150000, queenOfHearts,             false, 2, 3150002, 36},
        {3150000, aceOfClubs,                false, 0, 3150000, 12},
        {3150000, MakeCard(ACEHIGH, CLUBS),  false, 0, 3150000, 12},
        {3150000, MakeCard(TWO, CLUBS),      false, 0, 3150000, 0},
        {3150000, MakeCard(1, SPADES),       false, 3, 3150003, 51},
        {3150116, MakeCard(TEN, DIAMONDS),   false, 1, 3150117, 21},
        // Jokers: the older sets' own one-frame pictures from the base 27300, else the set's frames.
        {3150000, MakeCard(JOKER, CLUBS),    false, 0, 27309, 0},
        {3150000, MakeCard(JOKER, DIAMONDS), false, 0, 27308, 0},
        {2800,    MakeCard(JOKER, DIAMONDS), false, 0, 27300, 0},
        {27694,   MakeCard(JOKER, CLUBS),    false, 0, 27303, 0},
        {3150001, MakeCard(JOKER, DIAMONDS), false, 0, 27310, 0},
        {3150144, MakeCard(JOKER, DIAMONDS), false, 2, 3150146, 52},
        {3150168, MakeCard(JOKER, CLUBS),    false, 1, 3150169, 53},
        // One picture per card: spades, clubs, diamonds, hearts from the ace.
        {2800,    MakeCard(TWO, SPADES),     false, 0, 2801, 0},
        {2800,    aceOfClubs,                false, 0, 2813, 0},
        {2800,    MakeCard(KING, HEARTS),    false, 0, 2851, 0},
        {2800,    MakeCard(ACEHIGH, DIAMONDS), false, 0, 2826, 0},
        // Backs: the card back, the variant as frame.
        {3150000, FACE_DOWN_CARD,            false, 3, 3150650, 3},
        {3150000, queenOfHearts,             true,  2, 3150650, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CardPictureChoices choices = With(c.front, 3150650);
        EXPECT_EQ(GetCardViewNumber(c.card, c.faceDown, c.variant, choices), c.view)
            << c.front << " card " << std::hex << c.card;
        EXPECT_EQ(GetCardCelNumber(c.card, c.variant, c.faceDown, choices), c.cel)
            << c.front << " card " << std::hex << c.card;
    }
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(CardPicturesTest, CodesNoPictureHoldsAreReportedAndGetTheFirstFrame) {
    // A joker of a set the joker table does not know keeps the set, with an assertion.
    EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, CLUBS), false, 1, With(3150116)), 3150117);
    EXPECT_EQ(CountAsserts("false"), 1);
    // A card no set holds draws the first frame rather than one past the set.
    EXPECT_EQ(GetCardCelNumber(EMPTY_CARD, 0, false, With(3150116)), 0);
    EXPECT_EQ(GetCardCelNumber(MakeCard(JOKER, HEARTS), 0, false, With(3150144)), 0);
    EXPECT_EQ(CountAsserts("false"), 3);
    // An unknown suit in a one-picture-per-card set counts as spades.
    EXPECT_EQ(GetCardViewNumber(MakeCard(TWO, 7), false, 0, With(2800)), 2801);
    EXPECT_EQ(CountAsserts("false"), 4);
}

TEST_F(CardPicturesTest, TheInstalledSourceAnswersTheShortForms) {
    EXPECT_EQ(GetCardViewNumber(MakeCard(QUEEN, HEARTS), false, 0), kPlainCardFrontPicture);
    EXPECT_EQ(GetCardViewNumber(FACE_DOWN_CARD, false, 0), kDefaultCardBack);
    SetCardPictureChoicesSource([] { return CardPictureChoices{3150643, 3150000, 27300}; });
    EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, CLUBS), false, 0), 27309);
    EXPECT_EQ(GetCardCelNumber(MakeCard(QUEEN, HEARTS), 5, false), 36);
    EXPECT_EQ(GetCardViewNumber(MakeCard(QUEEN, HEARTS), true, 0), 3150643);
    SetCardPictureChoicesSource(nullptr);
    EXPECT_EQ(GetCardViewNumber(FACE_DOWN_CARD, false, 0), kDefaultCardBack);
}

TEST_F(CardPicturesTest, DesignOffsetsAndSetPictures) {
    EXPECT_EQ(GetCardFrontDesignOffset(0), 0);
    EXPECT_EQ(GetCardFrontDesignOffset(1), -4);
    EXPECT_EQ(GetCardFrontDesignOffset(2), 20);
    EXPECT_EQ(GetCardFrontDesignOffset(7), 24);
    EXPECT_FALSE(IsCardBackPicture(3149999));
    EXPECT_TRUE(IsCardBackPicture(3150000));
}

}  // namespace cardpictures_tests
