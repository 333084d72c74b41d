/*
 * Answers the card shell for the solitaire collection: seats, menus, statistics, rewards and the
 * moves between chooser and game room. A type's command is SOL_CMD_FIRST_TYPE plus its number, so
 * a menu command leads back to its type by subtraction. The current type, options and favourites
 * are reached through short-lived SolitaireProfile objects over SolitaireShellHost, so answers
 * follow the player block as it stands. The menu tables are shared file data, and the favourites
 * menu among them is rewritten whenever menu entries or definitions are requested. Starting a type
 * stores it and its seats before the room is entered.
 */
#include "Card/solitaire/solitaireroominterface.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solitairestatisticspage.h"
#include "Card/solitaire/solroom.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

constexpr const char* kRoomInterfaceSource = "Card/solitaire/solitaireroominterface";
constexpr int S = -2;  // separator
// The type number that gets four seats, in both GetPlayerCountLimits and StartVariation; the two
// must agree.
constexpr int kRoomBowling = 5;
// Leaves one more item for the closing -1, so m_aItems needs room for at least 22.
constexpr int kFavoritePlaces = 21;

// Chooser position -> type; position 0 is the main-menu button.
constexpr int kChooserTypes[51] = {
    -1, 35, 0,  36, 1,  2,  37, 3,  4,  5,  6,  7,  8,  9,  38, 10, 11, 12, 13, 14, 15, 16, 39, 17, 18, 19,
    20, 21, 22, 40, 23, 24, 25, 26, 41, 27, 28, 29, 30, 42, 31, 32, 43, 44, 33, 34, 45, 46, 47, 48, 49,
};

std::array<CardRewardRow, kSolitaireTypes> MakeRewards() {
    std::array<CardRewardRow, kSolitaireTypes> rows{};
    for (int type = 0; type < kSolitaireTypes; ++type) {
        CardRewardRow& row = rows[type];
        row.id = GetSolitaireRewardId(type);
        row.nameKey = "SID_SOLITAIRE_REWARDS_TRIGGERNAME1";
        row.descKey = "SID_SOLITAIRE_REWARDS_TRIGGERDESC1";
        row.base = GetSolitaireTypeRow(type)->nRewardValue;
    }
    return rows;
}

// Built on the first call and then kept for the whole run, so the reference stays valid for the
// descriptor.
const std::array<CardRewardRow, kSolitaireTypes>& SolitaireRewardRows() {
    static const std::array<CardRewardRow, kSolitaireTypes> rows = MakeRewards();
    return rows;
}

// Lists the commands first to last, both included: SOL_CMD_FIRST_TYPE + 45 to + 49 gives five
// items. The fill with -1 beforehand is what ends the list, so a range must stay shorter than
// m_aItems.
MenuDefinition MakeMenu(int id, int first, int last) {
    MenuDefinition menu = {};
    menu.m_nId = id;
    std::fill(std::begin(menu.m_aItems), std::end(menu.m_aItems), -1);
    for (int n = 0; first + n <= last; ++n) menu.m_aItems[n] = first + n;
    return menu;
}

// The group menus hold the type commands; no visible menu opens them. The room's menu holds
// undo, the favourites and the chooser.
MenuDefinition g_menus[] = {
    MakeMenu(SOL_MENU_SINGLE_AF, SOL_CMD_FIRST_TYPE, SOL_CMD_FIRST_TYPE + 18),
    MakeMenu(SOL_MENU_SINGLE_GZ, SOL_CMD_FIRST_TYPE + 19, SOL_CMD_FIRST_TYPE + 34),
    MakeMenu(SOL_MENU_TWO_DECK, SOL_CMD_FIRST_TYPE + 35, SOL_CMD_FIRST_TYPE + 44),
    MakeMenu(SOL_MENU_ARCADE, SOL_CMD_FIRST_TYPE + 45, SOL_CMD_FIRST_TYPE + 49),
    MakeMenuDefinition(SOL_MENU_FAVORITES, {-1}),
    MakeMenuDefinition(SOL_MENU_ROOM, {kSolUndoCommand, S, SOL_MENU_FAVORITES, SOL_CMD_ALL_VARIATIONS}),
    MakeMenuDefinition(SOL_MENU_STATISTICS_GROUPS,
                       {SOL_CMD_GROUP_SINGLE, SOL_CMD_GROUP_DOUBLE, SOL_CMD_GROUP_ARCADE}),
    MakeMenuDefinition(-1, {-1}),
};

// Finds the menu by its place in g_menus; inserting or moving a row before it means changing this
// index, or another menu gets overwritten.
MenuDefinition& FavoritesMenu() {
    return g_menus[4];
}

// Six menu rows, fifty type rows, three statistics groups and the closing -1 row fill the 60
// places exactly. A new row needs a larger array here and in g_items.
std::array<MenuItemDefinition, 60> MakeItems() {
    std::array<MenuItemDefinition, 60> items{};
    int n = 0;
    items[n++] = {SOL_MENU_SINGLE_AF, "SID_SOLITAIRE_MENU_1DECKAF", SOL_MENU_SINGLE_AF, 0};
    items[n++] = {SOL_MENU_SINGLE_GZ, "SID_SOLITAIRE_MENU_1DECKGZ", SOL_MENU_SINGLE_GZ, 0};
    items[n++] = {SOL_MENU_TWO_DECK, "SID_SOLITAIRE_MENU_2DECK", SOL_MENU_TWO_DECK, 0};
    items[n++] = {SOL_MENU_ARCADE, "SID_SOLITAIRE_MENU_ARCADEGAMES", SOL_MENU_ARCADE, 0};
    items[n++] = {SOL_CMD_ALL_VARIATIONS, "SID_SOLITAIRE_MENU_ALL_VARIATIONS", -1, 0};
    items[n++] = {SOL_MENU_FAVORITES, "SID_SOLITAIRE_MENU_FAVORITES", SOL_MENU_FAVORITES, 0};
    for (int type = 0; type < kSolitaireTypes; ++type)
        items[n++] = {SOL_CMD_FIRST_TYPE + type, GetSolitaireTypeRow(type)->pszMenuKey, -1, 0};
    items[n++] = {SOL_CMD_GROUP_SINGLE, "SID_SOLITAIRE_MENU_SINGLEDECK", -1, 0};
    items[n++] = {SOL_CMD_GROUP_DOUBLE, "SID_SOLITAIRE_MENU_DOUBLEDECK", -1, 0};
    items[n++] = {SOL_CMD_GROUP_ARCADE, "SID_SOLITAIRE_MENU_ARCADE", -1, 0};
    items[n++] = {-1, "SID_GENERIC_EMPTY", -1, 0};
    return items;
}

std::array<MenuItemDefinition, 60> g_items = MakeItems();

Shell* TheShell() {
    return GetShell();
}

// Leaving a game in progress for the chooser asks first, as leaving for another game does.
void GoToChooser() {
    Shell* shell = TheShell();
    if (!shell) return;
    Room* room = shell->GetCurrentRoom();
    // A refusal leaves the player where they are; outside a game room nothing is asked.
    if (room && shell->IsGameRoom(-1) && !room->ConfirmLeaveGame()) return;
    shell->GoToRoom(SOLITAIRE_CHOOSER_ROOM, false);
}

}  // namespace

int GetChooserType(int position) {
    return position >= 0 && position < static_cast<int>(std::size(kChooserTypes)) ? kChooserTypes[position]
                                                                                  : -1;
}

// Reads the position from the catalogue row, not from kChooserTypes, so a change in the chooser's
// order has to be made in both for the two lookups to stay inverse.
int GetChooserPosition(int type) {
    const SolitaireTypeRow* row = GetSolitaireTypeRow(type);
    return row ? row->nPosition : -1;
}

// Walks the chooser positions rather than the types, which gives the menu the chooser's order.
// With types 21 and 45 flagged, position 27 adds 3101029, position 46 adds the separator and then
// 3101053, and -1 closes the list. With arcade favourites alone no separator is added.
void BuildFavoritesMenu(const uint8_t* favorites, int32_t* items, int places) {
    int n = 0;
    bool cardGameAdded = false;
    bool separated = false;
    // Starts at 1 because position 0 maps to -1, which would index before the flags.
    for (int position = 1; position <= 50 && n < places; ++position) {
        const int type = GetChooserType(position);
        if (!favorites || !favorites[type]) continue;
        if (cardGameAdded && !separated && IsArcadeType(type)) {
            items[n++] = S;
            separated = true;
            // The separator may have taken the last place; going on would put the command into the
            // item reserved for the closing -1.
            if (n >= places) break;
        }
        items[n++] = SOL_CMD_FIRST_TYPE + type;
        if (!IsArcadeType(type)) cardGameAdded = true;
    }
    // Items behind this one may still hold commands of an earlier, longer list; the -1 hides them.
    items[n] = -1;
}

uint8_t* SolitaireShellHost::GetGameData() {
    Shell* shell = TheShell();
    return shell ? shell->GetGameSpecificSettings(SOLITAIRE_GAME_NUMBER) : nullptr;
}

void SolitaireShellHost::SaveCurrentPlayer() {
    if (Shell* shell = TheShell()) shell->SaveCurrentPlayer();
}

SolitaireRoomInterface::SolitaireRoomInterface(const CardGameModule& row)
    : CardGameDescriptor(row, SolitaireRewardRows()) {}

Room* SolitaireRoomInterface::CreateRoom() {
    return new RoomSol;
}

const char* const* SolitaireRoomInterface::GetSourceResourceFolders() const {
    static const char* const folders[] = {"tools\\menuart", "Card\\solitaire", ""};
    return folders;
}

// Type 5 allows one to four humans, other numbers exactly one, and computer players are never
// seated. The variation is not range-checked; an unknown number gets the single seat.
bool SolitaireRoomInterface::GetPlayerCountLimits(PlayerCountLimits* limits, int variation) {
    if (!limits) return false;
    SolitaireShellHost host;
    const int type = variation == -1 ? SolitaireProfile(host).GetSolitaireType() : variation;
    limits->m_nMinPlayers = 1;
    limits->m_nMaxPlayers = type == kRoomBowling ? 4 : 1;
    limits->m_nMinHumans = 1;
    limits->m_nMaxHumans = limits->m_nMaxPlayers;
    limits->m_nMinComputers = limits->m_nMaxComputers = 0;
    return true;
}

// Copies the option bits and the current type out of a saved block into the player's own. Returns
// false, with nothing changed, when either block is absent.
bool SolitaireRoomInterface::UpdateGameData(const void* block) {
    SolitaireShellHost host;
    if (!block || !host.GetGameData()) return false;
    const auto* from = static_cast<const uint8_t*>(block);
    SolitaireProfile profile(host);
    for (int type = 0; type < kSolitaireTypes; ++type)
        for (int bit = 0; bit < 8; ++bit)
            profile.SetSolitaireOption(type, bit, GetOptionBit(from, type, bit));
    // Comes last because SetSolitaireType saves and SetSolitaireOption does not; this one save
    // also covers the copied options. A type outside 0 to 49 is stored as 0.
    profile.SetSolitaireType(LoadLE<int32_t>(from + kSolCurrentTypeOffset));
    return true;
}

// Goes straight to the chooser without the leave question that GoToChooser asks, and reports true
// even when there is no shell.
bool SolitaireRoomInterface::ChooseVariation() {
    if (Shell* shell = TheShell()) shell->GoToRoom(SOLITAIRE_CHOOSER_ROOM, false);
    return true;
}

bool SolitaireRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    return SolitaireFillStatistics(dialog, player);
}

bool SolitaireRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // A text the dialog does not have is skipped, so the call works on a partly filled page.
    for (int id : {2, 4, 6})
        if (dialog->GetText(id)) dialog->SetTextString(id, "0");
    return true;
}

bool SolitaireRoomInterface::SelectStatisticsPage(int id) {
    StatisticsDialog* dialog = GetStatisticsDialog();
    switch (id) {
        case SOLITAIRE_ROOM_ID:
            if (!dialog) return false;
            dialog->ShowGame(SOLITAIRE_GAME_NUMBER);
            return true;
        case SOL_CMD_GROUP_SINGLE:
        case SOL_CMD_GROUP_DOUBLE:
        case SOL_CMD_GROUP_ARCADE:
            if (!dialog) return false;
            // Emptied first so the new group's types replace the previous group's instead of
            // joining them.
            if (kivListBox* list = dialog->GetListBox(kSolStatisticsTypeList)) list->RemoveAllItems();
            // The three group commands are consecutive, so the difference is the group number:
            // single 0, double 1, arcade 2. Reordering them in the enum would break this.
            SolitaireFillTypeList(id - SOL_CMD_GROUP_SINGLE, dialog);
            return true;
        default:
            return false;
    }
}

MenuItemDefinition* SolitaireRoomInterface::GetGameMenuEntries() {
    SolitaireShellHost host;
    const uint8_t* block = host.GetGameData();
    // Without a player block the flags are passed as null, which leaves just the closing -1 in the
    // menu. The offset is added only to a real block.
    BuildFavoritesMenu(block ? block + kSolFavoritesOffset : nullptr, FavoritesMenu().m_aItems,
                       kFavoritePlaces);
    return CardGameDescriptor::GetGameMenuEntries();
}

const int* SolitaireRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, SOL_MENU_ROOM);
}

MenuDefinition* SolitaireRoomInterface::GetMenuDefinitions() {
    // The favourites menu follows the flags as they stand when a menu opens.
    GetGameMenuEntries();
    return g_menus;
}

MenuItemDefinition* SolitaireRoomInterface::GetMenuItemDefinitions() {
    return g_items.data();
}

// Returns true when the command was taken here. From the favourites menu a command starts its type
// at once; the room's own id and the all-variations command lead to the chooser.
bool SolitaireRoomInterface::HandleMenuCommand(int command, int menu) {
    Shell* shell = TheShell();
    if (!shell) return false;
    if (menu == SOL_MENU_FAVORITES) {
        const int type = command - SOL_CMD_FIRST_TYPE;
        // Also turns away the separator: -2 minus SOL_CMD_FIRST_TYPE is negative and so no type.
        if (!IsSolitaireType(type)) return false;
        shell->GoToGame(SOLITAIRE_GAME_NUMBER, type, false);
        return true;
    }
    if (menu == SOLITAIRE_ROOM_ID || command == SOL_CMD_ALL_VARIATIONS ||
        ((menu == MENU_GAMES_MAIN || menu == MENU_GAMES_GAME) && command == SOLITAIRE_ROOM_ID)) {
        GoToChooser();
        return true;
    }
    return false;
}

// Type, then seats, then the save, then the room: the room is entered with the choice already
// stored.
bool SolitaireRoomInterface::StartVariation(int game, int variation) {
    Shell* shell = TheShell();
    SolitaireShellHost host;
    SolitaireProfile profile(host);
    // A start without a chosen type (a restored game, the developer's room switch) keeps the
    // player's type.
    const int type = IsSolitaireType(variation) ? variation : profile.GetSolitaireType();
    profile.SetSolitaireType(type);
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (player && !player->IsEmpty())
        player->GetGameSettings()->m_anGamePlayers[SOLITAIRE_GAME_NUMBER] = type == kRoomBowling ? 4 : 1;
    if (shell) {
        // SetSolitaireType has saved already, but the seat count was written after that and needs
        // this second save.
        shell->SaveCurrentPlayer();
        shell->GoToRoom(game, false);
    }
    return true;
}

// The name comes from the stored current type, not from the open room; the room is merely
// asserted.
const char* SolitaireRoomInterface::GetHighScoresTitle() {
    if (!FindOpenSolitaireRoom()) Assert("roomSol", kRoomInterfaceSource, __LINE__);
    SolitaireShellHost host;
    return GetString(GetSolitaireNameKey(SolitaireProfile(host).GetSolitaireType()));
}

int SolitaireRoomInterface::GetRewardValue(int trigger) {
    const CardRewardRow* row = FindReward(trigger);
    return row ? row->base : 0;
}

// Returns null for an id that is no solitaire trigger. The text lives in m_rewardDescription, so
// the pointer holds until the next call on this object.
const char* SolitaireRoomInterface::GetRewardDescription(int trigger) {
    const CardRewardRow* row = FindReward(trigger);
    if (!row) return nullptr;
    // Turns the trigger back into a type by its distance from type 0's id, which relies on the ids
    // being consecutive in type order.
    const char* name = GetString(GetSolitaireNameKey(trigger - GetSolitaireRewardId(0)));
    m_rewardDescription = FormatText(GetString(row->descKey), {name});
    return m_rewardDescription.c_str();
}

bool SolitaireRoomInterface::GetRewardTier(int* tier) {
    if (tier) *tier = 10;
    return true;
}

// Keeps its text in a member of its own, so a title and a description can be held at the same
// time.
const char* SolitaireRoomInterface::GetRewardsTitleFor(int trigger) {
    if (!FindReward(trigger)) return nullptr;
    const char* name = GetString(GetSolitaireNameKey(trigger - GetSolitaireRewardId(0)));
    m_rewardTitle = FormatText("%s (%s)", {GetName(), name});
    return m_rewardTitle.c_str();
}

// The undo flag is looked at only while a solitaire room with a game is open; otherwise the base
// class alone decides.
bool SolitaireRoomInterface::CanEarnRewards() {
    if (RoomSol* room = FindOpenSolitaireRoom())
        if (Solitaire_Game* game = room->GetGame(); game && game->m_bUndoUsed) return false;
    return RoomInterface::CanEarnRewards();
}

// Reads the packed word from the block on each call; without a block the count is 0.
int SolitaireRoomInterface::GetGamesPlayed(int type) {
    SolitaireShellHost host;
    return SolitaireProfile(host).GetSolitaireGamesPlayed(type);
}

int SolitaireRoomInterface::GetGamesWon(int type) {
    SolitaireShellHost host;
    return SolitaireProfile(host).GetSolitaireGamesWon(type);
}
