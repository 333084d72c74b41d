// What the program holds while it waits: at every table of the collection, once its game waits
// for the human, the frame loop sleeps between a handful of steps a second, as it does at the
// main menu; the main menu's wheel holds only the pictures in view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Card/cardgamemodule.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishpond.h"
#include "Shared/mainnavigation.h"
#include "app/cardgames.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/resman.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/testplatform.h"

namespace tableidle_tests {

using dravo_test::Headless;

class TableIdleTest : public dravo_test::SignedInCardGameTest {
protected:
    // Frames until `milliseconds` of the headless clock have gone by; the loop's waits move the
    // clock on to the step they wait for.
    void RunFor(int milliseconds) {
        const uint64_t end = Headless().m_clock.Milliseconds() + milliseconds;
        while (Headless().m_clock.Milliseconds() < end) Step();
    }
    // The steps the loop ran over `milliseconds` of the headless clock.
    int64_t StepsOver(int milliseconds) {
        const int64_t before = m_shell->GetStepCount();
        RunFor(milliseconds);
        return m_shell->GetStepCount() - before;
    }
};

// A table whose room or game sets a menu item's state on and off each step would have the loop
// redraw the item and step again at once: 60 steps a second while nothing happens.
TEST_F(TableIdleTest, EveryTableSleepsWhileItWaitsForThePlayer) {
    Player* human = SignIn("Sam", "sam.plr");
    human->GetGameSettings()->m_bSpeech = 0;
    ASSERT_TRUE(human->Save());
    constexpr int kWaitMs = 40000, kMeasureMs = 10000;
    // The idle heartbeat alone is 4 steps a second; blinking faces add a few more.
    constexpr int64_t kMostSteps = 15 * kMeasureMs / 1000;
    const int64_t menuSteps = StepsOver(kMeasureMs);
    EXPECT_LE(menuSteps, kMostSteps) << "at the main menu";
    // The Go Fish pond's fish swim while the player thinks, stepping together on a beat of
    // their own, 10 steps a second, with the crab and the bubbles on the same beat: not one
    // step at every tick. The faces and plaques add their few, as at every table.
    constexpr int64_t kMostPondSteps = (60 / kGoFishFishBeat + 6) * kMeasureMs / 1000;
    for (const CardGameModule* game : GetCardGames()) {
        if (!game->bRoomLanded) continue;
        const int64_t most = game->nGame == GOFISH_GAME_NUMBER ? kMostPondSteps : kMostSteps;
        const std::string name = GetString(game->pszNameKey);
        ASSERT_TRUE(m_shell->GoToGame(game->nGame, -1, false)) << name;
        ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() == game->nGame; })) << name;
        // The deal, and every computer seat before the human, at the pace the test player set.
        RunFor(kWaitMs);
        const int64_t steps = StepsOver(kMeasureMs);
        EXPECT_LE(steps, most) << name << " stepped " << steps << " times in " << kMeasureMs / 1000 << " s";
        m_shell->GoToRoom(m_shell->GetFirstRoom(), false);
        ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() != game->nGame; })) << name;
        Step(3);
    }
}

// The wheel shows its middle game and two neighbours, and the strip five games on each side:
// only those pictures are read, and a picture turned out of view leaves memory.
TEST_F(TableIdleTest, TheWheelHoldsOnlyThePicturesInView) {
    SignIn("Sam", "sam.plr");
    ASSERT_TRUE(
        RunUntil([&] { return dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom()) != nullptr; }));
    auto* menu = dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom());
    ResourceManager* resources = pApp->m_poResourceManager;
    ASSERT_NE(resources, nullptr);
    int games = 0;
    for (int k = 0; k < MainNavigation::kMainPositions; ++k) games += menu->GetMainButton(k) ? 1 : 0;
    ASSERT_GT(games, 11) << "a wheel with more games than places in view";
    const auto check = [&](const char* when) {
        int shown = 0;
        for (int k = 0; k < MainNavigation::kMainPositions; ++k) {
            if (!menu->GetMainButton(k)) continue;
            const int picture = menu->GetMainPicture(k);
            ASSERT_NE(picture, 0) << k;
            const bool inView = menu->GetMainButton(k)->GetView() == picture;
            EXPECT_TRUE(inView || menu->GetMainButton(k)->GetView() == 0) << when << ", position " << k;
            EXPECT_EQ(resources->FindByNumber(kResTEX, picture) != nullptr, inView)
                << when << ", position " << k;
            shown += inView ? 1 : 0;
        }
        EXPECT_EQ(shown, 11) << when;
        EXPECT_EQ(menu->GetMainButton(menu->GetMainIndex())->GetView(),
                  menu->GetMainPicture(menu->GetMainIndex()));
    };
    check("at the start");
    const int first = menu->GetMainIndex();
    for (int turn = 0; turn < 11; ++turn) menu->OnButtonClicked(NAV_BUTTON_RIGHT);
    Step();
    check("turned eleven places");
    EXPECT_EQ(menu->GetMainButton(first)->GetView(), 0);
}

}  // namespace tableidle_tests
