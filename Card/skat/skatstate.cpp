/*
 * Keeps the position of a Skat game in one record, takes copies of it as the hand goes on, and
 * checks records before a saved game replaces the present one. Reads and changes go to m_live;
 * NewHand copies it to m_deal, and the start of a trick copies it to m_tricks. A review swaps such
 * a copy into m_live and must put the backup back afterwards. Each snapshot written gets a new
 * stamp, by which later checks pass over those already found usable. Options and statistics lie
 * apart, in the host's game data block, and are read, changed and written back as a whole.
 */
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

// One walk over the fields serves whatever io does with them, so the order of the calls is the
// layout of the record. A field added, moved or resized here changes what saved bytes mean.
template <class IO, class Block>
void SkatStateRecord::Transfer(IO& io, Block& b) {
    io.Field(b.m_bNoGameInProgress);
    // The pads fill runs of one-byte fields up to a multiple of four: a lone flag takes 1 + 3
    // bytes, and the six single bytes in a player's record take 6 + 2.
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
    TransferCardPile(io, b.m_skat);
    TransferCardPile(io, b.m_originalSkat);
    TransferCardPile(io, b.m_passedSkat);
    TransferCardPile(io, b.m_deck);
    for (auto& winner : b.m_trickWinner) io.Field(winner);
    for (auto& p : b.m_players) {
        TransferCardPile(io, p.m_hand);
        TransferCardPile(io, p.m_originalHand);
        TransferCardPile(io, p.m_playedCard);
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

// The body of Transfer stands only in this file, so the block is instantiated here, where that
// body can be seen.
template struct CardStateBlock<SkatStateRecord, SKAT_RECORD_SIZE>;

namespace skat_state {

// The range tests need the ranks from SEVEN to ACEHIGH and the suits from CLUBS to SPADES to be
// numbered without gaps, eight ranks by four suits.
bool IsSkatCardOrEmpty(CardCode card) {
    if (card == EMPTY_CARD) return true;
    return GetRank(card) >= SEVEN && GetRank(card) <= ACEHIGH && GetSuit(card) >= CLUBS &&
           GetSuit(card) <= SPADES;
}

// Index 0 to 31 of a card of the 32-card pack; -1 for any other code.
int SkatCardIndex(CardCode card) {
    if (card == EMPTY_CARD || !IsSkatCardOrEmpty(card)) return -1;
    // Each suit takes a block of eight: the seven of the second suit gets 1 * 8 + 0 = 8, the ace
    // of the fourth 3 * 8 + 7 = 31.
    return (GetSuit(card) - CLUBS) * 8 + GetRank(card) - SEVEN;
}

using SkatIndexTable = CardIndexTable<SPADES + 1>;

// SkatCardIndex looked up, for the checks that index every card slot of a record.
const SkatIndexTable& SkatCardIndexes() {
    // Built on the first call and shared by all later ones; the language constructs it once even
    // if two threads get here together.
    static const SkatIndexTable table(SkatCardIndex);
    return table;
}

// Every slot of the deck and of the skat and hands as dealt a 32-card pack card or empty (the
// live places of the cards are counted by HoldsWholePack).
bool AreCardsUsable(const SkatStateRecord& b) {
    const SkatIndexTable& index = SkatCardIndexes();
    const auto slots = [&](const auto& cards) {
        // std::size takes the length from the array itself, so each pile is checked over all its
        // slots.
        return index.AreSlotsOfPack(cards, static_cast<int>(std::size(cards)));
    };
    if (!slots(b.m_deck) || !slots(b.m_originalSkat) || !slots(b.m_passedSkat)) return false;
    for (const SkatPlayerRecord& p : b.m_players)
        if (!slots(p.m_originalHand)) return false;
    return true;
}

// Takes the cards of the slots, empty ones passed over.
bool TakeSkatSlots(CardPackBits<SKAT_DECK_SIZE>& pack, const CardCode* cards, int count, int& taken) {
    // The caller passes the same pack for the skat, the hands and the played cards, so a card
    // lying in two places is met twice by one pack. The count is added to, not reset.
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

// Zero, which NewHand sets before any bid, passes on its own. The binary search needs kBidLadder
// in ascending order.
bool IsOnLadder(int32_t bid) {
    return bid == 0 ||
           std::binary_search(std::begin(SkatState::kBidLadder), std::end(SkatState::kBidLadder), bid);
}

// The record before the first deal is at trick 0; a hand stays at trick 1 until its play, plays
// tricks 1 to 10 and is scored at most at 11.
bool IsTrickOfStage(int trick, int stage) {
    // Both numbers occur at this stage because NewHand sets it while the trick is still 0 and only
    // then advances to 1.
    if (stage == SKAT_GS_DEAL_CARDS) return InRange(trick, 0, 1);
    // The comparison relies on the stages being numbered in the order of a hand, with everything
    // before play below SKAT_GS_PLAYING.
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
    // With dealer 2 the forehand is (2 + 1) % 3 = 0. Winners are stored from index 0, so the
    // winner of the trick before is at trick - 2.
    const int leader = trick == 1 ? (b.m_nDealer + 1) % SKAT_NUM_PLAYERS : b.m_trickWinner[trick - 2];
    // An unrecorded winner is -1 and has to be refused before it is used to find a seat.
    if (!IsSeatOf(leader)) return false;
    const auto played = [&](int seat) { return b.m_players[seat].m_playedCard[trick - 1] != EMPTY_CARD; };
    // Counts the seats that have played without a gap, starting at the leader.
    int run = 0;
    while (run < SKAT_NUM_PLAYERS && played((leader + run) % SKAT_NUM_PLAYERS)) run++;
    // A card past the first gap is out of turn. With leader 1 and cards from seats 1 and 0 but
    // none from seat 2, the run is 1 and seat 0's card fails here.
    for (int n = run; n < SKAT_NUM_PLAYERS; n++)
        if (played((leader + n) % SKAT_NUM_PLAYERS)) return false;
    const int seat = b.m_nCurrentPlayer;
    const int winner = b.m_trickWinner[trick - 1];
    // With leader 1 the last to play is (1 + 2) % 3 = 0, and the turn stays there until a winner
    // is stored.
    if (run == SKAT_NUM_PLAYERS) return seat == (winner == -1 ? (leader + 2) % SKAT_NUM_PLAYERS : winner);
    // After one card led by seat 2 the turn must be at (2 + 1) % 3 = 0, and an unfinished trick
    // cannot have a winner.
    return winner == -1 && seat == (leader + run) % SKAT_NUM_PLAYERS;
}

// The tricks lie in order: before play none has a card or a winner; from play on every trick
// before the current one is full and has its winner, none after it holds a card or a winner, and
// the current one has a winner only once it is full. In play each seat holds its ten cards less
// those it played.
bool AreTricksInPlace(const SkatStateRecord& b) {
    // With 0 before play, each trick counts as a later one and must be empty. Once the number is
    // 11, all ten count as earlier ones and must be full and won.
    const int current = b.m_nGameStage < SKAT_GS_PLAYING ? 0 : b.m_nTrickNumber;
    for (int t = 1; t <= SKAT_NUM_TRICKS; t++) {
        int cards = 0;
        for (const SkatPlayerRecord& p : b.m_players) cards += p.m_playedCard[t - 1] != EMPTY_CARD;
        const bool won = b.m_trickWinner[t - 1] != -1;
        if (t < current && (cards != SKAT_NUM_PLAYERS || !won)) return false;
        if (t > current && (cards != 0 || won)) return false;
        if (t == current && won && cards != SKAT_NUM_PLAYERS) return false;
    }
    // Only play fixes this sum: before the deal the hands are empty, and while the skat is taken
    // up a hand can hold more than ten.
    if (b.m_nGameStage != SKAT_GS_PLAYING) return true;
    for (const SkatPlayerRecord& p : b.m_players) {
        // A seat that has played three cards must still hold seven.
        int held = CountPackedCards(p.m_hand, SKAT_HAND_SLOTS);
        for (CardCode card : p.m_playedCard) held += card != EMPTY_CARD;
        if (held != SKAT_HAND_SIZE) return false;
    }
    return true;
}

// The plain ranges come first, because the checks of cards, tricks and turn at the end work with
// the stage, trick number, dealer and winners as values already in range.
bool IsUsableRecord(const SkatStateRecord& b) {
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
    // The announcements are an unsigned byte, so an upper bound is enough. The multiplier starts
    // at 1 and may reach 1024, which leaves room for ten doublings.
    if (!InRange(b.m_nContract, SKATCT_NONE, SKATCT_RAMSCH) || b.m_nAnnouncements > SKATA_OPEN ||
        !InRange(b.m_nMultiplier, 1, 1 << 10) || !InRange(b.m_nBid, 0, 264))
        return false;
    if (!InRange(b.m_nGameStage, SKAT_GS_DEAL_CARDS, SKAT_GS_GAME_OVER) ||
        !InRange(b.m_nRamschStage, RAMSCH_GS_NONE, RAMSCH_GS_SCORING))
        return false;
    if (!IsTrickOfStage(b.m_nTrickNumber, b.m_nGameStage)) return false;
    for (const auto& seat : b.m_voids)
        for (const SkatVoidEntry& entry : seat)
            if (!IsStoredFlag(entry.m_bVoid) || !InRange(entry.m_nTrick, 0, SKAT_NUM_TRICKS)) return false;
    for (int32_t winner : b.m_trickWinner)
        if (!InRange(winner, -1, SKAT_NUM_PLAYERS - 1)) return false;
    for (const SkatPlayerRecord& p : b.m_players) {
        // One hand moves a score by at most 120 * 4 * 8 = 3840, so after two hands it must lie
        // within 7680 either way, and before the first hand it must be 0. The sums are done in 64
        // bits, since the product, or the absolute value of the lowest 32-bit number, would not
        // fit in 32.
        if (std::abs(int64_t{p.m_nScore}) > int64_t{kMostAHandScores} * b.m_nHandNumber ||
            !InRange(p.m_nContract, SKATCT_NONE, SKATCT_GRAND) || p.m_nAnnouncements > SKATA_OPEN ||
            !IsStoredFlag(p.m_bPassedUpRichTrick) || !IsStoredFlag(p.m_bPassed) ||
            !IsStoredFlag(p.m_bHasBid) || !IsStoredFlag(p.m_bLookedAtSkat) || !IsStoredFlag(p.m_bTookSkat) ||
            !InRange(p.m_nKontraTrick, 0, SKAT_NUM_TRICKS))
            return false;
    }
    // The range test above lets through any number up to 264; this one leaves only real bids.
    if (!IsOnLadder(b.m_nBid)) return false;
    return AreCardsUsable(b) && SkatStateRecord::HoldsWholePack(b) && AreTricksInPlace(b) && IsTurnInPlace(b);
}

}  // namespace skat_state

bool SkatStateRecord::IsUsable(const SkatStateRecord& b) {
    return skat_state::IsUsableRecord(b);
}

bool SkatStateRecord::HoldsWholePack(const SkatStateRecord& b) {
    using namespace skat_state;
    const SkatIndexTable& table = SkatCardIndexes();
    const auto index = [&table](CardCode card) { return table(card); };
    CardPackBits<SKAT_DECK_SIZE> pack;
    // Tells a table with no card out from a partly dealt one: at the deal stage the first is
    // accepted, the second has to pass as a whole pack and cannot.
    int count = 0;
    if (!TakeSkatSlots(pack, b.m_skat, SKAT_SKAT_SIZE, count)) return false;
    for (const SkatPlayerRecord& p : b.m_players) {
        const int held = CheckPackedCards(p.m_hand, SKAT_HAND_SLOTS, &pack, index);
        // A negative result marks a hand that cannot be used, so it is tested before it is added
        // to the count.
        if (held < 0 || !TakeSkatSlots(pack, p.m_playedCard, SKAT_NUM_TRICKS, count)) return false;
        count += held;
    }
    // The cards are dealt at the stage of the deal.
    if (b.m_nGameStage == SKAT_GS_DEAL_CARDS && count == 0) return true;
    return pack.IsWhole();
}

// Stricter than the slot check in IsUsable, which lets empty deck slots pass. IsSavedPositionOf
// asks for it of the live position and the deal, not of the trick snapshots.
bool SkatStateRecord::HoldsWholeDeck(const SkatStateRecord& b) {
    const skat_state::SkatIndexTable& table = skat_state::SkatCardIndexes();
    CardPackBits<SKAT_DECK_SIZE> deck;
    return deck.TakeAll(b.m_deck, SKAT_DECK_SIZE, [&table](CardCode card) { return table(card); });
}

SkatState::SkatState(CardGameHost* host) : m_pHost(host) {}

// The host pointer may be null; HostOrDefault then supplies the host the other methods call.
CardGameHost& SkatState::Host() const {
    return HostOrDefault(m_pHost);
}

// Tricks count from 1 and the array from 0. A number out of range asserts and gives trick 1, so
// the reference refers to a real record.
const SkatStateRecord& SkatState::TrickSnapshot(int trick) const {
    if (!InRange(trick, 1, SKAT_NUM_TRICKS)) {
        Assert("trick >= 1 && trick <= SKAT_NUM_TRICKS", "skatstate", __LINE__);
        trick = 1;
    }
    return m_tricks[trick - 1];
}

// Number 0 is the deal and 1 to 10 are the tricks. Stamps handed out start at 1, so the 0 for a
// bad number equals none of them.
uint64_t SkatState::GetSnapshotStamp(int snapshot) const {
    return InRange(snapshot, 0, SKAT_NUM_TRICKS) ? m_anSnapshotStamps[snapshot] : 0;
}

void SkatState::StampSnapshot(int snapshot) {
    // One counter serves all SkatState objects, so no two writes share a stamp, whichever object
    // made them. fetch_add answers the old value, hence the + 1: the first stamp is 1. Relaxed
    // order is enough because only the number has to be unique.
    static std::atomic<uint64_t> written{0};
    m_anSnapshotStamps[snapshot] = written.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The live record comes first, then the deal, then the tricks, with trick 1 at two record lengths.
// ReadSavedGame relies on the same order. After a false answer the buffer may be partly written.
bool SkatState::WriteSavedGame(uint8_t* data, size_t size) const {
    if (!data || size < SKAT_SAVED_GAME_SIZE) return false;
    if (!m_live.Write(data, SKAT_RECORD_SIZE)) return false;
    if (!m_deal.Write(data + SKAT_RECORD_SIZE, SKAT_RECORD_SIZE)) return false;
    for (int t = 0; t < SKAT_NUM_TRICKS; t++)
        if (!m_tricks[t].Write(data + (2 + t) * SKAT_RECORD_SIZE, SKAT_RECORD_SIZE)) return false;
    return true;
}

namespace skat_state {

// SkatState::IsSavedPosition, the snapshots (0 the deal, t trick t) `looked` does not ask for
// passed over.
template <class Looked>
bool IsSavedPositionOf(const SkatStateRecord& live, const SkatStateRecord& deal,
                       const SkatStateRecord (&tricks)[SKAT_NUM_TRICKS], Looked looked) {
    // The live position and the deal are dealt from their decks.
    if (!SkatStateRecord::IsUsable(live) || !SkatStateRecord::HoldsWholeDeck(live)) return false;
    // The deal is asked for as 0 and trick t as t, the numbering the stamps use. The live record
    // is checked on each call, since it changes without getting a stamp.
    if (looked(0) && (!SkatStateRecord::IsUsable(deal) || !SkatStateRecord::HoldsWholeDeck(deal)))
        return false;
    for (int t = 1; t <= SKAT_NUM_TRICKS; t++)
        if (looked(t) && !SkatStateRecord::IsUsable(tricks[t - 1])) return false;
    return true;
}

}  // namespace skat_state

bool SkatState::IsSavedPosition(const SkatStateRecord& live, const SkatStateRecord& deal,
                                const SkatStateRecord (&tricks)[SKAT_NUM_TRICKS]) {
    // Records handed in have no stamps to go by, so each snapshot is looked at.
    return skat_state::IsSavedPositionOf(live, deal, tricks, [](int) { return true; });
}

bool SkatState::HoldsSavedPosition() const {
    // A snapshot whose stamp passed holds the bytes that passed.
    if (!skat_state::IsSavedPositionOf(m_live, m_deal, m_tricks, [this](int snapshot) {
            // A difference means the snapshot was written again since it last passed, or has not
            // passed yet.
            return m_anSnapshotStamps[snapshot] != m_anPassedStamps[snapshot];
        }))
        return false;
    // The stamps are remembered only after the whole position has passed, so a snapshot that
    // failed is looked at again next time.
    std::memcpy(m_anPassedStamps, m_anSnapshotStamps, sizeof m_anPassedStamps);
    return true;
}

// Everything is read into local records and checked before a member changes, so a game that is
// refused leaves the present one as it was.
bool SkatState::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!data || size < SKAT_SAVED_GAME_SIZE) return false;
    SkatStateRecord read[2];
    SkatStateRecord tricks[SKAT_NUM_TRICKS];
    // Record 0 is the live position, 1 the deal, and the rest are tricks: record 4 goes to
    // tricks[2], which is trick 3.
    for (int i = 0; i < SKAT_SAVED_RECORDS; i++)
        if (!(i < 2 ? read[i] : tricks[i - 2]).Read(data + i * SKAT_RECORD_SIZE, SKAT_RECORD_SIZE))
            return false;
    if (!IsSavedPosition(read[0], read[1], tricks)) return false;
    m_live = read[0];
    m_deal = read[1];
    for (int t = 0; t < SKAT_NUM_TRICKS; t++) m_tricks[t] = tricks[t];
    // The snapshots now hold other bytes. With their old stamps HoldsSavedPosition could take them
    // for ones already checked.
    for (int snapshot = 0; snapshot <= SKAT_NUM_TRICKS; snapshot++) StampSnapshot(snapshot);
    return true;
}

// A bad seat asserts and then falls back to seat 0, so the reference stays inside the array. Code
// that must not touch seat 0 by mistake has to test IsSeat first, as SetVoid does.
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
    // NewGame counts up, so the first game gets number 1.
    m_live.m_nGameNumber = 0;
    NewGame();
}

void SkatState::NewGame() {
    m_live.m_nGameNumber++;
    m_live.m_nHandNumber = 0;
    m_live.m_bNoGameInProgress = 1;
    // Not yet the dealer of the first hand: NewHand moves on by one seat, so a draw of 2 makes
    // seat 0 deal. With m_pRandom set the draw comes from that generator, and a seeded one repeats
    // it.
    m_live.m_nDealer = static_cast<int8_t>(
        m_pRandom ? static_cast<int>(m_pRandom->GetRandom(SKAT_NUM_PLAYERS)) : RandomInt(SKAT_NUM_PLAYERS));
    Host().ClearRestartFlag();
    for (SkatPlayerRecord& p : m_live.m_players) p.m_nScore = 0;
    NewHand();
}

// The stage must still be the one the last hand ended in when this is called, because the test for
// a redeal reads it before it is set to the deal.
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
    // Wipes the stage left by an earlier game. Otherwise a game dropped at SKAT_GS_NO_BIDS_YET
    // could make the new game's first hand look like a redeal and leave its number at 0.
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
        // The deal goes round the table, from seat 2 back to seat 0.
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
    // Raises the trick from 0 to 1 and records trick 1, so the fields above have to be set by now.
    // The deal is copied after it and therefore carries trick number 1 too.
    AdvanceTrickNumber();
    m_deal = m_live;
    StampSnapshot(0);
}

void SkatState::ShuffleDeck() {
    LogicalDeck deck;
    deck.Build(15);
    deck.Shuffle(true, m_pRandom);
    // Fills each slot of the deck pile, so the order of the cards is part of the record and goes
    // into its snapshots and saved games.
    for (CardCode& card : m_live.m_deck) card = deck.DealCard();
}

// Has to be called once the hands are dealt and before the stage moves on, or the hands kept would
// no longer be the dealt ones.
void SkatState::RecordOriginalHands() {
    if (GetGameStage() != SKAT_GS_DEAL_CARDS)
        Assert("GetGameStage() == SKAT_GS_DEAL_CARDS", "skatstate", __LINE__);
    // Only the ten dealt cards are copied, not the two further slots a hand has for the skat.
    for (SkatPlayerRecord& p : m_live.m_players) CopyCards(p.m_originalHand, p.m_hand, SKAT_HAND_SIZE);
}

// Number 11, reached after the last trick, has no snapshot and is passed over. While replaying
// nothing is recorded, since m_live then holds a replayed position that would overwrite the real
// one.
void SkatState::TakeTrickSnapshot(int trick) {
    if (InRange(trick, 1, SKAT_NUM_TRICKS) && !IsReplaying()) {
        m_tricks[trick - 1] = m_live;
        StampSnapshot(trick);
    }
}

void SkatState::AdvanceTrickNumber() {
    // The number is raised first, so the snapshot carries the number of the trick it begins.
    m_live.m_nTrickNumber++;
    TakeTrickSnapshot(m_live.m_nTrickNumber);
}

// There is a single backup, so each load needs its RestoreReviewBackup before the next one; a
// second load would put the reviewed position over the real one.
void SkatState::LoadTrickSnapshot(int trick, bool fromDeal) {
    m_backup = m_live;
    // Trick 1 has two beginnings: m_deal as NewHand left it, and the snapshot taken again when
    // play starts.
    m_live = trick == 1 && fromDeal ? m_deal : TrickSnapshot(trick);
}

void SkatState::RestoreReviewBackup() {
    m_live = m_backup;
}

bool SkatState::IsNoGameInProgress() const {
    return m_live.m_bNoGameInProgress != 0 && !IsReplaying();
}

void SkatState::SetConcedingPlayer(int seat) {
    // Minus one means nobody concedes and is stored directly, as it is not a seat.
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

// The pointer leads into m_live, so what it shows changes with the next event, hand or loaded
// snapshot.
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
    // NewHand recorded trick 1 before the bidding. Taking it again here gives it the hands, skat
    // and contract with which play begins, and the stage is set first so that the copy carries it.
    if (stage == SKAT_GS_PLAYING) TakeTrickSnapshot(1);
}

void SkatState::GetSkat(CardCode* first, CardCode* second) const {
    // With either pointer null neither card is written.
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
    // The passed skat starts out as the dealt one. A later SetPassedSkat changes only that second
    // pair, so the dealt skat has to be set first.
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
    // The trick number can reach 11 after the last trick, hence the separate upper bound.
    if (!InRange(trick, 1, GetTrickNumber()) || GetGameStage() < SKAT_GS_PLAYING || trick > SKAT_NUM_TRICKS) {
        Assert("trick >= 1 && trick <= GetTrickNumber()", "skatstate", __LINE__);
        // A trick that has a slot but is not reached yet still answers the stored value; only a
        // number without a slot gives -1.
        if (!InRange(trick, 1, SKAT_NUM_TRICKS)) return -1;
    }
    return m_live.m_trickWinner[trick - 1];
}

void SkatState::SetTrickWinner(int seat, int trick) {
    // Minus one stands for the current trick here, while the played-card methods use 0 for it.
    if (trick == -1) trick = GetTrickNumber();
    if (!InRange(trick, 1, SKAT_NUM_TRICKS)) {
        Assert("trick >= 1 && trick <= SKAT_NUM_TRICKS", "skatstate", __LINE__);
        return;
    }
    m_live.m_trickWinner[trick - 1] = seat;
}

CardCode SkatState::GetPlayedCard(int seat, int trick) const {
    if (trick == 0) trick = GetTrickNumber();
    // Gives an empty card without an assert, so this can also be asked when the trick number is
    // already 11.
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
    // A card played leaves the hand as it enters the trick, so it lies in one place only, as
    // HoldsWholePack demands. EMPTY_CARD just clears the slot and gives no card back to the hand.
    if (card != EMPTY_CARD) {
        if (!HasCard(p.m_hand, SKAT_HAND_SIZE, card))
            Assert("HasCard(GetPlayerHand(p), SKAT_HAND_SIZE, card)", "skatstate", __LINE__);
        RemoveCard(p.m_hand, SKAT_HAND_SIZE, card);
    }
    p.m_playedCard[trick - 1] = card;
}

CardCode SkatState::GetHandCard(int seat, int slot) const {
    // Slots run from 0 to 11: ten cards of the hand and two more for the skat.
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
    // The range ends at grand, since Ramsch is the contract of the hand and not one a seat can
    // name; IsUsableRecord asks the same of a saved seat.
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
    // Without a seat the question is about the current player, which is only meant during the
    // auction stages.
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
    // Each call with false doubles the multiplier again, so it must be made once for each seat
    // that passes the skat on unseen. Three such seats give 2 * 2 * 2 = 8.
    if (!on) ApplyMultiplier(2);
    Seat(seat).m_bLookedAtSkat = on ? 1 : 0;
}

void SkatState::SetKontraTrick(int seat, int trick) {
    // During play a negative trick stands for the current one.
    if (trick < 0 && GetGameStage() == SKAT_GS_PLAYING) trick = GetTrickNumber();
    Seat(seat).m_nKontraTrick = trick;
}

bool SkatState::IsVoid(int seat, int suit) const {
    // Trumps count as a suit of their own beside the four colours. A bad seat or suit answers
    // false without an assert.
    if (!IsSeat(seat) || !InRange(suit, CLUBS, TRUMPS)) return false;
    return m_live.m_voids[seat][suit - CLUBS].m_bVoid != 0;
}

int SkatState::GetVoidTrick(int seat, int suit) const {
    // Zero means not known to be void, as real tricks count from 1.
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
    // Zero stands for the current trick. The number is also written when the mark is taken back,
    // but GetVoidTrick then answers 0.
    entry.m_nTrick = trick == 0 ? GetTrickNumber() : trick;
}

// Options and statistics.

const SkatGameData& SkatState::GameData() const {
    const uint8_t* block = Host().GetGameData();
    if (!block) {
        // One set of defaults serves all states whose host has no block. WriteGameData drops
        // changes in that case, so the setters below have no lasting effect.
        static const SkatGameData defaults;
        return defaults;
    }
    return m_gameData.Read(block);
}

void SkatState::WriteGameData(const SkatGameData& data) {
    if (uint8_t* block = Host().GetGameData()) data.Write(block, SKAT_GAME_DATA_SIZE);
}

// The pointer to member picks the option, so one method serves all flags. It changes a copy and
// writes the whole block back, with the other options as they were read.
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
    // Tests the type just read from the block, so SetGameType has to be called before this.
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
    // As with the points, the game type must already be stored as hands.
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

// Changes only the data passed in, so a caller can raise several counters and then write the block
// once. The counter is not checked here and must be below SKATSTAT_COUNT. A value at
// kStoredCountLimit stays there instead of growing further.
void SkatState::AddStatistic(SkatGameData& data, int counter) const {
    int32_t& value = data.m_anStatistics[counter];
    if (value < kStoredCountLimit) value++;
}
