// What the card games' descriptors answer alike: the table of four and the player count a
// table starts with.
#include "Card/cardgamedescriptor.h"

#include <gtest/gtest.h>

#include <memory>

#include "Card/gofish/gofishroominterface.h"
#include "Card/hearts/heartsroominterface.h"
#include "Card/oldmaid/oldmaidroominterface.h"

namespace cardgamedescriptor_tests {

TEST(CardGameDescriptor, TablesOfFourAndTheCountTheyStartWith) {
    struct Case {
        const char* game;
        RoomInterface* (*create)();
        int unchosenCount;  // what a count of 0 becomes
    };
    const Case cases[] = {
        {"hearts", CreateHeartsRoomInterface, 4},
        {"gofish", CreateGoFishRoomInterface, 4},
        {"oldmaid", CreateOldMaidRoomInterface, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        std::unique_ptr<RoomInterface> descriptor(c.create());
        EXPECT_EQ(descriptor->GetMinPlayers(), 4);
        EXPECT_EQ(descriptor->GetMaxPlayers(), 4);
        PlayerCountLimits limits;
        ASSERT_TRUE(descriptor->GetPlayerCountLimits(&limits, -1));
        EXPECT_EQ(limits.m_nPlayers, c.unchosenCount);
        EXPECT_EQ(limits.m_nMinPlayers, 4);
        EXPECT_EQ(limits.m_nMaxPlayers, 4);
        EXPECT_EQ(limits.m_nMinHumans, 1);
        EXPECT_EQ(limits.m_nMaxHumans, 1);
        EXPECT_EQ(limits.m_nMinComputers, 3);
        EXPECT_EQ(limits.m_nMaxComputers, 3);
        PlayerCountLimits chosen;
        chosen.m_nPlayers = 3;
        ASSERT_TRUE(descriptor->GetPlayerCountLimits(&chosen, -1));
        EXPECT_EQ(chosen.m_nPlayers, 3);
        EXPECT_FALSE(descriptor->GetPlayerCountLimits(nullptr, -1));
    }
}

// The games' won shares: the count alone before a game, else the count and its share, each way
// of working the share out rounding a half-hundredth as it always has.
TEST(CardGameDescriptor, WonTextShowsItsShareOnceAGameWasPlayed) {
    using enum CardWonShare;
    struct Case {
        int won;
        int played;
        CardWonShare share;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, FloatTimesFirst, "0"},
        {0, 0, DoubleDivideFirst, "0"},
        {1, 3, FloatTimesFirst, "1 (33.33%)"},
        {2, 2, FloatTimesFirst, "2 (100.00%)"},
        {3, 7, FloatDivideFirst, "3 (42.86%)"},
        {1, 3, FloatDivideFirst, "1 (33.33%)"},
        {1, 1, FloatDivideFirst, "1 (100.00%)"},
        {3, 4, DoubleDivideFirst, "3 (75.00%)"},
        {1, 4, DoubleDivideFirst, "1 (25.00%)"},
        {2, 3, DoubleDivideFirst, "2 (66.67%)"},
        {1, 1, DoubleDivideFirst, "1 (100.00%)"},
        {2, 3, DoubleTimesFirst, "2 (66.67%)"},
        // Shares on a half-hundredth, where the ways part.
        {23, 160, FloatTimesFirst, "23 (14.38%)"},
        {23, 160, FloatDivideFirst, "23 (14.38%)"},
        {23, 160, DoubleTimesFirst, "23 (14.38%)"},
        {23, 160, DoubleDivideFirst, "23 (14.37%)"},
        {47, 160, FloatTimesFirst, "47 (29.38%)"},
        {47, 160, FloatDivideFirst, "47 (29.37%)"},
        {1462, 1491, FloatTimesFirst, "1462 (98.06%)"},
        {1462, 1491, DoubleTimesFirst, "1462 (98.05%)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatWonText(c.won, c.played, c.share), c.text)
            << c.won << " of " << c.played << " way " << static_cast<int>(c.share);
}

}  // namespace cardgamedescriptor_tests
