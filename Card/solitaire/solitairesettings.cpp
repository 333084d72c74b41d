/*
 * Reads and writes the solitaire block of the player profile in place, as little-endian values at
 * fixed byte offsets. The free functions work on a block pointer they are given; SolitaireProfile
 * fetches the pointer from its host and passes it on, adding saves for the current type, arcade
 * bests and favourites. Option and statistics setters leave saving to the caller, so several
 * changes can share one save. The offsets must match the order and padding in
 * SolitaireSettings::Transfer.
 */
#include "Card/solitaire/solitairesettings.h"

#include <algorithm>

#include "Card/cardgamehost.h"
#include "kivlib/platform/kivassert.h"

namespace {

constexpr const char* kSettingsSource = "Card/solitaire/solitairesettings";
constexpr int kHalfLimit = 65535;

// Takes the caller's line so that the assertion points at the accessor that got the bad type. It
// also returns false, and callers must then leave the block alone or use a substitute.
bool CheckSettingsType(int type, int line) {
    if (IsSolitaireType(type)) return true;
    Assert("false", kSettingsSource, line);
    return false;
}

// Four bytes per type: type 21 lies at 52 + 84 = 136. The type is not checked here, so callers
// check first.
uint8_t* StatisticsAt(uint8_t* block, int type) {
    return block + kSolStatisticsOffset + 4 * static_cast<size_t>(type);
}

// Packs both counts into one word: 3 played and 2 won give 3 * 65536 + 2 = 196610. The shift is
// done unsigned because 32768 or more played games reach the sign bit.
void StoreWord(uint8_t* block, int type, int played, int won) {
    played = std::clamp(played, 0, kHalfLimit);
    won = std::clamp(won, 0, kHalfLimit);
    StoreLE(StatisticsAt(block, type), static_cast<int32_t>(static_cast<uint32_t>(played) << 16 | won));
}

}  // namespace

bool IsSolitaireType(int type) {
    return type >= 0 && type < kSolitaireTypes;
}

void SolitaireSettings::InitOptions() {
    std::fill(std::begin(m_anOptions), std::end(m_anOptions), 0);
    std::fill(std::begin(m_abFavorites), std::end(m_abFavorites), 0);
    m_nCurrentType = kKlondikeType;
    // Sets bit 0 alone; bits 1 to 3 stay clear, so GetKlondikeChoice gives 0 for a fresh block.
    m_anOptions[kKlondikeType] = 1;  // draw three
    m_abFavorites[kKlondikeType] = 1;
}

void SolitaireSettings::InitStatistics() {
    std::fill(std::begin(m_anStatistics), std::end(m_anStatistics), 0);
    std::fill(std::begin(m_anArcadeBest), std::end(m_anArcadeBest), 0);
}

// A null block gives false before the type is looked at, so it raises no assertion. The bit number
// wraps at 8: bit 8 reads bit 0.
bool GetOptionBit(const uint8_t* block, int type, int bit) {
    if (!block || !CheckSettingsType(type, __LINE__)) return false;
    return (block[kSolOptionsOffset + type] >> (bit & 7)) & 1;
}

void SetOptionBit(uint8_t* block, int type, int bit, bool value) {
    if (!block || !CheckSettingsType(type, __LINE__)) return;
    const uint8_t mask = static_cast<uint8_t>(1u << (bit & 7));
    uint8_t& byte = block[kSolOptionsOffset + type];
    // Changes one bit and keeps its neighbours: a byte of 1 with bit 6 switched on becomes 65, and
    // switching bit 0 off then leaves 64.
    byte = static_cast<uint8_t>(value ? byte | mask : byte & ~mask);
}

int32_t GetStatisticsWord(const uint8_t* block, int type) {
    if (!block || !CheckSettingsType(type, __LINE__)) return 0;
    return LoadLE<int32_t>(block + kSolStatisticsOffset + 4 * static_cast<size_t>(type));
}

// Shifts as unsigned; a signed shift would return 40000 played games as a negative number.
int UnpackGamesPlayed(int32_t word) {
    return static_cast<int>(static_cast<uint32_t>(word) >> 16);
}

int UnpackGamesWon(int32_t word) {
    return word & 0xFFFF;
}

int GetBlockGamesPlayed(const uint8_t* block, int type) {
    return UnpackGamesPlayed(GetStatisticsWord(block, type));
}

int GetBlockGamesWon(const uint8_t* block, int type) {
    return UnpackGamesWon(GetStatisticsWord(block, type));
}

// Both counts share a word, so the won half is read and written back with the new played count.
void SetBlockGamesPlayed(uint8_t* block, int type, int n) {
    if (!block || !CheckSettingsType(type, __LINE__)) return;
    StoreWord(block, type, n, GetBlockGamesWon(block, type));
}

void SetBlockGamesWon(uint8_t* block, int type, int n) {
    if (!block || !CheckSettingsType(type, __LINE__)) return;
    StoreWord(block, type, GetBlockGamesPlayed(block, type), n);
}

// Asked anew on each use, so the profile holds no block pointer that could go stale.
uint8_t* SolitaireProfile::Block() const {
    return m_host.GetGameData();
}

void SolitaireProfile::SaveIfBlock() {
    if (Block()) m_host.SaveCurrentPlayer();
}

// Gives 0 without an assertion when there is no block, but asserts when a stored number is out of
// range.
int SolitaireProfile::GetSolitaireType() const {
    const uint8_t* block = Block();
    if (!block) return 0;
    const int type = LoadLE<int32_t>(block + kSolCurrentTypeOffset);
    return CheckSettingsType(type, __LINE__) ? type : 0;
}

void SolitaireProfile::SetSolitaireType(int type) {
    if (!CheckSettingsType(type, __LINE__)) type = 0;
    if (uint8_t* block = Block()) StoreLE<int32_t>(block + kSolCurrentTypeOffset, type);
    SaveIfBlock();
}

bool SolitaireProfile::GetSolitaireOption(int type, int bit) const {
    return GetOptionBit(Block(), type, bit);
}

void SolitaireProfile::SetSolitaireOption(int type, int bit, bool value) {
    SetOptionBit(Block(), type, bit, value);
}

int SolitaireProfile::GetSolitaireGamesPlayed(int type) const {
    return GetBlockGamesPlayed(Block(), type);
}

int SolitaireProfile::GetSolitaireGamesWon(int type) const {
    return GetBlockGamesWon(Block(), type);
}

void SolitaireProfile::SetSolitaireGamesPlayed(int type, int n) {
    SetBlockGamesPlayed(Block(), type, n);
}

void SolitaireProfile::SetSolitaireGamesWon(int type, int n) {
    SetBlockGamesWon(Block(), type, n);
}

int SolitaireProfile::GetArcadeBest(int type) const {
    if (type < kFirstArcadeType || type >= kSolitaireTypes) {
        Assert("false", kSettingsSource, __LINE__);
        return 0;
    }
    const uint8_t* block = Block();
    // The bests are counted from type 45: type 47 lies at 252 + 4 * 2 = 260.
    return block ? LoadLE<int32_t>(block + kSolArcadeBestOffset +
                                   4 * static_cast<size_t>(type - kFirstArcadeType))
                 : 0;
}

// Overwrites the stored value without comparing, so the caller decides whether the score is a new
// best.
void SolitaireProfile::SetArcadeBest(int type, int score) {
    if (type < kFirstArcadeType || type >= kSolitaireTypes) {
        Assert("false", kSettingsSource, __LINE__);
        return;
    }
    if (uint8_t* block = Block())
        StoreLE<int32_t>(block + kSolArcadeBestOffset + 4 * static_cast<size_t>(type - kFirstArcadeType),
                         score);
    SaveIfBlock();
}

bool SolitaireProfile::IsSolitaireFavorite(int type) const {
    const uint8_t* block = Block();
    return block && CheckSettingsType(type, __LINE__) && block[kSolFavoritesOffset + type] != 0;
}

void SolitaireProfile::SetSolitaireFavorite(int type, bool flag) {
    if (!CheckSettingsType(type, __LINE__)) type = 0;
    if (uint8_t* block = Block()) block[kSolFavoritesOffset + type] = flag ? 1 : 0;
    SaveIfBlock();
}

// The lowest set bit wins: with bits 2 and 3 both set the result is 2. Bit 0 is not consulted.
int SolitaireProfile::GetKlondikeChoice() const {
    for (int bit = 1; bit <= 3; ++bit)
        if (GetSolitaireOption(kKlondikeType, bit)) return bit;
    return 0;
}
