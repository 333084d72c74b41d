#include "shell/rewardscatalogdisplay.h"

#include "shell/rewards.h"
#include "shell/shell.h"

namespace {

int ItemsOfKind(int kind) {
    Shell* shell = GetShell();
    return shell ? shell->GetRewardItemLayout(kind, 0) : GetRewardItemLayout(kind, 0);
}

int KindCount() {
    Shell* shell = GetShell();
    return shell ? shell->CountRewardKinds() : REWARD_ITEM_ADDED_LAST;
}

}  // namespace

int RewardsCatalogDisplay::GetPagesOfKind(int kind) {
    const int items = ItemsOfKind(kind);
    return items <= 0 ? 0 : 2 * ((items + 7) / 8);
}

int RewardsCatalogDisplay::GetFirstPageOfKind(int kind) {
    int page = 1;
    for (int k = 1; k < kind; ++k) page += GetPagesOfKind(k);
    return page;
}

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

int RewardsCatalogDisplay::GetItemAt(int page, int slot) {
    const int kind = GetKindOfPage(page);
    int before = 0;
    for (int k = 1; k < kind; ++k) before += ItemsOfKind(k);
    const int rel = page - GetFirstPageOfKind(kind);
    const int items = ItemsOfKind(kind);
    const int id = kFirstCatalogId + before + 4 * rel + slot;
    if (rel < GetPagesOfKind(kind) - 2) return id;
    if (slot >= items % 8 && items - 4 * rel != 8) return kEmptyCatalogCell;
    return id;
}
