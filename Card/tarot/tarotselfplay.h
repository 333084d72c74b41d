// Whole Tarot games played headless from a seed: the computer seats decided by the computer
// player, and South either a computer too or a stand-in human answering the dialogs, the chien
// and poignee panels and the claim with random legal choices, the room's calls answered at once.
// Every play and discard is checked against the rules (a computer's discard holds no bout or roi,
// and a trump only when forced), the 78 cards after every step, and every hand's scores sum to
// zero.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/tarot/tarotai.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarothooks.h"
#include "Card/tarot/tarotrandomplayer.h"
#include "Card/tarot/tarotstate.h"

// The transcript hashes the deal, every bid, discard, declaration and play, in order.
struct TarotSelfPlayResult : CardSelfPlayResult {
    int steps = 0;  // steps of the flow
    int hands = 0;  // hands scored and shown
    int passedOut = 0;
    int petitSecs = 0;
    int poignees = 0;
    int miseres = 0;
    int cardsPlayed = 0;
    int remarks = 0;
    int takerHands = 0;  // hands a computer took
    int takerMade = 0;   // of them, contracts made
    // The computer player's slowest discard and slowest card, in seconds.
    double slowestDiscard = 0;
    double slowestCard = 0;
    int scores[TAROT_NUM_PLAYERS] = {};
    TarotGameData statistics;  // the profile block after the game
    // With a save step: the saved-game bytes and the stand-in's generator at that step, and the
    // hash of every move after it.
    std::vector<uint8_t> saved;
    uint64_t savedStream = 0;
    uint64_t restTranscript = kTranscriptStart;
};

class TarotSelfPlay : public TarotHooks, private CardSelfPlay<TarotSelfPlayResult> {
public:
    // With humanSouth, South is a stand-in human answering through the dialogs' operations.
    // With standIn, the computer seats too are decided by the random stand-in: the rules and
    // the flow alone.
    TarotSelfPlay(const TarotGameData& options, bool humanSouth, bool standIn = false);
    // The computer player's discards and cards timed (slowestDiscard, slowestCard).
    void SetTimeDecisions(bool on) { m_bTimeDecisions = on; }

    // One game from the seed. With saveStep >= 0 the game is saved at that step of the flow and
    // the application's generator reseeded with restSeed, so that a restored game can be run on
    // from the same point with the same draws.
    TarotSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes into fresh objects, run on to its end with the stand-in's
    // generator at `stream` and the application's reseeded with restSeed.
    TarotSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, uint64_t stream, int32_t restSeed);

    // TarotHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return seat == TAROT_SOUTH && m_bHumanSouth; }
    bool IsPlayerAI(int seat) override { return TarotState::IsSeat(seat) && !IsPlayerHuman(seat); }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    void CueRoomScript(int ticks) override;
    bool IsSaveBlocked() override { return m_bSaveBlocked; }
    void SetSaveBlocked(bool blocked) override { m_bSaveBlocked = blocked; }
    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void StartChienInAnimation(int taker) override;
    void StartChienOutAnimation(int taker) override;
    bool PlayWinAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;

private:
    // The stand-in's choices, with every one checked and a remark on every event.
    class CheckedPlayer : public TarotPlayer {
    public:
        explicit CheckedPlayer(TarotSelfPlay& owner) : m_owner(owner) {}
        int ChooseBid(int seat, int skill) override;
        void ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]) override;
        TarotDeclaration Declare(int seat, int skill) override;
        CardCode ChooseCard(int seat, int skill) override;
        bool ChooseLine(int event, LineRequest& line) override;

    private:
        bool IsStandIn(int seat) const { return m_owner.m_bStandIn || m_owner.IsPlayerHuman(seat); }
        TarotSelfPlay& m_owner;
    };

    std::string FailContext() const override;
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    bool MoveHuman();
    void CheckPack();
    void CheckFallbacks();

    TarotGameData m_options;
    bool m_bHumanSouth;
    bool m_bStandIn;
    bool m_bTimeDecisions = false;
    bool m_bSaveBlocked = false;
    uint8_t m_block[TAROT_GAME_DATA_SIZE] = {};
    std::unique_ptr<TarotState> m_pState;
    std::unique_ptr<TarotRandomPlayer> m_pRandom;
    std::unique_ptr<TarotAI> m_pAI;
    std::unique_ptr<CheckedPlayer> m_pPlayer;
    std::unique_ptr<TarotGame> m_pGame;
};
