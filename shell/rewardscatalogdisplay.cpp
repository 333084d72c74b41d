/*
 * Lays the reward catalogue out as an open book and carries out the commands of its buttons. Where
 * an item stands is worked out from the number of items of each kind, eight to a spread of two
 * facing pages. Build makes the parts once and hides them, Show refills them for the page kept in
 * the current player's game settings, and DoCommand turns the page, buys or opens another dialog
 * and ends in Show. Build has to run first, since Show does nothing until m_bBuilt is set. The
 * stored number is the left page of a spread and so is odd.
 */
#include "shell/rewardscatalogdisplay.h"

#include <cstdio>

#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/rewardsdialog.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// A catalogue cell and the parts laid out in it.
constexpr int kCellWidth = 324;
constexpr int kPictureBoxWidth = 116;
constexpr int kPictureBoxHeight = 70;
constexpr int kBadgeSize = 22;
constexpr int kBuyWidth = 64;
constexpr int kPriceWidth = 86;
constexpr int kCountWidth = 92;
constexpr int kDescriptionHeight = 58;
constexpr int kNameFont = 161;
constexpr int kSmallNameFont = 160;
constexpr int kFirstMusicItem = 10024;
constexpr int kLargePlaqueItem = 10164;

// Falls back to the free function of the same name when there is no shell, so the page arithmetic
// below still works without one.
int ItemsOfKind(int kind) {
    Shell* shell = GetShell();
    return shell ? shell->GetRewardItemLayout(kind, 0) : GetRewardItemLayout(kind, 0);
}

int KindCount() {
    Shell* shell = GetShell();
    return shell ? shell->CountRewardKinds() : REWARD_ITEM_ADDED_LAST;
}

}  // namespace

// Pages come in pairs, one pair for every eight items begun: 28 items give 2 * (35 / 8) = 8 pages.
// The even count makes each kind start on a left page. An empty kind takes no pages.
int RewardsCatalogDisplay::GetPagesOfKind(int kind) {
    const int items = ItemsOfKind(kind);
    return items <= 0 ? 0 : 2 * ((items + 7) / 8);
}

// Adds up the pages of the kinds before this one, counting from page 1. If kind 1 has 28 items,
// kind 2 starts on page 9. An empty kind gets the same number as the kind after it.
int RewardsCatalogDisplay::GetFirstPageOfKind(int kind) {
    int page = 1;
    for (int k = 1; k < kind; ++k) page += GetPagesOfKind(k);
    return page;
}

// The first kind whose running total reaches the page owns it, which steps over empty kinds. A
// page past the end counts as the last kind.
int RewardsCatalogDisplay::GetKindOfPage(int page) {
    int total = 0;
    for (int k = 1; k <= KindCount(); ++k) {
        total += GetPagesOfKind(k);
        if (page <= total) return k;
    }
    return KindCount();
}

int RewardsCatalogDisplay::GetLastCatalogPage() {
    int total = 0;
    for (int k = 1; k <= KindCount(); ++k) total += GetPagesOfKind(k);
    return total;
}

// Expects the left page of a spread and a slot from 0 to 7, slots 0 to 3 being on the left page
// and 4 to 7 on the right. Ids are taken to run on without gaps from kind to kind, so the result
// is the first id plus the items of earlier kinds plus the offset within this one.
int RewardsCatalogDisplay::GetItemAt(int page, int slot) {
    const int kind = GetKindOfPage(page);
    int before = 0;
    for (int k = 1; k < kind; ++k) before += ItemsOfKind(k);
    const int rel = page - GetFirstPageOfKind(kind);
    const int items = ItemsOfKind(kind);
    const int id = kFirstCatalogId + before + 4 * rel + slot;
    // Only the last spread of a kind can have empty cells, so earlier ones need no check.
    if (rel < GetPagesOfKind(kind) - 2) return id;
    // With 28 items the last spread has rel 6 and 28 % 8 = 4, so slots 4 to 7 are empty. With 16
    // items the remainder is 0 although the spread is full; the second test, 16 - 4 * 2 == 8,
    // keeps its cells from being taken for empty.
    if (slot >= items % 8 && items - 4 * rel != 8) return kEmptyCatalogCell;
    return id;
}

// The catalogue page of the dialog.

namespace {

Player* CatalogPlayer() {
    Shell* shell = GetShell();
    return shell ? shell->GetCurrentPlayer() : nullptr;
}

int CurCatalogPage() {
    Player* player = CatalogPlayer();
    return player ? player->GetGameSettings()->m_nCatalogPage : 1;
}

void SetCatalogPage(int page) {
    if (Player* player = CatalogPlayer()) player->GetGameSettings()->m_nCatalogPage = page;
}

}  // namespace

// Positions, texts and most pictures given here are placeholders that Show and ShowItem replace.
// What must stay in step with DoCommand are the command ids: 2000 and 2001 turn the page, and 2002
// to 2009 buy from slots 0 to 7.
void RewardsCatalogDisplay::Build() {
    kivPlane* plane = m_pDialog;
    for (int i = 0; i < 2; ++i) {
        m_apPageFrame[i] =
            plane->AddView(nullptr, -1, pictures::kRewardsCatalogFrames + 1, 0, 0, 5, 0, 255, false);
        m_apTurnButton[i] =
            plane->AddButton(nullptr, 2000 + i, pictures::kRewardsCatalogTurnButtons + i, 0, 0, 20, "", -1,
                             -1, -1, -1, char(i ? KEY_ARROW_RIGHT : KEY_ARROW_LEFT));
        m_apTurnButton[i]->SetAutoRepeat(20, 5);
        m_apPageNumber[i] =
            plane->AddText(nullptr, -1, "", 158, 24, 18, 42 + 693 * i, 539, 40, i ? 18 : 17, -1);
        m_apHeader[i] =
            plane->AddView(nullptr, -1, pictures::kRewardsCatalogHeaders + 1, 340 * i, 0, 20, 0, 255, false);
        m_apSectionButton[i] = plane->AddButton(nullptr, 2011, pictures::kRewardsCatalogGoToButtons + 2,
                                                340 * i, 0, 20, "", -1, -1, -1, -1, 0);
    }
    for (int s = 0; s < 8; ++s) {
        RewardsCatalogItem& cell = m_apItem[s];
        cell.m_nSlot = s;
        cell.m_pCell = plane->AddView(nullptr, -1, pictures::kRewardsCatalogFrames, 0, 0, 45, 0, 255, false);
        cell.m_pName = plane->AddText(nullptr, -1, "", 161, 185, 21, 0, 0, 35, 17, -1);
        cell.m_pDescription = plane->AddText(nullptr, -1, "", 158, 175, 61, 0, 0, 35, 5, -1);
        cell.m_pCountText = plane->AddText(nullptr, -1, "", 160, 115, 15, 0, 0, 35, 17, -1);
        cell.m_pBuyButton = plane->AddButton(nullptr, 2002 + s, pictures::kRewardsCatalogBuyButton, 0, 0, 35,
                                             "", -1, -1, -1, -1, 0);
        cell.m_pKindBadge =
            plane->AddView(nullptr, -1, pictures::kRewardsCatalogKindBadges + 1, 0, 0, 30, 0, 255, false);
        cell.m_pPicture =
            plane->AddView(nullptr, -1, pictures::kRewardsCatalogNoPicture, 0, 0, 35, 0, 255, false);
        cell.m_pPriceText = plane->AddText(nullptr, -1, "", 159, 75, 20, 0, 0, 35, 17, -1);
        cell.Hide();
    }
    for (int j = 0; j < 6; ++j) {
        auto* tab = new RewardsBookTab(m_pDialog, j, false);
        plane->AddButton(tab, 20001 + j, pictures::kRewardsCatalogTabs + 2 * j, 0, 0, 10 + j, "", -1, -1, -1,
                         -1, 0);
        tab->m_pLabel = plane->AddView(nullptr, -1, pictures::kRewardsCatalogTabLabels + 2 * j, 0, 0, 11 + j,
                                       0, 255, false);
        m_apTab[j] = tab;
    }
    // Set before Hide, which would otherwise return early and leave the new parts in view.
    m_bBuilt = true;
    Hide();
}

void RewardsCatalogDisplay::Hide() {
    kivView::Hide();
    // Before Build the part pointers have nothing to point to, so only the view itself is hidden.
    if (!m_bBuilt) return;
    for (int i = 0; i < 2; ++i) {
        m_apPageFrame[i]->Hide();
        m_apTurnButton[i]->Hide();
        m_apPageNumber[i]->Hide();
        HideHeader(i);
    }
    for (RewardsCatalogItem& cell : m_apItem) cell.Hide();
    for (RewardsBookTab* tab : m_apTab) {
        tab->Hide();
        tab->m_pLabel->Hide();
    }
}

// Puts the header of a kind on one page, with the button that leads to the place where such items
// are used. Special items of subtype 3 have a header of their own and no button.
void RewardsCatalogDisplay::ShowHeader(int side, int kind, int subtype) {
    if (kind == REWARD_ITEM_SPECIAL && subtype == 3) {
        m_apHeader[side]->SetView(pictures::kRewardsCatalogUsedHeader);
        m_apSectionButton[side]->Hide();
    } else {
        m_apHeader[side]->SetView(pictures::kRewardsCatalogHeaders + kind);
        m_apSectionButton[side]->SetView(pictures::kRewardsCatalogGoToButtons + kind);
        // DoCommand takes 2009 off again to get the kind. Kinds start at 1, so these ids start at
        // 2010, just after the last Buy button.
        m_apSectionButton[side]->SetId(2009 + kind);
        m_apSectionButton[side]->Show();
    }
    m_apHeader[side]->Show();
}

void RewardsCatalogDisplay::HideHeader(int side) {
    m_apHeader[side]->Hide();
    m_apSectionButton[side]->Hide();
}

void RewardsCatalogDisplay::Show() {
    if (!m_bBuilt) return;
    if (!CatalogPlayer()) {
        Assert("false", "shell/rewardscatalogdisplay", __LINE__);
        return;
    }
    Shell* shell = GetShell();
    kivView::Show();
    const int page = CurCatalogPage();
    const int kind = GetKindOfPage(page);
    char text[16];
    for (int i = 0; i < 2; ++i) {
        m_apPageFrame[i]->SetView(pictures::kRewardsCatalogFrames + kind);
        m_apPageFrame[i]->SetCel(i);
        m_apPageFrame[i]->Show();
        m_apTurnButton[i]->Show();
        std::snprintf(text, sizeof text, "%d", page + i);
        m_apPageNumber[i]->SetText(text);
        m_apPageNumber[i]->Show();
    }
    m_apTurnButton[0]->SetEnabled(page != 1);
    // The page count is even and the stored page is a left one, so the last spread begins at the
    // last page less one.
    m_apTurnButton[1]->SetEnabled(page != GetLastCatalogPage() - 1);
    for (RewardsCatalogItem& cell : m_apItem) ShowItem(cell, page);
    // These two sections can mix items, so each header comes from the first item on its page, slot
    // 0 or slot 4, and not from the section's own kind.
    if (kind == REWARD_ITEM_ADDED_LAST || kind == REWARD_ITEM_SPECIAL) {
        int kinds[2], subtypes[2];
        for (int side = 0; side < 2; ++side) {
            const int item = GetItemAt(page, 4 * side);
            kinds[side] = item == kEmptyCatalogCell ? 0 : shell->GetRewardItemType(item);
            subtypes[side] = item == kEmptyCatalogCell ? 0 : shell->GetRewardItemSubtype(item);
        }
        ShowHeader(0, kinds[0], subtypes[0]);
        // The right page gets a header only where something new begins there. An empty right page
        // has kind and subtype 0 and gets none.
        if ((kinds[1] != kinds[0] && kinds[1] != 0) || (subtypes[1] != subtypes[0] && subtypes[1] != 0))
            ShowHeader(1, kinds[1], subtypes[1]);
        else
            HideHeader(1);
    } else {
        ShowHeader(0, kind, 0);
        HideHeader(1);
    }
    const int tabs = shell->CountRewardKinds();
    for (RewardsBookTab* tab : m_apTab) {
        const int index = tab->m_nIndex;
        int priority;
        // Tab index stands for kind index + 1, so this holds for the current kind and those before
        // it. Their tabs rise in priority with the index, while the tabs still to come fall. With
        // six tabs and kind 3 open, the priorities are 10, 12, 14, then 16, 14, 12. Steps of two
        // leave room for each label just above its own tab.
        if (index < kind) {
            tab->SetView(pictures::kRewardsCatalogTabs + 2 * index);
            priority = 10 + 2 * index;
            // The cast holds because Build gives these tabs a label made by AddView; the
            // checklist's tabs carry a text instead.
            static_cast<kivView*>(tab->m_pLabel)->SetView(pictures::kRewardsCatalogTabLabels + 2 * index);
            // The current kind's tab is off only on the first page of that kind, where it would
            // lead nowhere. Further in, it leads back to the start.
            tab->SetEnabled(!(index == kind - 1 && page == GetFirstPageOfKind(kind)));
        } else {
            tab->SetView(pictures::kRewardsCatalogTabs + 1 + 2 * index);
            priority = 2 * tabs - 2 * index + 10;
            static_cast<kivView*>(tab->m_pLabel)->SetView(pictures::kRewardsCatalogTabLabels + 1 + 2 * index);
            tab->SetEnabled(true);
        }
        // Whole-number division: six tabs stand 89 pixels apart, from y 10 to y 455.
        const int y = (535 / tabs) * index + 10;
        tab->SetPriority(priority);
        tab->SetPosition(0, y);
        tab->m_pLabel->SetPriority(priority + 1);
        tab->m_pLabel->SetPosition(0, y);
        tab->Show();
        tab->m_pLabel->Show();
    }
    m_pDialog->ShowAmount();
}

// Fills one cell for the given left page. Cells are reused from page to page, so whatever an
// earlier item changed, such as font, cel or enabled state, has to be set again here.
void RewardsCatalogDisplay::ShowItem(RewardsCatalogItem& cell, int page) {
    Shell* shell = GetShell();
    Rewards* rewards = GetSignedInRewards();
    if (!shell || !rewards) return;
    cell.m_nItem = GetItemAt(page, cell.m_nSlot);
    // Column 0 is the left page and 1 the right; the row runs from 0 to 3 downwards.
    const int c = cell.m_nSlot / 4, r = cell.m_nSlot % 4;
    if (cell.m_nItem == kEmptyCatalogCell) {
        cell.Hide();
        // All empty cells are placed at 0, 0 and differ only in the cel, which is the slot number.
        cell.m_pCell->SetView(pictures::kRewardsCatalogFrames);
        cell.m_pCell->SetCel(cell.m_nSlot);
        cell.m_pCell->SetPosition(0, 0);
        cell.m_pCell->Show();
        return;
    }
    const int item = cell.m_nItem;
    const int count = rewards->GetChecklistCount(item);
    if (count != 0) {
        cell.m_pCell->SetView(pictures::kRewardsCatalogBought + c);
        // An earlier empty cell may have left its slot number as the cel, so it goes back to 0.
        cell.m_pCell->SetCel(0);
        cell.m_pCell->SetPosition(0, 130 * r);
        cell.m_pCell->Show();
    } else {
        cell.m_pCell->Hide();
    }
    // The cell: the picture in a box at the end towards the fold with the Buy button under it;
    // the kind badge in the other top corner, the name beside it, the description below, the
    // count and the price along the bottom.
    const int cellLeft = c ? 420 : 56, cellTop = 130 * r + 24;
    // The two pages mirror each other. On the left the box starts at 56 + 324 - 6 - 116 = 258 and
    // the text runs from 70 to 252; on the right the box starts at 426 and the text runs from 550
    // to 736.
    const int boxLeft = c ? cellLeft + 6 : cellLeft + kCellWidth - 6 - kPictureBoxWidth;
    const int boxTop = cellTop + 6;
    const int textLeft = c ? boxLeft + kPictureBoxWidth + 8 : cellLeft + 14;
    const int textRight = c ? cellLeft + kCellWidth - 8 : boxLeft - 6;
    const int align = c ? 18 : 17;
    const char* name = shell->GetShellRewardName(item);
    // Beside the badge; a name too wide for its line takes the smaller face, then an ellipsis.
    const int nameLeft = c ? textLeft : textLeft + kBadgeSize + 4;
    const int nameWidth = textRight - textLeft - kBadgeSize - 4;
    // Back to the normal face first, or a long name shown earlier in this cell would leave the
    // small one behind.
    cell.m_pName->SetFont(kNameFont);
    cell.m_pName->SetWidth(nameWidth);
    cell.m_pName->SetText(name ? name : "");
    if (cell.m_pName->GetTextWidth() >= nameWidth) {
        cell.m_pName->SetFont(kSmallNameFont);
        SetTextFitted(*cell.m_pName, name ? name : "");
    }
    cell.m_pName->SetAlignment(align);
    cell.m_pName->SetPosition(nameLeft, cellTop + 13);
    cell.m_pName->Show();
    const char* description = shell->GetShellRewardDescription(item);
    cell.m_pDescription->SetWidth(textRight - textLeft);
    cell.m_pDescription->SetHeight(kDescriptionHeight);
    cell.m_pDescription->SetText(description ? description : "");
    cell.m_pDescription->SetAlignment(c ? 6 : 5);
    cell.m_pDescription->SetPosition(textLeft, cellTop + 35);
    cell.m_pDescription->Show();
    char text[64];
    char format[64];
    std::snprintf(format, sizeof format, "%s ", GetString("SID_SHELL_REWARDS_PURCHASE_FORMAT"));
    // The count shown stops at 99, however many are owned.
    cell.m_pCountText->SetText(FormatText(format, {count < 99 ? count : 99}).c_str());
    cell.m_pCountText->SetAlignment(align);
    cell.m_pCountText->SetWidth(kCountWidth);
    cell.m_pCountText->SetPosition(c ? 638 : 73, cellTop + 97);
    cell.m_pCountText->Show();
    shell->FormatCurrency(text, sizeof text, shell->GetRewardPrice(item), true);
    cell.m_pPriceText->SetText(text);
    cell.m_pPriceText->SetAlignment(align);
    // Room for a price in thousands.
    cell.m_pPriceText->SetWidth(kPriceWidth);
    cell.m_pPriceText->SetPosition(c ? 546 : 170, cellTop + 96);
    cell.m_pPriceText->Show();
    const int kind = shell->GetRewardItemType(item);
    // Decorations can be bought again and again; anything else loses its Buy button once one is
    // owned.
    cell.m_pBuyButton->SetEnabled(!(kind != REWARD_ITEM_DECORATION && count != 0));
    cell.m_pBuyButton->SetPosition(boxLeft + (kPictureBoxWidth - kBuyWidth) / 2, cellTop + 82);
    cell.m_pBuyButton->Show();
    cell.m_pKindBadge->SetView(pictures::kRewardsCatalogKindBadges + kind);
    cell.m_pKindBadge->SetCel(kind == REWARD_ITEM_MUSIC ? cell.m_nSlot : 0);
    cell.m_pKindBadge->SetPosition(c ? cellLeft + kCellWidth - 6 - kBadgeSize : cellLeft + 4, cellTop + 10);
    cell.m_pKindBadge->Show();
    // Each picture drawn from its origin at the size given, centred in the box.
    const int picture = shell->GetRewardItemValue(item);
    // The size only centres the picture and does not scale it. The usual 64 by 64 goes 26 pixels
    // in and 3 down within the 116 by 70 box.
    int view = picture, width = 64, height = 64;
    if (kind == REWARD_ITEM_BACKGROUND) {
        view = shell->GetBackgroundThumbnail(picture) + pictures::kRewardsCatalogThumbnailOffset;
        width = 80;
        height = 60;
    } else if (kind == REWARD_ITEM_MUSIC) {
        // A music item's catalogue record holds its track where others hold a picture, so the
        // picture is found from the id: 10024 takes the first and 10027 the fourth.
        view = pictures::kRewardsCatalogMusicPictures + (item - kFirstMusicItem);
    } else if (kind == REWARD_ITEM_SPECIAL) {
        width = 96;
    } else if (item == kLargePlaqueItem) {
        view = pictures::kRewardsCatalogLargePlaque;
        width = 89;
        height = 54;
    } else if (IsPlaqueItem(item)) {
        width = 116;
        height = 58;
    }
    cell.m_pPicture->SetView(view);
    cell.m_pPicture->SetCel(0);
    cell.m_pPicture->SetPosition(boxLeft + (kPictureBoxWidth - width) / 2,
                                 boxTop + (kPictureBoxHeight - height) / 2);
    cell.m_pPicture->Show();
}

// Stores the page before calling Show, because Show reads it back from the player's settings.
void RewardsCatalogDisplay::TurnToKind(int kind) {
    if (!CatalogPlayer()) {
        Assert("false", "shell/rewardscatalogdisplay", __LINE__);
        return;
    }
    SetCatalogPage(GetFirstPageOfKind(kind));
    PlayRewardsSound(sounds::kPageTurned);
    Show();
}

void RewardsCatalogDisplay::DoCommand(int id) {
    Shell* shell = GetShell();
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    const int page = CurCatalogPage();
    if (id == 2000) {
        if (page >= REWCAT_NUMPAGES) {
            SetCatalogPage(page - 2);
            PlayRewardsSound(sounds::kPageTurned);
        } else {
            Assert("host->GetCurCatalogPage() >= REWCAT_NUMPAGES", "shell/rewardscatalogdisplay", __LINE__);
        }
    } else if (id == 2001) {
        if (page <= GetLastCatalogPage() - REWCAT_NUMPAGES) {
            SetCatalogPage(page + 2);
            PlayRewardsSound(sounds::kPageTurned);
        } else {
            Assert("host->GetCurCatalogPage() <= GetLastCatalogPage() - REWCAT_NUMPAGES",
                   "shell/rewardscatalogdisplay", __LINE__);
        }
    } else if (id >= 2002 && id <= 2009) {
        // The page is still the one on screen, so the slot number finds the item the player sees
        // in that cell.
        const int item = GetItemAt(page, id - 2002);
        Rewards* rewards = GetSignedInRewards();
        // The question comes last in the condition, so an empty cell or a missing Rewards object
        // ends the command without a message box.
        if (item != kEmptyCatalogCell && rewards &&
            ShowMessageBox(GetString("SID_SHELL_REWARDS_PURCHASE_CONFIRMATION"),
                           GetString("SID_SHELL_REWARDS_PURCHASE_CONFIRMATION_TITLE"),
                           plat::MB_YESNO) == plat::IDYES)
            rewards->Purchase(item);
    } else if (id >= 2010 && id <= 2014 && room) {
        // Gives back the kind that ShowHeader put into the button's id. The range above ends at
        // 2014, so the default case stands for kind 5 alone.
        switch (id - 2009) {
            case 1:
                room->OpenBackgroundsDialog();
                break;
            case 2:
                room->OpenCardsDialog();
                break;
            case 3:
                room->OpenEnvironmentDialog();
                break;
            case 4:
                room->OpenSpacemakerDialog();
                break;
            default:
                room->OpenFaceCreator(nullptr);
                break;
        }
    } else {
        Assert("false", "shell/rewardscatalogdisplay", __LINE__);
    }
    // Runs after every command, so a purchase shows at once in the count, the cell frame and the
    // Buy button.
    Show();
}
