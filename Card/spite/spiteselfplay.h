// Whole Spite and Malice games played headless from a seed through the real turn flow: the
// room's animations are carried out at once, a stand-in plays south at random (clicks and drops)
// when south is human, and the 104 cards and the piles' limits are checked after every step.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardblock.h"
#include "Card/cardselfplay.h"
#include "Card/spite/spiteai.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spitegamedata.h"
#include "Card/spite/spiteroomhooks.h"
#include "Card/spite/spitestate.h"

// The live record as written, for the check after each step: the saved-game reader accepts it.
struct SpiteWrittenBlock {
    std::array<uint8_t, SPITE_BLOCK_SIZE> bytes;
    static bool IsUsable(const SpiteWrittenBlock& b) {
        return SpiteStateBlock::Accepts(b.bytes.data(), b.bytes.size());
    }
};

struct SpiteSelfPlayOptions {
    int centerPiles = 4;
    int scoringMode = SPITE_SINGLE_GAMES;
    int matchTarget = 25;
    int pace = 0;
    bool humanSouth = false;           // a stand-in plays random legal moves for south
    const uint8_t* profile = nullptr;  // the profile block, else one of the options above
    // Called before each step of the flow with the step's number, from 1.
    std::function<void(int step, SpiteState& state)> beforeStep;
};

// The transcript hashes every move, in order.
struct SpiteSelfPlayResult : CardSelfPlayResult {
    int hands = 0;
    int moves = 0;
    int passes = 0;
    int winner = -1;
    std::vector<int> firstMovers;  // the seat to move first in each hand dealt
    int scores[SPITE_NUM_PLAYERS] = {};
    SpiteGameData statistics;
    std::vector<uint8_t> saved;  // the game saved part way, when asked
    uint64_t restTranscript = kTranscriptStart;
};

class SpiteSelfPlay : public SpiteRoomHooks, private CardSelfPlay<SpiteSelfPlayResult> {
public:
    explicit SpiteSelfPlay(const SpiteSelfPlayOptions& options) : m_options(options) {}

    // With saveStep >= 0 the game is saved before that step of the flow and the generator
    // reseeded with restSeed.
    SpiteSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored and played on to its end, the generator seeded with restSeed; an
    // error when the save is refused.
    SpiteSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return seat == 0 && m_options.humanSouth; }
    bool IsPlayerAI(int seat) override { return (seat == 0 || seat == 1) && !IsPlayerHuman(seat); }
    int GetPaceSetting(int) override { return m_options.pace; }
    void CueRoomScript(int ticks) override;
    void ShowStandings(bool gameOver) override;
    void StartDeal() override;
    void StartMove(int seat, int from, int to) override;
    void StartRefill(int seat, bool discarded) override;

private:
    std::string FailContext() const override;
    // A new game's pieces, the generator seeded.
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void CheckPosition();
    bool PlayHuman();

    SpiteSelfPlayOptions m_options;
    uint8_t m_block[SPITE_GAME_DATA_SIZE] = {};
    std::unique_ptr<SpiteState> m_pState;
    std::unique_ptr<SpiteAI> m_pAI;
    std::unique_ptr<SpiteGame> m_pGame;
    std::unique_ptr<SpiteAI> m_pHumanMoves;
    UsableOnChange<SpiteWrittenBlock> m_blockCheck;
};
