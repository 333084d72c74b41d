// The solitaire room in the card shell, headless: the room script's deals, the menu commands,
// the rollover help and restoring a saved game, with the test variant registered under a type.
#include "Card/solitaire/solroom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "Card/cardgamedescriptor.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solnewgamedialog.h"
#include "Card/solitaire/solscoredisplay.h"
#include "Card/solitaire/solstandingsdialog.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/stringlookup.h"
#include "shell/highscoreview.h"
#include "shell/rewardsdialog.h"
#include "shell/roommenus.h"
#include "shell/saverestoredialog.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/soltestroom.h"

namespace solroom_tests {

using sol_test::Rig;
using sol_test::RiggedVariant;
using sol_test::TestSolDescriptor;
using sol_test::TestVariant;

// Steps the room through its frames. The fixture registers a factory for each of three types, and
// Enter writes the wanted type into the player's solitaire block and goes to the game, where the
// room makes that type's game. Tests then act by mouse messages, menu commands or direct calls,
// wait for a script state with RunUntil, and read the room, the game and its dialogs. The second
// fixture puts a variant with rigged deals in place of Klondike and plays seeded random actions to
// the end of a deal, saving and restoring on the way. A factory has to be registered before the
// room is entered.
constexpr int kTowers = 45;

// A plain function, since SetSolitaireVariant is given a function pointer. The game comes from a
// bare new and belongs to the caller.
Solitaire_Game* NewKlondike(SolitaireHost& host) {
    return new TestVariant(host, 3);
}
Solitaire_Game* NewArcade(SolitaireHost& host) {
    return new TestVariant(host, 3, 46);
}
// Three Towers: the deal lays its cards through the base.
Solitaire_Game* NewTowers(SolitaireHost& host) {
    return new TestVariant(host, 3, kTowers);
}

class SolRoomTest : public dravo_test::CardGameTest {
protected:
    CardGameList Games() override {
        m_games = sol_test::TestSolitaireTable();
        return m_games;
    }
    // Sign-in and factories are in place before the base class's SetUp runs.
    void SetUp() override {
        dravo_test::UseTestSignIn();
        SetSolitaireVariant(kKlondikeType, &NewKlondike);
        SetSolitaireVariant(46, &NewArcade);
        SetSolitaireVariant(kTowers, &NewTowers);
        CardGameTest::SetUp();
    }
    // What needs the room or the application comes first, then the base class takes them down, and
    // the factories go last.
    void TearDown() override {
        // Room() dereferences the open room, so a test that ended without one must skip this.
        if (FindOpenSolitaireRoom()) Room().CloseSaveRestoreDialog();
        // A static: left set, it would carry over into the next test.
        TestSolDescriptor::s_bHighScores = false;
        if (pApp && pApp->GetSettings()) pApp->GetSettings()->SetInt("EnableRewards", 0);
        CardGameTest::TearDown();
        SetSolitaireVariant(kKlondikeType, nullptr);
        SetSolitaireVariant(46, nullptr);
        SetSolitaireVariant(kTowers, nullptr);
        // The hook may hold references to a test's locals; a test that stops at a failed ASSERT
        // does not reach its own reset.
        dravo_test::Headless().m_display.m_onPump = nullptr;
        dravo_test::RemoveTestSignIn();
    }

    // Signs a human in with the type stored, enters the room and waits for play.
    void Enter(int type, bool waitForPlay = true) {
        // The type goes to the room through the player's solitaire block: read, changed and
        // written back, so the other settings stay. Pass false for waitForPlay with an arcade
        // type, which deals once and would not meet the wait for two deals.
        Player* human = SignIn("Sam", "sam.plr");
        SolitaireSettings settings;
        ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        settings.m_nCurrentType = type;
        ASSERT_TRUE(settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        // Read back at once: a type that did not survive the write would otherwise show only as a
        // time-out further on.
        ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
        ASSERT_EQ(settings.m_nCurrentType, type);
        ASSERT_TRUE(human->Save());
        ASSERT_TRUE(m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false));

        // The room and its game appear in later frames, and both pointers can be null until then.
        ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() && FindOpenSolitaireRoom()->GetGame(); }));
        if (waitForPlay) {
            // An ordinary type reaches the play state after its second deal; the count keeps the
            // wait from ending on the first.
            ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 2 && IsPlaying(); }));
        }
        // The option is kept for each type, so it is set once the game can name its own.
        Game().GetProfile().SetSolitaireOption(Game().GetType(), kSolOptionRolloverHelp, true);
    }
    // A dialog's button, clicked in its middle.
    void ClickButton(kivPlane* plane, int id) {
        kivButton* button = plane->GetButton(id);
        ASSERT_NE(button, nullptr);
        // A button's position is relative to its plane, while the click takes screen coordinates.
        Click(plane->GetLeft() + button->GetX() + button->GetWidth() / 2,
              plane->GetTop() + button->GetY() + button->GetHeight() / 2);
    }
    // Needs an open room; where there may be none, ask FindOpenSolitaireRoom first.
    static RoomSol& Room() { return *FindOpenSolitaireRoom(); }
    // The cast holds because each factory registered here makes a TestVariant or a class derived
    // from it. A room without a game must not come through here.
    static TestVariant& Game() { return *static_cast<TestVariant*>(Room().GetGame()); }
    // The state alone is not enough, as cards may still be on their way while it is set. No
    // script, as after a resignation, counts as not playing.
    static bool IsPlaying() {
        kivScript* script = Room().GetScript();
        return script && script->GetState() == SOL_STATE_PLAY && !Game().m_bDealing;
    }

    std::vector<const CardGameModule*> m_games;
};

TEST_F(SolRoomTest, AnOrdinaryTypeDealsTwiceTheSecondTimeWithTheSearch) {
    Enter(kKlondikeType);
    // One flag for each deal, in order: the false one is the deal made with the search.
    EXPECT_EQ(Game().m_deals, (std::vector<bool>{true, false}));
    // The second deal starts from a full pack again: 52 less the 28 cards of the seven columns.
    EXPECT_EQ(Game().GetStock()->GetCount(), 24);
    EXPECT_TRUE(Room().m_bGettingStartedShown);
}

TEST_F(SolRoomTest, AnArcadeTypeGoesStraightToTheDealScript) {
    Enter(46, false);
    // Stops at the first frame with a deal, since the states checked below are passed on the way
    // to play.
    ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 1; }));
    EXPECT_EQ(Room().GetScript()->GetState(), SOL_STATE_SAME_DEAL);
    EXPECT_EQ(Room().GetScript()->GetNextState(), SOL_STATE_START_DEAL);
    EXPECT_FALSE(Room().IsMenuItemEnabled(kSolUndoCommand));
    EXPECT_TRUE(Room().HasOwnBackground());
    // The deal script starts without a second deal.
    ASSERT_TRUE(RunUntil([] { return Room().GetScript()->GetState() == 3; }));
    // Read after the script has come to state 3, so a second deal on the way would show as 2.
    EXPECT_EQ(Game().m_deals.size(), 1u);
}

TEST_F(SolRoomTest, TypesWithoutAClassMakeNoGame) {
    // A type no variant is built for yet, while there is one.
    int missing = -1;
    // Takes the lowest type with no factory; once each type has one, the test skips itself.
    for (int type = 0; type < 50 && missing < 0; ++type)
        if (!GetSolitaireVariant(type)) missing = type;
    if (missing < 0) GTEST_SKIP() << "every type has its game";
    Player* human = SignIn("Sam", "sam.plr");
    SolitaireSettings settings;
    ASSERT_TRUE(settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
    settings.m_nCurrentType = missing;
    ASSERT_TRUE(settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE));
    ASSERT_TRUE(m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false));
    ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() != nullptr; }));
    // Thirty frames give a game the time to turn up, so that the null below means none is made.
    Step(30);
    EXPECT_EQ(Room().GetGame(), nullptr);
    // A mouse move and the restart command both have to cope with the null game.
    MoveTo(300, 300);
    Room().DoMenuCommand(100010, -1);
    EXPECT_TRUE(Room().IsGameOver());
}

TEST_F(SolRoomTest, RolloverHelpNamesTheHigherPileAndCountsTheWaste) {
    Enter(kKlondikeType);
    kivText* help = Room().GetHelpText();
    SolHand* column = Game().GetHand(3);
    SolCard* top = column->GetTopCard();
    // The point is taken from the card and not from fixed numbers, so it follows the column's
    // layout.
    MoveTo(top->GetX() + 10, top->GetY() + 40);
    EXPECT_TRUE(help->IsVisible());
    EXPECT_STREQ(help->GetText(), GetString("SID_SOLITAIRE_TABLEAU"));

    // The waste outline shows its card count, not its name.
    Game().GetStock()->DrawCards();
    SolHand* waste = Game().GetWastePile();
    // Checked first because the next line goes through the pointer.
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
    // Enter switched the option on, so it has to go off after entering.
    Game().GetProfile().SetSolitaireOption(kKlondikeType, kSolOptionRolloverHelp, false);
    SolCard* top = Game().GetHand(3)->GetTopCard();
    MoveTo(top->GetX() + 10, top->GetY() + 40);
    EXPECT_FALSE(Room().GetHelpText()->IsVisible());
    // Put up by a direct call: hiding this text on the way out must not depend on the option.
    Room().ShowRedealText("SID_SOLITAIRE_REDEALS_FORMAT", 2, 10, 10);
    MoveTo(790, 590);
    EXPECT_FALSE(Room().GetRedealText()->IsVisible());
}

TEST_F(SolRoomTest, UndoCommandIsIgnoredWhileAnUndoRuns) {
    Enter(kKlondikeType);
    Game().GetStock()->DrawCards();
    ASSERT_EQ(Game().GetWastePile()->Size(), 3);
    // Set by hand to stand for an undo half done. The command has to be dropped: the waste keeps
    // its 3 cards until the flag is clear and the command comes again.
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
    // Outside arcade games this goes through the New Game button, so its count, its result and its
    // dialog all follow from one command.
    Room().DoMenuCommand(100010, -1);
    // The button counts the deal as ended: a loss recorded, the result and the dialog shown.
    EXPECT_TRUE(Game().m_bLossRecorded);
    EXPECT_TRUE(Game().IsResultShown());
    EXPECT_TRUE(Room().GetScoreDisplay()->IsVisible());
    SolNewGameDialog* dialog = Room().GetNewGameDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_shell->GetModalPlane(), dialog);
    // Its title and its three buttons, all of one width, stand centred on the dialog.
    kivText* title = dialog->GetText(1003);
    ASSERT_NE(title, nullptr);
    // Twice the left edge plus the width equals the dialog's width when the margins match, with no
    // rounding from a division.
    EXPECT_EQ(2 * title->GetX() + title->GetBoxWidth(), dialog->GetWidth());
    for (int id : {SOL_NEW_DEAL, SOL_SAME_DEAL, SOL_NEW_GAME_CANCEL}) {
        kivButton* button = dialog->GetButton(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetWidth(), dialog->GetButton(SOL_NEW_DEAL)->GetWidth()) << id;
        // One pixel of play, as an odd margin cannot be halved: a button 50 wide in a dialog 101
        // wide stands at 25, and 2 * 25 + 50 is 100.
        EXPECT_LE(std::abs(2 * button->GetX() + button->GetWidth() - dialog->GetWidth()), 1) << id;
    }
    ClickButton(dialog, SOL_NEW_GAME_CANCEL);
    // The dialog goes in a later frame, not inside the click.
    ASSERT_TRUE(RunUntil([] { return Room().GetNewGameDialog() == nullptr; }));
    EXPECT_FALSE(Game().m_bLossRecorded);
    EXPECT_FALSE(Room().GetScoreDisplay()->IsVisible());
    EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kKlondikeType), 0);

    // New Deal deals again.
    Room().DoMenuCommand(100010, -1);
    ASSERT_NE(Room().GetNewGameDialog(), nullptr);
    ClickButton(Room().GetNewGameDialog(), SOL_NEW_DEAL);
    // Two deals came from entering; New Deal adds exactly one.
    ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 3 && IsPlaying(); }));
    // The cancelled restart left no trace, so the second one makes the count 1.
    EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kKlondikeType), 1);
}

TEST_F(SolRoomTest, RestoringASaveReplacesTheGameAndDisablesItsTypeItem) {
    Enter(kKlondikeType);
    // Two draws of three leave 6 cards on the waste and 24 - 6 = 18 in the stock, the numbers
    // expected after the restore.
    for (int i = 0; i < 2; ++i) Game().GetStock()->DrawCards();
    std::vector<uint8_t> block(Room().GetSaveStateSize());
    Room().SaveState(block.data());
    // Asks for the game at each call, since the restore puts another in its place and a pointer
    // kept from before would dangle.
    const auto wasteCards = [] {
        std::vector<int> cards;
        SolHand* waste = Game().GetWastePile();
        for (int c = 0; c < waste->Size(); ++c) cards.push_back(waste->GetCard(c)->GetPackedCard());
        return cards;
    };
    const std::vector<int> saved = wasteCards();
    // The game goes on past the save; the restore brings back the saved deal and position.
    Game().GetStock()->DrawCards();
    // The third draw makes the table differ from the save, or a restore that did nothing would
    // pass.
    ASSERT_EQ(Game().GetWastePile()->Size(), 9);
    Room().RestoreState(block.data());
    ASSERT_NE(Room().GetGame(), nullptr);
    EXPECT_EQ(Game().GetType(), kKlondikeType);
    EXPECT_EQ(wasteCards(), saved);
    // The menu item of a type is this base plus its number, and the item of the type in play is
    // disabled.
    EXPECT_FALSE(Room().IsMenuItemEnabled(3101008 + kKlondikeType));
    EXPECT_EQ(Game().GetWastePile()->Size(), 6);
    EXPECT_EQ(Game().GetStock()->GetCount(), 18);
    ASSERT_TRUE(RunUntil([] { return IsPlaying(); }));
}

TEST_F(SolRoomTest, RestoringASaveOfAnotherTypeMakesThatTypesGame) {
    // The test variant keeps one record for every type, so a 3 Towers block restores as Klondike.
    Enter(kTowers, false);
    std::vector<uint8_t> block(Room().GetSaveStateSize());
    Room().SaveState(block.data());

    // The shell restores the profile, which names the saved type, before the room's record.
    Game().GetProfile().SetSolitaireType(kKlondikeType);
    Room().RestoreState(block.data());
    ASSERT_NE(Room().GetGame(), nullptr);
    EXPECT_EQ(Game().GetType(), kKlondikeType);
    EXPECT_FALSE(Room().IsMenuItemEnabled(3101008 + kKlondikeType));
}

TEST_F(SolRoomTest, SeededPlayThroughTheRoomSavesAndRestoresIdentically) {
    Enter(kKlondikeType);
    // The standard fixes this generator's sequence, and the actions use a plain remainder, so a
    // failure repeats with the same action number.
    std::mt19937 random(2024);
    for (int action = 0; action < 120; ++action) {
        ASSERT_TRUE(RunUntil([] { return IsPlaying() || Game().m_bGameOver; })) << action;
        if (Game().m_bGameOver) break;
        // Of ten values, four go to the stock, three to a right click, one to undo and two to a
        // save and restore.
        const int kind = static_cast<int>(random() % 10);
        if (kind < 4) {
            SolStock* stock = Game().GetStock();
            // With no stock left to click, the waste is turned over by a direct call.
            if (stock->GetCount() > 0 && stock->IsVisible()) {
                Click(stock->GetX() + 20, stock->GetY() + 30);
            } else if (Game().GetWastePile()->Size() > 0) {
                Game().GetStock()->RecycleWaste();
            }
        } else if (kind < 7) {
            // A right click on a random pile's top card plays it where it can go.
            SolCard* top = Game().GetHand(static_cast<int>(random() % 12))->GetTopCard();
            // An empty pile has no top card, and a face-down one is left alone.
            if (top && top->IsFaceUp()) Click(top->GetX() + 20, top->GetY() + 10, true);
        } else if (kind < 8) {
            Room().DoMenuCommand(kSolUndoCommand, -1);
        } else {
            std::vector<uint8_t> first(Room().GetSaveStateSize());
            Room().SaveState(first.data());
            Room().RestoreState(first.data());
            // The restored game has to settle first, or the second save would catch it on its way.
            ASSERT_TRUE(RunUntil([] { return IsPlaying() || Game().m_bGameOver; })) << action;
            std::vector<uint8_t> second(Room().GetSaveStateSize());
            Room().SaveState(second.data());
            // The play time is the one field that moves on between the two saves.
            const size_t time = TestVariant::kPileBytes + 1360;
            // The four bytes are zeroed in both records, so that each remaining byte must match.
            for (size_t i = time; i < time + 4; ++i) first[i] = second[i] = 0;
            // Compared byte by byte, so a failure names the offset where the records part.
            for (size_t i = 0; i < first.size(); ++i)
                ASSERT_EQ(second[i], first[i]) << action << " byte " << i;
        }
        Step();
        // Every card lies in one place.
        int placed = 0;
        // Twelve piles and the stock must add up to the pack after each action; a card lost or
        // held twice changes the sum.
        for (int p = 0; p < 12; ++p) placed += Game().GetHand(p)->Size();
        ASSERT_EQ(placed + Game().GetStock()->GetCount(), 52) << action;
    }
}

TEST_F(SolRoomTest, TheArcadeStandingsShowTheBonusTheRoundAndTheTotalAndOkDealsAnew) {
    Enter(kTowers, false);
    ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 1 && IsPlaying(); }));
    // Set by hand so the dialog's lines can be worked out: 12 seconds at 100 each give a time
    // bonus of 1200.
    Game().m_nRound = 1;
    Game().m_nTotalScore = 1500;
    Game().m_nSecondsLeft = 12;
    // The test game ends its round through the standings, as the variants do.
    Game().ShowGameOver(true, false);
    SolArcadeStandingsDialog* dialog = Room().GetStandingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_shell->GetModalPlane(), dialog);
    EXPECT_TRUE(dialog->IsEnd());
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_STREQ(dialog->GetText(SOL_STANDINGS_TITLE)->GetText(), GetString("SID_SOLITAIRE_ROUNDOVER"));
    kivText* title = dialog->GetText(SOL_STANDINGS_TITLE);
    EXPECT_EQ(2 * title->GetX() + title->GetBoxWidth(), dialog->GetWidth()) << "the title centred";
    EXPECT_TRUE(title->GetAlignment() & ALIGN_HCENTER);
    EXPECT_STREQ(dialog->GetText(SOL_STANDINGS_TIME_BONUS)->GetText(), "1200");
    EXPECT_STREQ(dialog->GetText(SOL_STANDINGS_ROUND_SCORE)->GetText(), "0");
    // The total is shown as m_nTotalScore holds it; the bonus of 1200 is not added on top.
    EXPECT_STREQ(dialog->GetText(SOL_STANDINGS_TOTAL)->GetText(), "1500");
    EXPECT_EQ(dialog->GetWidth(), 258);
    ClickButton(dialog, SOL_STANDINGS_OK);
    ASSERT_TRUE(RunUntil([] { return Room().GetStandingsDialog() == nullptr; }));
    // The shell must let go of the closed dialog, or it would still count as the modal plane.
    EXPECT_EQ(m_shell->GetModalPlane(), nullptr);
    // A new deal follows the end.
    ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 2 && IsPlaying(); }));
}

TEST_F(SolRoomTest, ResignInAnArcadeGameAsksFirstAndNoChangesNothing) {
    Enter(kTowers, false);
    ASSERT_TRUE(RunUntil([] { return Game().m_deals.size() == 1 && IsPlaying(); }));
    // Counted beforehand, so the check below sees the one box that this command adds.
    const size_t boxes = dravo_test::Headless().m_boxes.GetShown().size();
    // One answer for the first command. The second finds none queued, and is expected to resign.
    dravo_test::Headless().m_boxes.QueueAnswer(plat::IDNO);
    Room().DoMenuCommand(100010, -1);
    ASSERT_EQ(dravo_test::Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(dravo_test::Headless().m_boxes.GetShown().back().caption, GetString("SID_SOLITAIRE_RESIGN"));
    // After a No both the flag and the running deal must be as they were.
    EXPECT_FALSE(Room().m_bResigned);
    EXPECT_TRUE(IsPlaying());
    Room().DoMenuCommand(100010, -1);
    EXPECT_TRUE(Room().m_bResigned);
    // The deal script is gone; the next deal clears the flag again.
    EXPECT_EQ(Room().GetScript()->GetScript(), nullptr);
}

TEST_F(SolRoomTest, TheSaveDialogOpensOnlyWhileTheGameHasSaveEnabled) {
    Enter(kKlondikeType);
    // The menu item, not this answer, decides whether the command opens the dialog: it is false
    // here while the item is enabled.
    EXPECT_FALSE(Room().SupportsSaving());
    ASSERT_TRUE(Room().IsMenuItemEnabled(CMD_SAVE));
    // The frame loop leaves Save as the game set it.
    Room().SetMenuItemEnabled(CMD_SAVE, false);
    // Three frames would be enough for a loop that switches the item back on to do so.
    Step(3);
    EXPECT_FALSE(Room().IsMenuItemEnabled(CMD_SAVE));
    // Sent straight to the room, past the disabled menu, so the handler itself has to refuse.
    Room().DoMenuCommand(CMD_SAVE, -1);
    EXPECT_EQ(GetSaveRestoreDialog(), nullptr);

    // A move enables it again: the dialog opens and saves the table.
    SolStock* stock = Game().GetStock();
    // A real click, because the move and what follows from it are to enable the item, not the
    // test.
    Click(stock->GetX() + 20, stock->GetY() + 30);
    ASSERT_EQ(Game().GetWastePile()->Size(), 3);
    Room().SetScriptState(SOL_STATE_PLAY, 0);  // the end of the move
    ASSERT_TRUE(RunUntil([] { return Room().IsMenuItemEnabled(CMD_SAVE); }, 200));
    Room().DoMenuCommand(CMD_SAVE, -1);
    SaveRestoreDialog* dialog = GetSaveRestoreDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsSaving());
    // Typed key by key through the name box's own event handling.
    for (char c : std::string("Mine")) {
        kivEvent key;
        key.m_nType = EVENT_KEY;
        key.m_nKey = c;
        dialog->GetNameBox()->HandleEvent(key);
    }
    dialog->OnButtonClicked(SAVEDLG_OK);
    ASSERT_EQ(GetSaveRestoreDialog(), nullptr);
    // The table has not moved since the dialog saved it, so this record stands for the one in the
    // file.
    std::vector<uint8_t> saved(Room().GetSaveStateSize());
    Room().SaveState(saved.data());

    // Two more draws, then the restore dialog brings the saved table back.
    for (int draw = 0; draw < 2; ++draw) {
        Step(40);
        Click(stock->GetX() + 20, stock->GetY() + 30);
    }
    // Three cards from before the save and three from each of the two draws.
    ASSERT_EQ(Game().GetWastePile()->Size(), 9);
    Room().DoMenuCommand(CMD_RESTORE, -1);
    dialog = GetSaveRestoreDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsSaving());
    ASSERT_TRUE(dialog->SelectSavedGame("Mine"));
    dialog->OnButtonClicked(SAVEDLG_OK);
    ASSERT_TRUE(RunUntil([] { return IsPlaying(); }));
    // Asked through Game() again, since the stock pointer above belongs to the game that the
    // restore replaced.
    EXPECT_EQ(Game().GetWastePile()->Size(), 3);
    EXPECT_EQ(Game().GetStock()->GetCount(), 21);
    std::vector<uint8_t> again(Room().GetSaveStateSize());
    Room().SaveState(again.data());
    const size_t time = TestVariant::kPileBytes + 1360;
    for (size_t i = time; i < time + 4; ++i) saved[i] = again[i] = 0;
    EXPECT_EQ(again, saved);
}

TEST_F(SolRoomTest, AShortSavedBlockIsReadAsZeroFilled) {
    Enter(kKlondikeType);
    std::vector<uint8_t> block(Room().GetSaveStateSize());
    Room().SaveState(block.data());
    // The first column's bytes only.
    block.resize(40);
    // The size goes along, and what the block lacks up to a full record is taken as zero.
    Room().RestoreSavedState(block.data(), static_cast<int>(block.size()));
    ASSERT_NE(Room().GetGame(), nullptr);
    EXPECT_EQ(Game().GetHand(0)->Size(), 1);
    // This column was dealt two cards; its part of the record is now zero, which reads as an empty
    // pile.
    EXPECT_EQ(Game().GetHand(1)->Size(), 0);
}

TEST_F(SolRoomTest, WithRewardsOnCancellingTheUndoWarningKeepsTheMoveAndAsksAgain) {
    ASSERT_TRUE(pApp && pApp->GetSettings());
    // Switched on before entering; TearDown sets it back to 0.
    pApp->GetSettings()->SetInt("EnableRewards", 1);
    Enter(kKlondikeType);
    // The warning also depends on the player's own setting.
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_bRewardWarnings = 1;
    Game().GetStock()->DrawCards();
    ASSERT_TRUE(RunUntil([] { return IsPlaying(); }));
    // The warning's button pressed while it waits: 1 cancels, 0 goes on.
    int warnings = 0, button = 1;
    // The command does not return while the warning waits, so the button has to be pressed from
    // inside the message pump. The cast gives null for no modal plane or another one, and the hook
    // then does nothing.
    dravo_test::Headless().m_display.m_onPump = [&](int) {
        if (auto* dialog = dynamic_cast<RewardsWarningDialog*>(m_shell->GetModalPlane())) {
            ++warnings;
            dialog->OnButtonClicked(button);
        }
    };
    Room().DoMenuCommand(kSolUndoCommand, -1);
    // Exactly one, so the press closed the warning and it did not come back within the same
    // command.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Game().GetWastePile()->Size(), 3);
    // Asked again, and OK takes the draw back.
    button = 0;
    Room().DoMenuCommand(kSolUndoCommand, -1);
    // The hook refers to locals of this test and has to go before they do.
    dravo_test::Headless().m_display.m_onPump = nullptr;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(Game().GetWastePile()->Size(), 0);
}

TEST_F(SolRoomTest, TheScoreDigitsRefreshTheHighScoreTag) {
    // Set before entering, so the descriptor already reports high scores when the room opens. The
    // tag still waits for the score digits.
    TestSolDescriptor::s_bHighScores = true;
    Enter(kKlondikeType);
    EXPECT_EQ(Room().GetHighScoresTag(), nullptr);
    Game().CreateArcadeDisplays();
    EXPECT_NE(Room().GetHighScoresTag(), nullptr);
}

Solitaire_Game* NewRigged(SolitaireHost& host) {
    return new RiggedVariant(host);
}

class SolRoomPlayTest : public SolRoomTest {
protected:
    // Replaces the factory that the base class has just registered; no game has been made yet, so
    // the first one is already rigged. The base class's TearDown clears the same entry.
    void SetUp() override {
        SolRoomTest::SetUp();
        SetSolitaireVariant(kKlondikeType, &NewRigged);
    }
    void TearDown() override {
        // The rig is static and would otherwise shape the deals of a later test.
        RiggedVariant::s_rig = Rig::Shuffled;
        SolRoomTest::TearDown();
    }
    // A finished deal does not come back to the play state, so waiting for play alone would run
    // out.
    static bool IsSettled() { return IsPlaying() || Game().IsResultShown(); }

    // One seeded action through the room; foundationBias in percent.
    void Act(std::mt19937& random, int foundationBias, int action) {
        auto& game = static_cast<RiggedVariant&>(Game());
        const int roll = static_cast<int>(random() % 100);
        // With a bias of 60 the rolls 0 to 59 come here, with 0 none do. When no card goes up, the
        // action falls through to the random choice below.
        if (roll < foundationBias) {
            // A right click on a card that goes up.
            std::vector<SolCard*> up;
            for (int p = 0; p < 12; ++p) {
                SolCard* top = game.GetHand(p)->GetTopCard();
                // Cards already on a foundation are left out, or they could be picked as cards
                // that still have to go up.
                if (top && top->IsFaceUp() && game.GetHand(p)->GetKind() != SOL_FOUNDATION &&
                    game.FindFoundationFor(top) >= 0)
                    up.push_back(top);
            }
            if (!up.empty()) {
                SolCard* card = up[random() % up.size()];
                Click(card->GetX() + 20, card->GetY() + 10, true);
                return;
            }
        }
        // Of twenty values, nine go to the stock, four to a right click, two to a drag, two to
        // undo and three to a save and restore.
        const int kind = static_cast<int>(random() % 20);
        SolStock* stock = game.GetStock();
        if (kind < 9) {
            if (stock->GetCount() > 0 && stock->IsVisible()) {
                // Apart enough not to be taken for a double click, which the stock ignores.
                Step(40);
                Click(stock->GetX() + 20, stock->GetY() + 30);
            } else if (game.m_bRecycles && game.GetWastePile()->Size() > 0)
                stock->RecycleWaste();
        } else if (kind < 13) {
            SolCard* top = game.GetHand(static_cast<int>(random() % 12))->GetTopCard();
            if (top && top->IsFaceUp()) Click(top->GetX() + 20, top->GetY() + 10, true);
        } else if (kind < 15) {
            // A drag of a top card onto another pile's place.
            SolCard* top = game.GetHand(static_cast<int>(random() % 12))->GetTopCard();
            // May be the pile the card comes from, or one that refuses it: such a drop must leave
            // the pack complete, which the caller checks.
            SolHand* target = game.GetHand(static_cast<int>(random() % 12));
            if (top && top->IsFaceUp()) {
                SolCard* under = target->GetTopCard();
                // An empty pile has no card to aim at, so its base position serves.
                const int x = (under ? under->GetX() : target->m_nBaseX) + 20;
                const int y = (under ? under->GetY() : target->m_nBaseY) + 30;
                Send(plat::WindowMessage::MouseMove, top->GetX() + 20, top->GetY() + 10, false);
                // The press, the move and the release get a frame each, so the drag is handled
                // step by step as with a real mouse.
                Send(plat::WindowMessage::MouseDown, top->GetX() + 20, top->GetY() + 10, false);
                Step();
                Send(plat::WindowMessage::MouseMove, x, y, false);
                Step();
                Send(plat::WindowMessage::MouseUp, x, y, false);
                Step();
            }
        } else if (kind < 17) {
            Room().DoMenuCommand(kSolUndoCommand, -1);
        } else {
            SaveAndRestore(action);
        }
    }
    void SaveAndRestore(int action) {
        std::vector<uint8_t> first(Room().GetSaveStateSize());
        Room().SaveState(first.data());
        Room().RestoreState(first.data());
        // A deal that was over when saved comes back with its result, hence the wait for either.
        ASSERT_TRUE(RunUntil([] { return IsSettled(); }, 2000)) << action;
        std::vector<uint8_t> second(Room().GetSaveStateSize());
        Room().SaveState(second.data());
        // The play time is the one field that moves on between the two saves.
        const size_t time = TestVariant::kPileBytes + 1360;
        for (size_t i = time; i < time + 4; ++i) first[i] = second[i] = 0;
        ASSERT_EQ(second, first) << action;
        // Lets the test prove that its seed did save and restore at least once.
        ++m_nRestores;
    }
    // Plays until the deal ends; false when it does not within the actions.
    bool PlayToTheEnd(uint32_t seed, int foundationBias, int actions) {
        // A generator of its own for each run, so a seed fixes the choices regardless of earlier
        // runs.
        std::mt19937 random(seed);
        for (int action = 0; action < actions; ++action) {
            // Reported by hand because a gtest ASSERT cannot be used in a function that returns a
            // value.
            if (!RunUntil([] { return IsSettled(); }, 2000)) {
                ADD_FAILURE() << "the room hangs after action " << action;
                return false;
            }
            // Looked at before the next action, which would otherwise play on into a finished
            // deal.
            if (Game().IsResultShown()) return true;
            Act(random, foundationBias, action);
            // A failed ASSERT in Act or SaveAndRestore leaves just that function, so the run has
            // to be stopped here.
            if (::testing::Test::HasFatalFailure()) return false;
            Step();
            int placed = 0;
            for (int p = 0; p < 12; ++p) placed += Game().GetHand(p)->Size();
            if (placed + Game().GetStock()->GetCount() != 52) {
                ADD_FAILURE() << "cards lost after action " << action;
                return false;
            }
        }
        // The last action may have ended the deal with its result not shown yet.
        if (RunUntil([] { return Game().IsResultShown(); }, 2000)) return true;
        // Lists each pile as rank/suit, with d for a face-down card and ! for one that can be
        // dragged, to show where the play got stuck.
        std::string table = "stock " + std::to_string(Game().GetStock()->GetCount());
        for (int p = 0; p < 12; ++p) {
            table += " |";
            for (int c = 0; c < Game().GetHand(p)->Size(); ++c) {
                SolCard* card = Game().GetHand(p)->GetCard(c);
                table += " " + std::to_string(card->GetRank()) + "/" + std::to_string(card->GetSuit()) +
                         (card->IsFaceUp() ? (Game().CanDragCard(card) ? "!" : "") : "d");
            }
        }
        ADD_FAILURE() << "no end: " << table;
        return false;
    }
    int m_nRestores = 0;
};

TEST_F(SolRoomPlayTest, SeededPlayReachesAWinAndALossSavingAndRestoringOnTheWay) {
    // Set before Enter, which already makes the first deals.
    RiggedVariant::s_rig = Rig::Winnable;
    Enter(kKlondikeType);
    // The counts at the start; the checks below raise these copies along with the results they
    // expect.
    int played = Game().GetProfile().GetSolitaireGamesPlayed(kKlondikeType);
    int won = Game().GetProfile().GetSolitaireGamesWon(kKlondikeType);
    // The restart command offers the next deal after the result.
    auto nextDeal = [this](Rig rig) {
        // The next deal reads the rig, so it changes before the button is clicked.
        RiggedVariant::s_rig = rig;
        Room().DoMenuCommand(100010, -1);
        ASSERT_NE(Room().GetNewGameDialog(), nullptr);
        ClickButton(Room().GetNewGameDialog(), SOL_NEW_DEAL);
        // The play state could be met while the old result still shows, and PlayToTheEnd would
        // then return at once.
        ASSERT_TRUE(RunUntil([] { return IsPlaying() && !Game().IsResultShown(); }));
    };
    for (uint32_t seed : {11u, 2024u}) {
        SCOPED_TRACE(seed);
        // The first seed plays the deal that Enter made.
        if (seed != 11u) nextDeal(Rig::Winnable);
        m_nRestores = 0;
        ASSERT_TRUE(PlayToTheEnd(seed, 60, 3000));
        EXPECT_TRUE(Game().IsWon());
        EXPECT_TRUE(Game().m_bWinRecorded);
        EXPECT_STREQ(Room().GetScoreDisplay()->GetTitle()->GetText(), GetString("SID_SOLITAIRE_WINNER"));
        EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kKlondikeType), ++played);
        EXPECT_EQ(Game().GetProfile().GetSolitaireGamesWon(kKlondikeType), ++won);
        EXPECT_GT(m_nRestores, 0);

        nextDeal(Rig::Stuck);
        m_nRestores = 0;
        // The bias of 0 leaves the play to the random actions, and seed + 1 gives a different run
        // from the win before it.
        ASSERT_TRUE(PlayToTheEnd(seed + 1, 0, 3000));
        EXPECT_FALSE(Game().IsWon());
        EXPECT_TRUE(Game().m_bLossRecorded);
        EXPECT_EQ(Game().GetStock()->GetCount(), 0);
        EXPECT_STREQ(Room().GetScoreDisplay()->GetTitle()->GetText(), GetString("SID_GENERIC_GAMEOVER"));
        EXPECT_EQ(Game().GetProfile().GetSolitaireGamesPlayed(kKlondikeType), ++played);
        // A loss raises the games played but not the games won, so this copy stays as it is.
        EXPECT_EQ(Game().GetProfile().GetSolitaireGamesWon(kKlondikeType), won);
        EXPECT_GT(m_nRestores, 0);
    }
}

}  // namespace solroom_tests
