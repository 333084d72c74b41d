// The Euchre room on the headless platform with the built archives: four computer players, as in
// the demonstration, play whole games through the room script at pace 0 and at pace 6, with the
// standings after each hand.
#include <gtest/gtest.h>

#include "Card/cardgamedescriptor.h"
#include "Card/demoroom.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchrescoreboard.h"
#include "Card/euchre/euchrestandingsdialog.h"
#include "app/cardgames.h"
#include "kivlib/kivtext.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace euchreroom_tests {

// The row as it will be once the room's dialogs land: the room is offered.
class EuchreTestDescriptor : public CardGameDescriptor {
public:
    using CardGameDescriptor::CardGameDescriptor;
    Room* CreateRoom() override { return new RoomEuchre; }
};

RoomInterface* CreateTestDescriptor();

const CardGameModule kLandedEuchre = [] {
    CardGameModule row = kEuchreModule;
    row.bRoomLanded = true;
    row.pfnCreateDescriptor = &CreateTestDescriptor;
    return row;
}();

RoomInterface* CreateTestDescriptor() {
    return new EuchreTestDescriptor(kLandedEuchre);
}

class EuchreRoomTest : public dravo_test::CardGameTest {
protected:
    CardGameList Games() override {
        m_games.assign(GetCardGames().begin(), GetCardGames().end());
        for (const CardGameModule*& row : m_games)
            if (row == &kEuchreModule) row = &kLandedEuchre;
        return m_games;
    }

    // Every seat a computer; games at the pace and skill.
    void StartEuchre(int pace, int skill = 2) {
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        SetEuchreSkillLevel(human->GetGameData(EUCHRE_GAME_NUMBER), skill);
        ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
        m_shell->SetDemoRunning(true);
        GetDemoState().nextStepTime = 1 << 30;
        ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() != nullptr; }));
    }
    static Euchre_Game& Game() { return *FindOpenEuchreGame(); }
    static RoomEuchre& Room() { return static_cast<RoomEuchre&>(*GetShell()->GetCurrentRoom()); }

    std::vector<const CardGameModule*> m_games;
};

TEST_F(EuchreRoomTest, FourComputersPlayAGameAtPaceZeroWithStandingsAfterEachHand) {
    StartEuchre(0);
    int hands = 0;
    bool sawBoard = false;
    Euchre_Game* last = nullptr;
    int lastDealer = -1;
    m_onFrame = [&] {
        Euchre_Game* game = FindOpenEuchreGame();
        if (!game) return;
        if (game->declarer && Room().GetScoreBoard() && Room().GetScoreBoard()->IsShown()) sawBoard = true;
        // Each new deal follows the standings of the hand before.
        if (game == last && game->dealer && game->dealer->GetIndex() != lastDealer) {
            if (lastDealer >= 0) ++hands;
            lastDealer = game->dealer->GetIndex();
            EXPECT_EQ(Room().GetStandingsShown(), hands);
        }
        last = game;
    };
    ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Game().gameOver; }, 200000));
    ASSERT_TRUE(RunUntil([] { return Room().GetStandingsShown() > 0 && Game().newGamePending; }, 2000));
    m_onFrame = nullptr;
    EXPECT_TRUE(sawBoard);
    EXPECT_GT(hands, 0);
    // The game's last standings named the winners and marked their total.
    EXPECT_TRUE(Room().GetStandingsDialog()->GetWinnerBadge()->IsVisible());
    // The next game starts afresh.
    ASSERT_TRUE(RunUntil([] { return !Game().newGamePending && Game().upCard && !Game().gameOver; }));
    EXPECT_EQ(Game().GetPlayer(EUCHRE_SOUTH)->GetScore() + Game().GetPlayer(EUCHRE_WEST)->GetScore(), 0);
}

TEST_F(EuchreRoomTest, AtPaceSixTheCardsFlyAndTheHandStillEnds) {
    StartEuchre(6);
    bool flew = false;
    m_onFrame = [&] {
        if (Euchre_Game* game = FindOpenEuchreGame();
            game && game->cardInMotion && game->GetPlayedCard() && game->GetPlayedCard()->GetMotion())
            flew = true;
    };
    ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Room().GetStandingsShown() > 0; }, 200000));
    m_onFrame = nullptr;
    EXPECT_TRUE(flew || Game().IsHandThrownIn());
    const int south = Game().GetPlayer(EUCHRE_SOUTH)->handPoints;
    const int west = Game().GetPlayer(EUCHRE_WEST)->handPoints;
    EXPECT_TRUE(Game().IsHandThrownIn() || south + west > 0);
}

// Whole games in the room at each skill, at pace 0 and at pace 6: each ends with a winner.
TEST_F(EuchreRoomTest, SlowGamesInTheRoomAtEverySkillAndPace) {
    Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
    for (const int pace : {0, 6})
        for (int skill = 1; skill <= 3; ++skill) {
            SCOPED_TRACE(testing::Message() << "pace " << pace << " skill " << skill);
            human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
            SetEuchreSkillLevel(human->GetGameData(EUCHRE_GAME_NUMBER), skill);
            ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
            m_shell->SetDemoRunning(true);
            GetDemoState().nextStepTime = 1 << 30;
            ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() != nullptr; }));
            for (int game = 0; game < 3; ++game) {
                ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Game().gameOver; }, 400000));
                const int needed = Game().GetPointsNeededToWin();
                EXPECT_TRUE(Game().GetPlayer(EUCHRE_SOUTH)->GetScore() == needed ||
                            Game().GetPlayer(EUCHRE_WEST)->GetScore() == needed);
                ASSERT_TRUE(RunUntil([] { return !Game().gameOver; }, 400000));
            }
            m_shell->SetDemoRunning(false);
            m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
            ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() == nullptr; }));
        }
}

}  // namespace euchreroom_tests
