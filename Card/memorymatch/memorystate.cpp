/*
 * Plays the rules of a pair-matching card game for one or two seats and keeps its position, with
 * no display code. NewGame deals, TurnCard takes the first and second card of a turn, and the
 * caller then ends the turn with FinishMatch or FinishNoMatch; until one of them empties the turn
 * slots, further cards are refused. Matches and misses are counted in TurnCard, but matched cards
 * leave the table later, in FinishMatch, so between the two the counts run ahead of the table.
 * Save and Restore carry the position through a fixed-size record, and reading a block checks that
 * real play could have led to it.
 */
#include "Card/memorymatch/memorystate.h"

#include <algorithm>
#include <cstdint>

#include "kivlib/platform/random.h"

namespace memorystate {

// clang-format off
constexpr MemoryGrid kGrids[3] = {
    {4, 4, 199, 77, "4 x 4"},
    {6, 4, 111, 77, "6 x 4"},
    {6, 6, 115, 2, "6 x 6"},
};
// Row by grid, column by difficulty.
constexpr int kFactors[3][4] = {
    {2, 4, 6, 8},
    {8, 10, 12, 14},
    {14, 16, 18, 20},
};
// clang-format on

constexpr int kShufflePasses = 5;
// Both ends of an inclusive draw in BuildDeck. IsUsable accepts the same 18 to 19, so a change
// here must be made there too.
constexpr int kWildPictures[2] = {18, 19};

}  // namespace memorystate

// An option outside 0 to 2 gets the nearest grid, so the card count is 16, 24 or 36 whatever is
// passed.
const MemoryGrid& GetMemoryGrid(int option) {
    return memorystate::kGrids[std::clamp(option, 0, 2)];
}

int GetMemoryScoreFactor(int grid, int difficulty) {
    return memorystate::kFactors[std::clamp(grid, 0, 2)][std::clamp(difficulty, 0, 3)];
}

// With factor 10, 12 matches, 5 misses and 4 triplets this gives 120 - 25 + 60 = 155. Each factor
// in the table is even, so the half and the one and a half are whole numbers and truncation
// changes nothing; many misses make the score negative.
int GetMemoryScore(int factor, int matches, int misses, int triplets) {
    const double score = matches * double(factor) - misses * (factor / 2.0) + triplets * (factor * 1.5);
    return static_cast<int>(score);
}

int GetMemoryPairsTarget(int option) {
    return option == 1 ? 40 : option == 2 ? 60 : 20;
}

// ---- MemorySaveRecord

MemorySaveRecord::MemorySaveRecord() {
    // Save fills just the cells of its deck, so the others keep this -1, which IsUsable demands
    // beyond the deck.
    std::fill(std::begin(m_anRanks), std::end(m_anRanks), -1);
    std::fill(std::begin(m_anHidden), std::end(m_anHidden), -1);
}

// Writing and reading both go through Transfer, so the field order cannot differ between the two.
bool MemorySaveRecord::Write(uint8_t* block, size_t size) const {
    return WriteCardBlock<MEMORY_SAVE_RECORD_SIZE>(*this, block, size,
                                                   [](auto& io, auto& r) { Transfer(io, r); });
}

bool MemorySaveRecord::Read(const uint8_t* block, size_t size) {
    return ReadCardBlock<MEMORY_SAVE_RECORD_SIZE>(
        *this, block, size, [](auto& io, auto& r) { Transfer(io, r); },
        [](const MemorySaveRecord& r) { return r.IsUsable(); });
}

namespace memorystate {

// The regular pairs and the wild cards that have left the table; false when a regular pair is
// half hidden (its cards leave together).
bool CountHiddenMatches(const MemorySaveRecord& r, int cards, int* pairs, int* wilds) {
    // Indexed directly by rank, so the ranks must already be known to lie between 1 and 19;
    // IsUsable calls this after checking them. A 6 x 6 deck without wild cards has 18 pairs, ranks
    // 2 to 19, which needs all 20 slots.
    int hiddenOfRank[MEM_LARGEST_GRID / 2 + 2] = {};
    *pairs = *wilds = 0;
    for (int i = 0; i < cards; ++i)
        if (r.m_anHidden[i] == 1) ++hiddenOfRank[r.m_anRanks[i]];
    for (int rank = MEMORY_FIRST_PAIR_RANK; rank <= MEM_LARGEST_GRID / 2 + 1; ++rank) {
        if (hiddenOfRank[rank] == 1) return false;
        *pairs += hiddenOfRank[rank] / 2;
    }
    *wilds = hiddenOfRank[MEMORY_WILD_RANK];
    return true;
}

}  // namespace memorystate

// Checks run from single fields to the deck and then to the counts, and the order matters: the
// grid size gives the card count, and the rank check must pass before CountHiddenMatches uses
// ranks as indexes.
bool MemorySaveRecord::IsUsable() const {
    if (!InRange(m_nGridSize, 0, 2) || !InRange(m_nDeckDifficulty, 0, 3) || m_bPeek > 1 ||
        m_nPairsToWin > 2 || m_nStartingPlayer > 2)
        return false;
    // The seat that started the round is one of the table's (0 in an older record).
    if (!InRange(m_nPlayers, 1, 2) || !InRange(m_nCurrentPlayer, 0, m_nPlayers - 1) ||
        m_nStartingPlayer > m_nPlayers || !InRange(m_nRound, 1, kSavedCountLimit) ||
        !InRange(m_bWildPair, 0, 1) || !InRange(m_bWaitingForFirstCard, 0, 1))
        return false;
    if (!InRange(m_nMisses, 0, MEMORY_MOST_MISSES) || !IsSavedCount(m_anMatches[0]) ||
        !IsSavedCount(m_anMatches[1]) || !IsSavedCount(m_nTriplets) || !IsSavedCount(m_nClockTicks) ||
        !InRange(m_nConsecutiveMatches, 0, 2))
        return false;
    if (!InRange(m_nWildPicture, 18, 19)) return false;
    // The deck is one a deal makes: ranks 2 upward in pairs, the highest pair replaced by the
    // wild pair (rank 1) when the deck has one; nothing beyond it.
    const int cards = GetMemoryGrid(m_nGridSize).Cards();
    // Judged by the ranks, not by m_bWildPair: after NewRound that flag already speaks for the
    // following deck.
    const bool wildDeck = std::count(m_anRanks, m_anRanks + cards, MEMORY_WILD_RANK) > 0;
    uint8_t copies[MEM_LARGEST_GRID / 2 + 1] = {};
    // Slot n stands for rank n + 1. A 4 x 4 deck has 8 pairs: without wild cards slots 1 to 8 get
    // two copies each, with them slots 1 to 7 and slot 0.
    for (int pair = 0; pair < cards / 2; ++pair) copies[wildDeck && pair == cards / 2 - 1 ? 0 : pair + 1] = 2;
    CardPackCount<MEM_LARGEST_GRID / 2 + 1> deck(copies);
    int onTable = 0;
    for (int i = 0; i < MEM_LARGEST_GRID; ++i) {
        if (i >= cards) {
            if (m_anRanks[i] != -1 || m_anHidden[i] != -1) return false;
            continue;
        }
        // A rank far out of range counts as no card rather than overflowing the subtraction.
        const int64_t kind = int64_t{m_anRanks[i]} - MEMORY_WILD_RANK;
        if (kind < 0 || kind > MEM_LARGEST_GRID / 2 || !deck.Take(static_cast<int>(kind)) ||
            !InRange(m_anHidden[i], 0, 1))
            return false;
        onTable += m_anHidden[i] == 0 ? 1 : 0;
    }
    // A cleared table has ended the game or the round before anyone could save.
    if (!deck.IsWhole() || onTable == 0) return false;
    int pairs = 0, wilds = 0;
    if (!memorystate::CountHiddenMatches(*this, cards, &pairs, &wilds)) return false;
    // A wild card leaves with a regular pair (no match of its own) or with the other wild card
    // (one match); the last card on the table never left, so no wild card left alone.
    if (wilds == 1 && pairs == 0) return false;
    // Two wild cards that are gone either each took a regular pair, which adds no match beyond the
    // pairs, or left together as one match more. With 5 pairs gone the count may be 5 or 6; with 1
    // pair gone they cannot both have taken one, so it must be 2.
    const int highest = pairs + (wilds == 2 ? 1 : 0);
    const int lowest = wilds == 2 && pairs < 2 ? highest : pairs;
    const int64_t total = int64_t{m_anMatches[0]} + m_anMatches[1];
    // Before the first card nothing can have been counted and the whole deck must lie on the
    // table.
    if (m_bWaitingForFirstCard == 1 && (total != 0 || m_nMisses != 0 || m_nTriplets != 0 ||
                                        m_nConsecutiveMatches != 0 || m_nRound != 1 || onTable != cards))
        return false;
    // A miss ends a run without a triplet, so the runs may account for fewer matches than were
    // made, but not for more. The 64-bit product keeps a large saved triplet count from
    // overflowing.
    if (m_nPlayers == 1) {
        // One deal, its matches counted in runs of three.
        return m_nRound == 1 && m_anMatches[1] == 0 && InRange(m_anMatches[0], lowest, highest) &&
               int64_t{m_nTriplets} * 3 + m_nConsecutiveMatches <= m_anMatches[0];
    }
    // Two players: no runs; each seat short of the target, which ends the game; the rounds
    // before this one cleared a table each, at least seven matches (a 4 x 4 deck with the wild
    // pair).
    const int target = GetMemoryPairsTarget(m_nPairsToWin);
    if (m_nTriplets != 0 || m_nConsecutiveMatches != 0 || m_anMatches[0] >= target ||
        m_anMatches[1] >= target)
        return false;
    // In round 1 all matches come from this table. Later, total - lowest is the most the earlier
    // rounds can have given: for round 3 with lowest 2, a total of 16 passes (14 / 7 = 2 rounds),
    // while 15 fails (13 / 7 = 1).
    if (m_nRound == 1) return total >= lowest && total <= highest;
    constexpr int kFewestMatchesOfARound = 7;
    return m_nRound - 1 <= (total - lowest) / kFewestMatchesOfARound;
}

bool MemorySaveRecord::Accepts(const uint8_t* block, size_t size) {
    MemorySaveRecord record;
    return record.Read(block, size);
}

// ---- MemoryDraws

int MemoryDraws::Int(int limit) {
    // With a generator of its own, a limit of 0 or less gives 0 without drawing a number.
    if (!m_pGenerator) return RandomInt(limit);
    return limit > 0 ? static_cast<int>(m_pGenerator->GetRandom(static_cast<uint32_t>(limit))) : 0;
}

// The ends may come in either order. For 1 and 10 the draw is 1 + Int(10), so 1 to 10.
int MemoryDraws::Range(int a, int b) {
    if (!m_pGenerator) return RandomRange(a, b);
    const int low = std::min(a, b);
    return low + Int(std::max(a, b) - low + 1);
}

// ---- MemoryState

void MemoryState::DrawWildPair(MemoryDraws& draws) {
    // A wild pair in 4 deals out of 10.
    m_bWildPair = draws.Range(1, 10) < 5;
}

// Fills the deck from its last index down. A 4 x 4 deck with wild cards puts them at 15 and 14,
// rank 2 at 13 and 12, and ends with rank 8 at 1 and 0. m_bWildPair must be decided before the
// call.
void MemoryState::BuildDeck(MemoryDraws& draws) {
    // Each card made goes to the front of the deck: the wild pair first, then the pairs upward.
    int cards = GetMemoryGrid(m_options.grid).Cards();
    m_nCards = cards;
    int at = cards;
    if (m_bWildPair) {
        m_nWildPicture = draws.Range(memorystate::kWildPictures[0], memorystate::kWildPictures[1]);
        m_anRanks[--at] = MEMORY_WILD_RANK;
        m_anRanks[--at] = MEMORY_WILD_RANK;
        // Leaves room for one regular pair fewer, so the highest rank drops out. m_nCards keeps
        // the full size, and the shuffle below therefore includes the wild cards.
        cards -= 2;
    }
    for (int i = 0; i < cards / 2; ++i) {
        m_anRanks[--at] = MEMORY_FIRST_PAIR_RANK + i;
        m_anRanks[--at] = MEMORY_FIRST_PAIR_RANK + i;
    }
    std::fill(std::begin(m_abHidden), std::end(m_abHidden), false);
    // Each card is swapped with one at or before its own place. The number of passes and their
    // direction fix how many numbers are drawn and how they are used, so changing either changes
    // the deal a given generator state produces.
    for (int pass = 0; pass < memorystate::kShufflePasses; ++pass)
        for (int n = m_nCards - 1; n >= 1; --n) std::swap(m_anRanks[n], m_anRanks[draws.Int(n + 1)]);
}

// The options come first because the deck size and IsSolo depend on them, and the wild pair is
// drawn before BuildDeck reads it. The order of the draws (wild pair, wild picture, shuffle,
// starting seat) is part of what a given generator produces.
void MemoryState::NewGame(const MemoryOptions& options, MemoryDraws& draws) {
    m_options = options;
    DrawWildPair(draws);
    m_bWaitingForFirstCard = true;
    m_anMatches[0] = m_anMatches[1] = 0;
    m_nTriplets = m_nConsecutiveMatches = 0;
    m_nRound = 1;
    m_nCurrentPlayer = 0;
    m_nMisses = 0;
    ClearTurnedCards();
    BuildDeck(draws);
    m_nStartingPlayer = 0;
    if (!IsSolo()) m_nStartingPlayer = m_nCurrentPlayer = draws.Int(2);
}

// Matches are kept, since the target is reached over several rounds, and the starting seat
// alternates. BuildDeck uses the wild pair flag decided earlier, so the new draw has to follow it.
// m_bWaitingForFirstCard is left alone, so the clock is not started a second time.
void MemoryState::NewRound(MemoryDraws& draws) {
    m_bBusy = true;
    ++m_nRound;
    m_nStartingPlayer = m_nCurrentPlayer = 1 - m_nStartingPlayer;
    ClearTurnedCards();
    BuildDeck(draws);
    // The next round's wild pair is decided now.
    DrawWildPair(draws);
}

// Matches, triplets and the deck keep their old values here; NewGame replaces them.
void MemoryState::Restart() {
    m_bBusy = true;
    m_nRound = 1;
    m_nCurrentPlayer = 0;
    m_nMisses = 0;
    ClearTurnedCards();
}

// Empty slots hold -1, so without the test for a negative index -1 would count as turned.
bool MemoryState::IsTurned(int index) const {
    return index >= 0 && (m_anTurned[0] == index || m_anTurned[1] == index || m_anTurned[2] == index);
}

int MemoryState::CountOnTable() const {
    return static_cast<int>(std::count(m_abHidden, m_abHidden + m_nCards, false));
}

// Does not look at whether the partner is still on the table. For a regular card that is there it
// is, because FinishMatch removes both together.
int MemoryState::FindPartner(int index) const {
    if (!Valid(index)) return -1;
    for (int i = 0; i < m_nCards; ++i)
        if (i != index && m_anRanks[i] == m_anRanks[index]) return i;
    return -1;
}

// Regular ranks 2 to 19 give cels 0 to 17, just below the wild pictures 18 and 19. An invalid
// index has rank -1 and gives -3, so check the index first.
int MemoryState::GetFaceCel(int index) const {
    const int rank = GetRank(index);
    return rank == MEMORY_WILD_RANK ? m_nWildPicture : rank - MEMORY_FIRST_PAIR_RANK;
}

// The first card fills a slot and returns; the second decides the turn. Nothing is hidden here, so
// the display can show the cards before the caller finishes the turn.
MemoryTurnResult MemoryState::TurnCard(int index) {
    MemoryTurnResult result;
    if (!IsOnTable(index) || IsTurned(index)) return result;
    if (m_bWaitingForFirstCard) {
        m_bWaitingForFirstCard = false;
        result.startClock = true;
    }
    int& first = m_anTurned[0];
    int& second = m_anTurned[1];
    if (first >= 0 && second >= 0) return result;
    if (first < 0) {
        first = index;
        result.wildSound = IsWild(index);
        // The second wild card, left alone after the first took a pair.
        result.kind = CountOnTable() == 1 ? MemoryTurnKind::LoneWild : MemoryTurnKind::First;
        return result;
    }
    second = index;
    // This class does not test the flag itself or clear it on its own; the caller releases it with
    // SetBusy.
    m_bBusy = true;
    // Silent when the first card was wild too, as that one already asked for the sound.
    result.wildSound = IsWild(second) && !IsWild(first);
    if (m_anRanks[first] != m_anRanks[second] && !IsWild(first) && !IsWild(second)) {
        // The cap is also the highest count IsUsable accepts, so a very long game can still be
        // saved and read back.
        if (m_nMisses < MEMORY_MOST_MISSES) ++m_nMisses;
        m_nConsecutiveMatches = 0;
        result.kind = MemoryTurnKind::NoMatch;
        return result;
    }
    result.kind = MemoryTurnKind::Match;
    // A wild card with a regular one also claims that card's twin, which would otherwise be left
    // without a partner. Three cards then leave for one match.
    if (IsWild(first) != IsWild(second)) {
        m_anTurned[2] = FindPartner(IsWild(first) ? second : first);
        result.third = m_anTurned[2];
    }
    int rewards = 0;
    if (IsSolo()) {
        // Earned before the match is counted.
        if (m_nMisses == 0 && m_anMatches[0] == 0) result.rewards[rewards++] = MEMORY_REWARD_FIRST_TURN;
        if (IsWild(first) && IsWild(second)) result.rewards[rewards++] = MEMORY_REWARD_WILD_PAIR;
    }
    ++m_anMatches[m_nCurrentPlayer];
    // The run goes back to 0 at three, so it rests at 0 to 2, the range IsUsable demands. With two
    // players the increment is never reached. The three reward slots suffice, since a first-turn
    // match cannot also complete a triplet.
    if (IsSolo() && ++m_nConsecutiveMatches == 3) {
        ++m_nTriplets;
        m_nConsecutiveMatches = 0;
        result.triplet = true;
        result.rewards[rewards++] = MEMORY_REWARD_TRIPLET;
    }
    return result;
}

// In an ordinary match the third slot is still -1 and Valid skips it.
void MemoryState::FinishMatch() {
    for (int index : m_anTurned)
        if (Valid(index)) m_abHidden[index] = true;
    ClearTurnedCards();
}

void MemoryState::SwitchPlayer() {
    if (!m_bWaitingForFirstCard && !IsSolo()) m_nCurrentPlayer = 1 - m_nCurrentPlayer;
}

// A match adds one to one seat, so a check after each match meets the target exactly.
bool MemoryState::IsGameWon() const {
    if (IsSolo()) return CountOnTable() == 0;
    const int target = GetMemoryPairsTarget(m_options.pairsToWin);
    return m_anMatches[0] == target || m_anMatches[1] == target;
}

// Falls by a second's worth of 60 ticks every third round: 300 in rounds 1 and 2, 240 in rounds 3
// to 5, and 60 from round 12 on.
int MemoryState::GetPeekTicks() const {
    return (5 - std::min(m_nRound / 3, 4)) * 60;
}

int MemoryState::GetScore() const {
    return GetMemoryScore(GetMemoryScoreFactor(m_options.grid, m_options.difficulty), m_anMatches[0],
                          m_nMisses, m_nTriplets);
}

// Expects a game already won and does not check that. Solo wins give 114 to 120 for 0 to 6 misses;
// with more, seat and reward are left untouched.
bool MemoryState::GetWinReward(int* seat, int* reward) const {
    if (!IsSolo()) {
        *seat = m_anMatches[0] > m_anMatches[1] ? 0 : 1;
        *reward = MEMORY_REWARD_DUO_WIN;
        return true;
    }
    if (m_nMisses > MEMORY_REWARD_SOLO_WIN_MISSES) return false;
    *seat = 0;
    *reward = MEMORY_REWARD_SOLO_WIN + m_nMisses;
    return true;
}

// Cards turned in an unfinished turn are not recorded. Call it after FinishMatch: a match already
// counted whose cards are still on the table can make IsUsable refuse the record.
void MemoryState::Save(MemorySaveRecord& record, int clockTicks) const {
    record = MemorySaveRecord();
    for (int i = 0; i < m_nCards; ++i) {
        record.m_anRanks[i] = m_anRanks[i];
        record.m_anHidden[i] = m_abHidden[i] ? 1 : 0;
    }
    record.m_nMisses = m_nMisses;
    record.m_anMatches[0] = m_anMatches[0];
    record.m_anMatches[1] = m_anMatches[1];
    record.m_bWildPair = m_bWildPair ? 1 : 0;
    record.m_nWildPicture = m_nWildPicture;
    record.m_bWaitingForFirstCard = m_bWaitingForFirstCard ? 1 : 0;
    record.m_nClockTicks = clockTicks;
    record.m_nConsecutiveMatches = m_nConsecutiveMatches;
    record.m_nTriplets = m_nTriplets;
    record.m_nPlayers = m_options.players;
    record.m_nRound = m_nRound;
    record.m_nCurrentPlayer = m_nCurrentPlayer;
    record.m_nGridSize = m_options.grid;
    record.m_bPeek = m_options.peek ? 1 : 0;
    record.m_nPairsToWin = static_cast<uint8_t>(m_options.pairsToWin);
    record.m_nStartingPlayer = static_cast<uint8_t>(m_nStartingPlayer + 1);
    record.m_nDeckDifficulty = m_options.difficulty;
}

// Set the player count first, because IsSolo decides here which seats are taken from the record.
// Cells beyond the deck keep old values, which is harmless as lookups stop at m_nCards.
void MemoryState::Restore(const MemorySaveRecord& record) {
    m_options.grid = record.m_nGridSize;
    m_options.difficulty = record.m_nDeckDifficulty;
    m_options.peek = record.m_bPeek != 0;
    m_options.pairsToWin = record.m_nPairsToWin;
    m_nMisses = record.m_nMisses;
    m_bWaitingForFirstCard = record.m_bWaitingForFirstCard != 0;
    m_bWildPair = record.m_bWildPair != 0;
    m_nWildPicture = record.m_nWildPicture;
    m_nConsecutiveMatches = record.m_nConsecutiveMatches;
    m_nTriplets = record.m_nTriplets;
    m_anMatches[0] = record.m_anMatches[0];
    m_anMatches[1] = record.m_anMatches[1];
    m_nCurrentPlayer = IsSolo() ? 0 : record.m_nCurrentPlayer;
    // The next round is started by the other seat.
    m_nStartingPlayer = IsSolo()                       ? 0
                        : record.m_nStartingPlayer > 0 ? record.m_nStartingPlayer - 1
                                                       : m_nCurrentPlayer;
    m_nRound = record.m_nRound;
    ClearTurnedCards();
    m_bBusy = true;
    m_nCards = GetMemoryGrid(m_options.grid).Cards();
    for (int i = 0; i < m_nCards; ++i) {
        m_anRanks[i] = record.m_anRanks[i];
        m_abHidden[i] = record.m_anHidden[i] != 0;
    }
}
