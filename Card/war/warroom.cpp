/*
 * Joins War's turn flow to the shell and the screen. The hooks pass the flow's requests to the
 * open table's display, or to the shell for a seat's profile. The room opens the table and starts
 * the first game, and it turns menu commands, player changes and new settings into actions on that
 * table. Since the table exists only after Init, the other methods test for it and fall back to a
 * neutral answer.
 */
#include "Card/war/warroom.h"

#include <memory>

#include "Card/cardroomsetup.h"
#include "Card/war/warcarddisplay.h"
#include "Card/war/wardisplay.h"
#include "Card/war/wargame.h"
#include "Card/war/wargamedata.h"
#include "Card/war/warsettingspage.h"
#include "kivlib/messagebox.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace war_room_detail {

constexpr const char* kFeature = "Games.War";
// Where each seat's figure sits for the room's questions.
constexpr int kSeatX[WAR_NUM_PLAYERS] = {200, 200};
// These places are separate from the seat geometry in the player display, where south's figure has
// y 419. Changing one does not move the other.
constexpr int kSeatY[WAR_NUM_PLAYERS] = {439, 12};

}  // namespace war_room_detail

// The flow waits for a cue after each play. With no table to animate on, the cue is given at once
// so that the game does not stall.
void WarTableHooks::StartPlayCardAnimation(const WarPlay& play) {
    if (WarTable* table = GetTable())
        table->GetDisplay().PlayCardAnimation(play);
    else
        CueRoomScript(0);
}

void WarTableHooks::ShowGameOver() {
    if (WarTable* table = GetTable()) table->GetDisplay().ShowGameOver();
}

void WarTableHooks::RefreshDisplay() {
    if (WarTable* table = GetTable()) table->GetDisplay().Refresh();
}

int WarTableHooks::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    return ::ShowMessageBox(text, caption, style);
}

// Answers for both seats, so a second human's results go to that player's own block. Null when
// there is no shell or the seat has no player.
uint8_t* WarTableHooks::GetSeatGameData(int seat) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(seat) : nullptr;
    return player ? player->GetGameData(WAR_GAME_NUMBER) : nullptr;
}

void WarTableHooks::SaveSeatPlayer(int seat) {
    Shell* shell = GetShell();
    if (Player* player = shell ? shell->GetPlayer(seat) : nullptr) player->Save();
}

// Counts as on when there is no shell to ask.
bool WarTableHooks::AreAnimationsOn() {
    Shell* shell = GetShell();
    return !shell || shell->AreAnimationsOn();
}

WarRoom::WarRoom() : CardHintTableRoom(WAR_GAME_NUMBER), m_feature(war_room_detail::kFeature) {}

WarRoom::~WarRoom() = default;

// The table must be open before NewGame, which is called on the table's game.
void WarRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<WarTable>(*this, GetHooks()));
    GetTable()->GetGame().NewGame();
    CueGettingStarted();
}

int32_t WarRoom::GetGameMenuId() {
    return WAR_MENU_BUTTON;
}

// The base room handles every command first. The play command then acts as a click on the first
// selectable stock, so it does nothing when no pile may be played.
void WarRoom::DoMenuCommand(int32_t command, int32_t menu) {
    CardRoom::DoMenuCommand(command, menu);
    if (command != WAR_MENU_PLAYCARD || !GetTable()) return;
    // The pile that may act plays.
    WarDisplay& display = GetTable()->GetDisplay();
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        if (WarStockDisplay* stock = display.GetPlayer(seat)->GetStock(); stock && stock->IsSelectable()) {
            stock->OnClick();
            return;
        }
}

void WarRoom::UpdateGameMenuItems() {
    DisableMenuItem(WAR_ROOM_ID);
}

// Cues the flow only when no script is active; a running play animation gives its own cue when it
// ends.
void WarRoom::OnPlayersChanged(int, int) {
    if (!GetTable()) return;
    GetTable()->GetDisplay().RefreshCharacters();
    if (!HasActiveScript()) CueRoomScript(0);
}

void WarRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    if (GetTable()) WarBuildSettingsPage(dialog, GetTable()->GetState());
}

bool WarRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return GetTable() && WarSettingsNeedRestart(dialog, GetTable()->GetState(), IsGameOver());
}

// The state takes the new settings before the cue, so the flow's next step already runs under
// them. With a script active, only the figures are redrawn.
void WarRoom::ApplySettings(SettingsDialog* dialog, int) {
    if (!GetTable()) return;
    WarApplySettings(dialog, GetTable()->GetState());
    if (!HasActiveScript())
        CueRoomScript(0);
    else
        GetTable()->GetDisplay().RefreshCharacters();
}

int WarRoom::GetCardFrontPicture() {
    return kPlainCardFrontPicture;
}

void WarRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_WAR_GETTINGSTARTED1", 0}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

// The second pair lies 24 left of and 88 below the first: seat 0 gives 200, 439 and 176, 527. An
// unknown seat gets an empty place.
CardSeatPlace WarRoom::GetSeatPlace(int seat) {
    if (seat < 0 || seat >= WAR_NUM_PLAYERS) return {};
    const int x = war_room_detail::kSeatX[seat];
    const int y = war_room_detail::kSeatY[seat];
    return {x, y, x - 24, y + 88};
}

// Nobody counts as active while a script runs or once the game is over.
Character* WarRoom::GetActiveCharacter() {
    if (!GetTable() || HasActiveScript()) return nullptr;
    const WarState& state = GetTable()->GetState();
    Shell* shell = GetShell();
    if (state.IsGameOver() || !shell) return nullptr;
    return shell->GetPlayerCharacter(state.GetCurrentPlayer());
}

int WarRoom::GetHintId() const {
    return GetTable() ? GetTable()->GetState().GetTurnHintId() : 0;
}

bool WarRoom::IsFinished() const {
    return GetTable() && GetTable()->GetState().IsGameOver();
}

int WarRoom::GetFinishedWinner() const {
    return IsFinished() ? GetTable()->GetState().GetWinner() : -1;
}
