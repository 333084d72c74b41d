/*
 * Connects the Crook flow to the shell and the table on screen. The hooks pass the flow's requests
 * to the table's display and do nothing when there is no table. The room opens the table, starts
 * the first game, keeps the variation menu in step with the stored settings, and tells the shell
 * where the seats are and whose character is active.
 */
#include "Card/crook/crookroom.h"

#include <memory>

#include "Card/cardroomsetup.h"
#include "Card/crook/crookdisplay.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookgamedata.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

namespace crook_room_detail {

constexpr const char* kFeature = "Games.Vazazo";
constexpr int kMenuQuickPlay = 3130001;
constexpr int kMenuTournament = 3130002;
// Where each seat's figure stands without a display.
constexpr int kSeatX[CROOK_NUM_PLAYERS] = {345, 345, 45, 645};
constexpr int kSeatY[CROOK_NUM_PLAYERS] = {400, 70, 300, 300};

}  // namespace crook_room_detail

// Without a shell the default of the base hooks applies, the full number of seats.
int CrookTableHooks::CountOccupiedPlayers() {
    Shell* shell = GetShell();
    return shell ? shell->CountOccupiedPlayers() : CrookHooks::CountOccupiedPlayers();
}

void CrookTableHooks::StartDeal() {
    if (CrookTable* table = GetTable()) table->GetDisplay().StartDeal();
}

void CrookTableHooks::StartRefill() {
    if (CrookTable* table = GetTable()) table->GetDisplay().StartRefill();
}

// Both calls pass true for continueAfter, because the flow relies on the closing of the standings
// to run its next step.
void CrookTableHooks::ShowStandings(bool gameOver) {
    CrookTable* table = GetTable();
    if (!table) return;
    if (gameOver)
        table->GetDisplay().ShowGameResults(true);
    else
        table->GetDisplay().ShowHandResults(true);
}

void CrookTableHooks::RefreshDisplay() {
    if (CrookTable* table = GetTable()) table->GetDisplay().Refresh();
}

CrookRoom::CrookRoom() : CardTableRoom(CROOK_GAME_NUMBER), m_feature(crook_room_detail::kFeature) {}

CrookRoom::~CrookRoom() = default;

void CrookRoom::Init() {
    CardRoom::Init();
    // The table must exist before GetTable is used below to start the game, and the base Init
    // comes before both.
    OpenTable(std::make_unique<CrookTable>(*this, GetHooks()));
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

int32_t CrookRoom::GetGameMenuId() {
    return CROOK_ROOM_ID;
}

bool CrookRoom::PrepareMenu(kivMenu* menu, int32_t menuId) {
    // The base goes first, so the variation item is disabled on a menu that is already prepared.
    const bool prepared = CardTableRoom::PrepareMenu(menu, menuId);
    if (menuId == CROOK_ROOM_ID) UpdateGameMenuItems();
    return prepared;
}

void CrookRoom::UpdateGameMenuItems() {
    // Starts out as Quick Play, which therefore holds when there is no shell or no settings block.
    CrookGameData data;
    Shell* shell = GetShell();
    if (const uint8_t* block = shell ? shell->GetGameSpecificSettings(CROOK_GAME_NUMBER) : nullptr)
        data.Read(block, CROOK_GAME_DATA_SIZE);
    // Disables the item of the variation in force, so it cannot be chosen again: a stored 2
    // disables 3130002.
    DisableMenuItem(data.m_nVariation == CROOK_QUICK_PLAY ? crook_room_detail::kMenuQuickPlay
                                                          : crook_room_detail::kMenuTournament);
}

void CrookRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_CROOK_GETTINGSTARTED1", 0}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

CardSeatPlace CrookRoom::GetSeatPlace(int seat) {
    // A seat outside the table gets an empty place instead of reading past the arrays.
    if (seat < 0 || seat >= CROOK_NUM_PLAYERS) return {};
    int x = crook_room_detail::kSeatX[seat];
    int y = crook_room_detail::kSeatY[seat];
    // An open table overrides the fixed places, since its layout follows the position each seat
    // has on screen. Without one, seat 2 gives 45, 300 and the second point 21, 388.
    if (CrookTable* table = GetTable()) {
        const CrookSeatLayout layout = table->GetDisplay().GetSeatLayout(seat);
        x = layout.character.x;
        y = layout.character.y;
    }
    return {x, y, x - 24, y + 88};
}

// A nonzero restart begins a new game. Otherwise the game in progress stays and the script is
// cued, so the flow can go on if a seat has changed hands.
void CrookRoom::OnPlayersChanged(int restart, int) {
    if (restart) {
        NewGame(false);
        return;
    }
    CueRoomScriptUnlessBusy();
}

Character* CrookRoom::GetActiveCharacter() {
    CrookTable* table = GetTable();
    Shell* shell = GetShell();
    if (!table || !shell) return nullptr;
    const CrookState& state = table->GetState();
    // Between turns, during a deal and after the game no character is active, so callers must
    // accept null.
    if (state.GetGameState() != CROOK_GS_PICK_A_CARD || state.IsGameOver()) return nullptr;
    return shell->GetPlayerCharacter(state.GetCurrentPlayer());
}
