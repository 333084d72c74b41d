/*
 * Runs the poker room: it opens the table, places the seats, builds dialogs when they are first
 * needed, and carries changes of players, settings and saved state over to the table. A hand runs
 * as a script; restoring a state or restarting after a change of players stops that script first.
 * The room owns its dialogs through raw pointers and deletes them in its destructor. The ante
 * dialog may have to wait for the Getting Started dialog, so Doit keeps trying while it is wanted.
 * Free functions at the end read the player count and win option through the shell.
 */
#include "Card/poker/pokerroom.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Card/cardroomsetup.h"
#include "Card/poker/baseballmatchdialog.h"
#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerdealerschoicedialog.h"
#include "Card/poker/pokerdeclarehilodialog.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokergameoverdialog.h"
#include "Card/poker/pokerhandrunner.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokersettingspage.h"
#include "Card/poker/pokersimpledeclaredialog.h"
#include "Card/poker/pokerstandingsdialog.h"
#include "Card/poker/pokertabledisplay.h"
#include "Card/poker/pokertournamentdialog.h"
#include "Card/poker/trashdiscarddialog.h"
#include "Card/poker/trashpassdialog.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"

namespace poker_room_detail {

constexpr const char* kFeature = "Games.Poker";

struct SeatPoint {
    int x;
    int y;
};

// The seats' places by the number of seats, position by position; seat s sits at position
// (s + kRotation[n]) mod n, so that the human is always at the bottom.
// clang-format off
// A seat left of the middle lays its cards right of its figure, one right of it left of the
// figure: the places keep each row of cards clear of the other seats' figures and plaques.
constexpr SeatPoint kPlaces[9][8] = {
    {}, {},
    {{405, 55}, {300, 415}},
    {{110, 55}, {590, 55}, {300, 415}},
    {{405, 55}, {692, 235}, {300, 415}, {35, 235}},
    {{110, 55}, {590, 55}, {692, 295}, {300, 415}, {35, 295}},
    {{35, 155}, {425, 55}, {692, 115}, {692, 355}, {300, 415}, {35, 355}},
    {{110, 55}, {590, 55}, {692, 235}, {692, 415}, {300, 415}, {35, 415}, {35, 235}},
    {{52, 55}, {287, 55}, {692, 55}, {692, 235}, {692, 415}, {300, 415}, {35, 415}, {35, 235}},
};
// clang-format on
constexpr int kRotation[9] = {0, 0, 1, 2, 2, 3, 4, 4, 5};
// The human's cards' top before a table lays them out, and the room a dialog leaves above them.
constexpr int kHumanCardsTop = 369;
constexpr int kDialogMargin = 6;

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_POKER_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_POKER_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_POKER_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_POKER_TUTORIAL_OPTIONS", 600, -1},
};

// Null while there is no shell; both users of the block test for that before they read it.
uint8_t* WinOptionBlock() {
    Shell* shell = GetShell();
    return shell ? shell->GetGameSpecificSettings(POKER_GAME_NUMBER) : nullptr;
}

}  // namespace poker_room_detail

// What is switched here is undone in the destructor: double-click detection comes back on and the
// analytics feature is ended.
RoomPoker::RoomPoker() : CardTableRoom(POKER_GAME_NUMBER) {
    if (KIVshell) {
        KIVshell->SetWindowTitle(GetString("SID_POKER_POKER"));
        KIVshell->SetDoubleClickDetection(false);
    }
    Analytics::BeginFeature(poker_room_detail::kFeature);
    Analytics::StartFeatureTimer(poker_room_detail::kFeature);
}

RoomPoker::~RoomPoker() {
    if (KIVshell) KIVshell->SetDoubleClickDetection(true);
    // The hand's scripts reach the table and the dialogs: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    // These deletes run before the base class part of the room is destroyed, which matters because
    // the dialogs were built with a reference to the room or its table.
    delete pGameOverDialog;
    delete pStandingsDialog;
    delete pAnteDialog;
    delete pMakePlayDialog;
    delete pBetDialog;
    delete pDiscardDialog;
    delete pTournamentDialog;
    delete pDealersChoiceDialog;
    delete pDeclareDialog;
    delete pSimpleDeclareDialog;
    delete pBaseballMatchDialog;
    delete pTrashPassDialog;
    delete pTrashDiscardDialog;
    Analytics::EndFeature(poker_room_detail::kFeature);
}

void RoomPoker::Init() {
    CardRoom::Init();
    // -1 stands for no active seat, and GetActiveCharacter then returns null.
    nActiveSeat = -1;
    GetHooks().SetTutorialContent("SID_POKER_POKER", poker_room_detail::kTutorialTopics);
    OpenTable(std::make_unique<PokerTable>(*this, GetHooks()));
}

void RoomPoker::Doit() {
    CardTableRoom::Doit();
    GetHooks().GetLineCue().Doit();
    // PrepareDialog leaves the ante dialog hidden while the Getting Started dialog is open. This
    // test brings it up on a later pass, once that dialog has closed, and leaves it alone while it
    // is already shown.
    if (bAnteDialogWanted && GetTable() && (!pAnteDialog || !pAnteDialog->IsShown()) &&
        !IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED))
        PrepareDialog(PokerRoomHooks::ANTE_DIALOG);
}

void RoomPoker::DoMenuCommand(int32_t command, int32_t menu) {
    // The command is used up here even without a table, so the base class does not see it.
    if (command == POKER_STANDINGS_COMMAND) {
        if (GetTable()) ShowStandings();
        return;
    }
    CardRoom::DoMenuCommand(command, menu);
}

void RoomPoker::UpdateGameMenuItems() {
    DisableMenuItem(POKER_ROOM_ID);
}

bool RoomPoker::IsGameOver() {
    return GetTable() && GetTable()->IsGameOver();
}

void RoomPoker::NewGame(bool keepSettings) {
    CardRoom::NewGame(keepSettings);
    if (PokerTable* table = GetTable()) table->StartNewGame();
}

// The old hand's script is stopped before the state is replaced, so that it cannot go on with a
// table that has changed under it. The restored game then continues from the ante dialog; the flag
// lets Doit open it later if it cannot be shown now.
void RoomPoker::RestoreState(const void* block) {
    StopHandRunner();
    HideDialogs();
    // HideDialogs leaves this dialog out, and StopHandRunner returns before hiding it when there
    // is no script.
    if (pGameOverDialog) pGameOverDialog->Hide();
    CardTableRoom::RestoreState(block);
    bAnteDialogWanted = true;
    PrepareDialog(PokerRoomHooks::ANTE_DIALOG);
}

void RoomPoker::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    PokerBuildSettingsPage(dialog, GetPokerWinOption());
}

namespace poker_room_detail {

// The same player: the same human by name, or the same computer character.
bool IsSamePlayer(Player* a, Player* b) {
    // Empty seats match nothing, not even each other, so they do not count as a player who moved.
    // A human does not match a computer character either.
    if (!a || !b || a->IsEmpty() || b->IsEmpty() || a->IsHuman() != b->IsHuman()) return false;
    if (a->IsHuman()) return std::strcmp(a->GetGameSettings()->m_szName, b->GetGameSettings()->m_szName) == 0;
    return a->GetCharacterId() == b->GetCharacterId();
}

// A player seated now who would sit in another seat: the bankrolls stay with the seats, so the
// money would change hands.
bool WouldMovePlayers(SettingsDialog& dialog) {
    Shell* shell = GetShell();
    if (!shell) return false;
    // Compares the seats as they are now with the dialog's copies. If the player of seat 2 turns
    // up in the copy of seat 5, the answer is true; a player who is replaced by a newcomer and
    // sits nowhere else does not count.
    for (int seat = 0; seat < 8; ++seat) {
        Player* seated = shell->GetPlayer(seat);
        for (int other = 0; other < 8; ++other)
            if (other != seat && IsSamePlayer(seated, dialog.GetSeatCopy(other))) return true;
    }
    return false;
}

}  // namespace poker_room_detail

// Answers whether accepting the dialog would cost the running game: either players change seats,
// or the win option differs from the stored one. Without a dialog or a table there is nothing to
// restart.
bool RoomPoker::SettingsNeedRestart(SettingsDialog* dialog, int) {
    const PokerTable* table = GetTable();
    if (!dialog || !table) return false;
    // Players moving round the table start a new game once money has changed hands.
    if ((!IsGameOver() || table->IsHandRunning()) && poker_room_detail::WouldMovePlayers(*dialog))
        return true;
    // Once the game is over, another win option interrupts nothing, so the options are not even
    // compared.
    if (IsGameOver() || table->IsGameOver(nullptr, nullptr)) return false;
    return PokerChosenWinOption(dialog) != GetPokerWinOption();
}

void RoomPoker::ApplySettings(SettingsDialog* dialog, int) {
    if (!dialog) return;
    const int chosen = PokerChosenWinOption(dialog);
    // Accepting the dialog with the same option must not throw away the game in progress.
    if (chosen == GetPokerWinOption()) return;
    // Stored before the new game starts, so that GetPokerWinOption already gives the new choice
    // while the game is being set up.
    SetPokerWinOption(chosen);
    NewGame(false);
}

// Shows the same side of each visible card again, so that it is drawn anew. Cards without an
// actor, or with a hidden one, are passed over and stay hidden.
void RoomPoker::OnCardDesignChanged() {
    PokerTable* table = GetTable();
    if (!table) return;
    for (int i = 0; i < PokerDeck::kCardCount; ++i) {
        PokerCard* card = table->GetDeck().GetCard(i);
        PokerCardActor* actor = card ? card->actor : nullptr;
        if (!actor || !actor->IsVisible()) continue;
        actor->bFaceUp ? actor->ShowFace() : actor->ShowBack();
    }
}

// Without a restart the game goes on and the occupied seats just show their bankrolls again. With
// one, the script is stopped before players are moved together, since it would otherwise continue
// a hand whose seats have changed, and a new game follows.
void RoomPoker::OnPlayersChanged(int restart, int) {
    PokerTable* table = GetTable();
    if (!table) return;
    if (!restart) {
        for (int seat = 0; seat < 8; ++seat)
            if (table->IsOccupied(seat))
                table->GetDisplay().GetSeat(seat).ShowBankroll(*table->GetPlayer(seat),
                                                               table->IsHandRunning());
        return;
    }
    StopHandRunner();
    if (CompactsPlayers()) CompactPlayers();
    NewGame(false);
}

void RoomPoker::SetSeatPlayer(int seat, Player* source) {
    CardTableRoom::SetSeatPlayer(seat, source);
    // The shell made the seat a new figure whose plaque has no bankroll line; a change of
    // players that keeps the game on (a Replace on the Players page) starts no new game to
    // fill it, so the seat shows its money here, as the hand shows it while one runs.
    PokerTable* table = GetTable();
    // The base class has already accepted the seat number; the range is tested again because the
    // display is indexed with it.
    if (!table || seat < 0 || seat > 7 || !table->IsOccupied(seat)) return;
    table->GetDisplay().GetSeat(seat).ShowBankroll(*table->GetPlayer(seat), table->IsHandRunning());
}

void RoomPoker::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_POKER_GETTINGSTARTED1", 3},
                                                              {"SID_POKER_GETTINGSTARTED2", 3},
                                                              {"SID_POKER_GETTINGSTARTED3", 7},
                                                              {"SID_POKER_GETTINGSTARTED4", 3}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

// Turns a seat into its place on the table and the place of its balloon. With 6 seats, seat 0
// takes position (0 + 4) mod 6 = 4, which is 300, 415, and its balloon goes to 288, 503. Seat 5
// takes position 3, which is 692, 355, with the balloon at 768, 443.
CardSeatPlace GetPokerSeatPlace(int seat, int seats) {
    using namespace poker_room_detail;
    // A seat number outside the table of places gets a fixed place instead of indexing past it.
    if (seat < 0 || seat > 7) return {119, 105, 119, 105 + 88};
    // A count outside 2 to 8 has no layout of its own and uses the one for eight seats.
    const int n = seats < 2 || seats > 8 ? 8 : seats;
    const SeatPoint point = kPlaces[n][(seat + kRotation[n]) % n];
    const int balloonX = seat <= 4 ? point.x - 12 : point.x + 76;
    return {point.x, point.y, balloonX, point.y + 88};
}

CardSeatPlace RoomPoker::GetSeatPlace(int seat) {
    return GetPokerSeatPlace(seat, GetTablePlayerCount());
}

// Returns null when no seat is active or the seat number is beyond what the shell can hold, so
// callers must be ready for that.
Character* RoomPoker::GetActiveCharacter() {
    Shell* shell = GetShell();
    if (nActiveSeat == -1 || !shell || nActiveSeat >= shell->GetMaxPlayersInAnyGame()) return nullptr;
    return shell->GetPlayerCharacter(nActiveSeat);
}

namespace poker_room_detail {

// A variation dialog on its background, built and centred once.
template <class Dialog>
Dialog& BuildDialog(RoomPoker& room, Dialog*& slot, int picture) {
    // The slot is a reference to the room's own pointer, so building fills the member that later
    // calls return and the destructor deletes. The dialog is left hidden; showing it is up to the
    // caller.
    if (!slot) {
        slot = new Dialog(room);
        slot->SetPicture(picture, 0);
        slot->Init();
        slot->Center(0, 0);
        slot->Hide();
    }
    return *slot;
}

}  // namespace poker_room_detail

PokerTournamentDialog& RoomPoker::GetTournamentDialog() {
    return poker_room_detail::BuildDialog(*this, pTournamentDialog, POKER_TOURNAMENT_DIALOG);
}

PokerDealersChoiceDialog& RoomPoker::GetDealersChoiceDialog() {
    return poker_room_detail::BuildDialog(*this, pDealersChoiceDialog, POKER_DEALERS_CHOICE_DIALOG);
}

PokerDeclareHiLoDialog& RoomPoker::GetDeclareDialog() {
    return poker_room_detail::BuildDialog(*this, pDeclareDialog, POKER_DECLARE_DIALOG);
}

PokerSimpleDeclareHiLoDialog& RoomPoker::GetSimpleDeclareDialog() {
    return poker_room_detail::BuildDialog(*this, pSimpleDeclareDialog, POKER_SIMPLE_DECLARE_DIALOG);
}

BaseballMatchDialog& RoomPoker::GetBaseballMatchDialog() {
    return poker_room_detail::BuildDialog(*this, pBaseballMatchDialog, POKER_BASEBALL_DIALOG);
}

TrashPassDialog& RoomPoker::GetTrashPassDialog() {
    return poker_room_detail::BuildDialog(*this, pTrashPassDialog, POKER_TRASH_PASS_DIALOG);
}

TrashDiscardDialog& RoomPoker::GetTrashDiscardDialog() {
    return poker_room_detail::BuildDialog(*this, pTrashDiscardDialog, POKER_TRASH_DISCARD_DIALOG);
}

void RoomPoker::PlaceAboveHumanCards(kivDialogBox& dialog, int dx) {
    using namespace poker_room_detail;
    // Centred across the table, its bottom a margin above the human's cards, so that their
    // indices show while the human bets or discards.
    dialog.Center(dx, 0);
    PokerTable* table = GetTable();
    const int cardsTop = table ? table->GetDisplay().GetSeat(0).GetCardsY() : kHumanCardsTop;
    // Keeps the horizontal place that Center chose and replaces the top. With the cards at 369, a
    // dialog 200 high goes to 369 - 6 - 200 = 163; one 400 high would come to -37 and is held at
    // 0, covering part of the cards.
    dialog.MoveTo(dialog.GetLeft(), std::max(0, cardsTop - kDialogMargin - dialog.GetHeight()));
}

// Gets one of the four dialogs of a hand ready: built at its first use, placed anew each time
// because the human's cards may lie elsewhere, and its last result cleared. The play, bet and
// discard dialogs are left hidden, while the ante dialog is opened here unless the Getting Started
// dialog is up.
void RoomPoker::PrepareDialog(int kind) {
    PokerTableRoomHooks& hooks = GetHooks();
    switch (kind) {
        case PokerRoomHooks::MAKEPLAY_DIALOG:
            if (!pMakePlayDialog) {
                pMakePlayDialog = new MakePlayDialog(*this);
                pMakePlayDialog->SetPicture(POKER_MAKEPLAY_DIALOG, 0);
                pMakePlayDialog->Init();
            }
            PlaceAboveHumanCards(*pMakePlayDialog, 23);
            pMakePlayDialog->Hide();
            break;
        case PokerRoomHooks::BET_DIALOG:
            if (!pBetDialog) {
                pBetDialog = new BetDialog(*this);
                pBetDialog->SetPicture(POKER_CHIP_DIALOG, 0);
                pBetDialog->Init();
            }
            PlaceAboveHumanCards(*pBetDialog, 17);
            pBetDialog->Hide();
            break;
        case PokerRoomHooks::DISCARD_DIALOG:
            if (!pDiscardDialog) {
                pDiscardDialog = new DiscardDialog(*this);
                pDiscardDialog->SetPicture(POKER_DISCARD_DIALOG, 0);
                pDiscardDialog->Init();
            }
            PlaceAboveHumanCards(*pDiscardDialog, 0);
            pDiscardDialog->Hide();
            break;
        case PokerRoomHooks::ANTE_DIALOG:
            if (!pAnteDialog) {
                pAnteDialog = new AnteDialog(*this);
                pAnteDialog->SetPicture(POKER_ANTE_DIALOG, 0);
                pAnteDialog->Init();
            }
            // The showdown's cards are still up when the next ante is asked for.
            PlaceAboveHumanCards(*pAnteDialog, 0);
            if (IsShellDialogOpen(SHELL_DIALOG_GETTING_STARTED))
                pAnteDialog->Hide();
            else
                pAnteDialog->Open();
            // The ante is a pause between hands: saving is allowed and no seat is active.
            EnableSaveMenu(true);
            nActiveSeat = -1;
            break;
        default:
            // An unknown kind must leave before the line below, where kind is used as an array
            // index.
            Assert("false", "..\\Card\\PKRROOM", __LINE__);
            return;
    }
    // Without this, the answer from the dialog's last use would be taken for the new one.
    hooks.anDialogResult[kind] = -1;
}

// Covers the four dialogs that PrepareDialog handles. The variation dialogs, the standings and the
// game-over dialog are not touched.
void RoomPoker::HideDialogs() {
    if (pAnteDialog) pAnteDialog->Hide();
    if (pMakePlayDialog) pMakePlayDialog->Hide();
    if (pBetDialog) pBetDialog->Hide();
    if (pDiscardDialog) pDiscardDialog->Hide();
}

// The dialog is built anew for each showing from the table as it stands, unlike the dialogs that
// are kept and reused.
void RoomPoker::ShowGameOver() {
    PokerTable* table = GetTable();
    if (!table) return;
    delete pGameOverDialog;
    pGameOverDialog = new PokerGameOverDialog(*table);
    pGameOverDialog->Init();
    pGameOverDialog->Show();
}

void RoomPoker::ShowStandings() {
    PokerTable* table = GetTable();
    if (!table) return;
    // The previous standings are dropped here and not when they are closed, so at most one such
    // dialog exists at a time.
    delete pStandingsDialog;
    pStandingsDialog = new PokerStandingsDialog(*table);
    pStandingsDialog->SetPicture(POKER_STANDINGS_DIALOG, 0);
    pStandingsDialog->Center(0, 0);
    pStandingsDialog->Init();
    pStandingsDialog->Show(nullptr);
}

void RoomPoker::StartHandRunner() {
    if (PokerTable* table = GetTable()) StartAnimation(new PokerHandRunner(*table));
}

// Takes the script off its current work, clears its timer, and leaves it at STATE_HAND_OVER, so
// that nothing of the broken-off hand is still pending. The script object itself stays. Without a
// script there is no hand to stop.
void RoomPoker::StopHandRunner() {
    kivScript* script = GetScript();
    if (!script) return;
    script->SetScript(nullptr);
    script->ClearTimer();
    script->SetNextState(PokerTable::STATE_HAND_OVER);
    if (pGameOverDialog) pGameOverDialog->Hide();
}

int RoomPoker::GetTablePlayerCount() const {
    const int chosen = GetPokerTablePlayerCount();
    // Seats the shell could not fill (it has too few characters) stay empty.
    Shell* shell = GetShell();
    const int seated = shell ? shell->CountOccupiedPlayers() : chosen;
    // The number seated counts just when it is at least 2 and below the number chosen: 6 chosen
    // with 4 seated gives 4, while 1 or 7 seated gives 6.
    return seated >= 2 && seated < chosen ? seated : chosen;
}

// Null when the shell is showing another room, so callers must test the result.
RoomPoker* FindPokerRoom() {
    Shell* shell = GetShell();
    return shell ? dynamic_cast<RoomPoker*>(shell->GetCurrentRoom()) : nullptr;
}

// Gives the count stored in the current player's profile, or 6 when there is no such player or no
// stored count.
int GetPokerTablePlayerCount() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!player || player->IsEmpty()) return 6;
    const int count = player->GetGamePlayerCount(POKER_GAME_NUMBER);
    // A profile that has not chosen a count yet seats the new profile's six.
    if (count == 0) return 6;
    PlayerCountLimits limits;
    RoomInterface* game = shell->GetRoomInterface(POKER_GAME_NUMBER);
    // Without limits to compare with, the stored count is used as it is.
    if (!game || !game->GetPlayerCountLimits(&limits, -1)) return count;
    if (count < limits.m_nMinPlayers) Assert("false", "..\\Card\\PKRROOM", __LINE__);
    // A count above the maximum is reported and cut to it, so the result does not exceed the limit
    // when one is known.
    if (count > limits.m_nMaxPlayers) {
        Assert("false", "..\\Card\\PKRROOM", __LINE__);
        return limits.m_nMaxPlayers;
    }
    return count;
}

// 0 is the answer both for a stored option of 0 and when there is no block or Read does not accept
// it.
int GetPokerWinOption() {
    PokerGameData data;
    const uint8_t* block = poker_room_detail::WinOptionBlock();
    return block && data.Read(block, POKER_GAME_DATA_SIZE) ? data.nWinOption : 0;
}

void SetPokerWinOption(int option) {
    uint8_t* block = poker_room_detail::WinOptionBlock();
    PokerGameData data;
    // The block is read in full before the one field is changed, so that writing it back keeps the
    // other values PokerGameData holds. If it cannot be read, nothing is written and the option
    // stays as it was.
    if (!block || !data.Read(block, POKER_GAME_DATA_SIZE)) return;
    data.nWinOption = option;
    data.Write(block, POKER_GAME_DATA_SIZE);
}
