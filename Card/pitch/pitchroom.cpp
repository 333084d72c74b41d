/*
 * Connects the Pitch turn flow to the screen and the shell. The hooks turn the flow's requests
 * into table animations and display calls, and the room opens the table, starts the first game and
 * answers the shell's questions about menus, seats, the active character and settings. The table
 * exists only after Init, so nearly every entry point checks GetTable first and does nothing or
 * gives an empty answer without it.
 */
#include "Card/pitch/pitchroom.h"

#include <cstdint>

#include "Card/cardroomsetup.h"
#include "Card/pitch/pitchai.h"
#include "Card/pitch/pitchanimations.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchgame.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/pitch/pitchreviewtricksdialog.h"
#include "Card/pitch/pitchsettingspage.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

namespace pitch_room {

constexpr int kPitchMenu = 3116001;
constexpr int kReviewLastTrick = 100055;
constexpr int kEndReplay = 100057;

}  // namespace pitch_room

void PitchRoomHooks::StartDealAnimation() {
    StartTableAnimation<PitchDealScript>();
}

void PitchRoomHooks::StartPlayCardAnimation(int seat, CardCode card) {
    StartTableAnimation<PitchPlayCardScript>(seat, card);
}

void PitchRoomHooks::StartSweepAnimation(int winner) {
    StartTableAnimation<PitchSweepCardsScript>(winner);
}

void PitchRoomHooks::RefreshDisplay() {
    // Without a table there is nothing to draw, and the request is dropped.
    if (PitchTable* table = GetTable()) table->GetDisplay().Refresh();
}

void PitchRoomHooks::ShowBidDialog(int seat) {
    if (PitchTable* table = GetTable()) table->GetDisplay().ShowBidDialog();
}

void PitchRoomHooks::HideBidDialog() {
    if (PitchTable* table = GetTable()) table->GetDisplay().HideBidDialog();
}

void PitchRoomHooks::ShowStandings(bool gameOver) {
    // With no table there are no standings to show, so the room script is cued directly and the
    // turn flow is not left waiting.
    if (PitchTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

PitchTable* FindOpenPitchTable() {
    return PitchRoom::FindOpenTable();
}

PitchRoom::PitchRoom() : CardTableRoom(PITCH_GAME_NUMBER) {}

void PitchRoom::Init() {
    CardRoom::Init();
    // The table must be open before the last line of Init, which uses GetTable without a check.
    // NewGame comes last, when the background and the getting-started dialog have been dealt with.
    OpenTable(std::make_unique<PitchTable>(*this, GetHooks()));
    ShowBackground();
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

void PitchRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_PITCH_GETTINGSTARTED1", 3},
                                                              {"SID_PITCH_GETTINGSTARTED2", 4}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

int32_t PitchRoom::GetGameMenuId() {
    return pitch_room::kPitchMenu;
}

void PitchRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case pitch_room::kReviewLastTrick:
            if (!GetTable()) return;
            // The trick number is that of the current trick, so it takes at least 2 for a finished
            // trick to exist.
            if (GetTable()->GetState().GetTrickNumber() < 2)
                Assert("pitchState->GetTrickNumber() >= 2", "pitchroom", __LINE__);
            GetTable()->GetDisplay().GetReviewDialog()->Open(true, false);
            return;
        case pitch_room::kEndReplay:
            // The menu command takes the same path as the table's own end-replay button.
            if (GetTable()) GetTable()->GetDisplay().OnButtonClicked(PITCH_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void PitchRoom::UpdateGameMenuItems() {
    // The menu entry with this room's number is disabled while the room is the open one.
    DisableMenuItem(PITCH_ROOM_ID);
}

CardSeatPlace PitchRoom::GetSeatPlace(int seat) {
    // Offsets from the figure to its balloon, by seat in the order south, west, north, east.
    // East's -25 puts its balloon to the left of the figure's position, the others to the right.
    static const int balloonDx[PITCH_NUM_PLAYERS] = {76, 88, 89, -25};
    static const int balloonDy[PITCH_NUM_PLAYERS] = {81, 81, 79, 81};
    if (!GetTable() || !PitchState::IsSeat(seat)) return {};
    const TrickPoint at = PitchDisplay::GetCharacterPosition(seat);
    return {at.x, at.y, at.x + balloonDx[seat], at.y + balloonDy[seat]};
}

bool PitchRoom::IsQuietMoment() {
    if (!GetTable()) return false;
    // All conditions must hold together: no game running, a full hand for South, East as dealer
    // and no bid from South, whose bid is negative until it is made. A pass is 0 and already ends
    // the moment.
    PitchState& state = GetTable()->GetState();
    // The very start of a game in which South bids first.
    return IsGameOver() && state.GetHandSize(PITCH_SOUTH) == PITCH_HAND_SIZE &&
           state.GetDealer() == PITCH_EAST && state.GetBid(PITCH_SOUTH) < 0;
}

Character* PitchRoom::GetActiveCharacter() {
    // Nobody counts as active while a script runs, for instance during an animation. A negative
    // turn seat likewise means that no seat is to act.
    if (!GetTable() || HasActiveScript()) return nullptr;
    const int seat = GetTable()->GetState().Live().m_nTurnSeat;
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void PitchRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog, int base) {
    // The settings functions get a null state when no table is open.
    PitchBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool PitchRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return PitchSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

void PitchRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!GetTable()) return;
    PitchApplySettings(dialog, &GetTable()->GetState());
    // While a script runs only the characters are redrawn, so the cards an animation may be moving
    // are left alone. Otherwise the whole room is refreshed and a new card order shows at once.
    if (!HasActiveScript())
        Refresh();
    else
        GetTable()->GetDisplay().ShowCharacters();
}
