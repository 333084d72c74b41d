/*
 * Connects the Bridge turn flow, the table's display and the shell's room calls. The hooks turn
 * the flow's requests into table animations or calls on the table's display; without a table the
 * display requests do nothing, except that the standings cue the room script instead. Init opens
 * the table with those hooks before it starts a game on it. Menu, tutorial and settings calls
 * reach that same table through GetTable and check it for null first.
 */
#include "Card/bridge/bridgeroom.h"

#include "Card/bridge/bridgegame.h"
#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgesettingspage.h"
#include "Card/bridge/bridgestate.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/bridgetutorial.h"
#include "Card/bridge/table/bridgeanimations.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/cardroomsetup.h"
#include "kivlib/kivmenu.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/helpdialogs.h"
#include "shell/helpfile.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

namespace {

constexpr int kBridgeGamesMenuItem = BRIDGE_ROOM_ID;
constexpr int kHelpMenu = 100059;
constexpr int kRoomEndReplay = 100057;

}  // namespace

void BridgeTableHooks::StartDealAnimation() {
    StartTableAnimation<BridgeDealScript>();
}

void BridgeTableHooks::StartPlayCardAnimation(int seat, CardCode card) {
    StartTableAnimation<BridgePlayCardScript>(seat, card);
}

void BridgeTableHooks::StartSweepAnimation(int winner) {
    StartTableAnimation<BridgeSweepCardsScript>(winner);
}

// The wait for the cue is set up before the base class starts the celebration, whose result is
// passed on unchanged.
bool BridgeTableHooks::PlayWinAnimation(int winner) {
    WaitForCue();
    return CardTableRoomHooks::PlayWinAnimation(winner);
}

void BridgeTableHooks::RefreshDisplay() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().Refresh();
}

void BridgeTableHooks::OpenBiddingBox() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().ShowCallDialog();
}

void BridgeTableHooks::UpdateAuctionDisplays() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().RefreshAuction();
}

void BridgeTableHooks::ShowTableAuction() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().ShowAuction(false);
}

void BridgeTableHooks::CloseAuctionDisplays() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().HideAuction();
}

void BridgeTableHooks::ShowPlaySummary() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().ShowPlaySummary();
}

void BridgeTableHooks::HidePlaySummary() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().HidePlaySummary();
}

// With no table there is no score to show, so the room script is cued at once instead. The rubber
// score is shown the same way whatever gameOver says.
void BridgeTableHooks::ShowStandings(bool gameOver) {
    if (BridgeTable* table = GetTable())
        table->GetDisplay().ShowRubberScore();
    else
        CueRoomScript(0);
}

void BridgeTableHooks::CloseDialogs() {
    if (BridgeTable* table = GetTable()) table->GetDisplay().HideDialogs();
}

BridgeTable* FindOpenBridgeTable() {
    return BridgeRoom::FindOpenTable();
}

BridgeRoom::BridgeRoom() : CardTutorialRoom(BRIDGE_GAME_NUMBER) {}

// The order matters: GetTable is used unchecked in the last line, so OpenTable has to come first,
// and the game starts after the background and the getting-started call.
void BridgeRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<BridgeTable>(*this, GetHooks()));
    ShowBackground();
    ShowGettingStarted(false, true);
    GetTable()->GetGame().NewGame();
}

void BridgeRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_BRIDGE_GETTINGSTARTED1", 3},
                                                              {"SID_BRIDGE_GETTINGSTARTED2", 5}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

int32_t BridgeRoom::GetGameMenuId() {
    return BRIDGE_MENU;
}

bool BridgeRoom::PrepareMenu(kivMenu* menu, int32_t menuId) {
    // The bidding help item is added to the help menu alone, before the base class prepares the
    // menu; a null menu skips this step but is still passed on.
    if (menu && menuId == kHelpMenu) menu->AddItemById(BRIDGE_CMD_BIDDING_HELP, -1, -2, false);
    return CardRoom::PrepareMenu(menu, menuId);
}

void BridgeRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case BRIDGE_CMD_RUBBER_SCORE:
            if (BridgeTable* table = GetTable()) table->GetDisplay().ShowRubberScore();
            return;
        case BRIDGE_CMD_REVIEW_AUCTION:
            if (BridgeTable* table = GetTable()) table->GetDisplay().ShowAuction(true);
            return;
        case BRIDGE_CMD_REVIEW_LAST_TRICK:
            // Goes through the display's button handler, so the menu command and the button share
            // one path.
            if (BridgeTable* table = GetTable())
                table->GetDisplay().OnButtonClicked(BRIDGE_BUTTON_REVIEW_TRICK);
            return;
        case kRoomEndReplay:
            if (BridgeTable* table = GetTable())
                table->GetDisplay().OnButtonClicked(BRIDGE_BUTTON_END_REPLAY);
            return;
        case BRIDGE_CMD_BIDDING_HELP:
            OpenHelpFile(BRIDGE_HELP_TOPIC);
            // Unlike the table commands above, this one also goes on to the base class after the
            // help topic opens.
            CardRoom::DoMenuCommand(command, menu);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void BridgeRoom::UpdateGameMenuItems() {
    // The item's id equals the room's own id, so the entry disabled here is the one for Bridge
    // itself.
    DisableMenuItem(kBridgeGamesMenuItem);
}

CardSeatPlace BridgeRoom::GetSeatPlace(int seat) {
    // North and East sit at the right edge: their balloons open to the left.
    static const int balloonDx[BRIDGE_NUM_PLAYERS] = {76, 88, -25, -25};
    // Without a table, or for a seat outside 0 to 3, the place is left at its default values.
    if (!GetTable() || seat < 0 || seat >= BRIDGE_NUM_PLAYERS) return {};
    const BridgePoint at = BridgeDisplay::GetCharacterPosition(seat);
    // The character's position comes first, then the balloon's: for North at x 600, y 10 the
    // balloon is at 575, 91, while for South at the same point it would be at 676, 91.
    return {at.x, at.y, at.x + balloonDx[seat], at.y + 81};
}

bool BridgeRoom::IsQuietMoment() {
    if (!GetTable()) return false;
    BridgeState& state = GetTable()->GetState();
    const int seat = state.GetCurrentPlayer();
    // Asks who plays the seat's cards, not whether the seat is the human's own; a negative seat
    // gives false before that question is put.
    return seat >= 0 && state.IsPlayedByHuman(seat);
}

Character* BridgeRoom::GetActiveCharacter() {
    if (!GetTable()) return nullptr;
    // Reads the live record's activeSeat, which is -1 when no seat is active; the range check then
    // gives null instead of asking the shell for a player slot that does not exist.
    const int seat = GetTable()->GetState().Live().activeSeat;
    Shell* shell = GetShell();
    return seat >= 0 && seat < BRIDGE_NUM_PLAYERS && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// ---- Tutorial

bool BridgeRoom::StartTutorial() {
    // The dialogs are moved before the base class tries to start the tutorial, so a refusal has to
    // put them back before false is returned.
    if (BridgeTable* table = GetTable()) table->GetDisplay().PlaceDialogsForTutorial();
    if (CardRoom::StartTutorial()) return true;
    if (BridgeTable* table = GetTable()) table->GetDisplay().RestoreDialogsAfterTutorial();
    return false;
}

void BridgeRoom::EndTutorial() {
    if (GetTable()) {
        // The expected step is cleared and the dialogs restored before the base class ends the
        // tutorial, which happens even when there is no table.
        GetTable()->GetDisplay().SetTutorialExpectedStep(0, 0);
        GetTable()->GetDisplay().RestoreDialogsAfterTutorial();
    }
    CardRoom::EndTutorial();
}

const int32_t* BridgeRoom::GetTutorialTable() {
    // Hands out the two-dimensional table as a pointer to its first number, so the reader must
    // step through it row by row.
    return &bridgeTutorialItems[0][0];
}

std::span<const char* const> BridgeRoom::GetTutorialTopicKeys() const {
    // The array is static because the returned span only points at it and must stay valid after
    // the call.
    static const char* const keys[] = {"SID_TUTORIAL_INTRODUCTION", "SID_TUTORIAL_TRICKS_AND_TRUMPS",
                                       "SID_TUTORIAL_BIDDING", "SID_TUTORIAL_PLAYING",
                                       "SID_TUTORIAL_SCORING"};
    return keys;
}

// ---- Settings page

void BridgeRoom::BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {
    // The page is built even without a table; the null state tells the builder that there is none.
    BridgeBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool BridgeRoom::SettingsNeedRestart(SettingsDialog* dialog, int base) {
    // Without a table there is no game to restart, so the answer is false.
    return GetTable() && BridgeSettingsNeedRestart(dialog, GetTable()->GetState(), IsGameOver());
}

void BridgeRoom::ApplySettings(SettingsDialog* dialog, int base) {
    if (!GetTable()) return;
    BridgeApplySettings(dialog, GetTable()->GetState(), GetHooks());
    // The settings are applied either way, but the redraw is skipped while a script is active.
    if (!HasActiveScript()) Refresh();
}
