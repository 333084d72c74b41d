// At every table with computer seats, seeded games in which a computer seat is changed again and
// again the way a player changes it (a click on its figure, a character from its menu), at all
// kinds of moments: during a computer's move, a card's flight, a box of the table's, between
// hands. After every step the position as it would be saved passes the check the restore runs,
// and a game saved just after a change is taken back through the shell's restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/demoroom.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerroom.h"
#include "app/cardgames.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/figurepress.h"
#include "tests/support/shell/savedialogstandin.h"

namespace seatchangesweep_tests {

using Bytes = std::vector<uint8_t>;

// Frames each table is played for, and how often a seat is changed: a step count prime to the
// tables' beats, so the changes fall at every kind of moment.
constexpr int kFrames = 9000;
// Frames a box of the table's that waits for OK stands before the sweep answers it.
constexpr int kModalWait = 40;
constexpr int kChangeEvery = 211;
// Frames a game may stand still, with no box of the table's open, before the sweep calls it
// frozen: far beyond any pause or flight of the tables at this pace.
constexpr int kStillFrames = 2000;

struct SweepCount {
    int steps = 0;
    int checked = 0;
    int changes = 0;
    int ended = 0;
    int longestStill = 0;
};

class SeatChangeSweep : public dravo_test::SignedInCardGameTest, public ::testing::WithParamInterface<int> {
protected:
    Room* Table() { return m_shell->GetCurrentRoom(); }
    bool FigurePoint(int seat, int& x, int& y) {
        Character* figure = m_shell->GetPlayerCharacter(seat);
        return figure && !figure->IsHidden() && dravo_test::FigurePressPoint(figure, x, y);
    }
    kivMenu* OpenSeatMenu() {
        for (int32_t id = MENU_SEAT_FULL; id <= MENU_SEAT_AT_MINIMUM_NO_HUMANS; ++id)
            if (kivMenu* menu = Table()->GetMenu(id); menu && menu->IsShown()) return menu;
        return nullptr;
    }
    // The click on the seat's figure and on the first free character of its menu; false when
    // the seat's figure takes no click now (the menu did not open).
    bool ChangeSeat(int seat) {
        int x = 0, y = 0;
        if (!FigurePoint(seat, x, y)) return false;
        Click(x, y);
        kivMenu* menu = OpenSeatMenu();
        if (!menu) return false;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            kivMenuItem* item = menu->ItemAt(i);
            const int32_t command = item->GetItemId();
            if (command < CMD_FIRST_CHARACTER || command > CMD_LAST_CHARACTER) continue;
            const int character = m_shell->GetCharacterForCommand(command);
            if (m_shell->IsAICharacterInUse(character)) continue;
            ClickButton(item);
            EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), character) << "seat " << seat;
            return true;
        }
        Table()->CloseAllMenus();
        return false;
    }
    // Poker's betting boxes wait for the signed-in player even in the demonstration: ante, check
    // or call, one chip, the draw's last card.
    bool AnswerPoker() {
        RoomPoker* room = FindPokerRoom();
        auto shown = [](const kivPlane* dialog) { return dialog && dialog->IsShown(); };
        if (!room) return false;
        if (shown(room->GetAnteDialog())) {
            ClickButton(room->GetAnteDialog()->GetAnteButton());
        } else if (shown(room->GetMakePlayDialog())) {
            ClickButton(room->GetMakePlayDialog()->GetCallCheckButton());
        } else if (shown(room->GetBetDialog())) {
            ClickButton(room->GetBetDialog()->GetChipButton(0));
            ClickButton(room->GetBetDialog()->GetOKButton());
        } else if (shown(room->GetDiscardDialog())) {
            ClickButton(room->GetDiscardDialog()->GetCardButton(4));
            ClickButton(room->GetDiscardDialog()->GetOKButton());
        } else {
            return false;
        }
        return true;
    }
    // A table's own box that waits for OK (the standings between hands, the game's end): its OK
    // clicked where its picture lies; false when none is open.
    bool CloseStandings() {
        kivPlane* modal = m_shell->GetModalPlane();
        if (!modal || !modal->IsShown()) return false;
        kivList& buttons = modal->GetControlList(kivPlane::kButtons);
        const std::string ok = GetString("SID_GENERIC_OK");
        for (int i = 0; i < buttons.Size(); ++i) {
            auto* button = dynamic_cast<kivButton*>(buttons.At(i));
            if (!button || !button->IsVisible() || !button->GetText() || ok != button->GetText()) continue;
            Click(modal->GetLeft() + button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                  modal->GetTop() + button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
            return true;
        }
        return false;
    }
    bool CanSaveNow() {
        Room* room = Table();
        return room && room->SupportsSaving() && room->IsMenuItemEnabled(CMD_SAVE);
    }
    // Counts the frames the position as it would be saved has stood unchanged; a box of the
    // table's (one waiting for OK) holds the count at zero.
    int FramesStill(Bytes& previous, int still) {
        Room* room = Table();
        Bytes block(static_cast<size_t>(room->GetSaveStateSize()));
        if (block.empty() || m_shell->GetModalPlane()) return 0;
        room->SaveState(block.data());
        if (block == previous) return still + 1;
        previous = block;
        return 0;
    }
    // Sam signed in at a quick pace without speech, at the game's table from a seeded
    // generator, the demonstration playing every seat and taking no step of its own.
    void StartDemonstration(int game) {
        m_app.GetRandom()->SetSeed(20261225 + game);
        Player* human = SignIn("Sam", "sam.plr");
        human->GetGameSettings()->m_bSpeech = 0;
        human->GetGameSettings()->m_nPace = 3;
        ASSERT_TRUE(human->Save());
        ASSERT_TRUE(m_shell->GoToGame(game, -1, false));
        ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() == game && Table(); }));
        m_shell->SetDemoRunning(true);
        GetDemoState().nextStepTime = 1 << 30;
    }
    // The position as it would be saved now passes the restore's check.
    bool PositionPasses(int game, Bytes& last) {
        Room* room = Table();
        Bytes block(static_cast<size_t>(room->GetSaveStateSize()));
        if (block.empty()) return true;
        room->SaveState(block.data());
        if (block == last) return true;
        last = block;
        RoomInterface* descriptor = m_shell->GetRoomInterface(game);
        const uint8_t* options = m_shell->GetCurrentPlayer()->GetGameData(game);
        const int optionsSize = descriptor ? descriptor->GetGameDataSize() : 0;
        return room->AcceptsSavedGameState(block.data(), static_cast<int>(block.size()), options,
                                           optionsSize);
    }
};

TEST_P(SeatChangeSweep, SlowComputerSeatsChangedAtEveryKindOfMomentLeaveTheGameWhole) {
    // Every table of the collection with computer opponents but Go Fish, whose figures answer
    // the chooser of whom to ask.
    const CardGameList games = GetCardGames();
    if (static_cast<size_t>(GetParam()) >= games.size()) GTEST_SKIP() << "no such table";
    const CardGameModule& row = *games[static_cast<size_t>(GetParam())];
    if (!row.bRoomLanded || row.nGame == GOFISH_GAME_NUMBER || row.nChooserRoom > 0)
        GTEST_SKIP() << "no computer seats to change";
    const int game = row.nGame;
    const std::string name = GetString(row.pszNameKey);
    StartDemonstration(game);
    ASSERT_FALSE(HasFatalFailure()) << name;

    const int seats = m_shell->CountOccupiedPlayers();
    int computers = 0;
    for (int seat = 1; seat < seats; ++seat)
        computers += m_shell->GetPlayer(seat)->GetGameSettings()->m_nType == PLAYER_COMPUTER;
    if (computers == 0) GTEST_SKIP() << name << " seats no computer";
    SweepCount count;
    Bytes last;
    dravo_test::SaveDialogStandIn source("Changed");
    Bytes savedBlock;
    bool wantSave = false;
    int nextSeat = 1;
    bool underWay = false;
    int modalFrames = 0;
    Bytes standing;
    int still = 0;
    for (int frame = 0; frame < kFrames && !HasFailure(); ++frame) {
        if (frame > 0 && frame % kChangeEvery == 0) {
            // The next computer seat whose figure takes a click now.
            for (int tries = 0; tries < seats; ++tries) {
                const int seat = nextSeat;
                nextSeat = nextSeat + 1 < seats ? nextSeat + 1 : 1;
                if (m_shell->GetPlayer(seat)->GetGameSettings()->m_nType != PLAYER_COMPUTER) continue;
                if (ChangeSeat(seat)) {
                    ++count.changes;
                    wantSave = savedBlock.empty();
                    break;
                }
            }
        }
        // A box of the table's that waits for OK is answered once it has stood a while.
        if (m_shell->GetModalPlane() && ++modalFrames > kModalWait) {
            modalFrames = 0;
            if (CloseStandings()) continue;
        } else if (!m_shell->GetModalPlane()) {
            modalFrames = 0;
        }
        if (game == POKER_GAME_NUMBER && AnswerPoker()) continue;
        Step();
        ++count.steps;
        if (!Table()->IsGameOver()) {
            underWay = true;
        } else if (underWay) {
            underWay = false;
            ++count.ended;
        }
        still = FramesStill(standing, still);
        count.longestStill = std::max(count.longestStill, still);
        ASSERT_LT(still, kStillFrames) << name << ": the game stands still from frame " << frame - still
                                       << " after " << count.changes << " seat changes";
        // Pinochle offers Save only on the human's card, which the demonstration plays: its
        // position is checked at every step.
        if (!CanSaveNow() && game != PINOCHLE_GAME_NUMBER) continue;
        ++count.checked;
        ASSERT_TRUE(PositionPasses(game, last))
            << name << ": the position after step " << count.steps << " fails the restore's check";
        if (wantSave) {
            wantSave = false;
            GetGameSaver()->SetSource(&source);
            source.m_path.clear();
            ASSERT_TRUE(GetGameSaver()->FindFreeFileName(source.m_path));
            ASSERT_TRUE(GetGameSaver()->Write(false)) << name << ": the save after a change";
            savedBlock.assign(static_cast<size_t>(Table()->GetSaveStateSize()), 0);
            Table()->SaveState(savedBlock.data());
        }
    }
    m_shell->SetDemoRunning(false);
    EXPECT_GT(count.changes, 0) << name;
    EXPECT_FALSE(savedBlock.empty()) << name << ": no save was made after a change";
    // The save made just after a change comes back through the shell's restore.
    if (!savedBlock.empty()) {
        GetGameSaver()->SetSource(&source);
        EXPECT_TRUE(GetGameSaver()->RestoreSelected()) << name;
        Step(3);
        Bytes none;
        if (CanSaveNow()) {
            EXPECT_TRUE(PositionPasses(game, none)) << name;
        }
    }
    GetGameSaver()->SetSource(nullptr);
    std::printf("%s: %d steps, %d checked, %d seat changes, %d games ended, %d frames longest still, %s\n",
                name.c_str(), count.steps, count.checked, count.changes, count.ended, count.longestStill,
                savedBlock.empty() ? "no save" : "save taken back");
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatChangeSweep, ::testing::Range(0, 40));

// Wherever the table offers Save in a seeded game left to its computer players, the block Save
// would write is one the restore takes: Euchre's trick on its way to the winner and the classic
// Cribbage show, whose counted hands hold the starter, are not offered.
class SaveOfferedSweep : public SeatChangeSweep {};

TEST_P(SaveOfferedSweep, EveryBlockSaveOffersIsTakenBackByTheRestoresCheck) {
    const int game = GetParam();
    StartDemonstration(game);
    ASSERT_FALSE(HasFatalFailure());
    Bytes last;
    int checked = 0;
    int withheld = 0;
    for (int frame = 0; frame < 3000 && !HasFailure(); ++frame) {
        Step();
        if (!CanSaveNow()) {
            ++withheld;
            continue;
        }
        ++checked;
        ASSERT_TRUE(PositionPasses(game, last)) << "game " << game << ": Save is offered at step "
                                                << frame + 1 << " on a block the restore refuses";
    }
    m_shell->SetDemoRunning(false);
    EXPECT_GT(checked, 0);
    EXPECT_GT(withheld, 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, SaveOfferedSweep,
                         ::testing::Values(EUCHRE_GAME_NUMBER, CRIB_CLASSIC_GAME_NUMBER));

}  // namespace seatchangesweep_tests

namespace seatchangesweep_tests {

// Go Fish's demonstration closes the standings as they open: a game's end deals the next game
// and the demonstration plays on.
class DemonstrationGameEnd : public SeatChangeSweep {};

TEST_P(DemonstrationGameEnd, TheStandingsAtAGamesEndLeadToTheNextGame) {
    const int game = GetParam();
    StartDemonstration(game);
    ASSERT_FALSE(HasFatalFailure());
    bool underWay = false;
    int ended = 0;
    for (int frame = 0; frame < 40000 && !(ended > 0 && underWay); ++frame) {
        Step();
        if (!Table()->IsGameOver()) {
            underWay = true;
        } else if (underWay) {
            underWay = false;
            ++ended;
        }
    }
    m_shell->SetDemoRunning(false);
    EXPECT_GT(ended, 0);
    EXPECT_TRUE(underWay) << "the next game is dealt";
}

INSTANTIATE_TEST_SUITE_P(Tables, DemonstrationGameEnd, ::testing::Values(GOFISH_GAME_NUMBER));

}  // namespace seatchangesweep_tests
