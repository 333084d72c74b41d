// The ledger page of the rewards dialog: the newest 2000 transactions, twenty to a page, sorted
// by date, description or amount.
#include <cstdio>
#include <ctime>

#include "kivlib/kivevent.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/rewardsdialog.h"
#include "shell/shell.h"

namespace {

constexpr int kRowsPerPage = 20;
constexpr int kLedgerFont = 156;

// The sort key and direction are kept in this player's settings, so without a player there is
// neither sorting nor a command.
Player* LedgerPlayer() {
    Shell* shell = GetShell();
    return shell ? shell->GetCurrentPlayer() : nullptr;
}

}  // namespace

// Makes all controls once and leaves them hidden, with their texts empty. The ids given here, 0 to
// 2 for sorting and 1000 to 1003 for paging, are what DoCommand and IsButtonDisabled go by.
void RewardsLedgerDisplay::Build() {
    kivPlane* plane = m_pDialog;
    for (int i = 0; i < 3; ++i)
        m_apSortButton[i] = plane->AddButton(nullptr, i, pictures::kRewardsLedgerSortButtons + i, 0, 0, 5, "",
                                             -1, -1, -1, -1, 0);
    m_pBalanceText = plane->AddText(nullptr, -1, "", kLedgerFont, 100, 16, 589, 54, 10, 18, -1);
    m_pNameText = plane->AddText(nullptr, -1, "", kLedgerFont, 150, 16, 325, 41, 10, 17, -1);
    for (int i = 0; i < 4; ++i) {
        // The single steps take the arrow keys.
        const char key = i == 1 ? char(KEY_ARROW_LEFT) : i == 3 ? char(KEY_ARROW_RIGHT) : 0;
        m_apPageButton[i] = plane->AddButton(nullptr, 1000 + i, pictures::kRewardsLedgerPageButtons + i, 0, 0,
                                             5, "", -1, -1, -1, -1, key);
        if (i == 1 || i == 3) m_apPageButton[i]->SetAutoRepeat(20, 5);
    }
    m_pPageText = plane->AddText(nullptr, -1, "", kLedgerFont, 150, 16, 325, 525, 10, 48, -1);
    for (int r = 0; r < kRowsPerPage; ++r) {
        // Rows are 20 apart, from 116 for the first to 496 for the twentieth.
        const int y = 116 + 20 * r;
        m_apDateText[r] = plane->AddText(nullptr, -1, "", kLedgerFont, 120, 16, 110, y, 10, 17, -1);
        m_apRowText[r] = plane->AddText(nullptr, -1, "", kLedgerFont, 325, 16, 238, y, 10, 17, -1);
        m_apAmountText[r] = plane->AddText(nullptr, -1, "", kLedgerFont, 120, 16, 569, y, 10, 18, -1);
    }
    // Has to be set before Hide, which otherwise returns early and leaves the new controls
    // showing.
    m_bBuilt = true;
    Hide();
}

void RewardsLedgerDisplay::Hide() {
    kivView::Hide();
    if (!m_bBuilt) return;
    for (kivButton* button : m_apSortButton) button->Hide();
    for (kivButton* button : m_apPageButton) button->Hide();
    m_pBalanceText->Hide();
    m_pNameText->Hide();
    m_pPageText->Hide();
    for (int r = 0; r < kRowsPerPage; ++r) {
        m_apDateText[r]->Hide();
        m_apRowText[r]->Hide();
        m_apAmountText[r]->Hide();
    }
}

// No signed-in player and an unreadable ledger both give -1 here and count as not stale, so the
// rows already held are kept. A negative m_nCount always asks for a load.
bool RewardsLedgerDisplay::IsStale() {
    Rewards* rewards = GetSignedInRewards();
    const int entries = rewards ? rewards->CountLedgerEntries() : -1;
    if (entries < 0) return false;
    // More than 2000 entries: every opening reads the newest again.
    return m_nCount < 0 || entries > m_nCount || entries > GetMaxPages() * kRowsPerPage;
}

// Without rewards the rows are emptied and the count is 0 rather than negative, so the next
// IsStale compares it with the ledger.
void RewardsLedgerDisplay::Reload() {
    m_rows.clear();
    Rewards* rewards = GetSignedInRewards();
    if (!rewards) {
        m_nCount = 0;
        return;
    }
    m_rows = Rewards::FormatLedger(rewards->ReadLedger(GetMaxPages()));
    m_nCount = int(m_rows.size());
    SortRows();
}

// An empty list is asserted but still sorted and paged. Ascending order opens on the last page and
// descending on the first, so when sorting by date the newest entries come up either way.
void RewardsLedgerDisplay::SortRows() {
    Player* player = LedgerPlayer();
    if (m_rows.empty()) Assert("ledgerStrings", "shell/rewardsledgerdisplay", __LINE__);
    if (!player) return;
    const GameSettings* settings = player->GetGameSettings();
    const bool descending = settings->m_nLedgerSortDirection != 0;
    Rewards::SortLedgerRows(m_rows, settings->m_nLedgerSortKey, descending);
    SetPage(descending ? 1 : -1);
}

// Here -1 stands for the last page, and so does any number past GetMaxPages. Other numbers below 1
// become 1, which also covers a page count of 0.
void RewardsLedgerDisplay::SetPage(int page) {
    if (page == -1 || page > GetMaxPages()) page = GetPageCount();
    m_nPage = page >= 1 ? page : 1;
}

// The ten-page steps are shut off where they would leave the range. Back ten from page 9 would be
// -1, which SetPage takes as the last page, so it needs page 11 or later. With 25 pages, forward
// ten stops working from page 16.
bool RewardsLedgerDisplay::IsButtonDisabled(int id) {
    switch (id) {
        case 1000:
            return m_nPage <= 10;
        case 1001:
            return m_nPage == 1;
        case 1002:
            return m_nPage > GetPageCount() - 10;
        case 1003:
            return m_nPage == GetPageCount();
        default:
            Assert("false", "shell/rewardsledgerdisplay", __LINE__);
            return false;
    }
}

void RewardsLedgerDisplay::Show() {
    if (!m_bBuilt) return;
    Shell* shell = GetShell();
    Rewards* rewards = GetSignedInRewards();
    if (!shell || !rewards) return;
    // Asked before kivView::Show, since the page no longer counts as hidden after it. A redraw of
    // an open page, as DoCommand does, therefore never reads the ledger again.
    const bool reload = IsHidden() && IsStale();
    kivView::Show();
    for (kivButton* button : m_apSortButton) {
        button->SetStateCels(0, 1, 2, 3);
        button->Show();
    }
    char text[64];
    shell->FormatCurrency(text, sizeof text, rewards->GetBalance(), false);
    m_pBalanceText->SetText(text);
    m_pBalanceText->Show();
    const char* name = shell->GetPlayerName(0);
    m_pNameText->SetText(name ? name : "");
    m_pNameText->Show();
    // Must come before FillPage and the button states, because it may change the rows and the
    // current page.
    if (reload) Reload();
    FillPage();
    for (int i = 0; i < 4; ++i) {
        m_apPageButton[i]->SetStateCels(0, 1, 2, 3);
        m_apPageButton[i]->Show();
        m_apPageButton[i]->SetEnabled(!IsButtonDisabled(1000 + i));
    }
}

void RewardsLedgerDisplay::FillPage() {
    Shell* shell = GetShell();
    m_pPageText->SetText(
        FormatText(GetString("SID_SHELL_REWARDS_LEDGERPAGE"), {m_nPage, GetPageCount()}).c_str());
    m_pPageText->Show();
    // Pages count from 1 and rows from 0: page 3 starts at row 40 and ends at row 59.
    const int first = (m_nPage - 1) * kRowsPerPage;
    for (int r = 0; r < kRowsPerPage; ++r) {
        const int i = first + r;
        // Lines past the last row are hidden, as their controls would still show the text of the
        // page seen before.
        if (i < 0 || i >= m_nCount || i >= int(m_rows.size())) {
            m_apDateText[r]->Hide();
            m_apRowText[r]->Hide();
            m_apAmountText[r]->Hide();
            continue;
        }
        const RewardsLedgerRow& row = m_rows[i];
        std::time_t seconds = std::time_t(row.time);
        std::tm local = {};
        // localtime_r counts months from 0 and years from 1900, hence the additions below.
        localtime_r(&seconds, &local);
        char text[64];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday,
                      local.tm_year + 1900);
        m_apDateText[r]->SetText(text);
        m_apRowText[r]->SetTextClipped(row.text);
        if (shell) shell->FormatCurrency(text, sizeof text, row.amount, false);
        m_apAmountText[r]->SetText(text);
        m_apDateText[r]->Show();
        m_apRowText[r]->Show();
        m_apAmountText[r]->Show();
    }
}

void RewardsLedgerDisplay::DoCommand(int id) {
    Player* player = LedgerPlayer();
    if (!player) {
        Assert("host", "shell/rewardsledgerdisplay", __LINE__);
        return;
    }
    GameSettings* settings = player->GetGameSettings();
    if (id >= 1000 && id <= 1003) {
        // In the order of the button ids: ten back, one back, ten on, one on.
        static const int kSteps[4] = {-10, -1, 10, 1};
        PlayRewardsSound(sounds::kPageTurned);
        SetPage(m_nPage + kSteps[id - 1000]);
    } else if (id >= 0 && id <= 2) {
        // Choosing the current key again turns the direction round; a new key starts ascending.
        // Both are stored in the player's settings before SortRows reads them from there.
        if (id == settings->m_nLedgerSortKey) {
            settings->m_nLedgerSortDirection = settings->m_nLedgerSortDirection ? 0 : 1;
        } else {
            settings->m_nLedgerSortKey = id;
            settings->m_nLedgerSortDirection = 0;
        }
        SortRows();
    }
    Show();
}
