/*
 * Joins the Tarot table to the card room. The hooks pass the turn flow's requests on to the
 * table's display or start the matching animation, while the room opens the table, starts the
 * first game and answers for menus, settings and characters. Code that needs the table looks it up
 * at each call and mostly does nothing, or gives a neutral answer, when none is open.
 */
#include "Card/tarot/tarotroom.h"

#include "Card/cardroomsetup.h"
#include "Card/tarot/tarotai.h"
#include "Card/tarot/tarotanimations.h"
#include "Card/tarot/tarotbiddialog.h"
#include "Card/tarot/tarotchiendisplay.h"
#include "Card/tarot/tarotdeclarationsdialog.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotpoigneedisplay.h"
#include "Card/tarot/tarotreviewtricksdialog.h"
#include "Card/tarot/tarotsettingspage.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

namespace tarot_room {

constexpr int kTarotMenu = 3117001;
constexpr int kEndReplay = 100057;

}  // namespace tarot_room

void TarotRoomHooks::StartDealAnimation() {
    StartTableAnimation<TarotDealScript>();
}

void TarotRoomHooks::StartPlayCardAnimation(int seat, CardCode card) {
    StartTableAnimation<TarotPlayCardScript>(seat, card);
}

void TarotRoomHooks::StartSweepAnimation(int winner) {
    StartTableAnimation<TarotSweepCardsScript>(winner);
}

void TarotRoomHooks::StartChienInAnimation(int) {
    StartTableAnimation<TarotInputChienScript>();
}

void TarotRoomHooks::StartChienOutAnimation(int) {
    StartTableAnimation<TarotOutputChienScript>();
}

void TarotRoomHooks::RefreshDisplay() {
    if (TarotTable* table = GetTable()) table->GetDisplay().Refresh();
}

void TarotRoomHooks::ShowInvalidPlay(int reason) {
    if (TarotTable* table = GetTable()) table->GetDisplay().ShowInvalidPlay(reason);
}

// A dialog already open keeps what the player has chosen in it.
void TarotRoomHooks::ShowBidDialog(int) {
    TarotTable* table = GetTable();
    TarotBidDialog* dialog = table ? table->GetDisplay().GetBidDialog() : nullptr;
    if (dialog && !dialog->IsShown()) dialog->ShowOffers();
}

void TarotRoomHooks::ShowDeclarationsDialog(int) {
    TarotTable* table = GetTable();
    TarotDeclarationsDialog* dialog = table ? table->GetDisplay().GetDeclarationsDialog() : nullptr;
    // As with the bids, only a closed dialog gets fresh offers; a repeated request must not wipe
    // out boxes already checked.
    if (dialog && !dialog->IsShown()) dialog->ShowOffers();
}

void TarotRoomHooks::ShowTrickReview(bool fullReview, bool keepShown) {
    // Open asks whether to show the last trick only, the opposite of a full review, hence the
    // negation.
    if (TarotTable* table = GetTable()) table->GetDisplay().GetReviewDialog()->Open(!fullReview, keepShown);
}

void TarotRoomHooks::ShowStandings(bool) {
    // Without a table there are no standings to show, so the script is cued at once rather than
    // left waiting for them.
    if (TarotTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

void TarotRoomHooks::WaitForCue() {
    // The base call comes first so that the wait is in place before the OK press below can end it.
    CardTableRoomHooks::WaitForCue();
    TarotTable* table = GetTable();
    // In a demo nobody clicks, so the room presses OK itself when the chien or the poignee panel
    // offers it. One press is enough for whichever panel is open.
    if (!table || !IsDemoRunning()) return;
    TarotDisplay& display = table->GetDisplay();
    if (display.GetChienDisplay()->IsOkOffered() || display.GetPoigneeDisplay()->IsOkOffered())
        display.OnButton(TAROT_BUTTON_OK);
}

TarotTable* FindOpenTarotTable() {
    return TarotRoom::FindOpenTable();
}

TarotRoom::TarotRoom() : CardTableRoom(TAROT_GAME_NUMBER) {}

void TarotRoom::Init() {
    CardRoom::Init();
    // The table must be open before NewGame, which is reached through it without a null test.
    OpenTable(std::make_unique<TarotTable>(*this, GetHooks()));
    ShowBackground();
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

void TarotRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {
        {"SID_TAROT_GETTINGSTARTED1", 3}, {"SID_TAROT_GETTINGSTARTED2", 4}, {"SID_TAROT_GETTINGSTARTED3", 4}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

int32_t TarotRoom::GetGameMenuId() {
    return tarot_room::kTarotMenu;
}

void TarotRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case TAROT_CMD_REVIEW_LAST_TRICK:
            if (GetTable()) GetTable()->GetDisplay().GetReviewDialog()->Open(true, false);
            return;
        case tarot_room::kEndReplay:
            if (GetTable()) GetTable()->GetDisplay().OnButton(TAROT_BUTTON_END_REPLAY);
            return;
        default:
            // Commands that are not Tarot's own go on to the general card room.
            CardRoom::DoMenuCommand(command, menu);
    }
}

void TarotRoom::UpdateGameMenuItems() {
    DisableMenuItem(TAROT_ROOM_ID);
}

CardSeatPlace TarotRoom::GetSeatPlace(int seat) {
    // The balloon's offset from the figure, by seat. East's is negative, which puts its balloon to
    // the left, towards the table.
    static const int balloonDx[TAROT_NUM_PLAYERS] = {76, 93, 93, -27};
    if (!GetTable() || !TarotState::IsSeat(seat)) return {};
    const TrickPoint at = TarotDisplay::GetCharacterPosition(seat);
    return {at.x, at.y, at.x + balloonDx[seat], at.y + 81};
}

Character* TarotRoom::GetActiveCharacter() {
    if (!GetTable()) return nullptr;
    const int seat = GetTable()->GetState().Live().m_nActiveSeat;
    Shell* shell = GetShell();
    // No active seat, or no shell, gives null, so callers must expect that there may be no active
    // character.
    return TarotState::IsSeat(seat) && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// Names one fellow defender; the taker, or a seat with no defending role, gets -1. Defenders have
// two partners and the lowest-numbered one is returned, so the relation is not mutual: with taker
// 1, seat 3 gets 0 but seat 0 gets 2.
int TarotRoom::GetPartnerSeat(int seat) {
    if (!GetTable()) return -1;
    const TarotState& state = GetTable()->GetState();
    if (state.GetRole(seat) != TAROT_ROLE_DEFENSE) return -1;
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++)
        if (other != seat && other != state.GetTaker()) return other;
    return -1;
}

bool TarotRoom::IsNorthCharacter(Character* character) {
    Shell* shell = GetShell();
    // The null tests keep a missing character from matching a seat that has none.
    return GetTable() && shell && character && shell->GetPlayerCharacter(TAROT_NORTH) == character;
}

void TarotRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    // The value returned here is kept because SettingsNeedRestart needs it later, so the page must
    // be built before that question is asked.
    m_nEndOfGameChoice = TarotBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool TarotRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return TarotSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver(),
                                    m_nEndOfGameChoice);
}

void TarotRoom::ApplySettings(SettingsDialog* dialog, int) {
    if (!GetTable()) return;
    TarotApplySettings(dialog, &GetTable()->GetState());
    // While a script runs, only the figures are redrawn, as a full refresh would also reset the
    // cards it may be moving.
    if (HasActiveScript())
        GetTable()->GetDisplay().ShowCharacters();
    else
        Refresh();
}
