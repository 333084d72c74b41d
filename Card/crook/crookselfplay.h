// Whole Crook games played headless from a seed through the real turn flow: the room's calls
// are answered at once (deals without flights, standings closed at once), a stand-in plays
// south's clicks and buttons from the computer player's choices when south is human, and the
// 40 cards, the legality of every move and the record's limits are checked after every step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/crook/crookai.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookhooks.h"
#include "Card/crook/crookstate.h"

struct CrookSelfPlayOptions {
    int players = 4;
    int variation = CROOK_QUICK_PLAY;
    bool humanSouth = false;
    bool rewards = false;
    const uint8_t* profile = nullptr;  // the profile block, else one of the options above
};

// The transcript hashes each step's position: the seat, its selections and the piles' sizes.
struct CrookSelfPlayResult : CardSelfPlayResult {
    int hands = 0;
    int moves = 0;
    int builds = 0;
    int refills = 0;
    int scores[CROOK_NUM_PLAYERS] = {};
    int rewards = 0;
    int saves = 0;
    CrookGameData statistics;
    std::vector<uint8_t> saved;  // the game saved part way, when asked
    uint64_t restTranscript = kTranscriptStart;
};

class CrookSelfPlay : public CrookHooks, private CardSelfPlay<CrookSelfPlayResult> {
public:
    explicit CrookSelfPlay(const CrookSelfPlayOptions& options) : m_options(options) {}

    // With saveStep >= 0 the game is saved before that step of the flow and the generator
    // reseeded with restSeed.
    CrookSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored and played on to its end, the generator seeded with restSeed; an
    // error when the save is refused.
    CrookSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return seat == 0 && m_options.humanSouth; }
    bool IsPlayerAI(int seat) override {
        return seat >= 0 && seat < m_options.players && !IsPlayerHuman(seat);
    }
    void SaveCurrentPlayer() override { m_result.saves++; }
    bool AreRewardsEnabled() override { return m_options.rewards; }
    void AwardReward(int seat, int id) override;
    void PlaySound(int sound, int priority) override;
    int CountOccupiedPlayers() override { return m_options.players; }
    void CueRoomScript(int ticks) override { Cue(); }
    bool PlayWinAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;
    void StartDeal() override;
    void StartRefill() override;

private:
    std::string FailContext() const override;
    // A new game's pieces, the generator seeded.
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    // South's clicks and buttons; false when south has nothing to do.
    bool PlayHuman();
    void CheckStep();

    CrookSelfPlayOptions m_options;
    uint8_t m_block[CROOK_GAME_DATA_SIZE] = {};
    std::unique_ptr<CrookState> m_pState;
    std::unique_ptr<CrookAI> m_pAI;
    std::unique_ptr<CrookGame> m_pGame;
    bool m_bStandingsUp = false;
    int m_nConsumed = 0;  // hand cards a build used up
    int m_nBuildTotal = 0;
    // The turn and hand card a restored game had selected: a player's choice, not the stand-in's.
    int m_nRestoredTurn = -1;
    int m_nRestoredSelection = -1;
};
