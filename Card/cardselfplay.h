// The frame every seeded self-play of a card game shares: the seed, the first broken rule, a
// hash of the moves in order, and the loop that runs the turn flow to the game's end. A game's
// self-play derives from it, answers its room's calls at once and checks its own invariants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What every self-play reports; each game's result adds its own counts.
struct CardSelfPlayResult {
    static constexpr uint64_t kTranscriptStart = 14695981039346656037ull;

    bool finished = false;
    std::string error;                       // the first broken rule or invariant, empty when none
    uint64_t transcript = kTranscriptStart;  // hash of the game's moves, in order
    int flowSteps = 0;                       // the steps of the flow run
};

// Seeds the generator the deal and the computer players draw from.
void SeedSelfPlayRandom(int32_t seed);

template <class Result>
class CardSelfPlay {
public:
    virtual ~CardSelfPlay() = default;

protected:
    // Seeds the generator and clears the result and the flow for a new game.
    void StartRun(int32_t seed) {
        SeedSelfPlayRandom(seed);
        m_result = Result();
        m_nSteps = 0;
        m_bCued = false;
        m_bDone = false;
        m_bAfterSave = false;
    }
    // Only the first error is kept: later ones usually follow from it.
    void Fail(const std::string& what) {
        if (m_result.error.empty()) m_result.error = what + FailContext();
    }
    // Added to an error: where in the game it happened.
    virtual std::string FailContext() const { return {}; }
    void Mix(uint64_t value) { m_result.transcript = (m_result.transcript ^ value) * 1099511628211ull; }
    // For a self-play saved part way, whose result has `saved` and `restTranscript`: the move is
    // hashed into the transcript and, after the save, into restTranscript too.
    void Record(uint64_t move) {
        Mix(move);
        if (m_bAfterSave) m_result.restTranscript = (m_result.restTranscript ^ move) * 1099511628211ull;
    }
    // The game saved into m_result.saved (`size` bytes) and the generator reseeded with restSeed;
    // the moves from here on are the rest of the game.
    template <class State>
    void SaveGame(const State& state, size_t size, int32_t restSeed) {
        m_result.saved.assign(size, 0);
        if (!state.WriteSavedGame(m_result.saved.data(), m_result.saved.size()))
            Fail("the game could not be saved");
        SeedSelfPlayRandom(restSeed);
        m_bAfterSave = true;
    }
    // A game read back from saved bytes: false, with the error recorded, when it is refused.
    // Every move after counts as the rest of the game.
    template <class State>
    bool RestoreGame(State& state, const std::vector<uint8_t>& saved) {
        m_bAfterSave = true;
        if (state.ReadSavedGame(saved.data(), saved.size())) return true;
        Fail("the saved game was refused");
        return false;
    }
    // A restored game saves (`size` bytes) exactly the bytes it was read from.
    template <class State>
    void CheckSavesAgain(const State& state, const std::vector<uint8_t>& saved, size_t size) {
        std::vector<uint8_t> again(size, 0);
        if (!state.WriteSavedGame(again.data(), again.size()) || again != saved)
            Fail("the restored game saves different bytes");
    }
    // A game read back from saved bytes into `state` (its pieces built) and run on: the generator
    // is seeded again with restSeed, `restored` does the game's own work on the restored position,
    // and, as a restored room runs it, the flow's step is cued at once; `runOn` plays to the end.
    template <class State, class Restored, class RunOn>
    Result ResumeSaved(State& state, const std::vector<uint8_t>& saved, int32_t restSeed, Restored&& restored,
                       RunOn&& runOn) {
        if (!RestoreGame(state, saved)) return m_result;
        SeedSelfPlayRandom(restSeed);
        restored();
        Cue();
        runOn();
        return m_result;
    }
    // The room script's cue: the flow takes its next step.
    void Cue() { m_bCued = true; }
    // One step of the flow: the cued step (`advance`), or without a cue `idle`, a stand-in
    // human's move, which says whether it had one. A flow past `maxSteps` loops; one with
    // neither a cue nor a move waits for a cue that never comes. False once the game is over
    // or an error is recorded.
    template <class Advance, class Idle>
    bool StepFlow(int maxSteps, Advance&& advance, Idle&& idle) {
        if (m_bDone || !m_result.error.empty()) return false;
        if (++m_nSteps > maxSteps) {
            Fail("the flow did not end");
            return false;
        }
        if (m_bCued) {
            m_bCued = false;
            advance();
        } else if (!idle()) {
            Fail("the flow waits for a cue that never comes");
            return false;
        }
        return !m_bDone && m_result.error.empty();
    }
    // Steps until the game is over or an error is recorded.
    template <class Advance, class Idle>
    void RunFlow(int maxSteps, Advance&& advance, Idle&& idle) {
        while (StepFlow(maxSteps, advance, idle)) {
        }
        m_result.flowSteps = m_nSteps;
        m_result.finished = m_bDone && m_result.error.empty();
    }

    Result m_result;
    int m_nSteps = 0;
    bool m_bCued = false;
    bool m_bDone = false;  // the standings of the last hand were shown
    bool m_bAfterSave = false;
};
