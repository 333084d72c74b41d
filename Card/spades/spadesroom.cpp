/*
 * Connects the Spades table to the room around it. The hooks turn the turn flow's requests into
 * table animations and display calls. SpadesRoom opens the table in Init and starts a game on it;
 * menu commands, figure positions, the tutorial and the settings then work on that table's state
 * and display. Since a call may come while no table is open, the methods that use one check for it
 * first.
 */
#include "Card/spades/spadesroom.h"

#include "Card/cardroomsetup.h"
#include "Card/spades/ai/spadesai.h"
#include "Card/spades/spadesanimations.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesreviewtricksdialog.h"
#include "Card/spades/spadessettingspage.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

namespace spades_room {

constexpr int kSpadesMenu = 3104002;
constexpr int kReviewLastTrick = 100055;
constexpr int kEndReplay = 100057;

}  // namespace spades_room

void SpadesRoomHooks::StartDealAnimation() {
    StartTableAnimation<SpadesDealScript>();
}

void SpadesRoomHooks::StartPlayCardAnimation(int seat, CardCode card) {
    StartTableAnimation<SpadesPlayCardScript>(seat, card);
}

void SpadesRoomHooks::StartSweepAnimation(int winner) {
    StartTableAnimation<SpadesSweepCardsScript>(winner);
}

void SpadesRoomHooks::RefreshDisplay() {
    if (SpadesTable* table = GetTable()) table->GetDisplay().Refresh();
}

void SpadesRoomHooks::ShowBidDisplay(int seat) {
    // The seat is not passed on; the display is asked for its bid panel without it.
    if (SpadesTable* table = GetTable()) table->GetDisplay().ShowBidDisplay();
}

void SpadesRoomHooks::HideBidDisplay() {
    if (SpadesTable* table = GetTable()) table->GetDisplay().HideBidDisplay();
}

void SpadesRoomHooks::ShowStandings(bool gameOver) {
    // With no table there are no standings to show, so the room script is cued at once instead.
    // `gameOver` does not affect either path.
    if (SpadesTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

void SpadesRoomHooks::HideStandings() {
    if (SpadesTable* table = GetTable()) table->GetDisplay().HideStandings();
}

SpadesTable* FindOpenSpadesTable() {
    return SpadesRoom::FindOpenTable();
}

SpadesRoom::SpadesRoom() : CardTutorialRoom(SPADES_GAME_NUMBER) {}

void SpadesRoom::Init() {
    CardRoom::Init();
    // The table has to be open before the last line can reach its game, and NewGame comes last so
    // that the background and the getting-started dialog are asked for before play begins.
    OpenTable(std::make_unique<SpadesTable>(*this, GetHooks()));
    ShowBackground();
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

void SpadesRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_SPADES_GETTINGSTARTED1", 0},
                                                              {"SID_SPADES_GETTINGSTARTED2", 0},
                                                              {"SID_SPADES_GETTINGSTARTED3", 0}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

int32_t SpadesRoom::GetGameMenuId() {
    return spades_room::kSpadesMenu;
}

void SpadesRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case spades_room::kReviewLastTrick:
            if (GetTable()) GetTable()->GetDisplay().GetReviewDialog()->Open(true, false);
            return;
        case spades_room::kEndReplay:
            // The menu command goes through the same handler as the button on the table, so both
            // ways of ending a replay do the same work.
            if (GetTable()) GetTable()->GetDisplay().OnButtonClicked(SPADES_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void SpadesRoom::UpdateGameMenuItems() {
    DisableMenuItem(SPADES_ROOM_ID);
}

CardSeatPlace SpadesRoom::GetSeatPlace(int seat) {
    // Horizontal distance from the figure to its balloon, indexed by player number and not by
    // table position. Seat 3 has its balloon 24 to the left of the figure's x, the others 76 or 88
    // to the right; the vertical distance is 88 for all four.
    static const int balloonDx[SPADES_NUM_PLAYERS] = {76, 88, 88, -24};
    if (!GetTable() || seat < 0 || seat >= SPADES_NUM_PLAYERS) return {};
    const TrickPoint at = SpadesDisplay::GetCharacterPosition(SpadesState::PlayerToSeat(seat));
    return {at.x, at.y, at.x + balloonDx[seat], at.y + 88};
}

// True only between the end of the bidding and the first card of the hand, and only when a human
// is to lead. One card on the table is enough to end the moment.
bool SpadesRoom::IsQuietMoment() {
    if (!GetTable()) return false;
    const SpadesState& state = GetTable()->GetState();
    if (state.GetTrickNumber() != 1 || !state.IsBiddingOver()) return false;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        if (state.GetPlayerCardPlayed(seat) != EMPTY_CARD) return false;
    // The current player may be negative when nobody is to move, so that is ruled out before
    // asking whether the player is human.
    return state.GetCurrentPlayer() >= 0 && state.IsCurrentPlayerHuman();
}

Character* SpadesRoom::GetActiveCharacter() {
    if (!GetTable()) return nullptr;
    const int seat = GetTable()->GetState().GetCurrentPlayer();
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// ---- Tutorial

bool SpadesRoom::StartTutorial() {
    // Saving is switched off only after the base class has really started the tutorial; a failed
    // start leaves the menu as it was.
    if (!CardTutorialRoom::StartTutorial()) return false;
    EnableSaveMenu(false);
    return true;
}

void SpadesRoom::EndTutorial() {
    CardTutorialRoom::EndTutorial();
    // The tutorial can end when no table is open, and then there is no mark to clear.
    if (GetTable()) GetTable()->GetDisplay().ClearTutorialStandingsMark();
}

std::span<const char* const> SpadesRoom::GetTutorialTopicKeys() const {
    // The array is static because the returned span only points at it and must stay valid after
    // the call.
    static const char* const keys[] = {"SID_TUTORIAL_INTRODUCTION", "SID_TUTORIAL_TRICKS_AND_TRUMPS",
                                       "SID_TUTORIAL_BIDDING", "SID_TUTORIAL_PLAYING",
                                       "SID_TUTORIAL_SCORING"};
    return keys;
}

// ---- Settings page

void SpadesRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {
    // The page builder gets a null state when no table is open, as does the restart check below.
    SpadesBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool SpadesRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return SpadesSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

void SpadesRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!GetTable()) return;
    SpadesApplySettings(dialog, &GetTable()->GetState());
    // While a script is running, a full refresh would redraw the cards in the middle of it. Only
    // the figures are updated then, so a new card order is not drawn by this call.
    if (!HasActiveScript())
        Refresh();
    else
        GetTable()->GetDisplay().ShowCharacters();
}
