// The War room headless: the battle animation (the fight skipped, a miss, a hit at explosion cel
// 6, the helicopter and the new unit), the pace, the ways a human plays a card, saving and
// restoring mid-war, what needs a restart, and a new player's first battles after Getting Started.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Card/war/warpictures.h"
#include "Card/war/warsettingspage.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "shell/card/cardpictures.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/helpdialogs.h"
#include "shell/roominterface.h"
#include "shell/shelldialogs.h"
#include "tests/Card/war/warroomfixture.h"

namespace warroom_tests {

using namespace war_test;

// North's 10 beats south's 3 by seven ranks: not close.
class WarPlainBattleTest : public WarRoomTest {
protected:
    WarPlainBattleTest() { m_preset = "WarSouthHand=3C\nWarNorthHand=10H\n"; }
};

TEST_F(WarPlainBattleTest, ABattleThatIsNotCloseSkipsTheFight) {
    StartWar(3, 6);
    EXPECT_EQ(State().GetPlayerCard(WAR_NORTH, WAR_PILE_BATTLE, 0), MakeCard(10, HEARTS));
    bool fought = false;
    TypeSpace();
    ASSERT_TRUE(PlayOut([&] {
        if (Display().GetExplosion()->IsVisible()) fought = true;
        if (WarPlayACardScript* script = Animation(); script && script->GetShooter() >= 0) fought = true;
    }));
    EXPECT_FALSE(fought);
    // North took both cards and has turned up its next.
    EXPECT_EQ(State().GetCardCount(WAR_NORTH, WAR_PILE_HAND), 26);
    EXPECT_EQ(Display().GetShownCardCount(WAR_NORTH), 26);
    EXPECT_EQ(State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND), 25);
    EXPECT_EQ(Display().GetPlayer(WAR_SOUTH)->CountVisibleTableCards(), 0);
    EXPECT_EQ(Display().GetPlayer(WAR_NORTH)->CountVisibleTableCards(), 1) << "north's next card is out";
}

// South's 10 beats north's 9: close.
class WarCloseBattleTest : public WarRoomTest {
protected:
    WarCloseBattleTest() { m_preset = "WarSouthHand=10C\nWarNorthHand=9H\n"; }
};

TEST_F(WarCloseBattleTest, ACloseBattleFiresAMissAndDestroysNothing) {
    StartWar(1, 6);
    std::set<int> views;
    TypeSpace();
    ASSERT_TRUE(PlayOut([&] {
        if (Display().GetExplosion()->IsVisible()) views.insert(Display().GetExplosion()->GetView());
        EXPECT_EQ(Destroyed(WAR_NORTH), 0);
    }));
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(*views.begin() == WAR_EXPLOSION_MISS1 || *views.begin() == WAR_EXPLOSION_MISS2);
    EXPECT_EQ(State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND), 27);
}

TEST_F(WarCloseBattleTest, WithAnimationsOffTheCloseBattleIsNotFought) {
    StartWar(1, 6, true, false);
    bool fought = false;
    TypeSpace();
    ASSERT_TRUE(PlayOut([&] { fought = fought || Display().GetExplosion()->IsVisible(); }));
    EXPECT_FALSE(fought);
}

// A war at once: both lay three, then south's king beats north's 4.
class WarAfterWarTest : public WarRoomTest {
protected:
    WarAfterWarTest() { m_preset = "WarSouthHand=5C 2C 3C 4C KC\nWarNorthHand=5H 2H 3H 6H 4H\n"; }

    struct Fight {
        int destroyedAtCel = -1;
        int destroyedView = 0;
        bool helicopter = false;
        int maxDestroyed = 0;
    };
    // South answers the war and wins it; what the fight showed.
    Fight WinTheWar() {
        Fight fight;
        TypeSpace();  // the war is declared
        EXPECT_TRUE(PlayOut());
        EXPECT_EQ(State().GetCardCount(WAR_SOUTH, WAR_PILE_WAR), 3);
        EXPECT_EQ(Display().GetPlayer(WAR_SOUTH)->CountVisibleTableCards(), 4);
        TypeSpace();
        EXPECT_TRUE(PlayOut([&] {
            const int destroyed = Destroyed(WAR_NORTH);
            if (destroyed > 0 && fight.destroyedAtCel < 0) {
                fight.destroyedAtCel = Display().GetExplosion()->GetCel();
                fight.destroyedView = Display().GetExplosion()->GetView();
            }
            fight.maxDestroyed = std::max(fight.maxDestroyed, destroyed);
            fight.helicopter = fight.helicopter || Display().GetHelicopter()->IsVisible();
        }));
        return fight;
    }
};

TEST_F(WarAfterWarTest, ABattleAfterAWarDestroysItsTargetAtCelSix) {
    StartWar(1, 3);
    const Fight fight = WinTheWar();
    EXPECT_EQ(fight.destroyedAtCel, WAR_EXPLOSION_HIT_CEL);
    EXPECT_EQ(fight.destroyedView, WAR_EXPLOSION_HIT);
    EXPECT_TRUE(fight.helicopter);
    EXPECT_EQ(Destroyed(WAR_NORTH), 1) << "with three wars to win nothing is replaced";
    EXPECT_EQ(State().GetWarsWon(WAR_SOUTH), 1);
    EXPECT_EQ(State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND), 26 + 5);
    // The wreck is drawn.
    int wrecks = 0;
    for (int unit = 0; unit < WAR_NUM_UNITS; unit++)
        wrecks += Display().GetPlayer(WAR_NORTH)->GetUnit(unit)->GetView() == WAR_WRECK_NORTH ? 1 : 0;
    EXPECT_EQ(wrecks, 1);
}

TEST_F(WarAfterWarTest, PlayingToTheLastCardReplacesEveryLostUnit) {
    StartWar(1, 0);
    const Fight fight = WinTheWar();
    EXPECT_EQ(fight.maxDestroyed, 1);
    EXPECT_TRUE(fight.helicopter);
    EXPECT_EQ(Destroyed(WAR_NORTH), 0) << "the new unit has driven in";
    for (int unit = 0; unit < WAR_NUM_UNITS; unit++)
        EXPECT_EQ(Display().GetPlayer(WAR_NORTH)->GetUnit(unit)->GetView(), WAR_UNIT_NORTH);
}

TEST_F(WarAfterWarTest, WithoutTheHelicopterTheUnitIsReplacedAtOnce) {
    StartWar(1, 0, false);
    const Fight fight = WinTheWar();
    EXPECT_FALSE(fight.helicopter);
    EXPECT_EQ(fight.maxDestroyed, 1);
    EXPECT_EQ(Destroyed(WAR_NORTH), 0);
}

TEST_F(WarAfterWarTest, SavingMidWarRestoresTheSnapshotAndReplaysTheBattle) {
    StartWar(1, 3);
    TypeSpace();  // the war is declared; north's turn comes next
    ASSERT_TRUE(
        RunUntil([&] { return !m_room->HasActiveScript() && State().GetCurrentPlayer() == WAR_NORTH; }));
    Step(2);
    std::vector<uint8_t> saved(WAR_RECORD_SIZE);
    ASSERT_EQ(m_room->GetSaveStateSize(), static_cast<int>(WAR_RECORD_SIZE));
    m_room->SaveState(saved.data());
    std::vector<uint8_t> snapshot(WAR_RECORD_SIZE);
    ASSERT_TRUE(State().Snapshot().Write(snapshot.data(), snapshot.size()));
    EXPECT_EQ(saved, snapshot);
    EXPECT_EQ(State().GetCardCount(WAR_NORTH, WAR_PILE_WAR), 3);

    // The war is won, then the saved game comes back.
    ASSERT_TRUE(PlayOut());
    TypeSpace();
    ASSERT_TRUE(PlayOut());
    ASSERT_EQ(Destroyed(WAR_NORTH), 1);
    m_room->RestoreState(saved.data());
    std::vector<uint8_t> live(WAR_RECORD_SIZE);
    ASSERT_TRUE(State().Live().Write(live.data(), live.size()));
    EXPECT_EQ(live, saved);
    EXPECT_EQ(Destroyed(WAR_NORTH), 0);
    EXPECT_EQ(Display().GetPlayer(WAR_SOUTH)->CountVisibleTableCards(), 4) << "the battlefield as saved";
    EXPECT_EQ(Display().GetPlayer(WAR_NORTH)->CountVisibleTableCards(), 4);
    // The battle replays from that step: north turns up, south answers and wins again.
    ASSERT_TRUE(PlayOut());
    TypeSpace();
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Destroyed(WAR_NORTH), 1);
    EXPECT_EQ(State().GetWarsWon(WAR_SOUTH), 1);
}

TEST_F(WarPlainBattleTest, ClickSpaceAndMenuEachPlayOneCardOnlyOnTheHumansTurn) {
    StartWar(3, 6);
    // Each way plays south's card at once and starts its animation; the same way again while it
    // runs starts nothing.
    const auto playsOnce = [&](const std::function<void()>& act, const char* how) {
        ASSERT_TRUE(PlayOut()) << how;
        ASSERT_TRUE(SouthWaits()) << how;
        const int held = State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND);
        act();
        WarPlayACardScript* first = Animation();
        ASSERT_NE(first, nullptr) << how;
        EXPECT_EQ(first->GetPlay().seat, WAR_SOUTH) << how;
        EXPECT_LT(State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND), held) << how;
        const int hand = State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND);
        const int turn = State().GetTurn();
        act();
        EXPECT_EQ(Animation(), first) << how;
        EXPECT_EQ(State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND), hand) << how;
        EXPECT_EQ(State().GetTurn(), turn) << how;
    };
    playsOnce([&] { TypeSpace(); }, "space");
    // On north's turn nothing of south's plays.
    ASSERT_TRUE(
        RunUntil([&] { return !m_room->HasActiveScript() && State().GetCurrentPlayer() == WAR_NORTH; }));
    TypeSpace();
    m_room->DoMenuCommand(WAR_MENU_PLAYCARD, WAR_MENU_BUTTON);
    EXPECT_TRUE(!Animation() || Animation()->GetPlay().seat == WAR_NORTH);
    EXPECT_EQ(State().GetCardCount(WAR_SOUTH, WAR_PILE_BATTLE), 0);
    WarStockDisplay* stock = Stock(WAR_SOUTH);
    playsOnce([&] { Click(stock->GetTopCardX() + 30, stock->GetTopCardY() + 40); }, "click");
    playsOnce([&] { m_room->DoMenuCommand(WAR_MENU_PLAYCARD, WAR_MENU_BUTTON); }, "menu");
}

TEST_F(WarPlainBattleTest, AtPaceZeroTheCardsJump) {
    StartWar(0, 6);
    bool between = false;
    const int slotX = WarPlayerDisplay::GetTableSlotX(0);
    TypeSpace();
    ASSERT_TRUE(PlayOut([&] {
        WarCardDisplay* card = Display().GetPlayer(WAR_SOUTH)->GetTableCard(0);
        if (card->IsVisible() && card->GetX() != slotX) between = true;
    }));
    EXPECT_FALSE(between);
}

TEST_F(WarPlainBattleTest, AtAPaceTheCardsFly) {
    StartWar(3, 6);
    bool between = false;
    const int slotX = WarPlayerDisplay::GetTableSlotX(0);
    TypeSpace();
    ASSERT_TRUE(PlayOut([&] {
        WarCardDisplay* card = Display().GetPlayer(WAR_SOUTH)->GetTableCard(0);
        if (card->IsVisible() && card->GetX() != slotX) between = true;
    }));
    EXPECT_TRUE(between);
}

TEST_F(WarPlainBattleTest, NothingIsAtStakeBeforeTheFirstBattleIsDecided) {
    StartWar(0, 6);
    EXPECT_TRUE(m_room->IsGameOver()) << "a fresh deal asks no confirmation";
    EXPECT_TRUE(m_room->SupportsSaving());
    TypeSpace();
    ASSERT_TRUE(PlayOut());
    EXPECT_FALSE(m_room->IsGameOver());
    // The game's reward scales with the wars to win of the open table.
    RoomInterface* descriptor = m_shell->GetRoomInterface(WAR_GAME_NUMBER);
    ASSERT_NE(descriptor, nullptr);
    const int values[][2] = {{3, 150}, {6, 300}, {9, 450}, {0, 750}};
    for (const auto& [wars, value] : values) {
        State().SetWarsToWin(wars);
        EXPECT_EQ(descriptor->GetRewardValue(281), value) << wars;
    }
    EXPECT_EQ(descriptor->GetRewardTriggerCount(), 7);
    // The wars-to-win items note the restart while a game goes on; the helicopter never does.
    for (int entry = 0; entry < WAR_OPTION_HELP_COUNT; entry++) {
        EXPECT_EQ(WarSettingsHelpText::NeedsRestartNote(entry, true), entry <= 3) << entry;
        EXPECT_FALSE(WarSettingsHelpText::NeedsRestartNote(entry, false)) << entry;
    }
}

TEST_F(WarPlainBattleTest, TheTableShowsTheCamouflageBackWhateverThePlayerChose) {
    StartWar(0, 6);
    m_shell->SetCardBack(kFirstCardBack);
    EXPECT_EQ(m_shell->GetCardBack(), kFirstCardBack + 3);
    EXPECT_FALSE(m_shell->HasCardChoices());
    EXPECT_EQ(m_room->GetCardFrontPicture(), kPlainCardFrontPicture);
    EXPECT_EQ(GetCardViewNumber(FACE_DOWN_CARD, true, 0), kFirstCardBack + 3);
}

// A new player's first game as the program starts it: the profile's own pace, Getting Started
// closed by Play. North opens each battle; south's click answers it, south's card lies in its own
// row until the battle is collected, and north has opened the next battle when the table waits.
class WarFreshPlayerTest : public WarRoomTest {
protected:
    WarFreshPlayerTest() { m_preset = "WarSouthHand=2S KS\nWarNorthHand=5D 3C 9H\n"; }

    void StartAsNewPlayer() {
        Player* human = m_shell->GetPlayer(0);
        human->Initialize(0, PLAYER_HUMAN);
        std::snprintf(human->m_settings.m_szName, sizeof(human->m_settings.m_szName), "Tester");
        std::snprintf(human->m_szFileName, sizeof(human->m_szFileName), "user0.log");
        ASSERT_TRUE(human->Save());
        ASSERT_TRUE(human->GetGameFlag(WAR_GAME_NUMBER)) << "a new player is shown Getting Started";
        ASSERT_TRUE(m_shell->GoToGame(WAR_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return GettingStarted() != nullptr && GettingStarted()->IsShown(); }));
        m_room = &FindOpenWarTable()->GetRoom();
        kivButton* play = GettingStarted()->GetButton(0);
        ASSERT_NE(play, nullptr);
        Click(GettingStarted()->GetLeft() + play->GetX() + play->GetWidth() / 2,
              GettingStarted()->GetTop() + play->GetY() + play->GetHeight() / 2);
        ASSERT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
        ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    }
    static GettingStartedDialog* GettingStarted() {
        return dynamic_cast<GettingStartedDialog*>(GetShellDialog(SHELL_DIALOG_GETTING_STARTED));
    }
    // The cards lying at rest in a seat's row, left to right.
    std::vector<CardCode> Row(int seat) {
        std::vector<CardCode> cards;
        const int y = WarPlayerDisplay::GetGeometry(seat).tableY;
        for (int slot = 0; slot < WAR_PILE_SIZE; slot++) {
            WarCardDisplay* card = Display().GetPlayer(seat)->GetTableCard(slot);
            if (card->IsVisible() && card->GetX() == WarPlayerDisplay::GetTableSlotX(slot) &&
                card->GetY() == y)
                cards.push_back(card->m_nCard);
        }
        return cards;
    }
    std::string PlaqueNumber(int seat) {
        Character* figure = m_shell->GetPlayerCharacter(seat);
        Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
        return plaque && plaque->GetNumberText() ? plaque->GetNumberText()->GetText() : "";
    }
    // South's click on its pile, played out; whether south's card was seen in south's row.
    bool AnswerByClick() {
        WarStockDisplay* stock = Stock(WAR_SOUTH);
        const CardCode answer = State().GetPlayerCard(WAR_SOUTH, WAR_PILE_HAND, 0);
        bool shown = false;
        Click(stock->GetTopCardX() + 30, stock->GetTopCardY() + 40);
        EXPECT_TRUE(PlayOut([&] { shown = shown || Row(WAR_SOUTH) == std::vector<CardCode>{answer}; }));
        return shown;
    }
};

TEST_F(WarFreshPlayerTest, NorthOpensAndSouthsClickAnswersInItsOwnRow) {
    StartAsNewPlayer();
    EXPECT_GT(m_shell->GetPaceSetting(WAR_PACE_MOVE), 0) << "a new player's cards fly";
    ASSERT_TRUE(m_shell->IsPlayerAI(WAR_NORTH));
    EXPECT_EQ(Row(WAR_NORTH), std::vector<CardCode>{MakeCard(5, DIAMONDS)}) << "north opens";
    EXPECT_TRUE(Row(WAR_SOUTH).empty());
    // Each answer: south's card in its row, the battle collected, north's next opener out, and
    // each plaque showing its seat's hand. North takes the first battle, south the second.
    struct Battle {
        CardCode nextOpener;
        int southHand, northHand;
    };
    const Battle battles[] = {{MakeCard(3, CLUBS), 25, 26}, {MakeCard(9, HEARTS), 26, 25}};
    for (const Battle& battle : battles) {
        EXPECT_TRUE(AnswerByClick()) << "south's card lies in south's row";
        ASSERT_TRUE(SouthWaits());
        EXPECT_EQ(Row(WAR_NORTH), std::vector<CardCode>{battle.nextOpener});
        EXPECT_TRUE(Row(WAR_SOUTH).empty());
        EXPECT_EQ(State().GetCardCount(WAR_SOUTH, WAR_PILE_HAND), battle.southHand);
        EXPECT_EQ(State().GetCardCount(WAR_NORTH, WAR_PILE_HAND), battle.northHand);
        EXPECT_EQ(PlaqueNumber(WAR_SOUTH), std::to_string(battle.southHand));
        EXPECT_EQ(PlaqueNumber(WAR_NORTH), std::to_string(battle.northHand));
    }
}

}  // namespace warroom_tests
