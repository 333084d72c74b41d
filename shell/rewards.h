// The product-wide side of the rewards economy: catalogue look-ups, item kinds, and the value
// of a game's reward scaled by its rarity and the game's tier. Rewards are off in this product,
// so its catalogue is empty; the rules still hold for a product that supplies one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "kivlib/kivlib.h"
#include "shell/look/picturenumbers.h"

class Player;

// Where a decoration may stand beside a figure: its depth kind (1 to 3 behind the figure, 4 and
// 5 in front), five preset offsets (-1000 in either coordinate: none) and its bounds.
struct DecorationPlacement {
    int nKind = 0;
    int anPresetX[5] = {};
    int anPresetY[5] = {};
    int nMinX = 0, nMinY = 0, nMaxX = 0, nMaxY = 0;
};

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

// Picture numbers of the catalogue's items.
constexpr int kRewardItemPictures = pictures::kRewardItemPictures;
constexpr int kCuckooClockPicture = pictures::kCuckooClockPicture;
constexpr int kPlaquePictures = pictures::kPlaquePictures;
constexpr int kDecorationPictures = pictures::kDecorationPictures;
constexpr int kClearDecorationPictures = pictures::kClearDecorationPictures;
constexpr int kFacePiecePictures = pictures::kFacePiecePictures;

// The face-maker items, each a set of the pieces it unlocks.
constexpr int kFirstFaceItem = 10168;
constexpr int kLastFaceItem = 10202;
constexpr int kFaceItemSetCount = kLastFaceItem - kFirstFaceItem + 1;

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

DecorationPlacement GetDecorationPlacement(const CatalogRecord& record);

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

// The name-plaque decorations: a placed one changes the seat's plaque instead of being drawn.
bool IsPlaqueItem(int id);

// The economy of one human profile: checklist counters, balance, owned decorations, and the
// three reward files in the profile's reward folder.

constexpr int REWARDS_CHECKLIST_SIZE = 700;
constexpr int kMaxDecorations = 100;
// Counters from here up belong to the catalogue items, one each; game triggers use the ones
// below it.
constexpr int kFirstCatalogCounter = REWARDS_CHECKLIST_SIZE - kCatalogSize;
constexpr size_t kChecklistFileSize = 2813;
constexpr size_t kDecorationFileSize = 2805;
constexpr size_t kLedgerTagSize = 5;
constexpr size_t kLedgerEntrySize = 24;
// Entries read per page of the ledger.
constexpr int kLedgerPageEntries = 20;

// One owned decoration, 28 bytes in the decoration file.
struct SpaceMakerItem {
    int32_t m_nItem = 0;  // 0: a free record, which ends the used list
    uint8_t m_bPlaced = 0;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nPriority = 0;
    int32_t state = 0;
    int32_t m_nFrame = 0;
};

// One transaction, 24 bytes in the ledger file.
struct RewardsLedgerEntry {
    int32_t m_nItem = 0;
    int64_t m_tTime = 0;  // seconds since 1970 UTC
    int32_t m_nAmount = 0;
};

// A ledger entry as the ledger page lists it.
struct RewardsLedgerRow {
    int64_t time = 0;
    char text[112] = {};
    int32_t amount = 0;
};

class Rewards : public kivObject {
public:
    explicit Rewards(Player* owner);
    ~Rewards() override = default;

    // Reads the checklist and decoration files, making missing reward files, and drops a last
    // ledger entry the checklist never took; false when the checklist or decoration file is
    // unusable (what was read so far stays).
    bool Load(Player* owner);
    // Makes the reward folder, a fresh checklist file and an empty ledger.
    bool CreateFiles();
    bool CreateChecklistFile();
    bool CreateLedgerFile();

    // Records one transaction: the ledger and the checklist are both written before the
    // balance and counters change; a refused or failed transaction changes nothing.
    bool AddTransaction(int item, int unused, bool purchase);
    // The counter and balance change of a transaction, without files.
    void ApplyTransaction(int item, bool purchase);
    int32_t GetBalance() const { return rewBalance; }
    void AddToBalance(int32_t amount);
    int32_t GetTotalEarned() const { return m_nTotalEarned; }
    int32_t GetChecklistCount(int id) const;
    int32_t IsItemOwned(int id) const { return GetChecklistCount(id); }

    // Buys one catalogue item; refusals show their message and change nothing.
    bool Purchase(int id);
    bool SellDecoration(int index);
    int GetDecorationCount() const;
    // Writes the decoration file and shows the room's human figures again.
    bool SaveDecorations();
    int GetRewardPlaqueView(bool highlighted) const;
    bool HasRewardPlaque() const { return GetRewardPlaqueView(false) > 0; }
    bool IsFacePieceUnlocked(int piece) const;
    bool IsGameChecklistComplete(int game) const;
    // The newest pages x 20 entries, oldest first.
    std::vector<RewardsLedgerEntry> ReadLedger(int pages);
    // The ledger entries the file holds; -1 when it cannot be read.
    int CountLedgerEntries();

    int GetProfileNumber();
    bool GetFolder(char* out, size_t size);
    // The three file names; false without a profile number.
    bool GetChecklistPath(char* out, size_t size);
    bool GetLedgerPath(char* out, size_t size);
    bool GetDecorationPath(char* out, size_t size);

    // Display rows of ledger entries, and their order by the profile's sort key and direction.
    static std::vector<RewardsLedgerRow> FormatLedger(const std::vector<RewardsLedgerEntry>& entries);
    static void SortLedgerRows(std::vector<RewardsLedgerRow>& rows, int key, bool descending);
    static bool CompareLedgerRows(const RewardsLedgerRow& a, const RewardsLedgerRow& b, int key0, int key1,
                                  int key2, bool descending);

    // The file images, field by field.
    std::vector<uint8_t> EncodeChecklist(int32_t balance, int32_t total, const int32_t* counters) const;
    std::vector<uint8_t> EncodeDecorations() const;
    static void EncodeLedgerEntry(std::vector<uint8_t>& out, const RewardsLedgerEntry& entry);

    int32_t m_anChecklist[REWARDS_CHECKLIST_SIZE] = {};
    char m_szFolder[512] = {};
    SpaceMakerItem spaceMakerData[kMaxDecorations] = {};
    int32_t rewBalance = 0;
    int32_t m_nTotalEarned = 0;
    Player* m_pOwner = nullptr;
    int32_t m_nProfile = -1;

private:
    bool ReadChecklistFile();
    bool ReadDecorationFile();
    bool WriteDecorationFile();
    // The ledger's bytes after its tag; false when it is missing or its tag is wrong.
    bool ReadLedgerBytes(std::vector<uint8_t>& out);
};
