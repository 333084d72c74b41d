/*
 * Connects the shell to the SpaceFlight table. The hooks pass the turn flow's requests on to the
 * table's display, and the room's own methods turn menu commands, seat changes and settings into
 * calls on the game. The flow plays with two or four seats, which is kept up in three places: the
 * settings refuse other counts, a seat change with a restart removes the third player, and the
 * hook that counts seats rounds down.
 */
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightstandingsdialog.h"

#include <memory>

#include "Card/cardroomsetup.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightgame.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace space_flight_room_detail {

constexpr const char* kFeature = "Games.SpaceFlight";

}  // namespace space_flight_room_detail

// Counts below 4 give 2, including the 0 used when there is no shell, so the flow never gets an
// odd number of seats.
int SpaceFlightTableHooks::CountSeatedPlayers() {
    Shell* shell = GetShell();
    const int count = shell ? shell->CountOccupiedPlayers() : 0;
    // Three seated players play as two.
    return count >= 4 ? 4 : 2;
}

// Like the other display hooks, this does nothing while no table is open.
void SpaceFlightTableHooks::StartDealAnimation() {
    if (SpaceFlightTable* table = GetTable()) table->GetDisplay().StartDeal();
}

void SpaceFlightTableHooks::StartDrawAnimation(int count) {
    if (SpaceFlightTable* table = GetTable()) table->GetDisplay().StartDraw(count);
}

void SpaceFlightTableHooks::ShowStandings(bool gameOver) {
    if (SpaceFlightTable* table = GetTable()) table->GetDisplay().ShowStandings(gameOver);
}

void SpaceFlightTableHooks::RefreshDisplay() {
    if (SpaceFlightTable* table = GetTable()) table->GetDisplay().Refresh();
}

SpaceFlightRoom::SpaceFlightRoom()
    : CardTableRoom(SPACE_FLIGHT_GAME_NUMBER), m_feature(space_flight_room_detail::kFeature) {}

SpaceFlightRoom::~SpaceFlightRoom() = default;

void SpaceFlightRoom::Init() {
    CardRoom::Init();
    // The table has to be open before NewGame, which is reached through it and calls back into the
    // hooks.
    OpenTable(std::make_unique<SpaceFlightTable>(*this, GetHooks()));
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

int32_t SpaceFlightRoom::GetGameMenuId() {
    return SPACE_FLIGHT_MENU_BUTTON;
}

void SpaceFlightRoom::DoMenuCommand(int32_t command, int32_t menu) {
    CardRoom::DoMenuCommand(command, menu);
    // The command is dropped while a script is active, so a card can't be played from the menu in
    // the middle of a deal or draw animation.
    if (command == SPACE_FLIGHT_MENU_PLAYCARD && GetTable() && !HasActiveScript())
        GetTable()->GetGame().PlaySelectedCard();
}

void SpaceFlightRoom::UpdateGameMenuItems() {
    DisableMenuItem(SPACE_FLIGHT_ROOM_ID);
}

bool SpaceFlightRoom::ValidateSettings(SettingsDialog* dialog, int) {
    // Without a dialog there is nothing to refuse, and the assumed count of 2 passes.
    const int seats = dialog ? dialog->CountOccupiedSeats() : 2;
    if (seats == 2 || seats == 4) return true;
    ::ShowMessageBox(GetString("SID_SPACE_FLIGHT_REQUIRES_PLAYERS"),
                     GetString("SID_SPACE_FLIGHT_REQUIRES_PLAYERS_TITLE"), plat::MB_OK);
    return false;
}

void SpaceFlightRoom::OnPlayersChanged(int restart, int character) {
    Shell* shell = GetShell();
    if (restart && shell) {
        // This comes before the count is stored below: with three seated, seat 2 is emptied and
        // the player's setting becomes 2, not 3.
        if (shell->CountOccupiedPlayers() == 3) {
            SetSeatPlayer(2, nullptr);
            if (CompactsPlayers()) CompactPlayers();
        }
        // The seats taken become the player's count for this game.
        Player* player = shell->GetCurrentPlayer();
        // An empty player record is left alone, and nothing is saved for it.
        if (player && !player->IsEmpty()) {
            player->GetGameSettings()->m_anGamePlayers[SPACE_FLIGHT_GAME_NUMBER] =
                static_cast<int8_t>(shell->CountOccupiedPlayers());
            shell->SaveCurrentPlayer();
        }
    }
    if (restart)
        CardTableRoom::OnPlayersChanged(restart, character);
    else
        CueRoomScriptUnlessBusy();
}

void SpaceFlightRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_SPACE_FLIGHT_GETTINGSTARTED1", 0}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

CardSeatPlace SpaceFlightRoom::GetSeatPlace(int seat) {
    if (seat < 0 || seat >= SPACE_FLIGHT_NUM_SEATS) return {};
    const SpaceFlightPoint at = SpaceFlightDisplay::GetSeatLayout(seat).seat;
    // The second point is offset from the figure, 24 to the left and 88 down: a figure at 100, 100
    // gives 76, 188.
    return {at.x, at.y, at.x - 24, at.y + 88};
}

Character* SpaceFlightRoom::GetActiveCharacter() {
    SpaceFlightTable* table = GetTable();
    Shell* shell = GetShell();
    if (!table || !shell) return nullptr;
    const SpaceFlightState& state = table->GetState();
    // A negative current player means nobody is to move, and it must be caught before it is used
    // as a seat number.
    if (state.GetCurrentPlayer() < 0 || state.IsGameOver()) return nullptr;
    return shell->GetPlayerCharacter(state.GetCurrentPlayer());
}
