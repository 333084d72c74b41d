// The product's reward catalogue: 223 items, ids 10000 to 10222, with their text keys, prices,
// pictures and, for decorations, where they may stand beside a figure.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "kivlib/musicnumbers.h"
#include "shell/facemakerresource.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/shell.h"

namespace {

// clang-format off
const int kMusicTracks[4] = {music::kNewAge, music::kDigitalDream, music::kGroovyMood, music::kJazzMan};
const int kItemPrices[4] = {1000, 1500, 2000, 2500};

// Where a decoration may stand: its depth kind, five presets (-1000: none) and its bounds.
struct Placement {
    int kind;
    int presets[10];
    int minX, minY, maxX, maxY;
};
constexpr int N = -1000;
const Placement kBobblehead = {4, {-40, 0, 40, 0, -25, 0, 25, 0, 15, 0}, -45, 0, 45, 0};
const Placement kCuckooClock = {2, {-40, 20, 40, 20, -25, 20, 25, 20, 0, 20}, -42, 20, 42, 47};
const Placement kStringLights = {2, {N, N, N, N, N, N, N, N, N, N}, 0, 0, 0, 0};
const Placement kPlaque = {5, {N, N, N, N, N, N, N, N, N, N}, 0, 0, 0, 0};
// Small things on the table in front of the figure.
const Placement kTableFront = {4, {-48, 34, 48, 34, -34, 40, 34, 40, 0, 44}, -55, 10, 55, 50};
// Larger things behind the figure's shoulders.
const Placement kShoulder = {3, {-52, -6, 52, -6, -44, 4, 44, 4, -58, 10}, -60, -20, 60, 20};
// Things on the wall behind the head.
const Placement kWall = {1, {-45, -40, 45, -40, 0, -52, -30, -48, 30, -48}, -55, -60, 55, -20};
// clang-format on

// Each decoration's place, by its position in the decoration ids.
const Placement& PlacementOf(int id) {
    if (id >= 10028 && id <= 10031) return kBobblehead;
    if (id == 10041) return kCuckooClock;
    if (id >= 10056 && id <= 10063) return kStringLights;
    if (IsPlaqueItem(id)) return kPlaque;
    // Lamps, lava lamps and the lighthouse stand behind the figure.
    if ((id >= 10064 && id <= 10075) || id == 10038 || id == 10214) return kShoulder;
    if (id == 10042 || id == 10047 || id == 10036) return kWall;
    return kTableFront;
}

int DecorationPrice(int index) {
    // From 20 up to 10000 over the range, the plaques dearest.
    if (index >= 120) return 400 + (index - 120) * 480;
    static const int kSteps[] = {20, 35, 50, 75, 95, 120, 150, 195, 250, 300, 400, 500, 750, 1000};
    return kSteps[(index * 7 + index / 3) % std::size(kSteps)];
}

// Two pictures per plaque (plain and highlighted); the large plaque, the catalogue's item 10164,
// takes 2600716 and the plaque that would have had it takes item 10164's pair.
int PlaquePicture(int id) {
    constexpr int kLargePlaqueItem = 10164;
    constexpr int kLargePlaquePicture = pictures::kLargePlaquePicture;
    const int picture = kPlaquePictures + 2 * (id - 10148);
    if (id == kLargePlaqueItem) return kLargePlaquePicture;
    if (picture == kLargePlaquePicture) return kPlaquePictures + 2 * (kLargePlaqueItem - 10148);
    return picture;
}

CatalogRecord MakeRecord(int id) {
    CatalogRecord r;
    r.nId = id;
    auto keys = [&r](const char* name, int n, const char* desc) {
        std::snprintf(r.szNameKey, sizeof r.szNameKey, name, n);
        std::snprintf(r.szDescriptionKey, sizeof r.szDescriptionKey, desc, n);
    };
    if ((id >= 10000 && id <= 10019) || (id >= 10203 && id <= 10210)) {
        const int n = id <= 10019 ? id - 10000 : 20 + id - 10203;
        r.nPicture = pictures::kBackgroundsForSale[n];
        const char* name = Shell::GetBackgroundNameKey(r.nPicture);
        std::snprintf(r.szNameKey, sizeof r.szNameKey, "%s", name ? name : "");
        std::snprintf(r.szDescriptionKey, sizeof r.szDescriptionKey, "SID_REWMER_BACKGROUND_DESC_%d", n + 1);
        r.nPrice = id <= 10019 ? 65 : 30;
        return r;
    }
    if (id >= 10020 && id <= 10023) {
        keys("SID_REWMER_ITEMS_NAME_%d", id - 10019, "SID_REWMER_ITEMS_DESC_%d");
        r.nPrice = kItemPrices[id - 10020];
        r.nPicture = kRewardItemPictures + (id - 10020);
        return r;
    }
    if (id >= 10024 && id <= 10027) {
        keys("SID_REWMER_MUSIC_NAME_%d", id - 10023, "SID_REWMER_MUSIC_DESC_%d");
        r.nPrice = 100;
        r.nPicture = kMusicTracks[id - 10024];
        return r;
    }
    if (id >= 10168 && id <= 10202) {
        keys("SID_REWMER_FACECREAT_NAME_%d", id - 10167, "SID_REWMER_FACECREAT_DESC_%d");
        r.nPrice = 35 + (id - 10168) % 8 * 65;
        r.nPicture = kFacePiecePictures + (id - 10168);
        return r;
    }
    int price = 0;
    if (id >= 10211 && id <= 10222) {
        keys("SID_REWMER_DECOR_CLEAR_%d", id - 10210, "SID_REWMER_DECOR_CLEARDESC_%d");
        price = 25 + (id - 10211) * 15;
        r.nPicture = kClearDecorationPictures + (id - 10211);
    } else if (id >= 10028 && id <= 10167) {
        keys("SID_REWMER_DECOR_NAME_%d", id - 10027, "SID_REWMER_DECOR_DESC_%d");
        price = DecorationPrice(id - 10028);
        if (id == 10041)
            r.nPicture = kCuckooClockPicture;
        else if (IsPlaqueItem(id))
            r.nPicture = PlaquePicture(id);
        else
            r.nPicture = kDecorationPictures + (id - 10028);
    } else {
        return r;
    }
    r.nPrice = price;
    const Placement& place = PlacementOf(id);
    int32_t values[15] = {place.kind};
    std::memcpy(values + 1, place.presets, sizeof place.presets);
    values[11] = place.minX;
    values[12] = place.minY;
    values[13] = place.maxX;
    values[14] = place.maxY;
    std::memcpy(r.abPlacement, values, sizeof values);
    return r;
}

// The pieces each face-maker item unlocks, by category and index. The pieces of the default
// faces and the first of every category stay free.
struct FaceItemPiece {
    int category;
    int index;
};
struct FaceItemSet {
    FaceItemPiece pieces[2];
    int count;
};
// clang-format off
const FaceItemSet kFaceItemSets[kFaceItemSetCount] = {
    {{{HAIR, 8}}, 1},                     {{{HAIR, 9}}, 1},                     // top hat, cowboy hat
    {{{HAIR, 10}}, 1},                    {{{HAIR, 11}}, 1},                    // crown, beret
    {{{HAIR, 13}}, 1},                    {{{HAIR, 14}}, 1},                    // cap, bandana
    {{{HAIR, 15}}, 1},                    {{{HAIR, 10}, {HAIR, 11}}, 2},        // wizard cap, tiara
    {{{GLASSES, 2}}, 1},                  {{{GLASSES, 3}}, 1},                  // round glasses, sunglasses
    {{{GLASSES, 5}}, 1},                  {{{LEYE, 7}, {REYE, 7}}, 2},          // monocle, eye patch
    {{{FACIALHAIR, 1}}, 1},               {{{FACIALHAIR, 2}}, 1},               // moustache, goatee
    {{{FACIALHAIR, 3}, {FACIALHAIR, 6}}, 2}, {{{FACIALHAIR, 5}}, 1},            // full beard, sideburns
    {{{CLOTHING, 7}}, 1},                 {{{CLOTHING, 8}}, 1},                 // bow tie, necklace
    {{{CLOTHING, 10}}, 1},                {{{CLOTHING, 11}}, 1},                // scarf, tie
    {{{HAIR, 5}}, 1},                     {{{HAIR, 6}}, 1},                     // curly wig, mohawk
    {{{HAIR, 13}, {HAIR, 14}}, 2},        {{{HAIR, 15}}, 1},                    // ponytail, braids
    {{{NOSE, 5}}, 1},                     {{{HEAD, 6}}, 1},                     // clown nose, freckles
    {{{HEAD, 7}}, 1},                     {{{LEYE, 5}, {REYE, 5}}, 2},          // rosy cheeks, star earrings
    {{{MOUTH, 6}}, 1},                    {{{LBROW, 5}, {RBROW, 5}}, 2},        // hoop earrings, headband
    {{{HAIR, 8}, {HAIR, 9}}, 2},          {{{HAIR, 9}, {FACIALHAIR, 6}}, 2},    // flower crown, helmet
    {{{MOUTH, 7}}, 1},                    {{{LBROW, 4}, {RBROW, 4}}, 2},        // chef hat, halo
    {{{LBROW, 3}, {RBROW, 3}}, 2},                                              // devil horns
};
// clang-format on

}  // namespace

const RewardItemSet* Shell::GetRewardItemSets(int& count) {
    static RewardItemSet table[kFaceItemSetCount];
    static bool built = false;
    if (!built) {
        for (int i = 0; i < kFaceItemSetCount; ++i) {
            table[i].nSetId = kFirstFaceItem + i;
            for (int k = 0; k < kFaceItemSets[i].count; ++k)
                table[i].anPieces[k] =
                    FacePieceNumber(kFaceItemSets[i].pieces[k].category, kFaceItemSets[i].pieces[k].index);
        }
        built = true;
    }
    count = kFaceItemSetCount;
    return table;
}

DecorationPlacement GetDecorationPlacement(const CatalogRecord& record) {
    DecorationPlacement out;
    int32_t values[15];
    std::memcpy(values, record.abPlacement, sizeof values);
    out.nKind = values[0];
    for (int i = 0; i < 5; ++i) {
        out.anPresetX[i] = values[1 + 2 * i];
        out.anPresetY[i] = values[2 + 2 * i];
    }
    out.nMinX = values[11];
    out.nMinY = values[12];
    out.nMaxX = values[13];
    out.nMaxY = values[14];
    return out;
}

const CatalogRecord* Shell::GetCatalog(int& count) {
    static CatalogRecord table[kCatalogSize];
    static bool built = false;
    if (!built) {
        for (int i = 0; i < kCatalogSize; ++i) table[i] = MakeRecord(kFirstCatalogId + i);
        built = true;
    }
    count = kCatalogSize;
    return table;
}

int Shell::GetCatalogOwnership(int picture) {
    CatalogRecord record;
    if (picture < 1 || !GetCatalogRecord(0, &record, picture)) return -1;
    const int kind = GetRewardItemType(record.nId);
    if (kind != REWARD_ITEM_BACKGROUND && kind != REWARD_ITEM_MUSIC) return -1;
    Player* player = GetCurrentPlayer();
    if (!player || !player->rewards) return 0;
    return player->rewards->GetChecklistCount(record.nId) != 0 ? 1 : 0;
}
