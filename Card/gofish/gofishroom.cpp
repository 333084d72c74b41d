#include "Card/gofish/gofishroom.h"

#include "Card/cardroomhost.h"
#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishanimations.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishsettingspage.h"
#include "Card/gofish/gofishstate.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "gofishroom", __LINE__)

GoFishRoom* goFishRoom = nullptr;

namespace {

constexpr int kFlowState = 1;
constexpr int kGettingStartedTicks = 10;
// Where the characters' speech balloons are anchored, by seat.
constexpr GoFishPoint kSeatAnchors[GOFISH_NUM_PLAYERS] = {{273, 381}, {95, 209}, {392, 70}, {605, 209}};
constexpr int kBalloonDx[GOFISH_NUM_PLAYERS] = {76, -17, -17, 81};
constexpr int kBalloonDy = 83;

bool ValidSeat(int seat) {
    return seat >= 0 && seat < GOFISH_NUM_PLAYERS;
}

// What the turn flow asks of the room: the animation scripts, the table, the pond and the
// characters.
class GoFishTableHooks final : public GoFishRoomHooks, public CardRoomHost {
public:
    explicit GoFishTableHooks(GoFishRoom& room) : CardRoomHost(room, GOFISH_GAME_NUMBER), m_room(room) {}

    void StartDealScript() override { m_room.StartScript(new GoFishDealScript); }
    void StartRemoveFourOfAKindScript(int i1, int i2, int i3, int i4) override {
        m_room.StartScript(new GoFishRemoveFourOfAKindScript(i1, i2, i3, i4));
    }
    void StartAskForCardsScript() override { m_room.StartScript(new GoFishAskForCardsScript); }
    void StartFishForCardsScript(int fish) override {
        m_room.StartScript(
            new GoFishFishForCardsScript(goFishDisplay ? goFishDisplay->GetFish(fish) : nullptr));
    }
    void StartRefillEmptyHandScript() override { m_room.StartScript(new GoFishRefillEmptyHandScript); }
    bool PlayWinAnimation() override {
        m_room.PlayWinAnimation(m_room.GetScript(), 0, -1);
        return true;
    }

    void RefreshDisplay() override {
        if (goFishDisplay) goFishDisplay->Refresh();
    }
    void ResetDisplay() override {
        if (goFishDisplay) goFishDisplay->Reset();
    }
    void StartPond() override {
        if (goFishDisplay) goFishDisplay->StartPond();
    }
    void HideBalloons() override {
        if (goFishDisplay) goFishDisplay->HideBalloons();
    }
    void StartBottleBlinking(int seat) override {
        if (goFishDisplay && ValidSeat(seat)) goFishDisplay->GetPlayer(seat)->GetBottle()->SetBlinking(true);
    }
    void ShowStandings(bool gameOver) override {
        if (goFishDisplay)
            goFishDisplay->ShowStandings(gameOver);
        else
            m_room.CueRoomScript(0);
    }

    bool IsFishCatchable(int fish) override {
        GoFishFish* f = goFishDisplay ? goFishDisplay->GetFish(fish) : nullptr;
        return f && f->IsCatchable();
    }
    bool IsFishHidden(int fish) override {
        GoFishFish* f = goFishDisplay ? goFishDisplay->GetFish(fish) : nullptr;
        return !f || f->IsHidden();
    }
    int GetFishX(int fish) override {
        GoFishFish* f = goFishDisplay ? goFishDisplay->GetFish(fish) : nullptr;
        return f ? f->GetX() : 0;
    }
    bool IsSpeechOn() override {
        Shell* shell = GetShell();
        return shell && shell->IsSpeechOn(false);
    }
    bool IsFirstPlayerHuman() override {
        Shell* shell = GetShell();
        Player* player = shell ? shell->GetPlayer(0) : nullptr;
        return player && player->IsHuman();
    }
    bool CanCharacterTalk(int seat) override {
        Shell* shell = GetShell();
        Character* character = shell && ValidSeat(seat) ? shell->GetPlayerCharacter(seat) : nullptr;
        return character && character->CanTalk();
    }

private:
    GoFishRoom& m_room;
};

}  // namespace

// ---- GoFishRoomScript

GoFishRoomScript::~GoFishRoomScript() {
    DeleteRetired();
}

void GoFishRoomScript::HandleState() {
    switch (GetState()) {
        case 0:
            if (goFishRoom) goFishRoom->ShowGettingStarted(false, true);
            SetNextStateTicks(kFlowState, kGettingStartedTicks);
            break;
        case kFlowState:
            if (goFishGame) goFishGame->Advance();
            break;
        default:
            ROOM_ASSERT("false");
            break;
    }
}

void GoFishRoomScript::RetireChild() {
    if (!m_poChild) return;
    m_retired.push_back(m_poChild);
    m_poChild = nullptr;
}

void GoFishRoomScript::StartChild(kivScript* child) {
    RetireChild();
    SetScript(child);
}

void GoFishRoomScript::DeleteRetired() {
    // A script deleted here may retire nothing more: none of them runs now.
    std::vector<kivScript*> retired;
    retired.swap(m_retired);
    for (kivScript* script : retired) delete script;
}

// ---- GoFishRoom

GoFishRoom::GoFishRoom() : m_pHooks(std::make_unique<GoFishTableHooks>(*this)) {
    goFishRoom = this;
}

GoFishRoom::~GoFishRoom() {
    goFishRoom = nullptr;
    // The scripts reach the game objects: they go first.
    SetScript(nullptr);
    delete goFishState;
    goFishState = nullptr;
    delete goFishGame;
    goFishGame = nullptr;
    m_pHooks->SetAI(nullptr);
    delete goFishAI;
    goFishAI = nullptr;
    delete goFishDisplay;
    goFishDisplay = nullptr;
}

GoFishRoomScript* GoFishRoom::GetRoomScript() const {
    return static_cast<GoFishRoomScript*>(GetScript());
}

void GoFishRoom::Init() {
    CardRoom::Init();
    goFishState = new GoFishState(m_pHooks.get());
    goFishState->Init();
    goFishAI = new GoFishAI(m_pHooks.get());
    goFishAI->Init();
    m_pHooks->SetAI(goFishAI);
    goFishGame = new GoFishGame(goFishState, goFishAI, m_pHooks.get());
    goFishGame->InitTutorialPanel();
    goFishDisplay = new GoFishDisplay;
    goFishDisplay->Init();

    SetScript(new GoFishRoomScript);
    GetScript()->ClearTimer();
    goFishGame->NewGame();
    // Getting Started first; the deal follows it.
    GetScript()->SetNextStateTicks(0, 0);
}

void GoFishRoom::Doit() {
    if (GoFishRoomScript* script = GetRoomScript()) script->DeleteRetired();
    CardRoom::Doit();
}

void GoFishRoom::UpdateGameMenuItems() {
    DisableMenuItem(GOFISH_ROOM_ID);
}

void GoFishRoom::Refresh() {
    if (goFishDisplay) goFishDisplay->Refresh();
}

bool GoFishRoom::IsGameOver() {
    // No confirmation is needed before the human has clicked a card.
    return !goFishState || goFishState->IsFreshGame();
}

void GoFishRoom::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (goFishGame) goFishGame->NewGame();
}

void GoFishRoom::SaveState(void* block) {
    if (block && goFishGame) goFishGame->SaveState(static_cast<uint8_t*>(block), GOFISH_STATE_BLOCK_SIZE);
}

void GoFishRoom::RestoreState(const void* block) {
    if (block && goFishGame)
        goFishGame->RestoreState(static_cast<const uint8_t*>(block), GOFISH_STATE_BLOCK_SIZE);
}

void GoFishRoom::OnPlayersChanged(int restart, int character) {
    if (!goFishDisplay) return;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) goFishDisplay->GetPlayer(seat)->Refresh(true);
}

void GoFishRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    dialog->AddParagraph(GetPlatformString("SID_GOFISH_GETTINGSTARTED1"), 0, 5);
    dialog->AddParagraph(GetPlatformString("SID_GOFISH_GETTINGSTARTED2"), 1, 3);
    dialog->AddParagraph(GetPlatformString("SID_GOFISH_GETTINGSTARTED3"), 2, 3);
}

int GoFishRoom::GetSeatX(int seat) {
    return ValidSeat(seat) ? kSeatAnchors[seat].x : 0;
}

int GoFishRoom::GetSeatY(int seat) {
    return ValidSeat(seat) ? kSeatAnchors[seat].y : 0;
}

int GoFishRoom::GetSeatBalloonX(int seat) {
    return ValidSeat(seat) ? kSeatAnchors[seat].x + kBalloonDx[seat] : 0;
}

int GoFishRoom::GetSeatBalloonY(int seat) {
    return ValidSeat(seat) ? kSeatAnchors[seat].y + kBalloonDy : 0;
}

Character* GoFishRoom::GetActiveCharacter() {
    if (!goFishState || goFishState->IsGameOver()) return nullptr;
    const int seat = goFishState->GetCurrentPlayer();
    Shell* shell = GetShell();
    return ValidSeat(seat) && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

int GoFishRoom::GetHoverHint(kivFeature* feature, int, int) {
    return goFishDisplay ? goFishDisplay->GetHoverHint(feature) : 0;
}

int GoFishRoom::GetHintId() const {
    return goFishState ? goFishState->GetHintId(goFishGame && goFishGame->IsBusy()) : 0;
}

void GoFishRoom::ShowHintMessage() {
    ShowHintId(GetHintId());
}

void GoFishRoom::ShowHint() {
    if (goFishDisplay) goFishDisplay->ShowHint(GetHintId());
}

void GoFishRoom::ShowHintPointer() {
    if (goFishDisplay) goFishDisplay->ShowHintPointer(GetHintId());
}

bool GoFishRoom::IsGameFinished() const {
    return goFishState && goFishState->IsGameOver();
}

int GoFishRoom::GetSoleWinner() const {
    if (!IsGameFinished()) return -1;
    const int leader = goFishState->GetLeadingSeat(true);
    return ValidSeat(leader) && !goFishState->IsTie() ? leader : -1;
}

void GoFishRoom::CueRoomScript(int ticks) {
    if (kivScript* script = GetScript()) script->SetNextStateTicks(kFlowState, ticks);
}

void GoFishRoom::StartScript(kivScript* script) {
    GoFishRoomScript* room = GetRoomScript();
    if (!room) {
        delete script;
        return;
    }
    room->SetNextStateTicks(kFlowState, -1);
    room->ClearTimer();
    room->StartChild(script);
}

void GoFishRoom::EndScript(int ticks, bool toFlow) {
    GoFishRoomScript* room = GetRoomScript();
    if (!room) return;
    if (toFlow)
        room->SetNextStateTicks(kFlowState, 0);
    else
        room->SetTimer(ticks);
    room->RetireChild();
}

void GoFishRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {
    GoFishBuildSettingsPage(dialog, goFishState);
}

void GoFishRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!goFishState) return;
    GoFishApplySettings(dialog, goFishState);
    // The next computer request uses the new skill; the game goes on.
    if (goFishGame && goFishGame->IsBusy())
        OnPlayersChanged(0, 0);
    else
        Refresh();
}
