// The rewards dialog: a home page with three picture buttons, the catalogue, ledger, checklist
// and top-earners pages, and a navigation bar with the balance. The page shown lives in the
// signed-in player's profile.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivmessagebox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/rewards.h"

class Player;
class RewardsMainDialog;

enum RewardsPage : int32_t {
    REWARDS_PAGE_HOME = 20000,
    REWARDS_PAGE_CATALOG = 20001,
    REWARDS_PAGE_LEDGER = 20002,
    REWARDS_PAGE_CHECKLIST = 20003,
    REWARDS_PAGE_TOPEARNERS = 20004,
    REWARDS_HELP = 20005,
    REWARDS_CLOSE = 20006,
};

// A page of the dialog: its own picture in the dialog's plane; Show lays it out afresh.
class RewardsPageView : public kivView {
public:
    explicit RewardsPageView(RewardsMainDialog* dialog) : m_pDialog(dialog) {}
    virtual void Build() = 0;

protected:
    RewardsMainDialog* m_pDialog;
    bool m_bBuilt = false;
};

// One item cell of the catalogue.
struct RewardsCatalogItem {
    int32_t m_nSlot = 0;
    int32_t m_nItem = -10;
    kivView* m_pCell = nullptr;
    kivText* m_pName = nullptr;
    kivText* m_pDescription = nullptr;
    kivText* m_pCountText = nullptr;
    kivButton* m_pBuyButton = nullptr;
    kivView* m_pKindBadge = nullptr;
    kivView* m_pPicture = nullptr;
    kivText* m_pPriceText = nullptr;
    void Hide();
};

// A tab down the side of a book; it turns to its own page.
class RewardsBookTab : public kivButton {
public:
    RewardsBookTab(RewardsMainDialog* dialog, int index, bool checklist)
        : m_pDialog(dialog), m_nIndex(index), m_bChecklist(checklist) {}
    void Click() override;

    RewardsMainDialog* m_pDialog;
    int32_t m_nIndex;
    bool m_bChecklist;
    int32_t m_nPage = 1;
    int32_t m_anGame[2] = {-1, -1};
    kivFeature* m_pLabel = nullptr;
};

constexpr int REWCAT_NUMPAGES = 2;
constexpr int kEmptyCatalogCell = -10;

class RewardsCatalogDisplay : public RewardsPageView {
public:
    using RewardsPageView::RewardsPageView;
    // The book's arithmetic: 2 x ceil(items / 8) pages per kind, so every section starts on an
    // odd page; the catalogue id in cell slot (0 to 7) of the spread at page, -10 for none.
    static int GetPagesOfKind(int kind);
    static int GetFirstPageOfKind(int kind);
    static int GetKindOfPage(int page);
    static int GetLastCatalogPage();
    static int GetItemAt(int page, int slot);

    void Build() override;
    void Show() override;
    void Hide() override;
    void DoCommand(int id);
    void TurnToKind(int kind);
    void ShowHeader(int side, int kind, int subtype);
    void HideHeader(int side);
    // A cell of the open pages, slots 0 to 3 on the left, 4 to 7 on the right.
    const RewardsCatalogItem& GetCell(int slot) const { return m_apItem[slot]; }

private:
    void ShowItem(RewardsCatalogItem& cell, int page);
    kivView* m_apPageFrame[2] = {};
    kivButton* m_apTurnButton[2] = {};
    kivText* m_apPageNumber[2] = {};
    kivView* m_apHeader[2] = {};
    kivButton* m_apSectionButton[2] = {};
    RewardsCatalogItem m_apItem[8];
    RewardsBookTab* m_apTab[6] = {};
};

// One book page of the checklist.
struct RewardsChecklistPage {
    int32_t m_nGame = 0;
    int32_t m_nFirst = 0;  // index into the game's trigger ids, from 1
    int32_t m_nLast = 0;
    uint8_t m_bFirstOfGame = 0;
};

// The checklist's pages for games of these trigger descriptions, 400 pixels high each.
std::vector<RewardsChecklistPage> BuildChecklistPages(
    const std::vector<std::vector<int>>& descriptionLengths);

// A checklist tab's label: the game's name on one line, else on two (at most `lines`), in whole
// words; brackets are dropped and a word joined in capitals is split ("SpaceFlight"). A name
// that needs more leaves out its short words, then the words that find no room; whole says
// nothing was left out. widthOf measures a line against room.
struct ChecklistTabLabel {
    std::string text;
    bool whole = false;
};
ChecklistTabLabel MakeChecklistTabLabel(const char* name, int room,
                                        const std::function<int(const std::string&)>& widthOf, int lines = 2);

class RewardsChecklistDisplay : public RewardsPageView {
public:
    using RewardsPageView::RewardsPageView;
    void Build() override;
    void Show() override;
    void Hide() override;
    void DoCommand(int id);
    int GetPageCount() const { return int(m_aPage.size()); }
    const std::vector<RewardsBookTab*>& GetTabs() const { return m_apTab; }

private:
    struct Entry {
        kivText* m_pName = nullptr;
        kivText* m_pDescription = nullptr;
        kivText* m_pValueText = nullptr;
        kivView* m_pCheckMark = nullptr;
        kivText* m_apDigit[3] = {};
        kivView* m_pCounterFrame = nullptr;
    };
    int Layout(Entry& entry, int id, int page, int y);
    std::vector<RewardsChecklistPage> m_aPage;
    std::vector<std::vector<int>> m_aGameIds;
    kivButton* m_apTurnButton[2] = {};
    kivText* m_apHeading[2] = {};
    kivText* m_apSubtitle[2] = {};
    kivText* m_apExplanation1[2] = {};
    kivText* m_apExplanation2[2] = {};
    kivText* m_apContinued[2] = {};
    Entry m_apItem[25];
    std::vector<RewardsBookTab*> m_apTab;
};

class RewardsLedgerDisplay : public RewardsPageView {
public:
    using RewardsPageView::RewardsPageView;
    void Build() override;
    void Show() override;
    void Hide() override;
    void DoCommand(int id);
    void Reload();
    void SortRows();
    bool IsStale();
    void FillPage();
    int GetPage() const { return m_nPage; }
    void SetPage(int page);
    int GetPageCount() const { return (m_nCount - 1) / 20 + 1; }
    static int GetMaxPages() { return 100; }
    bool IsButtonDisabled(int id);

private:
    kivButton* m_apSortButton[3] = {};
    kivText* m_pBalanceText = nullptr;
    kivText* m_pNameText = nullptr;
    kivButton* m_apPageButton[4] = {};
    int32_t m_nCount = -1;
    std::vector<RewardsLedgerRow> m_rows;
    int32_t m_nPage = 1;
    kivText* m_pPageText = nullptr;
    kivText* m_apDateText[20] = {};
    kivText* m_apRowText[20] = {};
    kivText* m_apAmountText[20] = {};
};

class RewardsMainDialog : public kivDialogBox {
public:
    explicit RewardsMainDialog(bool modal) : kivDialogBox(modal, nullptr) {}
    void Create();
    void Open();
    void Close();
    void ShowPage();
    void HideAllPages();
    void OnButtonClicked(int32_t id) override;
    void DoCommand(int id);
    // The balance in the navigation bar.
    void ShowAmount();
    RewardsCatalogDisplay* GetCatalog() const { return m_pCatalog; }
    RewardsChecklistDisplay* GetChecklist() const { return m_pChecklist; }
    RewardsLedgerDisplay* GetLedger() const { return m_pLedger; }

private:
    kivButton* m_pHomeCatalog = nullptr;
    kivButton* m_pHomeChecklist = nullptr;
    kivButton* m_pHomeLedger = nullptr;
    RewardsCatalogDisplay* m_pCatalog = nullptr;
    RewardsChecklistDisplay* m_pChecklist = nullptr;
    RewardsLedgerDisplay* m_pLedger = nullptr;
    kivView* m_pTopEarners = nullptr;
    kivButton* m_apNavButton[6] = {};
    kivText* m_pAmount = nullptr;
};

// Asked before an undo or a hint that costs the current game its rewards: OK goes on, Cancel
// stops; with its check box ticked, OK also turns the warnings off for the profile.
class RewardsWarningDialog : public kivMessageBox {
public:
    RewardsWarningDialog() : kivMessageBox(true, nullptr) {}
    void Setup(bool hint);
    // The answer: IDOK or IDCANCEL.
    int Run();
    void OnButtonClicked(int32_t id) override;
    kivCheckBox* GetCheckBox() const { return m_pCheckBox; }

private:
    uint8_t m_bHint = 0;
    kivCheckBox* m_pCheckBox = nullptr;
};

// The signed-in player's rewards; null (and reported) without one.
Rewards* GetSignedInRewards();
// Plays one of the rewards' interface sounds.
void PlayRewardsSound(int number, int priority = 5);
