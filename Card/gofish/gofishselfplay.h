// Whole Go Fish games played headless from a seed: a stand-in room runs each animation script's
// moves at once and answers the room's other calls, computer players take every computer seat,
// and South is either a computer or a stand-in human who clicks at random. Every request and
// the whole pack are checked after each step of the flow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishroomhooks.h"
#include "Card/gofish/gofishstate.h"
#include "kivlib/kivscript.h"

struct GoFishSelfPlayOptions {
    int skill = GOFISH_SKILL_POOR;
    bool humanSouth = false;  // else the shell's demonstration plays every seat
    bool speechOn = false;
};

// The transcript hashes the deal and every move, in order.
struct GoFishSelfPlayResult : CardSelfPlayResult {
    int steps = 0;
    int turns = 0;
    int asks = 0;
    int cardsHandedOver = 0;
    int fishes = 0;
    int fishedAskedRank = 0;
    int refills = 0;
    int nobodyToAsk = 0;  // turns begun with cards while no other seat held any
    int books[GOFISH_NUM_PLAYERS] = {};
    int rewards = 0;
    GoFishGameData statistics;   // the profile block after the game
    std::vector<uint8_t> saved;  // the game saved part way, when asked
};

class GoFishSelfPlay : public GoFishRoomHooks, private CardSelfPlay<GoFishSelfPlayResult> {
public:
    explicit GoFishSelfPlay(const GoFishSelfPlayOptions& options);
    ~GoFishSelfPlay() override;

    // Seeds the generator and plays one game from its deal to the standings. With saveStep >= 0
    // the game is saved as the room saves it before that step of the flow, and the generator
    // reseeded with restSeed.
    GoFishSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored as the room restores it and played on to the standings, the
    // generator seeded with restSeed; an error when the save is refused.
    GoFishSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);

    // In steps, for tests that lay out a position: Begin seeds and starts a new game (the room
    // script is cued for the deal); Step runs one cue or one human decision and checks the
    // position; Run steps until the standings. Each returns false once an error is recorded.
    void Begin(int32_t seed);
    bool Step();
    bool Run();
    // Step with the save before saveStep.
    bool Step(int saveStep, int32_t restSeed);
    const GoFishSelfPlayResult& Result() const { return m_result; }
    GoFishState& State() { return *m_pState; }
    GoFishGame& Game() { return *m_pGame; }
    GoFishAI& AI() { return *m_pAI; }
    // Cues the room script, as the end of a script would.
    void CueRoom(int ticks);
    // Ranks whose book is on the table, one bit each (rank - TWO); the pack check needs them.
    void SetBookedRanks(uint32_t ranks) { m_nBookedRanks = ranks; }

    // GoFishStateHost and GoFishRoomHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsDemoRunning() override { return !m_options.humanSouth; }
    bool IsPlayerHuman(int seat) override { return m_options.humanSouth && seat == 0; }
    bool IsPlayerAI(int seat) override { return !IsPlayerHuman(seat); }
    kivScript* GetRoomScript() override { return &m_roomScript; }
    void CueRoomScript(int ticks) override { CueRoom(ticks); }
    void WaitForCue() override { m_roomScript.SetNextStateTicks(1, -1); }
    void StartDealAnimation() override;
    void StartRemoveFourOfAKindAnimation(int i1, int i2, int i3, int i4) override;
    void StartAskForCardsAnimation() override;
    void StartFishForCardsAnimation(int fish) override;
    void StartRefillEmptyHandAnimation() override;
    void RefreshDisplay() override;
    void ShowStandings(bool gameOver) override;
    bool IsFishCatchable(int fish) override { return fish >= 0 && fish < 5; }
    int GetFishX(int fish) override;
    bool IsSpeechOn() override { return m_options.speechOn; }
    bool SayLine(const LineRequest& request, kivScript* script, int delay) override;
    int GetPaceSetting(int kind) override;
    bool AreRewardsEnabled() override { return true; }
    void AwardReward(int seat, int id) override;

private:
    // The room script of the stand-in room: a cue is noted and runs the next step.
    class RoomScript : public kivScript {
    public:
        explicit RoomScript(GoFishSelfPlay& play) : m_play(play) {}
        int32_t SetTimer(int32_t ticks) override {
            m_play.Cue();
            return ticks;
        }

    private:
        GoFishSelfPlay& m_play;
    };

    std::string FailContext() const override;
    // The pieces of a game, the generator seeded and the tracking cleared; no game started.
    void Build(int32_t seed);
    void RunRefill();
    void RunGoFish();
    bool PlayHumanTurn();
    void CheckPosition();
    // The card-by-card check, which records the first fault CheckPosition found.
    void NameFault();
    void CheckEnd();

    GoFishSelfPlayOptions m_options;
    uint8_t m_block[GOFISH_GAME_DATA_SIZE] = {};
    RoomScript m_roomScript{*this};
    std::unique_ptr<GoFishState> m_pState;
    std::unique_ptr<GoFishAI> m_pAI;
    std::unique_ptr<GoFishGame> m_pGame;
    uint32_t m_nBookedRanks = 0;
    int m_nLastTurn = 0;
    // Each hand as its last sort left it; an unchanged hand needs no sort.
    CardCode m_aSortedHands[GOFISH_NUM_PLAYERS][GOFISH_MAX_HAND_SIZE] = {};
};
