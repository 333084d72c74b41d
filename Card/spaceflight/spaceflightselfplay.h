// Whole SpaceFlight games played headless from a seed through the real turn flow: the room's
// calls are answered at once, a stand-in clicks for each human seat (twice on the computer
// player's choice, Yes to every question), and after every step the 106 cards, the flow and the
// go remedies are checked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/spaceflight/spaceflightai.h"
#include "Card/spaceflight/spaceflightgame.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightroomhooks.h"
#include "Card/spaceflight/spaceflightstate.h"

struct SpaceFlightSelfPlayOptions {
    int players = 2;
    bool humanSeats[SPACE_FLIGHT_NUM_SEATS] = {};
    bool rewards = false;
    const uint8_t* profile = nullptr;  // the profile block, else the defaults
};

// The transcript hashes every card chosen and played, in order.
struct SpaceFlightSelfPlayResult : CardSelfPlayResult {
    int hands = 0;
    int plays = 0;
    int discards = 0;
    int fires = 0;
    int questions = 0;
    int rewards = 0;
    int gameTotals[SPACE_FLIGHT_NUM_TEAMS] = {};
    SpaceFlightGameData statistics;  // the signed-in player's block after the game
    std::vector<uint8_t> saved;      // the game saved part way, when asked
    uint64_t restTranscript = kTranscriptStart;
};

class SpaceFlightSelfPlay : public SpaceFlightRoomHooks, private CardSelfPlay<SpaceFlightSelfPlayResult> {
public:
    explicit SpaceFlightSelfPlay(const SpaceFlightSelfPlayOptions& options) : m_options(options) {}

    // With saveStep >= 0 the game is saved before that step of the flow and the generator
    // reseeded with restSeed.
    SpaceFlightSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored and played on to its end, the generator seeded with restSeed; an
    // error when the save is refused.
    SpaceFlightSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override;
    bool IsPlayerAI(int seat) override;
    bool AreRewardsEnabled() override { return m_options.rewards; }
    void AwardReward(int seat, int id) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    int CountSeatedPlayers() override { return m_options.players; }
    void CueRoomScript(int ticks) override;
    bool PlayWinAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;
    void StartDealAnimation() override;
    void StartDrawAnimation(int count) override;

private:
    std::string FailContext() const override;
    // A new game's pieces, the generator seeded.
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    // A stand-in human's click on its turn; false when it is no human's turn to choose.
    bool HumanMove();
    void Step();
    void CheckPosition();

    SpaceFlightSelfPlayOptions m_options;
    uint8_t m_block[SPACE_FLIGHT_GAME_DATA_SIZE] = {};
    std::unique_ptr<SpaceFlightState> m_pState;
    std::unique_ptr<SpaceFlightAI> m_pAI;
    std::unique_ptr<SpaceFlightGame> m_pGame;
    int m_nDiscardedBefore = 0;  // cards of the hand discarded before a restore
};
