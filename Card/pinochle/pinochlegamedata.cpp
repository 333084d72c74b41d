/*
 * Keeps the Pinochle options and counters in a raw byte block and gives the game typed access to
 * them. A setter decodes the whole block into a PinochleGameData, changes one field and encodes it
 * all again, so the other fields make the round trip too. The two flag getters decode the block
 * the same way, while game type and skill level are picked straight out of their four bytes. With
 * a null block, getters give the defaults and setters do nothing.
 */
#include "Card/pinochle/pinochlegamedata.h"

// The defaults come from a freshly built object, so the header's member initialisers are their
// single source. The counters stay as they are; InitStatistics resets those.
void PinochleGameData::InitOptions() {
    const PinochleGameData defaults;
    m_bFinishEarly = defaults.m_bFinishEarly;
    m_bCardOrderAscending = defaults.m_bCardOrderAscending;
    m_nGameType = defaults.m_nGameType;
    m_nSkillLevel = defaults.m_nSkillLevel;
}

void PinochleGameData::InitStatistics() {
    m_nGamesPlayed = 0;
    m_nGamesWon = 0;
}

// For example, a stored game type of 0 (PGT_NONE) lies below PGT_TEAMAUCTION and becomes
// PGT_TEAMAUCTION, and a skill level of 4 becomes 2.
void PinochleGameData::Validate() {
    const PinochleGameData defaults;
    KeepInRange(m_bFinishEarly, 0, 1, defaults.m_bFinishEarly);
    KeepInRange(m_bCardOrderAscending, 0, 1, defaults.m_bCardOrderAscending);
    KeepInRange(m_nGameType, PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE, defaults.m_nGameType);
    KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
    KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, defaults.m_nGamesPlayed);
    KeepInRange(m_nGamesWon, 0, kStoredCountLimit, defaults.m_nGamesWon);
}

PinochleGameData ReadPinochleGameData(const uint8_t* block) {
    PinochleGameData data;
    if (block) data.Read(block, PINOCHLE_GAME_DATA_SIZE);
    return data;
}

void WritePinochleGameData(uint8_t* block, const PinochleGameData& data) {
    if (block) data.Write(block, PINOCHLE_GAME_DATA_SIZE);
}

namespace pinochle_gamedata {

template <class Change>
void ChangeBlock(uint8_t* block, Change change) {
    if (!block) return;
    PinochleGameData data = ReadPinochleGameData(block);
    change(data);
    WritePinochleGameData(block, data);
}

}  // namespace pinochle_gamedata

bool IsPinochleFinishEarly(const uint8_t* block) {
    return ReadPinochleGameData(block).m_bFinishEarly != 0;
}
void SetPinochleFinishEarly(uint8_t* block, bool on) {
    pinochle_gamedata::ChangeBlock(block, [on](PinochleGameData& d) { d.m_bFinishEarly = on ? 1 : 0; });
}
bool IsPinochleCardOrderAscending(const uint8_t* block) {
    return ReadPinochleGameData(block).m_bCardOrderAscending != 0;
}
void SetPinochleCardOrderAscending(uint8_t* block, bool on) {
    pinochle_gamedata::ChangeBlock(block,
                                   [on](PinochleGameData& d) { d.m_bCardOrderAscending = on ? 1 : 0; });
}
namespace pinochle_gamedata {

// The 32-bit option at `at` of the block, or its default outside [low, high]; asked at every
// step of play, so read alone.
int32_t ReadOption(const uint8_t* block, int at, int32_t low, int32_t high, int32_t fallback) {
    if (!block) return fallback;
    // The bytes are joined lowest first, so 3, 0, 0, 0 gives 3 on any host. They are widened to
    // unsigned before shifting because a high byte moved up 24 bits could overflow a signed int.
    const int32_t value = static_cast<int32_t>(
        static_cast<uint32_t>(block[at]) | static_cast<uint32_t>(block[at + 1]) << 8 |
        static_cast<uint32_t>(block[at + 2]) << 16 | static_cast<uint32_t>(block[at + 3]) << 24);
    return value >= low && value <= high ? value : fallback;
}

}  // namespace pinochle_gamedata

int GetPinochleGameType(const uint8_t* block) {
    static const int32_t fallback = PinochleGameData().m_nGameType;
    // Offset 4 follows the two one-byte flags and two pad bytes in Transfer; a change to that
    // layout must be repeated here.
    return pinochle_gamedata::ReadOption(block, 4, PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE, fallback);
}
void SetPinochleGameType(uint8_t* block, int type) {
    pinochle_gamedata::ChangeBlock(block, [type](PinochleGameData& d) { d.m_nGameType = type; });
}
int GetPinochleSkillLevel(const uint8_t* block) {
    static const int32_t fallback = PinochleGameData().m_nSkillLevel;
    // Offset 8 is the next field in Transfer, after the four bytes of the game type.
    return pinochle_gamedata::ReadOption(block, 8, 1, 3, fallback);
}
void SetPinochleSkillLevel(uint8_t* block, int level) {
    pinochle_gamedata::ChangeBlock(block, [level](PinochleGameData& d) { d.m_nSkillLevel = level; });
}
