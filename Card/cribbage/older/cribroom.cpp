/*
 * Ties the older cribbage table to the card room around it: the room opens the game object, passes
 * restarts, display changes and player changes on to it, and closes it again. The settings page is
 * filled from the game's stored settings, while seat colours and tracks are edited in two arrays
 * on the room that the seat drop lists show and ApplySettings stores. SettingsNeedRestart compares
 * the edited values with the stored ones, so it must be asked before ApplySettings overwrites
 * them. Outside the dialog, CanChangePlayer decides whether a new opponent restarts the game and
 * leaves a flag that OnPlayersChanged acts on.
 */
#include "Card/cribbage/older/cribroom.h"

#include <string>

#include "Card/cribbage/cribbagesettingspage.h"
#include "Card/cribbage/older/cribdialogs.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtab.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/helpdialogs.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace crib_room {

// The option ids tie each control to its rows in kHelp. WillRestart picks out rows of that table
// by number, so a row inserted or moved there must be matched in it.
enum : int {
    kOptionSorting = 1,
    kOptionFirstDealer = 2,
    kOptionSkill = 3,
    kOptionGroup = 10,
    kOptionMuggins = 11,
    kOptionMatch = 12,
    kOptionQuickCount = 13,
    kOptionQuickGroup = 14,
    kOptionHelp = 100,
};

// clang-format off
constexpr RolloverHelpEntry kHelp[] = {
    {kOptionSorting, 0, 'R', "SID_CRIBBAGE_ROLLOVER1"},
    {kOptionSorting, 1, 'R', "SID_CRIBBAGE_ROLLOVER2"},
    {kOptionSorting, 2, 'R', "SID_CRIBBAGE_ROLLOVER3"},
    {kOptionFirstDealer, 0, 'R', "SID_CRIBBAGE_ROLLOVER4"},
    {kOptionFirstDealer, 1, 'R', "SID_CRIBBAGE_ROLLOVER5"},
    {kOptionFirstDealer, 2, 'R', "SID_CRIBBAGE_ROLLOVER6"},
    {kOptionSkill, 0, 'R', "SID_CRIBBAGE_ROLLOVER7"},
    {kOptionSkill, 1, 'R', "SID_CRIBBAGE_ROLLOVER8"},
    {kOptionSkill, 2, 'R', "SID_CRIBBAGE_ROLLOVER9"},
    {kOptionMuggins, 0, 'C', "SID_CRIBBAGE_ROLLOVER10"},
    {kOptionMatch, 0, 'C', "SID_CRIBBAGE_ROLLOVER11"},
    {kOptionQuickCount, 0, 'C', "SID_CRIBBAGE_ROLLOVER12"},
};
// clang-format on
constexpr int kHelpRows = static_cast<int>(sizeof(kHelp) / sizeof(kHelp[0]));

// A null player counts as not human, so an empty seat and a computer player compare as the same
// kind.
bool IsHumanType(Player* player) {
    return player && player->IsHuman();
}

}  // namespace crib_room

void CribRoomHooks::ShowStandings(bool) {
    if (Cribbage_Game* game = GetTable()) game->ShowStandings();
}

// ---- Room

RoomCrib::RoomCrib() : CardTableRoom(CRIB_CLASSIC_GAME_NUMBER) {
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_CRIBBAGE_CLASSIC"));
}

RoomCrib::~RoomCrib() {
    if (KIVshell) KIVshell->SetWindowTitle(nullptr);
    // The script is detached while the game object still exists; closing the table comes last.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    CloseTable();
}

void RoomCrib::Init() {
    CardRoom::Init();
    // The game is handed this room and its hooks, so it is built only after the base room has set
    // itself up.
    OpenTable(std::make_unique<Cribbage_Game>(*this, GetHooks()));
}

void RoomCrib::UpdateGameMenuItems() {
    DisableMenuItem(CRIB_CLASSIC_ROOM_ID);
}

void RoomCrib::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (Cribbage_Game* game = GetGame()) game->NewGame(keepSettings);
}

// True only when the crib holds all four cards, a human is to play and no card of the current
// trick has been played. A missing game, crib, player or trick gives false.
bool RoomCrib::IsQuietMoment() {
    Cribbage_Game* game = GetGame();
    return game && game->GetCrib() && game->GetCrib()->Size() == 4 && game->GetCurrentPlayer() &&
           game->GetCurrentPlayer()->IsHuman() && game->GetTrick() && game->GetTrick()->GetPlayedCount() == 0;
}

Character* RoomCrib::GetActiveCharacter() {
    Shell* shell = GetShell();
    // A negative active seat, the starting value, means nobody is active and gives null.
    return m_nActiveSeat < 0 || !shell ? nullptr : shell->GetPlayerCharacter(m_nActiveSeat);
}

CardSeatPlace RoomCrib::GetSeatPlace(int seat) {
    // There are two seats; another number gets an empty place. Seat 0 yields {63, 419, 34, 500}
    // and seat 1 yields {63, 24, 34, 105}.
    if (seat != 0 && seat != 1) return {};
    const int x = 63;
    const int y = seat == 0 ? 419 : 24;
    return {x, y, x - 29, y + 81};
}

void RoomCrib::OnCardDesignChanged() {
    ApplyDisplaySettings();
}

void RoomCrib::ApplyDisplaySettings() {
    if (Cribbage_Game* game = GetGame()) game->ApplyDisplaySettings();
}

// Returns whether the change may go ahead. Only seat 1 outside the settings dialog is examined;
// the dialog has its own restart test in SettingsNeedRestart.
bool RoomCrib::CanChangePlayer(int seat, Player* player, bool ask) {
    if (GetSettingsDialog() || seat != 1) return true;
    Shell* shell = GetShell();
    const bool humanNow = shell && shell->IsPlayerHuman(1);
    // Only a switch between human and non-human restarts the game. Replacing one computer opponent
    // with another leaves the flag false, and play goes on.
    m_bRestartOnPlayerChange = humanNow != crib_room::IsHumanType(player);
    if (!m_bRestartOnPlayerChange || !ask) return true;
    if (::ShowMessageBox(GetString("SID_CRIBBAGE_PLAYERCHANGERESTART"),
                         GetString("SID_CRIBBAGE_CHANGEPLAYER"), plat::MB_OKCANCEL) != plat::IDOK) {
        // The change was refused, so the flag is cleared; left set, it would restart the game at
        // the next call of OnPlayersChanged.
        m_bRestartOnPlayerChange = false;
        return false;
    }
    return true;
}

void RoomCrib::OnPlayersChanged(int restart, int) {
    Cribbage_Game* game = GetGame();
    if (!game) return;
    if (m_bRestartOnPlayerChange || restart) {
        // Cleared before restarting, so that one change of player causes one restart.
        m_bRestartOnPlayerChange = false;
        CardRoom::NewGame(true);
        game->NewGame(true);
        return;
    }
    // The game goes on; a new figure's plaque gets its seat's tags.
    Refresh();
}

void RoomCrib::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    // This table takes a right click or a drag, not a plain click.
    dialog->AddParagraph(GetPlatformString("SID_CRIBBAGE_CLASSIC_GETTINGSTARTED1"), 0, 5);
    dialog->AddParagraph(GetPlatformString("SID_CRIBBAGE_CLASSIC_GETTINGSTARTED2"), 1, 4);
}

// ---- Settings

void RoomCrib::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    using namespace crib_room;
    Cribbage_Game* game = GetGame();
    if (!dialog || !game) return;
    const CribbageGameData data = game->GetSettings();
    // Only seat 0's choice is stored; seat 1 gets the other one. A stored colour of 1 gives {1,
    // 0}, and a value other than 1 gives {0, 1}. The track works the same way.
    m_aEditPegColor[0] = data.m_nOlderPegColor == 1 ? 1 : 0;
    m_aEditPegColor[1] = 1 - m_aEditPegColor[0];
    m_aEditTrack[0] = data.m_nOlderTrack == 1 ? 1 : 0;
    m_aEditTrack[1] = 1 - m_aEditTrack[0];
    dialog->AddGroupBox(kOptionGroup, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 78, 243, 68);
    dialog->AddCheckBox(kOptionMuggins, GetString("SID_CRIBBAGE_MUGGINS"), 18, 93);
    dialog->AddCheckBox(kOptionMatch, GetString("SID_CRIBBAGE_SEVENGAMEMATCH"), 18, 118);
    dialog->AddRadioGroupByKeys(kOptionFirstDealer, GetString("SID_CRIBBAGE_FIRSTDEALER"), 12, 163, 243, 3,
                                kCribbageDealerKeys, 160);
    dialog->AddRadioGroupByKeys(kOptionSorting, GetString("SID_CRIBBAGE_CARDSORTING"), 12, 272, 243, 3,
                                kCribbageSortingKeys, 160);
    dialog->AddRadioGroupByKeys(kOptionSkill, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3,
                                kCribbageSkillKeys, 414);
    dialog->AddGroupBox(kOptionQuickGroup, GetString("SID_CRIBBAGE_QUICKCOUNT"), 266, 186, 243, 43);
    dialog->AddCheckBox(kOptionQuickCount, GetString("SID_CRIBBAGE_ENABLED"), 272, 201);
    dialog->AddHelpBox(kOptionHelp, 266, 244, 243, 6, new CribSettingsHelpText(*this));
    if (data.m_bMuggins) dialog->CheckCheckBox(kOptionMuggins);
    if (data.m_bSevenGameMatch) dialog->CheckCheckBox(kOptionMatch);
    if (data.m_bQuickCount) dialog->CheckCheckBox(kOptionQuickCount);
    dialog->SetRadioSelection(kOptionSorting, data.m_nCardSorting);
    dialog->SetRadioSelection(kOptionFirstDealer, data.m_nFirstDealer);
    // Skill is stored from 1 but the radio rows count from 0, so skill 2 selects row 1.
    // ApplySettings adds the 1 back.
    dialog->SetRadioSelection(kOptionSkill, data.m_nSkillLevel - 1);
}

// The tests run from the broadest to the narrowest: changes that matter even after a finished game
// come before those that matter only during one.
bool RoomCrib::SettingsNeedRestart(SettingsDialog* dialog, int) {
    using namespace crib_room;
    Cribbage_Game* game = GetGame();
    if (!dialog || !game) return false;
    // With the game over and no hand dealt there is nothing to lose, so no change asks for a
    // restart.
    if (IsGameOver() && !game->IsHandDealt()) return false;
    Shell* shell = GetShell();
    // Compares the dialog's edited copy of seat 1 with the player now seated there, by human or
    // not human only.
    if (IsHumanType(dialog->GetSeatCopy(1)) != (shell && shell->IsPlayerHuman(1))) return true;
    const CribbageGameData data = game->GetSettings();
    if (CribbageRadioSelection(dialog, kOptionFirstDealer, data.m_nFirstDealer) != data.m_nFirstDealer)
        return true;
    // Once the game is over, the rules, colours and tracks below can change without a restart.
    // Sorting, skill and quick count are never tested, as they can change in mid-game.
    if (IsGameOver()) return false;
    return dialog->IsCheckBoxChecked(kOptionMuggins) != (data.m_bMuggins != 0) ||
           dialog->IsCheckBoxChecked(kOptionMatch) != (data.m_bSevenGameMatch != 0) ||
           m_aEditPegColor[0] != data.m_nOlderPegColor || m_aEditTrack[0] != data.m_nOlderTrack;
}

void RoomCrib::ApplySettings(SettingsDialog* dialog, int) {
    using namespace crib_room;
    Cribbage_Game* game = GetGame();
    if (!dialog || !game) return;
    // Starts from a copy of the current settings, so fields this page does not edit keep their
    // values when the block is stored.
    CribbageGameData data = game->GetSettings();
    const int oldSorting = data.m_nCardSorting;
    data.m_bMuggins = dialog->IsCheckBoxChecked(kOptionMuggins) ? 1 : 0;
    data.m_bSevenGameMatch = dialog->IsCheckBoxChecked(kOptionMatch) ? 1 : 0;
    data.m_nCardSorting =
        static_cast<uint8_t>(CribbageRadioSelection(dialog, kOptionSorting, data.m_nCardSorting));
    data.m_nFirstDealer =
        static_cast<uint8_t>(CribbageRadioSelection(dialog, kOptionFirstDealer, data.m_nFirstDealer));
    data.m_nSkillLevel = CribbageRadioSelection(dialog, kOptionSkill, data.m_nSkillLevel - 1) + 1;
    data.m_nOlderPegColor = static_cast<uint8_t>(m_aEditPegColor[0]);
    data.m_nOlderTrack = static_cast<uint8_t>(m_aEditTrack[0]);
    data.m_bQuickCount = dialog->IsCheckBoxChecked(kOptionQuickCount) ? 1 : 0;
    game->StoreSettings(data);
    GetHooks().SaveCurrentPlayer();
    // Human hands are rearranged only if the sorting really changed, and after StoreSettings, so
    // that the new order is already in force.
    if (data.m_nCardSorting != oldSorting)
        for (int seat = 0; seat < 2; seat++)
            if (CribPlayer* player = game->GetPlayer(seat); player && player->IsHuman())
                player->GetHand()->Arrange();
    ApplyDisplaySettings();
    const int dealer = game->GetDealer();
    // A negative dealer means none has been chosen, so there is no seat to mark.
    if (dealer >= 0) MarkCurrentPlayer(dealer);
}

// Brings both seats' controls in line with the edit arrays. It can run repeatedly: existing
// controls are kept and only their selection is set again.
void RoomCrib::BuildSeatSettings(SettingsDialog* dialog) {
    if (!dialog) return;
    kivTab* tab = dialog->GetPlayersTab();
    SeatPosition places[SETTINGS_MAX_SEATS] = {};
    GetSeatPositions(places, SETTINGS_MAX_SEATS);
    for (int seat = 0; seat < 2; seat++) {
        Player* copy = dialog->GetSeatCopy(seat);
        // An empty seat has no colour or track to choose, so its controls are taken away until a
        // player sits there.
        if (!copy || copy->IsEmpty()) {
            CribbageRemoveSeatControls(dialog, tab, seat);
            continue;
        }
        // The colour list stands for the seat's whole set of controls: if it is present, none are
        // added again.
        if (!dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + seat))
            CribbageAddSeatControls(dialog, tab, seat, places[seat]);
        if (kivDropListButton* colour = dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + seat))
            colour->OnMenuItemChosen(CRIBBAGE_ITEM_COLOR0 + m_aEditPegColor[seat], false);
        if (kivDropListButton* track = dialog->GetDropListButton(CRIBBAGE_SEAT_TRACK_LIST + seat))
            track->OnMenuItemChosen(CRIBBAGE_ITEM_TRACK0 + m_aEditTrack[seat], false);
    }
}

void RoomCrib::UpdatePlayersPage(kivTab*, SettingsDialog* dialog, int) {
    BuildSeatSettings(dialog);
}

void RoomCrib::OnPlayersTabSelected() {
    BuildSeatSettings(GetSettingsDialog());
}

void RoomCrib::OnSettingsDropList(SettingsDialog* dialog, int, int itemId, int controlId) {
    // The seats hold opposite choices, so a swap changes both, and the lists of both seats are
    // refreshed.
    if (CribbageSwapSeatItem(m_aEditPegColor, m_aEditTrack, itemId, controlId)) BuildSeatSettings(dialog);
}

void RoomCrib::ShowPlayersPageHelp(kivEvent& event, kivText* help) {
    CribbageShowSeatHelp(GetSettingsDialog(), event, help);
}

// ---- Help text

void CribSettingsHelpText::HandleEvent(kivEvent& event) {
    using namespace crib_room;
    // The claimed state is put back after the help lookup, so showing help does not change whether
    // the event counts as handled.
    const bool claimed = event.m_bClaimed;
    const int row = SettingsDialog::ShowRolloverHelp(this, event, nullptr, kHelpRows, kHelp);
    event.m_bClaimed = claimed;
    if (row < 0) return;
    // The restart notice is appended to the help text just set, and the other font call applies to
    // options without the notice.
    if (WillRestart(row)) {
        SetText((std::string(GetText()) + GetString("SID_GENERIC_OPTIONWILLRESTART")).c_str());
        SetFont(65, -1, kDefaultFontColor);
    } else {
        SetFont(35, -1, kDefaultFontColor);
    }
}

// Takes a row index of kHelp and follows the same order of tests as SettingsNeedRestart, so the
// notice matches what the dialog will do. Keep the two in step.
bool CribSettingsHelpText::WillRestart(int entry) const {
    Cribbage_Game* game = m_room.GetGame();
    if (entry < 0 || !game) return false;
    if (game->IsGameOver() && !game->IsHandDealt()) return false;
    // Rows 3 to 5 are the first dealer choices, which still restart after a finished game if a
    // hand is dealt.
    if (entry >= 3 && entry <= 5) return true;
    if (game->IsGameOver()) return false;
    // Rows 9 and 10 are muggins and the seven-game match, which restart only a game in progress.
    return entry == 9 || entry == 10;
}
