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

}  // namespace cardgamedescriptor_tests
