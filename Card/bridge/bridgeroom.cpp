#include "Card/bridge/bridgeroom.h"

#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgesettingspage.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/bridgetutorial.h"
#include "Card/bridge/table/bridgeanimations.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/cardroomhost.h"
#include "kivlib/kivmenu.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/helpdialogs.h"
#include "shell/helpfile.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

#define ROOM_ASSERT(text) Assert(text, "bridgeroom", __LINE__)

namespace {

constexpr int kRoomScriptState = 1;
constexpr int kBridgeGamesMenuItem = BRIDGE_ROOM_ID;
constexpr int kViewMenu = 100037;
constexpr int kHelpMenu = 100059;
constexpr int kEndReplay = 100057;

// What the turn flow asks of the room beyond every card game's host: the room script's cues,
// the animations, the dialogs and the win celebration.
class BridgeTableHooks final : public BridgeRoomHooks, public CardRoomHost {
public:
    explicit BridgeTableHooks(BridgeRoom& room) : CardRoomHost(room, BRIDGE_GAME_NUMBER), m_room(room) {}

    void CueRoomScript(int ticks) override { m_room.CueRoomScript(ticks); }
    void WaitForCue() override { m_room.CueRoomScript(-1); }
    void StartDealAnimation() override {
        if (BridgeTable* table = m_room.GetTable()) m_room.StartAnimation(new BridgeDealScript(*table));
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        if (BridgeTable* table = m_room.GetTable())
            m_room.StartAnimation(new BridgePlayCardScript(*table, seat, card));
    }
    void StartSweepAnimation(int winner) override {
        if (BridgeTable* table = m_room.GetTable())
            m_room.StartAnimation(new BridgeSweepCardsScript(*table, winner));
    }
    bool PlayWinAnimation() override {
        m_room.CueRoomScript(-1);
        m_room.PlayWinAnimation(m_room.GetScript(), 0, -1);
        return true;
    }

    void RefreshDisplay() override {
        if (BridgeDisplay* display = Display()) display->Refresh();
    }
    void OpenBiddingBox() override {
        if (BridgeDisplay* display = Display()) display->ShowCallDialog();
    }
    void UpdateAuctionDisplays() override {
        if (BridgeDisplay* display = Display()) display->RefreshAuction();
    }
    void ShowTableAuction() override {
        if (BridgeDisplay* display = Display()) display->ShowAuction(false);
    }
    void CloseAuctionDisplays() override {
        if (BridgeDisplay* display = Display()) display->HideAuction();
    }
    void ShowPlaySummary() override {
        if (BridgeDisplay* display = Display()) display->ShowPlaySummary();
    }
    void HidePlaySummary() override {
        if (BridgeDisplay* display = Display()) display->HidePlaySummary();
    }
    void OpenRubberScore() override {
        if (BridgeDisplay* display = Display())
            display->ShowRubberScore();
        else
            m_room.CueRoomScript(0);
    }
    void CloseDialogs() override {
        if (BridgeDisplay* display = Display()) display->HideDialogs();
    }
    bool CanCharacterTalk(int seat) override {
        if (!IsPlayerHuman(seat)) return true;
        Shell* shell = GetShell();
        Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
        return character && character->CanTalk();
    }

private:
    BridgeDisplay* Display() {
        BridgeTable* table = m_room.GetTable();
        return table ? &table->GetDisplay() : nullptr;
    }

    BridgeRoom& m_room;
};

}  // namespace

void BridgeRoomScript::HandleState() {
    if (GetState() != kRoomScriptState) {
        ROOM_ASSERT("false");
        return;
    }
    BridgeTable* table = m_room.GetTable();
    if (!table) return;
    if (m_room.IsTutorialRunning()) {
        if (m_room.GetTutorial()) m_room.ShowTutorialItem();
        return;
    }
    table->GetGame().Advance();
}

BridgeTable* FindOpenBridgeTable() {
    Shell* shell = GetShell();
    auto* room = shell ? dynamic_cast<BridgeRoom*>(shell->GetCurrentRoom()) : nullptr;
    return room ? room->GetTable() : nullptr;
}

BridgeRoom::BridgeRoom() : m_pHooks(std::make_unique<BridgeTableHooks>(*this)) {}

BridgeRoom::~BridgeRoom() {
    // The animations reach the table: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    m_pTable.reset();
}

void BridgeRoom::Init() {
    CardRoom::Init();
    m_pTable = std::make_unique<BridgeTable>(*this, *m_pHooks);
    SetScript(new BridgeRoomScript(*this));
    // Nothing runs until the turn flow cues the script.
    GetScript()->ClearTimer();
    ShowBackground();
    ShowGettingStarted(false, true);
    m_pTable->GetGame().NewGame();
}

void BridgeRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    dialog->AddParagraph(GetPlatformString("SID_BRIDGE_GETTINGSTARTED1"), 0, 3);
    dialog->AddParagraph(GetPlatformString("SID_BRIDGE_GETTINGSTARTED2"), 1, 5);
}

void BridgeRoom::OnButtonClicked(int32_t id) {
    if (m_pTable) m_pTable->GetDisplay().OnButtonClicked(id);
}

bool BridgeRoom::OnMenuBarCreated() {
    if (Shell* shell = GetShell())
        InsertMenuButton(BRIDGE_MENU, shell->GetMenuButtonGap(shell->GetMenuButtonView()), kViewMenu);
    return CardRoom::OnMenuBarCreated();
}

bool BridgeRoom::PrepareMenu(kivMenu* menu, int32_t menuId) {
    if (menu && menuId == kHelpMenu) menu->AddItemById(BRIDGE_CMD_BIDDING_HELP, -1, -2, false);
    return CardRoom::PrepareMenu(menu, menuId);
}

void BridgeRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case BRIDGE_CMD_RUBBER_SCORE:
            if (m_pTable) m_pTable->GetDisplay().ShowRubberScore();
            return;
        case BRIDGE_CMD_REVIEW_AUCTION:
            if (m_pTable) m_pTable->GetDisplay().ShowAuction(true);
            return;
        case BRIDGE_CMD_REVIEW_LAST_TRICK:
            if (m_pTable) m_pTable->GetDisplay().OnButtonClicked(BRIDGE_BUTTON_REVIEW_TRICK);
            return;
        case kEndReplay:
            if (m_pTable) m_pTable->GetDisplay().OnButtonClicked(BRIDGE_BUTTON_END_REPLAY);
            return;
        case BRIDGE_CMD_BIDDING_HELP:
            OpenHelpFile(BRIDGE_HELP_TOPIC);
            CardRoom::DoMenuCommand(command, menu);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void BridgeRoom::UpdateGameMenuItems() {
    DisableMenuItem(kBridgeGamesMenuItem);
}

void BridgeRoom::Refresh() {
    if (m_pTable) m_pTable->GetDisplay().Refresh();
}

void BridgeRoom::OnCardDesignChanged() {
    if (!HasActiveScript()) Refresh();
}

bool BridgeRoom::IsGameOver() {
    return !m_pTable || m_pTable->GetState().IsGameOver();
}

void BridgeRoom::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (!m_pTable) return;
    m_pTable->GetDisplay().Reset();
    m_pTable->GetGame().NewGame();
}

void BridgeRoom::SaveState(void* block) {
    if (!block || !m_pTable) return;
    m_pTable->GetState().WriteSavedGame(static_cast<uint8_t*>(block), BRIDGE_SAVED_GAME_SIZE);
}

void BridgeRoom::RestoreState(const void* block) {
    if (!m_pTable || !block ||
        !m_pTable->GetState().ReadSavedGame(static_cast<const uint8_t*>(block), BRIDGE_SAVED_GAME_SIZE))
        return;
    BridgeDisplay& display = m_pTable->GetDisplay();
    display.Reset();
    display.HideCallDialog();
    // A restored game ends a replay that was running: the restored hand is the game now.
    if (IsSaveBlocked()) SetSaveBlocked(false);
    m_pHooks->ReleaseTrialCaches();
    display.HideDialogs();
    display.Refresh();
    CueRoomScript(0);
}

void BridgeRoom::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(false);
        return;
    }
    if (m_pTable) m_pTable->GetDisplay().Refresh();
    if (!HasActiveScript() && !IsTutorialRunning()) CueRoomScript(0);
}

int BridgeRoom::GetSeatX(int seat) {
    if (!m_pTable || seat < 0 || seat >= BRIDGE_NUM_PLAYERS) return 0;
    return BridgeDisplay::GetCharacterPosition(seat).x;
}

int BridgeRoom::GetSeatY(int seat) {
    if (!m_pTable || seat < 0 || seat >= BRIDGE_NUM_PLAYERS) return 0;
    return BridgeDisplay::GetCharacterPosition(seat).y;
}

int BridgeRoom::GetSeatBalloonX(int seat) {
    static const int offsets[BRIDGE_NUM_PLAYERS] = {0, 12, 13, -101};
    const int offset = seat >= 0 && seat < BRIDGE_NUM_PLAYERS ? offsets[seat] : 0;
    return GetSeatX(seat) + 76 + offset;
}

int BridgeRoom::GetSeatBalloonY(int seat) {
    return GetSeatY(seat) + 81 + (seat == NORTH ? 79 : 0);
}

bool BridgeRoom::IsQuietMoment() {
    if (!m_pTable) return false;
    BridgeState& state = m_pTable->GetState();
    const int seat = state.GetCurrentPlayer();
    return seat >= 0 && state.IsPlayedByHuman(seat);
}

Character* BridgeRoom::GetActiveCharacter() {
    if (!m_pTable) return nullptr;
    const int seat = m_pTable->GetState().Live().activeSeat;
    Shell* shell = GetShell();
    return seat >= 0 && seat < BRIDGE_NUM_PLAYERS && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void BridgeRoom::StopAnimations() {
    if (m_pTable) m_pTable->GetDisplay().Reset();
}

void BridgeRoom::CueRoomScript(int ticks) {
    CueScriptState(kRoomScriptState, ticks);
}

void BridgeRoom::StartAnimation(kivScript* script) {
    RunChildScript(kRoomScriptState, script);
}

void BridgeRoom::EndAnimation() {
    CueRoomScript(0);
    // Deletes the running animation: its caller touches nothing afterwards.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
}

// ---- Tutorial

bool BridgeRoom::StartTutorial() {
    if (m_pTable) m_pTable->GetDisplay().PlaceDialogsForTutorial();
    if (CardRoom::StartTutorial()) return true;
    if (m_pTable) m_pTable->GetDisplay().RestoreDialogsAfterTutorial();
    return false;
}

void BridgeRoom::EndTutorial() {
    if (m_pTable) {
        m_pTable->GetDisplay().SetTutorialStep(0);
        m_pTable->GetDisplay().RestoreDialogsAfterTutorial();
    }
    CardRoom::EndTutorial();
}

const int32_t* BridgeRoom::GetTutorialTable() {
    return &bridgeTutorialItems[0][0];
}

const char* BridgeRoom::GetTutorialTopics(int topic) {
    static const char* const keys[] = {"SID_TUTORIAL_INTRODUCTION", "SID_TUTORIAL_TRICKS_AND_TRUMPS",
                                       "SID_TUTORIAL_BIDDING", "SID_TUTORIAL_PLAYING",
                                       "SID_TUTORIAL_SCORING"};
    if (topic < 1 || topic > 5) {
        ROOM_ASSERT("false");
        return nullptr;
    }
    return GetString(keys[topic - 1]);
}

void BridgeRoom::SetUpTutorialItem(int lesson, int step) {
    if (!m_pTable) return;
    m_pTable->GetDisplay().SetUpTutorialItem(lesson, step);
    // Whatever ends the step's speech or animation shows the next item.
    if (kivScript* script = GetScript()) script->SetNextState(kRoomScriptState);
}

void BridgeRoom::GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers) {
    if (m_pTable) m_pTable->GetDisplay().GetTutorialPointers(lesson, step, nextStep, pointers);
}

Character* BridgeRoom::GetTutorialCharacter() {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(NORTH) : nullptr;
}

void BridgeRoom::DoTutorialAction(int lesson, int nextStep) {
    if (m_pTable) m_pTable->GetDisplay().RunTutorialStep(lesson, nextStep);
}

void BridgeRoom::PrepareTutorialAction(int lesson, int nextStep) {
    if (m_pTable) m_pTable->GetDisplay().SetTutorialStep(nextStep);
}

void BridgeRoom::OnTutorialMoveMade(bool restartScript) {
    Tutorial* tutorial = GetTutorial();
    if (!tutorial) return;
    // A move made by the player leaves the row that waited for it; one the Next button had the
    // game make has been passed already.
    if (tutorial->GetCurrentRow() < tutorial->GetRowCount() &&
        tutorial->GetCurrentItem()[TUTORIAL_ACTION] == TUTORIAL_ACTION_PREPARE)
        GetTutorialState();
    if (m_pTable) m_pTable->GetDisplay().SetTutorialStep(0);
    AdvanceTutorial(restartScript);
}

// ---- Settings page

void BridgeRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {
    BridgeBuildSettingsPage(dialog, m_pTable ? &m_pTable->GetState() : nullptr);
}

bool BridgeRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return m_pTable && BridgeSettingsNeedRestart(dialog, m_pTable->GetState(), IsGameOver());
}

void BridgeRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!m_pTable) return;
    BridgeApplySettings(dialog, m_pTable->GetState(), *m_pHooks);
    if (!HasActiveScript()) Refresh();
}
