// Whole Euchre games played headless from a seed through the real room script's states, with
// four computer players and the room's calls answered at once. Every bid and card is checked
// against the rules, the 24 cards are checked whole after every step, and the standings after
// every hand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchrehooks.h"

struct EuchreSelfPlayResult : CardSelfPlayResult {
    int steps = 0;
    int hands = 0;
    int thrownIn = 0;
    int bids = 0;
    int alones = 0;
    int cardsPlayed = 0;
    int lines = 0;
    int scores[2] = {};  // south and north, west and east
    int fallbacks = 0;
    EuchreGameData statistics;  // the profile block after the game
    // With a save step: the saved-game bytes, and the hash of the moves after it.
    std::vector<uint8_t> saved;
    uint64_t restTranscript = kTranscriptStart;
    int64_t slowestDecisionNs = 0;
};

class EuchreSelfPlay : public EuchreHooks, private CardSelfPlay<EuchreSelfPlayResult> {
public:
    explicit EuchreSelfPlay(const EuchreGameData& options);

    // One game from the seed. With saveStep >= 0 the game is saved at the first step from that
    // one on where it can be saved, and the generator reseeded with restSeed, so that a restored game can be
    // run on from the same point with the same draws.
    EuchreSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes, run on to its end with the generator seeded with restSeed.
    EuchreSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);
    // Each bid, discard and card decision is timed (slowestDecisionNs).
    void TimeDecisions(bool on) { m_bTime = on; }

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < EUCHRE_NUM_PLAYERS; }
    void SetScriptState(int state, int ticks) override;
    int GetScriptState() override { return m_nNext; }
    int GetCurrentScriptState() override { return m_nCurrent; }
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    bool PlayWinAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;

private:
    std::string FailContext() const override;
    void Run(int saveStep, int32_t restSeed);
    void Step();
    void CheckDeck();
    void CheckBid();
    void CheckPlay();
    void CheckSave();

    uint8_t m_block[EUCHRE_GAME_DATA_SIZE] = {};
    uint8_t m_save[EUCHRE_SAVE_BLOCK_SIZE] = {};
    // The deck as read after the step, for the deck check and the record.
    EuchreDeckTable m_deck;
    // The deck's codes the pack check last passed.
    uint8_t m_passedCodes[EUCHRE_DECK_SIZE] = {};
    bool m_bCodesPassed = false;
    // The records of the positions the saved-game check passed last.
    EuchrePassedRecords m_passed;
    std::unique_ptr<Euchre_Game> m_pGame;
    int m_nNext = 0;
    int m_nCurrent = -1;
    // The history checkpoints written while the position could not be saved, a bit each.
    uint32_t m_nHistoryChanges = 0;
    bool m_bFirstCheck = true;
    bool m_bTime = false;
};
