/*
 * Connects a Hearts table to the card room around it. The hooks turn the table's requests into
 * animation scripts and display updates, while the room opens the table, starts the first game and
 * handles menus, seats, the tutorial and settings. Most room methods first check that a table
 * exists, as they may be called without one. An active script matters too: while it runs, no
 * character counts as active, and changes to players or settings avoid a full refresh.
 */
#include "Card/hearts/heartsroom.h"

#include <cstdio>
#include <cstring>

#include "Card/cardroomhost.h"
#include "Card/cardtutorial.h"
#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsanimations.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartspassdisplay.h"
#include "Card/hearts/heartssettingspage.h"
#include "Card/hearts/heartsstate.h"
#include "Card/hearts/heartstable.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

namespace {

constexpr int kRoomHeartsMenu = 3103002;
// The entry for this game in the games menu has the same number as the room itself.
constexpr int kHeartsGamesMenuItem = HEARTS_ROOM_ID;
constexpr int kReviewLastTrick = 100055;
constexpr int kEndReplay = 100057;

}  // namespace

void HeartsTableHooks::StartDealAnimation() {
    StartTableAnimation<HeartsDealScript>();
}

void HeartsTableHooks::StartPassAnimation() {
    StartTableAnimation<HeartsPassScript>();
}

void HeartsTableHooks::StartPlayCardAnimation(int seat, CardCode card) {
    StartTableAnimation<HeartsPlayCardScript>(seat, card);
}

void HeartsTableHooks::StartSweepAnimation(int winner) {
    StartTableAnimation<HeartsSweepCardsScript>(winner);
}

// Without a table there is nothing to draw, and the request is dropped.
void HeartsTableHooks::RefreshDisplay() {
    if (HeartsTable* table = GetTable()) table->GetDisplay().Refresh();
}

void HeartsTableHooks::ShowPassPanel() {
    if (HeartsTable* table = GetTable()) table->GetDisplay().ShowPassPanel();
}

// With no table there is no display to show the standings, so the room script is cued directly
// instead.
void HeartsTableHooks::ShowStandings(bool gameOver) {
    if (HeartsTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

HeartsTable* FindOpenHeartsTable() {
    return HeartsRoom::FindOpenTable();
}

HeartsRoom::HeartsRoom() : CardTutorialRoom(HEARTS_GAME_NUMBER) {}

// The order matters: the table must be open before GetTable is used below, and the new game must
// exist before the snapshot, which then holds its starting position.
void HeartsRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<HeartsTable>(*this, GetHooks()));
    // The player's chosen table (the default felt when it has no picture), not always the felt.
    ShowBackground();
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
    GetTable()->GetState().TakeSnapshot();
}

void HeartsRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    const char* const paragraphs[] = {"SID_HEARTS_GETTINGSTARTED1", "SID_HEARTS_GETTINGSTARTED2",
                                      "SID_HEARTS_GETTINGSTARTED3"};
    for (int n = 0; n < 3; ++n) dialog->AddParagraph(GetPlatformString(paragraphs[n]), n, 4);
}

int32_t HeartsRoom::GetGameMenuId() {
    return kRoomHeartsMenu;
}

void HeartsRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case kReviewLastTrick:
            // The menu goes through the same handler as the button on the table, so both behave
            // alike. Without a table the command is still treated as handled and does not reach
            // the base class.
            if (GetTable()) GetTable()->GetDisplay().OnButtonClicked(HEARTS_BUTTON_REVIEW);
            return;
        case kEndReplay:
            if (GetTable()) GetTable()->GetDisplay().OnButtonClicked(HEARTS_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

// The player is already in this room, so its own entry in the games menu is disabled.
void HeartsRoom::UpdateGameMenuItems() {
    DisableMenuItem(kHeartsGamesMenuItem);
}

// Gives the figure's corner and the balloon's anchor. The seat is first turned into a table
// position for the coordinates, but the balloon offset is indexed by the seat itself: for seat 3
// the anchor is 24 left of the figure's x and 88 below its y. The range check also protects that
// array.
CardSeatPlace HeartsRoom::GetSeatPlace(int seat) {
    static const int balloonDx[HEARTS_NUM_PLAYERS] = {76, 88, 88, -24};
    if (!GetTable() || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return {};
    const HeartsPoint at = HeartsDisplay::GetSeatPosition(HeartsState::GetPositionOfSeat(seat));
    return {at.x, at.y, at.x + balloonDx[seat], at.y + 88};
}

// True only between the pass and the first card of the hand: every seat has passed, no card lies
// on the table, it is trick 1 and a human is to play. One seat that fails the test is enough to
// give false.
bool HeartsRoom::IsQuietMoment() {
    if (!GetTable()) return false;
    const HeartsState& state = GetTable()->GetState();
    const HeartsStateBlock& live = state.Live();
    for (const HeartsPlayerRecord& player : live.m_aPlayers)
        if (!player.m_bPassed || player.m_nCardPlayed != EMPTY_CARD) return false;
    return live.m_nTrickNumber == 1 && state.GetCurrentPlayer() >= 0 && state.IsCurrentPlayerHuman();
}

Character* HeartsRoom::GetActiveCharacter() {
    if (!GetTable() || HasActiveScript()) return nullptr;
    // A negative current player means that nobody is to move, and null is returned before the
    // shell is asked.
    const int seat = GetTable()->GetState().GetCurrentPlayer();
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void HeartsRoom::OnPlayersChanged(int restart, int character) {
    // A restart takes the full path even during an animation, since the position on the table is
    // being given up anyway.
    if (restart || !GetTable() || !HasActiveScript()) {
        CardTutorialRoom::OnPlayersChanged(restart, character);
        return;
    }
    // While a card flies, the cards stay as the animation moves them: a refresh of the hands
    // would stop the flight that cues the animation on. Its end refreshes the whole table.
    GetTable()->GetDisplay().RefreshFigures();
}

// ---- Tutorial

void HeartsRoom::EndTutorial() {
    // The base class ends the tutorial first, so the display does its own clean-up once the room
    // has left it.
    CardRoom::EndTutorial();
    if (GetTable()) GetTable()->GetDisplay().EndTutorial();
}

std::span<const char* const> HeartsRoom::GetTutorialTopicKeys() const {
    // The array is static because the returned span only points at it; a local array would be gone
    // by the time the caller reads the keys.
    static const char* const keys[] = {"SID_TUTORIAL_OVERVIEW", "SID_TUTORIAL_TRICK_TAKING",
                                       "SID_TUTORIAL_PASSING", "SID_TUTORIAL_PLAYING",
                                       "SID_TUTORIAL_SCORING"};
    return keys;
}

// ---- Settings page

void HeartsRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {
    // Without a table a null state is passed, so the page can be built before any game exists. The
    // restart check below does the same.
    HeartsBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool HeartsRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return HeartsSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

void HeartsRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!GetTable()) return;
    HeartsApplySettings(dialog, &GetTable()->GetState());
    // New settings are stored at once, but the redraw is left out while a script is running, as it
    // would put moving cards back in their resting places.
    if (!HasActiveScript()) Refresh();
}
