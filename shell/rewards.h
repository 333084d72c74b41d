// The product-wide side of the rewards economy: catalogue look-ups, item kinds, and the value
// of a game's reward scaled by its rarity and the game's tier. Rewards are off in this product,
// so its catalogue is empty; the rules still hold for a product that supplies one.
#pragma once

#include <cstdint>
#include <functional>

// One catalogue item (448 bytes in the product data).
struct CatalogRecord {
    int32_t nId = 0;
    char szNameKey[75] = {};
    char szDescriptionKey[301] = {};
    int32_t nPrice = 0;
    int32_t nPicture = 0;  // picture or music number
    uint8_t abPlacement[60] = {};
};

constexpr int kFirstCatalogId = 10000;
constexpr int kCatalogSize = 223;

// Item kinds by catalogue id.
enum RewardItemType : int {
    REWARD_ITEM_NONE = 0,
    REWARD_ITEM_BACKGROUND = 1,
    REWARD_ITEM_SPECIAL = 2,
    REWARD_ITEM_MUSIC = 3,
    REWARD_ITEM_DECORATION = 4,
    REWARD_ITEM_FACE_PIECE = 5,
    REWARD_ITEM_ADDED_LAST = 6,  // the items added to the catalogue last, of kinds 1 to 4
};

// A set item (a face-maker outfit) and its member pieces, ended by 0.
struct RewardItemSet {
    int32_t nSetId = 0;
    int32_t anPieces[12] = {};
};

// With picture below 1 the record of that id (at its own position when it is there, else by a
// search), otherwise the first record showing that picture. False when there is none.
bool FindCatalogRecord(const CatalogRecord* table, int count, int id, int picture, CatalogRecord* out);

int GetRewardItemType(int id);
int GetRewardItemSubtype(int id);
bool IsRewardFaceItem(int id);
bool IsCuckooClockRange(int id);
bool IsGameReward(int id);
// Items of a kind: set 0 the first ones, 1 the ones added last, 2 both.
int GetRewardItemLayout(int kind, int set);
// Half the price; nothing for the items that cannot be sold.
int GetRewardSellValue(int id, int price);
bool IsItemInSet(const RewardItemSet* sets, int count, int setId, int piece);

// The value of a game's reward: its rarity's place between the value bands, scaled by the
// trigger's current value over its rarity, in hundredths, divided by the game's tier. A reward
// worth anything pays at least 1; a negative rarity pays nothing.
int ScaleRewardValue(int value, int rarity, int tier);
// The tier a game's rewards are divided by, from the rarities of its triggers: 6 for a trigger
// rarer than 449, else one more than the number of the game's triggers up to that rarity.
// rarityOf answers false for an id the game has no trigger for.
int CountRewardTier(int rarity, const std::function<bool(int id, int& rarity)>& rarityOf);
