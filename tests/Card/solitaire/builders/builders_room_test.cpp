// The seven open-deal, fan and discard solitaires in the real room, headless at pace 0: the
// variant factory makes each and the room deals it and waits for the player.
#include <gtest/gtest.h>

#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/kit/solkitroom.h"

namespace builders_room_tests {

class BuildersRoomTest : public sol_kit::SolKitRoomTest {};

TEST_F(BuildersRoomTest, TheFactoryMakesEachGameAndTheRoomDealsIt) {
    struct Case {
        int nType;
        int nPiles;
        int nFirstFoundation;
        int nHome;  // cards on the foundations after the deal
    };
    const Case cases[] = {{3, 12, 8, 4},  {0, 6, 5, 0},    {1, 17, 13, 0}, {13, 13, 5, 0},
                          {15, 11, 7, 0}, {22, 20, 16, 4}, {32, 13, 9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        ASSERT_TRUE(Enter(c.nType, 0));
        ASSERT_TRUE(RunUntil([] { return IsSettled(); }));
        ASSERT_EQ(Game().GetType(), c.nType);
        int cards = Game().GetStock() ? Game().GetStock()->GetCount() : 0, home = 0;
        for (int p = 0; p < Game().GetPileCount(); ++p) {
            cards += Game().GetHand(p)->Size();
            if (p >= c.nFirstFoundation && Game().GetHand(p)->GetKind() == SOL_FOUNDATION)
                home += Game().GetHand(p)->Size();
        }
        EXPECT_EQ(Game().GetPileCount(), c.nPiles);
        EXPECT_EQ(cards, 52);
        EXPECT_EQ(home, c.nHome);
        EXPECT_EQ(Game().GetScore(), c.nHome);
        EXPECT_FALSE(Game().m_bGameOver);
        m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
        ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() == nullptr; }));
    }
}

}  // namespace builders_room_tests
