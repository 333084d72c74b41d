// Whole Spades games played headless from a seed: four computer seats deciding through the
// seeded stand-in, with the turn flow's room calls answered at once. Every play is checked
// against the rules, the pack is checked whole after every step and every standings column
// against the score it ends with.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadeshooks.h"
#include "Card/spades/spadesplayer.h"
#include "Card/spades/spadesstate.h"

// The transcript hashes every bid and play, in order.
struct SpadesSelfPlayResult : CardSelfPlayResult {
    int steps = 0;  // steps of the flow
    int hands = 0;
    int bids = 0;
    int cardsPlayed = 0;
    int claims = 0;
    int announcements = 0;
    int winAnimations = 0;
    int scores[SPADES_NUM_TEAMS] = {};
    SpadesGameData statistics;  // the profile block after the game
    // With a save step: the saved-game bytes and the stand-in's generator at that step, and the
    // hash of every bid and play after it.
    std::vector<uint8_t> saved;
    uint64_t savedStream = 0;
    uint64_t restTranscript = kTranscriptStart;
};

class SpadesSelfPlay : public SpadesHooks, private CardSelfPlay<SpadesSelfPlayResult> {
public:
    explicit SpadesSelfPlay(const SpadesGameData& options);

    // One game from the seed. With saveStep >= 0 the game is saved at that step of the flow and
    // the application's generator reseeded with restSeed, so that a restored game can be run on
    // from the same point with the same draws.
    SpadesSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes, run on to its end with the stand-in's generator at
    // `stream` and the application's reseeded with restSeed.
    SpadesSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, uint64_t stream, int32_t restSeed);

    // SpadesHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int) override { return true; }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;
    bool PlayWinAnimation(int winner) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }

private:
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void Record(uint64_t move);
    void CheckPack();
    void CheckStandings();

    uint8_t m_block[SPADES_GAME_DATA_SIZE] = {};
    std::unique_ptr<SpadesState> m_pState;
    std::unique_ptr<SpadesRandomPlayer> m_pPlayer;
    std::unique_ptr<SpadesGame> m_pGame;
    bool m_bAfterSave = false;
};
