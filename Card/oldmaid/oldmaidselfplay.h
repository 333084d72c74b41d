// Whole Old Maid games played headless from a seed, with the turn flow's room calls answered at
// once: the animation scripts apply their moves through the game's move operations, and a
// stand-in for the human's clicks can take South. Checks every move and the position's
// invariants after every step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/oldmaid/oldmaidai.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidroomhooks.h"
#include "Card/oldmaid/oldmaidstate.h"

struct OldMaidSelfPlayOptions {
    bool humanSouth = false;  // South clicks like a human would; else four computer seats
    bool tutorial = false;    // the signed-in player's tutorial mode
};

// The transcript hashes the deal, every pick and every pair, in order.
struct OldMaidSelfPlayResult : CardSelfPlayResult {
    int steps = 0;
    int turns = 0;
    int picks = 0;
    int pairs = 0;
    int loser = -1;
    int cardsLeft = 0;
    int lines = 0;               // remarks spoken while the human waited
    int hintSounds = 0;          // tutorial voice prompts played
    OldMaidGameData statistics;  // the profile block after the game
    std::vector<uint8_t> saved;  // the game saved part way, when asked
};

class OldMaidSelfPlay : public OldMaidRoomHooks, private CardSelfPlay<OldMaidSelfPlayResult> {
public:
    explicit OldMaidSelfPlay(const OldMaidSelfPlayOptions& options);

    // With saveStep >= 0 the game is saved as the room saves it before that step of the flow and
    // the generator reseeded with restSeed.
    OldMaidSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A saved game restored as the room restores it and played on to its end, the generator
    // seeded with restSeed; an error when the save is refused.
    OldMaidSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);

    // OldMaidStateHost and OldMaidRoomHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return m_options.humanSouth && seat == OLDMAID_SOUTH; }
    bool IsPlayerAI(int seat) override { return !IsPlayerHuman(seat); }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartPickCardAnimation(int displaySlot, int cardSlot) override;
    void StartRemovePairAnimation(int first, int second) override;
    void StartHandDoneAnimation() override;
    void ShowStandings(bool atGameOver) override;
    void SetCardHighlight(int seat, int slot, bool on) override;
    bool IsCardHighlighted(int seat, int slot) override;
    void PlaySound(int sound, int priority) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    int GetPaceSetting(int kind) override;

private:
    // A new game's pieces, the generator seeded.
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    // The stand-in human's clicks while the flow waits for South.
    void PlayHuman();
    void CheckPosition();

    OldMaidSelfPlayOptions m_options;
    uint8_t m_block[OLDMAID_GAME_DATA_SIZE] = {};
    std::unique_ptr<OldMaidState> m_pState;
    std::unique_ptr<OldMaidAI> m_pAI;
    std::unique_ptr<OldMaidGame> m_pGame;
    bool m_highlights[OLDMAID_NUM_PLAYERS][OLDMAID_HAND_SLOTS] = {};
    int m_nLastTurn = 0;
};
