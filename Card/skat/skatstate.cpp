#include "Card/skat/skatstate.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/card/logicaldeck.h"

template <class IO, class Block>
void SkatStateRecord::Transfer(IO& io, Block& b) {
    io.Field(b.m_bNoGameInProgress);
    io.Pad(3);
    io.Field(b.m_nGameNumber);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTrickNumber);
    io.Field(b.m_bRequestedFinishHandEarly);
    io.Pad(2);
    io.Field(b.m_nConcedingPlayer);
    io.Field(b.m_nDealer);
    io.Field(b.m_nDeclarer);
    io.Field(b.m_nCurrentPlayer);
    io.Field(b.m_nActivePlayer);
    io.Field(b.m_lastEvent.situation);
    io.Field(b.m_lastEvent.player);
    io.Field(b.m_lastEvent.showHands);
    io.Field(b.m_lastEvent.followUp);
    io.Pad(2);
    io.Field(b.m_nContract);
    io.Field(b.m_nAnnouncements);
    io.Field(b.m_bHandGame);
    io.Pad(2);
    io.Field(b.m_nMultiplier);
    io.Field(b.m_bSkatSpoiledMatadors);
    io.Pad(3);
    io.Field(b.m_nBid);
    for (auto& seat : b.m_voids) {
        for (auto& entry : seat) {
            io.Field(entry.m_bVoid);
            io.Pad(3);
            io.Field(entry.m_nTrick);
        }
    }
    io.Field(b.m_nGameStage);
    io.Field(b.m_nRamschStage);
    for (auto& card : b.m_skat) io.Field(card);
    for (auto& card : b.m_originalSkat) io.Field(card);
    for (auto& card : b.m_passedSkat) io.Field(card);
    for (auto& card : b.m_deck) io.Field(card);
    for (auto& winner : b.m_trickWinner) io.Field(winner);
    for (auto& p : b.m_players) {
        for (auto& card : p.m_hand) io.Field(card);
        for (auto& card : p.m_originalHand) io.Field(card);
        for (auto& card : p.m_playedCard) io.Field(card);
        io.Field(p.m_nScore);
        io.Field(p.m_nContract);
        io.Field(p.m_bPassedUpRichTrick);
        io.Field(p.m_nAnnouncements);
        io.Field(p.m_bPassed);
        io.Field(p.m_bHasBid);
        io.Field(p.m_bLookedAtSkat);
        io.Field(p.m_bTookSkat);
        io.Pad(2);
        io.Field(p.m_nKontraTrick);
    }
}

template struct CardStateBlock<SkatStateRecord, SKAT_RECORD_SIZE>;

namespace skat_state {

bool IsSkatCardOrEmpty(CardCode card) {
    if (card == EMPTY_CARD) return true;
    return GetRank(card) >= SEVEN && GetRank(card) <= ACEHIGH && GetSuit(card) >= CLUBS &&
           GetSuit(card) <= SPADES;
}

// Index 0 to 31 of a card of the 32-card pack; -1 for any other code.
int SkatCardIndex(CardCode card) {
    if (card == EMPTY_CARD || !IsSkatCardOrEmpty(card)) return -1;
    return (GetSuit(card) - CLUBS) * 8 + GetRank(card) - SEVEN;
}

using SkatIndexTable = CardIndexTable<SPADES + 1>;

// SkatCardIndex looked up, for the checks that index every card slot of a record.
const SkatIndexTable& SkatCardIndexes() {
    static const SkatIndexTable table(SkatCardIndex);
    return table;
}

// A set of the record's 8-byte words, one bit a word.
struct RecordWords {
    static constexpr size_t kWords = (sizeof(SkatStateRecord) + 7) / 8;
    uint64_t bits[(kWords + 63) / 64] = {};

    constexpr RecordWords operator|(const RecordWords& other) const {
        RecordWords both = *this;
        for (size_t i = 0; i < std::size(bits); i++) both.bits[i] |= other.bits[i];
        return both;
    }
};
static_assert(std::is_standard_layout_v<SkatStateRecord>, "fields are found by their offsets");

// The words of a field of `size` bytes at byte `at` of the record.
constexpr RecordWords WordsOf(size_t at, size_t size) {
    RecordWords words;
    for (size_t word = at / 8; word <= (at + size - 1) / 8; word++)
        words.bits[word / 64] |= uint64_t{1} << (word % 64);
    return words;
}

// The same field of each seat's part.
constexpr RecordWords SeatWordsOf(size_t at, size_t size) {
    RecordWords words;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        words = words |
                WordsOf(offsetof(SkatStateRecord, m_players) + seat * sizeof(SkatPlayerRecord) + at, size);
    return words;
}

// The parts of the record the checks beside a passed record look at again only when one of
// their words changed.
constexpr RecordWords kVoidWords =
    WordsOf(offsetof(SkatStateRecord, m_voids), sizeof(SkatStateRecord::m_voids));
constexpr RecordWords kWinnerWords =
    WordsOf(offsetof(SkatStateRecord, m_trickWinner), sizeof(SkatStateRecord::m_trickWinner));
constexpr RecordWords kBidWords = WordsOf(offsetof(SkatStateRecord, m_nBid), sizeof(SkatStateRecord::m_nBid));
// Each seat's score, contract, announcements, flags and Kontra trick.
constexpr RecordWords SeatFieldWords(int seat) {
    return WordsOf(offsetof(SkatStateRecord, m_players) + seat * sizeof(SkatPlayerRecord) +
                       offsetof(SkatPlayerRecord, m_nScore),
                   sizeof(SkatPlayerRecord) - offsetof(SkatPlayerRecord, m_nScore));
}
constexpr RecordWords kSeatFieldWords[SKAT_NUM_PLAYERS] = {SeatFieldWords(0), SeatFieldWords(1),
                                                           SeatFieldWords(2)};
// The deck, the skat as dealt and passed, the hands as dealt.
constexpr RecordWords kDealtWords =
    WordsOf(offsetof(SkatStateRecord, m_deck), sizeof(SkatStateRecord::m_deck)) |
    WordsOf(offsetof(SkatStateRecord, m_originalSkat), sizeof(SkatStateRecord::m_originalSkat)) |
    WordsOf(offsetof(SkatStateRecord, m_passedSkat), sizeof(SkatStateRecord::m_passedSkat)) |
    SeatWordsOf(offsetof(SkatPlayerRecord, m_originalHand), sizeof(SkatPlayerRecord::m_originalHand));
// The skat, the hands and the cards played.
constexpr RecordWords kCardWords =
    WordsOf(offsetof(SkatStateRecord, m_skat), sizeof(SkatStateRecord::m_skat)) |
    SeatWordsOf(offsetof(SkatPlayerRecord, m_hand), sizeof(SkatPlayerRecord::m_hand)) |
    SeatWordsOf(offsetof(SkatPlayerRecord, m_playedCard), sizeof(SkatPlayerRecord::m_playedCard));
// What AreTricksInPlace reads: the stage, the trick, its winners, the hands and the cards played.
constexpr RecordWords kTrickWords =
    kCardWords | kWinnerWords |
    WordsOf(offsetof(SkatStateRecord, m_nGameStage), sizeof(SkatStateRecord::m_nGameStage)) |
    WordsOf(offsetof(SkatStateRecord, m_nTrickNumber), sizeof(SkatStateRecord::m_nTrickNumber));
// What IsTurnInPlace reads: those, the dealer and the seat to play.
constexpr RecordWords kTurnWords =
    kTrickWords | WordsOf(offsetof(SkatStateRecord, m_nDealer), sizeof(SkatStateRecord::m_nDealer)) |
    WordsOf(offsetof(SkatStateRecord, m_nCurrentPlayer), sizeof(SkatStateRecord::m_nCurrentPlayer));

// The stage and the trick number, which place the tricks.
constexpr RecordWords kStageWords =
    WordsOf(offsetof(SkatStateRecord, m_nGameStage), sizeof(SkatStateRecord::m_nGameStage)) |
    WordsOf(offsetof(SkatStateRecord, m_nTrickNumber), sizeof(SkatStateRecord::m_nTrickNumber));

constexpr unsigned kAllTricks = (1u << SKAT_NUM_TRICKS) - 1;
constexpr unsigned kAllSeats = (1u << SKAT_NUM_PLAYERS) - 1;

// For each word of the record, the tricks (bit t - 1 for trick t) whose cards or winner it holds
// part of, and the seats (bit s) whose hand or cards played it holds part of.
struct WordPlaces {
    uint16_t tricks[RecordWords::kWords] = {};
    uint8_t seats[RecordWords::kWords] = {};

    constexpr void Mark(size_t at, size_t size, unsigned tricksBits, unsigned seatsBits) {
        for (size_t word = at / 8; word <= (at + size - 1) / 8; word++) {
            tricks[word] = static_cast<uint16_t>(tricks[word] | tricksBits);
            seats[word] = static_cast<uint8_t>(seats[word] | seatsBits);
        }
    }
};

constexpr WordPlaces MakeWordPlaces() {
    WordPlaces places;
    for (int t = 0; t < SKAT_NUM_TRICKS; t++)
        places.Mark(offsetof(SkatStateRecord, m_trickWinner) + t * sizeof(int32_t), sizeof(int32_t), 1u << t,
                    0);
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        const size_t part = offsetof(SkatStateRecord, m_players) + seat * sizeof(SkatPlayerRecord);
        places.Mark(part + offsetof(SkatPlayerRecord, m_hand), sizeof(SkatPlayerRecord::m_hand), 0,
                    1u << seat);
        for (int t = 0; t < SKAT_NUM_TRICKS; t++)
            places.Mark(part + offsetof(SkatPlayerRecord, m_playedCard) + t * sizeof(CardCode),
                        sizeof(CardCode), 1u << t, 1u << seat);
    }
    return places;
}
constexpr WordPlaces kWordPlaces = MakeWordPlaces();

// The words of a record that differ from those of another, found in one pass over both (two
// whole records, so the address sanitizer's check of every byte is left out); without the other
// record every word counts as changed.
class RecordChanges {
public:
    RecordChanges(const SkatStateRecord& b, const SkatStateRecord* other) {
        if (other)
            Find(b, *other);
        else
            for (uint64_t& bits : m_changed.bits) bits = ~uint64_t{0};
    }
    // Whether one of the words changed.
    bool Any(const RecordWords& words) const {
        uint64_t any = 0;
        for (size_t i = 0; i < std::size(words.bits); i++) any |= m_changed.bits[i] & words.bits[i];
        return any != 0;
    }
    bool None() const {
        uint64_t any = 0;
        for (uint64_t bits : m_changed.bits) any |= bits;
        return any == 0;
    }
    // The tricks and the seats a changed word holds part of (kWordPlaces).
    void Places(unsigned* tricks, unsigned* seats) const {
        unsigned t = 0, s = 0;
        for (size_t i = 0; i < std::size(m_changed.bits); i++)
            for (uint64_t bits = m_changed.bits[i]; bits != 0; bits &= bits - 1) {
                const size_t word = 64 * i + static_cast<size_t>(std::countr_zero(bits));
                if (word >= RecordWords::kWords) continue;
                t |= kWordPlaces.tricks[word];
                s |= kWordPlaces.seats[word];
            }
        *tricks = t;
        *seats = s;
    }
    // The changed words of `from` copied into `to`, whose other words hold from's bytes already.
    __attribute__((no_sanitize_address)) void CopyChanged(SkatStateRecord& to,
                                                          const SkatStateRecord& from) const {
        auto* x = reinterpret_cast<unsigned char*>(&to);
        const auto* y = reinterpret_cast<const unsigned char*>(&from);
        constexpr size_t kWhole = sizeof(SkatStateRecord) / 8;
        for (size_t i = 0; i < std::size(m_changed.bits); i++)
            for (uint64_t bits = m_changed.bits[i]; bits != 0; bits &= bits - 1) {
                const size_t word = 64 * i + static_cast<size_t>(std::countr_zero(bits));
                const size_t at = 8 * word;
                if (word < kWhole) {
                    uint64_t u;
                    std::memcpy(&u, y + at, sizeof u);
                    std::memcpy(x + at, &u, sizeof u);
                } else {
                    for (size_t k = at; k < sizeof(SkatStateRecord); k++) x[k] = y[k];
                }
            }
    }

private:
    __attribute__((no_sanitize_address)) void Find(const SkatStateRecord& b, const SkatStateRecord& other) {
        const auto* x = reinterpret_cast<const unsigned char*>(&b);
        const auto* y = reinterpret_cast<const unsigned char*>(&other);
        // Without a branch a word, into registers: most words are the same, a few anywhere
        // differ.
        constexpr size_t kWhole = sizeof(SkatStateRecord) / 8;
        static_assert(std::size(RecordWords{}.bits) == 2, "the words fit two sets of 64");
        uint64_t low = 0, high = 0;
        for (size_t word = 0; word < 64; word++) {
            uint64_t u, v;
            std::memcpy(&u, x + 8 * word, sizeof u);
            std::memcpy(&v, y + 8 * word, sizeof v);
            low |= static_cast<uint64_t>(u != v) << word;
        }
        for (size_t word = 64; word < kWhole; word++) {
            uint64_t u, v;
            std::memcpy(&u, x + 8 * word, sizeof u);
            std::memcpy(&v, y + 8 * word, sizeof v);
            high |= static_cast<uint64_t>(u != v) << (word - 64);
        }
        for (size_t i = 8 * kWhole; i < sizeof(SkatStateRecord); i++)
            high |= static_cast<uint64_t>(x[i] != y[i]) << (kWhole - 64);
        m_changed.bits[0] = low;
        m_changed.bits[1] = high;
    }

    RecordWords m_changed;
};

// Every slot of the deck and of the skat and hands as dealt a 32-card pack card or empty (the
// live places of the cards are counted by HoldsWholePack); beside `passed`, a record IsUsable
// takes, only the places whose bytes differ from its are looked at.
bool AreCardsUsable(const SkatStateRecord& b, const SkatStateRecord* passed, const RecordChanges& changed) {
    if (!changed.Any(kDealtWords)) return true;
    const SkatIndexTable& index = SkatCardIndexes();
    const auto slots = [&](const auto& cards, const auto* old) {
        return (old && SameBytes(cards, *old)) ||
               index.AreSlotsOfPack(cards, static_cast<int>(std::size(cards)));
    };
    if (!slots(b.m_deck, passed ? &passed->m_deck : nullptr) ||
        !slots(b.m_originalSkat, passed ? &passed->m_originalSkat : nullptr) ||
        !slots(b.m_passedSkat, passed ? &passed->m_passedSkat : nullptr))
        return false;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        if (!slots(b.m_players[seat].m_originalHand,
                   passed ? &passed->m_players[seat].m_originalHand : nullptr))
            return false;
    return true;
}

// Takes the cards of the slots, empty ones passed over.
bool TakeSkatSlots(CardPackBits<SKAT_DECK_SIZE>& pack, const CardCode* cards, int count, int& taken) {
    const SkatIndexTable& index = SkatCardIndexes();
    for (int i = 0; i < count; i++) {
        if (cards[i] == EMPTY_CARD) continue;
        if (!pack.Take(index(cards[i]))) return false;
        taken++;
    }
    return true;
}

// The most a hand moves a score by: a Ramsch loser's 120 card points doubled for two virgins
// and three times for three skat passes (a lost grand, 2 x 264 doubled by Kontra and Re, is
// less).
constexpr int32_t kMostAHandScores = 120 * 4 * 8;

bool IsOnLadder(int32_t bid) {
    return bid == 0 ||
           std::binary_search(std::begin(SkatState::kBidLadder), std::end(SkatState::kBidLadder), bid);
}

// The record before the first deal is at trick 0; a hand stays at trick 1 until its play, plays
// tricks 1 to 10 and is scored at most at 11.
bool IsTrickOfStage(int trick, int stage) {
    if (stage == SKAT_GS_DEAL_CARDS) return InRange(trick, 0, 1);
    if (stage < SKAT_GS_PLAYING) return trick == 1;
    if (stage == SKAT_GS_PLAYING) return InRange(trick, 1, SKAT_NUM_TRICKS);
    return InRange(trick, 1, SKAT_NUM_TRICKS + 1);
}

bool IsSeatOf(int seat) {
    return InRange(seat, 0, SKAT_NUM_PLAYERS - 1);
}

// In play the seat to play is the one the turn order gives: the trick's leader (forehand at
// trick 1, the last trick's winner after it) and then round the table past the cards on it (a
// table saves only once a card played has come to rest and the turn has passed); once the trick
// is full, its last player's until its winner is recorded, then the winner's.
bool IsTurnInPlace(const SkatStateRecord& b) {
    const int trick = b.m_nTrickNumber;
    if (b.m_nGameStage != SKAT_GS_PLAYING || !InRange(trick, 1, SKAT_NUM_TRICKS)) return true;
    const int leader = trick == 1 ? (b.m_nDealer + 1) % SKAT_NUM_PLAYERS : b.m_trickWinner[trick - 2];
    if (!IsSeatOf(leader)) return false;
    const auto played = [&](int seat) { return b.m_players[seat].m_playedCard[trick - 1] != EMPTY_CARD; };
    int run = 0;
    while (run < SKAT_NUM_PLAYERS && played((leader + run) % SKAT_NUM_PLAYERS)) run++;
    for (int n = run; n < SKAT_NUM_PLAYERS; n++)
        if (played((leader + n) % SKAT_NUM_PLAYERS)) return false;
    const int seat = b.m_nCurrentPlayer;
    const int winner = b.m_trickWinner[trick - 1];
    if (run == SKAT_NUM_PLAYERS) return seat == (winner == -1 ? (leader + 2) % SKAT_NUM_PLAYERS : winner);
    return winner == -1 && seat == (leader + run) % SKAT_NUM_PLAYERS;
}

// The tricks lie in order: before play none has a card or a winner; from play on every trick
// before the current one is full and has its winner, none after it holds a card or a winner, and
// the current one has a winner only once it is full. In play each seat holds its ten cards less
// those it played. Only the tricks (bit t - 1) and the seats (bit s) given are looked at: the
// others hold the bytes of a record at the same stage and trick that passed.
bool AreTricksInPlace(const SkatStateRecord& b, unsigned tricks = kAllTricks, unsigned seats = kAllSeats) {
    const int current = b.m_nGameStage < SKAT_GS_PLAYING ? 0 : b.m_nTrickNumber;
    for (int t = 1; t <= SKAT_NUM_TRICKS; t++) {
        if (!((tricks >> (t - 1)) & 1)) continue;
        int cards = 0;
        for (const SkatPlayerRecord& p : b.m_players) cards += p.m_playedCard[t - 1] != EMPTY_CARD;
        const bool won = b.m_trickWinner[t - 1] != -1;
        if (t < current && (cards != SKAT_NUM_PLAYERS || !won)) return false;
        if (t > current && (cards != 0 || won)) return false;
        if (t == current && won && cards != SKAT_NUM_PLAYERS) return false;
    }
    if (b.m_nGameStage != SKAT_GS_PLAYING) return true;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        if (!((seats >> seat) & 1)) continue;
        const SkatPlayerRecord& p = b.m_players[seat];
        int held = CountPackedCards(p.m_hand, SKAT_HAND_SLOTS);
        for (CardCode card : p.m_playedCard) held += card != EMPTY_CARD;
        if (held != SKAT_HAND_SIZE) return false;
    }
    return true;
}

// HoldsWholePack(b) beside `passed`, a record IsUsable takes, both past the stage of the deal
// (so holding the whole pack): only the places whose cards changed are counted (PackBeside).
bool HoldsWholePackBeside(const SkatStateRecord& b, const SkatStateRecord& passed) {
    PackBeside<SKAT_DECK_SIZE, SkatIndexTable> pack(SkatCardIndexes());
    if (!pack.Scattered(b.m_skat, true, passed.m_skat, true)) return false;
    for (int s = 0; s < SKAT_NUM_PLAYERS; s++) {
        const SkatPlayerRecord &p = b.m_players[s], &twin = passed.m_players[s];
        if (!pack.Packed(p.m_hand, true, twin.m_hand, true) ||
            !pack.Scattered(p.m_playedCard, true, twin.m_playedCard, true))
            return false;
    }
    return pack.IsWhole();
}

}  // namespace skat_state

namespace skat_state {

// SkatStateRecord::IsUsable beside `passed` (or null), whose differing words `changed` holds.
bool IsUsableBeside(const SkatStateRecord& b, const SkatStateRecord* passed, const RecordChanges& changed) {
    if (!IsStoredFlag(b.m_bNoGameInProgress) || !IsStoredFlag(b.m_bRequestedFinishHandEarly) ||
        !IsStoredFlag(b.m_lastEvent.showHands) || !IsStoredFlag(b.m_lastEvent.followUp) ||
        !IsStoredFlag(b.m_bHandGame) || !IsStoredFlag(b.m_bSkatSpoiledMatadors))
        return false;
    if (!IsSavedCount(b.m_nGameNumber) || !IsSavedCount(b.m_nHandNumber) ||
        !InRange(b.m_nTrickNumber, 0, SKAT_NUM_TRICKS + 1))
        return false;
    if (!InRange(b.m_nConcedingPlayer, -1, SKAT_NUM_PLAYERS - 1) || !IsSeatOf(b.m_nDealer) ||
        !IsSeatOf(b.m_nDeclarer) || !IsSeatOf(b.m_nCurrentPlayer) || !IsSeatOf(b.m_nActivePlayer))
        return false;
    if (!InRange(b.m_lastEvent.situation, SKAT_LE_NONE, SKAT_LE_GAME_OVER) || !IsSeatOf(b.m_lastEvent.player))
        return false;
    if (!InRange(b.m_nContract, SKATCT_NONE, SKATCT_RAMSCH) || b.m_nAnnouncements > SKATA_OPEN ||
        !InRange(b.m_nMultiplier, 1, 1 << 10) || !InRange(b.m_nBid, 0, 264))
        return false;
    if (!InRange(b.m_nGameStage, SKAT_GS_DEAL_CARDS, SKAT_GS_GAME_OVER) ||
        !InRange(b.m_nRamschStage, RAMSCH_GS_NONE, RAMSCH_GS_SCORING))
        return false;
    if (!IsTrickOfStage(b.m_nTrickNumber, b.m_nGameStage)) return false;
    // Beside `passed`, the parts whose bytes it holds too passed there.
    if (changed.Any(kVoidWords))
        for (const auto& seat : b.m_voids)
            for (const SkatVoidEntry& entry : seat)
                if (!IsStoredFlag(entry.m_bVoid) || !InRange(entry.m_nTrick, 0, SKAT_NUM_TRICKS))
                    return false;
    if (changed.Any(kWinnerWords))
        for (int32_t winner : b.m_trickWinner)
            if (!InRange(winner, -1, SKAT_NUM_PLAYERS - 1)) return false;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        if (!changed.Any(kSeatFieldWords[seat])) continue;
        const SkatPlayerRecord& p = b.m_players[seat];
        if (std::abs(int64_t{p.m_nScore}) > int64_t{kMostAHandScores} * b.m_nHandNumber ||
            !InRange(p.m_nContract, SKATCT_NONE, SKATCT_GRAND) || p.m_nAnnouncements > SKATA_OPEN ||
            !IsStoredFlag(p.m_bPassedUpRichTrick) || !IsStoredFlag(p.m_bPassed) ||
            !IsStoredFlag(p.m_bHasBid) || !IsStoredFlag(p.m_bLookedAtSkat) || !IsStoredFlag(p.m_bTookSkat) ||
            !InRange(p.m_nKontraTrick, 0, SKAT_NUM_TRICKS))
            return false;
    }
    if (changed.Any(kBidWords) && !IsOnLadder(b.m_nBid)) return false;
    // Both past the stage of the deal, passed holds the whole pack: so does a record whose cards
    // lie where passed's do.
    const auto dealt = [](const SkatStateRecord& r) { return r.m_nGameStage != SKAT_GS_DEAL_CARDS; };
    const bool whole = passed && dealt(b) && dealt(*passed)
                           ? !changed.Any(kCardWords) || HoldsWholePackBeside(b, *passed)
                           : SkatStateRecord::HoldsWholePack(b);
    if (!AreCardsUsable(b, passed, changed) || !whole) return false;
    if (changed.Any(kTrickWords)) {
        // At passed's stage and trick, only the tricks and seats whose words changed.
        unsigned tricks = kAllTricks, seats = kAllSeats;
        if (passed && !changed.Any(kStageWords)) changed.Places(&tricks, &seats);
        if (!AreTricksInPlace(b, tricks, seats)) return false;
    }
    return !changed.Any(kTurnWords) || IsTurnInPlace(b);
}

}  // namespace skat_state

bool SkatStateRecord::IsUsable(const SkatStateRecord& b, const SkatStateRecord* passed) {
    return skat_state::IsUsableBeside(b, passed, skat_state::RecordChanges(b, passed));
}

bool SkatRecordCheck::Check(const SkatStateRecord& b) {
    if (!m_bPassed) {
        if (!SkatStateRecord::IsUsable(b)) return false;
        CopyBytes(m_last, b);
        m_bPassed = true;
        return true;
    }
    const skat_state::RecordChanges changed(b, &m_last);
    if (changed.None()) return true;
    if (!skat_state::IsUsableBeside(b, &m_last, changed)) return false;
    changed.CopyChanged(m_last, b);
    return true;
}

bool SkatRecordCheck::CheckBeside(const SkatStateRecord& b) const {
    if (!m_bPassed) return SkatStateRecord::IsUsable(b);
    const skat_state::RecordChanges changed(b, &m_last);
    return changed.None() || skat_state::IsUsableBeside(b, &m_last, changed);
}

bool SkatStateRecord::HoldsWholePack(const SkatStateRecord& b) {
    using namespace skat_state;
    const SkatIndexTable& table = SkatCardIndexes();
    const auto index = [&table](CardCode card) { return table(card); };
    CardPackBits<SKAT_DECK_SIZE> pack;
    int count = 0;
    if (!TakeSkatSlots(pack, b.m_skat, SKAT_SKAT_SIZE, count)) return false;
    for (const SkatPlayerRecord& p : b.m_players) {
        const int held = CheckPackedCards(p.m_hand, SKAT_HAND_SLOTS, &pack, index);
        if (held < 0 || !TakeSkatSlots(pack, p.m_playedCard, SKAT_NUM_TRICKS, count)) return false;
        count += held;
    }
    // The cards are dealt at the stage of the deal.
    if (b.m_nGameStage == SKAT_GS_DEAL_CARDS && count == 0) return true;
    return pack.IsWhole();
}

bool SkatStateRecord::HoldsWholeDeck(const SkatStateRecord& b) {
    const skat_state::SkatIndexTable& table = skat_state::SkatCardIndexes();
    CardPackBits<SKAT_DECK_SIZE> deck;
    return deck.TakeAll(b.m_deck, SKAT_DECK_SIZE, [&table](CardCode card) { return table(card); });
}

SkatState::SkatState(CardGameHost* host) : m_pHost(host) {}

CardGameHost& SkatState::Host() const {
    return HostOrDefault(m_pHost);
}

const SkatStateRecord& SkatState::TrickSnapshot(int trick) const {
    if (!InRange(trick, 1, SKAT_NUM_TRICKS)) {
        Assert("trick >= 1 && trick <= SKAT_NUM_TRICKS", "skatstate", __LINE__);
        trick = 1;
    }
    return m_tricks[trick - 1];
}

uint64_t SkatState::GetSnapshotStamp(int snapshot) const {
    return InRange(snapshot, 0, SKAT_NUM_TRICKS) ? m_anSnapshotStamps[snapshot] : 0;
}

void SkatState::StampSnapshot(int snapshot) {
    static std::atomic<uint64_t> written{0};
    m_anSnapshotStamps[snapshot] = written.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool SkatState::WriteSavedGame(uint8_t* data, size_t size) const {
    if (!data || size < SKAT_SAVED_GAME_SIZE) return false;
    if (!m_live.Write(data, SKAT_RECORD_SIZE)) return false;
    if (!m_deal.Write(data + SKAT_RECORD_SIZE, SKAT_RECORD_SIZE)) return false;
    for (int t = 0; t < SKAT_NUM_TRICKS; t++)
        if (!m_tricks[t].Write(data + (2 + t) * SKAT_RECORD_SIZE, SKAT_RECORD_SIZE)) return false;
    return true;
}

bool SkatState::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!data || size < SKAT_SAVED_GAME_SIZE) return false;
    SkatStateRecord read[SKAT_SAVED_RECORDS];
    for (int i = 0; i < SKAT_SAVED_RECORDS; i++)
        if (!read[i].Read(data + i * SKAT_RECORD_SIZE, SKAT_RECORD_SIZE)) return false;
    // The live position and the deal are dealt from their decks.
    if (!SkatStateRecord::HoldsWholeDeck(read[0]) || !SkatStateRecord::HoldsWholeDeck(read[1])) return false;
    m_live = read[0];
    m_deal = read[1];
    for (int t = 0; t < SKAT_NUM_TRICKS; t++) m_tricks[t] = read[2 + t];
    for (int snapshot = 0; snapshot <= SKAT_NUM_TRICKS; snapshot++) StampSnapshot(snapshot);
    return true;
}

SkatPlayerRecord& SkatState::Seat(int seat) {
    if (!IsSeat(seat)) {
        Assert("p >= 0 && p < SKAT_NUM_PLAYERS", "skatstate", __LINE__);
        seat = 0;
    }
    return m_live.m_players[seat];
}

const SkatPlayerRecord& SkatState::Seat(int seat) const {
    if (!IsSeat(seat)) {
        Assert("p >= 0 && p < SKAT_NUM_PLAYERS", "skatstate", __LINE__);
        seat = 0;
    }
    return m_live.m_players[seat];
}

void SkatState::Init() {
    m_live.m_nGameNumber = 0;
    NewGame();
}

void SkatState::NewGame() {
    m_live.m_nGameNumber++;
    m_live.m_nHandNumber = 0;
    m_live.m_bNoGameInProgress = 1;
    m_live.m_nDealer = static_cast<int8_t>(
        m_pRandom ? static_cast<int>(m_pRandom->GetRandom(SKAT_NUM_PLAYERS)) : RandomInt(SKAT_NUM_PLAYERS));
    Host().ClearRestartFlag();
    for (SkatPlayerRecord& p : m_live.m_players) p.m_nScore = 0;
    NewHand();
}

void SkatState::NewHand() {
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        ClearPlayer(seat);
        SkatPlayerRecord& p = m_live.m_players[seat];
        p.m_bLookedAtSkat = 1;
        p.m_bTookSkat = 0;
        p.m_nContract = SKATCT_NONE;
        p.m_nAnnouncements = SKATA_NONE;
        p.m_bPassedUpRichTrick = 0;
        p.m_bHasBid = 0;
        p.m_nKontraTrick = 0;
    }
    m_live.m_nTrickNumber = 0;
    m_live.m_nCurrentPlayer = 0;
    if (m_live.m_nHandNumber == 0) m_live.m_nGameStage = SKAT_GS_DEAL_CARDS;
    ClearPlayedCards();
    ClearTrickWinners();
    ClearVoids();
    SetSkat(EMPTY_CARD, EMPTY_CARD);
    SetOriginalSkat(EMPTY_CARD, EMPTY_CARD);
    ShuffleDeck();
    m_live.m_bRequestedFinishHandEarly = 0;
    m_live.m_nConcedingPlayer = -1;
    m_live.m_bSkatSpoiledMatadors = 0;
    m_live.m_lastEvent = SkatLastEvent();
    // A hand everyone passed without Ramsch is dealt again by the same dealer.
    if (!(m_live.m_nGameStage == SKAT_GS_NO_BIDS_YET && GetRamschVersion() == SKATR_NONE)) {
        m_live.m_nHandNumber++;
        m_live.m_nDealer = static_cast<int8_t>((m_live.m_nDealer + 1) % SKAT_NUM_PLAYERS);
    }
    m_live.m_nGameStage = SKAT_GS_DEAL_CARDS;
    m_live.m_nDeclarer = 0;
    m_live.m_bHandGame = 0;
    m_live.m_nMultiplier = 1;
    m_live.m_nRamschStage = RAMSCH_GS_NONE;
    m_live.m_nBid = 0;
    m_live.m_nContract = SKATCT_NONE;
    SetSortOrder(SKATCT_NONE);
    m_live.m_nAnnouncements = SKATA_NONE;
    AdvanceTrickNumber();
    m_deal = m_live;
    StampSnapshot(0);
}

void SkatState::ShuffleDeck() {
    LogicalDeck deck;
    deck.Build(15);
    deck.Shuffle(true, m_pRandom);
    for (CardCode& card : m_live.m_deck) card = deck.DealCard();
}

void SkatState::RecordOriginalHands() {
    if (GetGameStage() != SKAT_GS_DEAL_CARDS)
        Assert("GetGameStage() == SKAT_GS_DEAL_CARDS", "skatstate", __LINE__);
    for (SkatPlayerRecord& p : m_live.m_players) CopyCards(p.m_originalHand, p.m_hand, SKAT_HAND_SIZE);
}

void SkatState::TakeTrickSnapshot(int trick) {
    if (InRange(trick, 1, SKAT_NUM_TRICKS) && !IsReplaying()) {
        m_tricks[trick - 1] = m_live;
        StampSnapshot(trick);
    }
}

void SkatState::AdvanceTrickNumber() {
    m_live.m_nTrickNumber++;
    TakeTrickSnapshot(m_live.m_nTrickNumber);
}

void SkatState::LoadTrickSnapshot(int trick, bool fromDeal) {
    m_backup = m_live;
    m_live = trick == 1 && fromDeal ? m_deal : TrickSnapshot(trick);
}

void SkatState::RestoreReviewBackup() {
    m_live = m_backup;
}

bool SkatState::IsNoGameInProgress() const {
    return m_live.m_bNoGameInProgress != 0 && !IsReplaying();
}

void SkatState::SetConcedingPlayer(int seat) {
    if (seat == -1)
        m_live.m_nConcedingPlayer = -1;
    else
        StoreSeat(m_live.m_nConcedingPlayer, seat, SKAT_NUM_PLAYERS, "p >= -1 && p < SKAT_NUM_PLAYERS");
}

void SkatState::SetDealer(int seat) {
    StoreSeat(m_live.m_nDealer, seat, SKAT_NUM_PLAYERS, "p >= 0 && p < SKAT_NUM_PLAYERS");
}

void SkatState::SetDeclarer(int seat) {
    StoreSeat(m_live.m_nDeclarer, seat, SKAT_NUM_PLAYERS, "p >= 0 && p < SKAT_NUM_PLAYERS");
}

void SkatState::SetCurrentPlayer(int seat) {
    StoreSeat(m_live.m_nCurrentPlayer, seat, SKAT_NUM_PLAYERS, "p >= 0 && p < SKAT_NUM_PLAYERS");
}

void SkatState::SetActivePlayer(int seat) {
    StoreSeat(m_live.m_nActivePlayer, seat, SKAT_NUM_PLAYERS, "p >= 0 && p < SKAT_NUM_PLAYERS");
}

const SkatLastEvent* SkatState::GetLastEvent() const {
    return m_live.m_lastEvent.situation == SKAT_LE_NONE ? nullptr : &m_live.m_lastEvent;
}

void SkatState::SetLastEvent(int situation, int seat, bool showHands, bool followUp) {
    m_live.m_lastEvent.situation = situation;
    m_live.m_lastEvent.player = seat;
    m_live.m_lastEvent.showHands = showHands ? 1 : 0;
    m_live.m_lastEvent.followUp = followUp ? 1 : 0;
}

void SkatState::SetContract(int contract) {
    if (!InRange(contract, SKATCT_NONE, SKATCT_RAMSCH))
        Assert("contract >= SKATCT_NONE && contract <= SKATCT_RAMSCH", "skatstate", __LINE__);
    m_live.m_nContract = contract;
}

void SkatState::SetAnnouncements(int announcements) {
    if (!InRange(announcements, SKATA_NONE, SKATA_OPEN))
        Assert("announcements >= SKATA_NONE && announcements <= SKATA_OPEN", "skatstate", __LINE__);
    m_live.m_nAnnouncements = static_cast<uint8_t>(announcements);
}

void SkatState::SetGameStage(int stage) {
    if (!InRange(stage, SKAT_GS_DEAL_CARDS, SKAT_GS_GAME_OVER))
        Assert("stage >= SKAT_GS_DEAL_CARDS && stage <= SKAT_GS_GAME_OVER", "skatstate", __LINE__);
    m_live.m_nGameStage = stage;
    if (stage == SKAT_GS_PLAYING) TakeTrickSnapshot(1);
}

void SkatState::GetSkat(CardCode* first, CardCode* second) const {
    if (!first || !second) {
        Assert("card1 && card2", "skatstate", __LINE__);
        return;
    }
    *first = m_live.m_skat[0];
    *second = m_live.m_skat[1];
}

void SkatState::SetSkat(CardCode first, CardCode second) {
    m_live.m_skat[0] = first;
    m_live.m_skat[1] = second;
}

void SkatState::GetOriginalSkat(CardCode* first, CardCode* second) const {
    if (!first || !second) {
        Assert("card1 && card2", "skatstate", __LINE__);
        return;
    }
    *first = m_live.m_originalSkat[0];
    *second = m_live.m_originalSkat[1];
}

void SkatState::SetOriginalSkat(CardCode first, CardCode second) {
    m_live.m_originalSkat[0] = first;
    m_live.m_originalSkat[1] = second;
    SetPassedSkat(first, second);
}

void SkatState::GetPassedSkat(CardCode* first, CardCode* second) const {
    if (!first || !second) {
        Assert("card1 && card2", "skatstate", __LINE__);
        return;
    }
    *first = m_live.m_passedSkat[0];
    *second = m_live.m_passedSkat[1];
}

void SkatState::SetPassedSkat(CardCode first, CardCode second) {
    m_live.m_passedSkat[0] = first;
    m_live.m_passedSkat[1] = second;
}

int SkatState::GetTrickWinner(int trick) const {
    if (!InRange(trick, 1, GetTrickNumber()) || GetGameStage() < SKAT_GS_PLAYING || trick > SKAT_NUM_TRICKS) {
        Assert("trick >= 1 && trick <= GetTrickNumber()", "skatstate", __LINE__);
        if (!InRange(trick, 1, SKAT_NUM_TRICKS)) return -1;
    }
    return m_live.m_trickWinner[trick - 1];
}

void SkatState::SetTrickWinner(int seat, int trick) {
    if (trick == -1) trick = GetTrickNumber();
    if (!InRange(trick, 1, SKAT_NUM_TRICKS)) {
        Assert("trick >= 1 && trick <= SKAT_NUM_TRICKS", "skatstate", __LINE__);
        return;
    }
    m_live.m_trickWinner[trick - 1] = seat;
}

CardCode SkatState::GetPlayedCard(int seat, int trick) const {
    if (trick == 0) trick = GetTrickNumber();
    if (!InRange(trick, 1, SKAT_NUM_TRICKS)) return EMPTY_CARD;
    return Seat(seat).m_playedCard[trick - 1];
}

void SkatState::SetPlayedCard(int seat, CardCode card, int trick) {
    if (trick == 0) trick = GetTrickNumber();
    if (!InRange(trick, 1, SKAT_NUM_TRICKS)) {
        Assert("trick >= 1 && trick <= SKAT_NUM_TRICKS", "skatstate", __LINE__);
        return;
    }
    SkatPlayerRecord& p = Seat(seat);
    if (card != EMPTY_CARD) {
        if (!HasCard(p.m_hand, SKAT_HAND_SIZE, card))
            Assert("HasCard(GetPlayerHand(p), SKAT_HAND_SIZE, card)", "skatstate", __LINE__);
        RemoveCard(p.m_hand, SKAT_HAND_SIZE, card);
    }
    p.m_playedCard[trick - 1] = card;
}

CardCode SkatState::GetHandCard(int seat, int slot) const {
    if (!InRange(slot, 0, SKAT_HAND_SLOTS - 1)) {
        Assert("slot >= 0 && slot < SKAT_HAND_SIZE + SKAT_SKAT_SIZE", "skatstate", __LINE__);
        return EMPTY_CARD;
    }
    return Seat(seat).m_hand[slot];
}

void SkatState::SetHandCard(int seat, int slot, CardCode card) {
    if (!InRange(slot, 0, SKAT_HAND_SLOTS - 1)) {
        Assert("slot >= 0 && slot < SKAT_HAND_SIZE + SKAT_SKAT_SIZE", "skatstate", __LINE__);
        return;
    }
    Seat(seat).m_hand[slot] = card;
}

CardCode SkatState::GetOriginalHandCard(int seat, int index) const {
    if (!InRange(index, 0, SKAT_HAND_SIZE - 1)) {
        Assert("index >= 0 && index < SKAT_HAND_SIZE", "skatstate", __LINE__);
        return EMPTY_CARD;
    }
    return Seat(seat).m_originalHand[index];
}

void SkatState::SetPlayerContract(int seat, int contract) {
    if (!InRange(contract, SKATCT_NONE, SKATCT_GRAND)) {
        Assert("contract >= SKATCT_NONE && contract < SKATCT_RAMSCH", "skatstate", __LINE__);
        return;
    }
    Seat(seat).m_nContract = contract;
}

void SkatState::SetPlayerAnnouncements(int seat, int announcements) {
    if (!InRange(announcements, SKATA_NONE, SKATA_OPEN))
        Assert("announcements >= SKATA_NONE && announcements <= SKATA_OPEN", "skatstate", __LINE__);
    Seat(seat).m_nAnnouncements = static_cast<uint8_t>(announcements);
}

bool SkatState::HasPassed(int seat) const {
    if (seat == -1) {
        if (!InRange(GetGameStage(), SKAT_GS_AUCTION_FM, SKAT_GS_RAMSCH_GRAND_BID))
            Assert("IsAuctionStage()", "skatstate", __LINE__);
        seat = GetCurrentPlayer();
    }
    return Seat(seat).m_bPassed != 0;
}

void SkatState::SetPassed(bool on, int seat) {
    if (seat == -1) {
        if (!InRange(GetGameStage(), SKAT_GS_AUCTION_FM, SKAT_GS_RAMSCH_GRAND_BID))
            Assert("IsAuctionStage()", "skatstate", __LINE__);
        seat = GetCurrentPlayer();
    }
    Seat(seat).m_bPassed = on ? 1 : 0;
}

void SkatState::SetLookedAtSkat(int seat, bool on) {
    if (!on) ApplyMultiplier(2);
    Seat(seat).m_bLookedAtSkat = on ? 1 : 0;
}

void SkatState::SetKontraTrick(int seat, int trick) {
    if (trick < 0 && GetGameStage() == SKAT_GS_PLAYING) trick = GetTrickNumber();
    Seat(seat).m_nKontraTrick = trick;
}

bool SkatState::IsVoid(int seat, int suit) const {
    if (!IsSeat(seat) || !InRange(suit, CLUBS, TRUMPS)) return false;
    return m_live.m_voids[seat][suit - CLUBS].m_bVoid != 0;
}

int SkatState::GetVoidTrick(int seat, int suit) const {
    if (!IsVoid(seat, suit)) return 0;
    return m_live.m_voids[seat][suit - CLUBS].m_nTrick;
}

void SkatState::SetVoid(int seat, int suit, bool on, int trick) {
    if (!IsSeat(seat) || !InRange(suit, CLUBS, TRUMPS)) {
        Assert("p >= 0 && p < SKAT_NUM_PLAYERS && suit >= CLUBS && suit <= TRUMPS", "skatstate", __LINE__);
        return;
    }
    SkatVoidEntry& entry = m_live.m_voids[seat][suit - CLUBS];
    entry.m_bVoid = on ? 1 : 0;
    entry.m_nTrick = trick == 0 ? GetTrickNumber() : trick;
}

// Options and statistics.

const SkatGameData& SkatState::GameData() const {
    const uint8_t* block = Host().GetGameData();
    if (!block) {
        static const SkatGameData defaults;
        return defaults;
    }
    return m_gameData.Read(block);
}

void SkatState::WriteGameData(const SkatGameData& data) {
    if (uint8_t* block = Host().GetGameData()) data.Write(block, SKAT_GAME_DATA_SIZE);
}

void SkatState::SetFlag(uint8_t SkatGameData::*flag, bool on) {
    SkatGameData data = ReadGameData();
    data.*flag = on ? 1 : 0;
    WriteGameData(data);
}

void SkatState::SetSkillLevel(int level) {
    if (!InRange(level, SKAT_SKILL_POOR, SKAT_SKILL_EXPERT))
        Assert("skillLevel >= SKILL_POOR && skillLevel <= SKILL_EXPERT", "skatstate", __LINE__);
    SkatGameData data = ReadGameData();
    data.m_nSkillLevel = level;
    WriteGameData(data);
}

void SkatState::SetGameType(int type) {
    if (type != SKAT_GAMETYPE_HANDS && type != SKAT_GAMETYPE_POINTS)
        Assert("gameType == SKAT_GAMETYPE_HANDS || gameType == SKAT_GAMETYPE_POINTS", "skatstate", __LINE__);
    SkatGameData data = ReadGameData();
    data.m_nGameType = type;
    WriteGameData(data);
}

int SkatState::GetPointsToWin() const {
    const SkatGameData& data = GameData();
    if (data.m_nGameType != SKAT_GAMETYPE_POINTS)
        Assert("settings->gameType == SKAT_GAMETYPE_POINTS", "skatstate", __LINE__);
    return data.m_nPointsToWin;
}

void SkatState::SetPointsToWin(int points) {
    SkatGameData data = ReadGameData();
    if (data.m_nGameType != SKAT_GAMETYPE_POINTS)
        Assert("settings->gameType == SKAT_GAMETYPE_POINTS", "skatstate", __LINE__);
    data.m_nPointsToWin = points;
    WriteGameData(data);
}

int SkatState::GetNumberOfHands() const {
    const SkatGameData& data = GameData();
    if (data.m_nGameType != SKAT_GAMETYPE_HANDS)
        Assert("settings->gameType == SKAT_GAMETYPE_HANDS", "skatstate", __LINE__);
    return data.m_nNumberOfHands;
}

void SkatState::SetNumberOfHands(int hands) {
    SkatGameData data = ReadGameData();
    if (data.m_nGameType != SKAT_GAMETYPE_HANDS)
        Assert("settings->gameType == SKAT_GAMETYPE_HANDS", "skatstate", __LINE__);
    data.m_nNumberOfHands = hands;
    WriteGameData(data);
}

void SkatState::SetRamschVersion(int version) {
    if (!InRange(version, SKATR_NONE, SKATR_SCHIEBERAMSCH))
        Assert("ramschVersion >= SKATR_NONE && ramschVersion <= SKATR_SCHIEBERAMSCH", "skatstate", __LINE__);
    SkatGameData data = ReadGameData();
    data.m_nRamschVersion = version;
    WriteGameData(data);
}

int SkatState::GetStatistic(int counter) const {
    if (!InRange(counter, 0, SKATSTAT_COUNT - 1)) {
        Assert("counter >= 0 && counter < SKATSTAT_COUNT", "skatstate", __LINE__);
        return 0;
    }
    return GameData().m_anStatistics[counter];
}

void SkatState::SetStatistic(int counter, int value) {
    if (!InRange(counter, 0, SKATSTAT_COUNT - 1)) {
        Assert("counter >= 0 && counter < SKATSTAT_COUNT", "skatstate", __LINE__);
        return;
    }
    SkatGameData data = ReadGameData();
    data.m_anStatistics[counter] = value;
    WriteGameData(data);
}

void SkatState::AddStatistic(SkatGameData& data, int counter) const {
    int32_t& value = data.m_anStatistics[counter];
    if (value < kStoredCountLimit) value++;
}
