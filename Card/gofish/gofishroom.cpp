/*
 * Connects the Go Fish turn flow to the room's table and runs the flow's animations one at a time.
 * An animation started by a hook reaches StartScript, which halts the room script's own timer and
 * makes the animation its child; EndScript wakes the room script again and retires the child.
 * Retired scripts are deleted at the start of a later Doit or with the room script, so a script
 * can end itself while its own code is still running. The rest answers the shell's questions from
 * the table's state, with a fallback when no table is open.
 */
#include "Card/gofish/gofishroom.h"

#include "Card/cardroomhost.h"
#include "Card/cardroomsetup.h"
#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishanimations.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishsettingspage.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace {

// The state left pending in the room script while an animation runs, so that whatever wakes the
// script next resumes the flow.
constexpr int kFlowState = 1;
// Where the characters' speech balloons are anchored, by seat.
constexpr GoFishPoint kSeatAnchors[GOFISH_NUM_PLAYERS] = {{273, 381}, {95, 209}, {392, 70}, {605, 209}};
constexpr int kBalloonDx[GOFISH_NUM_PLAYERS] = {76, -17, -17, 81};
constexpr int kBalloonDy = 83;

bool ValidSeat(int seat) {
    return seat >= 0 && seat < GOFISH_NUM_PLAYERS;
}

}  // namespace

// ---- GoFishTableHooks

void GoFishTableHooks::StartAnimation(kivScript* script) {
    // The unchecked cast holds because GoFishRoom is the room type built with this hooks class.
    static_cast<GoFishRoom&>(TableRoom()).StartScript(script);
}

void GoFishTableHooks::StartDealAnimation() {
    StartTableAnimation<GoFishDealScript>();
}

void GoFishTableHooks::StartRemoveFourOfAKindAnimation(int i1, int i2, int i3, int i4) {
    StartTableAnimation<GoFishRemoveFourOfAKindScript>(i1, i2, i3, i4);
}

void GoFishTableHooks::StartAskForCardsAnimation() {
    StartTableAnimation<GoFishAskForCardsScript>();
}

void GoFishTableHooks::StartFishForCardsAnimation(int fish) {
    // The number is turned into the display's fish first, since the script works on the fish
    // itself.
    if (GoFishTable* table = GetTable())
        StartAnimation(new GoFishFishForCardsScript(*table, table->GetDisplay().GetFish(fish)));
}

void GoFishTableHooks::StartRefillEmptyHandAnimation() {
    StartTableAnimation<GoFishRefillEmptyHandScript>();
}

void GoFishTableHooks::RefreshDisplay() {
    if (GoFishTable* table = GetTable()) table->GetDisplay().Refresh();
}

void GoFishTableHooks::StartPond() {
    if (GoFishTable* table = GetTable()) table->GetDisplay().StartPond();
}

void GoFishTableHooks::HideBalloons() {
    if (GoFishTable* table = GetTable()) table->GetDisplay().HideBalloons();
}

void GoFishTableHooks::StartBottleBlinking(int seat) {
    GoFishTable* table = GetTable();
    if (table && ValidSeat(seat)) table->GetDisplay().GetPlayer(seat)->GetBottle()->SetBlinking(true);
}

void GoFishTableHooks::ShowStandings(bool gameOver) {
    // Without a table there are no standings to wait for, so the room script is cued at once and
    // the flow does not stall.
    if (GoFishTable* table = GetTable())
        table->GetDisplay().ShowStandings(gameOver);
    else
        CueRoomScript(0);
}

GoFishFish* GoFishTableHooks::Fish(int fish) const {
    GoFishTable* table = GetTable();
    return table ? table->GetDisplay().GetFish(fish) : nullptr;
}

bool GoFishTableHooks::IsFishCatchable(int fish) {
    GoFishFish* f = Fish(fish);
    return f && f->IsCatchable();
}

// A missing fish counts as hidden, and likewise as not catchable, so callers need no separate
// check for it.
bool GoFishTableHooks::IsFishHidden(int fish) {
    GoFishFish* f = Fish(fish);
    return !f || f->IsHidden();
}

int GoFishTableHooks::GetFishX(int fish) {
    GoFishFish* f = Fish(fish);
    return f ? f->GetX() : 0;
}

bool GoFishTableHooks::IsSpeechOn() {
    Shell* shell = GetShell();
    return shell && shell->IsSpeechOn(false);
}

bool GoFishTableHooks::IsFirstPlayerHuman() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(0) : nullptr;
    return player && player->IsHuman();
}

// ---- GoFishRoomScript

GoFishRoomScript::GoFishRoomScript(GoFishRoom& room) : CardTableRoomScript(room) {}

// The list owns its scripts, so those still waiting for a frame must be deleted here.
GoFishRoomScript::~GoFishRoomScript() {
    DeleteRetired();
}

// Moves ownership from the child pointer to the list without deleting, because the caller may be
// the child itself. With no child it does nothing, so StartChild and EndScript can call it freely.
void GoFishRoomScript::RetireChild() {
    if (!m_poChild) return;
    m_retired.push_back(m_poChild);
    m_poChild = nullptr;
}

void GoFishRoomScript::StartChild(kivScript* child) {
    // Retiring first means SetScript finds no old child, which may still be running, to replace.
    RetireChild();
    SetScript(child);
}

void GoFishRoomScript::DeleteRetired() {
    // A script deleted here may retire nothing more: none of them runs now.
    std::vector<kivScript*> retired;
    // The list is emptied before the first delete, so no script can be found in it and deleted
    // twice.
    retired.swap(m_retired);
    for (kivScript* script : retired) delete script;
}

// ---- GoFishRoom

GoFishTable* FindOpenGoFishTable() {
    return GoFishRoom::FindOpenTable();
}

GoFishRoom::GoFishRoom() : CardHintTableRoom(GOFISH_GAME_NUMBER) {}

GoFishRoom::~GoFishRoom() {
    // The room script's retired animations reach the table too: the whole script goes first.
    SetScript(nullptr);
}

CardTableRoomScript* GoFishRoom::MakeRoomScript() {
    return new GoFishRoomScript(*this);
}

// The unchecked cast relies on MakeRoomScript creating this type; callers must still test for
// null.
GoFishRoomScript* GoFishRoom::GetRoomScript() const {
    return static_cast<GoFishRoomScript*>(GetScript());
}

void GoFishRoom::Init() {
    CardRoom::Init();
    // The table must be open before the next line, which reaches the game through GetTable.
    OpenTable(std::make_unique<GoFishTable>(*this, GetHooks()));
    GetTable()->GetGame().NewGame();
    // Getting Started first; the deal follows it.
    CueGettingStarted();
}

void GoFishRoom::Doit() {
    // Done before the base class runs the frame's scripts, when no retired script is still
    // executing. One retired during this frame therefore lives until the next.
    if (GoFishRoomScript* script = GetRoomScript()) script->DeleteRetired();
    CardTableRoom::Doit();
}

void GoFishRoom::UpdateGameMenuItems() {
    DisableMenuItem(GOFISH_ROOM_ID);
}

// True for a game not yet begun and for a room without a table; the real end of a game is what
// GetSoleWinner tests with IsGameFinished.
bool GoFishRoom::IsGameOver() {
    return !GetTable() || GetTable()->GetState().IsFreshGame();
}

void GoFishRoom::RestoreState(const void* block) {
    // The block must hold GOFISH_STATE_BLOCK_SIZE bytes: the size is passed on, not measured.
    if (block && GetTable())
        GetTable()->GetGame().RestoreState(static_cast<const uint8_t*>(block), GOFISH_STATE_BLOCK_SIZE);
}

void GoFishRoom::OnPlayersChanged(int restart, int character) {
    if (!GetTable()) return;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        GetTable()->GetDisplay().GetPlayer(seat)->Refresh(true);
}

void GoFishRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_GOFISH_GETTINGSTARTED1", 5},
                                                              {"SID_GOFISH_GETTINGSTARTED2", 3},
                                                              {"SID_GOFISH_GETTINGSTARTED3", 3}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

// Gives the seat's anchor and then a second point offset from it. Seat 1 is anchored at (95, 209),
// so its second point is (95 - 17, 209 + 83) = (78, 292). An invalid seat gets an empty place.
CardSeatPlace GoFishRoom::GetSeatPlace(int seat) {
    if (!ValidSeat(seat)) return {};
    const GoFishPoint at = kSeatAnchors[seat];
    return {at.x, at.y, at.x + kBalloonDx[seat], at.y + kBalloonDy};
}

Character* GoFishRoom::GetActiveCharacter() {
    if (!GetTable() || GetTable()->GetState().IsGameOver()) return nullptr;
    const int seat = GetTable()->GetState().GetCurrentPlayer();
    Shell* shell = GetShell();
    return ValidSeat(seat) && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

int GoFishRoom::GetHintId() const {
    return GetTable() ? GetTable()->GetState().GetHintId(GetTable()->GetGame().IsBusy()) : 0;
}

int GoFishRoom::GetSoleWinner() const {
    if (!IsGameFinished()) return -1;
    const GoFishState& state = GetTable()->GetState();
    const int leader = state.GetLeadingSeat(true);
    return ValidSeat(leader) && !state.IsTie() ? leader : -1;
}

// Takes ownership of the script: with no room script to run it, it is deleted here, so the caller
// must not use it afterwards.
void GoFishRoom::StartScript(kivScript* script) {
    GoFishRoomScript* room = GetRoomScript();
    if (!room) {
        delete script;
        return;
    }
    // Leaves the flow state pending with no delay running and clears the timer, so the flow cannot
    // move on under the animation.
    room->SetNextStateTicks(kFlowState, -1);
    room->ClearTimer();
    room->StartChild(script);
}

void GoFishRoom::EndScript(int ticks, bool toFlow) {
    GoFishRoomScript* room = GetRoomScript();
    if (!room) return;
    // To the flow, state 1 is set with no delay and `ticks` is ignored. Otherwise only the timer
    // is set, since StartScript has already left state 1 pending.
    if (toFlow)
        room->SetNextStateTicks(kFlowState, 0);
    else
        room->SetTimer(ticks);
    room->RetireChild();
}

void GoFishRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {
    GoFishBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

void GoFishRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!GetTable()) return;
    // Settings are written to the state first, so the refresh below shows them. While the game is
    // busy only the seats are refreshed, not the whole room.
    GoFishApplySettings(dialog, &GetTable()->GetState());
    // The next computer request uses the new skill; the game goes on.
    if (GetTable()->GetGame().IsBusy())
        OnPlayersChanged(0, 0);
    else
        Refresh();
}
