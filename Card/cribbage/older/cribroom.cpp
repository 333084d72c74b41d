#include "Card/cribbage/older/cribroom.h"

#include <string>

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
    kSeatColourList = 62,
    kSeatColourLabel = 63,
    kSeatTrackList = 64,
    kSeatTrackLabel = 65,
    kMenuColour = 3102001,
    kMenuTrack = 3102003,
    kItemColour0 = 3102005,
    kItemColour1 = 3102006,
    kItemTrack0 = 3102007,
    kItemTrack1 = 3102008,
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

const char* const kSortingKeys[3] = {"SID_CRIBBAGE_NOSORT", "SID_GENERIC_ASCENDING",
                                     "SID_GENERIC_DESCENDING"};
const char* const kDealerKeys[3] = {"SID_CRIBBAGE_SOUTH", "SID_CRIBBAGE_NORTH", "SID_CRIBBAGE_RANDOM"};
const char* const kSkillKeys[3] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                   "SID_GENERIC_SKILLEXPERT"};

int Selection(SettingsDialog* dialog, int option, int fallback) {
    const int n = dialog->GetRadioSelection(option);
    return n < 0 ? fallback : n;
}

bool IsHumanType(Player* player) {
    return player && player->IsHuman();
}

void AddToTab(kivTab* tab, kivFeature* control) {
    if (!tab || !control) return;
    tab->AddPageView(control);
    if (tab->IsChecked())
        control->Show();
    else
        control->Hide();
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
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    CloseTable();
}

void RoomCrib::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<Cribbage_Game>(*this, GetHooks()));
}

void RoomCrib::UpdateGameMenuItems() {
    DisableMenuItem(CRIB_CLASSIC_ROOM_ID);
}

void RoomCrib::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (Cribbage_Game* game = GetGame()) game->NewGame(keepSettings);
}

bool RoomCrib::IsQuietMoment() {
    Cribbage_Game* game = GetGame();
    return game && game->GetCrib() && game->GetCrib()->Size() == 4 && game->GetCurrentPlayer() &&
           game->GetCurrentPlayer()->IsHuman() && game->GetTrick() && game->GetTrick()->GetPlayedCount() == 0;
}

Character* RoomCrib::GetActiveCharacter() {
    Shell* shell = GetShell();
    return m_nActiveSeat < 0 || !shell ? nullptr : shell->GetPlayerCharacter(m_nActiveSeat);
}

CardSeatPlace RoomCrib::GetSeatPlace(int seat) {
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

bool RoomCrib::CanChangePlayer(int seat, Player* player, bool ask) {
    if (GetSettingsDialog() || seat != 1) return true;
    Shell* shell = GetShell();
    const bool humanNow = shell && shell->IsPlayerHuman(1);
    m_bRestartOnPlayerChange = humanNow != crib_room::IsHumanType(player);
    if (!m_bRestartOnPlayerChange || !ask) return true;
    if (::ShowMessageBox(GetString("SID_CRIBBAGE_PLAYERCHANGERESTART"),
                         GetString("SID_CRIBBAGE_CHANGEPLAYER"), plat::MB_OKCANCEL) != plat::IDOK) {
        m_bRestartOnPlayerChange = false;
        return false;
    }
    return true;
}

void RoomCrib::OnPlayersChanged(int restart, int) {
    Cribbage_Game* game = GetGame();
    if (!game) return;
    if (m_bRestartOnPlayerChange || restart) {
        m_bRestartOnPlayerChange = false;
        CardRoom::NewGame(true);
        game->NewGame(true);
    }
}

void RoomCrib::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    dialog->AddParagraph(GetPlatformString("SID_CRIBBAGE_GETTINGSTARTED1"), 0, 5);
    dialog->AddParagraph(GetPlatformString("SID_CRIBBAGE_GETTINGSTARTED2"), 1, 4);
}

// ---- Settings

void RoomCrib::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    using namespace crib_room;
    Cribbage_Game* game = GetGame();
    if (!dialog || !game) return;
    const CribbageGameData data = game->GetSettings();
    m_aEditPegColor[0] = data.m_nOlderPegColor == 1 ? 1 : 0;
    m_aEditPegColor[1] = 1 - m_aEditPegColor[0];
    m_aEditTrack[0] = data.m_nOlderTrack == 1 ? 1 : 0;
    m_aEditTrack[1] = 1 - m_aEditTrack[0];
    dialog->AddGroupBox(kOptionGroup, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 78, 243, 68);
    dialog->AddCheckBox(kOptionMuggins, GetString("SID_CRIBBAGE_MUGGINS"), 18, 93);
    dialog->AddCheckBox(kOptionMatch, GetString("SID_CRIBBAGE_SEVENGAMEMATCH"), 18, 118);
    dialog->AddRadioGroupByKeys(kOptionFirstDealer, GetString("SID_CRIBBAGE_FIRSTDEALER"), 12, 163, 243, 3,
                                kDealerKeys, 160);
    dialog->AddRadioGroupByKeys(kOptionSorting, GetString("SID_CRIBBAGE_CARDSORTING"), 12, 272, 243, 3,
                                kSortingKeys, 160);
    dialog->AddRadioGroupByKeys(kOptionSkill, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3,
                                kSkillKeys, 414);
    dialog->AddGroupBox(kOptionQuickGroup, GetString("SID_CRIBBAGE_QUICKCOUNT"), 266, 186, 243, 43);
    dialog->AddCheckBox(kOptionQuickCount, GetString("SID_CRIBBAGE_ENABLED"), 272, 201);
    dialog->AddHelpBox(kOptionHelp, 266, 244, 243, 6, new CribSettingsHelpText(*this));
    if (data.m_bMuggins) dialog->CheckCheckBox(kOptionMuggins);
    if (data.m_bSevenGameMatch) dialog->CheckCheckBox(kOptionMatch);
    if (data.m_bQuickCount) dialog->CheckCheckBox(kOptionQuickCount);
    dialog->SetRadioSelection(kOptionSorting, data.m_nCardSorting);
    dialog->SetRadioSelection(kOptionFirstDealer, data.m_nFirstDealer);
    dialog->SetRadioSelection(kOptionSkill, data.m_nSkillLevel - 1);
}

bool RoomCrib::SettingsNeedRestart(SettingsDialog* dialog, int) {
    using namespace crib_room;
    Cribbage_Game* game = GetGame();
    if (!dialog || !game) return false;
    if (IsGameOver() && !game->IsHandDealt()) return false;
    Shell* shell = GetShell();
    if (IsHumanType(dialog->GetSeatCopy(1)) != (shell && shell->IsPlayerHuman(1))) return true;
    const CribbageGameData data = game->GetSettings();
    if (Selection(dialog, kOptionFirstDealer, data.m_nFirstDealer) != data.m_nFirstDealer) return true;
    if (IsGameOver()) return false;
    return dialog->IsCheckBoxChecked(kOptionMuggins) != (data.m_bMuggins != 0) ||
           dialog->IsCheckBoxChecked(kOptionMatch) != (data.m_bSevenGameMatch != 0) ||
           m_aEditPegColor[0] != data.m_nOlderPegColor || m_aEditTrack[0] != data.m_nOlderTrack;
}

void RoomCrib::ApplySettings(SettingsDialog* dialog, int) {
    using namespace crib_room;
    Cribbage_Game* game = GetGame();
    if (!dialog || !game) return;
    CribbageGameData data = game->GetSettings();
    const int oldSorting = data.m_nCardSorting;
    data.m_bMuggins = dialog->IsCheckBoxChecked(kOptionMuggins) ? 1 : 0;
    data.m_bSevenGameMatch = dialog->IsCheckBoxChecked(kOptionMatch) ? 1 : 0;
    data.m_nCardSorting = static_cast<uint8_t>(Selection(dialog, kOptionSorting, data.m_nCardSorting));
    data.m_nFirstDealer = static_cast<uint8_t>(Selection(dialog, kOptionFirstDealer, data.m_nFirstDealer));
    data.m_nSkillLevel = Selection(dialog, kOptionSkill, data.m_nSkillLevel - 1) + 1;
    data.m_nOlderPegColor = static_cast<uint8_t>(m_aEditPegColor[0]);
    data.m_nOlderTrack = static_cast<uint8_t>(m_aEditTrack[0]);
    data.m_bQuickCount = dialog->IsCheckBoxChecked(kOptionQuickCount) ? 1 : 0;
    game->StoreSettings(data);
    GetHooks().SaveCurrentPlayer();
    if (data.m_nCardSorting != oldSorting)
        for (int seat = 0; seat < 2; seat++)
            if (CribPlayer* player = game->GetPlayer(seat); player && player->IsHuman())
                player->GetHand()->Arrange();
    ApplyDisplaySettings();
    const int dealer = game->GetDealer();
    if (dealer >= 0) MarkCurrentPlayer(dealer);
}

void RoomCrib::BuildSeatSettings(SettingsDialog* dialog) {
    using namespace crib_room;
    if (!dialog) return;
    kivTab* tab = dialog->GetPlayersTab();
    SeatPosition places[SETTINGS_MAX_SEATS] = {};
    GetSeatPositions(places, SETTINGS_MAX_SEATS);
    for (int seat = 0; seat < 2; seat++) {
        Player* copy = dialog->GetSeatCopy(seat);
        kivDropListButton* colour = dialog->GetDropListButton(kSeatColourList + seat);
        kivDropListButton* track = dialog->GetDropListButton(kSeatTrackList + seat);
        if (!copy || copy->IsEmpty()) {
            for (kivDropListButton* list : {colour, track})
                if (list) {
                    if (tab) tab->RemovePageView(list);
                    dialog->DeleteDropListButton(list, -1);
                }
            for (int id : {kSeatColourLabel + seat, kSeatTrackLabel + seat})
                if (kivText* label = dialog->GetText(id)) {
                    if (tab) tab->RemovePageView(label);
                    dialog->DeleteText(label, -1);
                }
            continue;
        }
        const SeatPosition& at = places[seat];
        if (!colour) {
            colour = dialog->AddDropListButton(nullptr, kSeatColourList + seat, pictures::kDropListButton,
                                               at.x + 60, at.y + 170, 1, kMenuColour + seat, true, "", 31, -1,
                                               -1, -1);
            AddToTab(tab, colour);
            AddToTab(tab, dialog->AddText(nullptr, kSeatColourLabel + seat,
                                          GetString("SID_GENERIC_PIECECOLOR_COLON"), 72, 180, 20, at.x + 62,
                                          at.y + 148, 3, ALIGN_LEFT | ALIGN_TOP, -1));
        }
        if (!track) {
            track = dialog->AddDropListButton(nullptr, kSeatTrackList + seat, pictures::kDropListButton,
                                              at.x + 60, at.y + 235, 1, kMenuTrack + seat, true, "", 31, -1,
                                              -1, -1);
            AddToTab(tab, track);
            AddToTab(tab,
                     dialog->AddText(nullptr, kSeatTrackLabel + seat, GetString("SID_CRIBBAGE_TRACK_COLON"),
                                     72, 180, 20, at.x + 62, at.y + 213, 3, ALIGN_LEFT | ALIGN_TOP, -1));
        }
        if (colour) colour->OnMenuItemChosen(kItemColour0 + m_aEditPegColor[seat], false);
        if (track) track->OnMenuItemChosen(kItemTrack0 + m_aEditTrack[seat], false);
    }
}

void RoomCrib::UpdatePlayersPage(kivTab*, SettingsDialog* dialog, int) {
    BuildSeatSettings(dialog);
}

void RoomCrib::OnPlayersTabSelected() {
    BuildSeatSettings(GetSettingsDialog());
}

void RoomCrib::OnSettingsDropList(SettingsDialog* dialog, int, int itemId, int controlId) {
    using namespace crib_room;
    int* values = nullptr;
    int seat = -1;
    int value = 0;
    if (itemId == kItemColour0 || itemId == kItemColour1) {
        values = m_aEditPegColor;
        seat = controlId - kSeatColourList;
        value = itemId - kItemColour0;
    } else if (itemId == kItemTrack0 || itemId == kItemTrack1) {
        values = m_aEditTrack;
        seat = controlId - kSeatTrackList;
        value = itemId - kItemTrack0;
    }
    if (!values || seat < 0 || seat > 1) return;
    const int old = values[seat];
    values[seat] = value;
    if (values[1 - seat] == value) values[1 - seat] = old;
    BuildSeatSettings(dialog);
}

void RoomCrib::ShowPlayersPageHelp(kivEvent& event, kivText* help) {
    using namespace crib_room;
    SettingsDialog* dialog = GetSettingsDialog();
    if (!dialog || !help) return;
    const char* key = nullptr;
    for (int seat = 0; seat < 2 && !key; seat++) {
        kivDropListButton* colour = dialog->GetDropListButton(kSeatColourList + seat);
        kivDropListButton* track = dialog->GetDropListButton(kSeatTrackList + seat);
        if (colour && colour->IsVisible() && colour->IsHit(event))
            key = "SID_CRIBBAGE_SETCOLOR";
        else if (track && track->IsVisible() && track->IsHit(event))
            key = "SID_CRIBBAGE_SETTRACK";
    }
    help->SetText(key ? GetString(key) : "");
}

// ---- Help text

void CribSettingsHelpText::HandleEvent(kivEvent& event) {
    using namespace crib_room;
    const bool claimed = event.m_bClaimed;
    const int row = SettingsDialog::ShowRolloverHelp(this, event, nullptr, kHelpRows, kHelp);
    event.m_bClaimed = claimed;
    if (row < 0) return;
    if (WillRestart(row)) {
        SetText((std::string(GetText()) + GetString("SID_GENERIC_OPTIONWILLRESTART")).c_str());
        SetFont(65, -1, kDefaultFontColor);
    } else {
        SetFont(35, -1, kDefaultFontColor);
    }
}

bool CribSettingsHelpText::WillRestart(int entry) const {
    Cribbage_Game* game = m_room.GetGame();
    if (entry < 0 || !game) return false;
    if (game->IsGameOver() && !game->IsHandDealt()) return false;
    if (entry >= 3 && entry <= 5) return true;
    if (game->IsGameOver()) return false;
    return entry == 9 || entry == 10;
}
