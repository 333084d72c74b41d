// Klondike in the real room, headless at pace 0: the variant factory makes it, deals come from
// a given card order, and the kit's random player acts through pointer events.
#include <gtest/gtest.h>

#include "Card/solitaire/klondike/klondike.h"
#include "tests/Card/solitaire/kit/solkitroom.h"
#include "tests/Card/solitaire/klondike/klondikekit.h"

namespace klondike_room_tests {

using namespace klondike_test;

// Exercises the Klondike variant behind the room's own shell, settings and save code. Each test
// must call Enter first, because Game and Room dereference the open room. After that a test either
// reads the first deal or deals a known order itself, acts by pointer, and inspects the same game
// object.
class KlondikeRoomTest : public sol_kit::SolKitRoomTest {};

TEST_F(KlondikeRoomTest, TheFactoryMakesKlondikeAndTheRoomDealsIt) {
    ASSERT_TRUE(Enter(kType, kDrawOne));
    auto* game = dynamic_cast<Klondike*>(&Game());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->m_nDrawCount, 1);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(game->GetHand(c)->Size(), c + 1);
    EXPECT_EQ(game->GetStock()->GetCount(), 24);
}

TEST_F(KlondikeRoomTest, RandomPlayThroughTheRoomKeepsTheKitsInvariants) {
    const int types[] = {kDrawThree, kDrawOne, kOneTurn, kMoney};
    ASSERT_TRUE(Enter(kType, kDrawThree));
    for (int t = 0; t < 4; ++t) {
        const uint32_t seed = 40 + static_cast<uint32_t>(t);
        // The options go bit by bit into the profile of the running game, so the previous type's
        // bit is cleared as well. For draw one, 2 | 32 sets bits 1 and 5 and clears the other
        // five. They are written before Deal, and the draw count checked below depends on them.
        for (int bit = 0; bit <= 6; ++bit)
            Game().GetProfile().SetSolitaireOption(kType, bit, ((types[t] | kShowPlayable) >> bit) & 1);
        sol_kit::SolKitTable table(Variant(), Ops());
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(Game(), seed)));
        EXPECT_EQ(Game().GetStock()->GetDrawCount(), types[t] == kDrawThree || types[t] == kMoney ? 3 : 1);
        sol_kit::SolKitPlayer(table, seed).Play(120, 40);
        ASSERT_FALSE(HasFailure()) << "game type " << types[t];
    }
}

TEST_F(KlondikeRoomTest, TheRoomSavesAndRestoresTheSameBytes) {
    ASSERT_TRUE(Enter(kType, kMoney));
    ASSERT_TRUE(DealFrom(sol_kit::ShuffledOrder(Game(), 3)));
    for (int i = 0; i < 4; ++i) {
        SolStock* stock = Game().GetStock();
        Click(WindowX(stock->GetX() + 20), WindowY(stock->GetY() + 30));
        Settle();
    }
    std::vector<uint8_t> first(Room().GetSaveStateSize());
    ASSERT_EQ(first.size(), 1688u);
    Room().SaveState(first.data());
    Room().RestoreState(first.data());
    Settle();
    std::vector<uint8_t> second(first.size());
    Room().SaveState(second.data());
    // The play time moves on between the two saves.
    for (size_t i = 324 + 1360; i < 324 + 1364; ++i) first[i] = second[i] = 0;
    EXPECT_EQ(first, second);
    // Money Klondike turns three cards a click, so the four clicks above leave 4 * 3 = 12 cards on
    // the waste.
    EXPECT_EQ(Game().GetHand(11)->Size(), 12);
    EXPECT_TRUE(static_cast<Klondike&>(Game()).GetMoneyView()->IsVisible());
}

}  // namespace klondike_room_tests
