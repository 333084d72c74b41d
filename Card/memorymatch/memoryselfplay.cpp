/*
 * Plays Memory Match games against the rules in MemoryState and reports the first rule found
 * broken. PlayGame deals a new game and PlayFrom restores a saved one; both hand over to PlayOn,
 * which takes turns until the game is won, a check fails or maxTurns is reached. Cards come from
 * PickFirst and PickSecond, fed by what earlier turns showed, or from PickRandom. The moves are
 * hashed into transcripts, so two runs can be compared by one number.
 */
#include "Card/memorymatch/memoryselfplay.h"

#include <cstring>
#include <string>

#include "kivlib/platform/random.h"

namespace memoryselfplay {

// Xor, then multiply by the 64-bit FNV prime, so order counts as well as value: 3 then 5 hashes
// differently from 5 then 3.
uint64_t Mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 1099511628211ull;
}

// What the clicker remembers: the rank seen at each deck card, -1 for none.
struct Memory {
    int ranks[MEM_LARGEST_GRID];
    void Forget() {
        for (int& rank : ranks) rank = -1;
    }
};

// Draws among the cards still on the table other than except; -1 when none is left. An except of
// -1 leaves out nothing.
int PickRandom(const MemoryState& state, Random& random, int except) {
    int candidates[MEM_LARGEST_GRID];
    int count = 0;
    for (int i = 0; i < state.GetCardCount(); ++i)
        if (state.IsOnTable(i) && i != except) candidates[count++] = i;
    return count > 0 ? candidates[random.GetRandom(static_cast<uint32_t>(count))] : -1;
}

// A known pair first, else an unseen card.
int PickFirst(const MemoryState& state, const Memory& memory, Random& random, int* partner) {
    *partner = -1;
    // Cards that left the table stay in memory until Forget, hence the table tests. With one rank
    // seen at 2 and 9, this returns 2 and sets partner to 9.
    for (int i = 0; i < state.GetCardCount(); ++i) {
        if (!state.IsOnTable(i) || memory.ranks[i] < 0) continue;
        for (int j = i + 1; j < state.GetCardCount(); ++j)
            if (state.IsOnTable(j) && memory.ranks[j] == memory.ranks[i]) {
                *partner = j;
                return i;
            }
    }
    for (int i = 0; i < state.GetCardCount(); ++i)
        if (state.IsOnTable(i) && memory.ranks[i] < 0) return i;
    return PickRandom(state, random, -1);
}

// Needs the first card's rank. A remembered card of that rank completes the pair, as when a fresh
// first card matches one seen earlier; else an unseen card is tried, else a random other one.
int PickSecond(const MemoryState& state, const Memory& memory, Random& random, int first) {
    const int rank = state.GetRank(first);
    for (int i = 0; i < state.GetCardCount(); ++i)
        if (i != first && state.IsOnTable(i) && memory.ranks[i] == rank) return i;
    for (int i = 0; i < state.GetCardCount(); ++i)
        if (i != first && state.IsOnTable(i) && memory.ranks[i] < 0) return i;
    return PickRandom(state, random, first);
}

// The position saved, the record read back and restored in place, as the room does; the bytes
// must be taken and saved again unchanged.
template <class Fail>
void SaveAndRestore(MemoryState& state, int clockTicks, Fail& fail) {
    MemorySaveRecord record;
    state.Save(record, clockTicks);
    uint8_t bytes[MEMORY_SAVE_RECORD_SIZE] = {};
    uint8_t again[MEMORY_SAVE_RECORD_SIZE] = {};
    MemorySaveRecord read;
    if (!record.Write(bytes, sizeof bytes) || !read.Read(bytes, sizeof bytes)) {
        fail("a save was refused");
        return;
    }
    if (!read.Write(again, sizeof again) || std::memcmp(bytes, again, sizeof bytes) != 0)
        fail("a save read back saves other bytes");
    // The busy flag gets its earlier value back after Restore, so the round trip cannot change it
    // for the coming turn.
    const bool busy = state.IsBusy();
    state.Restore(read);
    state.SetBusy(busy);
}

}  // namespace memoryselfplay

MemorySelfPlayResult MemorySelfPlay::PlayGame(int32_t seed) const {
    Random random(seed);
    MemoryDraws draws(&random);
    MemoryState state;
    state.NewGame(m_options.options, draws);
    return PlayOn(state, random, false);
}

// The player count comes from the options and is set before the restore. Played with the seed that
// was restSeed, the game's restTranscript can be compared with that of the game the record was
// saved from.
MemorySelfPlayResult MemorySelfPlay::PlayFrom(const MemorySaveRecord& record, int32_t seed) const {
    Random random(seed);
    MemoryState state;
    state.SetPlayerCount(m_options.options.players);
    state.Restore(record);
    return PlayOn(state, random, true);
}

MemorySelfPlayResult MemorySelfPlay::PlayOn(MemoryState& state, Random& random, bool restored) const {
    using namespace memoryselfplay;
    MemorySelfPlayResult result;
    bool afterSave = restored;
    const auto record = [&](uint64_t move) {
        result.transcript = Mix(result.transcript, move);
        if (afterSave) result.restTranscript = Mix(result.restTranscript, move);
    };
    MemoryDraws draws(&random);
    Memory memory;
    memory.Forget();
    // The counts kept apart from the state's, turn by turn.
    int matches[2] = {state.GetMatches(0), state.GetMatches(1)};
    // The tallies start from the state rather than from 0, as a restored game may already have
    // matches, misses and a run under way.
    int misses = state.GetMisses();
    int triplets = state.GetTriplets();
    int run = state.GetConsecutiveMatches();
    result.rounds = state.GetRound();
    auto fail = [&](const std::string& what) {
        if (result.error.empty()) result.error = what + " (turn " + std::to_string(result.turns) + ")";
    };
    while (result.turns < m_options.maxTurns && result.error.empty()) {
        if (state.IsGameWon()) {
            result.finished = true;
            break;
        }
        // A new deal is not counted as a turn. The ranks remembered belong to the old cards, so
        // they are dropped with them.
        if (state.IsRoundOver()) {
            state.NewRound(draws);
            memory.Forget();
            ++result.rounds;
            continue;
        }
        // Saved where the room lets a player save: before a turn, a card on the table. Every such
        // position is one the saved-game check accepts.
        MemorySaveRecord position;
        state.Save(position, result.turns);
        if (!position.IsUsable()) fail("the position is one the saved-game check refuses");
        // The count of turns played equals the index from 0 of the coming turn, so -1 never
        // matches. Reseeding and forgetting here give this game the same start as one restored
        // from the bytes.
        if (result.turns == m_options.saveTurn) {
            result.saved.assign(MEMORY_SAVE_RECORD_SIZE, 0);
            if (!position.Write(result.saved.data(), result.saved.size())) fail("a save was refused");
            random.SetSeed(m_options.restSeed);
            memory.Forget();
            afterSave = true;
        }
        // The first test keeps a saveEvery of 0 from dividing. With 5, the game is restored before
        // the turns of index 5, 10, 15.
        if (m_options.saveEvery > 0 && result.turns > 0 && result.turns % m_options.saveEvery == 0)
            SaveAndRestore(state, result.turns, fail);
        ++result.turns;
        const int seat = state.GetCurrentPlayer();
        const int onTable = state.CountOnTable();
        int partner = -1;
        const int first = m_options.perfectMemory ? PickFirst(state, memory, random, &partner)
                                                  : PickRandom(state, random, -1);
        const MemoryTurnResult one = state.TurnCard(first);
        memory.ranks[first] = state.GetRank(first);
        record(static_cast<uint64_t>(first));
        // A lone wild card ends the turn without a second one. The tallies stay as they are, so a
        // match counted by the state here would show as drift after the next full turn.
        if (one.kind == MemoryTurnKind::LoneWild) {
            state.FinishMatch();
            if (state.CountOnTable() != onTable - 1) fail("a lone wild card did not leave alone");
            continue;
        }
        if (one.kind != MemoryTurnKind::First) {
            fail("the first card of a turn was refused");
            break;
        }
        int second = partner;
        if (second < 0)
            second = m_options.perfectMemory ? PickSecond(state, memory, random, first)
                                             : PickRandom(state, random, first);
        const MemoryTurnResult two = state.TurnCard(second);
        memory.ranks[second] = state.GetRank(second);
        record(static_cast<uint64_t>(second));
        const bool same =
            state.GetRank(first) == state.GetRank(second) || state.IsWild(first) || state.IsWild(second);
        if (two.kind == MemoryTurnKind::Match) {
            if (!same) fail("a match of two different pictures");
            // A third index of 0 or more means another card leaves with the pair: 16 cards on the
            // table become 13, not 14.
            const int leaving = two.third >= 0 ? 3 : 2;
            ++matches[seat];
            // In a solo game the third match in a row makes a triplet and the run starts again, so
            // six in a row make two.
            if (state.IsSolo() && ++run == 3) {
                ++triplets;
                run = 0;
            }
            state.FinishMatch();
            if (state.CountOnTable() != onTable - leaving) fail("cards left other than in the match");
            if (state.GetCurrentPlayer() != seat) fail("the turn passed after a match");
        } else if (two.kind == MemoryTurnKind::NoMatch) {
            if (same) fail("a pair counted as a miss");
            // Capped like the state's count, else a long game would be reported as drift.
            if (misses < MEMORY_MOST_MISSES) ++misses;
            run = 0;
            state.FinishNoMatch();
            if (state.CountOnTable() != onTable) fail("cards left after a miss");
            state.SwitchPlayer();
            if (!state.IsSolo() && state.GetCurrentPlayer() == seat) fail("the turn stayed after a miss");
        } else {
            fail("the second card of a turn was refused");
        }
        if (state.GetMatches(0) != matches[0] || state.GetMatches(1) != matches[1] ||
            state.GetMisses() != misses || state.GetTriplets() != triplets)
            fail("the counts drifted from the turns");
    }
    // The solo score is worked out again from the tallies kept here; with two players it stays 0.
    if (state.IsSolo()) {
        const MemoryOptions& o = state.GetOptions();
        result.score = state.GetScore();
        if (result.score !=
            GetMemoryScore(GetMemoryScoreFactor(o.grid, o.difficulty), matches[0], misses, triplets))
            fail("the score does not follow the counts");
    }
    if (!result.finished) fail("the game did not end");
    record(static_cast<uint64_t>(result.score));
    return result;
}
