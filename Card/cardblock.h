// A record kept as a fixed-size little-endian block: a game's block of the player profile, or
// its saved-game state. The record lists its fields once in a transfer that runs with a reader
// or a writer (see bytefields.h); these wrappers check the block and move the record whole.
#pragma once

#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/cardset.h"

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

// A pack count's TakeAll: takes each of count cards through index(card) with Pack::Take; false at
// the first one refused.
template <class Pack>
class TakesEachCard {
public:
    template <class Card, class Index>
    constexpr bool TakeAll(const Card* cards, int count, Index index) {
        for (int i = 0; i < count; ++i)
            if (!static_cast<Pack*>(this)->Take(index(cards[i]))) return false;
        return true;
    }
    constexpr bool operator==(const TakesEachCard&) const = default;
};

// The cards of a saved position counted against the game's pack. A game maps each of its card
// codes to an index below Kinds and gives how many copies of each index its pack holds; a
// position is whole when every index was taken exactly that often.
template <int Kinds>
class CardPackCount : public TakesEachCard<CardPackCount<Kinds>> {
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
    // One pass over every count with no early way out, which the compiler runs on whole vector
    // registers.
    constexpr bool IsWhole() const {
        uint8_t left = 0;
        for (uint8_t copies : m_anLeft) left |= copies;
        return left == 0;
    }
    constexpr int Left(int index) const { return index >= 0 && index < Kinds ? m_anLeft[index] : 0; }

private:
    uint8_t m_anLeft[Kinds] = {};
};

// A pack count of one copy of each index, one bit an index: the same answers as
// CardPackCount<Kinds>(1), with the indexes taken at hand as bits.
template <int Kinds>
class CardPackBits : public TakesEachCard<CardPackBits<Kinds>> {
public:
    // False for an index outside the pack or one taken before.
    constexpr bool Take(int index) {
        if (index < 0 || index >= Kinds || Has(index)) return false;
        m_anBits[index >> 6] |= uint64_t{1} << (index & 63);
        return true;
    }
    constexpr bool Has(int index) const {
        return index >= 0 && index < Kinds && (m_anBits[index >> 6] >> (index & 63) & 1) != 0;
    }
    // Adds an index whether or not it was taken before.
    constexpr void Add(int index) {
        if (index >= 0 && index < Kinds) m_anBits[index >> 6] |= uint64_t{1} << (index & 63);
    }
    constexpr bool IsWhole() const {
        for (int w = 0; w < kWords; ++w)
            if (m_anBits[w] != WordOfAll(w)) return false;
        return true;
    }
    constexpr bool operator==(const CardPackBits&) const = default;

private:
    static constexpr int kWords = (Kinds + 63) / 64;
    // Word w with every index of the pack taken.
    static constexpr uint64_t WordOfAll(int w) {
        const int bits = w < kWords - 1 ? 64 : Kinds - 64 * w;
        return bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    }
    uint64_t m_anBits[kWords] = {};
};

// Whether every slot of the card array is empty (one pass with no early way out, which the
// compiler runs on whole vector registers).
inline bool AreSlotsEmpty(const CardCode* cards, int count) {
    static_assert(EMPTY_CARD == 0, "an empty slot is the code 0");
    CardCode any = EMPTY_CARD;
    for (int i = 0; i < count; ++i) any |= cards[i];
    return any == EMPTY_CARD;
}

// Index 0 to 51 of a standard card (suit CLUBS to SPADES; rank 1 to KING, or TWO to ACEHIGH when
// aces are high); -1 for any other code.
inline int StandardCardIndex(CardCode card, bool acesHigh = false) {
    const int rank = GetRank(card) - (acesHigh ? 1 : 0), suit = GetSuit(card);
    if (rank < 1 || rank > KING || suit < CLUBS || suit > SPADES) return -1;
    return (suit - CLUBS) * 13 + rank - 1;
}

// A game's card index (0 to 127 for a card of its pack, -1 for any other code) looked up in a
// table built once from the index function itself, for checks that index every card slot of a
// block. Only codes with a suit below Suits are looked up: the function gives -1 for every
// code of a higher suit.
template <int Suits>
class CardIndexTable {
public:
    template <class Index>
    explicit CardIndexTable(Index index) {
        for (int code = 0; code < kCodes; ++code)
            m_anIndex[code] = static_cast<int8_t>(index(static_cast<CardCode>(code)));
    }
    int operator()(CardCode card) const { return card < kCodes ? m_anIndex[card] : -1; }
    // Whether every slot is empty or holds a card of the pack: the indexes are or'ed together,
    // an empty slot's as 0, and only an index of -1 leaves the result below 0.
    bool AreSlotsOfPack(const CardCode* cards, int count) const {
        int any = 0;
        for (int i = 0; i < count; ++i) any |= cards[i] == EMPTY_CARD ? 0 : (*this)(cards[i]);
        return any >= 0;
    }

private:
    static constexpr int kCodes = Suits << 8;
    int8_t m_anIndex[kCodes];
};

// A packed slot array of a saved block: cards from the front, then `empty` slots only. Each card
// has an index(card) of the pack (-1 for none) and, with `pack`, is taken from it. Gives the
// count, -1 for a bad array.
template <class Pack, class Slot, class Index>
int CheckPackedCards(const Slot* slots, int capacity, std::type_identity_t<Slot> empty, Pack* pack,
                     Index index) {
    int count = 0;
    while (count < capacity && slots[count] != empty) count++;
    // The slots after the cards in one pass with no early way out, which the compiler runs on
    // whole vector registers.
    Slot stray = 0;
    for (int i = count; i < capacity; i++) stray |= static_cast<Slot>(slots[i] ^ empty);
    if (stray != 0) return -1;
    for (int i = 0; i < count; i++) {
        const int at = index(slots[i]);
        if (at < 0 || (pack && !pack->Take(at))) return -1;
    }
    return count;
}

// The same for an array of card codes, EMPTY_CARD its empty slot.
template <class Pack, class Index>
int CheckPackedCards(const CardCode* cards, int capacity, Pack* pack, Index index) {
    return CheckPackedCards(cards, capacity, CardCode(EMPTY_CARD), pack, index);
}

// StandardCardIndex(card, true) looked up (CardIndexTable), for checks that index every card
// slot of a block.
inline const CardIndexTable<SPADES + 1>& AcesHighCardIndexes() {
    static const CardIndexTable<SPADES + 1> table(
        [](CardCode card) { return StandardCardIndex(card, true); });
    return table;
}

// Whether two records hold the same bytes. The self-plays compare whole blocks at every step:
// one library compare of the whole record, which runs on whole vector registers and stops at the
// first difference.
template <class T>
bool SameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "the record is compared as bytes");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The same, for a step that mostly changes a self-play's block near its start.
template <class T>
bool SameBytesUpToAChange(const T& a, const T& b) {
    return SameBytes(a, b);
}

// A game's options as its profile block last held them: decoded again only when the block's
// bytes differ from those decoded last, compared word by word. The rules ask for the options many times a
// decision, and the settings page, the profile and tests write the block in place.
template <class Record, size_t Size>
class DecodedBlock {
public:
    const Record& Read(const uint8_t* block) {
        using Bytes = uint8_t[Size];
        if (!m_bRead || !SameBytesUpToAChange(*reinterpret_cast<const Bytes*>(block), m_abBytes)) {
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

// Copies a record whole, in one library copy.
template <class T>
void CopyBytes(T& to, const T& from) {
    static_assert(std::is_trivially_copyable_v<T>, "the record is copied as bytes");
    std::memcpy(&to, &from, sizeof(T));
}

// The places of a block's cards, which hold each card of a pack of one copy each between them,
// counted beside `passed`, a block whose places held the pack so: a place is read only when its
// cards differ from passed's, or when it counts in one of the blocks alone. The block's places
// hold the pack exactly when each place read is filled as its kind asks (cards of the pack
// packed from the front, in every slot, or in any slots) and the places read hold, each card
// once, the cards passed's held there.
template <int Kinds, class Index>
class PackBeside {
public:
    explicit PackBeside(const Index& index) : m_index(index) {}

    // A place packed from the front; `counted` in the block, `wasCounted` in passed.
    template <size_t N>
    bool Packed(const CardCode (&cards)[N], bool counted, const CardCode (&old)[N], bool wasCounted) {
        return Place(cards, counted, old, wasCounted, Fill::kPacked);
    }
    // A place with a card in every slot.
    template <size_t N>
    bool Full(const CardCode (&cards)[N], bool counted, const CardCode (&old)[N], bool wasCounted) {
        return Place(cards, counted, old, wasCounted, Fill::kFull);
    }
    // A place whose empty slots may lie anywhere.
    template <size_t N>
    bool Scattered(const CardCode (&cards)[N], bool counted, const CardCode (&old)[N], bool wasCounted) {
        return Place(cards, counted, old, wasCounted, Fill::kScattered);
    }
    // A place of one slot, a card or empty.
    bool Single(const CardCode& card, bool counted, const CardCode& old, bool wasCounted) {
        return (counted && wasCounted && card == old) ||
               Read(&card, counted, &old, wasCounted, 1, Fill::kPacked);
    }
    bool IsWhole() const { return m_now == m_was; }

private:
    enum class Fill { kPacked, kFull, kScattered };

    template <size_t N>
    bool Place(const CardCode (&cards)[N], bool counted, const CardCode (&old)[N], bool wasCounted,
               Fill fill) {
        return (counted && wasCounted && SameBytes(cards, old)) ||
               Read(cards, counted, old, wasCounted, N, fill);
    }

    bool Read(const CardCode* cards, bool counted, const CardCode* old, bool wasCounted, int capacity,
              Fill fill) {
        if (counted) {
            int count = capacity;
            if (fill != Fill::kScattered) {
                count = 0;
                while (count < capacity && cards[count] != EMPTY_CARD) count++;
                if (fill == Fill::kFull ? count != capacity : !AreSlotsEmpty(cards + count, capacity - count))
                    return false;
            }
            for (int i = 0; i < count; ++i)
                if (cards[i] != EMPTY_CARD && !m_now.Take(m_index(cards[i]))) return false;
        }
        // Passed's cards there are cards of the pack.
        if (wasCounted)
            for (int i = 0; i < capacity; ++i)
                if (old[i] != EMPTY_CARD) m_was.Add(m_index(old[i]));
        return true;
    }

    const Index& m_index;
    CardPackBits<Kinds> m_now;
    CardPackBits<Kinds> m_was;
};

// A self-play's check of a block after each step: Block::IsUsable runs again only when the
// block's bytes differ from those it last passed. A Block with IsUsable(block, passed) is
// checked beside the block last passed, so that the parts whose bytes are the same are not
// looked at again; the answer is IsUsable(block)'s.
template <class Block>
class UsableOnChange {
    static_assert(std::is_trivially_copyable_v<Block>, "the block is compared and copied as bytes");

public:
    bool Check(const Block& block) {
        if (m_bPassed && SameBytesUpToAChange(block, m_last)) return true;
        bool usable;
        if constexpr (requires { Block::IsUsable(block, &m_last); })
            usable = Block::IsUsable(block, m_bPassed ? &m_last : nullptr);
        else
            usable = Block::IsUsable(block);
        if (!usable) return false;
        CopyBytes(m_last, block);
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

// A pile of card codes, each little-endian: on a little-endian machine, the array's own bytes.
template <class IO, class Pile>
void TransferCardPile(IO& io, Pile& pile) {
    if constexpr (std::endian::native == std::endian::little) {
        io.Bytes(pile, sizeof pile);
    } else {
        for (auto& card : pile) io.Field(card);
    }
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

// A saved pair of state blocks with the game's options saved beside it, as the room's restore
// takes it: both blocks read, the options read, and the game's position check on the three.
template <class Block, class Options, class Check>
bool AcceptsStateBlockPair(const uint8_t* data, size_t size, const uint8_t* options, size_t optionsSize,
                           Check isSavedPosition) {
    Block live, handStart;
    Options read;
    return ReadStateBlockPair(live, handStart, data, size) && read.Read(options, optionsSize) &&
           isSavedPosition(live, handStart, read);
}
