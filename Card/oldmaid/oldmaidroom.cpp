/*
 * Joins the Old Maid turn flow to the table on screen. The hooks turn the flow's requests into
 * table animations and display calls, and do nothing where a display call finds no table. The room
 * opens the table, starts its game and offers the tutorial hints after its own step. For the
 * active character, the hint and the question whether a save makes sense, it reads the table's
 * rules state and keeps no copy.
 */
#include "Card/oldmaid/oldmaidroom.h"

#include <memory>

#include "Card/cardroomsetup.h"
#include "Card/oldmaid/oldmaidanimations.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidsettingspage.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/oldmaid/oldmaidtable.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/stringlookup.h"
#include "shell/character/characterlines.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

void OldMaidTableHooks::StartDealAnimation() {
    StartTableAnimation<OldMaidDealScript>();
}

// The two slots may differ: displaySlot is the card seen flying, cardSlot the one taken from the
// giver's hand.
void OldMaidTableHooks::StartPickCardAnimation(int displaySlot, int cardSlot) {
    StartTableAnimation<OldMaidPickCardScript>(displaySlot, cardSlot);
}

void OldMaidTableHooks::StartRemovePairAnimation(int first, int second) {
    StartTableAnimation<OldMaidRemoveSinglePairScript>(first, second);
}

void OldMaidTableHooks::StartHandDoneAnimation() {
    StartTableAnimation<OldMaidHandDoneScript>();
}

void OldMaidTableHooks::RefreshDisplay() {
    if (OldMaidTable* table = GetTable()) table->GetDisplay().Refresh();
}

void OldMaidTableHooks::ShowStandings(bool gameOver) {
    if (OldMaidTable* table = GetTable()) table->GetDisplay().ShowStandings(gameOver);
}

void OldMaidTableHooks::SetCardHighlight(int seat, int slot, bool on) {
    if (OldMaidCardDisplay* card = Card(seat, slot)) card->SetHighlight(on);
}

bool OldMaidTableHooks::IsCardHighlighted(int seat, int slot) {
    OldMaidCardDisplay* card = Card(seat, slot);
    return card && card->IsHighlighted();
}

void OldMaidTableHooks::ShowTutorialSwitchCel(int cel) {
    if (OldMaidTable* table = GetTable()) table->GetDisplay().ShowSwitchCel(cel);
}

// Checks the seat because it picks the player's display. On null, SetCardHighlight does nothing
// and IsCardHighlighted answers false.
OldMaidCardDisplay* OldMaidTableHooks::Card(int seat, int slot) const {
    OldMaidTable* table = GetTable();
    if (!table || seat < 0 || seat >= OLDMAID_NUM_PLAYERS) return nullptr;
    return table->GetDisplay().GetPlayer(seat)->GetCard(slot);
}

bool OldMaidRoom::IsSaveWithheld() {
    const OldMaidTable* table = GetTable();
    if (!table) return true;
    const OldMaidStateBlock& saved = table->GetState().Snapshot();
    // A pending deal is worth saving although no hand holds a card yet.
    if (saved.m_bDealPending) return false;
    // Hands are kept without gaps, so an empty first slot means an empty hand.
    for (const OldMaidSeatCards& seat : saved.m_aSeats)
        if (seat.m_aCards[0] != EMPTY_CARD) return false;
    return true;
}

OldMaidTable* FindOpenOldMaidTable() {
    return OldMaidRoom::FindOpenTable();
}

OldMaidRoom::OldMaidRoom() : CardHintTableRoom(OLDMAID_GAME_NUMBER) {}

void OldMaidRoom::Init() {
    CardRoom::Init();
    // The table must be open before the next line, which uses it without a null check.
    OpenTable(std::make_unique<OldMaidTable>(*this, GetHooks()));
    GetTable()->NewGame();
    CueGettingStarted();
}

void OldMaidRoom::Doit() {
    CardRoom::Doit();
    OldMaidTable* table = GetTable();
    // Asked after the base's step, so a turn that ended in that very step gets no hint in the same
    // frame.
    if (table && !table->GetGame().IsTurnEnded()) {
        // The hint's lights count steps.
        stepwake::RequestPolling();
        table->GetGame().ShowPairHint();
    }
}

void OldMaidRoom::UpdateGameMenuItems() {
    DisableMenuItem(OLDMAID_ROOM_ID);
}

void OldMaidRoom::NewGame(bool force) {
    // Any answer but Yes leaves the running game untouched; a forced call skips the question.
    if (!force && ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"), GetString("SID_OLDMAID_OLDMAID"),
                                 plat::MB_YESNO) != plat::IDYES)
        return;
    // The table's reset comes first, as the flow's own new game would make it anyway.
    CardTableRoom::NewGame(force);
}

// The block comes without a length, so the caller must pass at least OLDMAID_STATE_BLOCK_SIZE
// bytes. A null block or a room without a table is ignored.
void OldMaidRoom::RestoreState(const void* block) {
    if (block && GetTable())
        GetTable()->ReadSavedGame(static_cast<const uint8_t*>(block), OLDMAID_STATE_BLOCK_SIZE);
}

void OldMaidRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                    int base) {
    if (GetTable()) OldMaidBuildSettingsPage(dialog, GetTable()->GetGame());
}

void OldMaidRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!GetTable()) return;
    // The game takes the settings before the display is redrawn, so that the redraw can show them.
    OldMaidApplySettings(dialog, GetTable()->GetGame());
    OldMaidDisplay& display = GetTable()->GetDisplay();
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
    if (GetTable()) GetTable()->GetDisplay().RefreshCharacters();
}

void OldMaidRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_OLDMAID_GETTINGSTARTED1", 3},
                                                              {"SID_OLDMAID_GETTINGSTARTED2", 3},
                                                              {"SID_OLDMAID_GETTINGSTARTED3", 4},
                                                              {"SID_OLDMAID_GETTINGSTARTED4", 5}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

// The layout is asked by game seat, but balloonDx is ordered by screen seat, hence the conversion.
// With the character at (500, 100) in screen seat 3, the second point is (500 - 29, 100 + 81) =
// (471, 181); the other screen seats place it to the right.
CardSeatPlace OldMaidRoom::GetSeatPlace(int seat) {
    static const int balloonDx[OLDMAID_NUM_PLAYERS] = {76, 93, 93, -29};
    if (seat < 0 || seat >= OLDMAID_NUM_PLAYERS) return {};
    const auto at = OldMaidDisplay::GetSeatLayout(seat).character;
    return {at.x, at.y, at.x + balloonDx[OldMaidState::ToScreenSeat(seat)], at.y + 81};
}

Character* OldMaidRoom::GetActiveCharacter() {
    if (!GetTable()) return nullptr;
    const OldMaidState& state = GetTable()->GetState();
    const int seat = state.GetCurrentPlayer();
    // Nobody is active before the cards are dealt or after the game; the negative seat must be
    // caught before the shell is asked for its character.
    if (seat < 0 || state.IsDealPending() || state.IsGameOver()) return nullptr;
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// The state picks the hint; the room adds whether the game is busy and which character sits in the
// giver's seat, the one before the current player. Without a shell or player that character is
// NOBODY.
int OldMaidRoom::GetHintId() const {
    if (!GetTable()) return 0;
    const OldMaidState& state = GetTable()->GetState();
    const int giver = OldMaidState::PreviousSeat(state.GetCurrentPlayer());
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(giver) : nullptr;
    return state.GetHintId(GetTable()->GetGame().IsBusy(), player ? player->GetCharacterId() : NOBODY);
}
