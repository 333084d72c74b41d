/*
 * Carries the game's requests to the outside: dialogs and the active seat go to the room, pictures
 * to the table display, and lines, rewards and results to the shell. Display calls look up the
 * table each time and mostly do nothing without one. The calls that open a dialog for a script
 * first keep that script in m_pRoundScript. Where a line cannot be said or a card has no player,
 * the waiting script is cued directly so that the hand goes on.
 */
#include "Card/poker/pokertableroomhooks.h"

#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokercard.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokerscript.h"
#include "Card/poker/pokertable.h"
#include "Card/poker/pokertabledisplay.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace poker_hooks_detail {

// Null when there is no application, so both setting readers check the result.
VIniFile* Settings() {
    return pApp ? pApp->GetSettings() : nullptr;
}

}  // namespace poker_hooks_detail

void PokerLineCue::HandleState() {
    // Returns to state 0 so that the same cue object can serve the next line.
    SetNextState(0);
    PokerScript* target = m_pTarget;
    // The target is cleared before it is cued, because the cued script may ask for another line at
    // once and arm this object again; clearing afterwards would lose that new target.
    m_pTarget = nullptr;
    if (target) target->Cue();
}

PokerTableRoomHooks::PokerTableRoomHooks(CardTableRoomCore& room, int game) : CardTableRoomHooks(room, game) {
    // Starting at -1 keeps a result not yet written apart from a written 0.
    for (int16_t& result : anDialogResult) result = -1;
}

RoomPoker& PokerTableRoomHooks::Poker() const {
    // The cast is unchecked, so these hooks may only be built for a room that really is a
    // RoomPoker.
    return static_cast<RoomPoker&>(TableRoom());
}

void PokerTableRoomHooks::ShowStandings(bool) {
    Poker().ShowStandings();
}

void PokerTableRoomHooks::PrepareDialog(int kind) {
    Poker().PrepareDialog(kind);
}

void PokerTableRoomHooks::OpenMakePlay(PokerScript* cue, int lBankroll, int lChipsToCall, bool bRaisePossible,
                                       bool bCheckOrBetPossible, int lRaiseCapacity, int nRaiseLabel) {
    // Kept before the dialog opens, so the script to continue is already known when the player
    // answers.
    m_pRoundScript = cue;
    if (MakePlayDialog* dialog = Poker().GetMakePlayDialog())
        dialog->Open(lBankroll, lChipsToCall, bRaisePossible, bCheckOrBetPossible, lRaiseCapacity,
                     nRaiseLabel != 0, false, MakePlayDialog::kHintNone);
}

void PokerTableRoomHooks::OpenBet(PokerScript* cue, bool bRaise, int lAvailable, int lMinimum, int lMaximum,
                                  int lInitial) {
    m_pRoundScript = cue;
    BetDialog* dialog = Poker().GetBetDialog();
    if (!dialog) return;
    // The mode is chosen before Open, since the same dialog serves both bets and raises.
    bRaise ? dialog->SetRaiseMode() : dialog->SetBetMode();
    dialog->Open(lAvailable, lMinimum, lMaximum, lInitial);
}

int PokerTableRoomHooks::GetBetAmount() const {
    const BetDialog* dialog = Poker().GetBetDialog();
    // Without a dialog the amount reads as 0.
    return dialog ? dialog->GetAmount() : 0;
}

void PokerTableRoomHooks::OpenDiscard(PokerScript* cue, PokerPlayer& player, int nLimit,
                                      const uint8_t* abPreselect) {
    m_pRoundScript = cue;
    if (DiscardDialog* dialog = Poker().GetDiscardDialog()) dialog->Open(player, nLimit, abPreselect);
}

void PokerTableRoomHooks::HideDialogs() {
    Poker().HideDialogs();
}

void PokerTableRoomHooks::SetActiveSeat(int seat) {
    Poker().SetActiveSeat(seat);
}

void PokerTableRoomHooks::SayLine(const PokerLineRequest& request, PokerScript* cue) {
    // The poker request is copied field by field into the shell's own form; fields not named here
    // keep their defaults.
    LineRequest line;
    line.m_nSpeaker = request.nSpeaker;
    line.m_nSituation = request.nSituation;
    line.m_nGeneralSituation = request.nGeneralSituation;
    line.m_dGeneralChance = request.dblGeneralChance;
    line.m_dImportance = request.dblImportance;
    // Armed before the request is made, because the shell may cue it during the call.
    m_lineCue.Wait(cue);
    // Nobody speaks: the shell has cued the script already, or nothing will.
    if (!CardTableRoomHooks::SayLine(line, &m_lineCue, 0)) {
        // Disarmed first, so a late cue cannot reach the script a second time. The IsWaiting test
        // then skips a script that was already cued during the call.
        m_lineCue.Wait(nullptr);
        if (cue && cue->IsWaiting()) cue->Cue();
    }
}

int PokerTableRoomHooks::GetTablePlayerCount() const {
    return Poker().GetTablePlayerCount();
}

int PokerTableRoomHooks::GetWinOption() const {
    return GetPokerWinOption();
}

bool PokerTableRoomHooks::IsShowAllHands() const {
    Shell* shell = GetShell();
    return shell && shell->IsShowAllHands();
}

int PokerTableRoomHooks::GetPace() const {
    // The player's pace; a table without a shell waits as at the middle pace.
    return GetShell() ? GetShellPace(2) : 30;
}

// False means there are no settings, no room in the buffer, or an empty or absent value. In the
// first two cases text is left untouched, so a caller must not read it after false.
bool PokerTableRoomHooks::GetSettingString(const char* key, char* text, int size) const {
    VIniFile* settings = poker_hooks_detail::Settings();
    if (!settings || size <= 0) return false;
    text[0] = '\0';
    settings->GetString(key, "", text, size);
    return text[0] != '\0';
}

int PokerTableRoomHooks::GetSettingInt(const char* key, int fallback) const {
    VIniFile* settings = poker_hooks_detail::Settings();
    // The caller's fallback serves both for a missing settings file and, passed on to GetInt, for
    // a missing key.
    return settings ? settings->GetInt(key, fallback) : fallback;
}

const char* PokerTableRoomHooks::GetString(const char* key) const {
    // The leading colons pick the global function; without them this method would call itself.
    return ::GetString(key);
}

void PokerTableRoomHooks::ShowMessageBox(const char* text) {
    ::ShowMessageBox(text, ::GetString("SID_POKER_POKER"), plat::MB_OK);
}

void PokerTableRoomHooks::PlaySound(int id) {
    // Named through the base class because this one-argument method hides the base's version with
    // two.
    CardTableRoomHooks::PlaySound(id, 5);
}

bool PokerTableRoomHooks::AreRewardsEnabled() const {
    Shell* shell = GetShell();
    // Without a shell, rewards count as switched off.
    return shell && shell->AreRewardsEnabled();
}

void PokerTableRoomHooks::AwardReward(int id) {
    CardTableRoomHooks::AwardReward(0, id);
}

// Updates the current player's stored record by reading it into data, changing it and writing it
// back. With no shell, no player or a block that cannot be read, nothing is recorded.
void PokerTableRoomHooks::RecordGameResult(bool won, int lNetMoney) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    uint8_t* block = player ? player->GetGameData(POKER_GAME_NUMBER) : nullptr;
    PokerGameData data;
    if (!block || !data.Read(block, POKER_GAME_DATA_SIZE)) return;
    // Both counts stop at kStoredCountLimit. Games played rises for wins and losses alike, and the
    // net money is added in both cases, so a negative amount lowers the total.
    if (data.nGamesPlayed < kStoredCountLimit) ++data.nGamesPlayed;
    if (won && data.nGamesWon < kStoredCountLimit) ++data.nGamesWon;
    data.lTotalNetMoney += lNetMoney;
    // The block has to be written before Save, since until then the changes exist only in the
    // local copy.
    data.Write(block, POKER_GAME_DATA_SIZE);
    player->Save();
}

// Passes true where Refresh and ShowAllSeats pass false to the same display method.
void PokerTableRoomHooks::ShowBankroll(int seat) {
    if (PokerTable* table = GetTable())
        if (PokerPlayer* player = table->GetPlayer(seat))
            table->GetDisplay().GetSeat(seat).ShowBankroll(*player, true);
}

void PokerTableRoomHooks::ShowAction(int seat, int code, int amount) {
    if (PokerTable* table = GetTable()) table->GetDisplay().GetSeat(seat).ShowAction(code, amount);
}

void PokerTableRoomHooks::HideAction(int seat) {
    if (PokerTable* table = GetTable()) table->GetDisplay().GetSeat(seat).HideAction();
}

// The player is looked up as well as the display, because the cards to lay out are held by the
// player.
void PokerTableRoomHooks::ShowCards(int seat, bool faceUp) {
    if (PokerTable* table = GetTable())
        if (PokerPlayer* player = table->GetPlayer(seat))
            table->GetDisplay().GetSeat(seat).LayOutCards(*player, faceUp);
}

void PokerTableRoomHooks::DealCard(int seat, bool faceUp, PokerScript* cue) {
    PokerTable* table = GetTable();
    PokerPlayer* player = table ? table->GetPlayer(seat) : nullptr;
    // No card will fly without a player, so the script is cued here; otherwise it would wait for
    // an arrival that never comes. In the normal case the cue goes along to the seat display.
    if (!player) {
        if (cue) cue->Cue();
        return;
    }
    int fromX = 0, fromY = 0;
    GetDealPoint(*table, fromX, fromY);
    table->GetDisplay().GetSeat(seat).DealCard(*player, faceUp, fromX, fromY, cue);
}

void PokerTableRoomHooks::GetDealPoint(const PokerTable& table, int& x, int& y) const {
    // Cards fly from the dealer's plaque; without a dealer from above the table's corner.
    x = 60;
    y = -40;
    // A negative dealer number means there is no dealer. The default point also stays when the
    // dealer's seat has no character.
    if (Shell* shell = GetShell(); shell && table.GetDealer() >= 0)
        if (Character* character = shell->GetPlayerCharacter(table.GetDealer())) {
            x = character->GetPlaqueX();
            y = character->GetPlaqueY();
        }
}

void PokerTableRoomHooks::DealWidowCard(PokerCard& card, int x, int y, int priority, PokerScript* cue) {
    PokerTable* table = GetTable();
    // Without a table or a picture for the card there is nothing to fly, so the base version takes
    // over with the same arguments, the cue included.
    if (!table || !card.actor) {
        PokerRoomHooks::DealWidowCard(card, x, y, priority, cue);
        return;
    }
    int fromX = 0, fromY = 0;
    // Widow cards start from the same point as those dealt to the seats.
    GetDealPoint(*table, fromX, fromY);
    PokerSeatDisplay::FlyCard(*card.actor, false, fromX, fromY, x, y, priority, cue);
}

void PokerTableRoomHooks::ShowWidowSplitMarker(int x, int y) {
    if (PokerTable* table = GetTable()) table->GetDisplay().ShowWidowSplitMarker(x, y);
}

void PokerTableRoomHooks::HideWidowSplitMarker() {
    if (PokerTable* table = GetTable()) table->GetDisplay().HideWidowSplitMarker();
}

// Takes away everything that describes the hand along with its cards: the name, the winner's
// marker and the split markers. Those three are hidden even when the seat has no player.
void PokerTableRoomHooks::HideCards(int seat) {
    PokerTable* table = GetTable();
    if (!table) return;
    PokerSeatDisplay& display = table->GetDisplay().GetSeat(seat);
    if (PokerPlayer* player = table->GetPlayer(seat)) display.HideCards(*player);
    display.HideHandName();
    display.HideWinnerMarker();
    display.HideSplitMarkers();
}

void PokerTableRoomHooks::ShowWinnerMarker(int seat) {
    if (PokerTable* table = GetTable()) table->GetDisplay().GetSeat(seat).ShowWinnerMarker();
}

void PokerTableRoomHooks::ShowHandValue(int seat, const PokerHandValue& value, bool low) {
    PokerTable* table = GetTable();
    if (!table) return;
    PokerSeatDisplay& display = table->GetDisplay().GetSeat(seat);
    // The low flag picks the display method: ShowHandName when set, ShowHandCategory otherwise.
    low ? display.ShowHandName(value) : display.ShowHandCategory(value);
}

// A negative amount is passed on unchanged, as the display takes it as the order to hide the money
// text.
void PokerTableRoomHooks::ShowPot(int dollars) {
    if (PokerTable* table = GetTable()) table->GetDisplay().ShowPot(dollars);
}

// The index is not checked here; the display ignores values outside 0 to 49.
void PokerTableRoomHooks::ShowChipPicture(int index, int view) {
    if (PokerTable* table = GetTable()) table->GetDisplay().ShowChipPicture(index, view);
}

void PokerTableRoomHooks::HideChipPictures() {
    if (PokerTable* table = GetTable()) table->GetDisplay().HideChipPictures();
}

void PokerTableRoomHooks::ShowHandCount(int played, int limit) {
    if (PokerTable* table = GetTable()) table->GetDisplay().ShowHandCount(played, limit);
}

void PokerTableRoomHooks::ShowTournamentTitle(const char* title) {
    if (PokerTable* table = GetTable()) table->GetDisplay().ShowTournamentTitle(title);
}

// Leaves the display as it is, in line with PokerTableDisplay::Reset, whose body is empty too.
void PokerTableRoomHooks::ResetDisplay() {}
