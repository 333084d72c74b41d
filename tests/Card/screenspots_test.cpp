// The numbers four games' descriptors keep for nothing in the program to ask: an external game
// number and a small table of screen spots, null past its end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Card/crazyeights/crazyeightsroominterface.h"
#include "Card/gofish/gofishroominterface.h"
#include "Card/oldmaid/oldmaidroominterface.h"
#include "Card/war/warroominterface.h"
#include "shell/roominterface.h"
#include "tests/support/shell/stubgame.h"

namespace screenspots_tests {

TEST(ScreenSpots, EachGameKeepsItsNumberAndItsSpots) {
    // `create` returns an object the caller must delete, and each entry of `spots` needs exactly
    // three values, as the check below compares three.
    struct Case {
        RoomInterface* (*create)();
        int number;
        std::vector<std::vector<int>> spots;
    };
    // The last two Go Fish spots differ only in their first value, 272 and 273, so both belong in
    // the list.
    const Case cases[] = {
        {&CreateCrazyEightsRoomInterface,
         151,
         {{250, 42, 211},
          {510, 42, 282},
          {251, 42, 354},
          {252, 325, 102},
          {253, 318, 157},
          {254, 318, 201},
          {255, 318, 246},
          {256, 318, 290},
          {257, 325, 380}}},
        {&CreateGoFishRoomInterface,
         153,
         {{266, 42, 81},
          {267, 42, 283},
          {268, 42, 361},
          {269, 325, 101},
          {270, 325, 178},
          {271, 325, 270},
          {272, 325, 332},
          {273, 325, 332}}},
        {&CreateOldMaidRoomInterface, 156, {{325, 41, 79}, {326, 41, 306}, {327, 326, 306}}},
        {&CreateWarRoomInterface,
         524,
         {{360, 42, 177}, {361, 42, 217}, {362, 42, 368}, {363, 326, 192}, {364, 326, 259}, {365, 326, 322}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<RoomInterface> game(c.create());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->GetExternalGameNumber(0, 0), c.number);
        for (size_t i = 0; i < c.spots.size(); ++i) {
            const int* spot = game->GetScreenSpot(static_cast<int>(i));
            // Stops on null, since the next line reads three ints through the pointer. As an
            // ASSERT in the test body it also leaves the games after this one unchecked.
            ASSERT_NE(spot, nullptr) << c.number << " spot " << i;
            EXPECT_EQ(std::vector<int>(spot, spot + 3), c.spots[i]) << c.number << " spot " << i;
        }
        // The index just past the list must give null, so a table longer than its list fails: Old
        // Maid, with 3 spots, is asked for spot 3.
        EXPECT_EQ(game->GetScreenSpot(static_cast<int>(c.spots.size())), nullptr) << c.number;
        EXPECT_EQ(game->GetScreenSpot(-1), nullptr) << c.number;
    }
    // A game without a table: none, and number 0.
    dravo_test::StubGame base("No Spots");
    EXPECT_EQ(base.GetExternalGameNumber(1, 2), 0);
    // Index 0 is the first a table would have, so null here means there is no table at all.
    EXPECT_EQ(base.GetScreenSpot(0), nullptr);
}

}  // namespace screenspots_tests
