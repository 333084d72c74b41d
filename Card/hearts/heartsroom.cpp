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

constexpr int kRoomScriptState = 1;
constexpr int kHeartsMenu = 3103002;
constexpr int kHeartsGamesMenuItem = HEARTS_ROOM_ID;
constexpr int kViewMenu = 100037;
constexpr int kReviewLastTrick = 100055;
constexpr int kEndReplay = 100057;

// What the turn flow asks of the room beyond every card game's host: the animations, the pass
// panel and standings, and the shell's choice of a computer seat.
class HeartsTableHooks final : public HeartsRoomHooks, public CardRoomHost {
public:
    explicit HeartsTableHooks(HeartsRoom& room) : CardRoomHost(room, HEARTS_GAME_NUMBER), m_room(room) {}

    void CueRoomScript(int ticks) override { m_room.CueRoomScript(ticks); }
    void WaitForCue() override {
        if (kivScript* script = m_room.GetScript()) script->SetNextStateTicks(kRoomScriptState, -1);
    }
    void StartDealAnimation() override {
        if (HeartsTable* table = m_room.GetTable()) m_room.StartAnimation(new HeartsDealScript(*table));
    }
    void StartPassAnimation() override {
        if (HeartsTable* table = m_room.GetTable()) m_room.StartAnimation(new HeartsPassScript(*table));
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        if (HeartsTable* table = m_room.GetTable())
            m_room.StartAnimation(new HeartsPlayCardScript(*table, seat, card));
    }
    void StartSweepAnimation(int winner) override {
        if (HeartsTable* table = m_room.GetTable())
            m_room.StartAnimation(new HeartsSweepCardsScript(*table, winner));
    }

    void RefreshDisplay() override {
        if (HeartsTable* table = m_room.GetTable()) table->GetDisplay().Refresh();
    }
    void ShowPassPanel() override {
        if (HeartsTable* table = m_room.GetTable()) table->GetDisplay().ShowPassPanel();
    }
    void ShowStandings() override {
        if (HeartsTable* table = m_room.GetTable())
            table->GetDisplay().ShowStandings();
        else
            m_room.CueRoomScript(0);
    }

    int GetRandomAIPlayer() override {
        Shell* shell = GetShell();
        return shell ? shell->GetRandomAIPlayer() : HeartsRoomHooks::GetRandomAIPlayer();
    }

private:
    HeartsRoom& m_room;
};

}  // namespace

void HeartsRoomScript::HandleState() {
    if (GetState() != kRoomScriptState) {
        ROOM_ASSERT("false");
        return;
    }
    HeartsTable* table = m_room.GetTable();
    if (!table) return;
    // While the tutorial drives the table, every step shows its next item.
    if (m_room.IsTutorialRunning()) {
        if (m_room.GetTutorial()) m_room.ShowTutorialItem();
        return;
    }
    table->GetGame().Advance();
}

HeartsTable* FindOpenHeartsTable() {
    Shell* shell = GetShell();
    auto* room = shell ? dynamic_cast<HeartsRoom*>(shell->GetCurrentRoom()) : nullptr;
    return room ? room->GetTable() : nullptr;
}

HeartsRoom::HeartsRoom() : m_pHooks(std::make_unique<HeartsTableHooks>(*this)) {}

HeartsRoom::~HeartsRoom() {
    // The animations reach the table: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    m_pTable.reset();
}

void HeartsRoom::Init() {
    CardRoom::Init();
    m_pTable = std::make_unique<HeartsTable>(*this, *m_pHooks);

    SetScript(new HeartsRoomScript(*this));
    // Nothing runs until the turn flow cues the script.
    GetScript()->ClearTimer();
    // The player's chosen table (the default felt when it has no picture), not always the felt.
    ShowBackground();
    ShowGettingStarted(false, true);
    m_pTable->GetGame().NewGame();
    m_pTable->GetState().TakeSnapshot();
}

void HeartsRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    const char* const paragraphs[] = {"SID_HEARTS_GETTINGSTARTED1", "SID_HEARTS_GETTINGSTARTED2",
                                      "SID_HEARTS_GETTINGSTARTED3"};
    for (int n = 0; n < 3; ++n) dialog->AddParagraph(GetPlatformString(paragraphs[n]), n, 4);
}

void HeartsRoom::OnButtonClicked(int32_t id) {
    if (m_pTable) m_pTable->GetDisplay().OnButtonClicked(id);
}

bool HeartsRoom::OnMenuBarCreated() {
    if (Shell* shell = GetShell())
        InsertMenuButton(kHeartsMenu, shell->GetMenuButtonGap(shell->GetMenuButtonView()), kViewMenu);
    return CardRoom::OnMenuBarCreated();
}

void HeartsRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case kReviewLastTrick:
            if (m_pTable) m_pTable->GetDisplay().OnButtonClicked(HEARTS_BUTTON_REVIEW);
            return;
        case kEndReplay:
            if (m_pTable) m_pTable->GetDisplay().OnButtonClicked(HEARTS_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void HeartsRoom::UpdateGameMenuItems() {
    DisableMenuItem(kHeartsGamesMenuItem);
}

void HeartsRoom::Refresh() {
    if (m_pTable) m_pTable->GetDisplay().Refresh();
}

void HeartsRoom::OnCardDesignChanged() {
    if (!HasActiveScript()) Refresh();
}

bool HeartsRoom::IsGameOver() {
    return !m_pTable || m_pTable->GetState().IsGameOver();
}

void HeartsRoom::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (!m_pTable) return;
    m_pTable->GetDisplay().Reset();
    m_pTable->GetGame().NewGame();
}

void HeartsRoom::SaveState(void* block) {
    if (!block || !m_pTable) return;
    m_pTable->GetState().WriteSavedGame(static_cast<uint8_t*>(block), HEARTS_SAVED_GAME_SIZE);
}

void HeartsRoom::RestoreState(const void* block) {
    if (!block || !m_pTable) return;
    HeartsState& state = m_pTable->GetState();
    m_pTable->GetDisplay().Reset();
    // A damaged block leaves the game as it was; the flow goes on either way. A restored game
    // ends a replay that was running: the restored position is the game now.
    if (state.ReadSavedGame(static_cast<const uint8_t*>(block), HEARTS_SAVED_GAME_SIZE) && IsSaveBlocked())
        SetSaveBlocked(false);
    // The table shows the restored position at once; the flow resumes in the next frame.
    m_pTable->GetDisplay().Refresh();
    CueRoomScript(0);
}

void HeartsRoom::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(false);
        return;
    }
    if (m_pTable) m_pTable->GetDisplay().Refresh();
    if (!HasActiveScript() && !IsTutorialRunning()) CueRoomScript(0);
}

int HeartsRoom::GetSeatX(int seat) {
    if (!m_pTable || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return 0;
    return HeartsDisplay::GetSeatPosition(HeartsState::GetPositionOfSeat(seat)).x;
}

int HeartsRoom::GetSeatY(int seat) {
    if (!m_pTable || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return 0;
    return HeartsDisplay::GetSeatPosition(HeartsState::GetPositionOfSeat(seat)).y;
}

int HeartsRoom::GetSeatBalloonX(int seat) {
    static const int offsets[HEARTS_NUM_PLAYERS] = {76, 88, 88, -24};
    const int offset = seat >= 0 && seat < HEARTS_NUM_PLAYERS ? offsets[seat] : 0;
    return GetSeatX(seat) + offset;
}

bool HeartsRoom::IsQuietMoment() {
    if (!m_pTable) return false;
    const HeartsState& state = m_pTable->GetState();
    const HeartsStateBlock& live = state.Live();
    for (const HeartsPlayerRecord& player : live.m_aPlayers)
        if (!player.m_bPassed || player.m_nCardPlayed != EMPTY_CARD) return false;
    return live.m_nTrickNumber == 1 && state.GetCurrentPlayer() >= 0 && state.IsCurrentPlayerHuman();
}

Character* HeartsRoom::GetActiveCharacter() {
    if (!m_pTable || HasActiveScript()) return nullptr;
    const int seat = m_pTable->GetState().GetCurrentPlayer();
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void HeartsRoom::CueRoomScript(int ticks) {
    CueScriptState(kRoomScriptState, ticks);
}

void HeartsRoom::StartAnimation(kivScript* script) {
    RunChildScript(kRoomScriptState, script);
}

// ---- Tutorial

void HeartsRoom::EndTutorial() {
    CardRoom::EndTutorial();
    if (m_pTable) m_pTable->GetDisplay().EndTutorial();
}

void HeartsRoom::StopAnimations() {
    if (m_pTable) m_pTable->GetDisplay().Reset();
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
    if (!m_pTable) return;
    m_pTable->GetDisplay().SetUpTutorialItem(lesson, step);
    m_pTable->GetDisplay().Refresh();
    // Whatever ends the step's speech or animation shows the next item.
    if (kivScript* script = GetScript()) script->SetNextState(kRoomScriptState);
}

void HeartsRoom::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    if (m_pTable) m_pTable->GetDisplay().GetTutorialPointers(lesson, step, nextStep, pointers);
}

Character* HeartsRoom::GetTutorialCharacter() {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(HEARTS_NORTH) : nullptr;
}

void HeartsRoom::DoTutorialAction(int lesson, int nextStep) {
    if (m_pTable) m_pTable->GetDisplay().RunTutorialAction(lesson, nextStep);
}

void HeartsRoom::PrepareTutorialAction(int lesson, int nextStep) {
    if (m_pTable) m_pTable->GetDisplay().SetTutorialExpectedStep(lesson, nextStep);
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
    HeartsBuildSettingsPage(dialog, m_pTable ? &m_pTable->GetState() : nullptr);
}

bool HeartsRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return HeartsSettingsNeedRestart(dialog, m_pTable ? &m_pTable->GetState() : nullptr, IsGameOver());
}

void HeartsRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!m_pTable) return;
    HeartsApplySettings(dialog, &m_pTable->GetState());
    if (!HasActiveScript()) Refresh();
}
