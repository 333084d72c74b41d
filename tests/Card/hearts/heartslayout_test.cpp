// Where the Hearts table and its trick review put what a player reads: the review's points
// plates beside the trick cards, not on them, and West's and East's hands beside their plaques.
#include <gtest/gtest.h>

#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsreviewtricksplayer.h"
#include "shell/card/cardpictures.h"
#include "shell/look/picturenumbers.h"

namespace heartslayout_tests {

struct Box {
    int left, top, width, height;
    bool Overlaps(const Box& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
               o.top < top + height;
    }
};

// South and North hold their cards upright, West and East on their side.
Box CardAt(int seat, int x, int y) {
    const bool upright = seat == HEARTS_SOUTH || seat == HEARTS_NORTH;
    return {x, y, upright ? kCardWidth : kCardHeight, upright ? kCardHeight : kCardWidth};
}

// The review's points plate (menu art: 64 x 20).
constexpr int kPointsPlateWidth = 64;
constexpr int kPointsPlateHeight = 20;

TEST(HeartsLayoutTest, ReviewPointsPlatesLieClearOfEveryTrickCard) {
    for (bool lastTrickOnly : {false, true}) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; ++seat) {
            int x = 0, y = 0;
            HeartsReviewTricksPlayer::GetPointsPlatePosition(seat, lastTrickOnly, x, y);
            const Box plate{x, y, kPointsPlateWidth, kPointsPlateHeight};
            for (int other = 0; other < HEARTS_NUM_PLAYERS; ++other) {
                int cx = 0, cy = 0;
                HeartsReviewTricksPlayer::GetTrickCardPosition(other, lastTrickOnly, cx, cy);
                EXPECT_FALSE(plate.Overlaps(CardAt(other, cx, cy)))
                    << "seat " << seat << "'s plate on seat " << other << "'s card, last trick "
                    << lastTrickOnly;
            }
        }
    }
}

TEST(HeartsLayoutTest, WestAndEastHandsLieBesideTheirPlaques) {
    for (int seat : {HEARTS_WEST, HEARTS_EAST}) {
        const HeartsPoint at = HeartsDisplay::GetPlaquePosition(seat);
        const Box plaque{at.x, at.y, pictures::kPlaqueWidth, pictures::kPlaqueHeight};
        for (bool faceUp : {false, true})
            for (int size = 1; size <= HEARTS_HAND_SIZE; ++size)
                for (int n = 0; n < size; ++n) {
                    const HeartsPoint card = HeartsDisplay::GetHandCardPosition(seat, n, size, faceUp, false);
                    EXPECT_FALSE(plaque.Overlaps(CardAt(seat, card.x, card.y)))
                        << "seat " << seat << ", card " << n << " of " << size << (faceUp ? " face up" : "");
                }
    }
}

TEST(HeartsLayoutTest, WestAndEastPassedCardsStayOffThePassPanel) {
    // The pass panel (menu art: 268 x 206) with a gap the eye sees: cards a few pixels off its
    // edge read as lying on it.
    constexpr int kGap = 8;
    const Box panel{HEARTS_PASS_PANEL_X - kGap, HEARTS_PASS_PANEL_Y, 268 + 2 * kGap, 206};
    for (int seat : {HEARTS_WEST, HEARTS_EAST})
        for (int i = 0; i < 3; ++i) {
            const HeartsPoint card = HeartsDisplay::GetPassCardPosition(seat, i);
            EXPECT_FALSE(panel.Overlaps(CardAt(seat, card.x, card.y))) << "seat " << seat << ", card " << i;
        }
}

}  // namespace heartslayout_tests
