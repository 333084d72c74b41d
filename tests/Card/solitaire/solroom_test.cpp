// The solitaire room in the card shell, headless: the room script's deals, the menu commands,
// the rollover help and restoring a saved game, with the test variant registered under a type.
#include "Card/solitaire/solroom.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Card/cardgamedescriptor.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairemodule.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solnewgamedialog.h"
#include "Card/solitaire/solscoredisplay.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace {

using sol_test::TestVariant;

// The solitaire row with a descriptor that opens the room at once.
class TestSolDescriptor : public CardGameDescriptor {
public:
    explicit TestSolDescriptor(const CardGameModule& row) : CardGameDescriptor(row) {}
    Room* CreateRoom() override { return new RoomSol; }
    int GetGameRoomId() override { return SOLITAIRE_ROOM_ID; }
    int GetMinPlayers() override { return 1; }
    int GetMaxPlayers() override { return 1; }
    bool GetPlayerCountLimits(PlayerCountLimits* limits, int variation) override {
        limits->m_nPlayers = limits->m_nMinPlayers = limits->m_nMaxPlayers = 1;
        limits->m_nMinHumans = limits->m_nMaxHumans = 1;
        limits->m_nMinComputers = limits->m_nMaxComputers = 0;
        return true;
    }
    int GetGameDataSize() override { return SOLITAIRE_GAME_DATA_SIZE; }
    bool ChooseVariation() override { return false; }
};

RoomInterface* CreateTestDescriptor();

CardGameModule MakeRow() {
    CardGameModule row = kSolitaireModule;
    row.pfnCreateDescriptor = &CreateTestDescriptor;
    row.bRoomLanded = true;
    return row;
}
const CardGameModule kTestRow = MakeRow();
RoomInterface* CreateTestDescriptor() {
    return new TestSolDescriptor(kTestRow);
}

Solitaire_Game* NewKlondike(SolitaireHost& host) {
    return new TestVariant(host, 3);
}
Solitaire_Game* NewArcade(SolitaireHost& host) {
    return new TestVariant(host, 3, 46);
}

class SolRoomTest : public dravo_test::CardGameTest {
protected:
    CardGameList Games() override {
        m_games.clear();
        for (const CardGameModule* row : GetCardGames())
            m_games.push_back(row->nGame == SOLITAIRE_GAME_NUMBER ? &kTestRow : row);
        return m_games;
    }
    void SetUp() override {
        dravo_test::UseTestSignIn();
        SetSolitaireVariant(kKlondikeType, &NewKlondike);
        SetSolitaireVariant(46, &NewArcade);
        CardGameTest::SetUp();
    }
    void TearDown() override {
        CardGameTest::TearDown();
        SetSolitaireVariant(kKlondikeType, nullptr);
        SetSolitaireVariant(46, nullptr);
        dravo_test::RemoveTestSignIn();
    }

    // Signs a human in with the type stored, enters the room and waits for play.
    void Enter(int type, bool waitForPlay = true) {
        Player* human = SignIn("Sam", "sam.plr");
        SolitaireSettings settings;
        ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        settings.m_nCurrentType = type;
        ASSERT_TRUE(settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        ASSERT_EQ(settings.m_nCurrentType, type);
        ASSERT_TRUE(human->Save());
        ASSERT_TRUE(m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false));

        ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() && FindOpenSolitaireRoom()->GetGame(); }));
        if (waitForPlay) {
            ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 2 && IsPlaying(); }));
        }
        Game().GetProfile().SetSolitaireOption(Game().GetType(), kSolOptionRolloverHelp, true);
    }
    // A dialog's button, clicked in its middle.
    void ClickButton(kivPlane* plane, int id) {
        kivButton* button = plane->GetButton(id);
        ASSERT_NE(button, nullptr);
        Click(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
              plane->GetTop() + button->GetY() + button->GetHeight() / 2);
    }
    static RoomSol& Room() { return *FindOpenSolitaireRoom(); }
    static TestVariant& Game() { return *static_cast<TestVariant*>(Room().GetGame()); }
    static bool IsPlaying() {
        kivScript* script = Room().GetScript();
        return script && script->GetState() == SOL_STATE_PLAY && !Game().m_bDealing;
    }

    std::vector<const CardGameModule*> m_games;
};

TEST_F(SolRoomTest, AnOrdinaryTypeDealsTwiceTheSecondTimeWithTheSearch) {
    Enter(kKlondikeType);
    EXPECT_EQ(Game().m_deals, (std::vector<bool>{true, false}));
    EXPECT_EQ(Game().GetStock()->GetCount(), 24);
    EXPECT_TRUE(Room().m_bGettingStartedShown);
}

TEST_F(SolRoomTest, AnArcadeTypeGoesStraightToTheDealScript) {
    Enter(46, false);
    ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 1; }));
    EXPECT_EQ(Room().GetScript()->GetState(), SOL_STATE_SAME_DEAL);
    EXPECT_EQ(Room().GetScript()->GetNextState(), SOL_STATE_START_DEAL);
    EXPECT_FALSE(Room().IsMenuItemEnabled(kSolUndoCommand));
    EXPECT_TRUE(Room().HasOwnBackground());
    // The deal script starts without a second deal.
    ASSERT_TRUE(RunUntil([] { return Room().GetScript()->GetState() == 3; }));
    EXPECT_EQ(Game().m_deals.size(), 1u);
}

TEST_F(SolRoomTest, TypesWithoutAClassMakeNoGame) {
    Player* human = SignIn("Sam", "sam.plr");
    SolitaireSettings settings;
    ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
    settings.m_nCurrentType = 3;
    ASSERT_TRUE(settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
    ASSERT_TRUE(m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false));
    ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() != nullptr; }));
    Step(30);
    EXPECT_EQ(Room().GetGame(), nullptr);
    MoveTo(300, 300);
    Room().DoMenuCommand(100010, -1);
    EXPECT_TRUE(Room().IsGameOver());
}

TEST_F(SolRoomTest, RolloverHelpNamesTheHigherPileAndCountsTheWaste) {
    Enter(kKlondikeType);
    kivText* help = Room().GetHelpText();
    SolHand* column = Game().GetHand(3);
    SolCard* top = column->GetTopCard();
    MoveTo(top->GetX() + 10, top->GetY() + 40);
    EXPECT_TRUE(help->IsVisible());
    EXPECT_STREQ(help->GetText(), GetString("SID_SOLITAIRE_TABLEAU"));

    // The waste outline shows its card count, not its name.
    Game().GetStock()->DrawCards();
    SolHand* waste = Game().GetWastePile();
    ASSERT_NE(waste->GetOutline(), nullptr);
    MoveTo(waste->GetOutline()->GetX() + 5, waste->GetOutline()->GetY() + 5);
    EXPECT_TRUE(help->IsVisible());
    EXPECT_STREQ(help->GetText(), "3 cards");

    // Off the table nothing shows.
    MoveTo(790, 590);
    EXPECT_FALSE(help->IsVisible());
}

TEST_F(SolRoomTest, WithRolloverHelpOffNothingShowsButLeavingHidesTheRedealText) {
    Enter(kKlondikeType);
    Game().GetProfile().SetSolitaireOption(kKlondikeType, kSolOptionRolloverHelp, false);
    SolCard* top = Game().GetHand(3)->GetTopCard();
    MoveTo(top->GetX() + 10, top->GetY() + 40);
    EXPECT_FALSE(Room().GetHelpText()->IsVisible());
    Room().ShowRedealText("SID_SOLITAIRE_REDEALS_FORMAT", 2, 10, 10);
    MoveTo(790, 590);
    EXPECT_FALSE(Room().GetRedealText()->IsVisible());
}

TEST_F(SolRoomTest, UndoCommandIsIgnoredWhileAnUndoRuns) {
    Enter(kKlondikeType);
    Game().GetStock()->DrawCards();
    ASSERT_EQ(Game().GetWastePile()->Size(), 3);
    Game().m_bUndoing = true;
    Room().DoMenuCommand(kSolUndoCommand, -1);
    EXPECT_EQ(Game().GetWastePile()->Size(), 3);
    Game().m_bUndoing = false;
    Room().DoMenuCommand(kSolUndoCommand, -1);
    EXPECT_EQ(Game().GetWastePile()->Size(), 0);
}

TEST_F(SolRoomTest, RestartClicksTheNewGameButtonOutsideArcadeGames) {
    Enter(kKlondikeType);
    SolCard* top = Game().GetHand(6)->GetTopCard();
    ASSERT_NE(top, nullptr);
    Game().GetStock()->DrawCards();
    Room().DoMenuCommand(100010, -1);
    // The button counts the deal as ended: a loss recorded, the result and the dialog shown.
    EXPECT_TRUE(Game().m_bLossRecorded);
    EXPECT_TRUE(Game().IsResultShown());
    EXPECT_TRUE(Room().GetScoreDisplay()->IsVisible());
    SolNewGameDialog* dialog = Room().GetNewGameDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_shell->GetModalPlane(), dialog);
    ClickButton(dialog, SOL_NEW_GAME_CANCEL);
    ASSERT_TRUE(RunUntil([] { return Room().GetNewGameDialog() == nullptr; }));
    EXPECT_FALSE(Game().m_bLossRecorded);
    EXPECT_FALSE(Room().GetScoreDisplay()->IsVisible());
    EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kKlondikeType), 0);

    // New Deal deals again.
    Room().DoMenuCommand(100010, -1);
    ASSERT_NE(Room().GetNewGameDialog(), nullptr);
    ClickButton(Room().GetNewGameDialog(), SOL_NEW_DEAL);
    ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 3 && IsPlaying(); }));
    EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kKlondikeType), 1);
}

TEST_F(SolRoomTest, RestoringASaveReplacesTheGameAndDisablesItsTypeItem) {
    Enter(kKlondikeType);
    for (int i = 0; i < 2; ++i) Game().GetStock()->DrawCards();
    std::vector<uint8_t> block(Room().GetSaveStateSize());
    Room().SaveState(block.data());
    const Solitaire_Game* before = &Game();
    Room().RestoreState(block.data());
    ASSERT_NE(Room().GetGame(), nullptr);
    EXPECT_NE(Room().GetGame(), before);
    EXPECT_FALSE(Room().IsMenuItemEnabled(3101008 + kKlondikeType));
    EXPECT_EQ(Game().GetWastePile()->Size(), 6);
    EXPECT_EQ(Game().GetStock()->GetCount(), 18);
    ASSERT_TRUE(RunUntil([] { return IsPlaying(); }));
}

TEST_F(SolRoomTest, SeededPlayThroughTheRoomSavesAndRestoresIdentically) {
    Enter(kKlondikeType);
    std::mt19937 random(2024);
    for (int action = 0; action < 120; ++action) {
        ASSERT_TRUE(RunUntil([] { return IsPlaying() || Game().m_bGameOver; })) << action;
        if (Game().m_bGameOver) break;
        const int kind = static_cast<int>(random() % 10);
        if (kind < 4) {
            SolStock* stock = Game().GetStock();
            if (stock->GetCount() > 0 && stock->IsVisible()) {
                Click(stock->GetX() + 20, stock->GetY() + 30);
            } else if (Game().GetWastePile()->Size() > 0) {
                Game().GetStock()->RecycleWaste();
            }
        } else if (kind < 7) {
            // A right click on a random pile's top card plays it where it can go.
            SolCard* top = Game().GetHand(static_cast<int>(random() % 12))->GetTopCard();
            if (top && top->IsFaceUp()) Click(top->GetX() + 20, top->GetY() + 10, true);
        } else if (kind < 8) {
            Room().DoMenuCommand(kSolUndoCommand, -1);
        } else {
            std::vector<uint8_t> first(Room().GetSaveStateSize());
            Room().SaveState(first.data());
            Room().RestoreState(first.data());
            ASSERT_TRUE(RunUntil([] { return IsPlaying() || Game().m_bGameOver; })) << action;
            std::vector<uint8_t> second(Room().GetSaveStateSize());
            Room().SaveState(second.data());
            // The play time is the one field that moves on between the two saves.
            const size_t time = TestVariant::kPileBytes + 1360;
            for (size_t i = time; i < time + 4; ++i) first[i] = second[i] = 0;
            for (size_t i = 0; i < first.size(); ++i)
                ASSERT_EQ(second[i], first[i]) << action << " byte " << i;
        }
        Step();
        // Every card lies in one place.
        int placed = 0;
        for (int p = 0; p < 12; ++p) placed += Game().GetHand(p)->Size();
        ASSERT_EQ(placed + Game().GetStock()->GetCount(), 52) << action;
    }
}

}  // namespace
