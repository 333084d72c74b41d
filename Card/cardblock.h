// A record kept as a fixed-size little-endian block: a game's block of the player profile, or
// its saved-game state. The record lists its fields once in a transfer that runs with a reader
// or a writer (see bytefields.h); these wrappers check the block and move the record whole.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/cardset.h"

// A game's options as its profile block last held them: decoded again only when the block's
// bytes differ from those decoded last. The rules ask for the options many times a decision,
// and the settings page, the profile and tests write the block in place.
template <class Record, size_t Size>
class DecodedBlock {
public:
    const Record& Read(const uint8_t* block) {
        if (!m_bRead || std::memcmp(block, m_abBytes, Size) != 0) {
            Record record;
            record.Read(block, Size);
            m_record = record;
            std::memcpy(m_abBytes, block, Size);
            m_bRead = true;
        }
        return m_record;
    }

private:
    Record m_record{};
    uint8_t m_abBytes[Size] = {};
    bool m_bRead = false;
};

// A stored counter is never negative; adding to one stops at the int32 limit.
constexpr int32_t kStoredCountLimit = INT32_MAX;

inline int32_t AddStoredCount(int32_t count) {
    return count < kStoredCountLimit ? count + 1 : count;
}

// A counter or score read from a saved game stays far below the int32 limit, so that the +1
// steps and score sums of play cannot overflow it.
constexpr int32_t kSavedCountLimit = 1 << 30;

inline bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}
inline bool IsSavedCount(int32_t value) {
    return InRange(value, 0, kSavedCountLimit);
}
// A saved counter stepped by play stops at the saved-count limit, so that every position play
// reaches stays one the saved-game check accepts.
inline int32_t StepSavedCount(int32_t count) {
    return count < kSavedCountLimit ? count + 1 : count;
}

// A stored flag is 0 or 1.
inline bool IsStoredFlag(uint8_t flag) {
    return flag <= 1;
}

// A card slot of a saved block, against the cards `seen` so far (aces high): an empty slot
// passes; a card outside the pack or seen before does not, and the others join `seen`.
inline bool TakeCardSlot(CardCode card, CardSet& seen) {
    if (card == EMPTY_CARD) return true;
    if (!CardSet::IsPackCard(card) || seen.Has(card)) return false;
    seen.Add(card);
    return true;
}

// The cards of a saved position counted against the game's pack. A game maps each of its card
// codes to an index below Kinds and gives how many copies of each index its pack holds; a
// position is whole when every index was taken exactly that often.
template <int Kinds>
class CardPackCount {
public:
    // The same number of copies of every index (0 to Kinds - 1).
    explicit constexpr CardPackCount(int copies) {
        for (uint8_t& left : m_anLeft) left = static_cast<uint8_t>(copies);
    }
    // copies[i] copies of index i.
    explicit constexpr CardPackCount(const uint8_t (&copies)[Kinds]) {
        for (int i = 0; i < Kinds; ++i) m_anLeft[i] = copies[i];
    }

    // False for an index outside the pack or one copy too many.
    constexpr bool Take(int index) {
        if (index < 0 || index >= Kinds || m_anLeft[index] == 0) return false;
        --m_anLeft[index];
        return true;
    }
    // Takes each of count cards through index(card); false at the first one refused.
    template <class Card, class Index>
    constexpr bool TakeAll(const Card* cards, int count, Index index) {
        for (int i = 0; i < count; ++i)
            if (!Take(index(cards[i]))) return false;
        return true;
    }
    constexpr bool IsWhole() const {
        for (uint8_t left : m_anLeft)
            if (left != 0) return false;
        return true;
    }
    constexpr int Left(int index) const { return index >= 0 && index < Kinds ? m_anLeft[index] : 0; }

private:
    uint8_t m_anLeft[Kinds] = {};
};

// Whether every slot of the card array is empty.
inline bool AreSlotsEmpty(const CardCode* cards, int count) {
    for (int i = 0; i < count; ++i)
        if (cards[i] != EMPTY_CARD) return false;
    return true;
}

// Index 0 to 51 of a standard card (suit CLUBS to SPADES; rank 1 to KING, or TWO to ACEHIGH when
// aces are high); -1 for any other code.
inline int StandardCardIndex(CardCode card, bool acesHigh = false) {
    const int rank = GetRank(card) - (acesHigh ? 1 : 0), suit = GetSuit(card);
    if (rank < 1 || rank > KING || suit < CLUBS || suit > SPADES) return -1;
    return (suit - CLUBS) * 13 + rank - 1;
}

// A packed slot array of a saved block: cards from the front, then `empty` slots only. Each card
// has an index(card) of the pack (-1 for none) and, with `pack`, is taken from it. Gives the
// count, -1 for a bad array.
template <int Kinds, class Slot, class Index>
int CheckPackedCards(const Slot* slots, int capacity, std::type_identity_t<Slot> empty,
                     CardPackCount<Kinds>* pack, Index index) {
    int count = 0;
    while (count < capacity && slots[count] != empty) count++;
    for (int i = count; i < capacity; i++)
        if (slots[i] != empty) return -1;
    for (int i = 0; i < count; i++) {
        const int at = index(slots[i]);
        if (at < 0 || (pack && !pack->Take(at))) return -1;
    }
    return count;
}

// The same for an array of card codes, EMPTY_CARD its empty slot.
template <int Kinds, class Index>
int CheckPackedCards(const CardCode* cards, int capacity, CardPackCount<Kinds>* pack, Index index) {
    return CheckPackedCards(cards, capacity, CardCode(EMPTY_CARD), pack, index);
}

// A self-play's check of a block that play changes seldom (the hand's start): Block::IsUsable
// runs again only when the block's bytes differ from those it last passed.
template <class Block>
class UsableOnChange {
public:
    bool Check(const Block& block) {
        if (m_bPassed && std::memcmp(&block, &m_last, sizeof(Block)) == 0) return true;
        if (!Block::IsUsable(block)) return false;
        m_last = block;
        m_bPassed = true;
        return true;
    }

private:
    Block m_last{};
    bool m_bPassed = false;
};

// Puts seat in a block's seat field; a seat outside 0 to count - 1 is asserted as `expression`
// and the field keeps its value.
template <class Field>
void StoreSeat(Field& field, int seat, int count, const char* expression) {
    if (InRange(seat, 0, count - 1))
        field = static_cast<Field>(seat);
    else
        Assert(expression, "cardblock", __LINE__);
}

// The head a turn-based game's state block may start with: the games, hands and turns counted,
// the fresh-game flag, the dealer and the seat to play, in this order.
template <class IO, class Block>
void TransferTurnHead(IO& io, Block& b) {
    io.Field(b.m_nGameCount);
    io.Field(b.m_nHandCount);
    io.Field(b.m_nTurnCount);
    io.Field(b.m_bFreshGame);
    io.Field(b.m_nDealer);
    io.Field(b.m_nCurrentPlayer);
}
// The counters within saved-count range, the dealer and the seat to play among the seats.
template <class Block>
bool IsUsableTurnHead(const Block& b, int seats) {
    return IsSavedCount(b.m_nGameCount) && IsSavedCount(b.m_nHandCount) && IsSavedCount(b.m_nTurnCount) &&
           InRange(b.m_nDealer, 0, seats - 1) && InRange(b.m_nCurrentPlayer, 0, seats - 1);
}

// A value read from a file outside [low, high] takes its fallback.
template <class T>
void KeepInRange(T& value, int32_t low, int32_t high, T fallback) {
    if (value < low || value > high) value = fallback;
}

// False when the block is null or shorter than Size.
template <size_t Size, class Record, class Transfer>
bool WriteCardBlock(const Record& record, uint8_t* block, size_t size, Transfer transfer) {
    if (!block || size < Size) return false;
    ByteWriter writer(block, size);
    transfer(writer, record);
    return writer.Ok();
}

// False, and the record unchanged, when the block is null, short, or holds a record `usable`
// refuses.
template <size_t Size, class Record, class Transfer, class Usable>
bool ReadCardBlock(Record& record, const uint8_t* block, size_t size, Transfer transfer, Usable usable) {
    if (!block || size < Size) return false;
    Record read;
    ByteReader reader(block, size);
    transfer(reader, read);
    if (!reader.Ok() || !usable(read)) return false;
    record = read;
    return true;
}

// ReadCardBlock for a saved position: also false when the record read would not save back to
// the same bytes (padding or a field written otherwise than read).
template <size_t Size, class Record, class Transfer, class Usable>
bool ReadExactCardBlock(Record& record, const uint8_t* data, size_t size, Transfer transfer, Usable usable) {
    Record read;
    if (!ReadCardBlock<Size>(read, data, size, transfer, usable)) return false;
    // Bytes the transfer skips keep what the data holds.
    uint8_t again[Size];
    std::memcpy(again, data, Size);
    if (!WriteCardBlock<Size>(read, again, Size, transfer) || std::memcmp(again, data, Size) != 0)
        return false;
    record = read;
    return true;
}

// A game's block of the player profile. Data derives from CardProfileBlock<Data, Size> and has
// a static Transfer(io, data) listing its fields, InitOptions (the option defaults),
// InitStatistics (zeroed statistics) and Validate (a value out of its range takes its default).
template <class Data, size_t Size>
struct CardProfileBlock {
    static constexpr size_t kBlockSize = Size;

    // A block with no value of limited range keeps what it reads; a game's own Validate hides
    // this one.
    void Validate() {}

    // False when the block is null or shorter than Size; nothing changes then. The values read
    // are validated.
    bool Read(const uint8_t* block, size_t size) {
        Data read;
        if (!ReadCardBlock<Size>(read, block, size, Move(), [](const Data&) { return true; })) return false;
        read.Validate();
        static_cast<Data&>(*this) = read;
        return true;
    }
    bool Write(uint8_t* block, size_t size) const {
        return WriteCardBlock<Size>(static_cast<const Data&>(*this), block, size, Move());
    }

    // The profile's hooks for a new block: the option defaults, and the statistics zeroed.
    static bool InitGameDataBlock(uint8_t* block) { return Change(block, &Data::InitOptions); }
    static bool InitStatisticsBlock(uint8_t* block) { return Change(block, &Data::InitStatistics); }

private:
    static auto Move() {
        return [](auto& io, auto& data) { Data::Transfer(io, data); };
    }
    static bool Change(uint8_t* block, void (Data::*change)()) {
        Data data;
        if (!data.Read(block, Size)) return false;
        (data.*change)();
        return data.Write(block, Size);
    }
};

// An option of a profile block with its range; a value read outside it takes the default.
template <class Data>
struct CardOptionRange {
    int32_t Data::*field;
    int32_t low;
    int32_t high;
};

// A profile block of 32-bit options and stored counters, its hooks written once: Data derives
// from CardOptionsBlock<Data, Size> and lists static kOptions (CardOptionRange<Data>) and
// kCounters (member pointers); the defaults are those of a new Data.
template <class Data, size_t Size>
struct CardOptionsBlock : CardProfileBlock<Data, Size> {
    void InitOptions() {
        const Data defaults;
        for (const CardOptionRange<Data>& option : Data::kOptions)
            Self().*option.field = defaults.*option.field;
    }
    void InitStatistics() {
        for (int32_t Data::*counter : Data::kCounters) Self().*counter = 0;
    }
    // Every option and counter outside its range gets its default.
    void Validate() {
        const Data defaults;
        for (const CardOptionRange<Data>& option : Data::kOptions)
            KeepInRange(Self().*option.field, option.low, option.high, defaults.*option.field);
        for (int32_t Data::*counter : Data::kCounters)
            KeepInRange(Self().*counter, 0, kStoredCountLimit, defaults.*counter);
    }

private:
    Data& Self() { return static_cast<Data&>(*this); }
};

// A game's saved-game state. Block derives from CardStateBlock<Block, Size> and has a static
// Transfer(io, block) listing its fields and a static IsUsable(block), false for a record the
// rules cannot play on from. The game's header declares the base `extern template` and its
// source, where Transfer is defined, instantiates it.
template <class Block, size_t Size>
struct CardStateBlock {
    static constexpr size_t kBlockSize = Size;

    // False when the data is null or shorter than Size.
    bool Write(uint8_t* data, size_t size) const;
    // False, and nothing changed, when the data is null or short, holds a record IsUsable
    // refuses or (for a Block with kExactBytes) does not save back to the same bytes.
    bool Read(const uint8_t* data, size_t size);
    // Whether Read takes the data.
    static bool Accepts(const uint8_t* data, size_t size) {
        Block probe;
        return probe.Read(data, size);
    }
};

template <class Block, size_t Size>
bool CardStateBlock<Block, Size>::Write(uint8_t* data, size_t size) const {
    return WriteCardBlock<Size>(static_cast<const Block&>(*this), data, size,
                                [](auto& io, auto& block) { Block::Transfer(io, block); });
}

template <class Block, size_t Size>
bool CardStateBlock<Block, Size>::Read(const uint8_t* data, size_t size) {
    const auto transfer = [](auto& io, auto& block) { Block::Transfer(io, block); };
    const auto usable = [](const Block& block) { return Block::IsUsable(block); };
    // A block with kExactBytes also refuses data it would not save back byte for byte.
    if constexpr (requires { Block::kExactBytes; })
        return ReadExactCardBlock<Size>(static_cast<Block&>(*this), data, size, transfer, usable);
    else
        return ReadCardBlock<Size>(static_cast<Block&>(*this), data, size, transfer, usable);
}

// A saved game of two state blocks one after the other: the live state, then the state at the
// start of the hand. False when the data is null or shorter than both.
template <class Block>
bool WriteStateBlockPair(const Block& live, const Block& handStart, uint8_t* data, size_t size) {
    constexpr size_t kSize = Block::kBlockSize;
    if (!data || size < 2 * kSize) return false;
    return live.Write(data, kSize) && handStart.Write(data + kSize, kSize);
}

// Both blocks are read into copies and taken only when both are usable; otherwise false and
// nothing changed.
template <class Block>
bool ReadStateBlockPair(Block& live, Block& handStart, const uint8_t* data, size_t size) {
    constexpr size_t kSize = Block::kBlockSize;
    if (!data || size < 2 * kSize) return false;
    Block readLive;
    Block readHandStart;
    if (!readLive.Read(data, kSize) || !readHandStart.Read(data + kSize, kSize)) return false;
    live = readLive;
    handStart = readHandStart;
    return true;
}
