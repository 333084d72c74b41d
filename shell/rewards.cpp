#include "shell/rewards.h"

#include <cstring>

namespace {

// clang-format off
const int kRewardValueBands[21] = {
    0, 1400, 2700, 5400, 10600, 20400, 41000, 83700, 162000, 247100, 333700,
    418200, 502600, 574400, 646200, 729400, 812600, 1056200, 1298800, 1298800, 1298800,
};
// clang-format on

bool InRange(int id, int low, int high) {
    return id >= low && id <= high;
}

}  // namespace

bool FindCatalogRecord(const CatalogRecord* table, int count, int id, int picture, CatalogRecord* out) {
    if (!table || count <= 0) return false;
    const CatalogRecord* found = nullptr;
    if (picture < 1) {
        const int position = id - kFirstCatalogId;
        if (position >= 0 && position < count && table[position].nId == id)
            found = &table[position];
        else
            for (int i = 0; i < count && !found; ++i)
                if (table[i].nId == id) found = &table[i];
    } else {
        for (int i = 0; i < count && !found; ++i)
            if (table[i].nPicture == picture) found = &table[i];
    }
    if (!found) return false;
    if (out) *out = *found;
    return true;
}

int GetRewardItemType(int id) {
    if (InRange(id, 10000, 10019) || InRange(id, 10203, 10210)) return REWARD_ITEM_BACKGROUND;
    if (InRange(id, 10020, 10023) || id == -1) return REWARD_ITEM_SPECIAL;
    if (InRange(id, 10024, 10027)) return REWARD_ITEM_MUSIC;
    if (InRange(id, 10028, 10167) || InRange(id, 10211, 10222)) return REWARD_ITEM_DECORATION;
    if (InRange(id, 10168, 10202)) return REWARD_ITEM_FACE_PIECE;
    return REWARD_ITEM_NONE;
}

int GetRewardItemSubtype(int id) {
    if (InRange(id, 10020, 10023)) return 3;
    return id == -1 ? 1 : 0;
}

bool IsRewardFaceItem(int id) {
    return InRange(id, 10203, 10222) || id == -1;
}

bool IsCuckooClockRange(int id) {
    return InRange(id, 10148, 10167);
}

bool IsGameReward(int id) {
    return id < kFirstCatalogId;
}

int GetRewardItemLayout(int kind, int set) {
    // Per kind 1 to 5: the first items, the items added last.
    static const int kCounts[5][2] = {{20, 8}, {4, 0}, {4, 0}, {140, 12}, {35, 0}};
    if (set < 0 || set > 2) return 0;
    auto count = [](int k, int s) {
        return s == 2 ? kCounts[k - 1][0] + kCounts[k - 1][1] : kCounts[k - 1][s];
    };
    if (kind >= 1 && kind <= 5) return count(kind, set);
    int total = 0;
    if (kind == REWARD_ITEM_ADDED_LAST) {
        for (int k = 1; k <= 4; ++k) total += count(k, 1);
    } else {
        for (int k = 1; k <= 5; ++k) total += count(k, set);
    }
    return total;
}

int GetRewardSellValue(int id, int price) {
    if (InRange(id, 10080, 10082)) return 0;
    return price / 2;
}

bool IsItemInSet(const RewardItemSet* sets, int count, int setId, int piece) {
    for (int i = 0; sets && i < count; ++i) {
        if (sets[i].nSetId != setId) continue;
        for (int32_t member : sets[i].anPieces) {
            if (member == 0) break;
            if (member == piece) return true;
        }
    }
    return false;
}

int ScaleRewardValue(int value, int rarity, int tier) {
    if (rarity < 0) return 0;
    // Rarities past the table keep to its last band.
    int i = rarity / 50 - 1;
    if (i > 19) i = 19;
    int lower, upper;
    if (i < 0) {
        lower = 0;
        upper = 1400;
    } else if (i < 19) {
        lower = kRewardValueBands[i + 1];
        upper = kRewardValueBands[i + 2];
    } else {
        lower = upper = kRewardValueBands[20];
    }
    int64_t base = lower;
    if (rarity % 50 != 0) base += int64_t(upper - lower) * (rarity % 50) / 50;
    // Rarity 0 has a base of 0; the quotient only decides whether the reward pays 1.
    const double quotient = rarity > 0 ? double(value) / rarity : double(value);
    const double scaled = double(base) * quotient;
    if (tier < 1) tier = 1;
    int64_t result = scaled >= 2147483647.0    ? 2147483647
                     : scaled <= -2147483647.0 ? -2147483647
                                               : int64_t(scaled);
    result = result / 100 / tier;
    if (result < 0) return 0;
    if (result == 0 && quotient > 0) return 1;
    return int(result);
}

int CountRewardTier(int rarity, const std::function<bool(int id, int& rarity)>& rarityOf) {
    if (rarity > 449) return 6;
    int common = 0, uncommon = 0, rare = 0;
    bool found = false;
    for (int id = 1; id <= 287; ++id) {
        int r = 0;
        if (!rarityOf(id, r)) {
            if (found) break;
            continue;
        }
        found = true;
        if (r <= 200)
            ++common;
        else if (r <= 300)
            ++uncommon;
        else if (r <= 449)
            ++rare;
    }
    return common + uncommon + rare + 1;
}
