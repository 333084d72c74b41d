/*
 * Answers for one card game from its module record and reward table: menu entries, commands,
 * statistics, reward details and player limits. Room ids are matched against the record, and
 * tutorial ids against the entry set by SetTutorialEntry(), before the shell or dialog is called
 * with the game's own number. A missing shell or statistics dialog makes a command or page request
 * answer false.
 */
#include "Card/cardgamedescriptor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

const CardRewardRow* FindRewardRow(std::span<const CardRewardRow> rows, int trigger) {
    // The first row with the id wins if two share it, and the result points into the caller's
    // table.
    for (const CardRewardRow& row : rows)
        if (row.id == trigger) return &row;
    return nullptr;
}

std::string FormatWonText(int won, int played, CardWonShare share) {
    // With no games played only the count is shown, which also avoids dividing by zero; 1 won of 3
    // gives "1 (33.33%)".
    if (played < 1) return FormatText("%d", {won});
    const float w = static_cast<float>(won);
    const float p = static_cast<float>(played);
    double percent = 0.0;
    // The four formulas agree mathematically but round at different points, in float or double, so
    // swapping one for another can change the last decimal shown.
    switch (share) {
        case CardWonShare::FloatTimesFirst:
            percent = static_cast<double>(w * 100.0f / p);
            break;
        case CardWonShare::FloatDivideFirst:
            percent = static_cast<double>(w / p * 100.0f);
            break;
        case CardWonShare::DoubleTimesFirst:
            percent = won * 100.0 / played;
            break;
        case CardWonShare::DoubleDivideFirst:
            // The cast must come before the division: as integers 1 / 3 would give 0.
            percent = static_cast<double>(won) / played * 100.0;
            break;
    }
    return FormatText("%d (%.2f%%)", {won, percent});
}

void AddGamesWonRows(StatisticsDialog* dialog, int won, int played, CardWonShare share) {
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), played);
    dialog->AddStatisticText(1, GetString("SID_GENERIC_GAMESWON_COLON"),
                             FormatWonText(won, played, share).c_str());
}

MenuDefinition MakeMenuDefinition(int id, std::initializer_list<int32_t> items) {
    MenuDefinition menu = {};
    menu.m_nId = id;
    std::fill(std::begin(menu.m_aItems), std::end(menu.m_aItems), -1);
    int n = 0;
    // Slots past the last item keep the -1 written above, so {5, 7} gives 5, 7, -1 and so on.
    for (int32_t item : items) menu.m_aItems[n++] = item;
    return menu;
}

CardGameDescriptor::CardGameDescriptor(const CardGameModule& game, std::span<const CardRewardRow> rewards)
    : m_game(game),
      m_rewards(rewards),
      m_gameMenuEntries{{game.nRoomId, game.pszNameKey, -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}} {
    m_noMenus[0].m_nId = -1;
    std::fill(std::begin(m_noMenus[0].m_aItems), std::end(m_noMenus[0].m_aItems), -1);
}

const char* CardGameDescriptor::GetName() {
    return GetString(m_game.pszNameKey);
}

const char* const* CardGameDescriptor::GetResourceArchives() {
    static const char* const none[] = {""};
    return none;
}

bool CardGameDescriptor::InitGameData(void* block) {
    // The game's hook runs only when there is a block; a null block, an unset hook or a failing
    // hook all answer false.
    return block && m_game.pfnInitGameData && m_game.pfnInitGameData(static_cast<uint8_t*>(block));
}

bool CardGameDescriptor::InitStatistics(void* block) {
    return block && m_game.pfnInitStatistics && m_game.pfnInitStatistics(static_cast<uint8_t*>(block));
}

bool CardGameDescriptor::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    dialog->SetTextString(2, "0");
    dialog->SetTextString(4, "0");
    return true;
}

bool CardGameDescriptor::SelectStatisticsPage(int id) {
    StatisticsDialog* dialog = GetStatisticsDialog();
    if (id != m_game.nRoomId || !dialog) return false;
    dialog->ShowGame(m_game.nGame);
    return true;
}

bool CardGameDescriptor::HandleMenuCommand(int command, int menu) {
    Shell* shell = GetShell();
    if (!shell) return false;
    // Testing the entry for -1 first keeps a command of -1 from matching a tutorial that was not
    // set.
    if (m_tutorialEntries[0].m_nId != -1 && command == m_tutorialEntries[0].m_nId && menu == MENU_TUTORIALS) {
        shell->GoToGame(m_game.nGame, -1, true);
        return true;
    }
    if (command != m_game.nRoomId || (menu != MENU_GAMES_MAIN && menu != MENU_GAMES_GAME)) return false;
    shell->GoToGame(m_game.nGame, -1, false);
    return true;
}

MenuItemDefinition* CardGameDescriptor::GetTutorialMenuEntries() {
    return m_tutorialEntries[0].m_nId != -1 ? m_tutorialEntries : nullptr;
}

void CardGameDescriptor::SetTutorialEntry(int command, const char* key) {
    m_tutorialEntries[0] = {command, key, -1, 0};
}

const int* CardGameDescriptor::RoomMenuButton(int menuId, int roomMenu) {
    if (menuId != roomMenu) return nullptr;
    m_menuButton[0] = roomMenu;
    // The view and its gap are fetched once and kept. While the view is still 0, for instance
    // because there was no shell yet, the next call tries again.
    if (m_menuButton[1] == 0)
        if (Shell* shell = GetShell()) {
            m_menuButton[1] = shell->GetMenuButtonView();
            m_menuButton[2] = shell->GetMenuButtonGap(m_menuButton[1]);
        }
    return m_menuButton;
}

bool CardGameDescriptor::GetRewardTrigger(int trigger, RewardTrigger* out) {
    const CardRewardRow* row = FindReward(trigger);
    // For an unknown trigger `out` is left untouched; otherwise it is reset first, so no earlier
    // value survives in it.
    if (!row || !out) return false;
    *out = RewardTrigger();
    out->m_nId = row->id;
    std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "%s", row->nameKey);
    std::snprintf(out->m_szDescKey, sizeof out->m_szDescKey, "%s", row->descKey);
    out->m_nBaseValue = row->base;
    out->m_nFlag = row->flag;
    std::copy(row->percent.begin(), row->percent.end(), out->m_aPercent);
    return true;
}

const CardRewardRow* CardGameDescriptor::FindReward(int trigger) const {
    return FindRewardRow(m_rewards, trigger);
}

Player* CardGameDescriptor::SignedInPlayer() {
    Shell* shell = GetShell();
    return shell ? shell->GetCurrentPlayer() : nullptr;
}

uint8_t* CardGameDescriptor::BlockOf(Player* player) const {
    return player && !player->IsEmpty() ? player->GetGameData(m_game.nGame) : nullptr;
}

bool CardGameDescriptor::FillFourSeatLimits(PlayerCountLimits* limits, bool defaultCount) {
    if (!limits) return false;
    limits->m_nMinPlayers = limits->m_nMaxPlayers = 4;
    limits->m_nMinHumans = limits->m_nMaxHumans = 1;
    limits->m_nMinComputers = limits->m_nMaxComputers = 3;
    // Only an unset count is filled in: 0 becomes 4, while 2 stays 2.
    if (defaultCount && limits->m_nPlayers == 0) limits->m_nPlayers = 4;
    return true;
}
