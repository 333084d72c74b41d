// Whole Pitch games played headless from a seed: computer seats deciding through PitchAI, and
// South either a computer too or a stand-in human making random legal bids and plays, with the
// turn flow's room calls answered at once. Every bid and card is checked against the rules, the
// 24 dealt cards are checked after every step and the points of every hand against the scores.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/pitch/pitchai.h"
#include "Card/pitch/pitchgame.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/pitch/pitchhooks.h"
#include "Card/pitch/pitchstate.h"

// The transcript hashes every bid and play, in order.
struct PitchSelfPlayResult : CardSelfPlayResult {
    int steps = 0;  // steps of the flow
    int hands = 0;
    int passedOut = 0;
    int bids = 0;
    int cardsPlayed = 0;
    int remarks = 0;
    int winAnimations = 0;
    int fallbacks = 0;
    int64_t slowestStepNs = 0;  // with TimeSteps: the longest step of the flow, in processor time
    int scores[PITCH_NUM_PLAYERS] = {};
    PitchGameData statistics;  // the profile block after the game
    // With a save step: the saved-game bytes and the stand-in human's generator at that step,
    // and the hash of every bid and play after it.
    std::vector<uint8_t> saved;
    uint64_t savedStream = 0;
    uint64_t restTranscript = kTranscriptStart;
};

class PitchSelfPlay : public PitchHooks, private CardSelfPlay<PitchSelfPlayResult> {
public:
    // With humanSouth, South is a stand-in human drawing from its own generator.
    PitchSelfPlay(const PitchGameData& options, bool humanSouth);

    // One game from the seed. With saveStep >= 0 the game is saved at that step of the flow and
    // the application's generator reseeded with restSeed, so that a restored game can be run on
    // from the same point with the same draws.
    PitchSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes into fresh objects, run on to its end with the stand-in's
    // generator at `stream` and the application's reseeded with restSeed.
    PitchSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, uint64_t stream, int32_t restSeed);

    // Times every step of the flow (a step holds at most one decision of the computer player).
    void TimeSteps(bool on) { m_bTimeSteps = on; }

    // PitchHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return seat == PITCH_SOUTH && m_bHumanSouth; }
    bool IsPlayerAI(int seat) override { return PitchState::IsSeat(seat) && !IsPlayerHuman(seat); }
    int GetRandomAIPlayer() override { return PITCH_WEST; }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;
    bool PlayWinAnimation(int winner) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }

private:
    // The computer player, with every bid checked before the flow records it.
    class CheckedPlayer : public PitchPlayer {
    public:
        CheckedPlayer(PitchSelfPlay& owner, PitchAI& ai) : m_owner(owner), m_ai(ai) {}
        int ChooseBid(int seat, int skill) override;
        CardCode ChooseCard(int seat, int skill) override { return m_ai.ChooseCard(seat, skill); }
        bool ChooseLine(int event, LineRequest& line, bool& smudgeRemarkMade) override {
            return m_ai.ChooseLine(event, line, smudgeRemarkMade);
        }

    private:
        PitchSelfPlay& m_owner;
        PitchAI& m_ai;
    };

    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    bool MoveHuman();
    int Draw(int limit);
    void CheckPack();
    void CheckScores();

    PitchGameData m_options;
    bool m_bHumanSouth;
    uint8_t m_block[PITCH_GAME_DATA_SIZE] = {};
    std::unique_ptr<PitchState> m_pState;
    std::unique_ptr<PitchAI> m_pAI;
    std::unique_ptr<CheckedPlayer> m_pPlayer;
    std::unique_ptr<PitchGame> m_pGame;
    uint64_t m_nStream = 0;
    bool m_bTimeSteps = false;
    int m_anHandStartScores[PITCH_NUM_PLAYERS] = {};
};
