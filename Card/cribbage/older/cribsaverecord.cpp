#include "Card/cribbage/older/cribsaverecord.h"

#include <cstring>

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
