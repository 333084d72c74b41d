// Whole Pinochle games played headless from a seed through the room script's states, with a
// computer player in every seat and the room's calls answered at once. Every card is checked
// against the rules and every meld list against the meld points.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochletable.h"

struct PinochleSelfPlayResult : CardSelfPlayResult {
    int hands = 0;
    // With a save step: the saved-game bytes, and the hash of the moves after it.
    std::vector<uint8_t> saved;
    uint64_t restTranscript = kTranscriptStart;
    int cardsPlayed = 0;
    // The steps of the flow, the saving one at most this many, and those at which a hand was
    // yet to be shuffled and dealt (a new game's first, each hand's after the standings).
    int steps = 0;
    std::vector<int> handStartSteps;
    // With SaveEvery: the game saved at each such step, played on as is.
    std::vector<std::vector<uint8_t>> everySaved;
    int scores[4] = {};
    int64_t slowestDecisionNs = 0;
};

class PinochleSelfPlay : public PinochleComputerHooks, private CardSelfPlay<PinochleSelfPlayResult> {
public:
    explicit PinochleSelfPlay(const PinochleGameData& options);
    ~PinochleSelfPlay() override;

    // One game from the seed; with saveStep >= 0 the game is saved at that step of the flow
    // into the result's `saved`, and the application's generator seeded with restSeed and the
    // table's again from it, as a restore does: the moves after are the rest of the game.
    PinochleSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes with the application's generator seeded with restSeed,
    // run on to its end: the same rest as the game saved with that restSeed.
    PinochleSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);
    // The games played next are saved at steps first, first + stride, ... into everySaved.
    void SaveEvery(int stride, int first) {
        m_nSaveStride = stride;
        m_nFirstSave = first;
    }
    // Each bid, trump, meld and card decision is timed (slowestDecisionNs).
    void TimeDecisions(bool on) { m_bTime = on; }

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < PINOCHLE_MAX_PLAYERS; }
    void CueRoomScript(int) override { Cue(); }
    void ShowStandings(bool gameOver) override;

    int ChooseBid(PinochleGame& game, int player) override;
    int ChooseTrump(PinochleGame& game, int player) override;
    void CountMeld(PinochleGame& game, int player) override;
    int FindNextMeld(PinochleGame& game, int player) override;
    PinochleCard* ChooseCard(PinochleGame& game, int player) override;

protected:
    PinochleAI* GetComputerPlayer() override { return m_pAI.get(); }

private:
    std::string FailContext() const override;
    int64_t Now() const;
    void Took(int64_t start);
    void Run(int saveStep, int32_t restSeed);
    // The position after a step: the live record, and each checkpoint written since the last
    // look, as the saved-game check reads them.
    void CheckPosition();

    uint8_t m_block[PINOCHLE_GAME_DATA_SIZE] = {};
    std::unique_ptr<PinochleGame> m_pGame;
    std::unique_ptr<PinochleAI> m_pAI;
    bool m_bTime = false;
    int m_nSaveStride = 0;
    int m_nFirstSave = 0;
    bool m_bStandings = false;
    bool m_bGameOver = false;
    PinochleState m_live;
    // The live position last taken.
    PinochleState m_passedLive;
    bool m_bLivePassed = false;
    PinochleState m_checked[PINOCHLE_HISTORY_CHECKPOINTS];
    // The game's checkpoint writes at the last look, once m_checked holds its checkpoints.
    bool m_bCheckpointsSeen = false;
    uint32_t m_nCheckpointWritesSeen = 0;
};
