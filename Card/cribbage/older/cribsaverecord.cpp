#include "Card/cribbage/older/cribsaverecord.h"

#include <cstring>

#include "Card/cardblock.h"

namespace crib_save_record {

struct Writer {
    uint8_t* out;
    size_t at = 0;
    void Bytes(const void* field, size_t n) {
        std::memcpy(out + at, field, n);
        at += n;
    }
    void Int(int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        for (int k = 0; k < 4; k++) out[at + k] = static_cast<uint8_t>(v >> (8 * k));
        at += 4;
    }
};

struct Reader {
    const uint8_t* in;
    size_t at = 0;
    void Bytes(void* field, size_t n) {
        std::memcpy(field, in + at, n);
        at += n;
    }
    void Int(int32_t& value) {
        uint32_t v = 0;
        for (int k = 0; k < 4; k++) v |= static_cast<uint32_t>(in[at + k]) << (8 * k);
        value = static_cast<int32_t>(v);
        at += 4;
    }
};

// Every field at its offset, in order; the reserved byte 151 is left alone.
template <class IO, class Record>
void Visit(IO& io, Record& r) {
    io.Int(r.nGameNumber);
    io.Int(r.nHandNumber);
    io.Bytes(&r.nDealer, 1);
    io.Bytes(&r.nCurPlayer, 1);
    io.Bytes(&r.nStarter, 1);
    io.Bytes(&r.bGoEnabled, 1);
    io.Bytes(r.cards, sizeof r.cards);
    io.Bytes(r.trayCards, sizeof r.trayCards);
    io.Bytes(r.playedCards, sizeof r.playedCards);
    io.Bytes(r.cribCards, sizeof r.cribCards);
    io.Bytes(r.handCards, sizeof r.handCards);
    io.Bytes(r.saidGo, 2);
    io.Bytes(r.cribGiven, 2);
    io.Bytes(r.unplayed, 2);
    io.Bytes(r.curPeg, 2);
    io.Bytes(r.passCard1, 2);
    io.Bytes(r.passCard2, 2);
    io.Bytes(r.track, 2);
    io.Bytes(r.side, 2);
    io.Bytes(r.score, 2);
    io.Bytes(r.cribRank1, 2);
    io.Bytes(r.cribRank2, 2);
    io.Bytes(r.gamesWon, 2);
    io.Bytes(r.pegValue, sizeof r.pegValue);
    io.Bytes(r.pegPriority, sizeof r.pegPriority);
    io.Bytes(r.minValue, 2);
    io.Bytes(r.pegPoints, 2);
    io.Bytes(r.lastCardPoint, 2);
    io.Bytes(&r.count, 1);
    io.Bytes(&r.series, 1);
    io.Int(r.nSkillLevel);
    io.Bytes(r.options, sizeof r.options);
}

}  // namespace crib_save_record

void CribSaveRecord::Write(uint8_t* data) const {
    crib_save_record::Writer writer{data};
    crib_save_record::Visit(writer, *this);
}

void CribSaveRecord::Read(const uint8_t* data) {
    crib_save_record::Reader reader{data};
    crib_save_record::Visit(reader, *this);
}

namespace crib_save_record {

// A packed card: rank 1 to 13 in the low half, suit 0 to 3 in the high half; its pack index, or
// -1.
int PackIndex(uint8_t packed) {
    const int rank = packed & 0x0F;
    const int suit = packed >> 4;
    return rank >= 1 && rank <= 13 && suit <= 3 ? suit * 13 + rank - 1 : -1;
}

// Deck indexes of one place: -1 for an empty slot, else a deck index no place has taken.
bool TakeIndexes(const int8_t* indexes, int count, bool* taken) {
    for (int i = 0; i < count; i++) {
        const int at = indexes[i];
        if (at == -1) continue;
        if (!InRange(at, 0, 51) || taken[at]) return false;
        taken[at] = true;
    }
    return true;
}

bool AreFlags(const int8_t* values, int count) {
    for (int i = 0; i < count; i++)
        if (!InRange(values[i], 0, 1)) return false;
    return true;
}

bool AreInRange(const int8_t* values, int count, int low, int high) {
    for (int i = 0; i < count; i++)
        if (!InRange(values[i], low, high)) return false;
    return true;
}

}  // namespace crib_save_record

bool CribSaveRecord::IsUsable() const {
    using namespace crib_save_record;
    if (!IsSavedCount(nGameNumber) || !IsSavedCount(nHandNumber) || !InRange(nDealer, -1, 1) ||
        !InRange(nCurPlayer, 0, 1) || !InRange(bGoEnabled, 0, 1) || !InRange(nSkillLevel, 1, 3))
        return false;
    // Muggins, first dealer, sorting, peg colour, track, seven-game match, quick count.
    static constexpr int8_t kOptionHigh[7] = {1, 2, 2, 1, 1, 1, 1};
    for (int i = 0; i < 7; i++)
        if (!InRange(options[i], 0, kOptionHigh[i])) return false;
    CardPackCount<52> pack(1);
    for (uint8_t card : cards)
        if (!pack.Take(PackIndex(card))) return false;
    // A card lies in one hand, the crib or the starter's place; the played cards and the crib
    // tray each name a card once.
    bool placed[52] = {};
    if (!TakeIndexes(handCards[0], 6, placed) || !TakeIndexes(handCards[1], 6, placed) ||
        !TakeIndexes(cribCards, 4, placed) || !TakeIndexes(&nStarter, 1, placed))
        return false;
    bool played[52] = {};
    bool trayed[52] = {};
    if (!TakeIndexes(playedCards, 10, played) || !TakeIndexes(trayCards, 2, trayed)) return false;
    for (const int8_t* flags : {saidGo, cribGiven, curPeg, track, lastCardPoint})
        if (!AreFlags(flags, 2)) return false;
    // A seat pegs on side 0 or side 2 of the board.
    for (int8_t at : side)
        if (at != 0 && at != 2) return false;
    return AreInRange(unplayed, 2, 0, 6) && AreInRange(passCard1, 2, -1, 5) &&
           AreInRange(passCard2, 2, -1, 5) && AreInRange(score, 2, 0, 121) &&
           AreInRange(cribRank1, 2, 0, 13) && AreInRange(cribRank2, 2, 0, 13) &&
           AreInRange(gamesWon, 2, 0, 7) && AreInRange(pegValue[0], 4, -1, 120) &&
           AreInRange(pegValue[1], 4, -1, 120) && AreInRange(minValue, 2, 0, 32) &&
           AreInRange(pegPoints, 2, 0, 31) && InRange(count, 0, 31) && InRange(series, 0, 8);
}

bool CribSaveRecord::Accepts(const uint8_t* data, size_t size) {
    if (!data || size != CRIB_SAVE_RECORD_SIZE) return false;
    CribSaveRecord record;
    record.Read(data);
    return record.IsUsable();
}
