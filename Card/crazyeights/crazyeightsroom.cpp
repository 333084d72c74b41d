/*
 * Connects the Crazy Eights game to its room in the shell. The hooks turn the game's requests into
 * table animations, redraws and access to the seats' players, and cope with a missing table or
 * shell. The room opens the table, starts or restores a game on it, and answers the shell's
 * questions about seats, winner and settings. After a restore, a change of players or new
 * settings, it cues the room script so that the turn flow goes on, but in the last two cases only
 * when no script is running.
 */
#include "Card/crazyeights/crazyeightsroom.h"

#include "Card/cardroomhost.h"
#include "Card/cardroomsetup.h"
#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsanimations.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightssettingspage.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/kivshell.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace {

constexpr const char* kFeature = "Games.CrazyEights";

// The range check comes before the shell lookup, so callers may pass any seat number and need only
// test for null.
Player* FindCrazySeatPlayer(int seat) {
    Shell* shell = GetShell();
    return shell && seat >= 0 && seat < CRAZY_NUM_PLAYERS ? shell->GetPlayer(seat) : nullptr;
}

}  // namespace

// With a shell, a number outside the table counts as an empty seat; without one, the base class
// answers.
bool CrazyTableHooks::IsPlayerEmpty(int seat) {
    Shell* shell = GetShell();
    return shell ? seat < 0 || seat >= CRAZY_NUM_PLAYERS || shell->IsPlayerEmpty(seat)
                 : CrazyRoomHooks::IsPlayerEmpty(seat);
}

void CrazyTableHooks::StartDealAnimation() {
    StartTableAnimation<CrazyDealScript>();
}

void CrazyTableHooks::StartPlayCardAnimation(int seat, CardCode card) {
    StartTableAnimation<CrazyPlayCardScript>(seat, card);
}

void CrazyTableHooks::StartChooseSuitAnimation(int suit) {
    StartTableAnimation<CrazyChooseSuitScript>(suit);
}

void CrazyTableHooks::RefreshDisplay(bool hideHumanHands) {
    if (CrazyTable* table = GetTable()) table->GetDisplay().Refresh(hideHumanHands);
}

// Without a table there are no results to show, so the script is cued at once; otherwise the flow
// would stay waiting for them.
void CrazyTableHooks::ShowStandings(bool gameOver) {
    if (CrazyTable* table = GetTable())
        table->GetDisplay().ShowResults();
    else
        CueRoomScript(0);
}

// Null for a computer seat, so only human players have a data block to record a game in.
uint8_t* CrazyTableHooks::GetSeatGameData(int seat) {
    Player* player = FindCrazySeatPlayer(seat);
    return player && player->IsHuman() ? player->GetGameData(CRAZY_GAME_NUMBER) : nullptr;
}

void CrazyTableHooks::SaveSeatPlayer(int seat) {
    Player* player = FindCrazySeatPlayer(seat);
    if (player && player->IsHuman()) player->Save();
}

CrazyTable* FindOpenCrazyTable() {
    return CrazyRoom::FindOpenTable();
}

CrazyRoom::CrazyRoom() : CardHintTableRoom(CRAZY_GAME_NUMBER), m_feature(kFeature) {}

CrazyRoom::~CrazyRoom() = default;

// The table must be opened before GetTable is dereferenced, and the snapshot follows NewGame so
// that it holds the new game. The last refresh keeps human hands closed when several people share
// the screen.
void CrazyRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<CrazyTable>(*this, GetHooks()));
    CrazyTable& table = *GetTable();
    ShowGettingStarted(false, true);
    table.GetGame().NewGame();
    table.GetState().TakeSnapshot();
    table.GetDisplay().Refresh(true);
}

void CrazyRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {
        {"SID_CRAZY_GETTINGSTARTED1", 3}, {"SID_CRAZY_GETTINGSTARTED2", 3}, {"SID_CRAZY_GETTINGSTARTED3", 4}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

void CrazyRoom::UpdateGameMenuItems() {
    DisableMenuItem(CRAZY_ROOM_ID);
}

// Gives -1 both without a table and while nobody has won.
int CrazyRoom::GetGameWinner() const {
    const CrazyTable* table = GetTable();
    return table && table->GetState().HasGameWinner() ? table->GetState().GetGameWinner() : -1;
}

bool CrazyRoom::HasOwnBackground() {
    return CrazyDisplay::UsesOwnArtwork();
}

int CrazyRoom::GetCardFrontPicture() {
    return crazy_pictures::kFacesUpright;
}

// Only a pointer arrives, so the caller must supply at least CRAZY_SAVED_GAME_SIZE bytes. The
// display is reset before the state under it is replaced.
void CrazyRoom::RestoreState(const void* block) {
    CrazyTable* table = GetTable();
    if (!block || !table) return;
    GetHooks().ResetDisplay();
    // A damaged block leaves the game as it was; the flow goes on either way.
    table->ReadSavedGame(static_cast<const uint8_t*>(block), CRAZY_SAVED_GAME_SIZE);
    table->GetDisplay().Refresh(true);
    CueRoomScript(0);
}

// A restart starts a new game and skips the rest. Otherwise the game continues: plaques are
// redrawn at once, but a running script is left alone and the steps below are skipped.
void CrazyRoom::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(false);
        return;
    }
    CrazyTable* table = GetTable();
    if (!table) return;
    table->GetDisplay().RefreshPlaques();
    if (HasActiveScript()) return;
    CrazyState& state = table->GetState();
    CrazyStateBlock& live = state.Live();
    // Another person may now hold the current seat, so the hot-seat prompt is made due again, as
    // needed and not yet shown. With one human there is nobody to hide the hand from.
    if (state.IsCurrentSeatHuman() && state.CountHumanSeats() > 1) {
        live.m_bHotSeatPromptNeeded = 1;
        live.m_bHotSeatPromptShown = 0;
    }
    CueRoomScript(0);
}

// Uses the same test as the plaque's score text, so the layout and the text change together: a
// target of 100 gives 2, no scoring gives 1.
int CrazyRoom::GetPlaqueLayout() {
    return GetTable() && GetTable()->GetState().GetScoreTarget() > 0 ? 2 : 1;
}

// The balloon offsets are indexed by table position, not by seat. At position 3 a figure at x 500
// gets its balloon at 471, to its left; the other positions put it to the right.
CardSeatPlace CrazyRoom::GetSeatPlace(int seat) {
    static const int balloonDx[CRAZY_NUM_PLAYERS] = {76, 91, 91, -29};
    CrazySeatLayout layout;
    if (!GetTable() || !GetTable()->GetDisplay().GetSeatLayout(seat, &layout)) return {};
    const int x = layout.characterX;
    const int y = layout.characterY;
    return {x, y, x + balloonDx[GetTable()->GetDisplay().GetPosition(seat)], y + 78};
}

// Null while no seat is active and once the game is won.
Character* CrazyRoom::GetActiveCharacter() {
    if (!GetTable()) return nullptr;
    const CrazyState& state = GetTable()->GetState();
    const int seat = state.Live().m_nActiveSeat;
    Shell* shell = GetShell();
    if (seat < 0 || state.HasGameWinner() || !shell) return nullptr;
    return shell->GetPlayerCharacter(seat);
}

// ---- Settings page

void CrazyRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog, int base) {
    CrazyBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool CrazyRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return CrazySettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

// The settings go into the state first, because the window title and the plaques are read back
// from it.
void CrazyRoom::ApplySettings(SettingsDialog* dialog, int base) {
    CrazyTable* table = GetTable();
    if (!table) return;
    CrazyApplySettings(dialog, &table->GetState());
    if (KIVshell) KIVshell->SetWindowTitle(GetString(CrazyDisplay::GetTitleKey(table->GetState())));
    // A running script must not be cued from here, so in that case only the plaques are redrawn,
    // which brings a changed score target into view.
    if (!HasActiveScript())
        CueRoomScript(0);
    else
        table->GetDisplay().RefreshPlaques();
}
