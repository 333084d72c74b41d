// Whole Canasta games played headless from a seed: four computer seats, the turn flow's room
// calls answered at once. Every take, meld and discard is checked against the rules just before
// it is made, every planned move must be carried out whole, and the position is checked after
// every step (the 108 cards once, counters and flags in range, valid melds at each discard).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastagamedata.h"
#include "Card/canasta/canastahooks.h"
#include "Card/canasta/canastastate.h"
#include "Card/cardselfplay.h"

// The transcript hashes every deal and every single play, in order.
struct CanastaSelfPlayResult : CardSelfPlayResult {
    int steps = 0;
    int hands = 0;
    int draws = 0;
    int pileTakes = 0;
    int melds = 0;
    int discards = 0;
    int questions = 0;
    int remarks = 0;
    int scores[CANASTA_NUM_TEAMS] = {};
    CanastaSettings statistics;  // the profile block after the game
    // With a save step: the saved-game bytes at that step, the three copies just after the
    // restore, and the hash of every move after it.
    std::vector<uint8_t> saved;
    uint64_t restTranscript = kTranscriptStart;
};

class CanastaSelfPlay : public CanastaHooks,
                        public CanastaPlayObserver,
                        private CardSelfPlay<CanastaSelfPlayResult> {
public:
    explicit CanastaSelfPlay(const CanastaSettings& options);

    // One game to 5,000 from the seed. With saveStep >= 0 the game is saved at that step of the
    // flow and the generator reseeded with restSeed.
    CanastaSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes, run on to its end with the generator seeded by restSeed.
    CanastaSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed);
    // After ResumeGame: whether the three copies were the saved bytes right after the restore.
    bool RestoredCopiesMatched() const { return m_bCopiesMatched; }

    // CanastaHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < CANASTA_NUM_SEATS; }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    bool IsSpeechOn() override { return true; }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartMoveAnimation(const CanastaMove& move) override;
    void ShowStandings(bool gameOver) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

    // CanastaPlayObserver.
    void BeforePlay(int kind, int seat, CardCode card, int row) override;

private:
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void CheckPosition();
    std::string FailContext() const override;

    uint8_t m_block[CANASTA_GAME_DATA_SIZE] = {};
    std::unique_ptr<CanastaState> m_pState;
    std::unique_ptr<CanastaAI> m_pAI;
    std::unique_ptr<CanastaGame> m_pGame;
    bool m_bCopiesMatched = false;
};
