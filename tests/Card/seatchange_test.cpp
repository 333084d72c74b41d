// A computer seat changed the way a player changes it, by a click on its figure and a character
// from the seat's menu, while a game is under way: the table goes on with the same cards, bids
// and scores, no step of its flow runs again and no box of the old moment stays open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Card/bridge/bridgegamedata.h"
#include "Card/cardtutorial.h"
#include "Card/demoroom.h"
#include "Card/euchre/euchrebidbutton.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrepicktrumpdialog.h"
#include "Card/euchre/euchreroom.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/pinochle/pinochlegame.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleplayer.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochletable.h"
#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerplayer.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokerseatdisplay.h"
#include "Card/poker/pokertable.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"
#include "shell/tutorial.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/freecharacter.h"
#include "tests/support/program/pokeranswer.h"
#include "tests/support/shell/figurepress.h"

namespace seatchange_tests {

using Bytes = std::vector<uint8_t>;

class SeatChangeTest : public dravo_test::SignedInCardGameTest {
protected:
    // Sam at seat 0, speech off, at the game's table.
    void Enter(int game) {
        Player* human = SignIn("Sam", "sam.plr");
        human->GetGameSettings()->m_bSpeech = 0;
        ASSERT_TRUE(human->Save());
        ASSERT_TRUE(m_shell->GoToGame(game, -1, false));
        ASSERT_TRUE(
            RunUntil([&] { return m_shell->GetCurrentRoomNum() == game && m_shell->GetCurrentRoom(); }));
    }
    Room* Table() { return m_shell->GetCurrentRoom(); }
    // The demonstration's way: every seat plays as a computer, and the demonstration does not
    // move on to another game.
    void PlayHumanAsComputer() {
        m_shell->SetDemoRunning(true);
        GetDemoState().nextStepTime = 1 << 30;
    }
    Bytes Saved() {
        Bytes block(static_cast<size_t>(Table()->GetSaveStateSize()));
        Table()->SaveState(block.data());
        return block;
    }
    // A point of the seat's figure where a press lands on it, in window coordinates.
    bool FigurePoint(int seat, int& x, int& y) {
        return dravo_test::FigurePressPoint(m_shell->GetPlayerCharacter(seat), x, y);
    }
    // The seat's menu open now; null when none is.
    kivMenu* OpenSeatMenu() { return ShownSeatMenu(Table()); }
    // A click on the seat's figure, then on the first character its menu offers that sits in no
    // seat; the character chosen, -1 when the change could not be made.
    int ChangeSeat(int seat) {
        int x = 0, y = 0;
        const bool found = FigurePoint(seat, x, y);
        EXPECT_TRUE(found) << "seat " << seat;
        if (!found) return -1;
        Click(x, y);
        kivMenu* menu = OpenSeatMenu();
        EXPECT_TRUE(menu && Table()->IsSeatMenuOpen()) << "seat " << seat;
        if (!menu) return -1;
        const int character =
            ClickFirstFreeCharacter(m_shell, menu, [this](kivButton* b) { ClickButton(b); });
        if (character < 0) {
            ADD_FAILURE() << "no free character offered";
            return -1;
        }
        EXPECT_FALSE(Table()->IsSeatMenuOpen());
        EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), character) << "seat " << seat;
        return character;
    }
};

// The Players page, opened from the View menu by clicks, on its Players tab.
class PlayersPageTest : public SeatChangeTest {
protected:
    // Sam and seats - 1 computers at the game's table.
    void EnterWith(int game, int seats) {
        Player* human = SignIn("Sam", "sam.plr");
        human->GetGameSettings()->m_bSpeech = 0;
        human->GetGameSettings()->m_anGamePlayers[game] = static_cast<int8_t>(seats);
        ASSERT_TRUE(human->Save());
        ASSERT_TRUE(m_shell->GoToGame(game, -1, false));
        ASSERT_TRUE(
            RunUntil([&] { return m_shell->GetCurrentRoomNum() == game && m_shell->GetCurrentRoom(); }));
        Step(60);
        ASSERT_EQ(m_shell->CountOccupiedPlayers(), seats);
    }
    SettingsDialog* OpenPlayersPage(int32_t command) {
        ClickButton(Table()->GetMenuButton(MENU_VIEW_GAME));
        kivMenu* view = Table()->GetMenu(MENU_VIEW_GAME);
        EXPECT_TRUE(view && view->IsShown());
        if (!view || !view->GetItem(command)) return nullptr;
        ClickButton(view->GetItem(command));
        SettingsDialog* dialog = GetSettingsDialog();
        EXPECT_TRUE(dialog && dialog->IsShown());
        if (!dialog) return nullptr;
        if (!dialog->GetPlayersTab()->IsChecked()) ClickButton(dialog->GetPlayersTab());
        EXPECT_TRUE(dialog->GetPlayersTab()->IsChecked());
        Step(3);
        return dialog;
    }
    // The seat's list, then its first character; the character's id.
    int AddThroughList(SettingsDialog* dialog, int seat) {
        kivDropListButton* list = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + seat);
        EXPECT_TRUE(list && list->IsVisible() && list->IsEnabled()) << "seat " << seat;
        if (!list) return -1;
        ClickButton(list);
        kivMenu* menu = Table()->GetMenu(dialog->GetCharacterMenu());
        EXPECT_TRUE(menu && menu->IsShown()) << "seat " << seat;
        if (!menu) return -1;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            kivMenuItem* item = menu->ItemAt(i);
            const int32_t command = item->GetItemId();
            if (command < CMD_FIRST_CHARACTER || command > CMD_LAST_CHARACTER) continue;
            const int character = m_shell->GetCharacterForCommand(command);
            ClickButton(item);
            EXPECT_FALSE(menu->IsShown());
            return character;
        }
        ADD_FAILURE() << "the list offers no character";
        return -1;
    }
};

// The seats close up: only the first open seat offers an Add list, and the first Add on a freshly
// opened page fills that seat, at SpaceFlight and on Poker's second page.
TEST_F(PlayersPageTest, TheFirstAddFillsTheSeatWhoseListWasOpened) {
    struct Case {
        int game, seats;
        int32_t command;
    };
    for (const Case& c : {Case{SPACE_FLIGHT_GAME_NUMBER, 2, CMD_GAME_PLAYERS},
                          Case{POKER_GAME_NUMBER, 6, CMD_GAME_SETTINGS}}) {
        SCOPED_TRACE(c.game);
        ASSERT_NO_FATAL_FAILURE(EnterWith(c.game, c.seats));
        SettingsDialog* dialog = OpenPlayersPage(c.command);
        ASSERT_NE(dialog, nullptr);
        if (c.seats >= 4) {
            ClickButton(dialog->GetButton(SETTINGS_PAGE_NEXT));
            ASSERT_EQ(dialog->GetSeatPage(), 1);
        }
        auto listShown = [&](int seat) {
            kivDropListButton* list = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + seat);
            return list && list->IsVisible();
        };
        EXPECT_TRUE(listShown(c.seats));
        EXPECT_FALSE(listShown(c.seats + 1)) << "a later open seat offers no Add";
        for (int seat : {c.seats, c.seats + 1}) {
            const int chosen = AddThroughList(dialog, seat);
            ASSERT_GE(chosen, 0);
            EXPECT_EQ(dialog->GetSeatCopy(seat)->GetCharacterId(), chosen) << "seat " << seat;
            EXPECT_EQ(dialog->CountOccupiedSeats(), seat + 1);
        }
        ClickButton(dialog->GetButton(SETTINGS_BUTTON_CANCEL));
        ASSERT_EQ(GetSettingsDialog(), nullptr);
        m_shell->GoToRoom(m_shell->GetFirstRoom(), false);
        ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() != c.game; }));
        Step(3);
    }
}

// Poker after a hand: Clear on a seat, then Add in the open seat the table closed up to, and OK.
// The players move round the table, so the game starts again, asked first: every bankroll is the
// starting one, beside its player, and every plaque shows it.
TEST_F(PlayersPageTest, PokerClearThenAddStartsANewGameWithEachBankrollBesideItsPlayer) {
    ASSERT_NO_FATAL_FAILURE(EnterWith(POKER_GAME_NUMBER, 8));
    // Sam antes, checks or calls, and draws one card, through the dialogs' buttons.
    auto answer = [&] { return AnswerPokerBox(FindPokerRoom(), [&](kivButton* b) { ClickButton(b); }); };
    auto anteUp = [&] { return FindPokerRoom() && IsPokerBoxShown(FindPokerRoom()->GetAnteDialog()); };
    for (int frame = 0; frame < 200000; ++frame) {
        if (FindOpenPokerTable() && FindOpenPokerTable()->nHandsPlayed >= 1 && anteUp()) break;
        if (!answer()) Step();
    }
    PokerTable& table = *FindOpenPokerTable();
    ASSERT_TRUE(table.nHandsPlayed >= 1 && anteUp());
    bool moneyMoved = false;
    for (int seat = 0; seat < 8; ++seat)
        moneyMoved = moneyMoved || table.GetPlayer(seat)->GetBankroll() != 5000;
    ASSERT_TRUE(moneyMoved);
    SettingsDialog* dialog = OpenPlayersPage(CMD_GAME_SETTINGS);
    ASSERT_NE(dialog, nullptr);
    const int cleared = dialog->GetSeatCopy(3)->GetCharacterId();
    ClickButton(dialog->GetButton(SETTINGS_SEAT_CLEAR + 3));
    ASSERT_EQ(dialog->CountOccupiedSeats(), 7);
    ASSERT_TRUE(dialog->GetSeatCopy(7)->IsEmpty());
    ClickButton(dialog->GetButton(SETTINGS_PAGE_NEXT));
    const int added = AddThroughList(dialog, 7);
    ASSERT_GE(added, 0);
    ASSERT_NE(added, cleared);
    std::vector<int> chosen;
    for (int seat = 0; seat < 8; ++seat) chosen.push_back(dialog->GetSeatCopy(seat)->GetCharacterId());
    // No keeps the page open with the edits; Yes starts the new game.
    const size_t boxes = dravo_test::Headless().m_boxes.GetShown().size();
    dravo_test::Headless().m_boxes.QueueAnswer(plat::IDNO);
    ClickButton(dialog->GetButton(SETTINGS_BUTTON_OK));
    ASSERT_EQ(dravo_test::Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(dravo_test::Headless().m_boxes.GetShown().back().text,
              GetString("SID_SHELL_CHANGESWILLRESTART"));
    ASSERT_EQ(GetSettingsDialog(), dialog);
    EXPECT_EQ(dialog->GetSeatCopy(7)->GetCharacterId(), added);
    dravo_test::Headless().m_boxes.QueueAnswer(plat::IDYES);
    ClickButton(dialog->GetButton(SETTINGS_BUTTON_OK));
    ASSERT_TRUE(RunUntil([] { return GetSettingsDialog() == nullptr; }, 100));
    Step(30);
    ASSERT_EQ(FindOpenPokerTable(), &table);
    EXPECT_EQ(table.nHandsPlayed, 0);
    for (int seat = 0; seat < 8; ++seat) {
        if (seat > 0) {
            EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), chosen[seat]) << "seat " << seat;
        }
        EXPECT_EQ(table.GetPlayer(seat)->GetBankroll(), 5000) << "seat " << seat;
        Character* figure = m_shell->GetPlayerCharacter(seat);
        Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
        ASSERT_NE(plaque, nullptr) << "seat " << seat;
        EXPECT_STREQ(plaque->GetNumberText()->GetText(), "$5,000") << "seat " << seat;
    }
}

// Poker from the seat menus, after a hand: each seat keeps its bankroll, and every plaque shows
// its seat's money.
class PokerSeatMenuTest : public PlayersPageTest {
protected:
    // Sam antes, checks or calls, and draws one card, through the dialogs' buttons; false when
    // no box of Sam's is open.
    bool AnswerPoker() {
        return AnswerPokerBox(FindPokerRoom(), [&](kivButton* b) { ClickButton(b); });
    }
    // Six seats, one hand played, the next hand's ante box open.
    void PlayAHand() {
        ASSERT_NO_FATAL_FAILURE(EnterWith(POKER_GAME_NUMBER, 6));
        auto anteUp = [] {
            RoomPoker* room = FindPokerRoom();
            return room && room->GetAnteDialog() && room->GetAnteDialog()->IsShown();
        };
        for (int frame = 0; frame < 200000; ++frame) {
            if (FindOpenPokerTable() && FindOpenPokerTable()->nHandsPlayed >= 1 && anteUp()) break;
            if (!AnswerPoker()) Step();
        }
        ASSERT_TRUE(FindOpenPokerTable()->nHandsPlayed >= 1 && anteUp());
    }
    std::vector<int> Bankrolls() {
        std::vector<int> money;
        for (int seat = 0; seat < 8; ++seat)
            money.push_back(FindOpenPokerTable()->IsOccupied(seat)
                                ? FindOpenPokerTable()->GetPlayer(seat)->GetBankroll()
                                : -1);
        return money;
    }
    // The occupied seats whose plaque does not show the seat's bankroll.
    std::vector<int> SeatsWithoutTheirMoney() {
        std::vector<int> wrong;
        PokerTable& table = *FindOpenPokerTable();
        for (int seat = 0; seat < 8; ++seat) {
            if (!table.IsOccupied(seat)) continue;
            char money[32];
            PokerSeatDisplay::FormatMoney(table.GetPlayer(seat)->GetBankroll(), money, sizeof money);
            Character* figure = m_shell->GetPlayerCharacter(seat);
            Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
            const char* shown =
                plaque && plaque->GetNumberText() ? plaque->GetNumberText()->GetText() : nullptr;
            if (!shown || std::string(shown) != money) wrong.push_back(seat);
        }
        return wrong;
    }
};

// Another character from a seat's menu takes the seat's money on: the hand count and every
// bankroll stay, and the new figure's plaque shows the seat's money at once.
TEST_F(PokerSeatMenuTest, AnotherCharacterFromTheSeatMenuKeepsTheGameAndShowsTheSeatsMoney) {
    ASSERT_NO_FATAL_FAILURE(PlayAHand());
    const int hands = FindOpenPokerTable()->nHandsPlayed;
    const std::vector<int> money = Bankrolls();
    ASSERT_NE(std::count(money.begin(), money.end(), POKER_STARTING_BANKROLL), 6) << "money changed hands";
    for (int seat : {2, 5}) {
        ASSERT_GE(ChangeSeat(seat), 0);
        EXPECT_EQ(SeatsWithoutTheirMoney(), std::vector<int>{}) << "seat " << seat;
        Step(30);
        EXPECT_EQ(FindOpenPokerTable()->nHandsPlayed, hands);
        EXPECT_EQ(Bankrolls(), money);
        EXPECT_EQ(SeatsWithoutTheirMoney(), std::vector<int>{}) << "seat " << seat;
    }
}

// Clear from a seat's menu: the seats after it close up, their figures take the places of a
// smaller table, and a new game starts with every bankroll the starting one.
TEST_F(PokerSeatMenuTest, ClearFromTheSeatMenuClosesTheSeatsUpAndStartsANewGame) {
    ASSERT_NO_FATAL_FAILURE(PlayAHand());
    std::vector<int> after;
    for (int seat = 0; seat < 6; ++seat)
        if (seat != 2) after.push_back(m_shell->GetPlayer(seat)->GetCharacterId());
    int x = 0, y = 0;
    ASSERT_TRUE(FigurePoint(2, x, y));
    Click(x, y);
    kivMenu* menu = OpenSeatMenu();
    ASSERT_TRUE(menu && menu->GetItem(CMD_CLEAR_SEAT));
    dravo_test::Headless().m_boxes.QueueAnswer(plat::IDYES);
    ClickButton(menu->GetItem(CMD_CLEAR_SEAT));
    Step(30);
    ASSERT_EQ(m_shell->CountOccupiedPlayers(), 5);
    PokerTable& table = *FindOpenPokerTable();
    EXPECT_EQ(table.nHandsPlayed, 0);
    EXPECT_EQ(table.CountOccupiedSeats(), 5);
    for (int seat = 0; seat < 5; ++seat) {
        SCOPED_TRACE(seat);
        ASSERT_TRUE(table.IsOccupied(seat));
        if (seat > 0) {
            EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), after[static_cast<size_t>(seat)]);
        }
        EXPECT_EQ(table.GetPlayer(seat)->GetBankroll(), POKER_STARTING_BANKROLL);
        Character* figure = m_shell->GetPlayerCharacter(seat);
        ASSERT_NE(figure, nullptr);
        const CardSeatPlace place = FindPokerRoom()->GetSeatPlace(seat);
        EXPECT_EQ(figure->GetX(), place.x);
        EXPECT_EQ(figure->GetY(), place.y);
    }
    EXPECT_FALSE(table.IsOccupied(5));
    EXPECT_EQ(SeatsWithoutTheirMoney(), std::vector<int>{});
}

// Euchre: the human's bid box is open; a change of West's character leaves the deal, the up card,
// the box and the flow's step as they were, the new figure's plaque shows West's bid text, and
// the hand plays on from the human's pass.
TEST_F(SeatChangeTest, EuchreAChangeWhileTheHumanBidsKeepsTheHandTheUpCardAndTheBox) {
    ASSERT_NO_FATAL_FAILURE(Enter(EUCHRE_GAME_NUMBER));
    auto game = [] { return FindOpenEuchreGame(); };
    auto room = [&] { return static_cast<RoomEuchre*>(Table()); };
    auto bidding = [&] {
        return game() && room()->GetPassTakeDialog() && room()->GetPassTakeDialog()->IsShown();
    };
    ASSERT_TRUE(RunUntil(bidding, 40000));
    Step(30);
    ASSERT_TRUE(bidding());
    const Bytes before = Saved();
    const int state = room()->GetScript()->GetState();
    const EuchreCard* up = game()->upCard;
    ASSERT_NE(up, nullptr);
    const auto upCard = up->GetPackedCard();
    PassTakeOrAloneDialog* box = room()->GetPassTakeDialog();
    char westPlaque[64] = "";
    std::snprintf(westPlaque, sizeof westPlaque, "%s", game()->GetPlayer(EUCHRE_WEST)->GetPlaqueText());

    ASSERT_GE(ChangeSeat(EUCHRE_WEST), 0);
    Step(120);
    EXPECT_EQ(Saved(), before) << "the deal, the bids and the scores are as they were";
    EXPECT_EQ(game()->upCard, up);
    EXPECT_EQ(game()->upCard->GetPackedCard(), upCard);
    EXPECT_EQ(room()->GetScript()->GetState(), state) << "no step of the flow ran again";
    EXPECT_EQ(room()->GetPassTakeDialog(), box);
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(!room()->GetPickTrumpDialog() || !room()->GetPickTrumpDialog()->IsShown());
    Character* west = m_shell->GetPlayerCharacter(EUCHRE_WEST);
    ASSERT_NE(west, nullptr);
    EXPECT_FALSE(west->IsHidden());
    const CardSeatPlace place = room()->GetSeatPlace(EUCHRE_WEST);
    EXPECT_EQ(west->GetX(), place.x);
    EXPECT_EQ(west->GetY(), place.y);
    ASSERT_NE(west->GetPlaque(), nullptr);
    EXPECT_STREQ(west->GetPlaque()->GetNumberText()->GetText(), westPlaque);
    EXPECT_TRUE(game()->IsPositionUsable(false));

    // The human passes through the box; the computer plays the human's turns from then on, and
    // the hand goes on to its end with the position whole at every step.
    ClickButton(box->GetPassButton());
    PlayHumanAsComputer();
    bool whole = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            whole = whole && game()->IsPositionUsable(false);
            return room()->GetStandingsShown() > 0 || !whole;
        },
        200000));
    EXPECT_TRUE(whole);
}

// Two-handed Pinochle: the opponent's plaque shows its score; a new opponent's plaque shows it
// at once, not from the next trick on.
TEST_F(SeatChangeTest, PinochleTwoHandedANewOpponentsPlaqueShowsItsScoreAtOnce) {
    Player* human = SignIn("Sam", "sam.plr");
    human->GetGameSettings()->m_bSpeech = 0;
    SetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER), PGT_TWOHANDPINOCHLE);
    ASSERT_TRUE(human->Save());
    ASSERT_TRUE(m_shell->GoToGame(PINOCHLE_GAME_NUMBER, 2, false));
    ASSERT_TRUE(RunUntil([] { return PinochleRoom::FindOpenTable() != nullptr; }));
    PlayHumanAsComputer();
    PinochleGame& game = PinochleRoom::FindOpenTable()->GetGame();
    ASSERT_TRUE(game.IsTwoHand());
    auto plaqueLine = [&](int seat) -> std::string {
        Character* figure = m_shell->GetPlayerCharacter(seat);
        Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
        kivText* line = plaque ? plaque->GetNumberText() : nullptr;
        return line && line->GetText() ? line->GetText() : "";
    };
    auto scoreLine = [&](int seat) {
        char text[80];
        std::snprintf(text, sizeof text, GetString("SID_PINOCHLE_SCORE_FORMAT"),
                      game.GetPlayer(seat)->gameScore);
        return std::string(text);
    };
    ASSERT_TRUE(
        RunUntil([&] { return game.GetTrickNumber() >= 2 && plaqueLine(1) == scoreLine(1); }, 100000));
    ASSERT_GE(ChangeSeat(1), 0);
    EXPECT_EQ(plaqueLine(1), scoreLine(1));
    Step();
    EXPECT_EQ(plaqueLine(1), scoreLine(1));
}

// Leaving a lesson puts back the opponents the player had chosen and the card tutorial panel,
// at Hearts and at Bridge: the lesson is started from the Help menu and quit from its Quit
// button.
TEST_F(SeatChangeTest, LeavingATutorialPutsBackThePlayersOpponentsAndThePanel) {
    for (int gameNumber : {HEARTS_GAME_NUMBER, BRIDGE_GAME_NUMBER}) {
        SCOPED_TRACE(gameNumber);
        ASSERT_NO_FATAL_FAILURE(Enter(gameNumber));
        Step(30);
        // The player's own choice for West.
        ASSERT_GE(ChangeSeat(1), 0);
        std::vector<int> before;
        for (int seat = 0; seat < 4; ++seat) before.push_back(m_shell->GetPlayer(seat)->GetCharacterId());
        ASSERT_TRUE(GetCardTutorialDialog() && GetCardTutorialDialog()->IsShown());
        dravo_test::Headless().m_boxes.QueueAnswer(plat::IDYES);
        ClickButton(Table()->GetMenuButton(MENU_HELP_GAME));
        kivMenu* help = Table()->GetMenu(MENU_HELP_GAME);
        ASSERT_TRUE(help && help->IsShown() && help->GetItem(CMD_TUTORIAL));
        ClickButton(help->GetItem(CMD_TUTORIAL));
        ASSERT_TRUE(Table()->IsTutorialRunning());
        Step(60);
        std::vector<int> cast;
        for (int seat = 0; seat < 4; ++seat) cast.push_back(m_shell->GetPlayer(seat)->GetCharacterId());
        EXPECT_NE(cast, before) << "the lesson seats its own cast";
        TutorialButton* quit = Table()->GetTutorial()->GetControlButton(TUTORIAL_QUIT);
        ASSERT_NE(quit, nullptr);
        // The button's picture lies where its cels put it: the middle of its rectangle.
        const Rect& r = quit->GetRect();
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ASSERT_FALSE(Table()->IsTutorialRunning());
        Step(10);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), before[static_cast<size_t>(seat)])
                << "seat " << seat;
            Character* figure = m_shell->GetPlayerCharacter(seat);
            ASSERT_NE(figure, nullptr) << "seat " << seat;
            EXPECT_FALSE(figure->IsHidden()) << "seat " << seat;
        }
        EXPECT_TRUE(m_shell->GetPlayer(0)->IsHuman());
        // The Getting Started the lesson's end shows closes; the panel is there again.
        kivDialogBox* greeting = GetShellDialog(SHELL_DIALOG_GETTING_STARTED);
        ASSERT_TRUE(greeting && greeting->IsShown());
        ClickButton(greeting->GetButton(0));
        ASSERT_FALSE(IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED));
        Step(10);
        EXPECT_TRUE(GetCardTutorialDialog() && GetCardTutorialDialog()->IsShown());
        m_shell->GoToRoom(m_shell->GetFirstRoom(), false);
        ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() != gameNumber; }));
        Step(3);
    }
}

// The menu of a seat at the screen's right edge, opened by a click on its figure, lies wholly on
// the 800x600 screen with its frame drawn whole: the right side shows the left side's two lines,
// and they run on round the bottom. Euchre's East, and Poker's lower right seat, whose menu
// reaches the bottom too.
TEST_F(SeatChangeTest, ARightHandSeatsMenuLiesOnTheScreenWithItsWholeFrame) {
    struct Case {
        int game, seat;
    };
    for (const Case& c : {Case{EUCHRE_GAME_NUMBER, 3}, Case{POKER_GAME_NUMBER, 5}}) {
        SCOPED_TRACE(c.game);
        ASSERT_NO_FATAL_FAILURE(Enter(c.game));
        Step(30);
        int x = 0, y = 0;
        ASSERT_TRUE(FigurePoint(c.seat, x, y));
        Click(x, y);
        kivMenu* menu = OpenSeatMenu();
        ASSERT_NE(menu, nullptr);
        Step(2);
        const FrameBuffer& screen = *m_shell->GetMainPlane()->GetWindow()->GetFrameBuffer();
        ASSERT_EQ(screen.GetWidth(), 800);
        ASSERT_EQ(screen.GetHeight(), 600);
        const int left = menu->GetLeft(), top = menu->GetTop();
        const int right = left + menu->GetWidth() - 1, bottom = top + menu->GetHeight() - 1;
        ASSERT_GE(left, 0);
        ASSERT_GE(top, 0);
        ASSERT_LT(right, 800);
        ASSERT_LT(bottom, 600);
        auto at = [&](int px, int py) { return screen.GetPixelRow(py)[px]; };
        int rows = 0;
        uint32_t outer = 0, inner = 0;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            kivMenuItem* item = menu->ItemAt(i);
            if (item->IsSeparator()) continue;
            const int row = top + item->GetY() + item->GetHeight() / 2;
            outer = at(left, row);
            inner = at(left + 1, row);
            ASSERT_NE(inner, at(left + 2, row)) << "the left side's inner line";
            EXPECT_EQ(at(right, row), outer) << "row " << row;
            EXPECT_EQ(at(right - 1, row), inner) << "row " << row;
            ++rows;
        }
        EXPECT_GE(rows, 4);
        EXPECT_EQ(at(left + menu->GetWidth() / 2, bottom), outer) << "the bottom's outer line";
        EXPECT_EQ(at(left + menu->GetWidth() / 2, bottom - 1), inner) << "the bottom's inner line";
        Table()->CloseAllMenus();
        m_shell->GoToRoom(m_shell->GetFirstRoom(), false);
        ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() != c.game; }));
        Step(3);
    }
}

}  // namespace seatchange_tests
