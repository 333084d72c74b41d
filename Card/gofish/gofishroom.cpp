#include "Card/gofish/gofishroom.h"

#include "Card/cardroomhost.h"
#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishanimations.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishsettingspage.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "gofishroom", __LINE__)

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

    void StartDealScript() override {
        if (GoFishTable* table = m_room.GetTable()) m_room.StartScript(new GoFishDealScript(*table));
    }
    void StartRemoveFourOfAKindScript(int i1, int i2, int i3, int i4) override {
        if (GoFishTable* table = m_room.GetTable())
            m_room.StartScript(new GoFishRemoveFourOfAKindScript(*table, i1, i2, i3, i4));
    }
    void StartAskForCardsScript() override {
        if (GoFishTable* table = m_room.GetTable()) m_room.StartScript(new GoFishAskForCardsScript(*table));
    }
    void StartFishForCardsScript(int fish) override {
        if (GoFishTable* table = m_room.GetTable())
            m_room.StartScript(new GoFishFishForCardsScript(*table, table->GetDisplay().GetFish(fish)));
    }
    void StartRefillEmptyHandScript() override {
        if (GoFishTable* table = m_room.GetTable())
            m_room.StartScript(new GoFishRefillEmptyHandScript(*table));
    }
    bool PlayWinAnimation() override {
        m_room.PlayWinAnimation(m_room.GetScript(), 0, -1);
        return true;
    }

    void RefreshDisplay() override {
        if (GoFishDisplay* display = Display()) display->Refresh();
    }
    void ResetDisplay() override {
        if (GoFishDisplay* display = Display()) display->Reset();
    }
    void StartPond() override {
        if (GoFishDisplay* display = Display()) display->StartPond();
    }
    void HideBalloons() override {
        if (GoFishDisplay* display = Display()) display->HideBalloons();
    }
    void StartBottleBlinking(int seat) override {
        GoFishDisplay* display = Display();
        if (display && ValidSeat(seat)) display->GetPlayer(seat)->GetBottle()->SetBlinking(true);
    }
    void ShowStandings(bool gameOver) override {
        if (GoFishDisplay* display = Display())
            display->ShowStandings(gameOver);
        else
            m_room.CueRoomScript(0);
    }

    bool IsFishCatchable(int fish) override {
        GoFishFish* f = Fish(fish);
        return f && f->IsCatchable();
    }
    bool IsFishHidden(int fish) override {
        GoFishFish* f = Fish(fish);
        return !f || f->IsHidden();
    }
    int GetFishX(int fish) override {
        GoFishFish* f = Fish(fish);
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
    GoFishDisplay* Display() const {
        GoFishTable* table = m_room.GetTable();
        return table ? &table->GetDisplay() : nullptr;
    }
    GoFishFish* Fish(int fish) const {
        GoFishDisplay* display = Display();
        return display ? display->GetFish(fish) : nullptr;
    }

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
            m_room.ShowGettingStarted(false, true);
            SetNextStateTicks(kFlowState, kGettingStartedTicks);
            break;
        case kFlowState:
            if (GoFishTable* table = m_room.GetTable()) table->GetGame().Advance();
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

GoFishTable* FindOpenGoFishTable() {
    Shell* shell = GetShell();
    auto* room = shell ? dynamic_cast<GoFishRoom*>(shell->GetCurrentRoom()) : nullptr;
    return room ? room->GetTable() : nullptr;
}

GoFishRoom::GoFishRoom() : m_pHooks(std::make_unique<GoFishTableHooks>(*this)) {}

GoFishRoom::~GoFishRoom() {
    // The scripts reach the table: they go first.
    SetScript(nullptr);
    m_pTable.reset();
}

GoFishRoomScript* GoFishRoom::GetRoomScript() const {
    return static_cast<GoFishRoomScript*>(GetScript());
}

void GoFishRoom::Init() {
    CardRoom::Init();
    m_pTable = std::make_unique<GoFishTable>(*this, *m_pHooks);

    SetScript(new GoFishRoomScript(*this));
    GetScript()->ClearTimer();
    m_pTable->GetGame().NewGame();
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
    if (m_pTable) m_pTable->GetDisplay().Refresh();
}

bool GoFishRoom::IsGameOver() {
    // No confirmation is needed before the human has clicked a card.
    return !m_pTable || m_pTable->GetState().IsFreshGame();
}

void GoFishRoom::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (m_pTable) m_pTable->GetGame().NewGame();
}

void GoFishRoom::SaveState(void* block) {
    if (block && m_pTable)
        m_pTable->GetGame().SaveState(static_cast<uint8_t*>(block), GOFISH_STATE_BLOCK_SIZE);
}

void GoFishRoom::RestoreState(const void* block) {
    if (block && m_pTable)
        m_pTable->GetGame().RestoreState(static_cast<const uint8_t*>(block), GOFISH_STATE_BLOCK_SIZE);
}

void GoFishRoom::OnPlayersChanged(int restart, int character) {
    if (!m_pTable) return;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        m_pTable->GetDisplay().GetPlayer(seat)->Refresh(true);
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
    if (!m_pTable || m_pTable->GetState().IsGameOver()) return nullptr;
    const int seat = m_pTable->GetState().GetCurrentPlayer();
    Shell* shell = GetShell();
    return ValidSeat(seat) && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

int GoFishRoom::GetHoverHint(kivFeature* feature, int, int) {
    return m_pTable ? m_pTable->GetDisplay().GetHoverHint(feature) : 0;
}

int GoFishRoom::GetHintId() const {
    return m_pTable ? m_pTable->GetState().GetHintId(m_pTable->GetGame().IsBusy()) : 0;
}

void GoFishRoom::ShowHintMessage() {
    ShowHintId(GetHintId());
}

void GoFishRoom::ShowHint() {
    if (m_pTable) m_pTable->GetDisplay().ShowHint(GetHintId());
}

void GoFishRoom::ShowHintPointer() {
    if (m_pTable) m_pTable->GetDisplay().ShowHintPointer(GetHintId());
}

bool GoFishRoom::IsGameFinished() const {
    return m_pTable && m_pTable->GetState().IsGameOver();
}

int GoFishRoom::GetSoleWinner() const {
    if (!IsGameFinished()) return -1;
    const GoFishState& state = m_pTable->GetState();
    const int leader = state.GetLeadingSeat(true);
    return ValidSeat(leader) && !state.IsTie() ? leader : -1;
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
    GoFishBuildSettingsPage(dialog, m_pTable ? &m_pTable->GetState() : nullptr);
}

void GoFishRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!m_pTable) return;
    GoFishApplySettings(dialog, &m_pTable->GetState());
    // The next computer request uses the new skill; the game goes on.
    if (m_pTable->GetGame().IsBusy())
        OnPlayersChanged(0, 0);
    else
        Refresh();
}
