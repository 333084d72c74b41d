#include "Card/crazyeights/crazyeightsroom.h"

#include "Card/cardroomhost.h"
#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsanimations.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightssettingspage.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightstable.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"
#include "shell/look/crazyeightspictures.h"
#include "shell/player.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "crazyroom", __LINE__)

namespace {

constexpr int kRoomScriptState = 1;
constexpr const char* kFeature = "Games.CrazyEights";

// What the turn flow asks of the room beyond every card game's host: the seats of the shell, the
// animations, the table and the results.
class CrazyTableHooks final : public CrazyRoomHooks, public CardRoomHost {
public:
    explicit CrazyTableHooks(CrazyRoom& room) : CardRoomHost(room, CRAZY_GAME_NUMBER), m_room(room) {}

    bool IsPlayerEmpty(int seat) override {
        Shell* shell = GetShell();
        return shell ? seat < 0 || seat >= CRAZY_NUM_PLAYERS || shell->IsPlayerEmpty(seat)
                     : CrazyRoomHooks::IsPlayerEmpty(seat);
    }
    int GetRandomAIPlayer() override {
        Shell* shell = GetShell();
        return shell ? shell->GetRandomAIPlayer() : CrazyRoomHooks::GetRandomAIPlayer();
    }

    void CueAdvance(int ticks) override { m_room.CueAdvance(ticks); }
    void WaitForCue() override { m_room.CueAdvance(-1); }
    void RunDealAnimation() override {
        if (CrazyTable* table = m_room.GetTable()) m_room.RunAnimation(new CrazyDealScript(*table));
    }
    void RunPlayCardAnimation(int seat, CardCode card) override {
        if (CrazyTable* table = m_room.GetTable())
            m_room.RunAnimation(new CrazyPlayCardScript(*table, seat, card));
    }
    void RunChooseSuitAnimation(int suit) override {
        if (CrazyTable* table = m_room.GetTable())
            m_room.RunAnimation(new CrazyChooseSuitScript(*table, suit));
    }

    void RefreshDisplay(bool hideHumanHands) override {
        if (CrazyTable* table = m_room.GetTable()) table->GetDisplay().Refresh(hideHumanHands);
    }
    void ShowResults() override {
        if (CrazyTable* table = m_room.GetTable())
            table->GetDisplay().ShowResults();
        else
            m_room.CueAdvance(0);
    }
    void PlayWinAnimation(int winner) override { m_room.PlayWinAnimation(m_room.GetScript(), winner, -1); }

    uint8_t* GetSeatGameData(int seat) override {
        Shell* shell = GetShell();
        Player* player = shell && seat >= 0 && seat < CRAZY_NUM_PLAYERS ? shell->GetPlayer(seat) : nullptr;
        return player && player->IsHuman() ? player->GetGameData(CRAZY_GAME_NUMBER) : nullptr;
    }
    void SaveSeatPlayer(int seat) override {
        Shell* shell = GetShell();
        Player* player = shell && seat >= 0 && seat < CRAZY_NUM_PLAYERS ? shell->GetPlayer(seat) : nullptr;
        if (player && player->IsHuman()) player->Save();
    }

private:
    CrazyRoom& m_room;
};

}  // namespace

void CrazyRoomScript::HandleState() {
    if (GetState() != kRoomScriptState) {
        ROOM_ASSERT("false");
        return;
    }
    if (CrazyTable* table = m_room.GetTable()) table->GetGame().Advance();
}

CrazyTable* FindOpenCrazyTable() {
    Shell* shell = GetShell();
    auto* room = shell ? dynamic_cast<CrazyRoom*>(shell->GetCurrentRoom()) : nullptr;
    return room ? room->GetTable() : nullptr;
}

CrazyRoom::CrazyRoom() : m_pHooks(std::make_unique<CrazyTableHooks>(*this)) {
    Analytics::BeginFeature(kFeature);
    Analytics::StartFeatureTimer(kFeature);
}

CrazyRoom::~CrazyRoom() {
    // The animations reach the table: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    m_pTable.reset();
    Analytics::EndFeature(kFeature);
}

void CrazyRoom::Init() {
    CardRoom::Init();
    m_pTable = std::make_unique<CrazyTable>(*this, *m_pHooks);

    SetScript(new CrazyRoomScript(*this));
    // Nothing runs until the turn flow cues the script.
    GetScript()->ClearTimer();
    ShowGettingStarted(false, true);
    m_pTable->GetGame().NewGame();
    m_pTable->GetState().TakeSnapshot();
    m_pTable->GetDisplay().Refresh(true);
}

void CrazyRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    const char* const paragraphs[] = {"SID_CRAZY_GETTINGSTARTED1", "SID_CRAZY_GETTINGSTARTED2",
                                      "SID_CRAZY_GETTINGSTARTED3"};
    const int lines[] = {3, 3, 4};
    for (int n = 0; n < 3; ++n) dialog->AddParagraph(GetPlatformString(paragraphs[n]), n, lines[n]);
}

void CrazyRoom::OnButtonClicked(int32_t id) {
    if (m_pTable) m_pTable->GetDisplay().OnButtonClicked(id);
}

void CrazyRoom::UpdateGameMenuItems() {
    DisableMenuItem(CRAZY_ROOM_ID);
}

void CrazyRoom::Refresh() {
    // As the turn flow shows it: the current human's hand once the look-away prompt was needed.
    if (m_pTable) m_pTable->GetDisplay().Refresh(!m_pTable->GetState().Live().m_bHotSeatPromptNeeded);
}

void CrazyRoom::OnCardDesignChanged() {
    if (!HasActiveScript()) Refresh();
}

int CrazyRoom::GetHoverHint(kivFeature* feature, int, int) {
    return m_pTable ? m_pTable->GetDisplay().GetHoverHint(feature) : 0;
}

void CrazyRoom::ShowHintMessage() {
    if (m_pTable) m_pTable->GetDisplay().ShowHintMessage();
}

void CrazyRoom::ShowHint() {
    if (m_pTable) m_pTable->GetDisplay().ShowHint();
}

void CrazyRoom::ShowHintPointer() {
    if (m_pTable) m_pTable->GetDisplay().ShowHintPointer();
}

int CrazyRoom::GetGameWinner() const {
    return m_pTable && m_pTable->GetState().HasGameWinner() ? m_pTable->GetState().GetGameWinner() : -1;
}

bool CrazyRoom::HasOwnBackground() {
    return CrazyDisplay::UsesOwnArtwork();
}

int CrazyRoom::GetCardFrontPicture() {
    return crazy_pictures::kFacesUpright;
}

bool CrazyRoom::IsGameOver() {
    return !m_pTable || m_pTable->GetState().IsGameOver();
}

void CrazyRoom::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (!m_pTable) return;
    m_pTable->GetDisplay().Reset();
    m_pTable->GetGame().NewGame();
}

void CrazyRoom::SaveState(void* block) {
    if (!block || !m_pTable) return;
    m_pTable->GetState().WriteSavedGame(static_cast<uint8_t*>(block), CRAZY_SAVED_GAME_SIZE);
}

void CrazyRoom::RestoreState(const void* block) {
    if (!block || !m_pTable) return;
    m_pTable->GetDisplay().Reset();
    // A damaged block leaves the game as it was; the flow goes on either way.
    m_pTable->GetState().ReadSavedGame(static_cast<const uint8_t*>(block), CRAZY_SAVED_GAME_SIZE);
    m_pTable->GetDisplay().Refresh(true);
    CueAdvance(0);
}

void CrazyRoom::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(false);
        return;
    }
    if (!m_pTable) return;
    m_pTable->GetDisplay().RefreshPlaques();
    if (HasActiveScript()) return;
    CrazyState& state = m_pTable->GetState();
    CrazyStateBlock& live = state.Live();
    if (state.IsCurrentSeatHuman() && state.CountHumanSeats() > 1) {
        live.m_bHotSeatPromptNeeded = 1;
        live.m_bHotSeatPromptShown = 0;
    }
    CueAdvance(0);
}

int CrazyRoom::GetPlaqueLayout() {
    return m_pTable && m_pTable->GetState().GetScoreTarget() > 0 ? 2 : 1;
}

int CrazyRoom::GetSeatX(int seat) {
    CrazySeatLayout layout;
    if (!m_pTable || !m_pTable->GetDisplay().GetSeatLayout(seat, &layout)) return 0;
    return layout.characterX;
}

int CrazyRoom::GetSeatY(int seat) {
    CrazySeatLayout layout;
    if (!m_pTable || !m_pTable->GetDisplay().GetSeatLayout(seat, &layout)) return 0;
    return layout.characterY;
}

int CrazyRoom::GetSeatBalloonX(int seat) {
    if (seat < 0 || seat >= CRAZY_NUM_PLAYERS) return 0;
    static const int offsets[CRAZY_NUM_PLAYERS] = {76, 91, 91, -29};
    const int position = m_pTable ? m_pTable->GetDisplay().GetPosition(seat) : seat;
    return GetSeatX(seat) + offsets[position];
}

Character* CrazyRoom::GetActiveCharacter() {
    if (!m_pTable) return nullptr;
    const CrazyState& state = m_pTable->GetState();
    const int seat = state.Live().m_nActiveSeat;
    Shell* shell = GetShell();
    if (seat < 0 || state.HasGameWinner() || !shell) return nullptr;
    return shell->GetPlayerCharacter(seat);
}

void CrazyRoom::StopAnimations() {
    if (m_pTable) m_pTable->GetDisplay().Reset();
}

void CrazyRoom::CueAdvance(int ticks) {
    CueScriptState(kRoomScriptState, ticks);
}

void CrazyRoom::RunAnimation(kivScript* script) {
    RunChildScript(kRoomScriptState, script);
}

// ---- Settings page

void CrazyRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog, int base) {
    CrazyBuildSettingsPage(dialog, m_pTable ? &m_pTable->GetState() : nullptr);
}

bool CrazyRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return CrazySettingsNeedRestart(dialog, m_pTable ? &m_pTable->GetState() : nullptr, IsGameOver());
}

void CrazyRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!m_pTable) return;
    CrazyApplySettings(dialog, &m_pTable->GetState());
    if (KIVshell) KIVshell->SetWindowTitle(GetString(CrazyDisplay::GetTitleKey(m_pTable->GetState())));
    if (!HasActiveScript())
        CueAdvance(0);
    else
        m_pTable->GetDisplay().RefreshPlaques();
}
