// Choosing opponents in the real SDL window on an X server, by xdotool clicks: a click on a
// computer seat's figure opens the seat's menu (Hearts), whose Real Person opens the sign-in where
// the game takes more than one human (Crazy Eights); the settings dialog's Players page fills the
// seat whose list was opened, up to Poker's eight seats and SpaceFlight's four, and the player
// keeps the own seat; Poker's plaques keep their bankrolls through it. Screenshots in the build
// folder: seatchoice_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsroom.h"
#include "Card/euchre/euchrebidbutton.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrepicktrumpdialog.h"
#include "Card/euchre/euchreroom.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsroom.h"
#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokerseatdisplay.h"
#include "Card/poker/pokertable.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtab.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"
#include "tests/support/boxwatcher.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/program/pokeranswer.h"
#include "tests/support/shell/figurepress.h"
#include "tests/support/xvfb.h"

namespace seatchoice_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SEATCHOICE_XVFB_CHILD";

bool IsCharacterItem(int32_t item) {
    return item >= CMD_FIRST_CHARACTER && item <= CMD_LAST_CHARACTER;
}

class SeatChoiceXvfb : public CardTableWindowTest {
protected:
    // Sam and seats - 1 computers at the game's table.
    void Open(int game, int seats, const std::function<bool()>& entered, const char* title,
              const char* settingsLines = nullptr) {
        StartTable(false, 0, game, entered, title, [&](Player& human) {
            human.GetGameSettings()->m_anGamePlayers[game] = static_cast<int8_t>(seats);
            human.GetGameSettings()->m_bSpeech = 0;
            if (settingsLines) UseSettings(settingsLines);
        });
        if (HasFatalFailure()) return;
        ASSERT_EQ(m_shell->CountOccupiedPlayers(), seats);
        RunUntilQuiet(*m_shell, 300);
    }
    // A settings file of the game's debugging deal, removed when the test ends.
    void UseSettings(const std::string& lines) {
        char path[] = "/tmp/seatchoice_xvfb_XXXXXX";
        const int file = mkstemp(path);
        ASSERT_GE(file, 0);
        ASSERT_EQ(write(file, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
        close(file);
        m_settingsPath = path;
        ASSERT_TRUE(pApp->InitSettings(path));
    }
    void TearDown() override {
        CardTableWindowTest::TearDown();
        if (!m_settingsPath.empty()) std::remove(m_settingsPath.c_str());
    }
    Room* CurrentTable() { return m_shell->GetCurrentRoom(); }
    bool MenuShown(int32_t menuId) {
        kivMenu* menu = CurrentTable() ? CurrentTable()->GetMenu(menuId) : nullptr;
        return menu && menu->IsShown();
    }
    // The point of the seat's figure nearest the middle of its picture where a click lands on the
    // figure, in main-plane coordinates; false when there is none.
    bool FigurePoint(int seat, int& x, int& y) {
        Player* player = m_shell->GetPlayer(seat);
        return player && dravo_test::FigurePressPoint(player->m_pCharacter, x, y);
    }
    void ClickFigure(int seat) {
        int x = 0, y = 0;
        ASSERT_TRUE(FigurePoint(seat, x, y)) << "seat " << seat;
        ClickAt(x, y, 1);
    }
    // Opens the settings dialog from the View menu's item (Game Settings..., or Players... where
    // the table has no settings of its own) and its Players tab, by clicks.
    SettingsDialog* OpenPlayersPage(int32_t command) {
        kivMenuButton* view = CurrentTable()->GetMenuButton(MENU_VIEW_GAME);
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        ClickButton(view);
        if (!Run([&] { return MenuShown(MENU_VIEW_GAME); })) {
            Screenshot("seatchoice_stuck_xvfb.tga");
            ADD_FAILURE() << "the View menu did not open";
            return nullptr;
        }
        kivMenuItem* settings = CurrentTable()->GetMenu(MENU_VIEW_GAME)->GetItem(command);
        EXPECT_TRUE(settings && settings->IsEnabled());
        if (!settings) return nullptr;
        ClickButton(settings);
        if (!Run([] { return GetSettingsDialog() && GetSettingsDialog()->IsShown(); })) {
            Screenshot("seatchoice_stuck_xvfb.tga");
            ADD_FAILURE() << "Game Settings did not open";
            return nullptr;
        }
        SettingsDialog* dialog = GetSettingsDialog();
        if (!dialog) return nullptr;
        if (!dialog->GetPlayersTab()->IsChecked()) {
            ClickButton(dialog->GetPlayersTab());
            EXPECT_TRUE(Run([&] { return dialog->GetPlayersTab()->IsChecked(); }));
        }
        RunUntilQuiet(*m_shell, 300);
        return dialog;
    }
    // Clicks the seat's list and in it the first character offered; the character's id. Every
    // character the list offers sits in no seat.
    int AddThroughList(SettingsDialog* dialog, int seat, const char* shot) {
        kivDropListButton* list = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + seat);
        EXPECT_NE(list, nullptr);
        if (!list) return -1;
        EXPECT_TRUE(list->IsVisible() && list->IsEnabled()) << "seat " << seat;
        ClickButton(list);
        const int32_t menuId = dialog->GetCharacterMenu();
        EXPECT_TRUE(Run([&] { return MenuShown(menuId); })) << "seat " << seat;
        kivMenu* menu = CurrentTable()->GetMenu(menuId);
        if (!menu) return -1;
        kivMenuItem* first = nullptr;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            kivMenuItem* item = menu->ItemAt(i);
            if (!IsCharacterItem(item->GetItemId())) continue;
            const int character = m_shell->GetCharacterForCommand(item->GetItemId());
            EXPECT_FALSE(dialog->IsCharacterSeated(character)) << "seat " << seat << " offers " << character;
            if (!first) first = item;
        }
        EXPECT_NE(first, nullptr);
        if (!first) return -1;
        if (shot) Screenshot(shot);
        const int character = m_shell->GetCharacterForCommand(first->GetItemId());
        ClickButton(first);
        EXPECT_TRUE(Run([&] { return !MenuShown(menuId); }));
        return character;
    }
    // The dialog's copies: Sam alone in seat 0, and these computer characters after.
    void ExpectCopies(SettingsDialog* dialog, const std::vector<int>& computers) {
        EXPECT_TRUE(dialog->GetSeatCopy(0)->IsHuman());
        EXPECT_STREQ(dialog->GetSeatCopy(0)->GetGameSettings()->m_szName, "Sam");
        for (size_t i = 0; i < computers.size(); ++i) {
            Player* copy = dialog->GetSeatCopy(static_cast<int>(i) + 1);
            EXPECT_EQ(copy->GetGameSettings()->m_nType, PLAYER_COMPUTER) << "seat " << i + 1;
            EXPECT_EQ(copy->GetCharacterId(), computers[i]) << "seat " << i + 1;
        }
    }
    // The occupied seats at Poker's table whose plaque does not show the seat's bankroll under
    // the name; {-1} without a table.
    std::vector<int> PokerSeatsWithoutBankroll() {
        PokerTable* table = FindOpenPokerTable();
        if (!table) return {-1};
        std::vector<int> seats;
        for (int seat = 0; seat < 8; ++seat) {
            if (!table->IsOccupied(seat)) continue;
            Character* figure = m_shell->GetPlayerCharacter(seat);
            Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
            const kivText* number = plaque ? plaque->GetNumberText() : nullptr;
            char money[32];
            PokerSeatDisplay::FormatMoney(table->GetPlayer(seat)->GetBankroll(), money, sizeof money);
            if (!number || !plaque->IsVisible() || !number->IsVisible() ||
                std::strcmp(number->GetText(), money))
                seats.push_back(seat);
        }
        return seats;
    }
    // A click on the seat's figure, then on the first free character its menu offers; the
    // character chosen, -1 when none was.
    int ChangeThroughFigure(int seat, int32_t menuId) {
        ClickFigure(seat);
        if (!Run([&] { return MenuShown(menuId); })) {
            ADD_FAILURE() << "the seat menu did not open";
            return -1;
        }
        kivMenu* menu = CurrentTable()->GetMenu(menuId);
        for (int i = 0; i < menu->ItemCount(); ++i) {
            kivMenuItem* item = menu->ItemAt(i);
            if (!IsCharacterItem(item->GetItemId())) continue;
            const int character = m_shell->GetCharacterForCommand(item->GetItemId());
            if (m_shell->IsAICharacterInUse(character)) continue;
            ClickButton(item);
            EXPECT_TRUE(Run([&] { return m_shell->GetPlayer(seat)->GetCharacterId() == character; }));
            return character;
        }
        ADD_FAILURE() << "no free character offered";
        return -1;
    }
    std::vector<int> SeatedComputers(int seats) {
        std::vector<int> ids;
        for (int seat = 1; seat < seats; ++seat) ids.push_back(m_shell->GetPlayer(seat)->GetCharacterId());
        return ids;
    }
    // OK, Yes to the restart question a game under way asks in a box of its own, and the table
    // started again with the seats.
    void Accept(SettingsDialog* dialog, int seats) {
        BoxWatcher restart(BoxWatcher::Boxes::MessageBoxes, "y");
        ClickButton(dialog->GetButton(SETTINGS_BUTTON_OK));
        ASSERT_TRUE(Run([] { return GetSettingsDialog() == nullptr; }));
        ASSERT_TRUE(Run([&] { return m_shell->CountOccupiedPlayers() == seats; }));
        EXPECT_TRUE(m_shell->GetPlayer(0)->IsHuman());
        EXPECT_STREQ(m_shell->GetPlayerName(0), "Sam");
        EXPECT_EQ(m_shell->GetPlayer(0)->GetGameSettings()->m_anGamePlayers[m_shell->GetCurrentRoomNum()],
                  seats);
    }

    std::string m_settingsPath;
};

TEST_F(SeatChoiceXvfb, AClickOnAFigureAtHeartsOpensItsSeatMenu) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(
        HEARTS_GAME_NUMBER, 4, [] { return FindOpenHeartsTable() != nullptr; }, "Hearts seat probe");
    if (HasFatalFailure()) return;
    Room* room = CurrentTable();
    // Sam's own figure opens nothing.
    ClickFigure(0);
    RunUntilQuiet(*m_shell, 300);
    EXPECT_FALSE(room->IsSeatMenuOpen());
    // West's figure: four seats of four, one human at most, so the menu without Clear or Real Person.
    ClickFigure(1);
    ASSERT_TRUE(Run([&] { return MenuShown(MENU_SEAT_AT_MINIMUM_NO_HUMANS); }));
    EXPECT_TRUE(room->IsSeatMenuOpen());
    EXPECT_EQ(room->GetSeatPlayer(), m_shell->GetPlayer(1));
    kivMenu* menu = room->GetMenu(MENU_SEAT_AT_MINIMUM_NO_HUMANS);
    EXPECT_EQ(menu->GetItem(CMD_CLEAR_SEAT), nullptr);
    EXPECT_EQ(menu->GetItem(CMD_REAL_PERSON), nullptr);
    Screenshot("seatchoice_hearts_menu_xvfb.tga");
    // Esc closes it and changes nothing.
    const std::vector<int> before = SeatedComputers(4);
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(Run([&] { return !MenuShown(MENU_SEAT_AT_MINIMUM_NO_HUMANS); }));
    EXPECT_EQ(SeatedComputers(4), before);
    // North's figure opens the menu for North.
    ClickFigure(2);
    ASSERT_TRUE(Run([&] { return MenuShown(MENU_SEAT_AT_MINIMUM_NO_HUMANS); }));
    EXPECT_EQ(room->GetSeatPlayer(), m_shell->GetPlayer(2));
}

TEST_F(SeatChoiceXvfb, RealPersonFromAFiguresMenuOpensTheSignInAtCrazyEights) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(
        CRAZY_GAME_NUMBER, 4, [] { return FindOpenCrazyTable() != nullptr; }, "Crazy Eights seat probe");
    if (HasFatalFailure()) return;
    Room* room = CurrentTable();
    ClickFigure(1);
    // Above the minimum of seats, humans and computers both allowed: the full menu.
    ASSERT_TRUE(Run([&] { return MenuShown(MENU_SEAT_FULL); }));
    kivMenuItem* person = room->GetMenu(MENU_SEAT_FULL)->GetItem(CMD_REAL_PERSON);
    ASSERT_NE(person, nullptr);
    EXPECT_NE(room->GetMenu(MENU_SEAT_FULL)->GetItem(CMD_CLEAR_SEAT), nullptr);
    Screenshot("seatchoice_crazy_menu_xvfb.tga");
    ClickButton(person);
    ASSERT_TRUE(Run([] { return IsShellDialogOpen(SHELL_DIALOG_LOGIN); }));
    EXPECT_EQ(room->GetSeatPlayer(), m_shell->GetPlayer(1)) << "the sign-in fills the figure's seat";
    RunUntilQuiet(*m_shell, 300);
    Screenshot("seatchoice_crazy_signin_xvfb.tga");
    room->CloseLoginDialog();
}

TEST_F(SeatChoiceXvfb, PokerTakesEightSeatsFromThePlayersPage) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(
        POKER_GAME_NUMBER, 6, [] { return FindOpenPokerTable() != nullptr; }, "Poker seat probe");
    if (HasFatalFailure()) return;
    std::vector<int> computers = SeatedComputers(6);
    SettingsDialog* dialog = OpenPlayersPage(CMD_GAME_SETTINGS);
    ASSERT_NE(dialog, nullptr);
    // The second page of seats: 4 and 5 taken, 6 and 7 open.
    ClickButton(dialog->GetButton(SETTINGS_PAGE_NEXT));
    ASSERT_TRUE(Run([&] { return dialog->GetSeatPage() == 1; }));
    RunUntilQuiet(*m_shell, 300);
    computers.push_back(AddThroughList(dialog, 6, "seatchoice_poker_list_xvfb.tga"));
    ASSERT_TRUE(Run([&] { return dialog->CountOccupiedSeats() == 7; }));
    ExpectCopies(dialog, computers);
    computers.push_back(AddThroughList(dialog, 7, nullptr));
    ASSERT_TRUE(Run([&] { return dialog->CountOccupiedSeats() == 8; }));
    ExpectCopies(dialog, computers);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("seatchoice_poker_page2_xvfb.tga");
    // Back on the first page, seat 2's Replace changes seat 2 alone.
    ClickButton(dialog->GetButton(SETTINGS_PAGE_PREVIOUS));
    ASSERT_TRUE(Run([&] { return dialog->GetSeatPage() == 0; }));
    RunUntilQuiet(*m_shell, 300);
    computers[1] = AddThroughList(dialog, 2, nullptr);
    ASSERT_TRUE(Run([&] { return dialog->GetSeatCopy(2)->GetCharacterId() == computers[1]; }));
    ExpectCopies(dialog, computers);
    Accept(dialog, 8);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SeatedComputers(8), computers);
    ASSERT_TRUE(Run([] { return FindOpenPokerTable() != nullptr; }));
    RunUntilQuiet(*m_shell, 500);
    Screenshot("seatchoice_poker_eight_xvfb.tga");
    ASSERT_EQ(FindOpenPokerTable()->CountOccupiedSeats(), 8);
    EXPECT_TRUE(Run([&] { return PokerSeatsWithoutBankroll().empty(); }))
        << "seats without their bankroll: " << ::testing::PrintToString(PokerSeatsWithoutBankroll());
    // A Replace alone keeps the game on: every new plaque shows its seat's bankroll at once.
    dialog = OpenPlayersPage(CMD_GAME_SETTINGS);
    ASSERT_NE(dialog, nullptr);
    computers[2] = AddThroughList(dialog, 3, nullptr);
    ASSERT_TRUE(Run([&] { return dialog->GetSeatCopy(3)->GetCharacterId() == computers[2]; }));
    Accept(dialog, 8);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SeatedComputers(8), computers);
    ASSERT_EQ(FindOpenPokerTable()->CountOccupiedSeats(), 8);
    EXPECT_TRUE(Run([&] { return PokerSeatsWithoutBankroll().empty(); }))
        << "seats without their bankroll: " << ::testing::PrintToString(PokerSeatsWithoutBankroll());
    RunUntilQuiet(*m_shell, 300);
    Screenshot("seatchoice_poker_replaced_xvfb.tga");
}

TEST_F(SeatChoiceXvfb, SpaceFlightTakesFourSeatsFromThePlayersPage) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(
        SPACE_FLIGHT_GAME_NUMBER, 2, [] { return FindOpenSpaceFlightTable() != nullptr; },
        "SpaceFlight seat probe");
    if (HasFatalFailure()) return;
    std::vector<int> computers = SeatedComputers(2);
    // The table has no settings of its own: View > Players...
    SettingsDialog* dialog = OpenPlayersPage(CMD_GAME_PLAYERS);
    ASSERT_NE(dialog, nullptr);
    computers.push_back(AddThroughList(dialog, 2, "seatchoice_spaceflight_list_xvfb.tga"));
    ASSERT_TRUE(Run([&] { return dialog->CountOccupiedSeats() == 3; }));
    ExpectCopies(dialog, computers);
    computers.push_back(AddThroughList(dialog, 3, nullptr));
    ASSERT_TRUE(Run([&] { return dialog->CountOccupiedSeats() == 4; }));
    ExpectCopies(dialog, computers);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("seatchoice_spaceflight_page_xvfb.tga");
    Accept(dialog, 4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SeatedComputers(4), computers);
    ASSERT_TRUE(Run([] { return FindOpenSpaceFlightTable() != nullptr; }));
    RunUntilQuiet(*m_shell, 500);
    Screenshot("seatchoice_spaceflight_four_xvfb.tga");
}

// Euchre, the human's bid box open: West's figure and another character keep the deal, the up
// card and the box; the flow's step does not run again.
TEST_F(SeatChoiceXvfb, AChangeAtEuchreWhileTheHumanBidsKeepsTheHandAndTheBox) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    // East deals, so South bids first and the box opens on the first deal.
    Open(
        EUCHRE_GAME_NUMBER, 4, [] { return FindOpenEuchreGame() != nullptr; }, "Euchre seat change",
        "[Settings]\nEuchreDealer=3\n");
    if (HasFatalFailure()) return;
    auto* room = static_cast<RoomEuchre*>(CurrentTable());
    auto bidding = [&] { return room->GetPassTakeDialog() && room->GetPassTakeDialog()->IsShown(); };
    ASSERT_TRUE(Run(bidding, 60000));
    RunUntilQuiet(*m_shell, 300);
    std::vector<uint8_t> before(static_cast<size_t>(room->GetSaveStateSize()));
    room->SaveState(before.data());
    const int state = room->GetScript()->GetState();
    PassTakeOrAloneDialog* box = room->GetPassTakeDialog();
    const auto up = FindOpenEuchreGame()->upCard->GetPackedCard();
    ASSERT_GE(ChangeThroughFigure(EUCHRE_WEST, MENU_SEAT_AT_MINIMUM_NO_HUMANS), 0);
    RunUntilQuiet(*m_shell, 500);
    Screenshot("seatchoice_euchre_changed_xvfb.tga");
    std::vector<uint8_t> after(before.size());
    room->SaveState(after.data());
    EXPECT_EQ(after, before) << "the deal, the bids and the scores are as they were";
    EXPECT_EQ(FindOpenEuchreGame()->upCard->GetPackedCard(), up);
    EXPECT_EQ(room->GetScript()->GetState(), state);
    EXPECT_EQ(room->GetPassTakeDialog(), box);
    EXPECT_TRUE(bidding());
    EXPECT_TRUE(!room->GetPickTrumpDialog() || !room->GetPickTrumpDialog()->IsShown());
}

// Poker after a hand: Clear on a seat, Add in the open seat, OK and Yes to the restart: a new
// game in which every seat's bankroll is the starting one and its plaque shows it.
TEST_F(SeatChoiceXvfb, PokerClearThenAddStartsANewGameWithEachBankrollBesideItsPlayer) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    Open(
        POKER_GAME_NUMBER, 8, [] { return FindOpenPokerTable() != nullptr; }, "Poker clear then add");
    if (HasFatalFailure()) return;
    // Sam plays a hand through the boxes (ante, check or call, one chip, the last card) until
    // the next ante waits.
    auto anteAfterAHand = [&] {
        return FindOpenPokerTable()->nHandsPlayed >= 1 && IsPokerBoxShown(FindPokerRoom()->GetAnteDialog());
    };
    for (int box = 0; box < 80 && !anteAfterAHand(); ++box) {
        ASSERT_TRUE(Run([&] { return IsPokerBoxOpen(FindPokerRoom()); }, 60000));
        if (anteAfterAHand()) break;
        AnswerPokerBox(FindPokerRoom(), [&](kivButton* b) { ClickButton(b); });
        RunUntilQuiet(*m_shell, 100);
    }
    ASSERT_TRUE(anteAfterAHand());
    RunUntilQuiet(*m_shell, 300);
    SettingsDialog* dialog = OpenPlayersPage(CMD_GAME_SETTINGS);
    ASSERT_NE(dialog, nullptr);
    ClickButton(dialog->GetButton(SETTINGS_SEAT_CLEAR + 3));
    ASSERT_TRUE(Run([&] { return dialog->CountOccupiedSeats() == 7; }));
    ClickButton(dialog->GetButton(SETTINGS_PAGE_NEXT));
    ASSERT_TRUE(Run([&] { return dialog->GetSeatPage() == 1; }));
    RunUntilQuiet(*m_shell, 300);
    const int added = AddThroughList(dialog, 7, "seatchoice_poker_clearadd_xvfb.tga");
    ASSERT_TRUE(Run([&] { return dialog->GetSeatCopy(7)->GetCharacterId() == added; }));
    std::vector<int> chosen;
    for (int seat = 1; seat < 8; ++seat) chosen.push_back(dialog->GetSeatCopy(seat)->GetCharacterId());
    Accept(dialog, 8);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SeatedComputers(8), chosen);
    ASSERT_TRUE(Run([] { return FindOpenPokerTable() && FindOpenPokerTable()->nHandsPlayed == 0; }));
    for (int seat = 0; seat < 8; ++seat)
        EXPECT_EQ(FindOpenPokerTable()->GetPlayer(seat)->GetBankroll(), 5000);
    EXPECT_TRUE(Run([&] { return PokerSeatsWithoutBankroll().empty(); }))
        << "seats without their bankroll: " << ::testing::PrintToString(PokerSeatsWithoutBankroll());
    RunUntilQuiet(*m_shell, 300);
    Screenshot("seatchoice_poker_newgame_xvfb.tga");
}

}  // namespace seatchoice_xvfb_tests
