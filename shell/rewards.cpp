/*
 * Turns a reward id into its kind, name, price, value and checklist position, and pays out rewards
 * earned in play. Ids below kFirstCatalogId belong to whichever game names them; the others are
 * looked up in the product's catalogue. The free functions hold the rules and work on plain
 * values, while the Shell methods feed them from the catalogue and the games' descriptors. A game
 * reward's value takes the trigger's current value, its base value as the rarity and the game's
 * tier, and ScaleRewardValue combines the three. AwardReward passes its checks first, then records
 * through the player's Rewards object, and only then touches the on-screen tag.
 */
#include "shell/rewards.h"

#include <cstdio>
#include <cstring>

#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "shell/money.h"
#include "shell/player.h"
#include "shell/rewardtagdisplay.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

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
        // In a table kept in id order, id 10005 sits at index 5 and needs no search. The id found
        // there is still compared, so a table with gaps or another order falls back to the scan.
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
    // The caller gets a copy and may change it without touching the table; a null out just asks
    // whether the record exists.
    if (out) *out = *found;
    return true;
}

int GetRewardItemType(int id) {
    // The second range of a kind holds its items added last. The ranges must agree with the counts
    // in GetRewardItemLayout: 10203 to 10210 are the 8 extra backgrounds, 10211 to 10222 the 12
    // extra decorations.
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

// True for the twenty ids added last and for -1. The pieces 10168 to 10202 are not among them;
// GetRewardItemType tells those.
bool IsRewardFaceItem(int id) {
    return InRange(id, 10203, 10222) || id == -1;
}

bool IsCuckooClockRange(int id) {
    return InRange(id, 10148, 10167);
}

// Zero and negative ids pass as well, so callers that need a real trigger must still find its
// game.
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
    // Kinds 1 to 5 index kCounts by kind - 1, so any other kind must stay out of count().
    if (kind >= 1 && kind <= 5) return count(kind, set);
    int total = 0;
    // These items are spread over kinds 1 to 4, so the kind is summed from their second column, 8
    // + 0 + 0 + 12 = 20, whatever the set.
    if (kind == REWARD_ITEM_ADDED_LAST) {
        for (int k = 1; k <= 4; ++k) total += count(k, 1);
    } else {
        // Any other kind, 0 among them, gives the total over all kinds: 203 for set 0, 20 for set
        // 1 and 223 for set 2, which equals kCatalogSize.
        for (int k = 1; k <= 5; ++k) total += count(k, set);
    }
    return total;
}

int GetRewardSellValue(int id, int price) {
    if (InRange(id, 10080, 10082)) return 0;
    // Integer division drops the odd unit: a price of 75 sells for 37.
    return price / 2;
}

bool IsItemInSet(const RewardItemSet* sets, int count, int setId, int piece) {
    for (int i = 0; sets && i < count; ++i) {
        if (sets[i].nSetId != setId) continue;
        for (int32_t member : sets[i].anPieces) {
            // The end mark is tested before the match, so piece 0 is never a member. The break
            // leaves only this record; a later one with the same set id is still searched.
            if (member == 0) break;
            if (member == piece) return true;
        }
    }
    return false;
}

// Example: value 120, rarity 120, tier 2. The index is 120 / 50 - 1 = 1, so the band runs from
// 2700 to 5400; the remainder 20 adds 2700 * 20 / 50 = 1080, giving 3780. The quotient is 1, and
// 3780 / 100 / 2 pays 18.
int ScaleRewardValue(int value, int rarity, int tier) {
    // No base value, no reward.
    if (rarity <= 0) return 0;
    // Rarities past the table keep to its last band.
    int i = rarity / 50 - 1;
    if (i > 19) i = 19;
    int lower, upper;
    // Rarities 1 to 49 lie before the first full step and climb from 0 towards 1400.
    if (i < 0) {
        lower = 0;
        upper = 1400;
    } else if (i < 19) {
        // The index is at most 18 here, so i + 2 reaches 20, the table's last entry.
        lower = kRewardValueBands[i + 1];
        upper = kRewardValueBands[i + 2];
    } else {
        lower = upper = kRewardValueBands[20];
    }
    int64_t base = lower;
    if (rarity % 50 != 0) base += int64_t(upper - lower) * (rarity % 50) / 50;
    const double quotient = double(value) / rarity;
    const double scaled = double(base) * quotient;
    if (tier < 1) tier = 1;
    // Clamped while still a double, because converting one that is out of the integer's range is
    // undefined; it also makes the final cast to int fit.
    int64_t result = scaled >= 2147483647.0    ? 2147483647
                     : scaled <= -2147483647.0 ? -2147483647
                                               : int64_t(scaled);
    result = result / 100 / tier;
    if (result < 0) return 0;
    // A small positive value can be lost in the divisions and is raised to 1; a zero or negative
    // value stays at 0.
    if (result == 0 && quotient > 0) return 1;
    return int(result);
}

// Example: a game with triggers of rarity 100, 250 and 500 counts two up to 449, so its first two
// triggers get tier 3 and the third gets 6.
int CountRewardTier(int rarity, const std::function<bool(int id, int& rarity)>& rarityOf) {
    if (rarity > 449) return 6;
    int common = 0, uncommon = 0, rare = 0;
    bool found = false;
    for (int id = 1; id <= 287; ++id) {
        int r = 0;
        if (!rarityOf(id, r)) {
            // A game's triggers are taken as one unbroken run of ids: misses before the run are
            // skipped, and the first miss after it ends the count.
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

// The shell's side: the product's catalogue, the games' triggers and the award.

bool Shell::GetCatalogRecord(int id, CatalogRecord* out, int picture) {
    int count = 0;
    const CatalogRecord* table = GetCatalog(count);
    return FindCatalogRecord(table, count, id, picture, out);
}

// Writes 500 transactions through AddTransaction into the profile in seat 0, so its balance and
// counters change too. The message appears even when there was no player or rewards object.
void Shell::GenerateTestLedger() {
    Player* player = GetPlayer(0);
    if (player && player->rewards)
        for (int i = 0; i < 500; ++i) player->rewards->AddTransaction(RandomInt(287) + 1, 0, false);
    ShowMessageBox("Ledger file generated!", "Message", plat::MB_OK);
}

// The caller closes the returned stream. It stands at the very start, so a reader meets the tag
// again and a writer has to write the tag itself.
FILE* Shell::OpenTopEarnersFile(const char* mode) {
    if (!mode) return nullptr;
    FILE* file = OpenStream("rtop.log", mode);
    // Nothing makes the file here: a second try is all.
    if (!file) file = OpenStream("rtop.log", mode);
    if (!file) return nullptr;
    // Only the exact mode "w" skips the check, as the file is then empty; any other mode must
    // allow reading. The tag's five bytes include the terminating zero.
    if (std::strcmp(mode, "w") != 0) {
        char tag[5] = {};
        if (std::fread(tag, 1, sizeof tag, file) != sizeof tag || std::memcmp(tag, "RTOP", 5) != 0) {
            std::fclose(file);
            Assert("false", "shell/rewards", __LINE__);
            return nullptr;
        }
    }
    std::rewind(file);
    return file;
}

int Shell::GetRewardPrice(int id) {
    CatalogRecord record;
    return GetCatalogRecord(id, &record, 0) ? record.nPrice : 0;
}

int Shell::GetRewardSellValue(int id) {
    return ::GetRewardSellValue(id, GetRewardPrice(id));
}

const char* Shell::GetShellRewardName(int id) {
    CatalogRecord record;
    if (!GetCatalogRecord(id, &record, 0)) return nullptr;
    // The record is a local copy, so ending the key here cannot alter the catalogue.
    record.szNameKey[sizeof record.szNameKey - 1] = 0;
    return GetString(record.szNameKey);
}

const char* Shell::GetShellRewardDescription(int id) {
    CatalogRecord record;
    if (!GetCatalogRecord(id, &record, 0)) return nullptr;
    record.szDescriptionKey[sizeof record.szDescriptionKey - 1] = 0;
    return GetString(record.szDescriptionKey);
}

// Returns the picture or music number, not an amount of money; 0 for an unknown id.
int Shell::GetRewardItemValue(int id) {
    CatalogRecord record;
    return GetCatalogRecord(id, &record, 0) ? record.nPicture : 0;
}

int Shell::GetRewardItemType(int id) {
    // Without the :: this would call the method itself and never return.
    return ::GetRewardItemType(id);
}

int Shell::GetRewardItemSubtype(int id) {
    return ::GetRewardItemSubtype(id);
}

bool Shell::IsRewardFaceItem(int id) {
    return ::IsRewardFaceItem(id);
}

int Shell::CountRewardKinds() {
    int count = 0;
    for (int kind = REWARD_ITEM_BACKGROUND; kind <= REWARD_ITEM_ADDED_LAST; ++kind)
        if (IsRewardKindEnabled(kind)) ++count;
    return count;
}

int Shell::GetRewardItemLayout(int kind, int set) {
    return IsRewardKindEnabled(kind) ? ::GetRewardItemLayout(kind, set) : 0;
}

bool Shell::IsItemInSet(int setId, int piece) {
    int count = 0;
    const RewardItemSet* sets = GetRewardItemSets(count);
    return ::IsItemInSet(sets, count, setId, piece);
}

int Shell::CountGameRewards() {
    int count = 0;
    for (int game = 0; game < GetNumberOfGames(); ++game)
        if (RoomInterface* descriptor = GetRoomInterface(game)) count += descriptor->GetRewardTriggerCount();
    return count;
}

std::vector<int> Shell::GetGameRewardIds(int game) {
    std::vector<int> ids;
    RoomInterface* descriptor = GetRoomInterface(game);
    if (!descriptor) return ids;
    const int count = descriptor->GetRewardTriggerCount();
    // Ids may have gaps; the scan ends once as many names turned up as the game has triggers, and
    // the ids come out ascending.
    for (int id = 1; id < kFirstCatalogId && int(ids.size()) < count; ++id)
        if (descriptor->GetRewardName(id)) ids.push_back(id);
    return ids;
}

// Catalogue ids fill the end of the list: 10000 maps to 477, 10222 to 699, and 10223 gives -1.
// Game triggers are packed in game order from 1 up, so changing that order or a game's trigger
// count moves the index of later triggers.
int Shell::GetRewardChecklistIndex(int id) {
    if (id >= kFirstCatalogId) {
        const int index = kFirstCatalogCounter + (id - kFirstCatalogId);
        return id - kFirstCatalogId < kCatalogSize ? index : -1;
    }
    if (id <= 0) return -1;
    int before = 0;
    for (int game = 0; game < GetNumberOfGames(); ++game) {
        RoomInterface* descriptor = GetRoomInterface(game);
        if (!descriptor) continue;
        const int count = descriptor->GetRewardTriggerCount();
        if (descriptor->GetRewardName(id)) {
            int rank = 0;
            for (int other = 1; other < id; ++other)
                if (descriptor->GetRewardName(other)) ++rank;
            // With 30 triggers in the games before, a game's third trigger has rank 2 and gets
            // index 33. Indexes that would run into the catalogue's counters are refused below.
            const int index = before + rank + 1;
            return index < kFirstCatalogCounter ? index : -1;
        }
        before += count;
    }
    return -1;
}

bool Shell::IsPlaqueItem(int id) {
    return ::IsPlaqueItem(id);
}

// The first game with a name for the id wins, so trigger ids have to be unique across the games.
int Shell::FindRewardGame(int id) {
    for (int game = 0; game < GetNumberOfGames(); ++game) {
        RoomInterface* descriptor = GetRoomInterface(game);
        if (descriptor && descriptor->GetRewardName(id)) return game;
    }
    return -1;
}

// spend matters only for catalogue items: the price as a negative amount when buying, the sell
// value otherwise.
int Shell::GetRewardValue(int id, bool spend) {
    if (!::IsGameReward(id)) return spend ? -GetRewardPrice(id) : GetRewardSellValue(id);
    const int game = FindRewardGame(id);
    if (game < 0) {
        Assert("false", __FILE__, __LINE__);
        return 0;
    }
    const int value = GetRoomInterface(game)->GetRewardValue(id);
    return ScaleRewardValue(value, GetRewardTriggerRarity(id), GetRewardTier(game, id));
}

int Shell::GetRewardTriggerRarity(int id) {
    if (!::IsGameReward(id)) return -1;
    const int game = FindRewardGame(id);
    RewardTrigger trigger;
    // An unknown game is ruled out before its descriptor is used. The 0 returned after the assert
    // makes ScaleRewardValue pay nothing.
    if (game < 0 || !GetRoomInterface(game)->GetRewardTrigger(id, &trigger)) {
        Assert("false", __FILE__, __LINE__);
        return 0;
    }
    return trigger.m_nBaseValue;
}

int Shell::GetRewardTier(int game, int id) {
    RoomInterface* descriptor = GetRoomInterface(game);
    if (!descriptor) return 1;
    int tier = 1;
    // A game may set its own tier; only otherwise is it counted from the triggers' rarities.
    if (descriptor->GetRewardTier(&tier)) return tier;
    return CountRewardTier(GetRewardTriggerRarity(id), [descriptor](int trigger, int& rarity) {
        RewardTrigger record;
        if (!descriptor->GetRewardTrigger(trigger, &record)) return false;
        rarity = record.m_nBaseValue;
        return true;
    });
}

const char* Shell::GetRewardName(int id) {
    if (!::IsGameReward(id)) return GetShellRewardName(id);
    const int game = FindRewardGame(id);
    if (game < 0) {
        Assert("false", __FILE__, __LINE__);
        return nullptr;
    }
    return GetRoomInterface(game)->GetRewardName(id);
}

const char* Shell::GetRewardDescription(int id) {
    if (!::IsGameReward(id)) return GetShellRewardDescription(id);
    const int game = FindRewardGame(id);
    if (game < 0) {
        Assert("false", __FILE__, __LINE__);
        return nullptr;
    }
    return GetRoomInterface(game)->GetRewardDescription(id);
}

const char* Shell::GetRewardCategoryName(int id, bool purchase) {
    if (::IsGameReward(id)) {
        const int game = FindRewardGame(id);
        return game < 0 ? nullptr : GetRoomInterface(game)->GetRewardsTitle();
    }
    switch (GetRewardItemType(id)) {
        case REWARD_ITEM_BACKGROUND:
            return GetString("SID_SHELL_REWARDS_PURCHASE_BG");
        case REWARD_ITEM_SPECIAL:
            return GetString("SID_SHELL_REWARDS_PURCHASE_CARDBACK");
        case REWARD_ITEM_MUSIC:
            return GetString("SID_SHELL_REWARDS_PURCHASE_MUSIC");
        case REWARD_ITEM_FACE_PIECE:
            return GetString("SID_SHELL_REWARDS_PURCHASE_FACECREAT");
        // Decorations are the one kind worded differently for buying and selling; ids without a
        // kind also land here.
        default:
            return GetString(purchase ? "SID_SHELL_REWARDS_PURCHASE_DECOR" : "SID_SHELL_REWARDS_SELL_DECOR");
    }
}

void Shell::AwardReward(int slot, int id) {
    Player* player = GetPlayer(slot);
    if (!player || !player->IsHuman()) {
        Assert("false", __FILE__, __LINE__);
        return;
    }
    if (!AreRewardsEnabled()) return;
    Room* room = GetCurrentRoom();
    if (room && (room->IsTutorialRunning() || room->IsSaveBlocked())) return;
    // A restored game earns nothing unless "AllowRewardRestore" has any value.
    char allowRestore[64] = "";
    if (pApp && pApp->GetSettings())
        pApp->GetSettings()->GetString("AllowRewardRestore", "", allowRestore, 64);
    if (room && room->IsRestored() && !allowRestore[0]) return;
    RoomInterface* game = GetCurrentRoomInterface();
    if (game && !game->CanEarnRewards()) return;
    // Recording comes before any display, so a transaction that was refused or failed is never
    // announced.
    if (!RecordReward(slot, id)) return;
    char name[256] = "";
    GetGameName(GetCurrentRoomNum(), name, sizeof name);
    DebugLog("REWARD GIVEN: Game %s, Reward #%d, Value = DB %d\n", name, id, GetRewardValue(id, false));
    // Only slot 0 gets the tag; rewards of other human slots, or those given outside a room, are
    // recorded silently.
    RewardTagDisplay* tag = slot == 0 && room ? room->GetRewardTag() : nullptr;
    if (!tag) return;
    tag->SetTriggerText(id, false);
    // Rewards earned together sparkle one after another.
    if (!tag->IsAnimating())
        tag->Animate(1);
    else
        tag->AddPendingAnimation();
    tag->Show();
}

int Shell::GetRewardPlaqueView(Player* player, bool highlighted) {
    return player && player->rewards && player->rewards->HasRewardPlaque()
               ? player->rewards->GetRewardPlaqueView(highlighted)
               : 0;
}

bool Shell::RecordReward(int slot, int id) {
    Player* player = GetPlayer(slot);
    return player && player->rewards && player->rewards->AddTransaction(id, 1, false);
}

void Shell::FormatCurrency(char* buffer, size_t size, int amount, bool withDollar) {
    ::FormatCurrency(buffer, size, amount, withDollar);
}
