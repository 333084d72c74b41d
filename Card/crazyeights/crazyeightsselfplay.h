// Whole Crazy Eights games played headless from a seed: computer seats, and stand-in humans
// that pick uniformly among their legal moves, with the turn flow's room calls answered at once.
// Every move is checked against the rules and the pack is checked whole after every change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsgame.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsroomhooks.h"
#include "Card/crazyeights/crazyeightsstate.h"

struct CrazySelfPlaySetup {
    int seats = 4;                       // players in seats 0 .. seats - 1
    bool empty[CRAZY_NUM_PLAYERS] = {};  // seats among those left empty
    bool human[CRAZY_NUM_PLAYERS] = {};  // stand-in humans
    CrazyGameData options;               // every profile block starts as this
};

// The transcript hashes every move, in order.
struct CrazySelfPlayResult : CardSelfPlayResult {
    int hands = 0;
    int blockedHands = 0;
    int plays = 0;
    int draws = 0;
    int suitsNamed = 0;
    int reshuffles = 0;
    int drawnCardPasses = 0;  // Mau-Mau: passes on a playable drawn card
    int remarks = 0;
    int prompts = 0;  // hot-seat boxes
    int winAnimations = 0;
    int winner = -1;
    int scores[CRAZY_NUM_PLAYERS] = {};
    int statisticsSaves[CRAZY_NUM_PLAYERS] = {};
    CrazyGameData statistics[CRAZY_NUM_PLAYERS];  // each seat's profile block after the game
    std::vector<uint8_t> saved;                   // the game saved part way, when asked
};

class CrazySelfPlay : public CrazyRoomHooks, private CardSelfPlay<CrazySelfPlayResult> {
public:
    explicit CrazySelfPlay(const CrazySelfPlaySetup& setup);

    // With saveStep >= 0 the game is saved as the room saves it before that step of the flow and
    // the generator reseeded with restSeed.
    CrazySelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored and played on to its end, the generator seeded with restSeed; an
    // error when the save is refused.
    CrazySelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);

    // CrazyStateHost and CrazyRoomHooks.
    uint8_t* GetGameData() override { return m_blocks[0]; }
    bool IsPlayerEmpty(int seat) override { return seat < 0 || seat >= m_setup.seats || m_setup.empty[seat]; }
    bool IsPlayerHuman(int seat) override { return !IsPlayerEmpty(seat) && m_setup.human[seat]; }
    bool IsPlayerAI(int seat) override { return !IsPlayerEmpty(seat) && !m_setup.human[seat]; }
    const char* GetPlayerName(int seat) override;
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartChooseSuitAnimation(int suit) override;
    void ShowStandings(bool gameOver) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int ticks) override;
    bool PlayWinAnimation(int winner) override;
    int GetPaceSetting(int kind) override { return kind == 2 ? 30 : 3; }
    uint8_t* GetSeatGameData(int seat) override;
    void SaveSeatPlayer(int seat) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

private:
    // A new game's pieces, the generator seeded.
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void CheckPack();
    // The stand-in human's move while the flow waits for it.
    void ActForHuman();

    CrazySelfPlaySetup m_setup;
    uint8_t m_blocks[CRAZY_NUM_PLAYERS][CRAZY_GAME_DATA_SIZE] = {};
    std::unique_ptr<CrazyState> m_pState;
    std::unique_ptr<CrazyAI> m_pAI;
    std::unique_ptr<CrazyGame> m_pGame;
    int m_nScoresBefore[CRAZY_NUM_PLAYERS] = {};
};
