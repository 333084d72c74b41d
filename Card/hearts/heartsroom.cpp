#include "Card/hearts/heartsroom.h"

#include <cstring>

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsanimations.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsstandings.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "heartsroom", __LINE__)

HeartsRoom* g_pHeartsRoom = nullptr;
HeartsState* g_pHeartsState = nullptr;
HeartsGame* g_pHeartsGame = nullptr;
HeartsAI* g_pHeartsAI = nullptr;
HeartsDisplay* g_pHeartsDisplay = nullptr;

namespace {

constexpr int kRoomScriptState = 1;
constexpr int kHeartsMenu = 3103002;
constexpr int kHeartsGamesMenuItem = 3103000;
constexpr int kViewMenu = 100037;
constexpr int kReviewLastTrick = 100055;
constexpr int kEndReplay = 100057;

// What the turn flow asks of the room, answered by the room, the shell and the display.
class HeartsTableHooks : public HeartsRoomHooks {
public:
    explicit HeartsTableHooks(HeartsRoom& room) : m_room(room) {}

    uint8_t* GetGameData() override {
        Shell* shell = GetShell();
        return shell ? shell->GetGameSpecificSettings(HEARTS_GAME_NUMBER) : nullptr;
    }
    bool IsPlayerHuman(int seat) override {
        Shell* shell = GetShell();
        return shell ? shell->IsPlayerHuman(seat) : seat == HEARTS_SOUTH;
    }
    bool IsPlayerAI(int seat) override {
        Shell* shell = GetShell();
        return shell ? shell->IsPlayerAI(seat) : seat != HEARTS_SOUTH;
    }
    const char* GetPlayerName(int seat) override {
        Shell* shell = GetShell();
        return shell ? shell->GetPlayerName(seat) : "";
    }
    bool IsTutorialRunning() override { return m_room.IsTutorialRunning(); }
    bool IsSaveBlocked() override { return m_room.IsSaveBlocked(); }
    void ClearRestartFlag() override { m_room.SetRestored(false); }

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

    int GetPaceSetting(int kind) override {
        Shell* shell = GetShell();
        return shell ? shell->GetPaceSetting(kind) : 0;
    }
    bool IsDemoRunning() override {
        Shell* shell = GetShell();
        return shell && shell->IsDemoRunning();
    }
    void SetSaveBlocked(bool blocked) override { m_room.SetSaveBlocked(blocked); }
    bool AreRewardsEnabled() override {
        Shell* shell = GetShell();
        return shell && shell->AreRewardsEnabled();
    }
    void AwardReward(int seat, int id) override {
        if (Shell* shell = GetShell()) shell->AwardReward(seat, id);
    }
    void SaveCurrentPlayer() override {
        if (Shell* shell = GetShell()) shell->SaveCurrentPlayer();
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
    // The tutorial shows its items from here once it drives the table.
    if (g_pHeartsRoom->IsTutorialRunning()) return;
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
            if (g_pHeartsState) ShowLastTrick(*g_pHeartsState);
            return;
        case kEndReplay:
            if (g_pHeartsDisplay) g_pHeartsDisplay->OnButtonClicked(5);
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
    // A damaged block leaves the game as it was; the flow goes on either way.
    g_pHeartsState->ReadSavedGame(static_cast<const uint8_t*>(block), HEARTS_SAVED_GAME_SIZE);
    // The table shows the restored position at once; the flow resumes in the next frame.
    if (g_pHeartsDisplay) g_pHeartsDisplay->Refresh();
    CueRoomScript(0);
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

// ---- Settings page

HeartsSettingsChoices HeartsRoom::GetSettingsChoices() {
    HeartsSettingsChoices choices;
    if (!g_pHeartsState) return choices;
    const HeartsState& state = *g_pHeartsState;
    choices.allowFinishEarly = state.GetAllowFinishEarly();
    choices.queenBreaksHearts = state.GetQueenBreaksHearts();
    choices.pointsOnFirstTrick = state.GetPointsOnFirstTrick();
    choices.jackDiamondsIsBonus = state.GetJackDiamondsIsBonus();
    choices.leadingItem = state.GetTwoOfClubsLeads() ? 0 : 1;
    choices.sortingItem = state.GetSortAscending() ? 0 : 1;
    switch (state.GetPassingOption()) {
        case HEARTS_PASSING_ALTERNATE:
            choices.passingItem = 0;
            break;
        case HEARTS_PASSING_ALWAYSLEFT:
            choices.passingItem = 1;
            break;
        case HEARTS_PASSING_NEVER:
            choices.passingItem = 2;
            break;
        default:
            ROOM_ASSERT("false");
            choices.passingItem = 0;
            break;
    }
    choices.skillItem = state.GetSkillLevel() - 1;
    return choices;
}

void HeartsRoom::ApplySettings(const HeartsSettingsChoices& choices) {
    if (!g_pHeartsState) return;
    HeartsState& state = *g_pHeartsState;
    state.SetAllowFinishEarly(choices.allowFinishEarly);
    state.SetJackDiamondsIsBonus(choices.jackDiamondsIsBonus);
    state.SetQueenBreaksHearts(choices.queenBreaksHearts);
    state.SetPointsOnFirstTrick(choices.pointsOnFirstTrick);
    state.SetTwoOfClubsLeads(choices.leadingItem == 0);
    state.SetSortAscending(choices.sortingItem == 0);
    static const int passing[] = {HEARTS_PASSING_ALTERNATE, HEARTS_PASSING_ALWAYSLEFT, HEARTS_PASSING_NEVER};
    if (choices.passingItem >= 0 && choices.passingItem < 3)
        state.SetPassingOption(passing[choices.passingItem]);
    else
        ROOM_ASSERT("false");
    state.SetSkillLevel(choices.skillItem + 1);
    if (!HasActiveScript()) Refresh();
}

bool HeartsRoom::SettingsNeedRestart(const HeartsSettingsChoices& choices) {
    if (!g_pHeartsState) return false;
    const HeartsState& state = *g_pHeartsState;
    const HeartsSettingsChoices stored = GetSettingsChoices();
    // Before the first deal of a game a new passing rule takes effect by itself.
    if (!state.Live().m_bNewGame && stored.passingItem != choices.passingItem) return true;
    if (IsGameOver() || state.IsGameEndReached()) return false;
    if (stored.queenBreaksHearts != choices.queenBreaksHearts ||
        stored.pointsOnFirstTrick != choices.pointsOnFirstTrick || stored.leadingItem != choices.leadingItem)
        return true;
    return stored.jackDiamondsIsBonus != choices.jackDiamondsIsBonus;
}

bool NeedsRestartNote(int entry) {
    if (entry == -1) return false;
    if (entry >= 4 && entry <= 6) return g_pHeartsState && !g_pHeartsState->Live().m_bNewGame;
    if (!g_pHeartsRoom || g_pHeartsRoom->IsGameOver()) return false;
    return entry == 0 || entry == 1 || (entry >= 8 && entry <= 10);
}

std::string ComposeSettingsHelp(const char* help, int entry) {
    // Grows as needed: a long help text keeps its whole restart note.
    std::string text = help ? help : "";
    if (NeedsRestartNote(entry)) text += GetString("SID_GENERIC_OPTIONWILLRESTART");
    return text;
}
