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

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/canasta/canastagamedata.h"
#include "Card/cardgamemodule.h"
#include "Card/crazyeights/crazyeightscarddisplay.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsplayerdisplay.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/crook/crookgamedata.h"
#include "Card/demoroom.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchreroom.h"
#include "Card/gin/gingamedata.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartsstate.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pitch/pitchbiddialog.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/pitch/pitchroom.h"
#include "Card/pitch/pitchtable.h"
#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerroom.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/skat/skatbiddialog.h"
#include "Card/skat/skatcontractdialog.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatquestiondialog.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skattable.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadestable.h"
#include "Card/spite/spitegamedata.h"
#include "Card/tarot/tarotbiddialog.h"
#include "Card/tarot/tarotdeclarationsdialog.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarottable.h"
#include "Card/war/wargamedata.h"
#include "app/cardgames.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtab.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/freecharacter.h"
#include "tests/support/program/opencrazy.h"
#include "tests/support/program/openhearts.h"
#include "tests/support/program/pokeranswer.h"
#include "tests/support/shell/figurepress.h"
#include "tests/support/shell/savedialogstandin.h"

namespace seatchangesweep_tests {

using Bytes = std::vector<uint8_t>;

// Frames each table is played for at the least, and at the most while no game of it has ended;
// how often a seat is changed: a step count prime to the tables' beats, so the changes fall at
// every kind of moment.
constexpr int kFrames = 9000;
constexpr int kMaxFrames = 60000;
// Frames a box of the table's that waits for OK stands before the sweep answers it.
constexpr int kModalWait = 40;
constexpr int kChangeEvery = 211;
// Frames a game may stand still, with no box of the table's open, before the sweep calls it
// frozen: far beyond any pause or flight of the tables at this pace.
constexpr int kStillFrames = 2000;
// The human's boxes a table's row waits for, one game after another.
constexpr int kBoxes = 3;

// The shortest game a table's options give: a lower target, fewer hands or deals, one game a
// match.
void ShortenGame(int game, uint8_t* block) {
    auto edit = [block](auto data, auto change) {
        data.Read(block, data.kBlockSize);
        change(data);
        data.Write(block, data.kBlockSize);
    };
    switch (game) {
        case SPADES_GAME_NUMBER:
            edit(SpadesGameData{}, [](SpadesGameData& d) {
                d.m_nWinningScore = 250;
                d.m_nLosingScore = -100;
            });
            break;
        case PITCH_GAME_NUMBER:
            edit(PitchGameData{}, [](PitchGameData& d) { d.m_cWinningScore = 7; });
            break;
        case WAR_GAME_NUMBER:
            edit(WarGameData{}, [](WarGameData& d) { d.m_nWarsToWin = 3; });
            break;
        case GIN_GAME_NUMBER:
            edit(GinGameData{}, [](GinGameData& d) {
                d.m_nMatchKind = GIN_MATCH_BYGAMES;
                d.m_nMatchGames = 1;
            });
            break;
        case POKER_GAME_NUMBER:
            edit(PokerGameData{}, [](PokerGameData& d) { d.nWinOption = 1; });
            break;
        case BRIDGE_GAME_NUMBER:
            edit(BridgeGameData{}, [](BridgeGameData& d) { d.m_nGameType = BRIDGE_GAMETYPE_FOURDEAL; });
            break;
        case TAROT_GAME_NUMBER:
            edit(TarotGameData{}, [](TarotGameData& d) {
                d.m_nEndOfGame = TAROT_END_HANDS;
                d.m_nHands = 8;
            });
            break;
        case SKAT_GAME_NUMBER:
            edit(SkatGameData{}, [](SkatGameData& d) {
                d.m_nGameType = SKAT_GAMETYPE_HANDS;
                d.m_nNumberOfHands = 6;
            });
            break;
        case SPITE_GAME_NUMBER:
            edit(SpiteGameData{}, [](SpiteGameData& d) { d.m_nScoringMode = SPITE_SINGLE_GAMES; });
            break;
        case CRAZY_GAME_NUMBER:
            edit(CrazyGameData{}, [](CrazyGameData& d) { d.m_nScoreTarget = 0; });
            break;
        case EUCHRE_GAME_NUMBER:
            edit(EuchreGameData{}, [](EuchreGameData& d) { d.m_nPointsToWin = 0; });
            break;
        default:
            break;
    }
}

// The games of the table the profile has counted at their ends (the statistics the standings
// record); -1 at a table whose demonstration counts none, whose room's game-over answer turns
// with each game's end instead.
int GamesCounted(int game, const uint8_t* block) {
    auto read = [block](auto data, auto field) {
        data.Read(block, data.kBlockSize);
        return static_cast<int>(data.*field);
    };
    switch (game) {
        case HEARTS_GAME_NUMBER:
            return read(HeartsGameData{}, &HeartsGameData::m_nGamesPlayed);
        case GOFISH_GAME_NUMBER:
            return read(GoFishGameData{}, &GoFishGameData::m_nGamesPlayed);
        case OLDMAID_GAME_NUMBER:
            return read(OldMaidGameData{}, &OldMaidGameData::m_nGamesPlayed);
        case BRIDGE_GAME_NUMBER:
            return read(BridgeGameData{}, &BridgeGameData::m_nRubbersPlayed);
        case SPADES_GAME_NUMBER:
            return read(SpadesGameData{}, &SpadesGameData::m_nGamesPlayed);
        case CRIBBAGE_GAME_NUMBER:
        case CRIB_CLASSIC_GAME_NUMBER:
            return read(CribbageGameData{}, &CribbageGameData::m_nGamesPlayed);
        case GIN_GAME_NUMBER:
            return read(GinGameData{}, &GinGameData::m_nGamesPlayed);
        case PITCH_GAME_NUMBER:
            return read(PitchGameData{}, &PitchGameData::m_nGamesPlayed);
        case CROOK_GAME_NUMBER:
            return read(CrookGameData{}, &CrookGameData::m_nGamesPlayed);
        case POKER_GAME_NUMBER:
            return read(PokerGameData{}, &PokerGameData::nGamesPlayed);
        case EUCHRE_GAME_NUMBER:
            return read(EuchreGameData{}, &EuchreGameData::m_nGamesPlayed);
        case TAROT_GAME_NUMBER:
            return read(TarotGameData{}, &TarotGameData::m_nGamesPlayed);
        case PINOCHLE_GAME_NUMBER:
            return read(PinochleGameData{}, &PinochleGameData::m_nGamesPlayed);
        case RUMMY_GAME_NUMBER:
            return read(RummyGameData{}, &RummyGameData::m_nGamesPlayed);
        case SPITE_GAME_NUMBER:
            return read(SpiteGameData{}, &SpiteGameData::m_nGamesPlayed);
        case CANASTA_GAME_NUMBER:
            return read(CanastaSettings{}, &CanastaSettings::m_nGamesPlayed);
        case SKAT_GAME_NUMBER: {
            SkatGameData data;
            data.Read(block, data.kBlockSize);
            return data.m_anStatistics[SKATSTAT_GAMES_PLAYED];
        }
        default:
            return -1;
    }
}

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
    kivMenu* OpenSeatMenu() { return ShownSeatMenu(Table()); }
    // The click on the seat's figure and on the first free character of its menu; false when
    // the seat's figure takes no click now (the menu did not open).
    bool ChangeSeat(int seat) {
        int x = 0, y = 0;
        if (!FigurePoint(seat, x, y)) return false;
        Click(x, y);
        kivMenu* menu = OpenSeatMenu();
        if (!menu) return false;
        const int character =
            ClickFirstFreeCharacter(m_shell, menu, [this](kivButton* b) { ClickButton(b); });
        if (character < 0) {
            Table()->CloseAllMenus();
            return false;
        }
        EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), character) << "seat " << seat;
        return true;
    }
    // The Players page opened from the View menu, the seat's list and the first character it
    // offers that sits in no seat, then OK; false when the page or the list does not open now.
    bool ChangeSeatOnPlayersPage(int seat) {
        Room* room = Table();
        if (m_shell->GetModalPlane() || !room->GetMenuButton(MENU_VIEW_GAME)) return false;
        ClickButton(room->GetMenuButton(MENU_VIEW_GAME));
        kivMenu* view = room->GetMenu(MENU_VIEW_GAME);
        if (!view || !view->IsShown() || !view->GetItem(CMD_GAME_PLAYERS)) {
            room->CloseAllMenus();
            return false;
        }
        ClickButton(view->GetItem(CMD_GAME_PLAYERS));
        SettingsDialog* dialog = GetSettingsDialog();
        if (!dialog || !dialog->IsShown()) return false;
        if (!dialog->GetPlayersTab()->IsChecked()) ClickButton(dialog->GetPlayersTab());
        int chosen = -1;
        kivDropListButton* list = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + seat);
        if (list && list->IsVisible() && list->IsEnabled()) {
            ClickButton(list);
            kivMenu* menu = room->GetMenu(dialog->GetCharacterMenu());
            if (menu && menu->IsShown())
                chosen = ClickFirstFreeCharacter(m_shell, menu, [this](kivButton* b) { ClickButton(b); });
        }
        EXPECT_GE(chosen, 0) << "the list of seat " << seat << " offers no free character";
        ClickButton(dialog->GetButton(chosen >= 0 ? SETTINGS_BUTTON_OK : SETTINGS_BUTTON_CANCEL));
        EXPECT_EQ(GetSettingsDialog(), nullptr) << "the page stays open";
        if (chosen < 0) return false;
        EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), chosen) << "seat " << seat;
        return true;
    }
    // Poker's betting boxes wait for the signed-in player even in the demonstration: ante, check
    // or call, one chip, the draw's last card.
    bool AnswerPoker() {
        return AnswerPokerBox(FindPokerRoom(), [&](kivButton* b) { ClickButton(b); });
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
    // With `shortest`, the table's options give its shortest game.
    void StartDemonstration(int game, bool shortest = false) {
        m_app.GetRandom()->SetSeed(20261225 + game);
        // A profile file named as the program names them, so that a restore finds Sam again.
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_bSpeech = 0;
        human->GetGameSettings()->m_nPace = 3;
        if (shortest) ShortenGame(game, human->GetGameData(game));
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
    // Every table of the collection with computer opponents; Go Fish, whose figures answer the
    // chooser of whom to ask, takes its opponents on the Players page.
    const CardGameList games = GetCardGames();
    if (static_cast<size_t>(GetParam()) >= games.size()) GTEST_SKIP() << "no such table";
    const CardGameModule& row = *games[static_cast<size_t>(GetParam())];
    if (!row.bRoomLanded || row.nChooserRoom > 0) GTEST_SKIP() << "no computer seats to change";
    const int game = row.nGame;
    const bool onPlayersPage = game == GOFISH_GAME_NUMBER;
    const std::string name = GetString(row.pszNameKey);
    StartDemonstration(game, true);
    ASSERT_FALSE(HasFatalFailure()) << name;

    const int seats = m_shell->CountOccupiedPlayers();
    int computers = 0;
    for (int seat = 1; seat < seats; ++seat)
        computers += m_shell->GetPlayer(seat)->GetGameSettings()->m_nType == PLAYER_COMPUTER;
    if (computers == 0) GTEST_SKIP() << name << " seats no computer";
    auto counted = [&] { return GamesCounted(game, m_shell->GetCurrentPlayer()->GetGameData(game)); };
    const int countedAtStart = counted();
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
    for (int frame = 0; (frame < kFrames || count.ended == 0) && frame < kMaxFrames && !HasFailure();
         ++frame) {
        if (frame > 0 && frame % kChangeEvery == 0) {
            // The next computer seat whose figure takes a click now.
            for (int tries = 0; tries < seats; ++tries) {
                const int seat = nextSeat;
                nextSeat = nextSeat + 1 < seats ? nextSeat + 1 : 1;
                if (m_shell->GetPlayer(seat)->GetGameSettings()->m_nType != PLAYER_COMPUTER) continue;
                if (onPlayersPage ? ChangeSeatOnPlayersPage(seat) : ChangeSeat(seat)) {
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
        // A game ended when the profile counted it; at a table whose demonstration counts none,
        // when the room's answer turned to game over.
        if (countedAtStart >= 0) {
            count.ended = counted() - countedAtStart;
        } else if (!Table()->IsGameOver()) {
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
    EXPECT_GE(count.ended, 1) << name << ": no game ended in " << count.steps << " steps";
    EXPECT_FALSE(savedBlock.empty()) << name << ": no save was made after a change";
    // The save made just after a change comes back through the shell's restore.
    if (!savedBlock.empty()) {
        GetGameSaver()->SetSource(&source);
        EXPECT_TRUE(GetGameSaver()->RestoreSelected()) << name;
        EXPECT_TRUE(m_shell->GetPlayer(0)->IsHuman()) << name << ": Sam's seat after the restore";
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

// The boxes in which the human bids, names trump or declares: the one open now, null when none
// is.
const void* OpenHumanBox(int game) {
    std::vector<kivPlane*> boxes;
    switch (game) {
        case HEARTS_GAME_NUMBER:
            // The three cards the human passes.
            if (HeartsState* state = OpenHeartsState();
                state && state->GetPlayerToPass() == HEARTS_SOUTH && !OpenHeartsRoom()->HasActiveScript() &&
                OpenHeartsDisplay()->GetPassDisplay()->GetOkButton()->IsVisible())
                return OpenHeartsDisplay()->GetPassDisplay();
            break;
        case CRAZY_GAME_NUMBER:
            // The suit the human names after an eight.
            if (CrazyState* state = OpenCrazyState();
                state && state->GetCurrentPlayer() == 0 && state->GetChosenSuit() == ANY_SUIT &&
                OpenCrazyDisplay()->GetSuitButton(0)->IsVisible() && !OpenCrazyRoom()->HasActiveScript())
                return OpenCrazyDisplay()->GetSuitButton(0);
            break;
        case SPADES_GAME_NUMBER:
            if (SpadesTable* table = FindOpenSpadesTable();
                table && table->GetDisplay().GetBidDisplay()->IsShown())
                return table->GetDisplay().GetBidDisplay();
            break;
        case EUCHRE_GAME_NUMBER:
            if (auto* room = dynamic_cast<RoomEuchre*>(GetShell()->GetCurrentRoom()))
                boxes = {room->GetPassTakeDialog(), room->GetPickTrumpDialog()};
            break;
        case PINOCHLE_GAME_NUMBER:
            if (auto* room = dynamic_cast<PinochleRoom*>(GetShell()->GetCurrentRoom()))
                boxes = {room->GetHooks().GetBiddingDialog(), room->GetHooks().GetTrumpDialog()};
            break;
        case PITCH_GAME_NUMBER:
            if (PitchTable* table = FindOpenPitchTable()) boxes = {table->GetDisplay().GetBidDialog()};
            break;
        case SKAT_GAME_NUMBER:
            if (SkatTable* table = FindOpenSkatTable()) {
                SkatDisplay& display = table->GetDisplay();
                boxes = {display.GetBidDialog(), display.GetPickupSkatDialog(), display.GetContractDialog(),
                         display.GetRamschBidGrandDialog()};
            }
            break;
        case TAROT_GAME_NUMBER:
            if (TarotTable* table = FindOpenTarotTable())
                boxes = {table->GetDisplay().GetBidDialog(), table->GetDisplay().GetDeclarationsDialog()};
            break;
        case BRIDGE_GAME_NUMBER:
            if (BridgeTable* table = FindOpenBridgeTable()) boxes = {table->GetDisplay().GetCallDialog()};
            break;
        case POKER_GAME_NUMBER:
            if (RoomPoker* room = FindPokerRoom())
                boxes = {room->GetAnteDialog(), room->GetMakePlayDialog(), room->GetBetDialog(),
                         room->GetDiscardDialog()};
            break;
        default:
            break;
    }
    for (kivPlane* box : boxes)
        if (box && box->IsShown()) return box;
    return nullptr;
}

// At every table with a box in which the human bids, a computer seat changed by its figure and
// menu while the box is open leaves the box, the deal, the bids and the scores as they were; the
// human answers the box through its buttons, the demonstration plays the human's cards, and the
// next box is waited for again, the game played to its end.
class HumanBoxSweep : public SeatChangeSweep {
protected:
    // Crazy Eights, the human to move: a click on the first card that may be played, else on
    // the draw pile; false when the human is not to move.
    bool PlayCrazyCard() {
        CrazyState* state = OpenCrazyState();
        if (!state || state->GetCurrentPlayer() != 0 || OpenCrazyRoom()->HasActiveScript()) return false;
        CrazyPlayerDisplay* seat = OpenCrazyDisplay()->GetPlayer(0);
        if (!seat->GetCard(0) || !seat->GetCard(0)->IsSelectable()) return false;
        const CardCode* hand = state->GetHand(0);
        for (int i = 0; i < CRAZY_PILE_SIZE && hand[i] != EMPTY_CARD; ++i) {
            if (!state->IsLegalPlay(hand[i])) continue;
            CrazyClickableCardDisplay* card = seat->FindCard(hand[i]);
            if (!card) continue;
            Click(card->GetX() + 5, card->GetY() + 10, true);
            return true;
        }
        CardDisplay* top = OpenCrazyDisplay()->GetDrawPile()->GetTopCardDisplay();
        if (!top) return false;
        Click(top->GetX() + 30, top->GetY() + 40, false);
        return true;
    }
    // Spades' bid panel: the hand shown, then a bid of three; any other box's buttons clicked in
    // turn where they lie until it closes. False when it stays open.
    bool AnswerBox(int game, const void* open) {
        if (game == HEARTS_GAME_NUMBER) {
            // The first card of the hand, three times: a chosen card leaves the front of the hand.
            for (int chosen = 0; chosen < 3; ++chosen) {
                const CardCode card = OpenHeartsState()->GetHand(HEARTS_SOUTH)[0];
                HeartsCardDisplay* display = OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH)->FindHandCard(card);
                if (!display) return false;
                Click(display->GetX() + 5, display->GetY() + 40, true);
                Step();
            }
            ClickButton(OpenHeartsDisplay()->GetPassDisplay()->GetOkButton());
            Step(5);
            return OpenHumanBox(game) == nullptr;
        }
        if (game == CRAZY_GAME_NUMBER) {
            kivButton* suit = OpenCrazyDisplay()->GetSuitButton(0);
            Click(suit->GetX() + suit->GetCelOffsetX() + suit->GetWidth() / 2,
                  suit->GetY() + suit->GetCelOffsetY() + suit->GetHeight() / 2);
            Step(5);
            return OpenHumanBox(game) == nullptr;
        }
        if (game == SPADES_GAME_NUMBER) {
            SpadesBidDisplay* bid = FindOpenSpadesTable()->GetDisplay().GetBidDisplay();
            if (bid->GetShowHandButton()->IsVisible()) ClickButton(bid->GetShowHandButton());
            Step(5);
            ClickButton(bid->GetNumberButton(3));
            Step(5);
            return !bid->IsShown();
        }
        auto* box = static_cast<kivPlane*>(const_cast<void*>(open));
        for (int tries = 0; tries < 12 && box->IsShown(); ++tries) {
            kivList& buttons = box->GetControlList(kivPlane::kButtons);
            bool clicked = false;
            for (int i = 0; i < buttons.Size() && !clicked; ++i) {
                auto* button =
                    dynamic_cast<kivButton*>(buttons.At(tries + i < buttons.Size() ? tries + i : i));
                if (!button || !button->IsVisible() || !button->IsEnabled()) continue;
                Click(box->GetLeft() + button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                      box->GetTop() + button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
                clicked = true;
            }
            if (!clicked) break;
            Step(5);
        }
        return !box->IsShown();
    }
};

TEST_P(HumanBoxSweep, SlowComputerSeatsChangedWhileTheHumansBoxIsOpenLeaveTheBoxAndTheGame) {
    const int game = GetParam();
    StartDemonstration(game, true);
    ASSERT_FALSE(HasFatalFailure());
    m_shell->SetDemoRunning(false);
    const int seats = m_shell->CountOccupiedPlayers();
    auto counted = [&] { return GamesCounted(game, m_shell->GetCurrentPlayer()->GetGameData(game)); };
    const int countedAtStart = counted();
    int changes = 0, boxes = 0, steps = 0, checked = 0, nextSeat = 1, modalFrames = 0, ended = 0;
    bool underWay = false;
    const void* handled = nullptr;
    int boxFrames = 0;
    dravo_test::SaveDialogStandIn source("Changed");
    Bytes saved;
    Bytes last;
    Bytes standing;
    int still = 0;
    for (int frame = 0;
         frame < kMaxFrames && !HasFailure() && ((boxes < kBoxes && frame < 2 * kFrames) || ended == 0);
         ++frame) {
        const void* box = OpenHumanBox(game);
        if (!box) {
            handled = nullptr;
            boxFrames = 0;
        }
        if (box && box != handled && ++boxFrames > 30) {
            boxFrames = 0;
            handled = box;
            ++boxes;
            Bytes before(static_cast<size_t>(Table()->GetSaveStateSize()));
            Table()->SaveState(before.data());
            for (int tries = 0; tries < seats; ++tries) {
                const int seat = nextSeat;
                nextSeat = nextSeat + 1 < seats ? nextSeat + 1 : 1;
                if (m_shell->GetPlayer(seat)->GetGameSettings()->m_nType != PLAYER_COMPUTER) continue;
                if (!ChangeSeat(seat)) continue;
                ++changes;
                Step(30);
                EXPECT_EQ(OpenHumanBox(game), box)
                    << "the box closed or another opened at a change of seat " << seat;
                Bytes after(before.size());
                Table()->SaveState(after.data());
                // Crazy Eights' change cues its flow, whose turn step names the seat to act
                // (the int at byte 256) again.
                if (game == CRAZY_GAME_NUMBER && after.size() > 260)
                    std::copy(before.begin() + 256, before.begin() + 260, after.begin() + 256);
                EXPECT_TRUE(after == before) << "the position changed at a change of seat " << seat;
                Bytes none;
                EXPECT_TRUE(PositionPasses(game, none));
                if (saved.empty() && CanSaveNow()) {
                    GetGameSaver()->SetSource(&source);
                    source.m_path.clear();
                    ASSERT_TRUE(GetGameSaver()->FindFreeFileName(source.m_path));
                    ASSERT_TRUE(GetGameSaver()->Write(false)) << "the save with the box open";
                    saved = after;
                }
                break;
            }
            // The demonstration plays the human's cards to the game's end, from the answer on
            // (Hearts takes the passed cards from the human only, so from just after it); at
            // Crazy Eights the human plays them by clicks.
            if (game != CRAZY_GAME_NUMBER && game != HEARTS_GAME_NUMBER) m_shell->SetDemoRunning(true);
            ASSERT_TRUE(AnswerBox(game, box)) << "the box does not close by its buttons";
            if (game == HEARTS_GAME_NUMBER) m_shell->SetDemoRunning(true);
            continue;
        }
        // At a game's end the human takes the seat back for the next game's boxes.
        if (countedAtStart >= 0 && counted() != ended + countedAtStart) {
            ended = counted() - countedAtStart;
            if (game != POKER_GAME_NUMBER) m_shell->SetDemoRunning(false);
        } else if (countedAtStart < 0 && !Table()->IsGameOver()) {
            underWay = true;
        } else if (countedAtStart < 0 && underWay) {
            underWay = false;
            ++ended;
        }
        if (game == CRAZY_GAME_NUMBER && !m_shell->GetModalPlane() && PlayCrazyCard()) continue;
        if (m_shell->GetModalPlane() && !box && ++modalFrames > kModalWait) {
            modalFrames = 0;
            if (CloseStandings()) continue;
        } else if (!m_shell->GetModalPlane()) {
            modalFrames = 0;
        }
        Step();
        ++steps;
        still = FramesStill(standing, still);
        ASSERT_LT(still, kStillFrames)
            << "the game stands still from frame " << frame - still << " after " << boxes << " boxes";
        if (!CanSaveNow() && game != PINOCHLE_GAME_NUMBER) continue;
        ++checked;
        ASSERT_TRUE(PositionPasses(game, last))
            << "the position after step " << steps << " fails the restore's check";
    }
    m_shell->SetDemoRunning(false);
    EXPECT_GT(changes, 0) << "no change was made with the human's box open";
    EXPECT_GE(ended, 1) << "no game ended in " << steps << " steps";
    // The save made with the box open just after a change comes back through the shell's
    // restore, and the human is asked again.
    if (!saved.empty()) {
        GetGameSaver()->SetSource(&source);
        EXPECT_TRUE(GetGameSaver()->RestoreSelected());
        EXPECT_TRUE(m_shell->GetPlayer(0)->IsHuman()) << "Sam's seat after the restore";
        EXPECT_TRUE(RunUntil([&] { return OpenHumanBox(game) != nullptr; }, 600))
            << "no box after the restore";
        Bytes none;
        if (CanSaveNow()) {
            EXPECT_TRUE(PositionPasses(game, none));
        }
    }
    GetGameSaver()->SetSource(nullptr);
    std::printf(
        "game %d: %d steps, %d checked, %d boxes, %d seat changes with a box open, %d games ended, %s\n",
        game, steps, checked, boxes, changes, ended, saved.empty() ? "no save" : "save taken back");
}

INSTANTIATE_TEST_SUITE_P(Tables, HumanBoxSweep,
                         ::testing::Values(HEARTS_GAME_NUMBER, CRAZY_GAME_NUMBER, EUCHRE_GAME_NUMBER,
                                           PINOCHLE_GAME_NUMBER, PITCH_GAME_NUMBER, SPADES_GAME_NUMBER,
                                           SKAT_GAME_NUMBER, TAROT_GAME_NUMBER, BRIDGE_GAME_NUMBER,
                                           POKER_GAME_NUMBER));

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
