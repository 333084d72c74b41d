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
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

#define ROOM_ASSERT(text) Assert(text, "heartsroom", __LINE__)

HeartsRoom* g_pHeartsRoom = nullptr;
HeartsState* g_pHeartsState = nullptr;
HeartsGame* g_pHeartsGame = nullptr;
HeartsAI* g_pHeartsAI = nullptr;
HeartsDisplay* g_pHeartsDisplay = nullptr;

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
    void StartDealAnimation() override { m_room.StartAnimation(new HeartsDealScript); }
    void StartPassAnimation() override { m_room.StartAnimation(new HeartsPassScript); }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        m_room.StartAnimation(new HeartsPlayCardScript(seat, card));
    }
    void StartSweepAnimation(int winner) override {
        m_room.StartAnimation(new HeartsSweepCardsScript(winner));
    }

    void RefreshDisplay() override {
        if (g_pHeartsDisplay) g_pHeartsDisplay->Refresh();
    }
    void ShowPassPanel() override {
        if (g_pHeartsDisplay) g_pHeartsDisplay->ShowPassPanel();
    }
    void ShowStandings() override {
        if (g_pHeartsDisplay)
            g_pHeartsDisplay->ShowStandings();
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
    if (!g_pHeartsRoom || !g_pHeartsGame) return;
    // While the tutorial drives the table, every step shows its next item.
    if (g_pHeartsRoom->IsTutorialRunning()) {
        if (g_pHeartsRoom->GetTutorial()) g_pHeartsRoom->ShowTutorialItem();
        return;
    }
    g_pHeartsGame->Advance();
}

HeartsRoom::HeartsRoom() : m_pHooks(std::make_unique<HeartsTableHooks>(*this)) {
    g_pHeartsRoom = this;
    g_pHeartsState = nullptr;
    g_pHeartsGame = nullptr;
    g_pHeartsAI = nullptr;
    g_pHeartsDisplay = nullptr;
}

HeartsRoom::~HeartsRoom() {
    g_pHeartsRoom = nullptr;
    // The animations reach the game objects: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    delete g_pHeartsState;
    g_pHeartsState = nullptr;
    delete g_pHeartsGame;
    g_pHeartsGame = nullptr;
    m_pHooks->SetAI(nullptr);
    delete g_pHeartsAI;
    g_pHeartsAI = nullptr;
    delete g_pHeartsDisplay;
    g_pHeartsDisplay = nullptr;
}

void HeartsRoom::Init() {
    CardRoom::Init();
    g_pHeartsState = new HeartsState(m_pHooks.get());
    g_pHeartsState->Init();
    g_pHeartsAI = new HeartsAI;
    g_pHeartsAI->Init();
    m_pHooks->SetAI(g_pHeartsAI);
    g_pHeartsGame = new HeartsGame(g_pHeartsState, g_pHeartsAI, m_pHooks.get());
    g_pHeartsGame->InitTutorialPanel();
    g_pHeartsDisplay = new HeartsDisplay;
    g_pHeartsDisplay->Init();

    SetScript(new HeartsRoomScript);
    // Nothing runs until the turn flow cues the script.
    GetScript()->ClearTimer();
    // The player's chosen table (the default felt when it has no picture), not always the felt.
    ShowBackground();
    ShowGettingStarted(false, true);
    g_pHeartsGame->NewGame();
    g_pHeartsState->TakeSnapshot();
}

void HeartsRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    const char* const paragraphs[] = {"SID_HEARTS_GETTINGSTARTED1", "SID_HEARTS_GETTINGSTARTED2",
                                      "SID_HEARTS_GETTINGSTARTED3"};
    for (int n = 0; n < 3; ++n) dialog->AddParagraph(GetPlatformString(paragraphs[n]), n, 4);
}

void HeartsRoom::OnButtonClicked(int32_t id) {
    if (g_pHeartsDisplay) g_pHeartsDisplay->OnButtonClicked(id);
}

bool HeartsRoom::OnMenuBarCreated() {
    if (Shell* shell = GetShell())
        InsertMenuButton(kHeartsMenu, shell->GetMenuButtonGap(shell->GetMenuButtonView()), kViewMenu);
    return CardRoom::OnMenuBarCreated();
}

void HeartsRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case kReviewLastTrick:
            if (g_pHeartsDisplay) g_pHeartsDisplay->OnButtonClicked(HEARTS_BUTTON_REVIEW);
            return;
        case kEndReplay:
            if (g_pHeartsDisplay) g_pHeartsDisplay->OnButtonClicked(HEARTS_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void HeartsRoom::UpdateGameMenuItems() {
    DisableMenuItem(kHeartsGamesMenuItem);
}

void HeartsRoom::Refresh() {
    if (g_pHeartsDisplay) g_pHeartsDisplay->Refresh();
}

void HeartsRoom::OnCardDesignChanged() {
    if (!HasActiveScript()) Refresh();
}

bool HeartsRoom::IsGameOver() {
    return !g_pHeartsState || g_pHeartsState->IsGameOver();
}

void HeartsRoom::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (g_pHeartsDisplay) g_pHeartsDisplay->Reset();
    if (g_pHeartsGame) g_pHeartsGame->NewGame();
}

int HeartsRoom::GetSaveStateSize() {
    return static_cast<int>(HEARTS_SAVED_GAME_SIZE);
}

void HeartsRoom::SaveState(void* block) {
    if (!block || !g_pHeartsState) return;
    g_pHeartsState->WriteSavedGame(static_cast<uint8_t*>(block), HEARTS_SAVED_GAME_SIZE);
}

void HeartsRoom::RestoreState(const void* block) {
    if (!block || !g_pHeartsState) return;
    if (g_pHeartsDisplay) g_pHeartsDisplay->Reset();
    // A damaged block leaves the game as it was; the flow goes on either way. A restored game
    // ends a replay that was running: the restored position is the game now.
    if (g_pHeartsState->ReadSavedGame(static_cast<const uint8_t*>(block), HEARTS_SAVED_GAME_SIZE) &&
        IsSaveBlocked())
        SetSaveBlocked(false);
    // The table shows the restored position at once; the flow resumes in the next frame.
    if (g_pHeartsDisplay) g_pHeartsDisplay->Refresh();
    CueRoomScript(0);
}

bool HeartsRoom::AcceptsSavedState(const void* block, int size) {
    HeartsState probe;
    return block && size >= 0 &&
           probe.ReadSavedGame(static_cast<const uint8_t*>(block), static_cast<size_t>(size));
}

void HeartsRoom::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(false);
        return;
    }
    if (g_pHeartsDisplay) g_pHeartsDisplay->Refresh();
    if (!HasActiveScript() && !IsTutorialRunning()) CueRoomScript(0);
}

int HeartsRoom::GetSeatX(int seat) {
    if (!g_pHeartsDisplay || !g_pHeartsState || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return 0;
    return HeartsDisplay::GetSeatPosition(HeartsState::GetPositionOfSeat(seat)).x;
}

int HeartsRoom::GetSeatY(int seat) {
    if (!g_pHeartsDisplay || !g_pHeartsState || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return 0;
    return HeartsDisplay::GetSeatPosition(HeartsState::GetPositionOfSeat(seat)).y;
}

int HeartsRoom::GetSeatBalloonX(int seat) {
    static const int offsets[HEARTS_NUM_PLAYERS] = {76, 88, 88, -24};
    const int offset = seat >= 0 && seat < HEARTS_NUM_PLAYERS ? offsets[seat] : 0;
    return GetSeatX(seat) + offset;
}

bool HeartsRoom::IsQuietMoment() {
    if (!g_pHeartsState) return false;
    const HeartsStateBlock& live = g_pHeartsState->Live();
    for (const HeartsPlayerRecord& player : live.m_aPlayers)
        if (!player.m_bPassed || player.m_nCardPlayed != EMPTY_CARD) return false;
    return live.m_nTrickNumber == 1 && g_pHeartsState->GetCurrentPlayer() >= 0 &&
           g_pHeartsState->IsCurrentPlayerHuman();
}

Character* HeartsRoom::GetActiveCharacter() {
    if (!g_pHeartsState || HasActiveScript()) return nullptr;
    const int seat = g_pHeartsState->GetCurrentPlayer();
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void HeartsRoom::CueRoomScript(int ticks) {
    if (kivScript* script = GetScript()) script->SetNextStateTicks(kRoomScriptState, ticks);
}

void HeartsRoom::StartAnimation(kivScript* script) {
    kivScript* room = GetScript();
    if (!room) {
        delete script;
        return;
    }
    room->SetNextStateTicks(kRoomScriptState, -1);
    room->SetScript(script);
}

// ---- Tutorial

void HeartsRoom::EndTutorial() {
    CardRoom::EndTutorial();
    if (g_pHeartsDisplay) g_pHeartsDisplay->EndTutorial();
}

void HeartsRoom::StopAnimations() {
    if (g_pHeartsDisplay) g_pHeartsDisplay->Reset();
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
    if (!g_pHeartsDisplay) return;
    g_pHeartsDisplay->SetUpTutorialItem(lesson, step);
    g_pHeartsDisplay->Refresh();
    // Whatever ends the step's speech or animation shows the next item.
    if (kivScript* script = GetScript()) script->SetNextState(kRoomScriptState);
}

void HeartsRoom::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    if (g_pHeartsDisplay) g_pHeartsDisplay->GetTutorialPointers(lesson, step, nextStep, pointers);
}

Character* HeartsRoom::GetTutorialCharacter() {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(HEARTS_NORTH) : nullptr;
}

void HeartsRoom::DoTutorialAction(int lesson, int nextStep) {
    if (g_pHeartsDisplay) g_pHeartsDisplay->RunTutorialAction(lesson, nextStep);
}

void HeartsRoom::PrepareTutorialAction(int lesson, int nextStep) {
    if (g_pHeartsDisplay) g_pHeartsDisplay->SetTutorialExpectedStep(lesson, nextStep);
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
    HeartsBuildSettingsPage(dialog, g_pHeartsState);
}

bool HeartsRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return HeartsSettingsNeedRestart(dialog, g_pHeartsState, IsGameOver());
}

void HeartsRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!g_pHeartsState) return;
    HeartsApplySettings(dialog, g_pHeartsState);
    if (!HasActiveScript()) Refresh();
}
