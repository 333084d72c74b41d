// Whole Cribbage games played headless from a seed: computer seats deciding through the
// computer player, human seats played by a scripted stand-in that picks legal cards at random
// and counts its own hands right or wrong, and every animation and dialog of the table answered
// at once. Every play is checked against the rules, the count and the pack after every step,
// and the scores and statistics at every game's end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbagehooks.h"
#include "Card/cribbage/cribbagestate.h"

struct CribbageSelfPlayOptions {
    int humans = 1;       // seats 0 .. humans - 1 are the scripted human's
    int games = 1;        // the run ends with the standings of this game
    int wrongCounts = 3;  // one human count in this many is wrong; 0 never
};

// The transcript hashes every discard, play, go point and entry, in order.
struct CribbageSelfPlayResult : CardSelfPlayResult {
    int steps = 0;
    int games = 0;
    int hands = 0;
    int matches = 0;  // seven-game matches finished
    int cardsPlayed = 0;
    int goPoints = 0;
    int refusedPlays = 0;  // the human's unplayable cards the rules refused
    int mugginsEntries = 0;
    int wrongEntries = 0;
    int quickEntries = 0;
    int quickCounts = 0;
    int remarks = 0;
    int winAnimations = 0;
    int scores[CRIBBAGE_NUM_PLAYERS] = {};
    CribbageGameData statistics;  // the profile block after the run
    // With a save step: the saved-game bytes at that step, and the hash of every move after it.
    std::vector<uint8_t> saved;
    uint64_t restTranscript = kTranscriptStart;
};

class CribbageSelfPlay : public CribbageHooks, private CardSelfPlay<CribbageSelfPlayResult> {
public:
    CribbageSelfPlay(const CribbageGameData& options, const CribbageSelfPlayOptions& run);

    // The run from the seed. With saveStep >= 0 the game is saved at that step of the flow and
    // the generators reseeded with restSeed, so that a restored game runs on the same way.
    CribbageSelfPlayResult PlayGames(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes, run on to the run's end with the generators seeded by
    // restSeed.
    CribbageSelfPlayResult ResumeGames(const std::vector<uint8_t>& saved, int32_t restSeed);

    // CribbageHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return seat >= 0 && seat < m_run.humans; }
    bool IsPlayerAI(int seat) override { return seat >= m_run.humans && seat < CRIBBAGE_NUM_PLAYERS; }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    void CueRoomScript(int ticks) override;
    void ShowStandings(bool gameOver) override;
    bool PlayWinAnimation(int winner) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    void StartDealAnimation() override;
    void StartCribAnimation(int seat, CardCode card1, CardCode card2) override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartPegAnimation(bool switchPlayer, bool otherPlayer, bool muggins) override;
    void OpenHandScoreDialog(bool isCrib) override;
    void OpenMugginsDialog(int points, bool isCrib) override;
    void OpenQuickMugginsDialog(int seat, int points, bool isCrib) override;
    void OpenQuickCountsDialog() override;

private:
    std::string FailContext() const override;
    void Build(int32_t seed);
    // The human stand-in's draws from the seed.
    void SeedHuman(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    // The scripted human's move when the flow waits; false when it has none.
    bool HumanMove();
    int Draw(int limit);
    // The human's entry for a count: right, or now and then off by a few points.
    int HumanEntry(int points);
    void CheckPosition();

    CribbageSelfPlayOptions m_run;
    uint8_t m_block[CRIBBAGE_GAME_DATA_SIZE] = {};
    std::unique_ptr<CribbageState> m_pState;
    std::unique_ptr<CribbageAI> m_pAI;
    std::unique_ptr<CribbageGame> m_pGame;
    uint64_t m_nHumanSeed = 0;
    bool m_bResumed = false;  // the run went on from a saved game
    int m_nGamesAtStart = 0;  // the profile's games played when the run began
};
