// Four computer seats playing whole Hearts games headless from a seed, with the turn flow's
// room calls answered at once. Checks every play against the rules and the hand's invariants.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsroomhooks.h"
#include "Card/hearts/heartsstate.h"

// The transcript hashes every pass and play, in order.
struct HeartsSelfPlayResult : CardSelfPlayResult {
    int hands = 0;
    int cardsPlayed = 0;
    int illegalPlays = 0;
    int fallbacks = 0;  // plays where the computer fell back on the first legal card
    int claims = 0;
    int scores[HEARTS_NUM_PLAYERS] = {};
    int64_t slowestStepNs = 0;   // the longest single step of the flow, when timed (TimeSteps)
    HeartsGameData statistics;   // the profile block after the game
    std::vector<uint8_t> saved;  // the game saved part way, when asked
};

class HeartsSelfPlay : public HeartsRoomHooks, private CardSelfPlay<HeartsSelfPlayResult> {
public:
    // Options for the games; the statistics fields start as given and carry over between games.
    explicit HeartsSelfPlay(const HeartsGameData& options);

    // With saveStep >= 0 the game is saved as the room saves it before that step of the flow and
    // the generator reseeded with restSeed.
    HeartsSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored and played on to its end, the generator seeded with restSeed; an
    // error when the save is refused.
    HeartsSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);
    // Times each step of the flow (one decision at most) for slowestStepNs; off by default, as
    // the clock costs more than many a step.
    void TimeSteps(bool on) { m_bTimeSteps = on; }

    // HeartsStateHost and HeartsRoomHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int) override { return true; }
    unsigned GetComputerSeats() override { return 15u; }
    bool IsSaveBlocked() override { return false; }
    void CueRoomScript(int ticks) final;
    void StartDealAnimation() override;
    void StartPassAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void ShowStandings(bool) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

private:
    // A new game's pieces, the generator seeded.
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void CheckHand();
    // One step of the flow, timed for slowestStepNs.
    void TimedAdvance();

    uint8_t m_block[HEARTS_GAME_DATA_SIZE] = {};
    bool m_bTimeSteps = false;
    std::unique_ptr<HeartsState> m_pState;
    std::unique_ptr<HeartsAI> m_pAI;
    std::unique_ptr<HeartsGame> m_pGame;
};
