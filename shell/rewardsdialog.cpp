/*
 * Builds the rewards dialog once, hidden, then drives it from button clicks. The current page is
 * kept in the signed-in player's settings, not in the dialog, so navigation writes the setting and
 * ShowPage redraws everything from it. Clicks enter through OnButtonClicked, which hands catalogue
 * and checklist ids to their pages and passes the rest to DoCommand for navigation, help, closing
 * and the ledger. Create has to run before Open, Close or ShowPage, since these use its buttons
 * and pages without null checks. The warning box and the book tabs write to the same player
 * settings.
 */
#include "shell/rewardsdialog.h"
#include "shell/look/picturenumbers.h"

#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/helpfile.h"
#include "shell/look/dialogmetrics.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/rewardtagdisplay.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

constexpr int kDialogPicture = pictures::kRewardsDialog;
constexpr int kNavButtonBase = pictures::kRewardsBarButtonBase;
// The positions matter: entries 0 to 3 are pages whose button can be lit, entry 3 stays hidden and
// entry 5 takes the Escape key. The ids aren't in rising order, as the checklist (20003) comes
// before the ledger (20002).
const int kNavIds[6] = {REWARDS_PAGE_CATALOG,    REWARDS_PAGE_CHECKLIST, REWARDS_PAGE_LEDGER,
                        REWARDS_PAGE_TOPEARNERS, REWARDS_HELP,           REWARDS_CLOSE};

Player* SignedIn() {
    Shell* shell = GetShell();
    return shell ? shell->GetCurrentPlayer() : nullptr;
}

// Falls back to the home page when nobody is signed in, so callers needn't check for a player.
int32_t CurrentPage() {
    Player* player = SignedIn();
    return player ? player->GetGameSettings()->m_nRewardsPage : REWARDS_PAGE_HOME;
}

// Does nothing without a player. The change isn't saved here; DoCommand saves the player when the
// dialog is closed.
void SetCurrentPage(int32_t page) {
    if (Player* player = SignedIn()) player->GetGameSettings()->m_nRewardsPage = page;
}

}  // namespace

// Callers must cope with null, as ShowAmount does by showing a balance of 0.
Rewards* GetSignedInRewards() {
    Player* player = SignedIn();
    if (!player || !player->rewards) {
        Assert("false", "shell/rewardsdialog", __LINE__);
        return nullptr;
    }
    return player->rewards;
}

void PlayRewardsSound(int number, int priority) {
    if (KIVshell) KIVshell->PlayOggSound(number, nullptr, false, priority, true, 1.0f, 0.5f, nullptr);
}

void RewardsMainDialog::Create() {
    SetPicture(kDialogPicture, 0);
    for (int i = 0; i < 6; ++i) {
        // The id also picks the picture: button 1 has id 20003 and so uses picture 20003 +
        // kNavButtonBase.
        m_apNavButton[i] =
            AddButton(nullptr, kNavIds[i], kNavIds[i] + kNavButtonBase, 0, 0, 10, "", -1, -1, -1, -1, 0);
        m_apNavButton[i]->Hide();
    }
    // Esc closes the screen as its Close button does.
    m_apNavButton[5]->SetHotKey(dialoglook::kKeyEscape);
    m_pAmount = AddText(nullptr, -1, "", 78, 96, 17, 401, 578, 11, 18, -1);
    m_pAmount->Hide();
    m_pHomeCatalog =
        AddButton(nullptr, REWARDS_PAGE_CATALOG, pictures::kRewardsHomeFirst, 0, 0, 2, "", -1, -1, -1, -1, 0);
    m_pHomeChecklist = AddButton(nullptr, REWARDS_PAGE_CHECKLIST, pictures::kRewardsHomeFirst + 2, 0, 0, 2,
                                 "", -1, -1, -1, -1, 0);
    m_pHomeLedger = AddButton(nullptr, REWARDS_PAGE_LEDGER, pictures::kRewardsHomeFirst + 1, 0, 0, 2, "", -1,
                              -1, -1, -1, 0);
    for (kivButton* button : {m_pHomeCatalog, m_pHomeChecklist, m_pHomeLedger}) button->Hide();
    m_pCatalog = static_cast<RewardsCatalogDisplay*>(
        AddView(new RewardsCatalogDisplay(this), -1, pictures::kRewardsCatalogPage, 0, 0, 3, 0, 255, false));
    m_pChecklist = static_cast<RewardsChecklistDisplay*>(AddView(
        new RewardsChecklistDisplay(this), -1, pictures::kRewardsChecklistPage, 0, 0, 5, 0, 255, false));
    m_pLedger = static_cast<RewardsLedgerDisplay*>(
        AddView(new RewardsLedgerDisplay(this), -1, pictures::kRewardsLedgerPage, 0, 0, 3, 0, 255, false));
    m_pTopEarners = AddView(nullptr, -1, kDialogPicture, 0, 0, 3, 0, 255, false);
    // The list's type is spelled out because the three pointers have different types, from which
    // no common element type could be deduced.
    for (RewardsPageView* page :
         std::initializer_list<RewardsPageView*>{m_pCatalog, m_pChecklist, m_pLedger}) {
        page->Build();
        page->Hide();
    }
    m_pTopEarners->Hide();
}

void RewardsMainDialog::Open() {
    kivPlane::Show();
    ShowPage();
}

void RewardsMainDialog::Close() {
    kivPlane::Hide();
    for (kivButton* button : m_apNavButton) button->Hide();
    for (kivButton* button : {m_pHomeCatalog, m_pHomeChecklist, m_pHomeLedger}) button->Hide();
    m_pAmount->Hide();
    HideAllPages();
}

void RewardsMainDialog::HideAllPages() {
    m_pCatalog->Hide();
    m_pChecklist->Hide();
    m_pLedger->Hide();
    m_pTopEarners->Hide();
}

// Hides all pages first, so at most one is visible afterwards. A stored value that matches no page
// shows neither a page nor the home buttons, just the bar and the balance.
void RewardsMainDialog::ShowPage() {
    const int32_t page = CurrentPage();
    HideAllPages();
    if (page == REWARDS_PAGE_CATALOG) m_pCatalog->Show();
    if (page == REWARDS_PAGE_CHECKLIST) m_pChecklist->Show();
    if (page == REWARDS_PAGE_LEDGER) m_pLedger->Show();
    if (page == REWARDS_PAGE_TOPEARNERS) m_pTopEarners->Show();
    for (kivButton* button : {m_pHomeCatalog, m_pHomeChecklist, m_pHomeLedger}) {
        if (page == REWARDS_PAGE_HOME)
            button->Show();
        else
            button->Hide();
    }
    // The bar: the current page's button lit; the top earners' button is never offered.
    for (int i = 0; i < 6; ++i) {
        kivButton* button = m_apNavButton[i];
        if (i < 4) {
            // Cels 4 to 7 are the lit set and 0 to 3 the plain one. Help and Close, at 4 and 5,
            // are not pages and keep their cels.
            if (kNavIds[i] == page)
                button->SetStateCels(4, 5, 6, 7);
            else
                button->SetStateCels(0, 1, 2, 3);
        }
        if (i == 3)
            button->Hide();
        else
            button->Show();
    }
    ShowAmount();
}

void RewardsMainDialog::ShowAmount() {
    Rewards* rewards = GetSignedInRewards();
    char text[32] = "";
    if (Shell* shell = GetShell())
        shell->FormatCurrency(text, sizeof text, rewards ? rewards->GetBalance() : 0, true);
    m_pAmount->SetText(text);
    m_pAmount->Show();
}

void RewardsMainDialog::OnButtonClicked(int32_t id) {
    // These ids belong to the catalogue's own buttons. A click that arrives while that page is
    // hidden is reported and dropped, not passed on.
    if (id >= 2000 && id <= 2014) {
        if (m_pCatalog->IsHidden())
            Assert("false", "shell/rewardsdialog", __LINE__);
        else
            m_pCatalog->DoCommand(id);
        return;
    }
    if (id == 3000 || id == 3001) {
        if (m_pChecklist->IsHidden())
            Assert("false", "shell/rewardsdialog", __LINE__);
        else
            m_pChecklist->DoCommand(id);
        return;
    }
    DoCommand(id);
}

// Close and Help must be tested before the page range, because their ids (20006 and 20005) are
// also above REWARDS_PAGE_HOME.
void RewardsMainDialog::DoCommand(int id) {
    Shell* shell = GetShell();
    if (id == REWARDS_CLOSE) {
        if (shell) {
            shell->SaveCurrentPlayer();
            if (Room* room = shell->GetCurrentRoom()) {
                // The tag shows the balance as the dialog left it.
                if (RewardTagDisplay* tag = room->GetRewardTag()) tag->Show();
                room->CloseRewardsDialog();
            }
        }
        return;
    }
    if (id == REWARDS_HELP) {
        OpenHelpFile();
        return;
    }
    if (id >= REWARDS_PAGE_HOME) {
        // Choosing the page already shown goes back to home: 20001 while the catalogue is open
        // stores 20000. An id above 20004 leaves the setting alone and the same page is redrawn.
        if (id == CurrentPage())
            SetCurrentPage(REWARDS_PAGE_HOME);
        else if (id <= REWARDS_PAGE_TOPEARNERS)
            SetCurrentPage(id);
        ShowPage();
        return;
    }
    // Ids below 20000 that no other page claimed go to the ledger, and are ignored unless it is
    // the current page.
    if (CurrentPage() == REWARDS_PAGE_LEDGER) m_pLedger->DoCommand(id);
}

namespace {

constexpr int32_t kDontShowAgainBox = 30000;

}  // namespace

// Call this before Run, which picks its text from the hint flag and reveals the check box made
// here.
void RewardsWarningDialog::Setup(bool hint) {
    m_bHint = hint ? 1 : 0;
    m_pCheckBox = AddCheckBox(nullptr, kDontShowAgainBox, pictures::kCheckBox, 20, 95, 5,
                              GetString("SID_SHELL_REWARDS_WARN_DONTSHOWAGAIN"), 31, 69, 66, -1, 20, 0);
    m_pCheckBox->Hide();
    // The text moves up to make room for the box.
    SetBodyShift(20);
}

int RewardsWarningDialog::Run() {
    if (m_pCheckBox) m_pCheckBox->Show();
    // The base class is named because Setup(bool) in this class hides its Setup.
    kivMessageBox::Setup(GetString("SID_GENERIC_WARNING"),
                         GetString(m_bHint ? "SID_SHELL_REWARDS_WARN_HINT" : "SID_SHELL_REWARDS_WARN_UNDO"),
                         plat::MB_OKCANCEL, -1);
    return GetResult();
}

void RewardsWarningDialog::OnButtonClicked(int32_t id) {
    // The check box only toggles.
    if (id == kDontShowAgainBox) return;
    // The tick counts only when button 0 ends the box; any other button closes it and leaves the
    // setting as it was. The player is saved at once, before the box ends.
    if (id == 0 && m_pCheckBox && m_pCheckBox->IsChecked()) {
        Player* player = SignedIn();
        if (player) {
            player->GetGameSettings()->m_bRewardWarnings = 0;
            player->Save();
        }
    }
    EndWithButton(id);
}

// Catalogue tabs count from 0 but kinds from 1, so tab 0 turns to kind 1. A checklist tab instead
// stores its page in the player's settings, then calls Show to lay the book out again from there.
void RewardsBookTab::Click() {
    if (!m_pDialog) return;
    if (!m_bChecklist) {
        m_pDialog->GetCatalog()->TurnToKind(m_nIndex + 1);
        return;
    }
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!player) {
        Assert("false", "shell/rewardsdialog", __LINE__);
        return;
    }
    player->GetGameSettings()->m_nChecklistPage = m_nPage;
    PlayRewardsSound(sounds::kPageTurned);
    m_pDialog->GetChecklist()->Show();
}

// Parts that were never created are skipped. The cell's slot and item number are left as they are.
void RewardsCatalogItem::Hide() {
    for (kivFeature* part :
         std::initializer_list<kivFeature*>{m_pCell, m_pName, m_pDescription, m_pCountText, m_pBuyButton,
                                            m_pKindBadge, m_pPicture, m_pPriceText})
        if (part) part->Hide();
}
