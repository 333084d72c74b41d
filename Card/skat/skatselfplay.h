// Whole Skat games played headless from a seed: every seat a computer deciding through the
// random stand-in, the room's calls answered at once (every animation ends on the next step).
// Every bid, card and deal is checked against the rules after each step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card/skat/skatai.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skathooks.h"
#include "Card/skat/skatplayer.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/random.h"

struct SkatSelfPlayResult {
    bool finished = false;
    std::string error;  // the first broken rule, empty when none
    uint64_t transcript = 14695981039346656037ull;
    uint64_t restTranscript = 14695981039346656037ull;  // the moves after the save or the restore
    int hands = 0;
    int playedHands = 0;
    int steps = 0;
    int declarerWins = 0;  // suit, grand and Null hands the declarer won and made
    int declaredHands = 0;
    int humanDialogs = 0;  // with a human South: the dialogs and cards it answered
    int humanCards = 0;
    int64_t slowestStepNs = 0;  // with TimeSteps
    int scores[SKAT_NUM_PLAYERS] = {};
    std::vector<uint8_t> saved;  // with a save step: the saved game at that step
    std::vector<uint8_t> final;  // the saved game at the end
};

// The room's calls answered for SkatSelfPlay: animations and dialogs noted for its next step.
class SkatSelfPlayHooks : public SkatHooks {
public:
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return humanSouth && seat == 0; }
    bool IsPlayerAI(int seat) override { return SkatState::IsSeat(seat) && !IsPlayerHuman(seat); }
    void StartAnimation(int kind) override { animation = kind; }
    void ShowDialog(int kind) override { dialog = kind; }
    void CueAdvance(int ticks) override {}

    uint8_t block[SKAT_GAME_DATA_SIZE] = {};
    int animation = -1;
    int dialog = -1;
    bool humanSouth = false;
};

// Not polymorphic itself: the hooks are a member.
class SkatSelfPlay {
public:
    // The computer player at every seat, or with standIn the seeded random stand-in.
    explicit SkatSelfPlay(const SkatGameData& options, bool standIn = false);

    // One game from the seed; with saveStep >= 0 the game is saved at the first step from then
    // on where a room saves (from the deal to the last trick, the game not over), and the
    // generator reseeded with saveStep + 1.
    SkatSelfPlayResult PlayGame(int32_t seed, int saveStep = -1);
    // A game restored from saved bytes, with the generator seeded again, run on to its end.
    SkatSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, int32_t seed);
    // South a human whose dialogs and cards the random stand-in answers.
    void SetHumanSouth(bool on) { m_hooks.humanSouth = on; }
    // Times each step of the flow for slowestStepNs.
    void TimeSteps(bool on) { m_bTimeSteps = on; }

private:
    SkatSelfPlayResult Run(int saveStep);
    void Check();
    void AnswerDialog(int dialog);
    void HumanDiscards(int seat);
    void HumanPlays();
    void Fail(const std::string& what);
    void Mix(uint64_t value) {
        m_result.transcript = (m_result.transcript ^ value) * 1099511628211ull;
        if (m_bAfterSave) m_result.restTranscript = (m_result.restTranscript ^ value) * 1099511628211ull;
    }

    SkatSelfPlayHooks m_hooks;
    // Each game seeds it; until then it goes on from the application's generator.
    Random m_random{RandomInt(0x7fffffff)};
    SkatState m_state{&m_hooks};
    SkatRandomPlayer m_standIn{m_random};
    SkatAI m_ai;
    SkatPlayer& m_player;
    SkatGame m_game{m_state, m_hooks, m_player};
    bool m_bTimeSteps = false;
    bool m_bCounted = false;
    int m_nPassedBid = 0;  // the bid IsLegalBid last passed
    bool m_bStandIn = false;
    bool m_bHumanWaits = false;
    bool m_bAfterSave = false;
    SkatSelfPlayResult m_result;
};
