// The self-play of a game whose seats are all computer players, built as a rules state (made
// from the hooks), its computer player and its turn flow: the room calls the game and the
// computer players share answered at once, the flow stepped only on a cue, the game saved at a
// chosen step, and a saved game run on from where it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Card/cardselfplay.h"

struct LineRequest;
class kivScript;

// Hooks is the game's hooks; Result has `steps`, `remarks` and the saved-game fields; State is made from
// the hooks and answers static IsSeat(seat) and Init(); AI is made from the state; Game from the
// state, the AI and the hooks, and answers Advance(). DataSize is the profile block's size.
template <class Hooks, class Result, class State, class AI, class Game, size_t DataSize>
class CardComputerSelfPlay : public Hooks, protected CardSelfPlay<Result> {
public:
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return State::IsSeat(seat); }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    void CueRoomScript(int) override { this->Cue(); }
    bool SayLine(const LineRequest&, kivScript*, int) override {
        this->m_result.remarks++;
        this->Cue();
        return true;
    }

protected:
    // The options are written into the profile block the game reads.
    template <class Options>
    explicit CardComputerSelfPlay(const Options& options) {
        options.Write(m_block, sizeof m_block);
    }

    // A new game's pieces, the generator seeded.
    void Build(int32_t seed) {
        this->StartRun(seed);
        m_pGame.reset();
        m_pState = std::make_unique<State>(this);
        m_pAI = std::make_unique<AI>(*m_pState);
        m_pGame = std::make_unique<Game>(m_pState.get(), m_pAI.get(), this);
        m_pState->Init();
    }
    // A game restored from saved bytes, run on to its end with the generator seeded by restSeed.
    Result Resume(const std::vector<uint8_t>& saved, int32_t restSeed) {
        Build(restSeed);
        return this->ResumeSaved(
            *m_pState, saved, restSeed, [] {}, [&] { Run(-1, restSeed); });
    }
    // The flow run to the game's end, the position checked after every step. With saveStep >= 0
    // the game (savedSize bytes) is saved at that step and the generator reseeded with restSeed.
    void RunCuedFlow(int maxSteps, int saveStep, int32_t restSeed, size_t savedSize) {
        const auto advance = [&] {
            if (this->m_nSteps == saveStep) this->SaveGame(*m_pState, savedSize, restSeed);
            m_pGame->Advance();
            CheckPosition();
        };
        // Both seats are computers': nothing moves without a cue.
        this->RunFlow(maxSteps, advance, [] { return false; });
        this->m_result.steps = this->m_nSteps;
    }
    // The game's run from where it stands (RunCuedFlow and its own tallies).
    virtual void Run(int saveStep, int32_t restSeed) = 0;
    // Fails the run when the position is broken.
    virtual void CheckPosition() = 0;

    uint8_t m_block[DataSize] = {};
    std::unique_ptr<State> m_pState;
    std::unique_ptr<AI> m_pAI;
    std::unique_ptr<Game> m_pGame;
};
