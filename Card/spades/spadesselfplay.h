// Whole Spades games played headless from a seed: the computer seats deciding through the
// computer player (or the seeded stand-in), South a computer or a stand-in human, with the turn
// flow's room calls answered at once. Every play is checked against the rules, the pack is
// checked whole after every step and every standings column against the score it ends with.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/spades/ai/spadesai.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadeshooks.h"
#include "Card/spades/spadesplayer.h"
#include "Card/spades/spadesstate.h"

// The transcript hashes every bid, play and remark, in order.
struct SpadesSelfPlayResult : CardSelfPlayResult {
    int steps = 0;  // steps of the flow
    int hands = 0;
    int bids = 0;
    int cardsPlayed = 0;
    int claims = 0;
    int announcements = 0;  // every line said
    int remarks = 0;        // the lines that are not bids
    int winAnimations = 0;
    int scores[SPADES_NUM_TEAMS] = {};
    SpadesGameData statistics;  // the profile block after the game
    // With a save step: the saved-game bytes and the stand-in's generator at that step, and the
    // hash of every bid and play after it.
    std::vector<uint8_t> saved;
    uint64_t savedStream = 0;
    uint64_t restTranscript = kTranscriptStart;
    // The computer player's last-resort legality guard and its assertions; both stay 0.
    int fallbacks = 0;
    int asserts = 0;
    // With SpadesSelfPlaySetup::timeDecisions: the longest bid or card decision, in processor
    // time.
    int64_t slowestDecisionNs = 0;
};

// Who decides: the computer player (at the options' skill, or per seat), or the seeded stand-in
// for every computer seat; and whether South is a stand-in human who bids and plays through the
// flow as the display would.
struct SpadesSelfPlaySetup {
    bool standIn = false;
    bool humanSouth = false;
    int seatSkill[SPADES_NUM_PLAYERS] = {};  // 0: the options' skill
    bool timeDecisions = false;
};

class SpadesSelfPlay : public SpadesHooks, private CardSelfPlay<SpadesSelfPlayResult> {
public:
    explicit SpadesSelfPlay(const SpadesGameData& options, const SpadesSelfPlaySetup& setup = {});

    // One game from the seed. With saveStep >= 0 the game is saved at that step of the flow and
    // the application's generator reseeded with restSeed, so that a restored game can be run on
    // from the same point with the same draws.
    SpadesSelfPlayResult PlayGame(int32_t seed, int saveStep = -1, int32_t restSeed = 0);
    // A game restored from saved bytes, run on to its end with the stand-in's generator at
    // `stream` and the application's reseeded with restSeed.
    SpadesSelfPlayResult ResumeGame(const std::vector<uint8_t>& saved, uint64_t stream, int32_t restSeed);

    // SpadesHooks.
    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return m_setup.humanSouth && seat == SPADES_SOUTH; }
    bool IsPlayerAI(int seat) override { return !IsPlayerHuman(seat); }
    void ShowBidDisplay(int seat) override { m_nBidShown = seat; }
    void CueRoomScript(int ticks) override;
    void StartDealAnimation() override;
    void StartPlayCardAnimation(int seat, CardCode card) override;
    void StartSweepAnimation(int winner) override;
    void ShowStandings(bool gameOver) override;
    bool PlayWinAnimation(int winner) override;
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }

private:
    void Build(int32_t seed);
    void Run(int saveStep, int32_t restSeed);
    void CheckPack();
    void CheckStandings();
    // The stand-in human's bid or card when the flow waits for one.
    bool HumanMove();

    // Hands the flow's questions to the chosen decider, with the seat's own skill.
    class Decider : public SpadesPlayer {
    public:
        explicit Decider(SpadesSelfPlay& play) : m_play(play) {}
        int ChooseBid(int seat, int skill) override;
        CardCode ChooseCard(int seat, int skill) override;
        bool ChooseLine(int event, LineRequest& line, int seat, bool firstDown, bool secondDown) override;

    private:
        SpadesPlayer& Player();
        int Skill(int seat, int skill) const;
        template <class Decide>
        auto Timed(Decide decide);
        SpadesSelfPlay& m_play;
    };

    uint8_t m_block[SPADES_GAME_DATA_SIZE] = {};
    std::unique_ptr<SpadesState> m_pState;
    SpadesSelfPlaySetup m_setup;
    std::unique_ptr<SpadesRandomPlayer> m_pPlayer;
    std::unique_ptr<SpadesAI> m_pAI;
    Decider m_decider{*this};
    int m_nBidShown = -1;
    std::unique_ptr<SpadesGame> m_pGame;
};
