// Whole War games played headless from a seed through the real turn flow at pace 0: the room's
// calls are answered at once, a stand-in clicks for each human seat, and the 52 cards and the
// record's limits are checked after every step.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardblock.h"
#include "Card/cardselfplay.h"
#include "Card/war/warai.h"
#include "Card/war/wargame.h"
#include "Card/war/wargamedata.h"
#include "Card/war/warroomhooks.h"
#include "Card/war/warstate.h"

// The live record as written, for the check after each step: the record's own reader accepts it.
struct WarWrittenRecord {
    std::array<uint8_t, WAR_RECORD_SIZE> bytes;
    static bool IsUsable(const WarWrittenRecord& r) {
        return WarRecord::Accepts(r.bytes.data(), r.bytes.size());
    }
};

struct WarSelfPlayOptions {
    int warsToWin = 6;
    bool humanSouth = false;  // a stand-in clicks for south; else the computer plays it
    bool humanNorth = false;
    bool rewards = false;
    const uint8_t* profile = nullptr;  // both seats' profile block, else one of the options above
};

// The transcript hashes every card played, in order.
struct WarSelfPlayResult : CardSelfPlayResult {
    int result = WAR_RESULT_NONE;
    int plays = 0;
    int battles = 0;
    int wars = 0;
    int warsWon[WAR_NUM_PLAYERS] = {};
    int rewards = 0;
    WarGameData statistics[WAR_NUM_PLAYERS];  // each seat's profile block after the game
    int saves[WAR_NUM_PLAYERS] = {};
    std::vector<uint8_t> saved;  // the game saved part way, when asked
    uint64_t restTranscript = kTranscriptStart;
};

class WarSelfPlay : public WarRoomHooks, private CardSelfPlay<WarSelfPlayResult> {
public:
    explicit WarSelfPlay(const WarSelfPlayOptions& options);

    // With saveStep >= 0 the game is saved before that step of the flow and the generator
    // reseeded with restSeed.
    WarSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored and played on to its end, the generator seeded with restSeed; an
    // error when the save is refused.
    WarSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);

    uint8_t* GetGameData() override { return m_blocks[WAR_SOUTH]; }
    bool IsPlayerHuman(int seat) override;
    bool IsPlayerAI(int seat) override {
        return (seat == WAR_SOUTH || seat == WAR_NORTH) && !IsPlayerHuman(seat);
    }
    uint8_t* GetSeatGameData(int seat) override;
    void SaveSeatPlayer(int seat) override;
    bool AreRewardsEnabled() override { return m_options.rewards; }
    void AwardReward(int seat, int id) override;
    void CueRoomScript(int ticks) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    bool PlayWinAnimation(int winner) override;
    void StartPlayCardAnimation(const WarPlay& play) override;
    void ShowGameOver() override;

private:
    std::string FailContext() const override;
    // A new game's pieces, the generator seeded.
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void CheckPosition();

    WarSelfPlayOptions m_options;
    uint8_t m_blocks[WAR_NUM_PLAYERS][WAR_GAME_DATA_SIZE] = {};
    std::unique_ptr<WarState> m_pState;
    std::unique_ptr<WarAI> m_pAI;
    std::unique_ptr<WarGame> m_pGame;
    UsableOnChange<WarWrittenRecord> m_recordCheck;
};
