/*
 * Connects a Canasta table to the room around it. Init opens the table with the room's hooks and
 * starts a new game; from then on the turn flow reaches the room through those hooks, which start
 * animations or pass the request to the table's display. The room also supplies seat places, the
 * active character, the settings page and the tutorial data, reading the table's state where it
 * needs to. GetTable can return null, so code that runs outside Init tests it before use.
 */
#include "Card/canasta/canastaroom.h"

#include <memory>

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastaanimations.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastascoredisplay.h"
#include "Card/canasta/canastastandingsdialog.h"
#include "Card/canasta/canastatutorial.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace canasta_room {

constexpr const char* kFeature = "Games.Canasta";

// Control ids on the settings page. The skill id also keys the rows of kSkillHelp, so the radio
// group and its help texts must keep the same one.
enum : int {
    kSkillOption = 1,
    kHelpOption = 100,
};

// clang-format off
const RolloverHelpEntry kSkillHelp[] = {
    {kSkillOption, 0, 'R', "SID_CANASTA_ROLLOVER1"},
    {kSkillOption, 1, 'R', "SID_CANASTA_ROLLOVER2"},
    {kSkillOption, 2, 'R', "SID_CANASTA_ROLLOVER3"},
    {-1, -1, 0, nullptr},
};
// clang-format on

// Seat places: the figure, and its balloon's point as an offset from it.
constexpr CardSeatPlace kSeats[CANASTA_NUM_SEATS] = {
    {180, 445, 76, 81},
    {5, 340, 91, 81},
    {235, 5, 91, 81},
    {695, 340, -29, 81},
};

}  // namespace canasta_room

void CanastaRoomHooks::StartDealAnimation() {
    StartTableAnimation<CanastaDealScript>();
}

// The script is built around a reference to the table, so none is created when no table is open.
void CanastaRoomHooks::StartMoveAnimation(const CanastaMove& move) {
    if (CanastaTable* table = GetTable()) StartAnimation(new CanastaMoveScript(*table, move));
}

void CanastaRoomHooks::ResetMeldHighlights() {
    if (CanastaTable* table = GetTable()) table->GetDisplay().ResetMeldHighlights();
}

bool CanastaRoomHooks::IsSpeechOn() {
    Shell* shell = GetShell();
    return shell && shell->IsSpeechOn();
}

void CanastaRoomHooks::RefreshDisplay() {
    if (CanastaTable* table = GetTable()) table->GetDisplay().Refresh();
}

// With no table there is no display to show the standings, so script 0 is cued instead.
void CanastaRoomHooks::ShowStandings(bool) {
    if (CanastaTable* table = GetTable())
        table->GetDisplay().ShowStandings(true);
    else
        CueRoomScript(0);
}

void CanastaSettingsHelpText::HandleEvent(kivEvent& event) {
    SettingsDialog::ShowRolloverHelp(this, event, nullptr, 3, canasta_room::kSkillHelp);
}

CanastaTable* FindOpenCanastaTable() {
    return CanastaRoom::FindOpenTable();
}

// The feature and its timer start with the room object, before Init opens a table; the destructor
// ends the feature under the same name.
CanastaRoom::CanastaRoom() : CardTutorialRoom(CANASTA_GAME_NUMBER) {
    Analytics::BeginFeature(canasta_room::kFeature);
    Analytics::StartFeatureTimer(canasta_room::kFeature);
}

CanastaRoom::~CanastaRoom() {
    Analytics::EndFeature(canasta_room::kFeature);
}

// The order matters: the table must be open before GetTable is dereferenced for NewGame, which has
// no null test here.
void CanastaRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<CanastaTable>(*this, GetHooks()));
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

void CanastaRoom::UpdateGameMenuItems() {
    DisableMenuItem(CANASTA_ROOM_ID);
}

// Turns the balloon offset into a table point: seat 3 at 695, 340 with offset -29, 81 gives a
// balloon at 666, 421. A seat outside 0 to 3 gets the origin with seat 0's offset.
CardSeatPlace CanastaRoom::GetSeatPlace(int seat) {
    if (seat < 0 || seat >= CANASTA_NUM_SEATS) return {0, 0, 76, 81};
    const CardSeatPlace& at = canasta_room::kSeats[seat];
    return {at.x, at.y, at.x + at.balloonX, at.y + at.balloonY};
}

void CanastaRoom::OnPlayersChanged(int restart, int) {
    if (restart) {
        NewGame(false);
        return;
    }
    CanastaTable* table = GetTable();
    if (!table) return;
    CanastaDisplay& display = table->GetDisplay();
    // Racks and score panel are each tested for null, since the display may not have them.
    for (int team = 0; team < CANASTA_NUM_TEAMS; ++team)
        if (CanastaMeldRackDisplay* rack = display.GetRack(team)) rack->Show();
    if (CanastaScoreDisplay* score = display.GetScore()) score->Refresh();
}

// Null while a script runs, and also when the active seat is -1, meaning no seat is active.
Character* CanastaRoom::GetActiveCharacter() {
    if (!GetTable() || HasActiveScript()) return nullptr;
    const int seat = GetTable()->GetState().Live().m_nActiveSeat;
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void CanastaRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    static const char* const kParagraphs[] = {"SID_CANASTA_GETTINGSTARTED1", "SID_CANASTA_GETTINGSTARTED2",
                                              "SID_CANASTA_GETTINGSTARTED3", "SID_CANASTA_GETTINGSTARTED4"};

    // The count 4 must match kParagraphs; the index also goes to the dialog with each text.
    for (int n = 0; n < 4; ++n) dialog->AddParagraph(GetString(kParagraphs[n]), n, 0);
}

void CanastaRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    using namespace canasta_room;
    if (!dialog || !GetTable()) return;
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 12, 78, 243, 3, kSkill,
                                -1);
    dialog->AddHelpBox(kHelpOption, 266, 244, 243, 6, new CanastaSettingsHelpText);
    // Radio choices count from 0 and skills from 1, so skill 2 selects choice 1; ApplySettings
    // adds the 1 back.
    dialog->SetRadioSelection(kSkillOption, GetTable()->GetState().GetSkillSetting() - 1);
}

void CanastaRoom::ApplySettings(SettingsDialog* dialog, int) {
    if (!dialog || !GetTable()) return;
    GetTable()->GetState().SetSkillSetting(dialog->GetRadioSelection(canasta_room::kSkillOption) + 1);
    // During a script only the characters are placed again; the full Refresh is kept for when none
    // is running.
    if (HasActiveScript())
        GetTable()->GetDisplay().PlaceCharacters();
    else
        Refresh();
}

// Saving is disabled only once the base class has started the lesson, so a refused start leaves
// the menu as it was.
bool CanastaRoom::StartTutorial() {
    if (!CardTutorialRoom::StartTutorial()) return false;
    EnableSaveMenu(false);
    return true;
}

const int32_t* CanastaRoom::GetTutorialTable() {
    return &canastaTutorialLessons[0][0];
}

// The array is static because the returned span only points at it and must outlive the call.
std::span<const char* const> CanastaRoom::GetTutorialTopicKeys() const {
    static const char* const keys[] = {"SID_TUTORIAL_INTRODUCTION", "SID_TUTORIAL_PLAYING",
                                       "SID_TUTORIAL_SCORING"};
    return keys;
}
