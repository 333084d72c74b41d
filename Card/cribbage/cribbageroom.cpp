/*
 * Connects the Cribbage turn flow and the shell to the table on the screen. The flow calls the
 * hooks, which pass a request to the table's display, start a script for an animation, or in the
 * demonstration settle a count without a dialog. The room opens the table in Init and then carries
 * the shell's calls for new games, player changes, settings and seat places to it. A change of
 * player takes two calls that share m_bRestartOnPlayerChange: CanChangePlayer decides on a restart
 * and OnPlayersChanged carries it out.
 */
#include "Card/cribbage/cribbageroom.h"

#include <memory>

#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbagescripts.h"
#include "Card/cribbage/cribbagesettingspage.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace cribbage_room {

constexpr const char* kFeature = "Games.Cribbage";

}  // namespace cribbage_room

// ---- Hooks

void CribbageRoomHooks::ShowStandings(bool) {
    // The hooks do nothing while the room has no table, so the flow need not test for one.
    if (CribbageTable* table = GetTable()) table->GetDisplay().ShowStandings();
}

void CribbageRoomHooks::RefreshDisplay() {
    if (CribbageTable* table = GetTable()) table->GetDisplay().Refresh();
}

int CribbageRoomHooks::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    // The leading :: picks the global function; without it this method would call itself without
    // end.
    return ::ShowMessageBox(text, caption, style);
}

void CribbageRoomHooks::StartDealAnimation() {
    // The flow does not go on from here: the script calls the game's Finish method for the step
    // and then EndAnimation. The crib, play and peg animations below work the same way.
    StartTableAnimation<CribbageDealScript>();
}

void CribbageRoomHooks::StartCribAnimation(int seat, CardCode card1, CardCode card2) {
    StartTableAnimation<CribbageMoveCardsToCribScript>(seat, card1, card2);
}

void CribbageRoomHooks::StartPlayCardAnimation(int seat, CardCode card) {
    StartTableAnimation<CribbagePlayCardScript>(seat, card);
}

void CribbageRoomHooks::StartPegAnimation(bool switchPlayer, bool otherPlayer, bool muggins) {
    StartTableAnimation<CribbageMovePegScript>(switchPlayer, otherPlayer, muggins);
}

// The demonstration has nobody to close the count dialogs: the counts are pegged at once.
void CribbageRoomHooks::OpenHandScoreDialog(bool isCrib) {
    CribbageTable* table = GetTable();
    if (!table) return;
    if (IsDemoRunning())
        table->GetDisplay().PegHandCount();
    else
        table->GetDisplay().OpenHandScoreDialog(isCrib);
}

void CribbageRoomHooks::OpenMugginsDialog(int points, bool isCrib) {
    if (CribbageTable* table = GetTable()) table->GetDisplay().OpenMugginsDialog(points, isCrib);
}

void CribbageRoomHooks::OpenQuickMugginsDialog(int seat, int points, bool isCrib) {
    if (CribbageTable* table = GetTable()) table->GetDisplay().OpenQuickMugginsDialog(seat, points, isCrib);
}

void CribbageRoomHooks::OpenQuickCountsDialog() {
    CribbageTable* table = GetTable();
    if (!table) return;
    // The demonstration finishes the counts through the game itself here, where
    // OpenHandScoreDialog goes through the display.
    if (IsDemoRunning())
        table->GetGame().FinishQuickCounts();
    else
        table->GetDisplay().OpenQuickCountsDialog();
}

void CribbageRoomHooks::HidePegPoints() {
    if (CribbageTable* table = GetTable()) table->GetDisplay().HidePegPoints();
}

void CribbageRoomHooks::ShowPegPoints(bool heels, bool go, int goSeat) {
    if (CribbageTable* table = GetTable()) table->GetDisplay().ShowPegPoints(heels, go, goSeat);
}

void CribbageRoomHooks::SetGoButton(bool show, bool enable) {
    if (CribbageTable* table = GetTable()) table->GetDisplay().SetGoButton(show, enable);
}

void CribbageRoomHooks::ClearTable() {
    if (CribbageTable* table = GetTable()) table->GetDisplay().ClearTable();
}

void CribbageRoomHooks::ShadeAllCards() {
    if (CribbageTable* table = GetTable()) table->GetDisplay().GetTrick()->ShadeAllCards();
}

void CribbageRoomHooks::ShadeCardsOf(int seat) {
    if (CribbageTable* table = GetTable()) table->GetDisplay().GetTrick()->ShadeCardsOf(seat);
}

void CribbageRoomHooks::ClearShades() {
    if (CribbageTable* table = GetTable()) table->GetDisplay().GetTrick()->ClearShades();
}

void CribbageRoomHooks::RefreshCrib() {
    if (CribbageTable* table = GetTable()) table->GetDisplay().GetCrib()->Refresh();
}

void CribbageRoomHooks::ResetPegs() {
    if (CribbageTable* table = GetTable()) table->GetDisplay().GetBoard()->ResetPegs();
}

void CribbageRoomHooks::RevealHand(int) {
    // The seat asked for is ignored: the seats are redrawn together from the state.
    if (CribbageTable* table = GetTable()) table->GetDisplay().RefreshSeats();
}

// ---- Room

CribbageRoom::CribbageRoom() : CardHintTableRoom(CRIBBAGE_GAME_NUMBER) {
    // The feature is begun here and ended in the destructor, so it spans the life of the room.
    Analytics::BeginFeature(cribbage_room::kFeature);
    Analytics::StartFeatureTimer(cribbage_room::kFeature);
}

CribbageRoom::~CribbageRoom() {
    Analytics::EndFeature(cribbage_room::kFeature);
}

// The order matters: the table must be open before GetTable gives anything, the first dealer is
// applied before the match is begun, and the refresh then draws the new match.
void CribbageRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<CribbageTable>(*this, GetHooks()));
    GetTable()->ApplyFirstDealer();
    GetTable()->GetState().NewMatch();
    GetTable()->Refresh();
    CueGettingStarted();
}

void CribbageRoom::UpdateGameMenuItems() {
    DisableMenuItem(CRIBBAGE_ROOM_ID);
}

void CribbageRoom::NewGame(bool keepSettings) {
    CardHintTableRoom::NewGame(keepSettings);
    // The base class has reset the game by now; this draws the result.
    if (GetTable()) GetTable()->Refresh();
}

void CribbageRoom::OnPlayersChanged(int restart, int) {
    if (!GetTable()) return;
    // The flag is cleared before NewGame, so one agreed change of player causes one restart.
    // Without a restart the game goes on: the characters are placed again, and the room script is
    // cued only if no script or tutorial is running that it would cut into.
    if (m_bRestartOnPlayerChange || restart) {
        m_bRestartOnPlayerChange = false;
        NewGame(true);
        return;
    }
    GetTable()->GetDisplay().PlaceCharacters();
    if (!HasActiveScript() && !IsTutorialRunning()) CueRoomScript(0);
}

// A restart is needed when seat 1 changes between human and computer during a game. With a
// computer there now and a human coming, humanNow is false and humanNext true, so the flag is set
// and the player is asked; one computer for another gives false on both sides and passes without a
// question. With ask false the flag stays set and the restart comes unasked. A null player counts
// as not human.
bool CribbageRoom::CanChangePlayer(int seat, Player* player, bool ask) {
    // The settings dialog asks its own restart question.
    if (seat != 1 || !GetTable() || GetSettingsDialog()) return true;
    Shell* shell = GetShell();
    const bool humanNow = shell && shell->IsPlayerHuman(1);
    const bool humanNext = player && player->IsHuman();
    m_bRestartOnPlayerChange = humanNow != humanNext && !IsGameOver();
    if (!m_bRestartOnPlayerChange || !ask) return true;
    if (::ShowMessageBox(GetString("SID_CRIBBAGE_PLAYERCHANGERESTART"),
                         GetString("SID_CRIBBAGE_CHANGEPLAYER"), plat::MB_OKCANCEL) != plat::IDOK) {
        // The flag must go when the player cancels, or the next OnPlayersChanged would restart the
        // game after all.
        m_bRestartOnPlayerChange = false;
        return false;
    }
    return true;
}

void CribbageRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    CribbageBuildSettingsPage(*this, dialog);
}

bool CribbageRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return CribbageSettingsNeedRestart(*this, dialog);
}

void CribbageRoom::ApplySettings(SettingsDialog* dialog, int) {
    CribbageApplySettings(*this, dialog);
}

void CribbageRoom::UpdatePlayersPage(kivTab*, SettingsDialog* dialog, int) {
    CribbageBuildSeatSettings(*this, dialog);
}

void CribbageRoom::OnPlayersTabSelected() {
    // This call brings no dialog with it, so the open one is fetched from the room.
    CribbageBuildSeatSettings(*this, GetSettingsDialog());
}

void CribbageRoom::OnSettingsDropList(SettingsDialog* dialog, int, int itemId, int controlId) {
    CribbageChooseSeatItem(*this, dialog, itemId, controlId);
}

void CribbageRoom::ShowPlayersPageHelp(kivEvent& event, kivText* help) {
    CribbageShowSeatHelp(GetSettingsDialog(), event, help);
}

void CribbageRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    dialog->AddParagraph(GetPlatformString("SID_CRIBBAGE_GETTINGSTARTED1"), 0, 5);
    dialog->AddParagraph(GetPlatformString("SID_CRIBBAGE_GETTINGSTARTED2"), 1, 4);
}

CardSeatPlace CribbageRoom::GetSeatPlace(int seat) {
    // An unknown seat or a room without a table gets an empty place.
    if (seat < 0 || seat >= CRIBBAGE_NUM_PLAYERS || !GetTable()) return {};
    const CribbagePoint p = CribbageDisplay::GetSeatPosition(seat);
    // The second point lies 40 to the right, with its y 10 less for seat 0 and 100 more for seat
    // 1. A seat at 300, 400 gives 340, 390 as seat 0 and 340, 500 as seat 1.
    return {p.x, p.y, p.x + 40, seat == 0 ? p.y - 10 : p.y + 100};
}

int CribbageRoom::GetHintId() const {
    return GetTable() ? GetTable()->GetDisplay().GetHintId() : 0;
}

Character* CribbageRoom::GetActiveCharacter() {
    CribbageTable* table = GetTable();
    Shell* shell = GetShell();
    // No character counts as active while a script runs, even though the state still names a
    // current player.
    if (!table || !shell || HasActiveScript()) return nullptr;
    const int current = table->GetState().GetCurrentPlayer();
    // A negative current player means that it is nobody's turn.
    return current < 0 ? nullptr : shell->GetPlayerCharacter(current);
}
