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

#define ROOM_ASSERT(text) Assert(text, "heartsroom", __LINE__)

namespace {

constexpr int kHeartsMenu = 3103002;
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

void HeartsTableHooks::RefreshDisplay() {
    if (HeartsTable* table = GetTable()) table->GetDisplay().Refresh();
}

void HeartsTableHooks::ShowPassPanel() {
    if (HeartsTable* table = GetTable()) table->GetDisplay().ShowPassPanel();
}

void HeartsTableHooks::ShowStandings(bool gameOver) {
    if (HeartsTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

HeartsTable* FindOpenHeartsTable() {
    return HeartsRoom::FindOpenTable();
}

HeartsRoom::HeartsRoom() : CardTableRoom(HEARTS_GAME_NUMBER) {}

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
    return kHeartsMenu;
}

void HeartsRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case kReviewLastTrick:
            if (GetTable()) GetTable()->GetDisplay().OnButtonClicked(HEARTS_BUTTON_REVIEW);
            return;
        case kEndReplay:
            if (GetTable()) GetTable()->GetDisplay().OnButtonClicked(HEARTS_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void HeartsRoom::UpdateGameMenuItems() {
    DisableMenuItem(kHeartsGamesMenuItem);
}

int HeartsRoom::GetSeatX(int seat) {
    if (!GetTable() || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return 0;
    return HeartsDisplay::GetSeatPosition(HeartsState::GetPositionOfSeat(seat)).x;
}

int HeartsRoom::GetSeatY(int seat) {
    if (!GetTable() || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return 0;
    return HeartsDisplay::GetSeatPosition(HeartsState::GetPositionOfSeat(seat)).y;
}

int HeartsRoom::GetSeatBalloonX(int seat) {
    static const int offsets[HEARTS_NUM_PLAYERS] = {76, 88, 88, -24};
    const int offset = seat >= 0 && seat < HEARTS_NUM_PLAYERS ? offsets[seat] : 0;
    return GetSeatX(seat) + offset;
}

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
    const int seat = GetTable()->GetState().GetCurrentPlayer();
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// ---- Tutorial

void HeartsRoom::EndTutorial() {
    CardRoom::EndTutorial();
    if (GetTable()) GetTable()->GetDisplay().EndTutorial();
}

const char* HeartsRoom::GetTutorialTopics(int topic) {
    static const char* const keys[] = {"SID_TUTORIAL_OVERVIEW", "SID_TUTORIAL_TRICK_TAKING",
                                       "SID_TUTORIAL_PASSING", "SID_TUTORIAL_PLAYING",
                                       "SID_TUTORIAL_SCORING"};
    if (topic < 1 || topic > 5) {
        ROOM_ASSERT("false");
        return nullptr;
    }
    return GetString(keys[topic - 1]);
}

void HeartsRoom::SetUpTutorialItem(int lesson, int step) {
    if (!GetTable()) return;
    GetTable()->GetDisplay().SetUpTutorialItem(lesson, step);
    GetTable()->GetDisplay().Refresh();
    // Whatever ends the step's speech or animation shows the next item.
    if (kivScript* script = GetScript()) script->SetNextState(kTableScriptState);
}

void HeartsRoom::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    if (GetTable()) GetTable()->GetDisplay().GetTutorialPointers(lesson, step, nextStep, pointers);
}

Character* HeartsRoom::GetTutorialCharacter() {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(HEARTS_NORTH) : nullptr;
}

void HeartsRoom::DoTutorialAction(int lesson, int nextStep) {
    if (GetTable()) GetTable()->GetDisplay().RunTutorialAction(lesson, nextStep);
}

void HeartsRoom::PrepareTutorialAction(int lesson, int nextStep) {
    if (GetTable()) GetTable()->GetDisplay().SetTutorialExpectedStep(lesson, nextStep);
}

int HeartsRoom::GetTutorialStep() {
    Tutorial* tutorial = GetTutorial();
    return tutorial ? tutorial->GetCurrentParam() : -1;
}

void HeartsRoom::OnTutorialMoveMade(bool restartScript) {
    Tutorial* tutorial = GetTutorial();
    if (!tutorial) return;
    // A move made by the player leaves the row that waited for it; one the Next button had the
    // game make has been passed already.
    if (tutorial->GetCurrentRow() < tutorial->GetRowCount() &&
        tutorial->GetCurrentItem()[TUTORIAL_ACTION] == TUTORIAL_ACTION_PREPARE)
        GetTutorialState();
    AdvanceTutorial(restartScript);
}

// ---- Settings page

void HeartsRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {
    HeartsBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool HeartsRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return HeartsSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

void HeartsRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!GetTable()) return;
    HeartsApplySettings(dialog, &GetTable()->GetState());
    if (!HasActiveScript()) Refresh();
}
