#include "Card/oldmaid/oldmaidroom.h"

#include "Card/cardroomhost.h"
#include "Card/oldmaid/oldmaidanimations.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidsettingspage.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/oldmaid/oldmaidtable.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/characterlines.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "oldmaidroom", __LINE__)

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
    void RunDealScript() override {
        if (OldMaidTable* table = m_room.GetTable()) m_room.RunAnimation(new OldMaidDealScript(*table));
    }
    void RunPickCardScript(int displaySlot, int cardSlot) override {
        if (OldMaidTable* table = m_room.GetTable())
            m_room.RunAnimation(new OldMaidPickCardScript(*table, displaySlot, cardSlot));
    }
    void RunRemoveSinglePairScript(int first, int second) override {
        if (OldMaidTable* table = m_room.GetTable())
            m_room.RunAnimation(new OldMaidRemoveSinglePairScript(*table, first, second));
    }
    void RunHandDoneScript() override {
        if (OldMaidTable* table = m_room.GetTable()) m_room.RunAnimation(new OldMaidHandDoneScript(*table));
    }

    void RefreshDisplay() override {
        if (OldMaidDisplay* display = Display()) display->Refresh();
    }
    void ResetDisplay() override {
        if (OldMaidDisplay* display = Display()) display->Reset();
    }
    void ShowStandings(bool atGameOver) override {
        if (OldMaidDisplay* display = Display()) display->ShowStandings(atGameOver);
    }
    void SetCardHighlight(int seat, int slot, bool on) override {
        if (OldMaidCardDisplay* card = Card(seat, slot)) card->SetHighlight(on);
    }
    bool IsCardHighlighted(int seat, int slot) override {
        OldMaidCardDisplay* card = Card(seat, slot);
        return card && card->IsHighlighted();
    }
    void ShowTutorialSwitchCel(int cel) override {
        if (OldMaidDisplay* display = Display()) display->ShowSwitchCel(cel);
    }

private:
    OldMaidDisplay* Display() const {
        OldMaidTable* table = m_room.GetTable();
        return table ? &table->GetDisplay() : nullptr;
    }
    OldMaidCardDisplay* Card(int seat, int slot) {
        OldMaidDisplay* display = Display();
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
            if (OldMaidTable* table = m_room.GetTable()) table->Advance();
            break;
        default:
            ROOM_ASSERT("false");
            break;
    }
}

OldMaidTable* FindOpenOldMaidTable() {
    Shell* shell = GetShell();
    auto* room = shell ? dynamic_cast<OldMaidRoom*>(shell->GetCurrentRoom()) : nullptr;
    return room ? room->GetTable() : nullptr;
}

OldMaidRoom::OldMaidRoom() : m_pHooks(std::make_unique<OldMaidTableHooks>(*this)) {}

OldMaidRoom::~OldMaidRoom() {
    // The animations reach the table: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    m_pTable.reset();
}

void OldMaidRoom::Init() {
    CardRoom::Init();
    m_pTable = std::make_unique<OldMaidTable>(*this, *m_pHooks);

    SetScript(new OldMaidRoomScript(*this));
    GetScript()->ClearTimer();
    m_pTable->GetGame().NewGame();
    // Getting Started first; the new game's first step follows it.
    GetScript()->SetNextStateTicks(kGettingStartedState, 0);
}

void OldMaidRoom::Doit() {
    CardRoom::Doit();
    if (m_pTable && !m_pTable->GetGame().IsTurnEnded()) m_pTable->GetGame().ShowPairHint();
}

void OldMaidRoom::UpdateGameMenuItems() {
    DisableMenuItem(OLDMAID_ROOM_ID);
}

void OldMaidRoom::Refresh() {
    if (m_pTable) m_pTable->GetDisplay().Refresh();
}

bool OldMaidRoom::IsGameOver() {
    return !m_pTable || m_pTable->GetState().IsFreshGame();
}

void OldMaidRoom::NewGame(bool force) {
    if (!force && ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"), GetString("SID_OLDMAID_OLDMAID"),
                                 plat::MB_YESNO) != plat::IDYES)
        return;
    CardRoom::NewGame(force);
    if (m_pTable) m_pTable->GetGame().NewGame();
}

void OldMaidRoom::SaveState(void* block) {
    if (block && m_pTable)
        m_pTable->GetGame().SaveState(static_cast<uint8_t*>(block), OLDMAID_STATE_BLOCK_SIZE);
}

void OldMaidRoom::RestoreState(const void* block) {
    // A damaged block leaves the game as it was.
    if (block && m_pTable)
        m_pTable->GetGame().RestoreState(static_cast<const uint8_t*>(block), OLDMAID_STATE_BLOCK_SIZE);
}

void OldMaidRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                    int base) {
    if (m_pTable) OldMaidBuildSettingsPage(dialog, m_pTable->GetGame());
}

void OldMaidRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!m_pTable) return;
    OldMaidApplySettings(dialog, m_pTable->GetGame());
    OldMaidDisplay& display = m_pTable->GetDisplay();
    // Laid out again, the table loses the frames of a hint that tutorial mode no longer gives;
    // while cards fly only the figures and the switch change.
    if (!HasActiveScript()) {
        display.Refresh();
        return;
    }
    display.RefreshCharacters();
    if (OldMaidTutorialSwitch* tutorialSwitch = display.GetTutorialSwitch()) tutorialSwitch->Show();
}

void OldMaidRoom::OnPlayersChanged(int restart, int character) {
    if (m_pTable) m_pTable->GetDisplay().RefreshCharacters();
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
    if (!m_pTable) return nullptr;
    const OldMaidState& state = m_pTable->GetState();
    const int seat = state.GetCurrentPlayer();
    if (seat < 0 || state.IsDealPending() || state.IsGameOver()) return nullptr;
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

int OldMaidRoom::GetHoverHint(kivFeature* feature, int, int) {
    return m_pTable ? m_pTable->GetDisplay().GetHoverHint(feature) : 0;
}

int OldMaidRoom::GetHintId() const {
    if (!m_pTable) return 0;
    const OldMaidState& state = m_pTable->GetState();
    const int giver = OldMaidState::PreviousSeat(state.GetCurrentPlayer());
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(giver) : nullptr;
    return state.GetHintId(m_pTable->GetGame().IsBusy(), player ? player->GetCharacterId() : NOBODY);
}

void OldMaidRoom::ShowHintMessage() {
    ShowHintId(GetHintId());
}

void OldMaidRoom::ShowHint() {
    if (m_pTable) m_pTable->GetDisplay().ShowHint(GetHintId());
}

void OldMaidRoom::ShowHintPointer() {
    if (m_pTable) m_pTable->GetDisplay().ShowHintPointer();
}

bool OldMaidRoom::IsGameFinished() const {
    return m_pTable && m_pTable->GetState().IsGameOver();
}

void OldMaidRoom::CueRoomScript(int ticks) {
    CueScriptState(kRoomScriptState, ticks);
}

void OldMaidRoom::RunAnimation(kivScript* script) {
    RunChildScript(kRoomScriptState, script);
}
