#include "Card/crazyeights/crazyeightsroom.h"

#include "Card/cardroomhost.h"
#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsanimations.h"
#include "Card/crazyeights/crazyeightsdisplay.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightssettingspage.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "crazyroom", __LINE__)

CrazyRoom* pCrazyRoom = nullptr;
CrazyDisplay* pCrazyDisplay = nullptr;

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
    void RunDealAnimation() override { m_room.RunAnimation(new CrazyDealScript); }
    void RunPlayCardAnimation(int seat, CardCode card) override {
        m_room.RunAnimation(new CrazyPlayCardScript(seat, card));
    }
    void RunChooseSuitAnimation(int suit) override { m_room.RunAnimation(new CrazyChooseSuitScript(suit)); }

    void RefreshDisplay(bool hideHumanHands) override {
        if (pCrazyDisplay) pCrazyDisplay->Refresh(hideHumanHands);
    }
    void ShowResults() override {
        if (pCrazyDisplay)
            pCrazyDisplay->ShowResults();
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
    if (pCrazyGame) pCrazyGame->Advance();
}

CrazyRoom::CrazyRoom() : m_pHooks(std::make_unique<CrazyTableHooks>(*this)) {
    pCrazyRoom = this;
    pCrazyState = nullptr;
    pCrazyGame = nullptr;
    pCrazyAI = nullptr;
    pCrazyDisplay = nullptr;
    Analytics::BeginFeature(kFeature);
    Analytics::StartFeatureTimer(kFeature);
}

CrazyRoom::~CrazyRoom() {
    pCrazyRoom = nullptr;
    // The animations reach the game objects: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    delete pCrazyState;
    pCrazyState = nullptr;
    delete pCrazyGame;
    pCrazyGame = nullptr;
    delete pCrazyAI;
    pCrazyAI = nullptr;
    delete pCrazyDisplay;
    pCrazyDisplay = nullptr;
    Analytics::EndFeature(kFeature);
}

void CrazyRoom::Init() {
    CardRoom::Init();
    pCrazyState = new CrazyState(m_pHooks.get());
    pCrazyState->Init();
    pCrazyAI = new CrazyAI;
    pCrazyAI->Init();
    pCrazyGame = new CrazyGame(pCrazyState, pCrazyAI, m_pHooks.get());
    pCrazyGame->InitTutorialPanel();
    pCrazyDisplay = new CrazyDisplay;
    pCrazyDisplay->Init();

    SetScript(new CrazyRoomScript);
    // Nothing runs until the turn flow cues the script.
    GetScript()->ClearTimer();
    ShowGettingStarted(false, true);
    pCrazyGame->NewGame();
    pCrazyState->TakeSnapshot();
    pCrazyDisplay->Refresh(true);
}

void CrazyRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    const char* const paragraphs[] = {"SID_CRAZY_GETTINGSTARTED1", "SID_CRAZY_GETTINGSTARTED2",
                                      "SID_CRAZY_GETTINGSTARTED3"};
    const int lines[] = {3, 3, 4};
    for (int n = 0; n < 3; ++n) dialog->AddParagraph(GetPlatformString(paragraphs[n]), n, lines[n]);
}

void CrazyRoom::OnButtonClicked(int32_t id) {
    if (pCrazyDisplay) pCrazyDisplay->OnButtonClicked(id);
}

void CrazyRoom::UpdateGameMenuItems() {
    DisableMenuItem(CRAZY_ROOM_ID);
}

void CrazyRoom::Refresh() {
    // As the turn flow shows it: the current human's hand once the look-away prompt was needed.
    if (pCrazyDisplay && pCrazyState) pCrazyDisplay->Refresh(!pCrazyState->Live().m_bHotSeatPromptNeeded);
}

void CrazyRoom::OnCardDesignChanged() {
    if (!HasActiveScript()) Refresh();
}

int CrazyRoom::GetHoverHint(kivFeature* feature, int, int) {
    return pCrazyDisplay ? pCrazyDisplay->GetHoverHint(feature) : 0;
}

void CrazyRoom::ShowHintMessage() {
    if (pCrazyDisplay) pCrazyDisplay->ShowHintMessage();
}

void CrazyRoom::ShowHint() {
    if (pCrazyDisplay) pCrazyDisplay->ShowHint();
}

void CrazyRoom::ShowHintPointer() {
    if (pCrazyDisplay) pCrazyDisplay->ShowHintPointer();
}

int CrazyRoom::GetGameWinner() const {
    return pCrazyState && pCrazyState->HasGameWinner() ? pCrazyState->GetGameWinner() : -1;
}

bool CrazyRoom::HasOwnBackground() {
    return CrazyDisplay::UsesOwnArtwork();
}

int CrazyRoom::GetCardFrontPicture() {
    return crazy_pictures::kFacesUpright;
}

bool CrazyRoom::IsGameOver() {
    return !pCrazyState || pCrazyState->IsGameOver();
}

void CrazyRoom::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (pCrazyDisplay) pCrazyDisplay->Reset();
    if (pCrazyGame) pCrazyGame->NewGame();
}

void CrazyRoom::SaveState(void* block) {
    if (!block || !pCrazyState) return;
    pCrazyState->WriteSavedGame(static_cast<uint8_t*>(block), CRAZY_SAVED_GAME_SIZE);
}

void CrazyRoom::RestoreState(const void* block) {
    if (!block || !pCrazyState) return;
    if (pCrazyDisplay) pCrazyDisplay->Reset();
    // A damaged block leaves the game as it was; the flow goes on either way.
    pCrazyState->ReadSavedGame(static_cast<const uint8_t*>(block), CRAZY_SAVED_GAME_SIZE);
    if (pCrazyDisplay) pCrazyDisplay->Refresh(true);
    CueAdvance(0);
}

void CrazyRoom::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(false);
        return;
    }
    if (pCrazyDisplay) pCrazyDisplay->RefreshPlaques();
    if (HasActiveScript() || !pCrazyState) return;
    CrazyStateBlock& live = pCrazyState->Live();
    if (pCrazyState->IsCurrentSeatHuman() && pCrazyState->CountHumanSeats() > 1) {
        live.m_bHotSeatPromptNeeded = 1;
        live.m_bHotSeatPromptShown = 0;
    }
    CueAdvance(0);
}

int CrazyRoom::GetPlaqueLayout() {
    return pCrazyState && pCrazyState->GetScoreTarget() > 0 ? 2 : 1;
}

int CrazyRoom::GetSeatX(int seat) {
    CrazySeatLayout layout;
    if (!pCrazyDisplay || !pCrazyDisplay->GetSeatLayout(seat, &layout)) return 0;
    return layout.characterX;
}

int CrazyRoom::GetSeatY(int seat) {
    CrazySeatLayout layout;
    if (!pCrazyDisplay || !pCrazyDisplay->GetSeatLayout(seat, &layout)) return 0;
    return layout.characterY;
}

int CrazyRoom::GetSeatBalloonX(int seat) {
    if (seat < 0 || seat >= CRAZY_NUM_PLAYERS) return 0;
    static const int offsets[CRAZY_NUM_PLAYERS] = {76, 91, 91, -29};
    return GetSeatX(seat) + offsets[CrazyDisplay::GetPosition(seat)];
}

Character* CrazyRoom::GetActiveCharacter() {
    if (!pCrazyState) return nullptr;
    const int seat = pCrazyState->Live().m_nActiveSeat;
    Shell* shell = GetShell();
    if (seat < 0 || pCrazyState->HasGameWinner() || !shell) return nullptr;
    return shell->GetPlayerCharacter(seat);
}

void CrazyRoom::StopAnimations() {
    if (pCrazyDisplay) pCrazyDisplay->Reset();
}

void CrazyRoom::CueAdvance(int ticks) {
    CueScriptState(kRoomScriptState, ticks);
}

void CrazyRoom::RunAnimation(kivScript* script) {
    RunChildScript(kRoomScriptState, script);
}

// ---- Settings page

void CrazyRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog, int base) {
    CrazyBuildSettingsPage(dialog, pCrazyState);
}

bool CrazyRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    return CrazySettingsNeedRestart(dialog, pCrazyState, IsGameOver());
}

void CrazyRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!pCrazyState) return;
    CrazyApplySettings(dialog, pCrazyState);
    if (KIVshell) KIVshell->SetWindowTitle(GetString(CrazyDisplay::GetTitleKey(*pCrazyState)));
    if (!HasActiveScript())
        CueAdvance(0);
    else if (pCrazyDisplay)
        pCrazyDisplay->RefreshPlaques();
}
