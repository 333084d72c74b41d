#include "Card/oldmaid/oldmaidroom.h"

#include "Card/cardroomhost.h"
#include "Card/oldmaid/oldmaidai.h"
#include "Card/oldmaid/oldmaidanimations.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidsettingspage.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/characterlines.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "oldmaidroom", __LINE__)

OldMaidRoom* pOldMaidRoom = nullptr;

namespace {

constexpr int kRoomScriptState = 1;
constexpr int kGettingStartedState = 0;
constexpr int kGettingStartedTicks = 10;

// What the turn flow asks of the room beyond every card game's host: the room script, the
// animations, the standings and the table's highlights.
class OldMaidTableHooks final : public OldMaidRoomHooks, public CardRoomHost {
public:
    explicit OldMaidTableHooks(OldMaidRoom& room) : CardRoomHost(room, OLDMAID_GAME_NUMBER), m_room(room) {}

    void CueRoomScript(int ticks) override { m_room.CueRoomScript(ticks); }
    void RunDealScript() override { m_room.RunAnimation(new OldMaidDealScript(m_room)); }
    void RunPickCardScript(int displaySlot, int cardSlot) override {
        m_room.RunAnimation(new OldMaidPickCardScript(m_room, displaySlot, cardSlot));
    }
    void RunRemoveSinglePairScript(int first, int second) override {
        m_room.RunAnimation(new OldMaidRemoveSinglePairScript(m_room, first, second));
    }
    void RunHandDoneScript() override { m_room.RunAnimation(new OldMaidHandDoneScript(m_room)); }

    void RefreshDisplay() override {
        if (OldMaidDisplay* display = m_room.GetDisplay()) display->Refresh();
    }
    void ResetDisplay() override {
        if (OldMaidDisplay* display = m_room.GetDisplay()) display->Reset();
    }
    void ShowStandings(bool atGameOver) override {
        if (OldMaidDisplay* display = m_room.GetDisplay()) display->ShowStandings(atGameOver);
    }
    void SetCardHighlight(int seat, int slot, bool on) override {
        if (OldMaidCardDisplay* card = Card(seat, slot)) card->SetHighlight(on);
    }
    bool IsCardHighlighted(int seat, int slot) override {
        OldMaidCardDisplay* card = Card(seat, slot);
        return card && card->IsHighlighted();
    }
    void ShowTutorialSwitchCel(int cel) override {
        if (OldMaidDisplay* display = m_room.GetDisplay()) display->ShowSwitchCel(cel);
    }

private:
    OldMaidCardDisplay* Card(int seat, int slot) {
        OldMaidDisplay* display = m_room.GetDisplay();
        if (!display || seat < 0 || seat >= OLDMAID_NUM_PLAYERS) return nullptr;
        return display->GetPlayer(seat)->GetCard(slot);
    }

    OldMaidRoom& m_room;
};

}  // namespace

void OldMaidRoomScript::HandleState() {
    switch (GetState()) {
        case kGettingStartedState:
            m_room.ShowGettingStarted(false, true);
            SetNextStateTicks(kRoomScriptState, kGettingStartedTicks);
            break;
        case kRoomScriptState:
            if (OldMaidGame* game = m_room.GetGame()) {
                game->Advance();
                game->ClearTurnEnded();
            }
            break;
        default:
            ROOM_ASSERT("false");
            break;
    }
}

OldMaidRoom::OldMaidRoom() : m_pHooks(std::make_unique<OldMaidTableHooks>(*this)) {
    pOldMaidRoom = this;
}

OldMaidRoom::~OldMaidRoom() {
    pOldMaidRoom = nullptr;
    // The animations reach the game objects: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    delete m_pState;
    m_pState = pOldMaidState = nullptr;
    delete m_pGame;
    m_pGame = pOldMaidGame = nullptr;
    delete m_pAI;
    m_pAI = pOldMaidAI = nullptr;
    delete m_pDisplay;
    m_pDisplay = pOldMaidDisplay = nullptr;
}

void OldMaidRoom::Init() {
    CardRoom::Init();
    m_pState = pOldMaidState = new OldMaidState(m_pHooks.get());
    m_pState->Init();
    m_pAI = pOldMaidAI = new OldMaidAI(m_pHooks.get());
    m_pAI->Init();
    m_pGame = pOldMaidGame = new OldMaidGame(m_pState, m_pAI, m_pHooks.get());
    m_pGame->InitTutorialPanel();
    m_pDisplay = pOldMaidDisplay = new OldMaidDisplay(*this);
    m_pDisplay->Init();

    SetScript(new OldMaidRoomScript(*this));
    GetScript()->ClearTimer();
    m_pGame->NewGame();
    // Getting Started first; the new game's first step follows it.
    GetScript()->SetNextStateTicks(kGettingStartedState, 0);
}

void OldMaidRoom::Doit() {
    CardRoom::Doit();
    if (m_pGame && !m_pGame->IsTurnEnded()) m_pGame->ShowPairHint();
}

void OldMaidRoom::UpdateGameMenuItems() {
    DisableMenuItem(OLDMAID_ROOM_ID);
}

void OldMaidRoom::Refresh() {
    if (m_pDisplay) m_pDisplay->Refresh();
}

bool OldMaidRoom::IsGameOver() {
    return !m_pState || m_pState->IsFreshGame();
}

void OldMaidRoom::NewGame(bool force) {
    if (!force && ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"), GetString("SID_OLDMAID_OLDMAID"),
                                 plat::MB_YESNO) != plat::IDYES)
        return;
    CardRoom::NewGame(force);
    if (m_pGame) m_pGame->NewGame();
}

void OldMaidRoom::SaveState(void* block) {
    if (block && m_pGame) m_pGame->SaveState(static_cast<uint8_t*>(block), OLDMAID_STATE_BLOCK_SIZE);
}

void OldMaidRoom::RestoreState(const void* block) {
    // A damaged block leaves the game as it was.
    if (block && m_pGame) m_pGame->RestoreState(static_cast<const uint8_t*>(block), OLDMAID_STATE_BLOCK_SIZE);
}

void OldMaidRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                    int base) {
    if (m_pGame) OldMaidBuildSettingsPage(dialog, *m_pGame);
}

void OldMaidRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!m_pGame || !m_pDisplay) return;
    OldMaidApplySettings(dialog, *m_pGame);
    // Laid out again, the table loses the frames of a hint that tutorial mode no longer gives;
    // while cards fly only the figures and the switch change.
    if (!HasActiveScript()) {
        m_pDisplay->Refresh();
        return;
    }
    m_pDisplay->RefreshCharacters();
    if (OldMaidTutorialSwitch* tutorialSwitch = m_pDisplay->GetTutorialSwitch()) tutorialSwitch->Show();
}

void OldMaidRoom::OnPlayersChanged(int restart, int character) {
    if (m_pDisplay) m_pDisplay->RefreshCharacters();
}

void OldMaidRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    static const char* const paragraphs[] = {"SID_OLDMAID_GETTINGSTARTED1", "SID_OLDMAID_GETTINGSTARTED2",
                                             "SID_OLDMAID_GETTINGSTARTED3", "SID_OLDMAID_GETTINGSTARTED4"};
    static const int lines[] = {3, 3, 4, 5};
    for (int n = 0; n < 4; n++) dialog->AddParagraph(GetPlatformString(paragraphs[n]), n, lines[n]);
}

int OldMaidRoom::GetSeatX(int seat) {
    if (seat < 0 || seat >= OLDMAID_NUM_PLAYERS) return 0;
    return OldMaidDisplay::GetSeatLayout(seat).character.x;
}

int OldMaidRoom::GetSeatY(int seat) {
    if (seat < 0 || seat >= OLDMAID_NUM_PLAYERS) return 0;
    return OldMaidDisplay::GetSeatLayout(seat).character.y;
}

int OldMaidRoom::GetSeatBalloonX(int seat) {
    static const int offsets[OLDMAID_NUM_PLAYERS] = {76, 93, 93, -29};
    const int offset =
        seat >= 0 && seat < OLDMAID_NUM_PLAYERS ? offsets[OldMaidState::ToScreenSeat(seat)] : 0;
    return GetSeatX(seat) + offset;
}

Character* OldMaidRoom::GetActiveCharacter() {
    if (!m_pState || !m_pGame) return nullptr;
    const int seat = m_pState->GetCurrentPlayer();
    if (seat < 0 || m_pState->IsDealPending() || m_pState->IsGameOver()) return nullptr;
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

int OldMaidRoom::GetHoverHint(kivFeature* feature, int, int) {
    return m_pDisplay ? m_pDisplay->GetHoverHint(feature) : 0;
}

int OldMaidRoom::GetHintId() const {
    if (!m_pState) return 0;
    const int giver = OldMaidState::PreviousSeat(m_pState->GetCurrentPlayer());
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(giver) : nullptr;
    return m_pState->GetHintId(m_pGame && m_pGame->IsBusy(), player ? player->GetCharacterId() : NOBODY);
}

void OldMaidRoom::ShowHintMessage() {
    ShowHintId(GetHintId());
}

void OldMaidRoom::ShowHint() {
    if (m_pDisplay) m_pDisplay->ShowHint(GetHintId());
}

void OldMaidRoom::ShowHintPointer() {
    if (m_pDisplay) m_pDisplay->ShowHintPointer();
}

bool OldMaidRoom::IsGameFinished() const {
    return m_pState && m_pState->IsGameOver();
}

void OldMaidRoom::CueRoomScript(int ticks) {
    CueScriptState(kRoomScriptState, ticks);
}

void OldMaidRoom::RunAnimation(kivScript* script) {
    RunChildScript(kRoomScriptState, script);
}
